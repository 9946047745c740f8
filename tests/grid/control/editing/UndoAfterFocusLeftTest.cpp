// Esc and Ctrl+Z after the focus left the grid in the middle of an edit and came
// back. Leaving ended the cell's edit with the editor left on the cell, so the
// text it held then is the cell's value: undoing what was typed after it gives
// that text back, never the value from before the first edit, and with nothing
// typed since, the undo takes the row back whole. The cell shows what it will
// keep once the edit ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::EditScene;

class UndoAfterFocusLeftTest : public plat::test::UiTest {};

TEST_F(UndoAfterFocusLeftTest, TheUndoGivesBackWhatTheCellHeldWhenTheFocusLeft)
{
    const struct {
        const char* name;
        const char* typedAfter;  // typed once the focus came back
        std::uint16_t key;
        plat::TShiftState shift;
        const char* shown;  // the editor's text after the undo
        const char* kept;   // the cell's value once Down ended the edit
    } cases[] = {
        {"Esc on what was typed after", "y", plat::VK_ESCAPE, 0, "x", "x"},
        {"Ctrl+Z on what was typed after", "y", 'Z', plat::ssCtrl, "x", "x"},
        {"Esc with nothing typed after takes the row back", "", plat::VK_ESCAPE, 0, "a", "a"},
        {"Ctrl+Z with nothing typed after takes the row back", "", 'Z', plat::ssCtrl, "a", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditScene scene(clock);
        scene.Type("x");  // over "a", which the cell showed selected
        ASSERT_EQ(plat::GetFocus(), &scene.grid.Box());
        scene.FocusElsewhere();
        ASSERT_EQ(plat::GetFocus(), &scene.elsewhere);
        scene.sim.Focus(&scene.grid.Box());
        plat::DispatchPendingMessages();
        scene.Type(c.typedAfter);
        ASSERT_EQ(scene.grid.Box().Text(), std::string("x") + c.typedAfter);
        scene.Press(c.key, c.shift);
        scene.Paint();  // what the person sees next
        EXPECT_EQ(scene.grid.Box().Text(), c.shown);
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(scene.grid.Text(1, 1), c.kept);
        EXPECT_EQ(scene.grid.Row(), 2);
    }
}

}  // namespace
}  // namespace grid
