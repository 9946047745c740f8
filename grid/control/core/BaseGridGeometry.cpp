// Where display cells lie in the client area, which ones show and which one
// lies under a point. Columns and rows follow the same rules, so each walk is
// written once over an axis: widths or heights, the row bar or the heading.
#include <algorithm>
#include <functional>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/customgrid/GridDrawInfo.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/SystemMetrics.h"

namespace grid {

using plat::TRect;

struct GeometryAxis {
    int count = 0;      // display columns (rows)
    int fixed = 0;      // the base's fixed ones: the row bar (heading) and the fixed data ones
    int first = 0;      // the left column (top row)
    int client = 0;     // client width (height)
    int line = 0;       // the grid line a cell owns at its right (bottom)
    int lead = 0;       // the row bar's width (heading's height) when shown
    int fixedArea = 0;  // the width (height) of the fixed area
    const TtsVisibleItems* visible = nullptr;
    std::function<int(int)> size;
    std::function<bool(int)> seen;  // beyond being visible: a size to be seen by

    int LastFixed() const { return std::max(0, fixed - 1); }
    bool Shown(int d) const
    {
        bool found = false;
        visible->Find(d, found);
        return found;
    }
    // The list position of a display number, or where it would be.
    int PositionOf(int d) const
    {
        bool found = false;
        return visible->Find(d, found);
    }
    // The first one after `after` that passes the test.
    template <typename Test>
    int NextWhere(int after, Test test) const
    {
        for (int d = std::max(after + 1, 1); d < count; ++d)
            if (test(d))
                return d;
        return -1;
    }
    // The last one before `before`, not below `lowest`, that passes the test.
    template <typename Test>
    int PrevWhere(int before, int lowest, Test test) const
    {
        for (int d = std::min(before, count) - 1; d >= std::max(lowest, 1); --d)
            if (test(d))
                return d;
        return -1;
    }
    // One a person can look at, whether or not the keys may stop on it.
    bool Seen(int d) const { return d > 0 && d < count && Shown(d) && seen(d); }

    // The fixed ones from the left first, then the scrollable ones from the
    // left column on; what lies scrolled out before it is skipped. The walk
    // ends on the wanted one, or on a later one when that is hidden or
    // scrolled out; when the list runs out, x is the right edge of its last one.
    int Start(int wanted) const
    {
        if (wanted == 0)
            return 0;
        int x = lead;
        const int items = visible->ItemCount();
        int pos = 1;
        for (; pos <= items; ++pos) {
            const int d = visible->Get(pos);
            if (d > LastFixed() || d >= wanted)
                break;
            x += size(d);
            if (x > client)
                return -1;
        }
        if (wanted > LastFixed() && pos <= items) {
            for (pos = std::max(pos, PositionOf(first)); pos <= items && visible->Get(pos) < wanted; ++pos) {
                x += size(visible->Get(pos));
                if (x > client)
                    return -1;
            }
        }
        int endedOn = 0;
        if (pos <= items)
            endedOn = visible->Get(pos);
        else if (items > 0)
            endedOn = visible->Get(items);
        return endedOn <= wanted && x <= client ? x : -1;
    }

    int LastFromStart(int start) const
    {
        int x = fixedArea;
        int i = 0;
        while (x < client && start + i < count) {
            x += size(start + i);
            ++i;
        }
        return start + std::max(i, 1) - 1;
    }

    // A cell's line need not show for it to count as whole.
    int FullFrom(int start) const
    {
        int x = fixedArea - line;
        int n = 0;
        for (int d = start; d < count && x + size(d) <= client; ++d, ++n)
            x += size(d);
        return n;
    }

    int FullFromFirst() const
    {
        int x = fixedArea - line;
        int n = 0;
        for (int pos = PositionOf(first); pos <= visible->ItemCount(); ++pos, ++n) {
            const int d = visible->Get(pos);
            if (x + size(d) > client)
                break;
            x += size(d);
        }
        return n;
    }

