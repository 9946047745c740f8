// The selection primitives and the reports built on them: which rows and
// columns a range selects, how the grid status follows, and which events a
// change of the selection, the current cell or the mouse status fires.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "tests/grid/control/EventLogGrid.h"
#include "platform/ui/core/application/Application.h"

namespace grid {
namespace {

using testing::Strings;

// Eight data columns and rows, column 2 and row 4 hidden.
class NoticeGrid : public testing::EventLogGrid {
public:
    NoticeGrid()
    {
        SetCols(8);
        SetRows(8);
        SetBounds(0, 0, 400, 300);
        GridCols().Item(2)->SetVisible(false);
        SetRowVisible(4, false);
    }

    using TtsGrid::AddColsToSelection;
    using TtsGrid::AddRowsToSelection;
    using TtsGrid::ClearColSelection;
    using TtsGrid::ClearRowSelection;
    using TtsGrid::CurrentCellChanged;
    using TtsGrid::FlushSelectChanged;
    using TtsGrid::MouseStatus;
    using TtsGrid::PrevCol;
    using TtsGrid::PrevRow;
    using TtsGrid::RemoveRowsFromSelection;
    using TtsGrid::SelectChangedMarked;
    using TtsGrid::SetColSelectionTo;
    using TtsGrid::SetCurrentCell;
    using TtsGrid::SetCurrentCellDisplay;
    using TtsGrid::SetMouseStatus;
    using TtsGrid::SetRowSelectionTo;
    using TtsGrid::ToggleColRangeSelection;
    using TtsGrid::ToggleRowRangeSelection;
    using TtsGrid::UpdateGridStatus;
};

// The selected indexes, then first and last: "2 3 5 [2,5]".
std::string Selected(const TtsSelection& selection)
{
    std::string text;
    for (int i = 0; i < selection.GetSize(); ++i)
        if (selection.IsSelected(i))
            text += std::to_string(i) + " ";
    return text + "[" + std::to_string(selection.First()) + "," + std::to_string(selection.Last()) + "]";
}

class SelectionModelTest : public ::testing::Test {
protected:
    SelectionModelTest() { plat::Application(); }
    NoticeGrid grid;
};

TEST_F(SelectionModelTest, RowPrimitivesCutOrderSkipHiddenRowsAndKeepTheStatus)
{
    struct Case {
        const char* name;
        std::function<void(NoticeGrid&)> steps;
        const char* selected;
        TtsGridStatus status;
        bool marked;
    };
    const Case cases[] = {
        {"a range before the first row", [](NoticeGrid& g) { g.AddRowsToSelection(0, 0); }, "[-1,-1]", grNormal,
         false},
        {"reversed range, hidden row skipped", [](NoticeGrid& g) { g.AddRowsToSelection(5, 2); }, "2 3 5 [2,5]",
         grRowSelect, true},
        {"cut to the first and last row",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(-3, 1);
             g.AddRowsToSelection(7, 20);
         },
         "1 7 8 [1,8]", grRowSelect, true},
        {"removing all of it at once",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(2, 6);
             g.RemoveRowsFromSelection(20, 0);
         },
         "[-1,-1]", grNormal, true},
        {"removing the ends moves first and last inward",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(1, 8);
             g.RemoveRowsFromSelection(1, 2);
             g.RemoveRowsFromSelection(8, 8);
         },
         "3 5 6 7 [3,7]", grRowSelect, true},
        {"removing from nothing marks nothing", [](NoticeGrid& g) { g.RemoveRowsFromSelection(1, 8); }, "[-1,-1]",
         grNormal, false},
        {"toggling an empty selection adds", [](NoticeGrid& g) { g.ToggleRowRangeSelection(3, 5); }, "3 5 [3,5]",
         grRowSelect, true},
        {"toggling inverts the visible rows",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(1, 3);
             g.ToggleRowRangeSelection(6, 2);
         },
         "1 5 6 [1,6]", grRowSelect, true},
        {"toggling the last rows off",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(2, 3);
             g.ToggleRowRangeSelection(2, 3);
         },
         "[-1,-1]", grNormal, true},
        {"setting a range replaces the selection",
         [](NoticeGrid& g) {
             g.AddRowsToSelection(1, 2);
             g.SetRowSelectionTo(6, 7);
         },
         "6 7 [6,7]", grRowSelect, true},
        {"rows added under a column selection keep its status",
         [](NoticeGrid& g) {
             g.AddColsToSelection(1, 1);
             g.AddRowsToSelection(1, 1);
         },
         "1 [1,1]", grColSelect, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeGrid g;
        c.steps(g);
        EXPECT_EQ(Selected(g.RowSelection()), c.selected);
        EXPECT_EQ(g.GridStatus(), c.status);
        EXPECT_EQ(g.SelectChangedMarked(stRowSelect), c.marked);
        // The primitives report nothing themselves.
        EXPECT_TRUE(g.log.empty());
    }
}

