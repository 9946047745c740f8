// Scrolling the record window of a bound grid. With the standard strategy the
// window is the dataset's own buffer: the grid moves the dataset (MoveBy, Prior,
// Next, First, Last) and moves its painted rows only when the data link reports
// how far the window went, by window scrolling below a screenful and by a full
// repaint from there. The vertical bar counts records (a five-step bar when the
// dataset cannot number them), and the base grid's row settings that a record
// window cannot follow are refused while bound.
#include <cmath>
#include <cstdlib>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"

namespace grid {

namespace {

int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The vertical bar's range as the grid's VertScrollRange gives it.
struct VertRange {
    int count = 0;
    int range = 0;
    int first = 0;
    int last = 0;
    bool scaled = false;
};

VertRange VertRangeOf(const TtsCustomDBGrid& grid)
{
    VertRange r;
    grid.VertScrollRange(r.count, r.range, r.first, r.last, r.scaled);
    return r;
}

}  // namespace

// Record window size --------------------------------------------------------------

void TtsCustomDBGrid::ResizeRecordWindow()
{
    HideCellEditor();
    bool grew = false;
    const bool changed = SetWindowSize(grew);
    if (changed)
        AlignTopRow();
    SetCurrentRecord(Col(), isStandard_ ? gridData_->GetCursorBookmark() : currentBookmark_, false, false);
    ShowCellEditor();
    if (changed || grew)
        Invalidate();
}

// The standard strategy answers true whenever it is active: its window changed
// when the link's buffer did. The cursor-buffering strategy answers true only for
// a new size, its link keeping one record whatever the window holds.
bool TtsCustomDBGrid::SetWindowSize(bool& grew)
{
    const int before = dataLink_->BufferCount();
    const int currentRow = isStandard_ ? 0 : gridData_->GetCurrentRow();
    const bool resized = gridData_->SetBufferSize(VisibleDataRows(), grew);
    // The rows a smaller window drops from its end took the current record: the
    // window turns on until it ends with it, as the dataset's own window keeps its
    // current record.
    const int rows = gridData_->GetRecordCount();
    if (resized && !isStandard_ && rows > 0 && currentRow > rows)
        gridData_->ScrollBy(currentRow - rows);
    return resized && (!isStandard_ || dataLink_->BufferCount() != before);
}

void TtsCustomDBGrid::SizeRecordWindow()
{
    bool grew = false;
    if (!SetWindowSize(grew))
        return;
    SetCurrentRecord(Col(), isStandard_ ? gridData_->GetCursorBookmark() : currentBookmark_, false, false);
    AlignTopRow();
}

void TtsCustomDBGrid::AlignTopRow()
{
    UpdateRowCount(true);
    gridData_->SetEofFlag(false);
    if (TopRow() <= FixedRows())
        return;
    int target = TopRow();
    while (target > FixedRows()) {
        const int moved = gridData_->ScrollBy(1);
        if (moved == 0)
            break;
        target -= moved;
    }
    target = std::max(target, FixedRows());
    if (target != TopRow())
        SetTopLeft(LeftCol(), target, false);
}

void TtsCustomDBGrid::RowResized(int dataRow)
{
    if (dataBound_ && dataActive_ && !constructing_) {
        SizeRecordWindow();
        SetCurrentRecord(Col(), currentBookmark_, false, false);
    }
    TtsBaseGrid::RowResized(dataBound_ && dataRow != 0 ? -1 : dataRow);
}

void TtsCustomDBGrid::SetHeadingOn(bool on)
{
    TtsBaseGrid::SetHeadingOn(on);
    if (dataBound_ && dataActive_ && !constructing_) {
        SizeRecordWindow();
        SetCurrentRecord(Col(), currentBookmark_, false, false);
    }
}

void TtsCustomDBGrid::WndProc(plat::TMessage& message)
{
    if (message.Msg == plat::WM_VSCROLL && dataBound_) {
        CloseDropDown(false);
        if (dataActive_)
            ScrollBarMessage(plat::LoWord(message.WParam), static_cast<std::int16_t>(plat::HiWord(message.WParam)));
        message.Result = 0;
        return;
    }
    if (message.Msg == plat::WM_SETCURSOR && dataBound_ && scanning_) {
        // While a scan walks the records the grid shows no cursor of its own:
        // the one the scan's handler set (a wait cursor) stands.
        TCustomGrid_ts::WndProc(message);
        return;
    }
    TtsBaseGrid::WndProc(message);
    if (message.Msg == plat::WM_SIZE && dataBound_ && dataActive_)
        ResizeRecordWindow();
}

// The vertical scroll bar ---------------------------------------------------------

bool TtsCustomDBGrid::CanScrollByRecord() const
{
    if (!isStandard_)
        return true;
    return GetDataSet() != nullptr && gridData_->IsSequenced();
}

bool TtsCustomDBGrid::VertScrollBarNeeded(int clientHeight) const
{
    if (!dataBound_)
        return TtsBaseGrid::VertScrollBarNeeded(clientHeight);
    if (!HandleAllocated() || (GridScrollBars() != ssVertical && GridScrollBars() != ssBoth))
        return false;
    if (!dataActive_)
        return false;
    if (isStandard_)
        return true;
    try {
        return clientHeight < (gridData_->GetTotalRecordCount() + InsertRowCount()) * DefaultRowHeight() +
                                  FixedAreaHeight();
    } catch (...) {
        return true;
    }
}

void TtsCustomDBGrid::VertScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::VertScrollRange(count, range, first, last, scaled);
        return;
    }
    first = 1;
    scaled = false;
    if (!CanScrollByRecord()) {
        last = count = range = 5;
        return;
    }
    if (isStandard_) {
        last = gridData_->GetTotalRecordCount() + VisibleRowCount() + InsertRowCount() - 1;
        count = range = last;
        return;
    }
    last = gridData_->GetTotalRecordCount() + InsertRowCount();
    count = last;
    range = std::min(MaxScrollRange, count);
    if (count > MaxScrollRange) {
        scaled = true;
        count = last - VisibleRowCount() - first + 1;
        range = std::min(range, count);
    }
}

