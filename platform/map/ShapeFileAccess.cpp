#include "platform/map/ShapeFileAccess.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <shapefil.h>

#include "platform/map/ShapeFileHooks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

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

}  // namespace

std::vector<MapShape> ReadShapes(const std::string& shpPath) {
    SAHooks hooks = NoCaseShapeHooks();
    std::unique_ptr<SHPInfo, ShpCloser> shp(SHPOpenLL(shpPath.c_str(), "rb", &hooks));
    if (!shp) throw EInOutError("Cannot open the shapefile " + shpPath);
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
