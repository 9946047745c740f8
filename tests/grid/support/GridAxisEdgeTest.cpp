// One axis of a grid at the pixel where a cell stops fitting: the last cell that
// shows entirely, the cell under a position on a cell's first and last pixel and on
// its grid line, and the first cell that still lets a given one show. The axis has
// one fixed cell and cells 10 pixels wide with 1-pixel lines, so each cell with its
// line spans 11 pixels: the fixed cell 0..10, cell 1 11..21, cell 2 22..32, ...
#include <gtest/gtest.h>

#include <vector>

#include "grid/support/customgrid/GridDrawInfo.h"

namespace grid {
namespace {

TGridAxisDrawInfo Axis(int extent, int firstGridCell = 1, std::vector<int> widths = {10, 10, 10, 10, 10})
{
    TGridAxisDrawInfo axis;
    axis.EffectiveLineWidth = 1;
    axis.FixedCellCount = 1;
    axis.FixedBoundary = 11;
    axis.GridExtent = extent;
    axis.FirstGridCell = firstGridCell;
    axis.GridCellCount = static_cast<int>(widths.size());
    axis.GetExtent = [widths](int i) { return widths[static_cast<std::size_t>(i)]; };
    axis.CalcBoundaries();
    return axis;
}

TEST(GridAxisEdges, ACellShowsEntirelyUpToItsLastPixelItsLineMayFallOutside)
{
    struct Case {
        int extent;
        int firstGridCell;
        int lastFull;
        int fullVisBoundary;
        int gridBoundary;
    };
    const Case cases[] = {
        {43, 1, 3, 44, 43},  // cell 3 ends on the last pixel; only its line is cut
        {42, 1, 2, 33, 42},  // one pixel less and cell 3 is cut
        {44, 1, 3, 44, 44},
        {54, 1, 4, 55, 55},  // the last cell fits: nothing cut, the boundary is its end
        {200, 1, 4, 55, 55},
        {43, 3, 4, 33, 33},  // scrolled: cells 3 and 4 after the fixed one
        {5, 1, 1, 11, 5},    // narrower than the fixed cell: no cell shows, the first counts as last
    };
    for (const Case& c : cases) {
        const TGridAxisDrawInfo axis = Axis(c.extent, c.firstGridCell);
        EXPECT_EQ(axis.LastFullVisibleCell, c.lastFull) << c.extent << " from " << c.firstGridCell;
        EXPECT_EQ(axis.FullVisBoundary, c.fullVisBoundary) << c.extent << " from " << c.firstGridCell;
        EXPECT_EQ(axis.GridBoundary, c.gridBoundary) << c.extent << " from " << c.firstGridCell;
    }
}

TEST(GridAxisEdges, APositionBelongsToTheCellWhoseSpanHoldsIt)
{
    struct Case {
        int pos;
        int firstGridCell;
        int cell;
    };
    const Case cases[] = {
        {-1, 1, -1}, {0, 1, 0},  {9, 1, 0},  {10, 1, 0},   // the fixed cell's line is its own
        {11, 1, 1},  {21, 1, 1}, {22, 1, 2}, {54, 1, 4}, {55, 1, -1},  // past the last cell
        {11, 3, 3},  {32, 3, 4}, {33, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Axis(200, c.firstGridCell).CellAt(c.pos), c.cell) << c.pos << " from " << c.firstGridCell;
}

TEST(GridAxisEdges, CellsStartAfterTheFixedOnesFromTheFirstScrolledCell)
{
    const TGridAxisDrawInfo axis = Axis(200, 2);
    EXPECT_EQ(axis.CellStart(0), 0);
    EXPECT_EQ(axis.CellStart(2), 11);
    EXPECT_EQ(axis.CellStart(4), 33);
    EXPECT_EQ(Axis(200, 1).CellStart(1), 11);
}

TEST(GridAxisEdges, TheLargestTopLeftLetsTheCellShowToItsLastPixel)
{
    struct Case {
        int extent;
        int cell;
        std::vector<int> widths;
        int topLeft;
    };
    const std::vector<int> even{10, 10, 10, 10, 10};
    const Case cases[] = {
        {44, 4, even, 2},  // three cells with their lines fill the 33 pixels exactly
        {43, 4, even, 2},  // the last line may fall outside
        {42, 4, even, 3},
        {200, 4, even, 1},  // never onto the fixed cell
        {200, 0, even, 0},
        {20, 2, even, 2},  // too narrow for even the cell itself: it stays first
        {32, 4, {10, 10, 10, 0, 10}, 2},  // a hidden cell takes no room
    };
    for (const Case& c : cases)
        EXPECT_EQ(Axis(c.extent, 1, c.widths).LargestTopLeftFor(c.cell), c.topLeft) << c.extent << " cell " << c.cell;
}

}  // namespace
}  // namespace grid