int TtsCustomDBGrid::ScrollPosScale(int range, int count, int last) const
{
    if (!dataBound_ || !dataActive_)
        return TtsBaseGrid::ScrollPosScale(range, count, last);
    if (!CanScrollByRecord() || count <= 0)
        return 0;
    const int v = static_cast<int>(VisibleRowsExact());
    return std::max(1, RoundHalfEven(static_cast<double>(v) * range / count));
}

int TtsCustomDBGrid::VertScrollPage() const
{
    if (!dataBound_)
        return TtsBaseGrid::VertScrollPage();
    if (!dataActive_)
        return 0;
    const VertRange bar = VertRangeOf(*this);
    if (bar.count <= 0)
        return 1;
    if (!CanScrollByRecord()) {
        if (gridData_->GetBofFlag())
            return 1;
        return gridData_->GetEofFlag() ? 5 : 3;
    }
    if (bar.scaled)
        return RoundHalfEven(static_cast<double>(gridData_->GetTopRecNo() + TopRow() - bar.first) * bar.range /
                             bar.count);
    if (isStandard_) {
        const int pos = gridData_->GetRecNo() + TopRow() - FixedRows();
        return pos < 0 ? plat::GetScrollPos(const_cast<TtsCustomDBGrid*>(this), plat::SB_VERT) : pos;
    }
    return gridData_->GetTopRecNo() + TopRow() - bar.first;
}

int TtsCustomDBGrid::ScrollPosToRecord(int pos) const
{
    const VertRange bar = VertRangeOf(*this);
    if (bar.scaled && bar.range > 0)
        return RoundHalfEven(static_cast<double>(bar.count) / bar.range * pos) + bar.first;
    return bar.first + pos - 1;
}

void TtsCustomDBGrid::DoVScroll(int code, int position)
{
    if (!dataBound_) {
        TtsBaseGrid::DoVScroll(code, position);
        return;
    }
    if (!dataActive_)
        return;
    if (isStandard_)
        ScrollStandardDataset(code, position);
    else
        ScrollBufferedDataset(code, position);
}

void TtsCustomDBGrid::ScrollBarMessage(int code, int position)
{
    const bool hadFocus = Focused();
    if (Visible() && CanFocusGrid() && !Designing() && !hadFocus)
        SetFocus();
    const bool repaintFocus = !hadFocus && EditMode();
    // While the thumb is dragged the bar knows the whole position; the message
    // carries only its low 16 bits.
    const plat::TCustomControl::BarState& bar = Bar(plat::SB_VERT);
    if ((code == plat::SB_THUMBTRACK || code == plat::SB_THUMBPOSITION) && bar.tracking)
        position = bar.trackPos;
    if (isStandard_)
        ScrollStandardDataset(code, position);
    else
        ScrollBufferedDataset(code, position);
    ShowFocus();
    if (code == plat::SB_ENDSCROLL) {
        ScrollDone();
        Update();
    }
    UpdateScrollBars();
    if (repaintFocus)
        InvalidateOneCell(Col(), Row());
    Update();
}

