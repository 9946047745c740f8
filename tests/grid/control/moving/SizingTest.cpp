#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

using testing::MoveGrid;

// Drags the far border of display column (row) index from where it is to the
// pointer position at, as the mouse input does: press, a move, then release
// (apply) or Esc.
void DragBorder(MoveGrid& grid, bool rows, int index, int at, bool apply, bool doubleClick = false)
{
    const int edge = rows ? grid.RowTop(index) + grid.GetRowHeights(index) - 1
                          : grid.ColLeft(index) + grid.GetColWidths(index) - 1;
    grid.SetMouseStatus(rows ? (index == 0 ? msHeadingResize : msRowResize)
                             : (index == 0 ? msRowBarResize : msColResize));
    grid.SetSizingState(index, edge, 0);
    grid.SetBorderDblClick(doubleClick);
    grid.BeginSizing();
    grid.TrackSizing(rows ? 0 : at, rows ? at : 0);
    grid.EndSizing(apply, rows ? 0 : at, rows ? at : 0);
    grid.SetMouseStatus(msNormal);
}

class SizingTest : public ::testing::Test {
protected:
    SizingTest()
    {
        grid.HandleNeeded();
        grid.PaintTwice();
    }
    MoveGrid grid;
};

// --- The sizing line -----------------------------------------------------------

TEST_F(SizingTest, TheSizingLineShowsWhileDraggingAndEscLeavesTheWindowImageAsItWas)
{
    for (const bool rows : {false, true}) {
        grid.PaintTwice();
        const QImage before = grid.WindowImage().copy();
        const int edge = rows ? grid.RowTop(3) + 19 : grid.ColLeft(3) + 19;
        grid.SetMouseStatus(rows ? msRowResize : msColResize);
        grid.SetSizingState(3, edge, 0);
        grid.BeginSizing();
        const QImage drawn = grid.WindowImage().copy();
        // The line runs along the border: the pixels that changed lie on it.
        int changed = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    EXPECT_EQ(rows ? y : x, edge);
                }
        EXPECT_GT(changed, 20) << (rows ? "rows" : "columns");
        grid.TrackSizing(150, 150);
        EXPECT_NE(grid.WindowImage(), before);
        grid.EndSizing(false, 150, 150);
        EXPECT_EQ(grid.WindowImage(), before) << (rows ? "rows" : "columns");
        EXPECT_EQ(grid.GetColWidths(3), 20);
        EXPECT_EQ(grid.GetRowHeights(3), 20);
        grid.SetMouseStatus(msNormal);
    }
}

// --- Releasing the drag --------------------------------------------------------

TEST_F(SizingTest, ReleasingABorderSizesOneColumnOrRowWithinTheClientArea)
{
    struct Case {
        const char* name;
        bool rows;
        int index;
        int offsetFromLeft;  // pointer position minus the item's left (top) edge
        int expected;
    };
    const std::vector<Case> cases = {
        {"a wider column", false, 2, 44, 45},
        {"a taller row", true, 2, 29, 30},
        {"left of the column's edge: nothing", false, 2, -5, 20},
        {"above the row's edge: nothing", true, 2, -5, 20},
        {"past the client's right edge: up to it", false, 2, 1000, -1},
        {"the row bar", false, 0, 29, 30},
        {"the heading", true, 0, 24, 25},
    };
    for (const Case& c : cases) {
        MoveGrid g;
        g.HandleNeeded();
        g.PaintTwice();
        g.SetResizeRows(rrSingle);
        const int start = c.rows ? g.RowTop(c.index) : g.ColLeft(c.index);
        DragBorder(g, c.rows, c.index, start + c.offsetFromLeft, true);
        const int expected = c.expected >= 0 ? c.expected : g.ClientWidth() - start;
        EXPECT_EQ(c.rows ? g.GetRowHeights(c.index) : g.GetColWidths(c.index), expected) << c.name;
        if (c.index != 0) {
            EXPECT_EQ(c.rows ? g.GetRowHeights(c.index + 1) : g.GetColWidths(c.index + 1), 20) << c.name;
            EXPECT_EQ(c.rows ? g.GetRowHeightProp(c.index) : g.GridCols().Item(c.index)->Width(), expected)
                << c.name;
        }
    }
}

TEST_F(SizingTest, ADoubleClickOnABorderGivesBackItsResetSize)
{
    struct Case {
        const char* name;
        bool rows;
        int index;
        std::function<void(MoveGrid&)> setUp;
        int reset;
    };
    const std::vector<Case> cases = {
        {"a column: the width last set through Width", false, 2,
         [](MoveGrid& g) { g.GridCols().Item(2)->SetWidth(33); }, 33},
        {"rcAll: the remembered default width", false, 2, [](MoveGrid& g) { g.SetResizeCols(rcAll); }, 20},
        {"the row bar: its width before the drag", false, 0, [](MoveGrid&) {}, 14},
        {"a row: the height last set through Height", true, 2,
         [](MoveGrid& g) {
             g.SetResizeRows(rrSingle);
             g.SetRowHeightProp(2, 27);
         },
         27},
        {"a row without properties: the default height", true, 2,
         [](MoveGrid& g) { g.SetResizeRows(rrSingle); }, 20},
        {"rrAll: the remembered default height", true, 3, [](MoveGrid&) {}, 20},
        {"the heading: its height before the drag", true, 0, [](MoveGrid&) {}, 15},
    };
    for (const Case& c : cases) {
        MoveGrid g;
        g.HandleNeeded();
        g.PaintTwice();
        c.setUp(g);
        const int start = c.rows ? g.RowTop(c.index) : g.ColLeft(c.index);
        DragBorder(g, c.rows, c.index, start + 50, true);
        ASSERT_EQ(c.rows ? g.GetRowHeights(c.index) : g.GetColWidths(c.index), 51) << c.name;
        // The second press of a double click on the border, released where it
        // was (sizing all may have scrolled the view).
        const int edge = c.rows ? g.RowTop(c.index) + g.GetRowHeights(c.index) - 1
                                : g.ColLeft(c.index) + g.GetColWidths(c.index) - 1;
        DragBorder(g, c.rows, c.index, edge, true, true);
        EXPECT_EQ(c.rows ? g.GetRowHeights(c.index) : g.GetColWidths(c.index), c.reset) << c.name;
        EXPECT_FALSE(g.BorderDblClick()) << c.name;
    }
}

