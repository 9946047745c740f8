#include "platform/ui/input/Input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <deque>
#include <functional>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/Caret.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/graphics/CursorsQt.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/DragDrop.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/input/KeysQt.h"
#include "platform/ui/input/PressObservers.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "platform/ui/core/application/WindowTimers.h"

namespace plat {

namespace {

struct InputState {
    std::array<bool, 256> keys{};
    TWinControl* focus = nullptr;
    TWinControl* capture = nullptr;
    TCursor cursor = crDefault;
    TPoint mouse;
    // The last button press, for double clicks.
    bool lastValid = false;
    TWinControl* lastWindow = nullptr;
    TMouseButton lastButton = mbLeft;
    std::uint32_t lastTime = 0;
    bool lastTimeFromEvent = false;  // lastTime is the window system's, not the platform's
    TPoint lastPos;
    std::deque<TMsg> queue;
    bool polling = false;
    bool drainScheduled = false;
    // Nesting of focus changes under way, and whether the widgets' focus is being
    // made to follow the platform's.
    int focusDepth = 0;
    bool syncingWidgetFocus = false;
    // The control a change under way hands the focus to, until it has entered.
    TWinControl* entering = nullptr;
    // Why the widgets' focus moves next: Tab and Shift+Tab tell the widget, so that
    // a standard edit box entered by the keyboard selects its text as it does on the
    // window system.
    Qt::FocusReason focusReason = Qt::OtherFocusReason;
};

InputState& State()
{
    static InputState state;
    return state;
}

WPARAM MouseKeys()
{
    const InputState& s = State();
    WPARAM k = 0;
    if (s.keys[VK_LBUTTON])
        k |= MK_LBUTTON;
    if (s.keys[VK_RBUTTON])
        k |= MK_RBUTTON;
    if (s.keys[VK_MBUTTON])
        k |= MK_MBUTTON;
    if (s.keys[VK_SHIFT])
        k |= MK_SHIFT;
    if (s.keys[VK_CONTROL])
        k |= MK_CONTROL;
    return k;
}

void ScheduleDrain()
{
    InputState& s = State();
    if (s.drainScheduled)
        return;
    s.drainScheduled = true;
    Application();
    QTimer::singleShot(0, qApp, [] {
        State().drainScheduled = false;
        DispatchPendingMessages();
    });
}

// Hands a routed message over: queued while a loop polls, else handled now.
void Deliver(TWinControl* hwnd, unsigned message, WPARAM w, LPARAM l)
{
    InputState& s = State();
    if (s.polling) {
        s.queue.push_back(TMsg{hwnd, message, w, l, GetTickCount(), s.mouse});
        return;
    }
    GuardedCall([&] { hwnd->Perform(message, w, l); });
}

int ButtonKey(TMouseButton b) { return b == mbLeft ? VK_LBUTTON : b == mbRight ? VK_RBUTTON : VK_MBUTTON; }

unsigned ButtonMessage(TMouseButton b, int kind)  // kind 0 down, 1 up, 2 double
{
    const unsigned base = b == mbLeft ? WM_LBUTTONDOWN : b == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    return base + static_cast<unsigned>(kind);
}

void AskCursor(TWinControl* hwnd, unsigned mouseMessage)
{
    if (State().capture != nullptr || State().polling)
        return;
    GuardedCall([&] {
        hwnd->Perform(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, static_cast<int>(mouseMessage)));
    });
}

// A key for a standard widget goes where the window system sends it: to the
// widget that has Qt's focus within the control, through Qt, so the form's
// preview and short-cuts, the control's own key handlers and then the widget's
// own handling (a list box's or a combo box's arrow keys) all see it as they see
// a key pressed by a person. Self-drawn controls route their keys here instead,
// so they never come this way. The characters of a key come on their own
// (WM_CHAR), so the event carries none.
bool StandardKey(TWinControl* target, std::uint16_t vk, bool down)
{
    if (!target->HasWidget())
        return false;
    QWidget* widget = target->Widget();
    if (widget->property("plat.routedInput").toBool())
        return false;
    const Qt::Key key = QtKeyOf(vk);
    if (key == Qt::Key_unknown)
        return false;
    QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr || (receiver != widget && !widget->isAncestorOf(receiver)))
        receiver = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, ModifiersOf(KeyboardShiftState()));
    GuardedCall([&] { QApplication::sendEvent(receiver, &event); });
    return true;
}

}  // namespace

