// The cell buttons' objects, hit tests and face colour, and the hot and pressed
// button the grid keeps while the mouse is over one or holds one down.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/core/GridGlyphs.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/Messages.h"

namespace grid {

using plat::TColor;
using plat::TRect;

TtsCustomButton* TtsBaseGrid::GetButtonObject(int displayCol, TtsButtonType type) const
{
    const auto make = [](std::unique_ptr<TtsCustomButton>& slot, auto create) -> TtsCustomButton* {
        if (!slot)
            slot = create();
        return slot.get();
    };
    const int width = DefaultButtonWidth();
    const int height = DefaultButtonHeight();
    TtsCustomButton* button = nullptr;
    switch (type) {
    case btCombo:
        button = make(comboButton_, [&] {
            return std::make_unique<TtsComboButton>(this, &tsGlyphArrowCombo(), plat::clNone, width, height);
        });
        break;
    case btNormal: {
        const int dataCol = displayCol >= 1 && displayCol < ColCount() ? DataColnr(displayCol) : -1;
        const TtsCol* column = dataCol >= 1 ? GridCols().Item(dataCol) : nullptr;
        button = column != nullptr ? column->OwnButton() : nullptr;
        if (button == nullptr)
            button = make(normalButton_, [&] {
                return std::make_unique<TtsNormalButton>(this, &tsGlyphButDetail(), plat::clNone, width, height);
            });
        break;
    }
    case btVertSpin:
        button = make(vertSpinButton_, [&] {
            return std::make_unique<TtsVertSpinButton>(this, SpinButtonWidth(), SpinButtonHeight());
        });
        break;
    case btHorzSpin:
        // The vertical button turned on its side.
        button = make(horzSpinButton_, [&] {
            return std::make_unique<TtsHorzSpinButton>(this, SpinButtonHeight(), SpinButtonWidth());
        });
        break;
    case btDateTimeDropDown:
        button = make(dateTimeDropDownButton_, [&] {
            return std::make_unique<TtsDateTimeButton>(this, &tsGlyphArrowCombo(), plat::clNone, width, height);
        });
        break;
    case btDateTimePopup:
        button = make(dateTimePopupButton_, [&] {
            return std::make_unique<TtsDateTimeButton>(this, &tsGlyphButDetail(), plat::clNone, width, height);
        });
        break;
    default:
        button = comboButton_.get();
        break;
    }
    placedButton_ = button;
    return button;
}

int TtsBaseGrid::CellButtonOuterWidth(TtsButtonType type, int dataCol) const
{
    if (type == btNone || type == btDefault)
        return 0;
    const TtsCustomButton* button = GetButtonObject(GetColDisplayCol(dataCol), type);
    return button != nullptr ? button->OuterWidth() : 0;
}

bool TtsBaseGrid::ButtonAllowedAt(int x, int y, TtsButtonType type, int displayCol, int displayRow)
{
    if (PointOverDropDown(x, y) || displayCol < 1 || displayRow < 1 || x > ClientWidth() || y > ClientHeight() ||
        type == btNone)
        return false;
    if (AlwaysDetectButton())
        return true;
    if (GridMode() != gmEdit && GridMode() != gmEditInsert)
        return false;
    return !CellIsReadOnly(DataColnr(displayCol), DataRownr(displayRow));
}

bool TtsBaseGrid::PointInButtonRect(int x, int y, int displayCol, int displayRow)
{
    if (displayCol < 1 || displayRow < 1 || displayCol >= ColCount() || displayRow >= RowCount())
        return false;
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType type = CellButtonType(DataColnr(displayCol), DataRownr(displayRow), style);
    if (!ButtonAllowedAt(x, y, type, displayCol, displayRow))
        return false;
    const TtsCustomButton* button = GetButtonObject(displayCol, type);
    TRect cell = CellBounds(displayCol, displayRow);
    if (button == nullptr || cell.IsEmpty())
        return false;
    cell.Right = cell.Left + GetColWidths(displayCol) - VertLineWidth();
    cell.Bottom = cell.Top + GetRowHeights(displayRow) - HorzLineWidth();
    const int buttonLeft = std::max(cell.Left + 3, cell.Right - button->OuterWidth());
    return buttonLeft < x && x <= cell.Right && cell.Top <= y &&
           y <= std::min(cell.Bottom, cell.Top + button->OuterHeight());
}

bool TtsBaseGrid::PointOnCellButton(int x, int y, int displayCol, int displayRow)
{
    if (PointInButtonRect(x, y, displayCol, displayRow))
        return true;
    if (displayCol < 1 || displayRow < 1 || displayCol >= ColCount() || displayRow >= RowCount())
        return false;
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType type = CellButtonType(DataColnr(displayCol), DataRownr(displayRow), style);
    // A drop-down list opens from anywhere in its cell.
    return (type == btCombo || type == btDateTimeDropDown) &&
           ButtonAllowedAt(x, y, type, displayCol, displayRow) && style == ddDropDownList;
}

bool TtsBaseGrid::PointOverDropDown(int x, int y) const
{
    TRect bounds;
    if (!DropDownScreenBounds(bounds))
        return false;
    const plat::TPoint p = ClientToScreen({x, y});
    return bounds.Left <= p.X && p.X <= bounds.Right && bounds.Top < p.Y && p.Y <= bounds.Bottom;
}

// Hot and pressed state.

void TtsBaseGrid::ClearHotButton()
{
    hotCol_ = -1;
    hotRow_ = -1;
}

void TtsBaseGrid::ClearPressedButton()
{
    pressedCol_ = -1;
    pressedRow_ = -1;
    pressedPart_ = spbNone;
    spinCount_ = 0;
    KillSpinTimer();
}

void TtsBaseGrid::ResetButtons()
{
    KillHotTrackTimer();
    if (hotCol_ >= 0 && hotRow_ >= 0) {
        PaintButtonState(hotCol_, hotRow_, 6, hotPart_, ButtonFaceColor(hotCol_, hotRow_), 0);
        ClearHotButton();
    }
    if (pressedCol_ >= 0 && pressedRow_ >= 0) {
        PaintButtonState(pressedCol_, pressedRow_, 6, pressedPart_, ButtonFaceColor(pressedCol_, pressedRow_), 0);
        ClearPressedButton();
    }
}

// The mouse may leave the grid without a mouse-move message: the hot look
// ends on the timer's next tick.
void TtsBaseGrid::CheckHotButton()
{
    const plat::TPoint p = ScreenToClient(plat::GetCursorPos());
    const TGridCoord cell = XYToCell(p.X, p.Y);
    if (cell.X >= 1 && cell.Y >= 1 && PointOnCellButton(p.X, p.Y, cell.X, cell.Y))
        return;
    ResetButtons();
}

void TtsBaseGrid::CheckButtonCells()
{
    if (hotCol_ >= ColCount() || hotRow_ >= RowCount())
        ClearHotButton();
    if (pressedCol_ >= ColCount() || pressedRow_ >= RowCount())
        ClearPressedButton();
}

TColor TtsBaseGrid::ButtonFaceColor(int displayCol, int displayRow)
{
    if (InactiveButtonState() == ibsBackGround || ActiveButtonCell(displayCol, displayRow, true))
        return plat::clBtnFace;
    return plat::clNone;
}

// Releasing the shared buttons.

namespace {

bool ReleaseDefault(std::unique_ptr<TtsCustomButton>& button)
{
    if (!button || !button->UsesDefaultGlyph())
        return false;
    button.reset();
    return true;
}

bool ReleaseDefaults(std::unique_ptr<TtsCustomButton>& first, std::unique_ptr<TtsCustomButton>& second)
{
    const bool one = ReleaseDefault(first);
    const bool other = ReleaseDefault(second);
    return one || other;
}

}  // namespace

void TtsBaseGrid::ReleaseCellButtons()
{
    // The date-time buttons take the same default size as the combo and
    // normal ones; kept, a date-time cell would go on showing the old width.
    const bool cell = ReleaseDefaults(comboButton_, normalButton_);
    const bool dateTime = ReleaseDefaults(dateTimeDropDownButton_, dateTimePopupButton_);
    if (!cell && !dateTime)
        return;
    placedButton_ = nullptr;
    Invalidate();
}

void TtsBaseGrid::ReleaseSpinButtons()
{
    if (!ReleaseDefaults(vertSpinButton_, horzSpinButton_))
        return;
    placedButton_ = nullptr;
    Invalidate();
}

}  // namespace grid