// Every move reaches the grid again through the data link's scroll notification.
void TtsCustomDBGrid::ScrollStandardDataset(int code, int position)
{
    if (!CheckEndEdit(CurrentDataCol(), -1, true))
        return;
    plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr)
        return;
    const int v = std::max(VisibleRowCount(), 1);
    switch (code) {
    case plat::SB_LINEUP:
        if (!dataSet->Bof())
            dataSet->Prior();
        break;
    case plat::SB_LINEDOWN:
        if (!dataSet->Eof())
            dataSet->Next();
        break;
    case plat::SB_PAGEUP:
        dataSet->MoveBy(-v);
        break;
    case plat::SB_PAGEDOWN: {
        const LayoutLock lock(*this);
        dataSet->MoveBy(v);
        if (dataSet->Eof() && TopRow() != MaxTopRow())
            SetTopLeft(LeftCol(), MaxTopRow(), true);
        break;
    }
    case plat::SB_THUMBPOSITION:
    case plat::SB_THUMBTRACK:
        if (gridData_->IsSequenced()) {
            if (code != plat::SB_THUMBPOSITION && !ThumbTracking())
                break;
            if (position <= 1)
                dataSet->First();
            else if (position >= dataSet->RecordCount())
                dataSet->Last();
            else
                dataSet->SetRecNo(position);
        } else if (code == plat::SB_THUMBPOSITION) {
            switch (position) {
            case 1: dataSet->First(); break;
            case 2: dataSet->MoveBy(-v); break;
            case 4: dataSet->MoveBy(v); break;
            case 5: dataSet->Last(); break;
            default: break;
            }
        }
        break;
    case plat::SB_TOP:
        dataSet->First();
        break;
    case plat::SB_BOTTOM:
        dataSet->Last();
        break;
    default:
        break;
    }
}

// The cursor-buffering window moves itself; the dataset stays where it is.
void TtsCustomDBGrid::ScrollBufferedDataset(int code, int position)
{
    const int v = std::max(VisibleRowCount(), 1);
    int rows = 0;
    switch (code) {
    case plat::SB_LINEUP:
        rows = ScrollLinesUp(1);
        break;
    case plat::SB_LINEDOWN:
        rows = ScrollLinesDown(1);
        break;
    case plat::SB_PAGEUP:
        rows = ScrollLinesUp(v);
        break;
    case plat::SB_PAGEDOWN:
        rows = ScrollLinesDown(v);
        break;
    case plat::SB_TOP:
        if (scrollData_->IsRecordCountExact())
            GotoEnd(1, true);
        break;
    case plat::SB_BOTTOM:
        if (scrollData_->IsRecordCountExact())
            GotoEnd(2, true);
        break;
    case plat::SB_THUMBPOSITION:
    case plat::SB_THUMBTRACK: {
        if (code != plat::SB_THUMBPOSITION && !ThumbTracking())
            break;
        const VertRange bar = VertRangeOf(*this);
        const int page = ScrollPosScale(bar.range, bar.count, bar.last);
        if (position <= bar.first)
            GotoEnd(1, true);
        else if (position >= bar.range - page && (gridData_->GetEofFlag() || scrollData_->IsRecordCountExact()))
            GotoEnd(2, true);
        else
            rows = ScrollToThumb(position);
        break;
    }
    default:
        break;
    }
    if (rows != 0)
        ScrollRowsBy(rows);
}

// Current cell and change events ------------------------------------------------

void TtsCustomDBGrid::SetCurrentCell(int displayCol, int displayRow, bool repaintOld, bool flag)
{
    if (!dataBound_) {
        TtsBaseGrid::SetCurrentCell(displayCol, displayRow, repaintOld, flag);
        return;
    }
    const int oldDataCol = CurrentDataCol();
    const int oldCol = Col();
    const int oldRow = Row();
    if (pressedRow_ > 0 && displayRow == pressedRow_)
        displayRow = PressedRecordRow(displayRow, pressedBookmark_);
    StoreRecordCell(displayCol, displayRow);
    if (displayRow > 0)
        MoveToRowRecord(oldRow, DataRownr(displayRow));
    if (CurrentDataCol() == oldDataCol && lastNotifiedBookmark_ == currentBookmark_)
        return;
    ResetCurrentCellEditor();
    ResetEditingState();
    if (repaintOld && oldCol >= 0 && oldCol < ColCount() && oldRow >= 0 && oldRow < RowCount())
        InvalidateOneCell(oldCol, oldRow);
}

