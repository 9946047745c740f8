#include <gtest/gtest.h>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/rtl/variant/Variant.h"
#include "tests/ScopedTempFolder.h"

using namespace plat;

TEST(DateTime, EncodesDaysFromTheEpochAndBack)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30).Value, 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1).Value, 2.0);
    EXPECT_EQ(EncodeDate(2004, 12, 31).Value, 38352.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29).Value, -1.0);
    int y, m, d;
    DecodeDate(TDateTime(38352.75), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20041231);
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 12)), 7);  // a Saturday
    EXPECT_THROW(EncodeDate(2001, 2, 29), EConvertError);
    EXPECT_EQ(IncMonth(EncodeDate(2004, 1, 31), 1), EncodeDate(2004, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2004, 1, 15), -13), EncodeDate(2002, 12, 15));
}

TEST(DateTime, FormatsAndReadsWithBrazilianSettings)
{
    ResetFormatSettings();
    const TDateTime d = EncodeDate(1985, 3, 1);
    EXPECT_EQ(DateToStr(d), "01/03/1985");
    EXPECT_EQ(FormatDateTime("d/m/yy mmm mmmm", d), "1/3/85 mar março");
    EXPECT_EQ(FormatDateTime("hh:mm:ss", TDateTime(d.Value + 0.5)), "12:00:00");
    EXPECT_EQ(StrToDate("01/03/1985"), d);
    EXPECT_EQ(StrToDate("1/3/85"), d);
    EXPECT_THROW(StrToDate("31/02/2000"), EConvertError);
    EXPECT_EQ(DateToIso(d), "1985-03-01");
    TDateTime back;
    ASSERT_TRUE(TryIsoToDate("1985-03-01", back));
    EXPECT_EQ(back, d);
    ASSERT_TRUE(TryIsoToDate("1985-03-01 06:00:00", back));
    EXPECT_DOUBLE_EQ(back.Value, d.Value + 0.25);
    EXPECT_FALSE(TryIsoToDate("1985-13-01", back));
}

TEST(DateTime, ReadsIsoDatesWrittenInFullOrInShortForms)
{
    // Full forms are read by hand, the others as before: both must agree on what they take.
    struct Case {
        const char* text;
        bool read;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {"2024-02-29", true, 2024, 2, 29, 0, 0, 0},
        {"2024-02-29T23:59:58", true, 2024, 2, 29, 23, 59, 58},
        {"1899-12-30 12:00:00", true, 1899, 12, 30, 12, 0, 0},
        {"0850-07-04", true, 850, 7, 4, 0, 0, 0},
        {"2024-02-29 7:05:09", true, 2024, 2, 29, 7, 5, 9},
        {"2024-02-29 07:05", true, 2024, 2, 29, 7, 5, 0},
        {"2023-02-29", false, 0, 0, 0, 0, 0, 0},
        {"2024-02-29 24:00:00", false, 0, 0, 0, 0, 0, 0},
        {"2024-2-29", false, 0, 0, 0, 0, 0, 0},
        {"2024-02-29x", false, 0, 0, 0, 0, 0, 0},
        {"2024-02-29 07:05:09x", false, 0, 0, 0, 0, 0, 0},
        {"2024/02/29", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TDateTime read;
        ASSERT_EQ(TryIsoToDate(c.text, read), c.read) << c.text;
        if (!c.read)
            continue;
        TDateTime expected = EncodeDate(c.year, c.month, c.day);
        expected = TDateTime(expected.Value + EncodeTime(c.hour, c.minute, c.second, 0).Value);
        EXPECT_DOUBLE_EQ(read.Value, expected.Value) << c.text;
    }
}

TEST(FormatFloat, RoundsTheFifteenDigitFormHalvesAwayFromZero)
{
    struct Case {
        const char* format;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"0.0", 1.25, "1,3"},          {"0.00", -12.5, "-12,50"},   {"0.0000", 3, "3,0000"},
        {"0.00", 12.345, "12,35"},     {"0.0", 1234.5, "1234,5"},   {"0.0", 93.64999999999999, "93,7"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},                  {"0.0", -0.04, "0,0"},
        {"#.##", 0.5, ",5"},           {"00", 3, "03"},             {"0.0;(0.0);zero", -2, "(2,0)"},
        {"0.0;(0.0);zero", 0, "zero"}, {"0.00E+00", 12345, "1,23E+04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text) << c.format << " " << c.value;
    EXPECT_EQ(FloatToFixedPoint(93.64999999999999, 1), "93.7");
}

TEST(SysUtils, ConvertsNumbersWithTheLocale)
{
    ResetFormatSettings();
    EXPECT_EQ(FloatToStr(2.5), "2,5");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_THROW(StrToInt("4x"), EConvertError);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(MulDiv(7, 8, 3), 19);
    EXPECT_EQ(MulDiv(-7, 8, 3), -19);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiUpperCase("ação"), "AÇÃO");
}

TEST(Variant, KeepsEmptyAndNullApart)
{
    const Variant empty;
    const Variant null = Variant::Null();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty == null);
    EXPECT_EQ(empty.AsInteger(), 0);
    EXPECT_EQ(VarToStr(null), "");
    EXPECT_THROW(null.AsInteger(), EVariantError);
    EXPECT_THROW(null.AsDouble(), EVariantError);
}

