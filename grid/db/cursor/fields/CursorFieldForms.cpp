// The buffer forms of a cursor's record and the conversions around them, shared
// by the field wrappers' reads (which decode), their search keys and lookup values
// (which encode) and the dataset's own record read in the same form while the
// grid edits it. Every decoder copies out of the buffer first: a buffer is bytes
// without alignment.

#include "grid/db/cursor/fields/CursorFieldForms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/data/cursor/CursorFieldKinds.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

using plat::TFieldType;

namespace {

template <typename T>
void Put(void* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

template <typename T>
T Get(const void* at)
{
    T value{};
    std::memcpy(&value, at, sizeof value);
    return value;
}

constexpr double MsPerDay = 86400000.0;

// An integer value of a Variant that holds one exactly; false for a text that is
// not a whole number and for a fraction.
bool WholeNumber(const plat::Variant& value, std::int64_t& out)
{
    if (value.Type() == plat::TVarType::varString) {
        long long parsed = 0;
        if (!plat::TryStrToInt64(plat::Trim(value.AsString()), parsed))
            return false;
        out = parsed;
        return true;
    }
    const double d = value.AsDouble();
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        return false;
    out = static_cast<std::int64_t>(std::llround(d));
    return true;
}

bool InRange(std::int64_t v, std::int64_t low, std::int64_t high)
{
    return v >= low && v <= high;
}

}  // namespace

// ---------------------------------------------------------------------------
// Decimals and currency
// ---------------------------------------------------------------------------

bool tsBcdToCurr(const plat::TBcd& bcd, plat::Currency& value)
{
    return plat::BCDToCurr(bcd, value);
}

bool tsCurrToBcd(plat::Currency value, plat::TBcd& bcd, int precision, int decimals)
{
    return plat::CurrToBCD(value, bcd, precision, decimals);
}

// ---------------------------------------------------------------------------
// Buffer forms
// ---------------------------------------------------------------------------

bool tsValueToBuffer(TFieldType kind, int dataSize, int decimals, const plat::Variant& value, void* dest)
{
    if (dataSize <= 0 || dest == nullptr)
        return false;
    std::memset(dest, 0, static_cast<std::size_t>(dataSize));
    if (value.IsEmptyOrNull())
        return false;
    try {
        std::int64_t whole = 0;
        switch (kind) {
        case TFieldType::ftString: {
            // Cut at a character's start, the zero after it kept.
            const std::string text = value.AsString();
            std::size_t n = std::min(text.size(), static_cast<std::size_t>(dataSize - 1));
            while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u)
                --n;
            std::memcpy(dest, text.data(), n);
            return true;
        }
        case TFieldType::ftSmallint:
            if (!WholeNumber(value, whole) || !InRange(whole, INT16_MIN, INT16_MAX))
                return false;
            Put(dest, static_cast<std::int16_t>(whole));
            return true;
        case TFieldType::ftWord:
            if (!WholeNumber(value, whole) || !InRange(whole, 0, UINT16_MAX))
                return false;
            Put(dest, static_cast<std::uint16_t>(whole));
            return true;
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
            if (!WholeNumber(value, whole) || !InRange(whole, INT32_MIN, INT32_MAX))
                return false;
            Put(dest, static_cast<std::int32_t>(whole));
            return true;
        case TFieldType::ftLargeint:
            if (!WholeNumber(value, whole))
                return false;
            Put(dest, whole);
            return true;
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            Put(dest, value.AsDouble());
            return true;
        case TFieldType::ftBCD: {
            plat::TBcd bcd;
            // A value beyond the currency keeps its digits through its text.
            const bool fits = value.Type() == plat::TVarType::varCurrency
                                  ? tsCurrToBcd(value.AsCurrency(), bcd, 32, decimals)
                                  : (std::fabs(value.AsDouble()) < 9.2e14 &&
                                     tsCurrToBcd(plat::Currency::FromDouble(value.AsDouble()), bcd, 32, decimals));
            if (!fits && !plat::TryStrToBcd(plat::FloatToFixedPoint(value.AsDouble(), decimals), bcd))
                return false;
            if (dataSize < static_cast<int>(sizeof bcd))
                return false;
            std::memcpy(dest, &bcd, sizeof bcd);
            return true;
        }
        case TFieldType::ftBoolean:
            Put(dest, static_cast<std::int16_t>(value.AsBoolean() ? -1 : 0));
            return true;
        case TFieldType::ftDate:
        case TFieldType::ftTime:
        case TFieldType::ftDateTime:
            tsDateTimeToBuffer(kind, value.AsDateTime(), dest);
            return true;
        case TFieldType::ftBytes: {
            const std::string bytes = value.AsString();
            std::memcpy(dest, bytes.data(), std::min(bytes.size(), static_cast<std::size_t>(dataSize)));
            return true;
        }
        case TFieldType::ftVarBytes: {
            const std::string bytes = value.AsString();
            const std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(dataSize - 2));
            Put(dest, static_cast<std::uint16_t>(n));
            std::memcpy(static_cast<std::uint8_t*>(dest) + 2, bytes.data(), n);
            return true;
        }
        default:
            return false;
        }
    } catch (const plat::Exception&) {
        std::memset(dest, 0, static_cast<std::size_t>(dataSize));
        return false;
    }
}

