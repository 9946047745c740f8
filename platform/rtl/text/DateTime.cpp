#include "platform/rtl/text/DateTime.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

constexpr double kMsPerDay = 86400000.0;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// "YYYY-MM-DD" or "YYYY-MM-DD hh:mm:ss" (or with a T), every field in full digits.
bool ReadFullIsoDate(const std::string& text, int& y, int& m, int& d, int& h, int& n, int& s)
{
    const auto digits = [&text](std::size_t at, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    if (text.size() != 10 && text.size() != 19)
        return false;
    if (text[4] != '-' || text[7] != '-' || !digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d))
        return false;
    h = n = s = 0;
    if (text.size() == 10)
        return true;
    return (text[10] == ' ' || text[10] == 'T') && text[13] == ':' && text[16] == ':' && digits(11, 2, h) &&
           digits(14, 2, n) && digits(17, 2, s);
}

bool EncodeIsoParts(int y, int m, int d, int h, int n, int s, TDateTime& result)
{
    TDateTime date;
    TDateTime time;
    if (!TryEncodeDate(y, m, d, date) || !TryEncodeTime(h, n, s, 0, time))
        return false;
    result = TDateTime(date.Value >= 0 ? date.Value + time.Value : date.Value - time.Value);
    return true;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

const long long kEpochOffset = DaysFromCivil(1899, 12, 30);

// Whole days and the milliseconds of the day, with the class library's reading of
// negative values (the fraction is always the time of day).
void Split(TDateTime value, long long& days, long long& ms)
{
    const double whole = std::trunc(value.Value);
    double frac = std::fabs(value.Value - whole);
    days = static_cast<long long>(whole);
    ms = std::llround(frac * kMsPerDay);
    if (ms >= static_cast<long long>(kMsPerDay)) {
        ms = 0;
        days += value.Value < 0 ? -1 : 1;
    }
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInAMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = TDateTime(static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                                         static_cast<unsigned>(day)) -
                                           kEpochOffset));
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError("Data inexistente.");
    return r;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result)
{
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        return false;
    result = TDateTime((((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / kMsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime r;
    if (!TryEncodeTime(hour, min, sec, msec, r))
        throw EConvertError("Hora inexistente.");
    return r;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day)
{
    long long days = 0;
    long long ms = 0;
    Split(date, days, ms);
    CivilFromDays(days + kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime time, int& hour, int& min, int& sec, int& msec)
{
    long long days = 0;
    long long ms = 0;
    Split(time, days, ms);
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    sec = static_cast<int>(ms % 60);
    ms /= 60;
    min = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int YearOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return y;
}

int MonthOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return m;
}

int DayOf(TDateTime date)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    return d;
}

int DayOfWeek(TDateTime date)
{
    long long days = 0;
    long long ms = 0;
    Split(date, days, ms);
    // 30 Dec 1899 was a Saturday.
    const long long r = ((days % 7) + 7 + 6) % 7;
    return static_cast<int>(r) + 1;
}

TDateTime DateOf(TDateTime value) { return TDateTime(std::trunc(value.Value)); }

TDateTime IncMonth(TDateTime date, int months)
{
    int y, m, d;
    DecodeDate(date, y, m, d);
    const double time = std::fabs(date.Value - std::trunc(date.Value));
    long long total = static_cast<long long>(y) * 12 + (m - 1) + months;
    y = static_cast<int>(total / 12);
    m = static_cast<int>(total % 12) + 1;
    d = std::min(d, DaysInAMonth(y, m));
    const TDateTime r = EncodeDate(y, m, d);
    return TDateTime(r.Value >= 0 ? r.Value + time : r.Value - time);
}

TDateTime Now()
{
    const auto now = std::chrono::system_clock::now();
    const auto t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return TDateTime(EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).Value +
                     EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)).Value);
}

TDateTime Date() { return DateOf(Now()); }

std::string FormatDateTime(const std::string& format, TDateTime value)
{
    return FormatDateTime(format, value, FormatSettings());
}

