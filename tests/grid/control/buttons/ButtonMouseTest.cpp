// The mouse on buttons beyond the clicks: what the pointer shows over cell and
// heading buttons, a heading button pressed after its column moved (the
// buttons follow the display column they stand in), and a failing handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "grid/control/mouse/GridCursors.h"
#include "tests/grid/control/mouse/MouseGrid.h"

namespace grid {
namespace {

using testing::MouseGrid;

plat::TCursor CursorAt(MouseGrid& g, int x, int y)
{
    const TGridCoord cell = g.XYToCell(x, y);
    plat::TCursor cursor = plat::crNone;
    return g.GetCellCursor(x, y, cell.X, cell.Y, cursor) ? cursor : plat::crNone;
}

TEST(ButtonMouseTest, TheEditCursorStopsAtACellButtonAndTheSelectCursorAtAHeadingButton)
{
    MouseGrid g;
    g.AddButtons();
    g.SetAlwaysShowEditor(true);
    // Column 5's heading, a button as a whole, now stands second; the small
    // heading button of column 4 fifth.
    g.MoveCols(5, 2);
    ASSERT_EQ(g.DataColnr(2), 5);
    ASSERT_EQ(g.DataColnr(5), 4);
    struct Case {
        const char* name;
        int x, y;
        plat::TCursor cursor;
    };
    const Case cases[] = {
        {"a text cell beside its button", MouseGrid::ColLeft(3) + 3, MouseGrid::RowY(3), plat::crIBeam},
        {"the cell's button", MouseGrid::ButtonX(3), MouseGrid::RowY(3), plat::crDefault},
        {"a text cell without a button", MouseGrid::ButtonX(6), MouseGrid::RowY(3), plat::crIBeam},
        {"a heading acting as a button", MouseGrid::ColLeft(2) + 5, 7, plat::crDefault},
        {"a small heading button", MouseGrid::ColLeft(5) + 15, 7, plat::crDefault},
        {"the heading beside its small button", MouseGrid::ColLeft(5) + 2, 7, crTsVertArrowDown},
        {"a plain heading", MouseGrid::ColX(7), 7, crTsVertArrowDown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CursorAt(g, c.x, c.y), c.cursor) << c.name;
    // Selected, the heading is no button to press, but still no column to select.
    g.SelectColRange(2, 2, true);
    EXPECT_EQ(CursorAt(g, MouseGrid::ColLeft(2) + 5, 7), plat::crDefault);

    // While a button is held the pointer shows none of the grid's own.
    g.sim.MouseDown(&g, MouseGrid::ButtonX(3), MouseGrid::RowY(3));
    ASSERT_EQ(g.MouseStatus(), msButtonDown);
    EXPECT_EQ(CursorAt(g, MouseGrid::ColLeft(6) + 3, MouseGrid::RowY(3)), plat::crNone);
    g.sim.MouseUp(&g, MouseGrid::ButtonX(3), MouseGrid::RowY(3));
}

TEST(ButtonMouseTest, AMovedHeadingActingAsAButtonShowsPressedWhereverThePointerIsOnIt)
{
    MouseGrid g;
    g.AddButtons();
    g.MoveCols(5, 2);
    g.log.clear();
    g.sim.MouseDown(&g, MouseGrid::ColLeft(2) + 15, 7);
    EXPECT_EQ(g.PressedHeadingCol(), 5);
    EXPECT_TRUE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, MouseGrid::ColLeft(2) + 2, 7, plat::ssLeft);
    EXPECT_TRUE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, MouseGrid::ColLeft(3) + 2, 7, plat::ssLeft);
    EXPECT_FALSE(g.HeadingShownPressed());
    g.sim.MouseMove(&g, MouseGrid::ColLeft(2) + 2, 7, plat::ssLeft);
    g.sim.MouseUp(&g, MouseGrid::ColLeft(2) + 2, 7);
    EXPECT_EQ(g.PressedHeadingCol(), -1);
    EXPECT_EQ(g.log, (testing::Strings{"Mouse(0,12)", "HeadingDown(5)", "MouseDown(0)", "HeadingUp(5)",
                                       "HeadingClick(5)", "Mouse(12,0)", "Click()", "ClickCell(5,0,5,0)",
                                       "MouseUp(0)"}));
}

TEST(ButtonMouseTest, AFailingButtonDownHandlerLeavesNoButtonPressed)
{
    MouseGrid g;
    g.AddButtons();
    std::string shown;
    plat::Application().OnException = [&shown](const std::exception& e) { shown = e.what(); };
    g.OnButtonDown = [](plat::TObject*, int, int) { throw std::runtime_error("refused"); };
    g.sim.MouseDown(&g, MouseGrid::ButtonX(2), MouseGrid::RowY(3));
    plat::Application().OnException = nullptr;
    EXPECT_EQ(shown, "refused");
    EXPECT_EQ(g.PressedCol(), -1);
    EXPECT_EQ(g.HotCol(), -1);
    g.sim.MouseUp(&g, MouseGrid::ButtonX(2), MouseGrid::RowY(3));
    EXPECT_EQ(g.MouseStatus(), msNormal);
}

}  // namespace
}  // namespace grid
