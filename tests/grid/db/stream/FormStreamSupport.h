#pragma once
// A bound grid written into, and read from, a form stream of its own, as a
// window definition holds it.
#include <cstdint>
#include <string>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"

namespace grid::testing {

inline std::string SaveForm(TtsCustomDBGrid& grid)
{
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteRootComponent(grid);
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

inline void LoadForm(TtsCustomDBGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    plat::TReader reader(stream);
    reader.ReadRootComponent(&grid);
}

}  // namespace grid::testing
