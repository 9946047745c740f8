// Where a text of SQL ends its first statement, read as the server reads it: a ";" in
// a text, a quoted name or a comment ends nothing, and where the server may read a
// backslash as an escape a text is refused when either reading finds a second statement.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/OneStatement.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

bool Refused(const std::string& sql, bool backslashMayEscape)
{
    try {
        RequireOneStatement(sql, backslashMayEscape);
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
        EXPECT_EQ(Refused(c.sql, false), c.refused) << c.sql;
        EXPECT_EQ(Refused(c.sql, true), c.refused || c.refusedWhereEscape) << c.sql;
    }
}

}  // namespace
