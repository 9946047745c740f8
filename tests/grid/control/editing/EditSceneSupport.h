#pragma once
// The scene of the editing tests: the logging grid with values in its first
// row, painted and focused, and the keyboard reaching whatever holds the focus
// (the in-cell editor once it shows), with posted messages delivered.
#include <string>

#include "platform/ui/core/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/editing/EditLogGrid.h"

namespace grid::testing {

struct EditScene {
    explicit EditScene(plat::FakeClock& clock, bool alwaysShowEditor = true) : sim(&clock)
    {
        grid.SetAlwaysShowEditor(alwaysShowEditor);
        grid.SetCell(1, 1, plat::Variant("a"));
        grid.SetCell(2, 1, plat::Variant("b"));
        grid.SetCell(1, 2, plat::Variant("c"));
        sim.Focus(&grid);
        Paint();
        grid.log.clear();
    }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    void Type(const std::string& text)
    {
        Paint();
        sim.Type(Target(), text);
        plat::DispatchPendingMessages();
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        Paint();
        sim.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }

    EditLogGrid grid;
    plat::InputSimulator sim;
};

}  // namespace grid::testing
