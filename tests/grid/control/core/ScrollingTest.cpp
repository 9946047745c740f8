#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using plat::TRect;

// 3 columns of 60 behind a row bar of 14, a heading of 15 and rows of 20, in
// a window 250 wide and 115 high: five rows show whole, at y 15, 35, ... 95.
class ScrollGrid : public TtsGrid {
public:
    explicit ScrollGrid(int rows = 300) : TtsGrid(nullptr)
    {
        testing::LayOutScrollScene(*this, 3, rows);
    }
};

class ScrollingTest : public ::testing::Test {
protected:
    ScrollingTest() { plat::Application(); }
    static void PaintAll(ScrollGrid& grid)
    {
        grid.Invalidate();
        grid.Update();
        grid.Invalidate();
        grid.Update();
    }
    static plat::TScrollInfo Bar(ScrollGrid& grid, int bar)
    {
        plat::TScrollInfo info;
        info.fMask = plat::SIF_ALL;
        plat::GetScrollInfo(&grid, bar, info);
        return info;
    }
};

TEST_F(ScrollingTest, TheVerticalBarCountsRowsAndIsScaledBeyondWhatABarHolds)
{
    struct Case {
        int rows;
        int min, max;
        unsigned page;
        bool scaled;
    };
    // Scaled: positions 0 to 32767 stand for the rows from the first one to
    // the largest top row (the last five show from it).
    const std::vector<Case> cases = {
        {300, 1, 300, 5, false},
        {32767, 1, 32767, 5, false},
        {32768, 0, 32763, 1, true},  // 32763 steps up to the largest top row
        {40000, 0, 32767, 1, true},
    };
    for (const Case& c : cases) {
        ScrollGrid grid(c.rows);
        const std::string what = std::to_string(c.rows) + " rows";
        int count = 0, range = 0, first = 0, last = 0;
        bool scaled = false;
        grid.VertScrollRange(count, range, first, last, scaled);
        EXPECT_EQ(scaled, c.scaled) << what;
        EXPECT_EQ(grid.MaxTopRow(), c.rows - 4) << what;
        const plat::TScrollInfo info = Bar(grid, plat::SB_VERT);
        EXPECT_EQ(info.nMin, c.min) << what;
        EXPECT_EQ(info.nMax, c.max) << what;
        EXPECT_EQ(info.nPage, c.page) << what;
        EXPECT_EQ(info.nPos, c.min) << what;
        EXPECT_TRUE(plat::ScrollBarVisible(&grid, plat::SB_VERT)) << what;
        EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_HORZ)) << what;

        // The thumb at the end of the bar is the largest top row, and the bar follows.
        grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_THUMBPOSITION, c.max));
        EXPECT_EQ(grid.TopRow(), c.rows - 4) << what;
        EXPECT_EQ(plat::GetScrollPos(&grid, plat::SB_VERT), c.scaled ? c.max : c.rows - 4) << what;
        if (c.scaled) {
            grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_THUMBPOSITION, 0));
            EXPECT_EQ(grid.TopRow(), 1) << what;
        }
    }
}

TEST_F(ScrollingTest, BarsNotNeededHideOrStayDisabledWhenAlwaysShown)
{
    ScrollGrid grid(3);
    EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_VERT));
    EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_HORZ));
    grid.SetAlwaysShowScrollBar(ssBoth);
    for (const int bar : {plat::SB_HORZ, plat::SB_VERT}) {
        EXPECT_TRUE(plat::ScrollBarVisible(&grid, bar)) << bar;
        EXPECT_EQ(plat::ScrollBarDisabled(&grid, bar), plat::ESB_DISABLE_BOTH) << bar;
    }
}

