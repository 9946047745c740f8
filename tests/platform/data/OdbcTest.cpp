// An ODBC data source served by the SQLite ODBC driver, set up in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sqlite3.h>

#include "TestDatabase.h"
#include "tests/platform/data/OdbcSource.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

// chuvas.db in folder, holding what statements make: built with our own connection, then
// copied, so the driver finds a file no connection of ours holds open.
std::filesystem::path SourceDatabase(const testdb::TTempFolder& folder, const std::vector<std::string>& statements)
{
    const auto database = folder.Path() / "chuvas.db";
    testdb::TTestDatabase source;
    source.Run(statements);
    source.Connection().Close();
    std::filesystem::copy_file(source.FileName(), database);
    return database;
}

}  // namespace

TEST(Odbc, ListsTheDataSourceAndQueriesThroughIt)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = SourceDatabase(
        folder, {"CREATE TABLE Estacao (Codigo Integer, Nome String, Altitude Double, Primary Key (Codigo))",
                 "INSERT INTO Estacao VALUES (100, 'Foz do Areia', 620.5)",
                 "INSERT INTO Estacao VALUES (200, 'Ponte d''Água', 801)"});
    testdb::TOdbcSource odbc("TorvaneLista", database);
    // A second source whose name is longer than the driver manager's short name buffer.
    const std::string longName = "Postos Pluviometricos da Bacia do Rio Iguacu";
    odbc.Add(longName, database);

    const std::vector<std::string> names = ListOdbcDataSources();
    EXPECT_NE(std::find(names.begin(), names.end(), "TorvaneLista"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), longName), names.end());

    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL.1;Persist Security Info=False;User ID=hidro;Password=segredo;"
                                   "Data Source=TorvaneLista");
    connection.Open();
    TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL("SELECT Codigo, Nome, Altitude FROM Estacao WHERE Codigo >= 0100 ORDER BY Codigo");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("Codigo")->AsInteger(), 100);
    EXPECT_DOUBLE_EQ(query.FieldByName("Altitude")->AsFloat(), 620.5);
    query.Next();
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Ponte d'Água");
    EXPECT_EQ(connection.Execute("UPDATE Estacao SET Altitude = Altitude / 2 WHERE Codigo = 200"), 1);

    // Written back by the primary key the driver reports.
    query.Close();
    query.SetSQL("SELECT * FROM Estacao WHERE Codigo = 200");
    query.Open();
    EXPECT_DOUBLE_EQ(query.FieldByName("Altitude")->AsFloat(), 400.5);
    query.Edit();
    query.FieldByName("Nome")->SetAsString("Ponte Nova");
    query.Post();
    query.Close();
    query.Open();
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Ponte Nova");

    TADOConnection missing(nullptr);
    missing.SetConnectionString("Provider=MSDASQL;Data Source=NaoExiste");
    EXPECT_THROW(missing.Open(), EDatabaseError);
}

TEST(Odbc, BindsQueryParametersThroughTheDriver)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = SourceDatabase(
        folder, {"CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
                 "INSERT INTO Estacao VALUES (2549006, 'Foz do Areia')",
                 "INSERT INTO Estacao VALUES (25490061, 'Ponte; Nova')"});
    testdb::TOdbcSource odbc("TorvaneParametros", database);
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=TorvaneParametros");
    TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL("SELECT Nome FROM Estacao WHERE Codigo = :Codigo OR Nome = :Nome");
    query.Parameters().ParamByName("Codigo").SetDataType(TFieldType::ftInteger);
    query.Parameters().ParamByName("Codigo").SetValue("25490061");
    query.Parameters().ParamByName("Nome").SetDataType(TFieldType::ftString);
    query.Parameters().ParamByName("Nome").SetValue("x' OR '1'='1");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Ponte; Nova");

    query.SetSQL("DELETE FROM Estacao WHERE Nome = :Nome");
    query.Parameters().ParamByName("Nome").SetValue("Foz do Areia");
    EXPECT_EQ(query.ExecSQL(), 1);
    EXPECT_EQ(connection.Query("SELECT count(*) FROM Estacao").Rows[0][0].AsInteger(), 1);
}

// The engine's statements on a SQLite data source use the Access functions the
// program gives its own SQLite connections; the driver's connection has them too.
TEST(Odbc, ASqliteSourceRunsTheAccessFunctionsOfTheStatements)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = SourceDatabase(folder, {"CREATE TABLE Chuva (Data DateTime, Total Double)",
                                                  "INSERT INTO Chuva VALUES (#3/1/1990#, 10)",
                                                  "INSERT INTO Chuva VALUES (#4/1/1990#, 20)",
                                                  "INSERT INTO Chuva VALUES (#12/31/1991#, 60)"});
    testdb::TOdbcSource odbc("TorvaneFuncoes", database);
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=TorvaneFuncoes");
    connection.Open();
    const auto linhas = connection.Query("SELECT StDev(Total), Sqr(Max(Total) + 4), Sum(Month(Data)), "
                                         "Max(Year(Data)), Max(Day(Data)) FROM Chuva")
                            .Rows;
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_NEAR(linhas[0][0].AsDouble(), std::sqrt(700.0), 1e-9);
    EXPECT_DOUBLE_EQ(linhas[0][1].AsDouble(), 8.0);
    EXPECT_EQ(linhas[0][2].AsInteger(), 19);
    EXPECT_EQ(linhas[0][3].AsInteger(), 1991);
    EXPECT_EQ(linhas[0][4].AsInteger(), 31);
}

