// What every engine cursor does alike, run over the SQLite cursor and over the ODBC
// cursor through the SQLite ODBC driver on the same kind of file: reading forward
// and back across read-ahead blocks with exact sequence numbers, a re-read that
// drops the rows another connection deleted and keeps bookmarks and numbers exact,
// and the key search of an index order. What only one engine does stays in its own
// file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/cursor/OdbcCursor.h"
#include "platform/data/cursor/SqliteCursor.h"
#include "tests/platform/data/OdbcSource.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::Range;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

enum class Engine { Sqlite, Odbc };

class CursorEngine : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        if (GetParam() == Engine::Odbc) {
            if (!testdb::TOdbcSource::DriverInstalled())
                GTEST_SKIP() << "the SQLite ODBC driver is not installed";
            source = std::make_unique<testdb::TOdbcSource>(Name(), file.FileName());
        }
    }

    // A source name of its own per test, within the driver manager's 32 characters.
    static std::string Name()
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return "CursorEngine" + test.substr(0, 20);
    }

    std::unique_ptr<TEngineCursor> Open(const std::string& table = "Serie", const std::string& index = "")
    {
        TCursorSource s;
        s.Table = table;
        s.IndexFieldNames = index;
        return GetParam() == Engine::Odbc ? OpenOdbcCursor(Name(), "", "", s) : OpenSqliteCursor(file.FileName(), s);
    }

    TCursorTestFile file;
    std::unique_ptr<testdb::TOdbcSource> source;
};

std::string EngineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Odbc ? "Odbc" : "Sqlite";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, CursorEngine, ::testing::Values(Engine::Sqlite, Engine::Odbc), EngineName);

TEST_P(CursorEngine, WindowsReadForwardAndBackAcrossBlocksWithExactSequenceNumbers)
{
    file.MakeSeries(200);
    auto cursor = Open();
    TReader r(*cursor);
    TCursorProps props;
    ASSERT_EQ(cursor->GetCursorProps(props), dbiOk);
    EXPECT_EQ(props.SeqKind, seqSequenceNumbers);
    for (int i = 1; i <= 200; ++i) {
        ASSERT_EQ(r.Next(), dbiOk);
        ASSERT_EQ(r.IntField(1), i);
        ASSERT_EQ(r.Seq(), i);
    }
    EXPECT_EQ(r.Next(), dbiErrEof);
    for (int i = 200; i >= 1; --i) {
        ASSERT_EQ(r.Prior(), dbiOk);
        ASSERT_EQ(r.IntField(1), i);
    }
    EXPECT_EQ(r.Prior(), dbiErrBof);
    EXPECT_EQ(r.IdsForward(), Range(1, 200));
    EXPECT_EQ(r.IdsBackward(), Range(200, 1));
    // Back and forth inside and across a block.
    ASSERT_EQ(cursor->SetToSeqNo(64), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 64);
    EXPECT_EQ(r.TextField(2), "N64");
    EXPECT_EQ(r.Seq(), 64);
    ASSERT_EQ(cursor->SetToSeqNo(70), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 70);
    ASSERT_EQ(r.Prior(), dbiOk);
    EXPECT_EQ(r.IntField(1), 69);
    ASSERT_EQ(r.Next(), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 71);
    std::int32_t seq = 0;
    ASSERT_EQ(cursor->GetSeqNo(seq), dbiOk);
    EXPECT_EQ(seq, 71);
    EXPECT_EQ(cursor->SetToSeqNo(0), dbiErrBof);
    EXPECT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 1);
    EXPECT_EQ(cursor->SetToSeqNo(201), dbiErrEof);
    EXPECT_EQ(r.Prior(), dbiOk);
    EXPECT_EQ(r.IntField(1), 200);
}

