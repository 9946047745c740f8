// The cursor strategy's pending inserts and relocation. A record the dataset is
// inserting is not in the clone until it is posted: the window shows it as a
// placeholder row at its place, after the record at InsertBookmark, and every fill
// and move keeps that row in its place. After a post or an edit the window goes to
// wherever the record now stands in the cursor's order.

#include <algorithm>
#include <functional>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/cursor/CursorPlaceGuard.h"
#include "grid/db/cursor/ScrollDataset.h"

namespace grid {

using plat::TDbiResult;
using plat::dbiErrBof;
using plat::dbiErrEof;
using plat::dbiOk;

namespace {

// Counting stays suspended while a relocation positions and refills the window.
class CountLock {
public:
    explicit CountLock(std::function<void(bool)> enable) : enable_(std::move(enable)) { enable_(false); }
    ~CountLock() { enable_(true); }
    CountLock(const CountLock&) = delete;
    CountLock& operator=(const CountLock&) = delete;

private:
    std::function<void(bool)> enable_;
};

}  // namespace

// ---------------------------------------------------------------------------
// The placeholder in fills and moves
// ---------------------------------------------------------------------------

bool TtsScrollDataset::PlaceInsertSlot(const std::string& previous, const std::string& next, int direction, int row)
{
    if (!inserting_)
        return false;
    const int c1 = CompareCursorBookmarks(previous, insertBookmark_);
    const int c2 = CompareCursorBookmarks(next, insertBookmark_);
    if (direction > 0 && c1 != 1 && c2 == 1) {
        MakePlaceholder(row);
        cursor_->ReadPrior(nullptr, nullptr);
        return true;
    }
    if (direction < 0 && c1 == 1 && c2 != 1) {
        MakePlaceholder(row);
        return true;
    }
    return false;
}

bool TtsScrollDataset::AdjustMoveForInsertSlot(TDbiResult& status, const std::string& before, bool wasOnInsertSlot,
                                               int direction, const std::string& after)
{
    if (!inserting_)
        return false;
    onInsertSlot_ = false;
    const int b = CompareCursorBookmarks(before, insertBookmark_);
    const int a = CompareCursorBookmarks(after, insertBookmark_);
    if (direction > 0 && b != 1 && a == 1 && !wasOnInsertSlot) {
        status = cursor_->ReadPrior(nullptr, nullptr);
        if (CompareCursorBookmarks(CursorBookmarkNow(), insertBookmark_) == 0)
            onInsertSlot_ = true;
        return true;
    }
    if (direction < 0 && b == 1 && a != 1) {
        if (a == 0) {
            onInsertSlot_ = true;
            status = dbiOk;
        } else {
            status = cursor_->ReadNext(nullptr, nullptr);
        }
        return true;
    }
    return false;
}

void TtsScrollDataset::CountInsertedRecord()
{
    ++seenCount_;
    if (exactCount_ >= 0)
        ++exactCount_;
    const int c = CompareCursorBookmarks(CursorBookmarkNow(), insertBookmark_);
    if (countFromEnd_ && c != 1)
        --counted_;
    if (!countFromEnd_ && c == 1)
        ++counted_;
    if (c == 1)
        ++cursorPos_;
}

void TtsScrollDataset::CountRemovedRecord()
{
    --seenCount_;
    if (exactCount_ >= 0)
        --exactCount_;
    if (onInsertSlot_)
        MoveCursor(-1);
    const int c = CompareCursorBookmarks(CursorBookmarkNow(), insertBookmark_);
    if (countFromEnd_ && c == -1)
        ++counted_;
    if (!countFromEnd_ && c == 1)
        --counted_;
    if (c == 1)
        --cursorPos_;
}

// ---------------------------------------------------------------------------
// Opening a placeholder
// ---------------------------------------------------------------------------

void TtsScrollDataset::StartInsert(bool newRowAbove, const std::string& currentBookmark, std::string& pending)
{
    pending.clear();
    if (!active_)
        return;
    WholeMove([&] { OpenInsertSlot(newRowAbove, currentBookmark); });
}

void TtsScrollDataset::OpenInsertSlot(bool newRowAbove, const std::string& currentBookmark)
{
    const int r = BookmarkRow(currentBookmark);
    activeRow_ = r > 0 ? r : -1;
    activeBookmark_.clear();
    if (r <= 0) {
        // Outside the window: a later fill that crosses the place makes the row.
        const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
        if (!currentBookmark.empty() && SetCursorToBookmark(currentBookmark) == dbiOk)
            cursor_->ReadPrior(nullptr, nullptr);
        else
            cursor_->SetToBegin();
        insertBookmark_ = CursorBookmarkNow();
    } else {
        const int buffered = Buffered();
        int active = r;
        if (newRowAbove && r > 1 && buffered == WindowSize()) {
            ShiftSlots(1, 2, r - 2);
            ++topPos_;
            ++bottomPos_;
            active = r - 1;
        } else if (buffered == WindowSize()) {
            ShiftSlots(r + 1, r, buffered - r);
        } else {
            ShiftSlots(r + 1, r, buffered - r + 1);
            ++bottomPos_;
        }
        if (active >= 2) {
            const TSlot& above = Slot(active - 1);
            insertBookmark_ = above.InsertMark ? insertBookmark_ : above.CursorBookmark;
        } else {
            CheckResult(SyncCursorToRow(active + 1));
            CheckMoveResult(MoveCursor(-1));
            insertBookmark_ = CursorBookmarkNow();
        }
        activeRow_ = active;
        MakePlaceholder(active);
    }
    CountInsertedRecord();
    atEnd_ = atStart_ = false;
    inserting_ = true;
    ShowSlotInFields();
}

void TtsScrollDataset::StartAppend(const std::string& currentBookmark, std::string& pending)
{
    (void)currentBookmark;
    pending.clear();
    if (!active_)
        return;
    WholeMove([this] { OpenAppendSlot(); });
}

void TtsScrollDataset::OpenAppendSlot()
{
    if (WindowSize() < 1) {
        SetRowStateCount(1);
        ResizeSlots(1);
    }
    if (!CheckEof())
        Last();
    const int buffered = Buffered();
    if (buffered > 0) {
        CheckResult(SyncCursorToRow(buffered));
        insertBookmark_ = CursorBookmarkNow();
        if (buffered < WindowSize()) {
            ++bottomPos_;
        } else {
            ShiftSlots(1, 2, buffered - 1);
            ++topPos_;
            ++bottomPos_;
        }
    } else {
        insertBookmark_ = CursorBookmarkNow();
        topPos_ = 1;
        bottomPos_ = 1;
    }
    CountInsertedRecord();
    activeRow_ = Buffered();
    activeBookmark_.clear();
    MakePlaceholder(activeRow_);
    inserting_ = true;
    ShowSlotInFields();
}

// ---------------------------------------------------------------------------
// Closing a placeholder
// ---------------------------------------------------------------------------

void TtsScrollDataset::EndInsert(std::string& bookmark, bool cancelled, bool& moved, int targetRow, bool resync)
{
    moved = false;
    bookmark.clear();
    if (!active_)
        return;
    if (cancelled) {
        WholeMove([&] { CloseCancelledInsert(bookmark, resync); });
        return;
    }
    const int row = BookmarkRow("");
    activeRow_ = row > 0 ? row : -1;
    // The record the placeholder followed, as the rows' bookmarks name records.
    std::string previous;
    {
        const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
        if (cursor_->SetToBookmark(insertBookmark_.data()) == dbiOk &&
            cursor_->ReadCurrent(readBuffer_.data(), nullptr) == dbiOk)
            previous = DataSetBookmarkOfSlot(TSlot{readBuffer_, {}, false, {}, {}, -1, {}, {}});
    }
    inserting_ = false;
    bookmark = GetDatasetBookmark();
    // A new record the scroll bar or the wheel took out of view is posted all the
    // same: the window read from the clone meanwhile may still show what another
    // user changed or deleted, so it is read again where it stands, as after an edit.
    if (row <= 0) {
        if (Buffered() > 0)
            Resync(1, true);
        return;
    }
    try {
        RelocateRecord(bookmark, previous, moved, false, targetRow);
        // Records that others inserted meanwhile among the window's rows pushed the
        // new one past the window read again from its first row: it keeps the
        // placeholder's row, the window read again up to it.
        if (BookmarkRow(bookmark) == 0)
            RelocateRecord(bookmark, previous, moved, true, row);
    } catch (...) {
        // The window is as it was, but the insert is over: the placeholder goes,
        // and the posted record shows when the window reads it.
        DropPlaceholder(row);
        throw;
    }
}

void TtsScrollDataset::DropPlaceholder(int row)
{
    if (row < 1 || row > Buffered() || !Slot(row).InsertMark)
        return;
    ShiftSlots(row, row + 1, Buffered() - row);
    VacateSlot(Slot(Buffered()));
    --bottomPos_;
    onInsertSlot_ = false;
    if (activeRow_ > Buffered())
        SetActiveRecord(-1);
}

void TtsScrollDataset::CloseCancelledInsert(std::string& bookmark, bool resync)
{
    {
        int r = 1;
        if (Buffered() == 1) {
            r = 0;
        } else if (Buffered() > 1 && Slot(1).InsertMark) {
            ShiftSlots(1, 2, Buffered() - 1);
            --bottomPos_;
            if (cursorPos_ > 1)
                --cursorPos_;
            onInsertSlot_ = false;
        }
        inserting_ = false;
        bookmark = GetDatasetBookmark();
        CountRemovedRecord();
        SetActiveRecord(1);
        if (resync)
            Resync(r, false);
    }
}

void TtsScrollDataset::EndEdit(std::string& bookmark, int targetRow, bool& moved, bool& changed)
{
    moved = changed = false;
    if (!active_)
        return;
    // A record the scroll bar took out of view is posted all the same: the window the
    // bar read from the clone meanwhile may still show what another user changed or
    // deleted, so it is read again where it stands, the record posted out of it.
    if (activeRow_ < 1 || activeRow_ > Buffered()) {
        if (Buffered() > 0)
            Resync(1, true);
        return;
    }
    WholeMove([&] {
        inserting_ = false;
        const std::string old = GetRowBookmark(activeRow_);
        bookmark = GetDatasetBookmark();
        if (bookmark.empty() || CompareBookmarks(old, bookmark) != 0) {
            changed = true;
            RelocateRecord(bookmark, old, moved, false, targetRow);
            return;
        }
        // The posted values are read again: what the cursor read ahead is stale.
        RereadTable();
        // A bookmark names its record wherever the post put it, so the place the
        // record left is told by a record of the window that stayed, and a first row
        // whose record went elsewhere cannot anchor the window read again: the second
        // row does, one place earlier now that the record left before it.
        std::string stayed;
        for (int r = 1; r <= Buffered() && stayed.empty(); ++r)
            if (r != activeRow_ && !Slot(r).InsertMark)
                stayed = Slot(r).Bookmark;
        // Its own place in the order as it stands now says whether the post moved
        // it: still after every record the window showed above it and before every
        // record below, it kept its place, whoever came in beside it meanwhile.
        const int row = activeRow_;
        bool keptPlace = true;
        for (int r = 1; r <= Buffered() && keptPlace; ++r) {
            if (r == row || Slot(r).InsertMark)
                continue;
            keptPlace = r < row ? CompareBookmarks(Slot(r).Bookmark, bookmark) < 0
                                : CompareBookmarks(bookmark, Slot(r).Bookmark) < 0;
        }
        // A first row has nothing above it to tell a move towards the start: there
        // the record after it in the cursor does.
        int from = 1;
        if (row == 1 && Buffered() > 1 && !Slot(2).InsertMark) {
            std::string next;
            if (!Neighbour(bookmark, 1, next) || CompareBookmarks(next, Slot(2).Bookmark) != 0)
                from = 2;
        }
        keptPlace = keptPlace && from == 1;
        Resync(from, false);
        if (BookmarkRow(bookmark) == 0) {
            changed = true;
            // Records that others inserted before it pushed it past the window's
            // end: it keeps its row, the window read again up to it.
            if (keptPlace) {
                RelocateRecord(bookmark, old, moved, true, row);
                return;
            }
            // A post that moved the record in the cursor's order takes the window
            // with it: the record the grid edited never leaves the view.
            RelocateRecord(bookmark, stayed.empty() ? old : stayed, moved, false, targetRow);
            return;
        }
        if (from == 2) {
            MovePositions(-1);
            --counted_;
        }
        // The active row follows the record: left on the row it had, the dataset's
        // fields would show the record that came into that row.
        SetActiveRecord(BookmarkRow(bookmark));
    });
}

// ---------------------------------------------------------------------------
// Relocating
// ---------------------------------------------------------------------------

bool TtsScrollDataset::RelocateRecord(const std::string& bookmark, const std::string& oldBookmark, bool& moved,
                                      bool atRow, int row, bool reread)
{
    bool answer = false;
    WholeMove([&] {
        const int keptCounted = counted_;
        const int keptPos = cursorPos_;
        // The clone takes the table as it is now, the posted record included.
        if (reread)
            RereadTable();
        bool fix = false;
        answer = RefillAround(bookmark, row, moved, fix, atRow);
        if (fix) {
            counted_ = keptCounted;
            cursorPos_ = keptPos;
            EstimatePositions(oldBookmark, GetRowBookmark(activeRow_));
        }
    });
    return answer;
}

bool TtsScrollDataset::RefillAround(const std::string& bookmark, int row, bool& moved, bool& fix, bool atRow)
{
    TDbiResult status = dbiOk;
    if (!PositionForRelocate(bookmark, row, status, moved, fix, atRow))
        return false;
    CheckMoveResult(status);
    if (status == dbiErrBof) {
        First();
        fix = false;
    } else {
        // The refilled window starts and ends at other records than the one the
        // ends were known for; a fill that reaches an end marks it again (Last),
        // and a move past row 1 asks the cursor (CheckBof).
        atStart_ = atEnd_ = false;
        {
            const CountLock lock([this](bool on) { EnableCounts(on); });
            bottomPos_ = topPos_ - 1;
            status = FillSlots(1, WindowSize(), 1);
        }
        if (status != dbiOk && status != dbiErrEof)
            CheckResult(status);
        if (status == dbiErrEof) {
            Last();
            fix = false;
        }
    }
    SetActiveRecord(BookmarkRow(bookmark));
    return true;
}

bool TtsScrollDataset::PositionForRelocate(const std::string& bookmark, int row, TDbiResult& status, bool& moved,
                                           bool& fix, bool atRow)
{
    const CountLock lock([this](bool on) { EnableCounts(on); });
    status = dbiOk;
    moved = true;
    fix = true;
    if (atRow) {
        if (inserting_ && bookmark.empty()) {
            cursor_->SetToBookmark(insertBookmark_.data());
            status = MoveCursor(1 - row);
        } else if (!bookmark.empty()) {
            SetCursorToBookmark(bookmark);
            status = MoveCursor(-row);
        } else {
            return false;
        }
        return true;
    }
    if (BookmarkInWindow(row, bookmark)) {
        moved = false;
        fix = false;
        SyncCursorToRow(row);
        // The placeholder is no record of the cursor: with it at or above the row
        // one record fewer lies before the row's place.
        bool placeholderAbove = false;
        for (int r = 1; r <= row; ++r)
            placeholderAbove = placeholderAbove || Slot(r).InsertMark;
        status = MoveCursor(-(placeholderAbove ? row - 1 : row));
    } else {
        SetCursorToBookmark(bookmark);
        status = MoveCursor(-1);
    }
    return true;
}

bool TtsScrollDataset::BookmarkInWindow(int row, const std::string& bookmark)
{
    if (bookmark.empty() || row < 1 || Buffered() < row)
        return false;
    const std::string first = GetRowBookmark(row);
    const int lastRow = Buffered();
    if (!Slot(lastRow).InsertMark)
        return CompareBookmarks(first, bookmark) <= 0 && CompareBookmarks(bookmark, GetRowBookmark(lastRow)) <= 0;
    std::string last;
    {
        const TtsCursorPlaceGuard guard(*cursor_, cursorProps_.BookmarkSize);
        if (cursor_->SetToBookmark(insertBookmark_.data()) == dbiOk &&
            cursor_->ReadNext(readBuffer_.data(), nullptr) == dbiOk)
            last = DataSetBookmarkOfSlot(TSlot{readBuffer_, {}, false, {}, {}, -1, {}, {}});
    }
    if (CompareBookmarks(bookmark, first) < 0)
        return false;
    if (last.empty())
        return true;
    return inserting_ ? CompareBookmarks(bookmark, last) < 0 : CompareBookmarks(bookmark, last) <= 0;
}

// A bookmark that names no record (one gone, or bytes of none) moves nothing: the
// window, its counts and the cursor stay as they were. The dataset shares the
// cursor's records and tells without a read of the table, so a read that fails
// is still the move's to raise. The empty bookmark names the record being
// inserted while there is one.
bool TtsScrollDataset::NamesRecord(const std::string& bookmark) const
{
    if (bookmark.empty())
        return inserting_;
    return dataSet_ != nullptr && dataSet_->BookmarkNamesRecord(bookmark);
}

void TtsScrollDataset::EstimatePositions(const std::string& oldBookmark, const std::string& newBookmark)
{
    KeepingActiveRow([&] {
        const int a = BookmarkRow(newBookmark);
        if (a > 0 && IsSequenced() && Slot(a).Position >= 0) {
            const int shift = Slot(a).Position + 1 - topPos_ - a;
            MovePositions(shift);
            counted_ += shift;
            if (shift != 0)
                atStart_ = atEnd_ = false;
            return;
        }
        if (BookmarkRow(oldBookmark) == 0 && Buffered() > 0) {
            estimated_ = true;
            if (CompareBookmarks(oldBookmark, GetRowBookmark(1)) > 0)
                MovePositions(-((topPos_ - 1) / 2));
            else
                MovePositions((GetTotalRecordCount() - bottomPos_) / 2);
            UpdateCounts(dbiOk);
        }
    });
}

bool TtsScrollDataset::GotoBookmarkTop(const std::string& bookmark)
{
    if (!active_ || !NamesRecord(bookmark))
        return false;
    bool answer = false;
    WholeMove([&] {
        activeRow_ = grid_.TopRow();
        const int row = std::max(1, activeRow_);
        bool moved = false;
        // Nothing is posted here: another user's changes wait, as for every other
        // read of the window, for the edit under way to end.
        answer = RelocateRecord(bookmark, GetRowBookmark(activeRow_), moved, true, row, false);
    });
    return answer;
}

}  // namespace grid
