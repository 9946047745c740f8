// Scrolling by itself while a drag leaves the scrollable area: one row or
// column per step, the selection (or a move's target) following onto what
// scrolls into view, until the pointer moves, input waits or the view ends.
// The wait between steps polls the message queue, never the tick count alone.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid {

namespace {

constexpr int FastDelay = 0;
constexpr int SlowDelay = 200;
constexpr int VariableBand = 30;

}  // namespace

bool TtsBaseGrid::DragRowTarget(int x, int y, int& row, int& col)
{
    (void)x;
    const int lastShown = LastVisibleRow();
    const bool lastFixed = lastShown >= 0 && lastShown < FixedRows();
    int found = row;
    int foundCol = col;
    if (y < ClientHeight() || lastFixed) {
        const bool inRows = y >= FixedAreaHeight();
        if (inRows || TopRow() <= FixedRows()) {
            if (inRows)
                droppedDown_ = false;
            return false;
        }
        const bool cellsFixed = GridStatus() == grCellSelect && CellRange().Bottom < FixedRows();
        const bool rowsFixed = GridStatus() == grRowSelect && RowSelection().First() < FixedRows() &&
                               RowSelection().Last() < FixedRows();
        if (cellsFixed || rowsFixed)
            return false;
        if (!droppedDown_) {
            AutoScrollOutside(3, found, foundCol);
            row = found < 0 || found > RowCount() - 1 ? 1 : found;
        }
        return true;
    }
    if (droppedDown_)
        return true;
    if (TopRow() >= MaxTopRow())
        return false;
    AutoScrollOutside(2, found, foundCol);
    row = found < 0 || found > RowCount() - 1 ? RowCount() - 1 : found;
    return true;
}

bool TtsBaseGrid::DragColTarget(int x, int y, int& row, int& col)
{
    (void)y;
    const int lastShown = LastVisibleCol();
    int found = col;
    int foundRow = row;
    if (x >= ClientWidth() && !(lastShown >= 0 && lastShown < FixedCols())) {
        if (droppedDown_)
            return true;
        if (LeftCol() >= MaxLeftCol())
            return false;
        AutoScrollOutside(0, foundRow, found);
        col = found < 0 || found > ColCount() - 1 ? ColCount() - 1 : found;
        return true;
    }
    const bool cellsFixed = GridStatus() == grCellSelect && CellRange().Right < FixedCols();
    const bool colsFixed = GridStatus() == grColSelect && ColSelection().Last() < FixedCols();
    if (x < FixedAreaWidth() && LeftCol() > FixedCols() && !cellsFixed && !colsFixed) {
        AutoScrollOutside(1, foundRow, found);
        col = found < 0 || found > ColCount() - 1 ? 1 : found;
        return true;
    }
    droppedDown_ = false;
    return false;
}

void TtsBaseGrid::AutoScrollOutside(int direction, int& row, int& col)
{
    const plat::TPoint start = plat::GetCursorPos();
    const TtsMouseStatus status = MouseStatus();
    if (status == msRowMove || status == msColMove)
        MoveScrollLoop(direction, start);
    else if (direction >= 2 && (GridStatus() == grRowSelect || status == msRowSelect))
        direction == 2 ? AutoScrollRowSelectDown(start, start) : AutoScrollRowSelect(start, start);
    else if (direction < 2 && GridStatus() == grColSelect)
        ColScrollLoop(direction, start);
    else if (GridStatus() == grCellSelect)
        CellScrollLoop(direction, start);
    const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
    const TGridCoord cell = XYToCell(at.X, at.Y);
    row = cell.Y;
    col = cell.X;
}

bool TtsBaseGrid::ScrollStepAllowed(plat::TPoint start, bool watchX, bool watchY, int axis)
{
    const plat::TPoint now = plat::GetCursorPos();
    if ((watchX && now.X != start.X) || (watchY && now.Y != start.Y))
        return false;
    plat::TMsg msg;
    if (plat::PeekMessage(msg, this, plat::WM_MOUSEFIRST, plat::WM_MOUSELAST, plat::PM_NOREMOVE) || EscapePending())
        return false;
    return AutoScrollDelay(now.X, now.Y, axis);
}