TEST_F(SelectionModelTest, ColumnPrimitivesFollowTheSameRules)
{
    struct Case {
        const char* name;
        std::function<void(NoticeGrid&)> steps;
        const char* selected;
        TtsGridStatus status;
    };
    const Case cases[] = {
        {"reversed, hidden column skipped", [](NoticeGrid& g) { g.AddColsToSelection(3, 1); }, "1 3 [1,3]",
         grColSelect},
        {"cut to the last column", [](NoticeGrid& g) { g.AddColsToSelection(7, 30); }, "7 8 [7,8]", grColSelect},
        {"removed whole",
         [](NoticeGrid& g) {
             g.AddColsToSelection(1, 8);
             g.ClearColSelection();
         },
         "[-1,-1]", grNormal},
        {"toggled",
         [](NoticeGrid& g) {
             g.AddColsToSelection(1, 4);
             g.ToggleColRangeSelection(4, 5);
         },
         "1 3 5 [1,5]", grColSelect},
        {"set to a range", [](NoticeGrid& g) { g.SetColSelectionTo(5, 6); }, "5 6 [5,6]", grColSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeGrid g;
        c.steps(g);
        EXPECT_EQ(Selected(g.ColSelection()), c.selected);
        EXPECT_EQ(g.GridStatus(), c.status);
    }
}

TEST_F(SelectionModelTest, ChangesAreReportedOncePerKindRowsBeforeColumnsThenTheStatus)
{
    grid.AddColsToSelection(1, 2);
    grid.AddRowsToSelection(1, 2);
    grid.AddRowsToSelection(3, 3);
    grid.FlushSelectChanged(true);
    grid.FlushSelectChanged(true);
    grid.UpdateGridStatus();
    grid.UpdateGridStatus();
    EXPECT_EQ(grid.log, (Strings{"Select(0,1)", "Select(1,1)", "Status(0,1)"}));

    grid.log.clear();
    grid.ClearColSelection();
    grid.ClearRowSelection();
    grid.FlushSelectChanged(false);
    grid.UpdateGridStatus();
    EXPECT_EQ(grid.log, (Strings{"Select(0,0)", "Select(1,0)", "Status(1,0)"}));
}

TEST_F(SelectionModelTest, NoSelectionEventWhileLoading)
{
    grid.AddRowsToSelection(1, 1);
    grid.SetState(plat::TComponentStateFlag::Loading, true);
    grid.FlushSelectChanged(true);
    grid.SetState(plat::TComponentStateFlag::Loading, false);
    grid.FlushSelectChanged(true);
    EXPECT_TRUE(grid.log.empty());
}

TEST_F(SelectionModelTest, ARowSelectedByItsPropertyIsReportedWithTheStatus)
{
    grid.SetRowSelected(2, true);
    EXPECT_EQ(grid.log, (Strings{"CheckEndEdit(-1,-1,0)", "Select(0,0)", "Status(0,2)"}));
    grid.log.clear();
    grid.SetRowSelected(2, false);
    EXPECT_EQ(grid.log, (Strings{"CheckEndEdit(-1,-1,0)", "Select(0,0)", "Status(2,0)"}));
}

TEST_F(SelectionModelTest, AProgrammaticMoveFiresColumnRowAndCellChangesInOrder)
{
    struct Case {
        const char* name;
        TtsGridMode mode;
        bool editMayEnd;
        int col, row;
        Strings events;
        int endCol, endRow;
    };
    const Case cases[] = {
        {"another column", gmEdit, true, 3, 1, {"CheckEndEdit(3,1,0)", "Col(1,3)", "Cell(1,3,1,1)"}, 3, 1},
        {"another row", gmEdit, true, 1, 5, {"CheckEndEdit(1,5,0)", "Row(1,5)", "Cell(1,1,1,5)"}, 1, 5},
        {"both", gmEdit, true, 6, 7, {"CheckEndEdit(6,7,0)", "Col(1,6)", "Row(1,7)", "Cell(1,6,1,7)"}, 6, 7},
        {"the current cell", gmEdit, true, 1, 1, {}, 1, 1},
        {"refused by the edit", gmEdit, false, 3, 3, {"CheckEndEdit(3,3,0)"}, 1, 1},
        {"outside the data cells", gmEdit, true, 0, 3, {}, 1, 1},
        {"a list box has no column notice", gmListBox, true, 3, 2, {"CheckEndEdit(3,2,0)", "Row(1,2)",
                                                                   "Cell(1,3,1,2)"}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeGrid g;
        g.SetGridMode(c.mode);
        if (!c.editMayEnd)
            ASSERT_TRUE(g.HoldAnEdit("chuva"));
        g.log.clear();
        g.SetCurrentCellDisplay(c.col, c.row);
        EXPECT_EQ(g.log, c.events);
        EXPECT_EQ(g.Col(), c.endCol);
        EXPECT_EQ(g.Row(), c.endRow);
        if (!c.editMayEnd)
            EXPECT_EQ(g.CurrentCell().GetEditValue(), plat::Variant("chuva")) << "the edit stays as it was";
    }
}

TEST_F(SelectionModelTest, TheNoticesCompareWithTheLastNotifiedCell)
{
    grid.SetCurrentCellDisplay(3, 2);
    grid.log.clear();
    // A move that does not notify is reported by the next notice as one change.
    grid.SetCurrentCell(5, 6, true, false);
    grid.SetCurrentCell(3, 3, true, false);
    grid.CurrentCellChanged();
    grid.CurrentCellChanged();
    EXPECT_EQ(grid.log, (Strings{"Row(2,3)", "Cell(3,3,2,3)"}));
    EXPECT_EQ(grid.PrevCol(), 5);
    EXPECT_EQ(grid.PrevRow(), 6);
}

TEST_F(SelectionModelTest, ASelectionDropsThePendingEditWhenItsStatusIsReported)
{
    grid.CurrentCell().SetEditValue(plat::Variant(std::string("typed")), false);
    ASSERT_TRUE(grid.CurrentCell().IsEditValueAt(1, 1));
    grid.AddRowsToSelection(3, 3);
    grid.UpdateGridStatus();
    EXPECT_FALSE(grid.CurrentCell().IsEditValueAt(1, 1));
}

TEST_F(SelectionModelTest, MouseStatusChangesAreReportedOnce)
{
    grid.SetMouseStatus(msRowSelect);
    grid.SetMouseStatus(msRowSelect);
    grid.SetMouseStatus(msNormal);
    EXPECT_EQ(grid.log, (Strings{"Mouse(0,1)", "Mouse(1,0)"}));
    EXPECT_EQ(grid.MouseStatus(), msNormal);
}

}  // namespace
}  // namespace grid
