#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/EditGridControl.h"
#include "grid/control/plain/Grid.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/dropdown/ComboSceneSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;

// 6 columns of 60 and 300 rows of 20 behind a row bar of 14 and a heading of
// 15, in a window 250 wide and 115 high. It records what the scroll-bar
// messages ask of the editor.
class ScrollLogGrid : public TtsGrid {
public:
    ScrollLogGrid() : TtsGrid(nullptr)
    {
        testing::LayOutScrollScene(*this, 6, 300);
    }
    using TtsBaseGrid::SetCurrentCellDisplay;
    using TtsBaseGrid::ShowCellEditor;
    void HideCellEditor(bool repaint) override
    {
        log.push_back("hide");
        TtsGrid::HideCellEditor(repaint);
    }
    void DoVScroll(int code, int position) override
    {
        log.push_back(std::string("scroll in-scroll=") + (InScroll() ? "1" : "0"));
        TtsGrid::DoVScroll(code, position);
    }
    Strings log;
};

class ScrollMessagesTest : public ::testing::Test {
protected:
    ScrollMessagesTest() { plat::Application(); }
};

// A step back at the first
// scrollable column or row goes no further; SB_ENDSCROLL only shows the editor
// again; the move itself runs with the in-scroll flag up.
TEST_F(ScrollMessagesTest, ScrollMessagesHideTheEditorOnlyForAMoveThatCanHappen)
{
    struct Case {
        std::string what;
        unsigned msg;
        int code;
        int leftCol, topRow;  // before
        Strings expected;
        int leftAfter, topAfter;
    };
    const std::vector<Case> cases = {
        {"line left at the first column", plat::WM_HSCROLL, plat::SB_LINELEFT, 1, 1, {}, 1, 1},
        {"page left at the first column", plat::WM_HSCROLL, plat::SB_PAGELEFT, 1, 1, {}, 1, 1},
        {"line left further right", plat::WM_HSCROLL, plat::SB_LINELEFT, 2, 1, {"hide"}, 1, 1},
        {"line up at the first row", plat::WM_VSCROLL, plat::SB_LINEUP, 1, 1, {}, 1, 1},
        {"line down", plat::WM_VSCROLL, plat::SB_LINEDOWN, 1, 1,
         {"hide", "scroll in-scroll=1"}, 1, 2},
        {"end of scroll", plat::WM_VSCROLL, plat::SB_ENDSCROLL, 1, 3, {"scroll in-scroll=1"}, 1,
         3},
    };
    for (const Case& c : cases) {
        ScrollLogGrid grid;
        grid.SetFocus();
        // A current cell that every view of the cases shows keeps its editor
        // shown across the top-left moves of the set-up.
        grid.SetCurrentCellDisplay(3, 3);
        grid.ShiftTopLeft(c.leftCol, c.topRow);
        grid.Update();
        grid.log.clear();
        grid.Perform(c.msg, plat::MakeWParam(c.code, 0));
        EXPECT_EQ(grid.log, c.expected) << c.what;
        EXPECT_FALSE(grid.InScroll()) << c.what;
        EXPECT_EQ(grid.LeftCol(), c.leftAfter) << c.what;
        EXPECT_EQ(grid.TopRow(), c.topAfter) << c.what;
    }
}

// The pixels under the editor move with the cells, so the scroll, which hides
// the editor for the move and shows it again on the current cell, repaints
// only the current cell and the band scrolled in, not the cell that came to
// lie under the editor's old place.
TEST_F(ScrollMessagesTest, ScrollingMarksTheCellUnderTheEditorAsNotNeedingARepaint)
{
    ScrollLogGrid grid;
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
