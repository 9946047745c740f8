// A column or row move dragged past the edge of the view: the grid scrolls by
// itself one column (row) per step on the fake clock, the drop target
// following the new edge, until the release the clock queues arrives (or the
// view ends); the marker is taken off before each scroll, so none is left.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

using testing::MoveGrid;
using Ints = std::vector<int>;

// Twenty columns and thirty rows of 20 pixels; the window of 194 x 155 shows
// columns 1 to 9 and rows 1 to 7 exactly, so the left column can grow to 12
// and the top row to 24.
class MoveScrollGrid : public MoveGrid {
public:
    MoveScrollGrid() : MoveGrid(20, 30, 194, 155)
    {
        SetGridScrollBars(ssNone);
        HandleNeeded();
        PaintTwice();
    }
    int HeadingX(int displayCol) const { return ColLeft(displayCol) + 5; }
    int RowBarY(int displayRow) const { return RowTop(displayRow) + 5; }
    // The order after moving the data item at display position from to to, all else in place.
    static Ints Moved(int count, int from, int to)
    {
        Ints order;
        for (int i = 1; i <= count; ++i)
            if (i != from)
                order.push_back(i);
        order.insert(order.begin() + (to - 1), from);
        return order;
    }
};

TEST(MoveScrollTest, AMoveDraggedPastTheEdgeScrollsAndDropsAtTheNewEdge)
{
    struct Case {
        const char* name;
        bool rows;
        int first;           // the left column (top row) before the drag
        int source;          // the pressed (and selected) column (row)
        int outside;         // the pointer's x (columns) or y (rows) past the edge
        TtsScrollSpeed speed;
        unsigned releaseAt;  // ms after the pointer left
        int firstAfter;      // the left column (top row) the loop ends at
        int target;          // where the moved column (row) lands
    };
    // Each step of spLow waits 200 ms; the first one, onto the edge, waits not.
    const Case cases[] = {
        {"columns right, three steps", false, 1, 2, 200, spLow, 650, 4, 12},
        {"columns right to the end: the last column", false, 1, 2, 200, spHigh, 5000, 12, 20},
        {"columns left, three steps: the column before the new left one", false, 10, 15, 5, spLow, 650, 7, 6},
        {"columns left to the fixed columns: the left column itself", false, 10, 15, 5, spHigh, 5000, 1, 1},
        {"rows down, three steps", true, 1, 2, 160, spLow, 650, 4, 10},
        {"rows down to the end: the last row", true, 1, 2, 160, spHigh, 5000, 24, 30},
        {"rows up, three steps: the row above the new top one", true, 10, 15, 5, spLow, 650, 7, 6},
        {"rows up to the fixed rows: the top row itself", true, 10, 15, 5, spHigh, 5000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        plat::InputSimulator sim(&clock);
        MoveScrollGrid g;
        g.SetScrollSpeed(c.speed);
        c.rows ? g.SetViewTopRow(c.first) : g.SetViewLeftCol(c.first);
        const int x = c.rows ? 7 : g.HeadingX(c.source);
        const int y = c.rows ? g.RowBarY(c.source) : 7;
        sim.Click(&g, x, y);
        clock.Advance(1000);
        sim.MouseDown(&g, x, y);
        ASSERT_EQ(g.MouseStatus(), c.rows ? msRowMove : msColMove);
        const int outX = c.rows ? 7 : c.outside;
        const int outY = c.rows ? c.outside : 7;
        clock.StartTimer(c.releaseAt, [&g, &sim, outX, outY] { sim.QueueMouseUp(&g, outX, outY); });
        sim.MouseMove(&g, outX, outY, plat::ssLeft);
        EXPECT_EQ(c.rows ? g.TopRow() : g.LeftCol(), c.firstAfter);
        EXPECT_EQ(g.MoveTarget(), c.target);
        clock.Advance(c.releaseAt);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        const std::string moved = std::string(c.rows ? "RowMoved(" : "ColMoved(") + std::to_string(c.target) + ",1,1)";
        EXPECT_EQ(std::count(g.log.begin(), g.log.end(), moved), 1);
        if (c.rows) {
            EXPECT_EQ(g.RowOrder(), MoveScrollGrid::Moved(30, c.source, c.target));
            EXPECT_EQ(g.SelectedRows(), Ints{c.target});
            EXPECT_EQ(g.Row(), c.target);
        } else {
            EXPECT_EQ(g.ColOrder(), MoveScrollGrid::Moved(20, c.source, c.target));
            EXPECT_EQ(g.SelectedCols(), Ints{c.target});
            EXPECT_EQ(g.Col(), c.target);
        }
    }
}

// The marker rides along while the view scrolls: it is taken off before each
// step and drawn at the new edge, so after Esc the window is exactly what a
// full repaint at the new place draws, and nothing was moved.
TEST(MoveScrollTest, TheMarkerFollowsTheScrollAndEscLeavesNoneBehind)
{
    for (const bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "rows" : "columns");
        plat::FakeClock clock;
        clock.SetIdleStep(1);
        plat::InputSimulator sim(&clock);
        MoveScrollGrid g;
        g.SetScrollSpeed(spHigh);
        const int x = rows ? 7 : g.HeadingX(2);
        const int y = rows ? g.RowBarY(2) : 7;
        sim.Click(&g, x, y);
        clock.Advance(1000);
        sim.MouseDown(&g, x, y);
        sim.MouseMove(&g, rows ? 7 : 200, rows ? 160 : 7, plat::ssLeft);
        ASSERT_EQ(rows ? g.TopRow() : g.LeftCol(), rows ? 24 : 12);
        EXPECT_TRUE(rows ? g.RowMarkerDrawn() : g.ColMarkerDrawn());
        sim.KeyDown(&g, plat::VK_ESCAPE);
        sim.KeyUp(&g, plat::VK_ESCAPE);
        EXPECT_EQ(g.MouseStatus(), msNormal);
        const QImage afterEsc = g.WindowImage().copy();
        g.PaintTwice();
        EXPECT_EQ(g.WindowImage(), afterEsc);
        sim.MouseUp(&g, rows ? 7 : 200, rows ? 160 : 7);
        EXPECT_EQ(g.ColOrder(), MoveScrollGrid::Moved(20, 1, 1));
        EXPECT_EQ(g.RowOrder(), MoveScrollGrid::Moved(30, 1, 1));
    }
}

