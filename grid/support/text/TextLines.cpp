#include "grid/support/text/TextLines.h"

#include <algorithm>
#include <string>

#include "grid/support/text/TSMbcs.h"
#include "grid/support/text/TextChars.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

namespace {

int Size(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

std::string tsBreaksAsBlanks(std::string_view s, bool drop)
{
    std::string out;
    out.reserve(s.size());
    for (int i = 0; i < Size(s);) {
        if (tsIsLineBreakAt(s, i)) {
            if (!drop)
                out += ' ';
            i += tsCharBytesAt(s, i);
        } else {
            out += s[static_cast<std::size_t>(i)];
            ++i;
        }
    }
    return out;
}

namespace {

// The run's width as line fitting measures it: with the overhang when above 0.
int FullWidth(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int bytes)
{
    const int w = tsTextExtent(canvas, tm, text, bytes).cx;
    return w > 0 && tsOverhangInExtent() ? w + tm.tmOverhang : w;
}

// Corrects a guessed line length a character at a time: adds characters while the
// line still fits, stopping at the end or a line break, or takes them off until it fits.
int tsAdjustFit(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view rest, int len, int maxWidth)
{
    const int restLen = Size(rest);
    if (FullWidth(canvas, tm, rest, len) <= maxWidth) {
        while (len < restLen && !tsIsLineBreakAt(rest, len)) {
            const int next = len + tsCharBytesAt(rest, len);
            if (FullWidth(canvas, tm, rest, next) > maxWidth)
                break;
            len = next;
        }
    } else {
        while (len > 0 && FullWidth(canvas, tm, rest, len) > maxWidth)
            len -= tsCharBytesBefore(rest, len);
    }
    return len;
}

}  // namespace

bool tsOverhangInExtent()
{
    static const bool flag = [] {
        plat::TBitmap probe(8, 8);
        plat::TCanvas& c = probe.Canvas();
        c.Font().SetName("MS Sans Serif");
        c.Font().SetStyle(plat::fsItalic);
        return c.TextWidth("XX") < 2 * c.TextWidth("X");
    }();
    return flag;
}

int tsLineExtra(const plat::TTextMetric& tm) { return tsFarEastLocale && tm.tmExternalLeading > 0 ? 1 : 0; }

bool tsHasRoomForLine(int available, int lineHeight) { return available - lineHeight >= lineHeight / 3; }

plat::TSize tsTextExtent(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int byteCount)
{
    const int n = std::clamp(byteCount, 0, Size(text));
    plat::TSize size = canvas.TextExtent(std::string(text.substr(0, static_cast<std::size_t>(n))));
    if (tsOverhangInExtent() && size.cx > 0)
        size.cx -= tm.tmOverhang;
    return size;
}

int tsTextWidth(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int byteCount,
                bool addOverhang, bool dropBreaks)
{
    const int n = std::clamp(byteCount, 0, Size(text));
    const std::string line = tsBreaksAsBlanks(text.substr(0, static_cast<std::size_t>(n)), dropBreaks);
    int w = tsTextExtent(canvas, tm, line, Size(line)).cx;
    if (addOverhang && w > 0)
        w += tm.tmOverhang;
    return w;
}

TtsRunFit tsMeasureRun(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view run, bool fromEnd,
                       int available)
{
    const int n = Size(run);
    // The bytes taken from the chosen end of the run, and what they measure.
    const auto widthOf = [&](int bytes) {
        const auto from = static_cast<std::size_t>(fromEnd ? n - bytes : 0);
        return tsTextWidth(canvas, tm, run.substr(from, static_cast<std::size_t>(bytes)), bytes, false, false);
    };
    // The next character inward, never half of a CR LF pair.
    const auto nextChar = [&](int bytes) { return fromEnd ? tsCharBytesBefore(run, n - bytes) : tsCharBytesAt(run, bytes); };
    const auto lastChar = [&](int bytes) { return fromEnd ? tsCharBytesAt(run, n - bytes) : tsCharBytesBefore(run, bytes); };
    TtsRunFit fit;
    fit.bytes = tsFitChars(run, std::max(0, available) / std::max(1, tm.tmAveCharWidth), n, fromEnd);
    fit.width = widthOf(fit.bytes);
    // An estimate that came out too wide (wide letters) gives characters back first.
    while (fit.bytes > 0 && fit.width > available) {
        fit.bytes -= lastChar(fit.bytes);
        fit.width = widthOf(fit.bytes);
    }
    while (fit.bytes < n) {
        const int next = fit.bytes + nextChar(fit.bytes);
        const int width = widthOf(next);
        if (width > available)
            break;
        fit.bytes = next;
        fit.width = width;
    }
    return fit;
}

TtsLineFit tsFitLine(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int start,
                     TtsHorzAlignment alignment, int maxWidth)
{
    const int n = Size(text);
    if (start >= n)
        return {};
    const bool right = alignment == htaRight;
    int p = start;
    if (right)
        p += tsSkipBlanks(text.substr(static_cast<std::size_t>(p)), n - p);
    const std::string_view rest = text.substr(static_cast<std::size_t>(p));
    const int restLen = Size(rest);

    // A first guess from the average character width, cut at a line break.
    const int average = std::max(1, tm.tmAveCharWidth);
    int len = tsFitChars(rest, std::max(0, maxWidth) / average, restLen, false);
    if (const int brk = tsFindLineBreak(rest, len); brk >= 0)
        len = brk;
    len = tsAdjustFit(canvas, tm, rest, len, maxWidth);
    // A cut inside a word moves back to just after the last blank, if any.
    if (tsIsWordChar(rest, len)) {
        if (const int blank = tsLastBlank(rest, len); blank >= 0)
            len = blank + 1;
    }
    // At least one character, however wide.
    if (len == 0 && restLen > 0 && !tsIsLineBreakAt(rest, 0))
        len = tsCharBytesAt(rest, 0);
    int end = len;
    if (right) {
        // The line ends after its last word; blanks that only lead to a line break
        // or the end still belong to it, so that they make no empty line.
        int word = end;
        while (word > 0 && tsIsBlank(rest, word - 1))
            --word;
        const int after = end + tsSkipBlanks(rest.substr(static_cast<std::size_t>(end)), restLen - end);
        end = (after >= restLen || tsIsLineBreakAt(rest, after)) ? after : word;
    } else {
        end += tsSkipBlanks(rest.substr(static_cast<std::size_t>(end)), restLen - end);
    }
    if (tsIsLineBreakAt(rest, end))
        end += tsCharBytesAt(rest, end);
    if (end == 0 && restLen > 0)
        end = tsCharBytesAt(rest, 0);
    TtsLineFit fit;
    fit.bytes = p - start + end;
    fit.notEmpty = fit.bytes > 0;
    return fit;
}

TtsTextHeight tsTextHeight(plat::TCanvas& canvas, std::string_view text, int width, bool wordWrap,
                           TtsHorzAlignment alignment)
{
    const plat::TTextMetric tm = canvas.TextMetrics();
    TtsTextHeight h;
    h.lines = 1;
    if (wordWrap) {
        int count = 0;
        for (int pos = 0; pos < Size(text);) {
            const TtsLineFit fit = tsFitLine(canvas, tm, text, pos, alignment, width - 1);
            if (fit.bytes <= 0)
                break;
            pos += fit.bytes;
            ++count;
        }
        h.lines = std::max(1, count) + (tsEndsWithLineBreak(text, Size(text)) ? 1 : 0);
    }
    h.height = h.lines * (tm.tmHeight + tsLineExtra(tm));
    return h;
}

void tsSplitLines(plat::TCanvas& canvas, std::string_view text, int availableHeight, int maxLines,
                  TtsIntegerList& lines, bool wordWrap, TtsHorzAlignment alignment, int width)
{
    lines.Clear();
    // An empty text is one empty line in any font: an in-cell editor lays out its
    // empty text on every size change, and a font's metrics are costly to read.
    if (text.empty()) {
        lines.Add(0);
        return;
    }
    const plat::TTextMetric tm = canvas.TextMetrics();
    const int extra = tsLineExtra(tm);
    if (wordWrap && tsHasRoomForLine(availableHeight - extra, tm.tmHeight + extra)) {
        const auto full = [&] { return maxLines > 0 && lines.Count() >= maxLines; };
        int pos = 0;
        while (pos < Size(text) && !full()) {
            const TtsLineFit fit = tsFitLine(canvas, tm, text, pos, alignment, width - 1);
            if (fit.bytes <= 0)
                break;
            lines.Add(pos);
            pos += fit.bytes;
        }
        if (tsEndsWithLineBreak(text, Size(text)) && pos >= Size(text) && !full())
            lines.Add(Size(text));
    }
    if (lines.Count() == 0)
        lines.Add(0);
}

int tsFirstLineTop(int y0, const plat::TRect& rect, const TtsIntegerList* lines, const plat::TTextMetric& tm,
                   TtsVertAlignment alignment, int extra)
{
    return tsFirstLineTopOf(y0, rect, lines != nullptr ? lines->Count() : 0, tm, alignment, extra);
}

int tsFirstLineTopOf(int y0, const plat::TRect& rect, int n, const plat::TTextMetric& tm, TtsVertAlignment alignment,
                     int extra)
{
    if (n <= 0 || (alignment != vtaBottom && alignment != vtaCenter))
        return y0;
    const int h = tm.tmHeight + extra;
    if (alignment == vtaBottom) {
        int y = rect.Bottom - tm.tmHeight;
        for (int i = n - 1; i > 0 && y - h >= y0; --i)
            y -= h;
        return y;
    }
    const int available = rect.Bottom - y0;
    if (n * h + 1 >= available)
        return y0;
    return y0 + (available - n * h) / 2;
}

}  // namespace grid
