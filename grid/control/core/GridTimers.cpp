// The grid's two window timers, each kept in its slot while it runs.
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/core/application/WindowTimers.h"

namespace grid {

void TtsBaseGrid::StartGridTimer(unsigned& slot, unsigned id, bool restart, int periodMs)
{
    if (!restart && slot != 0)
        return;
    KillGridTimer(slot);
    slot = plat::SetTimer(this, id, static_cast<unsigned>(periodMs < 0 ? 0 : periodMs));
}

bool TtsBaseGrid::KillGridTimer(unsigned& slot)
{
    if (slot == 0)
        return false;
    if (HandleAllocated())
        plat::KillTimer(this, slot);
    slot = 0;
    return true;
}

void TtsBaseGrid::StartHotTrackTimer() { StartGridTimer(hotButtonTimer_, HotButtonTimerId, false, 50); }

// Whoever starts the timer says which delay it runs with, so a new press never
// inherits the repeat delay of the press before it.
void TtsBaseGrid::StartSpinTimer(bool first)
{
    if (spinTimer_ != 0)
        return;
    spinFirstDelay_ = first;
    StartGridTimer(spinTimer_, SpinTimerId, false, first ? spinStartDelay_ : spinRepeatDelay_);
}

void TtsBaseGrid::SpinTimerRepeat()
{
    if (spinTimer_ == 0 || !spinFirstDelay_)
        return;
    KillGridTimer(spinTimer_);
    StartSpinTimer(false);
}

bool TtsBaseGrid::KillSpinTimer() { return KillGridTimer(spinTimer_); }

}  // namespace grid
