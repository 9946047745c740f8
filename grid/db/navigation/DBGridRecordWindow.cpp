// The record window of a bound grid: its rows are the records of the strategy's
// window, as many as fit the client; the grid's current cell and the dataset's
// current record follow each other both ways. The dataset's moves come back
// through the data link (SetCurrentRecord, which never moves the dataset again);
// the grid's own moves go to the dataset (MoveBy inside the window, else by
// bookmark in SyncRecordWindow). Painting reads cells by making a window row
// the strategy's active record.
#include <cmath>
#include <optional>

#include "grid/control/common/Guards.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"

namespace grid {

// Window size and row count ---------------------------------------------------

// The row height is a row's full pitch with its grid line; the last row's line
// may fall outside the client, so one line width is added.
int TtsCustomDBGrid::VisibleDataRows() const
{
    if (!HandleAllocated() || DefaultRowHeight() <= 0)
        return 0;
    int space = ClientHeight() - FixedAreaHeight();
    // A grid without records holds its heading row alone, which is then no fixed
    // row: the heading stands above the records all the same, and a window sized
    // meanwhile (a reopened dataset's scroll bar) would hold a row too many.
    if (FixedRows() == 0 && RowCount() >= 1 && HeadingOn())
        space -= GetRowHeights(0);
    int rows = 0;
    if (isStandard_)
        rows = (space + HorzLineWidth()) / DefaultRowHeight();
    else
        rows = (space + DefaultRowHeight() - 1) / DefaultRowHeight();
    return std::max(1, rows);
}

void TtsCustomDBGrid::CreateWnd()
{
    bool grew = false;
    gridData_->SetBufferSize(VisibleDataRows(), grew);
    // The cursor-buffering strategy keeps its own window: the link holds one record.
    if (!isStandard_)
        gridData_->SetBufferCount(1);
    UpdateRowCount(true);
    CurrentCellChanged();
    SelectCurrentRow(true);
    FlushSelectChanged(false);
    NotifyTopLeft(false);
    UpdateGridStatus();
}

void TtsCustomDBGrid::UpdateRowCount(bool repaintScrollBar)
{
    if (!dataBound_)
        return;
    SetRows(dataActive_ ? gridData_->GetRecordCount() : DefaultRowCount() - InsertRowCount());
    if (repaintScrollBar)
        UpdateScrollBars();
}

// The standard strategy's bar reads the dataset's count directly.
void TtsCustomDBGrid::RecountRows(bool repaintScrollBar)
{
    if (!dataActive_ || !exactRowCount_ || isStandard_)
        return;
    gridData_->GetExactRecordCount(true);
    UpdateRowCount(repaintScrollBar);
}

void TtsCustomDBGrid::SetRows(int count)
{
    if (!dataBound_) {
        TtsBaseGrid::SetRows(count);
        return;
    }
    count = std::max(count, 0);
    if (count == TtsBaseGrid::GetRows())
        return;
    // A window that had no rows gets its heading fixed again, and the base grid then
    // stands on its first cells: the column the person stood on and the columns in
    // view stay, as they do across any other change of the window's rows.
    const bool headingFixed = FixedRows() > 0;
    const int col = Col();
    const int left = LeftCol();
    ApplyRowCount(count);
    const bool firstRows = !headingFixed && FixedRows() > 0;
    if (firstRows) {
        if (Col() != col && col >= FixedCols() && col < ColCount())
            StoreRecordCell(col, Row());
        if (LeftCol() != left && left >= FixedCols() && left < ColCount())
            ShiftTopLeft(left, TopRow());
    }
    RefreshTopLeft(false);
    // The editor went with the last row; the first row back gives the current cell
    // one again, or typing there would go into an editor no one sees, which takes
    // none of the keys that edit its text.
    if (firstRows)
        ShowCellEditor();
}

int TtsCustomDBGrid::GetDBRows() const
{
    if (!dataBound_ || IsSavingGrid())
        return TtsBaseGrid::GetRows();
    if (InDesignMode())
        return -1;
    return gridData_->GetTotalRecordCount();
}

void TtsCustomDBGrid::SetDBRows(int count)
{
    if (!dataBound_ || IsLoadingGrid() || !NotLoading())
        SetRows(count);
}

// The dataset moved -------------------------------------------------------------

void TtsCustomDBGrid::SetCurrentRecord(int displayCol, const std::string& bookmark, bool noLayoutLock,
                                       bool noRowCacheLock)
{
    if (syncLock_ > 0)
        return;
    const LockCount sync(syncLock_);
    if (noLayoutLock) {
        ShowRecordRow(displayCol, bookmark, noRowCacheLock);
        return;
    }
    const LayoutLock lock(*this);
    ShowRecordRow(displayCol, bookmark, noRowCacheLock);
}

void TtsCustomDBGrid::StoreRecordCell(int displayCol, int displayRow)
{
    displayCol = std::clamp(displayCol, 0, std::max(ColCount() - 1, 0));
    displayRow = std::clamp(displayRow, 0, std::max(RowCount() - 1, 0));
    const int oldRow = Row();
    if (Col() == displayCol && oldRow == displayRow)
        return;
    StoreCurrentCell(displayCol, displayRow);
    if (oldRow != displayRow && oldRow > 0 && oldRow < RowCount())
        InvalidateRowCells(oldRow);
    if (displayRow > 0)
        InvalidateRowCells(displayRow);
}

void TtsCustomDBGrid::ShowRecordRow(int displayCol, const std::string& bookmark, bool noRowCacheLock)
{
    std::optional<LockCount> rowCache;
    if (!noRowCacheLock)
        rowCache.emplace(rowCacheLock_);
    const int old = Row();
    const int row = dataActive_ ? gridData_->BookmarkRow(bookmark) : 0;
    const bool colChanged = displayCol != Col();
    if (colChanged)
        ResetCurrentCellEditor();
    if (row == old) {
        if (colChanged)
            StoreRecordCell(displayCol, row);
        StoreCurrentBookmark(bookmark);
    } else {
        RedrawRowBarCell(old);
        // The same record shown in another row (the window read again around it):
        // what is typed in its cell and not yet written goes along with it, or the
        // row would load the value of whatever record now stands where it was.
        const int dataCol = CurrentDataCol();
        const bool carry = !colChanged && row > 0 && CompareBookmarks(bookmark, currentBookmark_) == 0 &&
                           CurrentCell().IsEditValueAt(dataCol, CurrentDataRow());
        StoreRecordCell(displayCol, row);
        if (carry)
            CurrentCell().SetEditPos(dataCol, CurrentDataRow());
        StoreCurrentBookmark(bookmark);
        if (row > 0 && row < RowCount()) {
            if (CurrentRowSelected())
                DrawRowIndicatorSelected(row);
            else
                DrawRowIndicator(row);
        }
    }
    if (Row() != old)
        SetCurrentCellPos(CurrentDataCol(), CurrentDataRow());
    CurrentCellChanged();
}

// Bookmarks that compare as another record (or cannot be compared) replace the current one.
void TtsCustomDBGrid::StoreCurrentBookmark(const std::string& bookmark)
{
    if (CompareBookmarks(bookmark, currentBookmark_) == 0)
        return;
    ResetCurrentCellEditor();
    ResetEditingState();
    currentBookmark_ = bookmark;
    // A record selection under way keeps the record it started from.
    if (GridStatus() != grRowSelect && MouseStatus() != msRowSelect)
        mouseRowBookmark_.clear();
    if (rowCacheLock_ == 0)
        SyncRecordWindow();
}

// The grid's current record went where the dataset is not: the dataset goes to
// it. A record that vanished is replaced by the record now in its window row when
// that row is above the last, else the last row's when the row lies beyond the
// window, else the dataset's own, so the grid keeps a current record.
void TtsCustomDBGrid::SyncRecordWindow()
{
    plat::TDataSet* dataSet = GetDataSet();
    if (!dataLink_->Active() || dataSet == nullptr || layoutRebuild_ > 0)
        return;
    const LockCount rebuilding(layoutRebuild_);
    constexpr int attempts = 5;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (CompareBookmarks(dataSet->Bookmark(), currentBookmark_) == 0)
            return;
        if (attempt == attempts) {
            ClearRecordSelectedMarks();
            ShowRecordRow(Col(), dataSet->Bookmark(), false);
            Invalidate();
            return;
        }
        try {
            dataSet->SetBookmark(currentBookmark_);
            continue;
        } catch (const plat::Exception&) {
        }
        gridData_->Resync(1, false);
        UpdateRowCount(false);
        Invalidate();
        const int count = gridData_->GetRecordCount();
        const int row = Row();
        if (count == 0 || attempt == attempts - 1) {
            ShowRecordRow(Col(), dataSet->Bookmark(), false);
            return;
        }
        // Only a row above the window's last takes the record now shown in it: the
        // last row, where a shrinking window also cuts the current row to, takes
        // the dataset's record.
        if (row > 0 && row < count) {
            currentBookmark_ = gridData_->GetRowBookmark(row);
        } else if (count > 0 && count < row) {
            ShowRecordRow(Col(), gridData_->GetRowBookmark(count), false);
        } else {
            ShowRecordRow(Col(), dataSet->Bookmark(), false);
            return;
        }
    }
}

