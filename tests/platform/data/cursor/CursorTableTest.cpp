// The engine's table: its records and its cursor's are the same, in the same order,
// under an index, a filter and a master range; bookmarks of one find the record in
// the other; a table that cannot give a cursor is refused at open.
#include <gtest/gtest.h>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

class CursorEngineTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        file.Run("CREATE TABLE Posto (Codigo INTEGER PRIMARY KEY, Nome VARCHAR(20), Bacia SMALLINT, Area DECIMAL(10,2), "
                 "Inicio DATE)");
        file.Run("INSERT INTO Posto VALUES (10, 'Pedra', 1, 12.5, '1990-01-01'), (20, 'Alto', 2, 3, '1985-06-01'), "
                 "(30, 'Mato', 1, NULL, NULL), (40, 'Zinco', 2, 7.25, '2001-02-03'), (50, 'Barra', 1, 1, '1999-09-09')");
        file.Run("CREATE TABLE Bacia (Bacia SMALLINT PRIMARY KEY, Nome TEXT(10))");
        file.Run("INSERT INTO Bacia VALUES (1, 'Norte'), (2, 'Sul')");
        file.Run("CREATE TABLE Solta (a INTEGER, b TEXT)");
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Posto");
    }

    std::vector<int> TableCodes()
    {
        std::vector<int> codes;
        for (table.First(); !table.Eof(); table.Next())
            codes.push_back(table.FieldByName("Codigo")->AsInteger());
        return codes;
    }

    std::vector<int> CursorCodes()
    {
        TEngineCursor* cursor = table.Handle();
        EXPECT_NE(cursor, nullptr);
        std::unique_ptr<TEngineCursor> clone;
        DbiCheck(cursor->Clone(true, false, clone), *cursor);
        TReader r(*clone);
        return r.IdsForward();
    }

    TCursorTestFile file;
    TADOConnection connection{nullptr};
    TCursorTable table{nullptr};
};

}  // namespace

