#include "platform/rtl/text/SysUtils.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"

namespace plat {

std::string IntToStr(long long value) { return std::to_string(value); }

bool TryStrToInt64(const std::string& text, long long& value)
{
    const std::string t = Trim(text);
    if (t.empty())
        return false;
    std::size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        return false;
    unsigned long long acc = 0;
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
            d = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        else
            return false;
        if (acc > (limit - static_cast<unsigned long long>(d)) / static_cast<unsigned long long>(base))
            return false;
        acc = acc * static_cast<unsigned long long>(base) + static_cast<unsigned long long>(d);
    }
    value = negative ? static_cast<long long>(0ULL - acc) : static_cast<long long>(acc);
    return true;
}

bool TryStrToInt(const std::string& text, int& value)
{
    long long v = 0;
    if (!TryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(v);
    return true;
}

long long StrToInt64(const std::string& text)
{
    long long v = 0;
    if (!TryStrToInt64(text, v))
        throw EConvertError("'" + text + "' não é um número inteiro válido");
    return v;
}

int StrToInt(const std::string& text)
{
    int v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError("'" + text + "' não é um número inteiro válido");
    return v;
}

int StrToIntDef(const std::string& text, int def)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : def;
}

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    const char dec = FormatSettings().DecimalSeparator;
    const std::size_t e = s.find('e');
    std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
    std::replace(mantissa.begin(), mantissa.end(), '.', dec);
    if (e == std::string::npos)
        return mantissa;
    const int exponent = std::atoi(s.c_str() + e + 1);
    return mantissa + "E" + std::to_string(exponent);
}

bool TryStrToFloat(const std::string& text, double& value)
{
    std::string t = Trim(text);
    if (t.empty())
        return false;
    const char dec = FormatSettings().DecimalSeparator;
    for (char& c : t) {
        if (c == dec)
            c = '.';
        else if (c == '.' && dec != '.')
            return false;
    }
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE)
        return false;
    value = v;
    return true;
}

double StrToFloat(const std::string& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError("'" + text + "' não é um número válido");
    return v;
}

double StrToFloatDef(const std::string& text, double def)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : def;
}

namespace {

// The value's decimal digits as the 15-significant-digit form gives them:
// digits "d1d2..." and the power of ten of d1.
struct DecimalForm {
    std::string digits;  // no leading zeros unless the value is 0
    int exponent = 0;    // value = 0.d1d2... * 10^(exponent + 1)
};

DecimalForm ToDecimal(double value)
{
    DecimalForm f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string s = buf;
    const std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            f.digits += s[i];
    f.exponent = std::atoi(s.c_str() + e + 1);
    return f;
}

// Integer and fraction digit strings of the value rounded to `decimals` places,
// halves away from zero.
void RoundedParts(double value, int decimals, std::string& intPart, std::string& fracPart)
{
    const DecimalForm f = ToDecimal(value);
    // Place the digits on a fixed grid: position of the decimal point after exponent+1 digits.
    std::string digits = f.digits;
    int pointPos = f.exponent + 1;  // number of integer digits
    if (pointPos <= 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos + 1), '0');
        pointPos = 1;
    }
    if (static_cast<int>(digits.size()) < pointPos + decimals + 1)
        digits.append(static_cast<std::size_t>(pointPos + decimals + 1 - static_cast<int>(digits.size())), '0');
    const int keep = pointPos + decimals;
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++pointPos;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
    fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    const std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

std::vector<std::string> SplitSections(const std::string& format)
{
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

std::string FormatSection(const std::string& section, double value, char dec, char thou)
{
    // Split the section into prefix literal, the placeholder run and suffix literal.
    std::string prefix, suffix;
    int intZeros = 0, intPlaces = 0, fracZeros = 0, fracPlaces = 0;
    bool seenPoint = false, thousands = false, inRun = false, runEnded = false;
    bool scientific = false, expSign = false;
    int expDigits = 0;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        std::string& lit = inRun || runEnded ? suffix : prefix;
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                lit += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            if (inRun) {
                inRun = false;
                runEnded = true;
            }
            continue;
        }
        if (!runEnded && (c == '0' || c == '#')) {
            inRun = true;
            if (seenPoint) {
                ++fracPlaces;
                if (c == '0')
                    fracZeros = fracPlaces;
            } else {
                ++intPlaces;
                if (c == '0' || intZeros > 0)
                    ++intZeros;
            }
            continue;
        }
        if (!runEnded && c == '.') {
            inRun = true;
            seenPoint = true;
            continue;
        }
        if (!runEnded && c == ',') {
            if (!seenPoint)
                thousands = true;
            continue;
        }
        if (inRun && (c == 'E' || c == 'e') && i + 1 < section.size() &&
            (section[i + 1] == '+' || section[i + 1] == '-')) {
            scientific = true;
            expSign = section[i + 1] == '+';
            i += 2;
            while (i < section.size() && section[i] == '0') {
                ++expDigits;
                ++i;
            }
            --i;
            inRun = false;
            runEnded = true;
            continue;
        }
        if (inRun) {
            inRun = false;
            runEnded = true;
        }
        (runEnded ? suffix : prefix) += c;
    }

    std::string intPart, fracPart;
    int exponent = 0;
    double v = std::fabs(value);
    if (scientific && v != 0.0) {
        const int lead = std::max(intPlaces, 1);
        exponent = static_cast<int>(std::floor(std::log10(v))) - (lead - 1);
        v = v / std::pow(10.0, exponent);
        RoundedParts(v, fracPlaces, intPart, fracPart);
        if (static_cast<int>(intPart.size()) > lead) {
            ++exponent;
            RoundedParts(v / 10.0, fracPlaces, intPart, fracPart);
        }
    } else {
        RoundedParts(v, fracPlaces, intPart, fracPart);
    }
    // Drop optional trailing fraction digits.
    while (static_cast<int>(fracPart.size()) > fracZeros && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < intZeros)
        intPart.insert(0, static_cast<std::size_t>(intZeros - static_cast<int>(intPart.size())), '0');
    if (thousands && intPart.size() > 3) {
        std::string grouped;
        const std::size_t n = intPart.size();
        for (std::size_t i = 0; i < n; ++i) {
            grouped += intPart[i];
            const std::size_t left = n - i - 1;
            if (left > 0 && left % 3 == 0)
                grouped += thou;
        }
        intPart = grouped;
    }
    std::string body = intPart;
    if (!fracPart.empty())
        body += dec + fracPart;
    if (scientific) {
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < expDigits)
            e.insert(0, static_cast<std::size_t>(expDigits - static_cast<int>(e.size())), '0');
        body += "E";
        body += exponent < 0 ? "-" : (expSign ? "+" : "");
        body += e;
    }
    return prefix + body + suffix;
}

