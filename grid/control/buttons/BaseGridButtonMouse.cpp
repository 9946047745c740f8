// The mouse on a cell button: pressing it, following the pointer while it is
// held, the hot look of the button under the pointer, and the release.
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

namespace {

bool OpensDropDown(TtsButtonType type)
{
    return type == btCombo || type == btDateTimeDropDown || type == btDateTimePopup;
}

}  // namespace

void TtsBaseGrid::PressCellButton(int x, int y, int displayCol, int displayRow)
{
    spinCount_ = 0;
    spinFirstDelay_ = true;
    if (!IsCurrentCell(displayCol, displayRow) || x < 0 || y < 0 || x > ClientWidth() || y > ClientHeight())
        return;
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    try {
        SetMouseStatus(msButtonDown);
        buttonDownCol_ = displayCol;
        buttonDownRow_ = displayRow;
        buttonDownOnButton_ = PointInButtonRect(x, y, displayCol, displayRow);
        buttonDownPart_ = buttonDownOnButton_ ? SpinButtonPart(x, y, displayCol, displayRow) : spbNone;
        if (buttonDownOnButton_) {
            pressedCol_ = displayCol;
            pressedRow_ = displayRow;
            pressedPart_ = buttonDownPart_;
            PaintButtonState(displayCol, displayRow, 6, pressedPart_, plat::clBtnFace, 2);
        }
        TtsDropDownStyle style = ddDropDown;
        const TtsButtonType type = CellButtonType(dataCol, dataRow, style);
        // A combo's list and the date-time drop-down open with the combos.
        if (type == btDateTimePopup) {
            DoButtonDown(dataCol, plat::Variant(dataRow));
        } else if (type != btCombo && type != btDateTimeDropDown) {
            CloseDropDowns();
            if (type == btNormal)
                DoButtonDown(dataCol, plat::Variant(dataRow));
            else if (IsSpinButtonType(type))
                PressSpinButton(displayCol, displayRow, buttonDownPart_);
        }
    } catch (...) {
        ClearPressedButton();
        InvalidateCell(displayCol, displayRow);
        throw;
    }
    if (plat::GetCapture() != this) {
        ClearPressedButton();
        InvalidateCell(displayCol, displayRow);
    }
}

void TtsBaseGrid::TrackPressedButton(int x, int y, int displayCol, int displayRow)
{
    const bool wasPressed = pressedCol_ >= 0 && pressedRow_ >= 0;
    const auto turnHot = [this] {
        const int col = pressedCol_;
        const int row = pressedRow_;
        ClearPressedButton();
        hotCol_ = col;
        hotRow_ = row;
        hotPart_ = spbNone;
        PaintButtonState(col, row, 6, spbNone, plat::clBtnFace, 1);
    };
    if (PointOverDropDown(x, y)) {
        if (wasPressed)
            turnHot();
        plat::ReleaseCapture();
        return;
    }
    const bool onButton = displayCol == buttonDownCol_ && displayRow == buttonDownRow_ &&
                          IsCurrentCell(displayCol, displayRow) && PointInButtonRect(x, y, displayCol, displayRow) &&
                          (buttonDownPart_ == spbNone ||
                           OnSpinButtonPart(x, y, displayCol, displayRow, buttonDownPart_));
    if (onButton && !wasPressed && buttonDownOnButton_) {
        ClearHotButton();
        pressedCol_ = displayCol;
        pressedRow_ = displayRow;
        pressedPart_ = buttonDownPart_;
        PaintButtonState(displayCol, displayRow, 6, pressedPart_, plat::clBtnFace, 2);
        if (pressedPart_ != spbNone)
            ResumeSpinRepeat();
    } else if (!onButton && wasPressed) {
        turnHot();
    }
}

