// Dragging a record selection over the rows of a bound grid. The plain grid's
// drag loop finds the row under the pointer, asks where it lies against the
// anchor and calls one of three steps; here the anchor is a record (the one
// pressed on), the moving end is a record and a position in dataset order, and
// each step toggles only the records between the old end and the new one in
// the record selection store, then paints the window rows whose state changed.
// Held above or below the rows, the pointer makes the record window scroll one
// record a step: the window moves first (the dataset's own move, the grid's
// answer to it held back), the store changes, and then the painted rows move
// by one row, so a long drag moves pixels instead of repainting the grid.
//
// Each step snapshots the window's selected rows after the window moved and
// before the store changed, so that what it paints afterwards is exactly what
// changed, wherever the rows went.
#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/strategy/GridData.h"
#include "grid/db/strategy/SavedDatasetPosition.h"
#include "platform/ui/core/Messages.h"

namespace grid {

namespace {

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// The store's merges: a range scrolled in above merges with what follows it,
// one scrolled in below with what precedes it, else both ways.
int MergeSide(int autoScrollDir) { return autoScrollDir < 0 ? 1 : (autoScrollDir > 0 ? 0 : 2); }

}  // namespace

// ---- The press -------------------------------------------------------------------------------

// A press on another row's bar, or on the current row's while it is not selected,
// ends the edit under way first; its post reads the window again, which may put
// another record on the row pressed (another user's records came in or went). The
// selection goes on from the record the person pressed on, by its bookmark, as
// the press's record key already tells the click's handlers.
void TtsCustomDBGrid::MouseDownRowSelect(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!dataBound_ || !dataActive_ || displayRow < 1) {
        TtsBaseGrid::MouseDownRowSelect(shift, x, y, displayCol, displayRow);
        return;
    }
    if (RowSelectMode() != rsNone)
        pressSelection_ = recordSelection_->Save();
    const bool endsEdit = RowSelectMode() == rsNone ? displayRow != Row() : displayRow != Row() || !CurrentRowSelected();
    if (endsEdit && IsSelectableCell(-1, displayRow) && CanLeaveCell(displayCol, displayRow)) {
        const std::string pressed = gridData_->GetRowBookmark(DataRownr(displayRow));
        if (!CheckEndEdit(-1, -1, true)) {
            CurrentCellChanged();
            FlushSelectChanged(true);
            return;
        }
        displayRow = PressedRecordRow(displayRow, pressed);
    }
    TtsBaseGrid::MouseDownRowSelect(shift, x, y, displayCol, displayRow);
}

// ---- Where the pointer is against the anchor ------------------------------------------------

void TtsCustomDBGrid::SetMouseRowOffset(int row) { mouseRowDir_ = Sign(row - AnchorRow()); }

int TtsCustomDBGrid::CompareWithCurrentRow(int displayRow)
{
    if (!dataBound_)
        return TtsBaseGrid::CompareWithCurrentRow(displayRow);
    if (!dataActive_ || displayRow > gridData_->GetRecordCount())
        return -1;
    const std::string& anchor = GetMouseRowBookmark();
    int side = anchorSide_;
    if (autoScrollDir_ != 0) {
        // The anchor may have scrolled away: only meeting it again tells the
        // side, unless it is still in the window.
        const int anchorRow = gridData_->BookmarkRow(anchor);
        if (CompareBookmarks(gridData_->GetRowBookmark(displayRow), anchor) == 0)
            side = 0;
        else if (anchorRow > 0)
            side = Sign(displayRow - anchorRow);
        else if (anchorSide_ == 0)
            side = autoScrollDir_;
    } else if (mouseRowDir_ != 0) {
        if (const int anchorRow = gridData_->BookmarkRow(anchor); anchorRow > 0)
            side = Sign(displayRow - anchorRow);
    }
    prevAnchorSide_ = anchorSide_;
    anchorSide_ = side;
    return side;
}

bool TtsCustomDBGrid::PointerInRows() const
{
    if (!HandleAllocated())
        return false;
    const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
    return at.X >= 0 && at.X < ClientWidth() && at.Y >= FixedAreaHeight() && at.Y < ClientHeight();
}

