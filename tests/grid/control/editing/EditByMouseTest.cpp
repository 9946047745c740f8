// The rows of the edit state machine the mouse drives: a click
// on the current check-box cell begins the edit, a click on another cell ends
// it before the current cell moves, and the editor a click shows takes the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class EditByMouseTest : public plat::test::UiTest {};

// Cell (col, row) of the scene's grid: 60 x 20 behind a row bar of 14 and a heading of 15.
int CellX(int col) { return 14 + 60 * (col - 1) + 30; }
int CellY(int row) { return 15 + 20 * (row - 1) + 10; }

TEST_F(EditByMouseTest, AClickOnTheCurrentCheckCellBeginsTheEdit)
{
    EditScene scene(clock, false);
    scene.grid.SetCellControlType(2, 1, ctCheck);
    scene.grid.SetCurrentCellDisplay(2, 1);
    scene.Paint();
    scene.grid.log.clear();
    scene.sim.Click(&scene.grid, CellX(2), CellY(1));
    plat::DispatchPendingMessages();
    ASSERT_GE(scene.grid.log.size(), 2U);
    EXPECT_EQ((Strings{scene.grid.log[0], scene.grid.log[1]}), (Strings{"StartCell(2,1)", "StartRow(1)"}));
    EXPECT_TRUE(scene.grid.RowEditPending());
}

TEST_F(EditByMouseTest, AClickOnAnotherCellEndsTheEditFirst)
{
    struct Case {
        std::string what;
        bool refuse;
        Strings log;
        int col;
        int row;
    };
    const std::vector<Case> cases = {
        {"allowed", false, {"EndCell(1,1)", "EndRow(1)", "Col(1,2)", "Row(1,2)", "Cell(1,2,1,2)"}, 2, 2},
        {"refused", true, {"EndCell(1,1)"}, 1, 1},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        scene.grid.refuseEndCell = c.refuse;
        scene.Type("x");
        scene.grid.log.clear();
        scene.sim.Click(&scene.grid, CellX(2), CellY(2));
        plat::DispatchPendingMessages();
        EXPECT_EQ(scene.grid.log, c.log) << c.what;
        EXPECT_EQ(scene.grid.Col(), c.col) << c.what;
        EXPECT_EQ(scene.grid.Row(), c.row) << c.what;
    }
}

// While Down is held the editor that the move showed leaves the focus with
// the grid. A press on the current cell's margin, left of that editor, gives
// the editor the focus all the same, as a press on the editor itself does.
// (With range selection that margin is the handle that selects cells.)
TEST_F(EditByMouseTest, APressInTheCellMarginFocusesTheEditor)
{
    EditScene scene(clock);
    scene.grid.SetCellSelectMode(cmNone);
    scene.sim.KeyDown(scene.Target(), plat::VK_DOWN);
    plat::DispatchPendingMessages();
    scene.Paint();
    ASSERT_EQ(scene.grid.Row(), 2);
    ASSERT_TRUE(scene.grid.Box().Visible());
    ASSERT_EQ(plat::GetFocus(), &scene.grid);
    const int marginX = 14 + 1;
    ASSERT_LT(marginX, scene.grid.Box().Left());
    scene.sim.MouseDown(&scene.grid, marginX, CellY(2));
    plat::DispatchPendingMessages();
    EXPECT_EQ(plat::GetFocus(), &scene.grid.Box());
    scene.sim.MouseUp(&scene.grid, marginX, CellY(2));
    scene.sim.KeyUp(plat::GetFocus(), plat::VK_DOWN);
    plat::DispatchPendingMessages();
    EXPECT_EQ(scene.grid.Row(), 2);
    // The cell reached by Down shows its text selected; the press beside the text
    // places no caret in it, so the typing replaces the value.
    scene.Type("x");
    EXPECT_EQ(scene.grid.Box().Text(), "x");
}

// A click on a check-box cell the current cell is not on makes it current and
// leaves its value: the box the click shows is not yet on screen to take the
// press. The next click, on the box now shown, turns it, unless the cell is
// read-only.
TEST_F(EditByMouseTest, TheSecondClickOnACheckCellTurnsIt)
{
    struct Case {
        const char* what;
        plat::Variant before;
        bool readOnly;
        plat::Variant after;
    };
    const std::vector<Case> cases = {
        {"empty, shown grey", plat::Variant(), false, plat::Variant(0)},
        {"unchecked", plat::Variant(0), false, plat::Variant(1)},
        {"checked", plat::Variant(1), false, plat::Variant(0)},
        {"checked, read-only", plat::Variant(1), true, plat::Variant(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditScene scene(clock);
        scene.grid.SetSkipReadOnly(false);
        scene.grid.SetCellControlType(2, 2, ctCheck);
        scene.grid.SetCell(2, 2, c.before);
        if (c.readOnly)
            scene.grid.SetCellReadOnly(2, 2, roOn);
        scene.ClickCell(2, 2);
        ASSERT_EQ(scene.grid.Col(), 2);
        ASSERT_EQ(scene.grid.Row(), 2);
        EXPECT_FALSE(scene.grid.RowEditPending()) << "the first click begins no edit";
        clock.Advance(1000);
        scene.ClickCell(2, 2);
        EXPECT_EQ(plat::VarToStr(scene.grid.Cell(2, 2)), plat::VarToStr(c.after));
        EXPECT_EQ(scene.grid.RowEditPending(), !c.readOnly);
    }
}

}  // namespace
}  // namespace grid
