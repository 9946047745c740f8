// Taking a list entry with the mouse: a click on an entry of the open list,
// and a press on the cell's combo button dragged into the list and released on
// an entry, with the events of opening and taking in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::ComboScene;

class ComboMouseTest : public plat::test::UiTest {};

// A point on the combo button of the current cell (1, 1), in grid coordinates.
plat::TPoint ButtonPoint(ComboScene& scene)
{
    const plat::TRect cell = scene.grid.CellBounds(1, 1);
    for (int x = cell.Right - 1; x > cell.Left; --x)
        if (scene.grid.PointInButtonRect(x, cell.Top + cell.Height() / 2, 1, 1))
            return plat::Point(x - 2, cell.Top + cell.Height() / 2);
    ADD_FAILURE() << "no combo button on the current cell";
    return plat::Point(cell.Right - 3, cell.Top + 3);
}

// A point of the list, given in the grid's coordinates (the pointer dragged
// from the button goes on being reported to whoever holds the mouse).
plat::TPoint ListRowInGrid(ComboScene& scene, int row)
{
    const plat::TPoint screen = scene.List().ClientToScreen(scene.ListRowPoint(row));
    return scene.grid.ScreenToClient(screen);
}

TEST_F(ComboMouseTest, PressDragIntoTheListAndReleaseOnAnEntryTakesIt)
{
    ComboScene scene(clock);
    const plat::TPoint button = ButtonPoint(scene);
    scene.sim.MouseDown(&scene.grid, button.X, button.Y);
    plat::DispatchPendingMessages();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    EXPECT_TRUE(scene.GridHasFocus());
    const plat::TPoint over = ListRowInGrid(scene, 3);
    scene.sim.MouseMove(&scene.grid, over.X, over.Y);
    plat::TWinControl* holder = plat::GetCapture() != nullptr ? plat::GetCapture() : &scene.grid;
    const plat::TPoint release = holder->ScreenToClient(scene.List().ClientToScreen(scene.ListRowPoint(3)));
    scene.sim.MouseMove(holder, release.X, release.Y);
    scene.sim.MouseUp(holder, release.X, release.Y);
    plat::DispatchPendingMessages();
    EXPECT_FALSE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), "gamma");
    EXPECT_TRUE(scene.GridHasFocus());
    EXPECT_EQ(scene.log, (Strings{"Init(1,1)", "DropDown(1,1)", "GetValue(3)", "StartCell(1,1)", "CellEdit(1,1)",
                                  "RollUp(1,1)"}));
}

TEST_F(ComboMouseTest, AClickOnAnEntryOfTheOpenListTakesIt)
{
    ComboScene scene(clock);
    scene.Open();
    ASSERT_TRUE(scene.grid.ComboDropDownVisible());
    const plat::TPoint at = scene.ListRowPoint(3);
    scene.sim.Click(&scene.List(), at.X, at.Y);
    plat::DispatchPendingMessages();
    EXPECT_FALSE(scene.grid.ComboDropDownVisible());
    EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), "gamma");
    EXPECT_TRUE(scene.GridHasFocus());
}

// A press on the grid itself closes the open list unless it is on the cell the
// list belongs to; a right press there leaves it open too. Nothing is taken.
TEST_F(ComboMouseTest, APressOnAnotherCellOfTheGridClosesTheList)
{
    struct Case {
        std::string what;
        int col;
        int row;  // -1: the heading
        plat::TMouseButton button;
        bool open;
    };
    const std::vector<Case> cases = {
        {"left on another cell", 2, 2, plat::mbLeft, false},
        {"left on the heading", 2, -1, plat::mbLeft, false},
        {"right on another cell", 2, 2, plat::mbRight, false},
        {"right on the list's cell", 1, 1, plat::mbRight, true},
    };
    for (const Case& c : cases) {
        ComboScene scene(clock);
        scene.grid.SetHeadingOn(true);
        scene.Paint();
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << c.what;
        scene.log.clear();
        const plat::TRect cell = scene.grid.CellBounds(c.col, c.row < 0 ? 0 : c.row);
        const int x = cell.Left + 5;
        const int y = cell.Top + cell.Height() / 2;
        scene.sim.MouseDown(&scene.grid, x, y, c.button);
        scene.sim.MouseUp(plat::GetCapture() != nullptr ? plat::GetCapture() : &scene.grid, x, y, c.button);
        plat::DispatchPendingMessages();
        EXPECT_EQ(scene.grid.ComboDropDownVisible(), c.open) << c.what;
        EXPECT_EQ(scene.log, c.open ? Strings{} : Strings{"RollUp(1,1)"}) << c.what;
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(1, 1)), "beta") << c.what;
        scene.grid.CloseDropDown(false);
    }
}

// Each opening is a window of its own: a click on the list opened again at the
// place of the last click is a click, not the second half of a double click.
TEST_F(ComboMouseTest, AClickAtTheSamePlaceOfTheListOpenedAgainTakesItsEntryAgain)
{
    ComboScene scene(clock);
    const plat::TPoint at = scene.ListRowPoint(3);
    for (const char* before : {"beta", "alpha"}) {
        scene.grid.SetCell(1, 1, plat::Variant(before));
        scene.Paint();
        scene.Open();
        ASSERT_TRUE(scene.grid.ComboDropDownVisible()) << before;
        scene.sim.Click(&scene.List(), at.X, at.Y);
        plat::DispatchPendingMessages();
        EXPECT_FALSE(scene.grid.ComboDropDownVisible()) << before;
        EXPECT_EQ(plat::VarToStr(scene.grid.CurrentCellValue()), "gamma") << before;
        scene.Press(plat::VK_ESCAPE);
        scene.Press(plat::VK_ESCAPE);
    }
}

}  // namespace
}  // namespace grid
