#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/sql/OneStatement.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/SqlTranslationCases.h"

using namespace plat;

using sqltest::ExpectTranslations;
using sqltest::Sqlite;

TEST(SqlTranslator, RewritesEachAccessConstructForSqlite)
{
    ExpectTranslations({
        // date literals, month first, with or without leading zeros, with a time
        {"SELECT * FROM Chuva WHERE Data >= #1/31/2004# and Data <= #12/1/2004#",
         "SELECT * FROM Chuva WHERE Data >= '2004-01-31' and Data <= '2004-12-01'"},
        {"WHERE ((Chuvas.Data)= #03/05/2004#)", "WHERE ((Chuvas.Data)= '2004-03-05')"},
        {"VALUES (#12/31/2004 10:05:00#)", "VALUES ('2004-12-31 10:05:00')"},
        // every division in floating point
        {"(Sum(T.TotalX)*Sum(T.TotalX))*(1/(Count(T.Data)))", "(Sum(T.TotalX)*Sum(T.TotalX))*(1 * 1.0 /(Count(T.Data)))"},
        // <> all (subquery)
        {"and Q.Data <> all (Select Data From Chuva D)", "and Q.Data NOT IN (Select Data From Chuva D)"},
        // boolean literals
        {"VALUES (1, Null, False, True)", "VALUES (1, Null, 0, 1)"},
        // bracketed names and Access "text"
        {"SELECT [Nome Longo] FROM T WHERE A = \"it's\"", "SELECT \"Nome Longo\" FROM T WHERE A = 'it''s'"},
        // texts and comments are left alone
        {"SELECT 'a / b #1/1/2000# True' FROM T", "SELECT 'a / b #1/1/2000# True' FROM T"},
        // functions registered under their Access names keep them
        {"SELECT Sqr(x), StDev(T.TotalY), MONTH(E.Data) FROM T", "SELECT Sqr(x), StDev(T.TotalY), MONTH(E.Data) FROM T"},
    }, SqliteDialect());
}

TEST(SqlTranslator, MapsTheColumnTypesOfCreateTable)
{
    EXPECT_EQ(Sqlite("CREATE TABLE Chuva  (EstacaoCodigo Integer, Data Date, Total Double, NumDiasDeChuva Integer, "
                     "NivelConsistencia integer,BruCons Double, RegistroID Integer, Primary Key (EstacaoCodigo, Data, "
                     "NivelConsistencia))"),
              "CREATE TABLE Chuva  (EstacaoCodigo INTEGER, Data DATE, Total REAL, NumDiasDeChuva INTEGER, "
              "NivelConsistencia INTEGER,BruCons REAL, RegistroID INTEGER, Primary Key (EstacaoCodigo, Data, "
              "NivelConsistencia))");
    EXPECT_EQ(Sqlite("Create Table X (A char(1), B Text(50), C Memo, D String, E Logical, F YesNo, G Bit, H Boolean, "
                     "I Single, J Currency, K Long, L Byte, M DateTime, N Counter)"),
              "Create Table X (A TEXT, B TEXT, C TEXT, D TEXT, E BOOLEAN, F BOOLEAN, G BOOLEAN, H BOOLEAN, "
              "I REAL, J REAL, K INTEGER, L INTEGER, M DATETIME, N INTEGER PRIMARY KEY AUTOINCREMENT)");
    // A temporary table is made like any other, in both dialects.
    const TTranslation temporaria = TranslateSql(
        "CREATE TEMPORARY TABLE Copia (Codigo Integer, Data Date, Total Double, Nome String)", PostgresDialect());
    EXPECT_EQ(temporaria.Text,
              "CREATE TEMPORARY TABLE Copia (Codigo INTEGER, Data DATE, Total DOUBLE PRECISION, Nome VARCHAR)");
    EXPECT_EQ(temporaria.CreatedName, "Copia");
    EXPECT_EQ(temporaria.CreatedColumns, (std::vector<std::string>{"Codigo", "Data", "Total", "Nome"}));
    EXPECT_EQ(Sqlite("create temp table Copia (Data Date, Flag YesNo)"), "create temp table Copia (Data DATE, Flag BOOLEAN)");
}

