#include "platform/map/MapPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/map/MapLayer.h"

namespace plat {

QColor ToQColor(MapColor color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu), static_cast<int>((color >> 16) & 0xFFu));
}

namespace {

Qt::BrushStyle FillBrush(int style) {
    switch (style) {
    case moTransparentFill: return Qt::NoBrush;
    case moHorizontalFill: return Qt::HorPattern;
    case moVerticalFill: return Qt::VerPattern;
    case moUpwardDiagonalFill: return Qt::BDiagPattern;
    case moDownwardDiagonalFill: return Qt::FDiagPattern;
    case moCrossFill: return Qt::CrossPattern;
    case moDiagonalCrossFill: return Qt::DiagCrossPattern;
    case moLightGrayFill: return Qt::Dense6Pattern;
    case moGrayFill: return Qt::Dense4Pattern;
    case moDarkGrayFill: return Qt::Dense2Pattern;
    default: return Qt::SolidPattern;
    }
}

Qt::PenStyle LinePen(int style) {
    switch (style) {
    case moDashLine: return Qt::DashLine;
    case moDotLine: return Qt::DotLine;
    case moDashDotLine: return Qt::DashDotLine;
    case moDashDotDotLine: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

QPointF Pixel(const MapTransform& t, const MapPoint& p) {
    double x = 0.0;
    double y = 0.0;
    t.ToPixel(p, x, y);
    return {x, y};
}

QPolygonF PixelPolygon(const MapTransform& t, const MapShape::Part& part) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(part.size()));
    for (const auto& p : part) polygon << Pixel(t, p);
    return polygon;
}

QPen OutlinePen(const MapSymbol& symbol) {
    return symbol.Outline ? QPen(ToQColor(symbol.OutlineColor), 1.0) : QPen(Qt::NoPen);
}

void PaintMarker(QPainter& painter, const QPointF& centre, const MapSymbol& symbol) {
    const double size = symbol.Size > 0 ? symbol.Size : 1;
    const double h = size / 2.0;
    const QColor colour = ToQColor(symbol.Color);
    painter.setBrush(colour);
    painter.setPen(OutlinePen(symbol));
    switch (symbol.Style) {
    case moSquareMarker:
        painter.drawRect(QRectF(centre.x() - h, centre.y() - h, size, size));
        break;
    case moTriangleMarker: {
        const QPolygonF triangle{QPointF(centre.x(), centre.y() - h), QPointF(centre.x() + h, centre.y() + h),
                                 QPointF(centre.x() - h, centre.y() + h)};
        painter.drawPolygon(triangle);
        break;
    }
    case moCrossMarker:
        painter.setPen(QPen(colour, std::max(1.0, size / 4.0)));
        painter.drawLine(QPointF(centre.x() - h, centre.y()), QPointF(centre.x() + h, centre.y()));
        painter.drawLine(QPointF(centre.x(), centre.y() - h), QPointF(centre.x(), centre.y() + h));
        break;
    default:
        painter.drawEllipse(centre, h, h);
        break;
    }
}

}  // namespace

void PaintShape(QPainter& painter, const MapTransform& transform, const MapShape& shape, const MapSymbol& symbol) {
    painter.save();
    switch (shape.Kind()) {
    case MapShapeKind::Null:
        break;
    case MapShapeKind::Point:
    case MapShapeKind::MultiPoint:
        for (const auto& part : shape.Parts())
            for (const auto& p : part) PaintMarker(painter, Pixel(transform, p), symbol);
        break;
    case MapShapeKind::Line: {
        QPen pen(ToQColor(symbol.Color), symbol.Size > 0 ? symbol.Size : 1, LinePen(symbol.Style));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (const auto& part : shape.Parts()) painter.drawPolyline(PixelPolygon(transform, part));
        break;
    }
    case MapShapeKind::Polygon:
    case MapShapeKind::Ellipse:
    case MapShapeKind::Rectangle: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const auto& part : shape.Parts()) {
            QPolygonF ring = PixelPolygon(transform, part);
            if (!ring.isEmpty() && ring.first() != ring.last()) ring << ring.first();
            path.addPolygon(ring);
        }
        painter.setPen(OutlinePen(symbol));
        painter.setBrush(QBrush(ToQColor(symbol.Color), FillBrush(symbol.Style)));
        painter.drawPath(path);
        break;
    }
    }
    painter.restore();
}

void PaintLayer(QPainter& painter, const MapTransform& transform, const MapLayer& layer) {
    if (!layer.Visible() || !layer.Dataset() || !transform.IsValid()) return;
    const GeoDataset& data = *layer.Dataset();
    const auto& renderer = layer.Renderer();
    const int rendererField = renderer ? data.Table().FieldIndex(renderer->Field()) : -1;
    const MapRectangle visible = transform.Visible();
    for (int i = 0; i < data.FeatureCount(); ++i) {
        const MapShape& shape = data.Shape(i);
        if (shape.IsNull() || !shape.Extent().Inflated(transform.ToMapDistance(16)).Intersects(visible)) continue;
        if (!layer.PassesFilter(i)) continue;
        const MapSymbol* symbol = &layer.Symbol();
        if (renderer && rendererField >= 0) symbol = renderer->SymbolFor(data.Table(), rendererField, i);
        if (symbol) PaintShape(painter, transform, shape, *symbol);
    }
}

}  // namespace plat