void TtsCustomDBGrid::MoveToRowRecord(int from, int to)
{
    if (!dataActive_) {
        if (InDesignMode())
            StoreRecordCell(Col(), std::min(to, RowCount() - 1));
        else
            StoreRecordCell(Col(), 0);
        return;
    }
    if (gridData_->GetRecordCount() < to) {
        if (!IsReadOnlyDataset())
            AppendRecord();
        return;
    }
    if (isStandard_ && dataChange_ == 0 && to != from) {
        try {
            GetDataSet()->MoveBy(to - from);
        } catch (const plat::Exception&) {
            ClearRecordSelectedMarks();
            Invalidate();
        }
    }
    StoreCurrentBookmark(gridData_->GetRowBookmark(to));
}

void TtsCustomDBGrid::SetActiveRow(int row)
{
    if (row >= 0 && row != gridData_->GetActiveRecord())
        gridData_->SetActiveRecord(row);
    else if (row < 0 && !isStandard_)
        scrollData_->SetActiveBookmark(currentBookmark_);
}

bool TtsCustomDBGrid::CurrentRowMoves(int row)
{
    if (!isStandard_ && !ListBoxSingle())
        return false;
    row = std::clamp(row, 1, std::max(gridData_->GetRecordCount(), 1));
    return row != Row();
}

