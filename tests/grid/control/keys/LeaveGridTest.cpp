#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/EditGridControl.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/keys/KeyGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

// Tab walks a grid's cells, so a grid of many rows would keep the keyboard from
// the controls beside it: from any cell, editing or not, Ctrl+Tab goes on to the
// next control of the form and Ctrl+Shift+Tab back to the previous one, also on
// a page of a page control, whose pages Ctrl+Tab turns everywhere else.
namespace grid {
namespace {

using testing::KeyGrid;

class LeaveGridTest : public plat::test::UiTest {
protected:
    LeaveGridTest()
    {
        form.SetBounds(0, 0, 500, 400);
        pages->SetParent(&form);
        pages->SetBounds(0, 0, 300, 300);
        for (auto* sheet : {first, second})
            sheet->SetPageControl(pages);
        before->SetName("before");
        after->SetName("after");
        grid->SetName("grid");
        before->SetParent(first);
        before->SetBounds(210, 10, 60, 24);
        grid->SetParent(first);
        after->SetParent(first);
        after->SetBounds(210, 50, 60, 24);
        grid->SetRows(360);
        form.Show();
        sim.Activate(&form);
    }

    void Press(std::uint16_t vk, plat::TShiftState shift)
    {
        sim.PressKey(plat::GetFocus(), vk, shift);
        plat::DispatchPendingMessages();
    }
    bool InGrid() const
    {
        for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
            if (w == grid)
                return true;
        return false;
    }

    plat::TForm form{nullptr};
    plat::TPageControl* pages = new plat::TPageControl(&form);
    plat::TTabSheet* first = new plat::TTabSheet(&form);
    plat::TTabSheet* second = new plat::TTabSheet(&form);
    plat::TButton* before = new plat::TButton(&form);
    KeyGrid* grid = new KeyGrid();
    plat::TButton* after = new plat::TButton(&form);
    plat::InputSimulator sim{&clock};
};

TEST_F(LeaveGridTest, CtrlTabLeavesTheGridFromAnyCellForTheNextOrThePreviousControl)
{
    struct Case {
        std::string what;
        int col, row;
        bool editing;
        bool forward;
    };
    const std::vector<Case> cases = {
        {"first cell, forward", 1, 1, false, true},
        {"a middle row, forward", 3, 180, false, true},
        {"the last cell, back", 4, 360, false, false},
        {"a cell being edited, forward", 2, 40, true, true},
        {"a cell being edited, back", 3, 41, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim.Focus(grid);
        grid->StartAt(c.col, c.row);
        grid->Update();
        if (c.editing) {
            sim.Type(plat::GetFocus(), "7");
            plat::DispatchPendingMessages();
        }
        ASSERT_TRUE(InGrid());
        Press(plat::VK_TAB, c.forward ? plat::TShiftState(plat::ssCtrl) : plat::TShiftState(plat::ssCtrl | plat::ssShift));
        const plat::TWinControl* focused = plat::GetFocus();
        EXPECT_EQ(focused != nullptr ? focused->Name() : "none", c.forward ? "after" : "before");
        EXPECT_EQ(pages->ActivePage(), first) << "the page stays";
        if (c.editing) {
            EXPECT_EQ(grid->Cell(c.col, c.row).AsString(), "7") << "the edit ends as on any leaving";
        }
    }
    // Tab itself keeps walking the cells, and Ctrl+Tab from a button still turns the page.
    sim.Focus(grid);
    grid->StartAt(1, 1);
    Press(plat::VK_TAB, 0);
    EXPECT_TRUE(InGrid());
    EXPECT_EQ(grid->Col(), 2);
    sim.Focus(after);
    Press(plat::VK_TAB, plat::ssCtrl);
    EXPECT_EQ(pages->ActivePage(), second);
}

}  // namespace
}  // namespace grid
