#include "platform/map/DataConnection.h"

#include <filesystem>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

bool DataConnection::Connect() {
    namespace fs = std::filesystem;
    connected_ = false;
    std::error_code ec;
    if (!fs::is_directory(database_, ec)) return false;
    for (const auto& entry : fs::directory_iterator(database_, ec)) {
        if (entry.is_regular_file(ec) && SameText(entry.path().extension().string(), ".shp")) {
            connected_ = true;
            break;
        }
    }
    return connected_;
}

std::shared_ptr<const GeoDataset> DataConnection::FindGeoDataset(const std::string& name) const {
    if (!connected_) return nullptr;
    try {
        return GeoDataset::Load(database_, name);
    } catch (const Exception&) {
        return nullptr;
    }
}

}  // namespace plat
