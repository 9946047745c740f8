// Where a text of SQL ends its first statement, read as the server reads it: a ";" in
// a text, a quoted name or a comment ends nothing, and on PostgreSQL, whose reading of a
// backslash in a text the connection may switch at any time, a text is refused when either
// reading finds a second statement.
// SQLite and PostgreSQL differ in what quotes a text and where a comment ends, and each
// form one of them has is read its way.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/sql/OneStatement.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

bool Refused(const std::string& sql, TStatementSyntax syntax)
{
    try {
        RequireOneStatement(sql, syntax);
        return false;
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Mais de uma instrução na SQL [" + sql + "]");
        return true;
    }
}

struct Case {
    const char* sql;
    bool refused;             // read with backslashes as plain characters
    bool refusedWhereEscape;  // also read with a backslash escaping the next character
};

TEST(OneStatement, ASecondStatementIsFoundAsTheServerWouldReadTheText)
{
    const Case cases[] = {
        {"SELECT 1", false, false},
        {"SELECT 1;", false, false},
        {"SELECT 1 ; ;  -- fim\n ; /* fim */", false, false},
        {"SELECT 1; SELECT 2", true, true},
        {"SELECT 1;;SELECT 2", true, true},
        {"SELECT 'a; b', \"c;d\" FROM T", false, false},
        {"SELECT 'it''s; fine'", false, false},
        {"SELECT 1 -- ; DROP TABLE T\n", false, false},
        {"SELECT 1 /* ; DROP TABLE T */", false, false},
        {"SELECT 1 /* open ; DROP TABLE T", false, false},
        {"SELECT 1 -- note\n; DROP TABLE T", true, true},
        // The translation's texts: every backslash doubled in E'', the same in both readings.
        {"UPDATE T SET N = E'O\\\\''); DROP TABLE chuvas; --'", false, false},
        {"UPDATE T SET N = E'\\\\'; DROP TABLE T", true, true},
        // A lone backslash: one text as the standard reads it, two statements where it escapes.
        {"UPDATE T SET N = '\\''; DROP TABLE T; --'", false, true},
        // ... and the other way round: the standard reading ends the text early.
        {"UPDATE T SET N = 'O\\'); DROP TABLE chuvas; --'", true, false},
        {"UPDATE T SET N = 'C:\\dados\\'", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refused(c.sql, TStatementSyntax::Postgres), c.refused || c.refusedWhereEscape) << c.sql;
    }
}

struct SyntaxCase {
    const char* sql;
    bool refusedBySqlite;
    bool refusedByPostgres;               // read with standard_conforming_strings on
    bool refusedByPostgresWhereEscape;    // read with it off
};

// Each hides a second statement from one server's reading or the other's: the form
// that quotes it on one server is plain characters on the other.
TEST(OneStatement, EachServerReadsItsOwnQuotesAndComments)
{
    const SyntaxCase cases[] = {
        // Dollar quotes, bare and tagged: the quote inside is a character, the rest a statement.
        {"SELECT Nome FROM Estacao WHERE Nome = $$'$$; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT Nome FROM Estacao WHERE Nome = $q$'$q$; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT $q$ $$ ; $$ $q$", true, false, false},
        {"SELECT $q$a$Q$; DROP TABLE Chuva; $q$", true, false, false},
        {"SELECT $a$ ; $b$ ; $a$; DROP TABLE Chuva", true, true, true},
        {"SELECT $$ ; no fim", true, false, false},
        // "$" inside a name or after a digit's parameter is no quote.
        {"SELECT a$$, '; DROP TABLE Chuva; --' FROM T", false, false, false},
        {"SELECT $1$$'$$; DROP TABLE Chuva", false, true, true},
        {"SELECT $abc '; DROP TABLE Chuva; --'", false, false, false},
        // E'' reads a backslash as an escape whatever the setting; B'' and X'' never do.
        {"SELECT E'\\''; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT e'\\''; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT xE'\\''; DROP TABLE Chuva; --'", false, false, true},
        {"SELECT 1e'\\''; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT B'\\'; DROP TABLE Chuva; --'", true, true, true},
        {"SELECT U&'\\'; DROP TABLE Chuva; --'", true, true, true},
        {"SELECT U&\"a;b\" FROM T", false, false, false},
        // A text continued on a new line keeps the first one's kind.
        {"SELECT E'a'\n'\\''; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT E'a' -- nota\n  '\\''; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT E'a' '\\''; DROP TABLE Chuva; --'", false, false, true},
        // Nested comments: the first "*/" closes only the inner one.
        {"SELECT 1 /* /* */ ' */ ; DROP TABLE Chuva; --'", false, true, true},
        {"SELECT 1 /* /* */ ; DROP TABLE Chuva; */", true, false, false},
        // A carriage return ends a PostgreSQL comment, not a SQLite one.
        {"SELECT 1 -- nota\r; DROP TABLE Chuva", false, true, true},
        // SQLite's quoted names and TCL variables, plain characters on PostgreSQL.
        {"SELECT [x'] ; DROP TABLE Chuva; --']", true, false, false},
        {"SELECT `x'` ; DROP TABLE Chuva; --'", true, false, false},
        {"SELECT $a('x) ; DROP TABLE Chuva; --'", true, false, false},
        {"SELECT @a::b('x) ; DROP TABLE Chuva; --'", true, false, false},
        {"SELECT [a;b], `c;d`, :v(;) FROM T", false, true, true},
    };
    for (const SyntaxCase& c : cases) {
        EXPECT_EQ(Refused(c.sql, TStatementSyntax::Sqlite), c.refusedBySqlite) << c.sql;
        EXPECT_EQ(Refused(c.sql, TStatementSyntax::Postgres), c.refusedByPostgres || c.refusedByPostgresWhereEscape)
            << c.sql;
    }
}

}  // namespace
