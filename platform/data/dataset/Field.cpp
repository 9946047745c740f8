#include "platform/data/dataset/Field.h"

#include <cmath>

#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace plat {

TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int index)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), index_(index)
{
}

Variant TField::Value() const
{
    return Raw();
}

bool TField::IsNull() const
{
    return Raw().IsEmptyOrNull();
}

std::string TField::AsString() const
{
    return TextOf(Raw());
}

std::string TField::TextOf(const Variant& v) const
{
    if (v.IsEmptyOrNull())
        return "";
    if (v.Type() == TVarType::varDate)
        return DateTimeToStr(v.AsDateTime());
    if (v.Type() == TVarType::varBoolean)
        return BooleanText(v.AsBoolean());
    return v.AsString();
}

std::string TField::BooleanText(bool value) const
{
    if (displayValues_.empty())
        return value ? "True" : "False";
    const std::size_t split = displayValues_.find(';');
    if (split == std::string::npos)
        return value ? displayValues_ : "";
    return value ? displayValues_.substr(0, split) : displayValues_.substr(split + 1);
}

// The false text is tried first, so a true text that begins with the whole false text
// still leaves the false text its own.
bool TField::BooleanFromText(const std::string& text) const
{
    for (const bool value : {false, true}) {
        const std::string candidate = BooleanText(value);
        if (AnsiCompareText(text, candidate.substr(0, text.size())) == 0)
            return value;
    }
    throw EDatabaseError("'" + text + "' não é um valor lógico válido para o campo '" + fieldName_ + "'");
}

double TField::AsCurrency() const
{
    return Round(AsFloat() * 10000.0) / 10000.0;
}

int TField::AsInteger() const
{
    const Variant& v = Raw();
    if (v.IsEmptyOrNull())
        return 0;
    if (v.Type() == TVarType::varDouble)
        return static_cast<int>(Round(v.AsDouble()));
    return v.AsInteger();
}

std::int64_t TField::AsLargeInt() const
{
    const Variant& v = Raw();
    if (v.IsEmptyOrNull())
        return 0;
    if (v.Type() == TVarType::varDouble)
        return Round(v.AsDouble());
    return v.AsInt64();
}

double TField::AsFloat() const
{
    const Variant& v = Raw();
    return v.IsEmptyOrNull() ? 0.0 : v.AsDouble();
}

TDateTime TField::AsDateTime() const
{
    const Variant& v = Raw();
    if (v.IsEmptyOrNull())
        return TDateTime(0.0);
    if (v.Type() == TVarType::varString) {
        TDateTime date;
        if (TryIsoToDate(v.AsString(), date))
            return date;
    }
    return v.AsDateTime();
}

bool TField::AsBoolean() const
{
    const Variant& v = Raw();
    return v.IsEmptyOrNull() ? false : v.AsBoolean();
}

std::string TField::DisplayText() const
{
    return DisplayTextOf(Raw());
}

std::string TField::DisplayTextOf(const Variant& v) const
{
    if (v.Type() == TVarType::varDate) {
        const TDateTime value = v.AsDateTime();
        if (!displayFormat_.empty())
            return FormatDateTime(displayFormat_, value);
        return value.Value == std::floor(value.Value) ? DateToStr(value) : DateTimeToStr(value);
    }
    if (!displayFormat_.empty() && !v.IsEmptyOrNull() && IsNumericField())
        return FormatFloat(displayFormat_, v.AsDouble());
    return TextOf(v);
}

bool TField::IsNumericField() const
{
    return dataType_ == TFieldType::ftInteger || dataType_ == TFieldType::ftLargeint ||
           dataType_ == TFieldType::ftFloat || dataType_ == TFieldType::ftCurrency ||
           dataType_ == TFieldType::ftSmallint || dataType_ == TFieldType::ftWord ||
           dataType_ == TFieldType::ftAutoInc || dataType_ == TFieldType::ftBCD;
}

bool TField::IsValidChar(char c) const
{
    const bool digitOrSign = (c >= '0' && c <= '9') || c == '+' || c == '-';
    switch (dataType_) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
        return digitOrSign;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
        return digitOrSign || c == 'E' || c == 'e' || c == FormatSettings().DecimalSeparator;
    default:
        return true;
    }
}

