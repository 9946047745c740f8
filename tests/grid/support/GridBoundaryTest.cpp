// The boundaries of the grid base and of the cell store, case by case: a
// fixed count one below the column count and at it, a deletion that runs
// exactly to the last column and one past it, a current cell just before, at
// and after a shifted or moved run, and the last slot of a row. Each table
// puts a case on both sides of every limit, so a comparison moved by one
// fails one of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/store/CellStore.h"
#include "platform/rtl/variant/Variant.h"
#include "tests/grid/support/GridTestLayout.h"

namespace grid {
namespace {

using plat::Variant;

class BoundaryGrid : public TCustomGrid_ts {
public:
    BoundaryGrid() : TCustomGrid_ts(nullptr) {}
    using TCustomGrid_ts::ShiftColsRows;

protected:
    void DrawGridCell(int, int, const plat::TRect&, TGridDrawState) override {}
};

// What a call raises: "" when it returns.
template <typename Fn>
std::string Raised(Fn fn)
{
    try {
        fn();
    } catch (const EInvalidGridOperation& e) {
        return e.what();
    }
    return "";
}

// ============================================================================
// The fixed-count limit
// ============================================================================

TEST(GridBoundaries, AFixedCountUpToOneBelowTheCountIsTakenAndTheCountItselfRefused)
{
    struct Case {
        int fixed;
        const char* raised;
    };
    const std::vector<Case> cases = {
        {0, ""}, {3, ""}, {4, ""}, {5, SFixedColTooBig}, {-1, SIndexOutOfRange}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        BoundaryGrid cols;  // 5 columns and 5 rows
        EXPECT_EQ(Raised([&] { cols.SetFixedCols(c.fixed); }), c.raised);
        EXPECT_EQ(cols.FixedCols(), *c.raised ? 1 : c.fixed);

        BoundaryGrid rows;
        const std::string rowMessage = c.raised == SFixedColTooBig ? SFixedRowTooBig : c.raised;
        EXPECT_EQ(Raised([&] { rows.SetFixedRows(c.fixed); }), rowMessage);
        EXPECT_EQ(rows.FixedRows(), *c.raised ? 1 : c.fixed);
        if (!*c.raised && c.fixed > 0) {
            // The first scrollable cell becomes current and top-left.
            EXPECT_EQ(cols.Col(), c.fixed);
            EXPECT_EQ(cols.LeftCol(), c.fixed);
            EXPECT_EQ(rows.Row(), c.fixed);
            EXPECT_EQ(rows.TopRow(), c.fixed);
        }
    }
}

TEST(GridBoundaries, ACountDownToTheFixedCountTakesTheFixedCountDownToOneBelowIt)
{
    struct Case {
        int count;
        int fixed;
    };
    // Three fixed columns (rows) of five.
    for (const Case c : {Case{5, 3}, Case{4, 3}, Case{3, 2}, Case{2, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.count);
        BoundaryGrid grid;
        grid.SetFixedCols(3);
        grid.SetFixedRows(3);
        grid.SetColCount(c.count);
        grid.SetRowCount(c.count);
        EXPECT_EQ(grid.ColCount(), c.count);
        EXPECT_EQ(grid.FixedCols(), c.fixed);
        EXPECT_EQ(grid.FixedRows(), c.fixed);
        EXPECT_LE(grid.Col(), c.count - 1);
        EXPECT_LE(grid.Row(), c.count - 1);
    }
}

// ============================================================================
// Inserting and deleting a run
// ============================================================================

TEST(GridBoundaries, ADeletionMayRunToTheLastCellButNotPastIt)
{
    struct Case {
        int index;
        int amount;
        const char* raised;
        int count;  // afterwards
    };
    // 20 columns and 50 rows.
    const std::vector<Case> cases = {
        {18, -2, "", 18},  {18, -3, STooManyDeleted, 20}, {19, -1, "", 19}, {19, -2, STooManyDeleted, 20},
        {20, 0, "", 20},   {20, 1, "", 21},                {1, -19, "", 1},  {1, -20, STooManyDeleted, 20},
    };
    for (const bool rows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.index) + " by " + std::to_string(c.amount) + (rows ? " rows" : " columns"));
            BoundaryGrid grid;
            test::LayOutTestGrid(grid);
            grid.SetRowCount(20);
            EXPECT_EQ(Raised([&] { grid.ShiftColsRows(c.index, c.amount, rows); }), c.raised);
            EXPECT_EQ(rows ? grid.RowCount() : grid.ColCount(), c.count);
            EXPECT_EQ(rows ? grid.ColCount() : grid.RowCount(), 20);
        }
    }
}

