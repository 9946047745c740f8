#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/control/FlagRecordingGrid.h"

namespace grid::testing {
namespace {

// A current-cell move of the grid base reaches the data-aware grid's own move,
// which takes the dataset to the row's record, whatever the flag says.
TEST_F(DBGridTest, ACurrentCellMoveWithItsFlagMovesTheDatasetToTheRecord)
{
    OpenTable();
    FlagRecordingGrid<WindowGrid> bound(nullptr);
    bound.SetDataSourceProp(&source);
    for (const bool flag : {true, false}) {
        const int row = flag ? 3 : 2;
        bound.flags.clear();
        bound.MoveCurrentCell(1, row, false, flag);
        EXPECT_EQ(bound.flags, std::vector<bool>{flag});
        EXPECT_EQ(bound.Row(), row);
        EXPECT_EQ(table.FieldByName("RegistroID")->AsInteger(), row) << "the dataset follows the row";
    }
}

}  // namespace
}  // namespace grid::testing
