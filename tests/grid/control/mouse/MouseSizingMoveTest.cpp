// Sizing and moving by real mouse input: a border dragged and double-clicked,
// a block of selected columns (rows) dragged by a heading (row-bar cell), and
// Esc during either leaving the grid as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/ui/core/Clock.h"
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
    // The reset size itself is the sizing's (its own tests hold it); here the
    // double click on the border must reach it.
    EXPECT_NE(grid.GetColWidths(3), 35);
    EXPECT_EQ(grid.MouseStatus(), msNormal);

    const int rowBorder = RowBorder(2);
    clock.Advance(1000);
    sim.MouseDown(&grid, 7, rowBorder);
    EXPECT_EQ(grid.MouseStatus(), msRowResize);
    sim.MouseMove(&grid, 7, rowBorder + 10, plat::ssLeft);
    sim.MouseUp(&grid, 7, rowBorder + 10);
    EXPECT_EQ(grid.GetRowHeights(2), 30);
}

TEST_F(MouseSizingMoveTest, EscDuringAResizeLeavesTheWindowImageIdentical)
{
    const QImage before = grid.WindowImage().copy();
    const int border = ColBorder(2);
    sim.MouseDown(&grid, border, 7);
    sim.MouseMove(&grid, border + 30, 7, plat::ssLeft);
    EXPECT_NE(grid.WindowImage(), before);
    sim.KeyDown(&grid, plat::VK_ESCAPE);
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
    EXPECT_EQ(grid.MouseStatus(), msNormal);
    sim.MouseUp(&grid, grid.ColLeft(6) + 5, 7);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(grid.GetColWidths(d), 20 + d);
    for (int d = 1; d <= 12; ++d)
        EXPECT_EQ(grid.GetRowHeights(d), 14 + d);
}

}  // namespace
}  // namespace grid