// --- Uniform sizing ------------------------------------------------------------

TEST_F(SizingTest, AnRrAllResizeSizesEveryRowKeepsTheHeadingAndTheResizedRowInPlace)
{
    MoveGrid g(3, 100, 250, 215);  // ten rows of 20 below the heading
    g.HandleNeeded();
    g.PaintTwice();
    g.SetViewTopRow(41);
    ASSERT_EQ(g.TopRow(), 41);
    const int before = g.RowTop(45);
    ASSERT_EQ(before, 95);
    std::vector<int> resized;
    g.OnRowResized = [&](plat::TObject*, int row) { resized.push_back(row); };

    DragBorder(g, true, 45, before + 29, true);

    for (int d = 1; d <= g.Rows(); ++d)
        ASSERT_EQ(g.GetRowHeights(d), 30) << d;
    EXPECT_EQ(g.GetRowHeights(0), 15);
    EXPECT_EQ(g.DefaultRowHeight(), 30);
    // About three rows of 30 above it now, as about four of 20 before.
    EXPECT_EQ(g.TopRow(), 42);
    EXPECT_LE(std::abs(g.RowTop(45) - before), 15);
    EXPECT_FALSE(resized.empty());
    EXPECT_EQ(resized.back(), -1);
    // The double-click reset still knows the default before the drag.
    EXPECT_EQ(g.RememberedRowHeight(), 20);
}

TEST_F(SizingTest, SetAllColWidthsAndSetAllRowHeightsKeepTheSizedOneInViewOnlyWhenAsked)
{
    struct Case {
        const char* name;
        bool rows;
        bool keep;
        int first;  // left column (top row) afterwards
    };
    const std::vector<Case> cases = {
        {"columns, KeepLeft", false, true, 42},
        {"columns without KeepLeft", false, false, 41},
        {"rows, KeepTop", true, true, 42},
        {"rows without KeepTop", true, false, 41},
    };
    for (const Case& c : cases) {
        // Ten columns of 20 fit beside the row bar, ten rows below the heading.
        MoveGrid g(100, 100, 214, 215);
        g.HandleNeeded();
        g.PaintTwice();
        g.SetViewLeftCol(41);
        g.SetViewTopRow(41);
        g.SetSizingState(45, 0, 0);
        if (c.rows)
            g.SetAllRowHeights(30, c.keep);
        else
            g.SetAllColWidths(30, c.keep);
        EXPECT_EQ(c.rows ? g.TopRow() : g.LeftCol(), c.first) << c.name;
        EXPECT_EQ(c.rows ? g.LeftCol() : g.TopRow(), 41) << c.name;
        EXPECT_EQ(c.rows ? g.GetRowHeights(77) : g.GetColWidths(77), 30) << c.name;
        EXPECT_EQ(c.rows ? g.GetRowHeights(0) : g.GetColWidths(0), c.rows ? 15 : 14) << c.name;
        EXPECT_EQ(c.rows ? g.RememberedRowHeight() : g.RememberedColWidth(), 20) << c.name;
    }
}

TEST_F(SizingTest, UniformRowHeightsReachRowsWithPropertiesOfTheirOwnAndKeepTheirDesignedHeight)
{
    grid.SetRowHeightProp(4, 33);
    grid.SetRowColor(5, 0xFF);
    grid.SetAllRowHeights(25, false);
    EXPECT_EQ(grid.GetRowHeights(grid.DisplayRowOf(4)), 25);
    EXPECT_EQ(grid.GetRowHeightProp(4), 25);
    EXPECT_EQ(grid.GetRowHeightProp(5), 25);
    EXPECT_EQ(grid.GridRows().Item(4)->DesignedHeight(), 33);
}

// At design time the base's own sizing of one column (row) under rcAll
// (rrAll) sizes all of them; the row bar and the heading keep theirs.
TEST_F(SizingTest, AtDesignTimeSizingOneColumnOrRowUnderAllSizesEveryOne)
{
    for (const bool rows : {false, true}) {
        MoveGrid g;
        g.SetResizeCols(rcAll);
        g.SetState(plat::TComponentStateFlag::Designing, true);
        g.SetBaseGridState(rows ? gsRowSizing : gsColSizing);
        if (rows)
            g.SetRowHeights(3, 26);
        else
            g.SetColWidths(3, 26);
        g.SetBaseGridState(gsNormal);
        for (int d = 1; d <= (rows ? g.Rows() : g.Cols()); ++d)
            ASSERT_EQ(rows ? g.GetRowHeights(d) : g.GetColWidths(d), 26) << d;
        EXPECT_EQ(rows ? g.GetRowHeights(0) : g.GetColWidths(0), rows ? 15 : 14);
        EXPECT_EQ(rows ? g.DefaultRowHeight() : g.DefaultColWidth(), 26);
    }
}

}  // namespace
}  // namespace grid
