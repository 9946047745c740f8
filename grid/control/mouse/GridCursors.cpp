// The shapes of the grid's three pointers, drawn as arrows on a 32 by 32 field.
#include "grid/control/mouse/GridCursors.h"

#include <array>
#include <string>

namespace grid {

namespace {

using Shape = std::array<std::string, 32>;

Shape Blank()
{
    Shape shape;
    shape.fill(std::string(32, ' '));
    return shape;
}

void Put(Shape& shape, int x, int y, char c)
{
    if (x >= 0 && x < 32 && y >= 0 && y < 32)
        shape[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
}

// A black arrow with a white rim along an axis: its head at (headX, headY),
// pointing by (dx, dy), one of the four directions.
Shape Arrow(int headX, int headY, int dx, int dy)
{
    Shape shape = Blank();
    const int px = dy;  // across the shaft
    const int py = dx;
    for (int i = 0; i < 16; ++i) {
        const int width = i < 6 ? i : 1;
        for (int w = -width - 1; w <= width + 1; ++w) {
            const char c = (w < -width || w > width) ? '.' : '#';
            Put(shape, headX - dx * i + px * w, headY - dy * i + py * w, c);
        }
    }
    return shape;
}

// The class library's arrow turned to point up and right.
Shape ReversedArrow()
{
    Shape shape = Blank();
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x <= y && x < 11; ++x) {
            const bool rim = x == 0 || x == y || y == 16;
            Put(shape, 15 - x, y, rim ? '.' : '#');
        }
    return shape;
}

void Register(plat::TCursor id, const Shape& shape, int hotX, int hotY)
{
    std::array<const char*, 32> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = shape[i].c_str();
    plat::RegisterCursorShape(id, rows.data(), hotX, hotY);
}

}  // namespace

void RegisterGridCursors()
{
    static const bool registered = [] {
        Register(crTsArrowRev, ReversedArrow(), 15, 0);
        Register(crTsHorArrowRight, Arrow(20, 10, 1, 0), 20, 10);
        Register(crTsVertArrowDown, Arrow(10, 20, 0, 1), 10, 20);
        return true;
    }();
    (void)registered;
}

}  // namespace grid
