#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/FlagRecordingGrid.h"

namespace grid {
namespace {

// The fourth argument of a current-cell move is the override's: it arrives as
// the mover gave it, and the grid moves the cell whatever it says.
TEST(CurrentCellFlagTest, TheFlagOfAMoveReachesTheOverrideAsGiven)
{
    plat::Application();
    struct Case {
        std::string what;
        bool move;  // MoveCurrentCell, else SetCurrentCell
        bool flag;
        int col, row;
    };
    const std::vector<Case> cases = {
        {"set, flag on", false, true, 2, 3},
        {"set, flag off", false, false, 3, 4},
        {"moved, flag on", true, true, 4, 5},
        {"moved, flag off", true, false, 1, 6},
    };
    for (const Case& c : cases) {
        testing::FlagRecordingGrid<TtsGrid> grid(nullptr);
        grid.SetCols(4);
        grid.SetRows(6);
        grid.flags.clear();
        if (c.move)
            grid.MoveCurrentCell(c.col, c.row, true, c.flag);
        else
            grid.SetCurrentCell(c.col, c.row, true, c.flag);
        EXPECT_EQ(grid.flags, std::vector<bool>{c.flag}) << c.what;
        EXPECT_EQ(grid.Col(), c.col) << c.what;
        EXPECT_EQ(grid.Row(), c.row) << c.what;
    }
}

}  // namespace
}  // namespace grid
