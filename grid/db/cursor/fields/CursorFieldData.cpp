// What every field wrapper does under the cursor-buffering strategy: read the raw
// value of the strategy's active row through the cursor (or, for the record the
// grid edits and for no active row, the dataset's own value in the same form),
// write a text into a record buffer for a search key, and keep looked-up values in
// the slots so that painting a looked-up column never asks the lookup dataset.

#include <algorithm>
#include <cstring>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBField.h"
#include "grid/db/fields/FieldList.h"
#include "grid/db/cursor/ScrollDataset.h"
#include "grid/db/cursor/fields/CursorFieldForms.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/cursor/CursorFieldKinds.h"

namespace grid {

// ---------------------------------------------------------------------------
// Raw values
// ---------------------------------------------------------------------------

bool TtsDBField::ReadsSlot() const
{
    return !grid_.IsStandardDataset() && grid_.ScrollData().GetActive();
}

const plat::TCursorFieldDesc* TtsDBField::CursorDesc() const
{
    return ReadsSlot() ? grid_.ScrollData().CursorField(field_.Index()) : nullptr;
}

bool TtsDBField::GetData(void* dest) const
{
    // The cursor's records hold no calculated values.
    if (ReadsSlot() && field_.Calculated())
        return false;
    TtsScrollDataset& data = grid_.ScrollData();
    const std::uint8_t* record = ReadsSlot() ? data.FieldRecord() : nullptr;
    const plat::TCursorFieldDesc* desc = CursorDesc();
    if (record != nullptr && IsLookup())
        return GetLookupData(dest);
    if (record == nullptr || desc == nullptr) {
        // The dataset's own record answers, in the same form.
        if (field_.IsNull())
            return false;
        if (dest != nullptr && BufferSize() > 0)
            tsValueToBuffer(BufferKind(), BufferSize(), BufferDecimals(), field_.Value(), dest);
        return true;
    }
    bool blank = true;
    data.CheckResult(data.Cursor()->GetField(desc->FieldNo, record, dest, blank));
    return !blank;
}

plat::TFieldType TtsDBField::BufferKind() const
{
    const plat::TCursorFieldDesc* desc = CursorDesc();
    return desc != nullptr ? desc->Kind : field_.DataType();
}

int TtsDBField::BufferSize() const
{
    const plat::TCursorFieldDesc* desc = CursorDesc();
    if (desc != nullptr)
        return desc->DataSize;
    return IsLookup() && ReadsSlot() ? LookupDataSize() : GetDataSize();
}

int TtsDBField::BufferDecimals() const
{
    const plat::TCursorFieldDesc* desc = CursorDesc();
    return desc != nullptr ? desc->Size : field_.Size();
}

bool TtsDBField::GetBufferString(std::string& text) const
{
    text.clear();
    if (ReadsSlot() && grid_.ScrollData().FieldRecord() == nullptr) {
        // The dataset's text whole: a buffer would cut a longer edit to the field's size.
        if (field_.IsNull())
            return false;
        text = field_.AsString();
        return true;
    }
    std::vector<std::uint8_t>& scratch = grid_.ScrollData().ScratchRecord();
    const int size = BufferSize();
    if (size <= 0 || scratch.size() < static_cast<std::size_t>(size))
        scratch.resize(static_cast<std::size_t>(std::max(size, 1)));
    std::fill(scratch.begin(), scratch.end(), 0);
    if (!GetData(scratch.data()))
        return false;
    // The cursor's texts are UTF-8, the program's own: nothing to transliterate.
    const auto* chars = reinterpret_cast<const char*>(scratch.data());
    text.assign(chars, strnlen(chars, static_cast<std::size_t>(std::max(size, 0))));
    return true;
}

// ---------------------------------------------------------------------------
// Search keys
// ---------------------------------------------------------------------------

bool TtsDBField::PutFieldText(void* /*record*/, const std::string& /*text*/)
{
    return false;
}

bool TtsDBField::PutBuffer(void* record, const void* source) const
{
    const plat::TCursorFieldDesc* desc = CursorDesc();
    if (desc == nullptr || record == nullptr)
        return false;
    TtsScrollDataset& data = grid_.ScrollData();
    data.CheckResult(data.Cursor()->PutField(desc->FieldNo, record, source));
    return true;
}

// ---------------------------------------------------------------------------
// Looked-up values
// ---------------------------------------------------------------------------

void TtsDBField::ClearLookupData()
{
    if (!IsLookup() || !ReadsSlot())
        return;
    std::uint8_t* area = grid_.ScrollData().LookupArea();
    if (area != nullptr)
        area[lookupOffset_] = 0;
}

bool TtsDBField::GetLookupData(void* dest) const
{
    std::uint8_t* area = ReadsSlot() ? grid_.ScrollData().LookupArea() : nullptr;
    if (area == nullptr || area[lookupOffset_] == 0)
        return false;
    if (dest != nullptr)
        std::memcpy(dest, area + lookupOffset_ + 1, static_cast<std::size_t>(LookupDataSize()));
    return true;
}

void TtsDBField::SetLookupData(const void* source)
{
    std::uint8_t* area = ReadsSlot() ? grid_.ScrollData().LookupArea() : nullptr;
    if (area == nullptr)
        return;
    area[lookupOffset_] = 1;
    std::memcpy(area + lookupOffset_ + 1, source, static_cast<std::size_t>(LookupDataSize()));
}

// The lookup dataset is asked once per record read into a slot: the key fields'
// values of the slot's record (an array for several), looked up in the lookup
// dataset's key fields. A closed or missing lookup dataset gives no value.
void TtsDBField::CalcLookupValue()
{
    plat::Variant result = plat::Variant::Null();
    plat::TDataSet* source = field_.LookupDataSet();
    if (source != nullptr && source->Active()) {
        plat::Variant keys;
        grid_.ScrollData().GetKeyValues(field_.KeyFields(), keys);
        if (!keys.IsEmpty())
            result = source->Lookup(field_.LookupKeyFields(), keys, field_.LookupResultField());
    }
    SetLookupValue(result);
}

// A text takes the characters of the lookup dataset's result field; a result
// field of no declared size (or a lookup dataset not open yet) 255 bytes.
int TtsDBField::LookupValueSize() const
{
    if (field_.DataType() != plat::TFieldType::ftString || field_.Size() > 0)
        return GetDataSize();
    constexpr int kUndeclaredText = 255;
    int size = kUndeclaredText;
    const plat::TDataSet* source = field_.LookupDataSet();
    const plat::TField* result = source != nullptr && source->Active() ? source->FindField(field_.LookupResultField())
                                                                       : nullptr;
    if (result != nullptr && result->DataType() == plat::TFieldType::ftString && result->Size() > 0)
        size = result->Size();
    // The slot holds UTF-8 bytes: room for each character's longest form.
    return size * 4 + 1;
}

void TtsDBField::SetLookupValue(const plat::Variant& value)
{
    if (value.IsEmptyOrNull())
        ClearLookupData();
    else
        StoreLookupValue(value);
}

// The value in the buffer form of the field's kind; a value the kind cannot hold
// leaves the slot without one.
void TtsDBField::StoreLookupValue(const plat::Variant& value)
{
    const int size = LookupDataSize();
    if (size <= 0)
        return;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0);
    if (tsValueToBuffer(field_.DataType(), size, BufferDecimals(), value, bytes.data()))
        SetLookupData(bytes.data());
    else
        ClearLookupData();
}

