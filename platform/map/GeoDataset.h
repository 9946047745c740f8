#pragma once
// One shapefile layer source: its shapes and its attribute table, read whole.
#include <memory>
#include <string>
#include <vector>

#include "platform/map/DbfTable.h"
#include "platform/map/MapGeometry.h"

namespace plat {

class GeoDataset {
public:
    // Reads folder/name.shp with its .shx and .dbf, names matched without regard to case.
    // EInOutError when the layer cannot be read.
    static std::shared_ptr<const GeoDataset> Load(const std::string& folder, const std::string& name);

    const std::string& Name() const { return name_; }
    int FeatureCount() const { return static_cast<int>(shapes_.size()); }
    const MapShape& Shape(int feature) const { return shapes_.at(static_cast<std::size_t>(feature)); }
    const DbfTable& Table() const { return table_; }
    const MapRectangle& Extent() const { return extent_; }

private:
    std::string name_;
    std::vector<MapShape> shapes_;
    DbfTable table_;
    MapRectangle extent_;
};

}  // namespace plat
