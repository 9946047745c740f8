#pragma once
// A map layer: a shapefile source drawn with one symbol or a value renderer,
// possibly restricted by a filter expression. The filter limits what is drawn;
// searches take their own expression and look at every feature, shown or not,
// so that a hidden or filtered layer can still be searched.
#include <memory>
#include <string>

#include "platform/map/FilterExpression.h"
#include "platform/map/GeoDataset.h"
#include "platform/map/MapSymbol.h"
#include "platform/map/Recordset.h"
#include "platform/map/ValueRenderer.h"

namespace plat {

// Relation codes of SearchShape.
enum MapSearchRelation : int { moPointInPolygon = 12 };

class MapLayer {
public:
    MapLayer() = default;
    explicit MapLayer(std::shared_ptr<const GeoDataset> dataset);

    // Also names the layer after the dataset and picks the symbol type of its shapes.
    void SetGeoDataset(std::shared_ptr<const GeoDataset> dataset);
    const std::shared_ptr<const GeoDataset>& Dataset() const { return dataset_; }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    MapSymbol& Symbol() { return symbol_; }
    const MapSymbol& Symbol() const { return symbol_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Null for drawing every feature with the layer's own symbol.
    const std::shared_ptr<ValueRenderer>& Renderer() const { return renderer_; }
    void SetRenderer(std::shared_ptr<ValueRenderer> renderer) { renderer_ = std::move(renderer); }

    // Only matching features are drawn. EMapExpressionError when malformed or when it
    // names a field the layer lacks; the former filter then stays.
    void SetFilterExpression(const std::string& text);
    const std::string& FilterExpression() const { return filter_.Text(); }
    // True when feature passes the filter.
    bool PassesFilter(int feature) const;

    MapRectangle Extent() const;

    // Features matching text (blank: all), in layer order.
    Recordset SearchExpression(const std::string& text) const;
    // Features within distance of the shape's point (a point, or the centre of a
    // larger shape) and matching text, nearest first.
    Recordset SearchByDistance(const MapShape& shape, double distance, const std::string& text) const;
    // Features related to shape by relation (moPointInPolygon: the polygons that
    // contain the shape's point) and matching text. EMapError for other relations.
    Recordset SearchShape(const MapShape& shape, int relation, const std::string& text) const;

private:
    const GeoDataset& Data() const;
    plat::FilterExpression Compile(const std::string& text) const;

    std::shared_ptr<const GeoDataset> dataset_;
    std::string name_;
    MapSymbol symbol_;
    bool visible_ = true;
    std::shared_ptr<ValueRenderer> renderer_;
    plat::FilterExpression filter_;
};

}  // namespace plat
