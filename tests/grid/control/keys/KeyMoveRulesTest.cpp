#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/keys/KeyGrid.h"

namespace grid {
namespace {

using testing::KeyGrid;

class KeyMoveRulesTest : public ::testing::Test {
protected:
    KeyMoveRulesTest() { plat::Application(); }
};

// The grid notes the scroll mode under which the window contents move.
class ModeGrid : public KeyGrid {
public:
    void ScrollCellArea(int dx, int dy, const TGridDrawInfo& info) override
    {
        modes.push_back(ScrollMode());
        KeyGrid::ScrollCellArea(dx, dy, info);
    }
    std::vector<int> modes;
};

// A key that moves the current cell out of the view scrolls in the
// current-cell mode, and in the current-row mode while rows are selected, so
// that neither the cell nor the row is smeared; the mode ends with the move.
TEST_F(KeyMoveRulesTest, KeyMovesScrollWithTheCurrentCellOrTheSelectedRow)
{
    struct Case {
        std::string what;
        TtsGridMode mode;
        std::uint16_t vk;
        plat::TShiftState shift;
        int fromCol, fromRow;
        bool rowSelected;
        std::vector<int> modes;
    };
    const std::vector<Case> cases = {
        {"Down past the last row in view", gmEdit, plat::VK_DOWN, 0, 1, 5, false, {1}},
        {"Tab into a column out of view", gmEdit, plat::VK_TAB, 0, 3, 2, false, {1}},
        {"Page Down", gmEdit, plat::VK_NEXT, 0, 1, 5, false, {1}},
        {"Down browsing", gmBrowse, plat::VK_DOWN, 0, 1, 5, false, {1}},
        {"Right in a list box", gmListBox, plat::VK_RIGHT, 0, 1, 2, false, {1}},
        {"Down with the row selected", gmEdit, plat::VK_DOWN, 0, 1, 5, true, {2}},
        {"Down inside the view", gmEdit, plat::VK_DOWN, 0, 1, 2, false, {}},
    };
    for (const Case& c : cases) {
        ModeGrid grid;
        grid.GrowBeyondTheWindow();
        grid.SetGridMode(c.mode);
        grid.StartAt(c.fromCol, c.fromRow);
        if (c.rowSelected)
            grid.SelectRows(c.fromRow, c.fromRow, true);
        grid.Update();
        grid.modes.clear();
        grid.Press(c.vk, c.shift);
        EXPECT_EQ(grid.modes, c.modes) << c.what;
        EXPECT_EQ(grid.ScrollMode(), 0) << c.what;
    }
}

// A cell beyond the last visible row (column) can be left only while the
// window shows some scrollable row (column), be it only in part. Rows and
// columns that the keys skip still show.
TEST_F(KeyMoveRulesTest, ACellCanBeLeftWhileTheWindowShowsAScrollableRowOrColumn)
{
    struct Case {
        std::string what;
        std::function<void(KeyGrid&)> setUp;
        int col, row;
        bool canLeave;
    };
    const std::vector<Case> cases = {
        {"below the heading that fills the window", [](KeyGrid& g) { g.SetBounds(0, 0, 200, 15); }, 1, 2, false},
        {"below a row shown in part", [](KeyGrid& g) { g.SetBounds(0, 0, 200, 25); }, 1, 3, true},
        {"below the fixed rows that fill the window",
         [](KeyGrid& g) {
             g.SetFixedRowCount(2);
             g.SetBounds(0, 0, 200, 55);
         },
         1, 4, false},
        {"below rows the keys skip, all in the window",
         [](KeyGrid& g) {
             g.SetFixedRowCount(1);
             g.SetSkipReadOnly(true);
             for (int row = 2; row <= 6; ++row)
                 g.SetRowReadOnly(row, true);
         },
         1, 4, true},
        {"below scrollable rows that are all hidden",
         [](KeyGrid& g) {
             g.SetFixedRowCount(1);
             for (int row = 2; row <= 6; ++row)
                 g.SetRowVisible(row, false);
         },
         1, 4, false},
        {"right of the row bar that fills the window", [](KeyGrid& g) { g.SetBounds(0, 0, 14, 160); }, 2, 1, false},
        {"right of a column shown in part", [](KeyGrid& g) { g.SetBounds(0, 0, 30, 160); }, 3, 1, true},
        {"right of columns the keys skip, all in the window",
         [](KeyGrid& g) {
             g.SetFixedColCount(1);
             g.SetSkipReadOnly(true);
             for (int col = 2; col <= 4; ++col)
                 g.GridCols().Item(col)->SetReadOnly(true);
         },
         3, 1, true},
        {"right of the row bar that fills a list box",
         [](KeyGrid& g) {
             g.SetGridMode(gmListBox);
             g.SetBounds(0, 0, 14, 160);
         },
         2, 1, true},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        c.setUp(grid);
        EXPECT_EQ(grid.CanLeaveCell(c.col, c.row), c.canLeave) << c.what;
    }
}

// Fixed rows (columns) taller (wider) than the window leave no scrollable row
// (column) in view; Ctrl+End and Ctrl+Home still take the current cell to the
// last and the first cell that takes it, and the view shows as much of it as
// it can: the axis the fixed area does not fill scrolls to it.
TEST_F(KeyMoveRulesTest, CtrlEndAndCtrlHomeReachTheFarCellsPastFixedAreasThatFillTheWindow)
{
    struct Case {
        std::string what;
        std::function<void(KeyGrid&)> setUp;
        int lastCol, lastRow;
    };
    const std::vector<Case> cases = {
        {"twelve fixed rows in a window 200 high",
         [](KeyGrid& g) {
             g.SetRows(20);
             g.SetFixedRowCount(12);
             g.SetBounds(0, 0, 200, 200);
         },
         4, 20},
        {"six fixed columns in a window 200 wide",
         [](KeyGrid& g) {
             g.SetCols(10);
             g.SetFixedColCount(6);
             g.SetBounds(0, 0, 200, 160);
         },
         10, 6},
        {"both, and a last row that is read-only",
         [](KeyGrid& g) {
             g.SetCols(10);
             g.SetRows(20);
             g.SetFixedColCount(6);
             g.SetFixedRowCount(12);
             g.SetBounds(0, 0, 200, 200);
             g.SetRowReadOnly(20, true);
         },
         10, 19},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        c.setUp(grid);
        grid.Update();
        grid.StartAt(1, 1);
        grid.Press(plat::VK_END, plat::ssCtrl);
        EXPECT_EQ(grid.Col(), c.lastCol) << c.what;
        EXPECT_EQ(grid.Row(), c.lastRow) << c.what;
        if (grid.FixedAreaHeight() < grid.ClientHeight())
            EXPECT_GE(grid.RowTop(grid.Row()), 0) << c.what << ": the row is in view";
        if (grid.FixedAreaWidth() < grid.ClientWidth())
            EXPECT_GE(grid.ColLeft(grid.Col()), 0) << c.what << ": the column is in view";
        grid.Press(plat::VK_HOME, plat::ssCtrl);
        EXPECT_EQ(grid.Col(), 1) << c.what;
        EXPECT_EQ(grid.Row(), 1) << c.what;
        EXPECT_EQ(grid.TopRow(), grid.FixedRows()) << c.what;
        EXPECT_EQ(grid.LeftCol(), grid.FixedCols()) << c.what;
    }
}

// Tab into the next row moves in two steps: the cell reached first is asked
// again once the row's notices ran, and the cell moves on only when it can no
// longer take the current cell, never back into the row it left.
TEST_F(KeyMoveRulesTest, TabIntoTheNextRowMovesOnWhenTheCellReachedNoLongerTakesIt)
{
    struct Case {
        std::string what;
        std::function<void(KeyGrid&)> onNewRow;
        int toCol, toRow;
        int cellChanges;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](KeyGrid&) {}, 1, 3, 1},
        {"the cell reached turns read-only", [](KeyGrid& g) { g.SetCellReadOnly(1, 3, roOn); }, 2, 3, 2},
        {"the row reached turns read-only", [](KeyGrid& g) { g.SetRowReadOnly(3, true); }, 1, 4, 2},
        {"a cell of the row left turns writable", [](KeyGrid& g) { g.SetCellReadOnly(4, 2, roOff); }, 1, 3, 1},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.SetSkipReadOnly(true);
        grid.SetCellReadOnly(4, 2, roOn);  // Tab from (3, 2) goes on into row 3
        grid.StartAt(3, 2);
        bool done = false;
        const auto logRow = grid.OnRowChanged;
        grid.OnRowChanged = [&](plat::TObject* sender, int oldRow, int newRow) {
            logRow(sender, oldRow, newRow);
            if (!done) {
                done = true;
                c.onNewRow(grid);
            }
        };
        grid.Press(plat::VK_TAB);
        EXPECT_EQ(grid.Col(), c.toCol) << c.what;
        EXPECT_EQ(grid.Row(), c.toRow) << c.what;
        int cellChanges = 0;
        for (const std::string& entry : grid.log)
            cellChanges += entry.rfind("CellChanged", 0) == 0 ? 1 : 0;
        EXPECT_EQ(cellChanges, c.cellChanges) << c.what;
    }
}

}  // namespace
}  // namespace grid
