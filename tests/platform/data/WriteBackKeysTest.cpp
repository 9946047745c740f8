// What a dataset writes back names exactly one row, as a calling program sees it
// over a real SQLite file, with a table dataset and with the engine's table:
// - a new record left without its key is saved only when the table fills that key
//   itself (SQLite's rowid alias, a default); any other key declaration is refused
//   before anything is written, a key column the select leaves out too;
// - a text of blanks is a key like any other, kept as typed;
// - an update or a delete whose row is no longer the one read (another connection
//   changed it, or removed it and a new record took its rowid) touches nothing and
//   says the record was changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/DateTime.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;

namespace {

// The two datasets a grid's two record strategies stand on.
enum class Kind { TableDataset, EngineTable };

std::unique_ptr<TCustomADODataSet> MakeTable(Kind kind, TADOConnection& connection, const std::string& name)
{
    if (kind == Kind::EngineTable) {
        auto table = std::make_unique<TCursorTable>(nullptr);
        table->SetConnection(&connection);
        table->SetTableName(name);
        return table;
    }
    auto table = std::make_unique<TADOTable>(nullptr);
    table->SetConnection(&connection);
    table->SetTableName(name);
    return table;
}

class WriteBackKeys : public ::testing::TestWithParam<Kind> {
protected:
    void Connect()
    {
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
    }
    // The rows of the file as "key/name ...", read by SQLite's own calls.
    std::string Rows(const std::string& key = "Id")
    {
        TADOQuery query(nullptr);
        query.SetConnection(&connection);
        query.SetSQL("SELECT ifnull(quote(" + key + "), '<null>') || '/' || ifnull(Nome, '') AS r FROM T ORDER BY rowid");
        query.Open();
        std::string rows;
        for (; !query.Eof(); query.Next())
            rows += (rows.empty() ? "" : " ") + query.Fields(0)->AsString();
        return rows;
    }
    // The message of the database error the action raises ("" when none).
    static std::string Refusal(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return "";
    }

