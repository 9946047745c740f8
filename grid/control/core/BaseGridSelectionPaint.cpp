// Showing a selection change at once: the rows and columns of a range drawn
// in a look through the immediate repaints, and the incremental repaint of a
// selection range that grew or shrank.
//
// Only shown rows and columns are drawn (fixed ones included); the others
// take their look from the bits at the next paint. In the inversion style a
// draw inverts whatever its flag, so each routine draws only the rows or
// columns its table names.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

namespace grid {

// Rows.

void TtsBaseGrid::PaintRowsSelected(int from, int to, bool look)
{
    for (const int r : ShownRows(from, to))
        if (rowSelection_.IsSelected(r))
            PaintRowNow(r, look, nullptr);
}

void TtsBaseGrid::PaintRowsDeselected(int from, int to)
{
    for (const int r : ShownRows(from, to))
        if (!rowSelection_.IsSelected(r))
            PaintRowNow(r, true, nullptr);
}

void TtsBaseGrid::PaintRowsSelection(int from, int to, bool asIs)
{
    for (const int r : ShownRows(from, to))
        PaintRowNow(r, rowSelection_.IsSelected(r) == asIs, nullptr);
}

// Columns.

void TtsBaseGrid::PaintColsSelected(int from, int to)
{
    for (const int c : ShownCols(from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, true, nullptr);
}

void TtsBaseGrid::PaintColsDeselected(int from, int to)
{
    for (const int c : ShownCols(from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, false, nullptr);
}

void TtsBaseGrid::PaintColsSelectedPart(int from, int to, int part)
{
    for (const int c : ShownCols(from, to))
        if (!colSelection_.IsSelected(c))
            PaintColNow(c, part, true, nullptr);
}

void TtsBaseGrid::PaintColsDeselectedPart(int from, int to)
{
    for (const int c : ShownCols(from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 1, false, nullptr);
}

void TtsBaseGrid::PaintColRangeSelection(int from, int to, bool asIs)
{
    for (const int c : ShownCols(from, to))
        PaintColNow(c, 3, colSelection_.IsSelected(c) == asIs, nullptr);
}

// Incremental repaint of a selection range.

void TtsBaseGrid::RedrawSelection(int firstCol, int firstRow, int lastCol, int lastRow)
{
    switch (gridStatus_) {
    case grCellSelect: RedrawCellRange(firstCol, firstRow, lastCol, lastRow); break;
    case grColSelect: RedrawColRange(firstCol, firstRow, lastCol, lastRow); break;
    case grRowSelect: RedrawRowRange(firstCol, firstRow, lastCol, lastRow); break;
    case grNormal: break;
    }
}

// The columns of the range are drawn selected over the range's rows; a
// selected column keeps the selected look only there, and selected columns
// outside the range lose it.
void TtsBaseGrid::RedrawColRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    const int c1 = std::max(firstCol, LeftCol());
    const int r1 = std::max(firstRow, TopRow());
    const int c2 = std::min(lastCol, LastVisibleCol());
    const int r2 = std::min(lastRow, LastVisibleRow());
    if (FirstSelectedCol(LeftCol(), LastVisibleCol()) < 0) {
        PaintRangeIfAny(c1, r1, c2, r2, true);
        return;
    }
    for (int c = LeftCol(); c < c1; ++c)
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, false, nullptr);
    int runStart = -1;
    for (int c = c1; c <= c2; ++c) {
        if (!colSelection_.IsSelected(c)) {
            if (runStart < 0)
                runStart = c;
            continue;
        }
        if (runStart >= 0)
            PaintRangeIfAny(runStart, r1, c - 1, r2, true);
        runStart = -1;
        PaintRangeIfAny(c, 0, c, 0, false);
        PaintRangeIfAny(c, TopRow(), c, r1 - 1, false);
        PaintRangeIfAny(c, r2 + 1, c, LastVisibleRow(), false);
    }
    if (runStart >= 0)
        PaintRangeIfAny(runStart, r1, c2, r2, true);
    for (int c = c2 + 1; c <= LastVisibleCol(); ++c)
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, false, nullptr);
}

// The twin of the column variant, the row bar in place of the heading.
void TtsBaseGrid::RedrawRowRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    const int c1 = std::max(firstCol, LeftCol());
    const int r1 = std::max(firstRow, TopRow());
    const int c2 = std::min(lastCol, LastVisibleCol());
    const int r2 = std::min(lastRow, LastVisibleRow());
    if (FirstSelectedRow(TopRow(), LastVisibleRow()) < 0) {
        PaintRangeIfAny(c1, r1, c2, r2, true);
        return;
    }
    for (int r = TopRow(); r < r1; ++r)
        if (rowSelection_.IsSelected(r))
            PaintRowNow(r, false, nullptr);
    int runStart = -1;
    for (int r = r1; r <= r2; ++r) {
        if (!rowSelection_.IsSelected(r)) {
            if (runStart < 0)
                runStart = r;
            continue;
        }
        if (runStart >= 0)
            PaintRangeIfAny(c1, runStart, c2, r - 1, true);
        runStart = -1;
        PaintRangeIfAny(0, r, 0, r, false);
        PaintRangeIfAny(LeftCol(), r, c1 - 1, r, false);
        PaintRangeIfAny(c2 + 1, r, LastVisibleCol(), r, false);
    }
    if (runStart >= 0)
        PaintRangeIfAny(c1, runStart, c2, r2, true);
    for (int r = r2 + 1; r <= LastVisibleRow(); ++r)
        if (rowSelection_.IsSelected(r))
            PaintRowNow(r, false, nullptr);
}

}  // namespace grid
