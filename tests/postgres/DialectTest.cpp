// Access statements of every construct the system uses give, on PostgreSQL, what they
// give on a SQLite file: the same names, values and kinds of value.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ServerTest.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"
#include "tools/engine-driver/Csv.h"

namespace pgtest {
namespace {

// The rows of a query as CSV lines, headed by the field names.
std::string Rows(plat::TADOConnection& connection, const std::string& sql)
{
    plat::TADOQuery query(nullptr);
    query.SetConnection(&connection);
    query.SetSQL(sql);
    query.Open();
    std::string text;
    for (int i = 0; i < query.FieldCount(); ++i)
        text += (i ? "," : "") + query.Fields(i)->FieldName();
    text += "\n";
    for (query.First(); !query.Eof(); query.Next()) {
        for (int i = 0; i < query.FieldCount(); ++i)
            text += (i ? "," : "") + tools::CampoCsv(query.Fields(i)->Value());
        text += "\n";
    }
    return text;
}

const char* const Schema[] = {
    "CREATE TABLE Chuvas (RegistroID Counter, Importado YesNo, EstacaoCodigo Long, Data Date, Total Double, "
    "NumDias Integer, Nome Text(50))",
    "INSERT INTO Chuvas (RegistroID, Importado, EstacaoCodigo, Data, Total, NumDias, Nome) VALUES "
    "(1, 0, 100, #1/1/1990#, 100.0, 10, 'Pau d''Alho')",
    "INSERT INTO Chuvas (RegistroID, Importado, EstacaoCodigo, Data, Total, NumDias, Nome) VALUES "
    "(2, 0, 100, #2/1/1990#, 120.0, 12, 'Pau d''Alho')",
    "INSERT INTO Chuvas (RegistroID, Importado, EstacaoCodigo, Data, Total, NumDias, Nome) VALUES "
    "(3, 1, 100, #3/1/1990#, 999.0, 1, 'Pau d''Alho')",
    "INSERT INTO Chuvas (RegistroID, Importado, EstacaoCodigo, Data, Total, NumDias, Nome) VALUES "
    "(4, 0, 0200, #2/1/1990#, Null, 0, 'Serra')",
    "CREATE TABLE Resultado (Data Date, Gravar Logical, registroID double, A1 char(1), Primary Key (Data))",
    "INSERT INTO Resultado VALUES (#1/1/1990#, False, 1, '*')",
    "INSERT INTO Resultado VALUES (#12/1/1990#, True, Null, Null)",
    "CREATE VIEW Soma AS SELECT EstacaoCodigo as Codigo, Sum(Total) as SomaX FROM Chuvas GROUP BY EstacaoCodigo",
};

const char* const Queries[] = {
    // names as the CREATE TABLE wrote them, booleans, dates, Nulls
    "SELECT * FROM Resultado ORDER BY Data",
    "SELECT * FROM Soma ORDER BY Codigo",
    // IIf, the square root of a negative number, StDev, division in floating point,
    // flags compared with numbers, codes written with a leading zero
    "SELECT EstacaoCodigo, IIf(Sum(Total) > 150, 1, 0) as Grande, Sqr(Sum(Total) - 1000) as Raiz, "
    "Sqr(Sum(Total)) as R, StDev(Total) as Desvio, Count(Data) as N, 1/Count(Data) as Inverso, "
    "Sum(NumDias)/3 as Terco FROM Chuvas WHERE Importado = 0 GROUP BY EstacaoCodigo ORDER BY EstacaoCodigo",
    "SELECT Nome FROM Chuvas WHERE EstacaoCodigo = 0200",
    // a subquery in FROM without a name
    "Select *  From (SELECT EstacaoCodigo, Count(Data) as Soma FROM Chuvas GROUP BY EstacaoCodigo) Where Soma = 3",
    // dates: literals, Month, Year, Day, Min and Max, <> all
    "SELECT Month(Data) as Mes, Year(Data) as Ano, Day(Data) as Dia FROM Chuvas WHERE Data >= #2/1/1990# and "
    "Data <= #12/1/1990# ORDER BY RegistroID",
    "SELECT Min(Data) as Inicio, Max(Data) as Fim FROM Chuvas",
    "SELECT RegistroID FROM Chuvas WHERE Data <> all (SELECT Data FROM Resultado) ORDER BY RegistroID",
    // a quote in a text, compared and read back
    "SELECT DISTINCT Nome FROM Chuvas WHERE Nome = 'Pau d''Alho'",
};

class DialectTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        folder_ = std::filesystem::temp_directory_path() / ("torvane-pgdialect-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string file = (folder_ / "base.mdb").string();
        std::ofstream(file).close();
        sqlite_.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
        sqlite_.Open();
        server_.SetConnectionString(ConnectionString());
        server_.Open();
    }