bool TtsCustomDBGrid::RestorePositionRow(const TtsDatasetPosition& position, int row)
{
    if (!isStandard_)
        return false;
    row = std::clamp(row, 1, std::max(gridData_->GetRecordCount(), 1));
    if (row == Row())
        return false;
    gridData_->RestorePosition(position);
    const int old = Row();
    RedrawRowBarCell(old);
    SetCurrentCell(Col(), row, false, false);
    if (CurrentRowSelected())
        DrawRowIndicatorSelected(row);
    else
        DrawRowIndicator(row);
    return true;
}

// The public record properties ----------------------------------------------------

plat::Variant TtsCustomDBGrid::GetCurrentDataRow() const
{
    // A record being inserted or appended has no bookmark yet: its key is the empty one.
    if (dataBound_)
        return plat::Variant(InsertingRecord() ? std::string() : currentBookmark_);
    return plat::Variant(CurrentDataRow());
}

void TtsCustomDBGrid::SetCurrentDataRow(const plat::Variant& key)
{
    if (!dataBound_) {
        const int displayRow = DisplayRowOf(key.AsInteger());
        if (displayRow > 0)
            MoveCurrent(std::max(Col(), 1), displayRow, true, true);
        return;
    }
    if (!dataActive_)
        return;
    CheckBookmarkValue(key);
    const std::string bookmark = key.AsString();
    if (CompareBookmarks(bookmark, currentBookmark_) == 0)
        return;
    CheckRecordBookmark(bookmark);
    HideCellEditor();
    if (ListBoxSingle()) {
        if (Row() > 0)
            InvalidateRowCells(Row());
        ClearRecordSelection();
    }
    plat::TDataSet& dataSet = *GetDataSet();
    const int row = gridData_->BookmarkRow(bookmark);
    if (!isStandard_)
        SetCurrentRecord(Col(), bookmark, true, true);
    else if (row > 0 && row >= TopRow() && row < TopRow() + VisibleRowCount() && Row() > 0)
        dataSet.MoveBy(row - Row());
    else
        dataSet.SetBookmark(bookmark);
    ShowCellEditor();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
}

