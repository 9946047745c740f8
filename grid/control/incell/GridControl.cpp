#include "grid/control/incell/GridControl.h"

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/core/application/Screen.h"

namespace grid {

namespace {

// A press that came without the left button (the grid passing on a press that
// was itself a double click) starts no double click, on whichever in-cell
// control the next press lands.
bool pressWithoutLeftButton = false;

bool KeyHeld(int vk) { return plat::GetKeyState(vk) < 0; }

}  // namespace

TtsMemoryCanvas& tsCellControlCanvas()
{
    static TtsMemoryCanvas canvas;
    return canvas;
}

TtsGridControl::TtsGridControl(plat::TComponent* owner) : plat::TCustomControl(owner)
{
    // The form's tab order passes over the control the grid lays on a cell: the grid,
    // not its editor, is the stop, and leaving the grid goes on to the control after it.
    SetTabStop(false);
}

TtsGridControl::~TtsGridControl()
{
    if (canvasAcquired_) {
        TtsMemoryCanvas& shared = tsCellControlCanvas();
        shared.Lock(this);
        shared.Release();
        shared.Unlock();
        canvasAcquired_ = false;
    }
}

void TtsGridControl::SetAlwaysShowFocus(bool on)
{
    if (on == alwaysShowFocus_)
        return;
    alwaysShowFocus_ = on;
    Invalidate();
}

bool TtsGridControl::CanModify(bool editable)
{
    bool readOnly = false;
    if (OnReadOnlyQuery)
        OnReadOnlyQuery(this, editable, readOnly);
    return !readOnly;
}

bool TtsGridControl::CanStartEdit(bool userAction)
{
    if (userAction && !editable_)
        return false;
    bool cancel = false;
    if (OnStartEdit)
        OnStartEdit(this, cancel);
    if (cancel)
        return false;
    return CanModify(true);
}

bool TtsGridControl::AcceptsKey(char) const { return false; }

void TtsGridControl::KeyPressText(std::string& text)
{
    plat::TCustomControl::KeyPressText(text);
    if (!text.empty() && OnKeyPressText)
        OnKeyPressText(this, text);
}

void TtsGridControl::SetFocus()
{
    if (Focused())
        return;
    plat::TCustomControl::SetFocus();
}

void TtsGridControl::SetBounds(int left, int top, int width, int height)
{
    // A control that moved starts its double-click timing over.
    if (left != Left() || top != Top())
        lastClickTick_ = 0;
    plat::TCustomControl::SetBounds(left, top, width, height);
}

bool TtsGridControl::ShowsFocus() const
{
    const plat::TWinControl* focus = plat::GetFocus();
    return alwaysShowFocus_ || (focus != nullptr && (focus == this || focus == grid_));
}

void TtsGridControl::FireChange(bool valueChanged)
{
    if (OnChange)
        OnChange(this, valueChanged);
}

void TtsGridControl::FireEdited(bool edited, bool byUser, bool fromKeyboard)
{
    if (OnEdited)
        OnEdited(this, edited, byUser, fromKeyboard);
}

bool TtsGridControl::FireExitEdit()
{
    bool handled = false;
    if (OnExitEdit)
        OnExitEdit(this, true, handled);
    return handled;
}

void TtsGridControl::LeftButtonDown(plat::TMessage& m)
{
    const int x = plat::XOfLParam(m.LParam);
    const int y = plat::YOfLParam(m.LParam);
    const bool withButton = (m.WParam & plat::MK_LBUTTON) != 0;
    doubleClickPending_ = (editable_ || selectable_) && ownDoubleClick_ && withButton;
    mouseDownHere_ = true;
    const std::uint32_t now = plat::GetTickCount();
    if (doubleClickPending_ && !pressWithoutLeftButton && lastClickTick_ != 0 && now >= lastClickTick_ &&
        now - lastClickTick_ <= plat::GetDoubleClickTime() && x == lastClickX_ && y == lastClickY_) {
        plat::SendMessage(this, plat::WM_LBUTTONDBLCLK, m.WParam, m.LParam);
        lastClickTick_ = 0;
        return;
    }
    pressWithoutLeftButton = !withButton;
    lastClickTick_ = now;
    lastClickX_ = x;
    lastClickY_ = y;
    plat::TCustomControl::WndProc(m);
}

void TtsGridControl::LeftButtonDoubleClick(plat::TMessage& m)
{
    lastClickTick_ = 0;
    if (doubleClickPending_) {
        doubleClickPending_ = false;
        plat::TCustomControl::WndProc(m);
    } else {
        // A double click the system made counts as a single press.
        plat::SendMessage(this, plat::WM_LBUTTONDOWN, m.WParam, m.LParam);
    }
}

unsigned TtsGridControl::DialogCode()
{
    unsigned code = plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS;
    if (wantTabs_ && !KeyHeld(plat::VK_CONTROL))
        code |= plat::DLGC_WANTTAB;
    bool wantsEscape = false;
    if (OnWantsEscape)
        OnWantsEscape(this, plat::VK_ESCAPE, wantsEscape);
    if (wantsEscape && KeyHeld(plat::VK_ESCAPE))
        code |= plat::DLGC_WANTALLKEYS;
    if (KeyHeld(plat::VK_RETURN))
        code |= plat::DLGC_WANTALLKEYS;
    return code;
}

void TtsGridControl::WndProc(plat::TMessage& m)
{
    switch (m.Msg) {
    case plat::WM_LBUTTONDOWN:
        LeftButtonDown(m);
        break;
    case plat::WM_LBUTTONDBLCLK:
        LeftButtonDoubleClick(m);
        break;
    case plat::WM_MOVE:
        lastClickTick_ = 0;
        plat::TCustomControl::WndProc(m);
        break;
    case plat::WM_LBUTTONUP:
        clickPending_ = ClickOnRelease();
        inButtonUp_ = true;
        try {
            plat::TCustomControl::WndProc(m);
        } catch (...) {
            inButtonUp_ = false;
            throw;
        }
        inButtonUp_ = false;
        break;
    case plat::WM_GETDLGCODE:
        // The control's own wishes beside what the class library answers.
        plat::TCustomControl::WndProc(m);
        m.Result |= static_cast<plat::LRESULT>(DialogCode());
        break;
    case plat::WM_SETFOCUS:
        // The form keeps the grid as its focused control while this control
        // types for it.
        plat::SetFocusStandIn(this, grid_);
        plat::TCustomControl::WndProc(m);
        break;
    case plat::WM_KILLFOCUS:
        plat::TCustomControl::WndProc(m);
        if (!Destroying() && OnKillFocus)
            OnKillFocus(this);
        break;
    case plat::WM_MOUSEWHEEL:
    case plat::input::WM_MOUSEHWHEEL:
        // The wheel the control does not use scrolls the grid it types for, as the
        // window system hands a wheel a window leaves to its parent.
        plat::TCustomControl::WndProc(m);
        if (m.Result == 0 && grid_ != nullptr)
            m.Result = plat::SendMessage(grid_, m.Msg, m.WParam, m.LParam);
        break;
    case plat::WM_ERASEBKGND:
        // The painting covers every pixel; erasing first would only flicker.
        m.Result = 1;
        break;
    case plat::WM_SETCURSOR:
        if (plat::Screen().Cursor() == plat::crDefault) {
            const plat::TCursor own = ControlCursor();
            plat::ShowCursor(this, own != plat::crDefault ? own : plat::crArrow);
            m.Result = 1;
        } else {
            plat::TCustomControl::WndProc(m);
        }
        break;
    default:
        plat::TCustomControl::WndProc(m);
        break;
    }
}

void TtsGridControl::Click()
{
    // The release's own click rule decides; the class library's mark only
    // says the press started here.
    if (inButtonUp_) {
        clickPending_ = mouseDownHere_ || Focused();
        return;
    }
    plat::TCustomControl::Click();
}

void TtsGridControl::MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    const bool click = clickPending_;
    clickPending_ = false;
    mouseDownHere_ = false;
    if (click)
        plat::TCustomControl::Click();
    plat::TCustomControl::MouseUp(button, shift, x, y);
}

