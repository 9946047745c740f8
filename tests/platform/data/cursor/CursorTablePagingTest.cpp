// The engine's table reads its records through its cursor's keyset as they are asked
// for: moving, bookmarks and record numbers over a table larger than any block, its
// own writes taken at once, a record another connection deleted dropped at the next
// re-read with the current record kept, and a read the database refuses raised as
// the engine's error with the dataset where it was. Over SQLite and, when the SQLite
// ODBC driver is installed, over an ODBC source on the same file.
#include <gtest/gtest.h>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "tests/platform/data/OdbcSource.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

constexpr int kRows = 3000;

enum class TProvider { Sqlite, Odbc };

class CursorEnginePaging : public ::testing::TestWithParam<TProvider> {
protected:
    void SetUp() override
    {
        if (GetParam() == TProvider::Odbc && !testdb::TOdbcSource::DriverInstalled())
            GTEST_SKIP() << "the SQLite ODBC driver is not installed";
        file.MakeSeries(kRows);
        if (GetParam() == TProvider::Odbc) {
            source = std::make_unique<testdb::TOdbcSource>(Name(), file.FileName());
            connection.SetConnectionString("Provider=MSDASQL;Data Source=" + Name());
        } else {
            connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        }
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Serie");
        table.Open();
    }

    static std::string Name()
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return "Paging" + test.substr(0, 24);
    }

    int Id() const { return table.FieldByName("Id")->AsInteger(); }

    // The cursor's re-read, as the grid asks for it.
    void Reread()
    {
        std::unique_ptr<TEngineCursor> clone;
        DbiCheck(table.Handle()->Clone(true, false, clone), *table.Handle());
        DbiCheck(clone->ForceReread(), *clone);
    }

    TCursorTestFile file;
    std::unique_ptr<testdb::TOdbcSource> source;
    TADOConnection connection{nullptr};
    TCursorTable table{nullptr};
};

}  // namespace

TEST_P(CursorEnginePaging, MovesAcrossBlocksWithExactRecordNumbers)
{
    EXPECT_EQ(table.RecordCount(), kRows);
    EXPECT_EQ(Id(), 1);
    EXPECT_EQ(table.MoveBy(2000), 2000);
    EXPECT_EQ(Id(), 2001);
    EXPECT_EQ(table.RecNo(), 2001);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "N2001");
    EXPECT_DOUBLE_EQ(table.FieldByName("Valor")->AsFloat(), 2001 * 1.5);
    // Back a step at a time over a block's start.
    for (int i = 0; i < 70; ++i)
        table.Prior();
    EXPECT_EQ(Id(), 1931);
    table.Last();
    EXPECT_EQ(Id(), kRows);
    EXPECT_TRUE(table.Eof());
    table.Next();
    EXPECT_EQ(Id(), kRows);
    table.SetRecNo(1500);
    EXPECT_EQ(Id(), 1500);
    EXPECT_EQ(table.MoveBy(-5000), -1499);
    EXPECT_TRUE(table.Bof());
    EXPECT_TRUE(table.Locate("Nome", Variant(std::string("N2750"))));
    EXPECT_EQ(table.RecNo(), 2750);
    EXPECT_FALSE(table.Locate("Nome", Variant(std::string("N9999"))));
    EXPECT_EQ(table.RecNo(), 2750);
}

TEST_P(CursorEnginePaging, BookmarksFindAndOrderTheirRecords)
{
    table.SetRecNo(2500);
    const std::string far = table.Bookmark();
    table.SetRecNo(10);
    const std::string near = table.Bookmark();
    table.First();
    EXPECT_TRUE(table.BookmarkNamesRecord(far));
    table.SetBookmark(far);
    EXPECT_EQ(Id(), 2500);
    EXPECT_EQ(table.RecNo(), 2500);
    EXPECT_EQ(table.CompareBookmarks(near, far), -1);
    EXPECT_EQ(table.CompareBookmarks(far, near), 1);
    EXPECT_EQ(table.CompareBookmarks(far, far), 0);
    // The cursor's bookmark of the current record and back.
    const std::string cursorBookmark = table.CursorBookmark();
    table.First();
    EXPECT_TRUE(table.GotoCursorBookmark(cursorBookmark));
    EXPECT_EQ(Id(), 2500);
    // A clone is set on the record of a dataset bookmark, and names it back.
    std::unique_ptr<TEngineCursor> clone;
    ASSERT_EQ(table.Handle()->Clone(true, false, clone), dbiOk);
    ASSERT_TRUE(table.SetCursorToDataSetBookmark(*clone, near));
    TReader r(*clone);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 10);
    EXPECT_EQ(r.Seq(), 10);
    EXPECT_EQ(table.DataSetBookmarkOf(*clone, r.Record()), near);
    EXPECT_FALSE(table.SetCursorToDataSetBookmark(*clone, "curto"));
}

