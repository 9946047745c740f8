// The top-left protocol of a grid base and the scroll bars of a base used on
// its own: positions 0 to 127 stand for the scrollable columns (rows) between
// the first one and the largest top-left one.
#include <algorithm>

#include "grid/support/customgrid/CustomGrid.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid {

using plat::TRect;

namespace {

constexpr int ScrollSteps = 127;

// The sum of size plus line width of the cells from a (included) to b (excluded),
// negative when b lies before a. Adding stops once the sum passes limit: beyond it the
// caller repaints everything, and a jump across a million rows must not add them all.
int Distance(const TGridAxisDrawInfo& axis, int a, int b, int limit)
{
    int sum = 0;
    for (int i = std::min(a, b); i < std::max(a, b) && sum <= limit; ++i)
        sum += axis.GetExtent(i) + axis.EffectiveLineWidth;
    return b >= a ? sum : -sum;
}

}  // namespace

void TCustomGrid_ts::SetViewLeftCol(int col)
{
    if (col != topLeft_.X)
        ShiftTopLeft(col, topLeft_.Y);
}

void TCustomGrid_ts::SetViewTopRow(int row)
{
    if (row != topLeft_.Y)
        ShiftTopLeft(topLeft_.X, row);
}

void TCustomGrid_ts::ShiftTopLeft(int left, int top)
{
    if (left == topLeft_.X && top == topLeft_.Y)
        return;
    Update();
    const TGridCoord previous = topLeft_;
    topLeft_ = {left, top};
    AfterTopLeftShift(previous);
}

void TCustomGrid_ts::AfterTopLeftShift(TGridCoord previous)
{
    UpdateScrollPos();
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int width = info.Horz.GridBoundary - info.Horz.FixedBoundary;
    const int height = info.Vert.GridBoundary - info.Vert.FixedBoundary;
    const int dx = Distance(info.Horz, previous.X, topLeft_.X, width);
    const int dy = Distance(info.Vert, previous.Y, topLeft_.Y, height);
    if (std::abs(dx) > width || std::abs(dy) > height)
        InvalidateGrid();
    else
        ScrollCellArea(-dx, -dy, info);
    TopLeftShifted();
}

void TCustomGrid_ts::ScrollCellAreaBy(int dx, int dy)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    ScrollCellArea(dx, dy, info);
}

void TCustomGrid_ts::ScrollCellArea(int dx, int dy, const TGridDrawInfo& info)
{
    if (dx == 0 && dy == 0)
        return;
    const int width = info.Horz.GridExtent;
    const int height = info.Vert.GridExtent;
    const int fixedRight = info.Horz.FixedBoundary;
    const int fixedBottom = info.Vert.FixedBoundary;
    const auto scroll = [this](int x, int y, const TRect& area) {
        if (!area.IsEmpty())
            ScrollWindowEx(x, y, &area, &area, true);
    };
    if (dy == 0) {
        scroll(dx, 0, plat::Rect(fixedRight, 0, width, height));
    } else if (dx == 0) {
        scroll(0, dy, plat::Rect(0, fixedBottom, width, height));
    } else {
        scroll(dx, 0, plat::Rect(fixedRight, 0, width, fixedBottom));
        scroll(0, dy, plat::Rect(0, fixedBottom, fixedRight, height));
        scroll(dx, dy, plat::Rect(fixedRight, fixedBottom, width, height));
    }
    if (options_.Contains(goRowSelect)) {
        const TGridRect sel = Selection();
        InvalidateCellRange({0, sel.Top, colCount_ - 1, sel.Bottom});
    }
}

int TCustomGrid_ts::ScrollBarPosFor(bool rows) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridAxisDrawInfo& axis = rows ? info.Vert : info.Horz;
    const int first = FirstScrollable(rows);
    const int last = axis.LargestTopLeftFor(axis.GridCellCount - 1);
    if (last <= first)
        return 0;
    return plat::MulDiv(axis.FirstGridCell - first, ScrollSteps, last - first);
}

void TCustomGrid_ts::UpdateScrollPos()
{
    if (scrollBars_ == ssNone || !Showing())
        return;
    if (scrollBars_ != ssVertical) {
        const int pos = colCount_ == 1 ? horzOffset_ : ScrollBarPosFor(false);
        if (plat::GetScrollPos(this, plat::SB_HORZ) != pos)
            plat::SetScrollPos(this, plat::SB_HORZ, pos, true);
    }
    if (scrollBars_ != ssHorizontal && plat::GetScrollPos(this, plat::SB_VERT) != ScrollBarPosFor(true))
        plat::SetScrollPos(this, plat::SB_VERT, ScrollBarPosFor(true), true);
}

