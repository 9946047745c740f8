// Values that carry SQL of their own, on a server that reads a backslash in a text as an
// escape (standard_conforming_strings off, a setting some servers keep) and on one that
// does not: station names and an acronym with quotes, backslashes, a semicolon and
// comments go through the engine and through a dataset's Edit and Post and come back
// unchanged, every table still there; and a text of two statements is refused whole.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ServerTest.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/sql/Parameters.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"

namespace pgtest {
namespace {

// Each ends its literal in one reading of backslashes or the other and adds a statement.
const std::vector<std::string> kHostile = {
    "O\\'); DROP TABLE chuvas; --",
    "O\\''); DROP TABLE Estacao; --",
    "C:\\dados\\",
    "\\",
    "x'); DELETE FROM Chuvas; -- \"y\" /* z */ ;'",
    "\\\\'; DROP TABLE Entidade; /*",
    "Pau d'Alho \"Velho\" \\ {fn x} ? $1 :Nome",
};

// Whether the server reads texts as the standard says (backslashes plain) or not.
class HostileTexts : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (IsSkipped())
            return;
        // Every connection made from now on reads texts so; the next test's preparation resets it.
        Connect().Execute(std::string("ALTER DATABASE torvane SET standard_conforming_strings = ") +
                          (GetParam() ? "on" : "off"));
        const plat::TRowSet setting = Connect().Query("SHOW standard_conforming_strings");
        ASSERT_EQ(setting.Rows.size(), 1u);
        ASSERT_EQ(setting.Rows[0][0].AsString(), GetParam() ? "on" : "off");
    }

    plat::TADOConnection& Connect()
    {
        connection_ = std::make_unique<plat::TADOConnection>(nullptr);
        connection_->SetConnectionString(ConnectionString());
        connection_->Open();
        return *connection_;
    }

    static long long Count(plat::TADOConnection& connection, const std::string& table)
    {
        return connection.Query("SELECT Count(*) AS N FROM " + table).Rows.at(0).at(0).AsInt64();
    }

private:
    std::unique_ptr<plat::TADOConnection> connection_;
};

