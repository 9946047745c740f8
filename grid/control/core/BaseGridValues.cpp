// The grid's cell values: read from its own store or through the cell-loaded
// hook, written into the store, and the kinds the store keeps them as.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropSet.h"
#include "grid/support/text/TextRoutines.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/objects/Filer.h"

namespace grid {

using plat::TVarType;
using plat::Variant;

namespace {

// Rows past this get cells of the column count no more: a tall, wide grid
// would spend a row's worth of slots on every row given one value.
constexpr int StoreColHintCap = 256;

bool IsIntegerKind(const Variant& value)
{
    switch (value.Type()) {
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: return true;
    default: return false;
    }
}

bool IsString(const Variant& value) { return value.Type() == TVarType::varString; }

}  // namespace

// The store.

void TtsBaseGrid::SetStoreData(bool on)
{
    if (on == storeData_)
        return;
    storeData_ = on;
    if (!on) {
        ClearStoredData();
        return;
    }
    if (store_)
        return;
    store_ = std::make_unique<Tts2DStorage>(0, 0);
    SetStorageSize(Cols(), Rows());
    Invalidate();
}

void TtsBaseGrid::ClearStoredData()
{
    store_.reset();
    storeData_ = false;
    imageListIds_.Clear();
    Invalidate();
}

void TtsBaseGrid::SetStorageSize(int cols, int rows)
{
    if (!store_)
        return;
    store_->SetRowHint(rows);
    store_->SetColHint(rows > StoreColHintCap ? std::min(cols, StoreColHintCap) : cols);
}

void TtsBaseGrid::StorageDeleteCols(int first, int last)
{
    if (store_)
        store_->DeleteCols(first, last);
}

void TtsBaseGrid::StorageDeleteRows(int first, int last)
{
    if (store_)
        store_->DeleteRows(first, last);
}

// Kinds.

int TtsBaseGrid::StoreKindOf(TtsControlType controlType, const Variant& value)
{
    switch (controlType) {
    case ctText: return skText;
    case ctCheck: return IsString(value) ? skText : value.IsNull() ? skNull : skInteger;
    case ctPicture: return IsString(value) ? skImageRef : skPicture;
    default: return skEmpty;
    }
}

bool TtsBaseGrid::KindFitsControlType(TtsControlType controlType, int kind)
{
    switch (controlType) {
    case ctText: return kind == skText;
    case ctCheck: return kind == skText || kind == skInteger || kind == skNull;
    case ctPicture: return kind == skPicture || kind == skImageRef;
    default: return false;
    }
}

void TtsBaseGrid::CheckStoredKinds(int dataCol, int dataRow)
{
    if (!store_ || !NotLoading() || IsLoadingGrid())
        return;
    const auto check = [this](int col, int row) {
        const int kind = store_->GetCellType(col, row);
        if (kind != skEmpty && !KindFitsControlType(CellControlType(col, row), kind))
            store_->ClearCell(col, row);
    };
    const auto checkRow = [&](int row) {
        const int last = std::min(Cols(), store_->LastCol(row));
        for (int col = 1; col <= last; ++col)
            check(col, row);
    };
    if (dataCol >= 1 && dataRow >= 1) {
        check(dataCol, dataRow);
    } else if (dataCol >= 1) {
        for (int row = 1; row <= Rows(); ++row)
            check(dataCol, row);
    } else if (dataRow >= 1) {
        checkRow(dataRow);
    } else {
        for (int row = 1; row <= Rows(); ++row)
            checkRow(row);
    }
}

// Stored values and picture references.

void TtsBaseGrid::SetStoredValue(int dataCol, int dataRow, const Variant& value, TtsControlType controlType)
{
    if (!store_)
        return;
    const int kind = StoreKindOf(controlType, value);
    Variant stored = value;
    if (controlType == ctPicture && kind == skImageRef && InDesignMode() && ImageList() != nullptr) {
        if (const TtsImageItem* image = ImageList()->GetImage(value))
            stored = Variant(tsEncodeNamePair(value.AsString(), RegisterImageList(ImageList()), image->Id()));
    }
    store_->SetValue(dataCol, dataRow, kind, stored);
}

void TtsBaseGrid::GetStoredValue(int dataCol, int dataRow, Variant& value, TtsControlType controlType)
{
    value = Variant();
    if (!store_)
        return;
    value = store_->GetValue(dataCol, dataRow);
    const int kind = store_->GetCellType(dataCol, dataRow);
    if (kind == skImageRef || (kind == skText && controlType == ctPicture))
        value = Variant(ResolveImageRef(dataCol, dataRow, value.AsString(), controlType));
}

std::string TtsBaseGrid::ResolveImageRef(int dataCol, int dataRow, const std::string& stored,
                                         TtsControlType controlType)
{
    std::string name;
    int listPos = -1;
    int id = -1;
    tsDecodeNamePair(stored, name, listPos, id);
    if (controlType != ctPicture)
        return name;
    TtsImageListComponent* list = ImageList();
    if (list == nullptr)
        return name;
    if (listPos >= 0 && id >= 0 && listPos < imageListIds_.Count() &&
        list->GetListName() == imageListIds_.Strings(listPos)) {
        const int index = list->IndexOfId(id);
        if (const TtsImageItem* image = index >= 0 ? list->GetImage(Variant(index)) : nullptr) {
            const std::string current = image->FullKey();
            if (current != name) {
                name = current;
                SetStoredValue(dataCol, dataRow, Variant(name), controlType);
            }
            return name;
        }
    }
    if (InDesignMode() && list->HasImage(Variant(name)))
        SetStoredValue(dataCol, dataRow, Variant(name), controlType);
    return name;
}

int TtsBaseGrid::RegisterImageList(TtsImageListComponent* list)
{
    const std::string name = list->GetListName();
    const int index = imageListIds_.IndexOf(name);
    return index >= 0 ? index : imageListIds_.Add(name);
}

// Value checks and conversion.

bool TtsBaseGrid::CheckCellValueType(TtsControlType controlType, const Variant& value) const
{
    if (InDesignMode())
        return true;
    switch (controlType) {
    case ctText:
        if (!IsString(value))
            RaiseGridError("Invalid cell value. A text column requires a value of type string");
        break;
    case ctCheck:
        if (!IsIntegerKind(value) && !IsString(value) && !value.IsNull())
            RaiseGridError("Invalid cell value. A checkbox column requires a value of type TCheckBoxState or string");
        break;
    case ctPicture:
        // A picture travels as its object here, never as a bare number.
        if (value.Type() != TVarType::varObject && !IsString(value))
            RaiseGridError("Invalid cell value. A picture column requires a value of type TBitmap or string");
        break;
    default: break;
    }
    return true;
}

Variant TtsBaseGrid::ValueAsText(TtsControlType controlType, const Variant& value)
{
    if (controlType == ctText && !value.IsEmptyOrNull() && !IsString(value))
        return Variant(value.AsString());
    return value;
}

// Reading and writing a cell.

Variant TtsBaseGrid::GetCell(int dataCol, int dataRow)
{
    if (dataCol < 1 || dataCol > Cols() || dataRow < 1 || dataRow > Rows())
        return {};
    const TtsControlType controlType = CellControlType(dataCol, dataRow);
    if (controlType == ctNone)
        return {};
    if (CurrentCell().IsEditValueAt(dataCol, dataRow))
        return CurrentCell().GetEditValue();
    CheckNotInCellLoaded();
    struct Leave {
        ValueRequest& request;
        ~Leave() { request = {}; }
    } leave{valueRequest_};
    valueRequest_ = {true, dataCol, dataRow, {}};
    GetStoredValue(dataCol, dataRow, valueRequest_.value, controlType);
    CellLoaded(dataCol, dataRow, valueRequest_.value, controlType);
    return valueRequest_.value;
}

void TtsBaseGrid::SetCell(int dataCol, int dataRow, const Variant& value)
{
    if (dataCol < 1 || dataCol > Cols() || dataRow < 1 || dataRow > Rows())
        return;
    const int displayCol = DisplayColOf(dataCol);
    const int displayRow = DisplayRowOf(dataRow);
    const TtsControlType controlType = CellControlType(dataCol, dataRow);
    const Variant text = ValueAsText(controlType, value);
    const bool current = IsCurrentCell(displayCol, displayRow);
    // The value the editor loaded is no edit: the new one replaces it.
    if (current && !CellEditPending())
        CurrentCell().ClearEditValue();
    if (store_)
        SetStoredValue(dataCol, dataRow, text, controlType);
    // The value pending in an open edit gives way to the program's, in the
    // editor too, which shows it and turns a check box on from it: also where
    // the cell paints no editor (made read-only while its edit was open), or
    // the window does not paint now, and the edit would go on with the old one.
    if (current && CurrentCell().IsEditValueAt(dataCol, dataRow))
        SetEditorValue(text, false, false);
    if (store_) {
        if (!Updating() && HandleAllocated() && !Painting() && (!current || !IsEditing())) {
            RedrawCell(displayCol, displayRow);
            return;
        }
    }
    if (HandleAllocated())
        DrawValueNow(displayCol, displayRow, text);
}

// Cell records the values need.

TtsCustomPropElement* TtsBaseGrid::AddCellElement(int dataCol, const Variant& dataRow)
{
    const int row = dataRow.AsInteger();
    if (TtsCellElement* found = FindCellElement(dataCol, row, false))
        return found;
    const Variant key[2] = {Variant(dataCol), Variant(row)};
    TtsCustomPropElement* element = cellProps_->AddElement(cellProps_->CreateElement(key));
    InvalidateCellCache();
    return element;
}

void TtsBaseGrid::CellMaskChanged(int dataCol, const Variant& dataRow)
{
    if (Destroying())
        return;
    if (dataCol < 0 || dataCol >= ColCount())
        return;
    const int row = dataRow.AsInteger();
    if (row < 0 || row >= RowCount())
        return;
    if (IsCurrentCell(DisplayColOf(dataCol), DisplayRowOf(row)))
        ApplyEditorMask();
}

void TtsBaseGrid::CreateCellCombo(int dataCol, int dataRow)
{
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckIndex(ikRow, dataRow, 1, RowCount() - 1);
    AddCellElement(dataCol, Variant(dataRow))->CreateCombo();
}

void TtsBaseGrid::AssignCellFont(int dataCol, const Variant& key)
{
    const int dataRow = key.AsInteger();
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckIndex(ikRow, dataRow, 1, RowCount() - 1);
    const TtsCellElement* cell = FindCellElement(dataCol, dataRow, false);
    if (cell == nullptr || cell->Font() == nullptr)
        SetCellFont(dataCol, dataRow, &Font());
}

// The "Data" property.

void TtsBaseGrid::WriteData(plat::TStream& stream) const
{
    if (store_)
        store_->SaveToStream(stream);
}

}  // namespace grid
