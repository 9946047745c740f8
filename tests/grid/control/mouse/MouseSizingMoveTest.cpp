// Sizing and moving by real mouse input: a border dragged and double-clicked,
// a block of selected columns (rows) dragged by a heading (row-bar cell), and
// Esc during either leaving the grid as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

using testing::MoveGrid;
using Ints = std::vector<int>;

class MouseSizingMoveTest : public ::testing::Test {
protected:
    MouseSizingMoveTest()
    {
        grid.HandleNeeded();
        grid.PaintTwice();
    }
    // The right border of display column d in the heading row, the bottom
    // border of display row d in the row bar.
    int ColBorder(int d) const { return grid.ColLeft(d) + grid.GetColWidths(d) - 1; }
    int RowBorder(int d) const { return grid.RowTop(d) + grid.GetRowHeights(d) - 1; }
    plat::FakeClock clock;
    plat::InputSimulator sim{&clock};
    MoveGrid grid;
};

TEST_F(MouseSizingMoveTest, DraggingABorderSizesAndADoubleClickOnItGivesTheDefaultBack)
{
    const int border = ColBorder(3);
    sim.MouseDown(&grid, border, 7);
    EXPECT_EQ(grid.MouseStatus(), msColResize);
    sim.MouseMove(&grid, border + 15, 7, plat::ssLeft);
    sim.MouseUp(&grid, border + 15, 7);
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    EXPECT_EQ(grid.GetColWidths(3), 35);
    EXPECT_EQ(grid.GetColWidths(4), 20);

    clock.Advance(1000);
    sim.DoubleClick(&grid, ColBorder(3), 7);
    // No width was ever given to the column: the grid's default comes back.
    EXPECT_EQ(grid.GetColWidths(3), 20);
    EXPECT_EQ(grid.GridCols().Item(3)->Width(), 20);
    EXPECT_EQ(grid.MouseStatus(), msNormal);

    const int rowBorder = RowBorder(2);
    clock.Advance(1000);
    sim.MouseDown(&grid, 7, rowBorder);
    EXPECT_EQ(grid.MouseStatus(), msRowResize);
    sim.MouseMove(&grid, 7, rowBorder + 10, plat::ssLeft);
    sim.MouseUp(&grid, 7, rowBorder + 10);
    EXPECT_EQ(grid.GetRowHeights(2), 30);
}