plat::Variant TtsCustomDBGrid::GetTopDataRow()
{
    if (!dataBound_)
        return plat::Variant(TopRow());
    if (!dataActive_)
        return plat::Variant();
    return plat::Variant(TopDataRow());
}

void TtsCustomDBGrid::SetTopDataRow(const plat::Variant& key)
{
    if (!dataBound_ || !dataActive_)
        return;
    CheckBookmarkValue(key);
    const std::string bookmark = key.AsString();
    if (CompareBookmarks(bookmark, TopDataRow()) == 0)
        return;
    CheckRecordBookmark(bookmark);
    ShowRecordAtTop(bookmark);
    NotifyTopLeft(false);
}

void TtsCustomDBGrid::ShowRecordAtTop(const std::string& bookmark)
{
    HideCellEditor();
    if (!gridData_->GotoBookmarkTop(bookmark))
        return;
    UpdateRowCount(true);
    const int row = gridData_->BookmarkRow(bookmark);
    int top = FixedRows();
    if (gridData_->GetEofFlag() && row > 1)
        top = row;
    SetTopLeft(LeftCol(), std::min(top, std::max(RowCount() - 1, FixedRows())), false);
    SetCurrentRecord(Col(), isStandard_ ? gridData_->GetCursorBookmark() : currentBookmark_, false, false);
    ShowCellEditor();
    Invalidate();
}

void TtsCustomDBGrid::PutCellInView(int dataCol, const plat::Variant& key, int what, int kind)
{
    if (!dataBound_) {
        const int displayCol = DisplayColOf(dataCol);
        const int displayRow = DisplayRowOf(key.AsInteger());
        if (displayCol > 0 && displayRow > 0)
            ClampInView(what == 2 ? LeftCol() : displayCol, what == 1 ? TopRow() : displayRow);
        return;
    }
    if (!dataActive_)
        return;
    if (what != 1) {
        CheckBookmarkValue(key);
        CheckRecordBookmark(key.AsString());
    }
    HideCellEditor();
    const int displayCol = DisplayColOf(dataCol);
    // The left column that shows the data column: it leads, or with kind 1 it ends the view.
    int left = LeftCol();
    const int shown = std::max(VisibleColCount(), 1);
    if (displayCol > 0 && (displayCol < LeftCol() || displayCol >= LeftCol() + shown))
        left = std::max(FixedCols(), kind == 1 ? displayCol - shown + 1 : displayCol);
    if (what == 1) {
        SetTopLeft(left, TopRow(), false);
    } else {
        const std::string bookmark = key.AsString();
        const int row = gridData_->FindBookmarkRow(bookmark);
        const int visible = VisibleRowCount();
        if (row >= TopRow() && row < TopRow() + visible) {
            if (what == 3)
                SetTopLeft(left, TopRow(), false);
        } else {
            const LayoutLock lock(*this);
            const bool below = row > TopRow();
            ShowRecordAtTop(bookmark);
            if (below || kind == 1 || kind == 3) {
                // The record goes to the last row in view.
                const int back = visible - gridData_->BookmarkRow(bookmark);
                if (back > 0 && isStandard_) {
                    const int moved = -GetDataSet()->MoveBy(-back);
                    GetDataSet()->MoveBy(moved);
                } else if (back > 0 && gridData_->ScrollBy(-back) != 0) {
                    // The cursor-buffering window turns back itself and shows its first record on top.
                    UpdateRowCount(true);
                    SetTopLeft(LeftCol(), FixedRows(), true);
                    SetCurrentRecord(Col(), currentBookmark_, false, false);
                    Invalidate();
                }
            }
            if (what == 3)
                SetTopLeft(left, TopRow(), true);
        }
    }
    UpdateScrollBars();
    NotifyTopLeft(false);
    ShowCellEditor();
    ShowFocus();
}

