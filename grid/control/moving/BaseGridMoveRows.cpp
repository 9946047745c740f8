// Reordering rows, the twin of reordering columns: the display map first
// becomes explicit, the insert row of gmEditInsert stays last and is never
// moved, and the current cell stays on its data row.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/moving/BlockMove.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"

namespace grid {

// Single moves ---------------------------------------------------------------

void TtsBaseGrid::MoveVisibleRow(int from, int to) { visibleRows_->MoveItem(from, to); }

void TtsBaseGrid::MoveRowHeight(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= RowCount() || to >= RowCount())
        return;
    {
        const LayoutLock lock(*this);
        const FlagGuard setting(settingRowHeight_);
        const int moved = GetRowHeights(from);
        const int step = from < to ? 1 : -1;
        for (int d = from; d != to; d += step)
            SetRowHeights(d, GetRowHeights(d + step));
        SetRowHeights(to, moved);
    }
    RecalcFixedAreaHeight();
}

void TtsBaseGrid::MoveRowSelection(int from, int to)
{
    if (rowSelection_.CountInRange(from, to) > 0)
        rowSelection_.Move(from, to);
}

void TtsBaseGrid::MoveCurrentRow(int from, int to)
{
    if (from != to)
        FollowCurrentCell(Col(), MovedDisplayPosition(Row(), from, to));
}

// Block moves ----------------------------------------------------------------

void TtsBaseGrid::PlaceRow(int from, int to, bool withVisible)
{
    if (from == to)
        return;
    rowSelection_.Move(from, to);
    MoveDisplayRow(from, to);
    MoveRowHeight(from, to);
    if (withVisible)
        MoveVisibleRow(from, to);
}

void TtsBaseGrid::RebuildVisibleRows()
{
    if (!visibleRows_->Explicit())
        return;
    visibleRows_->Materialize(0, 1);
    for (int d = 1; d < RowCount(); ++d)
        if (IsInsertRow(d) || GetRowVisible(DataRownr(d)))
            visibleRows_->Add(d);
}

void TtsBaseGrid::MoveRows(int fromDisplayRow, int toDisplayRow)
{
    const int from = fromDisplayRow;
    // The insert row, empty or while the new row is being filled, stays last:
    // it is no target (the row above it is) and never moves.
    const bool insertRowLast = IsInsertRow(RowCount() - 1);
    const int lastDataRow = insertRowLast ? RowCount() - 2 : RowCount() - 1;
    const int to = std::min(toDisplayRow, lastDataRow);
    if (from == to || from < 1 || to < 1 || from > lastDataRow)
        return;
    if (insertRowLast && rowSelection_.IsSelected(RowCount() - 1)) {
        const LayoutLock lock(*this);
        RemoveRowsFromSelection(RowCount() - 1, RowCount() - 1);
    }
    const int currentDataRow = CurrentDataRow();
    const bool currentIsInsertRow = IsInsertRow(Row());
    const int count = rowSelection_.Count();
    const bool each = count < 100;
    {
        const AtExit rebuild([this, each] {
            if (!each)
                RebuildVisibleRows();
        });
        if (count == 0) {
            PlaceRow(from, to, true);
        } else {
            PlaceSelectedBlock(rowSelection_, from, to, lastDataRow, [this, each](int p, int q) { PlaceRow(p, q, each); });
        }
    }
    if (currentDataRow > 0 && !currentIsInsertRow)
        FollowCurrentCell(Col(), DisplayRowOf(currentDataRow));
    DoRowMoved(count > 0 ? rowSelection_.First() : to, std::max(count, 1), true);
    UpdateScrollBars();
    Invalidate();
}

}  // namespace grid
