// Each field wrapper's reads, and its search-key write, under the cursor-buffering
// strategy: the raw value of the active row converted as the class library's field
// class of that kind converts it (a blank value reads as 0, false, an empty text or
// Null). Under the standard strategy every read forwards to the dataset field.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBFieldKinds.h"
#include "grid/db/cursor/fields/CursorFieldForms.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

using plat::TFieldType;

namespace {

// Room for every fixed-size buffer form (a BCD is the largest, 34 bytes).
using TRaw = std::array<std::uint8_t, 64>;

template <typename T>
T Get(const TRaw& raw)
{
    T value{};
    std::memcpy(&value, raw.data(), sizeof value);
    return value;
}

}  // namespace

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

void TtsDBStringField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    // The platform's fields carry no edit mask to format the text with.
    GetBufferString(text);
}

std::string TtsDBStringField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    std::string text;
    GetBufferString(text);
    return text;
}

bool TtsDBStringField::GetAsBoolean() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsBoolean();
    const std::string text = GetAsString();
    return !text.empty() && (text[0] == 'T' || text[0] == 'Y' || text[0] == 't' || text[0] == 'y');
}

plat::TDateTime TtsDBStringField::GetAsDateTime() const
{
    if (!ReadsSlot())
        return Field().AsDateTime();
    const std::string text = GetAsString();
    return text.empty() ? plat::TDateTime() : plat::StrToDateTime(text);
}

double TtsDBStringField::GetAsFloat() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsFloat();
    const std::string text = GetAsString();
    return text.empty() ? 0.0 : plat::StrToFloat(text);
}

int TtsDBStringField::GetAsInteger() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsInteger();
    const std::string text = GetAsString();
    return text.empty() ? 0 : plat::StrToInt(text);
}

plat::Variant TtsDBStringField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    std::string text;
    return GetBufferString(text) ? plat::Variant(text) : plat::Variant::Null();
}

// At most the field's declared characters, cut at a character.
bool TtsDBStringField::PutFieldText(void* record, const std::string& text)
{
    if (text.empty())
        return PutBuffer(record, nullptr);
    const int size = BufferSize();
    if (size <= 0)
        return false;
    std::string cut = BufferDecimals() > 0 ? tsFirstChars(text, BufferDecimals()) : text;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0);
    tsValueToBuffer(TFieldType::ftString, size, 0, plat::Variant(cut), bytes.data());
    return PutBuffer(record, bytes.data());
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

std::string TtsDBNumericField::TextFormat(bool displayText) const
{
    return displayText || GetEditFormat().empty() ? GetDisplayFormat() : GetEditFormat();
}

int TtsDBNumericField::GetIntegerData(bool& present) const
{
    TRaw raw{};
    present = BufferSize() <= static_cast<int>(raw.size()) && GetData(raw.data());
    return present ? tsBufferInteger(BufferKind(), raw.data()) : 0;
}

void TtsDBIntegerField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    bool present = false;
    const int value = GetIntegerData(present);
    const std::string format = TextFormat(displayText);
    text = !present ? std::string() : format.empty() ? plat::IntToStr(value) : plat::FormatFloat(format, value);
}

double TtsDBIntegerField::GetAsFloat() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsFloat();
    bool present = false;
    return GetIntegerData(present);
}

int TtsDBIntegerField::GetAsInteger() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsInteger();
    bool present = false;
    return GetIntegerData(present);
}

std::string TtsDBIntegerField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    bool present = false;
    const int value = GetIntegerData(present);
    return present ? plat::IntToStr(value) : std::string();
}

plat::Variant TtsDBIntegerField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    bool present = false;
    const int value = GetIntegerData(present);
    return present ? plat::Variant(value) : plat::Variant::Null();
}

// The whole text a decimal integer the field's kind holds, else nothing written.
bool TtsDBIntegerField::PutFieldText(void* record, const std::string& text)
{
    if (text.empty())
        return PutBuffer(record, nullptr);
    long long value = 0;
    if (!plat::TryStrToInt64(text, value))
        return false;
    TRaw raw{};
    if (BufferSize() > static_cast<int>(raw.size()) ||
        !tsValueToBuffer(BufferKind(), BufferSize(), 0, plat::Variant(static_cast<std::int64_t>(value)), raw.data()))
        return false;
    return PutBuffer(record, raw.data());
}

bool TtsDBFloatField::IsCurrency() const
{
    return Field().DataType() == TFieldType::ftCurrency;
}

