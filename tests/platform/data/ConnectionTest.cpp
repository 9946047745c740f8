#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestDatabase.h"
#include "platform/data/connection/ADOCommand.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

TEST(ConnectionString, KeysAreCaseInsensitive)
{
    const TConnectionString parts(
        "provider=MSDASQL.1;Persist Security Info=False;USER ID=hidro;password=\"a;b\";DATA SOURCE=Chuvas PR");
    EXPECT_EQ(parts.Provider(), "MSDASQL.1");
    EXPECT_EQ(parts.DataSource(), "Chuvas PR");
    EXPECT_EQ(parts.UserId(), "hidro");
    EXPECT_EQ(parts.Password(), "a;b");
    EXPECT_EQ(parts.Value("Persist security info"), "False");
    EXPECT_FALSE(parts.Has("Mode"));
}

TEST(ConnectionString, BracedValuesComeBackWhateverTheyHold)
{
    // Values a person types: none may add or break an attribute of the string.
    for (const std::string value : {"plain", "a;Data Source=outra", "}", "{x}}", "", " lead", "d\"q'a", "C:/dados/Vazel.mdb"}) {
        const std::string text = TConnectionString::Pair("Provider", "MSDASQL") + TConnectionString::Pair("Password", value) +
                                 TConnectionString::Pair("Data Source", "Chuvas");
        const TConnectionString parts(text);
        EXPECT_EQ(parts.Password(), value) << text;
        EXPECT_EQ(parts.DataSource(), "Chuvas") << text;
    }
    EXPECT_EQ(TConnectionString::QuoteValue("a;b}c"), "{a;b}}c}");
    EXPECT_EQ(TConnectionString::QuoteValue("Vazel.mdb"), "Vazel.mdb");
}

TEST(Connection, AMissingFileFailsAndIsNotCreated)
{
    testdb::TTempFolder folder;
    const std::string missing = (folder.Path() / "Vazel.mdb").string();
    TADOConnection connection(nullptr);
    connection.SetConnectionString(testdb::TTestDatabase::ConnectionStringFor(missing));
    try {
        connection.Open();
        FAIL() << "opened a missing database";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("Vazel.mdb"), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(Connection, AFileThatIsNotADatabaseFails)
{
    testdb::TTempFolder folder;
    const auto path = folder.Path() / "texto.mdb";
    std::ofstream(path) << "isto não é um banco de dados, apenas um texto comprido o bastante para o cabeçalho";
    TADOConnection connection(nullptr);
    connection.SetConnectionString(testdb::TTestDatabase::ConnectionStringFor(path.string()));
    EXPECT_THROW(connection.Open(), EDatabaseError);
    EXPECT_FALSE(connection.Connected());
}

TEST(Connection, UnknownProviderFails)
{
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=SQLOLEDB;Data Source=x");
    EXPECT_THROW(connection.Open(), EDatabaseError);
}

TEST(Connection, AFailingStatementRaisesWithTheDatabaseMessage)
{
    testdb::TTestDatabase db;
    try {
        db.Connection().Execute("DELETE FROM Nada");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("a tabela não existe: Nada"), std::string::npos) << e.Message();
    }
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT Total FROM Nada");
    EXPECT_THROW(query.Open(), EDatabaseError);
    EXPECT_FALSE(query.Active());
    // A parameter nothing gives a value to would read as Null and match nothing.
    for (const char* sql : {"SELECT * FROM sqlite_master WHERE name = :EstacaoCodigo", "SELECT 1 WHERE 1 = ?"}) {
        try {
            db.Connection().Query(sql);
            FAIL() << sql;
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find("Parâmetro sem valor"), std::string::npos) << e.Message();
        }
    }
    // The connection stays usable.
    db.Run({"CREATE TABLE T (A Integer)"});
    EXPECT_EQ(db.Connection().Execute("INSERT INTO T VALUES (1)"), 1);
}

TEST(Connection, TransactionsCommitAndRollBack)
{
    testdb::TTestDatabase db;
    TADOConnection& c = db.Connection();
    db.Run({"CREATE TABLE T (A Integer)"});
    c.BeginTrans();
    EXPECT_TRUE(c.InTransaction());
    c.Execute("INSERT INTO T VALUES (1)");
    c.RollbackTrans();
    EXPECT_FALSE(c.InTransaction());
    c.BeginTrans();
    c.Execute("INSERT INTO T VALUES (2)");
    c.CommitTrans();
    EXPECT_THROW(c.CommitTrans(), EDatabaseError);

    TADOCommand command(nullptr);
    command.SetConnection(&c);
    EXPECT_EQ(command.Execute("UPDATE T SET A = A + 1"), 1);
    TADOQuery query(nullptr);
    query.SetConnection(&c);
    query.SetSQL("SELECT A FROM T");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("A")->AsInteger(), 3);
}

TEST(Connection, ADeletedRowLeavesNothingOfItInTheFile)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE Estacao (Codigo Integer, Nome String)", "INSERT INTO Estacao VALUES (1, 'Vazante')",
            "INSERT INTO Estacao VALUES (2, 'Fazenda Sigilosa 4711')", "INSERT INTO Estacao VALUES (3, 'Paracatu')",
            "DELETE FROM Estacao WHERE Codigo = 2"});
    db.Connection().Close();
    std::ifstream file(db.FileName(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("Paracatu"), std::string::npos);
    EXPECT_EQ(bytes.find("Sigilosa 4711"), std::string::npos);
}

TEST(Connection, ClosingClosesItsDataSets)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE T (A Integer)"});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT * FROM T");
    query.Open();
    db.Connection().Close();
    EXPECT_FALSE(query.Active());
    query.Open();  // opens the connection again
    EXPECT_TRUE(db.Connection().Connected());
}

// A statement run often is kept compiled; when its table or view is redefined in
// between (a new analysis with another number of supports), the next run must show
// the columns the table has now, in queries and in SELECT * inserts alike.
TEST(Connection, KeptStatementsFollowARedefinedTable)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE Resultado (Data Date, Apoio0 Double, Apoio1 Double)",
            "INSERT INTO Resultado VALUES (#1/1/2000#, 1, 2)",
            "CREATE TABLE Copia (Data Date, Apoio0 Double, Apoio1 Double, Extra Integer)"});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    const auto fieldsOfSelectStar = [&] {
        query.Close();
        query.SetSQL("SELECT * FROM Resultado");
        query.Open();
        return query.FieldCount();
    };
    const std::string insert = "INSERT INTO Copia SELECT * FROM Resultado";
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(fieldsOfSelectStar(), 3);
        db.Connection().Execute(insert);
    }
    db.Run({"DROP TABLE Resultado", "CREATE TABLE Resultado (Data Date, Apoio0 Double)",
            "INSERT INTO Resultado VALUES (#2/1/2000#, 5)"});
    EXPECT_EQ(fieldsOfSelectStar(), 2);
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(query.FieldByName("Apoio0")->AsFloat(), 5.0);
    EXPECT_EQ(db.Connection().Execute(insert), 1);
}