TEST(SqlTranslator, NotesInsertSelectAndSingleTableSelects)
{
    const TTranslation insert = TranslateSql("INSERT INTO ChuvasTemp SELECT * FROM Chuvas WHERE Data >= #1/1/2000#", SqliteDialect());
    EXPECT_EQ(insert.Kind, TStatementKind::Insert);
    EXPECT_EQ(insert.InsertSelectTable, "ChuvasTemp");
    EXPECT_EQ(insert.Text.substr(insert.InsertSelectOffset), "SELECT * FROM Chuvas WHERE Data >= '2000-01-01'");
    EXPECT_EQ(TranslateSql("INSERT INTO Chuva (EstacaoCodigo) VALUES (1)", SqliteDialect()).InsertSelectTable, "");

    sqltest::ExpectSingleTables({
        {"SELECT * FROM CHUVA WHERE EstacaoCodigo = 1 and Data = #1/1/2000# ORDER BY Data, Total", "CHUVA"},
        {"Select * From [Resultado]", "Resultado"},
        {"SELECT * FROM Chuva D, Chuva E WHERE D.Data = E.Data", ""},
        {"SELECT E.Codigo FROM Estacao E left join Entidade on E.ResponsavelCodigo = Entidade.Codigo", ""},
        {"SELECT Data FROM Chuva GROUP BY Data", ""},
        {"select max(registroID) as registro from resultado", ""},
        {"SELECT Distinct Codigo FROM Estacao", ""},
        {"Select * From (Select Data From XPareado)  Where NumEst <> 2", ""},
        {"SELECT a FROM T UNION SELECT a FROM U", ""},
        {"SELECT * FROM Chuvas WHERE EstacaoCodigo in (select distinct estacaocodigo from chuvas)", "Chuvas"},
    });
    const TTranslation single = TranslateSql("SELECT A, B FROM [T] WHERE x = 1/2", SqliteDialect());
    EXPECT_EQ(single.Text.substr(single.FromOffset), "FROM \"T\" WHERE x = 1 * 1.0 /2");
}

TEST(SqlTranslator, PostgresRulesComeFromTheSameTable)
{
    ExpectTranslations({
        {"SELECT StDev(y) FROM T WHERE (MONTH(E.Data) = 12) and G = True",
         "SELECT stddev_samp(y) FROM T WHERE (CAST(EXTRACT(MONTH FROM E.Data) AS INTEGER) = 12) and G = TRUE"},
        {"CREATE TABLE T (A String, B Double, C Logical, D YesNo)",
         "CREATE TABLE T (A VARCHAR, B DOUBLE PRECISION, C BOOLEAN, D SMALLINT)"},
        // the square root of a negative number is Null, as on SQLite
        {"SELECT Sqr(a - b) FROM T", "SELECT CASE WHEN (a - b) < 0 THEN NULL ELSE sqrt(a - b) END FROM T"},
        // IIf, with commas and functions inside its arguments
        {"SELECT IIf(Max(x) > Min(x), (c / Sqr(v)), Null) as r",
         "SELECT CASE WHEN Max(x) > Min(x) THEN (c  * CAST(1.0 AS DOUBLE PRECISION) / "
         "CASE WHEN (v) < 0 THEN NULL ELSE sqrt(v) END) ELSE Null END as r"},
        {"SELECT IIf(a <= b and c >= d, 1, 0) as Menor", "SELECT CASE WHEN a <= b and c >= d THEN 1 ELSE 0 END as Menor"},
        // a subquery in FROM gets a name when it has none
        {"Select *  From (SELECT T.Data FROM (SELECT K.Data FROM X K) as T) Where Soma = 0",
         "Select *  From (SELECT T.Data FROM (SELECT K.Data FROM X K) as T) AS __subconsulta1 Where Soma = 0"},
        {"SELECT Q.Data FROM R, (Select E.Data From E) Q, (SELECT 1) GROUP BY Q.Data",
         "SELECT Q.Data FROM R, (Select E.Data From E) Q, (SELECT 1) AS __subconsulta1 GROUP BY Q.Data"},
        {"SELECT a, (SELECT Max(b) FROM T) FROM U WHERE c in (SELECT d FROM V)",
         "SELECT a, (SELECT Max(b) FROM T) FROM U WHERE c in (SELECT d FROM V)"},
        {"SELECT * FROM (SELECT a FROM T)", "SELECT * FROM (SELECT a FROM T) AS __subconsulta1"},
        // a drop takes the views over the table along, as the system makes them anew
        {"DROP TABLE Chuva", "DROP TABLE Chuva CASCADE"},
        {"DROP VIEW Pareado", "DROP VIEW Pareado CASCADE"},
        // ... before the ";" and the comment that may end the text, not after them
        {"DROP TABLE Chuva;", "DROP TABLE Chuva CASCADE;"},
        {"DROP TABLE [Chuva] ; -- a tabela", "DROP TABLE \"chuva\" CASCADE ;  "},
        {"DROP INDEX ChuvaData", "DROP INDEX ChuvaData"},
        // a bracketed name as the server holds a name written without quotes
        {"SELECT * FROM [ChuvasTemp]", "SELECT * FROM \"chuvastemp\""},
    }, PostgresDialect());
    EXPECT_THROW(TranslateSql("SELECT IIf(a, b) FROM T", PostgresDialect()), EDatabaseError);
    // A text that looks like a placeholder stays what it is.
    EXPECT_EQ(TranslateSql("SELECT IIf(a, '$2', '$1')", PostgresDialect()).Text,
              "SELECT CASE WHEN a THEN '$2' ELSE '$1' END");
}

