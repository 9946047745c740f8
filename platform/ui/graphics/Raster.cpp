#include "platform/ui/graphics/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace plat::raster {

namespace {

constexpr std::uint32_t kRgb = 0xFFFFFF;

inline std::uint32_t Get(const QImage& img, int x, int y)
{
    return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] & kRgb;
}

inline void Put(QImage& img, int x, int y, std::uint32_t v)
{
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = 0xFF000000u | (v & kRgb);
}

bool Dash(TPenStyle style, int step)
{
    switch (style) {
    case psDash: return step % 24 < 18;
    case psDot: return step % 6 < 3;
    case psDashDot: {
        const int s = step % 30;
        return s < 9 || (s >= 15 && s < 18);
    }
    case psDashDotDot: {
        const int s = step % 36;
        return s < 9 || (s >= 15 && s < 18) || (s >= 24 && s < 27);
    }
    default: return true;
    }
}

}  // namespace

std::uint32_t Pattern::At(int x, int y) const
{
    if (tile != nullptr && !tile->isNull()) {
        const int tx = ((x % tile->width()) + tile->width()) % tile->width();
        const int ty = ((y % tile->height()) + tile->height()) % tile->height();
        return tile->pixel(tx, ty) & kRgb;
    }
    if (hatch != nullptr) {
        const std::uint8_t row = (*hatch)[static_cast<std::size_t>(y & 7)];
        return (row & (0x80 >> (x & 7))) != 0 ? color : hatchBack;
    }
    return color;
}

std::uint32_t Ternary(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    const std::uint32_t code = (rop >> 16) & 0xFF;
    // Fast paths for the operations that matter most.
    switch (code) {
    case 0xCC: return s;
    case 0xF0: return p;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x66: return s ^ d;
    case 0x55: return ~d & kRgb;
    case 0x5A: return p ^ d;
    case 0xC0: return p & s;
    case 0x00: return 0;
    case 0xFF: return kRgb;
    default: break;
    }
    std::uint32_t result = 0;
    for (int k = 0; k < 8; ++k) {
        if (!(code & (1u << k)))
            continue;
        const std::uint32_t mp = (k & 4) ? p : ~p;
        const std::uint32_t ms = (k & 2) ? s : ~s;
        const std::uint32_t md = (k & 1) ? d : ~d;
        result |= mp & ms & md;
    }
    return result & kRgb;
}

std::uint32_t PenMix(TPenMode mode, std::uint32_t pen, std::uint32_t d)
{
    switch (mode) {
    case pmBlack: return 0;
    case pmWhite: return kRgb;
    case pmNop: return d;
    case pmNot: return ~d & kRgb;
    case pmCopy: return pen;
    case pmNotCopy: return ~pen & kRgb;
    case pmMergePenNot: return (pen | ~d) & kRgb;
    case pmMaskPenNot: return pen & ~d & kRgb;
    case pmMergeNotPen: return (~pen | d) & kRgb;
    case pmMaskNotPen: return ~pen & d & kRgb;
    case pmMerge: return pen | d;
    case pmNotMerge: return ~(pen | d) & kRgb;
    case pmMask: return pen & d;
    case pmNotMask: return ~(pen & d) & kRgb;
    case pmXor: return pen ^ d;
    case pmNotXor: return ~(pen ^ d) & kRgb;
    }
    return pen;
}

void PatBlt(QImage& image, const QRegion& where, std::uint32_t rop, const Pattern& pattern)
{
    // A solid brush copied: whole rows at once (every cell background is one).
    if (((rop >> 16) & 0xFF) == 0xF0 && pattern.tile == nullptr && pattern.hatch == nullptr) {
        const QRgb value = 0xFF000000u | (pattern.color & kRgb);
        for (const QRect& r : where.intersected(image.rect()))
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + r.left(), r.width(), value);
        return;
    }
    for (const QRect& r : where.intersected(image.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                Put(image, x, y, Ternary(rop, pattern.At(x, y), 0, Get(image, x, y)));
}

void BitBlt(QImage& image, const QRect& dstRect, const QRegion& clip, const QImage& src, QPoint srcOrigin,
            std::uint32_t rop, const Pattern& pattern)
{
    // The source may be the destination itself: read from a copy then.
    const QImage source = (&src == &image) ? src.copy() : src;
    const QPoint delta = srcOrigin - dstRect.topLeft();
    const QRect fromSource = source.rect().translated(-delta);
    const bool plainCopy = ((rop >> 16) & 0xFF) == 0xCC;
    for (const QRect& r : clip.intersected(dstRect.intersected(image.rect())))
        for (int y = r.top(); y <= r.bottom(); ++y) {
            // A plain copy of a row that lies wholly in the source moves at once.
            if (plainCopy && fromSource.contains(QPoint(r.left(), y)) && fromSource.contains(QPoint(r.right(), y))) {
                const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y + delta.y())) + r.left() + delta.x();
                QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y)) + r.left();
                for (int i = 0; i < r.width(); ++i)
                    to[i] = 0xFF000000u | (from[i] & kRgb);
                continue;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                // Pixels outside the source read as black, as from beyond a bitmap.
                const std::uint32_t s = fromSource.contains(x, y) ? Get(source, x + delta.x(), y + delta.y()) : 0;
                Put(image, x, y, Ternary(rop, pattern.At(x, y), s, Get(image, x, y)));
            }
        }
}

void TransparentBlt(QImage& image, const QRect& dstRect, const QRegion& clip, const QImage& src, QPoint srcOrigin,
                    std::uint32_t transparent)
{
    const QImage source = (&src == &image) ? src.copy() : src;
    const QPoint delta = srcOrigin - dstRect.topLeft();
    const QRect fromSource = source.rect().translated(-delta);
    for (const QRect& r : clip.intersected(dstRect.intersected(image.rect()).intersected(fromSource)))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const std::uint32_t s = Get(source, x + delta.x(), y + delta.y());
                if (s != (transparent & kRgb))
                    Put(image, x, y, s);
            }
}

void Line(QImage& image, const QRegion& clip, int x0, int y0, int x1, int y1, std::uint32_t color, TPenMode mode,
          TPenStyle style)
{
    if (style == psClear)
        return;
    const QRect bounds = clip.boundingRect().intersected(image.rect());
    const bool simpleClip = clip.rectCount() <= 1;
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    for (int step = 0; x != x1 || y != y1; ++step) {
        if (bounds.contains(x, y) && (simpleClip || clip.contains(QPoint(x, y))) && Dash(style, step))
            Put(image, x, y, PenMix(mode, color, Get(image, x, y)));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void FocusFrame(QImage& image, const QRegion& clip, const QRect& r)
{
    if (r.isEmpty())
        return;
    std::vector<QPoint> points;
    for (int x = r.left(); x <= r.right(); ++x) {
        points.emplace_back(x, r.top());
        if (r.bottom() != r.top())
            points.emplace_back(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        points.emplace_back(r.left(), y);
        if (r.right() != r.left())
            points.emplace_back(r.right(), y);
    }
    const QRegion visible = clip.intersected(image.rect());
    for (const QPoint& p : points)
        if (((p.x() + p.y()) & 1) == 0 && visible.contains(p))
            Put(image, p.x(), p.y(), ~Get(image, p.x(), p.y()) & kRgb);
}

}  // namespace plat::raster
