// The base grid's input hooks, keyed by record. The base grid reports buttons,
// spins, clicks, drawing and the date-time drop-down by window row; a window row
// shows another record after every scroll, so the bound grid passes the record's
// bookmark instead (OnGetDrawInfo its row key), and remembers the rows of the
// mouse selection by bookmark. Unbound, every hook is the base grid's.
#include "grid/control/common/Guards.h"
#include "grid/control/props/PropSet.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "platform/ui/input/Input.h"

namespace grid {

// ---- The mouse selection's rows -----------------------------------------------------

void TtsCustomDBGrid::SetAnchorRow(int row)
{
    TtsBaseGrid::SetAnchorRow(row);
    if (dataBound_ && dataActive_) {
        dragEndBookmark_ = gridData_->GetRowBookmark(row);
        dragEndPos_ = tsMakeBkmPos(dragEndBookmark_);
    }
}

void TtsCustomDBGrid::RememberRow(int row)
{
    TtsBaseGrid::RememberRow(row);
    if (dataBound_ && dataActive_) {
        ClearMouseRowState();
        mouseRowBookmark_ = gridData_->GetRowBookmark(row);
    }
}

int TtsCustomDBGrid::GetCurrentRowPosition() const
{
    if (!dataBound_ || !dataActive_)
        return TtsBaseGrid::GetCurrentRowPosition();
    return gridData_->BookmarkRow(GetMouseRowBookmark());
}

void TtsCustomDBGrid::SyncRowPosition(int row)
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::SyncRowPosition(row);
        return;
    }
    TtsDatasetPosition position;
    gridData_->SavePosition(position);
    RestorePositionRow(position, row);
}

// A drag given back by Esc leaves the records selected as the press found them,
// also those the edge scroll took past the window; the plain grid toggles its
// rows back to the same end. The current record stays where the drag left it.
void TtsCustomDBGrid::EndRowDragSelect(bool apply)
{
    if (!dataBound_) {
        TtsBaseGrid::EndRowDragSelect(apply);
        return;
    }
    const std::unique_ptr<TtsSavedSelection> pressed = std::move(pressSelection_);
    if (!dataActive_)
        return;
    if (!apply) {
        if (pressed != nullptr && !IsListBoxSingle())
            RestorePressSelection(*pressed);
        plat::ReleaseCapture();
    }
    FlushSelectChanged(true);
}

void TtsCustomDBGrid::RestorePressSelection(const TtsSavedSelection& pressed)
{
    SaveSelectionBits(0);
    recordSelection_->Restore(pressed);
    RepaintToggledSelection(1, gridData_->GetRecordCount());
    if (Row() >= 1 && Row() <= gridData_->GetRecordCount()) {
        if (CurrentRowSelected())
            DrawRowIndicatorSelected(Row());
        else
            RedrawRowBarCell(Row());
    }
}

void TtsCustomDBGrid::ClearMouseRowState()
{
    mouseRowDir_ = 0;
    anchorSide_ = 0;
    prevAnchorSide_ = 0;
}

const std::string& TtsCustomDBGrid::GetMouseRowBookmark() const
{
    return mouseRowBookmark_.empty() ? currentBookmark_ : mouseRowBookmark_;
}

bool TtsCustomDBGrid::IsInsertRowMode() const
{
    return GridMode() == gmEditInsert && !IsNewInsertRow(RowCount() - 1);
}

// A bound grid cannot leave a cell for nothing: without active data there is no
// record to go to, and a new insert row of a dataset that takes no records is none.
bool TtsCustomDBGrid::CanLeaveCell(int displayCol, int displayRow)
{
    const bool base = TtsBaseGrid::CanLeaveCell(displayCol, displayRow);
    if (!dataBound_ || !base)
        return base;
    if (!dataActive_ && !InDesignMode())
        return false;
    return !(IsNewInsertRow(displayRow) && IsReadOnlyDataset());
}

// The record window's count follows the dataset, not the grid's rows.
void TtsCustomDBGrid::RowCountChanged(int oldRows, int newRows)
{
    if (!dataBound_)
        TtsBaseGrid::RowCountChanged(oldRows, newRows);
}

void TtsCustomDBGrid::RowInsertedNotify(const plat::Variant& dataRow, bool byUser)
{
    if (!dataBound_)
        DoInsertRow(plat::Variant(dataRow.AsInteger()), byUser);
}

void TtsCustomDBGrid::RowDeletedNotify(const plat::Variant& dataRow, bool byUser)
{
    if (!dataBound_)
        DoDeleteRow(plat::Variant(dataRow.AsInteger()), byUser);
}

// ---- Clicks, buttons and spins ------------------------------------------------------

bool TtsCustomDBGrid::ClickCell(int downCol, int downRow, int upCol, int upRow, TtsClickPosition downPos,
                                TtsClickPosition upPos)
{
    if (!dataBound_)
        return TtsBaseGrid::ClickCell(downCol, downRow, upCol, upRow, downPos, upPos);
    if (!dataActive_)
        return true;
    // The records under the mouse at the press and at the release, also when the
    // window scrolled in between.
    return DoClickCell(downCol, mouseDownKey_, upCol, mouseUpKey_, downPos, upPos);
}

