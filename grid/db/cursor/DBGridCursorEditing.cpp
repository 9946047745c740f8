// The bound grid's editing handlers under the cursor-buffering strategy. The
// dataset's new record is not in the strategy's cursor until it is posted, so the
// window opens a placeholder slot for it where it goes (before the current record,
// or after the last one for an append) and closes it when the dataset posts or
// cancels, the window then relocated to wherever the posted record stands in the
// cursor's order. An edit's post relocates the same way when it moved the record.

#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"

namespace grid {

// ---------------------------------------------------------------------------
// Beginning
// ---------------------------------------------------------------------------

void TtsCustomDBGrid::BeginBufferedInsert()
{
    // An empty window has no record to open the row before: the new record is
    // the window's one row, as an append makes it.
    if (gridData_->GetRecordCount() == 0) {
        BeginBufferedAppend();
        return;
    }
    insertStartBookmark_ = currentBookmark_;
    std::string pending;
    scrollData_->StartInsert(InsertRowBeyondView() || CurrentRowBeyondView(), currentBookmark_, pending);
    pendingBookmark_ = pending;
    UpdateRowCount(false);
    const int currentRow = scrollData_->BookmarkRow(currentBookmark_);
    // The new record, not yet in the cursor, is the placeholder: it is the current one.
    SetCurrentRecord(Col(), pending, false, false);
    KeepRowRangeInView(currentRow, scrollData_->GetActiveRecord(), false);
    ResetCurrentCellEditor();
    Invalidate();
}

void TtsCustomDBGrid::BeginBufferedAppend()
{
    insertStartBookmark_ = currentBookmark_;
    // The empty insert row of gmEditInsert becomes the new record's row: the
    // placeholder takes its place instead of showing above it.
    if (GridMode() == gmEditInsert && InsertRowCount() == 1)
        PostInsertRow();
    std::string pending;
    scrollData_->StartAppend(currentBookmark_, pending);
    pendingBookmark_ = pending;
    UpdateRowCount(false);
    // The new record's row becomes the current one, scrolled into view.
    const int row = scrollData_->GetActiveRecord();
    if (row > 0) {
        const LayoutLock lock(*this);
        SetCurrentRecord(Col(), pending, true, false);
        const int lastVisible = TopRow() + VisibleRowCount() - 1;
        if (row > lastVisible)
            SetTopLeft(LeftCol(), std::max(FixedRows(), row - VisibleRowCount() + 1), true);
    }
    ResetCurrentCellEditor();
    Invalidate();
    if (RowCount() > 1)
        InvalidateRowCells(RowCount() - 1);
    NotifyTopLeft(false);
}

// ---------------------------------------------------------------------------
// Ending
// ---------------------------------------------------------------------------

void TtsCustomDBGrid::EndBufferedEdit()
{
    std::string bookmark;
    bool moved = false;
    bool changed = false;
    const int row = std::max(1, CurrentDataRow());
    scrollData_->SetActiveBookmark(currentBookmark_);
    scrollData_->EndEdit(bookmark, row, moved, changed);
    if (moved) {
        UpdateRowCount(true);
        Invalidate();
        return;
    }
    // Records another user added or removed before it shift the record within the
    // window read again: the current row follows it, so the key that posted the edit
    // moves on from where the record stands now, not from the row it had.
    const int now = scrollData_->BookmarkRow(bookmark);
    if (now > 0 && now != Row()) {
        UpdateRowCount(true);
        StoreRecordCell(Col(), now);
        Invalidate();
        return;
    }
    InvalidateCurrentRow();
}

// Where the dataset stands tells a post from a cancel: an insert left by Esc
// after typing is cancelled as much as one never typed in, and a post stands on
// the new record whatever records other users added or deleted meanwhile.
void TtsCustomDBGrid::EndBufferedInsert(bool append)
{
    plat::TDataSet* dataSet = GetDataSet();
    const bool cancelled = dataSet == nullptr || CompareBookmarks(dataSet->Bookmark(), insertStartBookmark_) == 0;
    // An append may have let the window grow past the rows on screen.
    if (append && scrollData_->WindowSize() > VisibleDataRows())
        scrollData_->ResizeBufferBy(VisibleDataRows() - scrollData_->WindowSize());
    // The empty insert row shows again below the records.
    if (append && GridMode() == gmEditInsert && InsertRowCount() == 0)
        AddInsertRow();
    std::string bookmark;
    bool moved = false;
    scrollData_->EndInsert(bookmark, cancelled, moved, std::max(1, TopRow()), true);
    UpdateRowCount(true);
    const int row = scrollData_->BookmarkRow(bookmark);
    if (row > 0 && (row < TopRow() || row > TopRow() + VisibleRowCount() - 1)) {
        const LayoutLock lock(*this);
        SetTopLeft(LeftCol(), std::max(FixedRows(), row), true);
    }
    Invalidate();
}

}  // namespace grid
