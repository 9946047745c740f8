#pragma once
// Fixture of the in-cell control tests: a parent window standing in for the
// grid, the fake clock, a fixed screen, and the input simulator.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/core/CustomControl.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {

template <class Control>
class InCellTest : public plat::test::UiTest {
protected:
    InCellTest()
    {
        parent.SetBounds(0, 0, 400, 300);
        box = new Control(&parent);
        box->SetParent(&parent);
        box->SetGrid(&parent);
    }

    // Paints what is invalid, as the event loop would.
    void Paint() { box->Update(); }
    plat::TColor Pixel(int x, int y) { return box->WindowPixel(x, y); }

    plat::TCustomControl parent{nullptr};
    Control* box;
    plat::InputSimulator sim{&clock};
};

}  // namespace grid::testing
