// Filling and reading the record buffers of the engine's cursors. Each field's slot
// is a flag byte (1: a value follows) and DataSize bytes, at the offsets the layout
// gives; the first 8 bytes of a record name its row.

#include "platform/data/cursor/RecordBuffer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/data/cursor/Bcd.h"
#include "platform/data/cursor/CursorFieldKinds.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/Utf8.h"

namespace plat {

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

TRecordLayout::TRecordLayout(std::vector<TCursorFieldDesc> fields) : fields_(std::move(fields))
{
    int offset = 8;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        TCursorFieldDesc& f = fields_[i];
        f.FieldNo = static_cast<int>(i) + 1;
        f.DataSize = CursorFieldDataSize(f.Kind, f.Size);
        f.Offset = offset;
        offset += 1 + f.DataSize;
    }
    recordSize_ = offset;
}

const TCursorFieldDesc* TRecordLayout::Field(int fieldNo) const
{
    if (fieldNo < 1 || fieldNo > static_cast<int>(fields_.size()))
        return nullptr;
    return &fields_[static_cast<std::size_t>(fieldNo - 1)];
}

std::int64_t TRecordLayout::RowKey(const void* record)
{
    std::int64_t key = 0;
    std::memcpy(&key, record, sizeof key);
    return key;
}

void TRecordLayout::SetRowKey(void* record, std::int64_t key)
{
    std::memcpy(record, &key, sizeof key);
}

bool TRecordLayout::IsBlank(const TCursorFieldDesc& field, const void* record) const
{
    return static_cast<const std::uint8_t*>(record)[field.Offset] == 0;
}

// ---------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------