bool TtsCustomDBGrid::CheckRowChanged(plat::Variant& oldRow)
{
    if (!dataBound_ || !dataActive_)
        return TtsBaseGrid::CheckRowChanged(oldRow);
    oldRow = plat::Variant(lastNotifiedBookmark_);
    if (lastNotifiedBookmark_ == currentBookmark_)
        return false;
    lastNotifiedBookmark_ = currentBookmark_;
    DoRowChanged(oldRow, plat::Variant(currentBookmark_));
    return true;
}

void TtsCustomDBGrid::NotifyCellChanged(int oldCol, const plat::Variant& oldRow)
{
    if (!dataBound_ || !dataActive_) {
        TtsBaseGrid::NotifyCellChanged(oldCol, oldRow);
        return;
    }
    DoCellChanged(oldCol, CurrentDataCol(), oldRow, plat::Variant(currentBookmark_));
}

// Top-left --------------------------------------------------------------------------

void TtsCustomDBGrid::SetTopLeft(int col, int row, bool noLock)
{
    if (row == TopRow() && col == LeftCol())
        return;
    if (noLock) {
        ShiftTopLeft(col, row);
        return;
    }
    const LayoutLock lock(*this);
    ShiftTopLeft(col, row);
}

void TtsCustomDBGrid::NotifyTopLeft(bool byUser)
{
    if (!dataBound_) {
        TtsBaseGrid::NotifyTopLeft(byUser);
        return;
    }
    const plat::Variant topKey = dataActive_ ? plat::Variant(TopDataRow()) : plat::Variant();
    const bool sameTop = !dataActive_ || (lastTopKey_.Type() == plat::TVarType::varString &&
                                          CompareBookmarks(topKey.AsString(), lastTopKey_.AsString()) == 0);
    const int oldLeft = lastLeftCol_;
    const plat::Variant oldTop = lastTopKey_;
    const AtExit remember([this, &topKey] {
        lastLeftCol_ = LeftCol();
        lastTopKey_ = topKey;
    });
    if (LeftCol() == oldLeft && sameTop)
        return;
    SyncScrollBars();
    DoTopLeftChanged(oldLeft, oldTop, LeftCol(), topKey, byUser);
}

void TtsCustomDBGrid::TopLeftChangedNotify(int oldLeftCol, int oldTopRow, bool byUser, int newTopRow,
                                           int newLeftCol)
{
    if (dataBound_) {
        NotifyTopLeft(byUser);
        return;
    }
    if (oldLeftCol != newLeftCol || oldTopRow != newTopRow)
        DoTopLeftChanged(oldLeftCol, plat::Variant(oldTopRow), newLeftCol, plat::Variant(newTopRow), byUser);
}

void TtsCustomDBGrid::DoTopLeftChanged(int oldCol, const plat::Variant& oldRow, int newCol,
                                       const plat::Variant& newRow, bool byUser)
{
    if (OnTopLeftChanged && EventsEnabled() && NotLoading())
        OnTopLeftChanged(this, oldCol, oldRow, newCol, newRow, byUser);
}

// Scrolling the painted rows ------------------------------------------------------

int TtsCustomDBGrid::ScrollWindowBy(int cols) const
{
    int dx = 0;
    if (cols > 0) {
        for (int c = LeftCol(); c < LeftCol() + cols && c < ColCount(); ++c)
            dx -= GetColWidths(c);
    } else if (cols < 0) {
        for (int c = LeftCol() - 1; c >= LeftCol() + cols && c >= 1; --c)
            dx += GetColWidths(c);
    }
    return dx;
}

