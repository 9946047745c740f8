// What a left or right press does to the current cell and the selection, by
// what it landed on: a data cell, a cell button, the row bar, a heading, or
// the first pixels of a cell (a cell range).
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/input/Input.h"

namespace grid {

namespace {

constexpr plat::TShiftState Modifiers = plat::ssShift | plat::ssCtrl;

// Whether the row shown at a display row is selected, asked of the grid: a
// data-aware grid keeps its selection by record, not in the row bits.
bool ShownRowSelected(const TtsBaseGrid& grid, int displayRow)
{
    const int dataRow = grid.DataRowOf(displayRow);
    return dataRow >= 1 && grid.GetRowSelected(dataRow);
}

}  // namespace

// A read-only cell of a fixed row that may not be selected takes no press;
// otherwise the edit of the cell left must end.
bool TtsBaseGrid::CellPressAllowed(bool readOnly, int dataCol, int dataRow, int displayRow)
{
    if (readOnly && displayRow >= 1 && displayRow < FixedRows() && !IsSelectableCell(-1, displayRow))
        return false;
    return CheckEndEdit(dataCol, dataRow, true);
}

void TtsBaseGrid::MouseDownCell(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!CanLeaveCell(displayCol, displayRow))
        return;
    const AtExit report([this] { ReportPressChanges(); });
    const bool left = leftPress_;
    // The cell current as the press began: ending the edit below may move the
    // current row (a bound grid's post reads its rows again), and a press on
    // the row the current record then went to did not land on it.
    const int currentCol = Col();
    const int currentRow = Row();
    if (GridMode() == gmListBox) {
        if (RowSelectMode() != rsNone) {
            if (left) {
                MouseDownRowSelect(shift, x, y, displayCol, displayRow);
            } else {
                int col = displayCol;
                StartCellSelect(col, displayRow, 3, -1);
                SelectCurrentRow(false);
                ShowFocus();
            }
        } else if (IsSelectableCell(-1, displayRow) && CheckEndEdit(-1, -1, true)) {
            int col = displayCol;
            StartCellSelect(col, displayRow, 3, -1);
            ShowFocus();
        }
        return;
    }
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    const bool readOnly = CellIsReadOnly(dataCol, dataRow);
    if (!CellPressAllowed(readOnly, dataCol, dataRow, displayRow))
        return;
    const int row = displayRow >= 1 ? displayRow : Row();
    int selectMode = left ? 2 : 0;
    int col = displayCol;
    const TtsCol* column = GridCols().Item(dataCol);
    if (readOnly && column != nullptr && column->ReadOnly() && SkipReadOnlyActive()) {
        col = Col();
        if (row != Row())
            selectMode = 0;
    }
    const bool selection = GridStatus() != grNormal;
    const bool onCurrent = displayCol == currentCol && row == currentRow && row == Row();
    bool hidden = false;
    if (selection || !onCurrent)
        hidden = HideEditorIfShown(false);
    bool startEdit = left && onCurrent && !Editing() && !DropDownListButton(dataCol, dataRow);
    if (selection && col != displayCol)
        selectMode = 0;
    // A cell the press arrives at takes the mode it ends with (below) before the
    // move: clearing a selection repaints the new current cell, which loads its
    // value into the editor there and then.
    StartCellSelect(col, row, onCurrent ? selectMode : 0, displayCol);
    // Only a press on the cell that already was current edits in place, with
    // the caret where it landed; a cell the press arrives at shows its text
    // selected, so that typing takes the place of the old value.
    const bool inPlace = onCurrent && left && col == displayCol && (Editing() || startEdit);
    selectMode = EditorAllowed() && inPlace ? 2 : 0;
    SetEditorSelectMode(selectMode);
    if (hidden)
        Update();
    bool committed = true;
    if (startEdit) {
        if (CellControlType(CurrentDataCol(), CurrentDataRow()) == ctCheck)
            committed = CommitEdit() && CanModifyRow(CurrentDataCol(), true);
        if (committed)
            StartEditing(2, false);
    }
    if (hidden || !CellEditorShown())
        ShowCellEditor();
    ShowFocus();
    if (left && col == displayCol && PointOnCellButton(x, y, displayCol, row)) {
        MouseDownInGrid(shift, x, y, displayCol, row);
    } else if (left) {
        relayPoint_ = plat::Point(x, y);
        relayPress_ = inPlace && committed && EditControlVisible(CellControlType(CurrentDataCol(), CurrentDataRow()));
        // An editor that shows only once the cell paints takes no press, but
        // its caret still goes where the person clicked.
        if (!relayPress_ && inPlace && committed)
            PlaceEditorCaretAt(x, y);
    }
}

void TtsBaseGrid::ReportPressChanges()
{
    CurrentCellChanged();
    FlushSelectChanged(true);
}