// Each border dragged 31 pixels further by the mouse, then double-clicked
// where it landed: the size the border had to give back returns.
TEST_F(MouseSizingMoveTest, ADoubleClickOnADraggedBorderGivesBackItsResetSize)
{
    struct Case {
        const char* name;
        bool rows;
        int index;  // display column (row); 0 the row bar (heading)
        std::function<void(MoveGrid&)> setUp;
        int reset;
        bool all;  // every data column (row) took the size
    };
    const std::vector<Case> cases = {
        {"a column never given a width: the grid's default", false, 3, [](MoveGrid&) {}, 20, false},
        {"a column given a width through Width", false, 3, [](MoveGrid& g) { g.GridCols().Item(3)->SetWidth(33); },
         33, false},
        {"rcAll: every column the remembered default", false, 3, [](MoveGrid& g) { g.SetResizeCols(rcAll); }, 20,
         true},
        {"the row bar: its width before", false, 0, [](MoveGrid&) {}, 14, false},
        {"a row without properties: the grid's default", true, 3, [](MoveGrid& g) { g.SetResizeRows(rrSingle); }, 20,
         false},
        {"a row given a height through Height", true, 3,
         [](MoveGrid& g) {
             g.SetResizeRows(rrSingle);
             g.SetRowHeightProp(3, 27);
         },
         27, false},
        {"a row whose properties came before a new default", true, 3,
         [](MoveGrid& g) {
             g.SetResizeRows(rrSingle);
             g.SetDefaultRowHeight(14);
             g.SetRowColor(3, 0xFF);
             g.SetDefaultRowHeight(20);
         },
         20, false},
        {"rrAll: every row the remembered default", true, 3, [](MoveGrid&) {}, 20, true},
        {"the heading: its height before", true, 0, [](MoveGrid&) {}, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveGrid g;
        g.HandleNeeded();
        c.setUp(g);
        g.PaintTwice();
        const auto border = [&] {
            return c.rows ? g.RowTop(c.index) + g.GetRowHeights(c.index) - 1
                          : g.ColLeft(c.index) + g.GetColWidths(c.index) - 1;
        };
        const auto size = [&](int d) { return c.rows ? g.GetRowHeights(d) : g.GetColWidths(d); };
        // Row borders are pressed in the row bar, column borders in the heading.
        const auto point = [&](int at) { return c.rows ? plat::Point(7, at) : plat::Point(at, 7); };
        const int before = size(c.index);
        const plat::TPoint from = point(border());
        const plat::TPoint to = point(border() + 31);
        clock.Advance(1000);
        sim.MouseDown(&g, from.X, from.Y);
        ASSERT_NE(g.MouseStatus(), msNormal);
        sim.MouseMove(&g, to.X, to.Y, plat::ssLeft);
        sim.MouseUp(&g, to.X, to.Y);
        ASSERT_EQ(size(c.index), before + 31);
        clock.Advance(1000);
        const plat::TPoint at = point(border());
        sim.DoubleClick(&g, at.X, at.Y);
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(size(c.index), c.reset);
        if (c.all) {
            EXPECT_EQ(size(c.index + 4), c.reset);
        } else if (c.index != 0) {
            EXPECT_EQ(size(c.index + 1), 20);
        }
        EXPECT_FALSE(g.BorderDblClick());
    }
}

// Under rrAll a row border dragged by the mouse sizes every row; the heading
// keeps its height and the row sized stays about where it was on the screen.
TEST_F(MouseSizingMoveTest, AnRrAllDragKeepsTheSizedRowInPlace)
{
    MoveGrid g(3, 100, 250, 215);  // ten rows of 20 below the heading
    g.HandleNeeded();
    g.PaintTwice();
    g.SetViewTopRow(41);
    ASSERT_EQ(g.ResizeRows(), rrAll);
    const int top = g.RowTop(45);
    ASSERT_EQ(top, 95);
    const int edge = top + 19;
    sim.MouseDown(&g, 7, edge);
    ASSERT_EQ(g.MouseStatus(), msRowResize);
    sim.MouseMove(&g, 7, edge + 5, plat::ssLeft);
    sim.MouseMove(&g, 7, edge + 10, plat::ssLeft);
    // Nothing sizes before the release.
    EXPECT_EQ(g.GetRowHeights(45), 20);
    EXPECT_EQ(g.TopRow(), 41);
    sim.MouseUp(&g, 7, edge + 10);
    for (int d = 1; d <= g.Rows(); ++d)
        ASSERT_EQ(g.GetRowHeights(d), 30) << d;
    EXPECT_EQ(g.GetRowHeights(0), 15);
    // About three rows of 30 above it, as about four of 20 before.
    EXPECT_EQ(g.TopRow(), 42);
    EXPECT_LE(std::abs(g.RowTop(45) - top), 15);
    EXPECT_EQ(g.MouseStatus(), msNormal);
}

TEST_F(MouseSizingMoveTest, EscDuringAResizeLeavesTheWindowImageIdentical)
{
    const QImage before = grid.WindowImage().copy();
    const int border = ColBorder(2);
    sim.MouseDown(&grid, border, 7);
    sim.MouseMove(&grid, border + 30, 7, plat::ssLeft);
    EXPECT_NE(grid.WindowImage(), before);
    sim.KeyDown(&grid, plat::VK_ESCAPE);
    sim.KeyUp(&grid, plat::VK_ESCAPE);
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    EXPECT_EQ(grid.WindowImage(), before);
    sim.MouseUp(&grid, border + 30, 7);
    EXPECT_EQ(grid.GetColWidths(2), 20);
    EXPECT_EQ(grid.WindowImage(), before);
}

TEST_F(MouseSizingMoveTest, ABlockOfColumnsAndOfRowsDraggedByTheMouse)
{
    // Columns 2, 5 and 8 selected by heading clicks, dragged by 8 onto 4.
    grid.DistinctSizes();
    grid.PaintTwice();
    const auto headingX = [this](int d) { return grid.ColLeft(d) + 5; };
    sim.Click(&grid, headingX(2), 7);
    clock.Advance(1000);
    sim.Click(&grid, headingX(5), 7, plat::mbLeft, plat::ssCtrl);
    clock.Advance(1000);
    sim.Click(&grid, headingX(8), 7, plat::mbLeft, plat::ssCtrl);
    clock.Advance(1000);
    ASSERT_EQ(grid.SelectedCols(), (Ints{2, 5, 8}));
    sim.MouseDown(&grid, headingX(8), 7);
    EXPECT_EQ(grid.MouseStatus(), msColMove);
    sim.MouseMove(&grid, headingX(4), 7, plat::ssLeft);
    sim.MouseUp(&grid, headingX(4), 7);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 3, 2, 5, 8, 4, 6, 7, 9}));
    EXPECT_EQ(grid.SelectedCols(), (Ints{3, 4, 5}));
    for (int d = 1; d <= grid.Cols(); ++d)
        EXPECT_EQ(grid.GetColWidths(d), 20 + grid.DataColnr(d));

    // Rows the same way through the row bar.
    clock.Advance(1000);
    const auto rowY = [this](int d) { return grid.RowTop(d) + 5; };
    sim.Click(&grid, 7, rowY(2));
    clock.Advance(1000);
    sim.Click(&grid, 7, rowY(5), plat::mbLeft, plat::ssCtrl);
    clock.Advance(1000);
    sim.Click(&grid, 7, rowY(8), plat::mbLeft, plat::ssCtrl);
    clock.Advance(1000);
    ASSERT_EQ(grid.SelectedRows(), (Ints{2, 5, 8}));
    sim.MouseDown(&grid, 7, rowY(8));
    EXPECT_EQ(grid.MouseStatus(), msRowMove);
    sim.MouseMove(&grid, 7, rowY(4), plat::ssLeft);
    sim.MouseUp(&grid, 7, rowY(4));
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 3, 2, 5, 8, 4, 6, 7, 9, 10, 11, 12}));
    EXPECT_EQ(grid.SelectedRows(), (Ints{3, 4, 5}));
    for (int d = 1; d <= grid.Rows(); ++d)
        EXPECT_EQ(grid.GetRowHeights(d), 14 + grid.DataRownr(d));
}

