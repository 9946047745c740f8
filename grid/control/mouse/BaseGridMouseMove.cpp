// The pointer moving over the grid: the operation of the mouse status follows
// it while the left button is held; otherwise the hot cell button does.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

void TtsBaseGrid::MouseMove(plat::TShiftState shift, int x, int y) { GridMouseMove(shift, x, y); }

void TtsBaseGrid::GridMouseMove(plat::TShiftState shift, int x, int y)
{
    if (InDesignMode() && MouseStatus() == msNormal) {
        TCustomGrid_ts::MouseMove(shift, x, y);
        return;
    }
    const TGridCoord cell = XYToCellClamped(x, y);
    if ((shift & plat::ssLeft) && !dblClickConsumed_) {
        const AtExit normal([this] {
            if (plat::GetCapture() != this)
                SetMouseStatus(msNormal);
        });
        switch (MouseStatus()) {
        case msRowSelect: DragRowsMove(x, y, cell); break;
        case msColSelect: DragColsMove(x, y, cell); break;
        case msCellSelect: DragCellsMove(x, y); break;
        case msColMove: DragMoveOf(false, x, y, cell); break;
        case msRowMove: DragMoveOf(true, x, y, cell); break;
        case msRowResize:
        case msColResize:
        case msHeadingResize:
        case msRowBarResize: TrackSizing(x, y); break;
        case msButtonDown: TrackPressedButton(x, y, cell); break;
        case msHeadingDown: TrackPressedHeading(x, y, cell); break;
        default: break;
        }
    } else if ((shift & plat::ssRight) && MouseStatus() == msHeadingDown) {
        TrackPressedHeading(x, y, cell);
    } else if (!(shift & plat::ssMiddle) && !dblClickConsumed_) {
        TrackHotButton(x, y);
    }
    plat::TControl::MouseMove(shift, x, y);
}

void TtsBaseGrid::TrackPressedHeading(int x, int y, TGridCoord cell)
{
    if (headingPressCol_ < 0)
        return;
    const int displayCol = DisplayColOf(headingPressCol_);
    const bool onHeading = cell.X == displayCol && cell.Y == 0 && y >= 0;
    const bool onPress = onHeading && (HeadingIsButton(headingPressCol_) || HeadingButtonAt(x, y, displayCol));
    if (onPress != headingPressedNow_) {
        headingPressedNow_ = onPress;
        InvalidateCell(displayCol, 0);
    }
}

void TtsBaseGrid::TrackPressedButton(int x, int y, TGridCoord cell)
{
    if (PointOverDropDown(ClientToScreen(plat::Point(x, y)))) {
        if (pressedButton_.X >= 0)
            TurnPressedButtonHot();
        plat::ReleaseCapture();
        AlignDropDown();
        return;
    }
    TtsSpinButton half = spbNone;
    const bool onCurrentButton =
        cell.X == Col() && cell.Y == Row() && PointOnCellButton(x, y, cell.X, cell.Y, half);
    if (onCurrentButton && pressedButton_.X < 0 && pressBeganOnButton_ &&
        (pressedHalf_ == spbNone || half == pressedHalf_)) {
        pressedButton_ = cell;
        DrawCellButton(cell.X, cell.Y, blPressed, pressedHalf_);
        if (IsSpinButtonType(EffectiveButtonType(CurrentDataCol(), CurrentDataRow())) &&
            CellSpinOptions(CurrentDataCol(), CurrentDataRow()).Contains(spoAutoRepeat))
            StartSpinTimer(true);
    } else if (pressedButton_.X >= 0 && (!onCurrentButton || (pressedHalf_ != spbNone && half != pressedHalf_))) {
        TurnPressedButtonHot();
    }
}

void TtsBaseGrid::TurnPressedButtonHot()
{
    hotButton_ = pressedButton_;
    DrawCellButton(pressedButton_.X, pressedButton_.Y, blHot, spbNone);
    pressedButton_ = TGridCoord{-1, -1};
    KillSpinTimer();
}

void TtsBaseGrid::TrackHotButton(int x, int y)
{
    if (!RowIndicatorAllowed())
        return;
    const TGridCoord cell = XYToCell(x, y);
    TtsSpinButton half = spbNone;
    const bool onButton = cell.X > 0 && cell.Y > 0 && PointOnCellButton(x, y, cell.X, cell.Y, half);
    if (!onButton) {
        ForgetHotButton();
        return;
    }
    if (FlatButtons())
        StartHotTrackTimer();
    if (hotButton_.X >= 0 && hotButton_ != cell)
        ForgetHotButton();
    if (hotButton_ == cell || GridMode() == gmListBox ||
        (CellIsReadOnly(DataColnr(cell.X), DataRownr(cell.Y)) && !ReadOnlyButton()))
        return;
    const bool spin = IsSpinButtonType(EffectiveButtonType(DataColnr(cell.X), DataRownr(cell.Y)));
    const bool current = cell.X == Col() && cell.Y == Row();
    if ((FlatButtons() && !spin) || (!current && InactiveButtonState() != ibsBackGround)) {
        DrawCellButton(cell.X, cell.Y, blHot, spbNone);
        hotButton_ = cell;
    }
}

void TtsBaseGrid::ForgetHotButton()
{
    if (hotButton_.X < 0)
        return;
    DrawCellButton(hotButton_.X, hotButton_.Y, blNormal, spbNone);
    hotButton_ = TGridCoord{-1, -1};
}

}  // namespace grid
