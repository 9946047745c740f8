// The value of a current cell in a read-only text column. The editor takes no
// edit there, yet the current cell answers the cell's value, however the cell
// became current and whatever the editor held before: a move from code, a
// paint after it, a click, Right from the cell before, and Right after typing
// into the cell before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::EditScene;

class ReadOnlyCurrentValueTest : public plat::test::UiTest {};

TEST_F(ReadOnlyCurrentValueTest, TheCurrentCellOfAReadOnlyTextColumnAnswersItsValue)
{
    struct Case {
        const char* how;
        std::function<void(EditScene&)> reach;
    };
    const std::vector<Case> cases = {
        {"moved from code", [](EditScene& s) { s.grid.SetCurrentCellDisplay(2, 2); }},
        {"painted after a move from code",
         [](EditScene& s) {
             s.grid.SetCurrentCellDisplay(2, 2);
             s.Paint();
         }},
        {"clicked", [](EditScene& s) { s.ClickCell(2, 2); }},
        {"Right from the cell before",
         [](EditScene& s) {
             s.ClickCell(1, 2);
             s.Press(plat::VK_RIGHT);
         }},
        {"Right after typing into the cell before",
         [](EditScene& s) {
             s.ClickCell(1, 2);
             s.Type("xyz");
             s.Press(plat::VK_RIGHT);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EditScene scene(clock);
        scene.grid.SetSkipReadOnly(false);
        scene.grid.GridCols().Item(2)->SetReadOnly(true);
        scene.grid.SetCell(2, 2, plat::Variant("held"));
        c.reach(scene);
        ASSERT_EQ(scene.grid.CurrentDataCol(), 2);
        ASSERT_EQ(scene.grid.CurrentDataRow(), 2);
        EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCell().GetValue()), "held");
        scene.Paint();
        EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCell().GetValue()), "held") << "after the paint";
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 2)), "held");
    }
}

}  // namespace
}  // namespace grid
