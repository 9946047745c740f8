// The edit of the current cell and its row as a state machine: how it starts
// (a key typed into the editor or onto the grid, F2, a click on a check box, a
// move of the program), how it ends when the current cell moves (Enter, Tab,
// Down, a click or a move elsewhere) or the focus leaves the grid, or is
// refused there, and how Esc undoes it, with the events in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class EditStateMachineTest : public plat::test::UiTest {};

// OnExit joins the log.
void LogExit(EditScene& s)
{
    s.grid.OnExit = [&s](plat::TObject*) { s.grid.log.push_back("Exit"); };
}

struct Step {
    std::string what;
    bool alwaysShowEditor;
    std::function<void(EditScene&)> act;
    Strings log;
    std::string state;
    int col;
    int row;
};

TEST_F(EditStateMachineTest, EditsStartEndAndUndoWithTheirEvents)
{
    const std::vector<Step> steps = {
        // Start.
        {"typing into the editor starts the cell and the row edit", true, [](EditScene& s) { s.Type("xy"); },
         {"StartCell(1,1)", "StartRow(1)", "CellEdit(1,1,1)", "CellEdit(1,1,1)"}, "cell+row", 1, 1},
        {"a key typed on the grid starts the editor and the edit", false, [](EditScene& s) { s.Type("x"); },
         {"StartCell(1,1)", "StartRow(1)", "CellEdit(1,1,1)"}, "cell+row", 1, 1},
        {"F2 starts the editor, not yet the edit", false, [](EditScene& s) { s.Press(plat::VK_F2); }, {}, "idle", 1,
         1},
        {"F2 and then typing starts the edit", false,
         [](EditScene& s) {
             s.Press(plat::VK_F2);
             s.Type("x");
         },
         {"StartCell(1,1)", "StartRow(1)", "CellEdit(1,1,1)"}, "cell+row", 1, 1},
        {"a click on the current check-box cell starts the edit", false,
         [](EditScene& s) {
             s.grid.SetCellControlType(1, 1, ctCheck);
             s.ClickCell(1, 1);
         },
         {"StartCell(1,1)", "StartRow(1)"}, "cell+row", 1, 1},
        {"a refused row edit leaves the cell as it was", true,
         [](EditScene& s) {
             s.grid.refuseStartRow = true;
             s.Type("x");
         },
         {"StartCell(1,1)", "StartRow(1)"}, "idle", 1, 1},
        // End.
        {"Enter within the row ends the cell edit only", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_RETURN);
         },
         {"EndCell(1,1)", "Col(1,2)", "Cell(1,2,1,1)"}, "row+done", 2, 1},
        {"Tab within the row ends the cell edit only", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_TAB);
         },
         {"EndCell(1,1)", "Col(1,2)", "Cell(1,2,1,1)"}, "row+done", 2, 1},
        {"Down ends the cell and the row edit before the move", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_DOWN);
         },
         {"EndCell(1,1)", "EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}, "idle", 1, 2},
        {"a move elsewhere ends both", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.grid.SetCurrentCellDisplay(2, 2);
         },
         {"EndCell(1,1)", "EndRow(1)", "Col(1,2)", "Row(1,2)", "Cell(1,2,1,2)"}, "idle", 2, 2},
        {"a click on another cell ends both before the move", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.ClickCell(2, 2);
         },
         {"EndCell(1,1)", "EndRow(1)", "Col(1,2)", "Row(1,2)", "Cell(1,2,1,2)"}, "idle", 2, 2},
        {"a click on another cell of the row ends the cell edit only", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.ClickCell(3, 1);
         },
         {"EndCell(1,1)", "Col(1,3)", "Cell(1,3,1,1)"}, "row+done", 3, 1},
        {"a click into the editor ends nothing", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.sim.Click(&s.grid.Box(), 5, 5);
             plat::DispatchPendingMessages();
         },
         {}, "cell+row", 1, 1},
        {"the focus leaving the editor for another control ends the cell edit, the row's stays", true,
         [](EditScene& s) {
             s.Type("x");
             ASSERT_EQ(plat::GetFocus(), &s.grid.Box());
             LogExit(s);
             s.grid.log.clear();
             s.FocusElsewhere();
             EXPECT_EQ(plat::GetFocus(), &s.elsewhere);
         },
         {"EndCell(1,1)", "Exit"}, "row+done", 1, 1},
        {"the focus leaving the grid itself ends the cell edit", false,
         [](EditScene& s) {
             ASSERT_TRUE(s.grid.CommitEditSlot());
             ASSERT_EQ(plat::GetFocus(), &s.grid);
             LogExit(s);
             s.grid.log.clear();
             s.FocusElsewhere();
             EXPECT_EQ(plat::GetFocus(), &s.elsewhere);
         },
         {"EndCell(1,1)", "Exit"}, "row+done", 1, 1},
        {"the focus going to the grid or back into the editor ends nothing", true,
         [](EditScene& s) {
             s.Type("x");
             LogExit(s);
             s.grid.log.clear();
             s.sim.Focus(&s.grid);
             s.sim.Focus(&s.grid.Box());
         },
         {}, "cell+row", 1, 1},
        {"a refused end keeps the focus in the grid and fires no OnExit", true,
         [](EditScene& s) {
             s.grid.refuseEndCell = true;
             s.Type("x");
             LogExit(s);
             s.grid.log.clear();
             s.FocusElsewhere();
             EXPECT_TRUE(s.grid.HasFocus());
             s.Type("y");  // typing goes on in the editor, after what replaced "a"
             EXPECT_EQ(s.grid.Text(1, 1), "xy");
         },
         {"EndCell(1,1)", "CellEdit(1,1,1)"}, "cell+row", 1, 1},
        {"selecting the current row by its row bar ends the edit before the selection", true,
         [](EditScene& s) {
             s.grid.OnGridStatusChanged = [&s](plat::TObject*, TtsGridStatus o, TtsGridStatus n) {
                 s.grid.Log("Status", o, n);
             };
             s.Type("x");
             s.grid.log.clear();
             s.Paint();
             s.sim.Click(&s.grid, 5, 25);
             plat::DispatchPendingMessages();
             EXPECT_EQ(s.grid.GridStatus(), grRowSelect);
         },
         {"EndCell(1,1)", "EndRow(1)", "Status(0,2)"}, "idle", 1, 1},
        {"a move to the same cell ends nothing: the program's, or Up on the first row", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.grid.SetCurrentCellDisplay(1, 1);
             s.Press(plat::VK_UP);
             EXPECT_EQ(s.grid.Text(1, 1), "x");
         },
         {}, "cell+row", 1, 1},
        {"a later cell edit of the row begins with its own cell event", true,
         [](EditScene& s) {
             s.Type("x");
             s.Press(plat::VK_TAB);
             s.grid.log.clear();
             s.Type("y");
         },
         {"StartCell(2,1)", "CellEdit(2,1,1)"}, "cell+row+done", 2, 1},
        // Refused ends leave the current cell and the edit.
        {"OnEndCellEdit refuses", true,
         [](EditScene& s) {
             s.grid.refuseEndCell = true;
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_DOWN);
         },
         {"EndCell(1,1)"}, "cell+row", 1, 1},
        {"an OnEndCellEdit that fails refuses", true,
         [](EditScene& s) {
             s.grid.failEndCell = true;
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_DOWN);
         },
         {"EndCell(1,1)"}, "cell+row", 1, 1},
        {"OnEndRowEdit refuses: the cell edit counts as ended, the next move ends the row only", true,
         [](EditScene& s) {
             s.grid.refuseEndRow = true;
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_DOWN);
             EXPECT_EQ(s.grid.Row(), 1);
             s.grid.refuseEndRow = false;
             s.Press(plat::VK_DOWN);
         },
         {"EndCell(1,1)", "EndRow(1)", "EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}, "idle", 1, 2},
        // Undo.
        {"Esc undoes the cell and the row", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_ESCAPE);
         },
         {"UndoCell(1,1,1)", "UndoRow(1,1)"}, "idle", 1, 1},
        {"Esc held with Shift or Ctrl undoes too", true,
         [](EditScene& s) {
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_ESCAPE, plat::ssShift);
             s.Type("y");
             s.Press(plat::VK_ESCAPE, plat::ssCtrl);
         },
         {"UndoCell(1,1,1)", "UndoRow(1,1)", "StartCell(1,1)", "StartRow(1)", "CellEdit(1,1,1)", "UndoCell(1,1,1)",
          "UndoRow(1,1)"},
         "idle", 1, 1},
        {"Esc after an ended cell undoes the cell, a second Esc the row", true,
         [](EditScene& s) {
             s.Type("x");
             s.Press(plat::VK_TAB);
             s.Type("y");
             s.grid.log.clear();
             s.Press(plat::VK_ESCAPE);
             EXPECT_EQ(s.grid.State(), "row+done");
             s.Press(plat::VK_ESCAPE);
         },
         {"UndoCell(2,1,1)", "UndoRow(1,1)"}, "idle", 2, 1},
        {"a refused undo keeps the edit", true,
         [](EditScene& s) {
             s.grid.refuseUndo = true;
             s.Type("x");
             s.grid.log.clear();
             s.Press(plat::VK_ESCAPE);
         },
         {"UndoCell(1,1,1)"}, "cell+row", 1, 1},
    };
    for (const Step& step : steps) {
        EditScene scene(clock, step.alwaysShowEditor);
        step.act(scene);
        EXPECT_EQ(scene.grid.log, step.log) << step.what;
        EXPECT_EQ(scene.grid.State(), step.state) << step.what;
        EXPECT_EQ(scene.grid.Col(), step.col) << step.what;
        EXPECT_EQ(scene.grid.Row(), step.row) << step.what;
    }
}

