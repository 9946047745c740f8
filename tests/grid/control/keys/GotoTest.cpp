#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/keys/KeyGrid.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::KeyGrid;

class GotoTest : public ::testing::Test {
protected:
    GotoTest() { plat::Application(); }
};

// The program's corrections move to the first focusable column (row) at or
// after the one asked for, else the last one before it, without asking the
// edit; a row correction ends with the change notices.
TEST_F(GotoTest, CorrectionsFindTheNearestFocusableColumnOrRow)
{
    struct Case {
        std::string what;
        std::function<void(KeyGrid&)> setUp;
        std::function<void(KeyGrid&)> go;
        int col, row;
    };
    auto readOnlyCols = [](std::vector<int> cols) {
        return [cols](KeyGrid& g) {
            for (const int c : cols)
                g.GridCols().Item(c)->SetReadOnly(true);
        };
    };
    const auto nothing = [](KeyGrid&) {};
    const std::vector<Case> cases = {
        {"a focusable column", nothing, [](KeyGrid& g) { g.GotoCol(3, false, false, true); }, 3, 2},
        {"past a read-only column", readOnlyCols({3}), [](KeyGrid& g) { g.GotoCol(3, false, false, true); }, 4, 2},
        {"back when none follows", readOnlyCols({3, 4}), [](KeyGrid& g) { g.GotoCol(3, false, false, true); }, 2,
         2},
        {"onto a read-only column without skipping", readOnlyCols({3}),
         [](KeyGrid& g) { g.GotoCol(3, false, false, false); }, 3, 2},
        {"a hidden column is passed", [](KeyGrid& g) { g.GridCols().Item(3)->SetVisible(false); },
         [](KeyGrid& g) { g.GotoCol(3, false, false, true); }, 4, 2},
        {"past a read-only row", [](KeyGrid& g) { g.SetRowReadOnly(4, true); },
         [](KeyGrid& g) { g.GotoRow(4, false, false, true); }, 1, 5},
        {"not into the insert row", [](KeyGrid& g) { g.SetGridMode(gmEditInsert); },
         [](KeyGrid& g) { g.GotoRow(7, false, false, true); }, 1, 6},
        {"no fixed row for a selectable-only list box",
         [](KeyGrid& g) {
             g.SetFixedRowCount(2);
             g.SetSelectFixed(false);
         },
         [](KeyGrid& g) { g.GotoRow(1, false, true, false); }, 1, 3},
        {"a data cell by its new display place", [](KeyGrid& g) { g.SetColDisplayCol(1, 3); },
         [](KeyGrid& g) { g.GotoDataCell(1, 4); }, 3, 4},
    };
    for (const Case& c : cases) {
        KeyGrid grid;
        grid.StartAt(1, 2);
        c.setUp(grid);
        grid.log.clear();
        c.go(grid);
        EXPECT_EQ(grid.Col(), c.col) << c.what;
        EXPECT_EQ(grid.Row(), c.row) << c.what;
    }
}

TEST_F(GotoTest, ARowCorrectionEndsWithTheChangeNotices)
{
    KeyGrid grid;
    grid.StartAt(2, 2);
    grid.GotoRow(5, false, false, true);
    EXPECT_EQ(grid.log, (Strings{"RowChanged(2,5)", "CellChanged(2,2,2,5)"}));
}

}  // namespace
}  // namespace grid
