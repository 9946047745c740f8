// The row selection of a bound grid lands in its record selection store. The
// plain grid selects window rows through a family of virtual operations; here
// each maps its rows to their records' bookmarks (row 0 standing for the anchor
// record, which may lie outside the window), so a selection survives scrolling,
// reopening and the deletion of other records. Rows whose state changes are
// painted at once, from a snapshot of the window's selected rows taken before
// the change. Unbound, every operation is the plain grid's.
#include <algorithm>
#include <memory>
#include <optional>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/strategy/GridData.h"
#include "grid/db/strategy/SavedDatasetPosition.h"

namespace grid {

using plat::Variant;

namespace {

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

void SetRowRangeSelected(TtsCustomDBGrid& grid, int from, int to, bool select)
{
    if (!grid.DataActive())
        return;
    std::string first;
    std::string last;
    grid.RowRangeBookmarks(from, to, first, last);
    const TtsSavedDatasetPosition saved(grid);
    grid.RecordSelection().SetBookmarkRangeSelected(first, last, select);
}

// Set mode: a shift selection scans the records from the anchor row to row into
// a list; the scan starts (its handler may cancel it) before the first record is
// read. The answer is the side of row from the anchor, 0 when cancelled.
int ScanRows(TtsCustomDBGrid& grid, int anchorRow, int row, bool& cancelled, bool& started,
             std::unique_ptr<TtsSelectedList>& list)
{
    grid.FireScanRecords(false, sstStart, cancelled, 0);
    started = true;
    return cancelled ? 0 : grid.ScanToRow(anchorRow, row, cancelled, list);
}

// A scan that an exception left running ends as a cancelled one: its handler
// hears the end with Count 0 and the grid chooses its mouse cursor again. A
// scan already running when the guard began is not its own.
class ScanEndGuard {
public:
    ScanEndGuard(TtsCustomDBGrid& grid, bool scanAll) : grid_(grid), scanAll_(scanAll), outer_(grid.Scanning()) {}
    ~ScanEndGuard()
    {
        if (outer_ || !grid_.Scanning())
            return;
        bool cancel = true;
        try {
            grid_.FireScanRecords(scanAll_, sstEnd, cancel, 0);
        } catch (...) {
            // The exception that left the scan running is the one the caller hears.
        }
    }
    ScanEndGuard(const ScanEndGuard&) = delete;
    ScanEndGuard& operator=(const ScanEndGuard&) = delete;

private:
    TtsCustomDBGrid& grid_;
    bool scanAll_;
    bool outer_;
};

}  // namespace

// ---- The store and the grid status ---------------------------------------------------------

// The plain grid's status follows its row bits: one bit set makes it row
// selection, the last one gone makes it normal again. A bound grid keeps no row
// bits, so a bit is set and taken away again only to move the status.
void TtsCustomDBGrid::RecordSelectionChanged(bool hasSelection)
{
    if (dataBound_ && RowCount() > 1) {
        if (hasSelection && GridStatus() == grNormal) {
            TtsBaseGrid::AddRowsToSelection(1, 1);
            RowSelection().Clear();
        } else if (!hasSelection && GridStatus() == grRowSelect) {
            RowSelection().Include(1);
            TtsBaseGrid::RemoveRowsFromSelection(1, 1);
        }
    }
    gridData_->ClearRowStates(1, 0, true);
}

void TtsCustomDBGrid::UpdateSelectionMode()
{
    recordSelection_->SetMode(bookmarkType_ == bmtDefault && storedRecordSelection_ == rseBookmarkRange);
}

void TtsCustomDBGrid::ClearRecordSelection()
{
    if (recordSelection_->HasSelection())
        recordSelection_->Clear();
}

void TtsCustomDBGrid::ClearRecordSelectedMarks() { gridData_->ClearRowStates(1, 0, true); }

// The window's row states cache the selected marks by row; a window that moved
// must read them again for the records now in its rows.
void TtsCustomDBGrid::RememberSelectedRows() { gridData_->ClearRowStates(1, 0, true); }

bool TtsCustomDBGrid::RowSelectedNow(int row)
{
    if (row < 1 || row > gridData_->GetRecordCount())
        return false;
    return recordSelection_->IsSelected(Variant(gridData_->GetRowBookmark(row)));
}

// ---- Selected by key -------------------------------------------------------------------------

bool TtsCustomDBGrid::GetRowSelectedByKey(const Variant& key)
{
    if (!dataBound_)
        return GetRowSelectedChecked(key.AsInteger());
    CheckBookmarkValue(key);
    return recordSelection_->IsSelected(key);
}

void TtsCustomDBGrid::SetRowSelectedByKey(const Variant& key, bool selected)
{
    if (!dataBound_) {
        SetRowSelected(key.AsInteger(), selected);
        return;
    }
    CheckBookmarkValue(key);
    const std::string bookmark = plat::VarToStr(key);
    if (!dataActive_ || bookmark.empty() || RowSelectMode() == rsNone)
        return;
    if (!selected && GridStatus() != grRowSelect)
        return;
    if (selected && recordSelection_->IsSelected(key))
        return;
    if (!CheckEndEdit(-1, -1, true))
        return;
    HideCellEditor();
    Update();
    if (RowSelectMode() == rsSingle && selected) {
        PaintRowsSelected(1, gridData_->GetRecordCount(), false);
        recordSelection_->Clear();
    }
    SetSelectionMode({grColSelect, grCellSelect}, false);
    FlushSelectChanged(false);
    recordSelection_->SetRecordSelected(bookmark, selected);
    if (const int row = gridData_->BookmarkRow(bookmark); row > 0)
        PaintRowNow(row, selected, nullptr);
    ShowCellEditor();
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

// ---- The plain grid's row operations -----------------------------------------------------

bool TtsCustomDBGrid::CurrentRowSelected() const
{
    if (!dataBound_ || !dataActive_)
        return TtsBaseGrid::CurrentRowSelected();
    return !currentBookmark_.empty() &&
           const_cast<TtsCustomDBGrid*>(this)->recordSelection_->IsSelected(Variant(currentBookmark_));
}

bool TtsCustomDBGrid::RememberedRowSelected() const
{
    if (!dataBound_ || !dataActive_)
        return TtsBaseGrid::RememberedRowSelected();
    const std::string& bookmark = GetMouseRowBookmark();
    return !bookmark.empty() && const_cast<TtsCustomDBGrid*>(this)->recordSelection_->IsSelected(Variant(bookmark));
}

void TtsCustomDBGrid::MarkCurrentRowSelected()
{
    if (!dataBound_) {
        TtsBaseGrid::MarkCurrentRowSelected();
        return;
    }
    if (dataActive_ && !currentBookmark_.empty())
        recordSelection_->SetRecordSelected(currentBookmark_, true);
}

void TtsCustomDBGrid::ClearRowSelection()
{
    if (!dataBound_) {
        TtsBaseGrid::ClearRowSelection();
        return;
    }
    recordSelection_->Clear();
}

void TtsCustomDBGrid::RowRangeBookmarks(int a, int b, std::string& first, std::string& last)
{
    const int rows = gridData_->GetRecordCount();
    const auto bookmarkOf = [&](int row) {
        row = std::min(row, rows);
        return row <= 0 ? GetMouseRowBookmark() : gridData_->GetRowBookmark(row);
    };
    first = bookmarkOf(a);
    last = bookmarkOf(b);
    if (bookmarkType_ == bmtDefault && CompareBookmarks(first, last) > 0)
        std::swap(first, last);
}

void TtsCustomDBGrid::ClipRowRange(int& a, int& b)
{
    const int lastRow = std::min(LastVisibleRow(), gridData_->GetRecordCount());
    // Row 0 is the anchor record outside the window: the window's edge on its side.
    const auto anchorEdge = [&] {
        const std::string top = gridData_->GetRowBookmark(1);
        return CompareBookmarks(GetMouseRowBookmark(), top) < 0 ? 1 : lastRow;
    };
    if (a == 0)
        a = anchorEdge();
    if (b == 0)
        b = anchorEdge();
    if (a > b)
        std::swap(a, b);
    a = std::max(a, 1);
    b = std::min(b, lastRow);
}

// Rows a..b (row 0: the anchor record) as one span of records.
void TtsCustomDBGrid::AddRowsToSelection(int from, int to)
{
    if (!dataBound_)
        TtsBaseGrid::AddRowsToSelection(from, to);
    else
        SetRowRangeSelected(*this, from, to, true);
}

void TtsCustomDBGrid::RemoveRowsFromSelection(int from, int to)
{
    if (!dataBound_)
        TtsBaseGrid::RemoveRowsFromSelection(from, to);
    else
        SetRowRangeSelected(*this, from, to, false);
}

void TtsCustomDBGrid::ToggleRowRangeSelection(int from, int to)
{
    if (!dataBound_) {
        TtsBaseGrid::ToggleRowRangeSelection(from, to);
        return;
    }
    if (!dataActive_)
        return;
    if (!recordSelection_->RangeMode()) {
        recordSelection_->ToggleRows(std::min(from, to), std::max(from, to));
        return;
    }
    std::string first;
    std::string last;
    RowRangeBookmarks(from, to, first, last);
    const TtsSavedDatasetPosition saved(*this);
    if (recordSelection_->HasSelection())
        recordSelection_->ToggleBookmarkRange(first, last);
    else
        recordSelection_->SetBookmarkRangeSelected(first, last, true);
}

// ---- Painting the changes at once ------------------------------------------------------------

// The plain grid's answer comes from its row bits, which a bound grid leaves
// empty; a record's rows answer from the store through the window's row states.
bool TtsCustomDBGrid::CellSelected(int displayCol, int displayRow)
{
    if (!dataBound_ || !dataActive_ || displayRow == immediateRow_ || displayRow < 1 || displayCol < 0 ||
        displayCol > Cols() || displayRow > gridData_->GetRecordCount())
        return TtsBaseGrid::CellSelected(displayCol, displayRow);
    return (displayCol > 0 && ColSelection().IsSelected(displayCol)) || GetRowSelected(displayRow);
}

void TtsCustomDBGrid::PaintRowNow(int displayRow, bool selected, plat::HDC dc)
{
    const int outer = immediateRow_;
    immediateRow_ = displayRow;
    const AtExit back([this, outer] { immediateRow_ = outer; });
    TtsBaseGrid::PaintRowNow(displayRow, selected, dc);
}

void TtsCustomDBGrid::PaintRowsSelected(int from, int to, bool look)
{
    if (!dataBound_) {
        TtsBaseGrid::PaintRowsSelected(from, to, look);
        return;
    }
    if (!dataActive_)
        return;
    ClipRowRange(from, to);
    for (int row = from; row <= to; ++row)
        if (RowSelectedNow(row))
            PaintRowNow(row, look, nullptr);
}

void TtsCustomDBGrid::PaintRowsDeselected(int from, int to)
{
    if (!dataBound_) {
        TtsBaseGrid::PaintRowsDeselected(from, to);
        return;
    }
    if (!dataActive_)
        return;
    ClipRowRange(from, to);
    PaintRowsAs(from, to, true);
}

void TtsCustomDBGrid::SaveSelectionBits(int offset)
{
    const int rows = gridData_->GetRecordCount();
    selectionBits_.assign(static_cast<std::size_t>(rows + 1), false);
    for (int row = std::max(1, 1 - offset); row <= std::min(rows, rows - offset); ++row)
        selectionBits_[static_cast<std::size_t>(row + offset)] = RowSelectedNow(row);
}

void TtsCustomDBGrid::RepaintChangedSelection(int a, int b, bool state)
{
    for (int row = std::max(a, 1); row <= std::min(b, static_cast<int>(selectionBits_.size()) - 1); ++row)
        if (selectionBits_[static_cast<std::size_t>(row)] != state && RowSelectedNow(row) == state)
            PaintRowNow(row, state, nullptr);
}

void TtsCustomDBGrid::RepaintToggledSelection(int a, int b)
{
    for (int row = std::max(a, 1); row <= std::min(b, static_cast<int>(selectionBits_.size()) - 1); ++row) {
        const bool now = RowSelectedNow(row);
        if (selectionBits_[static_cast<std::size_t>(row)] != now)
            PaintRowNow(row, now, nullptr);
    }
}

void TtsCustomDBGrid::PaintRowsAs(int a, int b, bool state)
{
    for (int row = std::max(a, 1); row <= std::min(b, gridData_->GetRecordCount()); ++row)
        if (RowSelectedNow(row) != state)
            PaintRowNow(row, state, nullptr);
}

// ---- One record, a range of records, all records ---------------------------------------------

void TtsCustomDBGrid::SelectRecord(const std::string& bookmark, bool keep)
{
    if (bookmark.empty() || RowCount() <= 1)
        return;
    const int row = gridData_->BookmarkRow(bookmark);
    const bool wasSelected = recordSelection_->IsSelected(Variant(bookmark));
    const int oldRow = Row();
    const bool moves = CompareBookmarks(bookmark, currentBookmark_) != 0;
    {
        std::optional<LayoutLock> lock;
        if (UseSelectionColor())
            lock.emplace(*this);
        const int lastRow = std::min(LastVisibleRow(), gridData_->GetRecordCount());
        for (int r = 1; r <= lastRow; ++r)
            if (r != row && RowSelectedNow(r)) {
                if (keep)
                    InvalidateRowCells(r);
                else
                    PaintRowNow(r, false, nullptr);
            }
        recordSelection_->Clear();
        if (wasSelected)
            recordSelection_->SetRecordSelected(bookmark, true);
        if (row > 0)
            MoveCellKeepEdit(row, false);
        if (moves) {
            if (keep) {
                InvalidateCell(0, oldRow);
                InvalidateCell(0, Row());
            } else {
                RedrawRowBarCell(oldRow);
                RedrawRowBarCell(Row());
            }
        }
        if (!wasSelected) {
            recordSelection_->SetRecordSelected(bookmark, true);
            if (row > 0) {
                if (keep)
                    InvalidateRowCells(row);
                else
                    PaintRowNow(row, true, nullptr);
            }
        }
    }
    dragEndBookmark_ = currentBookmark_;
    dragEndPos_ = tsMakeBkmPos(dragEndBookmark_);
    CurrentCellChanged();
}

void TtsCustomDBGrid::SelectOnlyRow(int displayRow, bool noRepaint)
{
    if (!dataBound_) {
        TtsBaseGrid::SelectOnlyRow(displayRow, noRepaint);
        return;
    }
    if (!dataActive_)
        return;
    SelectRecord(gridData_->GetRowBookmark(displayRow), noRepaint);
    SetAnchorRow(Row());
    UpdateScrollBars();
}

// The plain grid deselects the other rows it holds; a bound grid's other
// selected records may lie anywhere in the dataset, and they go as well.
void TtsCustomDBGrid::DeselectAllRowsBut(int displayRow)
{
    if (!dataBound_) {
        TtsBaseGrid::DeselectAllRowsBut(displayRow);
        return;
    }
    if (dataActive_)
        SelectRecord(gridData_->GetRowBookmark(displayRow), false);
}

void TtsCustomDBGrid::ToggleRowSelection(int displayRow)
{
    if (!dataBound_) {
        TtsBaseGrid::ToggleRowSelection(displayRow);
        return;
    }
    if (!dataActive_)
        return;
    SelectRecord(gridData_->GetRowBookmark(displayRow), false);
    UpdateScrollBars();
}

void TtsCustomDBGrid::SelectCurrentRow(bool noRepaint)
{
    if (!dataBound_) {
        TtsBaseGrid::SelectCurrentRow(noRepaint);
        return;
    }
    if (!dataActive_ || !(ListBoxSingle() || keyMove_))
        return;
    if (GridStatus() == grNormal || (GridStatus() == grRowSelect && !CurrentRowSelected()))
        SelectRecord(currentBookmark_, noRepaint);
}

bool TtsCustomDBGrid::SelectRecordRange(const TtsBkmPos& first, const TtsBkmPos& last, bool byUser, bool select)
{
    const auto named = [](const TtsBkmPos& p) {
        return p.Kind == TtsBkmPos::BeforeFirst || p.Kind == TtsBkmPos::AfterLast || !p.Bookmark.empty();
    };
    if (!dataBound_ || !dataActive_ || !named(first) || !named(last) || RowSelectMode() == rsNone)
        return true;
    if (!select && GridStatus() != grRowSelect)
        return true;
    if (!CheckEndEdit(-1, -1, true))
        return true;
    const bool all = first.Kind == TtsBkmPos::BeforeFirst && last.Kind == TtsBkmPos::AfterLast;
    const bool scanAll = all && select;
    const ScanEndGuard scanEnd(*this, scanAll);
    const bool rangeMode = recordSelection_->RangeMode();
    bool cancel = false;
    bool started = false;
    std::unique_ptr<TtsSelectedList> list;
    TtsBkmPos from = first;
    TtsBkmPos to = last;
    if (!(all && !select)) {
        if (rangeMode) {
            int order = 0;
            {
                const TtsSavedDatasetPosition saved(*this);
                order = gridData_->ComparePos(from, to);
            }
            if (order > 0 || (order != 0 && RowSelectMode() == rsSingle && GridMode() == gmListBox))
                return true;
            if (order == 0 && RowSelectMode() == rsSingle && select && from.Kind == TtsBkmPos::RecordAt &&
                recordSelection_->IsSelected(Variant(from.Bookmark)))
                return true;
        } else {
            FireScanRecords(scanAll, sstStart, cancel, 0);
            started = true;
            if (!cancel) {
                const TtsSavedDatasetPosition saved(*this);
                std::string firstBookmark = first.Bookmark;
                std::string lastBookmark = last.Bookmark;
                if (first.Kind == TtsBkmPos::BeforeFirst)
                    firstBookmark = gridData_->GetFirstBookmark();
                else if (first.Kind != TtsBkmPos::RecordAt)
                    gridData_->GetPosBookmark(first, firstBookmark);
                if (last.Kind != TtsBkmPos::AfterLast && last.Kind != TtsBkmPos::RecordAt)
                    gridData_->GetPosBookmark(last, lastBookmark);
                if (!firstBookmark.empty())
                    ScanRecordRange(0, firstBookmark, cancel, list, scanAll, 1, lastBookmark);
                if (!cancel && (list == nullptr ||
                                (list->Count() > 1 && RowSelectMode() == rsSingle && GridMode() == gmListBox))) {
                    ScanFinished(scanAll, started, cancel, list.get());
                    return true;
                }
            }
            if (cancel) {
                ScanFinished(scanAll, started, cancel, nullptr);
                return false;
            }
        }
    }
    {
        std::optional<LayoutLock> lock;
        if (UseSelectionColor())
            lock.emplace(*this);
        HideCellEditor();
        Update();
        HideFocus();
        if (RowSelectMode() == rsSingle && select && GridStatus() == grRowSelect) {
            PaintRowsSelected(1, gridData_->GetRecordCount(), false);
            recordSelection_->Clear();
        }
        SetSelectionMode({grColSelect, grCellSelect}, false);
        FlushSelectChanged(false);
        const TtsSavedDatasetPosition saved(*this);
        SaveSelectionBits(0);
        if (all && !select)
            recordSelection_->Clear();
        else if (rangeMode)
            recordSelection_->SetSpanSelected(from, to, select);
        else
            recordSelection_->ApplyList(list.get(), false, select, cancel, scanAll);
        if (!cancel)
            RepaintToggledSelection(1, gridData_->GetRecordCount());
    }
    Update();
    ScanFinished(scanAll, started, cancel, list.get());
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(byUser);
    UpdateGridStatus();
    return !cancel;
}

void TtsCustomDBGrid::SelectAllRows(bool byMouse)
{
    if (!dataBound_) {
        TtsBaseGrid::SelectAllRows(byMouse);
        return;
    }
    if (!dataActive_ || gridData_->GetRecordCount() == 0 || RowSelectMode() != rsMulti)
        return;
    if (!CheckEndEdit(-1, -1, true))
        return;
    const TtsMouseStatus before = MouseStatus();
    if (byMouse)
        SetMouseStatus(msAllRowSelect);
    const AtExit restore([this, byMouse, before] {
        if (byMouse)
            SetMouseStatus(before);
    });
    TtsBkmPos first;
    TtsBkmPos last;
    gridData_->GetFirstPos(first);
    gridData_->GetLastPos(last);
    const bool deselect = byMouse && GridStatus() == grRowSelect && recordSelection_->IsAllSelected();
    const bool done = SelectRecordRange(first, last, true, !deselect);
    recordSelection_->SetAllSelected(done && !deselect);
}

// ---- Shift selection ---------------------------------------------------------------------------

void TtsCustomDBGrid::ExtendRowSelectionTo(int displayRow, bool& cancelled)
{
    if (!dataBound_) {
        TtsBaseGrid::ExtendRowSelectionTo(displayRow, cancelled);
        return;
    }
    cancelled = false;
    if (!dataActive_ || IsNewInsertRow(displayRow))
        return;
    const int anchorRow = GetCurrentRowPosition();
    bool started = false;
    std::unique_ptr<TtsSelectedList> list;
    const ScanEndGuard scanEnd(*this, false);
    if (RememberedRowSelected()) {
        int side = 0;
        if (recordSelection_->RangeMode()) {
            side = CompareBookmarks(gridData_->GetRowBookmark(displayRow), GetMouseRowBookmark());
        } else {
            side = ScanRows(*this, anchorRow, displayRow, cancelled, started, list);
        }
        if (!cancelled) {
            {
                std::optional<LayoutLock> lock;
                if (UseSelectionColor())
                    lock.emplace(*this);
                SaveSelectionBits(0);
                if (recordSelection_->RangeMode()) {
                    ClearRowSelection();
                    AddRowsToSelection(anchorRow, displayRow);
                } else {
                    recordSelection_->SelectList(list.get(), true, cancelled, false);
                }
                if (!cancelled)
                    RepaintToggledSelection(1, gridData_->GetRecordCount());
            }
            Update();
            if (!cancelled) {
                SyncRowPosition(displayRow);
                anchorSide_ = Sign(side);
            }
        }
    } else {
        {
            std::optional<LayoutLock> lock;
            if (UseSelectionColor())
                lock.emplace(*this);
            PaintRowsSelected(1, gridData_->GetRecordCount(), false);
            recordSelection_->Clear();
        }
        const int oldRow = Row();
        MoveCurrentCell(Col(), displayRow, true, false);
        RedrawRowBarCell(oldRow);
        RedrawRowBarCell(Row());
    }
    if (started)
        ScanFinished(false, started, cancelled, list.get());
    if (cancelled)
        EndMouseOperation();
    CurrentCellChanged();
}

void TtsCustomDBGrid::ExtendRowSelectionKeyTo(int displayRow, bool& cancelled)
{
    if (!dataBound_) {
        TtsBaseGrid::ExtendRowSelectionKeyTo(displayRow, cancelled);
        return;
    }
    cancelled = false;
    if (!dataActive_ || IsNewInsertRow(displayRow))
        return;
    const int anchorRow = GetCurrentRowPosition();
    const bool add = RememberedRowSelected();
    bool started = false;
    std::unique_ptr<TtsSelectedList> list;
    const ScanEndGuard scanEnd(*this, false);
    if (!recordSelection_->RangeMode())
        ScanRows(*this, anchorRow, displayRow, cancelled, started, list);
    if (!cancelled) {
        {
            std::optional<LayoutLock> lock;
            if (UseSelectionColor())
                lock.emplace(*this);
            SaveSelectionBits(0);
            if (recordSelection_->RangeMode()) {
                if (add)
                    AddRowsToSelection(anchorRow, displayRow);
                else
                    RemoveRowsFromSelection(anchorRow, displayRow);
            } else {
                recordSelection_->ApplyList(list.get(), false, add, cancelled, false);
            }
            if (!cancelled)
                RepaintToggledSelection(1, gridData_->GetRecordCount());
        }
        Update();
        if (!cancelled) {
            const int oldRow = Row();
            SetCurrentCell(Col(), displayRow, true, false);
            RedrawRowBarCell(oldRow);
            if (CurrentRowSelected())
                DrawRowIndicatorSelected(Row());
            else
                DrawRowIndicator(Row());
            RememberRow(Row());
        }
    }
    if (started)
        ScanFinished(false, started, cancelled, list.get());
    if (cancelled)
        EndMouseOperation();
    CurrentCellChanged();
}

}  // namespace grid
