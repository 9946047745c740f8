#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/VisibleItems.h"
#include "tests/grid/control/moving/MoveGrid.h"

namespace grid {
namespace {

using testing::Listed;
using testing::MoveGrid;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

bool Has(const Strings& log, const std::string& line)
{
    for (const std::string& entry : log)
        if (entry == line)
            return true;
    return false;
}

// What hiding and showing a column or row does to the rest of the grid. Each
// case starts on a grid of five data columns and rows with the current cell
// at (3, 3) and nothing selected.
struct Case {
    const char* name;
    std::function<void(MoveGrid&)> setUp;
    std::function<void(MoveGrid&)> act;
    std::function<void(MoveGrid&)> check;
};

TEST(Visibility, HidingAndShowingColumnsAndRows)
{
    // Whether the layout was suspended when the current cell left.
    const auto logLayout = [](MoveGrid& g) {
        g.OnCellChanged = [&g](plat::TObject*, int, int, int, int) { g.Log("CellLayout", g.LayoutEnabled()); };
    };
    static const auto leftSuspended = [](MoveGrid& g, int currentNow) {
        EXPECT_EQ(currentNow, 4);
        EXPECT_TRUE(Has(g.log, "CellLayout(0)"));
        EXPECT_TRUE(g.LayoutEnabled());
    };
    const std::vector<Case> cases = {
        {"hiding the current column moves the current cell right and reports it",
         [](MoveGrid&) {}, [](MoveGrid& g) { g.SetColVisibleOf(3, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Col(), 4);
             EXPECT_EQ(g.GetColWidths(3), 0);
             EXPECT_EQ(Listed(g.VisibleCols()), (Ints{1, 2, 4, 5}));
             EXPECT_TRUE(Has(g.log, "Col(3,4)"));
         }},
        {"hiding the last column while current moves the current cell left",
         [](MoveGrid& g) { g.SetCurrentCellDisplay(5, 3); }, [](MoveGrid& g) { g.SetColVisibleOf(5, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Col(), 4);
             EXPECT_TRUE(Has(g.log, "Col(5,4)"));
         }},
        {"hiding a selected column takes it out of the selection and reports it",
         [](MoveGrid& g) {
             g.SelectColRange(2, 2, true);
             g.SelectColRange(4, 4, true);
         },
         [](MoveGrid& g) { g.SetColVisibleOf(2, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.SelectedCols(), Ints{4});
             EXPECT_TRUE(Has(g.log, "Select(1,0)"));
             EXPECT_EQ(g.GridStatus(), grColSelect);
         }},
        {"hiding the only selected column ends the column selection's status",
         [](MoveGrid& g) { g.SelectColRange(2, 2, true); }, [](MoveGrid& g) { g.SetColVisibleOf(2, false); },
         [](MoveGrid& g) {
             EXPECT_TRUE(g.SelectedCols().empty());
             EXPECT_EQ(g.GridStatus(), grNormal);
             EXPECT_TRUE(Has(g.log, "Status(1,0)"));
         }},
        {"hiding a column inside the cell range narrows the range",
         [](MoveGrid& g) {
             g.SetCurrentCellDisplay(2, 2);
             g.ExtendCellSelection(2, 2);
             g.AddDirtyCells(4, 4);
         },
         [](MoveGrid& g) { g.SetColVisibleOf(4, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.CellRange().Left, 2);
             EXPECT_EQ(g.CellRange().Right, 3);
         }},
        {"hiding a column right of the left column refreshes a scrolled view",
         [](MoveGrid& g) {
             for (int c = 1; c <= 5; ++c)
                 g.GridCols().Item(c)->SetWidth(120);
             g.SetViewLeftCol(4);
         },
         [](MoveGrid& g) { g.SetColVisibleOf(5, false); },
         [](MoveGrid& g) { EXPECT_LE(g.LeftCol(), 3); }},
        {"showing a column when none is current makes one current",
         [](MoveGrid& g) {
             for (int c = 1; c <= 5; ++c)
                 g.SetColVisibleOf(c, false);
             g.log.clear();
         },
         [](MoveGrid& g) { g.SetColVisibleOf(2, true); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Col(), 2);
             EXPECT_EQ(g.GetColWidths(2), 20);
             EXPECT_EQ(Listed(g.VisibleCols()), Ints{2});
         }},
        {"a column whose edit cannot end stays visible",
         [](MoveGrid& g) { ASSERT_TRUE(g.HoldAnEdit("chuva")); }, [](MoveGrid& g) { g.SetColVisibleOf(3, false); },
         [](MoveGrid& g) {
             EXPECT_TRUE(g.GridCols().Item(3)->Visible());
             EXPECT_EQ(g.GetColWidths(3), 20);
             EXPECT_EQ(g.Col(), 3);
             EXPECT_EQ(g.CurrentCell().GetEditValue(), plat::Variant("chuva")) << "the edit stays as it was";
         }},
        {"hiding the current row moves the current cell down and reports it",
         [](MoveGrid&) {}, [](MoveGrid& g) { g.SetRowVisible(3, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Row(), 4);
             EXPECT_EQ(g.GetRowHeights(3), 0);
             EXPECT_EQ(Listed(g.VisibleRows()), (Ints{1, 2, 4, 5}));
             EXPECT_TRUE(Has(g.log, "Row(3,4)"));
         }},
        {"hiding a selected row takes it out of the selection",
         [](MoveGrid& g) {
             g.SelectRowRange(2, 2, true, false);
             g.SelectRowRange(4, 4, true, false);
         },
         [](MoveGrid& g) { g.SetRowVisible(4, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.SelectedRows(), Ints{2});
             EXPECT_TRUE(Has(g.log, "Select(0,0)"));
         }},
        {"hiding a row inside the cell range shortens the range",
         [](MoveGrid& g) {
             g.SetCurrentCellDisplay(2, 2);
             g.ExtendCellSelection(2, 2);
             g.AddDirtyCells(4, 4);
         },
         [](MoveGrid& g) { g.SetRowVisible(4, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.CellRange().Top, 2);
             EXPECT_EQ(g.CellRange().Bottom, 3);
         }},
        {"hiding a row below the top row refreshes a scrolled view",
         [](MoveGrid& g) {
             for (int r = 1; r <= 5; ++r)
                 g.SetRowHeightProp(r, 90);
             g.SetViewTopRow(4);
         },
         [](MoveGrid& g) { g.SetRowVisible(5, false); },
         [](MoveGrid& g) { EXPECT_LE(g.TopRow(), 3); }},
        {"showing a row when none is current makes one current",
         [](MoveGrid& g) {
             for (int r = 1; r <= 5; ++r)
                 g.SetRowVisible(r, false);
             g.log.clear();
         },
         [](MoveGrid& g) { g.SetRowVisible(4, true); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Row(), 4);
             EXPECT_EQ(g.GetRowHeights(4), 20);
         }},
        {"a single-select list box selects the row it moves to",
         [](MoveGrid& g) {
             g.SetGridMode(gmListBox);
             g.SetRowSelectMode(rsSingle);
             g.SetCurrentCellDisplay(3, 3);
         },
         [](MoveGrid& g) { g.SetRowVisible(3, false); },
         [](MoveGrid& g) {
             EXPECT_EQ(g.Row(), 4);
             EXPECT_EQ(g.SelectedRows(), Ints{4});
         }},
        {"hiding or showing the insert row is refused",
         [](MoveGrid& g) { g.SetGridMode(gmEditInsert); },
         [](MoveGrid& g) {
             g.GridRows().EnsureRow(g.RowCount() - 1).SetVisible(false);
         },
         [](MoveGrid& g) {
             EXPECT_TRUE(g.GridRows().Item(g.RowCount() - 1)->Visible());
             EXPECT_EQ(g.GetRowHeights(g.RowCount() - 1), 20);
             EXPECT_EQ(g.VisibleRows().ItemCount(), 6);
         }},
        // The current cell leaves a hidden column (row) with the layout
        // suspended, so that nothing is drawn on the half-changed layout.
        {"hiding the current column leaves it with the layout suspended", logLayout,
         [](MoveGrid& g) { g.SetColVisibleOf(3, false); }, [](MoveGrid& g) { leftSuspended(g, g.Col()); }},
        {"hiding the current row leaves it with the layout suspended", logLayout,
         [](MoveGrid& g) { g.SetRowVisible(3, false); }, [](MoveGrid& g) { leftSuspended(g, g.Row()); }},
    };
    for (const Case& c : cases) {
        MoveGrid grid(5, 5, 400, 300);
        grid.HandleNeeded();
        grid.PaintTwice();
        grid.SetCurrentCellDisplay(3, 3);
        c.setUp(grid);
        grid.log.clear();
        c.act(grid);
        SCOPED_TRACE(c.name);
        c.check(grid);
    }
}

}  // namespace
}  // namespace grid
