#include "grid/control/plain/CustomGridControl.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"

namespace grid {

namespace {

int RowOf(const plat::Variant& dataRow) { return dataRow.AsInteger(); }

}  // namespace

TtsCustomGrid::TtsCustomGrid(plat::TComponent* owner, TtsGridUse use) : TtsBaseGrid(owner, use) {}

std::unique_ptr<TtsCombo> TtsCustomGrid::CreateCombo() { return std::make_unique<TtsCombo>(this); }

std::unique_ptr<TtsBaseGrid> TtsCustomGrid::CreateComboGrid() { return std::make_unique<TtsComboGrid>(nullptr); }

bool TtsCustomGrid::DoClickCell(int dataColDown, const plat::Variant& dataRowDown, int dataColUp,
                                const plat::Variant& dataRowUp, TtsClickPosition downPos, TtsClickPosition upPos)
{
    if (!OnClickCell)
        return false;
    OnClickCell(this, dataColDown, RowOf(dataRowDown), dataColUp, RowOf(dataRowUp), downPos, upPos);
    return true;
}

void TtsCustomGrid::DoButtonClick(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonClick)
        OnButtonClick(this, dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoButtonDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonDown)
        OnButtonDown(this, dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoButtonUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnButtonUp)
        OnButtonUp(this, dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoSpinButtonClick(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonClick)
        OnSpinButtonClick(this, dataCol, RowOf(dataRow), spinButton);
}

void TtsCustomGrid::DoSpinButtonDown(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonDown)
        OnSpinButtonDown(this, dataCol, RowOf(dataRow), spinButton);
}

void TtsCustomGrid::DoSpinButtonUp(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton)
{
    if (OnSpinButtonUp)
        OnSpinButtonUp(this, dataCol, RowOf(dataRow), spinButton);
}

void TtsCustomGrid::DoSpinRepeat(int dataCol, const plat::Variant& dataRow, int count, TtsSpinButton spinButton)
{
    if (OnSpinRepeat)
        OnSpinRepeat(this, dataCol, RowOf(dataRow), count, spinButton);
}

void TtsCustomGrid::DoSpinIncrement(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton,
                                    plat::Variant& value, int& pos, int& len, bool& accept)
{
    if (!OnSpinIncrement)
        return;
    accept = false;
    OnSpinIncrement(this, dataCol, RowOf(dataRow), spinButton, value, pos, len, accept);
}

void TtsCustomGrid::DoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser)
{
    if (OnCellEdit)
        OnCellEdit(this, dataCol, RowOf(dataRow), byUser);
}