namespace {

template <typename T>
void Put(std::uint8_t* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

template <typename T>
T Get(const std::uint8_t* at)
{
    T value{};
    std::memcpy(&value, at, sizeof value);
    return value;
}

bool AsInteger(const TRawValue& v, std::int64_t& out)
{
    switch (v.Type) {
    case TRawValue::Kind::Integer:
        out = v.Integer;
        return true;
    case TRawValue::Kind::Real:
        if (!std::isfinite(v.Real) || std::fabs(v.Real) > 9.2e18)
            return false;
        out = static_cast<std::int64_t>(std::llround(v.Real));
        return true;
    case TRawValue::Kind::Text: {
        const std::string text(v.Bytes);
        char* end = nullptr;
        errno = 0;
        const long long parsed = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0)
            return false;
        out = parsed;
        return true;
    }
    default:
        return false;
    }
}

bool AsReal(const TRawValue& v, double& out)
{
    switch (v.Type) {
    case TRawValue::Kind::Integer:
        out = static_cast<double>(v.Integer);
        return true;
    case TRawValue::Kind::Real:
        out = v.Real;
        return true;
    case TRawValue::Kind::Text: {
        const std::string text(v.Bytes);
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        return !text.empty() && *end == '\0';
    }
    default:
        return false;
    }
}

bool AsDateTime(const TRawValue& v, TDateTime& out)
{
    if (v.Type == TRawValue::Kind::Text)
        return TryIsoToDate(std::string(v.Bytes), out);
    double d = 0;
    if (!AsReal(v, d) || !std::isfinite(d) || std::fabs(d) > 3.0e6)
        return false;
    out = TDateTime(d);
    return true;
}

// An empty value may come without any bytes behind it (SQLite's empty blob).
void CopyBytes(std::uint8_t* at, std::string_view bytes, std::size_t n)
{
    if (n > 0)
        std::memcpy(at, bytes.data(), n);
}

// The text cut at a whole character so that it fits bytes.
std::size_t FitUtf8(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text.size();
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

void TRecordLayout::Store(const TCursorFieldDesc& field, const TRawValue& value, void* record) const
{
    auto* flag = static_cast<std::uint8_t*>(record) + field.Offset;
    std::uint8_t* at = flag + 1;
    std::memset(flag, 0, static_cast<std::size_t>(field.DataSize) + 1);
    if (value.Type == TRawValue::Kind::Null)
        return;
    bool stored = true;
    std::int64_t i = 0;
    double d = 0;
    TDateTime date;
    switch (field.Kind) {
    case TFieldType::ftString:
    case TFieldType::ftUnknown: {
        std::string text;
        if (value.Type == TRawValue::Kind::Integer)
            text = std::to_string(value.Integer);
        else if (value.Type == TRawValue::Kind::Real)
            text = Variant(value.Real).AsString();
        const std::string_view bytes = text.empty() ? value.Bytes : std::string_view(text);
        const std::size_t n = FitUtf8(bytes, static_cast<std::size_t>(std::max(field.DataSize - 1, 0)));
        CopyBytes(at, bytes, n);
        break;
    }
    case TFieldType::ftSmallint:
        stored = AsInteger(value, i) && i >= INT16_MIN && i <= INT16_MAX;
        Put<std::int16_t>(at, static_cast<std::int16_t>(i));
        break;
    case TFieldType::ftWord:
        stored = AsInteger(value, i) && i >= 0 && i <= UINT16_MAX;
        Put<std::uint16_t>(at, static_cast<std::uint16_t>(i));
        break;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
        stored = AsInteger(value, i) && i >= INT32_MIN && i <= INT32_MAX;
        Put<std::int32_t>(at, static_cast<std::int32_t>(i));
        break;
    case TFieldType::ftLargeint:
        stored = AsInteger(value, i);
        Put<std::int64_t>(at, i);
        break;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        stored = AsReal(value, d);
        Put<double>(at, d);
        break;
    case TFieldType::ftBoolean:
        stored = AsInteger(value, i);
        Put<std::int16_t>(at, static_cast<std::int16_t>(i != 0 ? -1 : 0));
        break;
    case TFieldType::ftBCD: {
        // The decimal's own text, so that no digit passes through a double more than
        // the database's own storage did (the shortest text of a real reads back as it).
        std::string text(value.Bytes);
        if (value.Type == TRawValue::Kind::Integer) {
            text = std::to_string(value.Integer);
        } else if (value.Type == TRawValue::Kind::Real) {
            char buffer[64];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.Real);
            text.assign(buffer, end.ptr);
        }
        TBcd bcd;
        stored = TryStrToBcd(text, bcd);
        Put<TBcd>(at, bcd);
        break;
    }
    case TFieldType::ftDate:
        stored = AsDateTime(value, date);
        Put<std::int32_t>(at, DateTimeToTimeStamp(date).Date);
        break;
    case TFieldType::ftTime:
        stored = AsDateTime(value, date);
        Put<std::int32_t>(at, DateTimeToTimeStamp(date).Time);
        break;
    case TFieldType::ftDateTime: {
        stored = AsDateTime(value, date);
        const TTimeStamp stamp = DateTimeToTimeStamp(date);
        Put<double>(at, static_cast<double>(stamp.Date) * 86400000.0 + stamp.Time);
        break;
    }
    case TFieldType::ftBytes: {
        CopyBytes(at, value.Bytes, std::min(value.Bytes.size(), static_cast<std::size_t>(field.DataSize)));
        stored = value.Type == TRawValue::Kind::Blob || value.Type == TRawValue::Kind::Text;
        break;
    }
    case TFieldType::ftVarBytes: {
        const std::size_t n = std::min(value.Bytes.size(), static_cast<std::size_t>(field.Size));
        Put<std::uint16_t>(at, static_cast<std::uint16_t>(n));
        CopyBytes(at + 2, value.Bytes, n);
        stored = value.Type == TRawValue::Kind::Blob || value.Type == TRawValue::Kind::Text;
        break;
    }
    default:
        // Blobs stay in the database; the flag says whether there is one.
        break;
    }
    if (stored)
        *flag = 1;
    else
        std::memset(flag, 0, static_cast<std::size_t>(field.DataSize) + 1);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

Variant TRecordLayout::ValueOf(const TCursorFieldDesc& field, const void* record) const
{
    if (IsBlank(field, record))
        return Variant::Null();
    const std::uint8_t* at = static_cast<const std::uint8_t*>(record) + field.Offset + 1;
    switch (field.Kind) {
    case TFieldType::ftString:
    case TFieldType::ftUnknown: {
        const char* text = reinterpret_cast<const char*>(at);
        return Variant(std::string(text, strnlen(text, static_cast<std::size_t>(field.DataSize))));
    }
    case TFieldType::ftSmallint:
        return Variant(static_cast<int>(Get<std::int16_t>(at)));
    case TFieldType::ftWord:
        return Variant(static_cast<int>(Get<std::uint16_t>(at)));
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
        return Variant(static_cast<int>(Get<std::int32_t>(at)));
    case TFieldType::ftLargeint:
        return Variant(Get<std::int64_t>(at));
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return Variant(Get<double>(at));
    case TFieldType::ftBoolean:
        return Variant(Get<std::int16_t>(at) != 0);
    case TFieldType::ftBCD: {
        const TBcd bcd = Get<TBcd>(at);
        Currency c;
        if (BCDToCurr(bcd, c))
            return Variant(c);
        return Variant(BcdToDouble(bcd));
    }
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: {
        TTimeStamp stamp;
        if (field.Kind == TFieldType::ftDate) {
            stamp.Date = Get<std::int32_t>(at);
        } else if (field.Kind == TFieldType::ftTime) {
            stamp.Date = DateDelta;
            stamp.Time = Get<std::int32_t>(at);
        } else {
            const double ms = Get<double>(at);
            if (!std::isfinite(ms) || std::fabs(ms) > 1.0e17)
                return Variant(TDateTime(0.0));
            stamp.Date = static_cast<std::int32_t>(std::floor(ms / 86400000.0));
            stamp.Time = static_cast<std::int32_t>(ms - static_cast<double>(stamp.Date) * 86400000.0);
        }
        TDateTime value;
        if (!TryTimeStampToDateTime(stamp, value))
            value = TDateTime(0.0);
        return Variant(value);
    }
    case TFieldType::ftBytes:
        return Variant(std::string(reinterpret_cast<const char*>(at), static_cast<std::size_t>(field.DataSize)));
    case TFieldType::ftVarBytes: {
        const std::size_t n = std::min<std::size_t>(Get<std::uint16_t>(at), static_cast<std::size_t>(field.Size));
        return Variant(std::string(reinterpret_cast<const char*>(at + 2), n));
    }
    default:
        return Variant::Null();
    }
}

Variant TRecordLayout::SqlValueOf(const TCursorFieldDesc& field, const void* record) const
{
    const Variant v = ValueOf(field, record);
    if (v.IsNull())
        return v;
    switch (field.Kind) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
        return Variant(DateToIso(v.AsDateTime()));
    case TFieldType::ftTime:
        return Variant(v.AsDateTime().Value);
    case TFieldType::ftBCD: {
        const std::uint8_t* at = static_cast<const std::uint8_t*>(record) + field.Offset + 1;
        return Variant(std::strtod(BcdToPlainText(Get<TBcd>(at)).c_str(), nullptr));
    }
    case TFieldType::ftBoolean:
        return Variant(v.AsBoolean() ? 1 : 0);
    default:
        return v;
    }
}

}  // namespace plat
