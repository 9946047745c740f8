// The move drag of columns and rows: from the press on a heading (row-bar
// cell) the marker, a two-pixel bar inverted on the window, shows where the
// moved items will land; the release moves them there unless they were
// dropped inside their own block, and Esc leaves everything as it was.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

// The drag ---------------------------------------------------------------------

void TtsBaseGrid::BeginColMove(int displayCol) { BeginMoveOf(false, displayCol); }

void TtsBaseGrid::BeginRowMove(int displayRow) { BeginMoveOf(true, displayRow); }

void TtsBaseGrid::SetColMoveTarget(int displayCol, bool farEnd) { SetMoveTargetOf(false, displayCol, farEnd); }

void TtsBaseGrid::SetRowMoveTarget(int displayRow, bool farEnd) { SetMoveTargetOf(true, displayRow, farEnd); }

void TtsBaseGrid::EndColMove(bool apply) { EndMoveOf(false, apply); }

void TtsBaseGrid::EndRowMove(bool apply) { EndMoveOf(true, apply); }

void TtsBaseGrid::BeginMoveOf(bool rows, int position)
{
    HideCellEditor();
    HideFocus();
    plat::ShowCursor(this, plat::crDrag);
    Update();
    SetMouseStatus(rows ? msRowMove : msColMove);
    moveSource_ = position;
    moveTarget_ = position;
    colMarkerDrawn_ = false;
    rowMarkerDrawn_ = false;
    colAtFarEnd_ = false;
    rowAtFarEnd_ = false;
    colFarEndDrawn_ = false;
    rowFarEndDrawn_ = false;
    DrawMoveMarkerOf(rows);
}

void TtsBaseGrid::DragMoveOf(bool rows, int x, int y, TGridCoord cell)
{
    int row = cell.Y;
    int col = cell.X;
    if (rows ? DragRowTarget(x, y, row, col) : DragColTarget(x, y, row, col))
        return;
    const int target = rows ? RowMoveTargetAt(y) : ColMoveTargetAt(x);
    const int nearEdge = rows ? RowTop(target) : ColLeft(target);
    const bool last = target == (rows ? LastRowMoveTarget() : LastColMoveTarget());
    SetMoveTargetOf(rows, target, last && nearEdge >= 0 && (rows ? y : x) >= nearEdge);
}

int TtsBaseGrid::LastColMoveTarget() const
{
    int last = Cols();
    while (last > 1 && !FocusableCol(last))
        --last;
    return std::max(last, 1);
}

// The insert row of gmEditInsert, empty or being filled, is never a target.
int TtsBaseGrid::LastRowMoveTarget() const
{
    int last = IsInsertRow(RowCount() - 1) ? RowCount() - 2 : RowCount() - 1;
    while (last > 1 && !FocusableRow(last))
        --last;
    return std::max(last, 1);
}

int TtsBaseGrid::ColMoveTargetAt(int x) const
{
    const int firstScrollable = std::max(FirstVisibleScrollCol(), 1);
    int target = XToCol(x);
    if (target < 0)
        target = LastVisibleCol();
    if (x < FixedAreaWidth() || target < firstScrollable)
        target = firstScrollable;
    return std::clamp(target, 1, LastColMoveTarget());
}

// The insert row and the heading are never targets.
int TtsBaseGrid::RowMoveTargetAt(int y) const
{
    const int firstScrollable = std::max(FirstVisibleScrollRow(), 1);
    int target = YToRow(y);
    if (target < 0)
        target = LastVisibleRow();
    if (y < FixedAreaHeight() || target < firstScrollable)
        target = firstScrollable;
    return std::clamp(target, 1, LastRowMoveTarget());
}

void TtsBaseGrid::SetMoveTargetOf(bool rows, int position, bool farEnd)
{
    bool& atFarEnd = rows ? rowAtFarEnd_ : colAtFarEnd_;
    const bool far = farEnd && position == (rows ? LastRowMoveTarget() : LastColMoveTarget());
    if (position == moveTarget_ && far == atFarEnd) {
        if (!MarkerDrawnFlag(rows, far))
            DrawMoveMarkerOf(rows);
        return;
    }
    RemoveMoveMarkerOf(rows);
    moveTarget_ = position;
    atFarEnd = far;
    DrawMoveMarkerOf(rows);
}

