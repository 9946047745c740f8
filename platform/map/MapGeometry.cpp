#include "platform/map/MapGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plat {

MapRectangle::MapRectangle(double x1, double y1, double x2, double y2)
    : empty_(false), minX_(std::min(x1, x2)), minY_(std::min(y1, y2)), maxX_(std::max(x1, x2)), maxY_(std::max(y1, y2)) {}

void MapRectangle::ScaleRectangle(double factor) {
    if (empty_) return;
    const MapPoint c = Center();
    const double halfW = Width() * factor / 2.0;
    const double halfH = Height() * factor / 2.0;
    *this = MapRectangle(c.X - halfW, c.Y - halfH, c.X + halfW, c.Y + halfH);
}

void MapRectangle::Unite(const MapPoint& point) {
    if (empty_) {
        *this = MapRectangle(point.X, point.Y, point.X, point.Y);
        return;
    }
    minX_ = std::min(minX_, point.X);
    minY_ = std::min(minY_, point.Y);
    maxX_ = std::max(maxX_, point.X);
    maxY_ = std::max(maxY_, point.Y);
}

void MapRectangle::Unite(const MapRectangle& other) {
    if (other.empty_) return;
    Unite(MapPoint{other.minX_, other.minY_});
    Unite(MapPoint{other.maxX_, other.maxY_});
}

bool MapRectangle::Contains(const MapPoint& point) const {
    return !empty_ && point.X >= minX_ && point.X <= maxX_ && point.Y >= minY_ && point.Y <= maxY_;
}

bool MapRectangle::Intersects(const MapRectangle& other) const {
    return !empty_ && !other.empty_ && other.minX_ <= maxX_ && other.maxX_ >= minX_ && other.minY_ <= maxY_ &&
           other.maxY_ >= minY_;
}

MapRectangle MapRectangle::Inflated(double margin) const {
    if (empty_) return *this;
    return MapRectangle(minX_ - margin, minY_ - margin, maxX_ + margin, maxY_ + margin);
}

MapShape MapShape::Point(const MapPoint& point) {
    MapShape s;
    s.kind_ = MapShapeKind::Point;
    s.parts_.push_back({point});
    return s;
}

MapShape MapShape::MultiPoint(Part points) {
    MapShape s;
    s.kind_ = MapShapeKind::MultiPoint;
    s.parts_.push_back(std::move(points));
    return s;
}

MapShape MapShape::Line(std::vector<Part> parts) {
    MapShape s;
    s.kind_ = MapShapeKind::Line;
    s.parts_ = std::move(parts);
    return s;
}

MapShape MapShape::Polygon(std::vector<Part> parts) {
    MapShape s;
    s.kind_ = MapShapeKind::Polygon;
    s.parts_ = std::move(parts);
    return s;
}

namespace {

// The outline of an ellipse or rectangle as one closed ring, for drawing-free
// geometry (containment and distance) shared with polygons.
MapShape::Part RingOfBounds(const MapRectangle& r, bool ellipse) {
    MapShape::Part ring;
    if (!ellipse) {
        ring = {{r.Left(), r.Bottom()}, {r.Right(), r.Bottom()}, {r.Right(), r.Top()}, {r.Left(), r.Top()}, {r.Left(), r.Bottom()}};
        return ring;
    }
    constexpr int kSegments = 72;
    const MapPoint c = r.Center();
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 2.0 * std::numbers::pi * i / kSegments;
        ring.push_back({c.X + r.Width() / 2.0 * std::cos(a), c.Y + r.Height() / 2.0 * std::sin(a)});
    }
    return ring;
}

double SegmentDistance(const MapPoint& p, const MapPoint& a, const MapPoint& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double DistanceToOutline(const std::vector<MapShape::Part>& parts, const MapPoint& p, bool closeRings) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& part : parts) {
        if (part.size() == 1) best = std::min(best, std::hypot(p.X - part[0].X, p.Y - part[0].Y));
        for (std::size_t i = 1; i < part.size(); ++i) best = std::min(best, SegmentDistance(p, part[i - 1], part[i]));
        if (closeRings && part.size() > 2) best = std::min(best, SegmentDistance(p, part.back(), part.front()));
    }
    return best;
}

// Even-odd rule over all rings: a point inside an outer ring and inside one of its
// holes crosses an even number of edges and is outside.
bool InsideRings(const std::vector<MapShape::Part>& rings, const MapPoint& p) {
    bool inside = false;
    for (const auto& ring : rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const MapPoint& a = ring[i];
            const MapPoint& b = ring[j];
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
        }
    }
    return inside;
}

}  // namespace

MapShape MapShape::Ellipse(double left, double top, double right, double bottom) {
    MapShape s;
    s.kind_ = MapShapeKind::Ellipse;
    s.bounds_ = MapRectangle(left, top, right, bottom);
    s.parts_.push_back(RingOfBounds(s.bounds_, true));
    return s;
}

MapShape MapShape::Rectangle(const MapRectangle& bounds) {
    MapShape s;
    s.kind_ = MapShapeKind::Rectangle;
    s.bounds_ = bounds;
    if (!bounds.IsEmpty()) s.parts_.push_back(RingOfBounds(bounds, false));
    return s;
}

void MapShape::AddPart(Part part) {
    if (kind_ == MapShapeKind::Null) kind_ = MapShapeKind::Polygon;
    parts_.push_back(std::move(part));
}

MapPoint MapShape::AsPoint() const {
    if ((kind_ == MapShapeKind::Point || kind_ == MapShapeKind::MultiPoint) && !parts_.empty() && !parts_[0].empty())
        return parts_[0][0];
    return Extent().Center();
}

MapRectangle MapShape::Extent() const {
    if (kind_ == MapShapeKind::Ellipse || kind_ == MapShapeKind::Rectangle) return bounds_;
    MapRectangle r;
    for (const auto& part : parts_)
        for (const auto& p : part) r.Unite(p);
    return r;
}

bool MapShape::ContainsPoint(const MapPoint& point) const {
    switch (kind_) {
    case MapShapeKind::Polygon:
    case MapShapeKind::Ellipse:
    case MapShapeKind::Rectangle:
        if (!Extent().Contains(point)) return false;
        return InsideRings(parts_, point) || DistanceToOutline(parts_, point, true) == 0.0;
    case MapShapeKind::Null:
        return false;
    default:
        return DistanceToOutline(parts_, point, false) == 0.0;
    }
}

double MapShape::DistanceTo(const MapPoint& point) const {
    switch (kind_) {
    case MapShapeKind::Null:
        return std::numeric_limits<double>::infinity();
    case MapShapeKind::Polygon:
    case MapShapeKind::Ellipse:
    case MapShapeKind::Rectangle:
        if (InsideRings(parts_, point)) return 0.0;
        return DistanceToOutline(parts_, point, true);
    default:
        return DistanceToOutline(parts_, point, false);
    }
}

}  // namespace plat
