#include "grid/support/text/TextDrawing.h"

#include <algorithm>
#include <string>

#include "grid/support/text/TextChars.h"

namespace grid {

namespace {

int Size(std::string_view s) { return static_cast<int>(s.size()); }

std::string_view Part(std::string_view s, int from, int len)
{
    from = std::clamp(from, 0, Size(s));
    len = std::clamp(len, 0, Size(s) - from);
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(len));
}

// Line breaks inside a drawn run show as one blank each.
std::string Shown(std::string_view s) { return tsBreaksAsBlanks(s, false); }

int Width(plat::TCanvas& c, const plat::TTextMetric& tm, std::string_view s)
{
    const std::string shown = Shown(s);
    return tsTextExtent(c, tm, shown, Size(shown)).cx;
}

int Overhang(const plat::TTextMetric& tm, int width) { return width > 0 ? tm.tmOverhang : 0; }

// The background mode is transparent while text is drawn, as before afterwards.
class TransparentText {
public:
    explicit TransparentText(plat::TCanvas& c) : canvas_(c), old_(c.SetBkMode(plat::TRANSPARENT)) {}
    ~TransparentText() { canvas_.SetBkMode(old_); }
    TransparentText(const TransparentText&) = delete;
    TransparentText& operator=(const TransparentText&) = delete;

private:
    plat::TCanvas& canvas_;
    int old_;
};

// What every text-drawing routine takes first: a transparent background for
// the call, the font's metrics and the line height, and y moved by the extra.
struct TextPass {
    TextPass(plat::TCanvas& c, int& y, int availableHeight)
        : transparent(c), tm(c.TextMetrics()), extra(tsLineExtra(tm)), h(tm.tmHeight + extra),
          wraps(tsHasRoomForLine(availableHeight - extra, h))
    {
        y += extra;
    }
    TransparentText transparent;
    plat::TTextMetric tm;
    int extra;
    int h;
    bool wraps;  // there is room for more than one line
};

// Where a line of the given width starts under the horizontal alignment.
int LineX(TtsHorzAlignment alignment, const plat::TRect& r, int x, int width, const plat::TTextMetric& tm)
{
    if (alignment == htaRight)
        return r.Right - width - 1 - Overhang(tm, width);
    if (alignment == htaCenter)
        return std::max(x, r.Left + (r.Width() - (width + Overhang(tm, width))) / 2);
    return x;
}

// The drawn part of a fitted line: without its line break and, right-aligned,
// without the blanks at either end. Returns the offset of the part in the line.
int DrawnPart(std::string_view line, TtsHorzAlignment alignment, std::string_view& part)
{
    int end = Size(line);
    while (end > 0 && tsIsLineBreakAt(line, end - 1))
        --end;
    int start = 0;
    if (alignment == htaRight) {
        start = tsSkipBlanks(line, end);
        while (end > start && tsIsBlank(line, end - 1))
            --end;
    }
    part = Part(line, start, end - start);
    return start;
}

// Fills without leaving a trace on the canvas: a brush change would reset the
// background mode, so that is put back too.
void FillWith(plat::TCanvas& c, const plat::TRect& r, plat::TColor color)
{
    const int oldMode = c.BkMode();
    const plat::TColor oldColor = c.Brush().Color();
    const plat::TBrushStyle oldStyle = c.Brush().Style();
    c.Brush().SetColor(color);
    c.FillRect(r);
    c.Brush().SetColor(oldColor);
    c.Brush().SetStyle(oldStyle);
    c.SetBkMode(oldMode);
}

// One line scrolled sideways: from the scroll offset to the end (left and
// centre), or ending at the scroll offset on the right edge (right).
void tsDrawSingleLine(plat::TCanvas& c, const plat::TTextMetric& tm, std::string_view text, const plat::TRect& rect,
                      int x, int y, int scrollOffset, int selStart, int selLength, plat::TColor selBackground,
                      plat::TColor selText, TtsHorzAlignment horz, TtsVertAlignment vert, int extra)
{
    const int n = Size(text);
    if (vert == vtaBottom)
        y = rect.Bottom - tm.tmHeight;
    else if (vert == vtaCenter && rect.Height() > tm.tmHeight + 1)
        y += (rect.Height() - tm.tmHeight) / 2;
    int from = 0;
    int to = n;
    int lx = x;
    const int available = rect.Right - x;
    if (horz == htaRight) {
        to = std::clamp(scrollOffset, 0, n);
        const TtsRunFit run = tsMeasureRun(c, tm, Part(text, 0, to), true, available);
        from = to - run.bytes;
        lx = rect.Right - (run.width + 1);
    } else if (horz == htaCenter && Width(c, tm, text) <= rect.Width()) {
        lx = rect.Left + (rect.Width() - Width(c, tm, text)) / 2;
    } else {
        // Left text, and centred text too wide to centre, show from the scroll offset on.
        from = std::clamp(scrollOffset, 0, n);
        to = from + tsMeasureRun(c, tm, Part(text, from, n - from), false, available).bytes;
    }
    plat::TRect lineRect = rect;
    if (selLength > 0 && rect.Height() >= tm.tmHeight + extra) {
        lineRect.Top = std::max(rect.Top, y);
        lineRect.Bottom = std::min(rect.Bottom, y + tm.tmHeight + extra);
    }
    tsDrawSelLine(c, tm, Part(text, from, to - from), selStart - from, selLength, lineRect, lx, y, selBackground,
                  selText);
}

// The lines of the line list from firstLine down, each in a rectangle one line high.
void tsDrawWrappedLines(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text,
                        const plat::TRect& rect, int x, int y, int firstLine, const TtsIntegerList& lines,
                        int selStart, int selLength, plat::TColor selBackground, plat::TColor selText,
                        TtsHorzAlignment horz, TtsVertAlignment vert, int extra)
{
    const int n = Size(text);
    const int h = tm.tmHeight + extra;
    plat::TRect r = rect;
    if (horz == htaRight) {
        canvas.FillRect(plat::Rect(rect.Left, rect.Top, x, rect.Bottom));
        r.Left = x;
    }
    const int count = lines.Count();
    const int first = std::clamp(firstLine, 0, count);
    int top = tsFirstLineTopOf(y, r, count - first, tm, vert, extra);
    for (int i = first; i < count && top < r.Bottom; ++i) {
        const int start = lines.Get(i);
        const int end = i + 1 < count ? lines.Get(i + 1) : n;
        std::string_view part;
        const int offset = DrawnPart(Part(text, start, end - start), horz, part);
        const plat::TRect lineRect = plat::Rect(r.Left, top, r.Right, std::min(top + h, r.Bottom));
        const int width = Width(canvas, tm, part);
        tsDrawSelLine(canvas, tm, part, selStart - (start + offset), selLength, lineRect, LineX(horz, r, x, width, tm),
                      top, selBackground, selText);
        top += h;
    }
}

// The selection's background: from the text's x plus the width before the
// selection (not left of the line) over the selected width, a font height plus
// the extra high, cut at the line's right and bottom edges. The fonts here report
// no italic overhang, so the leaning shape of an italic selection is this rectangle.
void tsDrawSelBackground(plat::TCanvas& canvas, const plat::TTextMetric& tm, const plat::TRect& lineRect, int x,
                         int y, int widthBefore, int widthSelected, plat::TColor selBackground)
{
    plat::TRect back = plat::Rect(std::max(x + widthBefore, lineRect.Left), y, x + widthBefore + widthSelected,
                                  y + tm.tmHeight + tsLineExtra(tm));
    back.Right = std::min(back.Right, lineRect.Right);
    back.Bottom = std::min(back.Bottom, lineRect.Bottom);
    if (!back.IsEmpty())
        FillWith(canvas, back, selBackground);
}

}  // namespace

