// The selection as a whole: clearing a kind of selection, and the program's
// row and column selection behind the rows' and columns' Selected.
//
// Each operation first repaints what changes, at once and in its final look,
// then flips the bits through the primitives, and reports each kind once at
// its end. Under the selection colour the repaints run inside a layout lock,
// which turns them into invalidations that one window update then paints;
// in the inversion style they invert at once, so only rows and columns whose
// state changes may be painted.
#include <algorithm>
#include <optional>

#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"

namespace grid {

// Shown rows and columns.

std::vector<int> TtsBaseGrid::ShownItems(bool rows, int from, int to) const
{
    std::vector<int> items;
    if (!HandleAllocated())
        return items;
    const int count = rows ? RowCount() : ColCount();
    const int fixed = rows ? FixedRows() : FixedCols();
    const int firstScrolled = rows ? TopRow() : LeftCol();
    const int last = std::min(rows ? LastVisibleRow() : LastVisibleCol(), count - 1);
    for (int d = std::max(1, std::min(from, to)); d <= std::min(std::max(from, to), last); ++d) {
        const bool visible = rows ? GetRowVisible(DataRownr(d)) : GridCols().Item(DataColnr(d))->Visible();
        if ((d < fixed || d >= firstScrolled) && visible)
            items.push_back(d);
    }
    if (from > to)
        std::reverse(items.begin(), items.end());
    return items;
}

void TtsBaseGrid::WithSelectionLock(const std::function<void()>& steps)
{
    if (!UseSelectionColor()) {
        steps();
        return;
    }
    {
        const LayoutLock lock(*this);
        steps();
    }
    Update();
}

// Queries.

bool TtsBaseGrid::AllRowsSelected(int from, int to) const
{
    for (int r = std::max(1, std::min(from, to)); r <= std::min(std::max(from, to), RowCount() - 1); ++r)
        if (GetRowVisible(DataRownr(r)) && !rowSelection_.IsSelected(r))
            return false;
    return true;
}

bool TtsBaseGrid::AllColsSelected(int from, int to) const
{
    for (int c = std::max(1, std::min(from, to)); c <= std::min(std::max(from, to), ColCount() - 1); ++c)
        if (GridCols().Item(DataColnr(c))->Visible() && !colSelection_.IsSelected(c))
            return false;
    return true;
}

int TtsBaseGrid::FirstSelectedRow(int from, int to) const
{
    for (int r = std::max(1, std::min(from, to)); r <= std::min(std::max(from, to), RowCount() - 1); ++r)
        if (rowSelection_.IsSelected(r))
            return r;
    return -1;
}

int TtsBaseGrid::FirstSelectedCol(int from, int to) const
{
    for (int c = std::max(1, std::min(from, to)); c <= std::min(std::max(from, to), ColCount() - 1); ++c)
        if (colSelection_.IsSelected(c))
            return c;
    return -1;
}

bool TtsBaseGrid::InSelectedArea(int displayCol, int displayRow)
{
    if (!CellSelected(displayCol, displayRow))
        return false;
    // There a press starts a move, not a drag of the selection.
    if (displayRow == 0 && displayCol > 0 && colSelectMode_ == csMulti && colMoving_ &&
        colSelection_.First() >= FixedCols())
        return false;
    if (displayCol == 0 && displayRow > 0 && RowMoving() && rowSelection_.First() >= FixedRows())
        return false;
    return true;
}

int TtsBaseGrid::CompareWithCurrentRow(int displayRow)
{
    const int current = Row();
    return displayRow < current ? -1 : (displayRow > current ? 1 : 0);
}

void TtsBaseGrid::DeselectRowsOutside(int low, int high, bool quietly)
{
    // Two ranges: one spanning low..high would swap its ends and take row 1.
    const auto deselect = [this, quietly](int from, int to) {
        if (from > to)
            return;
        if (!quietly)
            PaintRowsSelected(from, to, false);
        RemoveRowsFromSelection(from, to);
    };
    deselect(1, low - 1);
    deselect(high + 1, RowCount() - 1);
}

// Clearing a kind of selection.

void TtsBaseGrid::SetSelectionMode(TtsGridStatusSet kinds, bool update)
{
    if (gridStatus_ == grNormal || (!kinds.Empty() && !kinds.Contains(gridStatus_)))
        return;
    {
        std::optional<LayoutLock> lock;
        if (UseSelectionColor())
            lock.emplace(*this);
        switch (gridStatus_) {
        case grRowSelect:
            PaintRowsSelected(1, RowCount() - 1, false);
            ClearRowSelection();
            break;
        case grColSelect:
            PaintColsDeselected(1, ColCount() - 1);
            ClearColSelection();
            break;
        case grCellSelect: {
            const TGridRect range = cellRange_;
            PaintAreaNow(range.Left, range.Top, range.Right, range.Bottom, {}, false, nullptr);
            ClearCellRange();
            break;
        }
        case grNormal: break;
        }
        gridStatus_ = grNormal;
    }
    if (update)
        Update();
}

// The program's row and column selection.

void TtsBaseGrid::SelectRowRange(int from, int to, bool select, bool byUser)
{
    if (rowSelectMode_ == rsNone || (!select && IsListBoxSingle()))
        return;
    if (from > RowCount() - 1 || to < 1 || (!select && gridStatus_ != grRowSelect))
        return;
    from = std::max(from, 1);
    to = std::min(to, Rows());
    if (to < from || (rowSelectMode_ == rsSingle && select && from != to))
        return;
    if (!CheckEndEdit(-1, -1, false))
        return;
    HideCellEditor();
    HideFocus();
    const bool moveSingle = rowSelectMode_ == rsSingle && select && from != Row();
    const bool wholeView = select && gridStatus_ != grNormal && to >= LastVisibleRow() &&
                           (from == 1 || (from <= TopRow() && FixedRowCount() == 0));
    if (wholeView) {
        WithSelectionLock([&] { SelectWholeView(from, to, byUser); });
    } else {
        SetSelectionMode({grColSelect, grCellSelect}, false);
        FlushSelectChanged(byUser);
        WithSelectionLock([&] {
            // One row at most in rsSingle: whichever other row holds the selection
            // goes, also when a key move left it away from the current row.
            if (rowSelectMode_ == rsSingle && select)
                DeselectRowsOutside(from, from, false);
            ChangeRowsSelected(from, to, select);
        });
    }
    if (moveSingle) {
        const int oldRow = Row();
        MoveCurrentCell(Col(), from, true, false);
        RedrawRowBarCell(oldRow);
    }
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
    SelectCurrentRow(false);
    FlushSelectChanged(byUser);
    UpdateGridStatus();
}

void TtsBaseGrid::ChangeRowsSelected(int from, int to, bool select)
{
    if (select) {
        PaintRowsDeselected(from, to);
        AddRowsToSelection(from, to);
    } else {
        PaintRowsSelected(from, to, false);
        RemoveRowsFromSelection(from, to);
    }
}

// Rows that cover the whole view over another selection: the view is drawn
// in its final look in one pass, the other kind goes, and the rows are added
// without drawing them again.
void TtsBaseGrid::SelectWholeView(int from, int to, bool byUser)
{
    switch (gridStatus_) {
    case grRowSelect:
        if (rowSelectMode_ == rsSingle)
            DeselectRowsOutside(from, to, false);
        PaintRowsDeselected(from, to);
        break;
    case grColSelect:
        PaintColsDeselectedPart(1, ColCount() - 1);
        PaintColsSelectedPart(1, ColCount() - 1, 2);
        PaintRowBarNow(true);
        ClearColSelection();
        break;
    case grCellSelect:
        RedrawCellRange(1, 1, LastVisibleCol(), LastVisibleRow());
        PaintRowBarNow(true);
        ClearCellRange();
        break;
    case grNormal: break;
    }
    gridStatus_ = rowSelection_.Count() > 0 ? grRowSelect : grNormal;
    FlushSelectChanged(byUser);
    AddRowsToSelection(from, to);
}

void TtsBaseGrid::SelectColRange(int from, int to, bool select)
{
    if (colSelectMode_ == csNone || from > ColCount() - 1 || to < 1 || (!select && gridStatus_ != grColSelect))
        return;
    from = std::max(from, 1);
    to = std::min(to, ColCount() - 1);
    if (to < from || !CheckEndEdit(-1, -1, false))
        return;
    if (HideEditorIfShown(false))
        Update();
    SetSelectionMode({grRowSelect, grCellSelect}, false);
    FlushSelectChanged(false);
    WithSelectionLock([&] {
        if (select) {
            PaintColsSelectedPart(from, to, 3);
            AddColsToSelection(from, to);
        } else {
            PaintColsDeselected(from, to);
            RemoveColsFromSelection(from, to);
        }
    });
    ShowCellEditor();
    SelectCurrentRow(false);
    FlushSelectChanged(false);
    UpdateGridStatus();
}

void TtsBaseGrid::SelectAllRows(bool byMouse)
{
    if (rowSelectMode_ != rsMulti || !CheckEndEdit(-1, -1, true))
        return;
    HideCellEditor();
    const TtsMouseStatus before = mouseStatus_;
    if (byMouse)
        SetMouseStatus(msAllRowSelect);
    const AtExit restore([this, byMouse, before] {
        if (byMouse)
            SetMouseStatus(before);
    });
    // Rows() leaves the insert row out.
    const bool deselect = byMouse && gridStatus_ == grRowSelect && AllRowsSelected(1, Rows());
    SelectRowRange(1, Rows(), !deselect, true);
}

}  // namespace grid
