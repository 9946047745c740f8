#pragma once
// The one road of user input: the Qt widgets and the input simulator both hand
// mouse, wheel, key and character input to these routines, which keep the key
// table, find double clicks on the clock, honour the mouse capture, ask for the
// cursor and either deliver the message now or, while a loop polls with
// PeekMessage, queue it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/core/Controls.h"

class QInputEvent;

namespace plat::input {

// A press is a double click when it follows the last within the double-click
// time by the window system's clock (eventTime, in milliseconds, when the event
// carries one), else by the platform's clock: a busy program that handles two
// clicks late and together still sees them as far apart as the person made them.
void MouseButton(TWinControl* target, TMouseButton button, bool down, TPoint client, TShiftState keys,
                 std::optional<std::uint32_t> eventTime = std::nullopt);
// The window system's time of a mouse event; none for an event made without one.
std::optional<std::uint32_t> EventTime(const QInputEvent& event);
void MouseMove(TWinControl* target, TPoint client, TShiftState keys);
void Wheel(TWinControl* target, int delta, TPoint client, TShiftState keys);
// The wheel turned sideways (tilted, or a touchpad's sideways stroke): positive
// goes right, as the window system counts it, in a WM_MOUSEHWHEEL laid out as
// WM_MOUSEWHEEL.
inline constexpr unsigned WM_MOUSEHWHEEL = 0x020E;
void HorizontalWheel(TWinControl* target, int delta, TPoint client, TShiftState keys);
// A key going down or up; Esc and Enter reach the form's Cancel and Default
// buttons unless the control asks for all keys (WM_GETDLGCODE).
void Key(TWinControl* target, std::uint16_t vk, bool down);
// Tab (Shift+Tab back) moves the focus to the next control of the form in the
// platform's tab order, unless the control asks for Tab (WM_GETDLGCODE); true when
// the key was used so. Standard widgets' Tab comes here too, not to Qt's own chain.
bool TabKey(TWinControl* target);
// Moves the focus from a control to the next (or previous) control of its form in
// the tab order, as Tab does, the window then showing where the focus is; false
// when the form has no other control to go to.
bool FocusNextControl(TWinControl* from, bool forward);
// Ctrl+Tab (Shift back) and Ctrl+PgDn (PgUp back) turn the pages of the page
// control that holds the focus, else of the form's first one: CM_DIALOGKEY goes up
// from the target to the form, then to the form's other controls, until one takes
// it (LParam carries the shift state). True when a control took it.
bool PageKey(TWinControl* target, std::uint16_t vk, TShiftState shift);
// Typed text: one WM_CHAR per byte.
void Chars(TWinControl* target, const std::string& utf8);
// The held state of modifier keys as the window system reports it.
void SyncModifiers(TShiftState shift);
// Input that comes while a loop polls with PeekMessage: the routines above, called
// in `arrive`, update the key table and the capture's view of it as they always
// do and queue the message for the loop, which finds it where it looks. What no
// loop takes is handed over later, as other queued messages are.
void ArriveWhilePolling(const std::function<void()>& arrive);
// A key and the mouse buttons as the window system reports them, whichever widget
// its event went to: a standard widget, or the window of a modal run opened by the
// press itself, never hands its key or release to the routines above, and the key
// table must not keep a key or a button down that was let go (a grid would take
// every later key for one with the button held).
void NoteWindowSystemKey(std::uint16_t vk, bool down);
void NoteWindowSystemButtons(TShiftState buttons);
// The window system gave the focus to a control's widget (a click, Tab among
// standard widgets, a window activated): the platform's focus follows, unless the
// event is the echo of a change the platform is making.
void WidgetFocused(TWinControl* control);

}  // namespace plat::input

namespace plat {
// Forgets a window that goes away: its queued messages, focus, capture, timers.
void ForgetWindow(TWinControl* control);
// A window made anew: the next press on it or on a control inside it starts a
// click of its own, never the second half of a double click.
void ForgetLastPress(TWinControl* window);
}  // namespace plat