bool TtsBaseGrid::AutoScrollDelay(int screenX, int screenY, int axis)
{
    if (ScrollSpeed() == spHigh)
        return true;
    int delay = SlowDelay;
    if (ScrollSpeed() == spVariable) {
        const plat::TPoint origin = ClientToScreen(plat::Point(0, 0));
        const auto beyond = [](int at, int low, int high, int screenEnd, int& band) {
            band = VariableBand;
            if (at < low) {
                band = std::min(band, low);
                return low - at;
            }
            if (at >= high) {
                band = std::min(band, screenEnd - at);
                return at - high + 1;
            }
            return 0;
        };
        int bandX = VariableBand;
        int bandY = VariableBand;
        const int dx = beyond(screenX, origin.X + FixedAreaWidth(), origin.X + ClientWidth(), plat::Screen().Width(),
                              bandX);
        const int dy = beyond(screenY, origin.Y + FixedAreaHeight(), origin.Y + DataBottom(),
                              plat::Screen().Height(), bandY);
        const int d = axis == 0 ? dx : axis == 1 ? dy : std::max(dx, dy);
        const int band = axis == 0 ? bandX : axis == 1 ? bandY : std::min(bandX, bandY);
        // A band shrunk to nothing (the edge on the screen's edge) steps slowly.
        delay = band <= 0 || std::min(d, band) * (SlowDelay - FastDelay) / band < SlowDelay / 2 ? SlowDelay
                                                                                                  : FastDelay;
    }
    if (scrollStepStamp_ == 0)
        scrollStepStamp_ = plat::GetTickCount();
    while (plat::GetTickCount() - scrollStepStamp_ < static_cast<std::uint32_t>(delay)) {
        plat::TMsg msg;
        // Each empty poll lets time pass; the stamp stays for the next step.
        if (plat::PeekMessage(msg, this, plat::WM_MOUSEFIRST, plat::WM_MOUSELAST, plat::PM_NOREMOVE) ||
            EscapePending())
            return false;
    }
    scrollStepStamp_ = 0;
    return true;
}

bool TtsBaseGrid::EscapePending() const
{
    plat::TMsg msg;
    auto* self = const_cast<TtsBaseGrid*>(this);
    return plat::PeekMessage(msg, self, plat::WM_KEYDOWN, plat::WM_KEYDOWN, plat::PM_NOREMOVE) &&
           msg.wParam == plat::VK_ESCAPE;
}

// Row drags ----------------------------------------------------------------------------

int TtsBaseGrid::LastFullRowAfter(int top) const { return top + std::max(FullRowCountFrom(top), 1) - 1; }

bool TtsBaseGrid::LastRowShownWhole() const
{
    const int last = GridMode() == gmEditInsert ? LastFocusableDataRow() : RowCount() - 1;
    return last <= LastFullRowAfter(TopRow());
}

void TtsBaseGrid::AutoScrollRowSelectDown(plat::TPoint /*screenPoint*/, plat::TPoint startPoint)
{
    DragRowsOnto(LastVisibleRow());
    Update();
    while (ScrollStepAllowed(startPoint, false, true, 1)) {
        const int top = TopRow();
        // A current row below the view (the view scrolled away from it) is
        // approached by whole rows only.
        if (RowSelectMode() == rsMulti && Row() > LastVisibleRow())
            ScrollRowIntoViewFull();
        else
            ScrollRowIntoView();
        if (TopRow() == top)
            break;
        Update();
    }
}

