#include <gtest/gtest.h>

#include <QImage>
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

Strings Only(const Strings& log, const std::string& prefix)
{
    Strings found;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

// --- Block moves ---------------------------------------------------------------

struct BlockCase {
    const char* name;
    Ints selected;
    int from, to;
    Ints order;  // data numbers in display order afterwards
    Ints selectedAfter;
    std::string report;
};

const std::vector<BlockCase> kBlockCases = {
    {"2, 5 and 8 dropped at 4", {2, 5, 8}, 8, 4, {1, 3, 2, 5, 8, 4, 6, 7, 9}, {3, 4, 5}, "(3,3,1)"},
    {"2, 5 and 9 dropped at 6", {2, 5, 9}, 2, 6, {1, 3, 4, 6, 2, 5, 9, 7, 8}, {5, 6, 7}, "(5,3,1)"},
    {"one column, none selected", {}, 2, 6, {1, 3, 4, 5, 6, 2, 7, 8, 9}, {}, "(6,1,1)"},
    {"one column back, none selected", {}, 7, 3, {1, 2, 7, 3, 4, 5, 6, 8, 9}, {}, "(3,1,1)"},
};

// Widths and heights, selection bits and the current cell each follow their
// column (row) exactly once: a second shift would leave a width at the wrong place.
TEST(MoveColsRows, ABlockOfColumnsClosesUpAtTheTargetWithWidthsSelectionAndCurrentCell)
{
    for (const BlockCase& c : kBlockCases) {
        MoveGrid grid;
        grid.DistinctSizes();
        grid.SetCurrentCellDisplay(5, 2);
        for (int d : c.selected)
            grid.SelectColRange(d, d, true);
        grid.log.clear();

        grid.MoveCols(c.from, c.to);

        EXPECT_EQ(grid.ColOrder(), c.order) << c.name;
        EXPECT_EQ(grid.SelectedCols(), c.selectedAfter) << c.name;
        for (int d = 1; d <= grid.Cols(); ++d) {
            EXPECT_EQ(grid.GetColWidths(d), 20 + grid.DataColnr(d)) << c.name << " at " << d;
            EXPECT_EQ(grid.GridCols().Item(grid.DataColnr(d))->DisplayCol(), d) << c.name;
        }
        EXPECT_EQ(grid.CurrentDataCol(), 5) << c.name;
        EXPECT_EQ(grid.CurrentDataRow(), 2) << c.name;
        EXPECT_EQ(Only(grid.log, "ColMoved"), Strings{"ColMoved" + c.report}) << c.name;
        // The data column stays current: no change is reported.
        EXPECT_TRUE(Only(grid.log, "Col(").empty()) << c.name;
    }
}

TEST(MoveColsRows, ABlockOfRowsClosesUpAtTheTargetWithHeightsSelectionAndCurrentCell)
{
    for (const BlockCase& c : kBlockCases) {
        MoveGrid grid(4, 9, 400, 300);
        grid.DistinctSizes();
        grid.SetCurrentCellDisplay(2, 5);
        for (int d : c.selected)
            grid.SelectRowRange(d, d, true, false);
        grid.log.clear();

        grid.MoveRows(c.from, c.to);

        EXPECT_EQ(grid.RowOrder(), c.order) << c.name;
        EXPECT_EQ(grid.SelectedRows(), c.selectedAfter) << c.name;
        for (int d = 1; d <= grid.Rows(); ++d) {
            EXPECT_EQ(grid.GetRowHeights(d), 14 + grid.DataRownr(d)) << c.name << " at " << d;
            EXPECT_EQ(grid.DisplayRowOf(grid.DataRownr(d)), d) << c.name;
        }
        EXPECT_EQ(grid.CurrentDataRow(), 5) << c.name;
        EXPECT_EQ(grid.CurrentDataCol(), 2) << c.name;
        EXPECT_EQ(Only(grid.log, "RowMoved"), Strings{"RowMoved" + c.report}) << c.name;
        EXPECT_TRUE(Only(grid.log, "Row(").empty()) << c.name;
    }
}

TEST(MoveColsRows, AHiddenColumnStaysHiddenAndListedInItsNewPlace)
{
    MoveGrid grid;
    grid.GridCols().Item(5)->SetVisible(false);
    ASSERT_EQ(Listed(grid.VisibleCols()), (Ints{1, 2, 3, 4, 6, 7, 8, 9}));
    grid.MoveCols(5, 2);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 5, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(Listed(grid.VisibleCols()), (Ints{1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.GetColWidths(2), 0);
    EXPECT_EQ(grid.GetColWidths(5), 20);
}

// With a hundred or more selected the visible list is made anew once instead
// of being renumbered per row; it must come out the same.
TEST(MoveColsRows, MovingHundredFiftySelectedRowsLeavesTheVisibleListConsistent)
{
    MoveGrid grid(3, 400, 400, 300);
    grid.SetRowVisible(7, false);
    grid.SetRowVisible(301, false);
    for (int d = 100; d < 250; ++d)
        grid.SelectRowRange(d, d, true, false);
    grid.SelectRowRange(301, 301, true, false);  // hidden: never selected
    ASSERT_EQ(grid.RowSelection().Count(), 150);

    grid.MoveRows(100, 20);

    EXPECT_EQ(grid.SelectedRows().front(), 20);
    EXPECT_EQ(grid.SelectedRows().back(), 169);
    EXPECT_EQ(grid.DataRownr(20), 100);
    EXPECT_EQ(grid.DataRownr(170), 20);
    Ints expected;
    for (int d = 1; d < grid.RowCount(); ++d)
        if (grid.GetRowVisible(grid.DataRownr(d)))
            expected.push_back(d);
    EXPECT_EQ(Listed(grid.VisibleRows()), expected);
    EXPECT_EQ(grid.VisibleRows().ItemCount(), 398);
    EXPECT_EQ(grid.GetRowHeights(grid.DisplayRowOf(7)), 0);
    EXPECT_EQ(grid.GetRowHeights(grid.DisplayRowOf(301)), 0);
}

TEST(MoveColsRows, TheInsertRowStaysLastAndIsNeverPartOfAMovedBlock)
{
    MoveGrid grid(3, 6, 400, 300);
    grid.SetGridMode(gmEditInsert);
    const int insertRow = grid.RowCount() - 1;
    ASSERT_TRUE(grid.IsInsertRow(insertRow));
    grid.SelectRowRange(2, 2, true, false);
    grid.SelectRowRange(5, 5, true, false);

    grid.MoveRows(2, insertRow);  // dropped on the insert row: lands above it

    EXPECT_EQ(grid.RowOrder(), (Ints{1, 3, 4, 6, 2, 5}));
    EXPECT_EQ(grid.SelectedRows(), (Ints{5, 6}));
    EXPECT_TRUE(grid.IsInsertRow(grid.RowCount() - 1));
    EXPECT_EQ(grid.RowCount() - 1, insertRow);
}

// --- Single moves through the column and row objects ----------------------------

TEST(MoveColsRows, ASingleMoveThroughDisplayColIsReportedAsTheProgramsAndMovesEachPartOnce)
{
    MoveGrid grid;
    grid.DistinctSizes();
    grid.SetCurrentCellDisplay(3, 1);
    grid.SelectColRange(2, 2, true);
    grid.log.clear();

    grid.GridCols().Item(2)->SetDisplayCol(6);

    EXPECT_EQ(grid.ColOrder(), (Ints{1, 3, 4, 5, 6, 2, 7, 8, 9}));
    for (int d = 1; d <= grid.Cols(); ++d)
        EXPECT_EQ(grid.GetColWidths(d), 20 + grid.DataColnr(d)) << d;
    EXPECT_EQ(grid.SelectedCols(), Ints{6});
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.CurrentDataCol(), 3);
    EXPECT_EQ(Only(grid.log, "ColMoved"), Strings{"ColMoved(6,1,0)"});

    grid.log.clear();
    grid.SetCurrentCellDisplay(1, 4);
    grid.SetRowDisplayRow(4, 2);
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 4, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int d = 1; d <= grid.Rows(); ++d)
        EXPECT_EQ(grid.GetRowHeights(d), 14 + grid.DataRownr(d)) << d;
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(Only(grid.log, "RowMoved"), Strings{"RowMoved(2,1,0)"});
}

// --- The move drag's ends ------------------------------------------------------

TEST(MoveColsRows, DroppingABlockInsideItselfMovesNothingAndReportsNothing)
{
    MoveGrid grid;
    grid.HandleNeeded();
    grid.PaintTwice();
    for (int d = 4; d <= 6; ++d)
        grid.SelectColRange(d, d, true);
    grid.log.clear();
    grid.BeginColMove(5);
    grid.SetColMoveTarget(6);
    EXPECT_FALSE(grid.ColMarkerDrawn());
    grid.EndColMove(true);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Only(grid.log, "ColMoved").empty());
}

