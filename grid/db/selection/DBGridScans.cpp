// Scans: where a selection in set mode reaches records outside the window, the
// grid walks the dataset record by record and collects their bookmarks, telling
// OnScanRecords how far it got and letting it cancel. The anchor of a Shift
// selection may lie on either side of the target and far away, so two walks
// search from the window outwards, taking turns of ten records until one finds
// it or one reaches its end; a known direction walks one way only.
#include <algorithm>
#include <climits>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/strategy/GridData.h"

namespace grid {

// ---- Progress ------------------------------------------------------------------------------

// The end of a scan ends it also when the handler raises.
void TtsCustomDBGrid::FireScanRecords(bool scanAll, TtsScanState state, bool& cancel, int count)
{
    if (state == sstStart)
        scanning_ = true;
    const AtExit ended([this, state] {
        if (state == sstEnd)
            scanning_ = false;
    });
    DoScanRecords(scanAll, state, count, cancel);
}

// Two walks in opposite directions share lastReported: the count the event sees
// is the one of the walk that is ahead, and never goes back.
void TtsCustomDBGrid::ScanProgress(bool scanAll, TtsScanState state, bool& cancel, int& lastReported, int& count)
{
    if (!(cancel && count >= lastReported))
        ++count;
    if (count > lastReported) {
        lastReported = count;
        FireScanRecords(scanAll, state, cancel, count);
    }
}

void TtsCustomDBGrid::ScanFinished(bool scanAll, bool started, bool& cancel, const TtsSelectedList* list)
{
    if (started)
        FireScanRecords(scanAll, sstEnd, cancel, cancel || list == nullptr ? 0 : list->Count());
}

// ---- Walks -----------------------------------------------------------------------------------

void TtsCustomDBGrid::ScanWindowRows(int a, int b, bool& cancel, int& lastReported, int& count, bool scanAll,
                                     TtsSelectedList& list)
{
    if (a > b)
        std::swap(a, b);
    for (int row = std::max(a, 1); row <= std::min(b, gridData_->GetRecordCount()); ++row) {
        ScanProgress(scanAll, sstScan, cancel, lastReported, count);
        if (cancel && count >= lastReported)
            return;
        list.AddBookmark(gridData_->GetRowBookmark(row));
    }
}

int TtsCustomDBGrid::ScanRecordRange(int row, const std::string& target, bool& cancel,
                                     std::unique_ptr<TtsSelectedList>& list, bool scanAll, int direction,
                                     const std::string& anchor)
{
    list.reset();
    if (direction == 0 && bookmarkType_ == bmtDefault && !target.empty() && !anchor.empty())
        direction = -CompareBookmarks(target, anchor);
    auto backward = std::make_unique<TtsSelectedList>();
    auto forward = std::make_unique<TtsSelectedList>();
    int lastReported = 0;
    int backCount = 0;
    int forwardCount = 0;
    bool backOpen = direction <= 0;
    bool forwardOpen = direction >= 0;
    bool backFound = false;
    bool forwardFound = false;
    std::string backFrom;
    std::string forwardFrom;
    const auto isAnchor = [&](const std::string& bookmark) {
        return !anchor.empty() && CompareBookmarks(bookmark, anchor) == 0;
    };
    const std::string saved = gridData_->GetCursorBookmark();
    try {
        if (row > 0) {
            const int rows = gridData_->GetRecordCount();
            if (backOpen) {
                ScanWindowRows(1, row, cancel, lastReported, backCount, scanAll, *backward);
                backOpen = !cancel;
                for (int r = 1; r <= row && r <= rows; ++r)
                    backFound = backFound || isAnchor(gridData_->GetRowBookmark(r));
                backFrom = gridData_->GetRowBookmark(1);
            }
            if (forwardOpen) {
                bool forwardCancel = false;
                ScanWindowRows(row, rows, forwardCancel, lastReported, forwardCount, scanAll, *forward);
                forwardOpen = !forwardCancel;
                cancel = cancel || forwardCancel;
                for (int r = row; r <= rows; ++r)
                    forwardFound = forwardFound || isAnchor(gridData_->GetRowBookmark(r));
                forwardFrom = gridData_->GetRowBookmark(rows);
            }
            if (!backOpen && !forwardOpen && !backFound && !forwardFound)
                return 0;
        } else {
            backFrom = forwardFrom = target;
            if (backOpen) {
                ScanProgress(scanAll, sstScan, cancel, lastReported, backCount);
                backward->AddBookmark(target);
            }
            if (forwardOpen) {
                ScanProgress(scanAll, sstScan, cancel, lastReported, forwardCount);
                forward->AddBookmark(target);
            }
            if (isAnchor(target)) {
                if (backOpen)
                    backFound = true;
                else
                    forwardFound = true;
            }
        }
        bool backEnd = !backOpen;
        bool forwardEnd = !forwardOpen;
        while (!backFound && !forwardFound && !(backEnd && forwardEnd) && !cancel) {
            const bool bothOpen = !backEnd && !forwardEnd && direction == 0;
            const int limit = bothOpen ? 10 : INT_MAX;
            if (!backEnd) {
                backEnd = gridData_->ScanBackward(backFrom, limit, anchor, backFound, [&](const std::string& b) {
                    ScanProgress(scanAll, sstScan, cancel, lastReported, backCount);
                    if (cancel && backCount >= lastReported)
                        return false;
                    backward->AddBookmark(b);
                    return true;
                });
                if (backFound || cancel)
                    break;
            }
            if (!forwardEnd) {
                forwardEnd = gridData_->ScanForward(forwardFrom, limit, anchor, forwardFound, [&](const std::string& b) {
                    ScanProgress(scanAll, sstScan, cancel, lastReported, forwardCount);
                    if (cancel && forwardCount >= lastReported)
                        return false;
                    forward->AddBookmark(b);
                    return true;
                });
                // A walk to the end after the last record is the walk to an empty anchor.
                if (forwardEnd && anchor.empty() && !cancel)
                    forwardFound = true;
            }
        }
        if (backFound || forwardFound)
            cancel = false;
        gridData_->GotoBookmark(saved);
    } catch (...) {
        gridData_->ClearRowStates(1, 0, true);
        Invalidate();
        throw;
    }
    if (backFound) {
        list = std::move(backward);
        return 1;
    }
    if (forwardFound) {
        list = std::move(forward);
        return -1;
    }
    return 0;
}

int TtsCustomDBGrid::ScanToRow(int anchorRow, int row, bool& cancel, std::unique_ptr<TtsSelectedList>& list)
{
    list.reset();
    if (anchorRow != 0) {
        list = std::make_unique<TtsSelectedList>();
        int lastReported = 0;
        int count = 0;
        ScanWindowRows(anchorRow, row, cancel, lastReported, count, false, *list);
        if (cancel)
            list.reset();
        return row > anchorRow ? 1 : (row < anchorRow ? -1 : 0);
    }
    const TtsDatasetPosition position = SaveDatasetPosition();
    int result = 0;
    try {
        const std::string target =
            row >= 1 && row <= gridData_->GetRecordCount() ? gridData_->GetRowBookmark(row) : std::string();
        result = ScanRecordRange(row, target, cancel, list, false, 0, GetMouseRowBookmark());
    } catch (...) {
        RestoreDatasetPosition(position, true);
        throw;
    }
    RestoreDatasetPosition(position, true);
    return result;
}

}  // namespace grid
