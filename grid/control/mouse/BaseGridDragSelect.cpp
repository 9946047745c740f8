// Dragging a selection with the left button held: whole rows, whole columns
// or a cell range follow the pointer from the current cell, the fixed end; a
// release keeps the selection, Esc gives back what the press found.
#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

void TtsBaseGrid::DragEndMoves(int current, int end, int target, const std::function<void(int, int)>& toggle)
{
    // What a drag end e covers: the items from next to the current one up to e.
    if (end == target)
        return;
    if (end > current && target > current) {
        toggle(std::min(end, target) + 1, std::max(end, target));
    } else if (end < current && target < current) {
        toggle(std::min(end, target), std::max(end, target) - 1);
    } else {
        if (end > current)
            toggle(current + 1, end);
        else if (end < current)
            toggle(end, current - 1);
        if (target > current)
            toggle(current + 1, target);
        else if (target < current)
            toggle(target, current - 1);
    }
}

void TtsBaseGrid::DragRowEndTo(int target)
{
    DragEndMoves(Row(), AnchorRow(), target, [this](int a, int b) { ToggleRowsShown(a, b); });
    SetAnchorRow(target);
}

void TtsBaseGrid::ToggleRowsShown(int from, int to)
{
    if (from > to)
        std::swap(from, to);
    PaintRowsSelection(from, to, false);
    ToggleRowRangeSelection(from, to);
}

void TtsBaseGrid::ToggleColsShown(int from, int to)
{
    if (from > to)
        std::swap(from, to);
    PaintColRangeSelection(from, to, false);
    ToggleColRangeSelection(from, to);
}

int TtsBaseGrid::FirstDragRow() const
{
    const int first = NextFocusableRow(0, true, false, true);
    return first < 1 ? 1 : first;
}

int TtsBaseGrid::FirstDragCol() const
{
    const int first = NextFocusableCol(0, true, false);
    return first < 1 ? 1 : first;
}

void TtsBaseGrid::DragRowsMove(int x, int y, TGridCoord cell)
{
    pointerInside_ = HandleAllocated() && x >= 0 && x < ClientWidth() && y >= FixedAreaHeight() && y < ClientHeight();
    int row = std::min(cell.Y, RowCount() - 1);
    int col = cell.X;
    if (DragRowTarget(x, y, row, col))
        return;
    if (droppedDown_)
        return;
    DragRowsOnto(row);
}

void TtsBaseGrid::DragRowsOnto(int row)
{
    const int compared = CompareWithCurrentRow(row);
    if (compared > 0)
        DragSelectRowsTo(row);
    else if (compared < 0)
        DragToggleRowsTo(row);
    else
        DragShrinkRowsTo(row);
}

// The single selection moves with the drag end onto a new current row.
void TtsBaseGrid::MoveSingleRowSelection(int newRow)
{
    const int end = AnchorRow();
    if (RowSelection().IsSelected(end)) {
        PaintRowsSelection(end, end, false);
        RemoveRowsFromSelection(end, end);
    }
    RedrawRowBarCell(end);
    MoveCurrentCell(Col(), newRow, true, false);
    if (!(IsComboGrid() && !pointerInside_) && !RowSelection().IsSelected(newRow)) {
        PaintRowsSelection(newRow, newRow, false);
        AddRowsToSelection(newRow, newRow);
    }
    SetAnchorRow(newRow);
}

void TtsBaseGrid::DragSelectRowsTo(int displayRow)
{
    int target = displayRow;
    if (GridMode() == gmEditInsert && IsInsertRow(target))
        --target;
    target = std::max(target, FirstDragRow());
    const int lastShown = LastVisibleRow();
    if (lastShown >= 1 && lastShown < FixedRows())
        target = std::min(target, lastShown);
    if (target == AnchorRow())
        return;
    const AtExit report([this] { ReportPressChanges(); });
    if (RowSelectMode() == rsMulti) {
        DragRowEndTo(target);
    } else if (RowSelectMode() == rsSingle) {
        const int last = LastFocusableDataRow();
        if (AnchorRow() < last)
            MoveSingleRowSelection(std::min(target, last));
    }
}

