#pragma once
// A message's text as a message window can show it whole on the screen. A value
// pasted into a message (a typed text, a file name, a statement) can be a single
// word thousands of pixels wide or run to more lines than the screen holds; the
// window would follow it past the screen's edges and its buttons could not be
// reached. Such a word is cut with an ellipsis at the width the window allows, and
// a text taller than the height it allows ends with an ellipsis at the last line
// that fits.
#include <string>

namespace plat {

class TCanvas;

// text with every word wider than maxWidth cut to maxWidth with "…", and, when the
// lines it wraps into at maxWidth are taller than maxHeight, cut after the last
// character that still fits with "…". Measured with canvas's font.
std::string FitMessageText(TCanvas& canvas, const std::string& text, int maxWidth, int maxHeight);

// The largest text box a message window may give its text on this screen: half the
// screen's width (as the platform's dialogs wrap), and the screen's height less
// room for the caption, the margins and a row of buttons.
int MessageTextMaxWidth();
int MessageTextMaxHeight();

}  // namespace plat
