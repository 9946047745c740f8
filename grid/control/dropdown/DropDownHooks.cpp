// The watchers that close an open drop-down when the user turns elsewhere: a
// left or right press on any window but the grid, its list, its editor or its
// date-time drop-down, and any form of the application becoming active or
// inactive. They are the platform's press and activation watchers, added while
// at least one grid has a drop-down open and removed with the last one.
#include <algorithm>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/input/PressObservers.h"

namespace grid {

namespace {

struct HookList {
    std::vector<TtsBaseGrid*> grids;
    int pressId = 0;
    int activationId = 0;
};

HookList& Hooks()
{
    static HookList hooks;
    return hooks;
}

void PressSeen(plat::TWinControl* under, plat::TMouseButton)
{
    HookList& hooks = Hooks();
    // From the most recent; a grid closing leaves the list, so look again each round.
    const std::vector<TtsBaseGrid*> visit(hooks.grids.rbegin(), hooks.grids.rend());
    for (TtsBaseGrid* grid : visit) {
        if (std::find(hooks.grids.begin(), hooks.grids.end(), grid) == hooks.grids.end())
            continue;
        if (!grid->HookPress(under))
            return;
    }
}

void ActivationSeen(plat::TForm*, bool)
{
    const std::vector<TtsBaseGrid*> visit = Hooks().grids;
    for (TtsBaseGrid* grid : visit)
        if (std::find(Hooks().grids.begin(), Hooks().grids.end(), grid) != Hooks().grids.end())
            grid->HookActivation();
}

}  // namespace

void tsInstallDropDownHooks(TtsBaseGrid* grid)
{
    HookList& hooks = Hooks();
    if (std::find(hooks.grids.begin(), hooks.grids.end(), grid) != hooks.grids.end())
        return;
    hooks.grids.push_back(grid);
    if (hooks.pressId == 0) {
        hooks.pressId = plat::input::AddPressObserver(PressSeen);
        hooks.activationId = plat::AddActivationObserver(ActivationSeen);
    }
}

void tsRemoveDropDownHooks(TtsBaseGrid* grid)
{
    HookList& hooks = Hooks();
    std::erase(hooks.grids, grid);
    if (hooks.grids.empty() && hooks.pressId != 0) {
        plat::input::RemovePressObserver(hooks.pressId);
        plat::RemoveActivationObserver(hooks.activationId);
        hooks.pressId = 0;
        hooks.activationId = 0;
    }
}

bool tsDropDownHooksInstalled()
{
    const HookList& hooks = Hooks();
    return !hooks.grids.empty() || hooks.pressId != 0 || hooks.activationId != 0;
}

// --- the grid's side --------------------------------------------------------------------

namespace {

bool Inside(const plat::TWinControl* window, const plat::TWinControl* container)
{
    for (const plat::TWinControl* w = window; w != nullptr; w = w->Parent())
        if (w == container)
            return true;
    return false;
}

}  // namespace

bool TtsBaseGrid::HookPress(plat::TWinControl* under)
{
    if (Inside(under, this))
        return false;
    if (const TtsBaseGrid* list = DropDownGrid(); list != nullptr && Inside(under, list))
        return false;
    if (dropDown_ != nullptr && dropDown_->comboForm != nullptr && Inside(under, dropDown_->comboForm.get()))
        return false;
    if (dropDown_ != nullptr && dropDown_->dateTimeForm != nullptr && Inside(under, dropDown_->dateTimeForm.get()))
        return false;
    if (InDesignMode() && !DateTimeDropDownShown())
        return false;
    CloseDropDown(false);
    return true;
}

void TtsBaseGrid::HookActivation()
{
    if (!InDesignMode() || DateTimeDropDownShown())
        CloseDropDown(false);
}

}  // namespace grid