void TtsBaseGrid::DragToggleRowsTo(int displayRow)
{
    const int target = std::max(displayRow, FirstDragRow());
    if (target == AnchorRow())
        return;
    const AtExit report([this] { ReportPressChanges(); });
    if (RowSelectMode() == rsMulti) {
        DragRowEndTo(target);
    } else if (RowSelectMode() == rsSingle) {
        if (AnchorRow() > FirstDragRow())
            MoveSingleRowSelection(std::max(target, 1));
        else if (IsComboGrid() && !pointerInside_)
            DragShrinkRowsTo(AnchorRow());
    }
}

void TtsBaseGrid::DragShrinkRowsTo(int displayRow)
{
    const int target = std::max(displayRow, FirstDragRow());
    const int end = AnchorRow();
    if (end != target) {
        DragRowEndTo(target);
    } else if (IsComboGrid() && RowSelectMode() == rsSingle &&
               RowSelection().IsSelected(target) != pointerInside_) {
        ToggleRowsShown(target, target);
    }
    FlushSelectChanged(true);
}

void TtsBaseGrid::EndRowDragSelect(bool apply)
{
    if (!apply) {
        if (!IsListBoxSingle())
            ToggleRowsShown(Row(), AnchorRow());
        plat::ReleaseCapture();
    }
    FlushSelectChanged(true);
}

void TtsBaseGrid::DragColsMove(int x, int y, TGridCoord cell)
{
    int row = cell.Y;
    int col = cell.X;
    if (DragColTarget(x, y, row, col))
        return;
    if (col > Col())
        DragSelectColsTo(col);
    else if (col < Col())
        DragSelectColsBack(col);
    else
        DragSelectColsOne(col);
}

void TtsBaseGrid::DragColEndTo(int target)
{
    target = std::max(target, FirstDragCol());
    const int lastShown = LastVisibleCol();
    if (lastShown >= 1 && lastShown < FixedCols())
        target = std::min(target, lastShown);
    if (target != dragEndCol_) {
        DragEndMoves(Col(), dragEndCol_, target, [this](int a, int b) { ToggleColsShown(a, b); });
        dragEndCol_ = target;
    }
    FlushSelectChanged(true);
}

void TtsBaseGrid::DragSelectColsTo(int displayCol) { DragColEndTo(displayCol); }

void TtsBaseGrid::DragSelectColsBack(int displayCol) { DragColEndTo(displayCol); }

void TtsBaseGrid::DragSelectColsOne(int displayCol) { DragColEndTo(displayCol); }

void TtsBaseGrid::EndColDragSelect(bool apply)
{
    if (!apply) {
        ToggleColsShown(Col(), dragEndCol_);
        plat::ReleaseCapture();
    }
    FlushSelectChanged(true);
}

TGridCoord TtsBaseGrid::ClampedRangeCell(int x, int y) const
{
    TGridCoord cell = XYToCell(x, y);
    const int lastCol = LastVisibleCol();
    const int lastRow = LastVisibleRow();
    if (cell.X < 0 || (lastCol > 0 && x >= CellRect(lastCol, 0).Right))
        cell.X = x < 0 ? 0 : lastCol;
    if (cell.Y < 0 || (lastRow > 0 && y >= CellRect(0, lastRow).Bottom))
        cell.Y = y < 0 ? 0 : lastRow;
    return cell;
}

void TtsBaseGrid::DragCellsMove(int x, int y)
{
    const TGridCoord cell = ClampedRangeCell(x, y);
    int row = cell.Y;
    int col = cell.X;
    if (DragColTarget(x, y, row, col) || DragRowTarget(x, y, row, col))
        return;
    AddDirtyCells(col, row);
    FlushSelectChanged(true);
}

void TtsBaseGrid::EndCellDragSelect(bool apply)
{
    if (!apply) {
        SetSelectionMode({grCellSelect}, false);
        plat::ReleaseCapture();
    }
    FlushSelectChanged(true);
}

}  // namespace grid
