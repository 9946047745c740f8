#include <QCoreApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"
#include "tests/platform/rtl/OnePropertyStream.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

// A small self-drawn control: a red cell, a black line and what the test adds.
class CellControl : public TCustomControl {
public:
    explicit CellControl(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 100, 60); }

    int paints = 0;
    std::vector<TRect> clips;

protected:
    void Paint() override
    {
        ++paints;
        TCanvas& c = Canvas();
        clips.push_back(c.ClipRect());
        c.Brush().SetColor(clRed);
        c.FillRect(Rect(10, 10, 30, 20));
        c.Pen().SetColor(clBlack);
        c.MoveTo(0, 40);
        c.LineTo(50, 40);
    }
};

class PaintingTest : public UiTest {
protected:
    CellControl control{nullptr};
};

// The pixels of a shape control as the screen shows it, by kind and pen.
TEST_F(PaintingTest, AShapeIsDrawnWithItsPenInsideItsBoundsAndFilledWithItsBrush)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* shape = new TShape(&form);
    shape->SetParent(&form);
    shape->SetBounds(10, 10, 21, 15);
    shape->Brush().SetColor(clLime);
    form.Show();
    auto picture = [&] { return shape->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto count = [](const QImage& img, QRgb colour) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    const QRgb black = qRgb(0, 0, 0), lime = qRgb(0, 255, 0), navy = qRgb(0, 0, 128);

    // A rectangle: a one-pixel black line along the bounds, the brush inside.
    QImage img = picture();
    ASSERT_EQ(img.size(), QSize(21, 15));
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, black & 0xFFFFFF);
    EXPECT_EQ(img.pixel(20, 14) & 0xFFFFFF, black & 0xFFFFFF);
    EXPECT_EQ(count(img, lime), 19 * 13);

    // A square stands in the middle of the shorter side; a wider pen grows inwards.
    shape->SetShape(stSquare);
    shape->Pen().SetWidth(2);
    img = picture();
    EXPECT_EQ(count(img, lime), 11 * 11);
    EXPECT_EQ(count(img, black), 15 * 15 - 11 * 11);

    // A circle leaves its corners to the parent and takes a new colour at once.
    shape->SetShape(stCircle);
    shape->Pen().SetWidth(1);
    shape->Brush().SetColor(clNavy);
    img = picture();
    EXPECT_EQ(count(img, lime), 0);
    EXPECT_GT(count(img, navy), 15 * 15 / 2);
    EXPECT_LT(count(img, navy) + count(img, black), 15 * 15 - 20) << "the corners are not the shape's";
    EXPECT_NE(img.pixel(3, 0) & 0xFFFFFF, black & 0xFFFFFF) << "a corner of the square around the circle";

    // A clear brush leaves the inside unpainted.
    shape->Brush().SetStyle(bsClear);
    img = picture();
    EXPECT_EQ(count(img, navy), 0);
}