void TtsCustomGrid::DoComboDropDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboDropDown)
        OnComboDropDown(this, DropDownGrid(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoComboGetValue(int gridDataCol, const plat::Variant& gridDataRow, int comboDataRow,
                                    plat::Variant& value)
{
    if (OnComboGetValue)
        OnComboGetValue(this, DropDownGrid(), gridDataCol, RowOf(gridDataRow), comboDataRow, value);
}

void TtsCustomGrid::DoComboInit(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboInit)
        OnComboInit(this, DropDownGrid(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoComboRollUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnComboRollUp)
        OnComboRollUp(this, DropDownGrid(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoDateTimeInit(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeInit)
        OnDateTimeInit(this, DropDownDateTimeDef(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoDateTimeDropDown(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeDropDown)
        OnDateTimeDropDown(this, DropDownDateTimeDef(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoDateTimeRollUp(int dataCol, const plat::Variant& dataRow)
{
    if (OnDateTimeRollUp)
        OnDateTimeRollUp(this, DropDownDateTimeDef(), dataCol, RowOf(dataRow));
}

void TtsCustomGrid::DoDateTimeGetValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value)
{
    if (OnDateTimeGetValue)
        OnDateTimeGetValue(this, DropDownDateTimeDef(), dataCol, RowOf(dataRow), value);
}

void TtsCustomGrid::DoDblClickCell(int dataCol, const plat::Variant& dataRow, TtsClickPosition pos)
{
    if (OnDblClickCell)
        OnDblClickCell(this, dataCol, RowOf(dataRow), pos);
}

void TtsCustomGrid::DoEndCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnEndCellEdit)
        return;
    cancel = false;
    OnEndCellEdit(this, dataCol, RowOf(dataRow), cancel);
}

void TtsCustomGrid::DoEndRowEdit(const plat::Variant& dataRow, bool& cancel)
{
    if (!OnEndRowEdit)
        return;
    cancel = false;
    OnEndRowEdit(this, RowOf(dataRow), cancel);
}

void TtsCustomGrid::DoInvalidMaskValue(int dataCol, const plat::Variant& dataRow, bool& accept)
{
    if (!OnInvalidMaskValue)
        return;
    accept = false;
    OnInvalidMaskValue(this, dataCol, RowOf(dataRow), accept);
}

void TtsCustomGrid::DoInvalidMaskEdit(const std::string& keys, int dataCol, const plat::Variant& dataRow,
                                      bool& accept)
{
    if (!OnInvalidMaskEdit)
        return;
    accept = false;
    OnInvalidMaskEdit(this, keys, dataCol, RowOf(dataRow), accept);
}

void TtsCustomGrid::DoCellChanged(int oldCol, int newCol, const plat::Variant& oldRow, const plat::Variant& newRow)
{
    if (OnCellChanged && NotLoading())
        OnCellChanged(this, oldCol, newCol, RowOf(oldRow), RowOf(newRow));
}

void TtsCustomGrid::DoRowChanged(const plat::Variant& oldRow, const plat::Variant& newRow)
{
    if (OnRowChanged && NotLoading())
        OnRowChanged(this, RowOf(oldRow), RowOf(newRow));
}

void TtsCustomGrid::DoRowLoaded(const plat::Variant& dataRow)
{
    if (OnRowLoaded)
        OnRowLoaded(this, RowOf(dataRow));
}

void TtsCustomGrid::DoStartCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnStartCellEdit)
        return;
    cancel = false;
    OnStartCellEdit(this, dataCol, RowOf(dataRow), cancel);
}

void TtsCustomGrid::DoStartRowEdit(const plat::Variant& dataRow, bool& cancel)
{
    if (!OnStartRowEdit)
        return;
    cancel = false;
    OnStartRowEdit(this, RowOf(dataRow), cancel);
}

void TtsCustomGrid::DoUndoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser, bool& cancel)
{
    if (!OnUndoCellEdit)
        return;
    cancel = false;
    OnUndoCellEdit(this, dataCol, RowOf(dataRow), byUser, cancel);
}

void TtsCustomGrid::DoUndoRowEdit(const plat::Variant& dataRow, bool byUser, bool& cancel)
{
    if (!OnUndoRowEdit)
        return;
    cancel = false;
    OnUndoRowEdit(this, RowOf(dataRow), byUser, cancel);
}

void TtsCustomGrid::DoShowEditor(int dataCol, const plat::Variant& dataRow, bool& cancel)
{
    if (!OnShowEditor)
        return;
    cancel = false;
    OnShowEditor(this, dataCol, RowOf(dataRow), cancel);
}

void TtsCustomGrid::DoPrintRow(int dataRow, bool& cancel)
{
    if (!OnPrintRow || !NotLoading())
        return;
    cancel = false;
    OnPrintRow(this, dataRow, cancel);
}

void TtsCustomGrid::DoPrintCell(int dataCol, int dataRow, bool& cancel)
{
    if (!OnPrintCell || !NotLoading())
        return;
    cancel = false;
    OnPrintCell(this, dataCol, dataRow, cancel);
}

void TtsCustomGrid::DoGetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo)
{
    if (OnGetDrawInfo)
        OnGetDrawInfo(this, dataCol, dataRow, drawInfo);
}

void TtsCustomGrid::GetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo)
{
    DoGetDrawInfo(dataCol, dataRow, drawInfo);
}

bool TtsCustomGrid::PaintCellCustom(const TtsCellDrawRecord& record, const plat::TRect& rect, bool selected)
{
    if (!OnPaintCell || record.DisplayCol < 1)
        return false;
    bool cancel = false;
    DoPaintCell(record.DataCol, record.DataRow, rect, CellDrawState(record.DisplayCol, record.DisplayRow), cancel);
    if (!cancel)
        return cancel;
    // The handler drew the content; what the grid draws around it takes the
    // cell's own attributes, which the record was built without.
    TtsCellDrawRecord full = record;
    CompleteDrawRecord(full, selected);
    if (full.DisplayRow >= 1) {
        PaintCellBackground(full, selected);
        PaintFocusIfNeeded(full.DisplayCol, full.DisplayRow);
        PaintButtonPart(full, selected);
    } else {
        PaintHeadingDecorations(Canvas(), full);
    }
    return cancel;
}

void TtsCustomGrid::DoComboCellLoaded(TtsBaseGrid* combo, int dataCol, int dataRow, plat::Variant& value)
{
    if (OnComboCellLoaded)
        OnComboCellLoaded(this, combo, dataCol, dataRow, value);
}

void TtsCustomGrid::DoTopLeftChanged(int oldCol, int oldRow, int newCol, int newRow, bool byUser)
{
    if (OnTopLeftChanged && NotLoading())
        OnTopLeftChanged(this, oldCol, oldRow, newCol, newRow, byUser);
}

void TtsCustomGrid::DoPaintCell(int dataCol, int dataRow, const plat::TRect& rect, TtsPaintCellState state,
                                bool& cancel)
{
    if (!OnPaintCell)
        return;
    cancel = false;
    OnPaintCell(this, dataCol, dataRow, rect, state, cancel);
}

void TtsCustomGrid::DoCellLoaded(int dataCol, int dataRow, plat::Variant& value)
{
    if (!OnCellLoaded)
        return;
    struct Within {
        bool& flag;
        bool before;
        ~Within() { flag = before; }
    } within{inCellLoaded_, inCellLoaded_};
    inCellLoaded_ = true;
    OnCellLoaded(this, dataCol, dataRow, value);
}

void TtsCustomGrid::DoDeleteRow(int dataRow, bool byUser)
{
    if (OnDeleteRow && NotLoading())
        OnDeleteRow(this, dataRow, byUser);
}

void TtsCustomGrid::DoInsertRow(int dataRow, bool byUser)
{
    if (OnInsertRow && NotLoading())
        OnInsertRow(this, dataRow, byUser);
}

void TtsCustomGrid::TopLeftChangedNotify(int oldLeftCol, int oldTopRow, bool byUser, int newTopRow, int newLeftCol)
{
    if (oldLeftCol != newLeftCol || oldTopRow != newTopRow)
        DoTopLeftChanged(oldLeftCol, oldTopRow, newLeftCol, newTopRow, byUser);
}

void TtsCustomGrid::RowInsertedNotify(const plat::Variant& dataRow, bool byUser) { DoInsertRow(RowOf(dataRow), byUser); }

void TtsCustomGrid::RowDeletedNotify(const plat::Variant& dataRow, bool byUser) { DoDeleteRow(RowOf(dataRow), byUser); }

}  // namespace grid