// With StoreData the undo of a row gives back every cell as it was when the
// row's edit began, the ended ones too; an ended row keeps its changed mark.
TEST_F(EditStateMachineTest, TheStoreTakesEditsAndGivesTheRowBackOnUndo)
{
    EditScene scene(clock);
    scene.Press('A', plat::ssCtrl);
    scene.Type("x");
    EXPECT_EQ(scene.grid.Storage()->GetValue(1, 1), plat::Variant("x"));
    scene.Press(plat::VK_TAB);
    scene.Press('A', plat::ssCtrl);
    scene.Type("y");
    EXPECT_EQ(scene.grid.Storage()->GetValue(2, 1), plat::Variant("y"));
    scene.Press(plat::VK_ESCAPE);
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.Text(1, 1), "a");
    EXPECT_EQ(scene.grid.Text(2, 1), "b");
    EXPECT_FALSE(scene.grid.GetRowChanged(1));

    scene.Press('A', plat::ssCtrl);
    scene.Type("z");
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.Text(2, 1), "z");
    EXPECT_TRUE(scene.grid.GetRowChanged(1));
    EXPECT_FALSE(scene.grid.GetRowChanged(2));
}

// The colours of a data cell as the grid painted it into its window.
std::vector<plat::TColor> CellPixels(EditScene& s, int col, int row)
{
    s.Paint();
    const plat::TRect r = s.grid.CellBounds(col, row);
    std::vector<plat::TColor> pixels;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            pixels.push_back(s.grid.WindowPixel(x, y));
    return pixels;
}