// --- focus, capture, cursor ------------------------------------------------

TWinControl* GetFocus() { return State().focus; }

namespace {

// Puts the window system's focus where the platform's is. Qt answers setFocus on
// an active window with a focus-in event at once; the flag tells the routing that
// this event is the echo of a change already made, not the user's.
void SyncWidgetFocus()
{
    InputState& s = State();
    TWinControl* control = s.focus;
    if (control == nullptr || !control->HasWidget())
        return;
    QWidget* w = control->Widget();
    if (!w->isVisible() || w->hasFocus())
        return;
    const QScopedValueRollback syncing(s.syncingWidgetFocus, true);
    w->setFocus(s.focusReason);
}

}  // namespace

void SetFocusTo(TWinControl* control)
{
    InputState& s = State();
    if (control == s.focus)
        return;
    TWinControl* old = s.focus;
    // A control the focus was still on its way to never entered, so it does not
    // exit: a holder that takes the focus back while it exits (a refused value)
    // ends the change there instead of bouncing it between two such holders.
    if (old != nullptr && old == s.entering)
        old = nullptr;
    s.focus = control;
    s.entering = control;
    // A handler of the messages below may move the focus again (a grid hands it to
    // its in-cell editor); that change is made at once, nested, as the window
    // system makes it, but only the outermost change moves the widgets' focus, once,
    // to wherever the platform's focus ended, so no focus-in from Qt re-enters.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    // Also when a handler refuses the change by throwing (a box whose value does not
    // convert takes the focus back first, then raises): the widgets' focus ends where
    // the platform's did, else the window hands it back, once the refusal's message
    // has closed, to the control the person had clicked.
    struct SyncAtEnd {
        const int& depth;
        ~SyncAtEnd()
        {
            if (depth != 0)
                return;
            try {
                SyncWidgetFocus();
            } catch (...) {
            }
        }
    };
    const SyncAtEnd sync{s.focusDepth};
    {
        const Depth depth(s.focusDepth);
        if (old != nullptr) {
            old->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(control));
            old->Perform(CM_EXIT);
        }
        if (control != nullptr && s.focus == control) {
            s.entering = nullptr;
            control->Perform(CM_ENTER);
            control->Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(old));
        }
    }
}

void input::WidgetFocused(TWinControl* control)
{
    const InputState& s = State();
    // The echo of the platform's own change, or an event while one is being made:
    // the change under way decides where the focus ends. A focus-in still being
    // delivered after the focus moved on (a handler of the same event moved it) is
    // stale.
    if (control == nullptr || s.syncingWidgetFocus || s.focusDepth > 0 || control == s.focus)
        return;
    if (control->HasWidget() && !control->Widget()->hasFocus())
        return;
    GuardedCall([control] { SetFocusTo(control); });
}

TWinControl* GetCapture() { return State().capture; }

void SetCapture(TWinControl* control)
{
    InputState& s = State();
    if (control == s.capture)
        return;
    TWinControl* old = s.capture;
    s.capture = control;
    if (old != nullptr)
        old->Perform(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(control));
}

void ReleaseCapture()
{
    InputState& s = State();
    TWinControl* old = s.capture;
    s.capture = nullptr;
    if (old != nullptr)
        old->Perform(WM_CAPTURECHANGED, 0, 0);
}

