// A person presses a column's heading in the cursor strategy's grid while another
// user's change to the table waits for the edit under way to end. The press ends
// the edit as leaving the row does and selects the column pressed, which becomes
// current; what the window shows afterwards is the table as it now stands, and the
// column the person chose stays current when the program's refresh brings records
// into a window that had none.
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

constexpr int ValorCol = 3;

class HeadingPressDuringWaitTest : public SpacedSerieScene {
protected:
    // A person's click on the heading of data column col, apart from any click before.
    void ClickHeading(int col)
    {
        grid.Invalidate();
        grid.Update();
        const plat::TRect cell = grid.CellRect(grid.DisplayColOf(col), 0);
        clock.Advance(2000);
        plat::InputSimulator mouse(&clock);
        mouse.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    void ExpectColumnChosen(int col)
    {
        EXPECT_EQ(grid.CurrentDataCol(), col) << "the column pressed is current";
        EXPECT_EQ(grid.GridStatus(), grColSelect) << "and selected";
        EXPECT_TRUE(grid.ColSelection().IsSelected(grid.DisplayColOf(col)));
    }
};

// A record appended at the end and a name typed into it; another user changes the
// table, and the wheel takes the new record out of view. The press on a heading posts
// the name, and the window, where it stands, shows the table as it is now.
struct OutOfViewPostCase {
    const char* name;
    const char* change;        // what the other user runs meanwhile
    bool refresh;              // the program refreshes the grid after it
    std::vector<int> window;   // the window after the press
};

class HeadingPressPostsOutOfView : public HeadingPressDuringWaitTest,
                                   public ::testing::WithParamInterface<OutOfViewPostCase> {};

TEST_P(HeadingPressPostsOutOfView, TheWindowShowsTheTableAsItNowStands)
{
    const OutOfViewPostCase& c = GetParam();
    AppendAndTypeName("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    file.Run(c.change);
    if (c.refresh)
        grid.Refresh(false);
    grid.Invalidate();
    grid.Update();
    plat::InputSimulator mouse(&clock);
    mouse.Wheel(&grid, plat::WHEEL_DELTA, 60, 60);
    plat::DispatchPendingMessages();
    ASSERT_EQ(Window(), (std::vector<int>{140, 150, 160, 170, 180})) << "the new record is out of view";
    ClickHeading(ValorCol);

    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie WHERE Nome = 'Zeca'"), "1") << "the press posts the name";
    EXPECT_EQ(Window(), c.window);
    ExpectColumnChosen(ValorCol);
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, HeadingPressPostsOutOfView,
    ::testing::Values(
        OutOfViewPostCase{"OtherUsersDelete", "DELETE FROM Serie WHERE Id = 170", false, {140, 150, 160, 180, 190}},
        OutOfViewPostCase{"OtherUsersDeleteRefreshed", "DELETE FROM Serie WHERE Id = 170", true,
                          {140, 150, 160, 180, 190}},
        OutOfViewPostCase{"OtherUsersInsert", "INSERT INTO Serie VALUES (165, 'Outro', 1)", false,
                          {140, 150, 160, 165, 170}}),
    [](const ::testing::TestParamInfo<OutOfViewPostCase>& param) { return std::string(param.param.name); });

// The filter shows no record, maybe a new record is opened and nothing typed into
// it; the press on a heading lets that record go and chooses the column. Another
// user adds a record the filter shows, and the program refreshes the grid: the record
// comes into the window, and the column chosen stays current and selected.
class HeadingPressOnAnEmptyWindow : public HeadingPressDuringWaitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeadingPressOnAnEmptyWindow, TheColumnChosenStaysWhenRecordsComeIn)
{
    table.SetFilter("Id > 1000");
    table.SetFiltered(true);
    plat::DispatchPendingMessages();
    ASSERT_EQ(Window(), std::vector<int>{});
    if (GetParam()) {
        keys.Press(plat::VK_INSERT);
        ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    }
    ClickHeading(ValorCol);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    ExpectColumnChosen(ValorCol);
    file.Run("INSERT INTO Serie VALUES (1500, 'Outro', 1)");
    grid.Refresh(false);

    EXPECT_EQ(Window(), std::vector<int>{1500});
    ExpectColumnChosen(ValorCol);
}

INSTANTIATE_TEST_SUITE_P(CursorStrategy, HeadingPressOnAnEmptyWindow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "NewRecordLetGo" : "NoRecordOpen");
                         });

}  // namespace
}  // namespace grid::testing
