#include <gtest/gtest.h>

#include <QString>

#include "platform/rtl/text/SysUtils.h"

using namespace plat;

// Property, field and column lookups by name, and the order of a class's
// properties, rest on this comparison: A-Z fold to a-z, every other byte
// (UTF-8 text beyond ASCII among them) compares as it is.
TEST(CompareText, FoldsAsciiLettersOnlyAndOrdersByTheFoldedBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"ColWidth", "colwidth", 0},
        {"COLWIDTH", "ColWidths", -1},  // a prefix comes first
        {"a", "B", -1},
        {"B", "a", 1},
        {"RowMoving", "Rows", -1},  // 'M' folded against 's' once the equal bytes are passed
        {"_Tag", "ATag", -1},       // '_' sorts before the letters folded to lower case
        {"[", "a", -1},
        {"\xC3\x81gua", "\xC3\xA1gua", -1},  // "Água" and "água": no folding beyond ASCII
        {"Estação", "ESTAÇÃO", 1},
        {"", "", 0},
        {"", "x", -1},
    };
    for (const Case& c : cases) {
        const int got = CompareText(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(SameText(c.a, c.b), c.sign == 0) << c.a << " vs " << c.b;
        const int back = CompareText(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

// Field names are compared as the user's language folds them: plain ASCII without
// making a text of each, the rest by Qt's folding. Either way the order is Qt's.
TEST(CompareText, AnsiComparisonOrdersAsQtsFoldingOfTheWholeText)
{
    const char* const texts[] = {"Total", "TOTAL", "total_", "Total_2", "_Total", "[x]", "Estação", "ESTAÇÃO",
                                 "estacao", "Água", "água", "Zé", "", "a", "B", "`", "~", "0"};
    for (const char* a : texts) {
        for (const char* b : texts) {
            const int got = AnsiCompareText(a, b);
            const int qt = QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive);
            EXPECT_EQ((got > 0) - (got < 0), (qt > 0) - (qt < 0)) << a << " vs " << b;
        }
    }
}
