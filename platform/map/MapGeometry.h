#pragma once
// Map geometry in map units (the layers' own coordinates; degrees for the
// country's layers). Y grows to the north, so a rectangle's Top is its largest Y.
#include <cstddef>
#include <vector>

namespace plat {

struct MapPoint {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const MapPoint&) const = default;
};

// An axis-aligned rectangle. A default rectangle is empty: it has no area and
// takes the extent of the first thing united with it.
class MapRectangle {
public:
    MapRectangle() = default;
    // Any two opposite corners; the sides are put in order.
    MapRectangle(double x1, double y1, double x2, double y2);

    bool IsEmpty() const { return empty_; }
    double Left() const { return minX_; }
    double Right() const { return maxX_; }
    double Top() const { return maxY_; }
    double Bottom() const { return minY_; }
    double Width() const { return empty_ ? 0.0 : maxX_ - minX_; }
    double Height() const { return empty_ ? 0.0 : maxY_ - minY_; }
    MapPoint Center() const { return {(minX_ + maxX_) / 2.0, (minY_ + maxY_) / 2.0}; }

    // Grows (factor > 1) or shrinks the rectangle about its centre.
    void ScaleRectangle(double factor);
    void Unite(const MapPoint& point);
    void Unite(const MapRectangle& other);
    bool Contains(const MapPoint& point) const;
    bool Intersects(const MapRectangle& other) const;
    // Grows each side outwards by margin.
    MapRectangle Inflated(double margin) const;

    bool operator==(const MapRectangle&) const = default;

private:
    bool empty_ = true;
    double minX_ = 0.0;
    double minY_ = 0.0;
    double maxX_ = 0.0;
    double maxY_ = 0.0;
};

enum class MapShapeKind { Null, Point, MultiPoint, Line, Polygon, Ellipse, Rectangle };

// A feature's or a caller's shape. Points, lines and polygons keep their parts
// as point lists; a polygon's parts are outer rings and holes alike, told apart
// by the even-odd rule. Ellipses and rectangles keep their bounds.
class MapShape {
public:
    using Part = std::vector<MapPoint>;

    MapShape() = default;
    static MapShape Point(const MapPoint& point);
    static MapShape MultiPoint(Part points);
    static MapShape Line(std::vector<Part> parts);
    static MapShape Polygon(std::vector<Part> parts);
    static MapShape Ellipse(double left, double top, double right, double bottom);
    static MapShape Rectangle(const MapRectangle& bounds);

    MapShapeKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == MapShapeKind::Null; }
    const std::vector<Part>& Parts() const { return parts_; }
    int PartCount() const { return static_cast<int>(parts_.size()); }
    // Adds a part (for a polygon built from point collections); an empty shape becomes a polygon.
    void AddPart(Part part);
    // The first point of a point shape; the centre of the extent otherwise.
    MapPoint AsPoint() const;

    // The bounding rectangle; empty for a shape without points.
    MapRectangle Extent() const;
    // True when the point lies inside the area (holes excluded) or on its border.
    bool ContainsPoint(const MapPoint& point) const;
    // Shortest distance from point to the shape: 0 inside an area.
    double DistanceTo(const MapPoint& point) const;

private:
    MapShapeKind kind_ = MapShapeKind::Null;
    std::vector<Part> parts_;
    MapRectangle bounds_;  // for ellipses and rectangles
};

}  // namespace plat
