// The record-keyed row and cell sets are ordered by the dataset's order of
// bookmarks. Deleting a record keeps its bookmark's place in that order, and a
// new order of the records (a sort, a requery, a reopen in another order) orders
// the sets again: every other record's properties stay findable, and setting one
// again makes no second element for its record.
#include <functional>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "platform/data/dataset/DataSet.h"

namespace grid::testing {

namespace {

constexpr plat::TColor NoColor = 0x1FFFFFFF;

class RecordKeyOrderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        db.Run({"CREATE TABLE Chuvas (RegistroID Integer, Total Double, Primary Key (RegistroID))"});
        for (int id = 1; id <= 40; ++id)
            db.Run({"INSERT INTO Chuvas VALUES (" + std::to_string(id) + ", " + std::to_string(id % 7) + ")"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        source.SetDataSet(&table);
        grid.SetName("dbgChuvas");
        grid.SetDataSourceProp(&source);
        OpenTable();
        // Records 5, 10, ..., 35 carry a row and a cell colour of their own.
        for (int id = 5; id <= 35; id += 5) {
            grid.SetRowColorByKey(Key(id), ColorOf(id));
            grid.SetCellColorByKey(2, Key(id), ColorOf(id));
        }
    }

    void OpenTable() { marks = OpenAndMark(table); }
    plat::Variant Key(int id) { return plat::Variant(marks[static_cast<std::size_t>(id - 1)]); }
    static plat::TColor ColorOf(int id) { return plat::TColor(0x010101 * id); }
    void DeleteRecord(int id)
    {
        ASSERT_TRUE(table.Locate("RegistroID", plat::Variant(id)));
        table.Delete();
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    WindowGrid grid{nullptr};
    std::vector<std::string> marks;
};

struct OrderCase {
    std::string name;
    std::function<void(RecordKeyOrderTest&)> change;
    int deleted;  // the record with properties that is gone, 0 for none
};

class RecordKeyOrderCaseTest : public RecordKeyOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RecordKeyOrderCaseTest, OtherRecordsKeepTheirProperties)
{
    const OrderCase& c = GetParam();
    const int rowElements = grid.RecordRowProps().Count();
    const int cellElements = grid.RecordCellProps().Count();
    ASSERT_EQ(rowElements, 7);
    c.change(*this);
    ASSERT_TRUE(grid.DataActive());
    for (int id = 5; id <= 35; id += 5) {
        if (id == c.deleted)
            continue;
        SCOPED_TRACE("record " + std::to_string(id));
        EXPECT_EQ(grid.GetRowColorByKey(Key(id)), ColorOf(id));
        EXPECT_EQ(grid.GetCellColorByKey(2, Key(id)), ColorOf(id));
        EXPECT_EQ(grid.GetCellColorByKey(1, Key(id)), NoColor);
        // Set again, the record's element is found, not made twice.
        grid.SetRowColorByKey(Key(id), ColorOf(id + 1));
        grid.SetCellColorByKey(2, Key(id), ColorOf(id + 1));
        EXPECT_EQ(grid.GetRowColorByKey(Key(id)), ColorOf(id + 1));
    }
    EXPECT_EQ(grid.RecordRowProps().Count(), rowElements);
    EXPECT_EQ(grid.RecordCellProps().Count(), cellElements);
    EXPECT_EQ(grid.GetRowColorByKey(Key(3)), NoColor);
    // A record without properties gets exactly one element.
    grid.SetRowColorByKey(Key(3), plat::clRed);
    EXPECT_EQ(grid.RecordRowProps().Count(), rowElements + 1);
}

INSTANTIATE_TEST_SUITE_P(
    RecordKeyOrder, RecordKeyOrderCaseTest,
    ::testing::Values(
        OrderCase{"DeletingARecordWithProperties", [](RecordKeyOrderTest& t) { t.DeleteRecord(20); }, 20},
        OrderCase{"DeletingARecordWithout", [](RecordKeyOrderTest& t) { t.DeleteRecord(21); }, 0},
        OrderCase{"DeletingTheFirstAndTheLast",
                  [](RecordKeyOrderTest& t) {
                      t.DeleteRecord(1);
                      t.DeleteRecord(40);
                  },
                  0},
        OrderCase{"ReSorting", [](RecordKeyOrderTest& t) { t.table.SetSort("Total, RegistroID DESC"); }, 0},
        OrderCase{"Requery", [](RecordKeyOrderTest& t) { t.table.Requery(); }, 0},
        OrderCase{"ReopenInAnotherOrder",
                  [](RecordKeyOrderTest& t) {
                      t.table.Close();
                      t.table.SetSort("RegistroID DESC");
                      t.table.Open();
                  },
                  0},
        OrderCase{"DeletingThenReSorting",
                  [](RecordKeyOrderTest& t) {
                      t.DeleteRecord(20);
                      t.table.SetSort("Total");
                  },
                  20}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// The dataset orders a deleted record's bookmark where the record stood.
TEST_F(RecordKeyOrderTest, ADeletedRecordsBookmarkKeepsItsPlace)
{
    const std::string twenty = marks[19];
    DeleteRecord(20);
    EXPECT_EQ(table.CompareBookmarks(marks[18], twenty), -1);
    EXPECT_EQ(table.CompareBookmarks(twenty, marks[20]), -1);
    EXPECT_EQ(table.CompareBookmarks(marks[39], twenty), 1);
    DeleteRecord(21);
    EXPECT_EQ(table.CompareBookmarks(twenty, marks[20]), -1) << "two deleted neighbours keep their order";
    EXPECT_EQ(table.CompareBookmarks(marks[20], marks[21]), -1);
    const unsigned version = table.OrderVersion();
    DeleteRecord(22);
    EXPECT_EQ(table.OrderVersion(), version) << "a deletion is no new order";
    table.SetSort("RegistroID DESC");
    EXPECT_NE(table.OrderVersion(), version);
    EXPECT_EQ(table.CompareBookmarks(marks[1], marks[0]), -1);
}

}  // namespace

}  // namespace grid::testing
