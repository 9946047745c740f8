#pragma once
// Text measuring and line breaking of the grid library: extents in the canvas's
// font, lines fitted to a width (word wrap), line lists and text heights, and
// where the first line of aligned text starts. An alignment still htaDefault
// (or vtaDefault) when it gets here was set at no level: it reads as left (or top).
#include <string>
#include <string_view>

#include "grid/support/common/Alignment.h"
#include "grid/support/sets/IntegerLists.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

// Whether the platform adds the italic overhang once to every measured run
// (computed once, on a bitmap canvas with the default face in italic).
bool tsOverhangInExtent();

// The extra pixel of line spacing: far-east locales only, for fonts with external leading.
int tsLineExtra(const plat::TTextMetric& tm);
// Word wrap applies only when more than a third of another line fits.
bool tsHasRoomForLine(int available, int lineHeight);

// The run with each line break (a pair counting once) as one blank, or dropped.
std::string tsBreaksAsBlanks(std::string_view text, bool drop);

// The run's extent; the overhang is taken off when the platform counts it in.
plat::TSize tsTextExtent(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int byteCount);
// Width on one line: each line break as one blank, or nothing with dropBreaks;
// the overhang added once at the end when asked and the width is above 0.
int tsTextWidth(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int byteCount,
                bool addOverhang, bool dropBreaks);

struct TtsRunFit {
    int bytes = 0;
    int width = 0;  // line breaks measured as blanks
};
// The longest part of a run, taken from its start (or its end with fromEnd), that
// fits available pixels when drawn on one line: a first guess from the average
// character width, corrected a character at a time; a CR LF pair is never split.
TtsRunFit tsMeasureRun(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view run, bool fromEnd,
                       int available);

struct TtsLineFit {
    int bytes = 0;          // bytes of the line, with the line break that ends it
    bool notEmpty = false;
};
// The next line of text from start that fits maxWidth (see the library notes:
// right alignment skips leading blanks and ends the line after its last word;
// a word wider than the line is cut where it stops fitting; a line always takes
// at least one character).
TtsLineFit tsFitLine(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int start,
                     TtsHorzAlignment alignment, int maxWidth);

struct TtsTextHeight {
    int lines = 1;
    int height = 0;
};
TtsTextHeight tsTextHeight(plat::TCanvas& canvas, std::string_view text, int width, bool wordWrap,
                           TtsHorzAlignment alignment);

// Fills lines with the byte offset of each line's start (see the library notes).
void tsSplitLines(plat::TCanvas& canvas, std::string_view text, int availableHeight, int maxLines,
                  TtsIntegerList& lines, bool wordWrap, TtsHorzAlignment alignment, int width);

// The y of the first line for the vertical alignment, from top y0 within rect.
int tsFirstLineTop(int y0, const plat::TRect& rect, const TtsIntegerList* lines, const plat::TTextMetric& tm,
                   TtsVertAlignment alignment, int extra);
// The same for a number of lines.
int tsFirstLineTopOf(int y0, const plat::TRect& rect, int lineCount, const plat::TTextMetric& tm,
                     TtsVertAlignment alignment, int extra);

}  // namespace grid
