// An ODBC data source served by the SQLite ODBC driver, set up in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestDatabase.h"
#include "tests/platform/data/OdbcSource.h"
#include "platform/data/ADODataSet.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

TEST(Odbc, ListsTheDataSourceAndQueriesThroughIt)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    testdb::TTempFolder folder;
    const auto database = folder.Path() / "chuvas.db";
    {
        testdb::TTestDatabase source;  // build the data with our own connection, then copy the file
        source.Run({"CREATE TABLE Estacao (Codigo Integer, Nome String, Altitude Double, Primary Key (Codigo))",
                    "INSERT INTO Estacao VALUES (100, 'Foz do Areia', 620.5)",
                    "INSERT INTO Estacao VALUES (200, 'Ponte d''Água', 801)"});
        source.Connection().Close();
        std::filesystem::copy_file(source.FileName(), database);
    }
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
    const auto database = folder.Path() / "chuvas.db";
    {
        testdb::TTestDatabase source;
        source.Run({"CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
                    "INSERT INTO Estacao VALUES (2549006, 'Foz do Areia')",
                    "INSERT INTO Estacao VALUES (25490061, 'Ponte; Nova')"});
        source.Connection().Close();
        std::filesystem::copy_file(source.FileName(), database);
    }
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
