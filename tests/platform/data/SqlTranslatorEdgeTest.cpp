// The translation of Access SQL at its edges: date literals on the limits of the
// calendar and of the two-digit year window, times on the limits of the clock, quotes
// doubled at the start and end of a text, the last column of a CREATE TABLE and the
// first and last token of a statement.
#include <gtest/gtest.h>

#include "platform/data/sql/SqlTokenizer.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/data/SqlTranslationCases.h"

using namespace plat;

using sqltest::ExpectTranslations;
using sqltest::Sqlite;

TEST(SqlTranslatorEdges, DateLiteralsOnTheLimitsOfTheCalendar)
{
    ExpectTranslations({
        // two-digit years: 00 to 29 are this century, 30 to 99 the last one
        {"#1/1/00#", "'2000-01-01'"},
        {"#12/31/29#", "'2029-12-31'"},
        {"#1/1/30#", "'1930-01-01'"},
        {"#12/31/99#", "'1999-12-31'"},
        {"#1/1/5#", "'2005-01-01'"},
        // three and four digits are the year as written
        {"#1/1/100#", "'0100-01-01'"},
        {"#1/1/0029#", "'0029-01-01'"},
        // year first
        {"#2004-03-05#", "'2004-03-05'"},
        {"#2004-3-5#", "'2004-03-05'"},
        // leap days and month ends
        {"#2/29/2000#", "'2000-02-29'"},
        {"#2/29/2004#", "'2004-02-29'"},
        {"#1/31/2004#", "'2004-01-31'"},
        {"#12/1/2004#", "'2004-12-01'"},
        // times on the limits of the clock, blanks inside the #
        {"#1/1/2000 0:00#", "'2000-01-01'"},
        {"#1/1/2000 23:59:59#", "'2000-01-01 23:59:59'"},
        {"# 1/1/2000 #", "'2000-01-01'"},
        {"#1/1/2000  10:05#", "'2000-01-01 10:05:00'"},
    }, SqliteDialect(), "SELECT ");
}

TEST(SqlTranslatorEdges, DateLiteralsOnePastALimitAreRefused)
{
    const char* const refused[] = {
        "#2/29/1900#", "#2/29/2001#", "#2/30/2004#", "#4/31/2004#", "#13/1/2004#", "#0/1/2004#", "#1/0/2004#",
        "#1/32/2004#", "#1/1/2004 24:00#", "#1/1/2004 10:60#", "#1/1/2004 10:05:60#", "#1/1/2004 10#",
        "#1/1/2004 10:#", "#1/1/2004 10:05:#", "#1/1/2004 x#", "#1/1/2004 10:05x#", "#1/1/2004 10:05:00 x#",
        "#1/1/20000#", "#1-1/2004#", "#1/1#", "#1/1/#", "#/1/2004#", "##", "#2004-13-01#", "#a/1/2004#",
    };
    for (const char* literal : refused)
        EXPECT_THROW(Sqlite(std::string("SELECT * FROM T WHERE D = ") + literal), EDatabaseError) << literal;
}

TEST(SqlTranslatorEdges, DoubledQuotesAtEitherEndOfAText)
{
    ExpectTranslations({
        {"\"\"", "''"},
        {"\"a\"\"b\"", "'a\"b'"},
        {"\"\"\"a\"", "'\"a'"},
        {"\"a\"\"\"", "'a\"'"},
        {"\"\"\"\"", "'\"'"},
        {"\"'\"", "''''"},
        {"\"a''b\"", "'a''''b'"},
        // single-quoted texts pass as written, doubled quotes and all
        {"'a''b'", "'a''b'"},
        {"''''", "''''"},
        {"'\"'", "'\"'"},
    }, SqliteDialect(), "SELECT ", " FROM T");
}

TEST(SqlTranslatorEdges, RulesApplyAtTheFirstAndLastTokenOfAStatement)
{
    ExpectTranslations({
        {"True", "1"},
        {"SELECT False", "SELECT 0"},
        {"SELECT 1/2", "SELECT 1 * 1.0 /2"},
        {"SELECT T.True, T.False FROM T", "SELECT T.True, T.False FROM T"},  // qualified names stay
        {"SELECT a FROM T WHERE a <> all (SELECT b FROM U)", "SELECT a FROM T WHERE a NOT IN (SELECT b FROM U)"},
        {"SELECT a FROM T WHERE a <>all(SELECT b FROM U)", "SELECT a FROM T WHERE a NOT IN(SELECT b FROM U)"},
        {"SELECT a FROM T WHERE a <> allowed", "SELECT a FROM T WHERE a <> allowed"},
        {"SELECT a FROM T WHERE a <> all", "SELECT a FROM T WHERE a <> all"},
        {"SELECT [a b]", "SELECT \"a b\""},
        {"SELECT a -- True / #1/1/2000#", "SELECT a -- True / #1/1/2000#"},
        {"", ""},
    }, SqliteDialect());

    const struct {
        const char* sql;
        TStatementKind kind;
    } kinds[] = {
        {"  -- a note\n select 1", TStatementKind::Select},
        {"INSERT INTO T VALUES (1)", TStatementKind::Insert},
        {"update T set a = 1", TStatementKind::Update},
        {"DELETE FROM T", TStatementKind::Delete},
        {"Create Table T (a Long)", TStatementKind::Create},
        {"DROP TABLE T", TStatementKind::Drop},
        {"ALTER TABLE T ADD b Long", TStatementKind::Other},
        {"   ", TStatementKind::Other},
    };
    for (const auto& k : kinds)
        EXPECT_EQ(TranslateSql(k.sql, SqliteDialect()).Kind, k.kind) << k.sql;
}

