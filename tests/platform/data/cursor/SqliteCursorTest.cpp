// The SQLite cursor on real files: an empty table and one smaller than a read-ahead
// block, bookmarks and their order, a re-read without changes, clones, and the
// tables it refuses. What it does alike with the ODBC cursor (reading across blocks,
// a re-read after another connection's changes, the key search) is in
// CursorEngineTest.cpp.
#include <gtest/gtest.h>

#include "platform/data/cursor/SqliteCursor.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::Range;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

std::unique_ptr<TEngineCursor> Open(const TCursorTestFile& file, const std::string& table = "Serie",
                                    const std::string& index = "")
{
    TCursorSource source;
    source.Table = table;
    source.IndexFieldNames = index;
    return OpenSqliteCursor(file.FileName(), source);
}

}  // namespace

TEST(CursorEngineSqlite, EmptyTableHasNoRecordEitherWay)
{
    TCursorTestFile file;
    file.MakeSeries(0);
    auto cursor = Open(file);
    TReader r(*cursor);
    std::int32_t count = -1;
    EXPECT_EQ(cursor->GetRecordCount(count), dbiOk);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(r.Next(), dbiErrEof);
    EXPECT_EQ(r.Prior(), dbiErrBof);
    EXPECT_EQ(r.Current(), dbiErrNoCurrRec);
    std::int32_t seq = 0;
    EXPECT_EQ(cursor->GetSeqNo(seq), dbiErrNoCurrRec);
    EXPECT_EQ(cursor->SetToSeqNo(1), dbiErrEof);
}

TEST(CursorEngineSqlite, FewerRecordsThanAWindowReadBothWays)
{
    TCursorTestFile file;
    file.MakeSeries(3);
    auto cursor = Open(file);
    TReader r(*cursor);
    EXPECT_EQ(r.IdsForward(), Range(1, 3));
    EXPECT_EQ(r.IdsBackward(), Range(3, 1));
    ASSERT_EQ(cursor->SetToEnd(), dbiOk);
    EXPECT_EQ(r.IdsBackward(), Range(3, 1));
    EXPECT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 1);
    EXPECT_EQ(r.TextField(2), "N1");
}

TEST(CursorEngineSqlite, BookmarksOrderRecordsAndGapsAndFindTheirRecordAgain)
{
    TCursorTestFile file;
    file.MakeSeries(100);
    auto cursor = Open(file);
    TReader r(*cursor);
    const std::string begin = r.Bookmark();
    ASSERT_EQ(cursor->SetToSeqNo(50), dbiOk);
    const std::string fifty = r.Bookmark();
    ASSERT_EQ(cursor->SetToSeqNo(51), dbiOk);
    const std::string fiftyOne = r.Bookmark();
    ASSERT_EQ(cursor->SetToEnd(), dbiOk);
    const std::string end = r.Bookmark();
    int c = 9;
    for (const auto& [a, b, expected] : std::vector<std::tuple<std::string, std::string, int>>{
             {begin, fifty, -1}, {fifty, fiftyOne, -1}, {fiftyOne, fifty, 1}, {fifty, fifty, 0}, {fiftyOne, end, -1}}) {
        ASSERT_EQ(cursor->CompareBookmarks(a.data(), b.data(), c), dbiOk);
        EXPECT_EQ(c, expected);
    }
    ASSERT_EQ(cursor->SetToBookmark(fifty.data()), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 50);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 51);
    std::string foreign(16, '\x7f');
    EXPECT_NE(cursor->SetToBookmark(foreign.data()), dbiOk);
    EXPECT_FALSE(cursor->LastError().empty());
}

TEST(CursorEngineSqlite, AReReadWithoutChangesKeepsTheKeyset)
{
    TCursorTestFile file;
    file.MakeSeries(10);
    auto cursor = Open(file);
    TReader r(*cursor);
    ASSERT_EQ(cursor->SetToSeqNo(3), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);  // the block of rows 3 on is read ahead
    const std::string four = r.Bookmark();
    ASSERT_EQ(cursor->ForceReread(), dbiOk);
    EXPECT_EQ(r.Bookmark(), four);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 4);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 5);
}

TEST(CursorEngineSqlite, ClonesMoveIndependentlyAndShareTheRecords)
{
    TCursorTestFile file;
    file.MakeSeries(80);
    auto cursor = Open(file);
    std::unique_ptr<TEngineCursor> clone;
    ASSERT_EQ(cursor->Clone(true, false, clone), dbiOk);
    EXPECT_NE(cursor->Clone(true, true, clone), dbiOk);
    ASSERT_EQ(cursor->Clone(true, false, clone), dbiOk);
    TReader a(*cursor);
    TReader b(*clone);
    ASSERT_EQ(cursor->SetToSeqNo(40), dbiOk);
    ASSERT_EQ(b.Next(), dbiOk);
    EXPECT_EQ(b.IntField(1), 1);
    ASSERT_EQ(clone->SetToEnd(), dbiOk);
    ASSERT_EQ(a.Current(), dbiOk);
    EXPECT_EQ(a.IntField(1), 40);
    // A bookmark of one names the same record in the other.
    const std::string forty = a.Bookmark();
    ASSERT_EQ(clone->SetToBookmark(forty.data()), dbiOk);
    ASSERT_EQ(b.Current(), dbiOk);
    EXPECT_EQ(b.IntField(1), 40);
    // A re-read by one is followed by the other.
    file.Run("DELETE FROM Serie WHERE Id < 11");
    ASSERT_EQ(clone->ForceReread(), dbiOk);
    std::int32_t seq = 0;
    ASSERT_EQ(cursor->GetSeqNo(seq), dbiOk);
    EXPECT_EQ(seq, 30);
    uint32_t option = 0x1234;
    ASSERT_EQ(cursor->SetProp(curCopiedOption, option), dbiOk);
    std::uint32_t read = 0;
    int written = 0;
    ASSERT_EQ(cursor->GetProp(curCopiedOption, &read, sizeof read, written), dbiOk);
    EXPECT_EQ(read, option);
    ASSERT_EQ(clone->GetProp(curCopiedOption, &read, sizeof read, written), dbiOk);
    EXPECT_EQ(read, 0u);
    EXPECT_NE(cursor->SetProp(0x01020304, 1), dbiOk);
}

TEST(CursorEngineSqlite, RefusesWhatCannotGiveACursor)
{
    TCursorTestFile file;
    file.MakeSeries(3);
    file.Run("CREATE TABLE SemChave (a INTEGER, b TEXT)");
    file.Run("CREATE VIEW Vista AS SELECT * FROM Serie");
    file.Run("CREATE TABLE SemLinha (a INTEGER PRIMARY KEY, b TEXT) WITHOUT ROWID");
    for (const std::string table : {"SemChave", "Vista", "SemLinha", "Nenhuma"})
        EXPECT_THROW(Open(file, table), EDBEngineError) << table;
    EXPECT_THROW(Open(file, "Serie", "Falta"), EDBEngineError);
    TCursorSource source;
    source.Table = "Serie";
    source.Filter = "Valor >";
    source.Filtered = true;
    EXPECT_THROW(OpenSqliteCursor(file.FileName(), source), EDatabaseError);
    EXPECT_THROW(OpenSqliteCursor((file.Folder() / "falta.db").string(), source), EDBEngineError);
}
