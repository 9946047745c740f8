#include "platform/map/MapLayer.h"

#include <algorithm>
#include <utility>

#include "platform/map/MapErrors.h"

namespace plat {

MapLayer::MapLayer(std::shared_ptr<const GeoDataset> dataset) { SetGeoDataset(std::move(dataset)); }

void MapLayer::SetGeoDataset(std::shared_ptr<const GeoDataset> dataset) {
    dataset_ = std::move(dataset);
    filter_ = plat::FilterExpression();
    if (!dataset_) return;
    name_ = dataset_->Name();
    for (int i = 0; i < dataset_->FeatureCount(); ++i) {
        const MapShapeKind kind = dataset_->Shape(i).Kind();
        if (kind == MapShapeKind::Null) continue;
        symbol_.SymbolType = (kind == MapShapeKind::Point || kind == MapShapeKind::MultiPoint) ? moPointSymbol
                             : kind == MapShapeKind::Line                                     ? moLineSymbol
                                                                                              : moFillSymbol;
        if (symbol_.SymbolType == moPointSymbol) symbol_.Size = 4;
        break;
    }
}

const GeoDataset& MapLayer::Data() const {
    if (!dataset_) throw EMapError("A camada " + name_ + " não tem fonte de dados.");
    return *dataset_;
}

plat::FilterExpression MapLayer::Compile(const std::string& text) const {
    return plat::FilterExpression::Parse(text).Bind(Data().Table());
}

void MapLayer::SetFilterExpression(const std::string& text) { filter_ = Compile(text); }

bool MapLayer::PassesFilter(int feature) const { return filter_.Matches(Data().Table(), feature); }

MapRectangle MapLayer::Extent() const { return dataset_ ? dataset_->Extent() : MapRectangle(); }

Recordset MapLayer::SearchExpression(const std::string& text) const {
    const plat::FilterExpression expression = Compile(text);
    std::vector<int> found;
    for (int i = 0; i < Data().FeatureCount(); ++i)
        if (!Data().Shape(i).IsNull() && expression.Matches(Data().Table(), i)) found.push_back(i);
    return Recordset(dataset_, std::move(found));
}

Recordset MapLayer::SearchByDistance(const MapShape& shape, double distance, const std::string& text) const {
    const plat::FilterExpression expression = Compile(text);
    const MapPoint centre = shape.AsPoint();
    std::vector<std::pair<double, int>> near;
    for (int i = 0; i < Data().FeatureCount(); ++i) {
        const MapShape& feature = Data().Shape(i);
        if (feature.IsNull() || !feature.Extent().Inflated(distance).Contains(centre)) continue;
        const double d = feature.DistanceTo(centre);
        if (d <= distance && expression.Matches(Data().Table(), i)) near.emplace_back(d, i);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> found;
    for (const auto& entry : near) found.push_back(entry.second);
    return Recordset(dataset_, std::move(found));
}

Recordset MapLayer::SearchShape(const MapShape& shape, int relation, const std::string& text) const {
    if (relation != moPointInPolygon) throw EMapError("Relação de busca não suportada: " + std::to_string(relation));
    const plat::FilterExpression expression = Compile(text);
    const MapPoint point = shape.AsPoint();
    std::vector<int> found;
    for (int i = 0; i < Data().FeatureCount(); ++i)
        if (Data().Shape(i).ContainsPoint(point) && expression.Matches(Data().Table(), i)) found.push_back(i);
    return Recordset(dataset_, std::move(found));
}

}  // namespace plat
