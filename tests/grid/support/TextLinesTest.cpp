#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/support/text/TextChars.h"
#include "grid/support/text/TextLines.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {
namespace {

// Line breaking with the real metrics of the default face (DejaVu Sans, 11 px).
class TextLinesTest : public ::testing::Test {
protected:
    TextLinesTest() : bitmap(200, 100) {}

    plat::TCanvas& C() { return bitmap.Canvas(); }
    int W(const std::string& s) { return C().TextWidth(s); }

    // The lines as texts, split for a cell of the given width.
    std::vector<std::string> Lines(const std::string& text, int width, TtsHorzAlignment alignment = htaLeft,
                                   int maxLines = 0)
    {
        TtsIntegerList list;
        tsSplitLines(C(), text, 1000, maxLines, list, true, alignment, width);
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) {
            const int start = list.Get(i);
            const int end = i + 1 < list.Count() ? list.Get(i + 1) : static_cast<int>(text.size());
            out.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
        }
        return out;
    }

    plat::TBitmap bitmap;
};

using Texts = std::vector<std::string>;

TEST_F(TextLinesTest, WordsWrapAtBlanksWhichStayOnTheLineBeforeTheBreak)
{
    // Lines are fitted to the width less one pixel.
    EXPECT_EQ(Lines("um dois tres", W("um dois") + 1), (Texts{"um dois ", "tres"}));
    EXPECT_EQ(Lines("um dois tres", W("um dois tres") + 1), (Texts{"um dois tres"}));
    EXPECT_EQ(Lines("linha\r\noutra", 500), (Texts{"linha\r\n", "outra"}));
}

TEST_F(TextLinesTest, AWordLongerThanTheCellIsCutWhereItStopsFitting)
{
    EXPECT_EQ(Lines("mmmmmmmmmmmmm", W("mmmmm") + 1), (Texts{"mmmmm", "mmmmm", "mmm"}));
    EXPECT_EQ(Lines("mmmmmmmmmmmmm", W("mmmmm")), (Texts{"mmmm", "mmmm", "mmmm", "m"}));
    // After a blank, the long word starts its own line first.
    EXPECT_EQ(Lines("x mmmmmmmmmm", W("mmmmm") + 1), (Texts{"x ", "mmmmm", "mmmmm"}));
}

TEST_F(TextLinesTest, ATrailingLineBreakMakesOneMoreEmptyLine)
{
    EXPECT_EQ(Lines("abc\r\n", 500), (Texts{"abc\r\n", ""}));
    EXPECT_EQ(tsTextHeight(C(), "abc\r\n", 500, true, htaLeft).lines, 2);
    EXPECT_EQ(tsTextHeight(C(), "abc", 500, true, htaLeft).lines, 1);
    EXPECT_EQ(tsTextHeight(C(), "", 500, true, htaLeft).lines, 1);
    EXPECT_EQ(tsTextHeight(C(), "a\nb\nc", 500, false, htaLeft).lines, 1);  // no word wrap: one line
    EXPECT_EQ(tsTextHeight(C(), "a\nb", 500, true, htaLeft).height, 2 * C().TextMetrics().tmHeight);
}

TEST_F(TextLinesTest, AnEmptyTextIsOneEmptyLineInPlaceOfTheLinesBefore)
{
    for (const bool wordWrap : {true, false}) {
        TtsIntegerList list;
        tsSplitLines(C(), "um dois tres", 1000, 0, list, true, htaLeft, W("um") + 1);
        ASSERT_GT(list.Count(), 1);
        tsSplitLines(C(), "", 1000, 0, list, wordWrap, htaLeft, W("um") + 1);
        ASSERT_EQ(list.Count(), 1) << wordWrap;
        EXPECT_EQ(list.Get(0), 0) << wordWrap;
    }
}