void TtsCustomDBGrid::ScrollWindowRows(int cols, int rows, bool moveCurrent, int kind)
{
    const auto repaintAll = [this, moveCurrent] {
        Invalidate();
        if (moveCurrent)
            SetCurrentRecord(Col(), currentBookmark_, false, false);
    };
    if (!CanPaintNow()) {
        repaintAll();
        return;
    }
    if ((rows != 0 && std::abs(rows) >= VisibleRowCount()) || (cols != 0 && std::abs(cols) >= VisibleColCount())) {
        repaintAll();
        Update();
        return;
    }
    const int dx = ScrollWindowBy(cols);
    const int dy = DefaultRowHeight() * -rows;
    bool moving = false;
    if (moveCurrent) {
        const int w = gridData_->BookmarkRow(currentBookmark_);
        if (w != 0 || Row() == 0) {
            moving = w != 0 && w != Row();
        } else {
            SetCurrentRecord(Col(), currentBookmark_, false, false);
            moveCurrent = false;
        }
    }
    const int oldRow = Row();
    // The current record takes its new row before any row paints: painted as the
    // current cell, the row it left would hand the editor another record's value.
    if (moving)
        SetCurrentRecord(Col(), currentBookmark_, false, false);
    {
        BeginScrollMode(kind);
        if (moving)
            ChangeInternalLock(true);
        const AtExit done([this, moving] {
            if (moving)
                ChangeInternalLock(false);
            EndScrollMode();
        });
        TGridDrawInfo info;
        CalcDrawInfo(info);
        ScrollCellArea(dx, dy, info);
    }
    // The current row's look went with the pixels; where it went is drawn afresh.
    const int carried = oldRow - rows;
    if (rows != 0 && carried > 0 && carried < RowCount())
        InvalidateRowCells(carried);
    if (moveCurrent)
        SetCurrentRecord(Col(), currentBookmark_, false, false);
}

// The painted rows move by distance; a left column other than the present one
// is taken first.
void TtsCustomDBGrid::ScrollWindowRowsBy(int left, int top, int distance)
{
    if (left != LeftCol() || top != TopRow())
        SetTopLeft(left, top, true);
    ScrollWindowRows(0, distance, true, 0);
}

void TtsCustomDBGrid::ScrollAndMoveCell(int distance, int left, bool byUser, bool noLock, int row, int col, int top)
{
    const int oldRow = Row();
    const bool leaving = (distance == 0 && left == LeftCol()) || (row != oldRow && left != LeftCol());
    if (EditMode())
        HideCellEditor();
    if (leaving)
        HideFocus();
    ResetEditorSelectMode();
    // The current cell moves first, so the rows scrolled in already paint it as current.
    SetCurrentCell(col, row, false, false);
    if (row == oldRow)
        ResetCurrentCellEditor();
    const auto steps = [&] {
        ScrollWindowRowsBy(left, top, distance);
        ShowCellEditor();
        ShowFocus();
        CurrentCellChanged();
        Update();
        if (leaving)
            RedrawRowBarCell(oldRow);
        if (Row() > 0 && Row() < RowCount()) {
            if (CurrentRowSelected())
                DrawRowIndicatorSelected(Row());
            else
                DrawRowIndicator(Row());
        }
    };
    if (noLock) {
        steps();
    } else {
        const LayoutLock lock(*this);
        steps();
    }
    NotifyTopLeft(byUser);
}

// After the window moved, the current cell goes to row; with a record
// selection (a list box of one selection, or keys moving the dataset) the
// selection follows: the target row's record alone is selected. The window
// has moved already, so the snapshot taken before the store changes holds the
// states the painted rows keep once they scroll; the rows that differ from it
// are painted afterwards.
void TtsCustomDBGrid::ScrollSelectedRows(int distance, int col, int top, int left, int row)
{
    const bool selection = dataBound_ && dataActive_ && GridStatus() == grRowSelect;
    const std::string target = dataBound_ && dataActive_ ? gridData_->GetRowBookmark(row) : std::string();
    const auto selectTarget = [this, &target] {
        if (!target.empty())
            recordSelection_->SetRecordSelected(target, true);
        dragEndBookmark_ = target;
        dragEndPos_ = tsMakeBkmPos(target);
    };
    const auto moveTopLeft = [this, left, top] {
        if (left != LeftCol() || top != TopRow()) {
            SetTopLeft(left, top, true);
            Update();
        }
    };
    if (selection) {
        SaveSelectionBits(0);
        recordSelection_->Clear();
    }
    if (distance != 0) {
        if (selection)
            selectTarget();
        SetCurrentCell(col, row, false, false);
        ScrollWindowRowsBy(left, top, distance);
    } else if (CompareBookmarks(target, currentBookmark_) != 0) {
        moveTopLeft();
        if (row != Row()) {
            const int old = Row();
            MoveCurrentCell(col, row, true, false);
            RedrawRowBarCell(old);
        }
        if (selection)
            selectTarget();
    } else {
        SetCurrentCell(col, row, false, false);
        if (selection)
            selectTarget();
        moveTopLeft();
    }
    if (selection)
        RepaintToggledSelection(1, gridData_->GetRecordCount());
    CurrentCellChanged();
    NotifyTopLeft(true);
}