TEST(Odbc, ATextOfTwoStatementsIsRefusedWhole)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = SourceDatabase(
        folder, {"CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
                 "INSERT INTO Estacao VALUES (100, 'Ponte; Nova')"});
    testdb::TOdbcSource odbc("TorvaneUmaInstrucao", database);
    // The same texts on the file itself and through the driver: the same refusal.
    for (const std::string& connectionString :
         {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + database.string(),
          std::string("Provider=MSDASQL;Data Source=TorvaneUmaInstrucao")}) {
        TADOConnection connection(nullptr);
        connection.SetConnectionString(connectionString);
        connection.Open();
        const auto count = [&] { return connection.Query("SELECT count(*) FROM Estacao").Rows[0][0].AsInteger(); };
        for (const std::string text : {"INSERT INTO Estacao VALUES (200, 'Rio'); DELETE FROM Estacao",
                                       "DELETE FROM Estacao WHERE Codigo = 300 /* ; */ ; DROP TABLE Estacao",
                                       "SELECT * FROM Estacao;; SELECT 1"}) {
            try {
                connection.Execute(text);
                ADD_FAILURE() << connectionString << " ran: " << text;
            } catch (const EDatabaseError& e) {
                EXPECT_NE(std::string(e.what()).find("Mais de uma instrução na SQL ["), std::string::npos) << e.what();
            }
            EXPECT_EQ(count(), 1) << connectionString << ": " << text;
        }
        TADOQuery query(nullptr);
        query.SetConnection(&connection);
        query.SetSQL("SELECT * FROM Estacao; DELETE FROM Estacao");
        EXPECT_THROW(query.Open(), EDatabaseError) << connectionString;
        EXPECT_EQ(count(), 1) << connectionString;
        // A ";" in a text ends nothing (the SQLite driver itself takes any other ";", even one
        // in a comment, for a second statement).
        EXPECT_EQ(connection.Execute("UPDATE Estacao SET Nome = 'a; b' WHERE Codigo = 100"), 1) << connectionString;
        EXPECT_EQ(connection.Query("SELECT Nome FROM Estacao").Rows[0][0].AsString(), "a; b") << connectionString;
    }
}

// What each column kind the SQLite ODBC driver reports becomes: the declared types
// of the demo base (Access names), the usual SQL names, and an expression column
// without a declared type, whose kind comes from its values.
TEST(Odbc, EachColumnKindTheDriverReportsBecomesItsFieldKind)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    struct Caso {
        const char* declarado;
        const char* valor;
        TFieldType tipo;
    };
    const Caso casos[] = {
        {"Text(50)", "'Ribeirão das Pedras'", TFieldType::ftString},
        {"VARCHAR(20)", "'Usina'", TFieldType::ftString},
        {"NVARCHAR(20)", "'Usina'", TFieldType::ftString},
        {"CHAR(2)", "'SP'", TFieldType::ftString},
        {"TEXT", "'texto livre'", TFieldType::ftString},
        {"String", "'texto'", TFieldType::ftString},
        {"Memo", "'um texto longo'", TFieldType::ftMemo},
        {"Date", "'1971-01-01'", TFieldType::ftDateTime},
        {"DATETIME", "'1971-01-01 10:30:00'", TFieldType::ftDateTime},
        {"TIMESTAMP", "'1971-01-01 10:30:00'", TFieldType::ftDateTime},
        {"Long", "2549006", TFieldType::ftInteger},
        {"Integer", "7", TFieldType::ftInteger},
        {"Byte", "3", TFieldType::ftInteger},
        {"Counter", "12", TFieldType::ftInteger},
        {"BIGINT", "25490061000", TFieldType::ftLargeint},
        {"Double", "620.5", TFieldType::ftFloat},
        {"REAL", "1.25", TFieldType::ftFloat},
        {"NUMERIC(10,2)", "3.5", TFieldType::ftFloat},
        {"YesNo", "1", TFieldType::ftBoolean},
        {"BLOB", "x'0102'", TFieldType::ftBlob},
        {"VARCHAR(10)", "'1971-01-01'", TFieldType::ftString},  // a table's text stays text
    };
    testdb::TTempFolder folder;
    const auto database = folder.Path() / "tipos.db";
    std::string criacao = "CREATE TABLE Tipos (";
    std::string valores = "INSERT INTO Tipos VALUES (";
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        criacao += (i ? ", c" : "c") + std::to_string(i) + " " + casos[i].declarado;
        valores += (i ? ", " : "") + std::string(casos[i].valor);
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        for (const std::string& sql : {criacao + ")", valores + ")"})
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    testdb::TOdbcSource odbc("TorvaneTipos", database);
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=TorvaneTipos");
    connection.Open();
    TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL("SELECT *, Min(c7) AS Inicio, c0 || '!' AS Juntos FROM Tipos");
    query.Open();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].declarado);
        EXPECT_EQ(static_cast<int>(query.Fields(static_cast<int>(i))->DataType()), static_cast<int>(casos[i].tipo));
    }
    EXPECT_EQ(query.FieldByName("c0")->AsString(), "Ribeirão das Pedras");
    EXPECT_EQ(query.FieldByName("c7")->AsDateTime(), EncodeDate(1971, 1, 1));
    EXPECT_DOUBLE_EQ(query.FieldByName("c8")->AsDateTime().Value,
                     EncodeDate(1971, 1, 1).Value + EncodeTime(10, 30, 0, 0).Value);
    EXPECT_TRUE(query.FieldByName("c18")->AsBoolean());
    // Min over a date column has no declared type: its values say it is a date.
    EXPECT_EQ(static_cast<int>(query.FieldByName("Inicio")->DataType()), static_cast<int>(TFieldType::ftDateTime));
    EXPECT_EQ(query.FieldByName("Inicio")->AsDateTime(), EncodeDate(1971, 1, 1));
    EXPECT_EQ(static_cast<int>(query.FieldByName("Juntos")->DataType()), static_cast<int>(TFieldType::ftString));
    EXPECT_EQ(query.FieldByName("Juntos")->AsString(), "Ribeirão das Pedras!");
}

