// The form a grid stands on keeps the grid as its focused control while the
// grid's in-cell editor or check box holds the focus, and names the control
// the focus went to after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

class FormFocusTest : public plat::test::UiTest {};

TEST_F(FormFocusTest, TheFormKeepsTheGridAsItsFocusedControlWhileItsCellControlHasTheFocus)
{
    struct Case {
        std::string what;
        TtsControlType type;
    };
    const std::vector<Case> cases = {{"edit box", ctText}, {"check box", ctCheck}};
    for (const Case& c : cases) {
        plat::TForm form(nullptr);
        form.SetBounds(100, 100, 400, 300);
        TtsGrid grid(nullptr);
        grid.SetParent(&form);
        grid.SetBounds(0, 0, 300, 150);
        grid.SetCols(2);
        grid.SetRows(3);
        grid.SetStoreData(true);
        grid.SetAlwaysShowEditor(true);
        grid.SetCellControlType(1, 1, c.type);
        plat::TEdit other(nullptr);
        other.SetParent(&form);
        other.SetBounds(10, 200, 80, 20);
        form.SetVisible(true);
        plat::InputSimulator sim(&clock);
        sim.Focus(&grid);
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::FormActiveControl(form), &grid) << c.what;

        // A press on the current cell hands the focus to its control.
        grid.Invalidate();
        grid.Update();
        const plat::TRect cell = grid.CellBounds(1, 1);
        sim.Click(&grid, cell.Left + 5, cell.Top + cell.Height() / 2);
        plat::DispatchPendingMessages();
        plat::TWinControl* focus = plat::GetFocus();
        ASSERT_NE(focus, nullptr) << c.what;
        EXPECT_NE(focus, &grid) << c.what;
        EXPECT_EQ(focus->Parent(), &grid) << c.what;
        EXPECT_EQ(plat::FormActiveControl(form), &grid) << c.what;

        sim.Focus(&other);
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::FormActiveControl(form), &other) << c.what;
        sim.Focus(focus);
        plat::DispatchPendingMessages();
        EXPECT_EQ(plat::FormActiveControl(form), &grid) << c.what;
    }
}

}  // namespace
}  // namespace grid
