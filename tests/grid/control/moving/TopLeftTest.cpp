// Scrolling the rows: every new top row is cut to what fills the window, the
// editor stays shown on its cell, and a cell button the pointer made hot is
// forgotten, so its look does not stay on the display cell that now holds
// another row.
#include <gtest/gtest.h>

#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

// Four columns, the first 60 wide with a combo button in each cell, and 60 rows.
class ScrollGrid : public testing::MoveGrid {
public:
    ScrollGrid() : MoveGrid(4, 60, 300, 215)
    {
        GridCols().Item(1)->SetWidth(60);
        GridCols().Item(1)->SetButtonType(btCombo);
    }
    ~ScrollGrid() override { plat::ReleaseCapture(); }

    // The rows on screen whose button shows the raised, hot look: its shadow
    // runs down the cell's last column, which a flat button leaves to the cell.
    std::vector<int> HotLookRows()
    {
        PaintTwice();
        std::vector<int> rows;
        for (int row = TopRow(); row < TopRow() + VisibleRowCount(); ++row) {
            const plat::TRect cell = CellBounds(1, row);
            if (plat::ColorToRGB(WindowPixel(cell.Right - 1, cell.Top + 5)) == plat::ColorToRGB(plat::clBtnShadow))
                rows.push_back(row);
        }
        return rows;
    }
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
    EXPECT_TRUE(grid.CellEditorShown());
    EXPECT_EQ(grid.EditAdapter().GetTop(), grid.CalcCellRect(2, 6).Top);

    // Past the end: the last rows fill the window.
    grid.SetViewTopRow(1000);
    EXPECT_EQ(grid.TopRow(), grid.MaxTopRow());
    EXPECT_EQ(grid.TopRow(), 51);

    // A hidden row is no top row: the next visible one the way the view moves is.
    grid.SetRowVisible(20, false);
    grid.SetViewTopRow(20);
    EXPECT_EQ(grid.TopRow(), 19);
    grid.SetViewTopRow(20);
    EXPECT_EQ(grid.TopRow(), 21);
}

TEST(TopLeft, AScrollForgetsTheHotButtonAndAScrollThatGoesNowhereKeepsIt)
{
    ScrollGrid grid;
    grid.HandleNeeded();
    ASSERT_EQ(grid.HotLookRows(), std::vector<int>{});
    plat::InputSimulator sim;
    // The pointer moves with no button held: a press that an earlier run left
    // down would make every move a drag, which shows no hot button. It is let
    // go past the last column, where no cell or button is.
    sim.MouseUp(&grid, grid.ClientWidth() - 2, 5);
    ASSERT_EQ(plat::GetKeyState(plat::VK_LBUTTON), 0);
    ASSERT_EQ(grid.HotRow(), -1);
    const auto hover = [&](int row) {
        const plat::TRect cell = grid.CellBounds(1, row);
        sim.MouseMove(&grid, cell.Right - 5, cell.Top + 5);
        ASSERT_EQ(grid.HotRow(), row);
        ASSERT_EQ(grid.HotLookRows(), std::vector<int>{row});
    };
    hover(4);

    // Row 4 moved up from under the pointer; the row now there was never hot.
    grid.SetViewTopRow(2);
    EXPECT_EQ(grid.HotRow(), -1);
    EXPECT_EQ(grid.HotLookRows(), std::vector<int>{});

    hover(5);
    grid.SetViewTopRow(2);
    EXPECT_EQ(grid.HotLookRows(), std::vector<int>{5});

    // Cut to the last top row, it still moves.
    grid.SetViewTopRow(1000);
    EXPECT_EQ(grid.HotRow(), -1);
    EXPECT_EQ(grid.HotLookRows(), std::vector<int>{});
    hover(55);
    grid.SetViewTopRow(2000);
    EXPECT_EQ(grid.HotLookRows(), std::vector<int>{55});
}

}  // namespace
}  // namespace grid
