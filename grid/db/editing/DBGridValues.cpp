// Cell values of a bound grid, by data column and record.
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/fields/DBBlobField.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/support/definitions/CheckBoxValues.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

bool TtsCustomDBGrid::PendingValueOf(int dataCol, const std::string& bookmark, plat::Variant& value)
{
    if (!FieldReadUnlocked())
        return false;
    const TtsCurrentCell& cell = CurrentCell();
    if (cell.IsEmpty() || cell.EditDataCol() != dataCol)
        return false;
    // A record being inserted has the empty key; the record it was inserted before
    // keeps its own bookmark and shows its own values.
    if (InsertingRecord() ? !bookmark.empty()
                          : currentBookmark_.empty() || gridData_->CompareBookmarks(bookmark, currentBookmark_) != 0)
        return false;
    value = cell.GetEditValue();
    return true;
}

bool TtsCustomDBGrid::CellReadAnswered(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    value = plat::Variant();
    if (!dataBound_) {
        value = TtsBaseGrid::GetCell(dataCol, dataRow.AsInteger());
        return true;
    }
    return dataCol < 1 || dataCol > Cols();
}

void TtsCustomDBGrid::GetCellValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    if (CellReadAnswered(dataCol, dataRow, value))
        return;
    CheckNotInCellLoaded();
    const int active = gridData_->GetActiveRecord();
    if (!dataActive_ || active < 1 || active > gridData_->GetRecordCount() ||
        gridData_->CompareBookmarks(gridData_->GetActiveBookmark(), dataRow.AsString()) != 0)
        ReadCellValueByMove(dataCol, dataRow, value);
    else
        ReadCellValue(dataCol, dataRow, value);
}

void TtsCustomDBGrid::ReadCellValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    if (CellReadAnswered(dataCol, dataRow, value))
        return;
    if (PendingValueOf(dataCol, dataRow.AsString(), value))
        return;
    CheckNotInCellLoaded();
    const int row = gridData_->GetActiveRecord();
    const TtsControlType controlType =
        EffectiveControlType(dataCol, UsingRecordIds() ? gridData_->GetRowKey(row) : dataRow);
    ReadFieldValue(*DBCol(dataCol), row, value, controlType, false);
    GetPaintCellValue(dataCol, dataRow, value, controlType, false, row);
}

void TtsCustomDBGrid::ReadCellValueByMove(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    value = plat::Variant();
    if (!dataActive_ || dataCol < 1 || dataCol > Cols() || DBCol(dataCol)->ControlType() == ctNone)
        return;
    const std::string bookmark = dataRow.AsString();
    const int row = gridData_->BookmarkRow(bookmark);
    if (row > 0) {
        const TtsActiveRowGuard guard(*gridData_);
        gridData_->SetActiveRecord(row);
        ReadCellValue(dataCol, dataRow, value);
        return;
    }
    if (PendingValueOf(dataCol, bookmark, value))
        return;
    gridData_->GetCellValueOfBookmark(dataCol, bookmark, value);
}

void TtsCustomDBGrid::GetCellValueAndKey(int dataCol, const plat::Variant& dataRow, plat::Variant& value,
                                         plat::Variant& rowKey)
{
    value = plat::Variant();
    const int row = dataActive_ ? gridData_->BookmarkRow(dataRow.AsString()) : 0;
    if (row > 0) {
        const TtsActiveRowGuard guard(*gridData_);
        gridData_->SetActiveRecord(row);
        ReadCellValue(dataCol, dataRow, value);
        rowKey = gridData_->GetRowKey(row);
        return;
    }
    ReadCellValueByMove(dataCol, dataRow, value);
    RecordKeyValue(dataRow, rowKey);
}

void TtsCustomDBGrid::RecordKeyValue(const plat::Variant& dataRow, plat::Variant& rowKey)
{
    if (UsingRecordIds())
        GetRecordIdOfKey(dataRow, rowKey);
    else
        rowKey = dataRow;
}

plat::Variant TtsCustomDBGrid::GetCell(int dataCol, int dataRow)
{
    if (!dataBound_)
        return TtsBaseGrid::GetCell(dataCol, dataRow);
    plat::Variant value;
    if (!dataActive_)
        return value;
    const TtsActiveRowGuard guard(*gridData_);
    gridData_->SetActiveRecord(dataRow);
    ReadCellValue(dataCol, plat::Variant(gridData_->GetRowBookmark(dataRow)), value);
    return value;
}