void TtsBaseGrid::MouseDownInGrid(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!CanLeaveCell(displayCol, displayRow))
        return;
    const AtExit report([this] { ReportPressChanges(); });
    if (GridMode() == gmListBox) {
        if (RowSelectMode() != rsNone) {
            MouseDownRowSelect(shift, x, y, displayCol, displayRow);
        } else {
            int col = displayCol;
            StartCellSelect(col, displayRow, 3, -1);
        }
        return;
    }
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    const bool readOnly = CellIsReadOnly(dataCol, dataRow);
    if (!CellPressAllowed(readOnly, dataCol, dataRow, displayRow))
        return;
    int col = displayCol;
    const TtsCol* column = GridCols().Item(dataCol);
    if (readOnly && column != nullptr && column->ReadOnly())
        col = Col();
    InvertHotButtonBeforePress(displayCol, displayRow);
    StartCellSelect(col, displayRow, 3, -1);
    ShowCellEditor();
    ShowFocus();
    // The cell's change is told before the button's own events.
    CurrentCellChanged();
    PressCellButton(x, y, displayCol, displayRow);
}

void TtsBaseGrid::MouseDownRowSelect(plat::TShiftState shift, int /*x*/, int /*y*/, int displayCol, int displayRow)
{
    if (!IsSelectableCell(-1, displayRow) || !CanLeaveCell(displayCol, displayRow))
        return;
    const AtExit report([this] { ReportPressChanges(); });
    if (RowSelectMode() == rsNone) {
        if (displayRow != Row()) {
            if (!CheckEndEdit(-1, -1, true))
                return;
            const int oldRow = Row();
            HideCellEditor();
            Update();
            InvalidateCell(Col(), oldRow);
            HideFocus();
            MoveCurrentCell(Col(), displayRow, true, false);
            RedrawRowBarCell(oldRow);
            if (!RowMoving() || IsInsertRow(displayRow)) {
                ShowCellEditor();
                ShowFocus();
            } else {
                BeginRowMove(displayRow);
            }
            dragEndCol_ = Col();
            SetAnchorRow(displayRow);
        } else {
            if (RowMoving() && !IsInsertRow(displayRow))
                BeginRowMove(displayRow);
            dragEndCol_ = displayCol;
            SetAnchorRow(displayRow);
        }
        return;
    }
    if ((displayRow != Row() || !CurrentRowSelected()) && !CheckEndEdit(-1, -1, true))
        return;
    bool cancelled = false;
    StartRowSelect(shift, displayRow, cancelled);
    dragEndCol_ = displayCol;
    if (!cancelled)
        SetAnchorRow(displayRow);
}

void TtsBaseGrid::StartRowSelect(plat::TShiftState shift, int displayRow, bool& cancelled)
{
    cancelled = false;
    const bool plain = leftPress_ && !(shift & Modifiers);
    const bool rowSelected = ShownRowSelected(*this, displayRow);
    if (((plain && rowSelected) || RowSelectMode() == rsNone) && RowMoving() &&
        (RowSelection().First() < 0 || RowSelection().First() >= FixedRows()) && !IsInsertRow(displayRow)) {
        BeginRowMove(displayRow);
        return;
    }
    if (RowSelectMode() == rsNone)
        return;
    HideCellEditor();
    if (!IsNewInsertRow(displayRow))
        SetMouseStatus(msRowSelect);
    SetSelectionMode({grColSelect, grCellSelect}, false);
    HideFocus();
    FlushSelectChanged(true);
    const bool ctrl = leftPress_ && (shift & plat::ssCtrl);
    const bool shifted = leftPress_ && (shift & plat::ssShift);
    if (GridStatus() != grRowSelect || RowSelectMode() == rsSingle) {
        if (ctrl && !IsListBoxSingle())
            CtrlPressRow(displayRow);
        else
            PlainPressRow(displayRow);
    } else if (ctrl && shifted) {
        ExtendRowSelectionKeyTo(displayRow, cancelled);
    } else if (shifted) {
        ExtendRowSelectionTo(displayRow, cancelled);
    } else if (ctrl) {
        CtrlPressRow(displayRow);
    } else {
        PlainPressRow(displayRow);
    }
    ShowFocus();
}

void TtsBaseGrid::CtrlPressRow(int displayRow)
{
    if (IsNewInsertRow(displayRow))
        return;
    RememberRow(displayRow);
    if (displayRow == Row() && ShownRowSelected(*this, displayRow) && IsListBoxSingle())
        return;
    if (RowSelectMode() == rsSingle && displayRow != Row()) {
        PlainPressRow(displayRow);
        return;
    }
    PaintRowsSelection(displayRow, displayRow, false);
    ToggleRowRangeSelection(displayRow, displayRow);
    if (displayRow == Row())
        return;
    const int oldRow = Row();
    MoveCurrentCell(Col(), displayRow, true, false);
    RedrawRowBarCell(oldRow);
    if (ShownRowSelected(*this, displayRow))
        DrawRowIndicatorSelected(displayRow);
    else
        RedrawRowBarCell(displayRow);
    CurrentCellChanged();
}