void TtsCustomDBGrid::DblClickCell(int dataCol, int dataRow)
{
    if (!dataBound_) {
        TtsBaseGrid::DblClickCell(dataCol, dataRow);
        return;
    }
    if (dataActive_)
        DoDblClickCell(dataCol, mouseDownKey_, CellKind(dataCol, dataRow));
}

void TtsCustomDBGrid::ButtonClick(int dataCol, int dataRow) { DoButtonClick(dataCol, EventRowKey(plat::Variant(dataRow))); }

void TtsCustomDBGrid::ButtonDown(int dataCol, int dataRow) { DoButtonDown(dataCol, EventRowKey(plat::Variant(dataRow))); }

void TtsCustomDBGrid::ButtonUp(int dataCol, int dataRow) { DoButtonUp(dataCol, EventRowKey(plat::Variant(dataRow))); }

void TtsCustomDBGrid::SpinButtonClick(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonClick(dataCol, EventRowKey(plat::Variant(dataRow)), spinButton);
}

void TtsCustomDBGrid::SpinButtonDown(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonDown(dataCol, EventRowKey(plat::Variant(dataRow)), spinButton);
}

void TtsCustomDBGrid::SpinButtonUp(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonUp(dataCol, EventRowKey(plat::Variant(dataRow)), spinButton);
}

void TtsCustomDBGrid::SpinRepeat(int dataCol, int dataRow, TtsSpinButton spinButton, int count)
{
    DoSpinRepeat(dataCol, EventRowKey(plat::Variant(dataRow)), count, spinButton);
    if (spinButton != spbNone)
        SpinCell(dataCol, dataRow, spinButton == spbIncrement);
}

void TtsCustomDBGrid::SpinIncrementEvent(int dataCol, int dataRow, bool& accept, int& selLength, int& selStart,
                                         plat::Variant& value, bool increment)
{
    DoSpinIncrement(dataCol, EventRowKey(plat::Variant(dataRow)), increment ? spbIncrement : spbDecrement, value,
                    selStart, selLength, accept);
}

// ---- Drawing ------------------------------------------------------------------------

// The handler reads the fields of the record being drawn; the strategy's active
// record comes back afterwards, also when the handler fails.
void TtsCustomDBGrid::GetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo)
{
    if (!dataBound_ || dataRow == 0) {
        DoGetDrawInfo(dataCol, plat::Variant(dataRow), drawInfo);
        return;
    }
    if (!dataActive_)
        return;
    const TtsActiveRowGuard guard(*gridData_);
    gridData_->SetActiveRecord(dataRow);
    DoGetDrawInfo(dataCol, gridData_->GetRowKey(dataRow), drawInfo);
}

// ---- The date-time drop-down ---------------------------------------------------------

void TtsCustomDBGrid::DateTimeInitEvent(int dataCol)
{
    DoDateTimeInit(dataCol, dataBound_ ? plat::Variant(currentBookmark_) : plat::Variant(CurrentDataRow()));
}

void TtsCustomDBGrid::DateTimeDropDownEvent(int dataCol)
{
    DoDateTimeDropDown(dataCol, dataBound_ ? plat::Variant(currentBookmark_) : plat::Variant(CurrentDataRow()));
}

void TtsCustomDBGrid::DateTimeRollUpEvent(int dataCol)
{
    DoDateTimeRollUp(dataCol, dataBound_ ? plat::Variant(currentBookmark_) : plat::Variant(CurrentDataRow()));
}

void TtsCustomDBGrid::DateTimeGetValueEvent(int dataCol, plat::Variant& value)
{
    DoDateTimeGetValue(dataCol, dataBound_ ? plat::Variant(currentBookmark_) : plat::Variant(CurrentDataRow()), value);
}

// What a typed value waits for is the cell's; otherwise the record's field holds it.
void TtsCustomDBGrid::DateTimeValueOfCell(plat::Variant& value)
{
    const TtsDBCol* col = dataBound_ && dataActive_ ? DBCol(CurrentDataCol()) : nullptr;
    if (col == nullptr || cellEditPending_ || col->FieldWrapper() == nullptr || CurrentDataRow() < 1) {
        const plat::Variant cell = CurrentCellValue();
        value = cell.IsEmptyOrNull() ? cell : plat::Variant(cell.AsDateTime());
        return;
    }
    const TtsActiveRowGuard guard(*gridData_);
    gridData_->SetActiveRecord(CurrentDataRow());
    const plat::Variant field = col->FieldWrapper()->GetAsVariant();
    value = field.IsEmptyOrNull() ? field : plat::Variant(field.AsDateTime());
}

// Each element that names the definition drops it through the set's own write,
// which frees an element left all default.
void TtsCustomDBGrid::ClearRowDateTimeDefs(TtsDateTimeDefComponent* definition)
{
    if (definition == nullptr || rowProps_->Count() == 0)
        return;
    const auto list = rowProps_->ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* element = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        if (element->DateTimeDef() == definition)
            rowProps_->ResetProps(element, {prDateTimeDef}, true);
    }
    ClearRowElementCache();
    ClearRowStates();
}

void TtsCustomDBGrid::ClearCellDateTimeDefs(TtsDateTimeDefComponent* definition)
{
    if (definition == nullptr || cellProps_->Count() == 0)
        return;
    const auto list = cellProps_->ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* element = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        if (element->DateTimeDef() == definition)
            cellProps_->ResetProps(element, {prDateTimeDef}, true);
    }
    InvalidateCellCache();
}

}  // namespace grid
