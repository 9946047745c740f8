#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/control/props/Columns.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Rows.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

using plat::TRect;

// A window of 150 x 80 client pixels over a row bar of 10, columns of 30, 40,
// 50 and 60, a heading of 12 and 20 rows of 10:
//   x: row bar 0-10, 1: 10-40, 2: 40-80, 3: 80-130, 4: 130-190 (cut at 150)
//   y: heading 0-12, row r: 2 + 10 r to 12 + 10 r, row 7: 72-82 (cut at 80)
class GeometryGrid : public TtsGrid {
public:
    GeometryGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        // Scroll bars would take from the client area the cases count on.
        SetGridScrollBars(ssNone);
        SetCols(4);
        SetRows(20);
        SetRowBarWidth(10);
        SetHeadingHeight(12);
        SetDefaultRowHeight(10);
        const int widths[] = {30, 40, 50, 60};
        for (int c = 1; c <= 4; ++c)
            GridCols().Item(c)->SetWidth(widths[c - 1]);
        SetBounds(0, 0, 150, 80);
    }
};

class GeometryTest : public ::testing::Test {
protected:
    GeometryTest() { plat::Application(); }
    GeometryGrid grid;
};

std::string Text(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

TEST_F(GeometryTest, TheFixtureHasTheClientAreaTheCasesCountOn)
{
    EXPECT_EQ(grid.ClientWidth(), 150);
    EXPECT_EQ(grid.ClientHeight(), 80);
    EXPECT_EQ(grid.GetColWidths(4), 60);
    EXPECT_EQ(grid.GetRowHeights(3), 10);
}

// Each case: the change from the fixture, the cell, its full rectangle and
// its rectangle without the lines it owns.
TEST_F(GeometryTest, CellRectanglesFollowSizesScrollingHiddenItemsAndLines)
{
    struct Case {
        const char* name;
        std::function<void(GeometryGrid&)> setup;
        int col, row;
        const char* full;
        const char* bounds;
    };
    const auto none = [](GeometryGrid&) {};
    const Case cases[] = {
        {"data cell", none, 2, 1, "40,12,80,22", "40,12,79,21"},
        {"upper-left corner", none, 0, 0, "0,0,10,12", "0,0,9,11"},
        {"heading cell", none, 3, 0, "80,0,130,12", "80,0,129,11"},
        {"row bar cell", none, 0, 3, "0,32,10,42", "0,32,9,41"},
        {"cut by both client edges keeps its last pixels", none, 4, 7, "130,72,150,80", "130,72,150,80"},
        {"starting beyond the client", none, 1, 9, "0,0,0,0", "0,0,0,0"},
        {"no lines", [](GeometryGrid& g) { g.SetGridLines(glNone); }, 2, 1, "40,12,80,22", "40,12,80,22"},
        {"vertical lines only", [](GeometryGrid& g) { g.SetGridLines(glVertLines); }, 2, 1, "40,12,80,22",
         "40,12,79,22"},
        {"scrolled right", [](GeometryGrid& g) { g.SetViewLeftCol(3); }, 3, 1, "10,12,60,22", "10,12,59,21"},
        {"scrolled out", [](GeometryGrid& g) { g.SetViewLeftCol(3); }, 2, 1, "0,0,0,0", "0,0,0,0"},
        {"fixed column stays, the scrolled ones follow it",
         [](GeometryGrid& g) {
             g.SetFixedColCount(1);
             g.SetViewLeftCol(3);
         },
         3, 2, "40,22,90,32", "40,22,89,31"},
        {"fixed column while scrolled", [](GeometryGrid& g) {
             g.SetFixedColCount(1);
             g.SetViewLeftCol(3);
         },
         1, 2, "10,22,40,32", "10,22,39,31"},
        {"scrolled down", [](GeometryGrid& g) { g.SetViewTopRow(5); }, 1, 5, "10,12,40,22", "10,12,39,21"},
        {"scrolled up out", [](GeometryGrid& g) { g.SetViewTopRow(5); }, 1, 4, "0,0,0,0", "0,0,0,0"},
        {"hidden column", [](GeometryGrid& g) { g.GridCols().Item(2)->SetVisible(false); }, 2, 1, "0,0,0,0",
         "0,0,0,0"},
        {"after a hidden column", [](GeometryGrid& g) { g.GridCols().Item(2)->SetVisible(false); }, 3, 1,
         "40,12,90,22", "40,12,89,21"},
        {"hidden fixed column between the row bar and the scrolled ones",
         [](GeometryGrid& g) {
             g.SetFixedColCount(1);
             g.GridCols().Item(1)->SetVisible(false);
         },
         2, 1, "10,12,50,22", "10,12,49,21"},
        {"after a hidden row", [](GeometryGrid& g) { g.SetRowVisible(2, false); }, 1, 3, "10,22,40,32",
         "10,22,39,31"},
        {"row bar off", [](GeometryGrid& g) { g.SetRowBarOn(false); }, 1, 1, "0,12,30,22", "0,12,29,21"},
        {"heading off", [](GeometryGrid& g) { g.SetHeadingOn(false); }, 1, 1, "10,0,40,10", "10,0,39,9"},
    };
    for (const Case& c : cases) {
        GeometryGrid g;
        c.setup(g);
        EXPECT_EQ(Text(g.CalcCellRect(c.col, c.row)), c.full) << c.name;
        EXPECT_EQ(Text(g.CellBounds(c.col, c.row)), c.bounds) << c.name;
        EXPECT_EQ(g.CellOnScreen(c.col, c.row), std::string(c.bounds) != "0,0,0,0") << c.name;
    }
}

// Each case: the change from the fixture, the point, the display cell there
// and its kind for the mouse.
TEST_F(GeometryTest, TheCellUnderAPointOwnsItsLinesAndNothingOutsideTheCellsIsACell)
{
    struct Case {
        const char* name;
        std::function<void(GeometryGrid&)> setup;
        int x, y;
        int col, row;
        TtsClickPosition kind;
    };
    const auto none = [](GeometryGrid&) {};
    const auto twoCols = [](GeometryGrid& g) { g.SetCols(2); };
    const Case cases[] = {
        {"corner", none, 5, 5, 0, 0, cpUpperLeft},
        {"corner's own lines", none, 9, 11, 0, 0, cpUpperLeft},
        {"heading", none, 10, 11, 1, 0, cpHeading},
        {"row bar", none, 5, 30, 0, 2, cpRowBar},
        {"a cell's right and bottom line", none, 39, 21, 1, 1, cpCell},
        {"the next cell's first pixel", none, 40, 22, 2, 2, cpCell},
        {"last client pixel", none, 149, 79, 4, 7, cpCell},
        {"the client edge itself goes on to the cut cell", none, 150, 80, 4, 7, cpCell},
        {"one beyond the client", none, 151, 50, -1, 4, cpNone},
        {"left of the client", none, -1, 50, -1, 4, cpNone},
        {"above the client", none, 50, -1, 2, -1, cpNone},
        {"right of the last column", twoCols, 100, 15, -1, 1, cpNone},
        {"below the last row", [](GeometryGrid& g) { g.SetRows(3); }, 20, 50, 1, -1, cpNone},
        {"a hidden column is never hit", [](GeometryGrid& g) { g.GridCols().Item(2)->SetVisible(false); }, 45, 15,
         3, 1, cpCell},
        {"scrolled", [](GeometryGrid& g) { g.SetViewLeftCol(3); }, 15, 15, 3, 1, cpCell},
        {"row bar off", [](GeometryGrid& g) { g.SetRowBarOn(false); }, 0, 15, 1, 1, cpCell},
        {"heading off and no rows", [](GeometryGrid& g) {
             g.SetHeadingOn(false);
             g.SetRows(0);
         },
         15, 5, 1, -1, cpNone},
    };
    for (const Case& c : cases) {
        GeometryGrid g;
        c.setup(g);
        const TGridCoord cell = g.XYToCell(c.x, c.y);
        EXPECT_EQ(cell.X, c.col) << c.name;
        EXPECT_EQ(cell.Y, c.row) << c.name;
        EXPECT_EQ(CellKind(cell.X, cell.Y), c.kind) << c.name;
    }

    GeometryGrid g;
    g.SetCols(2);
    g.SetRows(3);
    EXPECT_EQ(g.XYToCellClamped(-5, -5), (TGridCoord{0, 0}));
    EXPECT_EQ(g.XYToCellClamped(100, 60), (TGridCoord{2, 3}));
    EXPECT_EQ(g.XYToCellClamped(20, 15), (TGridCoord{1, 1}));
}

TEST_F(GeometryTest, VisibleExtentsAndPageSizesCountWholeCellsWhoseLastLineMayBeCut)
{
    EXPECT_EQ(grid.LastVisibleCol(), 4);
    EXPECT_EQ(grid.LastVisibleRow(), 7);
    EXPECT_EQ(grid.FullColsFromLeft(), 3);   // 10 + 30 + 40 + 50 = 130; 190 passes 150
    EXPECT_EQ(grid.FullRowsFromTop(), 6);    // row 7 ends at 82
    EXPECT_EQ(grid.FullColsLeftOfLeft(), 0);  // nothing before the first scrollable column
    EXPECT_EQ(grid.FullColCountFrom(3), 2);   // 10 + 50 + 60 = 120
    EXPECT_EQ(grid.LastVisibleColFrom(2), 4);
    EXPECT_EQ(grid.LastVisibleRowFrom(15), 20);
    EXPECT_EQ(grid.DataBottom(), 80);

    grid.SetDefaultRowHeight(10);
    grid.SetRows(5);  // rows end at 62
    EXPECT_EQ(grid.LastVisibleRow(), 5);
    EXPECT_EQ(grid.DataBottom(), 62);
    grid.SetGridMode(gmEditInsert);
    EXPECT_EQ(grid.LastVisibleRow(), 6);  // the insert row

    // Column 4 fills the window alone, so it may be the left column.
    grid.GridCols().Item(4)->SetWidth(140);
    grid.SetViewLeftCol(4);
    EXPECT_EQ(grid.FullColsLeftOfLeft(), 3);  // 10 + 50 + 40 + 30 = 130
    EXPECT_EQ(grid.LastVisibleCol(), 4);

    // A cell whose line falls just outside is still whole: 10 + 30 + 40 + 50 + 21 = 151.
    grid.SetViewLeftCol(1);
    grid.GridCols().Item(4)->SetWidth(21);
    EXPECT_EQ(grid.FullColsFromLeft(), 4);
}

TEST_F(GeometryTest, ScrollableStartsSkipHiddenItemsAndTheRowBarCellShowsOnlyForRowsInView)
{
    grid.SetFixedColCount(1);
    grid.GridCols().Item(2)->SetVisible(false);
    EXPECT_EQ(grid.FirstVisibleScrollCol(), 3);
    int left = 0;
    EXPECT_TRUE(grid.ValidLeftCol(2, left));
    EXPECT_EQ(left, 3);  // moving right from 2: the next one
    grid.SetViewLeftCol(4);
    EXPECT_TRUE(grid.ValidLeftCol(2, left));
    EXPECT_EQ(left, 3);  // moving left: the previous one at or after the fixed ones, else the next
    EXPECT_TRUE(grid.ValidLeftCol(0, left));
    EXPECT_EQ(left, 3);
    grid.GridCols().Item(3)->SetVisible(false);
    grid.GridCols().Item(4)->SetVisible(false);
    EXPECT_FALSE(grid.ValidLeftCol(2, left));

    int top = 0;
    grid.SetViewTopRow(4);
    EXPECT_TRUE(grid.ValidTopRow(-3, top));
    EXPECT_EQ(top, 1);
    EXPECT_FALSE(grid.RowBarCellShown(0));
    EXPECT_FALSE(grid.RowBarCellShown(3));  // scrolled out above the top row
    EXPECT_TRUE(grid.RowBarCellShown(4));
    EXPECT_TRUE(grid.RowBarCellShown(10));
    EXPECT_FALSE(grid.RowBarCellShown(11));
}

TEST_F(GeometryTest, RangeRectanglesCoverTheShownPartAlsoFromAnAbsentRowBar)
{
    EXPECT_EQ(Text(grid.CellRangeRect(1, 1, 2, 2)), "10,12,80,32");
    EXPECT_EQ(Text(grid.CellRangeRect(0, 3, 4, 3)), "0,32,150,42");  // a whole row, cut at the edge
    EXPECT_EQ(Text(grid.CellRangeRect(1, 30, 2, 31)), "0,0,0,0");

    // A row's range starting at a row bar of no width still lies on its row.
    grid.SetRowBarOn(false);
    EXPECT_EQ(Text(grid.CellRangeRect(0, 3, 2, 3)), "0,32,70,42");

    // A range from a fixed column into the scrolled-out ones keeps the fixed part.
    grid.SetRowBarOn(true);
    grid.SetFixedColCount(1);
    grid.SetViewLeftCol(3);
    EXPECT_EQ(Text(grid.CellRangeRect(1, 1, 2, 1)), "10,12,40,22");
}

TEST_F(GeometryTest, ScalingWithAutoScaleScalesHeadingRowBarAndListsOnceAndEverythingElse)
{
    grid.HeadingFont().SetSize(8);
    grid.SetHeadingParentFont(false);
    grid.SetRowHeightProp(2, 20);
    grid.ApplyScaling(3, 2);  // AutoScale is off
    EXPECT_EQ(grid.HeadingHeight(), 12);

    grid.SetAutoScale(true);
    grid.ApplyScaling(2, 2);
    EXPECT_EQ(grid.HeadingHeight(), 12);

    grid.ApplyScaling(3, 2);
    EXPECT_EQ(grid.HeadingHeight(), 18);
    EXPECT_EQ(grid.GetRowHeights(0), 18);
    EXPECT_EQ(grid.RowBarWidth(), 15);
    EXPECT_EQ(grid.GetColWidths(0), 15);
    EXPECT_EQ(grid.HeadingFont().Size(), 12);
    EXPECT_EQ(grid.DropDownRowHeight(), 21);
    EXPECT_EQ(grid.GridCols().Item(1)->Width(), 45);
    EXPECT_EQ(grid.GetColWidths(2), 60);
    EXPECT_EQ(grid.DefaultRowHeight(), 15);
    EXPECT_EQ(grid.GetRowHeights(2), 30);
    EXPECT_EQ(grid.GetRowHeights(3), 15);
    EXPECT_EQ(Text(grid.CalcCellRect(1, 1)), "15,18,60,33");
}

}  // namespace
}  // namespace grid