void TtsBaseGrid::TrackHotButton(int x, int y, int displayCol, int displayRow)
{
    if (!RowIndicatorAllowed())
        return;
    const bool hotSet = hotCol_ >= 0 && hotRow_ >= 0;
    const auto forgetHot = [this] {
        PaintButtonState(hotCol_, hotRow_, 6, spbNone, ButtonFaceColor(hotCol_, hotRow_), 0);
        ClearHotButton();
    };
    if (displayCol < 1 || displayRow < 1 || !PointOnCellButton(x, y, displayCol, displayRow)) {
        if (hotSet)
            forgetHot();
        return;
    }
    if (FlatButtons())
        StartHotTrackTimer();
    if (hotSet && (hotCol_ != displayCol || hotRow_ != displayRow))
        forgetHot();
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    if ((hotCol_ == displayCol && hotRow_ == displayRow) || GridMode() == gmListBox ||
        (CellIsReadOnly(dataCol, dataRow) && !ReadOnlyButton()))
        return;
    TtsDropDownStyle style = ddDropDown;
    const bool spin = IsSpinButtonType(CellButtonType(dataCol, dataRow, style));
    if ((FlatButtons() && !spin) ||
        (!IsCurrentCell(displayCol, displayRow) && InactiveButtonState() != ibsBackGround)) {
        hotCol_ = displayCol;
        hotRow_ = displayRow;
        hotPart_ = spbNone;
        PaintButtonState(displayCol, displayRow, 6, spbNone, plat::clBtnFace, 1);
    }
}

void TtsBaseGrid::ReleaseCellButton(int x, int y)
{
    const TGridCoord under = CellAtPoint(x, y);
    const int downCol = buttonDownCol_;
    const int downRow = buttonDownRow_;
    const TtsSpinButton part = buttonDownPart_;
    buttonDownCol_ = -1;
    buttonDownRow_ = -1;
    buttonDownPart_ = spbNone;
    buttonDownOnButton_ = false;
    // The looks first: the held button normal, the one under the pointer hot.
    if (pressedCol_ >= 0 && pressedRow_ >= 0) {
        PaintButtonState(pressedCol_, pressedRow_, 6, spbNone, ButtonFaceColor(pressedCol_, pressedRow_), 0);
        ClearPressedButton();
    }
    const bool onUnder = under.X >= 1 && under.Y >= 1 && PointInButtonRect(x, y, under.X, under.Y);
    if (hotCol_ >= 0 && hotRow_ >= 0 && !(onUnder && hotCol_ == under.X && hotRow_ == under.Y)) {
        PaintButtonState(hotCol_, hotRow_, 6, spbNone, ButtonFaceColor(hotCol_, hotRow_), 0);
        ClearHotButton();
    }
    if (onUnder && (GridMode() == gmEdit || GridMode() == gmEditInsert) &&
        !CellIsReadOnly(DataColnr(under.X), DataRownr(under.Y))) {
        hotCol_ = under.X;
        hotRow_ = under.Y;
        hotPart_ = spbNone;
        PaintButtonState(under.X, under.Y, 6, spbNone, plat::clBtnFace, 1);
    }
    if (downCol < 1 || downRow < 1)
        return;
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType type =
        under.X >= 1 && under.Y >= 1 ? CellButtonType(DataColnr(under.X), DataRownr(under.Y), style) : btNone;
    const int dataCol = DataColnr(downCol);
    const int dataRow = DataRownr(downRow);
    if (PointInButtonRect(x, y, downCol, downRow) || OpensDropDown(type)) {
        if (type == btNormal || OpensDropDown(type)) {
            DoButtonClick(dataCol, plat::Variant(dataRow));
            if (type == btDateTimePopup)
                ResetButtons();
        } else if (IsSpinButtonType(type) && part != spbNone) {
            DoSpinButtonClick(dataCol, plat::Variant(dataRow), part);
        }
    }
    if (part != spbNone)
        DoSpinButtonUp(CurrentDataCol(), plat::Variant(CurrentDataRow()), part);
    else
        DoButtonUp(CurrentDataCol(), plat::Variant(CurrentDataRow()));
}

}  // namespace grid