void TtsCustomDBGrid::ScrollToEnd(int kind)
{
    if (kind == 2 && gridData_->GetEofFlag() && TopRow() >= MaxTopRow())
        return;
    if (kind == 1 && gridData_->GetBofFlag() && TopRow() == FixedRows())
        return;
    PrepareScroll(false);
    GotoEnd(kind, true);
}

void TtsCustomDBGrid::GotoEnd(int kind, bool byUser)
{
    bool moved = false;
    if (kind == 2) {
        const bool atEnd = gridData_->GetEofFlag();
        if (!(byUser && atEnd && TopRow() >= MaxTopRow())) {
            if (!(atEnd && byUser))
                gridData_->Last();
            const int top = gridData_->GetRecordCount() + InsertRowCount() - VisibleRowCount() + 1;
            SetTopLeft(LeftCol(), std::clamp(top, FixedRows(), std::max(RowCount() - 1, FixedRows())), false);
            UpdateScrollBars();
            moved = true;
        }
    } else if (kind == 1) {
        const bool atStart = gridData_->GetBofFlag();
        if (!(byUser && atStart && TopRow() == FixedRows())) {
            if (!(atStart && byUser))
                gridData_->First();
            SetTopLeft(LeftCol(), FixedRows(), false);
            UpdateScrollBars();
            moved = true;
        }
    }
    if (moved) {
        {
            const LayoutLock lock(*this);
            SetCurrentRecord(Col(), currentBookmark_, false, false);
        }
        Invalidate();
    }
    NotifyTopLeft(byUser);
}

// Movement arithmetic: with the standard strategy these only tell whether the
// dataset can move; the caller moves it.

int TtsCustomDBGrid::CalcScrollUp(int n, bool /*skipReadOnly*/, int& topRow, int& currentRow, int& rowsToScroll)
{
    return CalcScrollBy(-n, topRow, currentRow, rowsToScroll);
}

int TtsCustomDBGrid::CalcScrollDown(int n, bool /*skipReadOnly*/, int& topRow, int& currentRow, int& rowsToScroll)
{
    return CalcScrollBy(n, topRow, currentRow, rowsToScroll);
}

// n records back (negative) or forward: n when the current record has a neighbour there.
int TtsCustomDBGrid::CalcScrollBy(int n, int& topRow, int& currentRow, int& rowsToScroll)
{
    if (!isStandard_)
        return CalcBufferedScrollBy(n, topRow, currentRow, rowsToScroll);
    topRow = TopRow();
    currentRow = Row();
    std::string neighbour;
    const bool atEnd = n < 0 ? gridData_->GetBofFlag() : gridData_->GetEofFlag();
    const bool found = dataLink_->Active() && !atEnd &&
                       (n < 0 ? gridData_->GetPriorBookmark(currentBookmark_, neighbour)
                              : gridData_->GetNextBookmark(currentBookmark_, neighbour));
    const int answer = found ? std::abs(n) : 0;
    rowsToScroll = answer;
    if (answer == 0)
        SyncScrollBars();
    return answer;
}

int TtsCustomDBGrid::CalcRowUpMove(int n, bool /*skipReadOnly*/, int& currentRow)
{
    if (!isStandard_)
        return CalcBufferedRowUpMove(n, currentRow);
    currentRow = Row();
    return dataLink_->Active() && !gridData_->GetBofFlag() ? n : 0;
}

int TtsCustomDBGrid::CalcRowDownMove(int n, bool /*skipReadOnly*/, int& currentRow)
{
    if (!isStandard_)
        return CalcBufferedRowDownMove(n, currentRow);
    currentRow = Row();
    return dataLink_->Active() && !gridData_->GetEofFlag() ? n : 0;
}

// 127 stands for "further than any screen": the whole window is read again.
int TtsCustomDBGrid::CalcFirstRowMove(bool& windowReloaded, int& currentRow)
{
    if (!isStandard_)
        return CalcBufferedEndMove(false, windowReloaded, currentRow);
    windowReloaded = false;
    currentRow = 1;
    return gridData_->GetBofFlag() ? std::abs(1 - Row()) : 127;
}

