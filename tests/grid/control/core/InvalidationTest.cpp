#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "tests/grid/control/PaintGrid.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

using plat::TColor;
using plat::TRect;

// The paint fixture: columns start at x 14, 74, 134 and end at 194; rows
// start at y 15, 35, 55 and end at 75, in a window of 250 x 100.
using RepaintGrid = testing::PaintGrid;

class InvalidationTest : public ::testing::Test {
protected:
    InvalidationTest()
    {
        plat::Application();
        PaintAll();
    }
    void PaintAll()
    {
        grid.Invalidate();
        grid.Update();
        grid.Invalidate();
        grid.Update();
    }
    TColor Centre(int col, int row) const
    {
        const TRect r = grid.CellBounds(col, row);
        return grid.WindowPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    RepaintGrid grid;
};

TEST_F(InvalidationTest, CellRowAndColumnInvalidateExactlyTheirShownRectangles)
{
    struct Case {
        std::string what;
        std::function<void(TtsBaseGrid&)> ask;
        TRect expected;  // the bounds of the invalid region; empty: nothing invalid
    };
    const std::vector<Case> cases = {
        {"one cell", [](TtsBaseGrid& g) { g.InvalidateOneCell(2, 2); }, {74, 35, 134, 55}},
        {"display cell", [](TtsBaseGrid& g) { g.InvalidateDisplayCell(3, 1); }, {134, 15, 194, 35}},
        {"row with its row-bar cell", [](TtsBaseGrid& g) { g.InvalidateRowCells(2); }, {0, 35, 194, 55}},
        {"column with its heading", [](TtsBaseGrid& g) { g.InvalidateColCells(2); }, {74, 0, 134, 75}},
        {"redrawn row", [](TtsBaseGrid& g) { EXPECT_TRUE(g.RedrawRow(3)); }, {0, 55, 194, 75}},
        {"redrawn column", [](TtsBaseGrid& g) { EXPECT_TRUE(g.RedrawCol(1)); }, {14, 0, 74, 75}},
        {"all cells", [](TtsBaseGrid& g) { g.InvalidateAllCells(); }, {0, 0, 250, 100}},
        {"while updating",
         [](TtsBaseGrid& g) {
             g.SetUpdating(true);
             g.InvalidateOneCell(1, 1);
             g.InvalidateRowCells(1);
             g.InvalidateColCells(1);
             g.Invalidate();
             EXPECT_FALSE(g.HasUpdate());
             g.SetUpdating(false);
         },
         {0, 0, 250, 100}},
    };
    for (const Case& c : cases) {
        PaintAll();
        ASSERT_FALSE(grid.HasUpdate());
        c.ask(grid);
        EXPECT_EQ(grid.HasUpdate() ? grid.UpdateBounds() : TRect{}, c.expected) << c.what;
    }
}

TEST_F(InvalidationTest, ImmediateRepaintDrawsNowOrInvalidatesWhenTheGridCannotPaint)
{
    grid.SetSelectionType(sltColor);
    grid.SetSelectionColor(0x0000FF);
    PaintAll();
    const TColor normal = Centre(2, 2);
    ASSERT_NE(normal, TColor(0x0000FF));

    // Drawn selected at once, with nothing left for the next paint; drawn
    // unselected again it is as before.
    grid.PaintRangeNow(2, 2, {}, true, nullptr);
    EXPECT_FALSE(grid.HasUpdate());
    EXPECT_EQ(Centre(2, 2), TColor(0x0000FF));
    EXPECT_EQ(Centre(3, 2), normal);
    grid.PaintAreaNow(2, 2, 2, 2, {}, false, nullptr);
    EXPECT_EQ(Centre(2, 2), normal);

    // A whole row: its data cells take the colour, its row-bar cell is inverted.
    const TColor barBefore = Centre(0, 3);
    grid.PaintRowNow(3, true, nullptr);
    EXPECT_FALSE(grid.HasUpdate());
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(Centre(col, 3), TColor(0x0000FF)) << col;
    EXPECT_EQ(Centre(0, 3), TColor(0xFFFFFF & ~barBefore));

    // Locked layout: nothing is drawn, the same area is invalidated instead.
    PaintAll();
    grid.EnableLayout(false);
    grid.PaintRowNow(1, true, nullptr);
    EXPECT_EQ(Centre(2, 1), normal);
    ASSERT_TRUE(grid.HasUpdate());
    EXPECT_EQ(grid.UpdateBounds(), grid.CellRangeRect(0, 1, 3, 1));
    EXPECT_FALSE(grid.CanPaintCellNow(1, 1));
    grid.EnableLayout(true);
}

TEST_F(InvalidationTest, InversionSelectionInvertsTheRangeAndTwiceRestoresIt)
{
    grid.SetSelectionType(sltInvert);
    PaintAll();
    const TColor before = Centre(1, 1);
    grid.PaintColNow(1, 3, true, nullptr);
    EXPECT_EQ(Centre(1, 1), TColor(0xFFFFFF & ~before));
    EXPECT_EQ(Centre(2, 1), before);
    grid.PaintColNow(1, 3, false, nullptr);
    EXPECT_EQ(Centre(1, 1), before);
    EXPECT_FALSE(grid.HasUpdate());
}

// Each step moves the cell selection; afterwards exactly the cells of the new
// range show inverted, whatever was inverted before, and nothing is left for
// the next paint.
TEST_F(InvalidationTest, AChangedCellSelectionRepaintsOnlyWhatChanged)
{
    struct Step {
        std::string what;
        TGridRect range;
    };
    const std::vector<Step> steps = {
        {"first range", {1, 1, 1, 2}},
        {"one column more", {1, 1, 2, 2}},
        {"one row more", {1, 1, 2, 3}},
        {"left column dropped", {2, 1, 2, 3}},
        {"top row dropped", {2, 2, 2, 3}},
        {"grown up and left", {1, 1, 2, 3}},
        {"shrunk from the right and below", {1, 1, 1, 1}},
        {"moved away", {3, 3, 3, 3}},
        {"beyond the shown cells", {3, 2, 9, 9}},
    };
    grid.SetSelectionType(sltInvert);
    PaintAll();
    const TColor normal = Centre(1, 1);
    for (const Step& step : steps) {
        grid.RedrawCellRange(step.range.Left, step.range.Top, step.range.Right, step.range.Bottom);
        EXPECT_FALSE(grid.HasUpdate()) << step.what;
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col) {
                const bool inside = col >= step.range.Left && col <= step.range.Right && row >= step.range.Top &&
                                    row <= step.range.Bottom;
                EXPECT_EQ(Centre(col, row), inside ? TColor(0xFFFFFF & ~normal) : normal)
                    << step.what << " at " << col << "," << row;
            }
    }
}

}  // namespace
}  // namespace grid