TEST_F(MouseSizingMoveTest, EscDuringAMoveLeavesOrderWidthsAndHeightsUnchanged)
{
    grid.DistinctSizes();
    grid.PaintTwice();
    const int x2 = grid.ColLeft(2) + 5;
    sim.Click(&grid, x2, 7);
    clock.Advance(1000);
    sim.MouseDown(&grid, x2, 7);
    ASSERT_EQ(grid.MouseStatus(), msColMove);
    sim.MouseMove(&grid, grid.ColLeft(6) + 5, 7, plat::ssLeft);
    sim.KeyDown(&grid, plat::VK_ESCAPE);
    sim.KeyUp(&grid, plat::VK_ESCAPE);
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    sim.MouseUp(&grid, grid.ColLeft(6) + 5, 7);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(grid.GetColWidths(d), 20 + d);
    for (int d = 1; d <= 12; ++d)
        EXPECT_EQ(grid.GetRowHeights(d), 14 + d);
}

TEST_F(MouseSizingMoveTest, EscDuringARowResizeOrARowMoveLeavesTheRowsAsTheyWere)
{
    grid.DistinctSizes();
    grid.PaintTwice();
    const QImage before = grid.WindowImage().copy();
    const int border = RowBorder(2);
    sim.MouseDown(&grid, 7, border);
    ASSERT_EQ(grid.MouseStatus(), msRowResize);
    sim.MouseMove(&grid, 7, border + 25, plat::ssLeft);
    EXPECT_NE(grid.WindowImage(), before);
    sim.KeyDown(&grid, plat::VK_ESCAPE);
    sim.KeyUp(&grid, plat::VK_ESCAPE);
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    EXPECT_EQ(grid.WindowImage(), before);
    sim.MouseUp(&grid, 7, border + 25);
    EXPECT_EQ(grid.WindowImage(), before);

    clock.Advance(1000);
    const auto rowY = [this](int d) { return grid.RowTop(d) + 5; };
    sim.Click(&grid, 7, rowY(2));
    clock.Advance(1000);
    sim.MouseDown(&grid, 7, rowY(2));
    ASSERT_EQ(grid.MouseStatus(), msRowMove);
    sim.MouseMove(&grid, 7, rowY(6), plat::ssLeft);
    sim.KeyDown(&grid, plat::VK_ESCAPE);
    sim.KeyUp(&grid, plat::VK_ESCAPE);
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    sim.MouseUp(&grid, 7, rowY(6));
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int d = 1; d <= 12; ++d)
        EXPECT_EQ(grid.GetRowHeights(d), 14 + d);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(grid.GetColWidths(d), 20 + d);
    EXPECT_EQ(grid.SelectedRows(), (Ints{2}));
}

