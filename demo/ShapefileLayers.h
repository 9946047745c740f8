#pragma once
// The map folder "bd": the layers "bacias", "subbacias", "hidrografia" and
// "pluviometricas", written with shapelib. Attribute tables are UTF-8, declared
// by a ".cpg" file beside each ".dbf".
#include <filesystem>

#include "demo/Geography.h"
#include "demo/StationRegister.h"

namespace demo {

void WriteMapLayers(const std::filesystem::path& folder, const Geography& geo, const StationRegister& reg);

}  // namespace demo
