// What the grid answers its in-cell editor: whether Esc is the editor's,
// what undoing the editor's text leaves to it, and the clicks and mouse
// events it passes on in the grid's coordinates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/input/Input.h"
#include "grid/control/dropdown/Combo.h"
#include "tests/grid/control/dropdown/DateTimeDouble.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class EditorCallbacksTest : public plat::test::UiTest {};

TEST_F(EditorCallbacksTest, EscIsTheEditorsWhileThereIsSomethingToCancel)
{
    struct Case {
        std::string what;
        std::function<void(EditScene&)> setUp;
        std::uint16_t key;
        bool wants;
    };
    const std::vector<Case> cases = {
        {"nothing to cancel", [](EditScene&) {}, plat::VK_ESCAPE, false},
        {"another key", [](EditScene&) {}, plat::VK_RETURN, true},
        {"a cell edit", [](EditScene& s) { s.Type("x"); }, plat::VK_ESCAPE, true},
        {"a row edit after an ended cell",
         [](EditScene& s) {
             s.Type("x");
             s.Press(plat::VK_TAB);
         },
         plat::VK_ESCAPE, true},
        {"a selection drag", [](EditScene& s) { s.grid.SetMouseStatus(msColSelect); }, plat::VK_ESCAPE, true},
        {"a button held", [](EditScene& s) { s.grid.SetMouseStatus(msButtonDown); }, plat::VK_ESCAPE, false},
        {"the insert row",
         [](EditScene& s) {
             s.grid.SetGridMode(gmEditInsert);
             s.grid.SetCurrentCellDisplay(1, 4);
         },
         plat::VK_ESCAPE, true},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        c.setUp(scene);
        bool wants = !c.wants;
        scene.grid.EditorWantsEscape(&scene.grid.Box(), c.key, wants);
        EXPECT_EQ(wants, c.wants) << c.what;
    }
}

// The editor puts its text back itself only after an undo by the user that
// left the current cell's edit state to it.
TEST_F(EditorCallbacksTest, TheEditorRestoresItsTextOnlyAfterAnUndoLeftToIt)
{
    struct Case {
        std::string what;
        bool byUser;
        bool refuse;
        bool handled;
        Strings log;
    };
    const std::vector<Case> cases = {
        {"the user's undo", true, false, false, {"UndoCell(1,1,1)", "UndoRow(1,1)"}},
        {"the program's undo drops the value itself", false, false, true, {"UndoCell(1,1,0)", "UndoRow(1,0)"}},
        {"a refused undo", true, true, true, {"UndoCell(1,1,1)"}},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        scene.Type("x");
        scene.grid.refuseUndo = c.refuse;
        scene.grid.log.clear();
        bool handled = !c.handled;
        scene.grid.EditorExit(&scene.grid.Box(), c.byUser, handled);
        EXPECT_EQ(handled, c.handled) << c.what;
        EXPECT_EQ(scene.grid.log, c.log) << c.what;
    }
}

TEST_F(EditorCallbacksTest, ClicksAndMouseEventsReachTheGridInItsCoordinates)
{
    EditScene scene(clock);
    scene.grid.OnClick = [&](plat::TObject*) { scene.grid.log.push_back("Click"); };
    scene.grid.OnClickCell = [&](plat::TObject*, int c, int r, int, int, TtsClickPosition, TtsClickPosition) {
        scene.grid.Log("ClickCell", c, r);
    };
    scene.grid.OnMouseDown = [&](plat::TObject*, plat::TMouseButton, plat::TShiftState, int x, int y) {
        scene.grid.Log("MouseDown", x, y);
    };
    scene.grid.OnMouseUp = [&](plat::TObject*, plat::TMouseButton, plat::TShiftState, int x, int y) {
        scene.grid.Log("MouseUp", x, y);
    };
    scene.Paint();
    scene.grid.log.clear();
    scene.sim.Click(&scene.grid.Box(), 5, 4);
    // The box stands 3 pixels into the cell at (14, 15).
    EXPECT_EQ(scene.grid.log, (Strings{"MouseDown(22,19)", "Click", "ClickCell(1,1)", "MouseUp(22,19)"}));
    // The click went through the grid's click handling, which a descendant may take over.
    EXPECT_EQ(scene.grid.clickCellCalls, 1);
}

