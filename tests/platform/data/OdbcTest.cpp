// An ODBC data source served by the SQLite ODBC driver, set up in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TestDatabase.h"
#include "platform/data/ADODataSet.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

const char* const SqliteOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

}  // namespace

TEST(Odbc, ListsTheDataSourceAndQueriesThroughIt)
{
    if (!std::filesystem::exists(SqliteOdbcDriver))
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
    std::ofstream(folder.Path() / "odbcinst.ini") << "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver="
                                                   << SqliteOdbcDriver << "\n";
    // A second source whose name is longer than the driver manager's short name buffer.
    const std::string longName = "Postos Pluviometricos da Bacia do Rio Iguacu";
    std::ofstream(folder.Path() / "odbc.ini") << "[TorvaneTeste]\nDriver=SQLite3\nDatabase=" << database.string()
                                              << "\n[" << longName << "]\nDriver=SQLite3\nDatabase="
                                              << database.string() << "\n";
    setenv("ODBCSYSINI", folder.Path().c_str(), 1);
    setenv("ODBCINI", (folder.Path() / "odbc.ini").c_str(), 1);

    const std::vector<std::string> names = ListOdbcDataSources();
    EXPECT_NE(std::find(names.begin(), names.end(), "TorvaneTeste"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), longName), names.end());

    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=MSDASQL.1;Persist Security Info=False;User ID=hidro;Password=segredo;"
                                   "Data Source=TorvaneTeste");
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
    unsetenv("ODBCSYSINI");
    unsetenv("ODBCINI");
}