void TtsDBFloatField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    TRaw raw{};
    if (!GetData(raw.data())) {
        text.clear();
        return;
    }
    const double value = Get<double>(raw);
    const std::string format = TextFormat(displayText);
    if (!format.empty())
        text = plat::FormatFloat(format, value);
    else if (IsCurrency())
        text = tsMoneyText(value, displayText);
    else
        text = plat::FloatToStr(value);  // general form, the platform's 15 digits
}

double TtsDBFloatField::GetAsFloat() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsFloat();
    TRaw raw{};
    return GetData(raw.data()) ? Get<double>(raw) : 0.0;
}

int TtsDBFloatField::GetAsInteger() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsInteger();
    return static_cast<int>(plat::Round(GetAsFloat()));
}

std::string TtsDBFloatField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    TRaw raw{};
    return GetData(raw.data()) ? plat::FloatToStr(Get<double>(raw)) : std::string();
}

plat::Variant TtsDBFloatField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    TRaw raw{};
    return GetData(raw.data()) ? plat::Variant(Get<double>(raw)) : plat::Variant::Null();
}

bool TtsDBFloatField::PutFieldText(void* record, const std::string& text)
{
    if (text.empty())
        return PutBuffer(record, nullptr);
    double value = 0;
    if (!tsTextToFloat(text, value))
        return false;
    TRaw raw{};
    std::memcpy(raw.data(), &value, sizeof value);
    return PutBuffer(record, raw.data());
}

// ---------------------------------------------------------------------------
// Decimals
// ---------------------------------------------------------------------------

bool TtsDBBCDField::GetCurrencyData(plat::Currency& value) const
{
    value = plat::Currency{};
    TRaw raw{};
    if (!GetData(raw.data()))
        return false;
    plat::TBcd bcd;
    std::memcpy(&bcd, raw.data(), sizeof bcd);
    if (!tsBcdToCurr(bcd, value))
        throw plat::EDatabaseError("Value of field '" + GetDisplayName() + "' is out of range");
    return true;
}

void TtsDBBCDField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    text.clear();
    TRaw raw{};
    if (!GetData(raw.data()))
        return;
    plat::TBcd bcd;
    std::memcpy(&bcd, raw.data(), sizeof bcd);
    plat::Currency value;
    if (!tsBcdToCurr(bcd, value)) {
        text = "BCD overflow";
        return;
    }
    const std::string format = TextFormat(displayText);
    // The platform's decimal fields are not money: their text is the general form.
    text = format.empty() ? tsCurrToStr(value) : plat::FormatFloat(format, value.ToDouble());
}

double TtsDBBCDField::GetAsCurrency() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsCurrency();
    plat::Currency value;
    GetCurrencyData(value);
    return value.ToDouble();
}

double TtsDBBCDField::GetAsFloat() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsFloat();
    return GetAsCurrency();
}

int TtsDBBCDField::GetAsInteger() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsInteger();
    return static_cast<int>(plat::Round(GetAsCurrency()));
}

std::string TtsDBBCDField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    plat::Currency value;
    return GetCurrencyData(value) ? tsCurrToStr(value) : std::string();
}

plat::Variant TtsDBBCDField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    plat::Currency value;
    return GetCurrencyData(value) ? plat::Variant(value) : plat::Variant::Null();
}

bool TtsDBBCDField::PutFieldText(void* record, const std::string& text)
{
    if (text.empty())
        return PutBuffer(record, nullptr);
    double value = 0;
    plat::TBcd bcd;
    if (!tsTextToFloat(text, value) || std::fabs(value) >= 922337203685477.0 ||
        !tsCurrToBcd(plat::Currency::FromDouble(value), bcd, 32, BufferDecimals()))
        return false;
    return PutBuffer(record, &bcd);
}

// ---------------------------------------------------------------------------
// Booleans
// ---------------------------------------------------------------------------

bool TtsDBBooleanField::GetAsBoolean() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsBoolean();
    TRaw raw{};
    return GetData(raw.data()) && Get<std::int16_t>(raw) != 0;
}

std::string TtsDBBooleanField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    TRaw raw{};
    if (!GetData(raw.data()))
        return std::string();
    const_cast<TtsDBBooleanField*>(this)->UpdateDisplayValues();
    return Get<std::int16_t>(raw) != 0 ? trueText_ : falseText_;
}

