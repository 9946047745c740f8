// Shapes are read through shapelib, which sizes its record tables from the length the
// index's header states before it reads a record: a 100-byte index that claims a
// gigabyte would have it allocate for hundreds of millions of records. Both headers'
// lengths are compared with the files' sizes first, and a layer whose files claim more
// than they hold is refused by name.
#include "platform/map/ShapeFileAccess.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <shapefil.h>

#include "platform/map/ShapeFileHooks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

std::string FindFileNoCase(const std::string& folder, const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    const fs::path exact = dir / fileName;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && SameText(entry.path().filename().string(), fileName)) return entry.path().string();
    }
    return {};
}

namespace {

struct ShpCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct ObjectDestroyer {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

MapShape ToMapShape(const SHPObject& o) {
    std::vector<MapShape::Part> parts;
    const int partCount = std::max(o.nParts, 1);
    for (int p = 0; p < partCount; ++p) {
        const int start = o.nParts > 0 ? o.panPartStart[p] : 0;
        const int end = (o.nParts > 0 && p + 1 < o.nParts) ? o.panPartStart[p + 1] : o.nVertices;
        MapShape::Part part;
        for (int v = start; v < end; ++v) part.push_back({o.padfX[v], o.padfY[v]});
        parts.push_back(std::move(part));
    }
    switch (o.nSHPType) {
    case SHPT_POINT:
    case SHPT_POINTZ:
    case SHPT_POINTM:
        return o.nVertices > 0 ? MapShape::Point({o.padfX[0], o.padfY[0]}) : MapShape();
    case SHPT_MULTIPOINT:
    case SHPT_MULTIPOINTZ:
    case SHPT_MULTIPOINTM:
        return MapShape::MultiPoint(std::move(parts.front()));
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return MapShape::Line(std::move(parts));
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
        return MapShape::Polygon(std::move(parts));
    default:
        return MapShape();
    }
}

// The file length a .shp or .shx header states: 16-bit words, big-endian, at byte 24.
// None when the file is missing or shorter than a header (shapelib refuses it then).
std::optional<std::uint64_t> StatedLength(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[28] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    const std::uint64_t words = (std::uint64_t{header[24]} << 24) | (std::uint64_t{header[25]} << 16) |
                                (std::uint64_t{header[26]} << 8) | std::uint64_t{header[27]};
    return words * 2;
}

void RefuseLengthsPastTheFiles(const std::string& shpPath) {
    namespace fs = std::filesystem;
    const fs::path shp(shpPath);
    const std::string layer = shp.stem().string();
    for (const char* extension : {".shx", ".shp"}) {
        const std::string path = FindFileNoCase(shp.parent_path().string(), layer + extension);
        if (path.empty()) continue;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(path, error);
        const std::optional<std::uint64_t> stated = StatedLength(path);
        if (error || !stated || *stated <= size) continue;
        throw EInOutError("A camada " + layer + " está danificada: " + fs::path(path).filename().string() + " declara " +
                          std::to_string(*stated) + " bytes e o arquivo tem " + std::to_string(size) + ".");
    }
}

}  // namespace

std::vector<MapShape> ReadShapes(const std::string& shpPath) {
    RefuseLengthsPastTheFiles(shpPath);
    SAHooks hooks = NoCaseShapeHooks();
    std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL(shpPath.c_str(), "rb", &hooks));
    if (!shp) throw EInOutError("Não foi possível abrir a camada " + shpPath + ".");
    int count = 0;
    int type = 0;
    SHPGetInfo(shp.get(), &count, &type, nullptr, nullptr);
    std::vector<MapShape> shapes;
    shapes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<SHPObject, ObjectDestroyer> object(SHPReadObject(shp.get(), i));
        shapes.push_back(object ? ToMapShape(*object) : MapShape());
    }
    return shapes;
}

}  // namespace plat
