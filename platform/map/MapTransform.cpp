#include "platform/map/MapTransform.h"

#include <algorithm>
#include <cmath>

namespace plat {

MapTransform MapTransform::Fit(const MapRectangle& wanted, double width, double height, double fallbackScale) {
    MapTransform t;
    if (wanted.IsEmpty() || width <= 0.0 || height <= 0.0) return t;
    double scale = 0.0;
    if (wanted.Width() > 0.0 && wanted.Height() > 0.0)
        scale = std::min(width / wanted.Width(), height / wanted.Height());
    else if (wanted.Width() > 0.0)
        scale = width / wanted.Width();
    else if (wanted.Height() > 0.0)
        scale = height / wanted.Height();
    else
        scale = fallbackScale > 0.0 ? fallbackScale : 1.0;
    if (!std::isfinite(scale) || scale <= 0.0) return t;
    const MapPoint c = wanted.Center();
    const double halfW = width / scale / 2.0;
    const double halfH = height / scale / 2.0;
    t.visible_ = MapRectangle(c.X - halfW, c.Y - halfH, c.X + halfW, c.Y + halfH);
    t.scale_ = scale;
    return t;
}

MapPoint MapTransform::ToMap(double x, double y) const {
    if (scale_ <= 0.0) return {};
    return {visible_.Left() + x / scale_, visible_.Top() - y / scale_};
}

void MapTransform::ToPixel(const MapPoint& point, double& x, double& y) const {
    x = (point.X - visible_.Left()) * scale_;
    y = (visible_.Top() - point.Y) * scale_;
}

}  // namespace plat