TEST_P(CursorEngine, ReReadDropsARowAnotherConnectionDeletedAndKeepsBookmarksAndNumbersExact)
{
    file.MakeSeries(100);
    auto cursor = Open();
    TReader r(*cursor);
    ASSERT_EQ(cursor->SetToSeqNo(10), dbiOk);
    const std::string ten = r.Bookmark();
    ASSERT_EQ(cursor->SetToSeqNo(60), dbiOk);
    const std::string sixty = r.Bookmark();

    file.Run("DELETE FROM Serie WHERE Id IN (10, 20)");
    file.Run("INSERT INTO Serie VALUES (-5, 'antes', 0)");
    // Until it re-reads, the cursor still counts the keyset it filled; the deleted
    // rows are passed over when read.
    ASSERT_EQ(cursor->SetToSeqNo(9), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 11);

    ASSERT_EQ(cursor->ForceReread(), dbiOk);
    std::int32_t count = 0;
    ASSERT_EQ(cursor->GetRecordCount(count), dbiOk);
    EXPECT_EQ(count, 99);
    // Exact numbers: the new first row is 1, row 60 is now 60 - 2 + 1.
    ASSERT_EQ(cursor->SetToBookmark(sixty.data()), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 60);
    EXPECT_EQ(r.Seq(), 59);
    // The deleted row's bookmark stands where the row stood.
    ASSERT_EQ(cursor->SetToBookmark(ten.data()), dbiOk);
    EXPECT_EQ(r.Current(), dbiErrNoCurrRec);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), 11);
    ASSERT_EQ(cursor->SetToBookmark(ten.data()), dbiOk);
    ASSERT_EQ(r.Prior(), dbiOk);
    EXPECT_EQ(r.IntField(1), 9);
    int c = 0;
    ASSERT_EQ(cursor->CompareBookmarks(ten.data(), sixty.data(), c), dbiOk);
    EXPECT_EQ(c, -1);
    ASSERT_EQ(cursor->SetToBegin(), dbiOk);
    ASSERT_EQ(r.Next(), dbiOk);
    EXPECT_EQ(r.IntField(1), -5);
    std::vector<int> expected = {-5};
    for (int i = 1; i <= 100; ++i)
        if (i != 10 && i != 20)
            expected.push_back(i);
    ASSERT_EQ(cursor->SetToBegin(), dbiOk);
    EXPECT_EQ(r.IdsForward(), expected);
}

TEST_P(CursorEngine, AnIndexOrdersTheRecordsAndTheKeySearchFindsTheFirstAtOrPastTheKey)
{
    file.Run("CREATE TABLE Posto (Id INTEGER PRIMARY KEY, Nome TEXT(20))");
    file.Run("INSERT INTO Posto VALUES (1, 'Pedra'), (2, 'Alto'), (3, 'Mato'), (4, NULL), (5, 'Mato'), (6, 'Zinco')");
    auto cursor = Open("Posto", "Nome");
    TReader r(*cursor);
    // Nulls first, ties by row.
    EXPECT_EQ(r.IdsForward(), (std::vector<int>{4, 2, 3, 5, 1, 6}));
    const auto& nome = cursor->FieldDescs().at(1);
    TCursorProps props;
    ASSERT_EQ(cursor->GetCursorProps(props), dbiOk);
    std::vector<std::uint8_t> key(static_cast<std::size_t>(props.RecordBufferSize), 0);
    for (const auto& [text, first] : std::vector<std::pair<std::string, int>>{
             {"M", 3}, {"Mato", 3}, {"Mb", 1}, {"A", 2}, {"", 2}, {"Zz", 0}}) {
        ASSERT_EQ(cursor->PutField(nome.FieldNo, key.data(), text.c_str()), dbiOk);
        ASSERT_EQ(cursor->SetToKey(keySearchGeq, false, 1, 0, key.data()), dbiOk);
        EXPECT_EQ(r.Current(), dbiErrNoCurrRec);
        if (first == 0) {
            EXPECT_EQ(r.Next(), dbiErrEof) << text;
        } else {
            ASSERT_EQ(r.Next(), dbiOk) << text;
            EXPECT_EQ(r.IntField(1), first) << text;
        }
    }
}