bool TtsCustomDBGrid::DragRowTarget(int x, int y, int& row, int& col)
{
    if (!dataBound_)
        return TtsBaseGrid::DragRowTarget(x, y, row, col);
    if (!dataActive_)
        return true;
    const int last = std::min(LastVisibleRow(), gridData_->GetRecordCount());
    const int bottom = last >= 1 ? CellRect(0, last).Bottom : FixedAreaHeight();
    const bool below = y >= bottom;
    if (!below && y >= FixedAreaHeight()) {
        droppedDown_ = false;
        SetMouseRowOffset(row);
        return false;
    }
    if (droppedDown_)
        return true;
    SetMouseRowOffset(below ? RowCount() : 0);
    if (autoScrollDir_ == 0)
        AutoScrollOutside(below ? 2 : 3, row, col);
    if (row > RowCount() - 1 || row < 0)
        row = below ? RowCount() - 1 : 1;
    return true;
}

// ---- One step of a drag -----------------------------------------------------------------------

// Toggles the records from one position to the other (the first not after the
// second): by positions in range mode, by window rows in set mode.
void TtsCustomDBGrid::ToggleDragSpan(TtsBkmPos from, int fromRow, TtsBkmPos to, int toRow)
{
    if (recordSelection_->RangeMode()) {
        recordSelection_->ToggleSpan(from, to, MergeSide(autoScrollDir_));
        return;
    }
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, gridData_->GetRecordCount());
    if (fromRow <= toRow)
        recordSelection_->ToggleRows(fromRow, toRow);
}

void TtsCustomDBGrid::DragOntoRow(int row)
{
    const int side = CompareWithCurrentRow(row);
    if (side > 0)
        DragSelectRowsTo(row);
    else if (side < 0)
        DragToggleRowsTo(row);
    else
        DragShrinkRowsTo(row);
}