bool IsZeroAfterRounding(const std::string& section, double value)
{
    int fracPlaces = 0;
    bool seenPoint = false;
    for (char c : section) {
        if (c == '.')
            seenPoint = true;
        else if (seenPoint && (c == '0' || c == '#'))
            ++fracPlaces;
    }
    std::string i, f;
    RoundedParts(value, fracPlaces, i, f);
    return i.empty() && f.find_first_not_of('0') == std::string::npos;
}

}  // namespace

std::string FormatFloat(const std::string& format, double value, char decimalSeparator, char thousandSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (format.empty())
        return FloatToStr(value);
    const std::vector<std::string> sections = SplitSections(format);
    const std::string& positive = sections[0];
    if (value == 0.0 || IsZeroAfterRounding(positive, value)) {
        const std::string& zero = sections.size() >= 3 && !sections[2].empty() ? sections[2] : positive;
        return FormatSection(zero, 0.0, decimalSeparator, thousandSeparator);
    }
    if (value < 0) {
        if (sections.size() >= 2 && !sections[1].empty())
            return FormatSection(sections[1], value, decimalSeparator, thousandSeparator);
        return "-" + FormatSection(positive, value, decimalSeparator, thousandSeparator);
    }
    return FormatSection(positive, value, decimalSeparator, thousandSeparator);
}

std::string FormatFloat(const std::string& format, double value)
{
    return FormatFloat(format, value, FormatSettings().DecimalSeparator, FormatSettings().ThousandSeparator);
}

std::string FloatToFixedPoint(double value, int decimals)
{
    std::string format = "0";
    if (decimals > 0)
        format += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return FormatFloat(format, value, '.', ',');
}

long long Round(double value) { return std::llrint(value); }

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const long long ap = p < 0 ? -p : p;
    const long long ac = c < 0 ? -static_cast<long long>(c) : c;
    long long q = (ap + ac / 2) / ac;
    if (negative)
        q = -q;
    if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(q);
}

std::string TrimLeft(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ')
        ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s)
{
    std::size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ')
        --n;
    return s.substr(0, n);
}

std::string Trim(const std::string& s) { return TrimRight(TrimLeft(s)); }

std::string UpperCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LowerCase(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string AnsiUpperCase(const std::string& s) { return QString::fromUtf8(s).toUpper().toStdString(); }
std::string AnsiLowerCase(const std::string& s) { return QString::fromUtf8(s).toLower().toStdString(); }

int CompareText(std::string_view a, std::string_view b)
{
    // A-Z only, as LowerCase folds them: the bytes of UTF-8 text beyond ASCII compare as
    // they are, whatever the locale. Property and field lookups by name run through here.
    const auto lower = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : int{u};
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const int ca = lower(a[i]);
        const int cb = lower(b[i]);
        if (ca != cb)
            return ca - cb;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int AnsiCompareText(const std::string& a, const std::string& b)
{
    // Plain ASCII folds as CompareText folds it, without making a text of each: field
    // names are looked up by name over and over.
    const auto ascii = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b))
        return CompareText(a, b);
    return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive);
}

int AnsiCompareStr(const std::string& a, const std::string& b)
{
    return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseSensitive);
}

std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to)
{
    if (from.empty())
        return s;
    std::string r;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = s.find(from, pos);
        if (at == std::string::npos)
            break;
        r.append(s, pos, at - pos);
        r += to;
        pos = at + from.size();
    }
    r.append(s, pos, std::string::npos);
    return r;
}

std::string QuotedStr(const std::string& s) { return "'" + StringReplaceAll(s, "'", "''") + "'"; }

int Pos(const std::string& sub, const std::string& s)
{
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::vector<std::string> SplitString(const std::string& s, char separator)
{
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string ExtractFilePath(const std::string& path)
{
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string ExtractFileName(const std::string& path)
{
    const std::size_t at = path.find_last_of("/\\");
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    const std::string name = ExtractFileName(path);
    const std::size_t at = name.find_last_of('.');
    return at == std::string::npos ? std::string() : name.substr(at);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    const std::string name = ExtractFileName(path);
    const std::size_t at = name.find_last_of('.');
    const std::string base = ExtractFilePath(path) + (at == std::string::npos ? name : name.substr(0, at));
    return base + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        return path;
    return path + "/";
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool DeleteFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace plat
