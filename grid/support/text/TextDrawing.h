#pragma once
// Text drawing of the grid library: runs with an underlined accelerator, cell
// and heading texts aligned and word-wrapped in their rectangle, and the edit
// box's text with its selection.
#include <string_view>

#include "grid/support/sets/IntegerLists.h"
#include "grid/support/text/TextLines.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

// Draws byteCount bytes at (x, y) clipped to rect; the character at accelPos
// (counted in bytes from 1; 0 for none) is underlined. Drawing stops once the
// rectangle's right edge is reached.
void tsTextOutAccel(plat::TCanvas& canvas, const plat::TTextMetric& tm, int x, int y, std::string_view text,
                    int byteCount, int accelPos, const plat::TRect& rect, unsigned options);

// A heading or cell text: filled with the canvas brush, aligned, word-wrapped
// when asked and there is room, clipped to rect; the background mode is
// transparent during the call.
void tsDrawCellText(plat::TCanvas& canvas, std::string_view text, int availableHeight, const plat::TRect& rect, int x,
                    int y, TtsHorzAlignment horzAlignment, TtsVertAlignment vertAlignment, bool wordWrap,
                    int accelPos);

// The edit box's text from its line list (none: the rectangle is only filled),
// wrapped from firstLine or on one line scrolled by scrollOffset, with the
// selection (byte start and length) in the selection colours.
void tsDrawCellTextEx(plat::TCanvas& canvas, std::string_view text, int availableHeight, const plat::TRect& rect, int x,
                      int y, int scrollOffset, int firstLine, const TtsIntegerList* lines, int selStart, int selLength,
                      plat::TColor selBackground, plat::TColor selText, TtsHorzAlignment horzAlignment,
                      TtsVertAlignment vertAlignment, bool wordWrap);

// One line (or part) with its selection relative to it, clipped to lineRect.
void tsDrawSelLine(plat::TCanvas& canvas, const plat::TTextMetric& tm, std::string_view text, int selStart,
                   int selLength, const plat::TRect& lineRect, int x, int y, plat::TColor selBackground,
                   plat::TColor selText);

}  // namespace grid
