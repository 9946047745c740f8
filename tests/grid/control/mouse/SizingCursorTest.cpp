// Where a press sizes and what the pointer shows: the border zones of columns
// (four pixels) and rows (five), the row bar and the heading, and the cursor
// over each part of the grid.
#include <gtest/gtest.h>

#include "grid/control/mouse/GridCursors.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/control/mouse/MouseGrid.h"

namespace grid {
namespace {

using testing::MouseGrid;

TEST(SizingCursorTest, TheSizingZonesAndTheCursorInEach)
{
    struct Case {
        const char* name;
        int x, y;
        TtsMouseStatus status;
        plat::TCursor cursor;
    };
    // Column 1 ends at x 33, row 1 at y 34; the row bar at x 13, the heading at y 14.
    const Case cases[] = {
        {"column border - 2", 31, 7, msColResize, plat::crHSplit},
        {"column border + 1", 34, 7, msColResize, plat::crHSplit},
        {"column border + 2 is the next heading", 35, 7, msNormal, crTsVertArrowDown},
        {"column border - 3 is the heading", 30, 7, msNormal, crTsVertArrowDown},
        {"row border - 2", 7, 32, msRowResize, plat::crVSplit},
        {"row border + 2", 7, 36, msRowResize, plat::crVSplit},
        {"row border + 3 is the row bar", 7, 37, msNormal, crTsHorArrowRight},
        {"row bar border in the heading row", 13, 7, msRowBarResize, plat::crHSplit},
        {"row bar border in the heading row, left of its zone", 11, 7, msNormal, plat::crDefault},
        {"row bar border below the heading is the row bar", 13, 25, msNormal, crTsHorArrowRight},
        {"heading border in the row bar", 7, 14, msHeadingResize, plat::crVSplit},
        {"heading border in the corner's zone start", 7, 13, msHeadingResize, plat::crVSplit},
        {"a column border inside the data cells is no border", 33, 45, msNormal, plat::crIBeam},
        {"a row border inside the data cells is no border", 45, 34, msNormal, plat::crIBeam},
        {"the first pixels of a data cell", 35, 45, msNormal, crTsArrowRev},
        {"the middle of a text cell that always shows its editor", 45, 45, msNormal, plat::crIBeam},
        {"right of the last column", 250, 45, msNormal, plat::crDefault},
    };
    MouseGrid g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TGridCoord cell = g.XYToCell(c.x, c.y);
        EXPECT_EQ(g.SizingHitTest(c.x, c.y, cell.X, cell.Y), c.status);
        plat::TCursor cursor = plat::crNone;
        EXPECT_TRUE(g.GetCellCursor(c.x, c.y, cell.X, cell.Y, cursor));
        EXPECT_EQ(cursor, c.cursor);
    }
}

// The same zones crossed by the pointer: the window shows the cursor the grid
// chose when the platform asked it on each move.
TEST(SizingCursorTest, ThePointerCrossingTheZonesShowsTheirCursors)
{
    struct Case {
        const char* name;
        int x, y;
        plat::TCursor cursor;
    };
    const Case cases[] = {
        {"a column border", 33, 7, plat::crHSplit},
        {"the next heading", 36, 7, crTsVertArrowDown},
        {"a row border", 7, 34, plat::crVSplit},
        {"the row bar", 7, 40, crTsHorArrowRight},
        {"the row bar's border", 13, 7, plat::crHSplit},
        {"the heading's border", 7, 14, plat::crVSplit},
        {"a cell's first pixels", 35, 45, crTsArrowRev},
        {"right of the last column", 250, 45, plat::crDefault},
    };
    MouseGrid g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.sim.MouseMove(&g, c.x, c.y);
        EXPECT_EQ(plat::CurrentCursor(), c.cursor);
    }
}

TEST(SizingCursorTest, InGridResizingAndTheSizeSettingsWidenOrCloseTheZones)
{
    MouseGrid g;
    g.SetResizeColsInGrid(true);
    g.SetResizeRowsInGrid(true);
    EXPECT_EQ(g.SizingHitTest(33, 45, 1, 2), msColResize);
    EXPECT_EQ(g.SizingHitTest(45, 34, 2, 1), msRowResize);
    g.SetResizeCols(rcNone);
    g.SetResizeRows(rrNone);
    EXPECT_EQ(g.SizingHitTest(33, 7, 1, 0), msNormal);
    EXPECT_EQ(g.SizingHitTest(7, 34, 0, 1), msNormal);
}

TEST(SizingCursorTest, SelectionCursorsFollowTheSelectModesAndTheSelectedArea)
{
    MouseGrid g;
    plat::TCursor cursor = plat::crNone;
    g.SetAlwaysShowEditor(false);
    g.SetCellSelectMode(cmNone);
    ASSERT_TRUE(g.GetCellCursor(35, 45, 2, 2, cursor));
    EXPECT_EQ(cursor, plat::crDefault);
    g.SetColSelectMode(csNone);
    ASSERT_TRUE(g.GetCellCursor(45, 7, 2, 0, cursor));
    EXPECT_EQ(cursor, plat::crDefault);
    g.SetRowSelectMode(rsNone);
    ASSERT_TRUE(g.GetCellCursor(7, 45, 0, 2, cursor));
    EXPECT_EQ(cursor, plat::crDefault);
    g.SetRowSelectMode(rsMulti);
    g.SelectRows(2, 2, true);
    g.SetSelectedAreaCursor(plat::crHandPoint);
    ASSERT_TRUE(g.GetCellCursor(45, 45, 2, 2, cursor));
    EXPECT_EQ(cursor, plat::crHandPoint);
    // A read-only cell shows the grid's own cursor.
    g.SetAlwaysShowEditor(true);
    ASSERT_TRUE(g.GetCellCursor(45, 65, 2, 3, cursor));
    EXPECT_EQ(cursor, plat::crIBeam);
    g.SetGridMode(gmBrowse);
    ASSERT_TRUE(g.GetCellCursor(45, 65, 2, 3, cursor));
    EXPECT_EQ(cursor, plat::crDefault);
}

TEST(SizingCursorTest, WhileSizingTheSplitCursorStaysEverywhere)
{
    MouseGrid g;
    g.sim.MouseDown(&g, 33, 7);
    EXPECT_EQ(g.MouseStatus(), msColResize);
    plat::TCursor cursor = plat::crNone;
    ASSERT_TRUE(g.GetCellCursor(120, 120, 6, 6, cursor));
    EXPECT_EQ(cursor, plat::crHSplit);
    g.sim.MouseUp(&g, 33, 7);
    EXPECT_EQ(g.MouseStatus(), msNormal);
}

}  // namespace
}  // namespace grid
