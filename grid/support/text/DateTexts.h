#pragma once
// Date and time texts of the date-time cells and the date-time drop-down: the
// order and edit format of dates, reading typed dates with month and day names,
// and time formats with or without AM/PM. Positions are 0-based byte positions.
#include <string>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

// 0 year first, 1 month first, 2 day first, from the first D, M, Y or E of the format.
int tsDateOrder(const std::string& shortDateFormat);
// "DD"/"D", "MM"/"M" and "YYYY"/"YY" joined by the date separator in the date order.
std::string tsDateEditFormat(bool fourDigitYear, const plat::TFormatSettings& settings = plat::FormatSettings());
// The next position from pos that holds a decimal digit (text.size() when none).
int tsSkipToDigit(const std::string& text, int pos);
// The first position from pos, stepping by step (+1 or -1), that holds no digit
// (-1 or text.size() at the ends).
int tsSkipDigits(const std::string& text, int pos, int step);
// The year digits as typed: the first run of digits for a year-first order, else
// the third, unless it starts at the text's last character.
std::string tsYearText(const std::string& text, int dateOrder);
// The length bytes at pos are neither preceded nor followed by a letter or digit.
bool tsIsWholeWord(const std::string& text, int pos, int length);
// The first whole-word month name (long names first) replaced by the month's number.
std::string tsReplaceMonthNames(const std::string& text, const plat::TFormatSettings& settings = plat::FormatSettings());
// The first whole-word day name (long names first) removed.
std::string tsRemoveDayNames(const std::string& text, const plat::TFormatSettings& settings = plat::FormatSettings());
// A typed date and time: a day number, a time, or a date with month and day names.
// EConvertError when it is none of them.
plat::TDateTime tsStrToDateTimeEx(const std::string& text);
// Never fails: texts through tsStrToDateTimeEx, doubles and dates as they are,
// anything else (and a failed parse) the current date and time.
plat::TDateTime tsVarToDateTime(const plat::Variant& value);
// "yy" becomes "yyyy" unless the year is already longer.
std::string tsFourDigitYearFormat(const std::string& format);
// The first of "am/pm", "a/p", "ampm" (ignoring case) removed, the rest trimmed.
std::string tsRemoveAmPm(const std::string& timeFormat);
bool tsHasAmPm(const plat::TFormatSettings& settings = plat::FormatSettings());

}  // namespace grid
