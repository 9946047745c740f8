#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using testing::Raised;

TEST(GridErrors, NameTheGridOrTheGridWhoseComboRaisedThem)
{
    plat::Application();
    TtsGrid grid(nullptr);
    grid.SetName("Grid1");
    TtsComboGrid combo(nullptr);
    combo.SetName("List");
    combo.SetParentGrid(&grid);

    struct Case {
        const TtsBaseGrid* raiser;
        std::function<void(const TtsBaseGrid&)> call;
        std::string expected;
    };
    const Case cases[] = {
        {&grid, [](const TtsBaseGrid& g) { g.CheckIndex(TtsBaseGrid::ikRow, 7, 1, 5); },
         "grid: Grid1: Row index 7 out of range"},
        {&combo, [](const TtsBaseGrid& g) { g.CheckIndex(TtsBaseGrid::ikRow, 7, 1, 5); },
         "grid: Grid1.Combo: Row index 7 out of range"},
        {&grid, [](const TtsBaseGrid& g) { g.CheckIndex(TtsBaseGrid::ikCol, -1, 0, 4); },
         "grid: Grid1: Column index -1 out of range"},
        {&grid, [](const TtsBaseGrid& g) { g.RaiseMaskError("Invalid input"); }, "mask: Grid1: Invalid input"},
        {&combo, [](const TtsBaseGrid& g) { g.RaiseMaskError("Invalid input"); }, "mask: Grid1.Combo: Invalid input"},
        {&grid, [](const TtsBaseGrid& g) { EXPECT_TRUE(g.CheckIndex(TtsBaseGrid::ikCol, 4, 0, 4)); }, "nothing"},
        {&grid, [](const TtsBaseGrid& g) { EXPECT_TRUE(g.CheckNotInCellLoaded()); }, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Raised([&c] { c.call(*c.raiser); }), c.expected);

    // A list whose grid has gone names itself.
    TtsComboGrid orphan(nullptr);
    orphan.SetName("List");
    EXPECT_EQ(Raised([&orphan] { orphan.GridError("Grid index out of range"); }),
              "grid: List: Grid index out of range");
}

// Records when its timers tick, as the clock tells it.
class TimedGrid : public TtsGrid {
public:
    TimedGrid() : TtsGrid(nullptr) {}
    std::vector<std::uint32_t> spins;
    std::vector<std::uint32_t> hotChecks;

protected:
    void SpinRepeatTick() override
    {
        spins.push_back(plat::GetTickCount());
        SpinTimerRepeat();
    }
    void CheckHotButton() override { hotChecks.push_back(plat::GetTickCount()); }
};

TEST(GridTimers, AHeldSpinButtonTicksAfterTheStartDelayThenAtTheRepeatDelay)
{
    plat::Application();
    plat::FakeClock clock(1000);
    TimedGrid grid;
    grid.StartSpinTimer(true);
    clock.Advance(499);
    EXPECT_TRUE(grid.spins.empty());
    clock.Advance(1);
    clock.Advance(40);
    grid.StartSpinTimer(true);  // a running spin timer is not restarted
    clock.Advance(200);
    EXPECT_EQ(grid.spins, (std::vector<std::uint32_t>{1500, 1580, 1660, 1740}));
    EXPECT_TRUE(grid.KillSpinTimer());
    EXPECT_FALSE(grid.KillSpinTimer());
    clock.Advance(500);
    EXPECT_EQ(grid.spins.size(), 4u);
}

TEST(GridTimers, EverySpinTimerStartedForAPressWaitsTheStartDelayAgain)
{
    plat::Application();
    plat::FakeClock clock(1000);
    TimedGrid grid;
    grid.StartSpinTimer(true);
    clock.Advance(660);
    EXPECT_EQ(grid.spins, (std::vector<std::uint32_t>{1500, 1580, 1660}));
    EXPECT_TRUE(grid.KillSpinTimer());
    grid.spins.clear();
    grid.StartSpinTimer(true);  // the next press
    clock.Advance(580);
    EXPECT_EQ(grid.spins, (std::vector<std::uint32_t>{2160, 2240}));
    EXPECT_TRUE(grid.KillSpinTimer());
    // Taken up again by the pointer coming back: the repeat delay at once.
    grid.spins.clear();
    grid.StartSpinTimer(false);
    clock.Advance(160);
    EXPECT_EQ(grid.spins, (std::vector<std::uint32_t>{2320, 2400}));
}

TEST(GridTimers, TheHotButtonTimerTicksEveryFiftyMillisecondsAndNoTimerOutlivesItsGrid)
{
    plat::Application();
    plat::FakeClock clock(1000);
    {
        TimedGrid grid;
        grid.StartHotTrackTimer();
        clock.Advance(30);
        grid.StartHotTrackTimer();  // already running: the cadence stays
        clock.Advance(80);
        EXPECT_EQ(grid.hotChecks, (std::vector<std::uint32_t>{1050, 1100}));
        grid.StartSpinTimer(true);
        EXPECT_EQ(clock.ActiveTimers(), 2);
    }
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST(GridFocus, TheGridCountsItselfAsEnteringWhileItTakesTheFocus)
{
    plat::Application();
    TtsGrid grid(nullptr);
    std::vector<bool> seen;
    grid.OnEnter = [&](plat::TObject*) { seen.push_back(grid.InEnter()); };
    grid.Perform(plat::CM_ENTER);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(grid.InEnter());
    EXPECT_FALSE(grid.InExit());
}

}  // namespace
}  // namespace grid