namespace {

// A value that is no number, or none a numeric field can hold, named by the
// field's label (what the person knows the box by).
[[noreturn]] void RaiseNotANumber(const TField& field, const Variant& value)
{
    const std::string what = value.Type() == TVarType::varString ? "'" + value.AsString() + "'" : "O valor";
    throw EDatabaseError(what + " não é um número válido para o campo \"" + field.DisplayLabel() + "\".");
}

}  // namespace

Variant TField::Convert(const Variant& value) const
{
    if (value.IsEmptyOrNull())
        return Variant::Null();
    switch (dataType_) {
    case TFieldType::ftString: {
        // A text longer than the column is declared for is refused, never cut.
        std::string text = value.Type() == TVarType::varDate ? DateToStr(value.AsDateTime()) : value.AsString();
        if (size_ > 0 && Utf8Length(text) > static_cast<std::size_t>(size_))
            throw EDatabaseError("O valor do campo \"" + fieldName_ + "\" passa de " + std::to_string(size_) +
                                 " caracteres.");
        return Variant(std::move(text));
    }
    case TFieldType::ftMemo:
        return Variant(value.Type() == TVarType::varDate ? DateToStr(value.AsDateTime()) : value.AsString());
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
        if (value.Type() == TVarType::varDouble)
            return Variant(static_cast<std::int64_t>(Round(value.AsDouble())));
        try {
            return Variant(value.AsInt64());
        } catch (const EVariantError&) {
            RaiseNotANumber(*this, value);
        }
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: {
        double number = 0;
        try {
            number = value.AsDouble();
        } catch (const EVariantError&) {
            RaiseNotANumber(*this, value);
        }
        // A text past the double's range ("1e400") is no number the field can hold.
        if (!std::isfinite(number))
            RaiseNotANumber(*this, value);
        return Variant(number);
    }
    case TFieldType::ftBoolean:
        return Variant(value.AsBoolean());
    case TFieldType::ftDateTime:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
        if (value.Type() == TVarType::varString) {
            TDateTime date;
            if (TryIsoToDate(value.AsString(), date))
                return Variant(date);
        }
        return Variant(value.AsDateTime());
    default:
        return value;
    }
}

void TField::SetValue(const Variant& value)
{
    // A calculated field is written by the dataset's OnCalcFields handler only, and
    // there even when it is read-only to the user.
    if (calcIndex_ >= 0) {
        if (!dataSet_->CalculatingFields())
            RaiseReadOnly();
        dataSet_->SetCalculatedValue(*this, Convert(value));
        return;
    }
    // A lookup field has no place in the record: its value comes from the key fields,
    // which are written instead.
    if (readOnly_ || lookup_)
        RaiseReadOnly();
    dataSet_->SetCurrentValue(index_, Convert(value));
}

void TField::RaiseReadOnly() const
{
    throw EDatabaseError("O campo \"" + fieldName_ + "\" não pode ser modificado.");
}

void TField::SetAsString(const std::string& value)
{
    // An empty text clears a field that is not text, as the class library does.
    if (value.empty() && dataType_ != TFieldType::ftString && dataType_ != TFieldType::ftMemo)
        SetValue(Variant::Null());
    else if (dataType_ == TFieldType::ftBoolean)
        SetValue(Variant(BooleanFromText(value)));
    else
        SetValue(Variant(value));
}

void TField::SetAsInteger(int value) { SetValue(Variant(value)); }
void TField::SetAsFloat(double value) { SetValue(Variant(value)); }
void TField::SetAsDateTime(TDateTime value) { SetValue(Variant(value)); }
void TField::SetAsBoolean(bool value) { SetValue(Variant(value)); }
void TField::SetAsCurrency(double value) { SetValue(Variant(Round(value * 10000.0) / 10000.0)); }
void TField::Clear() { SetValue(Variant::Null()); }

// --- lookup fields ---------------------------------------------------------------------

void TField::SetLookupDefinition(const TLookupDefinition& definition)
{
    lookup_ = true;
    lookupDefinition_ = definition;
}

const Variant& TField::Raw() const
{
    if (calcIndex_ >= 0) {
        lookedUp_ = dataSet_->CalculatedValue(*this);
        return lookedUp_;
    }
    if (!lookup_)
        return dataSet_->CurrentValue(index_);
    lookedUp_ = dataSet_->LookupFieldValue(*this);
    return lookedUp_;
}

}  // namespace plat
