// Esc and Ctrl+Z undo the edit: the current cell's, and the row's with it
// unless an earlier cell of the row was already ended, in which case a second
// Esc undoes the row. With StoreData the row gets back the copy taken when its
// edit began, the ended cells included. An undo of the unfinished new row
// takes the empty insert row below it away again.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/store/CellStore.h"

namespace grid {

bool TtsBaseGrid::UndoCellEdit(bool byUser)
{
    bool cancel = false;
    DoUndoCellEdit(CurrentDataCol(), plat::Variant(CurrentDataRow()), byUser, cancel);
    return !cancel;
}

bool TtsBaseGrid::UndoRowEdit(bool byUser, bool needed)
{
    if (!needed)
        return true;
    bool cancel = false;
    DoUndoRowEdit(plat::Variant(CurrentDataRow()), byUser, cancel);
    if (!cancel && storeData_ && store_)
        store_->RestoreRowFromScratch(CurrentDataRow());
    return !cancel;
}

bool TtsBaseGrid::CanUndoRowEdit(bool cellOnly)
{
    return rowEditPending_ && !(!cellOnly && cellEditPending_ && cellDoneInRow_);
}

bool TtsBaseGrid::UndoingEdit() const { return undoGuard_; }

bool TtsBaseGrid::UndoEdit(bool cellOnly, bool byUser, bool& pending, bool& kept)
{
    const FlagGuard guard(undoGuard_);
    const bool rowUndo = CanUndoRowEdit(cellOnly);
    const bool cellWasPending = cellEditPending_;
    pending = rowUndo || cellWasPending;
    kept = true;
    bool ok = !cellWasPending || UndoCellEdit(byUser);
    if (ok && rowUndo)
        ok = UndoRowEdit(byUser, true);
    if (!ok)
        return false;
    // The editor puts its own text back after a user's undo of its edit;
    // otherwise the value typed is dropped here. A picture cell has no
    // control to put its picture back, so its value always goes here; nor
    // does a row undo that took the row's record away: the text put back
    // would show on the record that took its place, which the next paint loads.
    const bool controlPutsBack =
        byUser && CurrentControlType() != ctPicture && !(rowUndo && UndoReplacedRecord());
    if ((cellWasPending && !controlPutsBack) || (!cellWasPending && rowUndo)) {
        ResetCurrentCell();
        kept = false;
    }
    if (rowUndo) {
        cellEditPending_ = false;
        rowEditPending_ = false;
        cellDoneInRow_ = false;
        currentRowPending_ = false;
        if (IsNewInsertRow(Row() + 1) && !RowChangedBit(CurrentDataRow()) && insertRowFilled_) {
            // The unfinished new row is the last row again.
            insertRowFilled_ = false;
            ApplyInsertRowCount(0);
        }
        InvalidateRowCells(Row());
    } else if (cellWasPending) {
        cellEditPending_ = false;
        InvalidateCell(Col(), Row());
    }
    // The old value stands again as it did when the cell was reached, so the
    // editor next loaded with it, as when a cell scrolled out of view comes
    // back for a key, shows it whole-selected and what is typed replaces it.
    if (cellWasPending)
        ResetEditorSelectMode();
    return true;
}

}  // namespace grid