TEST(SqlTranslator, NotesTheNamesAFoldingServerLoses)
{
    const TTranslation select = TranslateSql(
        "SELECT T.Codigo, Max(T.TotalX) as MaxX, Count(*), E.*, (SELECT Max(x) FROM U) BruCons FROM Pareado as T, "
        "Chuva E, (SELECT 1) S WHERE T.Codigo = E.EstacaoCodigo",
        PostgresDialect());
    EXPECT_EQ(select.ResultNames, (std::vector<std::string>{"Codigo", "MaxX", "", "*", "BruCons"}));
    EXPECT_EQ(select.FromTables, (std::vector<std::string>{"Pareado", "Chuva"}));

    const TTranslation table =
        TranslateSql("CREATE TABLE Resultado  (Data Date, registroID double, Primary Key (Data))", PostgresDialect());
    EXPECT_EQ(table.CreatedName, "Resultado");
    EXPECT_EQ(table.CreatedColumns, (std::vector<std::string>{"Data", "registroID"}));

    const TTranslation view =
        TranslateSql("CREATE VIEW Correlacao AS SELECT T.Codigo, IIf(a, b, c) as Correl FROM Pareado as T GROUP BY "
                     "T.Codigo", PostgresDialect());
    EXPECT_EQ(view.CreatedName, "Correlacao");
    EXPECT_EQ(view.CreatedColumns, (std::vector<std::string>{"Codigo", "Correl"}));
    // SQLite keeps the names as written, so nothing is noted for it.
    EXPECT_TRUE(TranslateSql("SELECT a as B FROM T", SqliteDialect()).ResultNames.empty());
}

TEST(SqlTranslator, GathersATablesStatisticsInEachDialect)
{
    for (const TSqlDialect* dialect : {&SqliteDialect(), &PostgresDialect()}) {
        const TTranslation analyze = TranslateSql("ANALYZE Chuva", *dialect);
        EXPECT_EQ(analyze.Kind, TStatementKind::Analyze) << dialect->Name;
        EXPECT_EQ(analyze.Text, "ANALYZE Chuva") << dialect->Name;
        // A bracketed name as the dialect writes it anywhere else.
        const std::string select = TranslateSql("SELECT * FROM [Chuva Temp]", *dialect).Text;
        EXPECT_EQ(TranslateSql("analyze [Chuva Temp];", *dialect).Text,
                  "ANALYZE " + select.substr(select.find("FROM ") + 5))
            << dialect->Name;
    }
    // Only one table: anything else would gather more, or less, than the caller meant.
    for (const char* wrong : {"ANALYZE", "ANALYZE Chuva, XPareado", "ANALYZE 'Chuva'", "ANALYZE Chuva; DROP TABLE T"})
        EXPECT_THROW(Sqlite(wrong), EDatabaseError) << wrong;
}

TEST(SqlTranslator, RefusesMalformedLiterals)
{
    EXPECT_THROW(Sqlite("SELECT * FROM T WHERE Data = #2/30/2004#"), EDatabaseError);
    EXPECT_THROW(Sqlite("SELECT * FROM T WHERE Data = #2/3/2004"), EDatabaseError);
    EXPECT_THROW(Sqlite("SELECT * FROM T WHERE Nome = 'aberto"), EDatabaseError);
}

