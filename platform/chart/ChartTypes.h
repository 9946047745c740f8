#pragma once
// The small value types the chart's parts share: pens, titles, pointer and mark
// settings. Plain data; the chart reads them when it draws.
#include <string>

#include "platform/ui/graphics/Graphics.h"

namespace plat {

// A point or series colour that means "the series' own colour".
inline constexpr TColor clTeeColor = clDefault;

enum TSeriesPointerStyle { psRectangle, psCircle };
// What a mark shows: the point's value, or its label (its value when it has none).
enum TSeriesMarksStyle { smsValue, smsLabel };
// How the bottom axis labels itself: by the points' labels when they have any
// (talAuto), always by value, or always by label.
enum TAxisLabelStyle { talAuto, talValue, talText };
// How a line ends: squared off half the pen's width beyond its last point, or
// flat at the point itself, so that a thick line covers no more than its span.
enum TPenEndStyle { esSquare, esFlat };

class TChartPen {
public:
    explicit TChartPen(int width = 1) : width_(width) {}
    int Width() const { return width_; }
    void SetWidth(int width) { width_ = width < 1 ? 1 : width; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    TPenEndStyle EndStyle() const { return endStyle_; }
    void SetEndStyle(TPenEndStyle style) { endStyle_ = style; }

private:
    int width_;
    bool visible_ = true;
    TPenEndStyle endStyle_ = esSquare;
};

class TChartTitle {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    std::string text_;
    bool visible_ = true;
};

class TChartLegend {
public:
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    bool visible_ = true;
};

// The marker drawn at each point of a line series.
class TSeriesPointer {
public:
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    TSeriesPointerStyle Style() const { return style_; }
    void SetStyle(TSeriesPointerStyle style) { style_ = style; }
    // Half the marker's width and height in pixels.
    int HorizSize() const { return horizSize_; }
    void SetHorizSize(int size) { horizSize_ = size < 1 ? 1 : size; }
    int VertSize() const { return vertSize_; }
    void SetVertSize(int size) { vertSize_ = size < 1 ? 1 : size; }
    // The outline; markers are always drawn flat, Draw3D only records the wish.
    TChartPen& Pen() { return pen_; }
    const TChartPen& Pen() const { return pen_; }
    bool Draw3D() const { return draw3D_; }
    void SetDraw3D(bool on) { draw3D_ = on; }

private:
    bool visible_ = false;
    TSeriesPointerStyle style_ = psRectangle;
    int horizSize_ = 4;
    int vertSize_ = 4;
    TChartPen pen_;
    bool draw3D_ = true;
};

// Texts drawn beside each point.
class TSeriesMarks {
public:
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    TSeriesMarksStyle Style() const { return style_; }
    void SetStyle(TSeriesMarksStyle style) { style_ = style; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Only every n-th point from the first carries its mark (1: every point), so
    // many close points keep texts a person can read.
    int DrawEvery() const { return drawEvery_; }
    void SetDrawEvery(int n) { drawEvery_ = n < 1 ? 1 : n; }

private:
    bool visible_ = false;
    TSeriesMarksStyle style_ = smsLabel;
    bool bold_ = false;
    int drawEvery_ = 1;
};

}  // namespace plat
