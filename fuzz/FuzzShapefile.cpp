// Shape files: one input holds both files of a layer. Its first two bytes (little-
// endian) give the length of the .shx index that follows them; the rest is the .shp.
// An input too short for its stated index gives the index all that is left.
#include <algorithm>

#include "fuzz/FuzzTarget.h"
#include "platform/map/ShapeFileAccess.h"

void fuzz::FuzzOne(std::string_view input)
{
    if (input.size() < 2)
        return;
    const std::size_t stated = static_cast<unsigned char>(input[0]) | (static_cast<unsigned char>(input[1]) << 8);
    const std::string_view rest = input.substr(2);
    const std::size_t shxSize = std::min(stated, rest.size());
    WriteScratchFile("camada.shx", rest.substr(0, shxSize));
    (void)plat::ReadShapes(WriteScratchFile("camada.shp", rest.substr(shxSize)));
}