TEST_F(ScrollingTest, ScrollCodesMoveTheTopRowAndTheImageRepaintingOnlyTheUncoveredBand)
{
    struct Case {
        std::string what;
        int code;
        int position;
        int topRow;
        TRect invalid;  // empty: nothing
    };
    // From top row 2; W the client width. One row scrolled moves the pixels and
    // paints the uncovered band (for a move back, with the fixed area's bottom
    // line); a page leaves too little worth moving; more than a page
    // repaints the whole grid. A vertical scroll ends with the window updated.
    const int w = ScrollGrid().ClientWidth();
    const std::vector<Case> cases = {
        {"line down", plat::SB_LINEDOWN, 0, 3, {0, 95, w, 115}},
        {"line up", plat::SB_LINEUP, 0, 1, {0, 14, w, 35}},
        {"page down", plat::SB_PAGEDOWN, 0, 7, {0, 15, w, 115}},
        {"page up", plat::SB_PAGEUP, 0, 1, {0, 14, w, 35}},
        {"thumb", plat::SB_THUMBPOSITION, 11, 11, {0, 0, w, 115}},
        {"thumb track without tracking", plat::SB_THUMBTRACK, 11, 2, {}},
        {"bottom", plat::SB_BOTTOM, 0, 296, {0, 0, w, 115}},
        {"top", plat::SB_TOP, 0, 1, {0, 14, w, 35}},
    };
    ScrollGrid grid;
    for (int row = 1; row <= 300; ++row)
        grid.SetCell(1, row, plat::Variant("r" + std::to_string(row)));
    const int width = grid.ClientWidth();
    // A scroll takes the focus first; here it has it already, and no editor
    // (whose cell a scroll repaints) stands on the current cell.
    grid.SetGridMode(gmBrowse);
    grid.SetFocus();
    TRect paintedArea;
    grid.OnPaint = [&](plat::TObject*) {
        const TRect clip = grid.Canvas().ClipRect();
        paintedArea = paintedArea.IsEmpty()
                          ? clip
                          : plat::Rect(std::min(paintedArea.Left, clip.Left), std::min(paintedArea.Top, clip.Top),
                                       std::max(paintedArea.Right, clip.Right),
                                       std::max(paintedArea.Bottom, clip.Bottom));
    };
    for (const Case& c : cases) {
        grid.SetViewTopRow(2);
        PaintAll(grid);
        const QImage before = grid.WindowImage().copy();
        paintedArea = TRect{};
        grid.Perform(plat::WM_VSCROLL, plat::MakeWParam(c.code, c.position));
        EXPECT_EQ(grid.TopRow(), c.topRow) << c.what;
        EXPECT_EQ(grid.VertScrollPage(), c.topRow) << c.what;
        EXPECT_FALSE(grid.HasUpdate()) << c.what;
        EXPECT_EQ(paintedArea, c.invalid) << c.what;
        if (c.code == plat::SB_LINEDOWN) {
            // Rows 3 to 6 moved up by one row, pixel for pixel.
            EXPECT_EQ(grid.WindowImage().copy(0, 15, width, 80), before.copy(0, 35, width, 80)) << c.what;
        }
        // After the paint the image is that of the new top row.
        PaintAll(grid);
        const QImage painted = grid.WindowImage().copy();
        grid.Invalidate();
        grid.Update();
        EXPECT_EQ(painted, grid.WindowImage()) << c.what;
    }
}

TEST_F(ScrollingTest, ALineRightMovesTheLeftColumnAndLeavesTheBandAfterTheWholeColumns)
{
    ScrollGrid grid(3);
    grid.SetCols(10);  // inside an update: the bar follows the next paint
    PaintAll(grid);
    ASSERT_TRUE(plat::ScrollBarVisible(&grid, plat::SB_HORZ));
    PaintAll(grid);
    grid.Perform(plat::WM_HSCROLL, plat::MakeWParam(plat::SB_LINERIGHT, 0));
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(plat::GetScrollPos(&grid, plat::SB_HORZ), 2);
    // Columns 2 and 3 end whole at 14 + 120 = 134 once moved; from there on it is new.
    EXPECT_EQ(grid.UpdateBounds(), (TRect{134, 0, 250, grid.ClientHeight()}));
}

