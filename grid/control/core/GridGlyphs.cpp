#include "grid/control/core/GridGlyphs.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace grid {

namespace {

using plat::TColor;

// Paints every pixel of bitmap: the ink, or the background where the ink is clNone.
bool Paint(plat::TBitmap& bitmap, TColor background, const std::function<TColor(int, int)>& ink)
{
    plat::TCanvas& canvas = bitmap.Canvas();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = ink(x, y);
            canvas.SetPixel(x, y, c == plat::clNone ? background : c);
        }
    return true;
}

constexpr TColor Black = 0x000000;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Shadow = 0x808080;
constexpr TColor Light = 0xC0C0C0;

// A hollow triangle 7 wide and 6 high in rows 3 to 8: lit on its left edge,
// shaded on its right edge and on its base.
TColor SortTriangle(int x, int y, bool up)
{
    if (y < 3 || y > 8)
        return plat::clNone;
    const int row = up ? y - 3 : 8 - y;  // 0 at the tip, 5 at the base
    if (row == 5)
        return x >= 2 && x <= 8 ? (up ? Shadow : White) : plat::clNone;
    const int half = (row * 3 + 2) / 5;
    if (x == 5 - half)
        return White;
    if (x == 5 + half)
        return Shadow;
    return plat::clNone;
}

// A solid triangle of rows 1, 3, 5 and 7 pixels, centred on column 3; depth 0
// is the tip.
bool InSpinTriangle(int across, int depth) { return depth >= 0 && depth < 4 && across >= 3 - depth && across <= 3 + depth; }

bool PaintSpin(plat::TBitmap& glyph, const std::function<bool(int, int)>& black)
{
    return Paint(glyph, White, [&black](int x, int y) { return black(x, y) ? Black : plat::clNone; });
}

}  // namespace

plat::TBitmap& tsGlyphDotArrowRight()
{
    static plat::TBitmap glyph(6, 11);
    static const bool painted = Paint(glyph, White, [](int x, int y) {
        return x < std::min(y + 1, 11 - y) ? Black : plat::clNone;
    });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphInsertRow()
{
    static plat::TBitmap glyph(9, 11);
    static const bool painted = Paint(glyph, White, [](int x, int y) {
        if (y == 0 || y == 10)
            return plat::clNone;
        const int dy = y - 5;
        const int dx = x - 4;
        if (dy == 0 || dx == 0 || (std::abs(dx) == std::abs(dy) && std::abs(dx) <= 4))
            return Black;
        return plat::clNone;
    });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphChangedRow()
{
    // The pencil runs along the diagonal from the lower left to the upper right:
    // two outline edges three pixels apart, closed at the end, with its tip.
    static plat::TBitmap glyph(11, 11);
    static const bool painted = Paint(glyph, White, [](int x, int y) {
        const int d = x + y;  // 10 on the diagonal
        if (d == 8 && x >= 1 && y >= 1)
            return Black;
        if (d == 12 && x <= 9 && y <= 9)
            return Black;
        if (x - y == 6 && d >= 8 && d <= 12)
            return Black;  // the end cap, upper right
        if (y - x == 6 && d >= 8 && d <= 12)
            return Black;  // where the point begins
        if (x <= 1 && y >= 9)
            return Black;  // the tip
        return plat::clNone;
    });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSortUp()
{
    static plat::TBitmap glyph(12, 13);
    static const bool painted = Paint(glyph, Black, [](int x, int y) { return SortTriangle(x, y, true); });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSortDown()
{
    static plat::TBitmap glyph(12, 13);
    static const bool painted = Paint(glyph, Black, [](int x, int y) { return SortTriangle(x, y, false); });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSortBullet()
{
    static plat::TBitmap glyph(12, 13);
    static const bool painted = Paint(glyph, Black, [](int x, int y) {
        const int dx = x - 5;
        const int dy = y - 5;
        const int r2 = dx * dx + dy * dy;
        if (y < 3 || y > 7 || r2 > 5)
            return plat::clNone;
        if (r2 >= 4)
            return dx + dy < 0 ? Light : Shadow;
        return White;
    });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphArrowCombo()
{
    static plat::TBitmap glyph(5, 5);
    static const bool painted = Paint(glyph, White, [](int x, int y) {
        const int half = 3 - y;  // 2, 1, 0 in rows 1 to 3
        return y >= 1 && y <= 3 && x >= 2 - half && x <= 2 + half ? Black : plat::clNone;
    });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphButDetail()
{
    static plat::TBitmap glyph(7, 5);
    static const bool painted =
        Paint(glyph, White, [](int x, int y) { return y == 3 && x % 3 == 0 ? Black : plat::clNone; });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSpinUp()
{
    static plat::TBitmap glyph(7, 4);
    static const bool painted = PaintSpin(glyph, [](int x, int y) { return InSpinTriangle(x, y); });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSpinDown()
{
    static plat::TBitmap glyph(7, 4);
    static const bool painted = PaintSpin(glyph, [](int x, int y) { return InSpinTriangle(x, 3 - y); });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSpinLeft()
{
    static plat::TBitmap glyph(4, 7);
    static const bool painted = PaintSpin(glyph, [](int x, int y) { return InSpinTriangle(y, x); });
    (void)painted;
    return glyph;
}

plat::TBitmap& tsGlyphSpinRight()
{
    static plat::TBitmap glyph(4, 7);
    static const bool painted = PaintSpin(glyph, [](int x, int y) { return InSpinTriangle(y, 3 - x); });
    (void)painted;
    return glyph;
}

}  // namespace grid
