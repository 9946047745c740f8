#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "grid/support/text/DateTexts.h"
#include "grid/support/text/NumberTexts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"

using namespace grid;

namespace {

class BrazilianSettings : public ::testing::Test {
protected:
    void SetUp() override { plat::ResetFormatSettings(); }
    void TearDown() override { plat::ResetFormatSettings(); }
};

plat::TFormatSettings WithDateFormat(const std::string& format, char separator)
{
    plat::TFormatSettings fs;
    fs.ShortDateFormat = format;
    fs.DateSeparator = separator;
    return fs;
}

}  // namespace

TEST_F(BrazilianSettings, DateOrderAndEditFormats)
{
    EXPECT_EQ(tsDateOrder("dd/mm/yyyy"), 2);
    EXPECT_EQ(tsDateOrder("M/d/yy"), 1);
    EXPECT_EQ(tsDateOrder("yyyy-MM-dd"), 0);
    EXPECT_EQ(tsDateOrder("ee/mm/dd"), 0);
    EXPECT_EQ(tsDateOrder("--"), 1);
    EXPECT_EQ(tsDateEditFormat(false, WithDateFormat("dd/mm/yyyy", '/')), "DD/MM/YYYY");
    EXPECT_EQ(tsDateEditFormat(false, WithDateFormat("M/d/yy", '/')), "M/D/YY");
    EXPECT_EQ(tsDateEditFormat(true, WithDateFormat("M/d/yy", '/')), "M/D/YYYY");
    EXPECT_EQ(tsDateEditFormat(false, WithDateFormat("yyyy.MM.dd", '.')), "YYYY.MM.DD");
    EXPECT_EQ(tsFourDigitYearFormat("dd/mm/yy"), "dd/mm/yyyy");
    EXPECT_EQ(tsFourDigitYearFormat("dd/mm/yyyy"), "dd/mm/yyyy");
    EXPECT_EQ(tsFourDigitYearFormat("dd/mm/YY hh:nn"), "dd/mm/YYyy hh:nn");
    EXPECT_EQ(tsFourDigitYearFormat("dd/mm"), "dd/mm");
    EXPECT_EQ(tsRemoveAmPm("h:nn AM/PM"), "h:nn");
    EXPECT_EQ(tsRemoveAmPm("hh:nn a/p"), "hh:nn");
    EXPECT_EQ(tsRemoveAmPm("ampm h:nn"), "h:nn");
    EXPECT_EQ(tsRemoveAmPm("hh:nn"), "hh:nn");
    EXPECT_FALSE(tsHasAmPm());
}

TEST_F(BrazilianSettings, DigitRunsYearTextAndWholeWords)
{
    EXPECT_EQ(tsSkipDigits("ab123c", 2, 1), 5);
    EXPECT_EQ(tsSkipDigits("123c", 2, -1), -1);
    EXPECT_EQ(tsSkipToDigit("ab 7", 0), 3);
    EXPECT_EQ(tsSkipToDigit("abc", 0), 3);
    EXPECT_EQ(tsYearText("10/03/2004", 2), "2004");
    EXPECT_EQ(tsYearText("2004-03-10", 0), "2004");
    EXPECT_EQ(tsYearText("10/03/5", 2), "");  // starts at the last character
    EXPECT_EQ(tsYearText("10/03", 2), "");
    EXPECT_TRUE(tsIsWholeWord("1 mar 2004", 2, 3));
    EXPECT_FALSE(tsIsWholeWord("1 marte", 2, 3));
    EXPECT_FALSE(tsIsWholeWord("çmar", 2, 3));  // an accented letter is a letter
    EXPECT_EQ(tsReplaceMonthNames("10/Março/2004"), "10/3/2004");
    EXPECT_EQ(tsReplaceMonthNames("10/DEZ/2004"), "10/12/2004");
    EXPECT_EQ(tsReplaceMonthNames("marcos 10/2004"), "marcos 10/2004");
    EXPECT_EQ(tsRemoveDayNames("sábado 13/3/2004"), " 13/3/2004");
    EXPECT_EQ(tsRemoveDayNames("segunda-feira 1/3/2004"), " 1/3/2004");
}

