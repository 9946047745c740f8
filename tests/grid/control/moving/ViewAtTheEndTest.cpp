// A grid scrolled to its end and then made smaller (a row or column sized by
// a drag or by the program, hidden, or a window made larger) stands where a
// scroll can reach: the last rows (columns) fill the window as far as the
// earlier ones can, no blank band is left below the last row (right of the
// last column), and the scroll bar's thumb says where the view stands.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/application/SystemMetrics.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/PaintGrid.h"

namespace grid {
namespace {

// Data columns 40 wide and data rows 20 high (sixteen and forty unless told
// otherwise) behind a row bar of 14 and a heading of 15, in a window of
// 300 x 230 that shows a part of them; the last
// data column and the last data row are red, so that where they end shows in
// the painted picture.
class EndGrid : public TtsGrid {
public:
    explicit EndGrid(int cols = 16, int rows = 40) : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetCols(cols);
        SetRows(rows);
        SetDefaultColWidth(40);
        SetDefaultRowHeight(20);
        SetRowBarWidth(14);
        SetHeadingHeight(15);
        SetBounds(0, 0, 300, 230);
        SetStoreData(true);
        GridCols().Item(Cols())->SetColor(plat::clRed);
        SetRowColor(Rows(), plat::clRed);
    }
};

// What a person sees: the painted window.
struct Seen {
    int redRight = -1;   // last x of red along the first row below the fixed ones
    int redBottom = -1;  // last y of red down the first column right of the fixed ones
};

Seen Look(EndGrid& grid)
{
    const std::vector<plat::TColor> image = testing::WindowImage(grid);
    const int width = grid.ClientWidth();
    const auto red = [&](int x, int y) {
        return plat::ColorToRGB(image[static_cast<std::size_t>(y * width + x)]) == plat::ColorToRGB(plat::clRed);
    };
    Seen seen;
    for (int y = 0; y < grid.ClientHeight(); ++y)
        if (red(grid.FixedAreaWidth() + 5, y))
            seen.redBottom = y;
    for (int x = 0; x < width; ++x)
        if (red(x, grid.FixedAreaHeight() + 5))
            seen.redRight = x;
    return seen;
}

// The view stands where a scroll to the end puts it: the top row (left
// column) is the first one from which the rest fit, counted afresh from the
// sizes; the blank band past the last row (column) is narrower than the row
// (column) above (left of) the top row, which would otherwise have filled it;
// and the thumb stands at the top row's place among the scrollable ones.
std::string StandsAtTheEnd(EndGrid& grid, bool rows)
{
    std::string wrong;
    const int count = rows ? grid.RowCount() : grid.ColCount();
    const int fixed = rows ? grid.FixedRows() : grid.FixedCols();
    const int room = (rows ? grid.ClientHeight() - grid.FixedAreaHeight() : grid.ClientWidth() - grid.FixedAreaWidth());
    const auto size = [&](int d) { return rows ? grid.GetRowHeights(d) : grid.GetColWidths(d); };
    int first = count - 1;
    int used = size(first);
    while (first - 1 >= fixed && used + size(first - 1) <= room)
        used += size(--first);
    const int at = rows ? grid.TopRow() : grid.LeftCol();
    if (at != first)
        wrong += std::string(rows ? "top row " : "left column ") + std::to_string(at) + ", the end is " +
                 std::to_string(first) + "; ";
    const Seen seen = Look(grid);
    const int lastPixel = rows ? seen.redBottom : seen.redRight;
    const int extent = rows ? grid.ClientHeight() : grid.ClientWidth();
    // The last one's own grid line lies just past its colour.
    const int blank = extent - 1 - (lastPixel + 1);
    if (lastPixel < 0)
        wrong += "the last one is not on screen; ";
    else if (at > fixed && blank >= size(at - 1))
        wrong += std::to_string(blank) + " blank pixels past the last one, where the one before the view (" +
                 std::to_string(size(at - 1)) + ") fits; ";
    const int thumb = plat::GetScrollPos(&grid, rows ? plat::SB_VERT : plat::SB_HORZ);
    if (thumb != at - fixed + 1)
        wrong += "thumb at " + std::to_string(thumb) + " for the view at " + std::to_string(at) + "; ";
    return wrong;
}

// A person's hand on a grid scrolled to its end.
struct Scene {
    explicit Scene(int cols = 16, int rows = 40) : grid(cols, rows)
    {
        grid.HandleNeeded();
        grid.SetViewTopRow(1000);
        grid.SetViewLeftCol(1000);
        testing::WindowImage(grid);
    }
    void DragRowEdge(int displayRow, int by)
    {
        const int edge = grid.RowTop(displayRow) + grid.GetRowHeights(displayRow) - 1;
        clock.Advance(1000);
        sim.MouseDown(&grid, 5, edge);
        sim.MouseMove(&grid, 5, edge + by, plat::ssLeft);
        sim.MouseUp(&grid, 5, edge + by);
        EXPECT_EQ(grid.GetRowHeightProp(grid.DataRowOf(displayRow)), 20 + by) << "the drag sized the row";
    }
    void DragColEdge(int displayCol, int by)
    {
        const int edge = grid.ColLeft(displayCol) + grid.GetColWidths(displayCol) - 1;
        clock.Advance(1000);
        sim.MouseDown(&grid, edge, 5);
        sim.MouseMove(&grid, edge + by, 5, plat::ssLeft);
        sim.MouseUp(&grid, edge + by, 5);
        EXPECT_EQ(grid.GridCols().Item(grid.DataColOf(displayCol))->Width(), 40 + by) << "the drag sized the column";
    }
    plat::FakeClock clock;
    plat::InputSimulator sim{&clock};
    EndGrid grid;
};

TEST(ViewAtTheEnd, AGridScrolledToItsEndStandsThere)
{
    Scene scene;
    EXPECT_EQ(StandsAtTheEnd(scene.grid, true), "");
    EXPECT_EQ(StandsAtTheEnd(scene.grid, false), "");
}

TEST(ViewAtTheEnd, WhatMakesTheEndSmallerLeavesTheViewWhereAScrollReaches)
{
    struct Case {
        const char* name;
        bool rows;
        std::function<void(Scene&)> act;
        int colCount = 16;
        int rowCount = 40;
    };
    const std::vector<Case> cases = {
        {"a row shrunk by its edge in the row bar", true, [](Scene& s) { s.DragRowEdge(s.grid.TopRow() + 2, -12); }},
        {"a column shrunk by its edge in the heading", false,
         [](Scene& s) { s.DragColEdge(s.grid.LeftCol() + 1, -25); }},
        {"a row shrunk by its edge until every row fits", true,
         [](Scene& s) { s.DragRowEdge(s.grid.TopRow() + 2, -6); }, 16, 10},
        {"a column shrunk by its edge until every column fits", false,
         [](Scene& s) { s.DragColEdge(s.grid.LeftCol() + 2, -16); }, 7, 40},
        {"a row made lower by the program", true, [](Scene& s) { s.grid.SetRowHeightProp(38, 5); }},
        {"a column made narrower by the program", false, [](Scene& s) { s.grid.GridCols().Item(14)->SetWidth(6); }},
        {"a row hidden", true, [](Scene& s) { s.grid.SetRowVisible(37, false); }},
        {"a column hidden", false, [](Scene& s) { s.grid.GridCols().Item(13)->SetVisible(false); }},
        {"a fixed row hidden", true,
         [](Scene& s) {
             s.grid.SetFixedRowCount(2);
             s.grid.SetViewTopRow(1000);
             s.grid.SetRowVisible(1, false);
         }},
        {"a fixed column hidden", false,
         [](Scene& s) {
             s.grid.SetFixedColCount(2);
             s.grid.SetViewLeftCol(1000);
             s.grid.GridCols().Item(1)->SetVisible(false);
         }},
        {"a row above the view hidden, with the rows of height 0 before it", true,
         [](Scene& s) {
             // A window of one row: the last row alone fills it, until the rows
             // before it take no room and a scroll to the end stops on them.
             s.grid.SetBounds(0, 0, 300, 15 + 20 + plat::GetSystemMetrics(plat::SM_CYHSCROLL));
             s.grid.SetViewTopRow(1000);
             s.grid.SetRowHeightProp(3, 0);
             s.grid.SetRowVisible(4, false);
         },
         16, 5},
        {"a column left of the view hidden, with the columns of width 0 before it", false,
         [](Scene& s) {
             s.grid.SetBounds(0, 0, 14 + 40 + plat::GetSystemMetrics(plat::SM_CXVSCROLL), 230);
             s.grid.SetViewLeftCol(1000);
             s.grid.GridCols().Item(3)->SetWidth(0);
             s.grid.GridCols().Item(4)->SetVisible(false);
         },
         5, 40},
        {"the window made taller", true, [](Scene& s) { s.grid.SetBounds(0, 0, 300, 271); }},
        {"the window made wider", false, [](Scene& s) { s.grid.SetBounds(0, 0, 367, 230); }},
    };
    for (const Case& c : cases) {
        Scene scene(c.colCount, c.rowCount);
        c.act(scene);
        EXPECT_EQ(StandsAtTheEnd(scene.grid, c.rows), "") << c.name;
    }
}

// The keys pass over read-only rows (columns), the view does not: the last
// row (column) a scroll reaches is the last one shown, read-only or not. Rows
// (columns) from before the top row (left column) to the end made read-only
// while the grid passes over read-only ones, or the grid told to pass over them
// once they are, leave the view where it stood, at the end a scroll reaches,
// with the thumb there.
TEST(ViewAtTheEnd, RowsOrColumnsMadeReadOnlyPastTheViewLeaveItWhereAScrollReaches)
{
    for (const bool skipLater : {false, true})
        for (const bool rows : {true, false}) {
            const std::string name =
                std::string(rows ? "rows" : "columns") + (skipLater ? ", read-only ones skipped later" : "");
            Scene scene;
            EndGrid& grid = scene.grid;
            if (skipLater)
                grid.SetSkipReadOnly(false);
            const int at = rows ? grid.TopRow() : grid.LeftCol();
            const int last = rows ? grid.Rows() : grid.Cols();
            ASSERT_GT(at, 5);
            for (int item = at - 1; item <= last; ++item) {
                if (rows)
                    grid.SetRowReadOnly(item, true);
                else
                    grid.GridCols().Item(item)->SetReadOnly(true);
            }
            if (skipLater) {
                // Read-only ones still take the focus: the view stands.
                EXPECT_EQ(rows ? grid.TopRow() : grid.LeftCol(), at) << name;
                grid.SetSkipReadOnly(true);
            }
            const int now = rows ? grid.TopRow() : grid.LeftCol();
            EXPECT_EQ(now, at) << name;
            testing::WindowImage(grid);
            EXPECT_EQ(plat::GetScrollPos(&grid, rows ? plat::SB_VERT : plat::SB_HORZ),
                      now - (rows ? grid.FixedRows() : grid.FixedCols()) + 1)
                << name;
            // A scroll to the end finds the view already there.
            grid.Perform(rows ? plat::WM_VSCROLL : plat::WM_HSCROLL, plat::MakeWParam(plat::SB_BOTTOM, 0));
            EXPECT_EQ(rows ? grid.TopRow() : grid.LeftCol(), now) << name;
        }
}

// Where no row (column) left shown takes the focus, the view still begins on a
// shown one: the first row (column) hidden, the view scrolled to the end, every
// one made read-only and passed over, and the last ones hidden there leave the
// second one at the top (left), painted, not a blank window with no scroll bar
// to bring it back.
TEST(ViewAtTheEnd, TheLastOnesHiddenWhereNoneTakesTheFocusLeaveTheViewOnOneShown)
{
    for (const bool rows : {true, false}) {
        EndGrid grid(4, 4);
        for (int item = 1; item <= 4; ++item) {
            if (rows)
                grid.SetRowHeightProp(item, 80);
            else
                grid.GridCols().Item(item)->SetWidth(110);
        }
        if (rows) {
            grid.SetRowVisible(1, false);
            grid.SetRowColor(2, plat::clBlue);
        } else {
            grid.GridCols().Item(1)->SetVisible(false);
            grid.GridCols().Item(2)->SetColor(plat::clBlue);
        }
        grid.HandleNeeded();
        grid.SetViewTopRow(1000);
        grid.SetViewLeftCol(1000);
        testing::WindowImage(grid);
        ASSERT_EQ(rows ? grid.TopRow() : grid.LeftCol(), 3) << (rows ? "rows" : "columns");
        for (int item = 1; item <= 4; ++item) {
            if (rows)
                grid.SetRowReadOnly(item, true);
            else
                grid.GridCols().Item(item)->SetReadOnly(true);
        }
        for (int item = 3; item <= 4; ++item) {
            if (rows)
                grid.SetRowVisible(item, false);
            else
                grid.GridCols().Item(item)->SetVisible(false);
        }
        EXPECT_EQ(rows ? grid.TopRow() : grid.LeftCol(), 2) << (rows ? "rows" : "columns");
        const std::vector<plat::TColor> image = testing::WindowImage(grid);
        const int x = rows ? grid.FixedAreaWidth() + 5 : grid.FixedAreaWidth() + 50;
        const int y = rows ? grid.FixedAreaHeight() + 40 : grid.FixedAreaHeight() + 5;
        EXPECT_EQ(plat::ColorToRGB(image[static_cast<std::size_t>(y * grid.ClientWidth() + x)]),
                  plat::ColorToRGB(plat::clBlue))
            << (rows ? "rows" : "columns") << ": the one left shown is painted";
    }
}

}  // namespace
}  // namespace grid
