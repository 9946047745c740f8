// Taking one data column (row) out of the grid's bookkeeping: its cell
// properties go, every later column's (row's) properties, lists, map entries,
// sizes and selection move one place down, and its object waits at the last
// position until the count is cut.
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "grid/support/sets/SetTree.h"

namespace grid {

namespace {

// The members of an index set, in ascending order.
std::vector<int> Members(const TtsIntegerSet* set)
{
    std::vector<int> values;
    if (set == nullptr)
        return values;
    const auto list = set->ToList();
    for (int i = 1; i <= list->Count(); ++i)
        values.push_back(*static_cast<const std::int32_t*>(list->Get(i)));
    return values;
}

void ReplaceMember(TtsIntegerSetList& list, int index, int from, int to)
{
    if (index < 0 || index >= list.Count() || list.GetSet(index) == nullptr)
        return;
    list.GetSet(index)->Remove(from);
    list.GetSet(index)->Add(to);
}

// Moves the index set of position from to position to (which has none).
void MoveSet(TtsIntegerSetList& list, int from, int to)
{
    const std::vector<int> values = Members(list.GetSet(from));
    list.PutSet(from, nullptr);
    if (values.empty())
        return;
    auto set = std::make_unique<TtsIntegerSet>();
    for (const int value : values)
        set->Add(value);
    list.PutSet(to, std::move(set));
}

// Drops value from an integer list and numbers the larger ones one lower.
void RemoveAndShift(TtsIntegerList& list, int value)
{
    list.Remove(value);
    for (int i = 0; i < list.Count(); ++i)
        if (list.Get(i) > value)
            list.Put(i, list.Get(i) - 1);
}

}  // namespace

void TtsBaseGrid::ClearColCellProps(int dataCol)
{
    if (dataCol >= cellIndexByCol_.Count())
        return;
    for (const int dataRow : Members(cellIndexByCol_.GetSet(dataCol))) {
        selectedCells_.RemoveCoord(dataCol, dataRow);
        if (auto* cell = cellProps_->Find({plat::Variant(dataCol), plat::Variant(dataRow)}))
            cellProps_->RemoveElement(static_cast<TtsCustomPropElement*>(cell));
    }
    cellIndexByCol_.PutSet(dataCol, nullptr);
}

void TtsBaseGrid::ClearRowCellProps(int dataRow)
{
    if (dataRow >= cellIndexByRow_.Count())
        return;
    for (const int dataCol : Members(cellIndexByRow_.GetSet(dataRow))) {
        selectedCells_.RemoveCoord(dataCol, dataRow);
        if (auto* cell = cellProps_->Find({plat::Variant(dataCol), plat::Variant(dataRow)}))
            cellProps_->RemoveElement(static_cast<TtsCustomPropElement*>(cell));
    }
    cellIndexByRow_.PutSet(dataRow, nullptr);
}

// The records of the later columns take the number one lower. Their order in
// the set stays, since the column that went left a gap: they are renumbered in place.
void TtsBaseGrid::ShiftColCellProps(int dataCol, int last)
{
    for (int c = dataCol + 1; c <= last && c < cellIndexByCol_.Count(); ++c) {
        for (const int dataRow : Members(cellIndexByCol_.GetSet(c))) {
            if (auto* cell = cellProps_->Find({plat::Variant(c), plat::Variant(dataRow)}))
                static_cast<TtsCellElement*>(cell)->SetKey(c - 1, dataRow);
            ReplaceMember(cellIndexByRow_, dataRow, c, c - 1);
        }
        MoveSet(cellIndexByCol_, c, c - 1);
    }
    InvalidateCellCache();
}

void TtsBaseGrid::ShiftRowCellProps(int dataRow, int last)
{
    for (int r = dataRow + 1; r <= last && r < cellIndexByRow_.Count(); ++r) {
        for (const int dataCol : Members(cellIndexByRow_.GetSet(r))) {
            if (auto* cell = cellProps_->Find({plat::Variant(dataCol), plat::Variant(r)}))
                static_cast<TtsCellElement*>(cell)->SetKey(dataCol, r - 1);
            ReplaceMember(cellIndexByCol_, dataCol, r, r - 1);
        }
        MoveSet(cellIndexByRow_, r, r - 1);
    }
    InvalidateCellCache();
}

void TtsBaseGrid::ShiftColLists(int dataCol)
{
    RemoveAndShift(selectedColList_, dataCol);
    int index = 0;
    int col = 0;
    int row = 0;
    while (selectedCells_.NextCoord(index, col, row))
        if (col > dataCol)
            selectedCells_.PutCoord(index - 2, col - 1, row);
}

void TtsBaseGrid::ShiftRowLists(int dataRow)
{
    RemoveAndShift(selectedRowList_, dataRow);
    int index = 0;
    int col = 0;
    int row = 0;
    while (selectedCells_.NextCoord(index, col, row))
        if (row > dataRow)
            selectedCells_.PutCoord(index - 2, col, row - 1);
}

// Painting only the part right of (below) the position is an optimisation;
// the whole grid shows the same.
void TtsBaseGrid::InvalidateFromCol(int) { Invalidate(); }

void TtsBaseGrid::InvalidateFromRow(int) { Invalidate(); }

void TtsBaseGrid::ShiftColOut(int dataCol, int last)
{
    const int shown = cols_->Item(dataCol)->DisplayCol();
    colSelection_.Exclude(shown);
    CellRangeColDeleted(shown);
    ClearColCellProps(dataCol);
    ShiftColLists(dataCol);
    ShiftColCellProps(dataCol, last);
    if (visibleCols_->Explicit())
        visibleCols_->MoveItem(shown, last);
    if (currentCell_ && !currentCell_->IsEmpty()) {
        const int pending = currentCell_->EditDataCol();
        if (pending == dataCol)
            ResetCurrentCell();
        else if (pending > dataCol)
            SetCurrentCellPos(pending - 1, currentCell_->EditDataRow());
    }
    {
        const FlagGuard setting(settingColWidth_);
        for (int d = shown + 1; d <= last; ++d) {
            SetColWidths(d - 1, GetColWidths(d));
            cols_->Item(DataColnr(d))->displayCol_ = d - 1;
            displayColMap_[static_cast<std::size_t>(d - 1)] = DataColnr(d);
            colSelection_.Move(d, d - 1);
        }
    }
    std::unique_ptr<TtsCol> removed = cols_->TakeCol(dataCol);
    cols_->MoveRange(dataCol + 1, dataCol, last - dataCol);
    const FlagGuard setting(settingColWidth_);
    for (int c = dataCol; c < last; ++c) {
        TtsCol& col = *cols_->Item(c);
        const int d = col.DisplayCol();
        --displayColMap_[static_cast<std::size_t>(d)];
        if (col.Visible() && GetColWidths(d) == 0)
            SetColWidths(d, col.Width());
        else if (!col.Visible() && GetColWidths(d) != 0)
            SetColWidths(d, 0);
    }
    removed->displayCol_ = last;
    cols_->PutCol(last, std::move(removed));
    displayColMap_[static_cast<std::size_t>(last)] = last;
    ++shiftedOutCols_;
}

void TtsBaseGrid::ShiftRowOut(int dataRow, int last)
{
    const int shown = rows_->GetDisplayRow(dataRow);
    rowSelection_.Exclude(shown);
    CellRangeRowDeleted(shown);
    ClearRowCellProps(dataRow);
    ShiftRowLists(dataRow);
    ShiftRowCellProps(dataRow, last);
    if (visibleRows_->Explicit())
        visibleRows_->MoveItem(shown, last);
    if (currentCell_ && !currentCell_->IsEmpty()) {
        const int pending = currentCell_->EditDataRow();
        if (pending == dataRow)
            ResetCurrentCell();
        else if (pending > dataRow)
            SetCurrentCellPos(currentCell_->EditDataCol(), pending - 1);
    }
    {
        const FlagGuard setting(settingRowHeight_);
        for (int d = shown + 1; d <= last; ++d) {
            SetRowHeights(d - 1, GetRowHeights(d));
            rows_->SetDisplayRow(DataRownr(d), d - 1);
            displayRowMap_[static_cast<std::size_t>(d - 1)] = DataRownr(d);
            rowSelection_.Move(d, d - 1);
        }
    }
    std::unique_ptr<TtsRow> removed = rows_->TakeRow(dataRow);
    const int removedId = rows_->GetRowId(dataRow);
    rows_->MoveRange(dataRow + 1, dataRow, last - dataRow);
    const FlagGuard setting(settingRowHeight_);
    for (int r = dataRow; r < last; ++r) {
        const int d = rows_->GetDisplayRow(r);
        --displayRowMap_[static_cast<std::size_t>(d)];
        rowChanged_[static_cast<std::size_t>(r)] = rowChanged_[static_cast<std::size_t>(r + 1)];
        const bool visible = GetRowVisible(r);
        if (visible && GetRowHeights(d) == 0)
            SetRowHeights(d, rows_->GetRowHeight(r));
        else if (!visible && GetRowHeights(d) != 0)
            SetRowHeights(d, 0);
    }
    rows_->PutRow(last, std::move(removed));
    rows_->SetRowId(last, removedId);
    rows_->SetDisplayRow(last, last);
    displayRowMap_[static_cast<std::size_t>(last)] = last;
    rowChanged_[static_cast<std::size_t>(last)] = false;
    ++shiftedOutRows_;
}

}  // namespace grid