// Records the program's filter hides keep their place in the table's order for
// as long as it hides them, however often the records were read again since they
// were seen: a bookmark of one orders before the record shown after it, and that
// record stands in its place; past the last record shown, the last one does.
TEST_P(CursorEnginePaging, ARecordTheFilterHidesKeepsItsPlaceInTheOrder)
{
    const auto markOf = [this](int recNo) {
        table.SetRecNo(recNo);
        return table.Bookmark();
    };
    const std::string ten = markOf(10);
    const std::string eleven = markOf(11);
    const std::string twelve = markOf(12);
    const std::string beforeLast = markOf(kRows - 1);
    const std::string last = markOf(kRows);
    table.First();
    table.SetFilter("Id <> 11 AND Id <> " + std::to_string(kRows) + " AND Id <> 5");
    table.SetFiltered(true);
    Reread();
    table.SetFilter("Id <> 11 AND Id <> " + std::to_string(kRows));
    Reread();
    ASSERT_FALSE(table.BookmarkNamesRecord(eleven));
    ASSERT_FALSE(table.BookmarkNamesRecord(last));
    EXPECT_EQ(table.CompareBookmarks(ten, eleven), -1);
    EXPECT_EQ(table.CompareBookmarks(eleven, twelve), -1);
    EXPECT_EQ(table.CompareBookmarks(twelve, eleven), 1);
    EXPECT_EQ(table.CompareBookmarks(beforeLast, last), -1);
    EXPECT_EQ(table.CompareBookmarks(last, twelve), 1);
    EXPECT_EQ(table.BookmarkInPlaceOf(eleven), twelve);
    EXPECT_EQ(table.BookmarkInPlaceOf(last), beforeLast);
}

TEST_P(CursorEnginePaging, ItsOwnWritesAreTakenAtOnceAndTheRecordStaysCurrent)
{
    table.SetRecNo(1200);
    table.Edit();
    table.FieldByName("Nome")->SetAsString("editado");
    table.Post();
    EXPECT_EQ(Id(), 1200);
    EXPECT_EQ(table.RecNo(), 1200);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "editado");
    table.Insert();
    table.FieldByName("Id")->SetAsInteger(-7);
    table.FieldByName("Nome")->SetAsString("novo");
    table.Post();
    EXPECT_EQ(table.RecordCount(), kRows + 1);
    EXPECT_EQ(Id(), -7);
    EXPECT_EQ(table.RecNo(), 1);  // in the key's order
    table.SetRecNo(1201);
    EXPECT_EQ(Id(), 1200);
    table.Delete();
    EXPECT_EQ(table.RecordCount(), kRows);
    EXPECT_EQ(Id(), 1201);
    EXPECT_EQ(table.RecNo(), 1201);
    // Another dataset over the file sees what was written.
    TCursorTable again(nullptr);
    again.SetConnection(&connection);
    again.SetTableName("Serie");
    again.Open();
    EXPECT_EQ(again.RecordCount(), kRows);
    EXPECT_FALSE(again.Locate("Id", Variant(1200)));
    EXPECT_TRUE(again.Locate("Id", Variant(-7)));
}

TEST_P(CursorEnginePaging, ARecordDeletedByAnotherConnectionIsDroppedAtTheReReadKeepingTheCurrentOne)
{
    // Every record reached once, so that all of them are numbered.
    table.Last();
    table.SetRecNo(2000);
    EXPECT_EQ(Id(), 2000);
    file.Run("DELETE FROM Serie WHERE Id IN (5, 1500)");
    // Until the re-read the numbers stay as they were; a deleted record keeps its
    // place without values.
    EXPECT_EQ(table.RecordCount(), kRows);
    EXPECT_EQ(Id(), 2000);
    table.SetRecNo(1500);
    EXPECT_TRUE(table.FieldByName("Nome")->IsNull());
    table.SetRecNo(2000);
    Reread();
    EXPECT_EQ(table.RecordCount(), kRows - 2);
    EXPECT_EQ(Id(), 2000);
    EXPECT_EQ(table.RecNo(), 1998);
    table.Prior();
    EXPECT_EQ(Id(), 1999);
    // The current record itself deleted: the one that took its place is current.
    file.Run("DELETE FROM Serie WHERE Id = 1999");
    Reread();
    EXPECT_EQ(Id(), 2000);
    EXPECT_EQ(table.RecNo(), 1997);
    // And the last record deleted while current: the new last one.
    table.Last();
    file.Run("DELETE FROM Serie WHERE Id = " + std::to_string(kRows));
    Reread();
    EXPECT_EQ(Id(), kRows - 1);
    EXPECT_TRUE(table.RecNo() == table.RecordCount());
}