// ---------------------------------------------------------------------------
// The strategy's side
// ---------------------------------------------------------------------------

const std::uint8_t* TtsScrollDataset::FieldRecord() const
{
    if (!active_ || activeRow_ < 1 || activeRow_ > Slots())
        return nullptr;
    const TSlot& slot = Slot(activeRow_);
    if (slot.InsertMark)
        return nullptr;
    if (dataSet_ != nullptr && (dataSet_->State() == plat::TDataSetState::dsEdit ||
                                dataSet_->State() == plat::TDataSetState::dsInsert) &&
        slot.Bookmark == dataSet_->Bookmark())
        return nullptr;
    return slot.Record.data();
}

std::uint8_t* TtsScrollDataset::LookupArea()
{
    if (!active_ || activeRow_ < 1 || activeRow_ > Slots() || lookupSize_ == 0)
        return nullptr;
    return Slot(activeRow_).Lookup.data();
}

const plat::TCursorFieldDesc* TtsScrollDataset::CursorField(int fieldIndex) const
{
    if (fieldIndex < 0 || fieldIndex >= static_cast<int>(fieldMap_.size()))
        return nullptr;
    return layout_.Field(fieldMap_[static_cast<std::size_t>(fieldIndex)]);
}

std::vector<std::uint8_t>& TtsScrollDataset::ScratchRecord()
{
    if (scratchRecord_.size() < static_cast<std::size_t>(cursorProps_.RecordBufferSize))
        scratchRecord_.assign(static_cast<std::size_t>(cursorProps_.RecordBufferSize), 0);
    return scratchRecord_;
}

void TtsScrollDataset::SyncCursorToActiveRow()
{
    if (!active_ || activeRow_ < 1 || activeRow_ > Slots() || Slot(activeRow_).InsertMark)
        return;
    CheckResult(cursor_->SetToBookmark(Slot(activeRow_).CursorBookmark.data()));
}

void TtsScrollDataset::AssignLookupOffsets()
{
    lookupSize_ = 0;
    TtsFieldList& fields = grid_.FieldList();
    for (int i = 0; i < fields.Count(); ++i) {
        TtsDBField* field = fields.Items(i);
        if (field == nullptr || !field->IsLookup())
            continue;
        const int size = field->LookupValueSize();
        field->SetLookupOffset(lookupSize_, size);
        lookupSize_ += size + 1;
    }
}

// In the fields' order, on the active row: a looked-up field keyed by another one
// takes that one's value of this record when it comes after it, and no value when
// it comes before it, never what the slot's previous record left in the area.
void TtsScrollDataset::CalcLookupValues(int row)
{
    if (lookupSize_ == 0)
        return;
    std::fill(Slot(row).Lookup.begin(), Slot(row).Lookup.end(), 0);
    TtsFieldList& fields = grid_.FieldList();
    for (int i = 0; i < fields.Count(); ++i)
        if (fields.Items(i) != nullptr && fields.Items(i)->IsLookup())
            fields.Items(i)->CalcLookupValue();
}

}  // namespace grid
