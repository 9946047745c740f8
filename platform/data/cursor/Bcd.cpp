// Exact decimals in the class library's BCD record. Every conversion goes through a
// string of digits and a count of places, so no value passes through a double on its
// way between text, BCD and currency; currency overflow is found on the digits.

#include "platform/data/cursor/Bcd.h"

#include <cmath>
#include <limits>

#include "platform/rtl/text/FormatSettings.h"

namespace plat {

// ---------------------------------------------------------------------------
// Digits and places
// ---------------------------------------------------------------------------

namespace {

struct TDecimal {
    bool Negative = false;
    std::string Digits;  // without leading zeros ("" for zero)
    int Places = 0;      // how many of Digits stand after the point
};

void Normalize(TDecimal& d)
{
    // Trailing zeros after the point say nothing; leading zeros neither.
    while (d.Places > 0 && !d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
        --d.Places;
    }
    std::size_t lead = 0;
    while (lead < d.Digits.size() && lead + static_cast<std::size_t>(d.Places) < d.Digits.size() &&
           d.Digits[lead] == '0')
        ++lead;
    d.Digits.erase(0, lead);
    if (d.Digits.find_first_not_of('0') == std::string::npos) {
        d.Digits.clear();
        d.Places = 0;
        d.Negative = false;
    }
}

bool ParseDecimal(const std::string& text, TDecimal& d)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        d.Negative = text[i++] == '-';
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            d.Digits.push_back(c);
            anyDigit = true;
            if (point)
                ++d.Places;
        } else if ((c == '.' || c == FormatSettings().DecimalSeparator) && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        if (i >= n)
            return false;
        int exponent = 0;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (exponent > 1000)
                return false;
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) {
            d.Places += exponent;
        } else if (exponent <= d.Places) {
            d.Places -= exponent;
        } else {
            d.Digits.append(static_cast<std::size_t>(exponent - d.Places), '0');
            d.Places = 0;
        }
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return false;
    // Places beyond the digits are leading zeros after the point.
    if (static_cast<std::size_t>(d.Places) > d.Digits.size())
        d.Digits.insert(0, static_cast<std::size_t>(d.Places) - d.Digits.size(), '0');
    Normalize(d);
    return true;
}

bool ToBcd(const TDecimal& d, TBcd& bcd)
{
    bcd = TBcd{};
    if (d.Digits.size() > MaxBcdDigits || d.Places > 63)
        return false;
    bcd.Precision = static_cast<std::uint8_t>(d.Digits.size());
    bcd.SignSpecialPlaces = static_cast<std::uint8_t>((d.Negative ? 0x80 : 0) | d.Places);
    for (std::size_t k = 0; k < d.Digits.size(); ++k) {
        const auto digit = static_cast<std::uint8_t>(d.Digits[k] - '0');
        bcd.Fraction[k / 2] |= static_cast<std::uint8_t>(k % 2 == 0 ? digit << 4 : digit);
    }
    return true;
}

bool FromBcd(const TBcd& bcd, TDecimal& d)
{
    d = TDecimal{};
    const int places = bcd.SignSpecialPlaces & 0x3F;
    if (bcd.Precision > MaxBcdDigits || places > bcd.Precision)
        return false;
    for (int k = 0; k < bcd.Precision; ++k) {
        const std::uint8_t byte = bcd.Fraction[k / 2];
        const int digit = k % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (digit > 9)
            return false;
        d.Digits.push_back(static_cast<char>('0' + digit));
    }
    d.Places = places;
    d.Negative = (bcd.SignSpecialPlaces & 0x80) != 0;
    Normalize(d);
    return true;
}

// Scaled to four places and rounded half away from zero; false beyond the int64 range.
bool ToScaled(const TDecimal& d, std::int64_t& scaled)
{
    std::string digits = d.Digits;
    int places = d.Places;
    bool roundUp = false;
    if (places > 4) {
        const std::size_t cut = digits.size() - static_cast<std::size_t>(places - 4);
        roundUp = digits[cut] >= '5';
        digits.resize(cut);
        places = 4;
    }
    digits.append(static_cast<std::size_t>(4 - places), '0');
    unsigned long long magnitude = 0;
    constexpr unsigned long long limit = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    for (const char c : digits) {
        const auto digit = static_cast<unsigned long long>(c - '0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    if (roundUp) {
        if (magnitude == limit)
            return false;
        ++magnitude;
    }
    scaled = d.Negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

std::string PlainText(const TDecimal& d)
{
    if (d.Digits.empty())
        return "0";
    std::string whole = d.Digits.substr(0, d.Digits.size() - static_cast<std::size_t>(d.Places));
    if (whole.empty())
        whole = "0";
    std::string text = (d.Negative ? "-" : "") + whole;
    if (d.Places > 0)
        text += "." + d.Digits.substr(d.Digits.size() - static_cast<std::size_t>(d.Places));
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------

bool TryStrToBcd(const std::string& text, TBcd& bcd)
{
    TDecimal d;
    return ParseDecimal(text, d) && ToBcd(d, bcd);
}

std::string BcdToPlainText(const TBcd& bcd)
{
    TDecimal d;
    return FromBcd(bcd, d) ? PlainText(d) : std::string("0");
}

double BcdToDouble(const TBcd& bcd)
{
    return std::strtod(BcdToPlainText(bcd).c_str(), nullptr);
}

bool BCDToCurr(const TBcd& bcd, Currency& value)
{
    TDecimal d;
    std::int64_t scaled = 0;
    if (!FromBcd(bcd, d) || !ToScaled(d, scaled))
        return false;
    value.Scaled = scaled;
    return true;
}

bool CurrToBCD(Currency value, TBcd& bcd, int precision, int decimals)
{
    if (precision < 1 || precision > MaxBcdDigits || decimals < 0 || decimals > precision)
        return false;
    TDecimal d;
    d.Negative = value.Scaled < 0;
    const unsigned long long magnitude =
        d.Negative ? 0ULL - static_cast<unsigned long long>(value.Scaled) : static_cast<unsigned long long>(value.Scaled);
    d.Digits = std::to_string(magnitude);
    d.Places = 4;
    if (d.Digits.size() < 5)
        d.Digits.insert(0, 5 - d.Digits.size(), '0');
    // Places beyond the decimals asked for must be zeros: a currency is not cut.
    while (d.Places > decimals) {
        if (d.Digits.back() != '0')
            return false;
        d.Digits.pop_back();
        --d.Places;
    }
    Normalize(d);
    const int whole = static_cast<int>(d.Digits.size()) - d.Places;
    if (whole > precision - decimals)
        return false;
    return ToBcd(d, bcd);
}

}  // namespace plat
