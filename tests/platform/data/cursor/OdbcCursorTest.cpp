// The ODBC cursor through the SQLite ODBC driver: the same records, order, numbers
// and bookmarks as the SQLite cursor gives over the same file, a row deleted by
// another connection dropped at the re-read, the filter evaluated as the snapshot's,
// and the tables it refuses.
#include <gtest/gtest.h>

#include "platform/data/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/cursor/OdbcCursor.h"
#include "tests/platform/data/OdbcSource.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::Range;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

class CursorEngineOdbc : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testdb::TOdbcSource::DriverInstalled())
            GTEST_SKIP() << "the SQLite ODBC driver is not installed";
        file.MakeSeries(100);
        file.Run("CREATE TABLE Posto (Id INTEGER PRIMARY KEY, Nome TEXT(20))");
        file.Run("INSERT INTO Posto VALUES (1, 'Pedra'), (2, 'Alto'), (3, 'Mato'), (4, NULL), (5, 'Mato')");
        file.Run("CREATE TABLE SemChave (a INTEGER, b TEXT)");
        source = std::make_unique<testdb::TOdbcSource>(Name(), file.FileName());
    }

    // A source name of its own per test, within the driver manager's 32 characters.
    static std::string Name()
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return "CursorOdbc" + test.substr(0, 20);
    }

    std::unique_ptr<TEngineCursor> Open(const std::string& table, const std::string& index = "",
                                        const std::string& filter = "")
    {
        TCursorSource s;
        s.Table = table;
        s.IndexFieldNames = index;
        s.Filter = filter;
        s.Filtered = !filter.empty();
        return OpenOdbcCursor(Name(), "", "", s);
    }

    TCursorTestFile file;
    std::unique_ptr<testdb::TOdbcSource> source;
};

}  // namespace

TEST_F(CursorEngineOdbc, ReadsForwardAndBackWithExactNumbers)
{
    auto cursor = Open("Serie");
    TReader r(*cursor);
    TCursorProps props;
    ASSERT_EQ(cursor->GetCursorProps(props), dbiOk);
    EXPECT_EQ(props.SeqKind, seqSequenceNumbers);
    EXPECT_EQ(r.IdsForward(), Range(1, 100));
    EXPECT_EQ(r.IdsBackward(), Range(100, 1));
    ASSERT_EQ(cursor->SetToSeqNo(64), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 64);
    EXPECT_EQ(r.TextField(2), "N64");
    EXPECT_EQ(r.Seq(), 64);
}

TEST_F(CursorEngineOdbc, ReReadDropsADeletedRowAndKeepsBookmarks)
{
    auto cursor = Open("Serie");
    TReader r(*cursor);
    ASSERT_EQ(cursor->SetToSeqNo(10), dbiOk);
    const std::string ten = r.Bookmark();
    ASSERT_EQ(cursor->SetToSeqNo(50), dbiOk);
    const std::string fifty = r.Bookmark();
    file.Run("DELETE FROM Serie WHERE Id = 10");
    ASSERT_EQ(cursor->SetToSeqNo(9), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 11);
    ASSERT_EQ(cursor->ForceReread(), dbiOk);
    std::int32_t count = 0;
    ASSERT_EQ(cursor->GetRecordCount(count), dbiOk);
    EXPECT_EQ(count, 99);
    ASSERT_EQ(cursor->SetToBookmark(fifty.data()), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 50);
    EXPECT_EQ(r.Seq(), 49);
    ASSERT_EQ(cursor->SetToBookmark(ten.data()), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 11);
}

TEST_F(CursorEngineOdbc, IndexFilterAndKeySearch)
{
    auto ordered = Open("Posto", "Nome");
    TReader r(*ordered);
    EXPECT_EQ(r.IdsForward(), (std::vector<int>{4, 2, 3, 5, 1}));
    TCursorProps props;
    ASSERT_EQ(ordered->GetCursorProps(props), dbiOk);
    std::vector<std::uint8_t> key(static_cast<std::size_t>(props.RecordBufferSize), 0);
    ASSERT_EQ(ordered->PutField(2, key.data(), "M"), dbiOk);
    ASSERT_EQ(ordered->SetToKey(keySearchGeq, false, 1, 0, key.data()), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 3);
    auto filtered = Open("Posto", "", "Nome <> 'Mato'");
    TReader f(*filtered);
    EXPECT_EQ(f.IdsForward(), (std::vector<int>{1, 2, 4}));
}

TEST_F(CursorEngineOdbc, RefusesATableWithoutAKey)
{
    EXPECT_THROW(Open("SemChave"), EDatabaseError);
    EXPECT_THROW(Open("Nenhuma"), EDatabaseError);
    EXPECT_THROW(Open("Serie", "Falta"), EDBEngineError);
}

TEST_F(CursorEngineOdbc, TheTableOverTheSourceHandsOutTheOdbcCursor)
{
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=" + Name());
    connection.Open();
    TCursorTable table(nullptr);
    table.SetConnection(&connection);
    table.SetTableName("Posto");
    table.SetIndexFieldNames("Nome");
    table.Open();
    std::vector<int> records;
    for (; !table.Eof(); table.Next())
        records.push_back(table.FieldByName("Id")->AsInteger());
    EXPECT_EQ(records, (std::vector<int>{4, 2, 3, 5, 1}));
    std::unique_ptr<TEngineCursor> clone;
    ASSERT_EQ(table.Handle()->Clone(true, false, clone), dbiOk);
    TReader r(*clone);
    EXPECT_EQ(r.IdsForward(), records);
    table.Locate("Id", Variant(3));
    const std::string bookmark = table.CursorBookmark();
    ASSERT_EQ(clone->SetToBookmark(bookmark.data()), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 3);
}