// The drag end goes to displayRow. The sides of the old end and of the new one
// against the anchor (PrevAnchorSide, AnchorSide) say which records change:
// on one side only those between the two ends, across the anchor those of the
// old side go and those of the new side come.
void TtsCustomDBGrid::DragRecordsTo(int displayRow, bool shrink)
{
    const int rows = gridData_->GetRecordCount();
    if (rows == 0)
        return;
    int row = displayRow;
    TtsBkmPos target;
    {
        const TtsSavedDatasetPosition saved(*this);
        if (row > rows) {
            row = rows;
            gridData_->NextPosOrSame(tsMakeBkmPos(gridData_->GetRowBookmark(rows)), target);
        } else if (row <= 0) {
            row = 1;
            gridData_->PriorPosOrSame(tsMakeBkmPos(gridData_->GetRowBookmark(1)), target);
        } else {
            target = tsMakeBkmPos(gridData_->GetRowBookmark(row));
        }
    }
    const int end = AnchorRow();
    const bool single = RowSelectMode() == rsSingle;
    if (!single && row == end && target.Kind == dragEndPos_.Kind &&
        CompareBookmarks(target.Bookmark, dragEndPos_.Bookmark) == 0)
        return;
    const bool moves = !shrink && CurrentRowMoves(row);
    if (moves && !CheckEndEdit(-1, -1, true))
        return;
    SaveSelectionBits(0);
    if (RowSelectMode() == rsMulti) {
        const std::string& anchor = GetMouseRowBookmark();
        const TtsBkmPos anchorPos = tsMakeBkmPos(anchor);
        const int anchorRow = gridData_->BookmarkRow(anchor);
        const int from = prevAnchorSide_;
        const int to = shrink ? 0 : anchorSide_;
        const TtsSavedDatasetPosition saved(*this);
        TtsBkmPos p;
        TtsBkmPos q;
        if (from != 0 && from == to) {
            TtsBkmPos a = target;
            TtsBkmPos b = dragEndPos_;
            const bool after = row > end || (row == end && gridData_->ComparePos(a, b) > 0);
            if (after && from > 0) {
                // Further from the anchor after it.
                gridData_->NextPos(dragEndPos_, p);
                ToggleDragSpan(p, end + 1, target, row);
            } else if (!after && from > 0) {
                // Back toward it.
                gridData_->NextPos(target, p);
                ToggleDragSpan(p, row + 1, dragEndPos_, end);
            } else if (!after) {
                // Further from it before it.
                gridData_->PriorPos(dragEndPos_, q);
                ToggleDragSpan(target, row, q, end - 1);
            } else {
                gridData_->PriorPos(target, q);
                ToggleDragSpan(dragEndPos_, end, q, row - 1);
            }
        } else {
            if (from > 0) {
                gridData_->NextPos(anchorPos, p);
                ToggleDragSpan(p, anchorRow + 1, dragEndPos_, end);
            } else if (from < 0) {
                gridData_->PriorPos(anchorPos, q);
                ToggleDragSpan(dragEndPos_, end, q, anchorRow - 1);
            }
            if (to > 0) {
                gridData_->NextPos(anchorPos, p);
                ToggleDragSpan(p, anchorRow + 1, target, row);
            } else if (to < 0) {
                gridData_->PriorPos(anchorPos, q);
                ToggleDragSpan(target, row, q, anchorRow - 1);
            }
        }
    } else if (single) {
        const std::string bookmark = gridData_->GetRowBookmark(row);
        recordSelection_->Clear();
        if (PointerInRows() || !IsComboGrid()) {
            if (recordSelection_->RangeMode())
                recordSelection_->SetSpanSelected(target, target, true);
            else
                recordSelection_->ToggleRows(row, row);
        }
        mouseRowBookmark_ = bookmark;
    }
    RepaintToggledSelection(1, rows);
    // With the standard strategy the dataset stands on the drag end, so that
    // its move past the window's edge scrolls the window.
    if (moves && (isStandard_ || single)) {
        const int old = Row();
        MoveCellKeepEdit(row, false);
        RedrawRowBarCell(old);
        if (CurrentRowSelected())
            DrawRowIndicatorSelected(Row());
        else
            DrawRowIndicator(Row());
    }
    TtsBaseGrid::SetAnchorRow(row);
    dragEndPos_ = target;
    dragEndBookmark_ = target.Kind == TtsBkmPos::RecordAt ? target.Bookmark : std::string();
    UpdateScrollBars();
    CurrentCellChanged();
    FlushSelectChanged(true);
}

void TtsCustomDBGrid::DragSelectRowsTo(int displayRow)
{
    if (!dataBound_)
        TtsBaseGrid::DragSelectRowsTo(displayRow);
    else if (dataActive_)
        DragRecordsTo(displayRow, false);
}

void TtsCustomDBGrid::DragToggleRowsTo(int displayRow)
{
    if (!dataBound_)
        TtsBaseGrid::DragToggleRowsTo(displayRow);
    else if (dataActive_)
        DragRecordsTo(displayRow, false);
}

void TtsCustomDBGrid::DragShrinkRowsTo(int displayRow)
{
    if (!dataBound_) {
        TtsBaseGrid::DragShrinkRowsTo(displayRow);
        return;
    }
    if (!dataActive_)
        return;
    if (displayRow == AnchorRow() && IsComboGrid() && RowSelectMode() == rsSingle) {
        // A drop-down list keeps its one row selected only while the pointer is on it.
        const std::string bookmark = gridData_->GetRowBookmark(displayRow);
        if (!bookmark.empty() && RowSelectedNow(displayRow) != PointerInRows()) {
            recordSelection_->SetRecordSelected(bookmark, !RowSelectedNow(displayRow));
            PaintRowNow(displayRow, RowSelectedNow(displayRow), nullptr);
        }
        FlushSelectChanged(true);
        return;
    }
    DragRecordsTo(displayRow, true);
}

// ---- Scrolling while the pointer is held outside the rows -----------------------------------------