namespace {

void AppendFormatted(std::string& out, const std::string& format, TDateTime value, const TFormatSettings& fs,
                     int depth)
{
    int year, month, day, hour, min, sec, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, min, sec, msec);
    auto pad = [](int v, int width) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%0*d", width, v);
        return std::string(buf);
    };
    bool lastWasHour = false;
    std::size_t i = 0;
    const std::size_t n = format.size();
    auto count = [&](char c) {
        std::size_t k = i;
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (k < n && std::tolower(static_cast<unsigned char>(format[k])) == lc)
            ++k;
        return k - i;
    };
    while (i < n) {
        const char c = format[i];
        const char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\'') {
            const std::size_t end = format.find(c, i + 1);
            const std::size_t stop = end == std::string::npos ? n : end;
            out.append(format, i + 1, stop - i - 1);
            i = stop == n ? n : stop + 1;
            continue;
        }
        if (c == '/') {
            out += fs.DateSeparator;
            ++i;
            continue;
        }
        if (c == ':') {
            out += fs.TimeSeparator;
            ++i;
            continue;
        }
        std::size_t k = count(c);
        switch (lc) {
        case 'y':
            out += k <= 2 ? pad(year % 100, 2) : pad(year, 4);
            lastWasHour = false;
            break;
        case 'm':
            if (lastWasHour) {
                out += k == 1 ? std::to_string(min) : pad(min, 2);
                k = std::min<std::size_t>(k, 2);
            } else if (k == 1) {
                out += std::to_string(month);
            } else if (k == 2) {
                out += pad(month, 2);
            } else if (k == 3) {
                out += fs.ShortMonthNames[static_cast<std::size_t>(month - 1)];
            } else {
                out += fs.LongMonthNames[static_cast<std::size_t>(month - 1)];
                k = 4;
            }
            lastWasHour = false;
            break;
        case 'd':
            if (k == 1) {
                out += std::to_string(day);
            } else if (k == 2) {
                out += pad(day, 2);
            } else if (k == 3) {
                out += fs.ShortDayNames[static_cast<std::size_t>(DayOfWeek(value) - 1)];
            } else if (k == 4) {
                out += fs.LongDayNames[static_cast<std::size_t>(DayOfWeek(value) - 1)];
            } else if (depth == 0) {
                AppendFormatted(out, k == 5 ? fs.ShortDateFormat : fs.LongDateFormat, value, fs, depth + 1);
                k = std::min<std::size_t>(k, 6);
            }
            lastWasHour = false;
            break;
        case 'h':
            out += k == 1 ? std::to_string(hour) : pad(hour, 2);
            k = std::min<std::size_t>(k, 2);
            lastWasHour = true;
            break;
        case 'n':
            out += k == 1 ? std::to_string(min) : pad(min, 2);
            k = std::min<std::size_t>(k, 2);
            lastWasHour = false;
            break;
        case 's':
            out += k == 1 ? std::to_string(sec) : pad(sec, 2);
            k = std::min<std::size_t>(k, 2);
            lastWasHour = false;
            break;
        case 'z':
            out += k < 3 ? std::to_string(msec) : pad(msec, 3);
            k = std::min<std::size_t>(k, 3);
            break;
        case 'c':
            if (depth == 0) {
                AppendFormatted(out, fs.ShortDateFormat, value, fs, depth + 1);
                if (hour != 0 || min != 0 || sec != 0) {
                    out += ' ';
                    AppendFormatted(out, fs.LongTimeFormat, value, fs, depth + 1);
                }
            }
            k = 1;
            break;
        case 't':
            if (depth == 0)
                AppendFormatted(out, k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, value, fs, depth + 1);
            k = std::min<std::size_t>(k, 2);
            break;
        default:
            out += c;
            k = 1;
            break;
        }
        i += k;
    }
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& settings)
{
    std::string out;
    AppendFormatted(out, format.empty() ? "c" : format, value, settings, 0);
    return out;
}

std::string DateToStr(TDateTime date) { return FormatDateTime(FormatSettings().ShortDateFormat, date); }
std::string TimeToStr(TDateTime time) { return FormatDateTime(FormatSettings().LongTimeFormat, time); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

namespace {

// Order of day, month and year in the short date format: e.g. "DMY".
std::string DateOrder(const std::string& fmt)
{
    std::string order;
    for (char c : fmt) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos)
            order += u;
    }
    return order.size() == 3 ? order : "DMY";
}

bool ReadNumber(const std::string& s, std::size_t& i, int& value, int& digits)
{
    while (i < s.size() && s[i] == ' ')
        ++i;
    digits = 0;
    value = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && digits < 9) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    return digits > 0;
}