int tsBufferInteger(TFieldType kind, const void* data)
{
    switch (kind) {
    case TFieldType::ftSmallint:
        return Get<std::int16_t>(data);
    case TFieldType::ftWord:
        return Get<std::uint16_t>(data);
    case TFieldType::ftLargeint: {
        // The platform's 64-bit integers read as the 32-bit value they hold, clamped.
        const auto v = Get<std::int64_t>(data);
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    }
    default:
        return Get<std::int32_t>(data);
    }
}

namespace {

plat::TDateTime StampToDateTime(plat::TTimeStamp stamp)
{
    plat::TDateTime value;
    if (plat::TryTimeStampToDateTime(stamp, value))
        return value;
    // Day 0, time 0: the day before 1 January 0001.
    return plat::TDateTime(-static_cast<double>(plat::DateDelta));
}

}  // namespace

plat::TDateTime tsBufferDateTime(TFieldType kind, const void* data)
{
    plat::TTimeStamp stamp;
    switch (kind) {
    case TFieldType::ftDate:
        stamp.Date = Get<std::int32_t>(data);
        stamp.Time = 0;
        break;
    case TFieldType::ftTime:
        stamp.Date = plat::DateDelta;
        stamp.Time = Get<std::int32_t>(data);
        break;
    default: {
        const double ms = Get<double>(data);
        const double days = std::isfinite(ms) ? std::floor(ms / MsPerDay) : -1;
        if (days < 1 || days > 3652059) {
            stamp = {};
        } else {
            stamp.Date = static_cast<std::int32_t>(days);
            stamp.Time = static_cast<std::int32_t>(std::llround(ms - days * MsPerDay));
        }
        break;
    }
    }
    return StampToDateTime(stamp);
}

void tsDateTimeToBuffer(TFieldType kind, plat::TDateTime value, void* dest)
{
    const plat::TTimeStamp stamp = plat::DateTimeToTimeStamp(value);
    if (kind == TFieldType::ftDate)
        Put(dest, stamp.Date);
    else if (kind == TFieldType::ftTime)
        Put(dest, stamp.Time);
    else
        Put(dest, static_cast<double>(stamp.Date) * MsPerDay + stamp.Time);
}

// ---------------------------------------------------------------------------
// Texts of numbers
// ---------------------------------------------------------------------------

std::string tsCurrToStr(plat::Currency value)
{
    return plat::FloatToStr(value.ToDouble());
}

std::string tsMoneyText(double value, bool display)
{
    return plat::FormatFloat(display ? "#,##0.00" : "0.00", value);
}

bool tsTextToFloat(const std::string& text, double& value)
{
    return plat::TryStrToFloat(text, value);
}

std::string tsFirstChars(const std::string& text, int n)
{
    std::size_t i = 0;
    int seen = 0;
    for (; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u && seen++ == n)
            break;
    return text.substr(0, i);
}

plat::TDateTime tsStrToTime(const std::string& text)
{
    plat::TDateTime value;
    if (text.find(plat::FormatSettings().TimeSeparator) == std::string::npos || !plat::TryStrToDateTime(text, value) ||
        std::fabs(value.Value) >= 1.0)
        throw plat::EConvertError("'" + text + "' não é uma hora válida");
    return value;
}

}  // namespace grid
