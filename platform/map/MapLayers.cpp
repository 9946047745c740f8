#include "platform/map/MapLayers.h"

#include "platform/map/MapErrors.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

void MapLayers::Add(std::shared_ptr<MapLayer> layer) {
    if (!layer) throw EMapError("Não é possível pôr uma camada vazia no mapa.");
    layers_.insert(layers_.begin(), std::move(layer));
}

void MapLayers::Remove(int index) {
    Item(index);
    layers_.erase(layers_.begin() + index);
}

const std::shared_ptr<MapLayer>& MapLayers::Item(int index) const {
    if (index < 0 || index >= Count()) throw EMapError("Índice de camada fora dos limites: " + IntToStr(index));
    return layers_[static_cast<std::size_t>(index)];
}

int MapLayers::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (SameText(layers_[i]->Name(), name)) return static_cast<int>(i);
    return -1;
}

const std::shared_ptr<MapLayer>& MapLayers::Item(const std::string& name) const {
    const int index = IndexOf(name);
    if (index < 0) throw EMapError("O mapa não tem a camada " + name + ".");
    return layers_[static_cast<std::size_t>(index)];
}

std::shared_ptr<MapLayer> MapLayers::Find(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : layers_[static_cast<std::size_t>(index)];
}

}  // namespace plat
