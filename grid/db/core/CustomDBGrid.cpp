#include "grid/db/core/CustomDBGrid.h"

#include <cstdlib>

#include "grid/control/common/Guards.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBField.h"
#include "grid/db/columns/DBGridCols.h"
#include "grid/db/editing/DBCurrentCell.h"
#include "grid/db/stream/DBStreamItems.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

TtsCustomDBGrid::TtsCustomDBGrid(plat::TComponent* owner, TtsGridUse use) : TtsBaseGrid(owner, use)
{
    constructing_ = true;
    SetResizeRows(rrAll);
    dataLink_ = std::make_unique<TtsGridDataLink>(*this);
    standardData_ = CreateStandardDataset();
    // A grid starts on the cursor-buffering strategy; binding to a dataset that
    // gives no engine cursor switches it to the standard one.
    scrollData_ = std::make_unique<TtsScrollDataset>(*this);
    gridData_ = scrollData_.get();
    fieldList_ = std::make_unique<TtsFieldList>(*this);
    rowProps_ = std::make_unique<TtsDBRowPropSet>(this);
    cellProps_ = std::make_unique<TtsDBCellPropSet>(this);
    recordSelection_ = std::make_unique<TtsDBSelection>(*this, RowSelection());
    ReplaceGridCols(std::make_unique<TtsDBGridCols>(this));
    AdoptDBCols();
    dragEndPos_ = tsMakeBkmPos(std::string());
    ResetRecordState();
    constructing_ = false;
}

TtsCustomDBGrid::~TtsCustomDBGrid()
{
    // The columns outlive the wrappers they point to.
    ClearColFields(false);
    // Freeing an element may tell the grid (its combo), so while the grid stands;
    // the streamed items' own proxies hold elements too.
    ClearStreamedRows();
    ClearStreamedCells();
    cellProps_.reset();
    rowProps_.reset();
    fieldList_->Clear();
    standardData_.reset();
    gridData_ = nullptr;
    dataLink_.reset();
}

std::unique_ptr<TtsCurrentCell> TtsCustomDBGrid::CreateCurrentCell()
{
    return std::make_unique<TtsDBCurrentCell>(this);
}

std::unique_ptr<TtsStandardDataset> TtsCustomDBGrid::CreateStandardDataset()
{
    return std::make_unique<TtsStandardDataset>(*this);
}

plat::TDataSet* TtsCustomDBGrid::GetDataSet() const
{
    return dataLink_ ? dataLink_->DataSet() : nullptr;
}

bool TtsCustomDBGrid::IsReadOnlyDataset() const
{
    const plat::TDataSet* dataSet = GetDataSet();
    return dataActive_ && dataSet != nullptr && !dataSet->CanModify();
}

// The cursor-buffering strategy needs a table of the engine that gives a cursor
// (a table with a primary key); the standard one fits every dataset.
bool TtsCustomDBGrid::DatasetTypeAllowed(const plat::TDataSet* dataSet) const
{
    return dataSet == nullptr || datasetType_ == dstStandard ||
           TtsScrollDataset::CursorAvailable(const_cast<plat::TDataSet*>(dataSet));
}

void TtsCustomDBGrid::CheckDatasetType(const plat::TDataSet* dataSet)
{
    if (!DatasetTypeAllowed(dataSet)) {
        datasetType_ = dstStandard;
        isStandard_ = true;
    }
    gridData_ = isStandard_ ? static_cast<TtsGridData*>(standardData_.get()) : scrollData_.get();
}

void TtsCustomDBGrid::DoFieldLayoutChange()
{
    if (OnFieldLayoutChange && NotLoading())
        OnFieldLayoutChange(this);
}

void TtsCustomDBGrid::Notification(plat::TComponent* component, plat::TOperation operation)
{
    TtsBaseGrid::Notification(component, operation);
    if (operation == plat::TOperation::opRemove && component != nullptr && component == dataSourceRef_)
        SetDataSource(nullptr);
}

// Binding -------------------------------------------------------------------

