#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/keys/KeyGrid.h"

namespace grid {
namespace {

using testing::KeyGrid;

class GridMessagesTest : public ::testing::Test {
protected:
    GridMessagesTest() { plat::Application(); }
};

// The grid wants characters always, and Tab while WantTabs holds, Ctrl is up
// and Tab moves the current cell (editing, or the focus frame shown).
TEST_F(GridMessagesTest, TheGridWantsTabOnlyWhileTabMovesItsCurrentCell)
{
    struct Case {
        std::string what;
        bool wantTabs;
        TtsGridMode mode;
        bool focusFrame;
        plat::TShiftState held;
        bool wantsTab;
    };
    const std::vector<Case> cases = {
        {"editing", true, gmEdit, true, 0, true},
        {"WantTabs off", false, gmEdit, true, 0, false},
        {"Ctrl held", true, gmEdit, true, plat::ssCtrl, false},
        {"browsing with a focus frame", true, gmBrowse, true, 0, true},
        {"browsing without a focus frame", true, gmBrowse, false, 0, false},
        {"a list box", true, gmListBox, true, 0, false},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetWantTabs(c.wantTabs);
        grid.SetGridMode(c.mode);
        if (!c.focusFrame)
            grid.SetFocusBorder(fbNone);
        plat::input::SyncModifiers(c.held);
        const auto code = static_cast<unsigned>(grid.Perform(plat::WM_GETDLGCODE));
        plat::input::SyncModifiers(0);
        EXPECT_TRUE(code & plat::DLGC_WANTCHARS) << c.what;
        EXPECT_EQ((code & plat::DLGC_WANTTAB) != 0, c.wantsTab) << c.what;
    }
}

// On a form, Tab moves the grid's current cell while the grid wants it and
// otherwise goes to the next control.
TEST_F(GridMessagesTest, WantTabsDecidesWhetherTabMovesTheCellOrLeavesTheGrid)
{
    for (const bool wantTabs : {true, false}) {
        plat::TForm form(nullptr);
        form.SetBounds(0, 0, 400, 300);
        auto* grid = new KeyGrid();
        grid->SetParent(&form);
        auto* next = new plat::TPanel(&form);
        next->SetParent(&form);
        next->SetBounds(250, 0, 50, 50);
        next->SetTabStop(true);
        form.Show();
        grid->SetWantTabs(wantTabs);
        grid->SetFocus();
        grid->StartAt(1, 1);
        plat::InputSimulator sim;
        sim.KeyDown(grid, plat::VK_TAB);
        EXPECT_EQ(grid->Col(), wantTabs ? 2 : 1) << wantTabs;
        EXPECT_EQ(plat::GetFocus() == next, !wantTabs) << wantTabs;
        // The key comes up where the focus went.
        sim.KeyUp(plat::GetFocus(), plat::VK_TAB);
        form.Hide();
    }
}

// The grid paints its whole background itself: at run time erasing does nothing.
TEST_F(GridMessagesTest, TheBackgroundIsNotErasedAtRunTime)
{
    KeyGrid grid;
    EXPECT_EQ(grid.Perform(plat::WM_ERASEBKGND), 1);
}

// The heading font follows the parent's while HeadingParentFont holds, and
// following keeps it set; a heading font the program sets stops it.
TEST_F(GridMessagesTest, TheHeadingFontFollowsTheParentUntilTheProgramSetsOne)
{
    plat::TPanel parent(nullptr);
    KeyGrid grid;
    grid.SetParent(&parent);
    parent.Font().SetSize(14);
    EXPECT_EQ(grid.HeadingFont().Size(), 14);
    EXPECT_TRUE(grid.HeadingParentFont());
    plat::TFont own;
    own.SetSize(9);
    grid.SetHeadingFont(own);
    EXPECT_FALSE(grid.HeadingParentFont());
    parent.Font().SetSize(16);
    EXPECT_EQ(grid.HeadingFont().Size(), 9);
    grid.SetParent(nullptr);
}

// A key sets the keyboard navigation flag; losing the focus clears it.
TEST_F(GridMessagesTest, LosingTheFocusForgetsTheKeyboardNavigation)
{
    plat::TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* grid = new KeyGrid();
    grid->SetParent(&form);
    grid->SetGridMode(gmBrowse);  // no editor to take the focus over
    auto* other = new plat::TPanel(&form);
    other->SetParent(&form);
    form.Show();
    grid->SetFocus();
    grid->Press(plat::VK_DOWN);
    EXPECT_TRUE(grid->KeyboardNavigation());
    plat::SetFocusTo(other);
    EXPECT_FALSE(grid->KeyboardNavigation());
    EXPECT_FALSE(grid->RefocusPending());
    form.Hide();
}

// The clipboard messages and Ctrl+C (Ctrl+Insert), Ctrl+V (Shift+Insert) are
// the current cell's copy and paste; a key that did its work is the grid's.
TEST_F(GridMessagesTest, ClipboardMessagesAndKeysUseTheCurrentCell)
{
    struct Case {
        std::string what;
        bool copy;
        std::function<void(KeyGrid&)> act;
    };
    auto key = [](std::uint16_t vk, plat::TShiftState shift) {
        return [vk, shift](KeyGrid& g) {
            g.Press(vk, shift);
            EXPECT_EQ(g.log.back(), "left(0)");
        };
    };
    const std::vector<Case> cases = {
        {"WM_COPY", true, [](KeyGrid& g) { g.Perform(plat::WM_COPY); }},
        {"Ctrl+C", true, key('C', plat::ssCtrl)},
        {"Ctrl+Insert", true, key(plat::VK_INSERT, plat::ssCtrl)},
        {"WM_PASTE", false, [](KeyGrid& g) { g.Perform(plat::WM_PASTE); }},
        {"Ctrl+V", false, key('V', plat::ssCtrl)},
        {"Shift+Insert", false, key(plat::VK_INSERT, plat::ssShift)},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetCell(2, 2, plat::Variant("abc"));
        grid.StartAt(2, 2);
        grid.Update();
        // The person chooses the cell's text: a click in it, then End and Shift+Home.
        plat::InputSimulator sim;
        sim.Focus(&grid);
        sim.Click(&grid, grid.ColLeft(2) + grid.GetColWidths(2) / 2, grid.RowTop(2) + grid.GetRowHeights(2) / 2);
        plat::DispatchPendingMessages();
        plat::TWinControl* typing = plat::GetFocus() != nullptr ? plat::GetFocus() : &grid;
        sim.PressKey(typing, plat::VK_END);
        sim.PressKey(typing, plat::VK_HOME, plat::ssShift);
        plat::DispatchPendingMessages();
        ASSERT_EQ(grid.CurrentCell().SelLength(), 3) << c.what;
        plat::Clipboard().SetAsText(c.copy ? "" : "xy");
        c.act(grid);
        if (c.copy)
            EXPECT_EQ(plat::Clipboard().AsText(), "abc") << c.what;
        else
            EXPECT_EQ(plat::VarToStr(grid.Cell(2, 2)), "xy") << c.what;
    }
}

// At design time the cursor over a heading's column border is the column
// sizing cursor and over the row bar's row border the row sizing one, and the
// mouse then belongs to the grid (the designer's hit test).
TEST_F(GridMessagesTest, AtDesignTimeSizingBordersShowTheSplitCursors)
{
    struct Case {
        std::string what;
        int x, y;
        plat::TCursor cursor;
        int hitTest;
    };
    // Columns end at x 14 + 40 k - 1, rows at y 15 + 20 k - 1.
    const std::vector<Case> cases = {
        {"a column border in the heading", 53, 5, plat::crHSplit, -1},
        {"a row border in the row bar", 5, 34, plat::crVSplit, -1},
        {"inside a cell", 30, 25, plat::crArrow, 0},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetState(plat::TComponentStateFlag::Designing, true);
        grid.Perform(plat::WM_NCHITTEST, 0, plat::MakeLParam(grid.ClientToScreen({c.x, c.y}).X,
                                                            grid.ClientToScreen({c.x, c.y}).Y));
        grid.Perform(plat::WM_SETCURSOR, 0, plat::MakeLParam(plat::HTCLIENT, plat::WM_MOUSEMOVE));
        EXPECT_EQ(plat::CurrentCursor(), c.cursor) << c.what;
        EXPECT_EQ(grid.Perform(plat::CM_DESIGNHITTEST, 0, plat::MakeLParam(c.x, c.y)), c.hitTest) << c.what;
    }
}

}  // namespace
}  // namespace grid
