// The program's selection operations and the rules that refuse, cut and
// carry the current cell: rows, columns, all rows, and clearing a kind.
#include <gtest/gtest.h>

#include <functional>

#include "tests/grid/control/selection/SelectionFixture.h"

namespace grid {
namespace {

using testing::SelectGrid;
using testing::Selected;
using testing::Strings;

TEST(SelectionOpsTest, SelectRowRangeRefusesCutsAndMovesTheSingleRow)
{
    struct Case {
        const char* name;
        std::function<void(SelectGrid&)> setup;
        int from, to;
        bool select;
        const char* selected;
        int currentRow;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"multi: a range", nullptr, 2, 4, true, "2 3 4", 1, grRowSelect},
        {"cut to the data rows", nullptr, -2, 30, true, "1 2 3 4 5 6 7 8", 1, grRowSelect},
        {"reversed range does nothing", nullptr, 4, 2, true, "", 1, grNormal},
        {"past the last row", nullptr, 9, 12, true, "", 1, grNormal},
        {"rsNone does nothing", [](SelectGrid& g) { g.SetRowSelectMode(rsNone); }, 2, 2, true, "", 1, grNormal},
        {"rsSingle: more than one row does nothing", [](SelectGrid& g) { g.SetRowSelectMode(rsSingle); }, 2, 3,
         true, "", 1, grNormal},
        {"rsSingle: one row becomes current", [](SelectGrid& g) { g.SetRowSelectMode(rsSingle); }, 5, 5, true,
         "5", 5, grRowSelect},
        {"rsSingle: the row selected away from the current row goes",
         [](SelectGrid& g) {
             g.SetRowSelectMode(rsSingle);
             g.SelectRows(3, 3, true);
             // a key move leaves the selection where it was
             g.SetCurrentCell(1, 6, true, false);
         },
         6, 6, true, "6", 6, grRowSelect},
        {"deselecting", [](SelectGrid& g) { g.SelectRows(2, 5, true); }, 3, 4, false, "2 5", 1, grRowSelect},
        {"deselecting while columns are selected does nothing",
         [](SelectGrid& g) { g.SelectColRange(2, 3, true); }, 1, 8, false, "", 1, grColSelect},
        {"deselecting in a single-select list box does nothing",
         [](SelectGrid& g) {
             g.SetGridMode(gmListBox);
             g.SetRowSelectMode(rsSingle);
         },
         1, 1, false, "1", 1, grRowSelect},
        {"selecting rows clears columns", [](SelectGrid& g) { g.SelectColRange(2, 3, true); }, 1, 2, true, "1 2", 1,
         grRowSelect},
        {"the insert row is never selected", [](SelectGrid& g) { g.SetGridMode(gmEditInsert); }, 7, 9, true, "7 8",
         1, grRowSelect},
        {"a hidden row stays unselected", [](SelectGrid& g) { g.SetRowVisible(3, false); }, 2, 4, true, "2 4", 1,
         grRowSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        if (c.setup)
            c.setup(g);
        g.SelectRowRange(c.from, c.to, c.select, false);
        EXPECT_EQ(Selected(g.RowSelection()), c.selected);
        EXPECT_EQ(g.Row(), c.currentRow);
        EXPECT_EQ(g.GridStatus(), c.status);
    }
}

// An edit the program's handler will not let end keeps the rows from being
// selected: nothing is selected, nothing reported, and the edit stays.
TEST(SelectionOpsTest, SelectRowRangeNeedsTheEditToEnd)
{
    SelectGrid g;
    ASSERT_TRUE(g.HoldAnEdit("chuva"));
    const int col = g.Col(), row = g.Row();
    g.log.clear();
    g.SelectRows(2, 3, true);
    EXPECT_EQ(Selected(g.RowSelection()), "");
    EXPECT_EQ(g.GridStatus(), grNormal);
    EXPECT_EQ(g.Col(), col);
    EXPECT_EQ(g.Row(), row);
    EXPECT_EQ(g.CurrentCell().GetEditValue(), plat::Variant("chuva")) << "the edit stays as it was";
    for (const std::string& entry : g.log)
        EXPECT_EQ(entry.rfind("Select", 0), std::string::npos) << "no selection reported: " << entry;
}

TEST(SelectionOpsTest, SelectRowRangeReportsTheClearedKindThenTheRowsThenTheStatus)
{
    SelectGrid g;
    g.SelectColRange(2, 2, true);
    g.log.clear();
    g.SelectRowRange(3, 4, true, true);
    EXPECT_EQ(g.log, (Strings{"CheckEndEdit(-1,-1,0)", "Select(1,1)", "Select(0,1)", "Status(1,2)"}));
}

TEST(SelectionOpsTest, SelectColRangeRefusesAndCuts)
{
    struct Case {
        const char* name;
        std::function<void(SelectGrid&)> setup;
        int from, to;
        bool select;
        const char* selected;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"a range", nullptr, 3, 5, true, "3 4 5", grColSelect},
        {"cut", nullptr, 0, 20, true, "1 2 3 4 5 6 7 8", grColSelect},
        {"csNone", [](SelectGrid& g) { g.SetColSelectMode(csNone); }, 3, 5, true, "", grNormal},
        {"deselecting without columns selected", [](SelectGrid& g) { g.SelectRows(1, 1, true); }, 1, 8, false, "",
         grRowSelect},
        {"deselecting", [](SelectGrid& g) { g.SelectColRange(1, 4, true); }, 2, 3, false, "1 4", grColSelect},
        {"selecting columns clears rows", [](SelectGrid& g) { g.SelectRows(1, 3, true); }, 6, 6, true, "6",
         grColSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        if (c.setup)
            c.setup(g);
        g.SelectColRange(c.from, c.to, c.select);
        EXPECT_EQ(Selected(g.ColSelection()), c.selected);
        EXPECT_EQ(g.GridStatus(), c.status);
        // The current cell stays.
        EXPECT_EQ(g.Col(), 1);
    }
}

TEST(SelectionOpsTest, SelectAllRowsByMouseTogglesAndLeavesTheInsertRowOut)
{
    SelectGrid g;
    g.SetGridMode(gmEditInsert);
    g.SelectAllRows(true);
    EXPECT_EQ(Selected(g.RowSelection()), "1 2 3 4 5 6 7 8");
    // The mouse status holds for the operation only.
    EXPECT_EQ(g.MouseStatus(), msNormal);
    g.log.clear();
    g.SelectAllRows(true);
    EXPECT_EQ(Selected(g.RowSelection()), "");
    EXPECT_EQ(g.GridStatus(), grNormal);
    EXPECT_EQ(g.log.front(), "CheckEndEdit(-1,-1,1)");
    EXPECT_EQ(g.log[1], "Mouse(0,4)");
    EXPECT_EQ(g.log.back(), "Mouse(4,0)");

    // By program it selects every row, also when all are selected.
    g.SelectAllRows(false);
    g.SelectAllRows(false);
    EXPECT_EQ(Selected(g.RowSelection()), "1 2 3 4 5 6 7 8");

    SelectGrid single;
    single.SetRowSelectMode(rsSingle);
    single.SelectAllRows(true);
    EXPECT_EQ(Selected(single.RowSelection()), "");
}

TEST(SelectionOpsTest, SetSelectionModeClearsOnlyTheKindsAsked)
{
    struct Case {
        const char* name;
        std::function<void(SelectGrid&)> setup;
        SelectGrid::TtsGridStatusSet kinds;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"rows, any kind", [](SelectGrid& g) { g.SelectRows(2, 3, true); }, {}, grNormal},
        {"rows, asked for columns", [](SelectGrid& g) { g.SelectRows(2, 3, true); }, {grColSelect}, grRowSelect},
        {"columns, asked for columns and cells", [](SelectGrid& g) { g.SelectColRange(2, 3, true); },
         {grColSelect, grCellSelect}, grNormal},
        {"a cell range", [](SelectGrid& g) { g.ExtendCellSelection(2, 2); }, {grCellSelect}, grNormal},
        {"nothing selected", nullptr, {}, grNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        if (c.setup)
            c.setup(g);
        g.log.clear();
        g.SetSelectionMode(c.kinds, true);
        EXPECT_EQ(g.GridStatus(), c.status);
        if (c.status == grNormal) {
            EXPECT_EQ(g.RowSelection().Count() + g.ColSelection().Count(), 0);
            EXPECT_EQ(testing::RangeText(g.CellRange()), "0,0,0,0");
        }
        // Clearing marks the kind; the caller reports it.
        EXPECT_TRUE(g.log.empty());
    }
}

TEST(SelectionOpsTest, InSelectedAreaLeavesOutTheHeadingsAndRowBarThatStartAMove)
{
    SelectGrid g;
    g.SelectColRange(2, 3, true);
    EXPECT_TRUE(g.InSelectedArea(2, 4));
    EXPECT_FALSE(g.InSelectedArea(2, 0));
    g.SetColMoving(false);
    EXPECT_TRUE(g.InSelectedArea(2, 0));
    EXPECT_FALSE(g.InSelectedArea(4, 4));

    g.SelectRows(5, 5, true);
    EXPECT_TRUE(g.InSelectedArea(3, 5));
    EXPECT_FALSE(g.InSelectedArea(0, 5));
    g.SetRowMoving(false);
    EXPECT_TRUE(g.InSelectedArea(0, 5));
}

TEST(SelectionOpsTest, CompareWithCurrentRow)
{
    SelectGrid g;
    g.SetCurrentCell(1, 4, true, false);
    EXPECT_EQ(g.CompareWithCurrentRow(2), -1);
    EXPECT_EQ(g.CompareWithCurrentRow(4), 0);
    EXPECT_EQ(g.CompareWithCurrentRow(7), 1);
}

TEST(SelectionOpsTest, TheViewNamesTheTopLeftCell)
{
    SelectGrid g;
    g.SetBounds(0, 0, 100, 80);
    g.SetViewTopRow(3);
    g.SetViewLeftCol(2);
    EXPECT_EQ(g.ViewTopRow(), 3);
    EXPECT_EQ(g.ViewLeftCol(), 2);
}

}  // namespace
}  // namespace grid
