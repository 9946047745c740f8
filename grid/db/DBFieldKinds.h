#pragma once
// The wrappers of texts, numbers, booleans and dates: what the grid asks of these
// kinds of fields beyond the common wrapper.
#include <string>

#include "grid/db/DBField.h"

namespace grid {

class TtsDBStringField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    // The text itself as a date (the field's own conversion, whose errors propagate).
    plat::TDateTime GetAsDateTime() const override;
    int GetMaxLength() const override { return Field().Size(); }
};

class TtsDBNumericField : public TtsDBField {
public:
    using TtsDBField::TtsDBField;
    std::string GetDisplayFormat() const override { return Field().DisplayFormat(); }
    // The platform's numeric fields edit their values unformatted.
    std::string GetEditFormat() const override { return ""; }
};

class TtsDBIntegerField : public TtsDBNumericField {
public:
    using TtsDBNumericField::TtsDBNumericField;
    bool IsInteger() const override { return true; }
};

class TtsDBFloatField : public TtsDBNumericField {
public:
    using TtsDBNumericField::TtsDBNumericField;
};

class TtsDBBooleanField : public TtsDBField {
public:
    TtsDBBooleanField(TtsCustomDBGrid& grid, TtsCol* col, plat::TField& field);

    bool IsBoolean() const override { return true; }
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
    plat::TDateTime GetAsDateTime() const override { return Field().AsDateTime(); }
    std::string GetDisplayFormat() const override { return Field().DisplayFormat(); }
};

}  // namespace grid
