#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/EditGridControl.h"
#include "grid/control/plain/Grid.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/core/Messages.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"

namespace grid {
namespace {

// 6 columns of 60 and 300 rows of 20 behind a row bar of 14 and a heading of
// 15, in a window 250 wide and 115 high.
class ScrollGrid : public TtsGrid {
public:
    ScrollGrid() : TtsGrid(nullptr) { testing::LayOutScrollScene(*this, 6, 300); }
    using TtsBaseGrid::SetCurrentCellDisplay;
};

class ScrollMessagesTest : public ::testing::Test {
protected:
    ScrollMessagesTest() { plat::Application(); }
};

// A press on the bar hides the editor only for a move that happens: at the
// first column or row the editor stays on the current cell; a move hides it
// while the cells move, and the release (SB_ENDSCROLL) shows it again on the
// current cell where that now stands; a release alone changes nothing.
TEST_F(ScrollMessagesTest, ABarPressHidesTheEditorOnlyForAMoveThatHappens)
{
    struct Case {
        std::string what;
        int bar, code;
        int rightBefore, downBefore;  // arrow presses that set the view first
        bool hiddenWhilePressed;
        int leftAfter, topAfter;
    };
    const std::vector<Case> cases = {
        {"line left at the first column", plat::SB_HORZ, plat::SB_LINELEFT, 0, 0, false, 1, 1},
        {"page left at the first column", plat::SB_HORZ, plat::SB_PAGELEFT, 0, 0, false, 1, 1},
        {"line left further right", plat::SB_HORZ, plat::SB_LINELEFT, 1, 0, true, 1, 1},
        {"line up at the first row", plat::SB_VERT, plat::SB_LINEUP, 0, 0, false, 1, 1},
        {"line down", plat::SB_VERT, plat::SB_LINEDOWN, 0, 0, true, 1, 2},
        {"end of scroll", plat::SB_VERT, plat::SB_ENDSCROLL, 0, 2, false, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollGrid grid;
        plat::FakeClock clock;
        plat::InputSimulator sim(&clock);
        const auto paint = [&grid] {
            grid.Update();
            plat::DispatchPendingMessages();
        };
        paint();
        // A click makes the cell of column 3, row 3 current; the bar's arrows,
        // pressed and released, set the view.
        const plat::TRect cell = grid.CalcCellRect(3, 3);
        sim.Click(&grid, cell.Left + 10, cell.Top + 5);
        const auto press = [&sim, &grid](int bar, int code, int times) {
            for (int i = 0; i < times; ++i) {
                sim.Scroll(&grid, bar, code);
                sim.Scroll(&grid, bar, plat::SB_ENDSCROLL);
            }
        };
        press(plat::SB_HORZ, plat::SB_LINERIGHT, c.rightBefore);
        press(plat::SB_VERT, plat::SB_LINEDOWN, c.downBefore);
        paint();
        ASSERT_EQ(grid.Col(), 3);
        ASSERT_EQ(grid.Row(), 3);
        const auto editorOnTheCurrentCell = [&grid] {
            const plat::TRect now = grid.CalcCellRect(3, 3);
            return grid.EditAdapter().GetVisible() && grid.EditAdapter().GetTop() == now.Top &&
                   grid.EditAdapter().GetLeft() >= now.Left && grid.EditAdapter().GetLeft() < now.Right;
        };
        ASSERT_TRUE(editorOnTheCurrentCell());

        sim.Scroll(&grid, c.bar, c.code);
        EXPECT_EQ(grid.EditAdapter().GetVisible(), !c.hiddenWhilePressed);
        EXPECT_EQ(grid.LeftCol(), c.leftAfter);
        EXPECT_EQ(grid.TopRow(), c.topAfter);
        if (c.code != plat::SB_ENDSCROLL)
            sim.Scroll(&grid, c.bar, plat::SB_ENDSCROLL);
        paint();
        EXPECT_TRUE(editorOnTheCurrentCell()) << "the release shows the editor on the current cell";
        EXPECT_FALSE(grid.InScroll());
    }
}

// The pixels under the editor move with the cells, so the scroll, which hides
// the editor for the move and shows it again on the current cell, repaints
// only the current cell and the band scrolled in, not the cell that came to
// lie under the editor's old place.
TEST_F(ScrollMessagesTest, ScrollingMarksTheCellUnderTheEditorAsNotNeedingARepaint)
{
    ScrollGrid grid;
    grid.SetCurrentCellDisplay(1, 3);
    grid.Update();
    grid.Update();
    ASSERT_TRUE(grid.EditAdapter().GetVisible());
    const int editorTop = grid.EditAdapter().GetTop();
    // The cell that will lie under the editor's old place is row 4.
    const plat::TRect underOldPlace = plat::Rect(grid.EditAdapter().GetLeft(), editorTop,
                                                 grid.EditAdapter().GetLeft() + 1, editorTop + 1);
    grid.SetViewTopRow(2);
    ASSERT_EQ(grid.XYToCell(underOldPlace.Left, underOldPlace.Top).Y, 4);
    const plat::TRect current = grid.CalcCellRect(1, 3);
    EXPECT_EQ(grid.EditAdapter().GetTop(), current.Top);
    ASSERT_TRUE(grid.HasUpdate());
    bool currentInvalid = false;
    for (const plat::TRect& r : grid.UpdateRects()) {
        EXPECT_FALSE(r.Top < underOldPlace.Bottom && underOldPlace.Top < r.Bottom) << r.Top << ".." << r.Bottom;
        currentInvalid = currentInvalid || (r.Top <= current.Top && r.Bottom >= current.Bottom);
    }
    EXPECT_TRUE(currentInvalid);
}

// Every scroll-bar action closes an open drop-down list, one that moves
// nothing too.
TEST_F(ScrollMessagesTest, EveryScrollBarActionClosesTheOpenList)
{
    const struct {
        const char* what;
        int bar, code;
    } actions[] = {{"line left at the first column", plat::SB_HORZ, plat::SB_LINELEFT},
                   {"page right", plat::SB_HORZ, plat::SB_PAGERIGHT},
                   {"line up at the first row", plat::SB_VERT, plat::SB_LINEUP},
                   {"line down", plat::SB_VERT, plat::SB_LINEDOWN},
                   {"end of scroll", plat::SB_VERT, plat::SB_ENDSCROLL}};
    for (const auto& action : actions) {
        SCOPED_TRACE(action.what);
        plat::FakeClock clock;
        testing::ComboScene scene(clock);
        scene.Open();
        ASSERT_TRUE(scene.Open_());
        scene.sim.Scroll(&scene.grid, action.bar, action.code);
        plat::DispatchPendingMessages();
        EXPECT_FALSE(scene.Open_());
    }
}

}  // namespace
}  // namespace grid