bool ParseDatePart(const std::string& s, std::size_t& i, TDateTime& result)
{
    const TFormatSettings& fs = FormatSettings();
    const std::string order = DateOrder(fs.ShortDateFormat);
    int v[3] = {0, 0, 0};
    int dg[3] = {0, 0, 0};
    int count = 0;
    for (; count < 3; ++count) {
        if (!ReadNumber(s, i, v[count], dg[count]))
            break;
        if (count < 2) {
            if (i < s.size() && s[i] == fs.DateSeparator)
                ++i;
            else {
                ++count;
                break;
            }
        }
    }
    int day = 0, month = 0, year = 0;
    if (count == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[static_cast<std::size_t>(k)] == 'D') day = v[k];
            if (order[static_cast<std::size_t>(k)] == 'M') month = v[k];
            if (order[static_cast<std::size_t>(k)] == 'Y') {
                year = v[k];
                if (dg[k] <= 2)
                    year += year < 50 ? 2000 : 1900;
            }
        }
    } else if (count == 2) {
        // Day and month of the current year, in the format's order without the year.
        int y, m, d;
        DecodeDate(Date(), y, m, d);
        year = y;
        const bool dayFirst = order.find('D') < order.find('M');
        day = dayFirst ? v[0] : v[1];
        month = dayFirst ? v[1] : v[0];
    } else {
        return false;
    }
    return TryEncodeDate(year, month, day, result);
}

bool ParseTimePart(const std::string& s, std::size_t& i, TDateTime& result)
{
    const TFormatSettings& fs = FormatSettings();
    int h = 0, m = 0, sec = 0, dg = 0;
    if (!ReadNumber(s, i, h, dg))
        return false;
    if (i < s.size() && s[i] == fs.TimeSeparator) {
        ++i;
        if (!ReadNumber(s, i, m, dg))
            return false;
        if (i < s.size() && s[i] == fs.TimeSeparator) {
            ++i;
            if (!ReadNumber(s, i, sec, dg))
                return false;
        }
    } else {
        return false;
    }
    return TryEncodeTime(h, m, sec, 0, result);
}

}  // namespace

bool TryStrToDate(const std::string& text, TDateTime& result)
{
    std::size_t i = 0;
    TDateTime d;
    if (!ParseDatePart(text, i, d))
        return false;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return false;
    result = d;
    return true;
}

TDateTime StrToDate(const std::string& text)
{
    TDateTime r;
    if (!TryStrToDate(text, r))
        throw EConvertError("'" + text + "' não é uma data válida");
    return r;
}

bool TryStrToDateTime(const std::string& text, TDateTime& result)
{
    std::size_t i = 0;
    TDateTime d;
    TDateTime t;
    const std::size_t start = i;
    if (!ParseDatePart(text, i, d)) {
        i = start;
        if (!ParseTimePart(text, i, t))
            return false;
        d = TDateTime();
    } else {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i < text.size() && !ParseTimePart(text, i, t))
            return false;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return false;
    result = TDateTime(d.Value >= 0 ? d.Value + t.Value : d.Value - t.Value);
    return true;
}

TDateTime StrToDateTime(const std::string& text)
{
    TDateTime r;
    if (!TryStrToDateTime(text, r))
        throw EConvertError("'" + text + "' não é uma data e hora válida");
    return r;
}

std::string DateToIso(TDateTime value)
{
    int y, m, d, h, n, s, z;
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, z);
    char buf[40];
    if (h == 0 && n == 0 && s == 0)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, n, s);
    return buf;
}

bool TryIsoToDate(const std::string& text, TDateTime& result)
{
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    // Every date the databases hand over is written in full; reading those by hand
    // spares sscanf, which took a tenth of a calculation that filters rows by month.
    if (ReadFullIsoDate(text, y, m, d, h, n, s))
        return EncodeIsoParts(y, m, d, h, n, s, result);
    char tail = 0;
    const int got = std::sscanf(text.c_str(), "%4d-%2d-%2d%*[ T]%2d:%2d:%2d%c", &y, &m, &d, &h, &n, &s, &tail);
    if (got < 3 || got == 7)
        return false;
    if (got == 3 && text.size() != 10)
        return false;
    return EncodeIsoParts(y, m, d, h, n, s, result);
}

}  // namespace plat
