// A spin button held by real mouse input on the clock: one step on the press,
// the next after the start delay, then one every repeat delay, for every
// press and after the pointer left the button and came back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/buttons/ButtonGrid.h"

namespace grid {
namespace {

using testing::ButtonGrid;
using Counts = std::vector<int>;

class SpinRepeatTest : public ::testing::Test {
protected:
    SpinRepeatTest() : clock(1000), grid(btVertSpin), sim(&clock)
    {
        plat::Application();
        grid.GridCols().Item(1)->SetSpinOptions(TtsSpinOptions{spoAutoRepeat});
        grid.HandleNeeded();
        grid.SetCurrentCellDisplay(1, 1);
        const plat::TRect c = grid.Cell(1, 1);
        upX = c.Right - 4;
        upY = c.Top + 3;
        offY = c.Top + 16;  // on the lower half
    }

    void Press() { sim.MouseDown(&grid, upX, upY); }
    void Release()
    {
        sim.MouseUp(&grid, upX, upY);
        clock.Advance(1000);  // the next press is no double click
    }
    void Drag(int y) { sim.MouseMove(&grid, upX, y, plat::ssLeft); }
    // One press held: one step at once, the next after the start delay, then
    // one every repeat delay; released, no more.
    void HoldAndRelease(const char* what)
    {
        SCOPED_TRACE(what);
        grid.repeats.clear();
        grid.log.clear();
        Press();
        EXPECT_EQ(grid.repeats, Counts{1});
        EXPECT_EQ(grid.PressedPart(), spbIncrement);
        clock.Advance(499);
        EXPECT_EQ(grid.repeats, Counts{1});
        clock.Advance(1);
        EXPECT_EQ(grid.repeats, (Counts{1, 2}));
        clock.Advance(79);
        EXPECT_EQ(grid.repeats, (Counts{1, 2}));
        clock.Advance(1);
        clock.Advance(160);
        EXPECT_EQ(grid.repeats, (Counts{1, 2, 3, 4, 5}));
        EXPECT_EQ(grid.SpinCount(), 5);
        Release();
        EXPECT_EQ(grid.repeats.size(), 5u);
        EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,1,1)", "SpinClick(1,1,1)", "SpinUp(1,1,1)"}));
        EXPECT_FALSE(grid.SpinTimerRunning());
        EXPECT_EQ(grid.PressedCol(), -1);
        EXPECT_EQ(grid.MouseStatus(), msNormal);
    }

    plat::FakeClock clock;
    ButtonGrid grid;
    plat::InputSimulator sim;
    int upX = 0;
    int upY = 0;
    int offY = 0;
};

TEST_F(SpinRepeatTest, EveryPressWaitsTheStartDelayThenRepeatsAtTheRepeatDelay)
{
    HoldAndRelease("first press");
    HoldAndRelease("second press");
}

TEST_F(SpinRepeatTest, ThePointerLeavingTheHalfStopsTheRepeatAndComingBackGoesOnAtTheRepeatDelay)
{
    Press();
    clock.Advance(100);  // still inside the start delay
    Drag(offY);
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_EQ(grid.HotCol(), 1);
    EXPECT_FALSE(grid.SpinTimerRunning());
    clock.Advance(1000);
    EXPECT_EQ(grid.repeats, Counts{1});

    Drag(upY);
    EXPECT_EQ(grid.PressedPart(), spbIncrement);
    EXPECT_EQ(grid.HotCol(), -1);
    clock.Advance(79);
    EXPECT_EQ(grid.repeats, Counts{1});
    clock.Advance(1);
    clock.Advance(80);
    // The count starts again with the press taken up again.
    EXPECT_EQ(grid.repeats, (Counts{1, 1, 2}));

    // Off and on once more after the first delay has passed: still the repeat delay.
    Drag(offY);
    Drag(upY);
    clock.Advance(80);
    EXPECT_EQ(grid.repeats, (Counts{1, 1, 2, 1}));
    Release();
    EXPECT_FALSE(grid.SpinTimerRunning());
    EXPECT_EQ(grid.repeats.size(), 4u);

    // The press after the drag waits the start delay again.
    HoldAndRelease("the press after the drag");
}

TEST_F(SpinRepeatTest, TheOtherHalfDoesNotTakeThePressUpAndOnlyAReleaseOffTheButtonClicksNothing)
{
    Press();
    Drag(offY);
    clock.Advance(1000);
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_EQ(grid.repeats, Counts{1});
    // Released on the other half, still on the button: the click of the half pressed.
    sim.MouseUp(&grid, upX, offY);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,1,1)", "SpinClick(1,1,1)", "SpinUp(1,1,1)"}));
    clock.Advance(1000);

    grid.log.clear();
    Press();
    const int beside = grid.Cell(1, 1).Left + 5;
    sim.MouseMove(&grid, beside, upY, plat::ssLeft);
    sim.MouseUp(&grid, beside, upY);
    EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,1,1)", "SpinUp(1,1,1)"}));
    EXPECT_EQ(grid.HotCol(), -1);
}

TEST_F(SpinRepeatTest, LosingTheFocusOrTheMouseStopsAtTheNextTickAndShowsTheButtonUnpressed)
{
    Press();
    plat::ReleaseCapture();  // the mouse went elsewhere
    clock.Advance(500);
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_FALSE(grid.SpinTimerRunning());
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_EQ(grid.SpinCount(), 0);
    Release();

    grid.repeats.clear();
    Press();
    plat::SetFocusTo(nullptr);
    clock.Advance(500);
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_EQ(grid.PressedCol(), -1);
    Release();
}

TEST_F(SpinRepeatTest, ARepeatWhoseHandlerFailsEndsThePressAndTheFailureGoesOn)
{
    grid.OnSpinRepeat = [this](plat::TObject*, int, int, int count, TtsSpinButton) {
        grid.repeats.push_back(count);
        if (count == 2)
            throw std::runtime_error("refused");
    };
    std::string shown;
    plat::Application().OnException = [&shown](const std::exception& e) { shown = e.what(); };
    Press();
    clock.Advance(500);
    plat::Application().OnException = nullptr;
    EXPECT_EQ(shown, "refused");
    EXPECT_EQ(grid.repeats, (Counts{1, 2}));
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_FALSE(grid.SpinTimerRunning());
    clock.Advance(500);
    EXPECT_EQ(grid.repeats.size(), 2u);
    Release();
}

TEST_F(SpinRepeatTest, WithoutAutoRepeatAPressStepsOnce)
{
    grid.GridCols().Item(1)->SetSpinOptions(TtsSpinOptions{});
    Press();
    clock.Advance(2000);
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_FALSE(grid.SpinTimerRunning());
    Release();
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_EQ(grid.PressedCol(), -1);
}

}  // namespace
}  // namespace grid
