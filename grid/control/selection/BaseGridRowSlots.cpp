// The row-selection operations a press on the row bar, a key or the program
// calls, and the rule that keeps a single-select list box's current row
// selected.
//
// They are virtual: the data-aware grid keeps its selection per record and
// replaces them, so each keeps to its contract exactly: the rows whose state
// changes are repainted at once, the current row moves with its row-bar
// cell and indicator redrawn, and the change notices end the operation.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::ExtendRowSelectionTo(int displayRow, bool& cancelled)
{
    cancelled = false;
    if (IsNewInsertRow(displayRow))
        return;
    if (RememberedRowSelected()) {
        const int start = GetCurrentRowPosition();
        const int low = std::min(start, displayRow);
        const int high = std::max(start, displayRow);
        WithSelectionLock([&] {
            DeselectRowsOutside(low, high, false);
            ChangeRowsSelected(start, displayRow, true);
        });
        SyncRowPosition(displayRow);
    } else {
        WithSelectionLock([this] {
            PaintRowsSelected(1, RowCount() - 1, false);
            ClearRowSelection();
        });
        const int oldRow = Row();
        MoveCurrentCell(Col(), displayRow, true, false);
        RedrawRowBarCell(oldRow);
        CurrentCellChanged();
    }
    if (rowSelection_.Count() > 0)
        gridStatus_ = grRowSelect;
}

void TtsBaseGrid::ExtendRowSelectionKeyTo(int displayRow, bool& cancelled)
{
    cancelled = false;
    if (IsNewInsertRow(displayRow))
        return;
    const int start = GetCurrentRowPosition();
    const bool add = RememberedRowSelected();
    WithSelectionLock([&] { ChangeRowsSelected(start, displayRow, add); });
    const int oldRow = Row();
    SetCurrentCell(Col(), displayRow, true, false);
    RedrawRowBarCell(oldRow);
    if (rowSelection_.IsSelected(displayRow))
        DrawRowIndicatorSelected(displayRow);
    else
        DrawRowIndicator(displayRow);
    RememberRow(displayRow);
    CurrentCellChanged();
}

void TtsBaseGrid::SelectOnlyRow(int displayRow, bool noRepaint)
{
    if (Rows() < 1)
        return;
    if (displayRow < 1 || displayRow > RowCount() - 1)
        displayRow = 1;
    const int oldRow = Row();
    if (noRepaint) {
        DeselectRowsOutside(displayRow, displayRow, true);
        AddRowsToSelection(displayRow, displayRow);
        SetCurrentCell(Col(), displayRow, false, false);
        InvalidateCell(0, oldRow);
        InvalidateCell(0, displayRow);
        InvalidateRowCells(displayRow);
    } else {
        WithSelectionLock([&] {
            DeselectRowsOutside(displayRow, displayRow, false);
            ChangeRowsSelected(displayRow, displayRow, true);
        });
        SetCurrentCell(Col(), displayRow, true, false);
        RedrawRowBarCell(oldRow);
        DrawRowIndicatorSelected(displayRow);
    }
    SetAnchorRow(Row());
    CurrentCellChanged();
}

void TtsBaseGrid::ToggleRowSelection(int displayRow)
{
    if (gridStatus_ == grCellSelect) {
        // The range goes first, so that the row alone is selected after it.
        const int oldRow = Row();
        SetCurrentCell(Col(), displayRow, true, false);
        RedrawRowBarCell(oldRow);
        SetSelectionMode({grCellSelect}, false);
        FlushSelectChanged(true);
    }
    SelectOnlyRow(displayRow, false);
}

void TtsBaseGrid::SelectCurrentRow(bool noRepaint)
{
    if (!IsListBoxSingle() || Rows() < 1)
        return;
    if (rowSelection_.Count() == 0 || !rowSelection_.IsSelected(GetCurrentRowPosition()))
        SelectOnlyRow(GetCurrentRowPosition(), noRepaint);
}

}  // namespace grid