// With StoreData an Esc that undoes the current cell alone gives the store the
// text the editor puts back: leaving the cell, and then the row, keeps the
// cell as it was, while the earlier cell's ended edit stays and marks the row.
TEST_F(EditStateMachineTest, AnEscOfTheCellAloneGivesTheStoreTheTextPutBack)
{
    EditScene untouched(clock);
    untouched.Press(plat::VK_TAB);
    untouched.Press(plat::VK_TAB);
    const std::vector<plat::TColor> asBefore = CellPixels(untouched, 2, 1);

    EditScene scene(clock);
    scene.Type("x");
    scene.Press(plat::VK_TAB);
    scene.Type("y");
    EXPECT_EQ(scene.grid.Storage()->GetValue(2, 1), plat::Variant("y")) << "typed over";
    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.log, (Strings{"UndoCell(2,1,1)"}));
    EXPECT_EQ(scene.grid.State(), "row+done");
    EXPECT_EQ(scene.grid.Box().Text(), "b");
    EXPECT_EQ(scene.grid.Storage()->GetValue(2, 1), plat::Variant("b"));

    scene.Press(plat::VK_TAB);
    EXPECT_EQ(scene.grid.Col(), 3);
    EXPECT_EQ(scene.grid.Text(2, 1), "b");
    EXPECT_EQ(CellPixels(scene, 2, 1), asBefore);

    scene.grid.log.clear();
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.log, (Strings{"EndRow(1)", "Row(1,2)", "Cell(3,3,1,2)"}));
    EXPECT_EQ(scene.grid.Text(1, 1), "x");
    EXPECT_EQ(scene.grid.Text(2, 1), "b");
    EXPECT_TRUE(scene.grid.GetRowChanged(1));
}