TEST_F(ScrollingTest, BarsAskedForWhileTheGridCannotPaintFollowTheNextPaint)
{
    ScrollGrid grid(3);
    grid.EnableLayout(false);
    grid.SetRows(300);
    grid.EnableLayout(true);
    EXPECT_FALSE(plat::ScrollBarVisible(&grid, plat::SB_VERT));
    PaintAll(grid);
    EXPECT_TRUE(plat::ScrollBarVisible(&grid, plat::SB_VERT));
    EXPECT_EQ(Bar(grid, plat::SB_VERT).nMax, 300);
}

// Each bar takes room from the other. Rows that need the vertical bar leave
// too little width for columns that fitted the window without it, and rows
// dropped leave room for columns that needed the horizontal bar only beside
// the vertical one: the bars shown once the change is painted are the ones
// the grid needs, whichever bar brings the other. A bar that comes covers
// pixels and uncovers none, so no second paint would mend a wrong one.
TEST_F(ScrollingTest, ABarShownOrHiddenWeighsTheOtherAgainAtOnce)
{
    struct Case {
        const char* what;
        int width, colsBefore, rowsBefore, colsAfter, rowsAfter;
        bool horz, vert;
    };
    // Columns of 60 behind a row bar of 14; five rows show whole in 115 pixels.
    const std::vector<Case> cases = {
        {"rows that need the vertical bar leave the columns too little width", 200, 3, 3, 3, 300, true, true},
        {"columns that need the horizontal bar leave the rows too little height", 250, 3, 5, 10, 5, true, true},
        {"rows dropped leave the columns room without the vertical bar", 200, 3, 300, 3, 3, false, false},
        {"columns dropped leave the rows room without the horizontal bar", 250, 10, 5, 3, 5, false, false},
    };
    for (const Case& c : cases) {
        ScrollGrid grid(c.rowsBefore);
        grid.SetCols(c.colsBefore);
        grid.SetBounds(0, 0, c.width, 115);
        grid.SetCols(c.colsAfter);
        grid.SetRows(c.rowsAfter);
        grid.Invalidate();
        grid.Update();
        EXPECT_EQ(plat::ScrollBarVisible(&grid, plat::SB_HORZ), c.horz) << c.what;
        EXPECT_EQ(plat::ScrollBarVisible(&grid, plat::SB_VERT), c.vert) << c.what;
        EXPECT_EQ(grid.ClientWidth(), c.width - (c.vert ? plat::GetSystemMetrics(plat::SM_CXVSCROLL) : 0)) << c.what;
    }
}

// Which bars a grid shows follows from its content and its window alone, not
// from the road that built it. Three columns and five rows fill 194 by 115
// exactly: with both bars they would not fit beside them, so a grid that once
// showed both could go on showing them; six rows need the vertical bar, and
// the columns then the horizontal one, however the grid came to them.
TEST_F(ScrollingTest, TheBarsShownDependOnTheContentAndTheWindowNotOnTheRoad)
{
    struct Road {
        const char* what;
        void (*build)(ScrollGrid& grid, int rows);
    };
    const std::vector<Road> roads = {
        {"built so", [](ScrollGrid& grid, int rows) { grid.SetRows(rows); }},
        {"shrunk to show both bars and grown back",
         [](ScrollGrid& grid, int rows) {
             grid.SetRows(rows);
             grid.SetBounds(0, 0, 120, 70);
             grid.Invalidate();
             grid.Update();
             grid.SetBounds(0, 0, 194, 115);
         }},
        {"300 rows dropped", [](ScrollGrid& grid, int rows) {
             grid.SetRows(300);
             grid.Invalidate();
             grid.Update();
             grid.SetRows(rows);
         }},
        {"10 columns dropped", [](ScrollGrid& grid, int rows) {
             grid.SetRows(rows);
             grid.SetCols(10);
             grid.Invalidate();
             grid.Update();
             grid.SetCols(3);
         }},
    };
    struct Content {
        int rows;
        bool bars;
    };
    const int cx = plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    const int cy = plat::GetSystemMetrics(plat::SM_CYHSCROLL);
    for (const Content content : {Content{5, false}, Content{6, true}})
        for (const Road& road : roads) {
            ScrollGrid grid(5);
            grid.SetBounds(0, 0, 194, 115);
            grid.Invalidate();
            grid.Update();
            road.build(grid, content.rows);
            grid.Invalidate();
            grid.Update();
            const std::string what = std::string(road.what) + ", rows " + std::to_string(content.rows);
            EXPECT_EQ(plat::ScrollBarVisible(&grid, plat::SB_HORZ), content.bars) << what;
            EXPECT_EQ(plat::ScrollBarVisible(&grid, plat::SB_VERT), content.bars) << what;
            EXPECT_EQ(grid.ClientWidth(), 194 - (content.bars ? cx : 0)) << what;
            EXPECT_EQ(grid.ClientHeight(), 115 - (content.bars ? cy : 0)) << what;
        }
}