TEST_F(BrazilianSettings, ParsesTypedDatesAndFallsBackToNow)
{
    EXPECT_EQ(tsStrToDateTimeEx(" 38352 ").Value, 38352.0);
    EXPECT_EQ(tsStrToDateTimeEx("10/mar/2004"), plat::EncodeDate(2004, 3, 10));
    EXPECT_EQ(tsStrToDateTimeEx("sábado 13/março/2004"), plat::EncodeDate(2004, 3, 13));
    EXPECT_NEAR(tsStrToDateTimeEx("12:30").Value, 0.5208333, 1e-6);
    EXPECT_NEAR(tsStrToDateTimeEx("01/03/2004 06:00").Value, plat::EncodeDate(2004, 3, 1).Value + 0.25, 1e-9);
    EXPECT_THROW(tsStrToDateTimeEx("amanhã"), plat::EConvertError);
    EXPECT_THROW(tsStrToDateTimeEx("31/02/2004"), plat::EConvertError);

    const double now = plat::Now().Value;
    EXPECT_NEAR(tsVarToDateTime(plat::Variant("amanhã")).Value, now, 0.01);
    EXPECT_NEAR(tsVarToDateTime(plat::Variant("  ")).Value, now, 0.01);
    EXPECT_NEAR(tsVarToDateTime(plat::Variant(5)).Value, now, 0.01);
    EXPECT_EQ(tsVarToDateTime(plat::Variant(plat::TDateTime(3.5))).Value, 3.5);
    EXPECT_EQ(tsVarToDateTime(plat::Variant(40000.25)).Value, 40000.25);
    EXPECT_EQ(tsVarToDateTime(plat::Variant("1/1/2000")), plat::EncodeDate(2000, 1, 1));
}

TEST_F(BrazilianSettings, ThousandSeparatorsBothWays)
{
    plat::FormatSettings().ThousandSeparator = ',';
    plat::FormatSettings().DecimalSeparator = '.';
    std::string t = "1,234,567";
    EXPECT_TRUE(tsRemoveThousandSeparators(t));
    EXPECT_EQ(t, "1234567");
    t = "12,34";
    EXPECT_FALSE(tsRemoveThousandSeparators(t));
    EXPECT_EQ(t, "12,34");
    t = ",123";
    EXPECT_FALSE(tsRemoveThousandSeparators(t));
    t = "1,234.75";
    EXPECT_TRUE(tsRemoveThousandSeparators(t));
    EXPECT_EQ(t, "1234.75");
    t = "-1234567.5";
    tsInsertThousandSeparators(t);
    EXPECT_EQ(t, "-1,234,567.5");
    t = "123";
    tsInsertThousandSeparators(t);
    EXPECT_EQ(t, "123");
}

TEST_F(BrazilianSettings, SpinsTheNumberAtTheCaret)
{
    struct Case {
        std::string text;
        int caret;
        double increment;
        bool changed;
        std::string result;
        int start, length;
    };
    const Case cases[] = {
        {"R$ 1.234,50", 5, 1, true, "R$ 1.235,50", 3, 8},
        {"9,99", 4, 0.01, true, "10,00", 0, 5},
        {"1.999", 0, 1, true, "2.000", 0, 5},
        {"-1", 2, 2, true, "1", 0, 1},
        {"x-5", 2, 1, true, "x-4", 1, 2},
        {"3-5", 2, 1, true, "3-6", 2, 1},    // a minus between digits is no sign
        {"abc 7 def", 0, 1, true, "abc 8 def", 4, 1},
        {"nível 12", 99, -1, true, "nível 11", 7, 2},  // caret clamped to the end
        {"sem número", 3, 1, false, "sem número", 0, 0},
        {"4", 0, 0, false, "4", 0, 1},
    };
    for (const Case& c : cases) {
        std::string result;
        int start = -1, length = -1;
        EXPECT_EQ(tsSpinNumberText(c.text, c.caret, c.increment, result, start, length), c.changed) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(start, c.start) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
    std::string sum;
    EXPECT_TRUE(tsAddToNumberText("", 2.5, sum));
    EXPECT_EQ(sum, "2,5");
    EXPECT_FALSE(tsAddToNumberText("doze", 1, sum));
    EXPECT_EQ(sum, "doze");
    EXPECT_TRUE(tsIsNumberText("1.234,5"));
    EXPECT_FALSE(tsIsNumberText("1.23,5"));
}

TEST_F(BrazilianSettings, PadsDecimalsAndWidth)
{
    EXPECT_EQ(tsPadDecimals("1,50", "2"), "2,00");
    EXPECT_EQ(tsPadDecimals("1,500", "2,5"), "2,500");
    EXPECT_EQ(tsPadDecimals("1", "2,5"), "2,5");
    EXPECT_EQ(tsPadNumberText("007", "8"), "008");
    EXPECT_EQ(tsPadNumberText("10.000", "99"), "00.099");
    EXPECT_EQ(tsPadNumberText("12", "345"), "345");
    EXPECT_EQ(tsPadNumberText("07,50", "8"), "8,00");
}
