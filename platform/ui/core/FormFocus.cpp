// The focused control of each form, as the window system's forms keep it: a
// table from form to control, written when a control takes the focus and
// cleared when either goes away, beside the table of stand-ins that name
// another control than themselves.
#include "platform/ui/core/FormFocus.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/ui/core/Forms.h"

namespace plat {

namespace {

struct FocusTables {
    std::unordered_map<const TForm*, TWinControl*> active;
    std::unordered_map<const TWinControl*, TWinControl*> standIns;
    std::unordered_set<const TWinControl*> goingAway;
};

FocusTables& Tables()
{
    static FocusTables tables;
    return tables;
}

}  // namespace

// --- the form's focused control ---------------------------------------------

TWinControl* FormActiveControl(const TForm& form)
{
    const auto& active = Tables().active;
    const auto it = active.find(&form);
    return it != active.end() ? it->second : nullptr;
}

bool SetFocusedControl(TForm& form, TWinControl* control)
{
    FocusTables& t = Tables();
    if (t.goingAway.contains(&form))
        return false;
    if (control == nullptr || control == &form)
        t.active.erase(&form);
    else
        t.active[&form] = control;
    return true;
}

void SetFocusStandIn(TWinControl* standIn, TWinControl* target)
{
    if (standIn == nullptr)
        return;
    if (target == nullptr || target == standIn)
        Tables().standIns.erase(standIn);
    else
        Tables().standIns[standIn] = target;
}

// --- the focus taken and windows gone ---------------------------------------

bool input::NoteFocusOnForm(TWinControl* control)
{
    TForm* form = control != nullptr ? control->ParentForm() : nullptr;
    if (form == nullptr)
        return true;
    const auto& standIns = Tables().standIns;
    const auto it = standIns.find(control);
    return SetFocusedControl(*form, it != standIns.end() ? it->second : control);
}

void input::FormGoingAway(const TForm* form) { Tables().goingAway.insert(form); }

void input::ForgetFocusOf(const TWinControl* control)
{
    FocusTables& t = Tables();
    std::erase_if(t.active, [control](const auto& entry) {
        return entry.first == control || entry.second == control;
    });
    std::erase_if(t.standIns, [control](const auto& entry) {
        return entry.first == control || entry.second == control;
    });
    t.goingAway.erase(control);
}

}  // namespace plat
