#pragma once
// A painted button grid with real mouse input, and the pixels of cell (1, 2),
// the cell whose button the paint tests look at.
#include <gtest/gtest.h>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/buttons/ButtonGrid.h"

namespace grid::testing {

inline constexpr plat::TColor White = 0xFFFFFF;
inline constexpr plat::TColor Black = 0x000000;
inline constexpr plat::TColor Separator = 0xC0C0C0;

class ButtonPaintFixture : public ::testing::Test {
protected:
    explicit ButtonPaintFixture(TtsButtonType type = btCombo) : grid(type)
    {
        plat::Application();
        grid.HandleNeeded();
    }
    ~ButtonPaintFixture() override { plat::ReleaseCapture(); }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        grid.Invalidate();
        grid.Update();
    }
    // x from the cell's right edge (exclusive), y from its top.
    plat::TColor At(int fromRight, int down) const
    {
        const plat::TRect c = grid.Cell(1, 2);
        return plat::ColorToRGB(grid.WindowPixel(c.Right - fromRight, c.Top + down));
    }
    plat::TColor Face() const { return plat::ColorToRGB(plat::clBtnFace); }
    plat::TColor Shadow() const { return plat::ColorToRGB(plat::clBtnShadow); }
    // A point on the button.
    int X() const { return grid.Cell(1, 2).Right - 4; }
    int Y() const { return grid.Cell(1, 2).Top + 4; }

    ButtonGrid grid;
    plat::InputSimulator sim;
};

}  // namespace grid::testing
