#pragma once
// Pixel-exact raster work on 32-bit images: ternary raster operations over
// pattern, source and destination, one-pixel lines in the pen modes, and XOR
// dotted frames. Colours here are 0x00RRGGBB (Qt's order). Used only inside
// platform/ui.
#include <QImage>
#include <QRegion>
#include <array>
#include <cstdint>

#include "platform/ui/graphics/PenBrush.h"

namespace plat::raster {

// What a brush paints at a pixel: a colour, or a tile repeated from the origin.
struct Pattern {
    std::uint32_t color = 0xFFFFFF;
    const QImage* tile = nullptr;        // a pattern bitmap
    const std::array<std::uint8_t, 8>* hatch = nullptr;  // hatch rows, bit 7 = x 0
    std::uint32_t hatchBack = 0xFFFFFF;
    std::uint32_t At(int x, int y) const;
};

std::uint32_t Ternary(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d);
std::uint32_t PenMix(TPenMode mode, std::uint32_t pen, std::uint32_t d);

// The destination alone with the pattern (PATCOPY, PATINVERT, DSTINVERT, ...).
void PatBlt(QImage& image, const QRegion& where, std::uint32_t rop, const Pattern& pattern);
// dstRect of image from src at srcOrigin (src may be image itself).
void BitBlt(QImage& image, const QRect& dstRect, const QRegion& clip, const QImage& src, QPoint srcOrigin,
            std::uint32_t rop, const Pattern& pattern);
// Copies the pixels of src that are not the transparent colour.
void TransparentBlt(QImage& image, const QRect& dstRect, const QRegion& clip, const QImage& src, QPoint srcOrigin,
                    std::uint32_t transparent);
// A line from (x0, y0) towards (x1, y1), the end point left out; styled pens
// skip pixels by their dash pattern.
void Line(QImage& image, const QRegion& clip, int x0, int y0, int x1, int y1, std::uint32_t color, TPenMode mode,
          TPenStyle style);
// Inverts every other pixel of the rectangle's one-pixel frame, each once.
void FocusFrame(QImage& image, const QRegion& clip, const QRect& r);

inline std::uint32_t FromColorRef(std::int32_t bgr)
{
    const auto v = static_cast<std::uint32_t>(bgr);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
inline std::int32_t ToColorRef(std::uint32_t rgb)
{
    return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

}  // namespace plat::raster
