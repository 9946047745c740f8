// The cursor strategy's positions and moves: counting the records the cursor
// passed, estimating the total from them, anchoring at either end, moving the
// cursor by steps or by one jump of sequence numbers, filling the window from an
// end, scrolling it and resizing it.
//
// Positions are counted from the end where the window was last anchored: a window
// built from the start knows its records' numbers from 1; one built from the end
// knows their distance to the end and follows the estimate when it grows.

#include <algorithm>
#include <cstdlib>

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/cursor/ScrollDataset.h"

namespace grid {

using plat::TDbiResult;
using plat::dbiErrBof;
using plat::dbiErrEof;
using plat::dbiErrNoCurrRec;
using plat::dbiOk;

// ---------------------------------------------------------------------------
// Counting
// ---------------------------------------------------------------------------

int TtsScrollDataset::GetTotalRecordCount() const
{
    if (exactCount_ >= 0)
        return exactCount_;
    return seenCount_ + std::max(WindowSize(), seenCount_ / 10);
}

int TtsScrollDataset::GetRecordCount() const
{
    return active_ ? std::max(Buffered(), 0) : 0;
}

int TtsScrollDataset::GetExactRecordCount(bool reread)
{
    if (!active_)
        return 0;
    if (reread || exactCount_ < 0) {
        // The engine counts without reading the records.
        std::int32_t count = 0;
        if (cursor_->GetRecordCount(count) == dbiOk)
            exactCount_ = count;
        else
            exactCount_ = dataSet_->RecordCount();
        if (!inserting_)
            seenCount_ = exactCount_;
        ClampWindow();
    }
    return exactCount_;
}

void TtsScrollDataset::EnableCounts(bool on)
{
    if (!on)
        ++countLock_;
    else if (countLock_ > 0)
        --countLock_;
}

void TtsScrollDataset::CountStep(TDbiResult status, int d)
{
    const std::uint8_t place = status == dbiErrBof ? 0 : status == dbiErrEof ? 2 : 1;
    bool count = cursorPlace_ == 1 && place == 1;
    if (!countFromEnd_)
        count = count || (cursorPlace_ == 0 && place == 1) || place == 0;
    else
        count = count || (cursorPlace_ == 2 && place == 1) || place == 2;
    if (count)
        counted_ += d;
    cursorPlace_ = place;
}

void TtsScrollDataset::MovePositions(int by)
{
    topPos_ += by;
    bottomPos_ += by;
    cursorPos_ += by;
}

void TtsScrollDataset::UpdateCounts(TDbiResult status)
{
    if (!CountsEnabled())
        return;
    const int before = GetTotalRecordCount();
    if (!countFromEnd_) {
        if (counted_ < 0) {
            seenCount_ += -counted_;
            counted_ = 0;
        } else if (counted_ > seenCount_ || status == dbiErrEof) {
            seenCount_ = counted_;
        }
    } else {
        if (counted_ > 0) {
            seenCount_ += counted_;
            counted_ = 0;
        } else if (-counted_ > seenCount_ || status == dbiErrBof) {
            seenCount_ = -counted_;
        }
    }
    const bool endReached = countFromEnd_ ? status == dbiErrBof : status == dbiErrEof;
    if ((endReached && !estimated_) || (exactCount_ >= 0 && exactCount_ < seenCount_))
        exactCount_ = seenCount_;
    if (countFromEnd_) {
        const int after = GetTotalRecordCount();
        if (after != before)
            MovePositions(after - before);
    }
    ClampWindow();
}

void TtsScrollDataset::ClampWindow()
{
    if (estimated_) {
        const int t = GetTotalRecordCount();
        if (topPos_ < t / 10)
            MovePositions(t / 10 - topPos_);
        else if (bottomPos_ > t - t / 10)
            MovePositions((t - t / 10) - bottomPos_);
    }
    if (topPos_ > 0 && bottomPos_ > GetTotalRecordCount())
        MovePositions(GetTotalRecordCount() - bottomPos_);
    // A window holding more rows than the data has left (records went elsewhere)
    // still starts on the first record.
    if (topPos_ <= 0)
        MovePositions(1 - topPos_);
}

void TtsScrollDataset::AnchorAtStart(bool empty)
{
    CheckResult(cursor_->SetToBegin());
    const int buffered = Buffered();
    cursorPos_ = 0;
    cursorPlace_ = 0;
    topPos_ = 1;
    bottomPos_ = empty ? 0 : buffered;
    countFromEnd_ = false;
    counted_ = 0;
    atStart_ = true;
    atEnd_ = false;
    onInsertSlot_ = estimated_ = false;
}

void TtsScrollDataset::AnchorAtEnd(bool empty)
{
    CheckResult(cursor_->SetToEnd());
    const int buffered = Buffered();
    cursorPos_ = GetTotalRecordCount() + 1;
    cursorPlace_ = 2;
    bottomPos_ = GetTotalRecordCount();
    topPos_ = empty ? bottomPos_ + 1 : bottomPos_ - buffered + 1;
    countFromEnd_ = true;
    counted_ = 0;
    atEnd_ = true;
    atStart_ = false;
    onInsertSlot_ = estimated_ = false;
}

bool TtsScrollDataset::CheckBof()
{
    if (atStart_ || Buffered() <= 0)
        return atStart_;
    WholeMove([this] {
        CheckResult(SyncCursorToRow(1));
        const TDbiResult status = MoveCursor(-1);
        CheckMoveResult(status);
        if (status == dbiErrBof) {
            atStart_ = true;
            AnchorAtStart(false);
        }
    });
    return atStart_;
}

bool TtsScrollDataset::CheckEof()
{
    if (atEnd_ || Buffered() <= 0)
        return atEnd_;
    WholeMove([this] {
        CheckResult(SyncCursorToRow(Buffered()));
        const TDbiResult status = MoveCursor(1);
        CheckMoveResult(status);
        if (status == dbiErrEof) {
            atEnd_ = true;
            AnchorAtEnd(false);
        }
    });
    return atEnd_;
}

// ---------------------------------------------------------------------------
// Moving the cursor
// ---------------------------------------------------------------------------

// Another user's records may now stand beyond either end of the window, so the
// ends it had reached are asked of the cursor again (CheckBof, CheckEof) when a
// move needs them: a window left at its end would otherwise never scroll on to a
// record added after it, and Down would append instead of going there. A read
// that reaches an end (First, Last) sets its flag again.
void TtsScrollDataset::RereadTable()
{
    CheckResult(cursor_->ForceReread());
    atStart_ = atEnd_ = false;
}

TDbiResult TtsScrollDataset::MoveCursor(int distance)
{
    int moved = 0;
    return MoveCursor(distance, moved);
}

TDbiResult TtsScrollDataset::MoveCursor(int distance, int& moved)
{
    moved = 0;
    if (distance == 0)
        return dbiOk;
    const int dir = distance > 0 ? 1 : -1;
    const std::string before = CursorBookmarkNow();
    const bool wasOnInsertSlot = onInsertSlot_;
    TDbiResult status = dbiOk;
    if (std::abs(distance) <= WindowSize() || !JumpBySeqNo(distance, moved, status)) {
        status = dbiOk;
        for (int step = 0; step < std::abs(distance); ++step) {
            if (dir > 0)
                status = cursor_->ReadNext(nullptr, nullptr);
            else
                status = onInsertSlot_ ? cursor_->ReadCurrent(nullptr, nullptr) : cursor_->ReadPrior(nullptr, nullptr);
            // No record where the new one follows (it comes first, or another user
            // deleted that one): the step back reaches the record before its place.
            if (dir < 0 && onInsertSlot_ && status == plat::dbiErrNoCurrRec)
                status = cursor_->ReadPrior(nullptr, nullptr);
            cursorPos_ += dir;
            onInsertSlot_ = false;
            CountStep(status, dir);
            if (status != dbiOk)
                break;
            moved += dir;
        }
    }
    const std::string after = CursorBookmarkNow();
    const TDbiResult ended = status;
    if (AdjustMoveForInsertSlot(status, before, wasOnInsertSlot, dir, after) && ended == dbiErrEof)
        moved += dir;
    UpdateCounts(status);
    return status;
}

bool TtsScrollDataset::JumpBySeqNo(int distance, int& moved, TDbiResult& status)
{
    if (!IsSequenced())
        return false;
    const int dir = distance > 0 ? 1 : -1;
    std::int32_t cur = -1;
    status = cursor_->GetSeqNo(cur);
    if (status != dbiOk)
        cur = -1;
    int adj = 0;
    if (status == dbiErrNoCurrRec) {
        const TDbiResult prior = cursor_->ReadPrior(nullptr, nullptr);
        if (prior != dbiErrBof && distance < 0)
            adj += 1;
        if (prior == dbiErrBof) {
            const TDbiResult next = cursor_->ReadNext(nullptr, nullptr);
            if (next != dbiErrEof && distance > 0)
                adj -= 1;
        }
    }
    if (cur == -1) {
        status = cursor_->GetSeqNo(cur);
        if (status != dbiOk)
            return false;
    }
    const std::string saved = CursorBookmarkNow();
    status = cursor_->SetToSeqNo(cur + distance + adj);
    bool ok = true;
    if (status == dbiOk) {
        moved = distance;
    } else if (status == dbiErrBof) {
        moved = 1 - cur;
    } else if (status == dbiErrEof) {
        const TDbiResult prior = cursor_->ReadPrior(nullptr, nullptr);
        std::int32_t last = 0;
        if (prior == dbiOk) {
            if (cursor_->GetSeqNo(last) == dbiOk)
                moved = last - cur;
            else
                ok = false;
            cursor_->SetToEnd();
            status = dbiErrEof;
        } else if (prior == dbiErrBof) {
            moved = 0;
            status = dbiErrBof;
        } else {
            ok = false;
        }
    } else {
        ok = false;
    }
    if (!ok) {
        if (!saved.empty())
            cursor_->SetToBookmark(saved.data());
        moved = 0;
        return false;
    }
    ++jumps_;
    cursorPos_ += moved;
    if (moved != 0) {
        CountStep(dbiOk, dir);
        CountStep(dbiOk, moved - dir);
    }
    if (status != dbiOk) {
        cursorPos_ += dir;
        CountStep(status, dir);
    }
    onInsertSlot_ = false;
    return true;
}

// ---------------------------------------------------------------------------
// Filling the whole window
// ---------------------------------------------------------------------------

void TtsScrollDataset::First()
{
    if (!active_)
        return;
    WholeMove([this] {
        AnchorAtStart(true);
        int count = 0;
        const TDbiResult status = FillSlots(1, WindowSize(), count, 1);
        CheckMoveResult(status);
        if (count < WindowSize()) {
            seenCount_ = Buffered();
            UpdateCounts(status);
        }
    });
}

void TtsScrollDataset::Last()
{
    if (!active_)
        return;
    WholeMove([this] {
        AnchorAtEnd(true);
        int m = 0;
        const TDbiResult status = FillSlots(WindowSize(), 1, m, -1);
        MovePositions(-(topPos_ + m - GetTotalRecordCount() - 1));
        if (status == dbiErrBof)
            ShiftSlots(1, WindowSize() - m + 1, m);
        else if (status != dbiOk)
            CheckResult(status);
        if (m < WindowSize()) {
            seenCount_ = Buffered();
            UpdateCounts(status);
        }
    });
}

// ---------------------------------------------------------------------------
// Scrolling
// ---------------------------------------------------------------------------

int TtsScrollDataset::ScrollBy(int distance)
{
    if (!active_)
        return 0;
    int moved = 0;
    WholeMove([&] {
        if (distance > 0 && !CheckEof())
            moved = ScrollForward(distance);
        else if (distance < 0 && !CheckBof())
            moved = ScrollBackward(-distance);
    });
    return moved;
}

int TtsScrollDataset::ScrollForward(int n)
{
    int moved = 0;
    atStart_ = atEnd_ = false;
    const int buffered = Buffered();
    TDbiResult status = dbiOk;
    if (buffered > 0) {
        CheckResult(SyncCursorToRow(buffered));
        if (n >= buffered) {
            int skipped = 0;
            status = MoveCursor(n - buffered, skipped);
            moved += skipped;
        }
    }
    if (status != dbiErrEof) {
        CheckResult(status);
        bottomPos_ = cursorPos_;
        topPos_ += n;
        int start = 1;
        if (n < buffered) {
            ShiftSlots(1, n + 1, buffered - n);
            start = buffered - n + 1;
        }
        int count = 0;
        status = FillSlots(start, WindowSize(), count, 1);
        moved += count;
        if (status != dbiOk && status != dbiErrEof)
            CheckResult(status);
    }
    if (status == dbiErrEof)
        Last();
    return moved;
}

int TtsScrollDataset::ScrollBackward(int n)
{
    int moved = 0;
    atStart_ = atEnd_ = false;
    const int buffered = Buffered();
    TDbiResult status = dbiOk;
    if (buffered > 0) {
        CheckResult(SyncCursorToRow(1));
        if (n >= buffered) {
            int skipped = 0;
            status = MoveCursor(buffered - n, skipped);
            moved += skipped;
        }
    }
    if (status != dbiErrBof) {
        CheckResult(status);
        topPos_ = cursorPos_;
        bottomPos_ -= n;
        int start = WindowSize();
        if (n < buffered) {
            ShiftSlots(n + 1, 1, buffered - n);
            start = n;
        }
        int count = 0;
        status = FillSlots(start, 1, count, -1);
        moved -= count;
        if (status != dbiOk && status != dbiErrBof)
            CheckResult(status);
    }
    if (status == dbiErrBof)
        First();
    return moved;
}

int TtsScrollDataset::MoveBy(int distance, int& scrolled)
{
    scrolled = 0;
    if (!active_ || activeRow_ <= 0 || distance == 0)
        return 0;
    const int buffered = Buffered();
    const int old = activeRow_;
    if (distance > 0) {
        if (old + distance <= buffered) {
            SetActiveRecord(old + distance);
            return distance;
        }
        WholeMove([&] {
            SetActiveRecord(buffered);
            scrolled = ScrollBy(distance + old - buffered);
            SetActiveRecord(Buffered());
        });
        return buffered - old + scrolled;
    }
    const int a = -distance;
    if (a < old) {
        SetActiveRecord(old - a);
        return -a;
    }
    WholeMove([&] {
        SetActiveRecord(1);
        scrolled = ScrollBy(old - a - 1);
        SetActiveRecord(1);
    });
    return scrolled - old + 1;
}

// ---------------------------------------------------------------------------
// Resizing and reading again
// ---------------------------------------------------------------------------

bool TtsScrollDataset::SetBufferSize(int rows, bool& refilled)
{
    refilled = false;
    if (!active_ || rows == WindowSize())
        return false;
    WholeMove([&] {
        SetRowStateCount(rows);
        const int buffered = Buffered();
        ResizeSlots(rows);
        if (rows < buffered) {
            bottomPos_ = topPos_ + rows - 1;
        } else if (buffered > 0 && buffered < rows) {
            CheckResult(SyncCursorToRow(buffered));
            const TDbiResult status = FillSlots(buffered + 1, rows, 1);
            if (status == dbiErrEof) {
                refilled = true;
                Last();
            } else {
                CheckResult(status);
            }
        } else if (buffered <= 0) {
            refilled = true;
            First();
        }
        if (activeRow_ > Buffered())
            SetActiveRecord(-1);
    });
    return true;
}

void TtsScrollDataset::ResizeBufferBy(int delta)
{
    if (!active_)
        return;
    const int buffered = Buffered();
    if (delta > 0 && buffered + delta < WindowSize())
        return;
    if (delta < 0 && WindowSize() + delta < buffered) {
        const int c = buffered - (WindowSize() + delta);
        ShiftSlots(1, c + 1, buffered - c);
        topPos_ += c;
    }
    SetRowStateCount(WindowSize() + delta);
    ResizeSlots(WindowSize() + delta);
}

void TtsScrollDataset::Resync(int row, bool reread)
{
    if (!active_)
        return;
    WholeMove([&] {
        if (reread)
            RereadTable();
        if (Buffered() <= 0) {
            First();
            return;
        }
        // Row 0 reads the window again from before the first record.
        row = std::clamp(row, 0, Buffered());
        // A row whose record went before the cursor's last renumbering but one (a
        // run of deletions leaves the window so) has no place left in the order: it
        // leaves the window, and the next row whose record stayed takes its place.
        TDbiResult synced = SyncCursorToRow(row);
        while (synced == plat::dbiErrNoSuchBookmark && row >= 1) {
            ShiftSlots(row, row + 1, Buffered() - row);
            --bottomPos_;
            if (Buffered() <= 0) {
                First();
                return;
            }
            row = std::min(row, Buffered());
            synced = SyncCursorToRow(row);
        }
        CheckResult(synced);
        if (row > 1)
            atEnd_ = false;
        if (row == 1)
            atStart_ = false;
        // A record that went meanwhile leaves the cursor in its gap: the window is
        // read again around that place, the current record staying where it is.
        TDbiResult status = MoveCursor(-1);
        CheckMoveResult(status);
        if (status == dbiErrBof) {
            First();
            return;
        }
        status = MoveCursor(WindowSize());
        CheckMoveResult(status);
        if (status == dbiErrEof) {
            Last();
            return;
        }
        CheckMoveResult(MoveCursor(1));
        // The emptied window ends just before the cursor: the backward fill then
        // starts it with the given row's record, whatever row that was.
        bottomPos_ = cursorPos_ - 1;
        topPos_ = bottomPos_ + 1;
        status = FillSlots(WindowSize(), 1, -1);
        if (status == dbiErrBof) {
            First();
            return;
        }
        CheckResult(status);
    });
}

}  // namespace grid
