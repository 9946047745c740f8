#pragma once
// Timers of a window by number: each tick sends WM_TIMER with the number to the
// control, on the current clock.
namespace plat {

class TWinControl;

// Starts (or restarts) timer id of control; returns id.
unsigned SetTimer(TWinControl* control, unsigned id, unsigned intervalMs);
// Returns whether the timer was running.
bool KillTimer(TWinControl* control, unsigned id);
void KillWindowTimers(TWinControl* control);

}  // namespace plat