TEST(MoveColsRows, EscDuringAMoveLeavesOrderWidthsHeightsAndTheWindowAsTheyWere)
{
    for (const bool rows : {false, true}) {
        MoveGrid grid;
        grid.DistinctSizes();
        grid.HandleNeeded();
        grid.PaintTwice();
        if (rows)
            grid.BeginRowMove(2);
        else
            grid.BeginColMove(2);
        const QImage before = grid.WindowImage().copy();
        for (int target : {4, 6, 3}) {
            if (rows)
                grid.SetRowMoveTarget(target);
            else
                grid.SetColMoveTarget(target);
            EXPECT_TRUE(rows ? grid.RowMarkerDrawn() : grid.ColMarkerDrawn());
            EXPECT_NE(grid.WindowImage(), before) << "the marker shows at " << target;
        }
        if (rows)
            grid.EndRowMove(false);
        else
            grid.EndColMove(false);
        EXPECT_EQ(grid.WindowImage(), before) << (rows ? "rows" : "columns");
        EXPECT_EQ(grid.ColOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(grid.RowOrder(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(grid.GetColWidths(d), 20 + d);
        for (int d = 1; d <= 12; ++d)
            EXPECT_EQ(grid.GetRowHeights(d), 14 + d);
        EXPECT_EQ(grid.MouseStatus(), msNormal);
    }
}

TEST(MoveColsRows, ReleasingAMoveMovesTheColumnAndMakesTheTargetCurrent)
{
    MoveGrid grid;
    grid.HandleNeeded();
    grid.PaintTwice();
    grid.SetCurrentCellDisplay(1, 3);
    grid.log.clear();
    grid.BeginColMove(2);
    EXPECT_EQ(grid.MouseStatus(), msColMove);
    grid.SetColMoveTarget(grid.ColMoveTargetAt(grid.ColLeft(5) + 3));
    EXPECT_EQ(grid.MoveTarget(), 5);
    grid.EndColMove(true);
    EXPECT_EQ(grid.ColOrder(), (Ints{1, 3, 4, 5, 2, 6, 7, 8, 9}));
    EXPECT_EQ(grid.Col(), 5);
    EXPECT_EQ(grid.CurrentDataCol(), 2);
    EXPECT_EQ(Only(grid.log, "ColMoved"), Strings{"ColMoved(5,1,1)"});
    EXPECT_EQ(Only(grid.log, "Col("), Strings{"Col(1,2)"});
}

TEST(MoveColsRows, ReleasingARowMoveKeepsTheCurrentCellOnItsDataRowAndNeverTargetsTheInsertRow)
{
    MoveGrid grid(3, 6, 400, 300);
    grid.SetGridMode(gmEditInsert);
    grid.HandleNeeded();
    grid.PaintTwice();
    grid.SetCurrentCellDisplay(1, 3);
    grid.log.clear();
    const int insertRow = grid.RowCount() - 1;
    EXPECT_EQ(grid.RowMoveTargetAt(grid.RowTop(insertRow) + 3), insertRow - 1);
    EXPECT_EQ(grid.RowMoveTargetAt(2), 1) << "the heading is no target";

    grid.BeginRowMove(2);
    EXPECT_EQ(grid.MouseStatus(), msRowMove);
    grid.SetRowMoveTarget(grid.RowMoveTargetAt(grid.RowTop(5) + 3));
    EXPECT_TRUE(grid.RowMarkerDrawn());
    grid.EndRowMove(true);

    EXPECT_EQ(grid.RowOrder(), (Ints{1, 3, 4, 5, 2, 6}));
    EXPECT_EQ(grid.CurrentDataRow(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(Only(grid.log, "RowMoved"), Strings{"RowMoved(5,1,1)"});
    EXPECT_TRUE(Only(grid.log, "Row(").empty());
    EXPECT_TRUE(grid.IsInsertRow(insertRow));
}

// The new row being filled (the insert row taken by the current cell) is still
// the last display row of gmEditInsert: it never moves and is no target.
TEST(MoveColsRows, TheNewRowBeingFilledStaysLastAndIsNoTarget)
{
    MoveGrid grid(3, 6, 400, 300);
    grid.SetGridMode(gmEditInsert);
    grid.HandleNeeded();
    grid.PaintTwice();
    const int last = grid.RowCount() - 1;
    grid.SetCurrentCellDisplay(1, last);
    ASSERT_EQ(grid.InsertRowCount(), 0);
    ASSERT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.LastRowMoveTarget(), last - 1);
    EXPECT_EQ(grid.RowMoveTargetAt(grid.RowTop(last) + 3), last - 1);
    grid.SelectRowRange(2, 2, true, false);
    grid.SelectRowRange(last, last, true, false);
    grid.log.clear();
    grid.MoveRows(2, last);
    EXPECT_EQ(grid.RowOrder(), (Ints{1, 3, 4, 5, 6, 2, 7}));
    EXPECT_EQ(grid.SelectedRows(), Ints{6});
    EXPECT_EQ(grid.Row(), last);
    EXPECT_EQ(grid.CurrentDataRow(), 7);
    EXPECT_EQ(Only(grid.log, "RowMoved"), Strings{"RowMoved(6,1,1)"});
}

}  // namespace
}  // namespace grid
