// The press watchers live in a list keyed by id. A watcher may remove itself or
// another one while it is told (a list closing frees its hooks), so each round
// looks the next id up again instead of walking a copy of the functions.
#include "platform/ui/input/PressObservers.h"

#include <map>

namespace plat::input {

namespace {

struct Observers {
    std::map<int, TPressObserver> byId;
    int nextId = 1;
};

Observers& List()
{
    static Observers observers;
    return observers;
}

}  // namespace

int AddPressObserver(TPressObserver observer)
{
    Observers& list = List();
    const int id = list.nextId++;
    list.byId.emplace(id, std::move(observer));
    return id;
}

void RemovePressObserver(int id) { List().byId.erase(id); }

void NotifyPress(TWinControl* under, TMouseButton button)
{
    if (button != mbLeft && button != mbRight)
        return;
    Observers& list = List();
    int last = 0;
    for (;;) {
        const auto next = list.byId.upper_bound(last);
        if (next == list.byId.end())
            return;
        last = next->first;
        // A copy: the watcher may remove itself while it runs.
        const TPressObserver observer = next->second;
        observer(under, button);
    }
}

}  // namespace plat::input
