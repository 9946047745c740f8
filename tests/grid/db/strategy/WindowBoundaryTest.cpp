// Every record of the table against windows of two and three rows placed at the
// start, the middle and the end: the row a bookmark or a record id is found in,
// first and last rows included, and 0 or one past the last row for a record
// outside the window, depending on whether bookmarks are ordered. A window of
// two has no inner rows to walk, so a record outside it that is neither before
// nor after is simply not there. And a refill of the buffer leaves the link and
// the dataset as it found them.
#include "tests/grid/db/DBGridFixture.h"

namespace grid::testing {

namespace {

struct Placement {
    int windowRows;
    int recNo;  // the dataset's record before the window is read
};

const Placement placements[] = {{2, 1}, {2, 4}, {2, 6}, {3, 1}, {3, 4}, {3, 6}, {1, 3}};

}  // namespace

TEST_F(DBGridTest, ABookmarkIsFoundInEveryRowOfTheWindowAndOutsideItOnlyWhenOrdered)
{
    OpenTable();
    for (const TtsBookmarkType type : {bmtDefault, bmtNonOrdered}) {
        for (const Placement& p : placements) {
            WindowGrid window(nullptr, p.windowRows);
            window.SetBookmarkType(type);
            window.SetDataSourceProp(&source);
            table.SetRecNo(p.recNo);
            TtsGridData& data = window.GridData();
            const int count = data.GetRecordCount();
            ASSERT_EQ(count, p.windowRows);
            std::vector<int> rowOf(marks.size(), 0);  // the window row of each record, 0 outside
            for (int r = 1; r <= count; ++r)
                for (std::size_t k = 0; k < marks.size(); ++k)
                    if (marks[k] == data.GetRowBookmark(r))
                        rowOf[k] = r;
            const int first = static_cast<int>(std::find(rowOf.begin(), rowOf.end(), 1) - rowOf.begin());
            for (std::size_t k = 0; k < marks.size(); ++k) {
                SCOPED_TRACE("record " + std::to_string(k + 1) + " in a window of " + std::to_string(count) +
                             " from record " + std::to_string(first + 1) +
                             (type == bmtDefault ? ", ordered" : ", not ordered"));
                int expected = rowOf[k];
                if (expected == 0 && type == bmtDefault)
                    expected = static_cast<int>(k) < first ? 0 : count + 1;
                const std::string current = table.Bookmark();
                EXPECT_EQ(data.FindBookmarkRow(marks[k]), expected);
                EXPECT_EQ(data.BookmarkRow(marks[k]), rowOf[k]);
                EXPECT_EQ(table.Bookmark(), current) << "the dataset stays on its record";
            }
            window.SetDataSourceProp(nullptr);
        }
    }
}

TEST_F(DBGridTest, ARecordIdIsFoundInEveryRowOfTheWindowUpToTheLast)
{
    OpenTable();
    for (const Placement& p : placements) {
        WindowGrid window(nullptr, p.windowRows);
        window.SetDataSourceProp(&source);
        window.SetUseRecordIds(true);
        window.SetOnGetRecordID([this](plat::TObject*, const plat::Variant&, plat::Variant& recordId) {
            recordId = table.FieldByName("RegistroID")->Value();
        });
        ASSERT_TRUE(window.UsingRecordIds());
        table.SetRecNo(p.recNo);
        TtsGridData& data = window.GridData();
        std::vector<int> rowOf(marks.size() + 1, 0);
        for (int r = 1; r <= data.GetRecordCount(); ++r)
            rowOf[static_cast<std::size_t>(data.GetRowRecordId(r).AsInteger())] = r;
        for (int id = 0; id <= static_cast<int>(marks.size()) + 1; ++id) {
            SCOPED_TRACE("id " + std::to_string(id) + " in a window of " + std::to_string(p.windowRows) +
                         " around record " + std::to_string(p.recNo));
            const int expected = id >= 1 && id <= static_cast<int>(marks.size()) ? rowOf[static_cast<std::size_t>(id)]
                                                                                  : 0;
            EXPECT_EQ(data.FindRowOfRecordId(plat::Variant(id)), expected);
        }
        EXPECT_EQ(rowOf[static_cast<std::size_t>(table.FieldByName("RegistroID")->AsInteger())],
                  data.GetActiveRecord());
        window.SetDataSourceProp(nullptr);
    }
}

TEST_F(DBGridTest, ARefillLeavesTheLinkAndTheDatasetWhereItFoundThem)
{
    struct Case {
        int previous;  // against the window's three rows
        bool emptyTable;
    };
    for (const Case c : {Case{2, false}, Case{3, false}, Case{4, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.previous) + (c.emptyTable ? " empty" : ""));
        if (c.emptyTable)
            db.Run({"DELETE FROM Chuvas"});
        OpenTable();
        grid.SetDataSourceProp(&source);
        if (!c.emptyTable)
            table.SetRecNo(5);
        const std::string window = WindowRows();
        const std::string current = table.Bookmark();
        const int active = grid.DataLink().ActiveRecord();
        const int buffer = grid.DataLink().BufferCount();
        grid.GridData().RefillBuffer(c.previous);
        EXPECT_EQ(grid.DataLink().BufferCount(), buffer);
        EXPECT_EQ(grid.DataLink().ActiveRecord(), active);
        EXPECT_EQ(table.Bookmark(), current);
        EXPECT_EQ(WindowRows(), window);
        grid.SetDataSourceProp(nullptr);
        table.Close();
    }
}


// A record the filter hides that stands, in bookmark order, between the two rows
// of a two-record window is in no row of it, neither before it nor after it.
TEST_F(DBGridTest, AFilteredOutRecordBetweenTheRowsOfATwoRecordWindowIsNotInIt)
{
    OpenTable();
    table.SetFilter("Total <> 20");
    table.SetFiltered(true);
    WindowGrid window(nullptr, 2);
    window.SetDataSourceProp(&source);
    table.First();
    TtsGridData& data = window.GridData();
    ASSERT_EQ(data.GetRecordCount(), 2);
    ASSERT_EQ(data.GetRowBookmark(1), marks[0]);
    ASSERT_EQ(data.GetRowBookmark(2), marks[2]);
    struct Case {
        int record;
        int row;
    };
    for (const Case c : {Case{1, 1}, Case{2, 0}, Case{3, 2}, Case{4, 3}, Case{6, 3}}) {
        EXPECT_EQ(data.FindBookmarkRow(marks[static_cast<std::size_t>(c.record - 1)]), c.row) << "record " << c.record;
    }
    window.SetDataSourceProp(nullptr);
}

}  // namespace grid::testing
