#include <memory>

#include "grid/control/incell/GridCheckBox.h"

namespace grid {

namespace {

constexpr int kSize = tsCheckImageSize;

// Edges of one picture and of its inner square (the box inset by 2 pixels).
struct Box {
    int top;
    int L, T, R, B;
    explicit Box(int index) : top(index * kSize), L(2), T(top + 2), R(kSize - 2), B(top + kSize - 2) {}
    plat::TRect Whole() const { return plat::Rect(0, top, kSize, top + kSize); }
    plat::TRect Inner() const { return plat::Rect(L, T, R, B); }
};

void Line(plat::TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void SunkenWhite(plat::TCanvas& c, const Box& b)
{
    plat::TRect whole = b.Whole();
    c.DrawEdge(whole, plat::EDGE_SUNKEN, plat::BF_RECT);
    c.Brush().SetColor(plat::clWhite);
    c.FillRect(b.Inner());
}

void FlatWhite(plat::TCanvas& c, const Box& b, unsigned edge)
{
    c.Brush().SetColor(plat::clWhite);
    c.FillRect(b.Whole());
    plat::TRect whole = b.Whole();
    c.DrawEdge(whole, edge, plat::BF_RECT | plat::BF_MONO);
}

void CheckMark(plat::TCanvas& c, const Box& b, plat::TColor color)
{
    c.Pen().SetColor(color);
    const int pairs[3][2] = {{3, 4}, {4, 3}, {5, 2}};
    for (const auto& p : pairs) {
        c.MoveTo(b.L + 1, b.T + p[0]);
        c.LineTo(b.R - 6, b.B - p[1]);
        c.LineTo(b.R - 1, b.T + p[0] - 3);
    }
}

// Diagonal hatch over a square from (l, t) to (r, b), count lines each side.
void Hatch(plat::TCanvas& c, int l, int t, int r, int b, int count)
{
    for (int i = 0; i < count; ++i) {
        Line(c, l + 2 * i + 1, t, r, b - 2 * i - 1);
        Line(c, l, t + 2 * i + 1, r - 2 * i - 1, b);
    }
}

void DrawPicture(plat::TCanvas& c, int index)
{
    const Box b(index);
    c.Pen().SetColor(plat::clBlack);
    switch (index) {
    case 0:  // stCross checked
        SunkenWhite(c, b);
        c.Pen().SetColor(plat::clBlack);
        Line(c, b.L + 1, b.T + 1, b.R - 1, b.B - 1);
        Line(c, b.L + 2, b.T + 1, b.R - 1, b.B - 2);
        Line(c, b.L + 1, b.T + 2, b.R - 2, b.B - 1);
        Line(c, b.R - 2, b.T + 1, b.L, b.B - 1);
        Line(c, b.R - 3, b.T + 1, b.L, b.B - 2);
        Line(c, b.R - 2, b.T + 2, b.L + 1, b.B - 1);
        break;
    case 1:
    case 4:  // unchecked
        SunkenWhite(c, b);
        break;
    case 2:  // stCross grayed
        SunkenWhite(c, b);
        c.Pen().SetColor(plat::clBlack);
        Line(c, b.L + 1, b.T + 1, b.R - 1, b.B - 1);
        for (int i = 0; i <= 3; ++i) {
            Line(c, b.L + 2 * i + 1, b.T + 1, b.R - 1, b.B - 2 * i - 1);
            Line(c, b.L + 1, b.T + 2 * i + 1, b.R - 2 * i - 1, b.B - 1);
        }
        break;
    case 3:  // stCheck checked
        SunkenWhite(c, b);
        CheckMark(c, b, plat::clBlack);
        break;
    case 5:  // stCheck grayed
        SunkenWhite(c, b);
        c.Pen().SetColor(plat::clSilver);
        Hatch(c, b.L, b.T, b.R, b.B, 5);
        CheckMark(c, b, plat::clGray);
        break;
    case 6:  // stFlat checked
        FlatWhite(c, b, plat::BDR_RAISEDOUTER);
        c.Pen().SetColor(plat::clBlack);
        Line(c, 0, b.top, kSize, b.top + kSize);
        Line(c, kSize - 1, b.top, -1, b.top + kSize);
        break;
    case 7:  // stFlat unchecked
        FlatWhite(c, b, plat::EDGE_SUNKEN);
        break;
    case 8:  // stFlat grayed
        FlatWhite(c, b, plat::BDR_RAISEDOUTER);
        c.Pen().SetColor(plat::clBlack);
        Hatch(c, 0, b.top, kSize, b.top + kSize, 6);
        break;
    default:
        break;
    }
}

// The pressed look of picture index - 9.
void DrawPressed(plat::TCanvas& c, int index)
{
    const int source = index - tsCheckPressedOffset;
    const Box from(source);
    const Box to(index);
    c.SetCopyMode(plat::cmSrcCopy);
    c.CopyRect(to.Whole(), c, from.Whole());
    if (source >= tsCheckStyleBase(stFlat)) {
        plat::TRect inset = plat::Rect(1, to.top + 1, kSize - 1, to.top + kSize - 1);
        c.DrawEdge(inset, plat::BDR_RAISEDOUTER, plat::BF_RECT | plat::BF_MONO);
        return;
    }
    for (int y = to.top + 1; y < to.top + kSize - 1; ++y)
        for (int x = 1; x < kSize - 1; ++x)
            if (c.Pixel(x, y) == plat::clWhite)
                c.SetPixel(x, y, plat::clSilver);
}

std::unique_ptr<plat::TBitmap> BuildStrip()
{
    auto strip = std::make_unique<plat::TBitmap>(kSize, kSize * tsCheckImageCount);
    plat::TCanvas& c = strip->Canvas();
    c.Pen().SetWidth(1);
    c.Pen().SetStyle(plat::psSolid);
    for (int i = 0; i < tsCheckPressedOffset; ++i)
        DrawPicture(c, i);
    for (int i = tsCheckPressedOffset; i < tsCheckImageCount; ++i)
        DrawPressed(c, i);
    return strip;
}

}  // namespace

plat::TBitmap& tsCheckBoxStrip()
{
    static const std::unique_ptr<plat::TBitmap> strip = BuildStrip();
    return *strip;
}

int tsCheckStyleBase(TtsCheckBoxStyle style)
{
    switch (style) {
    case stFlat: return 6;
    case stCheck: return 3;
    default: return 0;
    }
}

}  // namespace grid
