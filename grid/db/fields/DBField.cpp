#include "grid/db/fields/DBField.h"

#include "grid/control/props/Columns.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

TtsDBField::TtsDBField(TtsCustomDBGrid& grid, TtsCol* col, plat::TField& field) : grid_(grid), col_(col), field_(field)
{
}

void TtsDBField::GetText(bool /*displayText*/, std::string& text) const
{
    text = GetAsString();
}

bool TtsDBField::GetAsBoolean() const { return field_.AsBoolean(); }

// Under the cursor strategy: the wrapper's own number, as money.
double TtsDBField::GetAsCurrency() const
{
    if (ReadsSlot())
        return static_cast<double>(plat::Round(GetAsFloat() * 10000.0)) / 10000.0;
    return field_.AsCurrency();
}

// The money value taken as a date-time number, not the field's own date conversion:
// an integer field holding 40000 reads as the date-time number 40000.
plat::TDateTime TtsDBField::GetAsDateTime() const
{
    return plat::TDateTime(field_.AsCurrency());
}

double TtsDBField::GetAsFloat() const { return field_.AsFloat(); }
int TtsDBField::GetAsInteger() const { return field_.AsInteger(); }
std::string TtsDBField::GetAsString() const { return field_.AsString(); }

plat::Variant TtsDBField::GetAsVariant() const
{
    if (!ReadsSlot())
        return field_.AsVariant();
    return IsNull() ? plat::Variant::Null() : plat::Variant(GetEditText());
}

std::string TtsDBField::GetDisplayText() const
{
    if (!ReadsSlot())
        return field_.DisplayText();
    std::string text;
    GetText(true, text);
    return text;
}

std::string TtsDBField::GetEditText() const
{
    if (!ReadsSlot())
        return field_.AsString();
    std::string text;
    GetText(false, text);
    return text;
}

bool TtsDBField::IsNull() const
{
    return ReadsSlot() ? !GetData(nullptr) : field_.IsNull();
}

void TtsDBField::SetAsBoolean(bool value)
{
    if (StartEdit())
        field_.SetAsBoolean(value);
}

void TtsDBField::SetAsCurrency(double value)
{
    if (StartEdit())
        field_.SetAsCurrency(value);
}

void TtsDBField::SetAsDateTime(plat::TDateTime value)
{
    if (StartEdit())
        field_.SetAsDateTime(value);
}

void TtsDBField::SetAsFloat(double value)
{
    if (StartEdit())
        field_.SetAsFloat(value);
}

void TtsDBField::SetAsInteger(int value)
{
    if (StartEdit())
        field_.SetAsInteger(value);
}

void TtsDBField::SetAsString(const std::string& value)
{
    if (StartEdit())
        field_.SetAsString(value);
}

void TtsDBField::SetAsVariant(const plat::Variant& value)
{
    if (StartEdit())
        field_.SetValue(value);
}

void TtsDBField::SetEditText(const std::string& text)
{
    if (StartEdit())
        field_.SetAsString(text);
}

bool TtsDBField::CanModify() const
{
    return !grid_.IsReadOnlyDataset() && !field_.ReadOnly() && !field_.Calculated() && !IsLookup();
}

bool TtsDBField::StartEdit()
{
    if (!CanModify())
        return false;
    if (col_ == nullptr) {
        if (!grid_.CanStartRowEdit())
            return false;
        return grid_.DataLink().Edit();
    }
    const int dataCol = col_->DataCol();
    if (dataCol == grid_.CurrentDataCol() && !grid_.CanStartCellEdit())
        return false;
    if (!grid_.CanStartRowEdit())
        return false;
    return grid_.CanModifyRow(dataCol, false);
}

plat::TAlignment TtsDBField::GetAlignment() const
{
    switch (field_.DataType()) {
    case plat::TFieldType::ftInteger:
    case plat::TFieldType::ftLargeint:
    case plat::TFieldType::ftFloat:
    case plat::TFieldType::ftCurrency:
    case plat::TFieldType::ftSmallint:
    case plat::TFieldType::ftWord:
    case plat::TFieldType::ftAutoInc:
    case plat::TFieldType::ftBCD:
        return plat::taRightJustify;
    default:
        return plat::taLeftJustify;
    }
}

// Bytes of the value in a record, as the class library counts them.
int TtsDBField::GetDataSize() const
{
    switch (field_.DataType()) {
    case plat::TFieldType::ftString:
        return field_.Size() + 1;
    case plat::TFieldType::ftBoolean:
    case plat::TFieldType::ftSmallint:
    case plat::TFieldType::ftWord:
        return 2;
    case plat::TFieldType::ftInteger:
    case plat::TFieldType::ftAutoInc:
    case plat::TFieldType::ftDate:
    case plat::TFieldType::ftTime:
        return 4;
    case plat::TFieldType::ftBCD:
        return 34;
    case plat::TFieldType::ftBytes:
        return field_.Size();
    case plat::TFieldType::ftVarBytes:
        return field_.Size() + 2;
    case plat::TFieldType::ftLargeint:
    case plat::TFieldType::ftFloat:
    case plat::TFieldType::ftCurrency:
    case plat::TFieldType::ftDateTime:
        return 8;
    default:
        return 0;
    }
}

}  // namespace grid