    int FullBeforeFirst() const
    {
        int x = fixedArea - line;
        int n = 0;
        for (int pos = PositionOf(first) - 1; pos >= 1; --pos, ++n) {
            const int d = visible->Get(pos);
            if (d <= LastFixed() || x + size(d) > client)
                break;
            x += size(d);
        }
        return n;
    }

    // The view may start on any shown one after the fixed ones: one the keys skip
    // (read-only) must still scroll back into view.
    int FirstScrollable() const
    {
        const int items = visible->ItemCount();
        for (int pos = std::max(PositionOf(fixed), 1); pos <= items; ++pos)
            if (visible->Get(pos) >= fixed)
                return visible->Get(pos);
        return fixed;
    }

    bool Valid(int wished, int& result) const
    {
        result = std::max(wished, fixed);
        if (Shown(result))
            return true;
        // A hidden one gives way to the nearest shown one, read-only or not: the
        // keys pass over a read-only one, the view does not, and a view begun on
        // the next one the keys take would hide the rows (columns) before it
        // where all fit, or leave the window blank where none takes the focus.
        const auto shown = [this](int d) { return Shown(d); };
        const int prev = PrevWhere(result, fixed, shown);
        const int next = NextWhere(result, shown);
        const int found = wished < first ? (prev >= 0 ? prev : next) : (next >= 0 ? next : prev);
        if (found < 0)
            return false;
        result = found;
        return true;
    }

