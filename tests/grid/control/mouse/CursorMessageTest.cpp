// The pointer shape the grid shows as the pointer moves over it: the window
// asks through WM_SETCURSOR for each move, and the grid answers client hits
// with the sizing, selection and cell-range cursors, or leaves the shape to
// the screen's cursor while one is set.
#include <gtest/gtest.h>

#include <functional>

#include "grid/control/mouse/GridCursors.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/mouse/MouseGrid.h"

namespace grid {
namespace {

using testing::MouseGrid;

TEST(CursorMessageTest, ThePointerShowsTheCursorOfWhatItIsOver)
{
    struct Case {
        const char* name;
        std::function<void(MouseGrid&)> before;
        int x, y;
        plat::TCursor shown;
    };
    const auto none = [](MouseGrid&) {};
    // The row being filled in gmEditInsert counts as a data row; the empty
    // insert row takes no selection.
    const auto filling = [](MouseGrid& g) {
        g.SetGridMode(gmEditInsert);
        g.ClickCell(2, 9);
    };
    const auto insertRow = [](MouseGrid& g) { g.SetGridMode(gmEditInsert); };
    // Column 1 ends at x 33, row 1 at y 34; the first pixels of column 4 start at 74.
    const Case cases[] = {
        {"a column border in the heading", none, 33, 7, plat::crHSplit},
        {"the row bar's border in the heading", none, 13, 7, plat::crHSplit},
        {"a row border in the row bar", none, 7, 34, plat::crVSplit},
        {"the heading's border in the row bar", none, 7, 14, plat::crVSplit},
        {"a row-bar cell: row selection", none, 7, MouseGrid::RowY(3), crTsHorArrowRight},
        {"a heading: column selection", none, MouseGrid::ColX(3), 7, crTsVertArrowDown},
        {"the first pixels of a data cell: a cell range", none, 75, MouseGrid::RowY(3), crTsArrowRev},
        {"the middle of a text cell", none, MouseGrid::ColX(3), MouseGrid::RowY(3), plat::crIBeam},
        {"right of the last column: the grid's cursor", [](MouseGrid& g) { g.SetCursor(plat::crHandPoint); }, 250,
         MouseGrid::RowY(3), plat::crHandPoint},
        {"a selected row, with a cursor for the selected area",
         [](MouseGrid& g) {
             g.ClickCell(0, 3);
             g.SetSelectedAreaCursor(plat::crSizeAll);
         },
         MouseGrid::ColX(4), MouseGrid::RowY(3), plat::crSizeAll},
        {"the row bar of the row being filled", filling, 7, MouseGrid::RowY(9), crTsHorArrowRight},
        {"the first pixels of the row being filled", filling, 75, MouseGrid::RowY(9), crTsArrowRev},
        {"the row bar of the empty insert row: the grid's cursor", insertRow, 7, MouseGrid::RowY(9),
         plat::crDefault},
        {"the first pixels of the empty insert row: the grid's cursor", insertRow, 75, MouseGrid::RowY(9),
         plat::crDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MouseGrid g;
        c.before(g);
        g.sim.MouseMove(&g, 150, 150);
        g.sim.MouseMove(&g, c.x, c.y);
        EXPECT_EQ(plat::CurrentCursor(), c.shown);
    }
}

TEST(CursorMessageTest, TheScreensCursorWinsOverTheGrids)
{
    MouseGrid g;
    plat::Screen().SetCursor(plat::crHourGlass);
    g.sim.MouseMove(&g, MouseGrid::ColX(3), 7);
    const plat::TCursor shown = plat::CurrentCursor();
    plat::Screen().SetCursor(plat::crDefault);
    EXPECT_EQ(shown, plat::crHourGlass);
    g.sim.MouseMove(&g, MouseGrid::ColX(3), 8);
    EXPECT_EQ(plat::CurrentCursor(), crTsVertArrowDown);
}

}  // namespace
}  // namespace grid
