// Declared types as the engine's cursor reads them. The snapshot datasets keep their
// own, coarser reading (FieldTypeFromDeclared); the cursor tells small integers,
// decimals, bytes, dates and times apart because its record buffers hold each in its
// own form.

#include "platform/data/cursor/CursorFieldKinds.h"

#include <cmath>
#include <regex>

#include "platform/data/cursor/Bcd.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

// ---------------------------------------------------------------------------
// Declared types
// ---------------------------------------------------------------------------

namespace {

// The numbers in parentheses after the type name: (n) or (p, s).
void DeclaredNumbers(const std::string& t, int& first, int& second)
{
    first = second = 0;
    static const std::regex numbers(R"(\(\s*(\d{1,6})\s*(?:,\s*(\d{1,6})\s*)?\))");
    std::smatch m;
    if (std::regex_search(t, m, numbers)) {
        first = std::stoi(m[1].str());
        if (m[2].matched)
            second = std::stoi(m[2].str());
    }
}

}  // namespace

TCursorFieldKind CursorFieldKind(const std::string& declaredType, bool autoIncrement)
{
    const std::string t = UpperCase(Trim(declaredType));
    const auto has = [&t](const char* part) { return t.find(part) != std::string::npos; };
    const auto starts = [&t](const char* part) { return t.rfind(part, 0) == 0; };
    int first = 0;
    int second = 0;
    DeclaredNumbers(t, first, second);
    TCursorFieldKind k;
    if (autoIncrement || has("COUNTER") || has("AUTOINC"))
        k.Kind = TFieldType::ftAutoInc;
    else if (has("DATETIME") || has("TIMESTAMP"))
        k.Kind = TFieldType::ftDateTime;
    else if (starts("DATE"))
        k.Kind = TFieldType::ftDate;
    else if (starts("TIME"))
        k.Kind = TFieldType::ftTime;
    else if (has("BOOL") || has("LOGICAL") || has("YESNO") || t == "BIT")
        k.Kind = TFieldType::ftBoolean;
    else if (has("UNSIGNED SMALLINT") || t == "WORD")
        k.Kind = TFieldType::ftWord;
    else if (has("SMALLINT") || has("INT2") || t == "SHORT")
        k.Kind = TFieldType::ftSmallint;
    else if (has("BIGINT") || has("INT8"))
        k.Kind = TFieldType::ftLargeint;
    else if (has("INT") || has("LONG"))
        k.Kind = TFieldType::ftInteger;
    else if (has("CURRENCY") || has("MONEY"))
        k.Kind = TFieldType::ftCurrency;
    else if (has("DECIMAL") || has("NUMERIC")) {
        k.Kind = TFieldType::ftBCD;
        k.Precision = first > 0 && first <= MaxBcdDigits ? first : 32;
        k.Size = first > 0 ? std::min(second, k.Precision) : 4;
    } else if (has("REAL") || has("FLOA") || has("DOUB") || has("SINGLE"))
        k.Kind = TFieldType::ftFloat;
    else if (has("VARBINARY") && first > 0) {
        k.Kind = TFieldType::ftVarBytes;
        k.Size = first;
    } else if (has("BINARY") && first > 0) {
        k.Kind = TFieldType::ftBytes;
        k.Size = first;
    } else if (has("IMAGE") || has("GRAPHIC") || has("PICTURE"))
        k.Kind = TFieldType::ftGraphic;
    else if (has("BLOB") || has("BINARY") || has("OLEOBJECT"))
        k.Kind = TFieldType::ftBlob;
    else if (has("MEMO") || has("CLOB"))
        k.Kind = TFieldType::ftMemo;
    else {
        // Texts, and columns without a type, whose values SQLite keeps as they came.
        k.Kind = TFieldType::ftString;
        k.Size = first;
    }
    return k;
}

int CursorFieldDataSize(TFieldType kind, int size)
{
    switch (kind) {
    case TFieldType::ftString:
        return size * 4 + 1;  // a character takes up to four bytes of UTF-8
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftBoolean:
        return 2;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
        return 4;
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftDateTime:
        return 8;
    case TFieldType::ftBCD:
        return static_cast<int>(sizeof(TBcd));
    case TFieldType::ftBytes:
        return size;
    case TFieldType::ftVarBytes:
        return size + 2;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Time stamps
// ---------------------------------------------------------------------------

TTimeStamp DateTimeToTimeStamp(TDateTime value)
{
    // The fraction is the time of day also for days before 1899 (-1.25 is 29 December, 06:00).
    const double day = std::trunc(value.Value);
    double ms = std::round(std::fabs(value.Value - day) * 86400000.0);
    TTimeStamp stamp;
    stamp.Date = static_cast<std::int32_t>(day) + DateDelta;
    if (ms >= 86400000.0) {
        ms -= 86400000.0;
        stamp.Date += value.Value < 0 ? -1 : 1;
    }
    stamp.Time = static_cast<std::int32_t>(ms);
    return stamp;
}

bool TryTimeStampToDateTime(const TTimeStamp& stamp, TDateTime& value)
{
    if (stamp.Date < 1 || stamp.Time < 0 || stamp.Time >= 86400000)
        return false;
    const double day = static_cast<double>(stamp.Date - DateDelta);
    const double fraction = stamp.Time / 86400000.0;
    value = TDateTime(day < 0 ? day - fraction : day + fraction);
    return true;
}

}  // namespace plat