// The row-changed mark an ended row edit leaves, by RowChangedIndicator.
TEST_F(EditStateMachineTest, AnEndedRowEditMarksTheRowAsTheIndicatorSays)
{
    const std::vector<std::pair<TtsRowChangedIndicator, bool>> cases = {
        {riOn, true}, {riOff, false}, {riAutoReset, false}};
    for (const auto& [indicator, marked] : cases) {
        EditScene scene(clock);
        scene.grid.SetRowChangedIndicator(indicator);
        scene.Type("x");
        EXPECT_TRUE(scene.grid.GetRowChanged(1)) << indicator;  // while it is edited
        EXPECT_EQ(scene.grid.RowChangedShown(1), indicator != riOff) << indicator;
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(scene.grid.RowChangedBit(1), marked) << indicator;
        EXPECT_EQ(scene.grid.GetRowChanged(1), marked) << indicator;
    }
}

// The mask validates the finished text when the cell is left: a completion is
// appended, an invalid text refused unless OnInvalidMaskValue accepts it.
TEST_F(EditStateMachineTest, TheMaskValidatesTheTextWhenTheCellIsLeft)
{
    struct Case {
        std::string typed;
        bool accept;
        Strings log;
        std::string text;
        int row;
    };
    const std::vector<Case> cases = {
        // The completed text is stored as the program's edit.
        {"7", false, {"CellEdit(1,1,0)", "EndCell(1,1)", "EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}, "7,0", 2},
        {"12", false, {"EndCell(1,1)", "EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}, "12", 2},
        {"1x", false, {"InvalidMaskValue(1,1)"}, "1x", 1},
        {"1x", true, {"InvalidMaskValue(1,1)", "EndCell(1,1)", "EndRow(1)", "Row(1,2)", "Cell(1,1,1,2)"}, "1x", 2},
    };
    for (const Case& c : cases) {
        testing::DecimalMasks masks(nullptr);
        EditScene scene(clock);
        scene.grid.SetMaskDefs(&masks);
        scene.grid.GridCols().Item(1)->SetMaskName("Decimal");
        scene.grid.acceptInvalid = c.accept;
        scene.Press('A', plat::ssCtrl);
        scene.Type(c.typed);
        scene.grid.log.clear();
        scene.Press(plat::VK_DOWN);
        EXPECT_EQ(scene.grid.log, c.log) << c.typed;
        EXPECT_EQ(scene.grid.Text(1, 1), c.text) << c.typed;
        EXPECT_EQ(scene.grid.Row(), c.row) << c.typed;
        scene.grid.SetMaskDefs(nullptr);
    }
}

// CommitEdit begins an edit without a change typed, where the editor may show.
TEST_F(EditStateMachineTest, CommitEditBeginsAnEditWithoutAChange)
{
    EditScene scene(clock);
    EXPECT_TRUE(scene.grid.CommitEditSlot());
    EXPECT_EQ(scene.grid.log, (Strings{"StartCell(1,1)", "StartRow(1)"}));
    EXPECT_EQ(scene.grid.State(), "cell+row");
    EXPECT_TRUE(scene.grid.GetRowChanged(1));
    scene.grid.log.clear();
    EXPECT_TRUE(scene.grid.CommitEdit());  // already pending: no events
    EXPECT_TRUE(scene.grid.log.empty());

    EditScene browsing(clock);
    browsing.grid.SetGridMode(gmBrowse);
    browsing.grid.log.clear();
    EXPECT_FALSE(browsing.grid.CommitEdit());
    EXPECT_TRUE(browsing.grid.log.empty());
    EXPECT_EQ(browsing.grid.State(), "idle");
}

// A handler that moves the current cell itself is not asked to end the edit twice.
TEST_F(EditStateMachineTest, AHandlerThatMovesTheCurrentCellEndsTheEditOnce)
{
    EditScene scene(clock);
    scene.Type("x");
    scene.grid.OnEndCellEdit = [&scene](plat::TObject*, int c, int r, bool&) {
        scene.grid.Log("EndCell", c, r);
        EXPECT_TRUE(scene.grid.EndEditChecking());
        scene.grid.SetCurrentCellDisplay(3, 3);
    };
    scene.grid.log.clear();
    scene.grid.SetCurrentCellDisplay(2, 1);
    EXPECT_EQ(scene.grid.log.front(), "EndCell(1,1)");
    EXPECT_EQ(std::count(scene.grid.log.begin(), scene.grid.log.end(), "EndCell(1,1)"), 1);
    EXPECT_FALSE(scene.grid.EndEditChecking());
}

}  // namespace
}  // namespace grid
