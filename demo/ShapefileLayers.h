#pragma once
// The map folder "bd": the layers "bacias", "subbacias", "hidrografia" and
// "pluviometricas", written with shapelib. Attribute tables are UTF-8, declared
// by a ".cpg" file beside each ".dbf".
#include <filesystem>
#include <span>

#include "demo/Geography.h"
#include "demo/StationRegister.h"

namespace demo {

// The station fields of "pluviometricas": those the program's own station
// writer produces for "mypluvio" from the same register, so the two layers can
// stand in for each other.
struct StationField {
    const char* column;  // column of Estacao
    const char* field;   // attribute field as handed to shapelib
    int type;            // shapelib type: 0 text, 1 integer, 2 double
    int width;
    int decimals;
};

std::span<const StationField> StationFields();

void WriteMapLayers(const std::filesystem::path& folder, const Geography& geo, const StationRegister& reg);

}  // namespace demo
