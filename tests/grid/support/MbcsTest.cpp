#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/support/common/CommonRoutines.h"
#include "grid/support/text/TSMbcs.h"

using namespace grid;

TEST(Mbcs, StepsOverMultiByteCharactersAndLineBreaksBothWays)
{
    // "Ação" has two 2-byte letters, "€" takes 3 bytes, CR LF is one character.
    const std::string text = "Ação€\r\nfim\n\rx\r\r";
    const std::vector<int> lengths = {1, 2, 2, 1, 3, 2, 1, 1, 1, 2, 1, 1, 1};
    std::vector<int> forward;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; !tsAtEnd(text, i); i += static_cast<std::size_t>(tsCharLen(text, i))) {
        starts.push_back(i);
        forward.push_back(tsCharLen(text, i));
    }
    EXPECT_EQ(forward, lengths);
    EXPECT_EQ(tsCharLen(text, text.size()), 0);

    std::vector<int> backward;
    for (std::size_t i = text.size(); i > 0; i -= static_cast<std::size_t>(tsPrevCharLen(text, i)))
        backward.insert(backward.begin(), tsPrevCharLen(text, i));
    EXPECT_EQ(backward, lengths);
    EXPECT_EQ(tsPrevCharLen(text, 0), 0);
    EXPECT_EQ(tsPrevCharLen(text, 1), 1);

    EXPECT_EQ(tsByteType(text, 0), TtsByteType::mbSingleByte);
    EXPECT_EQ(tsByteType(text, 1), TtsByteType::mbLeadByte);
    EXPECT_EQ(tsByteType(text, 2), TtsByteType::mbTrailByte);
    EXPECT_EQ(tsByteType(text, 6), TtsByteType::mbLeadByte);  // the euro sign
    EXPECT_EQ(tsByteType(text, 8), TtsByteType::mbTrailByte);
}

TEST(Mbcs, LineBreakForms)
{
    struct Case {
        std::string text;
        bool isBreak;
        std::size_t after;
    };
    const Case cases[] = {
        {"\r\nx", true, 2}, {"\n\rx", true, 2}, {"\r\rx", true, 1}, {"\n\nx", true, 1}, {"\rx", true, 1}, {"x\r", false, 0},
    };
    for (const Case& c : cases) {
        std::size_t i = 0;
        EXPECT_EQ(tsIsLineBreak(c.text, 0), c.isBreak);
        EXPECT_EQ(tsSkipLineBreak(c.text, i), c.isBreak);
        EXPECT_EQ(i, c.after);
    }
}

TEST(Mbcs, ScansMatchOnlyWholeOneByteCharacters)
{
    const std::string text = "a€b€a";  // the euro sign is E2 82 AC
    EXPECT_EQ(tsStrScan(text, 'a'), 0);
    EXPECT_EQ(tsStrRScan(text, 'a'), 8);
    EXPECT_EQ(tsStrScan(text, 'b'), 4);
    EXPECT_EQ(tsStrScan(text, '\x82'), -1);  // a byte inside a character is no character
    EXPECT_EQ(tsStrScan(text, 'z'), -1);
    EXPECT_EQ(tsByteScan(text.data(), 9, 0x82), 2);
    EXPECT_EQ(tsByteScanBack(text.data(), 9, 0x82), 6);
    EXPECT_EQ(tsByteScan(text.data(), 2, 0x82), -1);

    struct P {
        int X, Y;
    };
    struct R {
        int Left, Top, Right, Bottom;
    };
    EXPECT_TRUE(tsPtInRectIncl(P{10, 20}, R{0, 0, 10, 20}));
    EXPECT_FALSE(tsPtInRectIncl(P{11, 20}, R{0, 0, 10, 20}));
    EXPECT_EQ(tsSign(-7), -1);
    EXPECT_EQ(tsSign(0), 0);
}
