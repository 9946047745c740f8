#include "grid/support/text/DateTexts.h"

#include <cctype>
#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

namespace {

bool IsDigitAt(const std::string& text, int pos)
{
    return pos >= 0 && pos < static_cast<int>(text.size()) && std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(pos)]));
}

// Letters of other scripts and accented letters are all multi-byte in UTF-8;
// they count as letters here.
bool IsWordChar(char32_t c) { return c >= 0x80 || std::isalnum(static_cast<int>(c)); }

// Case-insensitive search that keeps byte positions: the case mapping of the
// texts compared here (month and day names) keeps their byte lengths.
std::size_t FindIgnoringCase(const std::string& text, const std::string& word, std::size_t from)
{
    const std::string lowText = plat::AnsiLowerCase(text);
    const std::string lowWord = plat::AnsiLowerCase(word);
    if (lowText.size() != text.size() || lowWord.size() != word.size())
        return plat::LowerCase(text).find(plat::LowerCase(word), from);
    return lowText.find(lowWord, from);
}

// The first whole-word occurrence of any name, tried in the given order; its place and length.
template <typename Names>
bool FindName(const std::string& text, const Names& longNames, const Names& shortNames, std::size_t& at,
              std::size_t& length, int& index)
{
    for (const Names* names : {&longNames, &shortNames}) {
        for (std::size_t i = 0; i < names->size(); ++i) {
            const std::string& name = (*names)[i];
            if (name.empty())
                continue;
            for (std::size_t p = FindIgnoringCase(text, name, 0); p != std::string::npos;
                 p = FindIgnoringCase(text, name, p + 1)) {
                if (tsIsWholeWord(text, static_cast<int>(p), static_cast<int>(name.size()))) {
                    at = p;
                    length = name.size();
                    index = static_cast<int>(i);
                    return true;
                }
            }
        }
    }
    return false;
}

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

int tsDateOrder(const std::string& shortDateFormat)
{
    for (char c : shortDateFormat) {
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'D': return 2;
        case 'M': return 1;
        case 'Y':
        case 'E': return 0;
        default: break;
        }
    }
    return 1;
}

std::string tsDateEditFormat(bool fourDigitYear, const plat::TFormatSettings& settings)
{
    const std::string upper = plat::UpperCase(settings.ShortDateFormat);
    const std::string day = upper.find("DD") != std::string::npos ? "DD" : "D";
    const std::string month = upper.find("MM") != std::string::npos ? "MM" : "M";
    const std::string year = fourDigitYear || upper.find("YYY") != std::string::npos ? "YYYY" : "YY";
    const std::string sep(1, settings.DateSeparator);
    switch (tsDateOrder(settings.ShortDateFormat)) {
    case 0: return year + sep + month + sep + day;
    case 2: return day + sep + month + sep + year;
    default: return month + sep + day + sep + year;
    }
}

int tsSkipToDigit(const std::string& text, int pos)
{
    if (pos < 0)
        pos = 0;
    while (pos < static_cast<int>(text.size()) && !IsDigitAt(text, pos))
        ++pos;
    return pos;
}

int tsSkipDigits(const std::string& text, int pos, int step)
{
    while (IsDigitAt(text, pos))
        pos += step;
    return pos;
}