void TtsGridControl::FontChanged()
{
    plat::TCustomControl::FontChanged();
    Canvas().Font().Assign(&Font());
}

void TtsGridControl::Paint()
{
    TtsMemoryCanvas& shared = tsCellControlCanvas();
    if (shared.InUseByOther(this)) {
        // The surface holds another control's half-finished picture on this
        // very thread: paint once that one is done.
        const plat::TRect pending = plat::GetClipBox(WindowDC());
        InvalidateRect(&pending, false);
        return;
    }
    shared.Lock(this);
    struct Unlock {
        TtsMemoryCanvas& canvas;
        plat::TCanvas& target;
        plat::HDC window;
        ~Unlock()
        {
            target.SetHandle(window);
            canvas.Unlock();
        }
    } unlock{shared, Canvas(), WindowDC()};
    if (!canvasAcquired_) {
        shared.Acquire(WindowDC(), ClientWidth(), ClientHeight());
        canvasAcquired_ = true;
    } else {
        shared.Grow(WindowDC(), ClientWidth(), ClientHeight());
    }
    const plat::TRect clip = plat::GetClipBox(WindowDC());
    shared.SetClip(clip);
    Canvas().SetHandle(shared.Handle());
    PaintClient();
    Canvas().SetHandle(WindowDC());
    plat::BitBlt(WindowDC(), clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top, shared.Handle(),
                 clip.Left, clip.Top, plat::SRCCOPY);
}

}  // namespace grid
