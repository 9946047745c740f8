// Dragging a selection by real mouse input: rows down, back and across the
// current row; the edge scroll, one row per step on the fake clock, ended by a
// release the clock queues; Esc giving back what the press found.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/core/Messages.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/mouse/MouseGrid.h"
#include "tests/grid/control/selection/SelectionFixture.h"

namespace grid {
namespace {

using testing::MouseGrid;
using testing::RangeText;
using testing::Selected;
using testing::Strings;

TEST(DragSelectTest, ARowDragDownBackAndAcrossTheCurrentRow)
{
    MouseGrid g;
    g.sim.MouseDown(&g, 7, MouseGrid::RowY(4));
    EXPECT_EQ(g.MouseStatus(), msRowSelect);
    g.log.clear();
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(6), plat::ssLeft);
    EXPECT_EQ(Selected(g.RowSelection()), "4 5 6");
    EXPECT_EQ(g.log, (Strings{"Select(0,1)"}));
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(5), plat::ssLeft);
    EXPECT_EQ(Selected(g.RowSelection()), "4 5");
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(2), plat::ssLeft);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3 4");
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(4), plat::ssLeft);
    EXPECT_EQ(Selected(g.RowSelection()), "4");
    g.sim.MouseMove(&g, MouseGrid::ColX(5), MouseGrid::RowY(7), plat::ssLeft);
    EXPECT_EQ(Selected(g.RowSelection()), "4 5 6 7");
    g.sim.MouseUp(&g, MouseGrid::ColX(5), MouseGrid::RowY(7));
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "4 5 6 7");
    EXPECT_EQ(g.Row(), 4);
}

TEST(DragSelectTest, ACtrlDragInvertsTheRowsItCovers)
{
    MouseGrid g;
    g.ClickCell(0, 3);
    g.ClickCell(0, 6, plat::ssCtrl);
    g.sim.MouseDown(&g, 7, MouseGrid::RowY(2), plat::mbLeft, plat::ssCtrl);
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(4), plat::ssLeft | plat::ssCtrl);
    g.sim.MouseUp(&g, 7, MouseGrid::RowY(4));
    EXPECT_EQ(Selected(g.RowSelection()), "2 4 6");
}

TEST(DragSelectTest, EscDuringARowDragGivesBackTheRowsThePressFound)
{
    MouseGrid g;
    g.ClickCell(0, 2);
    g.ClickCell(0, 3, plat::ssCtrl);
    g.sim.MouseDown(&g, 7, MouseGrid::RowY(5), plat::mbLeft, plat::ssCtrl);
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(7), plat::ssLeft | plat::ssCtrl);
    ASSERT_EQ(Selected(g.RowSelection()), "2 3 5 6 7");
    g.log.clear();
    g.sim.KeyDown(&g, plat::VK_ESCAPE);
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3");
    EXPECT_EQ(g.log, (Strings{"Select(0,1)", "Mouse(1,0)"}));
    g.sim.KeyUp(&g, plat::VK_ESCAPE);
    // The release that follows starts nothing.
    g.sim.MouseUp(&g, 7, MouseGrid::RowY(7));
    EXPECT_EQ(Selected(g.RowSelection()), "2 3");
}

TEST(DragSelectTest, EscDuringAColumnDragAndACellDragTakesTheirSelectionBack)
{
    MouseGrid g;
    g.sim.MouseDown(&g, MouseGrid::ColX(2), 7);
    g.sim.MouseMove(&g, MouseGrid::ColX(4), 7, plat::ssLeft);
    ASSERT_EQ(Selected(g.ColSelection()), "2 3 4");
    g.sim.KeyDown(&g, plat::VK_ESCAPE);
    EXPECT_EQ(Selected(g.ColSelection()), "");
    g.sim.KeyUp(&g, plat::VK_ESCAPE);
    g.sim.MouseUp(&g, MouseGrid::ColX(4), 7);

    g.sim.MouseDown(&g, MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2));
    g.sim.MouseMove(&g, MouseGrid::ColX(5), MouseGrid::RowY(4), plat::ssLeft);
    ASSERT_EQ(RangeText(g.CellRange()), "2,2,5,4");
    g.sim.KeyDown(&g, plat::VK_ESCAPE);
    EXPECT_EQ(g.GridStatus(), grNormal);
    EXPECT_EQ(RangeText(g.CellRange()), "0,0,0,0");
    g.sim.KeyUp(&g, plat::VK_ESCAPE);
    g.sim.MouseUp(&g, MouseGrid::ColX(5), MouseGrid::RowY(4));
}

