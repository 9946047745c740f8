// The bound grid knows when the editing flow's end-of-edit check runs: its
// record notices during the check leave the pending edit to the check.
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"

namespace grid::testing {

namespace {

class EndCheckGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    using WindowGrid::CheckingEndEdit;
    std::vector<bool> checkingAtEnd;

    void DoEndCellEdit(int, const plat::Variant&, bool&) override { checkingAtEnd.push_back(CheckingEndEdit()); }
    void DoEndRowEdit(const plat::Variant&, bool&) override { checkingAtEnd.push_back(CheckingEndEdit()); }
};

TEST(EndEditCheckTest, TheBoundGridSeesTheRunningEndCheck)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE Chuvas (RegistroID Integer, Total Double, Primary Key (RegistroID))",
            "INSERT INTO Chuvas VALUES (1, 10)", "INSERT INTO Chuvas VALUES (2, 20)"});
    plat::TADOTable table{nullptr};
    table.SetConnection(&db.Connection());
    table.SetTableName("Chuvas");
    table.SetSort("RegistroID");
    plat::TDataSource source{nullptr};
    source.SetDataSet(&table);
    EndCheckGrid grid{nullptr};
    grid.SetDataSourceProp(&source);
    OpenAndMark(table);
    ASSERT_TRUE(grid.DataActive());

    EXPECT_FALSE(grid.CheckingEndEdit());
    ASSERT_TRUE(grid.CommitEditSlot());
    EXPECT_TRUE(grid.CheckEndEdit(-1, -1, true));
    EXPECT_EQ(grid.checkingAtEnd, (std::vector<bool>{true, true}));
    EXPECT_FALSE(grid.CheckingEndEdit());
}

}  // namespace

}  // namespace grid::testing
