// The ODBC cursor through the SQLite ODBC driver: the filter evaluated as the
// snapshot's, the tables it refuses, and the engine table handing it out over an
// ODBC source. What it does alike with the SQLite cursor (the same records, order,
// numbers and bookmarks over the same file, a re-read after another connection's
// changes, the key search) is in CursorEngineTest.cpp.
#include <gtest/gtest.h>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/cursor/OdbcCursor.h"
#include "tests/platform/data/OdbcSource.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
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

TEST_F(CursorEngineOdbc, TheFilterIsEvaluatedAsTheSnapshots)
{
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
