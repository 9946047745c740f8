// Deleting data columns and rows, by range or the selected ones: each goes out
// of the bookkeeping in one locked step, then the count is cut and the current
// cell moves to where it stands now.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"

namespace grid {

namespace {

// Follows the current position while items go one by one: an item before it
// moves it one place back; the item at it means it went.
struct Tracked {
    int position;
    bool gone = false;
    int before = 0;
    void Removed(int at)
    {
        if (at < position) {
            --position;
            ++before;
        } else if (at == position) {
            gone = true;
        }
    }
};

// Cuts a range to 1..count; false when nothing of it is left.
bool ClampRange(int& first, int& last, int count)
{
    if (first > count || last < 1)
        return false;
    first = std::max(first, 1);
    last = std::min(last, count);
    return first <= last;
}

}  // namespace

void TtsBaseGrid::GotoAfterColDelete(bool currentDeleted, int displayCol, int dataCol, int dataRow)
{
    if (currentDeleted)
        GotoCol(displayCol, false, false, SkipReadOnlyActive());
    else
        GotoDataCell(dataCol, dataRow);
}

void TtsBaseGrid::GotoAfterRowDelete(bool currentDeleted, int displayRow, int dataCol, int dataRow, bool wasInsertRow)
{
    if (currentDeleted)
        GotoRow(displayRow, false, IsListBoxSingle(), SkipReadOnlyActive());
    else
        GotoDataCell(dataCol, wasInsertRow ? RowCount() - 1 : dataRow);
}

void TtsBaseGrid::DeleteColAt(int dataCol, int parkAt)
{
    InvalidateFromCol(DisplayColOf(dataCol));
    ShiftColOut(dataCol, parkAt);
    StorageDeleteCols(dataCol, dataCol);
    DoDeleteCol(dataCol, false);
}

void TtsBaseGrid::DeleteRowAt(int dataRow, int parkAt)
{
    InvalidateFromRow(DisplayRowOf(dataRow));
    ShiftRowOut(dataRow, parkAt);
    StorageDeleteRows(dataRow, dataRow);
    RowDeletedNotify(plat::Variant(dataRow), false);
}

void TtsBaseGrid::DeleteCols(int first, int last)
{
    DeleteColRange(first, last);
    SelectCurrentRow(true);
    ReportSelectChanged();
    UpdateGridStatus();
}

void TtsBaseGrid::DeleteColRange(int first, int last)
{
    if (!ClampRange(first, last, Cols()))
        return;
    const int currentDataRow = CurrentDataRow();
    Tracked display{Col()};
    Tracked data{CurrentDataCol()};
    if (data.position >= first && data.position <= last && !CheckEndEdit(0, currentDataRow, false))
        return;
    if (CellEditorShown())
        HideCellEditor();
    {
        const LayoutLock lock(*this);
        int parkAt = ColCount() - 1;
        for (int dataCol = last; dataCol >= first; --dataCol) {
            display.Removed(DisplayColOf(dataCol));
            data.Removed(dataCol);
            DeleteColAt(dataCol, parkAt--);
        }
        ApplyColCount(ColCount() - 1 - (last - first + 1));
        RefreshTopLeft(false);
        GotoAfterColDelete(data.gone, display.position, data.position, currentDataRow);
        SizeDropDown(false);
    }
    UpdateScrollBars();
    ShowCellEditor();
}

void TtsBaseGrid::DeleteRows(int first, int last)
{
    DeleteRowRange(first, last);
    UpdateScrollBars();
    FinishLayoutChange();
}

void TtsBaseGrid::DeleteRowRange(int first, int last)
{
    if (!ClampRange(first, last, Rows()))
        return;
    const int currentDataCol = CurrentDataCol();
    const bool wasInsertRow = IsNewInsertRow(Row());
    Tracked display{Row()};
    Tracked data{wasInsertRow ? -1 : CurrentDataRow()};
    if (data.position >= first && data.position <= last && !CheckEndEdit(currentDataCol, 0, false))
        return;
    if (CellEditorShown())
        HideCellEditor();
    const LayoutLock lock(*this);
    const int ownCount = Rows();
    int parkAt = RowCount() - 1;
    for (int dataRow = last; dataRow >= first; --dataRow) {
        display.Removed(DisplayRowOf(dataRow));
        data.Removed(dataRow);
        DeleteRowAt(dataRow, parkAt--);
    }
    if (last == ownCount && gridMode_ == gmEditInsert) {
        insertRowCount_ = 1;
        ClearInsertRowEdit();
    }
    ApplyRowCount(ownCount - (last - first + 1));
    RefreshTopLeft(false);
    GotoAfterRowDelete(data.gone, display.position, currentDataCol, data.position, wasInsertRow);
    SizeDropDown(false);
}

void TtsBaseGrid::DeleteSelectedCols()
{
    if (colSelection_.Count() == 0)
        return;
    const int currentDataRow = CurrentDataRow();
    Tracked display{Col()};
    Tracked data{CurrentDataCol()};
    {
        const LayoutLock lock(*this);
        const int ownCount = ColCount() - 1;
        int parkAt = ColCount() - 1;
        int deleted = 0;
        // The selection below a column stays as it is while the column goes.
        for (int shown = colSelection_.Last(); shown > 0;) {
            const int next = colSelection_.PrevSelected(shown);
            const int dataCol = DataColOf(shown);
            display.Removed(shown);
            data.Removed(dataCol);
            DeleteColAt(dataCol, parkAt--);
            ++deleted;
            shown = next;
        }
        ApplyColCount(ownCount - deleted);
        RefreshTopLeft(false);
        GotoAfterColDelete(display.gone, display.position, data.position, currentDataRow);
        SizeDropDown(false);
    }
    FinishLayoutChange();
}

void TtsBaseGrid::DeleteSelectedRows()
{
    if (rowSelection_.Count() == 0)
        return;
    int shown = rowSelection_.Last();
    if (shown > Rows())
        shown = rowSelection_.PrevSelected(shown);
    if (shown <= 0)
        return;
    const int currentDataCol = CurrentDataCol();
    const bool wasInsertRow = IsNewInsertRow(Row());
    Tracked display{Row()};
    Tracked data{wasInsertRow ? -1 : CurrentDataRow()};
    {
        const LayoutLock lock(*this);
        const int ownCount = Rows();
        const bool lastRowDeleted = shown == ownCount;
        int parkAt = RowCount() - 1;
        int deleted = 0;
        while (shown > 0) {
            const int next = rowSelection_.PrevSelected(shown);
            const int dataRow = DataRowOf(shown);
            display.Removed(shown);
            data.Removed(dataRow);
            DeleteRowAt(dataRow, parkAt--);
            ++deleted;
            shown = next;
        }
        if (lastRowDeleted && gridMode_ == gmEditInsert) {
            insertRowCount_ = 1;
            ClearInsertRowEdit();
        }
        ApplyRowCount(ownCount - deleted);
        RefreshTopLeft(false);
        int target = display.position;
        if (display.gone && IsNewInsertRow(target))
            --target;
        GotoAfterRowDelete(display.gone, target, currentDataCol, data.position, wasInsertRow);
        SizeDropDown(false);
        RefreshTopLeft(true);
    }
    FinishLayoutChange();
}

}  // namespace grid
