// The movement arithmetic of the keys under the cursor-buffering strategy. The
// keys move the strategy's window, not the dataset: each computation moves the
// window (reading what comes into it) and answers where the current row and the
// top row go and by how many rows the painted rows scroll; the key then shows the
// move (ShowBufferedKeyMove), and the dataset follows the grid's new current
// record as it follows any current record the grid chooses. The dataset's own
// moves bring the window along by the same arithmetic.

#include <algorithm>
#include <cstdlib>

#include "grid/control/common/Guards.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/ui/input/Input.h"

namespace grid {

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

// n records back (negative) or forward from the current row; the window scrolls
// when the record lies beyond it, or beyond the rows wholly on screen.
int TtsCustomDBGrid::CalcBufferedScrollBy(int n, int& topRow, int& currentRow, int& rowsToScroll)
{
    topRow = TopRow();
    currentRow = Row();
    rowsToScroll = 0;
    // The move counts from the row it starts on: counting the rows again may bring
    // the scroll bar in, and the grid, resized, puts its current row back on the
    // record it stood on, which the window's scroll has taken a row up.
    const int from = Row();
    gridData_->SetActiveRecord(from);
    int scrolled = 0;
    const int moved = gridData_->MoveBy(n, scrolled);
    UpdateRowCount(true);
    if (moved == 0) {
        SyncScrollBars();
        return 0;
    }
    const int m = std::abs(moved);
    if (n < 0) {
        currentRow = std::max(1, from + moved - scrolled);
        rowsToScroll = std::max(0, m + TopRow() - from);
        if (currentRow < topRow)
            topRow = std::max(currentRow, FixedRows());
        return m;
    }
    int row = from + moved - scrolled;
    const int visible = std::max(1, VisibleRowCount());
    // A partly shown last row: the window scrolls on until the row is wholly shown.
    const int lastWhole = TopRow() + visible - 1;
    if (row > lastWhole) {
        const int more = scrollData_->ScrollBy(row - lastWhole);
        row -= more;
        UpdateRowCount(true);
    }
    currentRow = std::min(row, std::max(1, gridData_->GetRecordCount()));
    rowsToScroll = std::max(0, m + from - TopRow() - visible + 1);
    if (currentRow >= TopRow() + visible)
        topRow = std::max(currentRow - visible + 1, FixedRows());
    return m;
}

// Page up: the grid's own rows above the first scrollable one absorb what they
// can, the window scrolls back by the rest, and at the first records the row moves
// within the window for what the window could not scroll.
int TtsCustomDBGrid::CalcBufferedRowUpMove(int n, int& currentRow)
{
    currentRow = Row();
    const int absorbed = std::min(n, std::max(0, TopRow() - FixedRows()));
    const int rest = n - absorbed;
    const int scrolled = -scrollData_->ScrollBy(-rest);
    // The move counts from the row it starts on: counting the rows again may bring
    // the scroll bar in or out, and the grid, resized, puts its current row back on
    // the record it stood on, which the window's scroll has moved.
    const int from = Row();
    int within = 0;
    if (scrolled < rest && from > 1) {
        gridData_->SetActiveRecord(from);
        int outside = 0;
        within = gridData_->MoveBy(-(rest - scrolled), outside);
    }
    UpdateRowCount(true);
    currentRow = std::max(1, from - absorbed + within);
    return scrolled - within + absorbed;
}

int TtsCustomDBGrid::CalcBufferedRowDownMove(int n, int& currentRow)
{
    currentRow = Row();
    const int scrolled = scrollData_->ScrollBy(n);
    // As for page up: the row the move starts on, whatever the recount does to it.
    const int from = Row();
    int within = 0;
    if (scrolled < n && from < gridData_->GetRecordCount()) {
        gridData_->SetActiveRecord(from);
        int outside = 0;
        within = gridData_->MoveBy(std::min(n - scrolled, gridData_->GetRecordCount() - from), outside);
    }
    UpdateRowCount(true);
    currentRow = std::min(std::max(1, gridData_->GetRecordCount()), from + within);
    return scrolled + within;
}

// The window read again from the first (last) records unless it is there: 127
// stands for "further than any screen".
int TtsCustomDBGrid::CalcBufferedEndMove(bool last, bool& windowReloaded, int& currentRow)
{
    windowReloaded = false;
    const bool atEnd = last ? gridData_->GetEofFlag() : gridData_->GetBofFlag();
    if (!atEnd) {
        if (last)
            gridData_->Last();
        else
            gridData_->First();
        UpdateRowCount(false);
        windowReloaded = true;
    }
    currentRow = last ? std::max(1, gridData_->GetRecordCount()) : 1;
    return atEnd ? std::abs(currentRow - Row()) : 127;
}

// The scroll bar moves this strategy's window and leaves the current record where
// it is, out of view when the bar went far enough (the standard strategy's bar
// moves the current record with the window). A key that moves from the current
// record or works on it first brings the record back into view, at the top when
// the window lies after it and at the bottom when before, so the key acts from the
// record the user left current, as it does under the standard strategy. The
// clipboard's keys work on the current cell too: a paste into a cell out of view
// would go nowhere, and the person would not see it gone.
void TtsCustomDBGrid::ShowCurrentRecordForKey(std::uint16_t key, plat::TShiftState shift)
{
    const bool clipboard = (shift == plat::ssCtrl && (key == 'V' || key == 'X' || key == 'C' || key == plat::VK_INSERT)) ||
                           (shift == plat::ssShift && (key == plat::VK_INSERT || key == plat::VK_DELETE));
    if (clipboard) {
        ShowCurrentRecord();
        return;
    }
    if ((shift & (plat::ssCtrl | plat::ssAlt)) != 0)
        return;
    switch (key) {
    case plat::VK_UP:
    case plat::VK_DOWN:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_TAB:
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
    case plat::VK_HOME:
    case plat::VK_END:
    case plat::VK_RETURN: break;
    default: return;
    }
    ShowCurrentRecord();
}

// A character typed while the current cell is out of view edits the current record,
// so it is shown first: the text lands where the person sees it, in an editor loaded
// from that record as it is when the cell is in view.
void TtsCustomDBGrid::GridKeyPress(std::string& typed)
{
    if (!typed.empty() && static_cast<unsigned char>(typed[0]) >= 32 && !CellEditorShown() && !CurrentCellInView()) {
        // A whole-text selection asked for while out of view holds for the editor shown;
        // a text the person typed there before the cell left view is typed on after.
        const bool typedOn = TtsBaseGrid::CellEditPending();
        const bool selectAll = EditorSelectMode() == 0;
        ShowCurrentRecord();
        if (typedOn && CurrentCellInView()) {
            CurrentCell().SetSelStart(static_cast<int>(plat::Utf8Length(plat::VarToStr(CurrentCell().GetEditValue()))));
            CurrentCell().SetSelLength(0);
        } else if (selectAll && CurrentCellInView()) {
            CurrentCell().SelectAll();
        }
    }
    TtsBaseGrid::GridKeyPress(typed);
}

// The record being inserted is not in the cursor: its row comes back where the
// window is read from its insert position.
void TtsCustomDBGrid::ShowCurrentRecord()
{
    if (!dataBound_ || !dataActive_ || isStandard_ || gridData_->GetRecordCount() == 0)
        return;
    if (InsertingRecord() && currentBookmark_.empty()) {
        if (gridData_->BookmarkRow(currentBookmark_) > 0)
            return;
        ShowRecordAtTop(currentBookmark_);
        NotifyTopLeft(false);
        return;
    }
    if (currentBookmark_.empty() || gridData_->BookmarkRow(currentBookmark_) > 0)
        return;
    const bool afterWindow = CompareBookmarks(currentBookmark_, gridData_->GetRowBookmark(1)) > 0;
    PutCellInView(CurrentDataCol(), plat::Variant(currentBookmark_), 2, afterWindow ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Showing the move
// ---------------------------------------------------------------------------

// The dataset moved by distance records (its link holds one record, so the link's
// distance is the records it passed): the window follows as the movement keys
// move it, so the record lands in the row the standard strategy's window shows it
// in, and the painted rows scroll by the rows the window moved. A record already in
// the window needs no move; false when the grid's current record is not in the
// window or the window did not reach the dataset's record (the caller then shows
// the record as it can).
bool TtsCustomDBGrid::FollowDataSetScroll(int distance)
{
    plat::TDataSet* dataSet = GetDataSet();
    if (distance == 0 || !dataActive_ || dataSet == nullptr || dataSet->IsEmpty())
        return false;
    const std::string bookmark = dataSet->Bookmark();
    if (bookmark.empty() || gridData_->BookmarkRow(bookmark) > 0)
        return false;
    const int row = gridData_->GetCurrentRow();
    if (row == 0 || row != Row())
        return false;
    int top = 0;
    int current = 0;
    int rows = 0;
    CalcBufferedScrollBy(distance, top, current, rows);
    if (CompareBookmarks(gridData_->GetRowBookmark(current), bookmark) != 0)
        return false;
    const bool keepSelection = ListBoxSingle() || keyMove_;
    if (keepSelection)
        RememberSelectedRows();
    const int scrolled = distance < 0 ? -rows : rows;
    if (rows > 0 && keepSelection)
        ScrollSelectedRows(scrolled, Col(), top, LeftCol(), current);
    else if (rows > 0)
        ScrollAndMoveCell(scrolled, LeftCol(), false, true, current, Col(), top);
    return true;
}

void TtsCustomDBGrid::ShowBufferedKeyMove(int distance, int row, int top, bool editing)
{
    {
        // The dataset follows the new current record; its notice is not answered
        // by a second move of the window.
        const LockCount moving(cellMoveLock_);
        const std::string bookmark = gridData_->GetRowBookmark(row);
        // No row shown through the dataset's fields: its bookmark is its own again.
        gridData_->SetActiveRecord(-1);
        if (!bookmark.empty() && CompareBookmarks(bookmark, currentBookmark_) != 0)
            StoreCurrentBookmark(bookmark);
        if (editing) {
            ScrollAndMoveCell(distance, LeftCol(), true, false, row, Col(), top);
        } else {
            const bool wasKeyMove = keyMove_;
            keyMove_ = true;
            const AtExit restore([this, wasKeyMove] { keyMove_ = wasKeyMove; });
            ScrollSelectedRows(distance, Col(), top, LeftCol(), row);
        }
        // The dataset goes to the current record also where StoreCurrentBookmark
        // held its move back.
        gridData_->SetActiveRecord(-1);
        SyncRecordWindow();
    }
    UpdateScrollBars();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
}

}  // namespace grid