// A column (row) moved past the window's edge scrolls one column (row) per
// step on the fake clock; forward the last one shown (whole, for rows) becomes
// the target, backward the one about to come in, until the first scrollable
// one is shown. The release the clock queues drops it there.
TEST_F(MouseSizingMoveTest, AMoveDraggedPastTheEdgeScrollsAndTakesTheTargetAlong)
{
    struct Case {
        const char* name;
        bool rows;
        int first;    // left column (top row) at the press
        int pressed;  // display column (row) moved
        int at;       // where the pointer goes, x (y)
        int firstAfter;
        int dropped;  // display column (row) it lands on
    };
    // Thirty columns of 20: nineteen shown whole beside the row bar, the
    // twentieth in part; thirty rows of 20: fourteen whole below the heading.
    const Case cases[] = {
        {"columns forward", false, 1, 3, 420, 4, 23},
        {"columns backward", false, 10, 12, 5, 7, 6},
        {"columns backward onto the fixed ones", false, 3, 5, 5, 1, 1},
        // Forward the target is the last row shown, even in part.
        {"rows forward", true, 1, 3, 310, 4, 18},
        {"rows backward", true, 10, 12, 5, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.SetIdleStep(1);
        MoveGrid g(c.rows ? 3 : 30, c.rows ? 30 : 12);
        g.SetGridScrollBars(ssNone);
        g.SetScrollSpeed(spLow);
        g.HandleNeeded();
        if (c.rows)
            g.SetViewTopRow(c.first);
        else
            g.SetViewLeftCol(c.first);
        g.PaintTwice();
        const auto point = [&c](int along) { return c.rows ? plat::Point(7, along) : plat::Point(along, 7); };
        const plat::TPoint press = point((c.rows ? 15 : 14) + 20 * (c.pressed - c.first) + 5);
        const plat::TPoint to = point(c.at);
        clock.Advance(1000);
        sim.Click(&g, press.X, press.Y);
        clock.Advance(1000);
        sim.MouseDown(&g, press.X, press.Y);
        ASSERT_EQ(g.MouseStatus(), c.rows ? msRowMove : msColMove);
        const int release = clock.StartTimer(650, [&] { sim.QueueMouseUp(&g, to.X, to.Y); });
        sim.MouseMove(&g, to.X, to.Y, plat::ssLeft);
        EXPECT_EQ(c.rows ? g.TopRow() : g.LeftCol(), c.firstAfter);
        clock.Advance(650);
        clock.StopTimer(release);
        plat::DispatchPendingMessages();
        EXPECT_EQ(g.MouseStatus(), msNormal);
        EXPECT_EQ(c.rows ? g.DataRownr(c.dropped) : g.DataColnr(c.dropped), c.pressed);
        EXPECT_EQ(c.rows ? g.SelectedRows() : g.SelectedCols(), (Ints{c.dropped}));
    }
}

}  // namespace
}  // namespace grid