    cursortest::TCursorTestFile file;
    TADOConnection connection{nullptr};
};

struct KeyDeclaration {
    const char* table;  // the declaration of T, in SQLite's words
    bool filled;        // whether SQLite gives the key a value of its own
};

constexpr KeyDeclaration kDeclarations[] = {
    {"CREATE TABLE T (Id INTEGER PRIMARY KEY, Nome TEXT)", true},
    {"CREATE TABLE T (Id integer primary key autoincrement, Nome TEXT)", true},
    {"CREATE TABLE T (Id INTEGER, Nome TEXT, PRIMARY KEY (Id))", true},
    {"CREATE TABLE T (Id INT PRIMARY KEY, Nome TEXT)", false},
    {"CREATE TABLE T (Id BIGINT PRIMARY KEY, Nome TEXT)", false},
    {"CREATE TABLE T (Id INTEGER PRIMARY KEY DESC, Nome TEXT)", false},
    {"CREATE TABLE T (Id LONG PRIMARY KEY, Nome TEXT)", false},
    {"CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)", false},
    {"CREATE TABLE T (Id INT PRIMARY KEY DEFAULT 77, Nome TEXT)", true},
};

TEST_P(WriteBackKeys, ANewRecordWithoutItsKeyIsSavedOnlyWhenTheTableFillsTheKey)
{
    for (const KeyDeclaration& declaration : kDeclarations) {
        SCOPED_TRACE(declaration.table);
        file.Run("DROP TABLE IF EXISTS T");
        file.Run(declaration.table);
        file.Run("INSERT INTO T (Id, Nome) VALUES (5, 'cinco')");
        if (!connection.Connected())
            Connect();
        auto table = MakeTable(GetParam(), connection, "T");
        table->Open();
        for (int attempt = 0; attempt < 2; ++attempt) {
            table->Append();
            table->FieldByName("Nome")->SetAsString("novo");
            const std::string refusal = Refusal([&] { table->Post(); });
            if (declaration.filled) {
                EXPECT_EQ(refusal, "");
                EXPECT_EQ(table->State(), TDataSetState::dsBrowse);
                EXPECT_FALSE(table->FieldByName("Id")->IsNull()) << "the record shows the key it was given";
                break;  // a default gives the same key twice
            }
            EXPECT_NE(refusal.find("é necessário um valor para T.Id"), std::string::npos) << refusal;
            EXPECT_EQ(table->State(), TDataSetState::dsInsert);
            table->Cancel();
        }
        const std::string rows = Rows();
        EXPECT_EQ(rows.find("<null>"), std::string::npos) << rows;
        EXPECT_EQ(rows.find("novo") != std::string::npos, declaration.filled) << rows;
        table->Close();
    }
}

TEST_P(WriteBackKeys, AKeyTheSelectLeavesOutIsLeftOnlyToATableThatFillsIt)
{
    file.Run("CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)");
    file.Run("CREATE TABLE U (Id INTEGER PRIMARY KEY, Nome TEXT)");
    file.Run("INSERT INTO T VALUES ('a', 'um')");
    Connect();
    for (const char* name : {"T", "U"}) {
        SCOPED_TRACE(name);
        TADOQuery query(nullptr);
        query.SetConnection(&connection);
        query.SetSQL(std::string("SELECT Nome FROM ") + name);
        query.Open();
        query.Append();
        query.FieldByName("Nome")->SetAsString("sem chave");
        const std::string refusal = Refusal([&] { query.Post(); });
        if (std::string(name) == "T") {
            EXPECT_NE(refusal.find("é necessário um valor para T.Id"), std::string::npos) << refusal;
            EXPECT_EQ(query.State(), TDataSetState::dsInsert);
            EXPECT_EQ(Rows(), "'a'/um");
        } else {
            EXPECT_EQ(refusal, "");
            query.Close();
            query.SetSQL("SELECT Id FROM U WHERE Nome = 'sem chave'");
            query.Open();
            EXPECT_EQ(query.Fields(0)->AsInteger(), 1);
        }
    }
}

TEST_P(WriteBackKeys, ATextKeyOfBlanksIsAValueKeptAsTypedAndNamesItsRecord)
{
    file.Run("CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)");
    file.Run("INSERT INTO T VALUES ('a', 'um')");
    Connect();
    auto table = MakeTable(GetParam(), connection, "T");
    table->Open();
    table->Append();
    table->FieldByName("Id")->SetAsString("   ");
    table->FieldByName("Nome")->SetAsString("brancos");
    table->Post();
    EXPECT_EQ(Rows(), "'a'/um '   '/brancos");
    ASSERT_TRUE(table->Locate("Nome", Variant("brancos")));
    table->Edit();
    table->FieldByName("Nome")->SetAsString("outro");
    table->Post();
    EXPECT_EQ(Rows(), "'a'/um '   '/outro");
    table->Delete();
    EXPECT_EQ(Rows(), "'a'/um");
}

// What another connection does to the last record after the dataset read it.
struct OtherChange {
    const char* name;
    const char* table;
    const char* statements;
    const char* after;  // the file's rows afterwards, touched by nobody else
};

constexpr OtherChange kChanges[] = {
    {"RemovedAndItsRowIdTaken", "CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)",
     "DELETE FROM T WHERE Id = 'c'; INSERT INTO T VALUES ('d', 'quatro')", "'a'/um 'b'/dois 'd'/quatro"},
    {"RemovedAndItsKeyTaken", "CREATE TABLE T (Id INTEGER PRIMARY KEY, Nome TEXT)",
     "DELETE FROM T WHERE Id = 3; INSERT INTO T VALUES (3, 'quatro')", "1/um 2/dois 3/quatro"},
    {"ItsValueChanged", "CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)",
     "UPDATE T SET Nome = 'mudou' WHERE Id = 'c'", "'a'/um 'b'/dois 'c'/mudou"},
    {"ItsKeyChanged", "CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)",
     "UPDATE T SET Id = 'z' WHERE Id = 'c'", "'a'/um 'b'/dois 'z'/tres"},
};

TEST_P(WriteBackKeys, AnUpdateOrDeleteOfARowNoLongerTheOneReadTouchesNothing)
{
    for (const OtherChange& change : kChanges) {
        for (const bool deleting : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (deleting ? " delete" : " update"));
            file.Run("DROP TABLE IF EXISTS T");
            file.Run(change.table);
            const bool integerKey = std::string(change.table).find("INTEGER") != std::string::npos;
            file.Run(integerKey ? "INSERT INTO T VALUES (1, 'um'), (2, 'dois'), (3, 'tres')"
                                : "INSERT INTO T VALUES ('a', 'um'), ('b', 'dois'), ('c', 'tres')");
            if (!connection.Connected())
                Connect();
            auto table = MakeTable(GetParam(), connection, "T");
            table->Open();
            table->Last();
            ASSERT_EQ(table->FieldByName("Nome")->AsString(), "tres");
            file.Run(change.statements);
            const std::string refusal = Refusal([&] {
                if (deleting) {
                    table->Delete();
                } else {
                    table->Edit();
                    table->FieldByName("Nome")->SetAsString("gravado");
                    table->Post();
                }
            });
            EXPECT_NE(refusal.find("foi alterado por outro usuário"), std::string::npos) << refusal;
            EXPECT_EQ(Rows(), change.after);
            if (table->State() != TDataSetState::dsBrowse)
                table->Cancel();
            table->Close();
        }
    }
}

TEST_P(WriteBackKeys, RecordsPostedAndReadAgainAreWrittenAgainWithoutComplaint)
{
    file.Run("CREATE TABLE T (Id VARCHAR(10) PRIMARY KEY, Nome TEXT, Total REAL, Dia DATE, Ok BOOLEAN, N INTEGER)");
    file.Run("INSERT INTO T VALUES ('a', 'um', 1, '2001-02-03', 1, 7)");
    Connect();
    auto table = MakeTable(GetParam(), connection, "T");
    table->Open();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        table->Edit();
        table->FieldByName("Total")->SetAsFloat(round == 0 ? 2 : 0.1);
        table->FieldByName("Dia")->SetAsDateTime(EncodeDate(2006, 5, 4 + round));
        table->FieldByName("N")->SetAsFloat(8);
        table->FieldByName("Ok")->SetAsBoolean(round % 2 == 0);
        table->Post();
    }
    table->Append();
    table->FieldByName("Id")->SetAsString("b");
    table->FieldByName("Total")->SetAsFloat(2.5);
    table->Post();
    table->Edit();
    table->FieldByName("Nome")->SetAsString("dois");
    table->Post();
    table->First();
    table->Delete();
    EXPECT_EQ(Rows(), "'b'/dois");
}

INSTANTIATE_TEST_SUITE_P(Datasets, WriteBackKeys, ::testing::Values(Kind::TableDataset, Kind::EngineTable),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return param.param == Kind::TableDataset ? std::string("TableDataset")
                                                                      : std::string("EngineTable");
                         });

}  // namespace
