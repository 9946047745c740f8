// The data-aware grid's own settings: the record strategy and the bookmark and
// selection modes, which check each other, and the base grid's settings that a
// bound grid restricts (stored cell values, cell selection, deleting rows), and
// copying another data-aware grid.
#include <string>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

namespace {

// The cursor-buffering strategy needs a table of the engine that gives a cursor.
bool TypeAllowed(TtsDatasetType type, plat::TDataSet* dataSet)
{
    return dataSet == nullptr || type == dstStandard || TtsScrollDataset::CursorAvailable(dataSet);
}


}  // namespace

void TtsCustomDBGrid::SetDatasetType(TtsDatasetType type)
{
    if (type == datasetType_ || !TypeAllowed(type, GetDataSet()))
        return;
    const TtsDatasetType oldType = datasetType_;
    datasetType_ = type;
    isStandard_ = type == dstStandard;
    TtsGridData* const previous = gridData_;
    gridData_ = isStandard_ ? static_cast<TtsGridData*>(standardData_.get()) : scrollData_.get();
    if (dataActive_) {
        if (previous != gridData_) {
            previous->ActiveChanged(false);
            try {
                gridData_->ActiveChanged(true);
                if (!isStandard_)
                    gridData_->First();
            } catch (...) {
                // A strategy that cannot read its records leaves the grid on the one
                // it had, showing what it showed; the engine's error goes on.
                TtsGridData* const failed = gridData_;
                datasetType_ = oldType;
                isStandard_ = oldType == dstStandard;
                gridData_ = previous;
                try {
                    failed->ActiveChanged(false);
                } catch (...) {
                    // Its cursor is gone with it.
                }
                gridData_->ActiveChanged(true);
                if (!isStandard_)
                    gridData_->First();
                UpdateRowCount(true);
                SetCurrentRecord(Col(), currentBookmark_, false, false);
                Invalidate();
                throw;
            }
        }
        UpdateRowCount(true);
        HideCellEditor();
        SetCurrentRecord(Col(), currentBookmark_, false, false);
        ShowCellEditor();
        RecountRows(true);
        Invalidate();
    }
    if (isStandard_ && dataBound_ && GridMode() == gmEditInsert)
        SetGridMode(gmEdit);
    if (type == dstBDE && bookmarkType_ == bmtNonOrdered) {
        // The selection forced into a set by the unordered type keeps ranges again.
        bookmarkType_ = bmtDefault;
        UpdateSelectionMode();
        UpdateGridStatus();
    }
}

void TtsCustomDBGrid::SetBookmarkType(TtsBookmarkType type)
{
    if (type == bookmarkType_)
        return;
    bookmarkType_ = type;
    if (type == bmtNonOrdered)
        SetDatasetType(dstStandard);
    UpdateSelectionMode();
    SelectCurrentRow(true);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

void TtsCustomDBGrid::SetRecordSelection(TtsRecordSelection selection)
{
    if (selection == GetRecordSelection())
        return;
    storedRecordSelection_ = selection;
    UpdateSelectionMode();
    SelectCurrentRow(true);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

// A bound grid's values are its records' fields.
void TtsCustomDBGrid::SetStoreData(bool on)
{
    // A drop-down list on its automatic lookup gives the lookup up to keep cells
    // of its own, and says so: its combo no longer looks up by itself.
    if (on && dataBound_ && IsComboGrid() && autoLookupSource_ != nullptr && GetDataSource() == autoLookupSource_) {
        SetAutoLookup(false);
        SetDataSource(nullptr);
    }
    if (on && dataBound_)
        return;
    TtsBaseGrid::SetStoreData(on);
}

TtsCellSelectMode TtsCustomDBGrid::CellSelectMode() const
{
    return dataBound_ ? cmNone : TtsBaseGrid::CellSelectMode();
}

void TtsCustomDBGrid::SetCellSelectMode(TtsCellSelectMode mode)
{
    if (dataBound_ && mode != cmNone)
        return;
    TtsBaseGrid::SetCellSelectMode(mode);
}

void TtsCustomDBGrid::DeleteRows(int first, int last)
{
    if (!dataBound_)
        TtsBaseGrid::DeleteRows(first, last);
}

void TtsCustomDBGrid::DeleteSelectedRows()
{
    if (!dataBound_) {
        TtsBaseGrid::DeleteSelectedRows();
        return;
    }
    if (dataActive_ && GridStatus() == grRowSelect)
        DeleteSelectedRecords();
}

}  // namespace grid
