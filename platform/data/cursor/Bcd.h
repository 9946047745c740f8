#pragma once
// The class library's binary-coded decimal: an exact decimal of up to 64 digits, the
// form a decimal (NUMERIC) field takes in an engine cursor's record buffer, and its
// conversions to and from the library's currency (four decimals in an int64).
#include <cstdint>
#include <string>

#include "platform/rtl/variant/Variant.h"

namespace plat {

#pragma pack(push, 1)
struct TBcd {
    std::uint8_t Precision = 0;          // digits held, 1 to 64 (0: the value 0)
    std::uint8_t SignSpecialPlaces = 0;  // bit 7 the sign, bits 0-5 the digits after the point
    std::uint8_t Fraction[32] = {};      // the digits, two per byte, the first in the high half
};
#pragma pack(pop)
static_assert(sizeof(TBcd) == 34);

inline constexpr int MaxBcdDigits = 64;

// A decimal text ("-12.5", "3e-2", with "." or the locale's separator) as a BCD;
// false for anything else or more than 64 significant digits.
bool TryStrToBcd(const std::string& text, TBcd& bcd);
// The value as plain decimal text with "." ("0" for zero).
std::string BcdToPlainText(const TBcd& bcd);
double BcdToDouble(const TBcd& bcd);

// The BCD as currency, rounded half away from zero to four decimals; false when it
// lies outside the currency's range (or the record is malformed).
bool BCDToCurr(const TBcd& bcd, Currency& value);
// The currency as a BCD of precision digits with decimals places; false when it
// does not fit them.
bool CurrToBCD(Currency value, TBcd& bcd, int precision = 32, int decimals = 4);

}  // namespace plat
