// Reordering columns. A single move shifts everything the grid keeps by
// display position (map, visible list, widths, selection bits, current
// column) one step at a time; a block move places each selected column in
// turn so that the selection closes up at the target in its old order, and
// the current cell stays on its data column throughout.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/moving/BlockMove.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/VisibleItems.h"

namespace grid {

// Single moves ---------------------------------------------------------------

void TtsBaseGrid::MoveVisibleCol(int from, int to) { visibleCols_->MoveItem(from, to); }

void TtsBaseGrid::MoveColWidth(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= ColCount() || to >= ColCount())
        return;
    {
        const LayoutLock lock(*this);
        const FlagGuard setting(settingColWidth_);
        const int moved = GetColWidths(from);
        const int step = from < to ? 1 : -1;
        for (int d = from; d != to; d += step)
            SetColWidths(d, GetColWidths(d + step));
        SetColWidths(to, moved);
    }
    RecalcFixedAreaWidth();
}

void TtsBaseGrid::MoveColSelection(int from, int to)
{
    if (colSelection_.CountInRange(from, to) > 0)
        colSelection_.Move(from, to);
}

void TtsBaseGrid::MoveCurrentCol(int from, int to)
{
    if (from != to)
        FollowCurrentCell(MovedDisplayPosition(Col(), from, to), Row());
}

void TtsBaseGrid::FollowCurrentCell(int displayCol, int displayRow)
{
    if (displayCol == Col() && displayRow == Row())
        return;
    HideFocus();
    SetCurrentCell(displayCol, displayRow, true);
    ShowFocus();
    CurrentCellChanged();
}

// Block moves ----------------------------------------------------------------

void TtsBaseGrid::PlaceCol(int from, int to, bool withVisible)
{
    if (from == to)
        return;
    colSelection_.Move(from, to);
    MoveDisplayCol(from, to);
    MoveColWidth(from, to);
    if (withVisible)
        MoveVisibleCol(from, to);
}

void TtsBaseGrid::RebuildVisibleCols()
{
    if (!visibleCols_->Explicit())
        return;
    visibleCols_->Materialize(0, 1);
    for (int d = 1; d < ColCount(); ++d)
        if (cols_->Item(DataColnr(d))->Visible())
            visibleCols_->Add(d);
}

void TtsBaseGrid::MoveCols(int fromDisplayCol, int toDisplayCol)
{
    const int from = fromDisplayCol;
    const int to = toDisplayCol;
    if (from == to || from < 1 || to < 1 || from > Cols() || to > Cols())
        return;
    const int currentDataCol = CurrentDataCol();
    const int count = colSelection_.Count();
    // Renumbering the visible list per column costs a pass over it each time;
    // beyond a hundred columns it is made anew once.
    const bool each = count < 100;
    {
        const AtExit rebuild([this, each] {
            if (!each)
                RebuildVisibleCols();
        });
        if (count == 0) {
            PlaceCol(from, to, true);
        } else {
            PlaceSelectedBlock(colSelection_, from, to, Cols(), [this, each](int p, int q) { PlaceCol(p, q, each); });
        }
    }
    if (currentDataCol > 0)
        FollowCurrentCell(DisplayColOf(currentDataCol), Row());
    DoColMoved(count > 0 ? colSelection_.First() : to, std::max(count, 1), true);
    UpdateScrollBars();
    Invalidate();
}

}  // namespace grid
