// A cell the window can never show, in a column of width 0 or a row of
// height 0, takes the focus no more than one in a hidden column or row: Tab,
// the arrows and Ctrl with them pass it, a current column (row) the program
// makes 0 wide (high) gives the current cell up, and
// what a person types then lands in a cell they can see.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/control/props/Columns.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/keys/KeyGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::KeyGrid;

class UnseenCellTest : public plat::test::UiTest {
protected:
    // A grid of cells holding their names, "a1" to "d6", as a person sees it.
    void Fill(KeyGrid& grid)
    {
        for (int c = 1; c <= grid.Cols(); ++c)
            for (int r = 1; r <= grid.Rows(); ++r)
                grid.SetCell(c, r, plat::Variant(std::string(1, static_cast<char>('a' + c - 1)) + std::to_string(r)));
    }
    // Clicks the middle of the shown cell at display column c, display row r.
    void ClickCell(KeyGrid& grid, int c, int r)
    {
        grid.Update();
        clock.Advance(1000);
        sim.Click(&grid, grid.ColLeft(c) + grid.GetColWidths(c) / 2, grid.RowTop(r) + grid.GetRowHeights(r) / 2);
        plat::DispatchPendingMessages();
    }
    plat::TWinControl& Focused(KeyGrid& grid)
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? *focus : grid;
    }
    void Press(KeyGrid& grid, std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.PressKey(&Focused(grid), vk, shift);
        plat::DispatchPendingMessages();
    }
    void Type(KeyGrid& grid, const std::string& text)
    {
        sim.Type(&Focused(grid), text);
        plat::DispatchPendingMessages();
    }
    std::string Values(KeyGrid& grid)
    {
        std::string out;
        for (int r = 1; r <= grid.Rows(); ++r)
            for (int c = 1; c <= grid.Cols(); ++c)
                out += plat::VarToStr(grid.Cell(c, r)) + (c == grid.Cols() ? "\n" : " ");
        return out;
    }
    plat::InputSimulator sim{&clock};
};

std::string Where(KeyGrid& grid) { return std::to_string(grid.Col()) + "," + std::to_string(grid.Row()); }

// Keys from a clicked cell, on a grid with one column or row of size 0.
TEST_F(UnseenCellTest, KeysPassAColumnOfWidth0OrARowOfHeight0)
{
    struct Case {
        const char* what;
        std::function<void(KeyGrid&)> unseen;
        int fromCol, fromRow;
        std::uint16_t vk;
        plat::TShiftState shift;
        const char* lands;
    };
    const auto colWidth0 = [](int c) { return [c](KeyGrid& g) { g.GridCols().Item(c)->SetWidth(0); }; };
    const auto rowHeight0 = [](int r) { return [r](KeyGrid& g) { g.SetRowHeightProp(r, 0); }; };
    const Case cases[] = {
        {"Tab from the last shown column of the last row", colWidth0(4), 3, 6, plat::VK_TAB, 0, "3,6"},
        {"Tab wraps past the last column", colWidth0(4), 3, 2, plat::VK_TAB, 0, "1,3"},
        {"Ctrl+End", colWidth0(4), 1, 1, plat::VK_END, plat::ssCtrl, "3,6"},
        {"Ctrl+Right", colWidth0(4), 1, 1, plat::VK_RIGHT, plat::ssCtrl, "3,1"},
        {"Right over a column between", colWidth0(2), 1, 1, plat::VK_RIGHT, 0, "3,1"},
        {"Shift+Tab over a column between", colWidth0(2), 3, 1, plat::VK_TAB, plat::ssShift, "1,1"},
        {"Ctrl+Left past the first column", colWidth0(1), 3, 4, plat::VK_LEFT, plat::ssCtrl, "2,4"},
        {"Down over a row between", rowHeight0(3), 2, 2, plat::VK_DOWN, 0, "2,4"},
        {"Ctrl+End past the last row", rowHeight0(6), 1, 1, plat::VK_END, plat::ssCtrl, "4,5"},
        {"Up past the first row", rowHeight0(1), 2, 2, plat::VK_UP, 0, "2,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyGrid grid;
        Fill(grid);
        c.unseen(grid);
        const std::string values = Values(grid);
        ClickCell(grid, c.fromCol, c.fromRow);
        ASSERT_EQ(Where(grid), std::to_string(c.fromCol) + "," + std::to_string(c.fromRow));
        Press(grid, c.vk, c.shift);
        EXPECT_EQ(Where(grid), c.lands);
        // What is typed then lands in the cell the person sees current, and
        // in no other.
        const int col = grid.Col(), row = grid.Row();
        Type(grid, "zz");
        Press(grid, plat::VK_RETURN);
        for (int r = 1; r <= grid.Rows(); ++r)
            for (int k = 1; k <= grid.Cols(); ++k)
                if (k != col || r != row)
                    EXPECT_EQ(plat::VarToStr(grid.Cell(k, r)), std::string(1, static_cast<char>('a' + k - 1)) +
                                                                   std::to_string(r))
                        << "cell " << k << "," << r;
        EXPECT_NE(Values(grid), values);
    }
}

// The current column (row) made 0 wide (high) gives up the current cell, and
// the keys typed next change a cell the person can see, never the unseen one.
TEST_F(UnseenCellTest, ACurrentColumnOrRowSizedTo0GivesUpTheCurrentCell)
{
    struct Case {
        const char* what;
        std::function<void(UnseenCellTest&, KeyGrid&)> size0;
        const char* lands;
        int typedCol, typedRow;
    };
    const Case cases[] = {
        {"the program sets the column's width to 0",
         [](UnseenCellTest&, KeyGrid& g) { g.GridCols().Item(2)->SetWidth(0); }, "3,3", 3, 3},
        {"the program sets the row's height to 0", [](UnseenCellTest&, KeyGrid& g) { g.SetRowHeightProp(3, 0); },
         "2,4", 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyGrid grid;
        Fill(grid);
        ClickCell(grid, 2, 3);
        ASSERT_EQ(Where(grid), "2,3");
        c.size0(*this, grid);
        EXPECT_EQ(Where(grid), c.lands);
        Type(grid, "zz");
        Press(grid, plat::VK_RETURN);
        EXPECT_EQ(plat::VarToStr(grid.Cell(2, 3)), "b3");
        EXPECT_NE(plat::VarToStr(grid.Cell(c.typedCol, c.typedRow)), std::string(1, 'a' + c.typedCol - 1) +
                                                                         std::to_string(c.typedRow));
    }
}

}  // namespace
}  // namespace grid