void tsTextOutAccel(plat::TCanvas& canvas, const plat::TTextMetric& tm, int x, int y, std::string_view text,
                    int byteCount, int accelPos, const plat::TRect& rect, unsigned options)
{
    const int n = std::clamp(byteCount, 0, Size(text));
    if (accelPos < 1 || accelPos > n) {
        canvas.ExtTextOut(x, y, options, &rect, std::string(Part(text, 0, n)));
        return;
    }
    plat::TRect r = rect;
    int cx = x;
    auto out = [&](int from, int len) {
        if (len <= 0 || cx >= r.Right)
            return;
        const std::string run(Part(text, from, len));
        canvas.ExtTextOut(cx, y, options, &r, run);
        cx += tsTextExtent(canvas, tm, run, Size(run)).cx;
        r.Left = std::max(r.Left, cx);
    };
    const int a = accelPos - 1;
    const int charLen = std::min(tsCharBytesAt(text, a), n - a);
    out(0, a);
    const plat::TFontStyles style = canvas.Font().Style();
    canvas.Font().SetStyle(style | plat::fsUnderline);
    out(a, charLen);
    canvas.Font().SetStyle(style);
    out(a + charLen, n - a - charLen);
}

void tsDrawCellText(plat::TCanvas& canvas, std::string_view text, int availableHeight, const plat::TRect& rect, int x,
                    int y, TtsHorzAlignment horz, TtsVertAlignment vert, bool wordWrap, int accelPos)
{
    if (rect.Left >= rect.Right)
        return;
    const TextPass pass(canvas, y, availableHeight);
    const int n = Size(text);
    if (wordWrap && pass.wraps) {
        canvas.FillRect(rect);
        plat::TRect r = rect;
        int available = rect.Right - x;
        if (horz == htaRight) {
            canvas.FillRect(plat::Rect(rect.Left, rect.Top, x, rect.Bottom));
            r.Left = x;
            available -= 1;
        }
        TtsIntegerList lines;
        const bool listed = (vert == vtaBottom || vert == vtaCenter) && n > 0;
        if (listed) {
            tsSplitLines(canvas, text, availableHeight, r.Height() / pass.h + 1, lines, true, horz, available);
            y = tsFirstLineTop(y, r, &lines, pass.tm, vert, pass.extra);
        }
        int pos = 0;
        for (int index = 0; y < r.Bottom && pos < n; ++index) {
            int len = 0;
            if (listed) {
                if (index >= lines.Count())
                    break;
                pos = lines.Get(index);
                len = (index + 1 < lines.Count() ? lines.Get(index + 1) : n) - pos;
            } else {
                len = tsFitLine(canvas, pass.tm, text, pos, horz, available - 1).bytes;
            }
            if (len <= 0)
                break;
            std::string_view part;
            const int offset = DrawnPart(Part(text, pos, len), horz, part);
            const int width = Width(canvas, pass.tm, part);
            const int a = accelPos - (pos + offset);
            tsTextOutAccel(canvas, pass.tm, LineX(horz, r, x, width, pass.tm), y, part, Size(part), a >= 1 ? a : 0,
                           r, plat::ETO_CLIPPED);
            pos += len;
            y += pass.h;
        }
        return;
    }
    canvas.FillRect(rect);
    const bool plain = (horz == htaLeft || horz == htaDefault) && (vert == vtaTop || vert == vtaDefault) &&
                       tsFindLineBreak(text, n) < 0;
    if (plain)
        tsTextOutAccel(canvas, pass.tm, x, y, text, n, accelPos, rect, plat::ETO_CLIPPED);
    else
        tsDrawSingleLine(canvas, pass.tm, text, rect, x, y, horz == htaRight ? n : 0, 0, 0, plat::clNone,
                         plat::clNone, horz, vert, pass.extra);
}