TEST(DragSelectTest, ColumnAndCellRangeDragsFollowThePointer)
{
    MouseGrid g;
    g.sim.MouseDown(&g, MouseGrid::ColX(5), 7);
    g.sim.MouseMove(&g, MouseGrid::ColX(7), 7, plat::ssLeft);
    EXPECT_EQ(Selected(g.ColSelection()), "5 6 7");
    g.sim.MouseMove(&g, MouseGrid::ColX(3), 7, plat::ssLeft);
    EXPECT_EQ(Selected(g.ColSelection()), "3 4 5");
    g.sim.MouseUp(&g, MouseGrid::ColX(3), 7);
    EXPECT_EQ(g.Col(), 5);

    g.sim.MouseDown(&g, MouseGrid::ColLeft(3) + 1, MouseGrid::RowY(3));
    g.sim.MouseMove(&g, MouseGrid::ColX(1), MouseGrid::RowY(5), plat::ssLeft);
    EXPECT_EQ(RangeText(g.CellRange()), "1,3,3,5");
    // Past the last column the range stays on it.
    g.sim.MouseMove(&g, 260, MouseGrid::RowY(4), plat::ssLeft);
    EXPECT_EQ(RangeText(g.CellRange()), "3,3,8,4");
    g.sim.MouseUp(&g, 260, MouseGrid::RowY(4));
    EXPECT_EQ(g.GridStatus(), grCellSelect);
}

// The pointer leaves below the window with the button held; the loop steps
// on the fake clock until the release the clock queues arrives (or the view
// ends). Each empty poll moves the clock by 1 ms.
TEST(DragSelectTest, TheEdgeScrollExtendsTheDragByOneRowPerStep)
{
    struct Case {
        const char* name;
        TtsScrollSpeed speed;
        int beyond;          // pixels below the window
        unsigned releaseAt;  // ms after the pointer left
        int steps;           // -1: to the end of the rows
    };
    const Case cases[] = {
        {"low speed: a step per 200 ms", spLow, 40, 650, 3},
        {"variable, within the first half of the band: 200 ms", spVariable, 5, 450, 2},
        {"variable, beyond the first half: no wait", spVariable, 25, 5000, -1},
        {"high speed: no wait", spHigh, 5, 5000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        MouseGrid g(30);
        g.SetScrollSpeed(c.speed);
        g.sim.MouseDown(&g, 7, MouseGrid::RowY(3));
        clock.StartTimer(c.releaseAt, [&g] { g.sim.QueueMouseUp(&g, 7, 230); });
        g.sim.MouseMove(&g, 7, 199 + c.beyond, plat::ssLeft);
        // Rows 1 to 9 fill 180 of the 185 pixels below the heading: the
        // first step takes the drag to row 10, shown in part, each step one
        // row further, until the last row is shown whole.
        const int steps = c.steps >= 0 ? c.steps : g.MaxTopRow() - 1;
        const int end = std::min(10 + steps, 30);
        EXPECT_EQ(g.TopRow(), 1 + steps);
        EXPECT_EQ(g.AnchorRow(), end);
        std::string expected;
        for (int r = 3; r <= end; ++r)
            expected += (expected.empty() ? "" : " ") + std::to_string(r);
        EXPECT_EQ(Selected(g.RowSelection()), expected);
        clock.Advance(c.releaseAt);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(Selected(g.RowSelection()), expected);
    }
}

// The view scrolled away from the current row (as the wheel may do while the
// button is held): the edge scroll below then takes the drag end onto the
// last row shown whole after each step, shrinking the rows above the
// current row one by one.
TEST(DragSelectTest, TheEdgeScrollTowardACurrentRowBelowTheViewGoesByWholeRows)
{
    plat::FakeClock clock;
    clock.SetIdleStep(1);
    MouseGrid g(30);
    g.SetScrollSpeed(spLow);
    g.SetViewTopRow(12);
    const auto rowY = [&g](int row) { return 15 + 20 * (row - g.TopRow()) + 10; };
    g.sim.MouseDown(&g, 7, rowY(20));
    g.sim.MouseMove(&g, 7, rowY(14), plat::ssLeft);
    ASSERT_EQ(Selected(g.RowSelection()), "14 15 16 17 18 19 20");
    g.SetViewTopRow(5);
    ASSERT_GT(g.Row(), g.LastVisibleRow());
    clock.StartTimer(650, [&g] { g.sim.QueueMouseUp(&g, 7, 230); });
    g.sim.MouseMove(&g, 7, 230, plat::ssLeft);
    // Three steps: rows 6-14, 7-15 and 8-16 shown whole.
    EXPECT_EQ(g.TopRow(), 8);
    EXPECT_EQ(g.AnchorRow(), 16);
    EXPECT_EQ(Selected(g.RowSelection()), "16 17 18 19 20");
    EXPECT_EQ(g.Row(), 20);
    clock.Advance(650);
    plat::DispatchPendingMessages();
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "16 17 18 19 20");
}