TEST(GridBoundaries, TheCurrentCellAndTheAnchorShiftOnlyFromTheIndexOn)
{
    struct Case {
        int index;
        int amount;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        // two deleted at 5: before the run, in it, and the first and a later one after it
        {5, -2, 4, 4}, {5, -2, 5, 5}, {5, -2, 6, 5}, {5, -2, 7, 5}, {5, -2, 8, 6}, {5, -2, 19, 17},
        // the last one deleted while current: the new last one
        {19, -1, 19, 18}, {19, -1, 18, 18},
        // two inserted at 5: before, at and after the index
        {5, 2, 4, 4}, {5, 2, 5, 7}, {5, 2, 6, 8}, {20, 1, 19, 19}, {1, 1, 1, 2},
    };
    for (const bool rows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.index) + " by " + std::to_string(c.amount) + " from " +
                         std::to_string(c.before) + (rows ? " rows" : " columns"));
            BoundaryGrid grid;
            test::LayOutTestGrid(grid);
            grid.SetRowCount(20);
            grid.SetOptions(grid.Options() + TGridOptions{goRangeSelect});
            if (rows) {
                grid.MoveCurrent(1, c.before, true, false);
                grid.ShiftColsRows(c.index, c.amount, true);
                EXPECT_EQ(grid.Row(), c.after);
                EXPECT_EQ(grid.Anchor().Y, c.after);
                EXPECT_EQ(grid.Col(), 1);
            } else {
                grid.MoveCurrent(c.before, 1, true, false);
                grid.ShiftColsRows(c.index, c.amount, false);
                EXPECT_EQ(grid.Col(), c.after);
                EXPECT_EQ(grid.Anchor().X, c.after);
                EXPECT_EQ(grid.Row(), 1);
            }
        }
    }
}

TEST(GridBoundaries, TheTopLeftCellShiftsButNeverIntoTheFixedCells)
{
    struct Case {
        int index;
        int amount;
        int topBefore;
        int topAfter;
    };
    const std::vector<Case> cases = {
        {5, -2, 4, 4}, {5, -2, 5, 5}, {5, -2, 8, 6}, {5, 2, 5, 7}, {5, 2, 4, 4}, {1, -1, 1, 1}, {1, -3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " by " + std::to_string(c.amount) + " from " +
                     std::to_string(c.topBefore));
        BoundaryGrid grid;
        test::LayOutTestGrid(grid);
        grid.SetViewTopRow(c.topBefore);
        grid.SetViewLeftCol(c.topBefore);
        grid.ShiftColsRows(c.index, c.amount, true);
        grid.ShiftColsRows(c.index, c.amount, false);
        EXPECT_EQ(grid.TopRow(), c.topAfter);
        EXPECT_EQ(grid.LeftCol(), c.topAfter);
    }
}

TEST(GridBoundaries, SizesShiftWithTheRunUpToTheLastIndex)
{
    BoundaryGrid grid;
    test::LayOutTestGrid(grid);
    for (int col = 0; col < 20; ++col)
        grid.SetColWidths(col, 30 + col);
    grid.ShiftColsRows(19, -1, false);  // the last one
    EXPECT_EQ(grid.ColWidthsList().Count(), 19);
    EXPECT_EQ(grid.GetColWidths(18), 48);
    grid.ShiftColsRows(19, 1, false);  // appended after the last one
    EXPECT_EQ(grid.GetColWidths(18), 48);
    EXPECT_EQ(grid.GetColWidths(19), 50);
    grid.ShiftColsRows(0, -1, false);  // the first one
    EXPECT_EQ(grid.GetColWidths(0), 31);
    EXPECT_EQ(grid.GetColWidths(17), 48);
}

// ============================================================================
// Moving a column or a row
// ============================================================================

TEST(GridBoundaries, AMoveShiftsTheCellsBetweenByOneAndLeavesTheOthers)
{
    struct Case {
        int from;
        int to;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        // forward from 2 to 5: the moved one, the ends of the run between and both neighbours
        {2, 5, 2, 5}, {2, 5, 3, 2}, {2, 5, 5, 4}, {2, 5, 1, 1}, {2, 5, 6, 6},
        // backward from 5 to 2
        {5, 2, 5, 2}, {5, 2, 2, 3}, {5, 2, 4, 5}, {5, 2, 1, 1}, {5, 2, 6, 6},
        // the first scrollable one to the last and back
        {1, 19, 19, 18}, {1, 19, 1, 19}, {19, 1, 1, 2}, {19, 1, 18, 19},
    };
    for (const bool rows : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " from " +
                         std::to_string(c.before) + (rows ? " rows" : " columns"));
            BoundaryGrid grid;
            test::LayOutTestGrid(grid);
            grid.SetRowCount(20);
            if (rows) {
                grid.SetRowHeights(c.from, 33);
                grid.MoveCurrent(1, c.before, true, false);
                grid.MoveRow(c.from, c.to);
                EXPECT_EQ(grid.Row(), c.after);
                EXPECT_EQ(grid.Anchor().Y, c.after);
                EXPECT_EQ(grid.GetRowHeights(c.to), 33);
                EXPECT_EQ(grid.GetRowHeights(c.from), 20);
            } else {
                grid.SetColWidths(c.from, 33);
                grid.MoveCurrent(c.before, 1, true, false);
                grid.MoveColumn(c.from, c.to);
                EXPECT_EQ(grid.Col(), c.after);
                EXPECT_EQ(grid.Anchor().X, c.after);
                EXPECT_EQ(grid.GetColWidths(c.to), 33);
                EXPECT_EQ(grid.GetColWidths(c.from), 50);
            }
        }
    }
}