void TtsCustomDBGrid::SetDataSource(plat::TDataSource* source)
{
    if (source == dataSourceRef_)
        return;
    const plat::TDataSource* const previous = dataSourceRef_;
    ChangeEventLock(false);
    EnableLayout(false);
    const auto finish = [this, previous] {
        ChangeEventLock(true);
        EnableLayout(true);
        DropDownGridBound(previous);
    };
    try {
        BindDataSource(source);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    DoFieldLayoutChange();
}

void TtsCustomDBGrid::BindDataSource(plat::TDataSource* source)
{
    ResetCurrentCellEditor();
    HideCellEditor();
    ClearRowElementCache();
    InvalidateCellCache();
    SetSelectionMode({}, false);
    LinkActive(false);
    if (source != nullptr) {
        if (FixedRowCount() > 0)
            SetFixedRowCount(0);
        if (ResizeRows() == rrSingle)
            SetResizeRows(rrAll);
        SetRowMoving(false);
    }
    dataBound_ = source != nullptr;
    try {
        if (dataSourceRef_ != nullptr)
            dataSourceRef_->RemoveFreeNotification(this);
        dataSourceRef_ = source;
        if (source != nullptr)
            source->FreeNotification(this);
        dataLink_->SetDataSource(source);
    } catch (...) {
        dataBound_ = false;
        dataSourceRef_ = nullptr;
        dataLink_->SetDataSource(nullptr);
        throw;
    }
    SetStoreData(false);
    if (dataBound_ && !dataActive_) {
        LayoutColumns(true, true, true);
        UpdateRowCount(true);
        SetCurrentCell(Col(), GetRows() > 0 && InDesignMode() ? 1 : 0, false, false);
    } else if (!dataBound_) {
        UnbindLayout();
    }
    if (dataBound_ && InDesignMode()) {
        SetCellSelectMode(cmNone);
        SetRowMoving(false);
    }
    ResetPropsOnBinding();
    if (LeftCol() > 1)
        SetTopLeft(1, TopRow(), true);
    CheckDatasetType(GetDataSet());
    if (isStandard_ && dataBound_ && GridMode() == gmEditInsert)
        SetGridMode(gmEdit);
    if (dataBound_ && RowChangedIndicator() == riOn)
        SetRowChangedIndicator(riAutoReset);
    UpdateRowCount(false);
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

void TtsCustomDBGrid::LinkActive(bool active)
{
    if (active == linkActiveState_)
        return;
    if (!dataActive_)
        CheckDatasetType(GetDataSet());
    const bool began = !Updating();
    if (began)
        SetUpdating(true);
    ChangeEventLock(false);
    EnableLayout(false);
    const auto finish = [this, began] {
        RecountRows(true);
        ApplyStreamedItems();
        ChangeEventLock(true);
        EnableLayout(true);
        // A drop-down grid is sized again to its records.
        SizeDropDown(false);
        if (began)
            SetUpdating(false);
    };
    try {
        ClearRowElementCache();
        InvalidateCellCache();
        // A close drops the dataset's edit without a word to the grid: its row edit
        // goes too, or the next edit would take it for a cell already done in the
        // row and Esc would undo that cell alone, leaving the record in edit.
        SetCurrentRowPending(false);
        FinishRowEdit(CurrentDataRow());
        ResetRecordState();
        ResetCurrentCellEditor();
        HideCellEditor();
        if (!linkActiveState_) {
            RemoveInsertRow();
            SetCurrentCell(Col(), 0, false, false);
        }
        if (ListBoxSingle())
            ClearRecordSelection();
        linkActiveState_ = active;
        if (active) {
            LayoutColumns(true, true, true);
            gridData_->ActiveChanged(true);
            dataActive_ = gridData_->GetActive();
            if (!isStandard_)
                gridData_->First();
            CheckRecordOrder();
            UpdateRowCount(true);
        } else {
            gridData_->ActiveChanged(false);
            dataActive_ = false;
            UpdateRowCount(true);
            LayoutColumns(true, true, true);
        }
        ShowCellEditor();
        if (dataActive_)
            SetCurrentRecord(Col(), gridData_->GetCursorBookmark(), false, false);
        else
            SetCurrentCell(Col(), GetRows() < 1 ? 0 : 1, false, false);
    } catch (...) {
        finish();
        FinishLinkActive();
        throw;
    }
    finish();
    FinishLinkActive();
}

void TtsCustomDBGrid::FinishLinkActive()
{
    DoFieldLayoutChange();
    if (ListBoxSingle())
        ClearRecordSelection();
    UpdateScrollBars();
    CurrentCellChanged();
    SelectCurrentRow(true);
    FlushSelectChanged(false);
    NotifyTopLeft(false);
    UpdateGridStatus();
}

// What the data link reports -----------------------------------------------

void TtsCustomDBGrid::DataSetScrolled(int distance)
{
    if (isStandard_)
        standardData_->ShiftRowCache(distance);
    gridData_->ClearRowStates(1, 0, true);
    if (cellMoveLock_ > 0 || layoutRebuild_ > 0)
        return;
    const LockCount changing(dataChange_);
    const LockCount rowCache(rowCacheLock_);
    if (!isStandard_) {
        if (!FollowDataSetScroll(distance))
            FollowDataSetInWindow();
        // The window's arithmetic left the row it reached active: the strategy rests
        // on no row, as after the keys' moves, and the dataset's record is its own.
        gridData_->SetActiveRecord(-1);
    }
    const int row = isStandard_ ? gridData_->GetCurrentRow() : 0;
    const std::string bookmark = gridData_->GetCursorBookmark();
    if (row != 0) {
        int extra = 0;
        if (isStandard_ && CompareBookmarks(bookmark, currentBookmark_) != 0)
            extra = gridData_->BookmarkRow(bookmark) - CurrentDataRow();
        if (distance != 0 || extra != 0)
            ScrollWindow(distance, extra);
        SetCurrentRecord(Col(), bookmark, false, true);
    } else {
        if (GridStatus() == grRowSelect && ListBoxSingle())
            ClearRecordSelection();
        SetCurrentRecord(Col(), bookmark, false, true);
        if (gridData_->GetCurrentRow() != 0)
            ShowCellEditor();
    }
    UpdateScrollBars();
    cellEditPending_ = false;
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    NotifyTopLeft(false);
}

// The cursor-buffering window does not move with the dataset: when the dataset's
// record left it (the keys move the dataset), a neighbour of the window's ends
// scrolls it by one record and any other record is shown at the top.
void TtsCustomDBGrid::FollowDataSetInWindow()
{
    plat::TDataSet* dataSet = GetDataSet();
    if (!dataActive_ || dataSet == nullptr || dataSet->IsEmpty())
        return;
    const std::string bookmark = dataSet->Bookmark();
    if (bookmark.empty() || gridData_->BookmarkRow(bookmark) > 0)
        return;
    const int count = gridData_->GetRecordCount();
    std::string neighbour;
    int step = 0;
    if (count > 0 && gridData_->GetNextBookmark(gridData_->GetRowBookmark(count), neighbour) &&
        CompareBookmarks(neighbour, bookmark) == 0)
        step = 1;
    else if (count > 0 && gridData_->GetPriorBookmark(gridData_->GetRowBookmark(1), neighbour) &&
             CompareBookmarks(neighbour, bookmark) == 0)
        step = -1;
    if (step != 0) {
        const int moved = gridData_->ScrollBy(step);
        UpdateRowCount(true);
        if (moved != 0 && gridData_->BookmarkRow(bookmark) > 0) {
            ScrollWindowRows(0, moved, false, 0);
            return;
        }
    }
    if (gridData_->GotoBookmarkTop(bookmark)) {
        UpdateRowCount(true);
        SetTopLeft(LeftCol(), FixedRows(), true);
        Invalidate();
    }
}

// The painted rows move with the window, the selection kept painted while one
// record is selected or keys move the dataset.
void TtsCustomDBGrid::ScrollWindow(int distance, int extra)
{
    const bool keepSelection = ListBoxSingle() || keyMove_;
    if (keepSelection && (distance != 0 || extra != 0))
        RememberSelectedRows();
    if (std::abs(distance + extra) == 0)
        return;
    const int row = gridData_->GetCurrentRow();
    if (keepSelection)
        ScrollSelectedRows(distance, Col(), TopRow(), LeftCol(), row);
    else
        ScrollAndMoveCell(distance, LeftCol(), false, true, row, Col(), TopRow());
}

void TtsCustomDBGrid::DataSetChanged()
{
    ClearRowCaches();
    if (layoutRebuild_ > 0)
        return;
    CheckRecordOrder();
    {
        const LockCount changing(dataChange_);
        const std::string bookmark = gridData_->GetCursorBookmark();
        bool refreshed = false;
        if (!editing_ && !isStandard_ && dataActive_) {
            if (scrollData_->CursorOptionChanged())
                scrollData_->SetCursorOption(false);
            if (scrollData_->FilterChanged() || gridData_->IndexChanged() || scrollData_->MasterChanged()) {
                if (ListBoxSingle())
                    ClearRecordSelection();
                RefreshAll(true);
                refreshed = true;
            }
        }
        if (editing_) {
            SetCurrentRecord(Col(), bookmark, false, false);
        } else if (!refreshed) {
            if (gridData_->IndexChanged()) {
                gridData_->SaveIndex();
                ClearBookmarks();
            }
            if (AdoptBookmark(currentBookmark_, bookmark)) {
                if (!keepWindow_) {
                    gridData_->Resync(TopRow(), true);
                    UpdateRowCount(true);
                    Invalidate();
                    if (TopRow() > 1 && !gridData_->GetEofFlag()) {
                        const LayoutLock lock(*this);
                        SetTopLeft(LeftCol(), 1, true);
                    }
                }
                if (!wasEditing_)
                    ResetCurrentCellEditor();
                else if (isStandard_)
                    Invalidate();
                SetCurrentRecord(Col(), bookmark, false, false);
            } else {
                if (ListBoxSingle() || keyMove_)
                    ClearRecordSelection();
                plat::TDataSet* dataSet = GetDataSet();
                const bool bof = isStandard_ ? gridData_->GetBofFlag() : dataSet != nullptr && dataSet->Bof();
                const bool eof = isStandard_ ? gridData_->GetEofFlag() : dataSet != nullptr && dataSet->Eof();
                if (!bof && !eof) {
                    if (!keepWindow_)
                        gridData_->Resync(1, false);
                    ResetCurrentCellEditor();
                } else if (!isStandard_) {
                    // The window goes to the end the dataset went to.
                    const LayoutLock lock(*this);
                    GotoEnd(eof ? 2 : 1, false);
                }
                UpdateRowCount(true);
                SetCurrentRecord(Col(), bookmark, false, false);
                Invalidate();
            }
        }
        if ((!wasEditing_ && !nowEditing_) || gridData_->GetCurrentRow() == 0)
            HideCellEditor();
        ShowCellEditor();
        cellEditPending_ = wasEditing_ = nowEditing_ = keepWindow_ = false;
        UpdateRowCount(true);
    }
    CurrentCellChanged();
    SelectCurrentRow(isStandard_);
    FlushSelectChanged(false);
    NotifyTopLeft(false);
}

void TtsCustomDBGrid::LayoutChanged()
{
    const bool changed = gridData_->FieldLayoutChanged();
    const bool namesChanged = gridData_->FieldNamesChanged();
    if (changed)
        gridData_->BuildFieldLayouts();
    {
        const LayoutLock lock(*this);
        const int left = LeftCol();
        const int top = TopRow();
        LayoutColumns(true, namesChanged, true);
        if (!changed || isStandard_)
            Refresh(false);
        else
            SetTopLeft(LeftCol(), top, true);
        if (LeftCol() != left)
            SetTopLeft(left, TopRow(), true);
    }
    DoFieldLayoutChange();
}

void TtsCustomDBGrid::RecordChanged(plat::TField* field)
{
    if (!cellEditPending_ && EditMode()) {
        if (field != nullptr)
            RefreshEditorFromField(field);
        if (dataActive_ && GetRows() < Row())
            SetRows(GetRows() + 1);
    }
    const plat::TDataSet* dataSet = GetDataSet();
    const bool modified = dataSet != nullptr && dataSet->Modified();
    // A record being inserted through the grid is not yet a row edit of the grid.
    if (modified && editKind_ < 2 && !RowEditPending())
        SetCurrentRowPending(true);
    InvalidateCurrentRow();
    if (!CheckingEndEdit())
        cellEditPending_ = false;
    rowModified_ = modified && !(nowEditing_ && dataSet->State() == plat::TDataSetState::dsInsert);
}

void TtsCustomDBGrid::InvalidateCurrentRow()
{
    if (Row() > 0 && Row() < RowCount())
        InvalidateCellRange(TGridRect{0, Row(), ColCount() - 1, Row()});
}

// Resynchronising -------------------------------------------------------------

void TtsCustomDBGrid::RefreshAll(bool toTop)
{
    ClearRowCaches();
    // While a record is edited or inserted the cursor strategy's window stays where
    // it is: read again from the first record it would take the record being typed
    // into out of view and drop the row of one being inserted, and what was typed
    // with it. The post reads the table again; after a cancel the next refresh does.
    const plat::TDataSet* dataSet = GetDataSet();
    const bool recordOpen = dataSet != nullptr && (dataSet->State() == plat::TDataSetState::dsEdit ||
                                                   dataSet->State() == plat::TDataSetState::dsInsert);
    if (!isStandard_ && dataActive_ && !recordOpen) {
        scrollData_->Reopen();
        scrollData_->First();
    }
    RecountRows(true);
    UpdateRowCount(true);
    if (toTop)
        SetTopLeft(LeftCol(), 1, false);
    if (gridData_->IndexChanged()) {
        gridData_->SaveIndex();
        ClearBookmarks();
    }
    // A dataset that was empty stands on no record when another user's records come
    // in: it goes to the first, so the grid stands on a record it shows.
    if (!isStandard_ && gridData_->GetRecordCount() > 0 && gridData_->GetCursorBookmark().empty() && !editing_) {
        if (plat::TDataSet* browsing = GetDataSet(); browsing != nullptr && browsing->State() == plat::TDataSetState::dsBrowse)
            browsing->First();
    }
    SetCurrentRecord(Col(), gridData_->GetCursorBookmark(), false, false);
    Invalidate();
}

void TtsCustomDBGrid::Refresh(bool toTop)
{
    if (!dataBound_ || !dataActive_)
        return;
    if (ListBoxSingle())
        ClearRecordSelection();
    HideCellEditor();
    RefreshAll(toTop);
    ShowCellEditor();
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    NotifyTopLeft(false);
}

void TtsCustomDBGrid::ClearRowCaches()
{
    standardData_->ClearRowCache(1, 0, true);
    gridData_->ClearRowStates(1, 0, true);
}

void TtsCustomDBGrid::ClearBookmarks()
{
    currentBookmark_.clear();
    lastNotifiedBookmark_.clear();
    pendingBookmark_.clear();
    paintCacheKey_.clear();
    lastTopKey_ = plat::Variant();
    paintCacheRow_ = -1;
    paintCacheInvalid_ = true;
}

void TtsCustomDBGrid::ResetRecordState()
{
    ClearBookmarks();
    editing_ = inStartEdit_ = lastEditModified_ = wasEditing_ = nowEditing_ = keepWindow_ = false;
    cellEditPending_ = recordModified_ = rowModified_ = browseModeAsked_ = false;
    lastState_ = 1;
    editKind_ = 0;
    lastLeftCol_ = 0;
    mouseDownKey_ = plat::Variant();
    mouseUpKey_ = plat::Variant();
}

std::string TtsCustomDBGrid::TopDataRow()
{
    const int row = DataRownr(TopRow());
    return gridData_->GetRowBookmark(row > 0 ? row : 1);
}

TtsDatasetPosition TtsCustomDBGrid::SaveDatasetPosition()
{
    TtsDatasetPosition position;
    gridData_->SavePosition(position);
    gridData_->UpdateLock(true);
    return position;
}

// Only a restore that is asked for moves the dataset back; the update opened by
// SaveDatasetPosition ends either way.
void TtsCustomDBGrid::RestoreDatasetPosition(const TtsDatasetPosition& position, bool restore)
{
    const AtExit unlock([this] { gridData_->UpdateLock(false); });
    if (!restore)
        return;
    gridData_->RestorePosition(position);
    Invalidate();
}

}  // namespace grid