void TtsCustomDBGrid::KeepRowRangeInView(int a, int b, bool noLock)
{
    const int d = a != 0 && b != 0 ? a - b : 0;
    const auto keep = [this, d] {
        if (gridData_->GetEofFlag())
            SetTopLeft(LeftCol(), std::max(TopRow() - d, FixedRows()), true);
        else
            SetTopLeft(LeftCol(), FixedRows(), true);
    };
    if (noLock) {
        keep();
        return;
    }
    const LayoutLock lock(*this);
    keep();
}

void TtsCustomDBGrid::GotoFirstRecords()
{
    HideCellEditor();
    GotoEnd(1, false);
    ShowCellEditor();
}

void TtsCustomDBGrid::GotoLastRecords()
{
    HideCellEditor();
    GotoEnd(2, false);
    ShowCellEditor();
}

void TtsCustomDBGrid::SetMouseDownCell(int displayCol, int displayRow)
{
    TtsBaseGrid::SetMouseDownCell(displayCol, displayRow);
    pressSelection_.reset();
    if (dataBound_ && dataActive_)
        mouseDownKey_ = displayRow > 0 ? plat::Variant(gridData_->GetRowBookmark(displayRow)) : plat::Variant(displayRow);
}

// The post of the edit a press leaves reads the window again, so the row pressed may
// show another record afterwards (another user's records came in or went, or the
// filter hid the record posted above it): the press goes on to the record the person
// pressed on, by its bookmark.
void TtsCustomDBGrid::MouseDownCell(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!dataBound_ || !dataActive_ || displayRow < 1 || pressedRow_ != 0) {
        TtsBaseGrid::MouseDownCell(shift, x, y, displayCol, displayRow);
        return;
    }
    pressedRow_ = displayRow;
    pressedBookmark_ = gridData_->GetRowBookmark(DataRownr(displayRow));
    const AtExit done([this] {
        pressedRow_ = 0;
        pressedBookmark_.clear();
    });
    TtsBaseGrid::MouseDownCell(shift, x, y, displayCol, displayRow);
}

int TtsCustomDBGrid::PressedRecordRow(int displayRow, const std::string& pressed)
{
    if (pressed.empty() || CompareBookmarks(gridData_->GetRowBookmark(DataRownr(displayRow)), pressed) == 0)
        return displayRow;
    int at = gridData_->BookmarkRow(pressed);
    // Records that came in above it pushed it out of the window read again: the
    // window is read back so that it stands on the row pressed. A record that
    // is gone leaves the row to the record that took it: read back around its
    // bookmark, the window would leave the rows the person saw.
    const plat::TDataSet* dataSet = GetDataSet();
    if (at == 0 && !isStandard_ && dataSet != nullptr && dataSet->BookmarkNamesRecord(pressed)) {
        bool moved = false;
        try {
            if (scrollData_->RelocateRecord(pressed, pressed, moved, true, DataRownr(displayRow))) {
                UpdateRowCount(true);
                Invalidate();
                at = gridData_->BookmarkRow(pressed);
            }
        } catch (const plat::Exception&) {
        }
    }
    // One that is gone from a window the read left shorter than the row pressed
    // gives the press to the last row's record, as a current record that went
    // does: that row is no empty one below the records to append at.
    const int count = gridData_->GetRecordCount();
    if (at == 0 && count > 0 && displayRow > DisplayRowOf(count))
        at = count;
    return at > 0 ? DisplayRowOf(at) : displayRow;
}

void TtsCustomDBGrid::SetMouseUpCell(int displayCol, int displayRow)
{
    TtsBaseGrid::SetMouseUpCell(displayCol, displayRow);
    if (dataBound_ && dataActive_)
        mouseUpKey_ = displayRow > 0 ? plat::Variant(gridData_->GetRowBookmark(displayRow)) : plat::Variant(displayRow);
}

// Painting values ------------------------------------------------------------------