TEST(GridBoundaries, AMoveReachesTheLastIndexAndRefusesOnePast)
{
    BoundaryGrid grid;
    test::LayOutTestGrid(grid);
    EXPECT_EQ(Raised([&] { grid.MoveColumn(1, 19); }), "");
    EXPECT_EQ(Raised([&] { grid.MoveColumn(1, 20); }), SIndexOutOfRange);
    EXPECT_EQ(Raised([&] { grid.MoveColumn(20, 1); }), SIndexOutOfRange);
    EXPECT_EQ(Raised([&] { grid.MoveRow(49, 1); }), "");
    EXPECT_EQ(Raised([&] { grid.MoveRow(50, 1); }), SIndexOutOfRange);
    EXPECT_EQ(Raised([&] { grid.MoveRow(1, -1); }), SIndexOutOfRange);
}

// ============================================================================
// The cell store's last slot
// ============================================================================

TEST(CellStoreBoundaries, ClearingACellEmptiesItUpToTheRowsLastSlotAndNothingBeyond)
{
    struct Case {
        int col;
        std::vector<std::string> left;  // the row's texts afterwards
        int lastCol;
    };
    // A column hint of 3 gives the row exactly three slots.
    const std::vector<Case> cases = {
        {1, {"", "b", "c"}, 3}, {2, {"a", "", "c"}, 3}, {3, {"a", "b"}, 2}, {4, {"a", "b", "c"}, 3},
        {0, {"a", "b", "c"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        Tts2DStorage store(3, 4);
        for (int col = 1; col <= 3; ++col)
            store.SetValue(col, 2, skText, Variant(std::string(1, static_cast<char>('a' + col - 1))));
        ASSERT_EQ(store.SlotCount(2), 3);
        store.ClearCell(c.col, 2);
        EXPECT_EQ(store.LastCol(2), c.lastCol);
        for (int col = 1; col <= 3; ++col) {
            const std::string expected = col <= static_cast<int>(c.left.size()) ? c.left[col - 1] : "";
            EXPECT_EQ(store.GetCellType(col, 2), expected.empty() ? skEmpty : skText) << col;
            EXPECT_EQ(store.GetValue(col, 2).IsEmpty(), expected.empty()) << col;
        }
    }
}

TEST(CellStoreBoundaries, ClearingAColumnReachesTheLastRowOfTheTableAndItsLastSlot)
{
    Tts2DStorage store(2, 3);  // rows 0 to 3, two slots a row
    for (int row = 0; row <= 3; ++row)
        for (int col = 1; col <= 2; ++col)
            store.SetValue(col, row, skInteger, Variant(row * 10 + col));
    ASSERT_EQ(store.RowCapacity(), 4);
    store.ClearColumn(2);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(store.GetCellType(2, row), skEmpty) << row;
        EXPECT_EQ(store.LastCol(row), 1) << row;
        EXPECT_EQ(store.GetValue(1, row), Variant(row * 10 + 1)) << row;
    }
    EXPECT_EQ(store.GetValue(2, 0), Variant(2));  // the scratch row is not a data row

    store.ClearRow(3, -1);  // the last row, slots kept
    EXPECT_EQ(store.LastCol(3), 0);
    EXPECT_EQ(store.SlotCount(3), 2);
    EXPECT_EQ(store.LastCol(2), 1);
}

TEST(CellStoreBoundaries, DeletingTheLastColumnOrRowOfTheTableClosesNoGapAndKeepsTheRest)
{
    Tts2DStorage store(3, 3);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            store.SetValue(col, row, skInteger, Variant(row * 10 + col));
    store.DeleteCols(3, 3);
    EXPECT_EQ(store.LastCol(1), 2);
    EXPECT_EQ(store.GetValue(2, 3), Variant(32));
    store.DeleteRows(3, 3);
    EXPECT_EQ(store.LastRow(), 2);
    EXPECT_EQ(store.GetValue(2, 2), Variant(22));
    EXPECT_TRUE(store.GetValue(1, 3).IsEmpty());
    store.DeleteRows(5, 9);  // beyond the table: nothing
    EXPECT_EQ(store.LastRow(), 2);
}

}  // namespace
}  // namespace grid
