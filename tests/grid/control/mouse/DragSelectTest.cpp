// Dragging a selection by real mouse input: rows down, back and across the
// current row; the edge scroll, one row per step on the fake clock, ended by a
// release the clock queues; Esc giving back what the press found.
#include <gtest/gtest.h>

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
    g.sim.MouseUp(&g, MouseGrid::ColX(4), 7);

    g.sim.MouseDown(&g, MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2));
    g.sim.MouseMove(&g, MouseGrid::ColX(5), MouseGrid::RowY(4), plat::ssLeft);
    ASSERT_EQ(RangeText(g.CellRange()), "2,2,5,4");
    g.sim.KeyDown(&g, plat::VK_ESCAPE);
    EXPECT_EQ(g.GridStatus(), grNormal);
    EXPECT_EQ(RangeText(g.CellRange()), "0,0,0,0");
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
        // first step takes the drag to row 9, each step one row further.
        const int steps = c.steps >= 0 ? c.steps : g.MaxTopRow() - 1;
        EXPECT_EQ(g.TopRow(), 1 + steps);
        EXPECT_EQ(g.AnchorRow(), 9 + steps);
        std::string expected;
        for (int r = 3; r <= 9 + steps; ++r)
            expected += (expected.empty() ? "" : " ") + std::to_string(r);
        EXPECT_EQ(Selected(g.RowSelection()), expected);
        clock.Advance(c.releaseAt);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(Selected(g.RowSelection()), expected);
    }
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
}

}  // namespace
}  // namespace grid
