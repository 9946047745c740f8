#pragma once
// The values of a cursor's record buffer as the data-aware grid's field wrappers
// take them: each kind's buffer form (CursorFieldKinds.h) to and from a Variant,
// the currency conversions of decimal (BCD) values, and the texts the class
// library's field classes give of numbers that the platform's text helpers lack.
#include <cstdint>
#include <string>

#include "platform/data/cursor/Bcd.h"
#include "platform/data/cursor/EngineCursor.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

// ---------------------------------------------------------------------------
// Decimals and currency
// ---------------------------------------------------------------------------

// The BCD as currency; false when it does not fit a currency.
bool tsBcdToCurr(const plat::TBcd& bcd, plat::Currency& value);
// The currency as a BCD of precision digits with decimals places; false when it
// does not fit them.
bool tsCurrToBcd(plat::Currency value, plat::TBcd& bcd, int precision, int decimals);

// ---------------------------------------------------------------------------
// Buffer forms
// ---------------------------------------------------------------------------

// Writes value in the buffer form of kind into dest (dataSize bytes, zeroed first;
// decimals: a BCD's places). False, with dest zeroed, for Null, Empty and a value
// the kind cannot hold: the caller then writes a blank.
bool tsValueToBuffer(plat::TFieldType kind, int dataSize, int decimals, const plat::Variant& value, void* dest);

// A 16-bit value sign- or zero-extended as its kind asks, a 32-bit one as it is.
int tsBufferInteger(plat::TFieldType kind, const void* data);
// A date, a time or a date-time of the buffer; a date-time outside the calendar
// reads as day 0 and time 0 of the time stamp, as the class library reads it.
plat::TDateTime tsBufferDateTime(plat::TFieldType kind, const void* data);
// A date-time value as the buffer form of kind.
void tsDateTimeToBuffer(plat::TFieldType kind, plat::TDateTime value, void* dest);

// ---------------------------------------------------------------------------
// Texts of numbers
// ---------------------------------------------------------------------------

// The currency's shortest decimal text, with the locale's separator.
std::string tsCurrToStr(plat::Currency value);
// A money value for display (thousands and the locale's currency decimals) or for
// editing (fixed point with those decimals).
std::string tsMoneyText(double value, bool display);
// The locale's number of decimals of money.
inline constexpr int tsCurrencyDecimals = 2;
// A text as a number with the locale's separator; false when the whole text is
// not one.
bool tsTextToFloat(const std::string& text, double& value);
// The first n characters of a UTF-8 text.
std::string tsFirstChars(const std::string& text, int n);
// A time of day ("14:30", "14:30:15"); EConvertError when the text is not one.
plat::TDateTime tsStrToTime(const std::string& text);

}  // namespace grid
