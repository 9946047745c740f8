// The record-keyed events of the data-aware grid. The base grid fires every
// event through one dispatcher with a data column and a DataRow; the bound grid
// hands its own callers' record keys through unchanged, and turns a window row
// that the base grid's own flow passes by number into that row's bookmark, so a
// handler always learns which record is meant, whatever row shows it now.
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

namespace {

bool IsRowNumber(const plat::Variant& value)
{
    switch (value.Type()) {
    case plat::TVarType::varSmallint:
    case plat::TVarType::varInteger:
    case plat::TVarType::varInt64:
    case plat::TVarType::varByte:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- Keys --------------------------------------------------------------------------

plat::Variant TtsCustomDBGrid::EventRowKey(const plat::Variant& dataRow)
{
    if (!dataBound_ || !IsRowNumber(dataRow) || dataRow.AsInteger() < 1)
        return dataRow;
    return plat::Variant(dataActive_ ? gridData_->GetRowBookmark(dataRow.AsInteger()) : std::string());
}

// ---- Painting and loading ------------------------------------------------------------

void TtsCustomDBGrid::DoRowLoaded(const plat::Variant& dataRow)
{
    if (OnRowLoaded)
        OnRowLoaded(this, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoCellLoaded(int dataCol, const plat::Variant& key, plat::Variant& value)
{
    if (OnCellLoaded)
        OnCellLoaded(this, dataCol, EventRowKey(key), value);
}

void TtsCustomDBGrid::DoPaintCell(int dataCol, const plat::Variant& key, bool& handled,
                                  const TtsCellDrawRecord& record, const plat::TRect& rect)
{
    if (!OnPaintCell)
        return;
    OnPaintCell(this, dataCol, EventRowKey(key), rect, CellDrawState(record.DisplayCol, record.DisplayRow), handled);
}

void TtsCustomDBGrid::DoGetDrawInfo(int dataCol, const plat::Variant& dataRow, TtsDrawInfo& drawInfo)
{
    if (OnGetDrawInfo)
        OnGetDrawInfo(this, dataCol, dataRow, drawInfo);
}

// ---- Editing ------------------------------------------------------------------------

void TtsCustomDBGrid::DoStartCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnStartCellEdit)
        return;
    cancel = false;
    OnStartCellEdit(this, dataCol, EventRowKey(dataRow), cancel);
}

void TtsCustomDBGrid::DoEndCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnEndCellEdit)
        return;
    cancel = false;
    OnEndCellEdit(this, dataCol, EventRowKey(dataRow), cancel);
}

void TtsCustomDBGrid::DoStartRowEdit(const plat::Variant& dataRow, bool& cancel)
{
    if (!OnStartRowEdit)
        return;
    cancel = false;
    OnStartRowEdit(this, EventRowKey(dataRow), cancel);
}

void TtsCustomDBGrid::DoEndRowEdit(const plat::Variant& dataRow, bool& cancel)
{
    if (!OnEndRowEdit)
        return;
    cancel = false;
    OnEndRowEdit(this, EventRowKey(dataRow), cancel);
}

void TtsCustomDBGrid::DoShowEditor(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnShowEditor)
        return;
    cancel = false;
    OnShowEditor(this, dataCol, EventRowKey(dataRow), cancel);
}

void TtsCustomDBGrid::DoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser)
{
    if (OnCellEdit)
        OnCellEdit(this, dataCol, EventRowKey(dataRow), byUser);
}

void TtsCustomDBGrid::DoUndoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser, bool& cancel)
{
    if (!OnUndoCellEdit)
        return;
    cancel = false;
    OnUndoCellEdit(this, dataCol, EventRowKey(dataRow), byUser, cancel);
}

void TtsCustomDBGrid::DoUndoRowEdit(const plat::Variant& dataRow, bool byUser, bool& cancel)
{
    if (!OnUndoRowEdit)
        return;
    cancel = false;
    OnUndoRowEdit(this, EventRowKey(dataRow), byUser, cancel);
}

void TtsCustomDBGrid::DoUpdateField(int dataCol, const plat::Variant& dataRow, plat::Variant& value, bool& cancel)
{
    if (!OnUpdateField)
        return;
    cancel = false;
    OnUpdateField(this, dataCol, EventRowKey(dataRow), value, cancel);
}

void TtsCustomDBGrid::DoInvalidMaskValue(int dataCol, const plat::Variant& dataRow, bool& accept)
{
    if (!OnInvalidMaskValue)
        return;
    accept = false;
    OnInvalidMaskValue(this, dataCol, EventRowKey(dataRow), accept);
}

void TtsCustomDBGrid::DoInvalidMaskEdit(const std::string& keys, int dataCol, const plat::Variant& dataRow,
                                        bool& accept)
{
    if (!OnInvalidMaskEdit)
        return;
    accept = false;
    OnInvalidMaskEdit(this, keys, dataCol, EventRowKey(dataRow), accept);
}

// ---- The current cell and the rows --------------------------------------------------

