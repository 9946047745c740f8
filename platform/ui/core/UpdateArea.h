#pragma once
// The part of a self-drawn control that waits to be painted. Most of the time it is
// one rectangle (the whole client, asked for again and again before the paint), and
// a Qt region is made, at two allocations, only once it is more than one: a control
// made, sized and freed without a paint (a grid's in-cell editors, a copy of a grid)
// then makes none. Read back, it is the region it stands for, rectangle by rectangle.
#include <QRect>
#include <QRegion>
#include <vector>

namespace plat {

class TUpdateArea {
public:
    bool IsEmpty() const { return rect_.isEmpty() && region_.isEmpty(); }
    void Add(const QRect& r);
    void Add(const QRegion& r);
    void Subtract(const QRect& r);
    void Intersect(const QRect& r);
    void Clear();
    QRect Bounds() const;
    // r lies within one rectangle of the area.
    bool Covers(const QRect& r) const;
    // The area as a region and as the rectangles of that region, in its order.
    QRegion Region() const;
    std::vector<QRect> Rects() const;
    void Assign(const QRegion& region);

private:
    // A region of one rectangle is kept as that rectangle.
    void Settle();

    // The area while it is one rectangle (or none); empty while region_ holds it.
    QRect rect_;
    QRegion region_;
};

}  // namespace plat
