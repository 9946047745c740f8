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
    for (const int r : ShownItems(true, from, to))
        if (rowSelection_.IsSelected(r))
            PaintRowNow(r, look, nullptr);
}

void TtsBaseGrid::PaintRowsDeselected(int from, int to)
{
    for (const int r : ShownItems(true, from, to))
        if (!rowSelection_.IsSelected(r))
            PaintRowNow(r, true, nullptr);
}

void TtsBaseGrid::PaintRowsSelection(int from, int to, bool asIs)
{
    for (const int r : ShownItems(true, from, to))
        PaintRowNow(r, rowSelection_.IsSelected(r) == asIs, nullptr);
}

// Columns.

void TtsBaseGrid::PaintColsSelected(int from, int to)
{
    for (const int c : ShownItems(false, from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, true, nullptr);
}

void TtsBaseGrid::PaintColsDeselected(int from, int to)
{
    for (const int c : ShownItems(false, from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 3, false, nullptr);
}

void TtsBaseGrid::PaintColsSelectedPart(int from, int to, int part)
{
    for (const int c : ShownItems(false, from, to))
        if (!colSelection_.IsSelected(c))
            PaintColNow(c, part, true, nullptr);
}

void TtsBaseGrid::PaintColsDeselectedPart(int from, int to)
{
    for (const int c : ShownItems(false, from, to))
        if (colSelection_.IsSelected(c))
            PaintColNow(c, 1, false, nullptr);
}

void TtsBaseGrid::PaintColRangeSelection(int from, int to, bool asIs)
{
    for (const int c : ShownItems(false, from, to))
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

void TtsBaseGrid::RedrawColRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    RedrawLineRange(false, firstCol, firstRow, lastCol, lastRow);
}

void TtsBaseGrid::RedrawRowRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    RedrawLineRange(true, firstCol, firstRow, lastCol, lastRow);
}

// Told for columns: the columns of the range are drawn selected over the
// range's rows; a selected column keeps the selected look only there, and
// selected columns outside the range lose it. Rows are the twin, the row bar
// in place of the heading.
void TtsBaseGrid::RedrawLineRange(bool rows, int firstCol, int firstRow, int lastCol, int lastRow)
{
    const TtsSelection& selection = rows ? rowSelection_ : colSelection_;
    const int lineFirst = rows ? TopRow() : LeftCol();
    const int lineLast = rows ? LastVisibleRow() : LastVisibleCol();
    const int acrossFirst = rows ? LeftCol() : TopRow();
    const int acrossLast = rows ? LastVisibleCol() : LastVisibleRow();
    const int l1 = std::max(rows ? firstRow : firstCol, lineFirst);
    const int l2 = std::min(rows ? lastRow : lastCol, lineLast);
    const int a1 = std::max(rows ? firstCol : firstRow, acrossFirst);
    const int a2 = std::min(rows ? lastCol : lastRow, acrossLast);
    // Lines lineA..lineB crossed with acrossA..acrossB.
    const auto area = [this, rows](int lineA, int lineB, int acrossA, int acrossB, bool selected) {
        if (rows)
            PaintRangeIfAny(acrossA, lineA, acrossB, lineB, selected);
        else
            PaintRangeIfAny(lineA, acrossA, lineB, acrossB, selected);
    };
    const auto plainWhole = [this, rows, &selection](int line) {
        if (!selection.IsSelected(line))
            return;
        if (rows)
            PaintRowNow(line, false, nullptr);
        else
            PaintColNow(line, 3, false, nullptr);
    };
    bool anyShown = false;
    for (int l = lineFirst; l <= lineLast && !anyShown; ++l)
        anyShown = selection.IsSelected(l);
    if (!anyShown) {
        area(l1, l2, a1, a2, true);
        return;
    }
    for (int l = lineFirst; l < l1; ++l)
        plainWhole(l);
    int runStart = -1;
    for (int l = l1; l <= l2; ++l) {
        if (!selection.IsSelected(l)) {
            if (runStart < 0)
                runStart = l;
            continue;
        }
        if (runStart >= 0)
            area(runStart, l - 1, a1, a2, true);
        runStart = -1;
        area(l, l, 0, 0, false);
        area(l, l, acrossFirst, a1 - 1, false);
        area(l, l, a2 + 1, acrossLast, false);
    }
    if (runStart >= 0)
        area(runStart, l2, a1, a2, true);
    for (int l = l2 + 1; l <= lineLast; ++l)
        plainWhole(l);
}

}  // namespace grid
