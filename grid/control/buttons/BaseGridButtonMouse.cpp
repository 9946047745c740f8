// The mouse on a cell button: pressing it, following the pointer while it is
// held, the hot look of the button under the pointer, and the release.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/core/CanvasOnDC.h"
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
    buttonDownPart_ = spbNone;
    buttonDownOnButton_ = false;
    if (!IsCurrentCell(displayCol, displayRow) || x < 0 || y < 0 || x > ClientWidth() || y > ClientHeight())
        return;
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    try {
        SetMouseStatus(msButtonDown);
        buttonDownOnButton_ = PointInButtonRect(x, y, displayCol, displayRow);
        if (buttonDownOnButton_) {
            buttonDownPart_ = SpinHalfOfPress(x, y, displayCol, displayRow);
            pressedCol_ = displayCol;
            pressedRow_ = displayRow;
            pressedPart_ = buttonDownPart_;
            PaintButtonState(displayCol, displayRow, 6, pressedPart_, plat::clBtnFace, 2);
        }
        const TtsButtonType type = EffectiveButtonType(dataCol, dataRow);
        if (type == btCombo) {
            ToggleComboDropDown();
        } else if (type == btDateTimeDropDown) {
            OpenDateTimeDropDown();
        } else if (type == btDateTimePopup) {
            ButtonDown(dataCol, dataRow);
        } else {
            CloseDropDown(false);
            if (type == btNormal)
                ButtonDown(dataCol, dataRow);
            else if (IsSpinButtonType(type))
                PressSpinButton(displayCol, displayRow, buttonDownPart_);
        }
    } catch (...) {
        ClearPressedButton();
        InvalidateCell(displayCol, displayRow);
        throw;
    }
    // A handler that took the mouse away ended the press.
    if (plat::GetCapture() != this) {
        ClearPressedButton();
        InvalidateCell(displayCol, displayRow);
    }
}

void TtsBaseGrid::InvertHotButtonBeforePress(int displayCol, int displayRow)
{
    if (displayCol != hotCol_ || displayRow != hotRow_ || UseSelectionColor() ||
        !CellSelected(displayCol, displayRow))
        return;
    TtsCellDrawRecord record;
    if (!ButtonDrawRecord(displayCol, displayRow, true, record))
        return;
    const plat::HDC dc = ImmediateDC(nullptr);
    if (dc == nullptr || record.ButtonRect.IsEmpty())
        return;
    const CanvasOnDC onDC(Canvas(), dc);
    InvertIfPaintable(record.ButtonRect);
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
        AlignDropDown();
        return;
    }
    const bool onButton = IsCurrentCell(displayCol, displayRow) && PointInButtonRect(x, y, displayCol, displayRow) &&
                          (buttonDownPart_ == spbNone ||
                           SpinHalfOfPress(x, y, displayCol, displayRow) == buttonDownPart_);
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

void TtsBaseGrid::TrackHotButton(int x, int y)
{
    if (!RowIndicatorAllowed())
        return;
    const TGridCoord cell = XYToCell(x, y);
    const bool hotSet = hotCol_ >= 0 && hotRow_ >= 0;
    const auto forgetHot = [this] {
        PaintButtonState(hotCol_, hotRow_, 6, spbNone, ButtonFaceColor(hotCol_, hotRow_), 0);
        ClearHotButton();
    };
    if (cell.X < 1 || cell.Y < 1 || !PointOnCellButton(x, y, cell.X, cell.Y)) {
        if (hotSet)
            forgetHot();
        return;
    }
    if (FlatButtons())
        StartHotTrackTimer();
    if (hotSet && (hotCol_ != cell.X || hotRow_ != cell.Y))
        forgetHot();
    const int dataCol = DataColnr(cell.X);
    const int dataRow = DataRownr(cell.Y);
    if ((hotCol_ == cell.X && hotRow_ == cell.Y) || GridMode() == gmListBox ||
        (CellIsReadOnly(dataCol, dataRow) && !ReadOnlyButton()))
        return;
    const bool spin = IsSpinButtonType(EffectiveButtonType(dataCol, dataRow));
    if ((FlatButtons() && !spin) || (!IsCurrentCell(cell.X, cell.Y) && InactiveButtonState() != ibsBackGround)) {
        hotCol_ = cell.X;
        hotRow_ = cell.Y;
        hotPart_ = spbNone;
        PaintButtonState(cell.X, cell.Y, 6, spbNone, plat::clBtnFace, 1);
    }
}

void TtsBaseGrid::ReleaseCellButton(int x, int y)
{
    KillSpinTimer();
    if (pressedCol_ >= 0 && pressedRow_ >= 0) {
        PaintButtonState(pressedCol_, pressedRow_, 6, spbNone, ButtonFaceColor(pressedCol_, pressedRow_), 0);
        ClearPressedButton();
    }
    const TGridCoord under = XYToCell(x, y);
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
}

void TtsBaseGrid::NotifyButtonRelease(int x, int y)
{
    const TGridCoord down = MouseDownCell();
    const TGridCoord under = XYToCell(x, y);
    const TtsButtonType type =
        under.X >= 1 && under.Y >= 1 ? EffectiveButtonType(DataColnr(under.X), DataRownr(under.Y)) : btNone;
    const TtsSpinButton part = buttonDownPart_;
    if (down.X >= 1 && down.Y >= 1 && (PointInButtonRect(x, y, down.X, down.Y) || OpensDropDown(type))) {
        const int dataCol = DataColnr(down.X);
        const int dataRow = DataRownr(down.Y);
        if (type == btNormal || OpensDropDown(type)) {
            ButtonClick(dataCol, dataRow);
            if (type == btDateTimePopup) {
                ResetButtons();
                OpenDateTimeDropDown();
            }
        } else if (IsSpinButtonType(type) && part != spbNone) {
            SpinButtonClick(dataCol, dataRow, part);
        }
    }
    if (part != spbNone)
        SpinButtonUp(CurrentDataCol(), CurrentDataRow(), part);
    else
        ButtonUp(CurrentDataCol(), CurrentDataRow());
}

}  // namespace grid