void tsDrawCellTextEx(plat::TCanvas& canvas, std::string_view text, int availableHeight, const plat::TRect& rect, int x,
                      int y, int scrollOffset, int firstLine, const TtsIntegerList* lines, int selStart, int selLength,
                      plat::TColor selBackground, plat::TColor selText, TtsHorzAlignment horz, TtsVertAlignment vert,
                      bool wordWrap)
{
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom)
        return;
    const TextPass pass(canvas, y, availableHeight);
    canvas.FillRect(rect);
    if (lines == nullptr)
        return;
    if (wordWrap && pass.wraps)
        tsDrawWrappedLines(canvas, pass.tm, text, rect, x, y, firstLine, *lines, selStart, selLength, selBackground,
                           selText, horz, vert, pass.extra);
    else
        tsDrawSingleLine(canvas, pass.tm, text, rect, x, y, scrollOffset, selStart, selLength, selBackground, selText,
                         horz, vert, pass.extra);
}

void tsDrawSelLine(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int selStart,
                   int selLength, const plat::TRect& lineRect, int x, int y, plat::TColor selBackground,
                   plat::TColor selText)
{
    const int n = Size(text);
    const int s0 = std::clamp(selStart, 0, n);
    const int s1 = std::clamp(selStart + selLength, 0, n);
    if (selLength <= 0 || s1 <= s0) {
        const std::string shown = Shown(text);
        tsTextOutAccel(canvas, tm, x, y, shown, Size(shown), 0, lineRect, plat::ETO_CLIPPED);
        return;
    }
    const std::string before = Shown(Part(text, 0, s0));
    const std::string selected = Shown(Part(text, s0, s1 - s0));
    const std::string after = Shown(Part(text, s1, n - s1));
    const int wb = tsTextExtent(canvas, tm, before, Size(before)).cx;
    const int ws = tsTextExtent(canvas, tm, selected, Size(selected)).cx;
    tsDrawSelBackground(canvas, tm, lineRect, x, y, wb, ws, selBackground);
    const plat::TColor color = canvas.Font().Color();
    canvas.ExtTextOut(x, y, plat::ETO_CLIPPED, &lineRect, before);
    canvas.Font().SetColor(selText);
    canvas.ExtTextOut(x + wb, y, plat::ETO_CLIPPED, &lineRect, selected);
    canvas.Font().SetColor(color);
    canvas.ExtTextOut(x + wb + ws, y, plat::ETO_CLIPPED, &lineRect, after);
}

}  // namespace grid
