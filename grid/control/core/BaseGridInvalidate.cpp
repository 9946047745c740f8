// Asking for a repaint: invalidation marks an area for the next window paint,
// an immediate repaint draws a range of cells at once (selections and the row
// bar while the mouse or the keyboard moves them). A grid that cannot paint
// now turns every immediate repaint into an invalidation of the same area.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/core/CanvasOnDC.h"

namespace grid {

using plat::TRect;

void TtsBaseGrid::Update()
{
    if (!Updating())
        TCustomGrid_ts::Update();
}

void TtsBaseGrid::InvalidateOneCell(int displayCol, int displayRow)
{
    if (!Updating())
        TCustomGrid_ts::InvalidateOneCell(displayCol, displayRow);
}

void TtsBaseGrid::InvalidateRowCells(int displayRow)
{
    if (!HandleAllocated() || Updating())
        return;
    const TRect shown = CellRangeRect(LeftCol(), displayRow, LastVisibleCol(), displayRow);
    if (!shown.IsEmpty())
        plat::InvalidateRect(this, &shown, false);
    if (RowBarOn() || FixedColCount() > 0) {
        const TRect fixed = CellRangeRect(0, displayRow, std::min(LastVisibleCol(), FixedCols() - 1), displayRow);
        if (!fixed.IsEmpty())
            plat::InvalidateRect(this, &fixed, false);
    }
}

void TtsBaseGrid::InvalidateColCells(int displayCol)
{
    if (!HandleAllocated() || Updating())
        return;
    const TRect shown = CellRangeRect(displayCol, TopRow(), displayCol, LastVisibleRow());
    if (!shown.IsEmpty())
        plat::InvalidateRect(this, &shown, false);
    if (HeadingOn() || FixedRowCount() > 0) {
        const TRect fixed = CellRangeRect(displayCol, 0, displayCol, std::min(LastVisibleRow(), FixedRows() - 1));
        if (!fixed.IsEmpty())
            plat::InvalidateRect(this, &fixed, false);
    }
}

bool TtsBaseGrid::RedrawCell(int displayCol, int displayRow)
{
    if (painting_)
        return false;
    InvalidateCell(displayCol, displayRow);
    return true;
}

bool TtsBaseGrid::RedrawRow(int displayRow)
{
    if (painting_)
        return false;
    InvalidateRowCells(displayRow);
    return true;
}

bool TtsBaseGrid::RedrawCol(int displayCol)
{
    if (painting_)
        return false;
    InvalidateColCells(displayCol);
    return true;
}

bool TtsBaseGrid::IsRedrawOnlyProp(TtsPropId id)
{
    switch (id) {
    case prColor:
    case prFont:
    case prAlignSet:
    case prAlignment:
    case prWordWrap:
    case prParentFont:
    case prPicture: return true;
    default: return false;
    }
}

plat::HDC TtsBaseGrid::ImmediateDC(plat::HDC given) const
{
    if (given != nullptr)
        return given;
    return CanPaintNow() ? const_cast<TtsBaseGrid*>(this)->WindowDC() : nullptr;
}

void TtsBaseGrid::PaintAreaNow(int firstCol, int firstRow, int lastCol, int lastRow, const TRect& clip,
                               bool selected, plat::HDC dc)
{
    if (!HandleAllocated())
        return;
    // A range ending in the scrolled-out band ends with the fixed ones.
    if (lastRow >= FixedRows() && lastRow < TopRow())
        lastRow = FixedRows() - 1;
    if (lastCol >= FixedCols() && lastCol < LeftCol())
        lastCol = FixedCols() - 1;
    DrawAreaDirect(ImmediateDC(dc), {firstCol, firstRow, lastCol, lastRow}, clip, selected);
}

void TtsBaseGrid::PaintRangeNow(int displayCol, int displayRow, const TRect& clip, bool selected, plat::HDC dc)
{
    PaintAreaNow(displayCol, displayRow, displayCol, displayRow, clip, selected, dc);
}

// The fixed cells of a row, joined with its shown scrollable ones when asked
// and there are any; Left > Right when nothing is left.
TGridRect TtsBaseGrid::ShownRowRange(int displayRow, bool withScrollable) const
{
    TGridRect range{0, displayRow, -1, displayRow};
    if (RowBarOn() || FixedColCount() > 0)
        range.Right = std::min(FixedCols() - 1, LastVisibleCol());
    const bool scrollable = FixedCols() > 0 && ColCount() - 1 >= FixedCols() && ColCount() >= 2;
    if (withScrollable && scrollable) {
        const int last = std::min(LeftCol() + VisibleColCount(), ColCount() - 1);
        if (range.Right < range.Left)
            range.Left = LeftCol();
        range.Right = std::max(range.Right, last);
    }
    return range;
}

void TtsBaseGrid::PaintRowNow(int displayRow, bool selected, plat::HDC dc)
{
    const TGridRect range = ShownRowRange(displayRow, true);
    if (range.Left <= range.Right)
        DrawAreaDirect(ImmediateDC(dc), range, {}, selected);
}

void TtsBaseGrid::PaintColNow(int displayCol, int part, bool selected, plat::HDC dc)
{
    const plat::HDC use = ImmediateDC(dc);
    if ((HeadingOn() && (part == 1 || part == 3)) || FixedRowCount() > 0) {
        const int lastFixed = std::min(FixedRows() - 1, LastVisibleRow());
        if (part == 1)
            DrawAreaDirect(use, {displayCol, 0, displayCol, 0}, {}, selected);
        else if (part == 3)
            DrawAreaDirect(use, {displayCol, 0, displayCol, lastFixed}, {}, selected);
        else if (lastFixed >= 1)
            DrawAreaDirect(use, {displayCol, 1, displayCol, lastFixed}, {}, selected);
    }
    if ((part == 2 || part == 3) && FixedRows() > 0 && RowCount() > FixedRows()) {
        const int last = std::min(TopRow() + VisibleRowCount(), RowCount() - 1);
        DrawAreaDirect(use, {displayCol, TopRow(), displayCol, last}, {}, selected);
    }
}

void TtsBaseGrid::PaintRowBarNow(bool selected)
{
    if (!HandleAllocated() || !RowBarOn())
        return;
    const plat::HDC use = ImmediateDC(nullptr);
    if (FixedRowCount() > 0)
        DrawAreaDirect(use, {0, 1, 0, FixedRows() - 1}, {}, selected);
    if (RowCount() > FixedRows())
        DrawAreaDirect(use, {0, TopRow(), 0, LastVisibleRow()}, {}, selected);
}

bool TtsBaseGrid::CanPaintCellNow(int displayCol, int displayRow)
{
    if (CanPaintNow())
        return true;
    InvalidateOneCell(displayCol, displayRow);
    return false;
}

void TtsBaseGrid::DrawAreaDirect(plat::HDC dc, const TGridRect& range, const TRect& clip, bool selected)
{
    const TRect area = clip.IsEmpty() ? CellRangeRect(range.Left, range.Top, range.Right, range.Bottom) : clip;
    if (area.IsEmpty())
        return;
    if (!CanPaintNow() || dc == nullptr) {
        plat::InvalidateRect(this, &area, false);
        return;
    }
    const CanvasOnDC onDC(Canvas(), dc);
    if (!UseSelectionColor()) {
        // Inversion: drawing a range twice restores it, whatever the flag says.
        InvertIfPaintable(area);
        return;
    }
    ChangeInternalLock(true);
    const AtExit reset([this] {
        ChangeInternalLock(false);
        immediateCell_ = {-1, -1};
        immediateSelected_ = false;
    });
    for (int row = range.Top; row <= range.Bottom; ++row)
        for (int col = range.Left; col <= range.Right; ++col) {
            const bool dataCell = col >= 1 && row >= 1;
            immediateCell_ = {col, row};
            immediateSelected_ = dataCell && selected;
            const TRect rect = CalcCellRect(col, row);
            if (rect.IsEmpty())
                continue;
            if (dataCell)
                PaintCell(col, row, rect, immediateSelected_);
            else
                InvertIfPaintable(rect);
        }
}

void TtsBaseGrid::PaintRangeIfAny(int firstCol, int firstRow, int lastCol, int lastRow, bool selected)
{
    if (firstCol <= lastCol && firstRow <= lastRow)
        PaintAreaNow(firstCol, firstRow, lastCol, lastRow, {}, selected, nullptr);
}

// Each band of the old range left outside the new one is drawn unselected,
// each band of the new one outside the old one selected; the shared part is
// left alone, so that inversion never toggles it twice.
void TtsBaseGrid::RedrawCellRange(int firstCol, int firstRow, int lastCol, int lastRow)
{
    const TGridRect old = selectionRect_;
    const int c1 = std::max(firstCol, 1);
    const int r1 = std::max(firstRow, 1);
    const int c2 = std::min(lastCol, LastVisibleCol());
    const int r2 = std::min(lastRow, LastVisibleRow());
    selectionRect_ = {c1, r1, c2, r2};
    if (c1 > old.Right || c2 < old.Left || r1 > old.Bottom || r2 < old.Top || c1 > c2 || r1 > r2) {
        PaintRangeIfAny(old.Left, old.Top, old.Right, old.Bottom, false);
        PaintRangeIfAny(c1, r1, c2, r2, true);
        return;
    }
    const int sharedTop = std::max(old.Top, r1);
    const int sharedBottom = std::min(old.Bottom, r2);
    if (r1 < old.Top)
        PaintRangeIfAny(c1, r1, c2, std::min(old.Top - 1, LastVisibleRow()), true);
    else if (r1 > old.Top)
        PaintRangeIfAny(old.Left, old.Top, old.Right, r1 - 1, false);
    if (c1 < old.Left)
        PaintRangeIfAny(c1, sharedTop, old.Left - 1, sharedBottom, true);
    else if (c1 > old.Left)
        PaintRangeIfAny(old.Left, sharedTop, c1 - 1, sharedBottom, false);
    if (c2 > old.Right)
        PaintRangeIfAny(old.Right + 1, sharedTop, c2, sharedBottom, true);
    else if (c2 < old.Right)
        PaintRangeIfAny(c2 + 1, sharedTop, old.Right, sharedBottom, false);
    if (r2 > old.Bottom)
        PaintRangeIfAny(c1, old.Bottom + 1, c2, r2, true);
    else if (r2 < old.Bottom)
        PaintRangeIfAny(old.Left, r2 + 1, old.Right, old.Bottom, false);
}

}  // namespace grid
