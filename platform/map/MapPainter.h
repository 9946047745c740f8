#pragma once
// Draws shapes and layers with their symbols on any QPainter (view image,
// exported bitmap, printer page).
#include <QColor>

#include "platform/map/MapGeometry.h"
#include "platform/map/MapSymbol.h"
#include "platform/map/MapTransform.h"

class QPainter;

namespace plat {

class MapLayer;

QColor ToQColor(MapColor color);

// How a shape is drawn follows its geometry (marker, line or area); the symbol's
// style is read in that geometry's terms.
void PaintShape(QPainter& painter, const MapTransform& transform, const MapShape& shape, const MapSymbol& symbol);

// Draws the layer's features that pass its filter, each with the renderer's symbol
// (or the layer's own); a hidden layer draws nothing.
void PaintLayer(QPainter& painter, const MapTransform& transform, const MapLayer& layer);

}  // namespace plat