bool& TtsBaseGrid::MarkerDrawnFlag(bool rows, bool farEnd)
{
    if (rows)
        return farEnd ? rowFarEndDrawn_ : rowMarkerDrawn_;
    return farEnd ? colFarEndDrawn_ : colMarkerDrawn_;
}

void TtsBaseGrid::RemoveMoveMarkerOf(bool rows)
{
    bool& atFarEnd = rows ? rowAtFarEnd_ : colAtFarEnd_;
    const bool kept = atFarEnd;
    for (const bool far : {false, true}) {
        atFarEnd = far;
        if (MarkerDrawnFlag(rows, far))
            DrawMoveMarkerOf(rows);
    }
    atFarEnd = kept;
}

bool TtsBaseGrid::DroppedInsideBlock(bool rows) const
{
    const int low = std::min(moveSource_, moveTarget_);
    const int high = std::max(moveSource_, moveTarget_);
    if (rows)
        return rowSelection_.Count() > 0 && AllRowsSelected(low, high);
    return colSelection_.Count() > 0 && AllColsSelected(low, high);
}

void TtsBaseGrid::EndMoveOf(bool rows, bool apply)
{
    RemoveMoveMarkerOf(rows);
    const bool moves = apply && !DroppedInsideBlock(rows);
    if (moves && rows) {
        // The current cell stays on its data row.
        MoveRows(moveSource_, moveTarget_);
    } else if (moves) {
        MoveCols(moveSource_, moveTarget_);
        if (moveTarget_ != Col() && Row() >= 1 && Row() < RowCount())
            SetCurrentCell(moveTarget_, Row(), true, false);
    }
    ShowCellEditor();
    ShowFocus();
    if (moves) {
        Update();
        CurrentCellChanged();
    }
    plat::ReleaseCapture();
    SetMouseStatus(msNormal);
    UpdateGridStatus();
}

// The marker -------------------------------------------------------------------

plat::TRect TtsBaseGrid::MarkerRectOf(bool rows) const
{
    const int target = moveTarget_;
    const int count = rows ? RowCount() : ColCount();
    if (!HandleAllocated() || target == moveSource_ || target < 1 || target >= count || DroppedInsideBlock(rows))
        return {};
    const int fixed = rows ? FixedRows() : FixedCols();
    const int first = rows ? TopRow() : LeftCol();
    const int lastShown = rows ? LastVisibleRow() : LastVisibleCol();
    if (target >= fixed && (target < first || target > lastShown))
        return {};
    const int start = rows ? RowTop(target) : ColLeft(target);
    if (start < 0)
        return {};
    const int size = rows ? GetRowHeights(target) : GetColWidths(target);
    const int at = moveSource_ < target ? start + size - 2 : start;
    // Across the rows (columns) shown, up to the end of the last one when all are.
    int across = rows ? ClientWidth() : ClientHeight();
    if (!rows && LastVisibleRow() >= RowCount() - 1)
        across = std::min(across, DataBottom());
    const int lastCol = ColCount() - 1;
    if (rows && LastVisibleCol() >= lastCol && ColLeft(lastCol) >= 0)
        across = std::min(across, ColLeft(lastCol) + GetColWidths(lastCol));
    const int extent = rows ? ClientHeight() : ClientWidth();
    const int low = std::max(at, 0);
    const int high = std::min(at + 2, extent);
    if (high <= low || across <= 0)
        return {};
    return rows ? plat::Rect(0, low, across, high) : plat::Rect(low, 0, high, across);
}

void TtsBaseGrid::DrawMoveMarkerOf(bool rows)
{
    const bool far = rows ? rowAtFarEnd_ : colAtFarEnd_;
    bool& drawn = MarkerDrawnFlag(rows, far);
    plat::TRect& rect = rows ? rowMarkerRect_ : colMarkerRect_;
    if (!drawn) {
        rect = MarkerRectOf(rows);
        if (rect.IsEmpty())
            return;
    }
    Canvas().PatBlt(rect, plat::DSTINVERT);
    drawn = !drawn;
}

}  // namespace grid