void CancelMouseModes()
{
    if (TControl* dragged = DragControl())
        GuardedCall([dragged] { dragged->EndDrag(false); });
    if (TWinControl* holder = State().capture)
        GuardedCall([holder] { holder->Perform(WM_CANCELMODE); });
    // A control that ignores the message still loses the mouse.
    ReleaseCapture();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

TCursor CurrentCursor() { return State().cursor; }

void ShowCursor(TControl* over, TCursor cursor)
{
    State().cursor = cursor;
    if (over != nullptr && over->HasWidget())
        over->Widget()->setCursor(ToQCursor(cursor));
}

TPoint GetCursorPos() { return State().mouse; }

// --- keys ------------------------------------------------------------------

std::int16_t GetKeyState(int vk)
{
    const InputState& s = State();
    bool down = vk >= 0 && vk < 256 && s.keys[static_cast<std::size_t>(vk)];
    if (vk == VK_SHIFT)
        down = down || s.keys[VK_LSHIFT] || s.keys[VK_RSHIFT];
    else if (vk == VK_CONTROL)
        down = down || s.keys[VK_LCONTROL] || s.keys[VK_RCONTROL];
    else if (vk == VK_MENU)
        down = down || s.keys[VK_LMENU] || s.keys[VK_RMENU];
    return down ? static_cast<std::int16_t>(-32768) : static_cast<std::int16_t>(0);
}

std::int16_t GetAsyncKeyState(int vk) { return GetKeyState(vk); }

unsigned char KeyboardShiftState()
{
    TShiftState s = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        s |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        s |= ssAlt;
    if (GetKeyState(VK_LBUTTON) < 0)
        s |= ssLeft;
    if (GetKeyState(VK_RBUTTON) < 0)
        s |= ssRight;
    if (GetKeyState(VK_MBUTTON) < 0)
        s |= ssMiddle;
    return s;
}

// --- the message queue -----------------------------------------------------

LRESULT SendMessage(TWinControl* control, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    return control != nullptr ? control->Perform(msg, wParam, lParam) : 0;
}

bool PostMessage(TWinControl* control, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    if (control == nullptr)
        return false;
    State().queue.push_back(TMsg{control, msg, wParam, lParam, GetTickCount(), State().mouse});
    ScheduleDrain();
    return true;
}

bool PeekMessage(TMsg& msg, TWinControl* control, unsigned filterMin, unsigned filterMax, unsigned remove)
{
    InputState& s = State();
    auto find = [&] {
        for (auto it = s.queue.begin(); it != s.queue.end(); ++it)
            if ((control == nullptr || it->hwnd == control) &&
                ((filterMin == 0 && filterMax == 0) || (it->message >= filterMin && it->message <= filterMax)))
                return it;
        return s.queue.end();
    };
    auto it = find();
    if (it == s.queue.end()) {
        const bool wasPolling = s.polling;
        s.polling = true;
        CurrentClock().Idle();
        s.polling = wasPolling;
        it = find();
    }
    if (it == s.queue.end())
        return false;
    msg = *it;
    if (remove & PM_REMOVE)
        s.queue.erase(it);
    return true;
}

void DispatchMessage(const TMsg& msg)
{
    if (msg.hwnd != nullptr)
        msg.hwnd->Perform(msg.message, msg.wParam, msg.lParam);
}

void DispatchPendingMessages()
{
    InputState& s = State();
    for (std::size_t n = s.queue.size(); n > 0 && !s.queue.empty(); --n) {
        const TMsg msg = s.queue.front();
        s.queue.pop_front();
        GuardedCall([&] { DispatchMessage(msg); });
    }
    if (!s.queue.empty())
        ScheduleDrain();
}

void ForgetWindow(TWinControl* control)
{
    InputState& s = State();
    std::erase_if(s.queue, [control](const TMsg& m) { return m.hwnd == control; });
    if (s.focus == control)
        s.focus = nullptr;
    if (s.entering == control)
        s.entering = nullptr;
    if (s.capture == control)
        s.capture = nullptr;
    if (s.lastWindow == control)
        s.lastValid = false;
    input::ForgetFocusOf(control);
    KillWindowTimers(control);
    if (CaretOwner() == control)
        DestroyCaret();
}

void ForgetLastPress(TWinControl* window)
{
    InputState& s = State();
    for (const TWinControl* c = s.lastWindow; s.lastValid && c != nullptr; c = c->Parent())
        if (c == window)
            s.lastValid = false;
}

// --- routing ---------------------------------------------------------------

namespace input {

void SyncModifiers(TShiftState shift)
{
    InputState& s = State();
    s.keys[VK_SHIFT] = (shift & ssShift) != 0;
    s.keys[VK_CONTROL] = (shift & ssCtrl) != 0;
    s.keys[VK_MENU] = (shift & ssAlt) != 0;
}

void ArriveWhilePolling(const std::function<void()>& arrive)
{
    InputState& s = State();
    const QScopedValueRollback polling(s.polling, true);
    arrive();
    if (!s.queue.empty())
        ScheduleDrain();
}

std::optional<std::uint32_t> EventTime(const QInputEvent& event)
{
    if (event.timestamp() == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(event.timestamp());
}

void NoteWindowSystemKey(std::uint16_t vk, bool down)
{
    if (vk != 0)
        State().keys[vk & 0xFF] = down;
}

void NoteWindowSystemButtons(TShiftState buttons)
{
    InputState& s = State();
    s.keys[VK_LBUTTON] = (buttons & ssLeft) != 0;
    s.keys[VK_RBUTTON] = (buttons & ssRight) != 0;
    s.keys[VK_MBUTTON] = (buttons & ssMiddle) != 0;
}

void MouseButton(TWinControl* target, TMouseButton button, bool down, TPoint client, TShiftState keys,
                 std::optional<std::uint32_t> eventTime)
{
    if (target == nullptr)
        return;
    InputState& s = State();
    SyncModifiers(keys);
    const TPoint screen = target->ClientToScreen(client);
    s.mouse = screen;
    s.keys[static_cast<std::size_t>(ButtonKey(button))] = down;
    // Watchers hear the press before anyone acts on it (a drop-down closing).
    if (down)
        NotifyPress(target, button);
    if (DragMouseButton(target, screen, down, ButtonMessage(button, 1), MouseKeys()))
        return;
    TWinControl* dest = s.capture != nullptr ? s.capture : target;
    const TPoint at = dest->ScreenToClient(screen);
    int kind = down ? 0 : 1;
    if (down) {
        const std::uint32_t now = eventTime.value_or(GetTickCount());
        const bool isDouble = s.lastValid && s.lastTimeFromEvent == eventTime.has_value() && s.lastWindow == dest &&
                              s.lastButton == button &&
                              now - s.lastTime <= GetDoubleClickTime() &&
                              std::abs(screen.X - s.lastPos.X) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                              std::abs(screen.Y - s.lastPos.Y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2 &&
                              (dest->ControlStyle() & csDoubleClicks) != 0;
        if (isDouble) {
            kind = 2;
            s.lastValid = false;
        } else {
            s.lastValid = true;
            s.lastWindow = dest;
            s.lastButton = button;
            s.lastTime = now;
            s.lastTimeFromEvent = eventTime.has_value();
            s.lastPos = screen;
        }
    }
    const unsigned message = ButtonMessage(button, kind);
    AskCursor(dest, message);
    Deliver(dest, message, MouseKeys(), MakeLParam(at.X, at.Y));
}

void MouseMove(TWinControl* target, TPoint client, TShiftState keys)
{
    if (target == nullptr)
        return;
    InputState& s = State();
    SyncModifiers(keys);
    const TPoint screen = target->ClientToScreen(client);
    s.mouse = screen;
    if (DragMouseMove(target, screen))
        return;
    TWinControl* dest = s.capture != nullptr ? s.capture : target;
    const TPoint at = dest->ScreenToClient(screen);
    AskCursor(dest, WM_MOUSEMOVE);
    Deliver(dest, WM_MOUSEMOVE, MouseKeys(), MakeLParam(at.X, at.Y));
}

namespace {

void DeliverWheel(unsigned msg, TWinControl* target, int delta, TPoint client, TShiftState keys)
{
    if (target == nullptr)
        return;
    InputState& s = State();
    SyncModifiers(keys);
    const TPoint screen = target->ClientToScreen(client);
    s.mouse = screen;
    // The wheel goes to the focused window, its position in screen terms.
    TWinControl* dest = s.focus != nullptr ? s.focus : target;
    Deliver(dest, msg, MakeWParam(static_cast<int>(MouseKeys()), delta), MakeLParam(screen.X, screen.Y));
}

}  // namespace

void Wheel(TWinControl* target, int delta, TPoint client, TShiftState keys)
{
    DeliverWheel(WM_MOUSEWHEEL, target, delta, client, keys);
}

void HorizontalWheel(TWinControl* target, int delta, TPoint client, TShiftState keys)
{
    DeliverWheel(WM_MOUSEHWHEEL, target, delta, client, keys);
}

void Key(TWinControl* target, std::uint16_t vk, bool down)
{
    if (target == nullptr)
        return;
    InputState& s = State();
    s.keys[vk & 0xFF] = down;
    if (DragKey(vk, down))
        return;
    if (!s.polling && StandardKey(target, vk, down))
        return;
    if (down) {
        TForm* form = target->ParentForm();
        bool used = false;
        if (form != nullptr)
            GuardedCall([&] { used = form->IsShortCut(vk, KeyboardShiftState()); });
        if (form != nullptr && form != target && !used) {
            GuardedCall([&] {
                std::uint16_t key = vk;
                if (form->PreviewKey(key, KeyboardShiftState()) || PageKey(target, vk, KeyboardShiftState())) {
                    used = true;
                    return;
                }
                const auto code = static_cast<unsigned>(target->Perform(WM_GETDLGCODE));
                if ((vk == VK_ESCAPE || vk == VK_RETURN) && !(code & DLGC_WANTALLKEYS))
                    used = form->DialogKey(vk);
                else if (vk == VK_TAB)
                    used = TabKey(target);
            });
        }
        if (used)
            return;
    }
    const bool alt = GetKeyState(VK_MENU) < 0 && vk != VK_MENU;
    const unsigned message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    Deliver(target, message, vk, down ? 1 : static_cast<LPARAM>(0xC0000001u));
}

bool TabKey(TWinControl* target)
{
    TForm* form = target != nullptr ? target->ParentForm() : nullptr;
    if (form == nullptr || form == target)
        return false;
    const auto code = static_cast<unsigned>(target->Perform(WM_GETDLGCODE));
    if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))
        return false;
    FocusNextControl(target, (KeyboardShiftState() & ssShift) == 0);
    return true;
}

bool FocusNextControl(TWinControl* from, bool forward)
{
    TForm* form = from != nullptr ? from->ParentForm() : nullptr;
    if (form == nullptr || form == from)
        return false;
    TWinControl* next = form->FindNextControl(from, forward);
    if (next == nullptr || next == from)
        return false;
    // Moved by the keyboard: from now on the window shows where the focus is
    // (a push button's focus mark), as the window system does after Tab.
    if (form->HasWidget())
        form->Widget()->setAttribute(Qt::WA_KeyboardFocusChange, true);
    InputState& s = State();
    const QScopedValueRollback reason(s.focusReason, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    SetFocusTo(next);
    return true;
}

bool PageKey(TWinControl* target, std::uint16_t vk, TShiftState shift)
{
    if (target == nullptr || !(shift & ssCtrl) || (shift & ssAlt) || (vk != VK_TAB && vk != VK_NEXT && vk != VK_PRIOR))
        return false;
    TForm* form = target->ParentForm();
    const auto takes = [vk, shift](TWinControl* c) {
        return c->Perform(CM_DIALOGKEY, vk, static_cast<LPARAM>(shift)) != 0;
    };
    for (TWinControl* c = target; c != nullptr && c != form; c = c->Parent())
        if (takes(c))
            return true;
    if (form == nullptr)
        return false;
    std::function<bool(TWinControl*)> anyOf = [&](TWinControl* w) {
        for (int i = 0; i < w->ControlCount(); ++i)
            if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i)); child != nullptr && child->Visible())
                if (takes(child) || anyOf(child))
                    return true;
        return false;
    };
    return anyOf(form);
}

void Chars(TWinControl* target, const std::string& utf8)
{
    if (target == nullptr)
        return;
    for (const char c : utf8)
        Deliver(target, WM_CHAR, static_cast<unsigned char>(c), 1);
}

}  // namespace input

}  // namespace plat
