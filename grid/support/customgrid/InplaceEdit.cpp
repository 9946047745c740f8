#include "grid/support/customgrid/InplaceEdit.h"

#include "grid/support/customgrid/CustomGrid.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/dialogs/Sound.h"

namespace grid {

using plat::TShiftState;

namespace {

constexpr char CtrlV = 0x16;
constexpr char CtrlX = 0x18;
constexpr char Esc = 0x1B;

// Only the modifier keys: the key table also reports the mouse buttons.
TShiftState Modifiers(TShiftState shift) { return shift & (plat::ssShift | plat::ssCtrl | plat::ssAlt); }

}  // namespace

TInplaceEdit::TInplaceEdit(TCustomGrid_ts* grid) : plat::TCustomMaskEdit(grid), grid_(grid)
{
    SetVisible(false);
    SetBorderStyle(plat::bsNone);
    SetTabStop(false);
    // Text set by the program (loading a cell) is then no edit of the cell.
    SetMultiLineStyle(true);
}

void TInplaceEdit::PlaceOver(const plat::TRect& r)
{
    if (r.IsEmpty()) {
        Conceal();
        return;
    }
    const bool wasShown = Visible();
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    SetVisible(true);
    AfterEditorBoundsChange();
    if (!wasShown)
        Invalidate();
    if (grid_->Focused())
        SetFocus();
}

void TInplaceEdit::Conceal()
{
    if (!Visible())
        return;
    const plat::TRect covered = BoundsRect();
    plat::InvalidateRect(grid_, &covered, false);
    SetVisible(false);
    if (Focused())
        grid_->SetFocus();
}

void TInplaceEdit::GridClicked()
{
    clicked_ = true;
    clickTime_ = plat::GetTickCount();
}

void TInplaceEdit::AfterEditorBoundsChange()
{
    SetFormatRect(plat::Rect(2, 2, ClientWidth() - 2, ClientHeight() - 2));
    ScrollCaret();
}

void TInplaceEdit::LoadEditorText()
{
    const int col = grid_->Col();
    const int row = grid_->Row();
    SetText({});
    SetEditMask(grid_->EditMaskOf(col, row));
    SetText(grid_->EditTextOf(col, row));
    SetMaxLength(grid_->EditMaxLength());
}

void TInplaceEdit::WndProc(plat::TMessage& message)
{
    switch (message.Msg) {
    case plat::WM_PASTE:
    case plat::WM_CUT:
    case plat::WM_CLEAR:
        if (!grid_->EditModifyAllowed())
            return;
        break;
    case plat::WM_LBUTTONDOWN:
        // The second click of a double click on the cell lands here, the first
        // one having shown the editor.
        if (clicked_ && plat::GetTickCount() - clickTime_ < plat::GetDoubleClickTime())
            message.Msg = plat::WM_LBUTTONDBLCLK;
        clicked_ = false;
        break;
    case plat::WM_GETDLGCODE:
        plat::TCustomMaskEdit::WndProc(message);
        if (grid_->Options().Contains(goTabs))
            message.Result |= plat::DLGC_WANTTAB;
        return;
    default:
        break;
    }
    plat::TCustomMaskEdit::WndProc(message);
}

void TInplaceEdit::GridKeyEvent(std::uint16_t& key, TShiftState shift)
{
    if (grid_->OnKeyDown)
        grid_->OnKeyDown(grid_, key, shift);
}

void TInplaceEdit::KeyDown(std::uint16_t& key, TShiftState shift)
{
    const auto toGrid = [&] {
        grid_->KeyDown(key, shift);
        key = 0;
    };
    const TShiftState mods = Modifiers(shift);
    const bool ctrl = (mods & plat::ssCtrl) != 0;
    const bool forward = grid_->Options().Contains(goAlwaysShowEditor);
    const int length = static_cast<int>(Text().size());
    const bool noneOrAll = SelLength() == 0 || SelLength() == length;
    const bool leftSide = SelStart() == 0 && noneOrAll;
    const bool rightSide = SelStart() + SelLength() == length && noneOrAll;
    switch (key) {
    case plat::VK_UP:
    case plat::VK_DOWN:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_ESCAPE:
        toGrid();
        break;
    case plat::VK_INSERT:
        if (mods == 0)
            toGrid();
        else if (mods == plat::ssShift && !grid_->EditModifyAllowed())
            key = 0;
        break;
    case plat::VK_LEFT:
    case plat::VK_HOME:
        if (forward && (ctrl || leftSide))
            toGrid();
        break;
    case plat::VK_RIGHT:
    case plat::VK_END:
        if (forward && (ctrl || rightSide))
            toGrid();
        break;
    case plat::VK_F2:
        GridKeyEvent(key, shift);
        if (key == plat::VK_F2) {
            Deselect();
            return;
        }
        break;
    case plat::VK_TAB:
        if (!(mods & plat::ssAlt))
            toGrid();
        break;
    case plat::VK_DELETE:
        if (ctrl)
            toGrid();
        else if (!grid_->EditModifyAllowed())
            key = 0;
        break;
    default:
        break;
    }
    if (key == 0)
        return;
    GridKeyEvent(key, shift);
    plat::TCustomMaskEdit::KeyDown(key, shift);
}

void TInplaceEdit::KeyUp(std::uint16_t& key, TShiftState shift) { grid_->KeyUp(key, shift); }

void TInplaceEdit::KeyPress(char& key)
{
    grid_->KeyPress(key);
    const bool printable = static_cast<unsigned char>(key) >= 0x20;
    if (printable && !grid_->EditAcceptsChar(key)) {
        key = 0;
        plat::MessageBeep();
    }
    switch (key) {
    case '\t':
    case Esc:
        key = 0;
        break;
    case '\r':
        if (SelLength() == static_cast<int>(Text().size()))
            Deselect();
        else
            SelectAll();
        key = 0;
        break;
    case '\b':
    case CtrlV:
    case CtrlX:
        if (!grid_->EditModifyAllowed())
            key = 0;
        break;
    default:
        if (printable && !grid_->EditModifyAllowed())
            key = 0;
        break;
    }
    if (key != 0)
        plat::TCustomMaskEdit::KeyPress(key);
}

void TInplaceEdit::DblClick() { grid_->DblClick(); }

bool TInplaceEdit::DoMouseWheel(TShiftState shift, int wheelDelta, plat::TPoint mousePos)
{
    return grid_->DoMouseWheel(shift, wheelDelta, mousePos);
}

}  // namespace grid
