#pragma once
// A folder of shapefiles, the source of the map's layers.
#include <memory>
#include <string>

#include "platform/map/GeoDataset.h"

namespace plat {

class DataConnection {
public:
    void SetDatabase(const std::string& folder) { database_ = folder; connected_ = false; }
    const std::string& Database() const { return database_; }

    // True when the folder exists and holds at least one shapefile.
    bool Connect();
    bool Connected() const { return connected_; }

    // The layer source named name (file names matched without regard to case), read
    // afresh; null when not connected, or when no such shapefile can be read.
    std::shared_ptr<const GeoDataset> FindGeoDataset(const std::string& name) const;

private:
    std::string database_;
    bool connected_ = false;
};

}  // namespace plat
