#pragma once
// Drives controls as a user would, for tests: mouse presses, releases, moves,
// clicks and double clicks at client points, the wheel, keys by virtual key
// code, typed text, scroll-bar actions and timer ticks. Everything goes through
// the same input routing as real input (capture, double-click timing on the
// clock, key table, dialog keys, cursor), so with a FakeClock the timing is
// exactly what the test says. Queue* variants leave the input waiting for a
// loop that polls with PeekMessage.
#include <cstdint>
#include <string>

#include "platform/ui/core/Controls.h"

namespace plat {

class FakeClock;
class TForm;

class InputSimulator {
public:
    // clock: the fake clock to advance between the presses of a click (may be null).
    explicit InputSimulator(FakeClock* clock = nullptr) : clock_(clock) {}

    void MouseDown(TWinControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState shift = 0);
    void MouseUp(TWinControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState shift = 0);
    void MouseMove(TWinControl* c, int x, int y, TShiftState shift = 0);
    // Down and up at one point; the shift keys given are held around it.
    void Click(TWinControl* c, int x, int y, TMouseButton b = mbLeft, TShiftState shift = 0);
    // Two clicks gapMs apart (within the double-click time unless told otherwise).
    void DoubleClick(TWinControl* c, int x, int y, std::uint32_t gapMs = 100);
    // One notch is WHEEL_DELTA; negative turns towards the user (scrolls down).
    void Wheel(TWinControl* c, int delta, int x = 0, int y = 0, TShiftState shift = 0);

    void KeyDown(TWinControl* c, std::uint16_t vk);
    void KeyUp(TWinControl* c, std::uint16_t vk);
    // Down, the character the key types (Enter, Esc, Tab, Backspace, space,
    // letters and digits), up; the shift keys given are held around it.
    void PressKey(TWinControl* c, std::uint16_t vk, TShiftState shift = 0);
    void Type(TWinControl* c, const std::string& utf8);

    // A scroll-bar action: WM_HSCROLL / WM_VSCROLL with the code; thumb codes
    // carry the position (also as the bar's track position while tracking).
    void Scroll(TWinControl* c, int bar, int code, int position = 0);
    // A window timer's tick (WM_TIMER with the id) now, whatever the clock.
    void TimerTick(TWinControl* c, unsigned id);

    void Focus(TWinControl* c);
    // The window system activates a form of the application (the one active
    // before becomes inactive), or the application loses the activation to
    // another program (no form of it is active then).
    void Activate(TForm* form);
    void DeactivateApplication();

    // Input left waiting in the queue for a polling loop.
    void QueueMouseUp(TWinControl* c, int x, int y, TMouseButton b = mbLeft);
    void QueueMouseMove(TWinControl* c, int x, int y);
    void QueueKeyDown(TWinControl* c, std::uint16_t vk);

private:
    void HoldShift(TShiftState shift, bool down);
    FakeClock* clock_;
};

}  // namespace plat