// A picture posted through the driver goes as bytes, not as text that would end at
// its first zero byte: the file holds a blob of every byte, and a read through the
// driver gives them back.
TEST(Odbc, APostedBlobGoesAsBytesAndComesBackWhole)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database =
        SourceDatabase(folder, {"CREATE TABLE Foto (Codigo Integer, Imagem BLOB, Primary Key (Codigo))",
                                "INSERT INTO Foto VALUES (1, NULL)"});
    testdb::TOdbcSource odbc("TorvaneBlob", database);
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=TorvaneBlob");
    TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL("SELECT * FROM Foto");
    query.Open();
    ASSERT_EQ(static_cast<int>(query.FieldByName("Imagem")->DataType()), static_cast<int>(TFieldType::ftBlob));
    std::string bytes("BM\0\0\x01\xff\0x", 8);
    bytes += std::string(5000, '\0') + "fim";
    query.Edit();
    query.FieldByName("Imagem")->SetValue(Variant(bytes));
    query.Post();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(Imagem), Imagem FROM Foto WHERE Codigo = 1", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "blob");
    const std::string stored(static_cast<const char*>(sqlite3_column_blob(statement, 1)),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(stored, bytes);

    query.Close();
    query.Open();
    EXPECT_EQ(query.FieldByName("Imagem")->Value().AsString(), bytes) << "read back through the driver";
}

// A new record left without its key, through the driver: the driver's column
// attributes say which key the file fills (the rowid's alias, a default), and any
// other is refused before anything is written.
TEST(Odbc, ANewRecordWithoutItsKeyIsSavedOnlyWhenTheDriverSaysTheTableFillsIt)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = folder.Path() / "chaves.db";
    struct Key {
        const char* table;
        bool filled;
    };
    const Key keys[] = {{"A (Id INTEGER PRIMARY KEY, Nome TEXT)", true},
                        {"B (Id INT PRIMARY KEY, Nome TEXT)", false},
                        {"C (Id BIGINT PRIMARY KEY, Nome TEXT)", false},
                        {"D (Id VARCHAR(10) PRIMARY KEY, Nome TEXT)", false},
                        {"E (Id INT PRIMARY KEY DEFAULT 7, Nome TEXT)", true}};
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    for (const Key& key : keys)
        ASSERT_EQ(sqlite3_exec(db, (std::string("CREATE TABLE ") + key.table).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    sqlite3_close(db);
    testdb::TOdbcSource odbc("TorvaneChaves", database);
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL;Data Source=TorvaneChaves");
    connection.Open();
    for (const Key& key : keys) {
        const std::string table(1, key.table[0]);
        SCOPED_TRACE(table);
        EXPECT_EQ(connection.Backend().FillsColumn(table, "Id"), key.filled);
        TADOQuery query(nullptr);
        query.SetConnection(&connection);
        query.SetSQL("SELECT * FROM " + table);
        query.Open();
        query.Append();
        query.FieldByName("Nome")->SetAsString("novo");
        std::string refusal;
        try {
            query.Post();
        } catch (const EDatabaseError& e) {
            refusal = e.Message();
        }
        EXPECT_EQ(refusal.empty(), key.filled) << refusal;
        const TRowSet rows = connection.Backend().Query("SELECT count(*), count(Id) FROM " + table);
        EXPECT_EQ(rows.Rows.at(0).at(0).AsInteger(), key.filled ? 1 : 0);
        EXPECT_EQ(rows.Rows.at(0).at(1).AsInteger(), key.filled ? 1 : 0);
    }
}
