#pragma once
// Map units to pixels and back for a view of a given size. The view keeps one
// scale for both axes, so a wanted rectangle is widened on one side to fill the
// view and stays wholly visible, centred.
#include "platform/map/MapGeometry.h"

namespace plat {

class MapTransform {
public:
    MapTransform() = default;
    // The transform that shows wanted in a view of width x height pixels. A wanted
    // rectangle without area (a point) keeps fallbackScale and is centred.
    static MapTransform Fit(const MapRectangle& wanted, double width, double height, double fallbackScale);

    // The rectangle the view shows.
    const MapRectangle& Visible() const { return visible_; }
    // Pixels per map unit.
    double Scale() const { return scale_; }
    bool IsValid() const { return scale_ > 0.0 && !visible_.IsEmpty(); }

    MapPoint ToMap(double x, double y) const;
    void ToPixel(const MapPoint& point, double& x, double& y) const;
    double ToMapDistance(double pixels) const { return scale_ > 0.0 ? pixels / scale_ : 0.0; }
    double ToPixelDistance(double distance) const { return distance * scale_; }

private:
    MapRectangle visible_;
    double scale_ = 0.0;
};

}  // namespace plat