TEST_F(TextLinesTest, RightAlignedLinesEndAfterTheirLastWord)
{
    const int width = W("abc  d") + 1;  // "abc   def" does not fit
    EXPECT_EQ(Lines("abc   def", width, htaLeft), (Texts{"abc   ", "def"}));
    EXPECT_EQ(Lines("abc   def", width, htaRight), (Texts{"abc", "   def"}));
    // Blanks that only lead to a line break stay on their line: no empty line.
    EXPECT_EQ(Lines("abc   \r\nx", 500, htaRight), (Texts{"abc   \r\n", "x"}));
    // An alignment set nowhere breaks lines as left alignment does.
    EXPECT_EQ(Lines("abc   def", width, htaDefault), (Texts{"abc   ", "def"}));
    EXPECT_EQ(Lines("  abc   def", width, htaDefault), Lines("  abc   def", width, htaLeft));
}

TEST_F(TextLinesTest, OneOverWideCharacterStillMakesALine)
{
    EXPECT_EQ(Lines("WW", 3), (Texts{"W", "W"}));
    EXPECT_EQ(Lines("ÇÃ", 2), (Texts{"Ç", "Ã"}));  // whole characters, never half of one
    const plat::TTextMetric tm = C().TextMetrics();
    const TtsLineFit fit = tsFitLine(C(), tm, "Ção", 0, htaLeft, 0);
    EXPECT_EQ(fit.bytes, 2);
    EXPECT_TRUE(fit.notEmpty);
}

TEST_F(TextLinesTest, WithoutRoomForMoreThanOneLineThereIsOneLine)
{
    const int h = C().TextMetrics().tmHeight;
    EXPECT_FALSE(tsHasRoomForLine(h + h / 3 - 1, h));
    EXPECT_TRUE(tsHasRoomForLine(h + h / 3, h));
    TtsIntegerList list;
    tsSplitLines(C(), "um dois tres", h + h / 3 - 1, 0, list, true, htaLeft, W("um") + 1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(0), 0);
    EXPECT_EQ(Lines("um dois tres quatro", W("um") + 1, htaLeft, 2), (Texts{"um ", "dois tres quatro"}));
}

TEST_F(TextLinesTest, TheFirstLineOfBottomAndCentredText)
{
    const plat::TTextMetric tm = C().TextMetrics();
    const int h = tm.tmHeight;
    TtsIntegerList two;
    two.Add(0);
    two.Add(4);
    const plat::TRect r = plat::Rect(0, 10, 50, 10 + 5 * h);
    EXPECT_EQ(tsFirstLineTop(10, r, &two, tm, vtaTop, 0), 10);
    EXPECT_EQ(tsFirstLineTop(10, r, &two, tm, vtaDefault, 0), 10);  // set nowhere: top
    EXPECT_EQ(tsFirstLineTop(10, r, &two, tm, vtaBottom, 0), r.Bottom - 2 * h);
    EXPECT_EQ(tsFirstLineTop(10, r, &two, tm, vtaCenter, 0), 10 + (5 * h - 2 * h) / 2);
    // Too many lines for the cell: they start at the top and the last are cut.
    const plat::TRect small = plat::Rect(0, 10, 50, 10 + h);
    EXPECT_EQ(tsFirstLineTop(10, small, &two, tm, vtaBottom, 0), 10);
    EXPECT_EQ(tsFirstLineTop(10, small, &two, tm, vtaCenter, 0), 10);
}

TEST_F(TextLinesTest, WidthsCountLineBreaksAsBlanksOrNothing)
{
    const plat::TTextMetric tm = C().TextMetrics();
    EXPECT_EQ(tsTextWidth(C(), tm, "a\r\nb", 4, false, false), W("a b"));
    EXPECT_EQ(tsTextWidth(C(), tm, "a\r\nb", 4, false, true), W("ab"));
    EXPECT_EQ(tsTextExtent(C(), tm, "abc", 2).cx, W("ab"));
    EXPECT_FALSE(tsOverhangInExtent());
}