TEST(Variant, ConvertsBetweenKinds)
{
    ResetFormatSettings();
    EXPECT_EQ(Variant("0100").AsString(), "0100");
    EXPECT_EQ(Variant("0100").AsInteger(), 100);
    EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant(EncodeDate(2000, 3, 1)).AsString(), "01/03/2000");
    EXPECT_EQ(Variant(true).AsString(), "True");
    EXPECT_EQ(Variant(Currency::FromDouble(2.25)).AsDouble(), 2.25);
    EXPECT_EQ(Variant::Smallint(7).Type(), TVarType::varSmallint);
    EXPECT_THROW(Variant("abc").AsInteger(), EVariantError);
    const Variant arr(std::vector<Variant>{Variant(1), Variant("a")});
    EXPECT_EQ(arr.Elements().size(), 2u);
}

TEST(Streams, MemoryAndFileStreamsReadWhatWasWritten)
{
    TMemoryStream m;
    const int value = 0x01020304;
    m.WriteBuffer(&value, sizeof value);
    m.SetPosition(0);
    int back = 0;
    m.ReadBuffer(&back, sizeof back);
    EXPECT_EQ(back, value);
    EXPECT_THROW(m.ReadBuffer(&back, 1), EReadError);

    const testsupport::TScopedTempFolder folder("torvane-stream");
    const std::string path = folder.File("stream.bin");
    m.SaveToFile(path);
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), m.Bytes());
    EXPECT_THROW(TFileStream(folder.File("missing/none.bin"), fmOpenRead), EFOpenError);
}

TEST(Utf8, CharactersAreLeadBytesWithTheirContinuations)
{
    const std::string word = "Ação€";  // A, ç (2 bytes), ã (2 bytes), o, € (3 bytes)
    EXPECT_EQ(word.size(), 9u);
    EXPECT_EQ(Utf8Length(word), 5u);
    EXPECT_TRUE(Utf8IsLeadByte(word, 1));
    EXPECT_TRUE(Utf8IsTrailByte(word, 2));
    EXPECT_EQ(Utf8CharStart(word, 8), 6u);
    EXPECT_EQ(Utf8CharSizeAt(word, 6), 3u);
    EXPECT_EQ(Utf8DecodeAt(word, 6), U'€');
    EXPECT_EQ(Latin1ToUtf8("\xE7"), "ç");
    EXPECT_EQ(Utf8ToLatin1("ç€"), "\xE7?");
}
