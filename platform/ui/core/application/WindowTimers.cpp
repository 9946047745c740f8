#include "platform/ui/core/application/WindowTimers.h"

#include <map>
#include <utility>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Controls.h"

namespace plat {

namespace {

std::map<std::pair<TWinControl*, unsigned>, int>& Timers()
{
    static std::map<std::pair<TWinControl*, unsigned>, int> timers;
    return timers;
}

}  // namespace

unsigned SetTimer(TWinControl* control, unsigned id, unsigned intervalMs)
{
    if (control == nullptr)
        return 0;
    KillTimer(control, id);
    Timers()[{control, id}] = CurrentClock().StartTimer(intervalMs, [control, id] {
        GuardedCall([control, id] { control->Perform(WM_TIMER, id, 0); });
    });
    return id;
}

bool KillTimer(TWinControl* control, unsigned id)
{
    const auto it = Timers().find({control, id});
    if (it == Timers().end())
        return false;
    CurrentClock().StopTimer(it->second);
    Timers().erase(it);
    return true;
}

void KillWindowTimers(TWinControl* control)
{
    for (auto it = Timers().begin(); it != Timers().end();) {
        if (it->first.first == control) {
            CurrentClock().StopTimer(it->second);
            it = Timers().erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace plat
