#pragma once
// A field of a dataset: one column of its current record, typed by the column's
// declared type. Reading a Null through AsInteger/AsFloat gives 0, through AsString "",
// through AsBoolean False; Value gives the Null itself. Writing needs the dataset in
// dsEdit or dsInsert.
#include <cstdint>
#include <string>

#include "platform/data/dataset/FieldTypes.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class TDataSet;

// What a field reads: a column of its dataset's records, a value looked up in
// another dataset by the current record's key, or a value the dataset's OnCalcFields
// handler computes for each record (CalculatedFields.h).
enum class TFieldKind : std::uint8_t { fkData, fkLookup, fkCalculated };

// A lookup field as the dataset makes it at every open, after its data fields: its
// value is LookupResultField of the record of LookupDataSet whose LookupKeyFields equal
// this dataset's KeyFields (names separated by ';', paired in order).
struct TLookupDefinition {
    std::string FieldName;
    TFieldType DataType = TFieldType::ftString;
    std::string KeyFields;
    TDataSet* LookupDataSet = nullptr;
    std::string LookupKeyFields;
    std::string LookupResultField;
};

// A calculated field as the dataset makes it at every open, after its lookup fields.
// Size: the characters of a text field (0: not declared).
struct TCalculatedDefinition {
    std::string FieldName;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;
};

class TField : public TObject {
public:
    TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int index);

    TDataSet* DataSet() const { return dataSet_; }
    const std::string& FieldName() const { return fieldName_; }
    TFieldType DataType() const { return dataType_; }
    // Position among the dataset's fields, from 0.
    int Index() const { return index_; }

    const std::string& DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    int DisplayWidth() const { return displayWidth_; }
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // How DisplayText writes a number (FormatFloat's format; "" writes it as AsString)
    // or a date (FormatDateTime's format; "" writes the short date format).
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }
    // Declared size of a text field (0: not declared).
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    // A boolean field's texts, "true text;false text" ("" gives "True" and "False"). AsString
    // and DisplayText answer them, SetAsString takes them and any leading part of them.
    const std::string& DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const std::string& values) { displayValues_ = values; }
    // Whether the character may be typed into the field: digits, signs, the exponent and the
    // decimal separator for a real, digits and signs for an integer, anything for the rest.
    bool IsValidChar(char c) const;

    // The value of the current record (Null when the dataset is empty).
    Variant Value() const;
    bool IsNull() const;
    std::string AsString() const;
    int AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    Variant AsVariant() const { return Value(); }
    // A number as money: rounded to four decimals.
    double AsCurrency() const;
    // The text a control shows (AsString, or numbers in the DisplayFormat; dates in the
    // short date format).
    std::string DisplayText() const;
    // The text DisplayText gives when this field holds value (a list that shows other
    // records than the current one, as a lookup's drop-down, writes them alike).
    std::string DisplayTextOf(const Variant& value) const;

    // The value is converted to the field's type (EConvertError when it does not convert).
    void SetValue(const Variant& value);
    void SetAsString(const std::string& value);
    void SetAsInteger(int value);
    void SetAsFloat(double value);
    void SetAsDateTime(TDateTime value);
    void SetAsBoolean(bool value);
    void SetAsCurrency(double value);
    void Clear();  // sets Null

    // The value converted to this field's type, as it is stored in a record.
    Variant Convert(const Variant& value) const;

    TFieldKind FieldKind() const
    {
        return lookup_ ? TFieldKind::fkLookup : calcIndex_ >= 0 ? TFieldKind::fkCalculated : TFieldKind::fkData;
    }
    // Whether the field is a column of the records (neither looked up nor calculated).
    bool IsDataField() const { return FieldKind() == TFieldKind::fkData; }

    // --- Calculated fields ---
    bool Calculated() const { return calcIndex_ >= 0; }
    // Its place among the dataset's calculated fields, -1 for any other field.
    int CalcIndex() const { return calcIndex_; }
    // Makes this field the calculated field at that place (the dataset does, as it makes its fields).
    void SetCalcIndex(int calcIndex) { calcIndex_ = calcIndex; }

    // --- Lookup fields ---
    bool Lookup() const { return lookup_; }
    TDataSet* LookupDataSet() const { return lookupDefinition_.LookupDataSet; }
    const std::string& KeyFields() const { return lookupDefinition_.KeyFields; }
    const std::string& LookupKeyFields() const { return lookupDefinition_.LookupKeyFields; }
    const std::string& LookupResultField() const { return lookupDefinition_.LookupResultField; }
    // Makes this field a lookup field (the dataset does, as it makes its fields).
    void SetLookupDefinition(const TLookupDefinition& definition);

private:
    // What the value readers read: the record's value, or the looked-up one.
    const Variant& Raw() const;
    [[noreturn]] void RaiseReadOnly() const;
    bool IsNumericField() const;
    std::string BooleanText(bool value) const;
    // AsString's text of a value.
    std::string TextOf(const Variant& value) const;
    bool BooleanFromText(const std::string& text) const;

    TDataSet* dataSet_;
    std::string fieldName_;
    TFieldType dataType_;
    int index_;
    std::string displayLabel_;
    int displayWidth_ = 10;
    bool visible_ = true;
    bool readOnly_ = false;
    std::string displayFormat_;
    int size_ = 0;
    std::string displayValues_;
    bool lookup_ = false;
    TLookupDefinition lookupDefinition_;
    int calcIndex_ = -1;
    mutable Variant lookedUp_;  // the last looked-up or calculated value, which Raw answers by reference
};

}  // namespace plat
