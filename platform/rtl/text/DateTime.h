#pragma once
// TDateTime: days counted from 30 December 1899, the time of day as the fraction.
// Negative values count back from that day with a positive fraction, as the class
// library's dates do.
#include <compare>
#include <string>

namespace plat {

struct TFormatSettings;

struct TDateTime {
    double Value = 0.0;

    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double value) : Value(value) {}
    constexpr auto operator<=>(const TDateTime&) const = default;
};

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& result);
TDateTime EncodeDate(int year, int month, int day);  // EConvertError when invalid
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeDate(TDateTime date, int& year, int& month, int& day);
void DecodeTime(TDateTime time, int& hour, int& min, int& sec, int& msec);
int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);
// The date part only (time dropped).
TDateTime DateOf(TDateTime value);
TDateTime IncMonth(TDateTime date, int months = 1);

TDateTime Now();
TDateTime Date();

// Format specifiers of the class library: d dd ddd dddd ddddd m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz am/pm c t tt / : and quoted text; "m" right after an hour is minutes.
std::string FormatDateTime(const std::string& format, TDateTime value);
std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& settings);
std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);
std::string DateTimeToStr(TDateTime value);

// Reads a date in the order of ShortDateFormat (day first here), with the date
// separator; a two-digit year is taken in the window 1950..2049.
bool TryStrToDate(const std::string& text, TDateTime& result);
TDateTime StrToDate(const std::string& text);  // EConvertError
bool TryStrToDateTime(const std::string& text, TDateTime& result);
TDateTime StrToDateTime(const std::string& text);

// ISO text as stored in the database: "YYYY-MM-DD", with " HH:MM:SS" only when there is a time.
std::string DateToIso(TDateTime value);
bool TryIsoToDate(const std::string& text, TDateTime& result);

}  // namespace plat
