#pragma once
// Watchers of every left and right mouse press, told before the press is
// delivered, with the window under the pointer. A drop-down list closes on a
// press outside it this way; a Qt event filter would miss the presses the input
// simulator hands to the router, so the router itself tells the watchers of a
// routed control's presses, and a filter of the application of a standard widget's.
#include <functional>

#include "platform/ui/core/Controls.h"

namespace plat::input {

using TPressObserver = std::function<void(TWinControl* under, TMouseButton button)>;

// Returns the id to remove the watcher with.
int AddPressObserver(TPressObserver observer);
void RemovePressObserver(int id);
// The router's notice of a press; watchers added or removed meanwhile are honoured.
void NotifyPress(TWinControl* under, TMouseButton button);

}  // namespace plat::input
