#pragma once
#include <vector>

#include "grid/control/plain/Grid.h"

namespace grid::testing {

// 3 x 3 data cells of 60 x 20 behind a row bar of 14 and a heading of 15, in a
// window of 250 x 100 client pixels: the columns end at x 194, the rows at y 75.
class PaintGrid : public TtsGrid {
public:
    PaintGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(3);
        SetRows(3);
        SetDefaultColWidth(60);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 250, 100);
        SetStoreData(true);
    }
};

// Every client pixel of a grid once the paints it asked for are done, and
// nothing more: what a person sees after a change, stale pixels included.
// Bars the grid could not weigh before follow its paint, and a bar that goes
// uncovers a strip the window paints next: the image is taken once that is
// painted too, as a person sees the window settle.
inline std::vector<plat::TColor> ShownImage(TtsBaseGrid& grid)
{
    grid.Update();
    grid.Update();
    std::vector<plat::TColor> pixels;
    for (int y = 0; y < grid.ClientHeight(); ++y)
        for (int x = 0; x < grid.ClientWidth(); ++x)
            pixels.push_back(grid.WindowPixel(x, y));
    return pixels;
}

// Every client pixel of a grid, painted afresh: two grids that show the same
// thing give equal images.
inline std::vector<plat::TColor> WindowImage(TtsGrid& grid)
{
    grid.Invalidate();
    return ShownImage(grid);
}

// The pixels of one cell as the grid last painted it.
inline std::vector<plat::TColor> CellPixels(TtsBaseGrid& grid, int displayCol, int displayRow)
{
    const plat::TRect rect = grid.CellRect(displayCol, displayRow);
    std::vector<plat::TColor> pixels;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            pixels.push_back(grid.WindowPixel(x, y));
    return pixels;
}

}  // namespace grid::testing
