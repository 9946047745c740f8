// Asking for a repaint: invalidation marks an area for the next window paint,
// an immediate repaint draws a range of cells at once (selections and the row
// bar while the mouse or the keyboard moves them). A grid that cannot paint
// now turns every immediate repaint into an invalidation of the same area.
#include <algorithm>

#include "grid/control/BaseGrid.h"
#include "grid/control/Guards.h"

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
    plat::TCanvas& canvas = Canvas();
    const plat::HDC previous = canvas.Handle();
    canvas.SetHandle(dc);
    const AtExit restore([&canvas, previous] { canvas.SetHandle(previous); });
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

}  // namespace grid
