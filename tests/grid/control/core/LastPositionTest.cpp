// The last position of the grid's ranges: a row or column moved to the last display
// place and back, with what travels with it (selection, size, visibility), and the
// last column or row deleted alone, by range or by selection. The tests elsewhere use
// middle positions; a bound off by one shows only here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/selection/Selection.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/LayoutGrid.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using plat::Variant;
using testing::LayoutEvents;

class LastPositionTest : public ::testing::Test {
protected:
    LastPositionTest()
    {
        plat::Application();
        grid.SetRows(5);
        grid.SetStoreData(true);
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 4; ++col)
                grid.SetCell(col, row, Variant("c" + std::to_string(col) + "r" + std::to_string(row)));
        grid.log.clear();
    }

    // The data rows in display order, "-" for a hidden one: "2 3 - 5 1".
    std::string RowOrder()
    {
        std::string text;
        for (int display = 1; display <= grid.Rows(); ++display) {
            bool visible = false;
            grid.VisibleRows().Find(display, visible);
            text += (text.empty() ? "" : " ") + (visible ? std::to_string(grid.DataRowOf(display)) : std::string("-"));
        }
        return text;
    }

    std::string ColOrder()
    {
        std::string text;
        for (int display = 1; display <= grid.Cols(); ++display) {
            bool visible = false;
            grid.VisibleCols().Find(display, visible);
            text += (text.empty() ? "" : " ") + (visible ? std::to_string(grid.DataColOf(display)) : std::string("-"));
        }
        return text;
    }

    LayoutEvents grid;
};

TEST_F(LastPositionTest, ARowMovedToTheLastPlaceTakesItsSelectionHeightAndNeighboursAlong)
{
    grid.SetRowVisible(3, false);
    grid.SetRowSelected(1, true);
    grid.SetRowHeightProp(1, 30);
    grid.SetRowDisplayRow(1, 5);
    EXPECT_EQ(RowOrder(), "2 - 4 5 1");
    EXPECT_EQ(grid.GetRowDisplayRow(1), 5);
    EXPECT_EQ(grid.Logged("RowMoved"), Strings{"RowMoved(5,1,0)"});
    EXPECT_TRUE(grid.GetRowSelected(1));
    EXPECT_EQ(grid.RowSelection().Last(), 5);
    EXPECT_EQ(grid.RowSelection().Count(), 1);
    EXPECT_EQ(grid.GetRowHeights(5), 30);
    EXPECT_EQ(grid.Cell(1, 1).AsString(), "c1r1") << "values stay with their data row";

    grid.SetRowDisplayRow(1, 6);  // past the last place
    grid.SetRowDisplayRow(1, 5);  // where it is
    EXPECT_EQ(grid.Logged("RowMoved").size(), 1u);

    grid.SetRowDisplayRow(1, 1);
    EXPECT_EQ(RowOrder(), "1 2 - 4 5");
    EXPECT_EQ(grid.RowSelection().First(), 1);
    EXPECT_EQ(grid.RowSelection().Last(), 1);
    EXPECT_EQ(grid.GetRowHeights(1), 30);

    grid.SetRowDisplayRow(5, 1);  // the last row to the first place
    EXPECT_EQ(RowOrder(), "5 1 2 - 4");
    EXPECT_EQ(grid.RowSelection().Last(), 2);
}

TEST_F(LastPositionTest, AColumnMovedToTheLastPlaceTakesItsSelectionWidthAndNeighboursAlong)
{
    grid.GridCols().Item(2)->SetVisible(false);
    grid.GridCols().Item(1)->SetWidth(30);
    grid.ColSelection().Include(1);
    grid.SetColDisplayCol(1, 4);
    EXPECT_EQ(ColOrder(), "- 3 4 1");
    EXPECT_EQ(grid.DisplayColOf(1), 4);
    EXPECT_EQ(grid.GetColWidths(4), 30);
    EXPECT_TRUE(grid.ColSelection().IsSelected(4));
    EXPECT_EQ(grid.ColSelection().Last(), 4);

    grid.SetColDisplayCol(1, 5);  // past the last place
    EXPECT_EQ(grid.DisplayColOf(1), 4);

    grid.SetColDisplayCol(4, 1);
    EXPECT_EQ(ColOrder(), "4 - 3 1");
    EXPECT_EQ(grid.ColSelection().Last(), 4);
    EXPECT_EQ(grid.ColSelection().Count(), 1);
}

