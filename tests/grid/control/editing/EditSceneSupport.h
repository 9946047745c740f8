#pragma once
// The scene of the editing tests: the logging grid with values in its first
// row, painted and focused, and the keyboard reaching whatever holds the focus
// (the in-cell editor once it shows), with posted messages delivered; beside
// the grid an edit box that the focus can go to.
#include <string>

#include "platform/ui/core/application/Clock.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/editing/EditLogGrid.h"
#include "tests/grid/control/editing/TypingScene.h"

namespace grid::testing {

struct EditScene : TypingScene<EditScene> {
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
    // The focus goes to the edit box beside the grid, as the platform moves it.
    void FocusElsewhere()
    {
        sim.Focus(&elsewhere);
        plat::DispatchPendingMessages();
    }
    // A click at a cell's middle: 60 x 20 behind a row bar of 14 and a heading of 15.
    void ClickCell(int col, int row)
    {
        Paint();
        sim.Click(&grid, 14 + 60 * (col - 1) + 30, 15 + 20 * (row - 1) + 10);
        plat::DispatchPendingMessages();
    }

    EditLogGrid grid;
    plat::TEdit elsewhere{nullptr};
    plat::InputSimulator sim;
};

}  // namespace grid::testing
