// Values and names that carry SQL of their own: quotes, a semicolon and comments must
// reach the database as the text they are and never as statements.
#include <gtest/gtest.h>

#include <string>

#include "TestDatabase.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

// Ends the literal, adds a statement and comments the rest out, in both comment styles.
const std::string kHostile = "x'); DELETE FROM Estacoes; -- \"y\" /* z */ ;'";

class SqlQuotingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Run({"CREATE TABLE Estacoes (Codigo String, Nome String, Primary Key (Codigo))",
                "INSERT INTO Estacoes VALUES ('0100', 'Ponte')", "INSERT INTO Estacoes VALUES ('0200', 'Serra')"});
    }
    int Count(const std::string& where = "")
    {
        TADOQuery query(nullptr);
        query.SetConnection(&db.Connection());
        query.SetSQL("SELECT Count(*) AS N FROM Estacoes" + where);
        query.Open();
        return query.FieldByName("N")->AsInteger();
    }
    testdb::TTestDatabase db;
};

}  // namespace

TEST_F(SqlQuotingTest, AHostileTextWrittenThroughADataSetComesBackUnchanged)
{
    TADOTable table(nullptr);
    table.SetConnection(&db.Connection());
    table.SetTableName("Estacoes");
    table.Open();
    // As a new row's key and text, then as the key an edit and a delete find the row by.
    table.Append();
    table.FieldByName("Codigo")->SetAsString(kHostile);
    table.FieldByName("Nome")->SetAsString(kHostile);
    table.Post();
    ASSERT_TRUE(table.Locate("Codigo", Variant(kHostile)));
    table.Edit();
    table.FieldByName("Nome")->SetAsString(kHostile + "2");
    table.Post();
    table.Close();
    EXPECT_EQ(Count(), 3);

    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT Codigo, Nome FROM Estacoes WHERE Nome <> 'Ponte' AND Nome <> 'Serra'");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("Codigo")->AsString(), kHostile);
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), kHostile + "2");
    query.Close();

    table.Open();
    ASSERT_TRUE(table.Locate("Codigo", Variant(kHostile)));
    table.Delete();
    EXPECT_EQ(Count(), 2);
}

TEST_F(SqlQuotingTest, ATextOfTwoStatementsIsRefusedWhole)
{
    // Neither the first statement runs nor is the second dropped without a word.
    EXPECT_THROW(db.Connection().Execute("INSERT INTO Estacoes VALUES ('0300', 'Rio'); DELETE FROM Estacoes"),
                 EDatabaseError);
    EXPECT_EQ(Count(), 2);
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT * FROM Estacoes; DELETE FROM Estacoes");
    EXPECT_THROW(query.Open(), EDatabaseError);
    EXPECT_EQ(Count(), 2);
    // One statement with a closing semicolon or a trailing comment is still one.
    EXPECT_EQ(db.Connection().Execute("UPDATE Estacoes SET Nome = 'Ponte Nova' WHERE Codigo = '0100';  -- fim"), 1);
    EXPECT_EQ(Count(" WHERE Nome = 'Ponte Nova'"), 1);
}

TEST_F(SqlQuotingTest, ABracketedNameKeepsItsDoubleQuote)
{
    EXPECT_EQ(TranslateSql("SELECT [a\"b] FROM [t\"\"]", SqliteDialect()).Text, "SELECT \"a\"\"b\" FROM \"t\"\"\"\"\"");
    db.Run({"CREATE TABLE [Pesos \"novos\"] ([a\"b] Integer)", "INSERT INTO [Pesos \"novos\"] VALUES (7)"});
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT [a\"b] FROM [Pesos \"novos\"]");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.Fields(0)->FieldName(), "a\"b");
    EXPECT_EQ(query.Fields(0)->AsInteger(), 7);
}
