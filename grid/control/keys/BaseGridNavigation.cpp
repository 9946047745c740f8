// Where the current cell may go and how it gets there by keyboard.
//
// A cell takes the current cell when its column and its row are visible, at
// least a pixel wide (high), and,
// while read-only cells are skipped, neither is read-only; a list box only
// stands on rows whose cells may be selected. Every move of the key map asks
// the edit of the cell left first (CheckEndEdit), then places the view by a
// placement kind, moves the current cell and ends with the change notices;
// the Goto operations are the program's corrections after counts or maps
// changed and ask nothing.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"

namespace grid {

// --- what may take the current cell ---------------------------------------------

bool TtsBaseGrid::ShownCol(int displayCol) const
{
    if (displayCol < 1 || displayCol >= ColCount())
        return false;
    bool found = false;
    VisibleCols().Find(displayCol, found);
    // A column of width 0 is as hidden to a person: a current cell there
    // would take keys and change a value no one sees.
    return found && GridCols().Item(DataColOf(displayCol))->Visible() && GetColWidths(displayCol) > 0;
}

bool TtsBaseGrid::ShownRow(int displayRow) const
{
    if (displayRow < 1 || displayRow >= RowCount())
        return false;
    bool found = false;
    VisibleRows().Find(displayRow, found);
    return found && (IsNewInsertRow(displayRow) || GetRowVisible(DataRowOf(displayRow))) &&
           GetRowHeights(displayRow) > 0;
}

bool TtsBaseGrid::IsSelectableCell(int displayCol, int displayRow) const
{
    if (selectFixed_)
        return true;
    const bool fixedCol = displayCol >= 1 && displayCol < FixedCols();
    const bool fixedRow = displayRow >= 1 && displayRow < FixedRows();
    return !fixedCol && !fixedRow;
}

bool TtsBaseGrid::FocusableColFor(int displayCol, bool selectableOnly, bool skipReadOnly) const
{
    if (!ShownCol(displayCol))
        return false;
    if (skipReadOnly && GridCols().Item(DataColOf(displayCol))->GetReadOnly())
        return false;
    if (selectableOnly || gridMode_ == gmListBox)
        return IsSelectableCell(displayCol, -1);
    return true;
}

bool TtsBaseGrid::FocusableRowFor(int displayRow, bool selectableOnly, bool skipReadOnly) const
{
    if (!ShownRow(displayRow))
        return false;
    if (skipReadOnly && !IsNewInsertRow(displayRow) && GetRowReadOnly(DataRowOf(displayRow)))
        return false;
    if (selectableOnly || gridMode_ == gmListBox)
        return IsSelectableCell(-1, displayRow);
    return true;
}

bool TtsBaseGrid::FocusableCol(int displayCol) const { return FocusableColFor(displayCol, false, SkipReadOnlyActive()); }

bool TtsBaseGrid::FocusableRow(int displayRow) const { return FocusableRowFor(displayRow, false, SkipReadOnlyActive()); }

bool TtsBaseGrid::CellFocusable(int dataCol, int dataRow)
{
    const int displayCol = DisplayColOf(dataCol);
    const int displayRow = DisplayRowOf(dataRow);
    if (!ShownCol(displayCol) || !ShownRow(displayRow))
        return false;
    if (InDesignMode() && storeData_)
        return true;
    return !CellIsReadOnly(dataCol, dataRow);
}

bool TtsBaseGrid::CellTakesFocus(int displayCol, int displayRow)
{
    if (!SkipReadOnlyActive())
        return ShownCol(displayCol) && ShownRow(displayRow);
    if (IsNewInsertRow(displayRow))
        return FocusableColFor(displayCol, false, true);
    return CellFocusable(DataColOf(displayCol), DataRowOf(displayRow));
}

namespace {

// The first position from `from` towards `to` (both included) that passes; -1 for none.
template <class Pass>
int FirstPassing(int from, int to, Pass pass)
{
    const int step = from <= to ? 1 : -1;
    for (int d = from; d != to + step; d += step)
        if (pass(d))
            return d;
    return -1;
}

}  // namespace

int TtsBaseGrid::NextFocusableCol(int after, bool selectableOnly, bool skipReadOnly) const
{
    const int from = std::max(after + 1, 1);
    if (from >= ColCount())
        return -1;
    return FirstPassing(from, ColCount() - 1, [&](int d) { return FocusableColFor(d, selectableOnly, skipReadOnly); });
}

int TtsBaseGrid::PrevFocusableCol(int before, bool selectableOnly, bool skipReadOnly) const
{
    const int from = std::min(before, ColCount()) - 1;
    if (from < 1)
        return -1;
    return FirstPassing(from, 1, [&](int d) { return FocusableColFor(d, selectableOnly, skipReadOnly); });
}

int TtsBaseGrid::NextFocusableRow(int after, bool selectableOnly, bool skipReadOnly, bool withInsertRow) const
{
    const int end = withInsertRow ? RowCount() : RowCount() - insertRowCount_;
    const int from = std::max(after + 1, 1);
    if (from >= end)
        return -1;
    return FirstPassing(from, end - 1, [&](int d) { return FocusableRowFor(d, selectableOnly, skipReadOnly); });
}

int TtsBaseGrid::PrevFocusableRow(int before, bool selectableOnly, bool skipReadOnly) const
{
    const int from = std::min(before, RowCount()) - 1;
    if (from < 1)
        return -1;
    return FirstPassing(from, 1, [&](int d) { return FocusableRowFor(d, selectableOnly, skipReadOnly); });
}

int TtsBaseGrid::LastFocusableDataRow() const
{
    const bool skip = SkipReadOnlyActive();
    const int last = PrevFocusableRow(RowCount() - insertRowCount_, false, skip);
    if (last >= 0 || insertRowCount_ == 0)
        return last;
    return FocusableRowFor(RowCount() - 1, false, skip) ? RowCount() - 1 : -1;
}

// --- the program's corrections -------------------------------------------------------

void TtsBaseGrid::GotoCol(int displayCol, bool hideFocus, bool selectableOnly, bool skipReadOnly)
{
    int target = NextFocusableCol(std::max(displayCol, 1) - 1, selectableOnly, skipReadOnly);
    if (target < 0)
        target = PrevFocusableCol(displayCol, selectableOnly, skipReadOnly);
    if (target < 0)
        target = NextFocusableCol(0, selectableOnly, skipReadOnly);
    if (target < 0 || target > Cols())
        return;
    if (DataColOf(target) == CurrentDataCol() && target == Col())
        return;
    HideCellEditor();
    if (hideFocus)
        HideFocus();
    SetCurrentCell(target, std::max(Row(), 1) < RowCount() ? std::max(Row(), 1) : Row(), true, false);
    // The editor comes back for the cell reached, as after a move to another
    // row: left hidden, it kept the in-cell control of the cell left until the
    // next paint, and a key before that (a date picked, a list entry taken)
    // went through that control, a check box giving a date cell its state.
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
}

void TtsBaseGrid::GotoRow(int displayRow, bool hideFocus, bool selectableOnly, bool skipReadOnly)
{
    int target = NextFocusableRow(std::max(displayRow, 1) - 1, selectableOnly, skipReadOnly, true);
    // The insert row is no place to land on from elsewhere.
    if (target >= 0 && IsNewInsertRow(target)) {
        const int before = PrevFocusableRow(target, selectableOnly, skipReadOnly);
        if (before >= 0)
            target = before;
    }
    if (target < 0)
        target = PrevFocusableRow(displayRow, selectableOnly, skipReadOnly);
    if (target < 0)
        return;
    target = std::min(target, std::max(Rows(), 1));
    if (target != Row()) {
        HideCellEditor();
        if (hideFocus)
            HideFocus();
        const int oldRow = Row();
        SetCurrentCell(std::max(Col(), 1) < ColCount() ? std::max(Col(), 1) : Col(), target, true, false);
        DrawRowBarCell(oldRow);
        DrawRowIndicator(Row());
    }
    ResetCurrentCell();
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
}

void TtsBaseGrid::ValidateCurrentCell()
{
    GotoCol(Col(), false, IsListBoxSingle(), SkipReadOnlyActive());
    GotoRow(Row(), false, IsListBoxSingle(), SkipReadOnlyActive());
}

void TtsBaseGrid::GotoDataCell(int dataCol, int dataRow)
{
    const int displayCol = dataCol >= 1 && dataCol < ColCount() ? DisplayColOf(dataCol) : -1;
    const int displayRow = IsNewInsertRow(dataRow) ? dataRow : (dataRow >= 1 ? DisplayRowOf(dataRow) : -1);
    if (displayCol < 1 || displayRow < 1 || displayCol >= ColCount() || displayRow >= RowCount())
        return;
    if (displayCol == Col() && displayRow == Row()) {
        // The maps moved other data under the current position.
        storedDataCol_ = CurrentDataCol();
        storedDataRow_ = CurrentDataRow();
        CurrentCellChanged();
        return;
    }
    // The current cell's own data renumbered by a deletion is the same cell:
    // what was typed in it stays.
    if (CurrentCell().IsEditValueAt(dataCol, dataRow)) {
        storedDataCol_ = dataCol;
        storedDataRow_ = dataRow;
    }
    HideCellEditor();
    SetCurrentCell(displayCol, displayRow, true, false);
    ShowCellEditor();
    CurrentCellChanged();
}

// --- the view ---------------------------------------------------------------------------

// A cell beyond the last visible row (column) can only be left by scrolling,
// which needs a scrollable row (column) in the window, be it only in part.
bool TtsBaseGrid::CanLeaveCell(int displayCol, int displayRow)
{
    if (!HandleAllocated())
        return true;
    auto scrollableShown = [this](bool rows) {
        const int first = rows ? TopRow() : LeftCol();
        if (first < (rows ? FixedRows() : FixedCols()) || !(rows ? ShownRow(first) : ShownCol(first)))
            return false;
        const int edge = rows ? RowTop(first) : ColLeft(first);
        return edge >= 0 && edge < (rows ? ClientHeight() : ClientWidth());
    };
    if (displayRow > LastVisibleRow() && !scrollableShown(true))
        return false;
    return gridMode_ == gmListBox || displayCol <= LastVisibleCol() || scrollableShown(false);
}

int TtsBaseGrid::FirstShowingLast(bool rows, int d) const
{
    const TtsVisibleItems& items = rows ? VisibleRows() : VisibleCols();
    const int fixed = rows ? FixedRows() : FixedCols();
    const int client = rows ? ClientHeight() : ClientWidth();
    const int line = rows ? HorzLineWidth() : VertLineWidth();
    auto size = [&](int at) { return rows ? GetRowHeights(at) : GetColWidths(at); };
    int x = (rows ? FixedAreaHeight() : FixedAreaWidth()) - line + size(d);
    int first = d;
    bool found = false;
    for (int pos = items.Find(d, found) - 1; pos >= 1; --pos) {
        const int prev = items.Get(pos);
        if (prev < fixed || x + size(prev) > client)
            break;
        x += size(prev);
        first = prev;
    }
    return first;
}

void TtsBaseGrid::ScrollCurrentCellIntoView(bool horizontal, bool vertical)
{
    int left = LeftCol();
    int top = TopRow();
    if (horizontal && Col() >= FixedCols()) {
        if (Col() < LeftCol())
            left = Col();
        else if (Col() > LeftCol() + std::max(FullColsFromLeft(), 1) - 1)
            left = FirstShowingLast(false, Col());
    }
    if (vertical && Row() >= FixedRows()) {
        if (Row() < TopRow())
            top = Row();
        else if (Row() > TopRow() + std::max(FullRowsFromTop(), 1) - 1)
            top = FirstShowingLast(true, Row());
    }
    if (left != LeftCol() || top != TopRow())
        ShiftTopLeft(left, top);
}

void TtsBaseGrid::MoveToCell(int displayCol, int displayRow, int leftCol, int topRow)
{
    refocusEditor_ = keyboardNavigation_;
    const bool scrolls = leftCol != LeftCol() || topRow != TopRow();
    HideCellEditor();
    if (!scrolls)
        HideFocus();
    const int oldRow = Row();
    SetCurrentCell(displayCol, displayRow, true, false);
    // The view scrolls with the current cell, or with the selected row, so
    // that neither is smeared while the pixels move.
    if (scrolls)
        SetTopLeftMode(leftCol, topRow, gridStatus_ == grRowSelect ? 2 : 1);
    if (oldRow != Row())
        DrawRowBarCell(oldRow);
    if (RowSelection().IsSelected(Row()))
        DrawRowIndicatorSelected(Row());
    else
        DrawRowIndicator(Row());
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
    Update();
}

bool TtsBaseGrid::MoveByKey(int displayCol, int displayRow, int kind)
{
    if (!CheckEndEdit(DataColOf(displayCol), IsNewInsertRow(displayRow) ? displayRow : DataRowOf(displayRow), true))
        return false;
    if (gridStatus_ == grRowSelect) {
        SetRowSelectionTo(displayRow, displayRow);
        Invalidate();
    }
    // Placement: a target beyond the view becomes its last whole column
    // (row); one before it the first, or the last whole one for the kinds
    // that come from the far side.
    int left = LeftCol();
    int top = TopRow();
    if (displayCol < FixedCols()) {
        left = FirstVisibleScrollCol();
    } else if (displayCol > LeftCol() + std::max(FullColsFromLeft(), 1) - 1) {
        left = FirstShowingLast(false, displayCol);
    } else if (displayCol < LeftCol()) {
        left = kind <= 1 ? displayCol : FirstShowingLast(false, displayCol);
    }
    if (displayRow < FixedRows()) {
        top = FirstVisibleScrollRow();
    } else if (displayRow > TopRow() + std::max(FullRowsFromTop(), 1) - 1) {
        top = FirstShowingLast(true, displayRow);
    } else if (displayRow < TopRow()) {
        top = kind == 0 || kind == 2 ? displayRow : FirstShowingLast(true, displayRow);
    }
    MoveToCell(displayCol, displayRow, left, top);
    return true;
}

// --- the moves of the key map ------------------------------------------------------------

bool TtsBaseGrid::FindNextCell(TGridCoord& target)
{
    for (int c = Col() + 1; c < ColCount(); ++c)
        if (CellTakesFocus(c, Row())) {
            target = {c, Row()};
            return true;
        }
    if (!tabRowWrap_)
        return false;
    const bool skip = SkipReadOnlyActive();
    for (int r = NextFocusableRow(Row(), false, skip, true); r >= 0; r = NextFocusableRow(r, false, skip, true))
        for (int c = 1; c < ColCount(); ++c)
            if (CellTakesFocus(c, r)) {
                target = {c, r};
                return true;
            }
    return false;
}

bool TtsBaseGrid::FindPrevCell(TGridCoord& target)
{
    for (int c = Col() - 1; c >= 1; --c)
        if (CellTakesFocus(c, Row())) {
            target = {c, Row()};
            return true;
        }
    if (!tabRowWrap_)
        return false;
    const bool skip = SkipReadOnlyActive();
    for (int r = PrevFocusableRow(Row(), false, skip); r >= 0; r = PrevFocusableRow(r, false, skip))
        for (int c = ColCount() - 1; c >= 1; --c)
            if (CellTakesFocus(c, r)) {
                target = {c, r};
                return true;
            }
    return false;
}

void TtsBaseGrid::NextCell(std::uint16_t key)
{
    if (!CanLeaveCell(Col(), Row()))
        return;
    TGridCoord target;
    if (!FindNextCell(target)) {
        // Enter at the end of the row ends the whole edit where it stands.
        if (key == plat::VK_RETURN && CheckEndEdit(-1, -1, true)) {
            InvalidateRowCells(Row());
            CurrentCell().SelectAll();
        }
        if (key == plat::VK_TAB && tabRowWrap_)
            TabOutOfGrid(true);
        return;
    }
    const TGridCoord from = Current();
    const bool twoSteps = target.Y != from.Y || target.X < from.X;
    if (!MoveByKey(target.X, target.Y, 2) || !twoSteps)
        return;
    // Ending the row's edit and the notices of the new row may have changed
    // what takes the current cell: the target is asked for again where the
    // cell went, and the cell moves on when that is no longer it.
    const TGridCoord reached = Current();
    TGridCoord again = reached;
    if (!CellTakesFocus(reached.X, reached.Y) && !FindNextCell(again))
        return;
    if (again != reached)
        MoveByKey(again.X, again.Y, 2);
}

void TtsBaseGrid::PrevCell()
{
    if (!CanLeaveCell(Col(), Row()))
        return;
    TGridCoord target;
    if (FindPrevCell(target))
        MoveByKey(target.X, target.Y, 0);
    else if (tabRowWrap_ && plat::GetKeyState(plat::VK_TAB) < 0)
        TabOutOfGrid(false);  // Shift+Tab; Left at the first cell stays
}

void TtsBaseGrid::TabOutOfGrid(bool forward)
{
    plat::TForm* form = ParentForm();
    if (form == nullptr || form == static_cast<plat::TWinControl*>(this))
        return;
    auto ownControl = [this](const plat::TControl* c) {
        for (; c != nullptr; c = c->Parent())
            if (c == this)
                return true;
        return false;
    };
    plat::TWinControl* next = form->FindNextControl(this, forward);
    for (int guard = 0; next != nullptr && ownControl(next) && guard < 64; ++guard)
        next = form->FindNextControl(next, forward);
    if (next != nullptr && !ownControl(next))
        next->SetFocus();
}

void TtsBaseGrid::RowDown()
{
    if (!EditModeActive() && !FocusShown()) {
        ScrollRowDown();
        return;
    }
    if (!CanLeaveCell(Col(), Row()))
        return;
    int target = NextFocusableRow(Row(), false, SkipReadOnlyActive(), true);
    for (int r = Row() + 1; target < 0 && r < RowCount(); ++r)
        if (CellTakesFocus(Col(), r))
            target = r;
    if (target >= 0 && CanLeaveCell(Col(), target))
        MoveByKey(Col(), target, 0);
}

void TtsBaseGrid::RowUp()
{
    if (!EditModeActive() && !FocusShown()) {
        ScrollRowUp();
        return;
    }
    if (!CanLeaveCell(Col(), Row()))
        return;
    int target = PrevFocusableRow(Row(), false, SkipReadOnlyActive());
    for (int r = Row() - 1; target < 0 && r >= 1; --r)
        if (CellTakesFocus(Col(), r))
            target = r;
    if (target >= 0 && CanLeaveCell(Col(), target))
        MoveByKey(Col(), target, 0);
}

void TtsBaseGrid::ScrollRowStep(bool down)
{
    int target = -1;
    if (down) {
        for (int r = Row() + 1; target < 0 && r < RowCount(); ++r)
            if (ShownRow(r) && IsSelectableCell(-1, r))
                target = r;
    } else {
        for (int r = Row() - 1; target < 0 && r >= 1; --r)
            if (ShownRow(r) && IsSelectableCell(-1, r))
                target = r;
    }
    if (target < 0)
        return;
    if (gridStatus_ == grRowSelect) {
        SetRowSelectionTo(target, target);
        SetAnchorRow(target);
        Invalidate();
    }
    int top = TopRow();
    if (target < TopRow() && target >= FixedRows())
        top = target;
    else if (target > TopRow() + std::max(FullRowsFromTop(), 1) - 1)
        top = FirstShowingLast(true, target);
    MoveToCell(Col(), target, LeftCol(), top);
}

void TtsBaseGrid::ScrollRowDown() { ScrollRowStep(true); }

void TtsBaseGrid::ScrollRowUp() { ScrollRowStep(false); }

void TtsBaseGrid::PageMove(bool down)
{
    if (!CanLeaveCell(Col(), Row()))
        return;
    const bool skip = SkipReadOnlyActive();
    const int page = std::max(FullRowsFromTop(), 1);
    int target = -1;
    if (down) {
        const int last = LastFocusableDataRow();
        if (last < 0 || Row() >= last)
            return;
        const int from = std::max(Row(), FixedRows() - 1);
        if (Row() + page >= last) {
            target = last;
        } else {
            target = NextFocusableRow(from + page - 1, false, skip, false);
            if (target < 0 || target > last)
                target = last;
        }
        target = std::max(target, Row() + 1);
    } else {
        const int first = NextFocusableRow(0, false, skip, false);
        if (first < 0 || Row() <= first)
            return;
        target = PrevFocusableRow(Row() - page + 1, false, skip);
        if (target < first)
            target = first;
        target = std::min(target, Row() - 1);
        if (!FocusableRowFor(target, false, skip))
            target = PrevFocusableRow(target, false, skip) >= 0 ? PrevFocusableRow(target, false, skip) : first;
    }
    if (!CheckEndEdit(DataColOf(Col()), DataRowOf(target), true))
        return;
    if (gridStatus_ == grRowSelect) {
        SetRowSelectionTo(target, target);
        Invalidate();
    }
    // The top row moves by the larger of the rows moved and a page, keeping
    // the last page full and the first scrollable row the highest.
    const TtsVisibleItems& items = VisibleRows();
    bool found = false;
    const int topPos = items.Find(TopRow(), found);
    const int distance = std::abs(items.Find(target, found) - items.Find(Row(), found));
    const int step = std::max(distance, page);
    const int pos = std::clamp(down ? topPos + step : topPos - step, 1, std::max(items.ItemCount(), 1));
    int top = items.ItemCount() > 0 ? items.Get(pos) : TopRow();
    top = std::clamp(top, FirstVisibleScrollRow(), std::max(FirstVisibleScrollRow(), MaxTopRow()));
    // Rows the keys skip after the last one they reach must not take the view
    // past the current row.
    if (target >= FixedRows() && top > target)
        top = target;
    // A page counts rows, not pixels: a tall row between the top row and the
    // one reached may push that one out of the window; the view then moves on
    // until it begins inside the window.
    if (target >= FixedRows() && top <= target) {
        int y = FixedAreaHeight();
        for (int p = items.Find(top, found); p >= 1 && p <= items.ItemCount() && items.Get(p) < target; ++p)
            y += GetRowHeights(items.Get(p));
        for (int p = items.Find(top, found); y >= ClientHeight() && top < target && p < items.ItemCount(); ++p) {
            y -= GetRowHeights(top);
            top = items.Get(p + 1);
        }
    }
    MoveToCell(Col(), target, LeftCol(), top);
}

void TtsBaseGrid::PageDown() { PageMove(true); }

void TtsBaseGrid::PageUp() { PageMove(false); }

void TtsBaseGrid::EdgeMove(bool last, bool cols, bool rows, int kind)
{
    // The far corners are reached also from a cell that fixed rows (columns)
    // filling the window keep out of view: the view goes to them or, where
    // nothing scrollable can show, stays on the fixed area.
    if (!(cols && rows) && !CanLeaveCell(Col(), Row()))
        return;
    const bool skip = SkipReadOnlyActive();
    const bool selectableRows = gridStatus_ == grRowSelect;
    int col = Col();
    int row = Row();
    if (cols) {
        const int found = last ? PrevFocusableCol(ColCount(), false, skip) : NextFocusableCol(0, false, skip);
        if (found >= 0)
            col = found;
    }
    if (rows) {
        const int found = last ? PrevFocusableRow(RowCount() - insertRowCount_, selectableRows, skip)
                               : NextFocusableRow(0, selectableRows, skip, false);
        if (found >= 0)
            row = found;
    }
    const bool already = last ? (Col() >= col && Row() >= row) : (Col() <= col && Row() <= row);
    if (already) {
        // Nothing to move: only the view comes back to the current cell.
        ScrollCurrentCellIntoView(cols, rows);
        return;
    }
    MoveByKey(col, row, kind);
}

void TtsBaseGrid::FirstCell() { EdgeMove(false, true, true, 3); }

void TtsBaseGrid::LastCell() { EdgeMove(true, true, true, 0); }

void TtsBaseGrid::FirstRowInCol() { EdgeMove(false, false, true, 1); }

void TtsBaseGrid::LastRowInCol() { EdgeMove(true, false, true, 0); }

void TtsBaseGrid::FirstColInRow() { EdgeMove(false, true, false, 2); }

void TtsBaseGrid::LastColInRow() { EdgeMove(true, true, false, 0); }

// Left and Right outside editing move the view a column at a time, the
// current column going with it. Where the keys move the current cell but no
// cell that way takes it, the view moves alone: the cell stays on the one cell
// that takes it, even when that leaves it out of sight.
void TtsBaseGrid::ScrollViewColumn(bool right)
{
    const TtsVisibleItems& items = VisibleCols();
    bool found = false;
    const int pos = items.Find(LeftCol(), found);
    const bool cellStays = EditModeActive() || FocusShown();
    if (right) {
        if (LeftCol() >= MaxLeftCol() || pos + 1 > items.ItemCount())
            return;
        const int left = items.Get(pos + 1);
        if (cellStays) {
            MoveToCell(Col(), Row(), left, TopRow());
            return;
        }
        if (!CanLeaveCell(left, Row()))
            return;
        const int next = NextFocusableCol(Col(), false, false);
        MoveToCell(std::max(next >= 0 ? next : Col(), left), Row(), left, TopRow());
    } else {
        if (LeftCol() <= FirstVisibleScrollCol() || pos <= 1)
            return;
        const int left = items.Get(pos - 1);
        if (left < FixedCols())
            return;
        if (cellStays) {
            MoveToCell(Col(), Row(), left, TopRow());
            return;
        }
        const int prev = PrevFocusableCol(Col(), false, false);
        MoveToCell(prev >= 0 ? prev : Col(), Row(), left, TopRow());
    }
}

// --- the edit's share ----------------------------------------------------------------------

void TtsBaseGrid::CancelEditKey()
{
    if (!EditModeActive())
        return;
    if (IsInsertRow(Row()) && Row() > 1) {
        // The unfinished new row goes: the current cell steps up out of it.
        const int target = PrevFocusableRow(Row(), false, SkipReadOnlyActive());
        if (target >= 0)
            MoveToCell(Col(), target, LeftCol(), std::min(TopRow(), std::max(target, FixedRows())));
        return;
    }
    if (alwaysShowEditor_)
        return;
    SetEditing(false, true, 0);
    CurrentCell().SelectAll();
    ShowFocus();
}

}  // namespace grid