plat::Variant TtsDBBooleanField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    TRaw raw{};
    return GetData(raw.data()) ? plat::Variant(Get<std::int16_t>(raw) != 0) : plat::Variant::Null();
}

// A text matches the false text when it is, ignoring case, as long a beginning of
// it; then the true text the same way. The false text is tried first.
bool TtsDBBooleanField::PutFieldText(void* record, const std::string& text)
{
    UpdateDisplayValues();
    const std::int16_t falseValue = 0;
    const std::int16_t trueValue = -1;
    if (text.empty()) {
        if (falseText_.empty())
            return PutBuffer(record, &falseValue);
        if (!trueText_.empty())
            return PutBuffer(record, nullptr);
        return PutBuffer(record, &trueValue);
    }
    const auto matches = [&text](const std::string& candidate) {
        return text.size() <= candidate.size() && plat::AnsiCompareText(candidate.substr(0, text.size()), text) == 0;
    };
    if (matches(falseText_))
        return PutBuffer(record, &falseValue);
    if (matches(trueText_))
        return PutBuffer(record, &trueValue);
    return false;
}

// ---------------------------------------------------------------------------
// Dates and times
// ---------------------------------------------------------------------------

plat::TDateTime TtsDBDateTimeField::GetDateTimeData(bool& present) const
{
    TRaw raw{};
    present = GetData(raw.data());
    return present ? tsBufferDateTime(BufferKind(), raw.data()) : plat::TDateTime();
}

void TtsDBDateTimeField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    bool present = false;
    const plat::TDateTime value = GetDateTimeData(present);
    if (!present) {
        text.clear();
        return;
    }
    std::string format;
    if (displayText && !GetDisplayFormat().empty())
        format = GetDisplayFormat();
    else if (BufferKind() == TFieldType::ftDate)
        format = plat::FormatSettings().ShortDateFormat;
    else if (BufferKind() == TFieldType::ftTime)
        format = plat::FormatSettings().LongTimeFormat;
    text = plat::FormatDateTime(format, value);
}

plat::TDateTime TtsDBDateTimeField::GetAsDateTime() const
{
    if (!ReadsSlot())
        return Field().AsDateTime();
    bool present = false;
    return GetDateTimeData(present);
}

double TtsDBDateTimeField::GetAsFloat() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsFloat();
    return GetAsDateTime().Value;
}

std::string TtsDBDateTimeField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    std::string text;
    GetText(false, text);
    return text;
}

plat::Variant TtsDBDateTimeField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    bool present = false;
    const plat::TDateTime value = GetDateTimeData(present);
    return present ? plat::Variant(value) : plat::Variant::Null();
}

// A text that is no date or time raises the platform's conversion error.
bool TtsDBDateTimeField::PutFieldText(void* record, const std::string& text)
{
    if (text.empty())
        return PutBuffer(record, nullptr);
    const TFieldType kind = BufferKind();
    const plat::TDateTime value = kind == TFieldType::ftDate   ? plat::StrToDate(text)
                                  : kind == TFieldType::ftTime ? tsStrToTime(text)
                                                               : plat::StrToDateTime(text);
    TRaw raw{};
    tsDateTimeToBuffer(kind, value, raw.data());
    return PutBuffer(record, raw.data());
}

// ---------------------------------------------------------------------------
// Bytes
// ---------------------------------------------------------------------------

void TtsDBBinaryField::GetText(bool displayText, std::string& text) const
{
    if (!ReadsSlot()) {
        TtsDBField::GetText(displayText, text);
        return;
    }
    text = GetAsString();
}

// DataSize bytes as they stand, zero bytes for a blank.
std::string TtsDBBinaryField::GetAsString() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsString();
    std::string bytes(static_cast<std::size_t>(std::max(BufferSize(), 0)), '\0');
    if (!bytes.empty() && !GetData(bytes.data()))
        std::fill(bytes.begin(), bytes.end(), '\0');
    return bytes;
}

plat::Variant TtsDBBinaryField::GetAsVariant() const
{
    if (!ReadsSlot())
        return TtsDBField::GetAsVariant();
    std::string bytes(static_cast<std::size_t>(std::max(BufferSize(), 0)), '\0');
    if (bytes.empty() || !GetData(bytes.data()))
        return plat::Variant::Null();
    std::vector<plat::Variant> array;
    array.reserve(bytes.size());
    for (const char b : bytes)
        array.push_back(plat::Variant::Byte(static_cast<std::uint8_t>(b)));
    return plat::Variant(std::move(array));
}

}  // namespace grid