void TtsCustomDBGrid::SetCellValue(int dataCol, const plat::Variant& dataRow, const plat::Variant& value)
{
    if (!dataBound_) {
        TtsBaseGrid::SetCell(dataCol, dataRow.AsInteger(), value);
        return;
    }
    // A column outside the grid or a key of the wrong kind is the caller's error.
    CheckIndex(ikCol, dataCol, 1, Cols());
    CheckDataRow(dataRow);
    if (dataCol < 1 || dataCol > Cols() || !IsCurrentRecordKey(dataRow))
        return;
    const TtsControlType controlType = EffectiveControlType(dataCol, GetCurrentRowKey());
    if (controlType == ctNone)
        return;
    TtsDBCol& col = *DBCol(dataCol);
    if (col.FieldWrapper() != nullptr) {
        WriteFieldValue(col, controlType, ValueAsText(controlType, value));
        return;
    }
    const int row = dataActive_ ? gridData_->BookmarkRow(currentBookmark_) : 0;
    if (row > 0)
        TtsBaseGrid::SetCell(dataCol, row, value);
}

void TtsCustomDBGrid::ReadFieldValue(TtsDBCol& col, int row, plat::Variant& value, TtsControlType controlType,
                                     bool byRow)
{
    const TtsDBField* field = col.FieldWrapper();
    // The cursor's records hold no calculated values: the cell keeps what it was given
    // (the application fills it in OnCellLoaded).
    if (field == nullptr || (!IsStandardDataset() && field->Field().Calculated()))
        return;
    switch (controlType) {
    case ctText: {
        const bool currentRecord = byRow ? IsSameRecord(row, gridData_->GetCurrentRow(), true, "", "")
                                         : IsSameRecord(0, 0, false, gridData_->GetActiveBookmark(), currentBookmark_);
        const bool editing = IsEditing() && EditMode() && col.DataCol() == CurrentDataCol() && currentRecord &&
                             !InDesignMode();
        value = editing ? field->GetEditText() : field->GetDisplayText();
        break;
    }
    case ctCheck:
        if (!field->IsBoolean())
            value = field->GetAsVariant();
        else if (field->IsNull())
            value = 2;
        else
            value = field->GetAsBoolean() ? 1 : 0;
        break;
    case ctPicture:
        // A picture field's bitmap is read into the one scratch bitmap the grid
        // keeps; a field without a picture gives an empty one. A text field shows
        // its text.
        if (const auto* blob = dynamic_cast<const TtsDBBlobField*>(field);
            blob != nullptr && field->GetDefaultControlType() == ctPicture) {
            if (!pictureBitmap_)
                pictureBitmap_ = std::make_unique<plat::TBitmap>();
            pictureBitmap_->SetSize(0, 0);
            if (!field->IsNull())
                blob->LoadBitmap(*pictureBitmap_);
            tsBitmapToVar(pictureBitmap_.get(), value);
        } else if (field->GetDefaultControlType() == ctText) {
            value = field->GetEditText();
        }
        break;
    default:
        break;
    }
}

void TtsCustomDBGrid::WriteFieldValue(TtsDBCol& col, TtsControlType controlType, const plat::Variant& value)
{
    TtsDBField* field = col.FieldWrapper();
    if (field == nullptr)
        return;
    if (value.IsNull()) {
        field->SetAsVariant(plat::Variant::Null());
        return;
    }
    if (value.IsEmpty() && controlType != ctText) {
        field->SetAsVariant(plat::Variant());
        return;
    }
    switch (controlType) {
    case ctText:
        if (dynamic_cast<TtsDBBlobField*>(field) != nullptr)
            field->SetAsVariant(value);
        else
            field->SetEditText(value.AsString());
        break;
    case ctCheck:
        if (!field->IsBoolean()) {
            field->SetAsVariant(value);
        } else {
            // The in-cell box hands over a state, or the column's own text for it
            // when the column names check box values.
            const int state = tsCheckStateOfVar(value, CheckAdapter().GetCheckBoxValues());
            if (state == 2)
                field->SetAsVariant(plat::Variant::Null());
            else
                field->SetAsBoolean(state == 1);
        }
        break;
    case ctPicture:
        if (auto* blob = dynamic_cast<TtsDBBlobField*>(field))
            blob->Assign(tsVarToBitmap(value));
        break;
    default:
        break;
    }
}

}  // namespace grid
