// The window messages the grid handles itself before or after the base control:
// painting and sizing, the scroll bars, focus, the dialog manager's questions
// (which keys the grid wants, Alt plus a character), the cursor, the clipboard
// messages, fonts that follow the parent, and the designer's hit test.
#include <algorithm>
#include <cstdlib>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid {

namespace {

// The wheel turned sideways moves the columns as the bar's arrows do, a column
// a notch (and at least one a turn, however small a touchpad's stroke): columns
// are wide, so lines per notch would leap over what a person wants to see. With
// a key or button held it is the program's, as the upright wheel is.
bool SidewaysWheel(TtsBaseGrid& grid, plat::WPARAM wParam)
{
    constexpr unsigned keysOrButtons =
        plat::MK_SHIFT | plat::MK_CONTROL | plat::MK_LBUTTON | plat::MK_RBUTTON | plat::MK_MBUTTON;
    const int delta = plat::WheelDeltaOf(wParam);
    if ((plat::LoWord(wParam) & keysOrButtons) != 0 || plat::GetKeyState(plat::VK_MENU) < 0 || delta == 0 ||
        (grid.GridScrollBars() != ssHorizontal && grid.GridScrollBars() != ssBoth))
        return false;
    const int notches = std::max(1, std::abs(delta) / plat::WHEEL_DELTA);
    for (int i = 0; i < notches; ++i)
        grid.Perform(plat::WM_HSCROLL, plat::MakeWParam(delta > 0 ? plat::SB_LINERIGHT : plat::SB_LINELEFT, 0));
    grid.Perform(plat::WM_HSCROLL, plat::MakeWParam(plat::SB_ENDSCROLL, 0));
    return true;
}

}  // namespace

void TtsBaseGrid::WndProc(plat::TMessage& message)
{
    switch (message.Msg) {
    case plat::WM_TIMER:
        if (message.WParam == HotButtonTimerId)
            CheckHotButton();
        else if (message.WParam == SpinTimerId)
            SpinRepeatTick();
        break;
    case plat::CM_ENTER: {
        const CounterGuard entering(enterCount_);
        TCustomGrid_ts::WndProc(message);
        return;
    }
    case plat::WM_VSCROLL:
    case plat::WM_HSCROLL:
        GridScrollMessage(message, message.Msg == plat::WM_VSCROLL);
        return;
    case plat::input::WM_MOUSEHWHEEL:
        message.Result = SidewaysWheel(*this, message.WParam) ? 1 : 0;
        return;
    case plat::WM_NCHITTEST:
        TCustomGrid_ts::WndProc(message);
        lastHitPoint_ = {plat::XOfLParam(message.LParam), plat::YOfLParam(message.LParam)};
        return;
    case plat::WM_GETDLGCODE:
        TCustomGrid_ts::WndProc(message);
        message.Result = static_cast<plat::LRESULT>(GridDialogCode(static_cast<unsigned>(message.Result)));
        return;
    case plat::WM_ERASEBKGND:
        // The grid paints its whole background itself.
        if (InDesignMode())
            TCustomGrid_ts::WndProc(message);
        else
            message.Result = 1;
        return;
    case plat::WM_SETFOCUS:
        TCustomGrid_ts::WndProc(message);
        GridSetFocus(message);
        return;
    case plat::WM_KILLFOCUS:
        TCustomGrid_ts::WndProc(message);
        GridKillFocus(message);
        return;
    case plat::WM_SETCURSOR:
        if (!GridSetCursor(message))
            TCustomGrid_ts::WndProc(message);
        return;
    case plat::WM_CUT:
        CutToClipboard();
        return;
    case plat::WM_COPY:
        CopyToClipboard();
        return;
    case plat::WM_PASTE:
        PasteFromClipboard();
        return;
    case plat::CM_DIALOGKEY: {
        // Tab walks the cells, so a grid of many rows would hold the keyboard;
        // Ctrl+Tab and Ctrl+Shift+Tab leave it for the next or the previous
        // control of the form, as item views do, also from inside a page.
        const auto shift = static_cast<plat::TShiftState>(message.LParam) & (plat::ssShift | plat::ssCtrl | plat::ssAlt);
        if (message.WParam == plat::VK_TAB && (shift == plat::ssCtrl || shift == (plat::ssCtrl | plat::ssShift)) &&
            plat::input::FocusNextControl(this, shift == plat::ssCtrl)) {
            message.Result = 1;
            return;
        }
        break;
    }
    case plat::CM_DIALOGCHAR:
        if (DialogCharHeading(static_cast<char>(message.WParam & 0xFF)))
            message.Result = 1;
        else
            TCustomGrid_ts::WndProc(message);
        return;
    case plat::CM_PARENTFONTCHANGED:
        TCustomGrid_ts::WndProc(message);
        GridParentFontChanged(message);
        return;
    case plat::CM_CURSORCHANGED:
        TCustomGrid_ts::WndProc(message);
        if (editAdapter_) {
            editAdapter_->Control().SetCursor(Cursor());
            checkAdapter_->Control().SetCursor(Cursor());
        }
        return;
    case plat::CM_DESIGNHITTEST:
        message.Result = DesignHitTest(message);
        return;
    case plat::WM_PAINT: {
        // The bars wait for a paint while the grid cannot paint; they follow
        // it also when painting failed.
        const AtExit after([this] { AfterPaintScrollWork(); });
        TCustomGrid_ts::WndProc(message);
        return;
    }
    default:
        break;
    }
    TCustomGrid_ts::WndProc(message);
    if (message.Msg == plat::WM_SIZE) {
        // A grown window may show empty space past the last cell until the
        // top-left cell is pulled back.
        RefreshTopLeft(false);
        SizeDropDown(false);
        if (NotLoading())
            DoResize();
        UpdateScrollBars();
    }
}

