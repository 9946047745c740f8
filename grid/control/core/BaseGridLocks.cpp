// The counters with which callers hold back layout work, repainting, events
// and streaming, the update that defers the top-left work to its end, and the
// report of a moved top-left cell.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/common/Guards.h"
#include "grid/support/customgrid/MemoryCanvas.h"

namespace grid {

namespace {

void Lock(int& counter, bool lock)
{
    if (lock)
        ++counter;
    else if (counter > 0)
        --counter;
}

}  // namespace

void TtsBaseGrid::EnableLayout(bool enable)
{
    Lock(layoutLock_, !enable);
    if (enable && LayoutEnabled() && dropDownSizePending_) {
        dropDownSizePending_ = false;
        SizeDropDown(true);
    }
}

void TtsBaseGrid::EnableRedraw(bool enable)
{
    Lock(redrawLock_, !enable);
    if (HandleAllocated())
        Perform(WM_SETREDRAW, RedrawEnabled() ? 1 : 0, 0);
    if (RedrawEnabled()) {
        Invalidate();
        Update();
    }
}

void TtsBaseGrid::ChangeInternalLock(bool lock) { Lock(internalLock_, lock); }

void TtsBaseGrid::ChangeEventLock(bool unlock) { Lock(eventLock_, !unlock); }

void TtsBaseGrid::ChangeStreamLock(bool unlock) { Lock(streamLock_, !unlock); }

bool TtsBaseGrid::CanPaintNow() const
{
    return LayoutEnabled() && RedrawEnabled() && (memoryCanvas_ == nullptr || !memoryCanvas_->InUseByOther(this));
}

void TtsBaseGrid::SetUpdating(bool updating)
{
    if (updating) {
        if (!Updating())
            BeginUpdateWork();
        ++updateCount_;
    } else if (updateCount_ > 0) {
        --updateCount_;
        if (!Updating())
            EndUpdateWork();
    }
}

void TtsBaseGrid::BeginUpdateWork()
{
    EnableLayout(false);
    // The end of the update repaints everything: the hidden editor's cell needs nothing now.
    HideCellEditor(false);
    topLeftRefreshPending_ = false;
    topLeftChangedPending_ = false;
}

void TtsBaseGrid::EndUpdateWork()
{
    const AtExit unlock([this] { EnableLayout(true); });
    const bool refresh = topLeftRefreshPending_;
    const bool changed = topLeftChangedPending_;
    topLeftRefreshPending_ = false;
    topLeftChangedPending_ = false;
    if (refresh)
        RefreshTopLeft(true);
    if (changed)
        AfterTopLeftChange();
    ShowCellEditor();
    Invalidate();
}

// Nothing is invalidated while updating: the end of the update repaints all.
void TtsBaseGrid::Invalidate()
{
    if (!Updating())
        TCustomGrid_ts::Invalidate();
}

void TtsBaseGrid::TopLeftShifted()
{
    TCustomGrid_ts::TopLeftShifted();
    if (Updating())
        topLeftChangedPending_ = true;
    else
        AfterTopLeftChange();
}

void TtsBaseGrid::AfterTopLeftChange()
{
    const CounterGuard depth(topLeftDepth_);
    int maxLeft = LeftCol();
    int maxTop = TopRow();
    MaxTopLeft(maxLeft, maxTop);
    if (LeftCol() > maxLeft || TopRow() > maxTop) {
        const LayoutLock lock(*this);
        ShiftTopLeft(std::min(LeftCol(), maxLeft), std::min(TopRow(), maxTop));
    }
    topLeftChanged_ = true;
    if (topLeftDepth_ == 1)
        NotifyTopLeft(true);
}

void TtsBaseGrid::NotifyTopLeft(bool byUser)
{
    if (LeftCol() == lastLeftCol_ && TopRow() == lastTopRow_)
        return;
    const int oldLeft = lastLeftCol_;
    const int oldTop = lastTopRow_;
    const AtExit remember([this] {
        lastLeftCol_ = LeftCol();
        lastTopRow_ = TopRow();
    });
    SyncScrollBars();
    TopLeftChangedNotify(oldLeft, oldTop, byUser, TopRow(), LeftCol());
}

void TtsBaseGrid::RowCountChanged(int oldRows, int newRows)
{
    if (oldRows != newRows)
        DoRowCountChanged(oldRows, newRows);
}

// Selection and current cell.

void TtsBaseGrid::ResetCurrentCell()
{
    if (currentCell_)
        currentCell_->ClearEditValue();
}

void TtsBaseGrid::ResetCurrentCellEditor()
{
    ResetCurrentCell();
    ResetEditorSelectMode();
}

void TtsBaseGrid::SetCurrentCellPos(int dataCol, int dataRow)
{
    if (currentCell_)
        currentCell_->SetEditPos(dataCol, dataRow);
}

}  // namespace grid
