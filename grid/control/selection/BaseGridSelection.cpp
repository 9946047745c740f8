// The grid's selection state and the moves of its current cell.
//
// Rows and columns are selected by display position in two bit sets; the grid
// status names the kind of selection present, and the primitives keep it: the
// first element added to an empty grid status sets it, the last one removed
// clears it. The primitives neither repaint nor report: the operations built on
// them repaint what changes at once and report each kind once at their end
// (MarkSelectChanged while working, FlushSelectChanged when done).
#include <algorithm>
#include <functional>
#include <utility>

#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"

namespace grid {

namespace {

// Orders a range and cuts it to 1..last; false when nothing of it is left.
bool CutRange(int& from, int& to, int last)
{
    if (to < from)
        std::swap(from, to);
    to = std::min(to, last);
    from = std::max(from, 1);
    return to >= 1 && from <= to;
}

using Visible = std::function<bool(int)>;

// The status after a change of the selection of kind: the first element sets
// it from grNormal, the last one gone returns it there.
void FollowStatus(const TtsSelection& selection, TtsGridStatus kind, TtsGridStatus& status)
{
    if (selection.Count() == 0 && status == kind)
        status = grNormal;
    else if (selection.Count() > 0 && status == grNormal)
        status = kind;
}

// Each primitive answers whether it acted, so that the caller marks its kind.
bool AddRange(TtsSelection& selection, int from, int to, int last, TtsGridStatus kind, TtsGridStatus& status,
              const Visible& visible)
{
    if (!CutRange(from, to, last))
        return false;
    for (int d = from; d <= to; ++d)
        if (!selection.IsSelected(d) && visible(d))
            selection.Include(d);
    FollowStatus(selection, kind, status);
    return true;
}

bool RemoveRange(TtsSelection& selection, int from, int to, int last, TtsGridStatus kind, TtsGridStatus& status)
{
    if (selection.Count() == 0 || !CutRange(from, to, last))
        return false;
    // A selection wholly inside the range goes at once, without a scan.
    if (selection.First() >= from && selection.Last() <= to) {
        selection.Clear();
    } else {
        for (int d = from; d <= to; ++d)
            selection.Exclude(d);
    }
    FollowStatus(selection, kind, status);
    return true;
}

bool ToggleRange(TtsSelection& selection, int from, int to, int last, TtsGridStatus kind, TtsGridStatus& status,
                 const Visible& visible)
{
    if (selection.Count() == 0)
        return AddRange(selection, from, to, last, kind, status, visible);
    if (!CutRange(from, to, last))
        return false;
    for (int d = from; d <= to; ++d) {
        if (!visible(d))
            continue;
        if (selection.IsSelected(d))
            selection.Exclude(d);
        else
            selection.Include(d);
    }
    FollowStatus(selection, kind, status);
    return true;
}

}  // namespace

// Row primitives.

void TtsBaseGrid::AddRowsToSelection(int from, int to)
{
    if (AddRange(rowSelection_, from, to, RowCount() - 1, grRowSelect, gridStatus_,
                 [this](int d) { return GetRowVisible(DataRowOf(d)); }))
        MarkSelectChanged(stRowSelect);
}

void TtsBaseGrid::RemoveRowsFromSelection(int from, int to)
{
    if (RemoveRange(rowSelection_, from, to, RowCount() - 1, grRowSelect, gridStatus_))
        MarkSelectChanged(stRowSelect);
}

void TtsBaseGrid::ClearRowSelection() { RemoveRowsFromSelection(1, RowCount() - 1); }

void TtsBaseGrid::SetRowSelectionTo(int from, int to)
{
    ClearRowSelection();
    AddRowsToSelection(from, to);
}

void TtsBaseGrid::ToggleRowRangeSelection(int from, int to)
{
    // Up to the last data row: the insert row is never selected.
    if (ToggleRange(rowSelection_, from, to, Rows(), grRowSelect, gridStatus_,
                    [this](int d) { return GetRowVisible(DataRowOf(d)); }))
        MarkSelectChanged(stRowSelect);
}

// Column primitives.

void TtsBaseGrid::AddColsToSelection(int from, int to)
{
    if (AddRange(colSelection_, from, to, ColCount() - 1, grColSelect, gridStatus_,
                 [this](int d) { return GridCols().Item(DataColOf(d))->Visible(); }))
        MarkSelectChanged(stColSelect);
}

void TtsBaseGrid::RemoveColsFromSelection(int from, int to)
{
    if (RemoveRange(colSelection_, from, to, ColCount() - 1, grColSelect, gridStatus_))
        MarkSelectChanged(stColSelect);
}

void TtsBaseGrid::ClearColSelection() { RemoveColsFromSelection(1, ColCount() - 1); }

void TtsBaseGrid::SetColSelectionTo(int from, int to)
{
    ClearColSelection();
    AddColsToSelection(from, to);
}

void TtsBaseGrid::ToggleColRangeSelection(int from, int to)
{
    if (ToggleRange(colSelection_, from, to, ColCount() - 1, grColSelect, gridStatus_,
                    [this](int d) { return GridCols().Item(DataColOf(d))->Visible(); }))
        MarkSelectChanged(stColSelect);
}

// Change reports.

void TtsBaseGrid::MarkSelectChanged(TtsSelectType kind) { selectChanged_[kind] = true; }

bool TtsBaseGrid::SelectChangedMarked(TtsSelectType kind) const { return selectChanged_[kind]; }

void TtsBaseGrid::FlushSelectChanged(bool byUser)
{
    for (const TtsSelectType kind : {stRowSelect, stColSelect, stCellSelect}) {
        if (!selectChanged_[kind])
            continue;
        selectChanged_[kind] = false;
        DoSelectChanged(kind, byUser);
    }
}

// The current cell.

void TtsBaseGrid::StoreCurrentCell(int displayCol, int displayRow)
{
    prevCol_ = Col();
    prevRow_ = Row();
    MoveCurrent(displayCol, displayRow, true, false);
    storedDataCol_ = CurrentDataCol();
    storedDataRow_ = CurrentDataRow();
}

void TtsBaseGrid::SetCurrentCell(int displayCol, int displayRow, bool repaint, bool /*flag*/)
{
    const int oldDataCol = storedDataCol_;
    const int oldDataRow = storedDataRow_;
    StoreCurrentCell(displayCol, displayRow);
    // The cell kept may be one the current cell left by another road (a cut of
    // the rows takes it up); a value the editor holds for the cell arrived at
    // is still that cell's own.
    if ((storedDataCol_ != oldDataCol || storedDataRow_ != oldDataRow) &&
        !CurrentCell().IsEditValueAt(storedDataCol_, storedDataRow_)) {
        // What was typed belongs to the cell left.
        ResetCurrentCellEditor();
        SetEditing(alwaysShowEditor_, false, editorSelectMode_);
    }
    CheckInsertRow(repaint);
}

void TtsBaseGrid::MoveCurrentCell(int displayCol, int displayRow, bool repaint, bool flag)
{
    const AtExit indicator([this] { DrawRowIndicator(Row()); });
    SetCurrentCell(displayCol, displayRow, repaint, flag);
}

void TtsBaseGrid::MoveCurrentCellTo(int dataCol, int dataRow)
{
    const int displayCol = DisplayColOf(dataCol);
    const int displayRow = DisplayRowOf(dataRow);
    if (displayCol == Col() && displayRow == Row())
        return;
    if (displayRow == Row()) {
        SetCurrentCell(displayCol, displayRow, true, false);
        return;
    }
    const int oldRow = Row();
    if (IsListBoxSingle() && rowSelection_.IsSelected(oldRow)) {
        PaintRowNow(oldRow, false, nullptr);
        RemoveRowsFromSelection(oldRow, oldRow);
    }
    DrawRowBarCell(oldRow);
    SetCurrentCell(displayCol, displayRow, true, false);
    if (rowSelection_.IsSelected(Row()))
        DrawRowIndicatorSelected(Row());
    else
        DrawRowIndicator(Row());
}

void TtsBaseGrid::SetCurrentCellDisplay(int displayCol, int displayRow)
{
    // Only a data cell can be current.
    if (displayCol < 1 || displayCol >= ColCount() || displayRow < 1 || displayRow >= RowCount())
        return;
    if (displayCol == Col() && displayRow == Row())
        return;
    const int dataCol = DataColOf(displayCol);
    const int dataRow = DataRowOf(displayRow);
    if (!CheckEndEdit(dataCol, dataRow, false))
        return;
    HideCellEditor();
    HideFocus();
    MoveCurrentCellTo(dataCol, dataRow);
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
}

}  // namespace grid
