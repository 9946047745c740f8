// An edit cut short: a selection that the program makes while the edit ends
// drops what was typed, and a handler that raises in the middle of an end or an
// undo leaves the grid's guards down, so that the next end and undo run whole.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class EditInterruptionsTest : public plat::test::UiTest {
protected:
    EditInterruptionsTest()
    {
        plat::Application().OnException = [this](const std::exception& e) { failures.push_back(e.what()); };
    }
    ~EditInterruptionsTest() override { plat::Application().OnException = nullptr; }

    Strings failures;
};

// A row selected from inside OnEndCellEdit (the nested end check agrees at
// once) turns the grid's status to a selection: the value typed goes, the cell
// edit with it, and the editor goes back to showing on demand.
TEST_F(EditInterruptionsTest, ASelectionStatusDropsThePendingEdit)
{
    EditScene scene(clock, false);
    scene.grid.OnGridStatusChanged = [&scene](plat::TObject*, TtsGridStatus o, TtsGridStatus n) {
        scene.grid.Log("Status", o, n);
    };
    scene.grid.OnEndCellEdit = [&scene](plat::TObject*, int c, int r, bool& cancel) {
        scene.grid.Log("EndCell", c, r);
        scene.grid.SetRowSelected(3, true);
        cancel = true;
    };
    scene.Type("x");
    ASSERT_TRUE(scene.grid.Editing());
    ASSERT_TRUE(scene.grid.CurrentCell().IsEditValueAt(1, 1));
    scene.grid.log.clear();
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.log, (Strings{"EndCell(1,1)", "Status(0,2)"}));
    EXPECT_EQ(scene.grid.GridStatus(), grRowSelect);
    // The value goes; the refused cell edit stays for its own end or undo.
    EXPECT_EQ(scene.grid.State(), "cell+row");
    EXPECT_TRUE(scene.grid.CurrentCell().IsEmpty());
    EXPECT_FALSE(scene.grid.Editing());
    EXPECT_EQ(scene.grid.Row(), 1);
}

// OnEndRowEdit raises while a move ends the row: the failure goes on to the
// application, the row edit stays, and the next move ends it with its events.
TEST_F(EditInterruptionsTest, ARaisingEndHandlerLeavesTheEndCheckUsable)
{
    EditScene scene(clock);
    bool fail = true;
    scene.grid.OnEndRowEdit = [&](plat::TObject*, int r, bool&) {
        scene.grid.Log("EndRow", r);
        if (fail)
            throw std::runtime_error("row refused");
    };
    scene.Type("x");
    scene.grid.log.clear();
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(failures, Strings{"row refused"});
    EXPECT_FALSE(scene.grid.EndEditChecking());
    EXPECT_EQ(scene.grid.State(), "row+done");
    EXPECT_EQ(scene.grid.Row(), 1);

    fail = false;
    scene.grid.log.clear();
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.log, (Strings{"EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}));
    EXPECT_EQ(scene.grid.State(), "idle");
    EXPECT_EQ(scene.grid.Row(), 2);
}

// OnUndoCellEdit raises on Esc: the failure goes on, the edit stays, and the
// grid no longer counts as undoing: the next Esc undoes, and cutting the rows
// below the edited one asks the edit to end first.
TEST_F(EditInterruptionsTest, ARaisingUndoHandlerLeavesTheUndoUsable)
{
    EditScene scene(clock);
    bool fail = true;
    scene.grid.OnUndoCellEdit = [&](plat::TObject*, int c, int r, bool byUser, bool&) {
        scene.grid.Log("UndoCell", c, r, byUser);
        if (fail)
            throw std::runtime_error("undo refused");
    };
    scene.Type("x");
    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(failures, Strings{"undo refused"});
    EXPECT_FALSE(scene.grid.UndoingEdit());
    EXPECT_EQ(scene.grid.State(), "cell+row");

    scene.grid.log.clear();
    scene.grid.SetRows(0);
    EXPECT_EQ(scene.grid.log, (Strings{"EndCell(1,1)", "EndRow(1)", "RowCount(3,0)"}));
    scene.grid.SetRows(3);
    scene.grid.SetCurrentCellDisplay(1, 1);
    scene.Paint();

    fail = false;
    scene.Type("y");
    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.log, (Strings{"UndoCell(1,1,1)", "UndoRow(1,1)"}));
    EXPECT_EQ(scene.grid.State(), "idle");
}

}  // namespace
}  // namespace grid
