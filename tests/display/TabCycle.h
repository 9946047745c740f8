#pragma once
// The Tab cycle of a window as a person at the keyboard walks it: from the control
// the focus stands in, Tab after Tab until the focus is back there, then Shift+Tab
// round the other way. What the person stumbles on is told as faults: a control the
// keys never reach, a cycle that never comes back, the focus in a control that is
// hidden, disabled, in another window or where the window system shows no focus,
// a stop on a mere holder of other controls, and a way back by Shift+Tab that is not
// the way there.
#include <string>
#include <vector>

#include "tests/display/Person.h"

namespace plat {
class TControl;
class TForm;
}  // namespace plat

namespace display {

struct TabCycle {
    // The controls the focus stood in, by their names, from the first Tab to the one
    // that came back to the start; the same for Shift+Tab.
    std::vector<std::string> forward;
    std::vector<std::string> backward;
    // The controls a person uses, by their names.
    std::vector<std::string> usable;
    std::vector<std::string> faults;
};

// The controls of form a person uses as it shows now: every visible, enabled control
// that takes keys, one that holds parts of its own (a grid and its in-cell editor, a
// radio group and its buttons) counting as one; a button drawn without a window of
// its own counts too, as a person clicks it all the same.
std::vector<plat::TControl*> UsableControls(plat::TForm* form);

// Walks the cycle of form, which is active, from where its focus stands. A grid the
// focus enters is left as a person leaves it, from the cell the focus stands in:
// Ctrl+Tab (Ctrl+Shift+Tab on the way back).
TabCycle WalkTabCycle(Person& p, plat::TForm* form, const Where& where = Where::current());

// The faults of a walk, one a line, for a failure message.
std::string Told(const TabCycle& cycle);

}  // namespace display
