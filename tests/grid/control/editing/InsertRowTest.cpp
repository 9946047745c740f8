// The insert row of gmEditInsert: entering it makes it a data row, leaving
// it without input takes it back, and the first input into it shows a new
// empty insert row below; Esc on the unfinished new row takes that one away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "tests/grid/control/editing/EditSceneSupport.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using testing::EditScene;

class InsertRowTest : public plat::test::UiTest {
protected:
    // The current cell on the last data row of a grid with its insert row.
    void OnLastRow(EditScene& scene)
    {
        scene.grid.SetGridMode(gmEditInsert);
        scene.grid.SetCurrentCellDisplay(1, 3);
        scene.Paint();
        scene.grid.log.clear();
    }
};

TEST_F(InsertRowTest, EnteredAndLeftEmptyTheInsertRowComesAndGoes)
{
    EditScene scene(clock);
    OnLastRow(scene);
    ASSERT_EQ(scene.grid.RowCount(), 5);
    scene.Press(plat::VK_DOWN);
    EXPECT_EQ(scene.grid.log, (Strings{"RowCount(3,4)", "InsertRow(4,1)", "Row(3,4)", "Cell(1,1,3,4)"}));
    EXPECT_EQ(scene.grid.Rows(), 4);
    EXPECT_EQ(scene.grid.RowCount(), 5);  // the display keeps its rows
    EXPECT_TRUE(scene.grid.IsInsertRow(4));
    EXPECT_FALSE(scene.grid.IsNewInsertRow(4));

    scene.grid.log.clear();
    scene.Press(plat::VK_UP);
    EXPECT_EQ(scene.grid.log, (Strings{"RowCount(4,3)", "DeleteRow(4,1)", "Row(4,3)", "Cell(1,1,4,3)"}));
    EXPECT_EQ(scene.grid.Rows(), 3);
    EXPECT_TRUE(scene.grid.IsNewInsertRow(4));
}

TEST_F(InsertRowTest, TheFirstInputShowsANewInsertRowAndTheRowStays)
{
    EditScene scene(clock);
    OnLastRow(scene);
    scene.Press(plat::VK_DOWN);
    scene.grid.log.clear();
    scene.Type("x");
    EXPECT_EQ(scene.grid.log, (Strings{"StartCell(1,4)", "StartRow(4)", "CellEdit(1,4,1)"}));
    EXPECT_EQ(scene.grid.Rows(), 4);
    EXPECT_EQ(scene.grid.RowCount(), 6);
    EXPECT_TRUE(scene.grid.IsNewInsertRow(5));
    EXPECT_TRUE(scene.grid.InsertRowFilled());

    scene.grid.log.clear();
    scene.Press(plat::VK_UP);
    EXPECT_EQ(scene.grid.log, (Strings{"EndCell(1,4)", "EndRow(4)", "Row(4,3)", "Cell(1,1,4,3)"}));
    EXPECT_EQ(scene.grid.Rows(), 4);
    EXPECT_EQ(scene.grid.Text(1, 4), "x");
    EXPECT_FALSE(scene.grid.InsertRowFilled());
}

// Esc undoes the new row's edit and takes the empty insert row below away;
// a second Esc leaves the unfinished row, which goes with it.
TEST_F(InsertRowTest, EscOnTheUnfinishedNewRowTakesItBack)
{
    EditScene scene(clock);
    OnLastRow(scene);
    scene.Press(plat::VK_DOWN);
    scene.Type("x");
    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.log, (Strings{"UndoCell(1,4,1)", "UndoRow(4,1)"}));
    EXPECT_EQ(scene.grid.RowCount(), 5);
    EXPECT_EQ(scene.grid.Rows(), 4);
    EXPECT_EQ(scene.grid.Row(), 4);

    scene.grid.log.clear();
    scene.Press(plat::VK_ESCAPE);
    EXPECT_EQ(scene.grid.log, (Strings{"RowCount(4,3)", "DeleteRow(4,1)", "Row(4,3)", "Cell(1,1,4,3)"}));
    EXPECT_EQ(scene.grid.Rows(), 3);
    EXPECT_EQ(scene.grid.Storage()->GetValue(1, 4), plat::Variant());
}

// The current cell's InsertRow goes to the insert row of a column, scrolled
// into view, with the insert row's and the change notices.
TEST_F(InsertRowTest, TheCurrentCellsInsertRowGoesThereAndReports)
{
    EditScene scene(clock);
    scene.grid.SetRows(8);
    OnLastRow(scene);
    scene.grid.SetCurrentCellDisplay(1, 1);
    scene.grid.log.clear();
    scene.grid.CurrentCell().InsertRow(2);
    EXPECT_EQ(scene.grid.log,
              (Strings{"RowCount(8,9)", "InsertRow(9,1)", "Col(1,2)", "Row(1,9)", "Cell(1,2,1,9)"}));
    EXPECT_EQ(scene.grid.Row(), 9);
    EXPECT_EQ(scene.grid.Col(), 2);
    EXPECT_GE(scene.grid.LastVisibleRow(), 9);

    scene.grid.log.clear();
    scene.grid.CurrentCell().InsertRow(1);  // already there
    EXPECT_TRUE(scene.grid.log.empty());
    scene.grid.SetGridMode(gmEdit);
    scene.grid.CurrentCell().InsertRow(1);  // no insert row to go to
    EXPECT_TRUE(scene.grid.log.empty());
}

}  // namespace
}  // namespace grid
