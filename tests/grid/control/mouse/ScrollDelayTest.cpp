// How long a step of the edge scroll waits at the variable speed: the pointer's
// distance past the edge decides, measured below the bottom of the data rows,
// so a grid whose rows all show counts the gap under its last row too.
#include <gtest/gtest.h>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "tests/grid/control/mouse/MouseGrid.h"

namespace grid {
namespace {

using testing::MouseGrid;

TEST(ScrollDelayTest, TheVerticalDistanceIsTakenBelowTheDataRows)
{
    struct Case {
        const char* name;
        int rows;
        int stepsBy450;  // -1: every step at once, to the last left column
    };
    // The pointer leaves 5 pixels right of and below the window.
    const Case cases[] = {
        {"all rows shown: far below the rows, no wait", 3, -1},
        {"rows beyond the window: 5 pixels below them, 200 ms a step", 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        MouseGrid g(c.rows);
        g.SetCols(20);
        g.SetGridScrollBars(ssNone);
        g.SetScrollSpeed(spVariable);
        g.sim.MouseDown(&g, MouseGrid::ColLeft(2) + 1, MouseGrid::RowY(2));
        ASSERT_EQ(g.MouseStatus(), msCellSelect);
        const int x = g.ClientWidth() + 5;
        const int y = g.ClientHeight() + 5;
        clock.StartTimer(450, [&g, x, y] { g.sim.QueueMouseUp(&g, x, y); });
        g.sim.MouseMove(&g, x, y, plat::ssLeft);
        EXPECT_EQ(g.LeftCol(), c.stepsBy450 < 0 ? g.MaxLeftCol() : 1 + c.stepsBy450);
        clock.Advance(450);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
    }
}

}  // namespace
}  // namespace grid