// At the last column the marker is tracked by a flag of its own while the
// pointer lies on or past that column's left edge; crossing the edge either
// way takes the marker drawn under the other flag off before drawing anew.
TEST(MoveScrollTest, TheFarEndOfTheLastColumnKeepsItsOwnMarkerFlag)
{
    for (const bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "rows" : "columns");
        plat::FakeClock clock;
        plat::InputSimulator sim(&clock);
        MoveGrid g(9, 12, 400, 300);
        // Any press on a heading (row-bar cell) moves, and nothing is selected.
        g.SetColSelectMode(csNone);
        g.SetRowSelectMode(rsNone);
        g.HandleNeeded();
        g.PaintTwice();
        const auto at = [&g, rows](int item, int offset) {
            return rows ? plat::Point(7, g.RowTop(item) + offset) : plat::Point(g.ColLeft(item) + offset, 7);
        };
        const int last = rows ? 12 : 9;
        const plat::TPoint press = at(3, 5);
        sim.MouseDown(&g, press.X, press.Y);
        ASSERT_EQ(g.MouseStatus(), rows ? msRowMove : msColMove);
        const QImage pressed = g.WindowImage().copy();
        struct Step {
            plat::TPoint to;
            int target;
            bool farEnd;
        };
        const Step steps[] = {
            {at(last, 5), last, true},       {at(last - 1, 5), last - 1, false}, {at(last, 0), last, true},
            {plat::Point(rows ? 7 : 395, rows ? 295 : 7), last, true},        {at(5, 5), 5, false},
        };
        for (const Step& s : steps) {
            sim.MouseMove(&g, s.to.X, s.to.Y, plat::ssLeft);
            EXPECT_EQ(g.MoveTarget(), s.target);
            EXPECT_EQ(rows ? g.RowMarkerAtFarEnd() : g.ColMarkerAtFarEnd(), s.farEnd);
            EXPECT_TRUE(rows ? g.RowMarkerDrawn() : g.ColMarkerDrawn());
            EXPECT_NE(g.WindowImage(), pressed);
        }
        sim.MouseMove(&g, at(last, 8).X, at(last, 8).Y, plat::ssLeft);
        sim.KeyDown(&g, plat::VK_ESCAPE);
        sim.KeyUp(&g, plat::VK_ESCAPE);
        EXPECT_FALSE(rows ? g.RowMarkerDrawn() : g.ColMarkerDrawn());
        const QImage afterEsc = g.WindowImage().copy();
        g.PaintTwice();
        EXPECT_EQ(g.WindowImage(), afterEsc);
        sim.MouseUp(&g, at(last, 8).X, at(last, 8).Y);
        EXPECT_EQ(g.ColOrder(), MoveScrollGrid::Moved(9, 1, 1));
        EXPECT_EQ(g.RowOrder(), MoveScrollGrid::Moved(12, 1, 1));
    }
}

}  // namespace
}  // namespace grid
