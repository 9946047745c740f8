// A press on a spin button's rectangle where neither half lies: the cell's
// right grid-line pixel and the rows below the halves. The press belongs to
// the nearer half, so it steps, repeats, clicks and comes up as that half.
#include <gtest/gtest.h>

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
using Log = std::vector<std::string>;

struct SpinGrid {
    explicit SpinGrid(TtsButtonType type) : grid(type)
    {
        grid.GridCols().Item(1)->SetSpinOptions(TtsSpinOptions{spoAutoRepeat});
        grid.HandleNeeded();
        grid.SetCurrentCellDisplay(1, 1);
    }
    ~SpinGrid() { plat::ReleaseCapture(); }
    ButtonGrid grid;
};

class SpinEdgePressTest : public ::testing::Test {
protected:
    SpinEdgePressTest() : clock(1000), sim(&clock) { plat::Application(); }

    plat::FakeClock clock;
    plat::InputSimulator sim;
};

// Points by their distance from the cell's right edge (exclusive; 0 is the
// grid line) and its top; the halves with the default sizes in a 19-pixel
// cell: vertical 9 + 9 rows from the top, horizontal 9 + 9 columns up to the
// right edge and 15 rows.
TEST_F(SpinEdgePressTest, APressBesideTheHalvesOnTheButtonBelongsToTheNearerHalf)
{
    struct Case {
        const char* name;
        TtsButtonType type;
        int fromRight;
        int down;
        TtsSpinButton half;
    };
    const Case cases[] = {
        {"vertical, the grid line beside the upper half", btVertSpin, 0, 3, spbIncrement},
        {"vertical, the grid line beside the lower half", btVertSpin, 0, 12, spbDecrement},
        {"vertical, the row below the halves", btVertSpin, 4, 18, spbDecrement},
        {"vertical, the grid line below", btVertSpin, 4, 19, spbDecrement},
        {"vertical, the corner", btVertSpin, 0, 19, spbDecrement},
        {"horizontal, the grid line", btHorzSpin, 0, 5, spbIncrement},
        {"horizontal, below the right half", btHorzSpin, 4, 15, spbIncrement},
        {"horizontal, below the left half", btHorzSpin, 15, 15, spbDecrement},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SpinGrid s(k.type);
        ButtonGrid& g = s.grid;
        const plat::TRect c = g.Cell(1, 1);
        const int x = c.Right - k.fromRight;
        const int y = c.Top + k.down;
        ASSERT_TRUE(g.PointInButtonRect(x, y, 1, 1));
        EXPECT_EQ(g.SpinButtonPart(x, y, 1, 1), spbNone) << "the hit test of the halves stays as it is";
        const std::string half = std::to_string(k.half);
        sim.MouseDown(&g, x, y);
        EXPECT_EQ(g.PressedPart(), k.half);
        EXPECT_EQ(g.repeats, Counts{1});
        clock.Advance(500);
        EXPECT_EQ(g.repeats, (Counts{1, 2})) << "the repeat goes on";
        EXPECT_TRUE(g.SpinTimerRunning());
        sim.MouseUp(&g, x, y);
        EXPECT_EQ(g.log, (Log{"SpinDown(1,1," + half + ")", "SpinClick(1,1," + half + ")", "SpinUp(1,1," + half + ")"}));
        clock.Advance(1000);
    }
}

TEST_F(SpinEdgePressTest, ADragOntoTheEdgeKeepsTheHalfItPressedAndLeavesTheOther)
{
    SpinGrid s(btVertSpin);
    ButtonGrid& g = s.grid;
    const plat::TRect c = g.Cell(1, 1);
    sim.MouseDown(&g, c.Right - 4, c.Top + 3);
    ASSERT_EQ(g.PressedPart(), spbIncrement);
    sim.MouseMove(&g, c.Right, c.Top + 3, plat::ssLeft);
    EXPECT_EQ(g.PressedPart(), spbIncrement) << "the grid line beside the pressed half";
    EXPECT_EQ(g.HotCol(), -1);
    sim.MouseMove(&g, c.Right, c.Top + 12, plat::ssLeft);
    EXPECT_EQ(g.PressedCol(), -1) << "beside the other half";
    EXPECT_EQ(g.HotCol(), 1);
    sim.MouseMove(&g, c.Right, c.Top + 4, plat::ssLeft);
    EXPECT_EQ(g.PressedPart(), spbIncrement) << "back beside the pressed half";
    sim.MouseUp(&g, c.Right, c.Top + 4);
    EXPECT_EQ(g.log, (Log{"SpinDown(1,1,1)", "SpinClick(1,1,1)", "SpinUp(1,1,1)"}));
}

}  // namespace
}  // namespace grid
