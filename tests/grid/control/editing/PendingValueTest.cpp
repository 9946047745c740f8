// Another kind of editor for the current cell drops the value typed into the
// one it replaces; a current cell moved from code drops the text of the cell the
// editor stood on, even for keys that come before the next paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class PendingValueTest : public plat::test::UiTest {};

TEST_F(PendingValueTest, AnotherKindOfEditorDropsThePendingValue)
{
    EditScene scene(clock);
    scene.Type("x");
    ASSERT_TRUE(scene.grid.CurrentCell().IsEditValueAt(1, 1));
    scene.grid.SetCellControlType(1, 1, ctCheck);
    scene.Paint();
    EXPECT_FALSE(scene.grid.CurrentCell().IsEditValueAt(1, 1) &&
                 plat::VarToStr(scene.grid.CurrentCell().GetEditValue()) == "ax");
}

// Keys typed before the paint that follows a move from code edit the new current
// cell's value as they would after that paint, not the text left in the editor.
TEST_F(PendingValueTest, KeysBeforeThePaintEditTheNewCurrentCellAsAfterIt)
{
    for (const bool alwaysShowEditor : {true, false}) {
        SCOPED_TRACE(alwaysShowEditor ? "editor always shown" : "editor opened by the typing");
        std::string typed[2];
        for (const bool paintFirst : {false, true}) {
            EditScene scene(clock, alwaysShowEditor);
            scene.ClickCell(1, 1);
            scene.grid.SetCurrentCellDisplay(1, 2);
            if (paintFirst)
                scene.Paint();
            scene.sim.Type(scene.Target(), "x");
            plat::DispatchPendingMessages();
            ASSERT_TRUE(scene.grid.CurrentCell().IsEditValueAt(1, 2));
            scene.Press(plat::VK_UP);
            EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 1)), "a");
            typed[paintFirst ? 1 : 0] = plat::VarToStr(scene.grid.Cell(1, 2));
        }
        EXPECT_EQ(typed[0], typed[1]) << "before the paint, after it";
        EXPECT_EQ(typed[0].find('a'), std::string::npos) << typed[0];
    }
}

}  // namespace
}  // namespace grid
