#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/TypedEdit.h"
#include "tests/grid/control/keys/KeyGrid.h"

namespace grid {
namespace {

using plat::TShiftState;
using Strings = std::vector<std::string>;
using testing::KeyGrid;

class KeyMapTest : public ::testing::Test {
protected:
    KeyMapTest() { plat::Application(); }
};

constexpr TShiftState None = 0;
constexpr TShiftState Shift = plat::ssShift;
constexpr TShiftState Ctrl = plat::ssCtrl;
constexpr TShiftState Alt = plat::ssAlt;

std::string KeyDown(std::uint16_t vk, TShiftState shift)
{
    return "KeyDown(" + std::to_string(vk) + "," + std::to_string(shift) + ")";
}

// The key map over keys, exact shift states and grid modes: where the current
// cell goes, the notices in their order, and whether the key stays for the form.
TEST_F(KeyMapTest, KeysMoveTheCurrentCellByModeAndExactShiftState)
{
    struct Case {
        std::string what;
        TtsGridMode mode;
        TShiftState shift;
        std::uint16_t vk;
        int fromCol, fromRow;
        int toCol, toRow;
        Strings between;  // after KeyDown, before left
        bool left;        // the key stays for the form
    };
    const Strings noMove;
    const std::vector<Case> cases = {
        {"Tab", gmEdit, None, plat::VK_TAB, 2, 2, 3, 2, {"ColChanged(2,3)", "CellChanged(2,3,2,2)"}, false},
        {"Shift+Tab", gmEdit, Shift, plat::VK_TAB, 2, 2, 1, 2, {"ColChanged(2,1)", "CellChanged(2,1,2,2)"}, false},
        {"Ctrl+Shift+Tab", gmEdit, Ctrl | Shift, plat::VK_TAB, 2, 2, 2, 2, noMove, true},
        {"Enter", gmEdit, None, plat::VK_RETURN, 2, 2, 3, 2, {"ColChanged(2,3)", "CellChanged(2,3,2,2)"}, false},
        {"Right", gmEdit, None, plat::VK_RIGHT, 2, 2, 3, 2, {"ColChanged(2,3)", "CellChanged(2,3,2,2)"}, false},
        {"Left", gmEdit, None, plat::VK_LEFT, 2, 2, 1, 2, {"ColChanged(2,1)", "CellChanged(2,1,2,2)"}, false},
        {"Down", gmEdit, None, plat::VK_DOWN, 2, 2, 2, 3, {"RowChanged(2,3)", "CellChanged(2,2,2,3)"}, false},
        {"Up", gmEdit, None, plat::VK_UP, 2, 2, 2, 1, {"RowChanged(2,1)", "CellChanged(2,2,2,1)"}, false},
        {"Shift+Down", gmEdit, Shift, plat::VK_DOWN, 2, 2, 2, 2, noMove, true},
        {"Ctrl+Home", gmEdit, Ctrl, plat::VK_HOME, 2, 2, 1, 1,
         {"ColChanged(2,1)", "RowChanged(2,1)", "CellChanged(2,1,2,1)"}, false},
        {"Ctrl+End", gmEdit, Ctrl, plat::VK_END, 2, 2, 4, 6,
         {"ColChanged(2,4)", "RowChanged(2,6)", "CellChanged(2,4,2,6)"}, false},
        {"Ctrl+Up", gmEdit, Ctrl, plat::VK_UP, 2, 3, 2, 1, {"RowChanged(3,1)", "CellChanged(2,2,3,1)"}, false},
        {"Ctrl+Down", gmEdit, Ctrl, plat::VK_DOWN, 2, 3, 2, 6, {"RowChanged(3,6)", "CellChanged(2,2,3,6)"}, false},
        {"Ctrl+Left", gmEdit, Ctrl, plat::VK_LEFT, 3, 3, 1, 3, {"ColChanged(3,1)", "CellChanged(3,1,3,3)"}, false},
        {"Ctrl+Right", gmEdit, Ctrl, plat::VK_RIGHT, 2, 3, 4, 3, {"ColChanged(2,4)", "CellChanged(2,4,3,3)"}, false},
        {"Ctrl+Home already home", gmEdit, Ctrl, plat::VK_HOME, 1, 1, 1, 1, noMove, false},
        {"Page Down", gmEdit, None, plat::VK_NEXT, 2, 2, 2, 6, {"RowChanged(2,6)", "CellChanged(2,2,2,6)"}, false},
        {"Page Up", gmEdit, None, plat::VK_PRIOR, 2, 4, 2, 1, {"RowChanged(4,1)", "CellChanged(2,2,4,1)"}, false},
        {"Ctrl+Alt+Down", gmEdit, Ctrl | Alt, plat::VK_DOWN, 2, 2, 2, 2, noMove, true},
        {"Alt+Down without a drop-down", gmEdit, Alt, plat::VK_DOWN, 2, 2, 2, 2, noMove, true},
        {"Shift+F4", gmEdit, Shift, plat::VK_F4, 2, 2, 2, 2, noMove, true},
        {"Esc with nothing to undo", gmEdit, None, plat::VK_ESCAPE, 2, 2, 2, 2, noMove, true},
        {"Down into the insert row", gmEditInsert, None, plat::VK_DOWN, 2, 6, 2, 7,
         {"RowChanged(6,7)", "CellChanged(2,2,6,7)"}, false},
        {"Page Down stops before the insert row", gmEditInsert, None, plat::VK_NEXT, 2, 2, 2, 6,
         {"RowChanged(2,6)", "CellChanged(2,2,2,6)"}, false},
        {"Tab browsing with the focus shown", gmBrowse, None, plat::VK_TAB, 2, 2, 3, 2,
         {"ColChanged(2,3)", "CellChanged(2,3,2,2)"}, false},
        {"Enter browsing", gmBrowse, None, plat::VK_RETURN, 2, 2, 2, 2, noMove, true},
        {"Down browsing", gmBrowse, None, plat::VK_DOWN, 2, 2, 2, 3, {"RowChanged(2,3)", "CellChanged(2,2,2,3)"},
         false},
        {"Tab in a list box", gmListBox, None, plat::VK_TAB, 2, 2, 2, 2, noMove, true},
        {"Down in a list box", gmListBox, None, plat::VK_DOWN, 2, 2, 2, 3,
         {"RowChanged(2,3)", "CellChanged(2,2,2,3)", "SelectChanged(0,1)"}, false},
        {"Right in a list box with every column in view", gmListBox, None, plat::VK_RIGHT, 2, 2, 2, 2, noMove,
         false},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetGridMode(c.mode);
        if (c.mode == gmListBox)
            grid.SetRowSelectMode(rsSingle);
        grid.StartAt(c.fromCol, c.fromRow);
        // A list box keeps its current row selected from the first key on.
        if (c.mode == gmListBox) {
            grid.Press('Q');
            grid.log.clear();
        }
        grid.Press(c.vk, c.shift);
        Strings expected{KeyDown(c.vk, c.shift)};
        expected.insert(expected.end(), c.between.begin(), c.between.end());
        expected.push_back("left(" + std::to_string(c.left ? c.vk : 0) + ")");
        EXPECT_EQ(grid.Col(), c.toCol) << c.what;
        EXPECT_EQ(grid.Row(), c.toRow) << c.what;
        EXPECT_EQ(grid.log, expected) << c.what;
    }
}


// Tab and Shift+Tab walk the cells in reading order; with TabRowWrap they go
// on into the next (previous) row, without it they stay in the row.
TEST_F(KeyMapTest, TabWrapsToTheNextRowOnlyWithTabRowWrap)
{
    struct Case {
        std::string what;
        bool wrap;
        TShiftState shift;
        std::uint16_t vk;
        int fromCol, fromRow;
        int toCol, toRow;
    };
    const std::vector<Case> cases = {
        {"Tab at the row's end wraps", true, 0, plat::VK_TAB, 4, 2, 1, 3},
        {"Shift+Tab at the row's start wraps back", true, plat::ssShift, plat::VK_TAB, 1, 3, 4, 2},
        {"Tab at the last cell has nowhere to go", true, 0, plat::VK_TAB, 4, 6, 4, 6},
        {"Tab at the row's end stays without wrap", false, 0, plat::VK_TAB, 4, 2, 4, 2},
        {"Shift+Tab at the row's start stays without wrap", false, plat::ssShift, plat::VK_TAB, 1, 3, 1, 3},
        {"Enter at the row's end stays without wrap", false, 0, plat::VK_RETURN, 4, 2, 4, 2},
        {"Enter at the row's end wraps", true, 0, plat::VK_RETURN, 4, 2, 1, 3},
        {"Tab inside the row moves without wrap", false, 0, plat::VK_TAB, 2, 2, 3, 2},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetTabRowWrap(c.wrap);
        grid.StartAt(c.fromCol, c.fromRow);
        grid.Press(c.vk, c.shift);
        EXPECT_EQ(grid.Col(), c.toCol) << c.what;
        EXPECT_EQ(grid.Row(), c.toRow) << c.what;
        // Tab and Enter are the grid's while it edits, also where they move nothing.
        EXPECT_EQ(grid.log.back(), "left(0)") << c.what;
    }
}

// With SkipReadOnly, Tab passes over cells that are read-only by their own
// setting, their column or their row; without it, it stops on them.
TEST_F(KeyMapTest, TabSkipsReadOnlyCellsOnlyWhileSkipReadOnlyHolds)
{
    struct Case {
        std::string what;
        bool skip;
        TShiftState shift;
        int fromCol, fromRow;
        int toCol, toRow;
    };
    // Cell (2, 2) is read-only by itself, column 3 and row 4 as a whole.
    const std::vector<Case> cases = {
        {"over a read-only cell and a read-only column", true, 0, 1, 2, 4, 2},
        {"over a read-only row", true, 0, 4, 3, 1, 5},
        {"back over a read-only row", true, plat::ssShift, 1, 5, 4, 3},
        {"back over a read-only column and cell", true, plat::ssShift, 4, 2, 1, 2},
        {"onto the read-only cell", false, 0, 1, 2, 2, 2},
        {"onto the read-only column", false, 0, 2, 2, 3, 2},
        {"onto the read-only row", false, 0, 4, 3, 1, 4},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetSkipReadOnly(c.skip);
        grid.SetCellReadOnly(2, 2, roOn);
        grid.GridCols().Item(3)->SetReadOnly(true);
        grid.SetRowReadOnly(4, true);
        grid.StartAt(c.fromCol, c.fromRow);
        grid.Press(plat::VK_TAB, c.shift);
        EXPECT_EQ(grid.Col(), c.toCol) << c.what;
        EXPECT_EQ(grid.Row(), c.toRow) << c.what;
    }
}

// Down and Up skip a read-only row as Tab does; Ctrl+End ends on the last
// column and row that may take the current cell.
TEST_F(KeyMapTest, RowMovesAndTheFarCornerSkipReadOnlyRowsAndColumns)
{
    KeyGrid grid;
    grid.SetRowReadOnly(4, true);
    grid.SetRowReadOnly(6, true);
    grid.GridCols().Item(4)->SetReadOnly(true);
    grid.StartAt(2, 3);
    grid.Press(plat::VK_DOWN);
    EXPECT_EQ(grid.Row(), 5);
    grid.Press(plat::VK_UP);
    EXPECT_EQ(grid.Row(), 3);
    grid.Press(plat::VK_END, plat::ssCtrl);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 5);
}

// The current cell moves only where the edit of the cell left may end: a text
// typed there that the program's OnEndCellEdit refuses keeps the cell, its edit
// and no notice is sent, but the key is the grid's. Enter with no cell after it
// ends the whole edit where it stands: the text is the cell's, Esc takes nothing back.
TEST_F(KeyMapTest, ARefusedEndOfEditKeepsTheCurrentCell)
{
    KeyGrid grid;
    bool refuse = true;
    grid.OnEndCellEdit = [&refuse](plat::TObject*, int, int, bool& cancel) { cancel = refuse; };
    const auto press = [&grid](std::uint16_t vk) {
        plat::InputSimulator sim;
        plat::TWinControl* focus = plat::GetFocus();
        sim.PressKey(focus != nullptr ? focus : &grid, vk);
        plat::DispatchPendingMessages();
    };
    const auto notices = [&grid] {
        Strings sent;
        for (const std::string& entry : grid.log)
            if (entry.rfind("KeyDown", 0) != 0 && entry.rfind("left", 0) != 0)
                sent.push_back(entry);
        return sent;
    };
    grid.StartAt(2, 2);
    ASSERT_TRUE(testing::TypeIntoCurrentCell(grid, "7"));
    for (const std::uint16_t vk : {plat::VK_TAB, plat::VK_DOWN, plat::VK_NEXT}) {
        grid.log.clear();
        press(vk);
        EXPECT_EQ(grid.Col(), 2) << vk;
        EXPECT_EQ(grid.Row(), 2) << vk;
        EXPECT_EQ(grid.CurrentCell().GetEditValue(), plat::Variant("7")) << vk;
        EXPECT_EQ(notices(), Strings{}) << vk;
        ASSERT_FALSE(grid.log.empty()) << vk;
        EXPECT_EQ(grid.log.back(), "left(0)") << vk;
    }
    // Never ended, the edit is taken back whole by Esc.
    refuse = false;
    press(plat::VK_ESCAPE);
    press(plat::VK_ESCAPE);
    EXPECT_EQ(plat::VarToStr(grid.Cell(2, 2)), "");
    grid.SetTabRowWrap(false);
    grid.StartAt(4, 2);
    ASSERT_TRUE(testing::TypeIntoCurrentCell(grid, "9"));
    grid.log.clear();
    press(plat::VK_RETURN);
    EXPECT_EQ(grid.log, (Strings{"KeyDown(13,0)", "left(0)"}));
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(grid.Row(), 2);
    press(plat::VK_ESCAPE);
    press(plat::VK_ESCAPE);
    EXPECT_EQ(grid.Cell(4, 2), plat::Variant("9"));
}

// Page Down moves a page and keeps the last page full; on the last page it
// goes to the last row, and from there it does nothing.
TEST_F(KeyMapTest, PageDownKeepsTheLastPageFullAndPageUpMirrorsIt)
{
    KeyGrid grid;
    grid.SetRows(20);
    grid.SetBounds(0, 0, 200, 115);  // five whole rows
    grid.StartAt(1, 1);
    struct Step {
        std::uint16_t vk;
        int row;
        int topRow;
    };
    const std::vector<Step> steps = {
        {plat::VK_NEXT, 6, 6},    {plat::VK_NEXT, 11, 11}, {plat::VK_NEXT, 16, 16}, {plat::VK_NEXT, 20, 16},
        {plat::VK_NEXT, 20, 16},  {plat::VK_PRIOR, 15, 11}, {plat::VK_PRIOR, 10, 6}, {plat::VK_PRIOR, 5, 1},
        {plat::VK_PRIOR, 1, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        grid.Press(steps[i].vk);
        EXPECT_EQ(grid.Row(), steps[i].row) << "step " << i;
        EXPECT_EQ(grid.TopRow(), steps[i].topRow) << "step " << i;
    }
}

// A page counts rows, not pixels: where a tall row lies between the new top
// row and the row a page reaches, the view stops where that row still shows.
TEST_F(KeyMapTest, APageOverATallRowKeepsTheRowItReachesInView)
{
    struct Case {
        const char* what;
        std::uint16_t vk;
        int tallRow, startRow, startTop, row;
    };
    // Rows of 20 under a heading of 15, five whole rows in the window; the tall
    // row takes 80 pixels.
    const std::vector<Case> cases = {
        {"Page Up from the last page", plat::VK_PRIOR, 12, 20, 16, 15},
        {"Page Down from the middle of the first page", plat::VK_NEXT, 6, 3, 1, 8},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetRows(20);
        grid.SetBounds(0, 0, 200, 115);
        grid.SetRowHeightProp(c.tallRow, 80);
        grid.StartAt(1, c.startRow);
        grid.SetViewTopRow(c.startTop);
        ASSERT_EQ(grid.TopRow(), c.startTop) << c.what;
        grid.Press(c.vk);
        EXPECT_EQ(grid.Row(), c.row) << c.what;
        const int top = grid.CellRect(1, grid.Row()).Top;
        EXPECT_TRUE(grid.TopRow() <= grid.Row() && top >= 15 && top < grid.ClientHeight())
            << c.what << ": row " << grid.Row() << " at " << top << ", top row " << grid.TopRow();
    }
}

// Alt and a character click the first heading, in display order, whose
// accelerator it is, without regard to case; "&&" is no accelerator.
TEST_F(KeyMapTest, AltAndACharacterClickTheHeadingWithThatAccelerator)
{
    KeyGrid grid;
    grid.GridCols().Item(1)->SetHeading("Esta&ção");
    grid.GridCols().Item(2)->SetHeading("A&&B");
    grid.GridCols().Item(3)->SetHeading("&Data");
    grid.GridCols().Item(4)->SetHeading("&Chuva");
    grid.SetColDisplayCol(4, 2);  // Chuva shows second
    EXPECT_EQ(grid.Perform(plat::CM_DIALOGCHAR, 'c'), 1);
    EXPECT_EQ(grid.Perform(plat::CM_DIALOGCHAR, 'D'), 1);
    EXPECT_EQ(grid.Perform(plat::CM_DIALOGCHAR, 'b'), 0);
    EXPECT_EQ(grid.Perform(plat::CM_DIALOGCHAR, 'x'), 0);
    EXPECT_EQ(grid.log, (Strings{"HeadingClick(4)", "HeadingClick(3)"}));
}

// A typed character begins the edit and reaches the editor as if typed into
// it; a refused editor leaves the cell as it was, and on a read-only cell, a
// spin cell without key editing or a list-only combo cell the character only
// goes to OnKeyPress, with no edit begun.
TEST_F(KeyMapTest, TypingStartsAnEditOrIsRefused)
{
    struct Case {
        std::string what;
        bool alwaysShowEditor;
        bool refuseEditor;
        bool readOnly;
        std::string cell;
        Strings log;
        // 1: a spin cell without key editing, 2: a list-only combo cell.
        int kind = 0;
    };
    const std::vector<Case> cases = {
        // The editor reports the character it was given as a key press of the grid.
        {"the editor shown", true, false, false, "x", {"KeyPress(x)"}},
        {"the editor started by the key", false, false, false, "x", {"ShowEditor", "KeyPress(x)"}},
        {"the editor refused", false, true, false, "", {"ShowEditor"}},
        {"a read-only cell", true, false, true, "", {"KeyPress(x)"}},
        {"a spin cell without key editing", false, false, false, "", {"KeyPress(x)"}, 1},
        {"a list-only combo cell", false, false, false, "", {"KeyPress(x)"}, 2},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetAlwaysShowEditor(c.alwaysShowEditor);
        grid.OnShowEditor = [&grid, &c](plat::TObject*, int, int, bool& cancel) {
            grid.Log("ShowEditor");
            cancel = c.refuseEditor;
        };
        grid.OnKeyPress = [&grid](plat::TObject*, char& key) { grid.Log(std::string("KeyPress(") + key + ")"); };
        if (c.readOnly)
            grid.SetCellReadOnly(2, 2, roOn);
        if (c.kind == 1) {
            grid.GridCols().Item(2)->SetButtonType(btVertSpin);
            grid.GridCols().Item(2)->SetSpinOptions({spoAutoRepeat, spoAutoIncrement});
        } else if (c.kind == 2) {
            grid.GridCols().Item(2)->SetButtonType(btCombo);
            grid.GridCols().Item(2)->SetDropDownStyle(ddDropDownList);
        }
        grid.StartAt(2, 2);
        grid.Update();
        plat::InputSimulator().Type(&grid, "x");
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::VarToStr(grid.Cell(2, 2)), c.cell) << c.what;
        EXPECT_EQ(grid.log, c.log) << c.what;
        if (c.kind != 0) {
            EXPECT_FALSE(grid.RowEditPending()) << c.what;
        }
    }
}

// In a list box Left and Right move the view a column at a time, the current
// column going with it; Up and Down move the current row without asking the edit.
TEST_F(KeyMapTest, AListBoxScrollsColumnsWithLeftAndRight)
{
    KeyGrid grid;
    grid.SetCols(6);
    grid.SetDefaultColWidth(60);
    grid.SetGridMode(gmListBox);
    grid.StartAt(1, 2);
    grid.Press(plat::VK_RIGHT);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.Col(), 2);
    grid.Press(plat::VK_RIGHT);
    EXPECT_EQ(grid.LeftCol(), 3);
    EXPECT_EQ(grid.Col(), 3);
    grid.Press(plat::VK_LEFT);
    EXPECT_EQ(grid.LeftCol(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.log.back(), "left(0)");
}

// A move that scrolls leaves the window as a full repaint would paint it:
// moved pixels and the repainted band fit, with the focus and editor on the
// new cell only.
TEST_F(KeyMapTest, MovesThatScrollPaintTheWindowAsAFullRepaint)
{
    struct Case {
        std::string what;
        TtsGridMode mode;
        std::uint16_t vk;
        plat::TShiftState shift;
    };
    const std::vector<Case> cases = {
        {"Down past the last row in view", gmEdit, plat::VK_DOWN, 0},
        {"Page Down", gmEdit, plat::VK_NEXT, 0},
        {"Ctrl+End", gmEdit, plat::VK_END, plat::ssCtrl},
        {"Tab into the next column out of view", gmEdit, plat::VK_TAB, 0},
        {"Down browsing", gmBrowse, plat::VK_DOWN, 0},
        {"Right in a list box", gmListBox, plat::VK_RIGHT, 0},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.GrowBeyondTheWindow();
        grid.SetGridMode(c.mode);
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 30; ++row)
                grid.SetCell(col, row, plat::Variant(std::to_string(col) + "/" + std::to_string(row)));
        grid.StartAt(c.vk == plat::VK_TAB ? 3 : 1, 5);
        // The keys of a person reach a grid that has the focus, whose cell
        // editor shows the text it selected then.
        plat::InputSimulator().Focus(&grid);
        grid.Update();
        grid.Update();
        grid.Press(c.vk, c.shift);
        grid.Update();
        grid.Update();
        const QImage moved = grid.WindowImage().copy();
        grid.Invalidate();
        grid.Update();
        grid.Update();
        EXPECT_TRUE(grid.LeftCol() > 1 || grid.TopRow() > 1) << c.what;
        EXPECT_EQ(moved, grid.WindowImage()) << c.what;
    }
}

}  // namespace
}  // namespace grid