TEST_P(HostileTexts, StationNamesAndAnAcronymGoThroughTheEngineUnchanged)
{
    plat::TADOConnection& connection = Connect();
    std::istringstream lines(
        ReadFile(std::string(TORVANE_SOURCE_DIR) + "/tests/tools/engine-driver/fixtures/exemplo.sql"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.rfind("--", 0) != 0)
            connection.Execute(line.substr(0, line.find_last_of(';')));
    const long long rows = Count(connection, "Chuvas");
    const std::string arguments = "correlate --level 1 --station 100 --candidates 200,300 --from 1990-01-01"
                                  " --to 1990-10-01 --type 0 --lat -20 --lon -45 --dsn " +
                                  std::string(DataSource);
    for (std::size_t k = 0; k < kHostile.size(); ++k) {
        const std::string& name = kHostile[k];
        const std::string& other = kHostile[(k + 1) % kHostile.size()];
        const std::string& acronym = kHostile[(k + 2) % kHostile.size()];
        // One name written bound, the other and the acronym as literals of the connection's dialect.
        plat::TParameters values;
        values.CreateParameter("Nome", plat::TFieldType::ftString).SetValue(plat::Variant(name));
        connection.Execute("UPDATE Estacao SET Nome = :Nome WHERE Codigo = 200", values);
        connection.Execute("UPDATE Estacao SET Nome = " + plat::SqlQuote(other) + " WHERE Codigo = 300");
        connection.Execute("UPDATE Entidade SET Sigla = " + plat::SqlQuote(acronym));

        const Output run = RunCommand(std::string(TORVANE_ENGINE_EXE) + " " + arguments);
        EXPECT_EQ(run.Status, 0) << name << "\n" << run.Errors;
        const plat::TRowSet apoios =
            connection.Query("SELECT EstacaoCodigo, Nome, Entidade FROM Apoios ORDER BY EstacaoCodigo");
        ASSERT_EQ(apoios.Rows.size(), 2u) << name;
        EXPECT_EQ(apoios.Rows[0][1].AsString(), name);
        EXPECT_EQ(apoios.Rows[1][1].AsString(), other);
        EXPECT_EQ(apoios.Rows[0][2].AsString(), acronym);  // station 300's entity is not registered
        const plat::TRowSet estacoes = connection.Query("SELECT Nome FROM Estacao WHERE Codigo >= 200 ORDER BY Codigo");
        ASSERT_EQ(estacoes.Rows.size(), 2u);
        EXPECT_EQ(estacoes.Rows[0][0].AsString(), name);
        EXPECT_EQ(estacoes.Rows[1][0].AsString(), other);
        EXPECT_EQ(Count(connection, "Chuvas"), rows) << name;
        EXPECT_EQ(Count(connection, "Entidade"), 1) << name;
    }
}

TEST_P(HostileTexts, NamesWrittenThroughADataSetComeBackUnchanged)
{
    plat::TADOConnection& connection = Connect();
    for (const char* statement :
         {"CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
          "CREATE TABLE Chuva (EstacaoCodigo Integer, Total Double)", "INSERT INTO Estacao VALUES (100, 'Ponte')",
          "INSERT INTO Chuva VALUES (100, 12.5)"})
        connection.Execute(statement);
    // The write-back binds its values, so a name comes back as it was written whether the
    // server reads a backslash as an escape or not, and no statement of its own runs.
    int code = 100;
    for (const std::string& name : kHostile) {
        try {
            plat::TADOQuery query(nullptr);
            query.SetConnection(&connection);
            query.SetSQL("SELECT Codigo, Nome FROM Estacao WHERE Codigo = 100");
            query.Open();
            ASSERT_EQ(query.RecordCount(), 1);
            query.Edit();
            query.FieldByName("Nome")->SetAsString(name);
            query.Post();
            query.Close();

            plat::TADOTable table(nullptr);
            table.SetConnection(&connection);
            table.SetTableName("Estacao");
            table.Open();
            table.Append();
            table.FieldByName("Codigo")->SetAsInteger(++code);
            table.FieldByName("Nome")->SetAsString(name);
            table.Post();
            table.Close();
        } catch (const plat::EDatabaseError& e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
        EXPECT_EQ(Count(connection, "Chuva"), 1) << name;
        EXPECT_EQ(connection.Query("SELECT Nome FROM Estacao WHERE Codigo = 100").Rows.size(), 1u) << name;
        const plat::TRowSet back =
            connection.Query("SELECT Nome FROM Estacao WHERE Codigo = 100 OR Codigo = " + std::to_string(code));
        ASSERT_EQ(back.Rows.size(), 2u) << name;
        EXPECT_EQ(back.Rows[0][0].AsString(), name);
        EXPECT_EQ(back.Rows[1][0].AsString(), name);
    }
}

TEST_P(HostileTexts, ATextOfTwoStatementsIsRefusedWhole)
{
    plat::TADOConnection& connection = Connect();
    connection.Execute("CREATE TABLE Chuva (EstacaoCodigo Integer, Nome String)");
    connection.Execute("INSERT INTO Chuva VALUES (100, 'a; b')");
    for (const std::string& text :
         {std::string("INSERT INTO Chuva VALUES (200, 'x'); DELETE FROM Chuva"),
          std::string("DELETE FROM Chuva WHERE Nome = 'x' /* ; */ ; DROP TABLE Chuva"),
          "UPDATE Chuva SET Nome = " + plat::SqlQuote("\\") + "; DROP TABLE Chuva"}) {
        try {
            connection.Execute(text);
            ADD_FAILURE() << "ran: " << text;
        } catch (const plat::EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("Mais de uma instrução na SQL"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Count(connection, "Chuva"), 1) << text;
    }
    // One statement with a closing semicolon, a comment, or a semicolon inside a text is one.
    EXPECT_EQ(connection.Execute("UPDATE Chuva SET Nome = 'c; d' WHERE EstacaoCodigo = 100;  -- fim"), 1);
    EXPECT_EQ(connection.Execute("UPDATE Chuva SET Nome = " + plat::SqlQuote("e\\'; f") + " /* ; x */ ;"), 1);
    EXPECT_EQ(connection.Query("SELECT Nome FROM Chuva").Rows.at(0).at(0).AsString(), "e\\'; f");
}

// The server's own quotes and comments hide a ";" from a reader that knows only the
// standard's: a dollar quote, bare or tagged, an E'' text whose backslash escapes the
// quote whatever the setting, a text continued on a new line in the first one's kind, a
// nested comment, and a comment a carriage return ends. Each text is refused whole when
// it reaches the server as written (the backend's Execute and Query); through the
// translation, read as Access SQL reads it, it fails or runs its one statement. Chuva is
// there after every one.
TEST_P(HostileTexts, ATextOfTwoStatementsInPostgresOwnQuotesIsRefusedWhole)
{
    plat::TADOConnection& connection = Connect();
    connection.Execute("CREATE TABLE Chuva (EstacaoCodigo Integer, Nome String)");
    connection.Execute("INSERT INTO Chuva VALUES (100, 'a; b')");
    const std::string drop = "; DROP TABLE Chuva; --'";
    const std::vector<std::string> texts = {
        "SELECT Nome FROM Chuva WHERE Nome = $$'$$" + drop,
        "SELECT Nome FROM Chuva WHERE Nome = $q$'$q$" + drop,
        "SELECT Nome FROM Chuva WHERE Nome = $q$$$'$q$" + drop,
        "SELECT Nome FROM Chuva WHERE Nome = E'\\''" + drop,
        "SELECT Nome FROM Chuva WHERE Nome = E'a'\n'\\''" + drop,
        "SELECT Nome FROM Chuva /* /* */ ' */ " + drop,
        "SELECT Nome FROM Chuva -- nota\r; DROP TABLE Chuva",
    };
    const auto refused = [&](const std::string& text, const std::function<void()>& run, bool byTheCheck) {
        try {
            run();
            if (byTheCheck)
                ADD_FAILURE() << "ran: " << text;
        } catch (const plat::EDatabaseError& e) {
            if (byTheCheck) {
                EXPECT_NE(std::string(e.what()).find("Mais de uma instrução na SQL"), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(Count(connection, "Chuva"), 1) << text;
    };
    for (const std::string& text : texts) {
        refused(text, [&] { connection.Backend().Execute(text); }, true);
        refused(text, [&] { connection.Backend().Query(text); }, true);
        refused(text, [&] { connection.Execute(text); }, false);
        refused(text, [&] { connection.Query(text); }, false);
    }
    // Such quotes holding a ";" and nothing after it are one statement.
    EXPECT_EQ(connection.Backend().Query("SELECT $q$a; b$q$ AS x, $$;$$ AS y /* /* ; */ ; */ ;").Rows.size(), 1u);
    EXPECT_EQ(connection.Backend().Query("SELECT E'\\';' AS x;").Rows.at(0).at(0).AsString(), "';");
}

// The connection may switch the server's reading of a backslash at any time, by a SET of
// its own or by set_config inside a query, and the check must hold after each switch: a
// text that ends its first text early in one reading and adds a statement is refused on
// every path that takes it as written, whatever the setting was when the connection
// was made; through the translation it runs as its one SELECT. Chuva is there after each.
TEST_P(HostileTexts, ATextOfTwoStatementsIsRefusedAfterTheConnectionSwitchesTheBackslashReading)
{
    plat::TADOConnection& connection = Connect();
    connection.Execute("CREATE TABLE Chuva (EstacaoCodigo Integer, Nome String)");
    connection.Execute("INSERT INTO Chuva VALUES (100, 'a; b')");
    const std::string text = "SELECT '\\', '; DROP TABLE Chuva; --'";
    const struct {
        std::function<void()> set;
        const char* reading;
    } switches[] = {
        {[&] { connection.Execute("SET standard_conforming_strings = off"); }, "off"},
        {[&] { connection.Execute("SET standard_conforming_strings = on"); }, "on"},
        {[&] { connection.Backend().Query("SELECT set_config('standard_conforming_strings', 'off', false)"); }, "off"},
        {[&] { connection.Backend().Query("SELECT set_config('standard_conforming_strings', 'on', false)"); }, "on"},
    };
    for (const auto& change : switches) {
        change.set();
        ASSERT_EQ(connection.Query("SHOW standard_conforming_strings").Rows.at(0).at(0).AsString(), change.reading);
        const std::vector<std::pair<const char*, std::function<void()>>> paths = {
            {"Backend().Execute", [&] { connection.Backend().Execute(text); }},
            {"Backend().Query", [&] { connection.Backend().Query(text); }},
            {"Backend().ExecuteBound", [&] { connection.Backend().ExecuteBound(text, {}); }},
            {"Backend().QueryBound", [&] { connection.Backend().QueryBound(text, {}); }},
        };
        for (const auto& [path, run] : paths) {
            try {
                run();
                ADD_FAILURE() << path << " ran it with the reading " << change.reading;
            } catch (const plat::EDatabaseError& e) {
                EXPECT_EQ(std::string(e.what()), "Mais de uma instrução na SQL [" + text + "]") << path;
            }
            ASSERT_EQ(Count(connection, "Chuva"), 1) << path << ", reading " << change.reading;
        }
        // Access SQL reads the backslash as a character; the translation keeps it one.
        const plat::TRowSet row = connection.Query(text);
        ASSERT_EQ(row.Rows.size(), 1u);
        EXPECT_EQ(row.Rows[0][0].AsString(), "\\");
        EXPECT_EQ(row.Rows[0][1].AsString(), "; DROP TABLE Chuva; --");
        connection.Execute(text);
        EXPECT_EQ(Count(connection, "Chuva"), 1) << change.reading;
    }
}

INSTANTIATE_TEST_SUITE_P(Server, HostileTexts, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& setting) {
    return setting.param ? std::string("StandardStrings") : std::string("BackslashEscapes");
});

}  // namespace
}  // namespace pgtest
