// Every column (row) sized at once, and the view kept steady around the one
// the user sized: the row that was about N rows from the top stays about N
// rows from the top, and the view never ends before the last row.
#include <algorithm>
#include <cmath>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/Rows.h"

namespace grid {

namespace {

// The first item of the view that keeps item where it was: start is where the
// scrollable items begin, extent the client's, old the item's former edge.
int SteadyFirst(int item, int size, int old, int start, int extent, int count)
{
    const int h = std::max(size, 1);
    int first = item - static_cast<int>(std::nearbyint(static_cast<double>(old - start) / h));
    if (first > item) {
        first = item;
    } else {
        while (first < item && static_cast<long long>(h) * (item - first + 1) > extent - start)
            ++first;
    }
    const int visible = std::min((extent - start) / h + 1, count - 1);
    if (first + visible > count)
        first = count - visible + (visible < count - 1 ? 1 : 0);
    return first;
}

}  // namespace

void TtsBaseGrid::SetAllColWidths(int width, bool keepLeft)
{
    const int oldLeft = ColLeft(sizingIndex_);
    {
        const LayoutLock lock(*this);
        const FlagGuard all(inAllWidths_);
        SetDefaultColWidth(width);
        if (RowBarOn() && GetColWidths(0) != RowBarWidth() && SetGridColWidth(0, RowBarWidth()))
            UpdateScrollBars();
    }
    if (keepLeft)
        KeepLeftColVisible(sizingIndex_, width, oldLeft);
}

void TtsBaseGrid::SetAllRowHeights(int height, bool keepTop)
{
    const int oldTop = RowTop(sizingIndex_);
    {
        const LayoutLock lock(*this);
        const FlagGuard all(inAllHeights_);
        SetDefaultRowHeight(height);
        // Rows with properties of their own show the height too; their
        // designed height stays for a reset.
        for (int dataRow = 1; dataRow < rows_->Count(); ++dataRow)
            if (rows_->Item(dataRow) != nullptr)
                rows_->SetRowHeight(dataRow, height);
        if (HeadingOn() && GetRowHeights(0) != HeadingHeight() && SetGridRowHeight(0, HeadingHeight()))
            UpdateScrollBars();
    }
    if (keepTop)
        KeepTopRowVisible(sizingIndex_, height, oldTop);
}

void TtsBaseGrid::KeepTopRowVisible(int row, int height, int oldTop)
{
    const int start = FixedAreaHeight();
    if (!HandleAllocated() || row < FixedRows() || start >= ClientHeight())
        return;
    const int top = SteadyFirst(row, height, oldTop, start, ClientHeight(), RowCount());
    const LayoutLock lock(*this);
    const int wanted = std::max(top, FixedRows());
    if (wanted != TopRow())
        SetViewTopRow(wanted);
}

void TtsBaseGrid::KeepLeftColVisible(int col, int width, int oldLeft)
{
    const int start = FixedAreaWidth();
    if (!HandleAllocated() || col < FixedCols() || start >= ClientWidth())
        return;
    const int left = SteadyFirst(col, width, oldLeft, start, ClientWidth(), ColCount());
    const LayoutLock lock(*this);
    const int wanted = std::max(left, FixedCols());
    if (wanted != LeftCol())
        SetViewLeftCol(wanted);
}

// Every scroll comes through here ----------------------------------------------

void TtsBaseGrid::ShiftTopLeft(int left, int top)
{
    if (Updating()) {
        TCustomGrid_ts::ShiftTopLeft(left, top);
        return;
    }
    int maxLeft = left;
    int maxTop = top;
    MaxTopLeft(maxLeft, maxTop);
    int validLeft = LeftCol();
    int validTop = TopRow();
    if (!ValidLeftCol(std::min(left, maxLeft), validLeft))
        validLeft = LeftCol();
    if (!ValidTopRow(std::min(top, maxTop), validTop))
        validTop = TopRow();
    if (validLeft == LeftCol() && validTop == TopRow())
        return;
    ResetButtons();
    const bool editorShown = CellEditorShown();
    if (editorShown)
        HideCellEditor();
    const TGridCoord current = Current();
    TCustomGrid_ts::ShiftTopLeft(validLeft, validTop);
    if (Current() != current)
        InvalidateOneCell(current.X, current.Y);
    if (editorShown)
        ShowCellEditor();
}

}  // namespace grid