// A cell range dragged out of the window scrolls along one axis or, by where
// the pointer left, diagonally; each step takes the range onto the column
// and the row just outside the view. Thirty columns of 20 (fourteen shown
// whole beside the row bar, the fifteenth in part) and thirty rows (nine
// shown whole, the tenth in part).
TEST(DragSelectTest, TheEdgeScrollOfACellRangeRunsAlongTheSidesThePointerLeftBy)
{
    struct Case {
        const char* name;
        int left, top;            // the view at the press
        int pressCol, pressRow;   // display cell pressed on its first pixels
        int x, y;                 // where the pointer goes, client pixels
        TtsScrollSpeed speed;
        unsigned releaseAt;
        int leftAfter, topAfter;
        const char* range;
    };
    const Case cases[] = {
        {"right past the bottom: down-right", 1, 1, 3, 3, 310, 210, spLow, 650, 4, 4, "3,3,19,14"},
        {"left above the rows: up-left", 10, 10, 12, 12, 5, 5, spLow, 650, 7, 7, "6,6,12,12"},
        {"left past the bottom: down-left", 10, 1, 12, 3, 5, 210, spLow, 650, 7, 4, "6,3,12,14"},
        {"right above the rows: up-right", 1, 10, 3, 12, 310, 5, spLow, 650, 4, 7, "3,6,19,12"},
        {"below in the pointer's column: down", 1, 1, 3, 3, 100, 210, spLow, 650, 1, 4, "3,3,5,14"},
        {"below over the row bar, no column left to show: down-left", 1, 1, 3, 3, 5, 210, spLow, 650, 1, 4,
         "1,3,3,14"},
        {"out of room: onto the cell under the pointer", 1, 1, 3, 3, 310, 210, spHigh, 5000, 17, 22, "3,3,30,30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        MouseGrid g(30);
        g.SetCols(30);
        // No scroll bar takes from the window: it shows what the widths say.
        g.SetGridScrollBars(ssNone);
        g.SetScrollSpeed(c.speed);
        g.SetViewLeftCol(c.left);
        g.SetViewTopRow(c.top);
        g.sim.MouseDown(&g, 14 + 20 * (c.pressCol - c.left) + 1, 15 + 20 * (c.pressRow - c.top) + 10);
        ASSERT_EQ(g.MouseStatus(), msCellSelect);
        clock.StartTimer(c.releaseAt, [&g, &c] { g.sim.QueueMouseUp(&g, c.x, c.y); });
        g.sim.MouseMove(&g, c.x, c.y, plat::ssLeft);
        EXPECT_EQ(g.LeftCol(), c.leftAfter);
        EXPECT_EQ(g.TopRow(), c.topAfter);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
        clock.Advance(c.releaseAt);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
    }
}

// A column drag leaving the window scrolls one column per step, the drag end
// on the edge column; leftward it ends at the fixed columns.
TEST(DragSelectTest, TheEdgeScrollOfAColumnDragTakesTheEdgeColumnAlong)
{
    struct Case {
        const char* name;
        int left;     // the view at the press
        int pressed;  // display column whose heading is pressed
        int x;        // where the pointer goes
        int leftAfter;
        const char* selected;
    };
    // Thirty columns of 20: fourteen shown whole, the fifteenth in part.
    const Case cases[] = {
        {"right", 1, 3, 310, 4, "3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"},
        {"left", 10, 12, 5, 7, "7 8 9 10 11 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        MouseGrid g;
        g.SetCols(30);
        g.SetGridScrollBars(ssNone);
        g.SetScrollSpeed(spLow);
        g.SetViewLeftCol(c.left);
        g.sim.MouseDown(&g, 14 + 20 * (c.pressed - c.left) + 10, 7);
        ASSERT_EQ(g.MouseStatus(), msColSelect);
        clock.StartTimer(650, [&g, &c] { g.sim.QueueMouseUp(&g, c.x, 7); });
        g.sim.MouseMove(&g, c.x, 7, plat::ssLeft);
        EXPECT_EQ(g.LeftCol(), c.leftAfter);
        EXPECT_EQ(Selected(g.ColSelection()), c.selected);
        clock.Advance(650);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(Selected(g.ColSelection()), c.selected);
        EXPECT_EQ(g.Col(), c.pressed);
    }
}

// With rsSingle the drag carries the current row and its single selection;
// the edge scroll takes them one row further per step.
TEST(DragSelectTest, ASingleSelectionFollowsTheDragAndTheEdgeScroll)
{
    plat::FakeClock clock;
    clock.SetIdleStep(1);
    MouseGrid g(30);
    g.SetRowSelectMode(rsSingle);
    g.SetScrollSpeed(spLow);
    g.sim.MouseDown(&g, 7, MouseGrid::RowY(3));
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(6), plat::ssLeft);
    EXPECT_EQ(g.Row(), 6);
    EXPECT_EQ(Selected(g.RowSelection()), "6");
    g.sim.MouseMove(&g, 7, MouseGrid::RowY(2), plat::ssLeft);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(Selected(g.RowSelection()), "2");
    clock.StartTimer(650, [&g] { g.sim.QueueMouseUp(&g, 7, 230); });
    g.sim.MouseMove(&g, 7, 230, plat::ssLeft);
    // Onto row 10, shown in part, then three steps.
    EXPECT_EQ(g.TopRow(), 4);
    EXPECT_EQ(g.Row(), 13);
    EXPECT_EQ(Selected(g.RowSelection()), "13");
    clock.Advance(650);
    plat::DispatchPendingMessages();
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "13");
}

TEST(DragSelectTest, EscWaitingStopsTheEdgeScrollAndCancelsTheDrag)
{
    plat::FakeClock clock;
    clock.SetIdleStep(1);
    MouseGrid g(30);
    g.SetScrollSpeed(spLow);
    g.sim.MouseDown(&g, 7, MouseGrid::RowY(3));
    clock.StartTimer(450, [&g] { g.sim.QueueKeyDown(&g, plat::VK_ESCAPE); });
    g.sim.MouseMove(&g, 7, 240, plat::ssLeft);
    EXPECT_EQ(g.TopRow(), 3);
    plat::DispatchPendingMessages();
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "");
    // The person lets go of the key, then of the button: the drag stays ended.
    g.sim.KeyUp(&g, plat::VK_ESCAPE);
    g.sim.MouseUp(&g, 7, 240);
    EXPECT_EQ(g.MouseStatus(), msNormal);
    EXPECT_EQ(Selected(g.RowSelection()), "");
}

}  // namespace
}  // namespace grid
