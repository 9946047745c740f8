#pragma once
// The data-aware grid reaches a dataset field only through a wrapper of its kind.
// Reads forward to the field, which the dataset keeps on the grid's active record;
// writes go to the field only after the grid has granted the edit, and a refused
// edit makes the write do nothing.
#include <string>

#include "grid/control/common/GridTypes.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Controls.h"

namespace plat {
struct TCursorFieldDesc;
}

namespace grid {

class TtsCustomDBGrid;
class TtsCol;

class TtsDBField : public plat::TPersistent {
public:
    TtsDBField(TtsCustomDBGrid& grid, TtsCol* col, plat::TField& field);

    TtsCustomDBGrid& Grid() const { return grid_; }
    // The data column bound to this wrapper, none until a column binds.
    TtsCol* Col() const { return col_; }
    void SetCol(TtsCol* col) { col_ = col; }
    plat::TField& Field() const { return field_; }

    virtual void GetText(bool displayText, std::string& text) const;
    virtual bool GetAsBoolean() const;
    virtual double GetAsCurrency() const;
    virtual plat::TDateTime GetAsDateTime() const;
    virtual double GetAsFloat() const;
    virtual int GetAsInteger() const;
    virtual std::string GetAsString() const;
    virtual plat::Variant GetAsVariant() const;
    virtual bool IsBoolean() const { return false; }
    virtual bool IsInteger() const { return false; }
    virtual void SetAsBoolean(bool value);
    virtual void SetAsCurrency(double value);
    virtual void SetAsDateTime(plat::TDateTime value);
    virtual void SetAsFloat(double value);
    virtual void SetAsInteger(int value);
    virtual void SetAsString(const std::string& value);
    virtual void SetAsVariant(const plat::Variant& value);
    virtual std::string GetDisplayText() const;
    virtual std::string GetDisplayFormat() const { return ""; }
    virtual std::string GetEditFormat() const { return ""; }
    virtual void SetEditText(const std::string& text);
    virtual std::string GetEditText() const;
    virtual bool GetTransliterate() const { return false; }
    virtual void SetTransliterate(bool /*on*/) {}
    virtual TtsControlType GetDefaultControlType() const { return ctText; }
    virtual int GetMaxLength() const { return 0; }

    // Reads under the cursor-buffering strategy ----------------------------------
    // Whether the reads convert the raw values of that strategy's active row
    // themselves (grid/db/cursor/fields/) rather than forwarding to the field.
    bool ReadsSlot() const;
    // The raw value in its buffer form into dest (none: only asks); false when blank.
    bool GetData(void* dest) const;
    // The raw value as a zero-terminated text; false when blank.
    bool GetBufferString(std::string& text) const;
    // Writes the text as the field's value into a record buffer of the cursor (a
    // search key); false, writing nothing, when the text does not convert.
    virtual bool PutFieldText(void* record, const std::string& text);

    // Looked-up values kept in the slots: a flag byte and the value's bytes at the
    // field's offset in each slot's lookup area. The size is fixed when the slots
    // are laid out: a text takes what the lookup dataset's result field holds.
    int LookupOffset() const { return lookupOffset_; }
    void SetLookupOffset(int offset, int size)
    {
        lookupOffset_ = offset;
        lookupDataSize_ = size;
    }
    int LookupDataSize() const { return lookupDataSize_ > 0 ? lookupDataSize_ : GetDataSize(); }
    // The bytes a looked-up value takes in a slot, as the slots are laid out now.
    int LookupValueSize() const;
    void ClearLookupData();
    bool GetLookupData(void* dest) const;
    void SetLookupData(const void* source);
    // Looks the active row's value up in the lookup dataset and keeps it in the slot.
    void CalcLookupValue();
    virtual void SetLookupValue(const plat::Variant& value);
    virtual void StoreLookupValue(const plat::Variant& value);

    // The dataset may be written and the field is not read-only, calculated or looked up.
    bool CanModify() const;
    // Asks the grid whether the field's record may be edited and puts the dataset into edit.
    bool StartEdit();
    bool IsNull() const;

    std::string GetDisplayLabel() const { return field_.DisplayLabel(); }
    std::string GetDisplayName() const { return field_.DisplayLabel(); }
    std::string GetFieldName() const { return field_.FieldName(); }
    bool GetReadOnly() const { return field_.ReadOnly(); }
    plat::TAlignment GetAlignment() const;
    int GetFieldNo() const { return field_.Index() + 1; }
    plat::TFieldType GetDataType() const { return field_.DataType(); }
    bool GetVisible() const { return field_.Visible(); }
    int GetDisplayWidth() const { return field_.DisplayWidth(); }
    // The platform's fields carry no edit masks.
    std::string GetEditMask() const { return ""; }
    // A looked-up field: its value comes from its key fields, which a drop-down writes.
    bool IsLookup() const { return field_.Lookup(); }
    int GetDataSize() const;
    int GetSize() const { return field_.Size(); }

protected:
    // The cursor's kind, size and decimals of the field, nullptr without a cursor field.
    const plat::TCursorFieldDesc* CursorDesc() const;
    // A checked write of a buffer form (none: a blank) into the field of a record;
    // false when the cursor has no such field.
    bool PutBuffer(void* record, const void* source) const;
    // The kind, bytes and decimals of the field's buffer form: the cursor's, or the
    // field's own for a field the cursor lacks (a looked-up one).
    plat::TFieldType BufferKind() const;
    int BufferSize() const;
    int BufferDecimals() const;

private:
    TtsCustomDBGrid& grid_;
    TtsCol* col_;
    plat::TField& field_;
    int lookupOffset_ = 0;
    int lookupDataSize_ = 0;
};

}  // namespace grid
