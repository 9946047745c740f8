#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/EditGridControl.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/keys/KeyGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::KeyGrid;

class HeldKeyFocusTest : public plat::test::UiTest {
protected:
    plat::InputSimulator sim{&clock};
};

// A key of the grid's own map that is still down keeps the editor its move
// showed from the focus, so that the key's repeats go on moving the current
// cell; at the key's release the editor takes the focus. A key the map leaves
// keeps nothing from the editor.
TEST_F(HeldKeyFocusTest, AGridKeyStillDownKeepsTheEditorFromTheFocusUntilReleased)
{
    struct Case {
        std::string what;
        std::uint16_t vk;
        int col, row;  // where the current cell is while the key is down
        bool held;     // the map handled the key
    };
    const std::vector<Case> cases = {
        {"Down", plat::VK_DOWN, 2, 3, true},
        {"Tab", plat::VK_TAB, 3, 2, true},
        {"Enter", plat::VK_RETURN, 3, 2, true},
        {"Page Down", plat::VK_NEXT, 2, 6, true},
        {"Home without Ctrl, which the map leaves", plat::VK_HOME, 2, 2, false},
        {"F3, which the map leaves", plat::VK_F3, 2, 2, false},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        sim.Focus(&grid);
        grid.StartAt(2, 2);
        grid.Update();
        TtsGridEditBox& box = grid.EditAdapter().Box();
        ASSERT_TRUE(box.Focused()) << c.what;

        sim.KeyDown(&grid, c.vk);
        grid.Update();
        EXPECT_EQ(grid.Col(), c.col) << c.what;
        EXPECT_EQ(grid.Row(), c.row) << c.what;
        EXPECT_TRUE(box.Visible()) << c.what;
        EXPECT_EQ(box.Focused(), !c.held) << c.what;
        EXPECT_EQ(grid.EditorHasFocus(), !c.held) << c.what;

        sim.KeyUp(&grid, c.vk);
        EXPECT_TRUE(box.Focused()) << c.what;
        EXPECT_TRUE(grid.EditorHasFocus()) << c.what;
    }
}

// Losing the focus forgets the key the grid held: when the grid gets the focus
// back while the key is still down, its editor takes it at once.
TEST_F(HeldKeyFocusTest, LosingTheFocusForgetsTheHeldKey)
{
    plat::TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* grid = new KeyGrid();
    grid->SetParent(&form);
    auto* other = new plat::TPanel(&form);
    other->SetParent(&form);
    form.Show();
    grid->SetFocus();
    grid->StartAt(2, 2);
    grid->Update();
    TtsGridEditBox& box = grid->EditAdapter().Box();

    sim.KeyDown(grid, plat::VK_DOWN);
    grid->Update();
    ASSERT_FALSE(box.Focused());
    plat::SetFocusTo(other);
    grid->SetFocus();
    EXPECT_TRUE(box.Focused());
    EXPECT_TRUE(grid->EditorHasFocus());
    sim.KeyUp(grid, plat::VK_DOWN);
    form.Hide();
}

// A press of the grid on a cell makes it current and shows the editor there;
// while the button is still down the press may become a drag, so the editor
// does not count as focused until the release.
TEST_F(HeldKeyFocusTest, APressStillDownOnTheCurrentCellKeepsTheEditorFromTheFocus)
{
    KeyGrid grid;
    sim.Focus(&grid);
    grid.StartAt(2, 2);
    grid.Update();
    ASSERT_TRUE(grid.EditorHasFocus());

    const plat::TRect target = grid.CellRect(3, 3);
    const int x = (target.Left + target.Right) / 2;
    const int y = (target.Top + target.Bottom) / 2;
    sim.MouseDown(&grid, x, y);
    grid.Update();
    ASSERT_EQ(grid.Col(), 3);
    ASSERT_EQ(grid.Row(), 3);
    EXPECT_FALSE(grid.EditorHasFocus()) << "the press is still down on the current cell";

    sim.MouseUp(&grid, x, y);
    grid.Update();
    EXPECT_TRUE(grid.EditorHasFocus()) << "released";
}

}  // namespace
}  // namespace grid
