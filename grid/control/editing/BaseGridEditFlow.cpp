// How an edit of the current cell and its row begins. The editor asks before
// its first change (EditorStartEdit) and reports every change afterwards
// (NoteCellModified); CommitEdit begins an edit for a value put in by the
// program. The row's first edit takes the copy of the row that Esc goes back to.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/store/CellStore.h"

namespace grid {

bool TtsBaseGrid::CanStartCellEdit()
{
    if (cellEditPending_)
        return true;
    bool cancel = false;
    DoStartCellEdit(CurrentDataCol(), plat::Variant(CurrentDataRow()), cancel);
    return !cancel;
}

bool TtsBaseGrid::CanStartRowEdit()
{
    if (rowEditPending_)
        return true;
    bool cancel = false;
    DoStartRowEdit(plat::Variant(CurrentDataRow()), cancel);
    if (!cancel && storeData_ && store_)
        store_->SaveRowToScratch(CurrentDataRow());
    return !cancel;
}

bool TtsBaseGrid::CommitEdit()
{
    if (!CanShowEditor() || !CanStartCellEdit() || !CanStartRowEdit())
        return false;
    cellEditPending_ = true;
    rowEditPending_ = true;
    SetCurrentRowPending(true);
    InvalidateRowCells(Row());
    return true;
}

bool TtsBaseGrid::CommitEditSlot() { return CommitEdit(); }

void TtsBaseGrid::StoreEditedValue(int dataCol, int dataRow, bool byUser)
{
    TtsCurrentCell& current = CurrentCell();
    if (storeData_ && store_ && current.IsEditValueAt(dataCol, dataRow))
        SetStoredValue(dataCol, dataRow, current.GetEditValue(), CellControlType(dataCol, dataRow));
    DoCellEdit(dataCol, plat::Variant(dataRow), byUser);
}

void TtsBaseGrid::NoteCellModified(bool edited, bool byUser, bool fromKeyboard)
{
    // The loads of the grid's construction and first layout are no edits.
    if (!PaintedOnce())
        return;
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1)
        return;
    if (edited) {
        cellEditPending_ = true;
        SetCurrentRowPending(true);
        if (RowBarIndicator() && RowChangedShown(dataRow))
            RedrawRowBarCell(Row());
        if (IsInsertRow(Row())) {
            // The first input into the new row: it stays, and a new empty
            // insert row shows below it.
            if (IsNewInsertRow(Row()))
                CheckInsertRow(false);
            ApplyInsertRowCount(1);
            insertRowFilled_ = true;
        }
        if (!Painting() && (byUser || !IsInsertRow(Row()))) {
            StoreEditedValue(CurrentDataCol(), CurrentDataRow(), byUser);
            if (cellEditPending_)
                rowEditPending_ = true;
        }
    }
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType button = CellButtonType(dataCol, dataRow, style);
    if (fromKeyboard && button == btCombo && style == ddDropDown) {
        if (!ComboExitCheck(false))
            ComboSyncToValue();
    } else if (ComboDropDownVisible()) {
        ComboSyncToValue();
    }
}

}  // namespace grid
