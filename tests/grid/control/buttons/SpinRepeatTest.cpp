// A held spin button on the clock: one step on the press, the next after the
// start delay, then one every repeat delay, for every press and after the
// pointer left the button and came back.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/core/Application.h"
#include "platform/ui/core/Clock.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/buttons/ButtonGrid.h"

namespace grid {
namespace {

using testing::ButtonGrid;
using Counts = std::vector<int>;

class SpinRepeatTest : public ::testing::Test {
protected:
    SpinRepeatTest() : clock(1000), grid(btVertSpin)
    {
        plat::Application();
        grid.GridCols().Item(1)->SetSpinOptions(TtsSpinOptions{spoAutoRepeat});
        grid.SetFocus();
        grid.SetCurrentCellDisplay(1, 1);
        const plat::TRect c = grid.Cell(1, 1);
        upX = c.Right - 4;
        upY = c.Top + 3;
        offY = c.Top + 16;  // on the lower half
    }
    ~SpinRepeatTest() override { plat::ReleaseCapture(); }

    void Press()
    {
        plat::SetCapture(&grid);
        grid.PressCellButton(upX, upY, 1, 1);
    }
    void Release()
    {
        grid.ReleaseCellButton(upX, upY);
        grid.SetMouseStatus(msNormal);
        plat::ReleaseCapture();
    }

    plat::FakeClock clock;
    ButtonGrid grid;
    int upX = 0;
    int upY = 0;
    int offY = 0;
};

TEST_F(SpinRepeatTest, EveryPressWaitsTheStartDelayThenRepeatsAtTheRepeatDelay)
{
    for (int press = 1; press <= 2; ++press) {
        grid.repeats.clear();
        grid.log.clear();
        Press();
        EXPECT_EQ(grid.repeats, Counts{1}) << press;
        EXPECT_EQ(grid.PressedPart(), spbIncrement);
        clock.Advance(499);
        EXPECT_EQ(grid.repeats, Counts{1}) << press;
        clock.Advance(1);
        EXPECT_EQ(grid.repeats, (Counts{1, 2})) << press;
        clock.Advance(79);
        EXPECT_EQ(grid.repeats, (Counts{1, 2})) << press;
        clock.Advance(1);
        clock.Advance(160);
        EXPECT_EQ(grid.repeats, (Counts{1, 2, 3, 4, 5})) << press;
        EXPECT_EQ(grid.SpinCount(), 5);
        Release();
        clock.Advance(1000);
        EXPECT_EQ(grid.repeats.size(), 5u) << press;
        EXPECT_EQ(grid.log, (std::vector<std::string>{"SpinDown(1,1,1)", "SpinClick(1,1,1)", "SpinUp(1,1,1)"}))
            << press;
        EXPECT_FALSE(grid.SpinTimerRunning());
        EXPECT_EQ(grid.PressedCol(), -1);
    }
}

TEST_F(SpinRepeatTest, ThePointerLeavingTheHalfStopsTheRepeatAndComingBackGoesOnAtTheRepeatDelay)
{
    Press();
    clock.Advance(100);  // still inside the start delay
    grid.TrackPressedButton(upX, offY, 1, 1);
    EXPECT_EQ(grid.PressedCol(), -1);
    EXPECT_EQ(grid.HotCol(), 1);
    EXPECT_FALSE(grid.SpinTimerRunning());
    clock.Advance(1000);
    EXPECT_EQ(grid.repeats, Counts{1});

    grid.TrackPressedButton(upX, upY, 1, 1);
    EXPECT_EQ(grid.PressedPart(), spbIncrement);
    EXPECT_EQ(grid.HotCol(), -1);
    clock.Advance(79);
    EXPECT_EQ(grid.repeats, Counts{1});
    clock.Advance(1);
    clock.Advance(80);
    // The count starts again with the press taken up again.
    EXPECT_EQ(grid.repeats, (Counts{1, 1, 2}));

    // Off and on once more after the first delay has passed: still the repeat delay.
    grid.TrackPressedButton(upX, offY, 1, 1);
    grid.TrackPressedButton(upX, upY, 1, 1);
    clock.Advance(80);
    EXPECT_EQ(grid.repeats, (Counts{1, 1, 2, 1}));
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

    grid.SetMouseStatus(msNormal);
    grid.repeats.clear();
    Press();
    plat::SetFocusTo(nullptr);
    clock.Advance(500);
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_EQ(grid.PressedCol(), -1);
}

TEST_F(SpinRepeatTest, WithoutAutoRepeatAPressStepsOnce)
{
    grid.GridCols().Item(1)->SetSpinOptions(TtsSpinOptions{});
    Press();
    clock.Advance(2000);
    EXPECT_EQ(grid.repeats, Counts{1});
    EXPECT_FALSE(grid.SpinTimerRunning());
}

}  // namespace
}  // namespace grid