TEST_F(PaintingTest, TheControlPaintsItsCellAndLineIntoTheWindowImage)
{
    ASSERT_TRUE(control.HasUpdate());  // a new window needs painting
    control.Update();
    EXPECT_EQ(control.paints, 1);
    EXPECT_FALSE(control.HasUpdate());
    struct Probe {
        int x, y;
        TColor expected;
    };
    const Probe probes[] = {
        {10, 10, clRed}, {29, 19, clRed}, {30, 19, clWhite}, {29, 20, clWhite}, {9, 10, clWhite},
        {0, 40, clBlack}, {49, 40, clBlack}, {50, 40, clWhite},  // the line stops before its end point
    };
    for (const Probe& p : probes)
        EXPECT_EQ(control.WindowPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    control.Update();
    EXPECT_EQ(control.paints, 1);  // nothing invalid, nothing painted
}

TEST_F(PaintingTest, PaintingIsClippedToTheInvalidPart)
{
    control.Update();
    control.Canvas().Brush().SetColor(clBlue);
    control.Canvas().FillRect(Rect(0, 0, 100, 60));  // drawing at any moment lands in the image
    EXPECT_EQ(control.WindowPixel(15, 15), clBlue);
    const TRect part = Rect(0, 0, 20, 15);
    control.InvalidateRect(&part, false);
    control.Update();
    EXPECT_EQ(control.clips.back(), part);
    EXPECT_EQ(control.WindowPixel(15, 12), clRed);   // inside the invalid part
    EXPECT_EQ(control.WindowPixel(15, 17), clBlue);  // outside it
    EXPECT_EQ(control.WindowPixel(5, 5), clBlue);    // no erase asked
    EXPECT_EQ(control.Canvas().ClipRect(), Rect(0, 0, 100, 60));  // the clip ends with the paint
}

TEST_F(PaintingTest, AFocusRectangleDrawnTwiceLeavesTheImageAsItWas)
{
    control.Update();
    const QImage before = control.WindowImage().copy();
    const TRect r = Rect(5, 5, 40, 25);  // crosses the red cell
    control.Canvas().DrawFocusRect(r);
    const QImage once = control.WindowImage().copy();
    EXPECT_NE(once, before);
    // Dotted: every other pixel of the frame is inverted.
    EXPECT_EQ(control.WindowPixel(5, 5), clBlack);
    EXPECT_EQ(control.WindowPixel(6, 5), clWhite);
    EXPECT_EQ(control.WindowPixel(20, 10), clRed);  // inside untouched
    control.Canvas().DrawFocusRect(r);
    EXPECT_EQ(control.WindowImage(), before);
}

TEST_F(PaintingTest, ScrollingMovesThePixelsAndInvalidatesOnlyTheUncoveredStrip)
{
    control.Update();
    control.ScrollWindowEx(0, 20, nullptr, nullptr);
    EXPECT_EQ(control.UpdateRects(), std::vector<TRect>{Rect(0, 0, 100, 20)});
    EXPECT_EQ(control.WindowPixel(10, 30), clRed);  // the cell moved down by 20
    EXPECT_EQ(control.WindowPixel(0, 60 - 1), clWhite);
    control.Update();
    EXPECT_EQ(control.clips.back(), Rect(0, 0, 100, 20));

    // Scrolling up only part of the window, with a pending invalid spot moving along.
    const TRect spot = Rect(60, 40, 70, 50);
    control.InvalidateRect(&spot, true);
    const TRect area = Rect(0, 20, 100, 60);
    control.ScrollWindowEx(0, -10, &area, &area);
    const auto rects = control.UpdateRects();
    QRegion got;
    for (const TRect& r : rects)
        got += ToQRect(r);
    EXPECT_EQ(got, QRegion(60, 30, 10, 10) + QRegion(0, 50, 100, 10));
}

TEST_F(PaintingTest, TheWindowRoutinesWorkOnTheControlsRegion)
{
    UpdateWindow(&control);
    const TRect cell = Rect(10, 10, 30, 20);
    InvalidateRect(&control, &cell, false);
    TRect r;
    ASSERT_TRUE(GetUpdateRect(&control, r));
    EXPECT_EQ(r, cell);
    ValidateRect(&control, &cell);
    EXPECT_FALSE(GetUpdateRect(&control, r));
    ScrollWindowEx(&control, 10, 0, nullptr, nullptr, true);
    ASSERT_TRUE(GetUpdateRect(&control, r));
    EXPECT_EQ(r, Rect(0, 0, 10, 60));
    EXPECT_EQ(GetClientRect(&control), Rect(0, 0, 100, 60));
}

TEST_F(PaintingTest, ResizingKeepsThePictureWhenTheControlSaysSo)
{
    control.SetRedrawOnResize(false);
    control.Update();
    control.SetWidth(120);
    EXPECT_EQ(control.WindowImage().width(), 120);
    EXPECT_EQ(control.UpdateRects(), std::vector<TRect>{Rect(100, 0, 120, 60)});
    EXPECT_EQ(control.WindowPixel(10, 10), clRed);
}

// What waits after a larger size is what waited before and what the size uncovered,
// however much of the old client waited: none of it, a part or all of it.
TEST_F(PaintingTest, ALargerSizeLeavesWaitingWhatWaitedAndWhatItUncovered)
{
    struct Case {
        const char* name;
        std::vector<TRect> waiting;  // invalidated after a paint at 100 x 60
        int width, height;
    };
    const Case cases[] = {
        {"nothing waiting, wider and taller", {}, 130, 90},
        {"nothing waiting, wider only", {}, 130, 60},
        {"a part waiting", {Rect(5, 5, 20, 20)}, 120, 80},
        {"the whole client waiting", {Rect(0, 0, 100, 60)}, 150, 70},
        {"more than the client's width waiting", {Rect(0, 0, 100, 30), Rect(0, 30, 100, 60)}, 110, 61},
        {"wider but shorter", {Rect(0, 0, 100, 60)}, 140, 40},
    };
    for (const Case& c : cases) {
        CellControl grown(nullptr);
        grown.SetRedrawOnResize(false);
        grown.Update();
        for (const TRect& r : c.waiting)
            grown.InvalidateRect(&r, false);
        QRegion expected;
        for (const TRect& r : grown.UpdateRects())
            expected += ToQRect(r);
        const QRect client(0, 0, c.width, c.height);
        expected = (expected + QRegion(client).subtracted(QRegion(0, 0, 100, 60))).intersected(client);

        grown.SetBounds(0, 0, c.width, c.height);
        QRegion waiting;
        for (const TRect& r : grown.UpdateRects())
            waiting += ToQRect(r);
        EXPECT_EQ(waiting, expected) << c.name;
        EXPECT_EQ(grown.WaitsWholeForPaint(), expected == QRegion(client)) << c.name;
    }
}

TEST_F(PaintingTest, RasterOperationsCombineSourcePatternAndDestination)
{
    TBitmap dst(1, 1);
    TBitmap src(1, 1);
    const TColor d = RGB(0xF0, 0x0F, 0x55);
    const TColor s = RGB(0x3C, 0xFF, 0x0F);
    const TColor p = RGB(0xAA, 0x00, 0xFF);
    struct Case {
        unsigned rop;
        TColor expected;
    };
    const Case cases[] = {
        {SRCCOPY, s},
        {SRCAND, d & s},
        {SRCPAINT, d | s},
        {SRCINVERT, d ^ s},
        {MERGECOPY, s & p},
        {PATCOPY, p},
        {PATINVERT, p ^ d},
        {DSTINVERT, ~d & 0xFFFFFF},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
        {SRCERASE, s & ~d & 0xFFFFFF},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        dst.Canvas().SetPixel(0, 0, d);
        src.Canvas().SetPixel(0, 0, s);
        dst.Canvas().Brush().SetColor(p);
        dst.Canvas().SetCopyMode(c.rop);
        dst.Canvas().CopyRect(Rect(0, 0, 1, 1), src.Canvas(), Rect(0, 0, 1, 1));
        EXPECT_EQ(dst.Canvas().Pixel(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST_F(PaintingTest, TransparentCopyLeavesTheKeyColourOut)
{
    TBitmap glyph(3, 1);
    glyph.Canvas().SetPixel(0, 0, clFuchsia);
    glyph.Canvas().SetPixel(1, 0, clBlack);
    glyph.Canvas().SetPixel(2, 0, clFuchsia);
    glyph.SetTransparent(true);
    glyph.SetTransparentColor(clFuchsia);
    TBitmap target(3, 1);
    target.Canvas().Brush().SetColor(clGreen);
    target.Canvas().FillRect(Rect(0, 0, 3, 1));
    target.Canvas().Draw(0, 0, glyph);
    EXPECT_EQ(target.Canvas().Pixel(0, 0), clGreen);
    EXPECT_EQ(target.Canvas().Pixel(1, 0), clBlack);
    EXPECT_EQ(target.Canvas().Pixel(2, 0), clGreen);
}

TEST_F(PaintingTest, RectanglesEdgesAndPatternBrushes)
{
    TBitmap b(10, 10);
    TCanvas& c = b.Canvas();
    c.Pen().SetColor(clBlack);
    c.Brush().SetColor(clYellow);
    c.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(c.Pixel(4, 4), clBlack);  // outline on the inside edge
    EXPECT_EQ(c.Pixel(2, 2), clYellow);
    EXPECT_EQ(c.Pixel(5, 5), clWhite);

    TRect r = Rect(0, 0, 10, 10);
    c.DrawEdge(r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    EXPECT_EQ(r, Rect(2, 2, 8, 8));
    EXPECT_EQ(c.Pixel(0, 0), ColorToRGB(cl3DLight));
    EXPECT_EQ(c.Pixel(9, 9), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(c.Pixel(9, 0), ColorToRGB(cl3DDkShadow));  // bottom and right win the shared corners
    EXPECT_EQ(c.Pixel(1, 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(c.Pixel(8, 8), ColorToRGB(clBtnShadow));

    // An 8 by 8 checker as brush, black where x + y is even.
    TBitmap checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker.Canvas().SetPixel(x, y, (x + y) % 2 == 0 ? clBlack : clWhite);
    c.Brush().SetBitmap(&checker);
    c.FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(c.Pixel(0, 0), clBlack);
    EXPECT_EQ(c.Pixel(1, 0), clWhite);
    EXPECT_EQ(c.Pixel(9, 1), clBlack);
    c.Brush().SetBitmap(nullptr);
}

TEST_F(PaintingTest, TextIsDrawnInTheFontColourWithinItsClip)
{
    TBitmap b(60, 20);
    TCanvas& c = b.Canvas();
    c.Font().SetColor(clBlue);
    c.Brush().SetStyle(bsClear);
    c.TextRect(Rect(0, 0, 10, 20), 0, 0, "WWWWWW");
    int blue = 0;
    int beyond = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (c.Pixel(x, y) != clWhite)
                (x < 10 ? blue : beyond)++;
    EXPECT_GT(blue, 0);
    EXPECT_EQ(beyond, 0);
}

TEST_F(PaintingTest, AFontTellsOfEachRealChangeAndACanvasMeasuresInItsNewFont)
{
    TFont f;
    int changes = 0;
    f.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &f);
        ++changes;
    };
    f.SetStyle(fsBold);
    f.SetStyle(fsBold);  // the value it already has
    f.SetColor(clRed);
    f.SetSize(f.Size());
    EXPECT_EQ(changes, 2);
    TFont other;
    other.Assign(&f);
    f.Assign(&other);  // the same settings: no change
    EXPECT_EQ(changes, 2);
    other.SetSize(12);
    f.Assign(&other);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(f.Size(), 12);

    // A canvas hears of its own font's changes and measures in the new font.
    TBitmap b(60, 20);
    const int plain = b.Canvas().TextWidth("Chuva");
    b.Canvas().Font().Assign(&f);
    EXPECT_GT(b.Canvas().TextWidth("Chuva"), plain);
    b.Canvas().Font().SetSize(8);
    b.Canvas().Font().SetStyle(0);
    EXPECT_EQ(b.Canvas().TextWidth("Chuva"), plain);
}

TEST_F(PaintingTest, ACanvasThatKeepsTextWidthsMeasuresEachFontAsAFreshCanvasDoes)
{
    struct Look {
        const char* name;
        int size;
        TFontStyles style;
        TFontPitch pitch;
    };
    const Look looks[] = {
        {"MS Sans Serif", 8, 0, fpDefault},      {"MS Sans Serif", 8, fsBold, fpDefault},
        {"MS Sans Serif", 12, 0, fpDefault},     {"Courier New", 8, 0, fpFixed},
        {"MS Sans Serif", 8, fsItalic, fpDefault},
    };
    const auto set = [](TFont& font, const Look& look) {
        font.SetName(look.name);
        font.SetSize(look.size);
        font.SetStyle(look.style);
        font.SetPitch(look.pitch);
    };
    // One canvas goes from font to font and back, as a grid's paint does between its
    // heading and its cells; each width must be the one of the font set now.
    TBitmap kept(60, 20);
    for (int round = 0; round < 3; ++round) {
        for (const Look& look : looks) {
            set(kept.Canvas().Font(), look);
            TBitmap fresh(60, 20);
            set(fresh.Canvas().Font(), look);
            for (const char* text : {"Chuva", "1234,5", "WWW", "i"})
                EXPECT_EQ(kept.Canvas().TextWidth(text), fresh.Canvas().TextWidth(text))
                    << look.name << " " << look.size << " style " << int(look.style) << ": " << text;
        }
    }
}

// A control's canvas, its editors' and its columns' fonts are assigned from the
// control's font and share what the text engine made of it; a font that changes its
// size or style measures in the new one and leaves the others as they were.
TEST_F(PaintingTest, FontsAssignedFromOneAnotherMeasureAlikeUntilOneOfThemChanges)
{
    TFont control;
    TFont editor;
    editor.Assign(&control);
    TFont column;
    column.Assign(&control);
    TBitmap a(60, 20);
    TBitmap b(60, 20);
    TBitmap c(60, 20);
    a.Canvas().Font().Assign(&control);
    b.Canvas().Font().Assign(&editor);
    const int plain = a.Canvas().TextWidth("Chuva");
    const int plainHeight = a.Canvas().TextMetrics().tmHeight;
    EXPECT_EQ(editor.Face(), control.Face());
    EXPECT_EQ(b.Canvas().Font().Face(), control.Face());
    EXPECT_EQ(b.Canvas().TextWidth("Chuva"), plain);

    editor.SetColor(clRed);  // no part of what is measured
    EXPECT_EQ(editor.Face(), control.Face());
    editor.SetSize(14);
    EXPECT_NE(editor.Face(), control.Face());
    b.Canvas().Font().Assign(&editor);
    EXPECT_GT(b.Canvas().TextWidth("Chuva"), plain);
    EXPECT_GT(b.Canvas().TextMetrics().tmHeight, plainHeight);
    EXPECT_EQ(a.Canvas().TextWidth("Chuva"), plain);
    EXPECT_EQ(a.Canvas().TextMetrics().tmHeight, plainHeight);
    c.Canvas().Font().Assign(&column);
    EXPECT_EQ(c.Canvas().TextWidth("Chuva"), plain);

    // A canvas font changed in place, and changed back.
    c.Canvas().Font().SetStyle(fsBold);
    EXPECT_GT(c.Canvas().TextWidth("Chuva"), plain);
    EXPECT_EQ(a.Canvas().TextWidth("Chuva"), plain);
    c.Canvas().Font().SetStyle(0);
    EXPECT_EQ(c.Canvas().TextWidth("Chuva"), plain);
    editor.SetSize(control.Size());
    b.Canvas().Font().Assign(&editor);
    EXPECT_EQ(b.Canvas().TextWidth("Chuva"), plain);
    EXPECT_EQ(b.Canvas().TextMetrics().tmHeight, plainHeight);
}

// A font like another, its colour aside, takes the face the other's canvas filled; a
// font of another face, size or style keeps its own.
TEST_F(PaintingTest, AFontSharesTheFaceOfALikeFontAndOnlyOfALikeOne)
{
    TFont maker;
    TBitmap bitmap(60, 20);
    bitmap.Canvas().Font().Assign(&maker);
    const int plain = bitmap.Canvas().TextWidth("Chuva");
    struct Case {
        const char* name;
        void (*change)(TFont&);
        bool shares;
    };
    const Case cases[] = {
        {"alike", [](TFont&) {}, true},
        {"another colour", [](TFont& f) { f.SetColor(clRed); }, true},
        {"another size", [](TFont& f) { f.SetSize(14); }, false},
        {"bold", [](TFont& f) { f.SetStyle(fsBold); }, false},
        {"another face", [](TFont& f) { f.SetName("Courier New"); }, false},
        {"fixed pitch", [](TFont& f) { f.SetPitch(fpFixed); }, false},
    };
    for (const Case& c : cases) {
        TFont made;
        c.change(made);
        made.ShareFace(maker);
        EXPECT_EQ(made.Face() == maker.Face(), c.shares) << c.name;
        TBitmap other(60, 20);
        other.Canvas().Font().Assign(&made);
        if (c.shares)
            EXPECT_EQ(other.Canvas().TextWidth("Chuva"), plain) << c.name;
        else if (std::string(c.name) != "fixed pitch")
            EXPECT_NE(other.Canvas().TextWidth("Chuva"), plain) << c.name;
    }
    // A control made by a control in the same font starts with its maker's face.
    CellControl made(&control);
    made.Font().ShareFace(control.Font());
    EXPECT_EQ(made.Font().Face(), control.Font().Face());
    made.Font().SetSize(12);
    EXPECT_NE(made.Font().Face(), control.Font().Face());
}

// Every window that waits for its paint is painted once the events queued before run,
// in one pass: one freed meanwhile is left out, and one asked for while the pass
// runs is painted by the next.
TEST_F(PaintingTest, TheWindowsWaitingForTheirPaintArePaintedInOnePassThatLeavesTheFreedOut)
{
    QCoreApplication::sendPostedEvents();
    class Asking : public CellControl {
    public:
        using CellControl::CellControl;
        TControl* then = nullptr;

    protected:
        void Paint() override
        {
            CellControl::Paint();
            if (then != nullptr)
                then->Invalidate();
        }
    };
    Asking first(nullptr);
    CellControl later(nullptr);
    auto freed = std::make_unique<CellControl>(nullptr);
    CellControl third(nullptr);
    QCoreApplication::sendPostedEvents();
    const int before[] = {first.paints, later.paints, third.paints};
    first.then = &later;
    first.Invalidate();
    freed->Invalidate();
    third.Invalidate();
    first.Invalidate();  // once is enough
    freed.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(first.paints, before[0] + 1);
    EXPECT_EQ(third.paints, before[2] + 1);
    first.then = nullptr;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(later.paints, before[1] + 1) << "asked for during the pass, painted by the next";
    EXPECT_EQ(first.paints, before[0] + 1);
    EXPECT_EQ(third.paints, before[2] + 1);
}

// A control's bounds and size limits read from a stream stay within what a window can
// be: a value beyond them is refused by the property's name before the control takes
// it, so a 57-byte stream cannot make a window image of a gigabyte.
TEST_F(PaintingTest, BoundsFromAStreamBeyondWhatAWindowCanBeAreRefusedByName)
{
    using Case = ::test::StreamValueCase;
    const Case cases[] = {
        {"Height", 1000000, true},   {"Height", 1700000000, true}, {"Width", 32768, true},
        {"Width", -1, true},         {"Left", -32768, true},       {"Top", 1LL << 33, true},
        {"MaxHeight", 100000, true}, {"MinWidth", -5, true},       {"TabOrder", 1 << 20, true},
        {"Height", 32767, false},    {"Left", -32767, false},      {"Top", 500, false},
        {"MaxWidth", 800, false},
    };
    for (const Case& c : cases) {
        TMemoryStream stream;
        ::test::WriteIntegerProperties(stream, c.property, c.value);
        CellControl target(nullptr);
        const std::string context = std::string(c.property) + " = " + std::to_string(c.value);
        try {
            TReader(stream).ReadProperties(target);
            EXPECT_FALSE(c.refused) << context;
            EXPECT_EQ(GetPropValue(target, *GetPropInfo(target, c.property)).AsInt64(), c.value) << context;
        } catch (const EReadError& e) {
            EXPECT_TRUE(c.refused) << context;
            EXPECT_EQ(std::string(e.what()), ::test::RefusalOf(c.property, c.value));
            EXPECT_EQ(target.BoundsRect(), Rect(0, 0, 100, 60)) << context;
            EXPECT_TRUE(target.WindowImage().isNull()) << context;  // nothing drew on it
        }
    }
}

// No screen shows more of a window than 8192 pixels on either side: the image behind a
// larger one holds its top-left part, painted as ever, and drawing beyond it is lost.
TEST_F(PaintingTest, TheImageOfAWindowLargerThanAnyScreenHoldsItsTopLeftPart)
{
    control.SetBounds(0, 0, 32767, 32767);
    EXPECT_EQ(control.ClientWidth(), 32767);
    control.Update();
    EXPECT_EQ(control.WindowImage().size(), QSize(8192, 8192));
    EXPECT_EQ(control.WindowPixel(10, 10), clRed);
    EXPECT_EQ(control.WindowPixel(49, 40), clBlack);
    EXPECT_EQ(control.WindowPixel(8191, 8191), clWhite);
    EXPECT_EQ(control.WindowPixel(8192, 100), clNone);
    control.Canvas().Brush().SetColor(clBlue);
    control.Canvas().FillRect(Rect(8000, 8000, 20000, 20000));
    EXPECT_EQ(control.WindowPixel(8191, 8191), clBlue);
    control.ScrollWindowEx(-5000, 0, nullptr, nullptr, true);
    EXPECT_EQ(control.WindowPixel(3191, 8191), clBlue);
    control.SetBounds(0, 0, 100, 60);
    EXPECT_EQ(control.WindowImage().size(), QSize(100, 60));
}

// A window's image is made when something first draws on it, reads it or shows it:
// a control built, sized over and over and read but never shown holds none, and the
// first paint after all those sizes fills the last one as if the image had followed
// each of them.
TEST_F(PaintingTest, AControlNeverDrawnOnHoldsNoImageAndItsFirstPaintFillsItsLastSize)
{
    struct Case {
        const char* name;
        bool redrawOnResize;
    };
    const Case cases[] = {{"repainted on resize", true}, {"kept on resize", false}};
    for (const Case& c : cases) {
        CellControl fresh(nullptr);
        fresh.SetRedrawOnResize(c.redrawOnResize);
        fresh.SetColor(clYellow);
        const int sizes[][2] = {{300, 200}, {20, 8}, {0, 0}, {8000, 40}, {70, 300}, {5, 5}, {140, 90}};
        for (const auto& size : sizes) {
            fresh.SetBounds(3, 4, size[0], size[1]);
            fresh.SetBorderWidth(size[0] % 3);
            EXPECT_EQ(fresh.ClientRect(), Rect(0, 0, size[0] - 2 * (size[0] % 3), std::max(0, size[1] - 2 * (size[0] % 3))))
                << c.name;
        }
        fresh.SetBorderWidth(0);
        EXPECT_TRUE(fresh.WindowImage().isNull()) << c.name;
        EXPECT_EQ(fresh.WindowPixel(0, 0), clNone) << c.name;
        EXPECT_EQ(fresh.paints, 0) << c.name;
        ASSERT_EQ(fresh.UpdateBounds(), Rect(0, 0, 140, 90)) << c.name << ": the whole window waits to be painted";

        fresh.Update();
        EXPECT_EQ(fresh.paints, 1) << c.name;
        ASSERT_EQ(fresh.WindowImage().size(), QSize(140, 90)) << c.name;
        struct Probe {
            int x, y;
            TColor expected;
        };
        const Probe probes[] = {
            {10, 10, clRed}, {29, 19, clRed}, {30, 19, clYellow}, {0, 40, clBlack}, {49, 40, clBlack},
            {50, 40, clYellow}, {139, 89, clYellow}, {100, 5, clYellow}, {6, 80, clYellow},
        };
        for (const Probe& p : probes)
            EXPECT_EQ(fresh.WindowPixel(p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;

        // Made once, the image follows each later size at once, keeping what both share.
        fresh.SetRedrawOnResize(false);
        fresh.SetBounds(3, 4, 160, 50);
        EXPECT_EQ(fresh.WindowImage().size(), QSize(160, 50)) << c.name;
        EXPECT_EQ(fresh.WindowPixel(29, 19), clRed) << c.name;
        EXPECT_EQ(fresh.UpdateRects(), std::vector<TRect>{Rect(140, 0, 160, 50)}) << c.name;
    }
}

// Drawing at any moment, reading a pixel through the canvas and being shown all make the
// image, at the control's size and in the colour it had then, before they touch it.
TEST_F(PaintingTest, DrawingReadingOrShowingAControlMakesItsImageFirst)
{
    CellControl drawn(nullptr);
    drawn.Canvas().Brush().SetColor(clBlue);
    drawn.Canvas().FillRect(Rect(90, 50, 200, 200));
    ASSERT_EQ(drawn.WindowImage().size(), QSize(100, 60));
    EXPECT_EQ(drawn.WindowPixel(95, 55), clBlue);
    EXPECT_EQ(drawn.WindowPixel(89, 55), clWhite);
    EXPECT_EQ(drawn.paints, 0);

    CellControl read(nullptr);
    EXPECT_EQ(read.Canvas().Pixel(99, 59), clWhite);
    EXPECT_EQ(read.Canvas().ClipRect(), Rect(0, 0, 100, 60));
    EXPECT_EQ(read.WindowImage().size(), QSize(100, 60));

    CellControl clipped(nullptr);
    clipped.Canvas().ExcludeClipRect(Rect(0, 0, 50, 60));
    clipped.Canvas().Brush().SetColor(clGreen);
    clipped.Canvas().FillRect(Rect(0, 0, 100, 60));
    EXPECT_EQ(clipped.WindowPixel(49, 30), clWhite) << "the excluded part stays as it was";
    EXPECT_EQ(clipped.WindowPixel(50, 30), clGreen);

    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* shown = new CellControl(&form);
    shown->SetParent(&form);
    form.Show();
    const QImage screen = shown->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown->WindowImage().size(), QSize(100, 60));
    ASSERT_EQ(screen.size(), QSize(100, 60));
    EXPECT_EQ(screen.pixel(99, 0) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
}

}  // namespace
}  // namespace plat::test
