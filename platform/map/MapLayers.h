#pragma once
// The map's layers. As in the map control the system was written for, Add puts
// a layer at index 0 and index 0 is drawn last, on top: the last layer added
// covers the earlier ones. Layers are shared with the callers that made them.
#include <memory>
#include <string>
#include <vector>

#include "platform/map/MapLayer.h"

namespace plat {

class MapLayers {
public:
    void Add(std::shared_ptr<MapLayer> layer);
    void Clear() { layers_.clear(); }
    void Remove(int index);
    int Count() const { return static_cast<int>(layers_.size()); }
    // EMapError when out of range.
    const std::shared_ptr<MapLayer>& Item(int index) const;
    // The layer named name (case-insensitive); EMapError when none.
    const std::shared_ptr<MapLayer>& Item(const std::string& name) const;
    // The layer named name, or null.
    std::shared_ptr<MapLayer> Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;

private:
    std::vector<std::shared_ptr<MapLayer>> layers_;
};

}  // namespace plat