TEST_F(CursorEngineTable, RecordsAndCursorAgreeUnderIndexFilterAndOptions)
{
    EXPECT_EQ(table.Handle(), nullptr);
    table.Open();
    EXPECT_EQ(TableCodes(), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(CursorCodes(), TableCodes());
    table.SetIndexFieldNames("Nome");
    EXPECT_TRUE(table.Active());
    EXPECT_EQ(TableCodes(), (std::vector<int>{20, 50, 30, 10, 40}));
    EXPECT_EQ(CursorCodes(), TableCodes());
    table.SetFilter("Area >= 3 or Inicio is null");
    table.SetFiltered(true);
    EXPECT_EQ(TableCodes(), (std::vector<int>{20, 30, 10, 40}));
    EXPECT_EQ(CursorCodes(), TableCodes());
    table.SetFilter("Nome = 'ALTO'");
    EXPECT_EQ(CursorCodes(), std::vector<int>{});
    table.SetFilterOptions(foCaseInsensitive);
    EXPECT_EQ(CursorCodes(), std::vector<int>{20});
    table.SetFiltered(false);
    EXPECT_EQ(CursorCodes(), (std::vector<int>{20, 50, 30, 10, 40}));
}

TEST_F(CursorEngineTable, FieldsTakeTheCursorsKinds)
{
    table.Open();
    EXPECT_EQ(table.FieldByName("Bacia")->DataType(), TFieldType::ftSmallint);
    EXPECT_EQ(table.FieldByName("Area")->DataType(), TFieldType::ftBCD);
    EXPECT_EQ(table.FieldByName("Inicio")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(table.FieldByName("Nome")->Size(), 20);
    EXPECT_DOUBLE_EQ(table.FieldByName("Area")->AsFloat(), 12.5);
    EXPECT_EQ(table.FieldByName("Inicio")->AsDateTime(), EncodeDate(1990, 1, 1));
    // Written back through the dataset, read again by a new cursor.
    table.Edit();
    table.FieldByName("Area")->SetAsString("99,75");
    table.Post();
    TCursorTable again(nullptr);
    again.SetConnection(&connection);
    again.SetTableName("Posto");
    again.Open();
    EXPECT_DOUBLE_EQ(again.FieldByName("Area")->AsFloat(), 99.75);
}

TEST_F(CursorEngineTable, BookmarksOfTheCursorAndTheDatasetNameTheSameRecords)
{
    table.SetIndexFieldNames("Nome");
    table.Open();
    table.Locate("Codigo", Variant(30));
    const std::string bookmark = table.CursorBookmark();
    ASSERT_FALSE(bookmark.empty());
    TEngineCursor* cursor = table.Handle();
    TReader r(*cursor);
    ASSERT_EQ(cursor->SetToBookmark(bookmark.data()), dbiOk);
    ASSERT_EQ(r.Current(), dbiOk);
    EXPECT_EQ(r.IntField(1), 30);
    EXPECT_EQ(r.Seq(), 3);
    ASSERT_EQ(r.Next(), dbiOk);
    const std::string next = r.Bookmark();
    EXPECT_TRUE(table.GotoCursorBookmark(next));
    EXPECT_EQ(table.FieldByName("Codigo")->AsInteger(), 10);
    EXPECT_FALSE(table.GotoCursorBookmark("curto"));
    table.Insert();
    EXPECT_EQ(table.CursorBookmark(), "");
    table.Cancel();
}

TEST_F(CursorEngineTable, ADetailFollowsItsMastersCurrentRecord)
{
    TADOTable master(nullptr);
    master.SetConnection(&connection);
    master.SetTableName("Bacia");
    TDataSource source(nullptr);
    source.SetDataSet(&master);
    master.Open();
    table.SetIndexFieldNames("Bacia;Nome");
    table.SetMasterSource(&source);
    table.SetMasterFields("Bacia");
    table.Open();
    EXPECT_EQ(table.MasterValue(), Variant(static_cast<std::int64_t>(1)));
    EXPECT_EQ(TableCodes(), (std::vector<int>{50, 30, 10}));
    EXPECT_EQ(CursorCodes(), TableCodes());
    master.Next();
    EXPECT_EQ(TableCodes(), (std::vector<int>{20, 40}));
    EXPECT_EQ(CursorCodes(), TableCodes());
}

TEST_F(CursorEngineTable, ATableWithoutAKeyIsRefusedAtOpen)
{
    table.SetTableName("Solta");
    EXPECT_THROW(table.Open(), EDBEngineError);
    EXPECT_FALSE(table.Active());
    EXPECT_EQ(table.Handle(), nullptr);
}

TEST_F(CursorEngineTable, TiesOfTheIndexGoByThePrimaryKeyInBoth)
{
    // Rows stored in another order than their keys, three of them on one river.
    file.Run("CREATE TABLE Estacao (Sigla TEXT(5) PRIMARY KEY, Rio TEXT(10))");
    file.Run("INSERT INTO Estacao VALUES ('ZZ', 'Doce'), ('AA', 'Doce'), ('MM', 'Claro'), ('BB', 'Doce')");
    table.SetTableName("Estacao");
    table.SetIndexFieldNames("Rio");
    table.Open();
    std::vector<std::string> records;
    for (table.First(); !table.Eof(); table.Next())
        records.push_back(table.FieldByName("Sigla")->AsString());
    EXPECT_EQ(records, (std::vector<std::string>{"MM", "AA", "BB", "ZZ"}));
    std::unique_ptr<TEngineCursor> clone;
    ASSERT_EQ(table.Handle()->Clone(true, false, clone), dbiOk);
    TReader r(*clone);
    std::vector<std::string> cursor;
    while (r.Next() == dbiOk)
        cursor.push_back(r.TextField(1));
    EXPECT_EQ(cursor, records);
}
