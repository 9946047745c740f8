// The insert row of gmEditInsert. An empty row waits below the data rows,
// uncounted; the current cell entering it makes it a data row, and the first
// input into it shows a new empty insert row below. Left without input it
// goes back to being the empty insert row, its values gone.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::SetInsertRowState(int state)
{
    state = state != 0 ? 1 : 0;
    if (gridMode_ != gmEditInsert || state == insertRowCount_)
        return;
    const int oldRows = Rows();
    insertRowCount_ = state;
    prevInsertRowCount_ = state;
    SetStorageSize(Cols(), Rows());
    RowCountChanged(oldRows, Rows());
}

void TtsBaseGrid::ApplyInsertRowCount(int state)
{
    if (gridMode_ != gmEditInsert || state == insertRowCount_)
        return;
    const int rows = Rows();
    insertRowCount_ = state;
    ApplyRowCount(rows);
}

void TtsBaseGrid::CheckInsertRow(bool repaint)
{
    if (gridMode_ != gmEditInsert)
        return;
    const int last = RowCount() - 1;
    if (Row() == last && insertRowCount_ == 1) {
        SetInsertRowState(0);
        RowInsertedNotify(plat::Variant(Rows()), true);
        if (repaint)
            InvalidateRowCells(last);
    } else if (PrevRow() == last && Row() != last && insertRowCount_ == 0) {
        RemoveInsertRow();
    }
}

void TtsBaseGrid::RemoveInsertRow()
{
    if (gridMode_ != gmEditInsert || insertRowCount_ != 0 || Rows() < 1)
        return;
    const int dataRow = Rows();
    SetInsertRowState(1);
    StorageDeleteRows(dataRow, dataRow);
    RowDeletedNotify(plat::Variant(dataRow), true);
    InvalidateRowCells(RowCount() - 1);
}

void TtsBaseGrid::ClearInsertRowEdit() { insertRowFilled_ = false; }

}  // namespace grid
