#pragma once
// What every editing scene does to reach its grid as a user does: the grid painted
// first, as the screen would show it, then the keys sent to whatever holds the
// focus (the in-cell editor once it shows, else the grid) and the messages they
// posted delivered. A scene derives from TypingScene<itself> and holds its grid
// and its input simulator as the members grid and sim.
#include <cstdint>
#include <string>

#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"

namespace grid::testing {

template <typename Scene>
class TypingScene {
public:
    void Paint()
    {
        Self().grid.Invalidate();
        Self().grid.Update();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &Self().grid;
    }
    void Type(const std::string& text)
    {
        Paint();
        Self().sim.Type(Target(), text);
        plat::DispatchPendingMessages();
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        Paint();
        Self().sim.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }

private:
    Scene& Self() { return static_cast<Scene&>(*this); }
};

}  // namespace grid::testing
