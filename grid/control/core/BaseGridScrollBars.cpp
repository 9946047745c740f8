// The grid's own scroll bars: when they are needed, their range, page and
// position. Positions count the visible scrollable columns (rows); a grid with
// more of them than a bar can hold is scaled linearly onto 0 to MaxScrollRange.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/VisibleItems.h"

namespace grid {

namespace {

// Halves go to the even neighbour.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

bool Allows(TScrollStyle style, bool vertical)
{
    return style == ssBoth || style == (vertical ? ssVertical : ssHorizontal);
}

int PositionIn(const TtsVisibleItems& items, int display)
{
    bool found = false;
    return items.Find(display, found);
}

struct BarsShown {
    bool horz = false;
    bool vert = false;
};

// The bars the content needs in the whole window, whichever show now: the
// client with no bar at all is weighed first; a bar shown (or forced) takes
// its room from the other's window.
BarsShown BarsWanted(const TtsBaseGrid& grid)
{
    const int wholeWidth = std::max(0, grid.Width() - 2 * grid.BorderWidth());
    const int wholeHeight = std::max(0, grid.Height() - 2 * grid.BorderWidth());
    const auto width = [&](bool vertTakesRoom) {
        return wholeWidth - (vertTakesRoom ? TtsBaseGrid::VertScrollBarWidth() : 0);
    };
    const auto height = [&](bool horzTakesRoom) {
        return wholeHeight - (horzTakesRoom ? TtsBaseGrid::HorzScrollBarHeight() : 0);
    };
    BarsShown bars{grid.HorzScrollBarNeeded(width(grid.ForceVertBar())),
                   grid.VertScrollBarNeeded(height(grid.ForceHorzBar()))};
    if (bars.horz && !bars.vert)
        bars.vert = grid.VertScrollBarNeeded(height(true));
    else if (bars.vert && !bars.horz)
        bars.horz = grid.HorzScrollBarNeeded(width(true));
    return bars;
}

}  // namespace

void TtsBaseGrid::ScrollRangeOf(bool rows, int& count, int& range, int& first, int& last, bool& scaled) const
{
    const TtsVisibleItems& items = rows ? VisibleRows() : VisibleCols();
    first = PositionIn(items, rows ? FixedRows() : FixedCols());
    last = items.ItemCount();
    const int visible = std::max(0, last - first + 1);
    count = visible;
    range = std::min(MaxScrollRange, visible);
    scaled = range < visible;
    if (scaled) {
        count = MaxIndexOf(rows) - first;
        range = std::min(MaxScrollRange, count);
    }
}

void TtsBaseGrid::HorzScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const
{
    ScrollRangeOf(false, count, range, first, last, scaled);
}

void TtsBaseGrid::VertScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const
{
    ScrollRangeOf(true, count, range, first, last, scaled);
}

int TtsBaseGrid::ScrollPosScale(int range, int count, int last) const
{
    return std::max(1, RoundEven(static_cast<double>(last - MaxTopRowIndex() + 1) / count * range));
}

int TtsBaseGrid::ScrollPageOf(bool rows) const
{
    const auto [count, range, first, last, scaled] = ScrollRangeFor(rows);
    if (count <= 0)
        return 1;
    const int at = PositionIn(rows ? VisibleRows() : VisibleCols(), rows ? TopRow() : LeftCol());
    if (scaled) {
        const int pos = RoundEven(static_cast<double>(range) / count * (at - first));
        return pos > last ? last : pos;
    }
    const int pos = at - first + 1;
    return pos > last ? MaxIndexOf(rows) : pos;
}

TtsBaseGrid::ScrollRangeInfo TtsBaseGrid::ScrollRangeFor(bool rows) const
{
    ScrollRangeInfo r;
    if (rows)
        VertScrollRange(r.count, r.range, r.first, r.last, r.scaled);
    else
        HorzScrollRange(r.count, r.range, r.first, r.last, r.scaled);
    return r;
}

int TtsBaseGrid::HorzScrollPage() const { return ScrollPageOf(false); }

int TtsBaseGrid::VertScrollPage() const { return ScrollPageOf(true); }

// Back from the last visible one while the one before still fits beside the fixed area.
int TtsBaseGrid::MaxIndexOf(bool rows) const
{
    const TtsVisibleItems& items = rows ? VisibleRows() : VisibleCols();
    const int fixed = rows ? FixedRows() : FixedCols();
    const int client = rows ? ClientHeight() : ClientWidth();
    const auto size = [&](int d) { return rows ? GetRowHeights(d) : GetColWidths(d); };
    const int last = items.ItemCount();
    const int lowest = PositionIn(items, fixed);
    if (last < 1)
        return lowest;
    int pos = last;
    // Sums of sizes are 64-bit: a grid of many wide columns can pass the int range.
    std::int64_t x = std::int64_t{rows ? FixedAreaHeight() : FixedAreaWidth()} + size(items.Get(pos));
    while (pos > 1 && items.Get(pos) > fixed && items.Get(pos - 1) >= fixed && x + size(items.Get(pos - 1)) <= client) {
        --pos;
        x += size(items.Get(pos));
    }
    return std::clamp(pos, std::min(lowest, last), last);
}

int TtsBaseGrid::MaxLeftColIndex() const { return MaxIndexOf(false); }

int TtsBaseGrid::MaxTopRowIndex() const { return MaxIndexOf(true); }

void TtsBaseGrid::MaxTopLeft(int& left, int& top) const
{
    left = MaxLeftCol();
    top = MaxTopRow();
}

bool TtsBaseGrid::ScrollBarNeededOf(bool rows, int clientExtent) const
{
    if (!HandleAllocated() || !Allows(GridScrollBars(), rows))
        return false;
    const int count = rows ? RowCount() : ColCount();
    std::int64_t sum = rows ? FixedAreaHeight() : FixedAreaWidth();
    int sized = 0;
    for (int d = rows ? FixedRows() : FixedCols(); d < count; ++d) {
        const int size = rows ? GetRowHeights(d) : GetColWidths(d);
        sum += size;
        if (size > 0)
            ++sized;
        if (sum > clientExtent) {
            if (sized > 1)
                return true;
            int n = 0, range = 0, first = 0, last = 0;
            bool scaled = false;
            ScrollRangeOf(rows, n, range, first, last, scaled);
            return last - first + 1 > 1;
        }
    }
    return false;
}

bool TtsBaseGrid::HorzScrollBarNeeded(int clientWidth) const { return ScrollBarNeededOf(false, clientWidth); }

bool TtsBaseGrid::VertScrollBarNeeded(int clientHeight) const { return ScrollBarNeededOf(true, clientHeight); }

bool TtsBaseGrid::HorzScrollBarVisible() const { return BarsWanted(*this).horz; }

bool TtsBaseGrid::VertScrollBarVisible() const { return BarsWanted(*this).vert; }

bool TtsBaseGrid::ForceHorzBar() const
{
    return Allows(AlwaysShowScrollBar(), false) && Allows(GridScrollBars(), false);
}

bool TtsBaseGrid::ForceVertBar() const
{
    return Allows(AlwaysShowScrollBar(), true) && Allows(GridScrollBars(), true);
}

void TtsBaseGrid::UpdateScrollBars()
{
    if (!HandleAllocated())
        return;
    // A grid being made weighs its bars once, for the defaults it ends with:
    // which bars show is decided from the content and the window alone.
    if (!CanPaintNow() || initializing_) {
        scrollBarsPending_ = true;
        return;
    }
    if (updatingScrollBars_) {
        scrollBarsAgain_ = true;
        return;
    }
    updatingScrollBars_ = true;
    const AtExit done([this] { updatingScrollBars_ = false; });
    // Which bars show is decided from the content and the whole window alone,
    // never from the bars shown now: weighed against the client left by the
    // bars of the moment, a grid that once showed both could keep them, and one
    // that showed neither could stay so, with the same columns in the same
    // window. A bar shown (or forced) takes its room from the other's window;
    // the first answer is from the whole window, the other bar is weighed again
    // only in what the first one leaves, which settles at once.
    const bool horz = HorzScrollBarVisible();
    const bool vert = VertScrollBarVisible();
    // Showing a bar changes the client, which asks for the bars again; the
    // pages and positions are then written again for the client they now have.
    for (int round = 0; round < 3; ++round) {
        scrollBarsAgain_ = false;
        SetHorzBar(horz);
        SetVertBar(vert);
        if (!scrollBarsAgain_)
            break;
    }
    scrollBarsPending_ = false;
}

bool TtsBaseGrid::GetScrollInfo(int bar, plat::TScrollInfo& info)
{
    info.fMask = plat::SIF_ALL;
    return plat::GetScrollInfo(this, bar, info);
}

void TtsBaseGrid::GetScrollBarInfo(int bar, plat::TScrollInfo& now, plat::TScrollInfo& wanted)
{
    GetScrollInfo(bar, now);
    const bool rows = bar == plat::SB_VERT;
    const auto [count, range, first, last, scaled] = ScrollRangeFor(rows);
    wanted = {};
    wanted.fMask = plat::SIF_RANGE | plat::SIF_PAGE | plat::SIF_POS;
    wanted.nMin = scaled ? 0 : 1;
    wanted.nMax = scaled ? range : count;
    int page = 0;
    if (count > 0 && scaled)
        page = 1;
    else if (count > 0 && rows)
        page = ScrollPosScale(range, count, last);
    else if (count > 0)
        page = std::max(1, RoundEven(static_cast<double>(last + 1 - MaxLeftColIndex()) / count * range));
    wanted.nPage = static_cast<unsigned>(page);
    wanted.nPos = rows ? VertScrollPage() : HorzScrollPage();
}

void TtsBaseGrid::SetBar(int bar, bool show, bool forced, bool& shown)
{
    if (show) {
        plat::TScrollInfo now;
        plat::TScrollInfo wanted;
        GetScrollBarInfo(bar, now, wanted);
        shown = true;
        // Written only when changed, so that the bar does not flicker.
        if (now.nMin != wanted.nMin || now.nMax != wanted.nMax || now.nPage != wanted.nPage ||
            now.nPos != wanted.nPos)
            plat::SetScrollInfo(this, bar, wanted, true);
        plat::EnableScrollBar(this, bar, plat::ESB_ENABLE_BOTH);
        plat::ShowScrollBar(this, bar, true);
        return;
    }
    if (!shown && !forced)
        return;
    shown = forced;
    if (forced) {
        plat::ShowScrollBar(this, bar, true);
        plat::EnableScrollBar(this, bar, plat::ESB_DISABLE_BOTH);
    } else {
        plat::ShowScrollBar(this, bar, false);
    }
}

void TtsBaseGrid::SetHorzBar(bool show) { SetBar(plat::SB_HORZ, show, ForceHorzBar(), horzBarShown_); }

void TtsBaseGrid::SetVertBar(bool show) { SetBar(plat::SB_VERT, show, ForceVertBar(), vertBarShown_); }

void TtsBaseGrid::SyncScrollBars()
{
    if (!HandleAllocated() || GridScrollBars() == ssNone)
        return;
    if (!CanPaintNow()) {
        scrollPosPending_ = true;
        return;
    }
    scrollPosPending_ = false;
    if (Allows(GridScrollBars(), false) && plat::GetScrollPos(this, plat::SB_HORZ) != HorzScrollPage())
        plat::SetScrollPos(this, plat::SB_HORZ, HorzScrollPage(), true);
    if (Allows(GridScrollBars(), true) && plat::GetScrollPos(this, plat::SB_VERT) != VertScrollPage())
        plat::SetScrollPos(this, plat::SB_VERT, VertScrollPage(), true);
}

// What could not be done while the grid could not paint is done after a paint.
void TtsBaseGrid::AfterPaintScrollWork()
{
    if (scrollBarsPending_ || scrollBarsAgain_) {
        scrollBarsAgain_ = false;
        UpdateScrollBars();
    }
    if (scrollPosPending_)
        SyncScrollBars();
}

}  // namespace grid