std::string tsYearText(const std::string& text, int dateOrder)
{
    const int runs = dateOrder == 0 ? 1 : 3;
    int start = -1;
    int end = 0;
    for (int run = 0; run < runs; ++run) {
        start = tsSkipToDigit(text, end);
        if (start >= static_cast<int>(text.size()))
            return "";
        end = tsSkipDigits(text, start, 1);
    }
    if (dateOrder != 0 && start == static_cast<int>(text.size()) - 1)
        return "";
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

bool tsIsWholeWord(const std::string& text, int pos, int length)
{
    if (pos > 0) {
        const std::size_t before = plat::Utf8CharStart(text, static_cast<std::size_t>(pos - 1));
        if (IsWordChar(plat::Utf8DecodeAt(text, before)))
            return false;
    }
    const std::size_t after = static_cast<std::size_t>(pos + length);
    return after >= text.size() || !IsWordChar(plat::Utf8DecodeAt(text, after));
}

std::string tsReplaceMonthNames(const std::string& text, const plat::TFormatSettings& settings)
{
    std::size_t at = 0, length = 0;
    int index = 0;
    if (!FindName(text, settings.LongMonthNames, settings.ShortMonthNames, at, length, index))
        return text;
    return text.substr(0, at) + plat::IntToStr(index + 1) + text.substr(at + length);
}

std::string tsRemoveDayNames(const std::string& text, const plat::TFormatSettings& settings)
{
    std::size_t at = 0, length = 0;
    int index = 0;
    if (!FindName(text, settings.LongDayNames, settings.ShortDayNames, at, length, index))
        return text;
    return text.substr(0, at) + text.substr(at + length);
}

plat::TDateTime tsStrToDateTimeEx(const std::string& text)
{
    const plat::TFormatSettings& fs = plat::FormatSettings();
    const std::string trimmed = plat::Trim(text);
    if (AllDigits(trimmed)) {
        long long days = 0;
        if (!plat::TryStrToInt64(trimmed, days))
            throw plat::EConvertError("'" + text + "' não é uma data e hora válida");
        return plat::TDateTime(static_cast<double>(days));
    }
    const int firstOther = tsSkipDigits(trimmed, 0, 1);
    plat::TDateTime result;
    if (trimmed[static_cast<std::size_t>(firstOther)] == fs.TimeSeparator) {
        if (!plat::TryStrToDateTime(trimmed, result))
            throw plat::EConvertError("'" + text + "' não é uma hora válida");
        return result;
    }
    const std::string plain = plat::Trim(tsRemoveDayNames(tsReplaceMonthNames(trimmed)));
    if (!plat::TryStrToDateTime(plain, result))
        throw plat::EConvertError("'" + text + "' não é uma data e hora válida");

    int year, month, day;
    plat::DecodeDate(result, year, month, day);
    int nowYear, nowMonth, nowDay;
    plat::DecodeDate(plat::Date(), nowYear, nowMonth, nowDay);
    if (year / 100 == nowYear / 100) {
        // A year typed with more than two digits is taken as typed, not by the
        // two-digit window.
        const std::string typed = tsYearText(plain, tsDateOrder(fs.ShortDateFormat));
        if (typed.size() > 2) {
            const int typedYear = plat::StrToInt(typed.substr(0, 4));
            if (typedYear != 0 && typedYear != year) {
                const double time = std::fabs(result.Value - std::trunc(result.Value));
                const plat::TDateTime date = plat::EncodeDate(typedYear, month, day);
                result = plat::TDateTime(date.Value >= 0 ? date.Value + time : date.Value - time);
            }
        }
    }
    return result;
}

plat::TDateTime tsVarToDateTime(const plat::Variant& value)
{
    switch (value.Type()) {
    case plat::TVarType::varString:
        if (!plat::Trim(value.AsString()).empty()) {
            try {
                return tsStrToDateTimeEx(value.AsString());
            } catch (const plat::EConvertError&) {
            }
        }
        return plat::Now();
    case plat::TVarType::varDouble:
    case plat::TVarType::varDate: return plat::TDateTime(value.AsDouble());
    default: return plat::Now();
    }
}

std::string tsFourDigitYearFormat(const std::string& format)
{
    const std::string upper = plat::UpperCase(format);
    const std::size_t at = upper.find("YY");
    if (at == std::string::npos || (at + 2 < upper.size() && upper[at + 2] == 'Y'))
        return format;
    return format.substr(0, at + 2) + "yy" + format.substr(at + 2);
}

std::string tsRemoveAmPm(const std::string& timeFormat)
{
    const std::string lower = plat::LowerCase(timeFormat);
    for (const char* marker : {"am/pm", "a/p", "ampm"}) {
        const std::size_t at = lower.find(marker);
        if (at != std::string::npos)
            return plat::Trim(timeFormat.substr(0, at) + timeFormat.substr(at + std::string(marker).size()));
    }
    return plat::Trim(timeFormat);
}

bool tsHasAmPm(const plat::TFormatSettings& settings) { return !settings.TimeAMString.empty() || !settings.TimePMString.empty(); }

}  // namespace grid