void TtsBaseGrid::PlainPressRow(int displayRow)
{
    RememberRow(displayRow);
    if (IsNewInsertRow(displayRow)) {
        int col = Col();
        StartCellSelect(col, displayRow, 3, -1);
    } else if (displayRow == Row() && ShownRowSelected(*this, displayRow)) {
        DeselectAllRowsBut(displayRow);
    } else if (ShownRowSelected(*this, displayRow)) {
        SelectOnlyRow(displayRow, false);
    } else {
        ToggleRowSelection(displayRow);
    }
}

void TtsBaseGrid::MouseDownHeading(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!IsSelectableCell(displayCol, -1))
        return;
    if (ColSelectMode() != csNone || ColMoving()) {
        if (!CheckEndEdit(-1, -1, true))
            return;
        StartColSelect(shift, displayCol);
    } else {
        MouseDownCell(shift, x, y, displayCol, Row());
    }
    dragEndCol_ = displayCol;
    SetAnchorRow(displayRow);
    FlushSelectChanged(true);
}

void TtsBaseGrid::StartColSelect(plat::TShiftState shift, int displayCol)
{
    const bool plain = leftPress_ && !(shift & Modifiers);
    const bool colSelected = ColSelection().IsSelected(displayCol);
    if (((plain && colSelected) || ColSelectMode() == csNone) && ColMoving() &&
        (ColSelection().First() < 0 || ColSelection().First() >= FixedCols())) {
        BeginColMove(displayCol);
        return;
    }
    if (ColSelectMode() != csMulti)
        return;
    if (HideEditorIfShown(false))
        Update();
    SetMouseStatus(msColSelect);
    SetSelectionMode({grRowSelect}, false);
    HideFocus();
    FlushSelectChanged(true);
    const bool ctrl = leftPress_ && (shift & plat::ssCtrl);
    const bool shifted = leftPress_ && (shift & plat::ssShift);
    const int current = Col();
    const bool currentSelected = ColSelection().IsSelected(current);
    const auto moveTo = [this, displayCol] {
        MoveCurrentCell(displayCol, Row(), true, false);
        CurrentCellChanged();
    };
    if (ColSelection().Count() > 0 && ctrl && shifted) {
        if (currentSelected) {
            PaintColsSelected(current, displayCol);
            AddColsToSelection(current, displayCol);
        } else {
            PaintColsDeselected(current, displayCol);
            RemoveColsFromSelection(current, displayCol);
        }
        moveTo();
    } else if (ColSelection().Count() > 0 && shifted) {
        if (currentSelected) {
            const int low = std::min(current, displayCol);
            const int high = std::max(current, displayCol);
            if (low > 1) {
                PaintColsDeselected(1, low - 1);
                RemoveColsFromSelection(1, low - 1);
            }
            if (high < ColCount() - 1) {
                PaintColsDeselected(high + 1, ColCount() - 1);
                RemoveColsFromSelection(high + 1, ColCount() - 1);
            }
            PaintColsSelected(low, high);
            AddColsToSelection(low, high);
            CurrentCellChanged();
        } else {
            PaintColsDeselected(1, ColCount() - 1);
            ClearColSelection();
            moveTo();
        }
    } else if (ColSelection().Count() > 0 && ctrl) {
        PaintColRangeSelection(displayCol, displayCol, false);
        ToggleColRangeSelection(displayCol, displayCol);
        moveTo();
    } else {
        if (colSelected) {
            if (displayCol > 1) {
                PaintColsDeselected(1, displayCol - 1);
                RemoveColsFromSelection(1, displayCol - 1);
            }
            if (displayCol < ColCount() - 1) {
                PaintColsDeselected(displayCol + 1, ColCount() - 1);
                RemoveColsFromSelection(displayCol + 1, ColCount() - 1);
            }
        } else {
            SetSelectionMode({grCellSelect}, false);
            FlushSelectChanged(true);
            PaintColsDeselected(1, ColCount() - 1);
            ClearColSelection();
            MoveCurrentCell(displayCol, Row(), true, false);
            PaintColsSelected(displayCol, displayCol);
            AddColsToSelection(displayCol, displayCol);
        }
        moveTo();
    }
    ShowFocus();
}

void TtsBaseGrid::MouseDownRowBar(plat::TShiftState shift, int x, int y, int displayCol, int displayRow)
{
    if (!IsSelectableCell(displayCol, displayRow) || !CheckEndEdit(-1, -1, true))
        return;
    if (IsNewInsertRow(displayRow)) {
        MouseDownCell(shift, x, y, displayCol, displayRow);
        return;
    }
    SetMouseStatus(msCellSelect);
    const TGridRect& range = CellRange();
    if (GridStatus() == grCellSelect && leftPress_ && (shift & plat::ssShift)) {
        AddDirtyCells(displayCol, displayRow);
    } else if (!(GridStatus() == grCellSelect && range.Left == displayCol && range.Right == displayCol &&
                 range.Top == displayRow && range.Bottom == displayRow)) {
        ExtendCellSelection(displayCol, displayRow);
    }
    FlushSelectChanged(true);
}

}  // namespace grid
