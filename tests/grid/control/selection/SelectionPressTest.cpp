// What a press selects, through the operations a press on the row bar or in
// a data cell calls, with the events in the order they fire; the cell range
// and its upkeep; a single-select list box keeping its current row selected;
// and the selection settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "grid/control/props/Columns.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/grid/control/selection/SelectionFixture.h"

namespace grid {
namespace {

using testing::RangeText;
using testing::SelectGrid;
using testing::Selected;
using testing::Strings;

TEST(SelectionPressTest, RowBarClickShiftClickAndCtrlShiftClickFireTheirEventsInOrder)
{
    SelectGrid g;
    bool cancelled = true;

    // Click on row 3: the row alone, and current.
    g.ToggleRowSelection(3);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Row(1,3)", "Cell(1,1,1,3)", "Select(0,1)", "Status(0,2)"}));
    EXPECT_EQ(Selected(g.RowSelection()), "3");

    // Shift-click on row 6: exactly rows 3 to 6; the current row stays.
    g.log.clear();
    g.ExtendRowSelectionTo(6, cancelled);
    g.EndPress();
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(g.log, (Strings{"Select(0,1)"}));
    EXPECT_EQ(Selected(g.RowSelection()), "3 4 5 6");
    EXPECT_EQ(g.Row(), 3);

    // Shift-click back on row 2: rows 2 and 3 only.
    g.log.clear();
    g.ExtendRowSelectionTo(2, cancelled);
    g.EndPress();
    EXPECT_EQ(Selected(g.RowSelection()), "2 3");

    // Ctrl+Shift-click on row 8: rows 3 to 8 are added, row 8 becomes current.
    g.log.clear();
    g.ExtendRowSelectionKeyTo(8, cancelled);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Row(3,8)", "Cell(1,1,3,8)", "Select(0,1)"}));
    EXPECT_EQ(Selected(g.RowSelection()), "2 3 4 5 6 7 8");

    // A click on a row that is not selected clears the others.
    g.log.clear();
    g.SelectOnlyRow(4, false);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Row(8,4)", "Cell(1,1,8,4)", "Select(0,1)"}));
    EXPECT_EQ(Selected(g.RowSelection()), "4");
}

TEST(SelectionPressTest, ShiftClickFromAnUnselectedRowOnlyMovesTheCurrentRow)
{
    SelectGrid g;
    g.SelectRows(5, 6, true);
    g.log.clear();
    bool cancelled = true;
    g.ExtendRowSelectionTo(3, cancelled);
    g.EndPress();
    EXPECT_EQ(Selected(g.RowSelection()), "");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.log, (Strings{"Row(1,3)", "Cell(1,1,1,3)", "Select(0,1)", "Status(2,0)"}));
}

TEST(SelectionPressTest, CtrlShiftClickFromAnUnselectedRowRemovesTheRows)
{
    SelectGrid g;
    g.SelectRows(2, 7, true);
    g.SetCurrentCell(1, 8, true, false);
    bool cancelled = true;
    g.ExtendRowSelectionKeyTo(5, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3 4");
    EXPECT_EQ(g.Row(), 5);
    // Neither Shift extension acts on the insert row.
    g.SetGridMode(gmEditInsert);
    g.ExtendRowSelectionKeyTo(9, cancelled);
    g.ExtendRowSelectionTo(9, cancelled);
    EXPECT_EQ(Selected(g.RowSelection()), "2 3 4");
    EXPECT_EQ(g.Row(), 5);
}

TEST(SelectionPressTest, CellClickShiftClickAndCtrlClickFireTheirEventsInOrder)
{
    SelectGrid g;

    // Click in a cell's first pixels: a new range at the cell.
    g.ExtendCellSelection(2, 3);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Col(1,2)", "Row(1,3)", "Cell(1,2,1,3)", "Select(2,1)", "Status(0,3)"}));
    EXPECT_EQ(RangeText(g.CellRange()), "2,3,2,3");

    // Shift-click: the range spans the anchor and the cell; the current cell stays.
    g.log.clear();
    g.AddDirtyCells(4, 1);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Select(2,1)"}));
    EXPECT_EQ(RangeText(g.CellRange()), "2,1,4,3");
    EXPECT_TRUE(g.CellSelected(3, 2));
    EXPECT_FALSE(g.CellSelected(5, 2));

    // The same cell again changes nothing and reports nothing.
    g.log.clear();
    g.AddDirtyCells(4, 1);
    g.EndPress();
    EXPECT_TRUE(g.log.empty());

    // Ctrl-click: a new one-cell range at another cell.
    g.ExtendCellSelection(6, 6);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Col(2,6)", "Row(3,6)", "Cell(2,6,3,6)", "Select(2,1)"}));
    EXPECT_EQ(RangeText(g.CellRange()), "6,6,6,6");
    EXPECT_EQ(RangeText(g.CellRangeAnchor()), "6,6,6,6");
    EXPECT_FALSE(g.CellSelected(3, 2));

    // A plain click in a cell clears the range.
    g.log.clear();
    int col = 1;
    g.StartCellSelect(col, 1, 2, -1);
    g.EndPress();
    EXPECT_EQ(g.log, (Strings{"Col(6,1)", "Row(6,1)", "Cell(6,1,6,1)", "Select(2,1)", "Status(3,0)"}));
    EXPECT_EQ(RangeText(g.CellRange()), "0,0,0,0");
}

TEST(SelectionPressTest, ACellRangeStartedOverARowSelectionReplacesIt)
{
    SelectGrid g;
    g.SelectRows(2, 3, true);
    g.log.clear();
    g.ExtendCellSelection(5, 5);
    g.EndPress();
    EXPECT_EQ(Selected(g.RowSelection()), "");
    EXPECT_EQ(g.GridStatus(), grCellSelect);
    EXPECT_EQ(g.log, (Strings{"Col(1,5)", "Row(1,5)", "Cell(1,5,1,5)", "Select(0,1)", "Select(2,1)", "Status(2,3)"}));
}

TEST(SelectionPressTest, AddDirtyCellsStaysOnFocusableCellsAndOffTheInsertRow)
{
    struct Case {
        const char* name;
        TtsGridMode mode;
        int col, row;
        const char* range;
    };
    const Case cases[] = {
        {"down right", gmEdit, 5, 6, "3,3,5,6"},
        {"up left across the anchor", gmEdit, 1, 1, "1,1,3,3"},
        {"the row bar and heading are raised to the first data cell", gmEdit, 0, 0, "1,1,3,3"},
        {"the insert row takes the row above", gmEditInsert, 4, 9, "3,3,4,8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        g.SetGridMode(c.mode);
        g.ExtendCellSelection(3, 3);
        g.AddDirtyCells(c.col, c.row);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
        EXPECT_EQ(RangeText(g.CellRangeAnchor()), "3,3,3,3");
    }
}

TEST(SelectionPressTest, TheCellRangeFollowsHiddenAndDeletedColumnsAndRows)
{
    struct Case {
        const char* name;
        std::function<void(SelectGrid&)> change;
        const char* range;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"hiding the right edge", [](SelectGrid& g) { g.CellRangeColHidden(5); }, "3,2,4,4", grCellSelect},
        {"hiding the left edge", [](SelectGrid& g) { g.CellRangeColHidden(3); }, "4,2,5,4", grCellSelect},
        {"hiding an inner column", [](SelectGrid& g) { g.CellRangeColHidden(4); }, "3,2,5,4", grCellSelect},
        {"hiding the top edge", [](SelectGrid& g) { g.CellRangeRowHidden(2); }, "3,3,5,4", grCellSelect},
        {"deleting a column left of it", [](SelectGrid& g) { g.CellRangeColDeleted(1); }, "2,2,4,4",
         grCellSelect},
        {"deleting a column inside it", [](SelectGrid& g) { g.CellRangeColDeleted(4); }, "3,2,4,4",
         grCellSelect},
        {"deleting a column right of it", [](SelectGrid& g) { g.CellRangeColDeleted(7); }, "3,2,5,4",
         grCellSelect},
        {"hiding every column of it",
         [](SelectGrid& g) {
             g.CellRangeColHidden(5);
             g.CellRangeColHidden(4);
             g.CellRangeColHidden(3);
         },
         "0,0,0,0", grNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        g.ExtendCellSelection(3, 2);
        g.AddDirtyCells(5, 4);
        g.EndPress();
        g.log.clear();
        c.change(g);
        EXPECT_EQ(RangeText(g.CellRange()), c.range);
        EXPECT_EQ(g.GridStatus(), c.status);
        // A range that changed is reported; one left as it was is not.
        g.EndPress();
        const bool changed = std::string(c.range) != "3,2,5,4";
        EXPECT_EQ(!g.log.empty() && g.log.front() == "Select(2,1)", changed);
    }
}

TEST(SelectionPressTest, ASingleSelectListBoxAlwaysShowsItsCurrentRowSelected)
{
    SelectGrid g;
    g.SetGridMode(gmListBox);
    g.SetRowSelectMode(rsSingle);
    EXPECT_EQ(Selected(g.RowSelection()), "1");

    // A programmatic move.
    g.SetCurrentCellDisplay(2, 5);
    EXPECT_EQ(Selected(g.RowSelection()), "5");

    // A click on another row.
    g.ToggleRowSelection(7);
    EXPECT_EQ(Selected(g.RowSelection()), "7");
    EXPECT_EQ(g.Row(), 7);

    // The program cannot deselect it, nor select another row than by moving there.
    g.SelectRows(7, 7, false);
    EXPECT_EQ(Selected(g.RowSelection()), "7");
    g.SelectRows(2, 2, true);
    EXPECT_EQ(Selected(g.RowSelection()), "2");
    EXPECT_EQ(g.Row(), 2);

    // A move that does not select (as a key move) is caught up by the next check.
    g.SetCurrentCell(1, 4, true, false);
    g.SelectCurrentRow(false);
    EXPECT_EQ(Selected(g.RowSelection()), "4");
    EXPECT_EQ(g.GridStatus(), grRowSelect);
}

TEST(SelectionPressTest, RowSelectModeKeepsOnlyTheRowsTheNewModeAllows)
{
    struct Case {
        const char* name;
        TtsRowSelectMode mode;
        int currentRow;
        const char* selected;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"rsNone clears", rsNone, 3, "", grNormal},
        {"rsSingle keeps a selected current row", rsSingle, 3, "3", grRowSelect},
        {"rsSingle clears when the current row is not selected", rsSingle, 6, "", grNormal},
        {"rsMulti keeps all", rsMulti, 3, "2 3 4", grRowSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectGrid g;
        if (c.mode == rsMulti)
            g.SetRowSelectMode(rsSingle);
        g.SetRowSelectMode(rsMulti);
        g.SelectRows(2, 4, true);
        g.SetCurrentCell(1, c.currentRow, true, false);
        g.log.clear();
        g.SetRowSelectMode(c.mode);
        EXPECT_EQ(Selected(g.RowSelection()), c.selected);
        EXPECT_EQ(g.GridStatus(), c.status);
        if (c.status == grNormal) {
            EXPECT_EQ(g.log, (Strings{"Select(0,0)", "Status(2,0)"}));
        }
    }
}

TEST(SelectionPressTest, SelectFixedOffDeselectsTheFixedRows)
{
    SelectGrid g;
    g.SetFixedRowCount(2);
    g.SelectRows(1, 4, true);
    g.log.clear();
    g.SetSelectFixed(false);
    EXPECT_EQ(Selected(g.RowSelection()), "3 4");
    EXPECT_EQ(g.log, (Strings{"Select(0,0)"}));
    g.SetSelectFixed(true);
    EXPECT_EQ(Selected(g.RowSelection()), "3 4");
}

// A current cell on a read-only column leaves it for the next column that
// takes the focus once the program skips read-only cells, and stays when it
// no longer does; the person's keys then pass the read-only column.
TEST(SelectionPressTest, SkipReadOnlyMovesTheCurrentCellToAFocusableColumn)
{
    SelectGrid g;
    g.SetSkipReadOnly(false);
    g.GridCols().Item(3)->SetReadOnly(true);
    g.GridCols().Item(4)->SetReadOnly(true);
    plat::InputSimulator sim;
    sim.Focus(&g);
    g.Update();
    sim.Click(&g, g.ColLeft(3) + 10, g.RowTop(2) + 10);
    ASSERT_EQ(g.Col(), 3);
    ASSERT_EQ(g.Row(), 2);
    g.SetSkipReadOnly(false);
    EXPECT_EQ(g.Col(), 3);
    g.SetSkipReadOnly(true);
    EXPECT_EQ(g.Col(), 5);  // past the read-only 4 too
    EXPECT_EQ(g.Row(), 2);
    sim.PressKey(&g, plat::VK_LEFT);
    EXPECT_EQ(g.Col(), 2);
    g.SetSkipReadOnly(false);
    EXPECT_EQ(g.Col(), 2);
    sim.PressKey(&g, plat::VK_RIGHT);
    EXPECT_EQ(g.Col(), 3);
}

}  // namespace
}  // namespace grid

namespace grid {
namespace {

TEST(SelectionPressTest, HidingAndDeletingThroughTheGridKeepTheRangeInside)
{
    testing::SelectGrid g;
    g.ExtendCellSelection(3, 2);
    g.AddDirtyCells(5, 4);
    g.GridCols().Item(5)->SetVisible(false);
    EXPECT_EQ(testing::RangeText(g.CellRange()), "3,2,4,4");
    g.SetRowVisible(2, false);
    EXPECT_EQ(testing::RangeText(g.CellRange()), "3,3,4,4");
    g.DeleteCols(1, 1);
    EXPECT_EQ(testing::RangeText(g.CellRange()), "2,3,3,4");
    g.DeleteRows(3, 4);
    EXPECT_EQ(g.GridStatus(), grNormal);
    EXPECT_EQ(testing::RangeText(g.CellRange()), "0,0,0,0");
}

}  // namespace
}  // namespace grid