void TtsBaseGrid::ScrollRowIntoView()
{
    if (LastRowShownWhole() || TopRow() >= MaxTopRow())
        return;
    if (RowSelectMode() == rsMulti) {
        int next = std::min(LastVisibleRowFrom(TopRow() + 1), RowCount() - 1);
        if (IsInsertRow(next))
            --next;
        if (next > AnchorRow())
            DragRowEndTo(next);
    } else if (RowSelectMode() == rsSingle && AnchorRow() < LastFocusableDataRow()) {
        // Hidden rows are stepped over.
        const int next = NextFocusableRow(AnchorRow(), true, false, false);
        MoveSingleRowSelection(std::min(next > 0 ? next : AnchorRow() + 1, LastFocusableDataRow()));
    }
    SetViewTopRow(TopRow() + 1);
    ReportPressChanges();
}

void TtsBaseGrid::ScrollRowIntoViewFull()
{
    if (LastRowShownWhole() || TopRow() >= MaxTopRow())
        return;
    int next = std::min(LastFullRowAfter(TopRow() + 1), RowCount() - 1);
    if (IsInsertRow(next))
        --next;
    if (next != AnchorRow())
        DragRowEndTo(std::max(next, FirstDragRow()));
    SetViewTopRow(TopRow() + 1);
    ReportPressChanges();
}

void TtsBaseGrid::AutoScrollRowSelect(plat::TPoint /*screenPoint*/, plat::TPoint startPoint)
{
    DragRowsOnto(TopRow());
    Update();
    bool roomLeft = true;
    while (ScrollStepAllowed(startPoint, false, true, 1)) {
        const int target = PrevFocusableRow(TopRow(), true, false);
        if (target < FixedRows()) {
            roomLeft = false;
            break;
        }
        if (RowSelectMode() == rsMulti) {
            DragRowEndTo(target);
        } else if (RowSelectMode() == rsSingle) {
            MoveSingleRowSelection(std::max(target, 1));
        }
        SetViewTopRow(target);
        Update();
        ReportPressChanges();
    }
    if (!roomLeft) {
        const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
        DragRowsOnto(XYToCellClamped(at.X, at.Y).Y);
    }
}

// Column drags, cell ranges and moves -----------------------------------------------------

void TtsBaseGrid::ColScrollLoop(int direction, plat::TPoint start)
{
    const bool right = direction == 0;
    DragColEndTo(right ? LastVisibleCol() : LeftCol());
    Update();
    bool roomLeft = true;
    while (ScrollStepAllowed(start, true, false, 0)) {
        const int next = right ? LeftCol() + 1 : PrevFocusableCol(LeftCol(), true, false);
        if ((right && LeftCol() >= MaxLeftCol()) || (!right && next < FixedCols())) {
            roomLeft = false;
            break;
        }
        SetViewLeftCol(next);
        DragColEndTo(right ? LastVisibleCol() : next);
        Update();
    }
    if (!roomLeft && !right) {
        const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
        DragColEndTo(XYToCellClamped(at.X, at.Y).X);
    }
}