int TtsCustomDBGrid::CalcLastRowMove(bool& windowReloaded, int& currentRow)
{
    if (!isStandard_)
        return CalcBufferedEndMove(true, windowReloaded, currentRow);
    windowReloaded = false;
    currentRow = std::max(GetRows(), 1);
    return gridData_->GetEofFlag() ? std::abs(currentRow - Row()) : 127;
}

// Scroll-bar actions of a grid that moves its window itself ---------------------

void TtsCustomDBGrid::ScrollRowsBy(int n)
{
    if (n == 0)
        return;
    PrepareScroll(!Focused());
    ScrollWindowRows(0, n, true, 0);
    NotifyTopLeft(true);
}

int TtsCustomDBGrid::ScrollLinesUp(int n)
{
    const int beyond = std::max(0, n + FixedRows() - TopRow());
    const int moved = beyond > 0 ? gridData_->ScrollBy(-beyond) : 0;
    UpdateRowCount(true);
    if (moved != 0)
        SetTopLeft(LeftCol(), FixedRows(), true);
    else if (TopRow() > FixedRows())
        SetTopLeft(LeftCol(), std::max(FixedRows(), TopRow() - n), true);
    return moved;
}

int TtsCustomDBGrid::ScrollLinesDown(int n)
{
    const int moved = gridData_->ScrollBy(n);
    UpdateRowCount(true);
    if (moved < n && gridData_->GetEofFlag()) {
        const int top = std::min(TopRow() + (n - moved), std::max(MaxTopRow(), FixedRows()));
        SetTopLeft(LeftCol(), top, n == 1);
    }
    return moved;
}

int TtsCustomDBGrid::ScrollToThumb(int pos)
{
    const int record = ScrollPosToRecord(pos);
    const int topRecord = TopRow() + gridData_->GetTopRecNo() - 1;
    if (record == topRecord)
        return 0;
    const int wanted = record - topRecord;
    const int moved = gridData_->ScrollBy(wanted);
    UpdateRowCount(false);
    if (wanted < 0)
        SetTopLeft(LeftCol(), std::max(FixedRows(), TopRow() + (record - topRecord - moved)), true);
    else if (moved < wanted)
        SetTopLeft(LeftCol(), std::min(TopRow() + wanted - moved, std::max(MaxTopRow(), FixedRows())), true);
    UpdateScrollBars();
    return moved;
}

// Restrictions while bound ------------------------------------------------------

void TtsCustomDBGrid::SetGridMode(TtsGridMode mode)
{
    if (mode == GridMode())
        return;
    if (dataBound_ && isStandard_ && mode == gmEditInsert)
        return;
    TtsBaseGrid::SetGridMode(mode);
    UpdateRowCount(true);
}

void TtsCustomDBGrid::SetRowChangedIndicator(TtsRowChangedIndicator indicator)
{
    if (indicator == RowChangedIndicator())
        return;
    if (dataBound_ && indicator == riOn)
        indicator = riAutoReset;
    TtsBaseGrid::SetRowChangedIndicator(indicator);
}

bool TtsCustomDBGrid::RowMoving() const
{
    return !dataBound_ && TtsBaseGrid::RowMoving();
}

void TtsCustomDBGrid::SetRowMoving(bool on)
{
    if (dataBound_ && on)
        return;
    TtsBaseGrid::SetRowMoving(on);
}

void TtsCustomDBGrid::SetResizeRows(TtsResizeRows mode)
{
    if (dataBound_ && mode == rrSingle)
        return;
    TtsBaseGrid::SetResizeRows(mode);
}

void TtsCustomDBGrid::SetFixedRowCount(int count)
{
    if (dataBound_ && count != 0)
        return;
    TtsBaseGrid::SetFixedRowCount(count);
}

void TtsCustomDBGrid::GotoRow(int displayRow, bool hideFocus, bool selectableOnly, bool skipReadOnly)
{
    if (!dataBound_)
        TtsBaseGrid::GotoRow(displayRow, hideFocus, selectableOnly, skipReadOnly);
}

void TtsCustomDBGrid::KeepTopRowVisible(int row, int height, int oldTop)
{
    if (!dataBound_)
        TtsBaseGrid::KeepTopRowVisible(row, height, oldTop);
}

}  // namespace grid
