// What a window of a given size holds: how many whole columns and rows it
// shows, and where its top-left cell stands after the window is resized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

// A row bar of 14 and a heading of 12 before 10 columns of 20 and 30 rows
// of 10; every size holds its closing line.
class SizedGrid : public TtsGrid {
public:
    SizedGrid() : TtsGrid(nullptr)
    {
        SetName("Grid1");
        SetBorderStyle(plat::bsNone);
        SetGridScrollBars(ssNone);
        SetCols(10);
        SetRows(30);
        SetRowBarWidth(14);
        SetHeadingHeight(12);
        SetDefaultRowHeight(10);
        SetDefaultColWidth(20);
        OnTopLeftChanged = [this](plat::TObject*, int, int, int, int newRow, bool) {
            events.push_back("TopLeft " + std::to_string(newRow));
        };
        OnResize = [this](plat::TObject*) { events.push_back("Resize " + std::to_string(TopRow())); };
    }
    std::vector<std::string> events;
};

class WindowSizeTest : public ::testing::Test {
protected:
    WindowSizeTest() { plat::Application(); }
    SizedGrid grid;
};

TEST_F(WindowSizeTest, WholeColumnsAndRowsCountEachLineOnce)
{
    struct Case {
        const char* name;
        TtsGridLines lines;
        int width, height;
        int cols, rows;
    };
    const Case cases[] = {
        {"every cell fits to its last pixel", glBoth, 214, 112, 10, 10},
        {"the closing line may be cut", glBoth, 213, 111, 10, 10},
        {"one pixel more cut loses the cell", glBoth, 212, 110, 9, 9},
        {"a part of a cell beyond counts not", glBoth, 224, 117, 10, 10},
        {"without lines the whole cell must show", glNone, 213, 111, 9, 9},
        {"without lines to its last pixel", glNone, 214, 112, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetGridLines(c.lines);
        grid.SetBounds(0, 0, c.width, c.height);
        ASSERT_EQ(grid.ClientWidth(), c.width);
        EXPECT_EQ(grid.VisibleColCount(), c.cols);
        EXPECT_EQ(grid.VisibleRowCount(), c.rows);
    }
}

TEST_F(WindowSizeTest, AGrownWindowPullsTheTopLeftBackToFillIt)
{
    grid.SetBounds(0, 0, 214, 112);
    grid.SetViewTopRow(21);
    ASSERT_EQ(grid.TopRow(), 21);
    grid.events.clear();

    grid.SetBounds(0, 0, 214, 212);  // room for twenty rows

    EXPECT_EQ(grid.TopRow(), 11);
    EXPECT_EQ(grid.VisibleRowCount(), 20);
    EXPECT_EQ(grid.events, (std::vector<std::string>{"TopLeft 11", "Resize 11"}));
}

TEST_F(WindowSizeTest, AShrunkWindowKeepsItsTopLeft)
{
    grid.SetBounds(0, 0, 214, 212);
    grid.SetViewTopRow(5);
    grid.events.clear();

    grid.SetBounds(0, 0, 214, 112);

    EXPECT_EQ(grid.TopRow(), 5);
    EXPECT_EQ(grid.events, (std::vector<std::string>{"Resize 5"}));
}

}  // namespace
}  // namespace grid
