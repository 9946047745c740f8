// Moves of the cursor strategy's window happen whole or not at all. A move reads
// records into the slots as it goes, shifting the kept ones and counting what the
// cursor passed; an engine status that fails halfway (the database refusing a read,
// the table gone from under the file) would leave rows shifted, positions moved and
// counts grown for records never shown. Each move that reaches the engine therefore
// runs over a snapshot of the window: the failure raises the engine's message as
// ever, and the window, its positions and counts, the active row and the cursor are
// what they were before the move. The window is only the visible rows, so the
// snapshot is cheap beside the reads it guards.

#include "grid/db/cursor/ScrollDataset.h"

namespace grid {

using plat::TDbiResult;
using plat::dbiErrBof;
using plat::dbiErrEof;
using plat::dbiOk;

// ---------------------------------------------------------------------------
// Snapshots
// ---------------------------------------------------------------------------

TtsScrollDataset::TWindowSnapshot TtsScrollDataset::TakeSnapshot() const
{
    TWindowSnapshot s;
    s.Slots = slots_;
    s.TopPos = topPos_;
    s.BottomPos = bottomPos_;
    s.CursorPos = cursorPos_;
    s.CursorPlace = cursorPlace_;
    s.ExactCount = exactCount_;
    s.SeenCount = seenCount_;
    s.Counted = counted_;
    s.CountFromEnd = countFromEnd_;
    s.ActiveRow = activeRow_;
    s.ActiveBookmark = activeBookmark_;
    s.AtStart = atStart_;
    s.AtEnd = atEnd_;
    s.Estimated = estimated_;
    s.InsertBookmark = insertBookmark_;
    s.Inserting = inserting_;
    s.OnInsertSlot = onInsertSlot_;
    s.CursorBookmark = CursorBookmarkNow();
    return s;
}

void TtsScrollDataset::PutBack(TWindowSnapshot& s)
{
    slots_.swap(s.Slots);
    window_ = &slots_;
    topPos_ = s.TopPos;
    bottomPos_ = s.BottomPos;
    cursorPos_ = s.CursorPos;
    cursorPlace_ = s.CursorPlace;
    exactCount_ = s.ExactCount;
    seenCount_ = s.SeenCount;
    counted_ = s.Counted;
    countFromEnd_ = s.CountFromEnd;
    activeRow_ = s.ActiveRow;
    activeBookmark_ = s.ActiveBookmark;
    atStart_ = s.AtStart;
    atEnd_ = s.AtEnd;
    estimated_ = s.Estimated;
    insertBookmark_ = s.InsertBookmark;
    inserting_ = s.Inserting;
    onInsertSlot_ = s.OnInsertSlot;
    // The rows' cached states may describe rows the move read: they are read again.
    SetRowStateCount(Slots());
    // The cursor goes back where its position says it is. When the engine cannot
    // take it there either, nothing is lost: every move puts the cursor on a row of
    // the window before it reads.
    if (cursor_ != nullptr && !s.CursorBookmark.empty())
        cursor_->SetToBookmark(s.CursorBookmark.data());
    ShowSlotInFields();
}

// ---------------------------------------------------------------------------
// Whole moves
// ---------------------------------------------------------------------------

void TtsScrollDataset::WholeMove(const std::function<void()>& move)
{
    if (moveDepth_ > 0 || cursor_ == nullptr || window_ != &slots_) {
        move();
        return;
    }
    TWindowSnapshot saved = TakeSnapshot();
    ++moveDepth_;
    try {
        move();
    } catch (...) {
        --moveDepth_;
        PutBack(saved);
        throw;
    }
    --moveDepth_;
}

void TtsScrollDataset::CheckMoveResult(TDbiResult status) const
{
    if (status != dbiOk && status != dbiErrBof && status != dbiErrEof)
        CheckResult(status);
}

}  // namespace grid
