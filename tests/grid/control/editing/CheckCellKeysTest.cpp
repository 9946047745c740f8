// Space on a check-box cell while the grid itself holds the focus, each part of the
// key sent where the focus is then, as the window system sends it: the grid hands
// the character to the cell's box, and the key's release, which comes to the grid,
// must reach the box as well, since the box turns on the release. A box that
// loses the focus with Space down waits for no release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using plat::Variant;
using testing::EditScene;

class CheckCellKeysTest : public plat::test::UiTest {};

// The scene's grid focused with its second cell of the first row a check cell, checked, current.
void CheckCellCurrent(EditScene& scene)
{
    scene.grid.SetCellControlType(2, 1, ctCheck);
    scene.grid.SetCell(2, 1, Variant(1));
    scene.grid.SetCurrentCellDisplay(2, 1);
    scene.sim.Focus(&scene.grid);
    scene.Paint();
}

void Space(EditScene& scene)
{
    scene.Paint();
    scene.sim.KeyDown(scene.Target(), plat::VK_SPACE);
    scene.sim.Type(scene.Target(), " ");
    scene.sim.KeyUp(scene.Target(), plat::VK_SPACE);
    plat::DispatchPendingMessages();
}

TEST_F(CheckCellKeysTest, SpaceWithTheFocusOnTheGridTurnsTheCheckCellEachTime)
{
    EditScene scene(clock, false);
    CheckCellCurrent(scene);
    ASSERT_EQ(plat::GetFocus(), &scene.grid);
    const TtsGridCheckBox& box = scene.grid.CheckAdapter().Box();
    for (const int expected : {0, 1, 0}) {
        SCOPED_TRACE(expected);
        Space(scene);
        EXPECT_EQ(scene.grid.Cell(2, 1), Variant(expected));
        EXPECT_EQ(box.State(), expected);
        EXPECT_FALSE(box.Pressed()) << "the release ended the press";
        // The focus back with the grid, as where the row's post hides the box.
        scene.sim.Focus(&scene.grid);
        plat::DispatchPendingMessages();
    }
}

TEST_F(CheckCellKeysTest, SpaceHeldAsTheFocusLeavesTheBoxTurnsNothingAndTheNextSpaceTurnsIt)
{
    EditScene scene(clock, false);
    CheckCellCurrent(scene);
    Space(scene);
    TtsGridCheckBox& box = scene.grid.CheckAdapter().Box();
    ASSERT_EQ(plat::GetFocus(), &box);
    ASSERT_EQ(scene.grid.Cell(2, 1), Variant(0));

    scene.sim.KeyDown(&box, plat::VK_SPACE);
    scene.sim.Type(&box, " ");
    ASSERT_TRUE(box.Pressed());
    scene.FocusElsewhere();
    scene.sim.KeyUp(&scene.elsewhere, plat::VK_SPACE);
    plat::DispatchPendingMessages();
    EXPECT_FALSE(box.Pressed());
    EXPECT_EQ(scene.grid.Cell(2, 1), Variant(0)) << "the press let go turns nothing";

    scene.sim.Focus(&box);
    plat::DispatchPendingMessages();
    Space(scene);
    EXPECT_EQ(scene.grid.Cell(2, 1), Variant(1));
}

// A check cell the program makes read-only while it is current, and where the
// current cell stays, turns no more by Space, whether the grid or the box held
// the focus, and whether the cell turns read-only by itself, its column or its
// row.
TEST_F(CheckCellKeysTest, SpaceTurnsNoCheckCellMadeReadOnlyWhileCurrent)
{
    struct Case {
        const char* what;
        bool boxFocused;
        std::function<void(TtsBaseGrid&)> readOnly;
    };
    const std::vector<Case> cases = {
        {"column, grid focused", false, [](TtsBaseGrid& g) { g.GridCols().Item(2)->SetReadOnly(true); }},
        {"column, box focused", true, [](TtsBaseGrid& g) { g.GridCols().Item(2)->SetReadOnly(true); }},
        {"row, grid focused", false, [](TtsBaseGrid& g) { g.SetRowReadOnly(1, true); }},
        {"cell, box focused", true, [](TtsBaseGrid& g) { g.SetCellReadOnly(2, 1, roOn); }},
    };
    for (const bool alwaysShowEditor : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (alwaysShowEditor ? ", editor always shown" : ""));
        EditScene scene(clock, alwaysShowEditor);
        // The current cell stays on the cell made read-only.
        scene.grid.SetSkipReadOnly(false);
        scene.grid.GridCols().Item(2)->SetControlType(ctCheck);
        scene.grid.SetCell(2, 1, Variant(1));
        scene.grid.SetCurrentCellDisplay(2, 1);
        scene.sim.Focus(&scene.grid);
        scene.Paint();
        if (c.boxFocused) {
            scene.sim.Focus(&scene.grid.CheckAdapter().Box());
            plat::DispatchPendingMessages();
        }
        c.readOnly(scene.grid);
        ASSERT_EQ(scene.grid.CurrentDataCol(), 2);
        Space(scene);
        EXPECT_EQ(scene.grid.Cell(2, 1), Variant(1));
        EXPECT_FALSE(scene.grid.RowEditPending());
    }
}

}  // namespace
}  // namespace grid
