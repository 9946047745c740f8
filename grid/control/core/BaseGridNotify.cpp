// The notices that every move of the current cell and every change of the grid
// or mouse status end with. Each compares with the value last reported, so that
// an operation reports a change once, after it is complete, however many steps
// it took; a move fires the column, then the row, then the cell notice.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

namespace grid {

// Mode predicates.

bool TtsBaseGrid::EditModeActive() const
{
    return (gridMode_ == gmEdit || gridMode_ == gmEditInsert) && gridStatus_ == grNormal;
}

bool TtsBaseGrid::SkipReadOnlyActive() const { return !InDesignMode() && skipReadOnly_ && gridMode_ != gmListBox; }

void TtsBaseGrid::CellLoadLock(bool unlock)
{
    cellLoadLock_ = unlock ? std::max(0, cellLoadLock_ - 1) : cellLoadLock_ + 1;
}

// Current-cell change notices.

void TtsBaseGrid::CurrentCellChanged()
{
    // A list or picker open for the cell left goes with it: the program moves
    // the current cell too (a row or column made read-only moves it on), and an
    // entry taken from a list left open went into the cell reached.
    if (DropDownVisible() && (DropDownDataCol() != CurrentDataCol() || DropDownDataRow() != CurrentDataRow()))
        CloseDropDown(false);
    int oldCol = 0;
    plat::Variant oldRow;
    const bool colChanged = CheckColChanged(oldCol);
    const bool rowChanged = CheckRowChanged(oldRow);
    if (!colChanged && !rowChanged)
        return;
    // The loaded list, date-time state and search text belong to the cell left.
    ReleaseCombo(false);
    ResetDateTimeState();
    ClearComboSearch();
    NotifyCellChanged(oldCol, oldRow);
}

bool TtsBaseGrid::CheckColChanged(int& oldCol)
{
    oldCol = notifiedDataCol_;
    const int current = CurrentDataCol();
    if (current == notifiedDataCol_)
        return false;
    notifiedDataCol_ = current;
    DoColChanged(oldCol, current);
    return true;
}

bool TtsBaseGrid::CheckRowChanged(plat::Variant& oldRow)
{
    oldRow = plat::Variant(notifiedDataRow_);
    const int current = CurrentDataRow();
    if (current == notifiedDataRow_)
        return false;
    notifiedDataRow_ = current;
    DoRowChanged(oldRow, plat::Variant(current));
    return true;
}

void TtsBaseGrid::NotifyCellChanged(int oldCol, const plat::Variant& oldRow)
{
    DoCellChanged(oldCol, CurrentDataCol(), oldRow, plat::Variant(CurrentDataRow()));
}

// Status notices.

void TtsBaseGrid::UpdateGridStatus()
{
    if (gridStatus_ == reportedGridStatus_)
        return;
    // A selection takes the place of the edit: what was typed into the
    // current cell goes; an open edit stays for its own end or undo.
    if (gridStatus_ != grNormal) {
        ResetCurrentCell();
        SetEditing(alwaysShowEditor_, false, editorSelectMode_);
        ResetEditorSelectMode();
    }
    const TtsGridStatus old = reportedGridStatus_;
    reportedGridStatus_ = gridStatus_;
    DoGridStatusChanged(old, gridStatus_);
}

void TtsBaseGrid::SetMouseStatus(TtsMouseStatus status)
{
    mouseStatus_ = status;
    UpdateMouseStatus();
}

void TtsBaseGrid::UpdateMouseStatus()
{
    if (mouseStatus_ == reportedMouseStatus_)
        return;
    // A selection drag changes the current cell's look while it edits.
    if (EditModeActive() && mouseStatus_ >= msRowSelect && mouseStatus_ <= msAllRowSelect)
        InvalidateCell(Col(), Row());
    const TtsMouseStatus old = reportedMouseStatus_;
    reportedMouseStatus_ = mouseStatus_;
    DoMouseStatusChanged(old, mouseStatus_);
}

}  // namespace grid
