#pragma once
// Number texts of the spin buttons over text cells: finding the number at the
// caret, adding the spin increment and keeping thousand separators, decimals and
// width as the text had them. Separators come from the format settings;
// positions are 0-based byte positions.
#include <string>

namespace grid {

// The first position from pos, stepping by step, that holds none of "+", "-",
// the digits and the two separators (-1 or text.size() at the ends).
int tsSkipNumberChars(const std::string& text, int pos, int step);
// Drops the thousand separators when they are placed right (a non-empty first
// group, groups of three digits after each); true when there were any. A text
// with misplaced separators is left as it is and gives false.
bool tsRemoveThousandSeparators(std::string& text);
// A separator before every third digit from the right of the leading digits (after a sign).
void tsInsertThousandSeparators(std::string& text);
// The text, without rightly placed thousand separators, is a number.
bool tsIsNumberText(const std::string& text);
// The number at the caret: the run of number characters around it when it is a
// number, else the run of digits there (or the nearest one) with a sign before it.
bool tsFindNumberAt(const std::string& text, int caret, int& start, int& length);
// The text plus increment, separators kept; false (output = input) when the text is no number.
bool tsAddToNumberText(const std::string& text, double increment, std::string& result);
// The new text with as many decimals as the old one has.
std::string tsPadDecimals(const std::string& oldText, const std::string& newText);
// Adds increment to the number at the caret; the result tells whether the text
// changed. start and length give the new number's place in newText.
bool tsSpinNumberText(const std::string& text, int caret, double increment, std::string& newText, int& start,
                      int& length);
// The new number padded in front to the old one's width, zeros or thousand
// separators where the old one had them.
std::string tsPadNumberText(const std::string& oldText, const std::string& newText);

}  // namespace grid
