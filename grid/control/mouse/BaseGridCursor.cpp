// Where the pointer is: the sizing borders under it and the cursor it shows.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/mouse/GridCursors.h"

namespace grid {

namespace {

// The walk over the borders of one axis in display order: the fixed items
// first, then from the first shown scrollable one on; position is the
// border's pixel, the sum of the extents so far less one.
template <typename Extent, typename Shown>
int BorderHit(int first, int fixedEnd, int start, int count, int limit, int at, int before, int after,
              Extent extent, Shown shown, int& border)
{
    int sum = 0;
    for (int i = first; i < count; ++i) {
        if (i >= fixedEnd && i < start)
            continue;
        if (i > 0 && !shown(i))
            continue;
        sum += extent(i);
        border = sum - 1;
        if (border - 2 >= limit)
            return -1;
        if (at >= border - before && at <= border + after)
            return i;
    }
    return -1;
}

}  // namespace

TtsMouseStatus TtsBaseGrid::SizingHitTest(int x, int y, int displayCol, int displayRow)
{
    const int headingHeight = GetRowHeights(0);
    const int rowBarWidth = GetColWidths(0);
    int border = 0;
    const bool rowZone = (displayCol == 0 || ResizeRowsInGrid()) &&
                         (displayRow > 0 || (displayRow == 0 && y >= headingHeight - 2));
    if (rowZone && ResizeRows() != rrNone) {
        const int row = BorderHit(
            HeadingOn() ? 0 : 1, FixedRows(), TopRow(), RowCount(), ClientHeight(), y, 2, 2,
            [this](int r) { return GetRowHeights(r); }, [this](int r) { return ShownRow(r); }, border);
        if (row >= 0) {
            SetSizingState(row, border, border - y);
            return row == 0 ? msHeadingResize : msRowResize;
        }
    }
    const bool colZone = (displayRow == 0 || ResizeColsInGrid()) && displayCol >= 0 &&
                         (displayCol != 0 || x >= rowBarWidth - 2);
    if (colZone && ResizeCols() != rcNone) {
        const int col = BorderHit(
            RowBarOn() ? 0 : 1, FixedCols(), LeftCol(), ColCount(), ClientWidth(), x, 2, 1,
            [this](int c) { return GetColWidths(c); }, [this](int c) { return ShownCol(c); }, border);
        if (col >= 0) {
            SetSizingState(col, border, border - x);
            return col == 0 ? msRowBarResize : msColResize;
        }
    }
    return msNormal;
}

bool TtsBaseGrid::GetCellCursor(int x, int y, int displayCol, int displayRow, plat::TCursor& cursor)
{
    switch (MouseStatus()) {
    case msColResize:
    case msRowBarResize: cursor = plat::crHSplit; return true;
    case msRowResize:
    case msHeadingResize: cursor = plat::crVSplit; return true;
    case msButtonDown: return false;
    default: break;
    }
    if (!ClientRect().Contains(plat::Point(x, y))) {
        cursor = plat::crDefault;
        return true;
    }
    switch (SizingHitTest(x, y, displayCol, displayRow)) {
    case msColResize:
    case msRowBarResize: cursor = plat::crHSplit; return true;
    case msRowResize:
    case msHeadingResize: cursor = plat::crVSplit; return true;
    default: break;
    }
    cursor = Cursor();
    if (displayCol < 0 || displayRow < 0)
        return true;
    if (InSelectedArea(displayCol, displayRow) && SelectedAreaCursor() != plat::crDefault) {
        cursor = SelectedAreaCursor();
        return true;
    }
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    if (displayCol > 0 && displayRow > 0) {
        if (OnRangeHandle(x, displayCol, displayRow)) {
            if (IsSelectableCell(displayCol, displayRow) && !IsNewInsertRow(displayRow))
                cursor = crTsArrowRev;
            return true;
        }
        if ((GridMode() == gmEdit || GridMode() == gmEditInsert) && !CellIsReadOnly(dataCol, dataRow) &&
            !DropDownListButton(dataCol, dataRow)) {
            const TtsControlType type = CellControlType(dataCol, dataRow);
            if (type != ctText && type != ctCheck)
                return false;
            if (type == ctText && AlwaysShowEditor() && !PointOnCellButton(x, y, displayCol, displayRow))
                cursor = plat::crIBeam;
        }
        return true;
    }
    if (displayRow == 0 && displayCol > 0) {
        const bool movable = ColSelection().Count() > 0 && ColSelection().IsSelected(displayCol) && ColMoving() &&
                             ColSelection().First() >= FixedCols();
        if (ColSelectMode() == csMulti && !movable && IsSelectableCell(displayCol, -1) &&
            !HeadingButtonAt(x, y, displayCol) && !HeadingIsButton(displayCol))
            cursor = crTsVertArrowDown;
        return true;
    }
    if (displayCol == 0 && displayRow > 0) {
        const bool movable = RowSelection().IsSelected(displayRow) && GridStatus() == grRowSelect && RowMoving() &&
                             RowSelection().First() >= FixedRows();
        if (RowSelectMode() != rsNone && !movable && IsSelectableCell(-1, displayRow) && !IsNewInsertRow(displayRow))
            cursor = crTsHorArrowRight;
    }
    return true;
}

bool TtsBaseGrid::OnRangeHandle(int x, int displayCol, int displayRow) const
{
    if (GridMode() == gmListBox || CellSelectMode() != cmRange)
        return false;
    const int left = CellRect(displayCol, displayRow).Left;
    return x >= left && x <= left + 2;
}

bool TtsBaseGrid::DropDownListButton(int dataCol, int dataRow)
{
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType type = CellButtonType(dataCol, dataRow, style);
    return (type == btCombo || type == btDateTimeDropDown || type == btDateTimePopup) && style == ddDropDownList;
}

}  // namespace grid