void TtsCustomDBGrid::DoCellChanged(int oldCol, int newCol, const plat::Variant& oldRow, const plat::Variant& newRow)
{
    if (OnCellChanged)
        OnCellChanged(this, oldCol, newCol, EventRowKey(oldRow), EventRowKey(newRow));
}

void TtsCustomDBGrid::DoRowChanged(const plat::Variant& oldRow, const plat::Variant& newRow)
{
    if (OnRowChanged && NotLoading())
        OnRowChanged(this, EventRowKey(oldRow), EventRowKey(newRow));
}

void TtsCustomDBGrid::DoDeleteRow(const plat::Variant& dataRow, bool byUser)
{
    if (OnDeleteRow && NotLoading())
        OnDeleteRow(this, dataRow, byUser);
}

void TtsCustomDBGrid::DoInsertRow(const plat::Variant& dataRow, bool byUser)
{
    if (OnInsertRow && NotLoading())
        OnInsertRow(this, dataRow, byUser);
}

// ---- Buttons, spins and clicks ------------------------------------------------------

bool TtsCustomDBGrid::DoClickCell(int dataColDown, const plat::Variant& dataRowDown, int dataColUp,
                                  const plat::Variant& dataRowUp, TtsClickPosition downPos, TtsClickPosition upPos)
{
    if (!OnClickCell)
        return false;
    OnClickCell(this, dataColDown, EventRowKey(dataRowDown), dataColUp, EventRowKey(dataRowUp), downPos, upPos);
    return true;
}

void TtsCustomDBGrid::DoDblClickCell(int dataCol, const plat::Variant& dataRow, TtsClickPosition pos)
{
    if (OnDblClickCell)
        OnDblClickCell(this, dataCol, EventRowKey(dataRow), pos);
}

void TtsCustomDBGrid::DoButtonClick(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonClick)
        OnButtonClick(this, dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoButtonDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonDown)
        OnButtonDown(this, dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoButtonUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonUp)
        OnButtonUp(this, dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoSpinButtonClick(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonClick)
        OnSpinButtonClick(this, dataCol, EventRowKey(dataRow), spinButton);
}

void TtsCustomDBGrid::DoSpinButtonDown(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonDown)
        OnSpinButtonDown(this, dataCol, EventRowKey(dataRow), spinButton);
}

void TtsCustomDBGrid::DoSpinButtonUp(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonUp)
        OnSpinButtonUp(this, dataCol, EventRowKey(dataRow), spinButton);
}

void TtsCustomDBGrid::DoSpinRepeat(int dataCol, const plat::Variant& dataRow, int count, TtsSpinButton spinButton)
{
    if (OnSpinRepeat)
        OnSpinRepeat(this, dataCol, EventRowKey(dataRow), count, spinButton);
}

void TtsCustomDBGrid::DoSpinIncrement(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton,
                                      plat::Variant& value, int& pos, int& len, bool& accept)
{
    if (OnSpinIncrement)
        OnSpinIncrement(this, dataCol, EventRowKey(dataRow), spinButton, value, pos, len, accept);
}

// ---- Drop-downs ---------------------------------------------------------------------

void TtsCustomDBGrid::DoComboInit(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboInit)
        OnComboInit(this, DropDownGrid(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoComboDropDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboDropDown)
        OnComboDropDown(this, DropDownGrid(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoComboRollUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboRollUp)
        OnComboRollUp(this, DropDownGrid(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoComboGetValue(int gridDataCol, const plat::Variant& gridDataRow, int comboDataRow,
                                      plat::Variant& value)
{
    if (OnComboGetValue)
        OnComboGetValue(this, DropDownGrid(), gridDataCol, EventRowKey(gridDataRow), plat::Variant(comboDataRow), value);
}

void TtsCustomDBGrid::DoDateTimeInit(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeInit)
        OnDateTimeInit(this, DropDownDateTimeDef(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoDateTimeDropDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeDropDown)
        OnDateTimeDropDown(this, DropDownDateTimeDef(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoDateTimeRollUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeRollUp)
        OnDateTimeRollUp(this, DropDownDateTimeDef(), dataCol, EventRowKey(dataRow));
}

void TtsCustomDBGrid::DoDateTimeGetValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    if (OnDateTimeGetValue)
        OnDateTimeGetValue(this, DropDownDateTimeDef(), dataCol, EventRowKey(dataRow), value);
}

// ---- Scans and printing -------------------------------------------------------------

void TtsCustomDBGrid::DoScanRecords(bool scanAll, TtsScanState state, int count, bool& cancel)
{
    if (OnScanRecords)
        OnScanRecords(this, scanAll, state, count, cancel);
}

void TtsCustomDBGrid::DoPrintRow(const plat::Variant& dataRow, bool& cancel)
{
    if (OnPrintRow && NotLoading())
        OnPrintRow(this, dataRow, cancel);
}

void TtsCustomDBGrid::DoPrintCell(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (OnPrintCell && NotLoading())
        OnPrintCell(this, dataCol, dataRow, cancel);
}

}  // namespace grid