// A press into the editor of a list cell that takes no typing is the grid's
// own press on the cell's button: the list opens, and the grid holds the mouse
// until the release. Where the editor takes typing the press stays the editor's.
TEST_F(EditorCallbacksTest, APressIntoTheEditorOfAListCellIsTheGridsButtonPress)
{
    struct Case {
        std::string what;
        TtsButtonType type;
        TtsDropDownStyle style;
        bool opens;
        TtsMouseStatus status;
    };
    const std::vector<Case> cases = {
        {"combo list", btCombo, ddDropDownList, true, msButtonDown},
        {"date-time list", btDateTimeDropDown, ddDropDownList, true, msButtonDown},
        {"combo that takes typing", btCombo, ddDropDown, false, msNormal},
    };
    for (const Case& c : cases) {
        EditScene scene(clock);
        testing::TestDateTimeDef dates(nullptr);
        TtsCombo entries(&scene.grid);
        entries.ComboGrid()->SetStoreData(true);
        entries.ComboGrid()->SetRows(2);
        entries.ComboGrid()->SetCell(1, 1, plat::Variant("alpha"));
        entries.ComboGrid()->SetCell(1, 2, plat::Variant("beta"));
        scene.grid.SetCellButtonType(1, 1, c.type);
        scene.grid.SetCellDropDownStyle(1, 1, c.style);
        if (c.type == btCombo)
            scene.grid.SetCellComboObject(1, 1, &entries);
        else
            scene.grid.SetCellDateTimeDef(1, 1, &dates);
        scene.grid.SetCellDropDownStyle(1, 1, c.style);
        scene.grid.OnMouseDown = [&](plat::TObject*, plat::TMouseButton, plat::TShiftState, int x, int y) {
            scene.grid.Log("MouseDown", x, y);
        };
        scene.Paint();
        ASSERT_TRUE(scene.grid.Box().Visible()) << c.what;
        ASSERT_EQ(scene.grid.Box().Editable(), c.style == ddDropDown) << c.what;
        scene.grid.log.clear();
        scene.sim.MouseDown(&scene.grid.Box(), 5, 4);
        EXPECT_EQ(scene.grid.log, Strings{"MouseDown(22,19)"}) << c.what;
        const bool open = c.type == btCombo ? scene.grid.ComboDropDownVisible() : scene.grid.DateTimeDropDownShown();
        EXPECT_EQ(open, c.opens) << c.what;
        if (open && c.type == btCombo) {
            // The list shows the cell's entries.
            ASSERT_NE(scene.grid.DropDownGrid(), nullptr) << c.what;
            EXPECT_EQ(scene.grid.DropDownGrid()->Rows(), 2) << c.what;
            EXPECT_EQ(plat::VarToStr(scene.grid.DropDownGrid()->Cell(1, 2)), "beta") << c.what;
        }
        EXPECT_EQ(scene.grid.MouseStatus(), c.status) << c.what;
        EXPECT_EQ(scene.grid.MouseDownCell().X, 1) << c.what;
        EXPECT_EQ(scene.grid.MouseDownCell().Y, 1) << c.what;
        scene.sim.MouseUp(&scene.grid.Box(), 5, 4);
        EXPECT_EQ(scene.grid.MouseStatus(), msNormal) << c.what;
        EXPECT_EQ(plat::GetCapture(), nullptr) << c.what;
    }
}

// The edited notice is the controls' OnEdited; before the grid's first paint
// (the loads of its construction) it changes nothing.
TEST_F(EditorCallbacksTest, TheEditedNoticeWaitsForTheFirstPaint)
{
    testing::EditLogGrid grid;
    grid.EditAdapter().GetOnEdited()(&grid.Box(), true, true, false);
    EXPECT_TRUE(grid.log.empty());
    EXPECT_EQ(grid.State(), "idle");
    EXPECT_FALSE(grid.GetRowChanged(1));

    grid.Invalidate();
    grid.Update();
    grid.EditAdapter().GetOnEdited()(&grid.Box(), true, true, false);
    EXPECT_EQ(grid.log, (Strings{"CellEdit(1,1,1)"}));
    EXPECT_EQ(grid.State(), "cell+row");
    EXPECT_TRUE(grid.GetRowChanged(1));
}

}  // namespace
}  // namespace grid
