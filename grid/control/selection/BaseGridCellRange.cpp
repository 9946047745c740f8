// The rectangular cell range: started at a cell (its anchor), extended from
// the anchor to another cell, cleared, and kept inside the grid when columns
// or rows go away or are hidden.
//
// The range is kept in display positions, all zero for none. The part of it
// on screen was last painted as the previous selection rectangle, so that an
// extension repaints only the strips that enter or leave it.
#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"

namespace grid {

namespace {

constexpr TGridRect NoRange{0, 0, 0, 0};
constexpr TGridRect NothingPainted{0, 0, -1, -1};

}  // namespace

void TtsBaseGrid::ClearCellRange()
{
    MarkSelectChanged(stCellSelect);
    cellRange_ = NoRange;
    cellAnchor_ = NoRange;
    SetPreviousSelectionRect(NothingPainted);
    if (gridStatus_ == grCellSelect)
        gridStatus_ = grNormal;
}

void TtsBaseGrid::StartCellSelect(int& displayCol, int displayRow, int editorSelect, int preferredCol)
{
    const int oldRow = Row();
    const AtExit notices([this, oldRow] {
        if (Row() != oldRow)
            RedrawRowBarCell(oldRow);
        CurrentCellChanged();
    });
    HideFocus();
    SetCurrentCell(displayCol, displayRow, true, false);
    if (editorSelect != 3)
        SetEditorSelectMode(editorSelect);
    SetSelectionMode({}, true);
    DrawRowIndicator(displayRow);
    if (preferredCol == -1 || preferredCol == displayCol)
        return;
    const int dataCol = DataColnr(preferredCol);
    if (CellIsReadOnly(dataCol, DataRownr(displayRow)) && GridCols().Item(dataCol)->ReadOnly())
        return;
    SetCurrentCell(preferredCol, displayRow, true, false);
    displayCol = preferredCol;
}

void TtsBaseGrid::ExtendCellSelection(int displayCol, int displayRow)
{
    if (gridStatus_ == grCellSelect) {
        const TGridRect old = cellRange_;
        const int oldRow = Row();
        SetCurrentCell(displayCol, displayRow, true, false);
        if (Row() != oldRow) {
            RedrawRowBarCell(oldRow);
            DrawRowIndicator(Row());
        }
        // Redrawn from the old range to the one cell: the rest of it goes plain.
        SetPreviousSelectionRect(old);
        RedrawCellRange(displayCol, displayRow, displayCol, displayRow);
    } else {
        HideCellEditor();
        StartCellSelect(displayCol, displayRow, 3, -1);
        SetPreviousSelectionRect({displayCol, displayRow, displayCol, displayRow});
    }
    gridStatus_ = grCellSelect;
    cellRange_ = {displayCol, displayRow, displayCol, displayRow};
    cellAnchor_ = cellRange_;
    InvalidateCell(displayCol, displayRow);
    CurrentCellChanged();
    MarkSelectChanged(stCellSelect);
    FlushSelectChanged(true);
}

void TtsBaseGrid::AddDirtyCells(int displayCol, int displayRow)
{
    const auto first = [](int count, auto&& focusable) {
        for (int d = 1; d < count; ++d)
            if (focusable(d))
                return d;
        return -1;
    };
    const int firstCol =
        first(ColCount(), [this](int d) { return GridCols().Item(DataColnr(d))->Visible() && FocusableCol(d); });
    const int firstRow = first(RowCount(), [this](int d) { return GetRowVisible(DataRownr(d)) && FocusableRow(d); });
    if (firstCol < 0 || firstRow < 0)
        return;
    displayCol = std::max(displayCol, firstCol);
    displayRow = std::max(displayRow, firstRow);
    if (gridMode_ == gmEditInsert && IsNewInsertRow(displayRow)) {
        int previous = -1;
        for (int d = displayRow - 1; d >= 1 && previous < 0; --d)
            if (GetRowVisible(DataRownr(d)) && FocusableRow(d))
                previous = d;
        if (previous < 0)
            return;
        displayRow = previous;
    }
    const TGridRect anchor = cellAnchor_;
    const TGridRect range{std::min(anchor.Left, displayCol), std::min(anchor.Top, displayRow),
                          std::max(anchor.Right, displayCol), std::max(anchor.Bottom, displayRow)};
    if (range != cellRange_) {
        RedrawCellRange(range.Left, range.Top, range.Right, range.Bottom);
        cellRange_ = range;
        MarkSelectChanged(stCellSelect);
    }
    FlushSelectChanged(true);
}

// Range upkeep.

void TtsBaseGrid::CellRangeColDeleted(int displayCol) { CellRangeEdgeGone(false, displayCol, true); }

void TtsBaseGrid::CellRangeRowDeleted(int displayRow) { CellRangeEdgeGone(true, displayRow, true); }

void TtsBaseGrid::CellRangeColHidden(int displayCol) { CellRangeEdgeGone(false, displayCol, false); }

void TtsBaseGrid::CellRangeRowHidden(int displayRow) { CellRangeEdgeGone(true, displayRow, false); }

// A deleted position at or before the far edge pulls it back, and the near
// edge too when it lay before the range. A hidden edge moves inward by one;
// the next hidden one moves it again.
void TtsBaseGrid::CellRangeEdgeGone(bool rows, int position, bool deleted)
{
    if (gridStatus_ != grCellSelect)
        return;
    int& nearEdge = rows ? cellRange_.Top : cellRange_.Left;
    int& farEdge = rows ? cellRange_.Bottom : cellRange_.Right;
    if (deleted) {
        if (position > farEdge)
            return;
        if (position < nearEdge)
            --nearEdge;
        --farEdge;
    } else if (position == nearEdge) {
        ++nearEdge;
    } else if (position == farEdge) {
        --farEdge;
    } else {
        return;
    }
    MarkSelectChanged(stCellSelect);
    if (farEdge < nearEdge)
        ClearCellRange();
}

}  // namespace grid
