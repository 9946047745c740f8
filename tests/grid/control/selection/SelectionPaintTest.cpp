// A selection change shows at once in the window, in the selection colour or
// by inversion, and clearing it gives back the picture it replaced.
#include <gtest/gtest.h>

#include "tests/grid/control/selection/SelectionFixture.h"

namespace grid {
namespace {

using plat::TColor;
using testing::SelectGrid;

class SelectionPaintTest : public ::testing::TestWithParam<TtsSelectionType> {
protected:
    SelectionPaintTest()
    {
        grid.SetSelectionType(GetParam());
        PaintAll();
    }
    void PaintAll()
    {
        grid.Invalidate();
        grid.Update();
    }
    TColor Centre(int col, int row) const
    {
        const plat::TRect r = grid.CellBounds(col, row);
        return grid.WindowPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    SelectGrid grid;
};

TEST_P(SelectionPaintTest, RowsColumnsAndCellRangesShowAtOnceAndGoBack)
{
    const TColor plain = Centre(3, 2);
    const TColor plainBar = Centre(0, 2);

    grid.SelectRows(2, 3, true);
    const TColor selected = Centre(3, 2);
    EXPECT_NE(selected, plain);
    EXPECT_EQ(Centre(5, 3), selected);
    EXPECT_EQ(Centre(3, 4), plain);
    EXPECT_NE(Centre(0, 2), plainBar);
    // What was painted at once is what a full paint shows.
    PaintAll();
    EXPECT_EQ(Centre(3, 2), selected);

    // Rows give way to columns: the rows go plain, the column shows selected.
    grid.SelectColRange(4, 4, true);
    EXPECT_EQ(Centre(3, 2), plain);
    EXPECT_EQ(Centre(0, 2), plainBar);
    EXPECT_EQ(Centre(4, 6), selected);

    grid.SetSelectionMode({}, true);
    EXPECT_EQ(Centre(4, 6), plain);

    // A cell range grown and shrunk repaints only what enters or leaves it.
    grid.ExtendCellSelection(2, 2);
    grid.AddDirtyCells(4, 4);
    EXPECT_EQ(Centre(3, 3), selected);
    EXPECT_EQ(Centre(5, 3), plain);
    grid.AddDirtyCells(3, 3);
    EXPECT_EQ(Centre(3, 3), selected);
    EXPECT_EQ(Centre(4, 4), plain);
    grid.SetSelectionMode({grCellSelect}, true);
    EXPECT_EQ(Centre(3, 3), plain);
}

// The repaint of a growing row (column) drag: the range shows selected, the
// selected rows (columns) outside it show plain; the bits are the caller's.
TEST_P(SelectionPaintTest, RedrawSelectionPaintsTheRangeByTheGridStatus)
{
    const TColor plain = Centre(3, 2);
    grid.SelectRows(5, 5, true);
    const TColor selected = Centre(3, 5);
    grid.RedrawSelection(1, 2, 8, 3);
    EXPECT_EQ(Centre(3, 2), selected);
    EXPECT_EQ(Centre(7, 3), selected);
    EXPECT_EQ(Centre(3, 5), plain);
    EXPECT_EQ(grid.RowSelection().Count(), 1);

    grid.SelectColRange(6, 6, true);
    PaintAll();
    grid.RedrawSelection(2, 1, 3, 8);
    EXPECT_EQ(Centre(2, 4), selected);
    EXPECT_EQ(Centre(3, 7), selected);
    EXPECT_EQ(Centre(6, 4), plain);

    grid.SetSelectionMode({}, true);
    PaintAll();
    grid.RedrawSelection(2, 2, 3, 3);
    EXPECT_EQ(Centre(2, 2), plain);
}

INSTANTIATE_TEST_SUITE_P(Looks, SelectionPaintTest, ::testing::Values(sltInvert, sltColor));

}  // namespace
}  // namespace grid
