#include "platform/ui/core/UpdateArea.h"

#include <algorithm>

namespace plat {

void TUpdateArea::Add(const QRect& r)
{
    if (r.isEmpty() || Covers(r))
        return;
    if (!region_.isEmpty()) {
        region_ += r;
        Settle();
        return;
    }
    if (rect_.isEmpty() || r.contains(rect_)) {
        rect_ = r;
        return;
    }
    region_ = QRegion(rect_).united(r);
    rect_ = QRect();
    Settle();
}

bool TUpdateArea::Covers(const QRect& r) const
{
    if (region_.isEmpty())
        return rect_.contains(r);
    return std::any_of(region_.begin(), region_.end(), [&r](const QRect& part) { return part.contains(r); });
}

void TUpdateArea::Add(const QRegion& r)
{
    if (r.isEmpty())
        return;
    if (r.rectCount() == 1) {
        Add(r.boundingRect());
        return;
    }
    region_ = Region().united(r);
    rect_ = QRect();
    Settle();
}

void TUpdateArea::Subtract(const QRect& r)
{
    if (r.isEmpty())
        return;
    if (region_.isEmpty()) {
        if (!rect_.intersects(r))
            return;
        if (r.contains(rect_)) {
            rect_ = QRect();
            return;
        }
        region_ = QRegion(rect_);
        rect_ = QRect();
    }
    region_ -= r;
    Settle();
}

void TUpdateArea::Intersect(const QRect& r)
{
    if (region_.isEmpty()) {
        rect_ = rect_.intersected(r);
        if (rect_.isEmpty())
            rect_ = QRect();
        return;
    }
    if (r.contains(region_.boundingRect()))
        return;
    region_ = region_.intersected(r);
    Settle();
}

void TUpdateArea::Clear()
{
    rect_ = QRect();
    region_ = QRegion();
}

QRect TUpdateArea::Bounds() const { return region_.isEmpty() ? rect_ : region_.boundingRect(); }

QRegion TUpdateArea::Region() const { return region_.isEmpty() ? QRegion(rect_) : region_; }

std::vector<QRect> TUpdateArea::Rects() const
{
    if (region_.isEmpty())
        return rect_.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{rect_};
    return {region_.begin(), region_.end()};
}

void TUpdateArea::Assign(const QRegion& region)
{
    rect_ = QRect();
    region_ = region;
    Settle();
}

void TUpdateArea::Settle()
{
    if (region_.rectCount() > 1)
        return;
    rect_ = region_.boundingRect();
    if (rect_.isEmpty())
        rect_ = QRect();
    region_ = QRegion();
}

}  // namespace plat