TEST(SqlTranslatorEdges, CreateTableMapsTheFirstAndTheLastColumn)
{
    ExpectTranslations({
        {"CREATE TABLE T (A Text(50))", "CREATE TABLE T (A TEXT)"},
        {"CREATE TABLE T (A Long, B char(1))", "CREATE TABLE T (A INTEGER, B TEXT)"},
        {"CREATE TABLE T (A char(1), B Long)", "CREATE TABLE T (A TEXT, B INTEGER)"},
        {"CREATE TABLE T(A Double,B Logical)", "CREATE TABLE T(A REAL,B BOOLEAN)"},
        {"CREATE TABLE T (A Long, Constraint pk Primary Key (A))", "CREATE TABLE T (A INTEGER, Constraint pk Primary Key (A))"},
        // a column named like a type keeps its name, an unknown type is left alone
        {"CREATE TABLE T (Date Date, B Geometry)", "CREATE TABLE T (Date DATE, B Geometry)"},
        {"CREATE TABLE T", "CREATE TABLE T"},
        {"CREATE INDEX I ON T (Long)", "CREATE INDEX I ON T (Long)"},
    }, SqliteDialect());
    EXPECT_THROW(Sqlite("CREATE TABLE T (A Text(50)"), EDatabaseError);
}

TEST(SqlTranslatorEdges, SingleTableSelectsAtTheEdgesOfTheFromList)
{
    sqltest::ExpectSingleTables({
        {"SELECT * FROM T", "T"},
        {"SELECT * FROM T ORDER BY A, B", "T"},
        {"SELECT A, B FROM T WHERE A = 1 ORDER BY A, B", "T"},
        {"SELECT * FROM T WHERE A IN (SELECT A FROM U, V)", "T"},
        {"SELECT * FROM T, U", ""},
        {"SELECT Count(*) FROM T", ""},
        {"SELECT Last(A) FROM T", ""},
        {"SELECT First FROM T", "T"},  // a column named like an aggregate is no aggregate
        {"SELECT TOP 5 * FROM T", ""},
        {"SELECT * FROM T HAVING A > 1", ""},
        {"SELECT * FROM T INNER JOIN U ON T.A = U.A", ""},
        {"SELECT 1", ""},
        {"SELECT * FROM", ""},
        {"SELECT * FROM (SELECT A FROM T)", ""},
    });

    const TTranslation insert = TranslateSql("INSERT INTO [Chuva] SELECT * FROM T", SqliteDialect());
    EXPECT_EQ(insert.InsertSelectTable, "Chuva");
    EXPECT_EQ(insert.Text.substr(insert.InsertSelectOffset), "SELECT * FROM T");
    EXPECT_EQ(TranslateSql("INSERT INTO T", SqliteDialect()).InsertSelectTable, "");
    EXPECT_EQ(TranslateSql("INSERT T SELECT 1", SqliteDialect()).InsertSelectTable, "");
}

TEST(SqlTokenizerEdges, TokensEndWhereTheirTextEnds)
{
    const struct {
        const char* sql;
        const char* tokens;  // kind letters: s space, w word, q quoted, n number, t text, d date, y symbol
    } cases[] = {
        {"a1_$", "w"},
        {"1.5e3x", "nw"},
        {"1e", "nw"},
        {"1e+", "nwy"},
        {".5", "n"},
        {"5.", "n"},
        {"a.b", "wyw"},
        {"'a''b'c", "tw"},
        {"''", "t"},
        {"\"a\"\"\"", "q"},
        {"[a]]", "qy"},
        {"#1/1/2000#1", "dn"},
        {"<><=>=!=||==<", "yyyyyyy"},
        {"a--c\nb", "wssw"},  // the comment ends before the line break
        {"a--c", "ws"},
        {"a-b", "wyw"},
        {"Água", "w"},
    };
    for (const auto& c : cases) {
        std::string kinds;
        std::string joined;
        for (const TSqlToken& t : TokenizeSql(c.sql)) {
            kinds += "swqntdy"[static_cast<int>(t.Kind)];
            joined += t.Text;
        }
        EXPECT_EQ(kinds, c.tokens) << c.sql;
        EXPECT_EQ(joined, c.sql) << "the tokens put back give the text";
    }
    for (const char* unterminated : {"'a", "'a''", "\"a", "[a", "#1/1/2000", "a = '"})
        EXPECT_THROW(TokenizeSql(unterminated), EDatabaseError) << unterminated;
}