TEST_P(CursorEnginePaging, AReadTheDatabaseRefusesRaisesTheEnginesErrorAndLeavesTheDatasetWhereItWas)
{
    if (GetParam() == TProvider::Odbc)
        GTEST_SKIP() << "the ODBC keyset reads its rows by key from the source's own connection";
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "N1");
    file.Run("ALTER TABLE Serie RENAME TO Outra");
    table.MoveBy(2500);
    EXPECT_THROW(table.FieldByName("Nome")->AsString(), EDBEngineError);
    EXPECT_EQ(table.RecNo(), 2501);
    // The cursor's status says so too, and its check raises the message.
    std::unique_ptr<TEngineCursor> clone;
    ASSERT_EQ(table.Handle()->Clone(true, false, clone), dbiOk);
    ASSERT_EQ(clone->SetToSeqNo(2700), dbiOk);
    TReader r(*clone);
    const TDbiResult status = r.Current();
    EXPECT_NE(status, dbiOk);
    EXPECT_THROW(DbiCheck(status, *clone), EDBEngineError);
    std::int32_t seq = 0;
    EXPECT_EQ(clone->GetSeqNo(seq), dbiOk);
    EXPECT_EQ(seq, 2700);
    // With the table back, the same record reads.
    file.Run("ALTER TABLE Outra RENAME TO Serie");
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "N2501");
    EXPECT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 2700);
}

namespace {

// The SQLite keyset numbers records as far as they were asked for (4096 at first).
class CursorEngineLazyKeyset : public ::testing::Test {
protected:
    void SetUp() override
    {
        file.MakeSeries(20000);
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Serie");
        table.Open();
    }

    TCursorTestFile file;
    TADOConnection connection{nullptr};
    TCursorTable table{nullptr};
};

}  // namespace

// A row deleted further down before any record there was reached is never numbered,
// and the count becomes what the table holds when the numbering reaches it.
TEST_F(CursorEngineLazyKeyset, RowsBeyondWhatWasReachedAreNumberedAsTheTableHoldsThemThen)
{
    EXPECT_EQ(table.RecordCount(), 20000);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1);
    file.Run("DELETE FROM Serie WHERE Id IN (3, 15000)");
    table.SetRecNo(15000);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 15001);
    EXPECT_EQ(table.RecordCount(), 19999);
    table.SetRecNo(3);
    EXPECT_TRUE(table.FieldByName("Id")->IsNull());
    table.Last();
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 20000);
    EXPECT_EQ(table.RecNo(), 19999);
}

INSTANTIATE_TEST_SUITE_P(Providers, CursorEnginePaging, ::testing::Values(TProvider::Sqlite, TProvider::Odbc),
                         [](const ::testing::TestParamInfo<TProvider>& param) {
                             return param.param == TProvider::Sqlite ? std::string("Sqlite") : std::string("Odbc");
                         });

// A record the table's own post puts past the records numbered so far is counted
// there and numbered in its turn: neither among the records numbered nor twice.
TEST_F(CursorEngineLazyKeyset, AnOwnRecordPastTheNumberedOnesTakesItsPlaceInTheTable)
{
    table.SetRecNo(10);
    // A cursor over the same records, made before the post, reads them as they are after it.
    std::unique_ptr<TEngineCursor> clone;
    DbiCheck(table.Handle()->Clone(true, false, clone), *table.Handle());
    table.Append();
    table.FieldByName("Id")->SetAsInteger(30000);
    table.Post();
    EXPECT_EQ(table.RecordCount(), 20001);
    EXPECT_EQ(table.RecNo(), 20001);
    table.Prior();
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 20000);
    table.SetRecNo(4097);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 4097);
    TReader r(*clone);
    ASSERT_EQ(clone->SetToSeqNo(19999), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IdsForward(), (std::vector<int>{20000, 30000}));
}