    // The last one listed as visible: where all fit, the last one the window
    // shows, whether or not the keys may stop on it.
    int LastShown() const
    {
        const int items = visible->ItemCount();
        return items > 0 ? visible->Get(items) : 0;
    }
};

GeometryAxis TtsBaseGrid::GeometryAxisOf(bool rows) const
{
    GeometryAxis axis;
    if (rows) {
        axis.count = RowCount();
        axis.fixed = FixedRows();
        axis.first = TopRow();
        axis.client = ClientHeight();
        axis.line = horzLineWidth_;
        axis.lead = HeadingOn() ? HeadingHeight() : 0;
        axis.fixedArea = fixedAreaHeight_;
        axis.visible = visibleRows_.get();
        axis.size = [this](int d) { return GetRowHeights(d); };
        axis.seen = [this](int d) { return ShownRow(d); };
    } else {
        axis.count = ColCount();
        axis.fixed = FixedCols();
        axis.first = LeftCol();
        axis.client = ClientWidth();
        axis.line = vertLineWidth_;
        axis.lead = RowBarOn() ? RowBarWidth() : 0;
        axis.fixedArea = fixedAreaWidth_;
        axis.visible = visibleCols_.get();
        axis.size = [this](int d) { return GetColWidths(d); };
        axis.seen = [this](int d) { return ShownCol(d); };
    }
    return axis;
}

int TtsBaseGrid::ColLeft(int displayCol) const
{
    return HandleAllocated() ? GeometryAxisOf(false).Start(displayCol) : -1;
}

int TtsBaseGrid::RowTop(int displayRow) const
{
    return HandleAllocated() ? GeometryAxisOf(true).Start(displayRow) : -1;
}

TRect TtsBaseGrid::CalcCellRect(int displayCol, int displayRow) const
{
    const int left = ColLeft(displayCol);
    const int top = RowTop(displayRow);
    if (left < 0 || top < 0)
        return {};
    const int width = displayCol < ColCount() ? GetColWidths(displayCol) : 0;
    const int height = displayRow < RowCount() ? GetRowHeights(displayRow) : 0;
    return {left, top, std::min(left + width, ClientWidth()), std::min(top + height, ClientHeight())};
}

TRect TtsBaseGrid::CellBounds(int displayCol, int displayRow) const
{
    TRect r = CalcCellRect(displayCol, displayRow);
    if (r == TRect{} || r.Left >= ClientWidth() || r.Top >= ClientHeight())
        return {};
    // A cell the client edge cuts keeps its last pixel: its line is not shown.
    if (r.Left + GetColWidths(displayCol) <= ClientWidth())
        r.Right = std::max(r.Left, r.Right - vertLineWidth_);
    if (r.Top + GetRowHeights(displayRow) <= ClientHeight())
        r.Bottom = std::max(r.Top, r.Bottom - horzLineWidth_);
    return r;
}

// The base's box of the range needs no other path when the row bar or the
// heading is off: it starts at the first cell's edge even when that cell has
// no size, and keeps the shown part of a range that ends scrolled out, where
// boxes of the two corner cells would each be empty.
TRect TtsBaseGrid::CellRangeRect(int firstCol, int firstRow, int lastCol, int lastRow) const
{
    if (!HandleAllocated() || firstCol > LastVisibleCol() || lastCol < 0 || firstRow > LastVisibleRow() ||
        lastRow < 0)
        return {};
    return CellRangeBounds(firstCol, firstRow, lastCol, lastRow);
}

bool TtsBaseGrid::CellOnScreen(int displayCol, int displayRow) const
{
    return CellBounds(displayCol, displayRow).Right > 0;
}

bool TtsBaseGrid::RectInClip(const TRect& rect)
{
    if (!HandleAllocated())
        return false;
    const TRect clip = Canvas().ClipRect();
    return !(clip.Right < rect.Left || clip.Left + vertLineWidth_ - 1 >= rect.Right || clip.Bottom < rect.Top ||
             clip.Top + horzLineWidth_ - 1 >= rect.Bottom);
}

// The base maps each coordinate on its own axis, so a column is found even
// where no row lies under the point.
int TtsBaseGrid::XToCol(int x) const
{
    if (!HandleAllocated() || x < 0 || x > ClientWidth())
        return -1;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return info.Horz.CellAt(x);
}

int TtsBaseGrid::YToRow(int y) const
{
    if (!HandleAllocated() || y < 0 || y > ClientHeight())
        return -1;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return info.Vert.CellAt(y);
}

TGridCoord TtsBaseGrid::XYToCell(int x, int y) const { return {XToCol(x), YToRow(y)}; }

TGridCoord TtsBaseGrid::XYToCellClamped(int x, int y) const
{
    TGridCoord cell = XYToCell(x, y);
    if (cell.X < 0)
        cell.X = x > 0 ? ColCount() - 1 : 0;
    if (cell.Y < 0)
        cell.Y = y > 0 ? RowCount() - 1 : 0;
    return cell;
}

int TtsBaseGrid::LastVisibleCol() const
{
    if (!HandleAllocated())
        return -1;
    if (VisibleColCount() + LeftCol() == ColCount())
        return GeometryAxisOf(false).LastShown();
    return XToCol(ClientWidth() - 1);
}

int TtsBaseGrid::LastVisibleRow() const
{
    if (!HandleAllocated())
        return -1;
    if (VisibleRowCount() + TopRow() < RowCount())
        return YToRow(ClientHeight() - 1);
    if (gridMode_ == gmEditInsert)
        return RowCount() - 1;
    return GeometryAxisOf(true).LastShown();
}

int TtsBaseGrid::LastVisibleColFrom(int first) const
{
    return HandleAllocated() ? GeometryAxisOf(false).LastFromStart(first) : -1;
}

int TtsBaseGrid::LastVisibleRowFrom(int first) const
{
    return HandleAllocated() ? GeometryAxisOf(true).LastFromStart(first) : -1;
}

int TtsBaseGrid::FullColCountFrom(int first) const
{
    return HandleAllocated() ? GeometryAxisOf(false).FullFrom(first) : 0;
}

int TtsBaseGrid::FullRowCountFrom(int first) const
{
    return HandleAllocated() ? GeometryAxisOf(true).FullFrom(first) : 0;
}

int TtsBaseGrid::FullColsFromLeft() const { return HandleAllocated() ? GeometryAxisOf(false).FullFromFirst() : 0; }

int TtsBaseGrid::FullRowsFromTop() const { return HandleAllocated() ? GeometryAxisOf(true).FullFromFirst() : 0; }

int TtsBaseGrid::FullColsLeftOfLeft() const
{
    return HandleAllocated() ? GeometryAxisOf(false).FullBeforeFirst() : 0;
}

int TtsBaseGrid::FullRowsAboveTop() const { return HandleAllocated() ? GeometryAxisOf(true).FullBeforeFirst() : 0; }

int TtsBaseGrid::DataBottom() const
{
    if (!HandleAllocated())
        return 0;
    return std::min(CellBounds(0, LastVisibleRow()).Bottom + horzLineWidth_, ClientHeight());
}

int TtsBaseGrid::FirstVisibleScrollCol() const { return GeometryAxisOf(false).FirstScrollable(); }

int TtsBaseGrid::FirstVisibleScrollRow() const { return GeometryAxisOf(true).FirstScrollable(); }

bool TtsBaseGrid::ValidLeftCol(int wished, int& leftCol) const { return GeometryAxisOf(false).Valid(wished, leftCol); }

bool TtsBaseGrid::ValidTopRow(int wished, int& topRow) const { return GeometryAxisOf(true).Valid(wished, topRow); }

bool TtsBaseGrid::RowBarCellShown(int displayRow) const
{
    if (displayRow < 1 || (displayRow >= FixedRows() && displayRow < TopRow()))
        return false;
    return displayRow <= LastVisibleRow();
}

int TtsBaseGrid::HorzScrollBarHeight() { return plat::GetSystemMetrics(plat::SM_CYHSCROLL); }

int TtsBaseGrid::VertScrollBarWidth() { return plat::GetSystemMetrics(plat::SM_CXVSCROLL); }

void TtsBaseGrid::ApplyScaling(int num, int den)
{
    if (num == den || !AutoScale())
        return;
    if (!HeadingParentFont())
        headingFont_->SetSize(plat::MulDiv(headingFont_->Size(), num, den));
    SetHeadingHeight(plat::MulDiv(HeadingHeight(), num, den));
    if (!InDesignMode())
        dropDownRowHeight_ = plat::MulDiv(dropDownRowHeight_, num, den);
    SetRowBarWidth(plat::MulDiv(RowBarWidth(), num, den));
    const TScalingFlags flags{sfWidth, sfHeight, sfFont};
    ScaleCols(num, den, flags);
    ScaleRows(num, den, flags);
    ScaleCells(num, den, flags);
    RefreshEditor();
}

// Going back from the last column (row) while the one before still fits; a
// hidden answer moves on to one that shows. The answer stays among the ones a
// person can see, read-only or not: the keys skip a read-only column (row),
// the view does not, or a grid whose last columns (or all of them) are
// read-only could never show them.
static int LargestFirst(const GeometryAxis& axis, int upperClamp)
{
    int d = axis.count - 1;
    int x = axis.size(d) + axis.fixedArea;
    while (d > axis.fixed && x + axis.size(d - 1) <= axis.client) {
        --d;
        x += axis.size(d);
    }
    const auto seen = [&axis](int at) { return axis.Seen(at); };
    if (!axis.Shown(d)) {
        const int next = axis.NextWhere(d, seen);
        if (next >= 0)
            d = next;
    }
    const int firstSeen = axis.NextWhere(0, seen);
    if (firstSeen < 0)
        return axis.fixed;
    d = std::clamp(d, firstSeen, std::max(firstSeen, upperClamp));
    return std::max(d, axis.fixed);
}

int TtsBaseGrid::MaxLeftCol() const
{
    const GeometryAxis axis = GeometryAxisOf(false);
    return LargestFirst(axis, axis.PrevWhere(axis.count, 1, [&axis](int d) { return axis.Seen(d); }));
}

// In gmEditInsert the insert row must be reachable even when it is not focusable.
int TtsBaseGrid::MaxTopRow() const
{
    const GeometryAxis axis = GeometryAxisOf(true);
    const int upper = gridMode_ == gmEditInsert && insertRowCount_ > 0
                          ? RowCount() - 1
                          : axis.PrevWhere(axis.count, 1, [&axis](int d) { return axis.Seen(d); });
    return LargestFirst(axis, upper);
}

}  // namespace grid
