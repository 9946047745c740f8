// The two numberings of columns and rows: the data number that addresses
// properties, values and events, and the display position where it is drawn.
// The row bar and the heading are both 0 and never move.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"

namespace grid {

namespace {

int MapAt(const std::vector<int>& map, int index, int low)
{
    return index >= low && index < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(index)] : -1;
}

}  // namespace

int TtsBaseGrid::DataColnr(int displayCol) const { return MapAt(displayColMap_, displayCol, 0); }

int TtsBaseGrid::DataColOf(int displayCol) const { return MapAt(displayColMap_, displayCol, 1); }

int TtsBaseGrid::DataRownr(int displayRow) const { return MapAt(displayRowMap_, displayRow, 0); }

int TtsBaseGrid::DataRowOf(int displayRow) const { return MapAt(displayRowMap_, displayRow, 1); }

bool TtsBaseGrid::AnyColMoved() const
{
    for (int d = 1; d <= Cols(); ++d)
        if (DataColOf(d) != d)
            return true;
    return false;
}

bool TtsBaseGrid::AnyRowMoved() const
{
    for (int d = 1; d <= Rows(); ++d)
        if (DataRowOf(d) != d)
            return true;
    return false;
}

void TtsBaseGrid::SetColMapEntry(int displayCol, int dataCol)
{
    if (displayCol >= 1 && displayCol < ColCount())
        displayColMap_[static_cast<std::size_t>(displayCol)] = dataCol;
}

void TtsBaseGrid::SetRowMapEntry(int displayRow, int dataRow)
{
    if (displayRow >= 1 && displayRow < RowCount())
        displayRowMap_[static_cast<std::size_t>(displayRow)] = dataRow;
}

int TtsBaseGrid::GetColDisplayCol(int dataCol) const
{
    return dataCol >= 0 && dataCol < ColCount() ? cols_->Item(dataCol)->DisplayCol() : 0;
}

void TtsBaseGrid::SetColDisplayCol(int dataCol, int displayCol)
{
    if (dataCol >= 1 && dataCol < ColCount())
        cols_->Item(dataCol)->SetDisplayCol(displayCol);
}

int TtsBaseGrid::DisplayColOf(int dataCol) const
{
    return dataCol >= 1 && dataCol < ColCount() ? cols_->Item(dataCol)->DisplayCol() : -1;
}

int TtsBaseGrid::GetRowDisplayRow(int dataRow) const
{
    return dataRow >= 0 && dataRow < RowCount() ? rows_->GetDisplayRow(dataRow) : 0;
}

int TtsBaseGrid::DisplayRowOf(int dataRow) const
{
    return dataRow >= 1 && dataRow < RowCount() ? rows_->GetDisplayRow(dataRow) : -1;
}

void TtsBaseGrid::SetRowDisplayRow(int dataRow, int displayRow)
{
    if (dataRow < 1 || dataRow > Rows() || displayRow < 1 || displayRow > Rows())
        return;
    const int from = rows_->GetDisplayRow(dataRow);
    if (from == displayRow)
        return;
    MoveDisplayRow(from, displayRow);
    MoveVisibleRow(from, displayRow);
    MoveRowHeight(from, displayRow);
    MoveRowSelection(from, displayRow);
    MoveCurrentRow(from, displayRow);
    DoRowMoved(displayRow, 1, false);
    Invalidate();
    UpdateScrollBars();
    RefreshTopLeft(false);
    RefreshEditor();
}

// The map and the objects' positions alone: the visible list, the sizes, the
// selection and the current cell each have their own step, so that a block
// move can run each once per placement.
void TtsBaseGrid::MoveDisplayCol(int from, int to)
{
    if (from == to || from < 1 || to < 1 || from >= ColCount() || to >= ColCount())
        return;
    const auto map = [this](int displayCol) -> int& { return displayColMap_[static_cast<std::size_t>(displayCol)]; };
    const int moved = map(from);
    const int step = from < to ? 1 : -1;
    for (int d = from; d != to; d += step) {
        map(d) = map(d + step);
        cols_->Item(map(d))->displayCol_ = d;
    }
    map(to) = moved;
    cols_->Item(moved)->displayCol_ = to;
}

void TtsBaseGrid::MoveDisplayRow(int from, int to)
{
    if (from == to || from < 1 || to < 1 || from >= RowCount() || to >= RowCount())
        return;
    rows_->CreateRowMap();
    const auto map = [this](int displayRow) -> int& { return displayRowMap_[static_cast<std::size_t>(displayRow)]; };
    const int moved = map(from);
    const int step = from < to ? 1 : -1;
    for (int d = from; d != to; d += step) {
        map(d) = map(d + step);
        rows_->SetDisplayRow(map(d), d);
    }
    map(to) = moved;
    rows_->SetDisplayRow(moved, to);
}

// Row flags.

void TtsBaseGrid::SetRowChanged(int dataRow, bool changed)
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    rowChanged_[static_cast<std::size_t>(dataRow)] = changed;
    if (!changed && dataRow == CurrentDataRow()) {
        currentRowPending_ = false;
        InvalidateOneCell(0, DisplayRowOf(dataRow));
    }
}

bool TtsBaseGrid::GetRowChanged(int dataRow) const
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    return rowChanged_[static_cast<std::size_t>(dataRow)] || (dataRow == CurrentDataRow() && currentRowPending_);
}

bool TtsBaseGrid::RowChangedBit(int dataRow) const
{
    return dataRow >= 1 && dataRow < RowCount() && rowChanged_[static_cast<std::size_t>(dataRow)];
}

void TtsBaseGrid::SetRowSelected(int dataRow, bool selected)
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    if (selected == GetRowSelected(dataRow))
        return;
    const int displayRow = DisplayRowOf(dataRow);
    SelectRows(displayRow, displayRow, selected);
}

bool TtsBaseGrid::GetRowSelectedChecked(int dataRow) const
{
    CheckIndex(ikRow, dataRow, 1, Rows());
    return GetRowSelected(dataRow);
}

bool TtsBaseGrid::GetRowSelected(int dataRow) const
{
    return dataRow >= 1 && dataRow < RowCount() && rowSelection_.IsSelected(DisplayRowOf(dataRow));
}

bool TtsBaseGrid::CurrentRowSelected() const { return GetRowSelected(CurrentDataRow()); }

bool TtsBaseGrid::RememberedRowSelected() const { return CurrentRowSelected(); }

void TtsBaseGrid::MarkCurrentRowSelected() { rowSelection_.Include(Row()); }

void TtsBaseGrid::CreateRowCombo(int dataRow)
{
    CheckIndex(ikRow, dataRow, 0, RowCount() - 1);
    rows_->EnsureRow(dataRow).CreateCombo();
}

}  // namespace grid
