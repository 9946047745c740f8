#pragma once
// The wrappers of texts, numbers, decimals, booleans, dates and bytes: what the
// grid asks of these kinds of fields beyond the common wrapper. Under the
// cursor-buffering strategy each converts the raw value of the active row itself
// (grid/db/cursor/fields/CursorFieldKinds.cpp), as the field classes convert theirs.
#include <string>

#include "grid/db/fields/DBField.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsDBStringField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    void GetText(bool displayText, std::string& text) const override;
    bool GetAsBoolean() const override;
    // The text itself as a date (the field's own conversion, whose errors propagate).
    plat::TDateTime GetAsDateTime() const override;
    double GetAsFloat() const override;
    int GetAsInteger() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool PutFieldText(void* record, const std::string& text) override;
    int GetMaxLength() const override { return Field().Size(); }
};

class TtsDBNumericField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    std::string GetDisplayFormat() const override { return Field().DisplayFormat(); }
    // The platform's numeric fields edit their values unformatted.
    std::string GetEditFormat() const override { return ""; }
    // The raw integer of the active row: 16-bit kinds extended by their sign or not.
    int GetIntegerData(bool& present) const;

protected:
    // The format of a text: the display format for display or when there is no edit format.
    std::string TextFormat(bool displayText) const;
};

class TtsDBIntegerField : public TtsDBNumericField {
public:
    using TtsDBNumericField::TtsDBNumericField;
    void GetText(bool displayText, std::string& text) const override;
    double GetAsFloat() const override;
    int GetAsInteger() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool IsInteger() const override { return true; }
    bool PutFieldText(void* record, const std::string& text) override;
};

class TtsDBFloatField : public TtsDBNumericField {
public:
    using TtsDBNumericField::TtsDBNumericField;
    void GetText(bool displayText, std::string& text) const override;
    double GetAsFloat() const override;
    int GetAsInteger() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool PutFieldText(void* record, const std::string& text) override;
    // A currency field shows money; the platform's fields say so by their kind.
    bool IsCurrency() const;
};

// An exact decimal. Read as a value, one beyond the currency's range raises "Value
// of field '%s' is out of range"; as text it shows "BCD overflow".
class TtsDBBCDField : public TtsDBNumericField {
public:
    using TtsDBNumericField::TtsDBNumericField;
    void GetText(bool displayText, std::string& text) const override;
    double GetAsCurrency() const override;
    double GetAsFloat() const override;
    int GetAsInteger() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool PutFieldText(void* record, const std::string& text) override;

private:
    // The active row's value as currency; false when blank.
    bool GetCurrencyData(plat::Currency& value) const;
};

class TtsDBBooleanField : public TtsDBField {
public:
    TtsDBBooleanField(TtsCustomDBGrid& grid, TtsCol* col, plat::TField& field);

    bool GetAsBoolean() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool IsBoolean() const override { return true; }
    bool PutFieldText(void* record, const std::string& text) override;
    TtsControlType GetDefaultControlType() const override { return ctCheck; }

    void SetDefaultDisplayValues();
    // Splits the field's DisplayValues ("true text;false text") when it changed.
    void UpdateDisplayValues();
    const std::string& TrueText() const { return trueText_; }
    const std::string& FalseText() const { return falseText_; }

private:
    std::string lastDisplayValues_;
    std::string falseText_;
    std::string trueText_;
};

class TtsDBDateTimeField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    void GetText(bool displayText, std::string& text) const override;
    plat::TDateTime GetAsDateTime() const override;
    double GetAsFloat() const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
    bool PutFieldText(void* record, const std::string& text) override;
    std::string GetDisplayFormat() const override { return Field().DisplayFormat(); }
    // The raw date, time or time stamp of the active row as a date-time.
    plat::TDateTime GetDateTimeData(bool& present) const;
};

// Bytes of a fixed or bounded length, shown as they are.
class TtsDBBinaryField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    void GetText(bool displayText, std::string& text) const override;
    std::string GetAsString() const override;
    plat::Variant GetAsVariant() const override;
};

}  // namespace grid