TEST(SqlTranslator, CachesByStatementText)
{
    TSqlTranslator translator(SqliteDialect());
    EXPECT_EQ(translator.Translate("SELECT 1/2").Text, "SELECT 1 * 1.0 /2");
    // Kept once the text comes again.
    const TTranslation& second = translator.Translate("SELECT 1/2");
    EXPECT_EQ(second.Text, "SELECT 1 * 1.0 /2");
    EXPECT_EQ(translator.Translate("SELECT 2/3").Text, "SELECT 2 * 1.0 /3");
    EXPECT_EQ(&second, &translator.Translate("SELECT 1/2"));
}

TEST(SqlLiterals, QuoteNumbersAndDates)
{
    EXPECT_EQ(SqlQuote("d'Oeste"), "'d''Oeste'");
    EXPECT_EQ(SqlQuote("'; DROP TABLE Chuvas; --"), "'''; DROP TABLE Chuvas; --'");
    EXPECT_EQ(SqlFloat(3, 4), "3.0000");
    EXPECT_EQ(SqlFloat(-12.5, 2), "-12.50");
    EXPECT_EQ(SqlFloat(0.1), "0.1");
    EXPECT_EQ(SqlInteger(-42), "-42");
    EXPECT_EQ(SqlDate(EncodeDate(2004, 12, 31)), "#12/31/2004#");
    EXPECT_EQ(SqlDate(EncodeDate(2004, 1, 5)), "#1/5/2004#");
}

TEST(SqlTranslator, ATextWithABackslashReadsTheSameWhateverTheServerMakesOfBackslashes)
{
    // A server with standard_conforming_strings off reads '\'' as a quote that does not end
    // the text: an E'' text with its backslashes doubled is read the same either way.
    ExpectTranslations({
        {"UPDATE T SET N = 'O\\''); DROP TABLE chuvas; --'", "UPDATE T SET N = E'O\\\\''); DROP TABLE chuvas; --'"},
        {"SELECT * FROM T WHERE N = '\\' OR N = 'C:\\dados\\x'",
         "SELECT * FROM T WHERE N = E'\\\\' OR N = E'C:\\\\dados\\\\x'"},
        {"SELECT * FROM T WHERE N = \"a\\b'c\"", "SELECT * FROM T WHERE N = E'a\\\\b''c'"},
        // a word just before the text stays a word of its own
        {"SELECT * FROM T WHERE N LIKE'a\\%'", "SELECT * FROM T WHERE N LIKE E'a\\\\%'"},
        // texts without a backslash stay as they were written; a comment goes as a blank
        {"SELECT * FROM T WHERE N = 'd''Oeste' -- \\", "SELECT * FROM T WHERE N = 'd''Oeste'  "},
    }, PostgresDialect());
    // SQLite reads a backslash as itself.
    EXPECT_EQ(Sqlite("SELECT 'a\\''b' /* \\' */"), "SELECT 'a\\''b' /* \\' */");
    EXPECT_EQ(PostgresDialect().TextLiteral("O\\'; --"), "E'O\\\\''; --'");
    EXPECT_EQ(SqliteDialect().TextLiteral("O\\'; --"), "'O\\''; --'");
}

// PostgreSQL nests block comments and ends a line comment at a carriage return too: a
// comment read here as Access SQL reads it would end elsewhere there, and what is left of
// it could hold a ";" the server takes for a statement's end. It goes there as a blank.
TEST(SqlTranslator, ACommentGoesToPostgreSqlAsABlank)
{
    for (const auto& [access, postgres] : std::vector<std::pair<std::string, std::string>>{
             {"SELECT 1 /* /* */ ' */ ; DROP TABLE Chuva; --'", "SELECT 1   ' */ ; DROP TABLE Chuva; --'"},
             {"SELECT 1 -- nota\r; DROP TABLE Chuva", "SELECT 1  "},
             {"SELECT 1 -- nota\n, 2", "SELECT 1  \n, 2"},
         }) {
        const std::string translated = TranslateSql(access, PostgresDialect()).Text;
        EXPECT_EQ(translated, postgres);
        EXPECT_NO_THROW(RequireOneStatement(translated, TStatementSyntax::Postgres)) << translated;
    }
}

TEST(SqlTranslator, ABlockCommentIsLeftAsItIs)
{
    // Nothing inside a comment is a text, a name, a date or a parameter to rewrite.
    EXPECT_EQ(Sqlite("SELECT a /* 'x [y] #1/2/2000# */ FROM [T] /* open"),
              "SELECT a /* 'x [y] #1/2/2000# */ FROM \"T\" /* open");
}