void TtsCustomDBGrid::CellLoaded(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType)
{
    if (!dataBound_) {
        GetPaintCellValue(dataCol, plat::Variant(dataRow), value, controlType, true, dataRow);
        return;
    }
    if (!dataActive_)
        return;
    const TtsActiveRowGuard guard(*gridData_);
    gridData_->SetActiveRecord(dataRow);
    if (TtsDBCol* col = DBCol(dataCol))
        ReadFieldValue(*col, dataRow, value, controlType, true);
    GetPaintCellValue(dataCol, plat::Variant(gridData_->GetRowBookmark(dataRow)), value, controlType, true, dataRow);
}

void TtsCustomDBGrid::GetPaintCellValue(int dataCol, const plat::Variant& key, plat::Variant& value,
                                        TtsControlType controlType, bool byRow, int row)
{
    const std::string keyText = key.IsEmpty() ? std::string() : plat::VarToStr(key);
    const bool sameRecord = byRow ? row == paintCacheRow_ : (dataBound_ && dataActive_ && !paintCacheKey_.empty() &&
                                                             CompareBookmarks(keyText, paintCacheKey_) == 0);
    if (paintCacheInvalid_ || !sameRecord) {
        paintCacheKey_ = keyText;
        paintCacheRow_ = row;
        paintCacheInvalid_ = false;
        DoRowLoaded(key);
    }
    {
        const FlagGuard loading(inCellLoaded_);
        DoCellLoaded(dataCol, key, value);
        // A drop-down grid's cells are its parent grid's to answer too.
        if (IsComboGrid())
            if (auto* parent = dynamic_cast<TtsCustomDBGrid*>(ParentGrid()))
                parent->DoComboCellLoaded(this, dataCol, key, value);
    }
    if (value.IsEmpty())
        return;
    if (!InDesignMode())
        CheckCellValueType(controlType, value);
    if (controlType == ctText && value.Type() != plat::TVarType::varString && !value.IsNull())
        value = plat::Variant(plat::VarToStr(value));
}

// A bound row is the strategy's active record while the handler paints it, so
// its fields read that record.
bool TtsCustomDBGrid::PaintCellCustom(const TtsCellDrawRecord& record, const plat::TRect& rect, bool selected)
{
    if (!HasPaintCellHandler() || (dataBound_ && !dataActive_))
        return false;
    if (record.DataCol <= 0 || record.DataRow < 0 || rect.IsEmpty())
        return false;
    plat::TCanvas& canvas = Canvas();
    const plat::TColor savedColor = canvas.Brush().Color();
    plat::TFont savedFont;
    savedFont.Assign(&canvas.Font());
    canvas.Brush().SetColor(record.DataRow == 0 ? HeadingColor() : Color());
    canvas.Font().Assign(record.DataRow == 0 ? &HeadingFont() : &Font());
    bool handled = false;
    if (dataBound_ && record.DataRow > 0) {
        const TtsActiveRowGuard guard(*gridData_);
        gridData_->SetActiveRecord(record.DataRow);
        DoPaintCell(record.DataCol, plat::Variant(gridData_->GetRowBookmark(record.DataRow)), handled, record, rect);
    } else {
        DoPaintCell(record.DataCol, plat::Variant(record.DataRow), handled, record, rect);
    }
    canvas.Brush().SetColor(savedColor);
    canvas.Font().Assign(&savedFont);
    // A cell the handler painted keeps its button, drawn with the cell's colours.
    if (handled && record.HasButton && record.DisplayRow >= 1) {
        TtsCellDrawRecord full = record;
        CompleteDrawRecord(full, selected);
        PaintButtonPart(full, selected);
    }
    return handled;
}

void TtsCustomDBGrid::Paint()
{
    paintCacheInvalid_ = true;
    paintCacheKey_.clear();
    paintCacheRow_ = -1;
    TtsBaseGrid::Paint();
}

// A bookmark that names no record the dataset shows moves nothing: the grid's
// error, with its name in front, before anything changed.
void TtsCustomDBGrid::CheckRecordBookmark(const std::string& bookmark) const
{
    const plat::TDataSet* dataSet = GetDataSet();
    if (dataSet == nullptr || !dataSet->BookmarkNamesRecord(bookmark))
        RaiseGridError("Registro não encontrado.");
}

}  // namespace grid