bool TtsCustomDBGrid::DragStepAllowed(plat::TPoint start)
{
    const plat::TPoint now = plat::GetCursorPos();
    if (now.Y != start.Y)
        return false;
    plat::TMsg msg;
    if (plat::PeekMessage(msg, this, plat::WM_MOUSEFIRST, plat::WM_MOUSELAST, plat::PM_NOREMOVE) || EscapePending())
        return false;
    return AutoScrollDelay(now.X, now.Y, 1);
}

void TtsCustomDBGrid::AutoScrollRowSelect(plat::TPoint screenPoint, plat::TPoint startPoint)
{
    if (!dataBound_)
        TtsBaseGrid::AutoScrollRowSelect(screenPoint, startPoint);
    else if (dataActive_)
        AutoScrollRecords(-1, startPoint);
}

void TtsCustomDBGrid::AutoScrollRowSelectDown(plat::TPoint screenPoint, plat::TPoint startPoint)
{
    if (!dataBound_)
        TtsBaseGrid::AutoScrollRowSelectDown(screenPoint, startPoint);
    else if (dataActive_)
        AutoScrollRecords(1, startPoint);
}

// dir -1 up, 1 down: one record a step while the pointer stays put outside the
// rows, no input waits and the scroll speed's wait is over.
void TtsCustomDBGrid::AutoScrollRecords(int dir, plat::TPoint start)
{
    autoScrollDir_ = dir;
    const AtExit reset([this] { autoScrollDir_ = 0; });
    const auto edgeRow = [this, dir] {
        return dir > 0 ? std::min(LastVisibleRow(), gridData_->GetRecordCount()) : TopRow();
    };
    DragOntoRow(edgeRow());
    Update();
    while (DragStepAllowed(start)) {
        if (ScrollOneRecord(dir)) {
            const int edge = dir > 0 ? gridData_->GetRecordCount() : 1;
            const int side = CompareWithCurrentRow(edge);
            const bool multi = RowSelectMode() == rsMulti;
            if (side == 0 && multi)
                ScrolledToAnchor(dir);
            else
                // Toward the edge from the anchor the selection grows; from
                // the far side it shrinks (a single selection just follows).
                ScrolledRecordSelect(dir, side == dir || !multi);
        } else if (dir > 0 && TopRow() < MaxTopRow()) {
            SetTopLeft(LeftCol(), TopRow() + 1, false);
            DragOntoRow(edgeRow());
        } else if (dir < 0 && TopRow() > FixedRows()) {
            SetTopLeft(LeftCol(), TopRow() - 1, false);
            DragOntoRow(edgeRow());
        } else {
            // The data ends here: at the anchor the drag comes back to it.
            if (CompareBookmarks(gridData_->GetRowBookmark(edgeRow()), GetMouseRowBookmark()) == 0)
                DragShrinkRowsTo(edgeRow());
            break;
        }
        Update();
    }
}

// The window moves one record past its edge; false when the data ends there.
// With the standard strategy the dataset's current record is the window: it is
// taken past the edge, with the grid's answer to the move held back.
bool TtsCustomDBGrid::ScrollOneRecord(int dir)
{
    const int rows = gridData_->GetRecordCount();
    if (rows == 0)
        return false;
    const std::string before = gridData_->GetRowBookmark(dir > 0 ? rows : 1);
    int moved = 0;
    {
        const LockCount moving(cellMoveLock_);
        const int current = gridData_->GetCurrentRow();
        moved = gridData_->ScrollBy(isStandard_ ? (dir > 0 ? rows - current + 1 : -current) : dir);
        UpdateRowCount(false);
    }
    const int count = gridData_->GetRecordCount();
    const std::string after = gridData_->GetRowBookmark(dir > 0 ? count : 1);
    if (count > 0 && CompareBookmarks(before, after) != 0)
        return true;
    if (moved != 0 && isStandard_) {
        // Only a move inside the window: the dataset goes back to the grid's record.
        const LockCount moving(cellMoveLock_);
        gridData_->ScrollBy(-moved);
    }
    return false;
}