// --- the dialog manager -----------------------------------------------------------

// Tab belongs to the grid only while it moves the current cell with it, and
// never with Ctrl held, which the form keeps for its own pages.
unsigned TtsBaseGrid::GridDialogCode(unsigned inherited) const
{
    unsigned code = inherited | plat::DLGC_WANTCHARS;
    const bool ctrlDown = plat::GetKeyState(plat::VK_CONTROL) < 0;
    if (wantTabs_ && !ctrlDown && (EditModeActive() || FocusShown()))
        code |= plat::DLGC_WANTTAB;
    return code;
}

// --- focus --------------------------------------------------------------------------

void TtsBaseGrid::GridSetFocus(plat::TMessage&)
{
    if (Destroying() || hidingControl_ || activeControl_ == nullptr)
        return;
    if (!activeControl_->GetVisible())
        ShowCellEditor();
    else if (EditorHasFocus())
        activeControl_->SetFocus();
    ShowFocus();
}

void TtsBaseGrid::GridKillFocus(plat::TMessage&)
{
    if (Destroying())
        return;
    keyboardNavigation_ = false;
    refocusEditor_ = false;
    heldGridKey_ = 0;
    if (!(alwaysShowEditor_ && !NeedFocusPaint(Col(), Row(), false)))
        InvalidateFocus();
}

// --- the cursor -----------------------------------------------------------------------

bool TtsBaseGrid::GridSetCursor(plat::TMessage& message)
{
    if (plat::LoWord(static_cast<plat::WPARAM>(message.LParam)) != plat::HTCLIENT)
        return false;
    if (InDesignMode()) {
        const plat::TPoint at = ScreenToClient(lastHitPoint_);
        const TGridCoord cell = XYToCell(at.X, at.Y);
        const TtsMouseStatus status = SizingHitTest(at.X, at.Y, cell.X, cell.Y);
        plat::TCursor cursor = plat::crArrow;
        if (status == msColResize || status == msRowBarResize)
            cursor = plat::crHSplit;
        else if (status == msRowResize || status == msHeadingResize)
            cursor = plat::crVSplit;
        SetMouseStatus(status);
        plat::ShowCursor(this, cursor);
        message.Result = 1;
        return true;
    }
    if (plat::Screen().Cursor() != plat::crDefault)
        return false;
    const plat::TPoint at = ScreenToClient(plat::GetCursorPos());
    const TGridCoord cell = XYToCell(at.X, at.Y);
    plat::TCursor cursor = plat::crDefault;
    if (!GetCellCursor(at.X, at.Y, cell.X, cell.Y, cursor))
        return false;
    plat::ShowCursor(this, cursor);
    message.Result = 1;
    return true;
}

int TtsBaseGrid::DesignHitTest(plat::TMessage& message)
{
    if (mouseStatus_ >= msRowResize && mouseStatus_ <= msRowBarResize)
        return -1;
    const int x = plat::XOfLParam(message.LParam);
    const int y = plat::YOfLParam(message.LParam);
    const TGridCoord cell = XYToCell(x, y);
    const bool onHeadingOrRowBar = cell.X == 0 || cell.Y == 0;
    return onHeadingOrRowBar && SizingHitTest(x, y, cell.X, cell.Y) != msNormal ? -1 : 0;
}

// --- fonts ------------------------------------------------------------------------------

// The heading follows the parent's font while HeadingParentFont holds, and
// taking it keeps HeadingParentFont set.
void TtsBaseGrid::GridParentFontChanged(plat::TMessage& message)
{
    if (!headingParentFont_)
        return;
    const plat::TFont* font = message.WParam != 0 ? reinterpret_cast<const plat::TFont*>(message.LParam) : nullptr;
    if (font == nullptr && Parent() != nullptr)
        font = &Parent()->Font();
    if (font != nullptr) {
        headingFont_->Assign(font);
        headingParentFont_ = true;
    }
}

}  // namespace grid
