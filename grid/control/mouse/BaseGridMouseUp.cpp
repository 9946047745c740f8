// The release: the operation under way ends and applies, the mouse status
// returns to normal, and a click fires OnClick and OnClickCell; Esc ends the
// operation without applying it.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/input/Input.h"

namespace grid {

namespace {

bool IsResize(TtsMouseStatus status)
{
    return status == msRowResize || status == msColResize || status == msHeadingResize || status == msRowBarResize;
}

}  // namespace

void TtsBaseGrid::MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    GridMouseUp(button, shift, x, y);
}

void TtsBaseGrid::GridMouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    if ((InDesignMode() && MouseStatus() == msNormal) || Dragging()) {
        TCustomGrid_ts::MouseUp(button, shift, x, y);
        return;
    }
    KillHotTrackTimer();
    if (button == plat::mbLeft) {
        const TGridCoord cell = XYToCell(x, y);
        SetMouseUpCell(cell.X, cell.Y);
        const TtsMouseStatus status = MouseStatus();
        {
            const AtExit normal([this] { SetMouseStatus(msNormal); });
            switch (status) {
            case msRowSelect: EndRowDragSelect(true); break;
            case msColSelect: EndColDragSelect(true); break;
            case msCellSelect: EndCellDragSelect(true); break;
            case msRowResize:
            case msColResize:
            case msHeadingResize:
            case msRowBarResize: EndSizing(true, x, y); break;
            case msColMove: EndColMove(true); break;
            case msRowMove: EndRowMove(true); break;
            case msButtonDown: ReleaseButton(x, y); break;
            case msHeadingDown: ReleaseHeading(); break;
            default: break;
            }
        }
        if (IsResize(status))
            Update();
        UpdateGridStatus();
        if (!CellEditorShown())
            ShowCellEditor();
        if (!dblClickConsumed_) {
            if (status == msButtonDown) {
                ButtonReleased(x, y);
            } else if (!IsResize(status) && status != msColMove && status != msRowMove &&
                       (pressedByGrid_ || GridFocused())) {
                pressedByGrid_ = false;
                GridClick();
                const TGridCoord down = MouseDownCell();
                const TGridCoord up = MouseUpCell();
                ClickCellNotify(DataColnr(down.X), DataRownr(down.Y), DataColnr(up.X), DataRownr(up.Y));
            }
        }
        dblClickConsumed_ = false;
    }
    pressedByGrid_ = false;
    try {
        plat::TControl::MouseUp(button, shift, x, y);
    } catch (const EInvalidGridOperation& error) {
        if (error.Message() != "Grid index out of range")
            throw;
    }
    const plat::TPoint now = ScreenToClient(plat::GetCursorPos());
    TrackHotButton(now.X, now.Y);
}

void TtsBaseGrid::ReleaseButton(int x, int y)
{
    KillSpinTimer();
    if (pressedButton_.X >= 0)
        DrawCellButton(pressedButton_.X, pressedButton_.Y, blNormal, spbNone);
    pressedButton_ = TGridCoord{-1, -1};
    TtsSpinButton half = spbNone;
    const TGridCoord cell = XYToCell(x, y);
    const bool onButton = cell.X > 0 && cell.Y > 0 && PointOnCellButton(x, y, cell.X, cell.Y, half);
    if (hotButton_.X >= 0 && (!onButton || hotButton_ != cell))
        ForgetHotButton();
    if (onButton && (GridMode() == gmEdit || GridMode() == gmEditInsert) &&
        !CellIsReadOnly(DataColnr(cell.X), DataRownr(cell.Y))) {
        DrawCellButton(cell.X, cell.Y, blHot, spbNone);
        hotButton_ = cell;
    }
}

void TtsBaseGrid::ButtonReleased(int x, int y)
{
    const TGridCoord down = MouseDownCell();
    const TGridCoord at = XYToCell(x, y);
    const int dataCol = DataColnr(down.X);
    const int dataRow = DataRownr(down.Y);
    const TtsButtonType type = at.X > 0 && at.Y > 0 ? EffectiveButtonType(DataColnr(at.X), DataRownr(at.Y)) : btNone;
    TtsSpinButton half = spbNone;
    const bool onDownButton = PointOnCellButton(x, y, down.X, down.Y, half) && at == down;
    if (onDownButton || type == btCombo || type == btDateTimeDropDown || type == btDateTimePopup) {
        if (type == btCombo || type == btNormal || type == btDateTimeDropDown || type == btDateTimePopup) {
            ButtonClick(dataCol, dataRow);
            if (type == btDateTimePopup) {
                ResetButtons();
                OpenDateTimeDropDown();
            }
        } else if (IsSpinButtonType(type) && pressedHalf_ != spbNone) {
            SpinButtonClick(dataCol, dataRow, pressedHalf_);
        }
    }
    if (pressedHalf_ != spbNone)
        SpinButtonUp(CurrentDataCol(), CurrentDataRow(), pressedHalf_);
    else
        ButtonUp(CurrentDataCol(), CurrentDataRow());
    pressedHalf_ = spbNone;
    pressBeganOnButton_ = false;
}

void TtsBaseGrid::ReleaseHeading()
{
    const int dataCol = headingPressCol_;
    const bool pressed = headingPressedNow_;
    headingPressCol_ = -1;
    headingPressedNow_ = false;
    if (dataCol < 0)
        return;
    if (pressed)
        InvalidateCell(DisplayColOf(dataCol), 0);
    DoHeadingUp(dataCol);
    if (pressed)
        DoHeadingClick(dataCol);
}

void TtsBaseGrid::EndMouseOperation()
{
    const TtsMouseStatus status = MouseStatus();
    {
        const AtExit normal([this] { SetMouseStatus(msNormal); });
        switch (status) {
        case msRowSelect: EndRowDragSelect(false); break;
        case msColSelect: EndColDragSelect(false); break;
        case msCellSelect: EndCellDragSelect(false); break;
        case msRowResize:
        case msColResize:
        case msHeadingResize:
        case msRowBarResize: EndSizing(false, 0, 0); break;
        case msColMove: EndColMove(false); break;
        case msRowMove: EndRowMove(false); break;
        case msHeadingDown: ReleaseHeading(); break;
        default: break;
        }
    }
    if (IsResize(status))
        Update();
    UpdateGridStatus();
}

}  // namespace grid
