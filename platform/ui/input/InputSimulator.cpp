#include "platform/ui/input/InputSimulator.h"

#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"

namespace plat {

namespace {

char CharOfKey(std::uint16_t vk, TShiftState shift)
{
    switch (vk) {
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return '\x1b';
    case VK_TAB: return '\t';
    case VK_BACK: return '\b';
    case VK_SPACE: return ' ';
    default: break;
    }
    if (shift & (ssCtrl | ssAlt))
        return 0;
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<char>((shift & ssShift) ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return static_cast<char>(vk);
    return 0;
}

}  // namespace

void InputSimulator::MouseDown(TWinControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    input::MouseButton(c, b, true, Point(x, y), shift);
}

void InputSimulator::MouseUp(TWinControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    input::MouseButton(c, b, false, Point(x, y), shift);
}

void InputSimulator::MouseMove(TWinControl* c, int x, int y, TShiftState shift)
{
    input::MouseMove(c, Point(x, y), shift);
}

void InputSimulator::Click(TWinControl* c, int x, int y, TMouseButton b, TShiftState shift)
{
    MouseDown(c, x, y, b, shift);
    MouseUp(c, x, y, b, shift);
    HoldShift(shift, false);
}

void InputSimulator::DoubleClick(TWinControl* c, int x, int y, std::uint32_t gapMs)
{
    Click(c, x, y);
    if (clock_ != nullptr)
        clock_->Advance(gapMs);
    Click(c, x, y);
}

void InputSimulator::Wheel(TWinControl* c, int delta, int x, int y, TShiftState shift)
{
    input::Wheel(c, delta, Point(x, y), shift);
}

void InputSimulator::KeyDown(TWinControl* c, std::uint16_t vk) { input::Key(c, vk, true); }

void InputSimulator::KeyUp(TWinControl* c, std::uint16_t vk) { input::Key(c, vk, false); }

void InputSimulator::HoldShift(TShiftState shift, bool down)
{
    const std::pair<TShiftState, std::uint16_t> keys[] = {{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};
    for (const auto& [flag, vk] : keys)
        if (shift & flag)
            input::SyncModifiers(down ? (KeyboardShiftState() | flag) : (KeyboardShiftState() & ~flag));
}

void InputSimulator::PressKey(TWinControl* c, std::uint16_t vk, TShiftState shift)
{
    HoldShift(shift, true);
    KeyDown(c, vk);
    if (const char ch = CharOfKey(vk, shift); ch != 0)
        input::Chars(c, std::string(1, ch));
    KeyUp(c, vk);
    HoldShift(shift, false);
}

void InputSimulator::Type(TWinControl* c, const std::string& utf8) { input::Chars(c, utf8); }

void InputSimulator::Scroll(TWinControl* c, int bar, int code, int position)
{
    auto* custom = dynamic_cast<TCustomControl*>(c);
    if (custom != nullptr && (bar == SB_HORZ || bar == SB_VERT)) {
        TCustomControl::BarState& s = custom->Bar(bar);
        s.tracking = code == SB_THUMBTRACK;
        s.trackPos = position;
    }
    const unsigned msg = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
    GuardedCall([&] { c->Perform(msg, MakeWParam(code, thumb ? position : 0)); });
    if (custom != nullptr && code != SB_THUMBTRACK && (bar == SB_HORZ || bar == SB_VERT))
        custom->Bar(bar).tracking = false;
}

void InputSimulator::TimerTick(TWinControl* c, unsigned id)
{
    GuardedCall([&] { c->Perform(WM_TIMER, id); });
}

void InputSimulator::Focus(TWinControl* c)
{
    GuardedCall([c] { SetFocusTo(c); });
}

// A person's input while a loop polls goes the router's road, so the key table
// knows of a release the loop takes as it knows of one delivered at once.
void InputSimulator::QueueMouseUp(TWinControl* c, int x, int y, TMouseButton b)
{
    input::ArriveWhilePolling([&] { input::MouseButton(c, b, false, Point(x, y), KeyboardShiftState()); });
}

void InputSimulator::QueueMouseMove(TWinControl* c, int x, int y)
{
    input::ArriveWhilePolling([&] { input::MouseMove(c, Point(x, y), KeyboardShiftState()); });
}

void InputSimulator::QueueKeyDown(TWinControl* c, std::uint16_t vk)
{
    input::ArriveWhilePolling([&] { input::Key(c, vk, true); });
}

void InputSimulator::Activate(TForm* form) { input::FormActivated(form, true); }

void InputSimulator::DeactivateApplication()
{
    if (TForm* active = ActiveForm())
        input::FormActivated(active, false);
}

}  // namespace plat
