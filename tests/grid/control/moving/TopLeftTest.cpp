#include <gtest/gtest.h>

#include "grid/control/incell/EditGridControl.h"
#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

// Records the grid's request to forget hot and pressed cell buttons.
class ScrollGrid : public testing::MoveGrid {
public:
    ScrollGrid() : MoveGrid(4, 60, 300, 215) {}
    void ResetButtons() override { ++buttonResets; }
    int buttonResets = 0;
    using TtsBaseGrid::CellEditorShown;
    using TtsBaseGrid::ShowCellEditor;
};

TEST(TopLeft, EveryScrollIsCutToWhatFillsTheWindowAndKeepsTheEditorShown)
{
    ScrollGrid grid;
    grid.HandleNeeded();
    grid.PaintTwice();
    grid.SetCurrentCellDisplay(2, 6);
    grid.ShowCellEditor();
    grid.PaintTwice();
    ASSERT_TRUE(grid.CellEditorShown());

    grid.SetViewTopRow(3);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.buttonResets, 1);
    EXPECT_TRUE(grid.CellEditorShown());
    EXPECT_EQ(grid.EditAdapter().GetTop(), grid.CalcCellRect(2, 6).Top);

    // Past the end: the last rows fill the window.
    grid.SetViewTopRow(1000);
    EXPECT_EQ(grid.TopRow(), grid.MaxTopRow());
    EXPECT_EQ(grid.TopRow(), 51);
    EXPECT_EQ(grid.buttonResets, 2);

    // Nowhere to go: nothing happens.
    grid.SetViewTopRow(2000);
    EXPECT_EQ(grid.buttonResets, 2);

    // A hidden row is no top row: the next visible one the way the view moves is.
    grid.SetRowVisible(20, false);
    grid.SetViewTopRow(20);
    EXPECT_EQ(grid.TopRow(), 19);
    grid.SetViewTopRow(20);
    EXPECT_EQ(grid.TopRow(), 21);
}

}  // namespace
}  // namespace grid
