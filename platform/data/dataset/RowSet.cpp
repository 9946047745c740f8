#include "platform/data/dataset/RowSet.h"

namespace plat {

namespace {

bool LooksLikeIsoDate(const std::string& text)
{
    TDateTime date;
    return text.size() >= 10 && text[4] == '-' && text[7] == '-' && TryIsoToDate(text, date);
}

TFieldType InferType(const TRowSet& rows, std::size_t column)
{
    bool anyValue = false;
    bool allIntegers = true;
    bool allNumbers = true;
    bool allDates = true;
    for (const auto& row : rows.Rows) {
        const Variant& v = row[column];
        if (v.IsNull())
            continue;
        anyValue = true;
        const TVarType t = v.Type();
        if (t != TVarType::varInt64 && t != TVarType::varInteger)
            allIntegers = false;
        if (!v.IsNumeric())
            allNumbers = false;
        if (t == TVarType::varDate)
            continue;
        if (t != TVarType::varString || !LooksLikeIsoDate(v.AsString()))
            allDates = false;
    }
    if (!anyValue)
        return TFieldType::ftString;
    if (allIntegers)
        return TFieldType::ftInteger;
    if (allNumbers)
        return TFieldType::ftFloat;
    if (allDates)
        return TFieldType::ftDateTime;
    return TFieldType::ftString;
}

Variant AsFieldValue(Variant value, TFieldType type)
{
    if (value.IsNull())
        return value;
    switch (type) {
    case TFieldType::ftDateTime:
        if (value.Type() == TVarType::varString) {
            TDateTime date;
            if (TryIsoToDate(value.AsString(), date))
                return Variant(date);
            return value;
        }
        if (value.IsNumeric())
            return Variant(TDateTime(value.AsDouble()));
        return value;
    case TFieldType::ftBoolean:
        if (value.IsNumeric())
            return Variant(value.AsDouble() != 0.0);
        return value;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        if (value.IsNumeric())
            return Variant(value.AsDouble());
        return value;
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        if (value.Type() != TVarType::varString)
            return Variant(value.AsString());
        return value;
    default:
        return value;
    }
}

}  // namespace

void TypeRowSet(TRowSet& rows)
{
    for (std::size_t c = 0; c < rows.Columns.size(); ++c) {
        TColumnInfo& column = rows.Columns[c];
        if (column.Type == TFieldType::ftUnknown)
            column.Type = FieldTypeFromDeclared(column.DeclaredType);
        if (column.Type == TFieldType::ftUnknown)
            column.Type = InferType(rows, c);
        for (auto& row : rows.Rows)
            row[c] = AsFieldValue(std::move(row[c]), column.Type);
    }
}

}  // namespace plat