TEST_F(TextLinesTest, ASingleLineRunTakesWhatFitsFromEitherEnd)
{
    const plat::TTextMetric tm = C().TextMetrics();
    struct Case {
        std::string run;
        bool fromEnd;
        int available;
        std::string taken;
    };
    const Case cases[] = {
        // Wide letters: the guess from the average width is too long and gives back.
        {"WWWWWWWWWW", false, W("WWW") + 2, "WWW"},
        {"iiiiiiiiiiiiiiiiiiii", false, W("iiiiiiiiiiiii"), "iiiiiiiiiiiii"},
        {"abcdef", true, W("def"), "def"},
        // A line break shows as a blank and its two bytes go together.
        {"ab\r\ncd", false, W("ab "), "ab\r\n"},
        {"ab\r\ncd", true, W(" cd"), "\r\ncd"},
        {"ab\r\ncd", true, W(" cd") - 1, "cd"},
        {"ação", false, W("aç"), "aç"},
        {"abc", false, 0, ""},
        {"abc", false, 1000, "abc"},
    };
    for (const Case& c : cases) {
        const TtsRunFit fit = tsMeasureRun(C(), tm, c.run, c.fromEnd, c.available);
        const std::string taken = c.fromEnd ? c.run.substr(c.run.size() - static_cast<std::size_t>(fit.bytes))
                                            : c.run.substr(0, static_cast<std::size_t>(fit.bytes));
        EXPECT_EQ(taken, c.taken) << c.run << " in " << c.available;
        EXPECT_EQ(fit.width, tsTextWidth(C(), tm, taken, static_cast<int>(taken.size()), false, false)) << c.run;
    }
}
TEST(TextChars, CharactersAreWholeUtf8SequencesAndLineBreakPairs)
{
    const std::string s = "aç\r\nb";
    EXPECT_EQ(tsCharCount(s, 2, 5, false).bytes, 3);
    EXPECT_EQ(tsCharCount(s, 3, 5, false).bytes, 5);  // CR LF is one character
    EXPECT_EQ(tsCharCount(s, 2, 6, true).bytes, 3);   // the break and "b"
    EXPECT_EQ(tsFitChars(s, 9, 2, false), 1);          // never half of "ç"
    EXPECT_EQ(tsCharCountOf(s, 6, 3), 2);
    EXPECT_TRUE(tsIsLeadByte(static_cast<unsigned char>(s[1])));
    EXPECT_FALSE(tsIsLeadByte('a'));
    // A lead byte is exactly a byte that starts a character of more than one
    // byte: never a byte that UTF-8 does not use (C0, C1, F5 to FF).
    for (int b = 0; b < 256; ++b) {
        const std::string one{static_cast<char>(b), '\x80', '\x80', '\x80'};
        EXPECT_EQ(tsIsLeadByte(static_cast<unsigned char>(b)), tsCharBytesAt(one, 0) > 1) << b;
    }
    // A position inside a character ends no character: one byte steps back.
    EXPECT_EQ(tsCharBytesBefore("€x", 2), 1);
    EXPECT_EQ(tsCharBytesBefore("€x", 3), 3);
    EXPECT_EQ(tsCharBytesBefore("\xE2\x82", 2), 2);  // a cut-off character ending the text
}

TEST(TextChars, WordStepsAndScans)
{
    const std::string s = "ab  cd\tef";
    EXPECT_EQ(tsCountWordChars(s, 0), 4);
    EXPECT_EQ(tsCountWordChars(s, 1), 3);
    EXPECT_EQ(tsCountWordChars(s, 7), 2);
    EXPECT_EQ(tsCountWordCharsBack(s, 4), 4);
    EXPECT_EQ(tsCountWordCharsBack(s, 6), 2);
    EXPECT_EQ(tsLastBlank(s, 9), 6);
    EXPECT_EQ(tsLastBlank(s, 2), -1);
    EXPECT_EQ(tsFindLineBreak("ab\ncd", 5), 2);
    EXPECT_EQ(tsFindLineBreak("ab\ncd", 2), -1);
    EXPECT_EQ(tsLastWordChar("ab  ", 4), 1);
    EXPECT_EQ(tsLastWordChar("  ", 2), -1);
    EXPECT_EQ(tsSkipBlanks(" \t x", 4), 3);
    EXPECT_TRUE(tsEndsWithLineBreak("ab\n", 3));
}

}  // namespace
}  // namespace grid
