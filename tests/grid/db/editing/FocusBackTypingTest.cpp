// A value typed into a cell of the cursor strategy's grid, the focus taken by
// another control and given back, then the scroll bar takes the record out of view
// and the person types on: the record comes back into view and what is typed goes
// after the value typed before, as it does with the cell in view, however the cell
// was reached before the typing (a click that let go of a column selection leaves
// the value it reaches whole-selected, which the typing took).
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <string>

#include "grid/control/selection/CurrentCell.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

constexpr int ValorCol = 3;

class FocusBackTypingTest : public SpacedSerieScene, public ::testing::WithParamInterface<bool> {
protected:
    // The Valor cell of the first record: by Tab from its Id, or by a click on it
    // that lets go of the Nome column selected on its heading.
    void ReachValue(bool byClick)
    {
        if (!byClick) {
            keys.Press(plat::VK_TAB);
            keys.Press(plat::VK_TAB);
            return;
        }
        Click(grid.DisplayColOf(2), 0);
        ASSERT_EQ(grid.GridStatus(), grColSelect);
        Click(grid.DisplayColOf(ValorCol), 1);
        ASSERT_EQ(grid.GridStatus(), grNormal);
    }
    void Click(int displayCol, int row)
    {
        grid.Invalidate();
        grid.Update();
        const plat::TRect cell = grid.CellRect(displayCol, row);
        clock.Advance(2000);
        mouse.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    plat::InputSimulator mouse{&clock};
};

TEST_P(FocusBackTypingTest, TypingOnAfterTheBarGoesAfterTheValueTyped)
{
    ReachValue(GetParam());
    ASSERT_EQ(grid.CurrentDataCol(), ValorCol);
    keys.Type("15");
    plat::TEdit other(nullptr);
    mouse.Focus(&other);
    plat::DispatchPendingMessages();
    keys.Focus();
    plat::DispatchPendingMessages();
    grid.Invalidate();
    grid.Update();
    mouse.Scroll(&grid, plat::SB_VERT, plat::SB_PAGEDOWN);
    mouse.Scroll(&grid, plat::SB_VERT, plat::SB_ENDSCROLL);
    plat::DispatchPendingMessages();
    ASSERT_NE(Window().front(), 10) << "the record typed into is out of view";
    keys.Type("53");

    EXPECT_EQ(plat::VarToStr(grid.CurrentCell().GetEditValue()), "1553");
    keys.Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT Valor FROM Serie WHERE Id = 10"), "1553.0");
}

INSTANTIATE_TEST_SUITE_P(CursorStrategy, FocusBackTypingTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "CellClickedFromAColumnSelected" : "CellReachedByTab");
                         });

}  // namespace
}  // namespace grid::testing