// The loop of a cell range runs along one axis or, by where the pointer left,
// diagonally: past a side edge while above the scrollable rows (below the
// client area) it scrolls up (down) too, past the top or bottom edge while
// left of the scrollable columns (right of the client area) it scrolls left
// (right) too.
void TtsBaseGrid::CellScrollLoop(int direction, plat::TPoint start)
{
    const plat::TPoint client = ScreenToClient(start);
    int dx = direction == 0 ? 1 : direction == 1 ? -1 : 0;
    int dy = direction == 2 ? 1 : direction == 3 ? -1 : 0;
    if (dx != 0 && client.Y < FixedAreaHeight())
        dy = -1;
    else if (dx != 0 && client.Y >= ClientHeight())
        dy = 1;
    if (dy != 0 && client.X < FixedAreaWidth())
        dx = -1;
    else if (dy != 0 && client.X >= ClientWidth())
        dx = 1;
    // A diagonal loop watches both axes, but down-left the vertical one only.
    const bool downLeft = dx < 0 && dy > 0;
    const bool watchX = dx != 0 && !downLeft;
    const bool watchY = dy != 0;
    const int axis = dx != 0 && dy != 0 ? 2 : dx != 0 ? 0 : 1;
    // The cell just outside the view in the loop's directions, in the
    // pointer's column (row) otherwise.
    const auto extendOutside = [this, dx, dy, client] {
        TGridCoord cell = ClampedRangeCell(client.X, client.Y);
        if (dx > 0)
            cell.X = std::min(LastVisibleCol() + 1, ColCount() - 1);
        else if (dx < 0)
            cell.X = LeftCol() - 1;
        if (dy > 0)
            cell.Y = std::min(LastVisibleRow() + 1, RowCount() - 1);
        else if (dy < 0)
            cell.Y = TopRow() - 1;
        AddDirtyCells(std::max(cell.X, 1), std::max(cell.Y, 1));
        FlushSelectChanged(true);
    };
    extendOutside();
    bool roomLeft = true;
    while (ScrollStepAllowed(start, watchX, watchY, axis)) {
        const bool canX = dx > 0 ? LeftCol() < MaxLeftCol() : dx < 0 ? PrevFocusableCol(LeftCol(), true, false) >= FixedCols() : false;
        const bool canY = dy > 0 ? TopRow() < MaxTopRow() : dy < 0 ? PrevFocusableRow(TopRow(), true, false) >= FixedRows() : false;
        if (!canX && !canY) {
            roomLeft = false;
            break;
        }
        if (canX)
            SetViewLeftCol(dx > 0 ? LeftCol() + 1 : PrevFocusableCol(LeftCol(), true, false));
        if (canY)
            SetViewTopRow(dy > 0 ? TopRow() + 1 : PrevFocusableRow(TopRow(), true, false));
        extendOutside();
        Update();
    }
    // Out of room, every loop but the pure leftward one ends on the cell
    // under the pointer.
    if (!roomLeft && !(dx < 0 && dy == 0)) {
        const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
        const TGridCoord cell = ClampedRangeCell(at.X, at.Y);
        AddDirtyCells(std::max(cell.X, 1), std::max(cell.Y, 1));
        FlushSelectChanged(true);
    }
}

// Each step scrolls one column (row) and takes the target to the new edge:
// forward the last one shown (the last one of all once everything is shown),
// backward the one before the new first one, which comes into view next.
void TtsBaseGrid::MoveScrollLoop(int direction, plat::TPoint start)
{
    const bool rows = direction >= 2;
    const bool forward = direction == 0 || direction == 2;
    const int last = rows ? LastRowMoveTarget() : LastColMoveTarget();
    const int fixed = rows ? FixedRows() : FixedCols();
    const auto first = [this, rows] { return rows ? TopRow() : LeftCol(); };
    const auto previous = [this, rows](int item) {
        return rows ? PrevFocusableRow(item, true, false) : PrevFocusableCol(item, true, false);
    };
    const auto lastShown = [this, rows, last] { return std::clamp(rows ? LastVisibleRow() : LastVisibleCol(), 1, last); };
    // The first step comes at once: onto the last one shown in the direction.
    Update();
    SetMoveTargetOf(rows, forward ? lastShown() : first(), forward);
    while (ScrollStepAllowed(start, !rows, rows, rows ? 1 : 0)) {
        int target = 0;
        if (forward) {
            const bool room = first() < (rows ? MaxTopRow() : MaxLeftCol());
            if (!room && moveTarget_ >= last)
                break;
            if (room) {
                // The marker's pixels would scroll with the window: off first, on again after.
                RemoveMoveMarkerOf(rows);
                rows ? SetViewTopRow(first() + 1) : SetViewLeftCol(first() + 1);
                Update();
            }
            target = room ? lastShown() : last;
        } else {
            const int next = previous(first());
            if (next < fixed)
                break;
            RemoveMoveMarkerOf(rows);
            rows ? SetViewTopRow(next) : SetViewLeftCol(next);
            Update();
            const int beyond = previous(first());
            target = std::max(beyond >= fixed ? beyond : first(), 1);
        }
        SetMoveTargetOf(rows, target, forward);
        Update();
    }
}

}  // namespace grid
