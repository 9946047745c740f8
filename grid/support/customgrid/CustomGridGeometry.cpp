// Where the cells of a grid base lie in its window, and what a change of them
// repaints.
#include <algorithm>

#include "grid/support/customgrid/CustomGrid.h"

namespace grid {

using plat::TRect;

void TCustomGrid_ts::CalcAxis(TGridAxisDrawInfo& axis, bool rows) const
{
    const bool lines = rows ? options_.Contains(goFixedHorzLine) || options_.Contains(goHorzLine)
                            : options_.Contains(goFixedVertLine) || options_.Contains(goVertLine);
    axis.EffectiveLineWidth = lines ? gridLineWidth_ : 0;
    if (rows)
        axis.GetExtent = [this](int i) { return GetRowHeights(i); };
    else
        axis.GetExtent = [this](int i) { return GetColWidths(i); };
    axis.FixedCellCount = rows ? fixedRows_ : fixedCols_;
    axis.FixedBoundary = 0;
    for (int i = 0; i < axis.FixedCellCount; ++i)
        axis.FixedBoundary += axis.GetExtent(i) + axis.EffectiveLineWidth;
    axis.GridExtent = rows ? ClientHeight() : ClientWidth();
    axis.FirstGridCell = rows ? topLeft_.Y : topLeft_.X;
    axis.GridCellCount = rows ? rowCount_ : colCount_;
    axis.CalcBoundaries();
}

void TCustomGrid_ts::CalcDrawInfo(TGridDrawInfo& info) const
{
    CalcAxis(info.Horz, false);
    CalcAxis(info.Vert, true);
}

int TCustomGrid_ts::VisibleColCount() const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return std::max(0, info.Horz.LastFullVisibleCell - topLeft_.X + 1);
}

int TCustomGrid_ts::VisibleRowCount() const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return std::max(0, info.Vert.LastFullVisibleCell - topLeft_.Y + 1);
}

TGridCoord TCustomGrid_ts::CellAtPoint(int x, int y) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int col = info.Horz.CellAt(x);
    const int row = info.Vert.CellAt(y);
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

namespace {

// The pixel span of cells first..last along one axis; false when none shows.
bool AxisSpan(const TGridAxisDrawInfo& axis, int first, int last, bool withLine, int& start, int& end)
{
    if (first > last)
        std::swap(first, last);
    if (first >= axis.FixedCellCount && first < axis.FirstGridCell) {
        if (last < axis.FirstGridCell)
            return false;
        first = axis.FirstGridCell;
    }
    if (last >= axis.FixedCellCount && last < axis.FirstGridCell)
        last = axis.FixedCellCount - 1;
    if (first > axis.LastFullVisibleCell + 1)
        return false;
    if (last > axis.LastFullVisibleCell)
        last = std::min(axis.LastFullVisibleCell + 1, axis.GridCellCount - 1);
    start = axis.CellStart(first);
    end = axis.CellStart(last) + axis.GetExtent(last);
    if (withLine)
        end += axis.EffectiveLineWidth;
    end = std::min(end, axis.GridExtent);
    return start < end;
}

}  // namespace

TRect TCustomGrid_ts::CellRangeBounds(int left, int top, int right, int bottom) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TRect r;
    if (!AxisSpan(info.Horz, left, right, false, r.Left, r.Right) ||
        !AxisSpan(info.Vert, top, bottom, false, r.Top, r.Bottom))
        return {};
    return r;
}

void TCustomGrid_ts::InvalidateRect(const TRect& r)
{
    if (HandleAllocated() && !r.IsEmpty())
        plat::TCustomControl::InvalidateRect(&r, false);
}

void TCustomGrid_ts::InvalidateOneCell(int col, int row) { InvalidateCellRange({col, row, col, row}); }

void TCustomGrid_ts::InvalidateCellRange(const TGridRect& range)
{
    // A grid not yet painted, or wholly invalid, waits for all of its cells anyway.
    if (!HandleAllocated() || WaitsWholeForPaint())
        return;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TRect r;
    if (AxisSpan(info.Horz, range.Left, range.Right, true, r.Left, r.Right) &&
        AxisSpan(info.Vert, range.Top, range.Bottom, true, r.Top, r.Bottom))
        InvalidateRect(r);
}

void TCustomGrid_ts::InvalidateGrid()
{
    if (HandleAllocated())
        plat::TCustomControl::InvalidateRect(nullptr, false);
}

namespace {

// The parts of a that b does not cover: at most four ranges.
std::vector<TGridRect> Subtract(const TGridRect& a, const TGridRect& b)
{
    const int left = std::max(a.Left, b.Left);
    const int right = std::min(a.Right, b.Right);
    const int top = std::max(a.Top, b.Top);
    const int bottom = std::min(a.Bottom, b.Bottom);
    if (left > right || top > bottom)
        return {a};
    std::vector<TGridRect> parts;
    if (a.Top < top)
        parts.push_back({a.Left, a.Top, a.Right, top - 1});
    if (a.Bottom > bottom)
        parts.push_back({a.Left, bottom + 1, a.Right, a.Bottom});
    if (a.Left < left)
        parts.push_back({a.Left, top, left - 1, bottom});
    if (a.Right > right)
        parts.push_back({right + 1, top, a.Right, bottom});
    return parts;
}

}  // namespace

void TCustomGrid_ts::InvalidateSelectionChange(const TGridRect& oldSel, const TGridRect& newSel)
{
    if (oldSel == newSel || !HandleAllocated() || WaitsWholeForPaint())
        return;
    for (const TGridRect& part : Subtract(oldSel, newSel))
        InvalidateCellRange(part);
    for (const TGridRect& part : Subtract(newSel, oldSel))
        InvalidateCellRange(part);
}

TGridState TCustomGrid_ts::FindSizingZone(int x, int y, const TGridDrawInfo& info, int& index, int& position,
                                          int& offset)
{
    TGridOptions options = options_;
    if (Designing())
        options = options + TGridOptions{goRowSizing, goColSizing};
    const bool cols = options.Contains(goColSizing) && y < info.Vert.FixedBoundary;
    const bool rows = !cols && options.Contains(goRowSizing) && x < info.Horz.FixedBoundary;
    if (!cols && !rows)
        return gsNormal;
    const TGridAxisDrawInfo& axis = cols ? info.Horz : info.Vert;
    const int pointer = cols ? x : y;
    const int w = axis.EffectiveLineWidth;
    const int before = w <= 6 ? (7 - w) / 2 : 0;
    const int span = std::max(w, 7);
    const auto catches = [&](int border) { return pointer >= border - before && pointer <= border - before + span; };
    const auto found = [&](int cell, int border) {
        index = cell;
        position = border;
        offset = border - pointer;
        return cols ? gsColSizing : gsRowSizing;
    };
    int start = 0;
    for (int i = 0; i < axis.GridCellCount; ++i) {
        if (i == axis.FixedCellCount && i < axis.FirstGridCell)
            i = axis.FirstGridCell;
        const int border = start + axis.GetExtent(i);
        if (border > axis.GridBoundary)
            break;
        if (catches(border))
            return found(i, border);
        start = border + w;
    }
    if (axis.GridBoundary == axis.GridExtent && axis.LastFullVisibleCell + 1 < axis.GridCellCount &&
        catches(axis.GridExtent))
        return found(axis.LastFullVisibleCell + 1, axis.GridExtent);
    return gsNormal;
}

}  // namespace grid
