// Moving the view: the scroll-bar messages and the wheel move the left column
// and the top row by whole visible columns and rows, and the window contents
// follow by moving the painted pixels and repainting only the uncovered band.
#include <algorithm>
#include <cstdlib>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/ui/core/application/SystemMetrics.h"

namespace grid {

using plat::TRect;

// Scroll targets ---------------------------------------------------------------

int TtsBaseGrid::ScrollTargetOf(bool rows, int code, int position) const
{
    const TtsVisibleItems& items = rows ? VisibleRows() : VisibleCols();
    const int fixed = rows ? FixedRows() : FixedCols();
    bool found = false;
    const int at = items.Find(rows ? TopRow() : LeftCol(), found);
    const auto [count, range, first, last, scaled] = ScrollRangeFor(rows);
    int target = at;
    switch (code) {
    case plat::SB_LINEUP: target = at - 1; break;
    case plat::SB_LINEDOWN: target = at + 1; break;
    case plat::SB_PAGEUP: target = at - std::max(1, rows ? FullRowsAboveTop() : FullColsLeftOfLeft()); break;
    case plat::SB_PAGEDOWN: target = at + std::max(1, rows ? FullRowsFromTop() : FullColsFromLeft()); break;
    case plat::SB_TOP: target = first; break;
    case plat::SB_BOTTOM: target = items.ItemCount(); break;
    case plat::SB_THUMBTRACK:
    case plat::SB_THUMBPOSITION:
        if (code == plat::SB_THUMBTRACK && !ThumbTracking())
            break;
        if (scaled && range > 0) {
            target = static_cast<int>(std::nearbyint(static_cast<double>(count) / range * position)) + first;
            if (target > items.ItemCount())
                target = MaxIndexOf(rows);
        } else {
            target = first + position - 1;
            if (target > items.ItemCount())
                target = last;
        }
        break;
    default: break;
    }
    if (target <= 0)
        return fixed;
    if (target > items.ItemCount())
        return items.ItemCount() > 0 ? items.Get(items.ItemCount()) : fixed;
    return items.Get(target);
}

int TtsBaseGrid::HorzScrollTarget(int code, int position) const { return ScrollTargetOf(false, code, position); }

int TtsBaseGrid::VertScrollTarget(int code, int position) const { return ScrollTargetOf(true, code, position); }

void TtsBaseGrid::DoVScroll(int code, int position)
{
    if (Visible() && CanFocusGrid() && !Designing() && !Focused())
        SetFocus();
    const int top = std::clamp(VertScrollTarget(code, position), FixedRows(), std::max(FixedRows(), MaxTopRow()));
    if (top != TopRow())
        ShiftTopLeft(LeftCol(), top);
    ShowFocus();
}

void TtsBaseGrid::DoHScroll(int code, int position)
{
    if (Visible() && CanFocusGrid() && !Designing() && !Focused())
        SetFocus();
    const int left = std::clamp(HorzScrollTarget(code, position), FixedCols(), std::max(FixedCols(), MaxLeftCol()));
    if (left != LeftCol())
        ShiftTopLeft(left, TopRow());
    ShowFocus();
}

void TtsBaseGrid::PrepareScroll(bool repaintCurrentCell)
{
    if (CellEditorShown())
        HideCellEditor();
    if (repaintCurrentCell && EditModeActive())
        InvalidateOneCell(Col(), Row());
}

void TtsBaseGrid::ScrollDone() { ShowCellEditor(); }

void TtsBaseGrid::GridScrollMessage(plat::TMessage& message, bool vertical)
{
    const int code = plat::LoWord(message.WParam);
    const int position = static_cast<std::int16_t>(plat::HiWord(message.WParam));
    message.Result = 0;
    CloseDropDown(false);
    // A step back from the first scrollable column (row) has nowhere to go.
    const bool back = code == plat::SB_LINEUP || code == plat::SB_PAGEUP;
    if (back && (vertical ? TopRow() == FirstVisibleScrollRow() : LeftCol() == FirstVisibleScrollCol()))
        return;
    if (code != plat::SB_ENDSCROLL)
        PrepareScroll(!Focused());
    {
        const FlagGuard scrolling(inScroll_);
        if (vertical)
            DoVScroll(code, position);
        else
            DoHScroll(code, position);
    }
    SyncScrollBars();
    if (code == plat::SB_ENDSCROLL) {
        ScrollDone();
        Update();
    }
    if (vertical)
        Update();
}

// Moving the top-left cell ---------------------------------------------------

void TtsBaseGrid::AfterTopLeftShift(TGridCoord previous)
{
    if (Updating())
        topLeftChangedPending_ = true;
    else if (HandleAllocated())
        TCustomGrid_ts::AfterTopLeftShift(previous);
}

void TtsBaseGrid::RefreshTopLeft(bool withoutLayoutLock)
{
    // A grid being made stands on its first cells, where every scroll reaches.
    if (initializing_)
        return;
    if (Updating()) {
        topLeftRefreshPending_ = true;
        return;
    }
    int maxLeft = 0;
    int maxTop = 0;
    MaxTopLeft(maxLeft, maxTop);
    const int left = std::max(FixedCols(), std::min(LeftCol(), maxLeft));
    const int top = std::max(FixedRows(), std::min(TopRow(), maxTop));
    if (withoutLayoutLock) {
        ShiftTopLeft(left, top);
    } else {
        const LayoutLock lock(*this);
        ShiftTopLeft(left, top);
    }
}

void TtsBaseGrid::BeginScrollMode(int mode)
{
    scrollMode_ = mode;
    savedCellRect_ = CellRangeRect(Col(), Row(), Col(), Row());
    if (!savedCellRect_.IsEmpty()) {
        savedCellRect_.Left += 3;
        if (FocusBorder() == fbSingle || FocusBorder() == fbDouble)
            savedCellRect_ = plat::Rect(savedCellRect_.Left - 1, savedCellRect_.Top - 1, savedCellRect_.Right - 1,
                                        savedCellRect_.Bottom - 1);
    }
    savedRowRect_ = CellBounds(0, Row());
}

void TtsBaseGrid::SetTopLeftMode(int leftCol, int topRow, int mode)
{
    BeginScrollMode(mode);
    const AtExit end([this] { EndScrollMode(); });
    if (leftCol != LeftCol() && topRow != TopRow())
        ShiftTopLeft(leftCol, topRow);
    else if (leftCol != LeftCol())
        SetViewLeftCol(leftCol);
    else if (topRow != TopRow())
        SetViewTopRow(topRow);
}

// Pixel scrolling ------------------------------------------------------------

void TtsBaseGrid::ScrollArea(int left, int top, int right, int bottom, int amount, bool horizontal)
{
    const TRect area = plat::Rect(left, top, right, bottom);
    if (area.IsEmpty() || amount == 0)
        return;
    ScrollWindowEx(horizontal ? amount : 0, horizontal ? 0 : amount, &area, &area, true);
}

int TtsBaseGrid::RowsExtentAfter(int amount) const
{
    int sum = std::abs(amount) + FixedAreaHeight();
    for (int d = TopRow(); d < RowCount() && sum + GetRowHeights(d) <= ClientHeight(); ++d)
        sum += GetRowHeights(d);
    return sum;
}

int TtsBaseGrid::ColsExtentAfter(int amount) const
{
    int sum = std::abs(amount) + FixedAreaWidth();
    for (int d = LeftCol(); d < ColCount() && sum + GetColWidths(d) <= ClientWidth(); ++d)
        sum += GetColWidths(d);
    return sum;
}

bool TtsBaseGrid::ScrollWorthMoving(int amount, bool rows)
{
    const int extent = rows ? ClientHeight() : ClientWidth();
    const int fixed = rows ? FixedAreaHeight() : FixedAreaWidth();
    if (static_cast<double>(extent - (fixed + std::abs(amount))) >= (extent - fixed) / 5.0)
        return true;
    const TRect all = rows ? plat::Rect(0, fixed, ClientWidth(), extent) : plat::Rect(fixed, 0, extent, ClientHeight());
    plat::InvalidateRect(this, &all, false);
    return false;
}

void TtsBaseGrid::DeferBand(const TRect& band, bool paintAfter)
{
    plat::ValidateRect(this, &band);
    TCustomGrid_ts::Update();
    plat::InvalidateRect(this, &band, false);
    if (paintAfter)
        TCustomGrid_ts::Update();
}

void TtsBaseGrid::ScrollCellArea(int dx, int dy, const TGridDrawInfo& info)
{
    if (!CanPaintNow()) {
        Invalidate();
        return;
    }
    // The pixels under a placed editor moved with the cells: the cell that
    // comes to lie under it needs no repaint when the editor moves on.
    movedWithoutRepaint_ = true;
    if (scrollMode_ == 1)
        ScrollCellMode(dx, dy, info);
    else if (scrollMode_ == 2 && dy != 0)
        ScrollRowsRowMode(dy);
    else
        ScrollNormalMode(dx, dy, info);
}

void TtsBaseGrid::ScrollNormalMode(int dx, int dy, const TGridDrawInfo& info)
{
    if (dx == 0 && dy < 0)
        ScrollRowsUp(dy);
    else if (dx == 0 && dy > 0)
        ScrollRowsDown(dy);
    else if (dy == 0 && dx < 0)
        ScrollColsLeft(dx);
    else if (dy == 0 && dx > 0)
        ScrollColsRight(dx);
    else
        TCustomGrid_ts::ScrollCellArea(dx, dy, info);
}

void TtsBaseGrid::ScrollCellMode(int dx, int dy, const TGridDrawInfo& info)
{
    if (dy == 0)
        ScrollColsPartial(dx);
    else if (dx != 0)
        TCustomGrid_ts::ScrollCellArea(dx, dy, info);
    else if (savedCellRect_.IsEmpty())
        ScrollRowsRowMode(dy);
    else
        ScrollRowsPartial(dy);
}

void TtsBaseGrid::ScrollRowsUp(int dy)
{
    const int height = ClientHeight();
    const int width = ClientWidth();
    const int fixed = FixedAreaHeight();
    if (!ScrollWorthMoving(dy, true))
        return;
    const int bottom = std::min(RowsExtentAfter(dy), height);
    // A focus frame reaching into the fixed rows would be carried into them.
    if (focusReachRows_) {
        const TRect line = plat::Rect(0, fixed - 1, width, fixed);
        plat::InvalidateRect(this, &line, false);
        TCustomGrid_ts::Update();
    }
    ScrollArea(0, fixed, width, bottom, dy, false);
    DeferBand(plat::Rect(0, bottom + dy, width, height), false);
}

void TtsBaseGrid::ScrollRowsDown(int dy)
{
    const int width = ClientWidth();
    const int fixed = FixedAreaHeight();
    if (!ScrollWorthMoving(dy, true))
        return;
    ScrollArea(0, fixed, width, DataBottom(), dy, false);
    DeferBand(plat::Rect(0, fixed - 1, width, fixed + dy), false);
}

void TtsBaseGrid::ScrollColsLeft(int dx)
{
    const int height = ClientHeight();
    const int width = ClientWidth();
    const int fixed = FixedAreaWidth();
    if (!ScrollWorthMoving(dx, false))
        return;
    const int right = std::min(ColsExtentAfter(dx), width);
    if (focusReachCols_) {
        const TRect line = plat::Rect(fixed - 1, 0, fixed, height);
        plat::InvalidateRect(this, &line, false);
        TCustomGrid_ts::Update();
    }
    ScrollArea(fixed, 0, right, height, dx, true);
    DeferBand(plat::Rect(right + dx, 0, width, height), false);
}

void TtsBaseGrid::ScrollColsRight(int dx)
{
    const int height = ClientHeight();
    const int width = ClientWidth();
    const int fixed = FixedAreaWidth();
    if (!ScrollWorthMoving(dx, false))
        return;
    ScrollArea(fixed, 0, width, height, dx, true);
    DeferBand(plat::Rect(fixed - 1, 0, fixed + dx, height), false);
}

void TtsBaseGrid::ScrollColsPartial(int dx)
{
    const TRect& cell = savedCellRect_;
    const int height = ClientHeight();
    if (dx < 0) {
        ScrollArea(FixedAreaWidth(), 0, cell.Left - 3, height, dx, true);
        DeferBand(plat::Rect(cell.Left + dx - 3, 0, ClientWidth(), height), true);
    } else if (dx > 0) {
        ScrollArea(cell.Right, 0, ClientWidth(), height, dx, true);
        DeferBand(plat::Rect(FixedAreaWidth(), 0, cell.Right + dx, height), true);
    }
}

void TtsBaseGrid::ScrollRowsPartial(int dy)
{
    const TRect& cell = savedCellRect_;
    const int height = ClientHeight();
    const int width = ClientWidth();
    const int fixed = FixedAreaHeight();
    if (dy < 0) {
        if (cell.Bottom + dy > fixed) {
            ScrollArea(0, fixed, width, cell.Top, dy, false);
            DeferBand(plat::Rect(0, cell.Top + dy, width, height), true);
        } else {
            ScrollRowsUp(dy);
            TCustomGrid_ts::Update();
        }
    } else if (cell.Top + dy < height) {
        ScrollArea(0, cell.Bottom, width, DataBottom(), dy, false);
        const TRect band = plat::Rect(0, fixed, width, cell.Bottom + dy);
        plat::ValidateRect(this, &band);
        plat::InvalidateRect(this, &band, false);
        TCustomGrid_ts::Update();
    } else {
        ScrollRowsDown(dy);
        TCustomGrid_ts::Update();
    }
}

void TtsBaseGrid::ScrollRowsRowMode(int dy)
{
    const TRect& row = savedRowRect_;
    const int height = ClientHeight();
    const int width = ClientWidth();
    const int fixed = FixedAreaHeight();
    if (dy < 0) {
        ScrollArea(0, fixed, width, row.Top, dy, false);
        DeferBand(plat::Rect(0, row.Top + dy, width, height), true);
    } else if (dy > 0) {
        const int top = std::max(row.Bottom + HorzLineWidth(), fixed);
        ScrollArea(0, top, width, DataBottom(), dy, false);
        DeferBand(plat::Rect(0, fixed, width, top + dy), true);
    }
}

// The wheel -------------------------------------------------------------------

bool TtsBaseGrid::GridWheel(bool down, plat::TShiftState shift, plat::TPoint mousePos)
{
    const bool handled = down ? TCustomGrid_ts::DoMouseWheelDown(shift, mousePos)
                              : TCustomGrid_ts::DoMouseWheelUp(shift, mousePos);
    constexpr plat::TShiftState held =
        plat::ssShift | plat::ssAlt | plat::ssCtrl | plat::ssLeft | plat::ssRight | plat::ssMiddle;
    if (handled || (shift & held) != 0)
        return handled;
    const int lines = std::min(std::max(1, plat::WheelScrollLines()), VisibleRowCount());
    for (int i = 0; i < lines; ++i)
        Perform(plat::WM_VSCROLL, plat::MakeWParam(down ? plat::SB_LINEDOWN : plat::SB_LINEUP, 0));
    // Each notch arrives whole, so no further one is pending.
    Perform(plat::WM_VSCROLL, plat::MakeWParam(plat::SB_ENDSCROLL, 0));
    return true;
}

bool TtsBaseGrid::GridWheelDown(plat::TShiftState shift, plat::TPoint mousePos)
{
    return GridWheel(true, shift, mousePos);
}

bool TtsBaseGrid::GridWheelUp(plat::TShiftState shift, plat::TPoint mousePos)
{
    return GridWheel(false, shift, mousePos);
}

bool TtsBaseGrid::DoMouseWheelDown(plat::TShiftState shift, plat::TPoint mousePos)
{
    return GridWheelDown(shift, mousePos);
}

bool TtsBaseGrid::DoMouseWheelUp(plat::TShiftState shift, plat::TPoint mousePos)
{
    return GridWheelUp(shift, mousePos);
}

}  // namespace grid
