// Another kind of editor for the current cell drops the value typed into the
// one it replaces.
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

}  // namespace
}  // namespace grid