// Whatever way a mode moves the pixels, what the window shows once the
// invalid part is painted is what a full repaint shows: nothing is smeared.
TEST_F(ScrollingTest, EveryScrollModeLeavesTheImageOfAFullRepaint)
{
    struct Case {
        int mode;
        int leftCol;
        int topRow;
    };
    const std::vector<Case> cases = {
        {0, 1, 3}, {0, 1, 1}, {0, 2, 4}, {1, 1, 3}, {1, 1, 1}, {1, 2, 2},
        {1, 1, 5}, {2, 1, 3}, {2, 1, 1}, {2, 1, 6},
    };
    for (const Case& c : cases) {
        ScrollGrid grid;
        grid.SetCols(6);
        grid.SetFocusBorder(fbSingle);
        for (int row = 1; row <= 300; ++row)
            for (int col = 1; col <= 6; ++col)
                grid.SetCell(col, row, plat::Variant(std::to_string(col) + "/" + std::to_string(row)));
        grid.SetViewTopRow(2);
        grid.MoveCurrent(2, 3, true, false);
        PaintAll(grid);
        grid.SetTopLeftMode(c.leftCol, c.topRow, c.mode);
        const std::string what = "mode " + std::to_string(c.mode) + " to " + std::to_string(c.leftCol) + "," +
                                 std::to_string(c.topRow);
        EXPECT_EQ(grid.LeftCol(), c.leftCol) << what;
        EXPECT_EQ(grid.TopRow(), c.topRow) << what;
        grid.Update();
        const QImage shown = grid.WindowImage().copy();
        grid.Invalidate();
        grid.Update();
        EXPECT_TRUE(shown == grid.WindowImage()) << what;
    }
}

TEST_F(ScrollingTest, AWheelNotchScrollsThePlatformsLinesAtMostTheRowsShownWhole)
{
    struct Case {
        std::string what;
        int height;
        int delta;
        plat::TShiftState shift;
        int topRow;
    };
    const int lines = plat::WheelScrollLines();
    const std::vector<Case> cases = {
        {"down", 115, -120, 0, 10 + lines},
        {"up", 115, 120, 0, 10 - lines},
        {"two rows shown whole", 15 + 2 * 20 + 10, -120, 0, 10 + std::min(lines, 2)},
        {"two rows shown whole to their last pixel", 15 + 2 * 20, -120, 0, 10 + std::min(lines, 2)},
        {"with Ctrl", 115, -120, plat::ssCtrl, 10},
    };
    for (const Case& c : cases) {
        ScrollGrid grid;
        grid.SetBounds(0, 0, 250, c.height);
        grid.SetViewTopRow(10);
        plat::InputSimulator input;
        input.Wheel(&grid, c.delta, 20, 20, c.shift);
        // The wheel's modifiers stay held until let go, like keys.
        plat::input::SyncModifiers(0);
        EXPECT_EQ(grid.TopRow(), c.topRow) << c.what;
    }
}

}  // namespace
}  // namespace grid