    void TearDown() override
    {
        sqlite_.Close();
        server_.Close();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    std::filesystem::path folder_;
    plat::TADOConnection sqlite_{nullptr};
    plat::TADOConnection server_{nullptr};
};

TEST_F(DialectTest, EveryConstructGivesWhatItGivesOnSqlite)
{
    for (const char* statement : Schema) {
        sqlite_.Execute(statement);
        server_.Execute(statement);
    }
    for (const char* query : Queries) {
        const std::string expected = Rows(sqlite_, query);
        EXPECT_EQ(Rows(server_, query), expected) << query;
    }
    EXPECT_EQ(Rows(server_, Queries[0]), "Data,Gravar,registroID,A1\n1990-01-01,False,1,*\n1990-12-01,True,,\n");
    EXPECT_EQ(Rows(server_, Queries[2]),
              "EstacaoCodigo,Grande,Raiz,R,Desvio,N,Inverso,Terco\n"
              "100,1,,14.8323969741913,14.142135623731,2,0.5,7.33333333333333\n"
              "200,0,,,,1,1,0\n");
}

TEST_F(DialectTest, EveryTextTypeIsAStringOfAnyLength)
{
    // The driver would describe a TEXT column as a memo, which the station map leaves
    // out and the grids show otherwise; sizes are not enforced on a SQLite file either.
    const std::string longo(300, 'x');
    for (plat::TADOConnection* connection : {&sqlite_, &server_}) {
        connection->Execute("CREATE TABLE Textos (A String, B Text(5), C char(1), D Memo, E varchar(3))");
        connection->Execute("INSERT INTO Textos VALUES ('a', 'Pau d''Alho', ' ', " + plat::SqlQuote(longo) + ", '')");
        plat::TADOQuery query(nullptr);
        query.SetConnection(connection);
        query.SetSQL("SELECT * FROM Textos");
        query.Open();
        ASSERT_EQ(query.FieldCount(), 5);
        for (int i = 0; i < query.FieldCount(); ++i)
            EXPECT_EQ(query.Fields(i)->DataType(), plat::TFieldType::ftString) << i;
        EXPECT_EQ(query.FieldByName("B")->AsString(), "Pau d'Alho");
        EXPECT_EQ(query.FieldByName("C")->AsString(), " ");
        EXPECT_EQ(query.FieldByName("D")->AsString(), longo);
        EXPECT_EQ(query.FieldByName("E")->AsString(), "");
    }
}

TEST_F(DialectTest, AFailedStatementLeavesTheTransactionGoing)
{
    // The engine drops working tables that may not exist and goes on.
    server_.Execute("CREATE TABLE Correl (EstacaoCodigo String, Mes Integer)");
    server_.BeginTrans();
    EXPECT_THROW(server_.Execute("DROP TABLE Inexistente"), plat::EDatabaseError);
    server_.Execute("INSERT INTO Correl VALUES ('0100', 1)");
    server_.CommitTrans();
    EXPECT_EQ(Rows(server_, "SELECT * FROM Correl"), "EstacaoCodigo,Mes\n0100,1\n");
}

}  // namespace
}  // namespace pgtest
