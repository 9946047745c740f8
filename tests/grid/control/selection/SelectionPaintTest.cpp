// A selection change shows at once in the window, in the selection colour or
// by inversion, and clearing it gives back the picture it replaced.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// All rows selected over another kind of selection are drawn in one pass;
// what shows at once is what a full paint shows.
TEST_P(SelectionPaintTest, SelectingTheWholeViewOverAnotherKindShowsItsFinalLook)
{
    const TColor plain = Centre(3, 2);
    const std::function<void(SelectGrid&)> before[] = {
        [](SelectGrid& g) { g.SelectRows(2, 3, true); },
        [](SelectGrid& g) { g.SelectColRange(4, 5, true); },
        [](SelectGrid& g) {
            g.ExtendCellSelection(2, 2);
            g.AddDirtyCells(3, 6);
        },
    };
    for (const auto& select : before) {
        select(grid);
        // What the first selection left invalid is painted first.
        grid.Update();
        grid.SelectAllRows(false);
        EXPECT_EQ(grid.GridStatus(), grRowSelect);
        std::vector<TColor> now;
        for (int row = 0; row <= 8; ++row)
            for (int col = 0; col <= 8; ++col)
                now.push_back(Centre(col, row));
        PaintAll();
        std::size_t i = 0;
        for (int row = 0; row <= 8; ++row)
            for (int col = 0; col <= 8; ++col) {
                SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
                EXPECT_EQ(now[i++], Centre(col, row));
            }
        EXPECT_NE(Centre(3, 2), plain);
        grid.SetSelectionMode({}, true);
        PaintAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, SelectionPaintTest, ::testing::Values(sltInvert, sltColor));

}  // namespace
}  // namespace grid
