#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <utility>

#include "grid/support/common/TSGLib.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {
namespace {

// Draws into a real bitmap and looks at the pixels the text left.
class TextDrawingTest : public ::testing::Test {
protected:
    TextDrawingTest() : bitmap(120, 60)
    {
        C().Brush().SetColor(plat::clWhite);
        C().FillRect(plat::Rect(0, 0, 120, 60));
        C().Brush().SetColor(plat::clYellow);  // the cell's colour
        C().Font().SetColor(plat::clBlack);
    }

    plat::TCanvas& C() { return bitmap.Canvas(); }
    int LineHeight() { return C().TextMetrics().tmHeight; }

    // The bounding box of pixels that are neither the cell's colour nor white.
    plat::TRect Ink(const plat::TRect& within = plat::Rect(0, 0, 120, 60))
    {
        plat::TRect box{1000, 1000, -1, -1};
        for (int y = within.Top; y < within.Bottom; ++y)
            for (int x = within.Left; x < within.Right; ++x) {
                const plat::TColor p = C().Pixel(x, y);
                if (p == plat::clYellow || p == plat::clWhite)
                    continue;
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
        return box.Right < 0 ? plat::TRect{} : box;
    }

    plat::TBitmap bitmap;
};

const plat::TRect kCell = plat::Rect(10, 5, 90, 50);

TEST_F(TextDrawingTest, ACellIsFilledAndItsTextStaysInside)
{
    tsDrawCellText(C(), "Estação de teste muito longa", 45, kCell, 12, 6, htaLeft, vtaTop, false, 0);
    EXPECT_EQ(C().Pixel(10, 5), plat::clYellow);
    EXPECT_EQ(C().Pixel(89, 49), plat::clYellow);
    EXPECT_EQ(C().Pixel(9, 5), plat::clWhite);
    const plat::TRect ink = Ink();
    EXPECT_GE(ink.Left, 12);
    EXPECT_LE(ink.Right, 90);  // clipped at the cell's right edge
    EXPECT_LT(ink.Bottom, 6 + LineHeight() + 1);
    EXPECT_EQ(C().BkMode(), plat::OPAQUE);  // the background mode is back
}

TEST_F(TextDrawingTest, RightAlignedTrailingBlanksAreNotDrawn)
{
    tsDrawCellText(C(), "ab", 45, kCell, 12, 6, htaRight, vtaTop, false, 0);
    const plat::TRect plain = Ink();
    EXPECT_LE(plain.Right, kCell.Right - 1);
    EXPECT_GE(plain.Right, kCell.Right - 4);
    C().FillRect(kCell);
    tsDrawCellText(C(), "ab   ", 45, kCell, 12, 6, htaRight, vtaTop, true, 0);
    EXPECT_EQ(Ink(), plain);
}

TEST_F(TextDrawingTest, WrappedTextTakesOneBandPerLineAndBottomAlignmentSitsOnTheBottom)
{
    const int h = LineHeight();
    const plat::TRect tall = plat::Rect(0, 0, 60, 4 * h);
    tsDrawCellText(C(), "um dois\r\ntres", tall.Height(), tall, 2, 0, htaLeft, vtaTop, true, 0);
    EXPECT_FALSE(Ink(plat::Rect(0, 0, 60, h)).IsEmpty());
    EXPECT_FALSE(Ink(plat::Rect(0, h, 60, 2 * h)).IsEmpty());
    EXPECT_TRUE(Ink(plat::Rect(0, 2 * h, 60, 4 * h)).IsEmpty());

    C().FillRect(plat::Rect(0, 0, 120, 60));
    tsDrawCellText(C(), "um dois\r\ntres", tall.Height(), tall, 2, 0, htaLeft, vtaBottom, true, 0);
    EXPECT_TRUE(Ink(plat::Rect(0, 0, 60, 2 * h)).IsEmpty());
    EXPECT_FALSE(Ink(plat::Rect(0, 3 * h, 60, 4 * h)).IsEmpty());
}

TEST_F(TextDrawingTest, CentredTextWiderThanTheCellStartsAtX)
{
    const plat::TRect narrow = plat::Rect(10, 5, 30, 25);
    tsDrawCellText(C(), "mmmmmmmm", 20, narrow, 12, 6, htaCenter, vtaTop, false, 0);
    EXPECT_LE(Ink().Left, 14);
    C().FillRect(narrow);
    tsDrawCellText(C(), "i", 20, narrow, 12, 6, htaCenter, vtaTop, false, 0);
    EXPECT_GT(Ink().Left, 16);
}

TEST_F(TextDrawingTest, TheAcceleratorIsUnderlinedOnItsLine)
{
    const int h = LineHeight();
    const plat::TRect tall = plat::Rect(0, 0, 100, 3 * h);
    tsDrawCellText(C(), "ab\r\ncd", tall.Height(), tall, 0, 0, htaLeft, vtaTop, true, 0);
    const plat::TRect without = Ink(plat::Rect(0, h, 100, 2 * h));
    C().FillRect(tall);
    tsDrawCellText(C(), "ab\r\ncd", tall.Height(), tall, 0, 0, htaLeft, vtaTop, true, 6);  // the "d"
    const plat::TRect with = Ink(plat::Rect(0, h, 100, 2 * h));
    EXPECT_GT(with.Bottom, without.Bottom);  // the underline below the baseline
    const int dLeft = C().TextWidth("c");
    EXPECT_EQ(Ink(plat::Rect(0, with.Bottom - 1, dLeft, with.Bottom)), plat::TRect{});
}

TEST_F(TextDrawingTest, TheEditBoxShowsItsSelectionInTheSelectionColours)
{
    TtsIntegerList lines;
    lines.Add(0);
    const plat::TRect box = plat::Rect(0, 0, 100, 20);
    tsDrawCellTextEx(C(), "abc def", 20, box, 2, 2, 0, 0, &lines, 4, 3, plat::clNavy, plat::clWhite, htaLeft, vtaTop,
                     false);
    const int selLeft = 2 + C().TextWidth("abc ");
    const int selRight = 2 + C().TextWidth("abc def");
    const int below = 2 + LineHeight() - 1;  // under the glyphs, inside the line
    EXPECT_EQ(C().Pixel(selLeft, below), plat::clNavy);
    EXPECT_EQ(C().Pixel(selRight - 1, below), plat::clNavy);
    EXPECT_EQ(C().Pixel(selRight + 1, below), plat::clYellow);
    EXPECT_EQ(C().Pixel(selLeft - 2, below), plat::clYellow);
    EXPECT_EQ(C().Pixel(selLeft, 2 + LineHeight()), plat::clYellow);
    // The selected glyphs are drawn in the selection's text colour.
    bool white = false;
    for (int y = 2; y < below; ++y)
        for (int x = selLeft; x < selRight; ++x)
            white = white || C().Pixel(x, y) == plat::clWhite;
    EXPECT_TRUE(white);
    // Without a line list the box is only filled.
    C().Brush().SetColor(plat::clLime);
    tsDrawCellTextEx(C(), "abc", 20, box, 2, 2, 0, 0, nullptr, 0, 0, plat::clNavy, plat::clWhite, htaLeft, vtaTop,
                     false);
    EXPECT_EQ(C().Pixel(selLeft, below), plat::clLime);
}

TEST_F(TextDrawingTest, AScrolledSingleLineShowsTheTextFromTheOffset)
{
    TtsIntegerList lines;
    lines.Add(0);
    const plat::TRect box = plat::Rect(0, 0, 100, 20);
    tsDrawCellTextEx(C(), "mmmm", 20, box, 0, 0, 2, 0, &lines, 0, 0, plat::clNavy, plat::clWhite, htaLeft, vtaTop,
                     false);
    EXPECT_LE(Ink().Right, C().TextWidth("mm") + 1);
}

// Centred text too wide for its box scrolls like left text: from the offset on.
TEST_F(TextDrawingTest, ACentredLineTooWideForItsBoxShowsFromTheOffsetLikeLeftText)
{
    TtsIntegerList lines;
    lines.Add(0);
    const plat::TRect box = plat::Rect(0, 0, 100, 20);
    const std::string text = "abcdefghijklmnopqrstuvwxyz";
    ASSERT_GT(C().TextWidth(text), box.Width());
    const auto draw = [&](TtsHorzAlignment horz) {
        C().Brush().SetColor(plat::clWhite);
        C().FillRect(plat::Rect(0, 0, 120, 60));
        tsDrawCellTextEx(C(), text, 20, box, 0, 0, 10, 0, &lines, 0, 0, plat::clNavy, plat::clWhite, horz, vtaTop,
                         false);
        return bitmap.Image().copy();
    };
    const QImage left = draw(htaLeft);
    EXPECT_EQ(draw(htaCenter), left);
    EXPECT_NE(draw(htaCenter), [&] {
        C().Brush().SetColor(plat::clWhite);
        C().FillRect(plat::Rect(0, 0, 120, 60));
        tsDrawCellTextEx(C(), text, 20, box, 0, 0, 0, 0, &lines, 0, 0, plat::clNavy, plat::clWhite, htaLeft, vtaTop,
                         false);
        return bitmap.Image().copy();
    }());
}

// An alignment set at no level reaches the drawing as htaDefault or vtaDefault
// and must look exactly like left and top, on every drawing path.
TEST_F(TextDrawingTest, DefaultAlignmentsDrawAsLeftAndTop)
{
    const int h = LineHeight();
    const plat::TRect tall = plat::Rect(4, 2, 110, 2 + 3 * h);
    struct Case {
        const char* text;
        bool wordWrap;
        int accelPos;
    };
    const Case cases[] = {
        {"plain run", false, 2},                      // one run, no line break
        {"um\r\ndois", false, 0},                     // one line, the break as a blank
        {"um dois tres quatro cinco seis", true, 4},  // wrapped over several lines
    };
    TtsIntegerList lines;
    lines.Add(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto draw = [&](TtsHorzAlignment horz, TtsVertAlignment vert) {
            C().Brush().SetColor(plat::clWhite);
            C().FillRect(plat::Rect(0, 0, 120, 60));
            C().Brush().SetColor(plat::clYellow);
            tsDrawCellText(C(), c.text, tall.Height(), tall, 6, 3, horz, vert, c.wordWrap, c.accelPos);
            const QImage cell = bitmap.Image().copy();
            C().FillRect(tall);
            tsDrawCellTextEx(C(), c.text, tall.Height(), tall, 6, 3, 0, 0, &lines, 2, 3, plat::clNavy, plat::clWhite,
                             horz, vert, c.wordWrap);
            return std::make_pair(cell, bitmap.Image().copy());
        };
        const auto leftTop = draw(htaLeft, vtaTop);
        EXPECT_FALSE(Ink().IsEmpty());
        EXPECT_TRUE(draw(htaDefault, vtaDefault) == leftTop);
        EXPECT_TRUE(draw(htaDefault, vtaTop) == leftTop);
        EXPECT_TRUE(draw(htaLeft, vtaDefault) == leftTop);
        // The comparison can tell alignments apart.
        EXPECT_FALSE(draw(htaRight, vtaBottom) == leftTop);
    }
}

}  // namespace
}  // namespace grid