TEST_F(LastPositionTest, DeletingOnlyTheLastColumnOrRowKeepsTheOnesBeforeIt)
{
    grid.GridCols().Item(3)->SetWidth(33);
    grid.ColSelection().Include(3);
    grid.ColSelection().Include(4);
    grid.DeleteCols(4, 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.Logged("DeleteCol"), Strings{"DeleteCol(4,0)"});
    EXPECT_EQ(grid.Cell(3, 1).AsString(), "c3r1");
    EXPECT_TRUE(grid.Cell(4, 1).IsEmpty());
    EXPECT_EQ(grid.GetColWidths(3), 33);
    EXPECT_EQ(grid.ColSelection().Count(), 1);
    EXPECT_EQ(grid.ColSelection().Last(), 3);
    grid.DeleteCols(4, 4);  // no longer there
    EXPECT_EQ(grid.Cols(), 3);

    grid.SetRowSelected(4, true);
    grid.SetRowSelected(5, true);
    grid.DeleteRows(5, 5);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Logged("DeleteRow"), Strings{"DeleteRow(5,0)"});
    EXPECT_EQ(grid.Cell(1, 4).AsString(), "c1r4");
    EXPECT_TRUE(grid.Cell(1, 5).IsEmpty());
    EXPECT_EQ(grid.RowSelection().Count(), 1);
    EXPECT_EQ(grid.RowSelection().Last(), 4);
}

TEST_F(LastPositionTest, DeletingTheSelectedLastRowWorksBesideAnInsertRow)
{
    for (const TtsGridMode mode : {gmEdit, gmEditInsert}) {
        LayoutEvents g;
        g.SetGridMode(mode);
        g.SetRows(3);
        g.RowSelection().Include(3);
        g.DeleteSelectedRows();
        EXPECT_EQ(g.Rows(), 2) << mode;
        EXPECT_EQ(g.Logged("DeleteRow"), Strings{"DeleteRow(3,0)"}) << mode;
    }
}

// The insert row stays the last row: a current cell on it stays on it when rows above go.
TEST_F(LastPositionTest, ACurrentCellOnTheInsertRowStaysOnItWhenRowsAboveGo)
{
    LayoutEvents g;
    g.SetGridMode(gmEditInsert);
    g.SetRows(4);
    g.MoveCurrent(2, 5, true, false);
    ASSERT_TRUE(g.IsInsertRow(g.Row()));
    g.log.clear();
    g.DeleteRows(1, 2);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_TRUE(g.IsInsertRow(g.RowCount() - 1));
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_TRUE(g.IsInsertRow(g.Row()));
}

TEST(LastPositionSelection, MovesToAndFromTheLastIndexKeepTheEnds)
{
    struct Case {
        std::vector<int> selected;
        int from, to;
        std::vector<int> after;
        int first, last;
    };
    const Case cases[] = {
        {{1}, 1, 5, {5}, 5, 5},
        {{5}, 5, 1, {1}, 1, 1},
        {{5}, 1, 5, {4}, 4, 4},  // the last one shifts toward the place left
        {{2, 5}, 5, 3, {2, 3}, 2, 3},
        {{1, 5}, 1, 6, {1, 5}, 1, 5},  // past the end: nothing moves
    };
    for (const Case& c : cases) {
        TtsSelection selection;
        selection.SetSize(6);
        for (const int index : c.selected)
            selection.Include(index);
        selection.Move(c.from, c.to);
        std::vector<int> after;
        for (int i = 0; i < selection.GetSize(); ++i)
            if (selection.IsSelected(i))
                after.push_back(i);
        EXPECT_EQ(after, c.after) << c.from << " to " << c.to;
        EXPECT_EQ(selection.First(), c.first) << c.from << " to " << c.to;
        EXPECT_EQ(selection.Last(), c.last) << c.from << " to " << c.to;
        EXPECT_EQ(selection.NextSelected(c.first), c.first == c.last ? -1 : c.last) << c.from << " to " << c.to;
    }
}

}  // namespace
}  // namespace grid