void TCustomGrid_ts::UpdateScrollRange()
{
    if (scrollBars_ == ssNone || !Showing() || updatingScrollRange_)
        return;
    updatingScrollRange_ = true;
    // Showing or hiding a bar changes the client size, and with it the range of
    // the other bar: settle on sizes that no longer change.
    for (int round = 0; round < 3; ++round) {
        const int oldWidth = ClientWidth();
        const int oldHeight = ClientHeight();
        TGridDrawInfo info;
        CalcDrawInfo(info);
        if (scrollBars_ != ssVertical) {
            int range = 0;
            if (colCount_ == 1) {
                range = std::max(0, GetColWidths(0) - ClientWidth());
                horzOffset_ = std::min(horzOffset_, range);
            } else if (info.Horz.LargestTopLeftFor(colCount_ - 1) > fixedCols_) {
                range = ScrollSteps;
            }
            plat::SetScrollRange(this, plat::SB_HORZ, 0, range, true);
        }
        if (scrollBars_ != ssHorizontal) {
            const int range = info.Vert.LargestTopLeftFor(rowCount_ - 1) > fixedRows_ ? ScrollSteps : 0;
            plat::SetScrollRange(this, plat::SB_VERT, 0, range, true);
        }
        if (ClientWidth() == oldWidth && ClientHeight() == oldHeight)
            break;
    }
    updatingScrollRange_ = false;

    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridCoord previous = topLeft_;
    topLeft_.X = std::clamp(topLeft_.X, fixedCols_,
                            std::max(fixedCols_, info.Horz.LargestTopLeftFor(colCount_ - 1)));
    topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_,
                            std::max(fixedRows_, info.Vert.LargestTopLeftFor(rowCount_ - 1)));
    if (topLeft_ != previous)
        AfterTopLeftShift(previous);
    else
        UpdateScrollPos();
}

void TCustomGrid_ts::ScrollBarMessage(int bar, int code, int pos)
{
    if (Visible() && CanFocus() && TabStop() && !Designing() && !Focused())
        SetFocus();
    const bool rows = bar == plat::SB_VERT;
    if (!rows && colCount_ == 1)
        ScrollByPixels(code, pos);
    else
        ScrollFor(rows, code, pos);
}

void TCustomGrid_ts::ScrollFor(bool rows, int code, int pos)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridAxisDrawInfo& axis = rows ? info.Vert : info.Horz;
    const int first = FirstScrollable(rows);
    const int last = std::max(first, axis.LargestTopLeftFor(axis.GridCellCount - 1));
    const int current = axis.FirstGridCell;
    int target = current;
    switch (code) {
    case plat::SB_LINEUP:
        for (int i = current - 1; i >= first; --i) {
            if (axis.GetExtent(i) > 0) {
                target = i;
                break;
            }
        }
        break;
    case plat::SB_LINEDOWN:
        for (int i = current + 1; i <= last; ++i) {
            if (axis.GetExtent(i) > 0) {
                target = i;
                break;
            }
        }
        break;
    case plat::SB_PAGEDOWN:
        target = current + std::max(1, axis.LastFullVisibleCell - current + 1);
        break;
    case plat::SB_PAGEUP:
        target = current - std::max(1, current - axis.LargestTopLeftFor(current) + 1);
        break;
    case plat::SB_THUMBTRACK:
        if (!options_.Contains(goThumbTracking))
            return;
        [[fallthrough]];
    case plat::SB_THUMBPOSITION:
        target = first + plat::MulDiv(pos, last - first, ScrollSteps);
        break;
    case plat::SB_TOP:
        target = first;
        break;
    case plat::SB_BOTTOM:
        target = last;
        break;
    default:
        return;
    }
    target = std::clamp(target, first, last);
    if (rows)
        ShiftTopLeft(topLeft_.X, target);
    else
        ShiftTopLeft(target, topLeft_.Y);
}

void TCustomGrid_ts::ScrollByPixels(int code, int pos)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int range = std::max(0, GetColWidths(0) - ClientWidth());
    const int line = Canvas().TextWidth("0");
    const int page = ClientWidth() - info.Horz.FixedBoundary;
    int target = horzOffset_;
    switch (code) {
    case plat::SB_LINELEFT: target -= line; break;
    case plat::SB_LINERIGHT: target += line; break;
    case plat::SB_PAGELEFT: target -= page; break;
    case plat::SB_PAGERIGHT: target += page; break;
    case plat::SB_THUMBTRACK:
        if (!options_.Contains(goThumbTracking))
            return;
        target = pos;
        break;
    case plat::SB_THUMBPOSITION: target = pos; break;
    case plat::SB_LEFT: target = 0; break;
    case plat::SB_RIGHT: target = range; break;
    default: return;
    }
    target = std::clamp(target, 0, range);
    if (target == horzOffset_)
        return;
    const int dx = horzOffset_ - target;
    horzOffset_ = target;
    const TRect area = plat::Rect(info.Horz.FixedBoundary, 0, ClientWidth(), ClientHeight());
    ScrollWindowEx(dx, 0, &area, &area, true);
    UpdateScrollPos();
}

}  // namespace grid