// The record that scrolled in at the edge joins the selection (extend) or the
// records from the drag end to it leave it (shrink); a single selection moves
// onto it. The painted rows then move by one row and what changed is painted.
void TtsCustomDBGrid::ScrolledRecordSelect(int dir, bool extend)
{
    const int rows = gridData_->GetRecordCount();
    const int edge = dir > 0 ? rows : 1;
    const std::string bookmark = gridData_->GetRowBookmark(edge);
    const TtsBkmPos record = tsMakeBkmPos(bookmark);
    // The drag end's row before the window moved; it is one row further in now.
    const int end = AnchorRow();
    SaveSelectionBits(0);
    TtsBkmPos newEnd = record;
    int newEndRow = edge;
    {
        const TtsSavedDatasetPosition saved(*this);
        if (RowSelectMode() == rsSingle) {
            recordSelection_->Clear();
            if (!IsComboGrid() || PointerInRows())
                ToggleDragSpan(record, edge, record, edge);
            mouseRowBookmark_ = bookmark;
            anchorSide_ = 0;
        } else if (extend) {
            TtsBkmPos p;
            if (dir > 0) {
                gridData_->NextPosOrSame(dragEndPos_, p);
                ToggleDragSpan(p, end, record, edge);
            } else {
                gridData_->PriorPos(dragEndPos_, p);
                ToggleDragSpan(record, edge, p, end);
            }
        } else {
            if (dir > 0) {
                ToggleDragSpan(dragEndPos_, end - 1, record, edge);
                gridData_->NextPos(record, newEnd);
            } else {
                ToggleDragSpan(record, edge, dragEndPos_, end + 1);
                gridData_->PriorPos(record, newEnd);
            }
            newEndRow = edge + dir;
        }
    }
    ScrollWindowForRecord(bookmark, dir);
    RepaintToggledSelection(1, rows);
    TtsBaseGrid::SetAnchorRow(newEndRow);
    dragEndPos_ = newEnd;
    dragEndBookmark_ = newEnd.Kind == TtsBkmPos::RecordAt ? newEnd.Bookmark : std::string();
    Update();
    CurrentCellChanged();
    NotifyTopLeft(true);
    FlushSelectChanged(true);
}

// The anchor scrolled in at the edge: the drag end comes back onto it.
void TtsCustomDBGrid::ScrolledToAnchor(int dir)
{
    const int edge = dir > 0 ? gridData_->GetRecordCount() : 1;
    const std::string bookmark = gridData_->GetRowBookmark(edge);
    ScrollWindowForRecord(bookmark, dir);
    SetAnchorRow(edge);
    Update();
    NotifyTopLeft(true);
    FlushSelectChanged(true);
}

// The downward steps of the plain grid's loop, by record while bound.
void TtsCustomDBGrid::ScrollRowIntoView()
{
    if (!dataBound_)
        TtsBaseGrid::ScrollRowIntoView();
    else if (dataActive_)
        ScrolledRecordSelect(1, true);
}

void TtsCustomDBGrid::ScrollRowIntoViewFull()
{
    if (!dataBound_)
        TtsBaseGrid::ScrollRowIntoViewFull();
    else if (dataActive_ && RowSelectMode() == rsMulti && (mouseRowDir_ > 0 || autoScrollDir_ > 0))
        ScrolledRecordSelect(1, false);
}

// With the standard strategy the dataset moved with the window and stands on
// the record: it becomes the grid's current record and the rows scroll under a
// current cell that stays on the edge row. A window of the grid's own takes
// the current cell along with its record.
void TtsCustomDBGrid::ScrollWindowForRecord(const std::string& bookmark, int distance)
{
    if (!isStandard_) {
        ScrollWindowRows(0, distance, true, 2);
        return;
    }
    {
        const LockCount rowCache(rowCacheLock_);
        StoreCurrentBookmark(bookmark);
    }
    ScrollWindowRows(0, distance, false, 2);
    const int row = gridData_->BookmarkRow(bookmark);
    if (row > 0 && row != Row())
        StoreRecordCell(Col(), row);
}

}  // namespace grid
