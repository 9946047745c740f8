// A press on the grid: focus, the sizing borders, double clicks, and the
// press handler of what was pressed, ending with OnMouseDown unless the press
// goes on to the in-cell editor.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

void TtsBaseGrid::MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    GridMouseDown(button, shift, x, y);
}

void TtsBaseGrid::GridMouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    if (InDesignMode()) {
        // At design time only a border is the grid's; the rest is the grid base's.
        const TGridCoord cell = XYToCell(x, y);
        const TtsMouseStatus sizing = button == plat::mbLeft ? SizingHitTest(x, y, cell.X, cell.Y) : msNormal;
        if (sizing == msNormal) {
            TCustomGrid_ts::MouseDown(button, shift, x, y);
            return;
        }
        SetMouseStatus(sizing);
        BeginSizing();
        plat::TControl::MouseDown(button, shift, x, y);
        return;
    }
    dblClickConsumed_ = false;
    relayPress_ = false;
    pressedByGrid_ = true;
    if (button != plat::mbLeft && button != plat::mbRight) {
        plat::TControl::MouseDown(button, shift, x, y);
        return;
    }
    leftPress_ = button == plat::mbLeft;
    headingPressCol_ = -1;
    headingPressedNow_ = false;
    bool proceed = true;
    if (CanFocusGrid() && !HasFocus()) {
        SetFocus();
        proceed = HasFocus() || !CheckMouseFocus();
    }
    const bool hotTimerRan = KillHotTrackTimer();
    if (proceed) {
        const TGridCoord cell = XYToCell(x, y);
        if (button == plat::mbRight) {
            RightPress(shift, x, y, cell);
        } else {
            LeftPress(shift, x, y, cell);
            // The press started a drag and drop: it is the drag's now.
            if (Dragging())
                return;
        }
    }
    if (headingPressCol_ >= 0 && MouseStatus() != msHeadingDown)
        PressHeadingButton();
    if (hotTimerRan && plat::GetCapture() != this)
        StartHotTrackTimer();
    if (relayPress_) {
        pressedByGrid_ = false;
        plat::ReleaseCapture();
        PassMouseDownToEditor(relayPoint_.X, relayPoint_.Y, (shift & plat::ssDouble) != 0);
        return;
    }
    plat::TControl::MouseDown(button, shift, x, y);
}

void TtsBaseGrid::RightPress(plat::TShiftState shift, int x, int y, TGridCoord cell)
{
    if (DropDownShown() && !DropDownOfCell(cell.X, cell.Y))
        CloseDropDown(false);
    if (cell.X < 0 || cell.Y < 0 || (cell.X == Col() && cell.Y == Row()) || CellSelected(cell.X, cell.Y))
        return;
    if (cell.Y == 0 && cell.X > 0)
        MouseDownCell(shift, x, y, cell.X, Row());
    else if (cell.X == 0 && cell.Y > 0)
        MouseDownCell(shift, x, y, Col(), cell.Y);
    else if (cell.X > 0 && cell.Y > 0)
        MouseDownCell(shift, x, y, cell.X, cell.Y);
}

void TtsBaseGrid::LeftPress(plat::TShiftState shift, int x, int y, TGridCoord cell)
{
    const TtsMouseStatus sizing = SizingHitTest(x, y, cell.X, cell.Y);
    if (sizing != msNormal)
        SetMouseStatus(sizing);
    SetMouseDownCell(cell.X, cell.Y);
    const bool inCells = cell.X >= 0 && cell.Y >= 0;
    const bool onButton = inCells && cell.X > 0 && cell.Y > 0 && PointOnCellButton(x, y, cell.X, cell.Y);
    const bool onHeadingButton = sizing == msNormal && cell.Y == 0 && cell.X > 0 && HeadingButtonAt(x, y, cell.X);
    if ((shift & plat::ssDouble) && !onButton && !onHeadingButton) {
        DoublePress(shift, x, y, cell, sizing);
        return;
    }
    ClearPressedButton();
    if (sizing != msNormal) {
        CloseDropDown(false);
        BeginSizing();
        return;
    }
    if (!inCells) {
        CloseDropDown(false);
        return;
    }
    if (InSelectedArea(cell.X, cell.Y) && !(shift & (plat::ssShift | plat::ssCtrl))) {
        CloseDropDown(false);
        DoCanStartDrag();
        if (Dragging())
            return;
    }
    {
        // A handler that took the capture away leaves no operation running.
        const AtExit normal([this] {
            if (plat::GetCapture() != this && !DropDownShown() && headingPressCol_ < 0)
                SetMouseStatus(msNormal);
        });
        const bool dataCell = cell.X > 0 && cell.Y > 0;
        if (dataCell && OnRangeHandle(x, cell.X, cell.Y)) {
            CloseDropDown(false);
            MouseDownRowBar(shift, x, y, cell.X, cell.Y);
        } else if (GridStatus() == grCellSelect && (shift & plat::ssShift)) {
            CloseDropDown(false);
            MouseDownRowBar(shift, x, y, cell.X, cell.Y);
        } else if (cell.X == 0 && cell.Y > 0) {
            CloseDropDown(false);
            MouseDownRowSelect(shift, x, y, cell.X, cell.Y);
        } else if (cell.Y == 0 && cell.X > 0) {
            CloseDropDown(false);
            if (onHeadingButton && !(shift & (plat::ssShift | plat::ssAlt | plat::ssCtrl))) {
                headingPressCol_ = DataColnr(cell.X);
                headingPressOnButton_ = HeadingHasButton(cell.X);
            } else if (MouseStatus() != msHeadingDown) {
                MouseDownHeading(shift, x, y, cell.X, cell.Y);
            }
        } else if (cell.X == 0 && cell.Y == 0) {
            CloseDropDown(false);
            SelectAllRows(true);
        } else {
            if (!DropDownOfCell(cell.X, cell.Y))
                CloseDropDown(false);
            if (onButton)
                MouseDownInGrid(shift, x, y, cell.X, cell.Y);
            else
                MouseDownCell(shift, x, y, cell.X, cell.Y);
        }
    }
    SelectCurrentRow(false);
    UpdateGridStatus();
}

void TtsBaseGrid::DoublePress(plat::TShiftState shift, int x, int y, TGridCoord cell, TtsMouseStatus sizing)
{
    dblClickConsumed_ = true;
    if (sizing != msNormal) {
        BeginSizing();
        SetBorderDblClick(true);
        return;
    }
    const bool onCurrent = cell.X == Col() && cell.Y == Row();
    if (CellEditorShown() && onCurrent && cell.X > 0 && cell.Y > 0 &&
        EditControlVisible(CellControlType(CurrentDataCol(), CurrentDataRow()))) {
        relayPoint_ = plat::Point(x, y);
        relayPress_ = true;
        return;
    }
    GridDblClick();
    DblClickCell(DataColnr(cell.X), DataRownr(cell.Y));
    if (onCurrent && cell.X > 0 && cell.Y > 0 && !Editing() && EditorShowable()) {
        MouseDownCell(shift, x, y, cell.X, cell.Y);
        dblClickConsumed_ = false;
    }
}

void TtsBaseGrid::PressHeadingButton()
{
    SetMouseStatus(msHeadingDown);
    headingPressedNow_ = true;
    InvalidateCell(DisplayColOf(headingPressCol_), 0);
    DoHeadingDown(headingPressCol_);
    if (plat::GetCapture() != this && headingPressedNow_) {
        headingPressedNow_ = false;
        InvalidateCell(DisplayColOf(headingPressCol_), 0);
    }
}

}  // namespace grid
