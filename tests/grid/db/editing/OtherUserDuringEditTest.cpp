// A person types into a record of the cursor strategy's grid and, before the row is
// left, another user inserts, changes or deletes a record of the same table through
// a connection of their own; the program may refresh the grid meanwhile. What was
// typed reaches its own record, and the key that ends the row does what it does on
// the table as it now stands: Down moves to the record after the one posted (or
// appends after the last), Up to the one before it, Esc cancels and stays.
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

class OtherUserDuringEditTest : public SpacedSerieScene {
protected:
    // Goes to the Nome cell of record id by the keys, as a person does: down from the
    // first record, or up from the last.
    void GoToName(int id, bool fromEnd = false)
    {
        const std::uint16_t end = fromEnd ? plat::VK_END : plat::VK_HOME;
        keys.Press(end, plat::ssCtrl);
        keys.Press(end, plat::ssCtrl);
        for (int guard = 0; guard < 30 && table.FieldByName("Id")->AsInteger() != id; ++guard)
            keys.Press(fromEnd ? plat::VK_UP : plat::VK_DOWN);
        keys.Press(plat::VK_TAB, fromEnd ? plat::ssShift : 0);
    }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
    int RowId(int row)
    {
        const std::vector<int> window = Window();
        return row >= 1 && row <= static_cast<int>(window.size()) ? window[static_cast<std::size_t>(row - 1)] : -1;
    }
};

// The program posts the record typed into after another user added a record before
// it: the window read again shows the record a row further down, and the grid's
// current row goes with it, so Down moves on from it to the record after it.
TEST_F(OtherUserDuringEditTest, AProgramsPostTakesTheCurrentRowAlongWithItsRecord)
{
    GoToName(150);
    keys.Type("Zeca");
    file.Run("INSERT INTO Serie VALUES (145, 'Outro', 1)");
    table.Post();
    plat::DispatchPendingMessages();
    EXPECT_EQ(CurrentId(), 150);
    EXPECT_EQ(RowId(grid.Row()), 150) << "the grid's current row shows the record posted";
    keys.Press(plat::VK_DOWN);
    EXPECT_EQ(CurrentId(), 160);
    EXPECT_EQ(RowId(grid.Row()), 160);
    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 150"), "Zeca");
}

struct OtherUserCase {
    const char* name;
    int edited;           // the record typed into
    const char* change;   // what the other user runs meanwhile
    bool refresh;         // the program refreshes the grid after it
    std::uint16_t key;    // the key that ends the row
    int landsOn;          // the record current after the key; 0: a new record appended
    const char* filter = "";  // the records shown, all when empty
    bool fromEnd = false;     // the record reached up from the last one
};

const std::uint16_t Down = plat::VK_DOWN;
const std::uint16_t Up = plat::VK_UP;
const std::uint16_t Esc = plat::VK_ESCAPE;

class OtherUserDuringEditCases : public OtherUserDuringEditTest,
                                 public ::testing::WithParamInterface<OtherUserCase> {};

TEST_P(OtherUserDuringEditCases, TheTypingReachesItsRecordAndTheKeyActsOnTheTableAsItStands)
{
    const OtherUserCase& c = GetParam();
    if (*c.filter != 0) {
        table.SetFilter(c.filter);
        table.SetFiltered(true);
    }
    GoToName(c.edited, c.fromEnd);
    ASSERT_EQ(CurrentId(), c.edited);
    ASSERT_EQ(grid.CurrentDataCol(), 2);
    keys.Type("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run(c.change);
    const int row = grid.Row();
    if (c.refresh)
        grid.Refresh(false);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsEdit) << "the edit waits for its row to be left";
    EXPECT_EQ(grid.Row(), row) << "the record typed into keeps its row";
    EXPECT_EQ(RowId(grid.Row()), c.edited);

    keys.Press(c.key);

    const std::string typed = c.key == plat::VK_ESCAPE ? "" : std::to_string(c.edited) + ":Zeca";
    EXPECT_EQ(FileText("SELECT ifnull(group_concat(Id || ':' || Nome), '') FROM Serie WHERE Nome = 'Zeca'"), typed)
        << "typed once, into its own record";
    if (c.landsOn == 0) {
        EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert) << "Down from the last record appends";
        EXPECT_EQ(RowId(grid.Row()), 0) << "the new record's row is current";
        EXPECT_EQ(RowId(grid.Row() - 1), c.edited) << "the new record comes after the one posted";
    } else {
        EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
        EXPECT_EQ(CurrentId(), c.landsOn);
        EXPECT_EQ(RowId(grid.Row()), c.landsOn) << "the grid's current row shows the dataset's record";
    }
}


INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, OtherUserDuringEditCases,
    ::testing::Values(
        OtherUserCase{"LastRecordOneInsertedBeforeDownAppends", 200, "INSERT INTO Serie VALUES (195, 'Outro', 1)",
                      false, Down, 0},
        OtherUserCase{"LastRecordOneInsertedBeforeRefreshedDownAppends", 200,
                      "INSERT INTO Serie VALUES (195, 'Outro', 1)", true, Down, 0},
        OtherUserCase{"LastRecordOneDeletedBeforeDownAppends", 200, "DELETE FROM Serie WHERE Id = 190", false, Down,
                      0},
        OtherUserCase{"TwoRecordsShownOneInsertedBeforeDownAppends", 200,
                      "INSERT INTO Serie VALUES (195, 'Outro', 29)", false, Down, 0, "Valor >= 28.5"},
        OtherUserCase{"OneRecordShownAnotherChangedIntoViewBeforeDownAppends", 200,
                      "UPDATE Serie SET Valor = 99 WHERE Id = 150", false, Down, 0, "Valor >= 30"},
        OtherUserCase{"OneRecordShownAnotherChangedIntoViewAfterDownGoesToIt", 190,
                      "UPDATE Serie SET Valor = 99 WHERE Id = 200", false, Down, 200, "Valor >= 28.5 AND Id < 200 OR Valor > 50"},
        OtherUserCase{"LastRowsOneInsertedAboveDownGoesToTheNext", 190,
                      "INSERT INTO Serie VALUES (175, 'Outro', 1)", false, Down, 200, "", true},
        OtherUserCase{"LastRowsOneInsertedAboveRefreshedDownGoesToTheNext", 190,
                      "INSERT INTO Serie VALUES (175, 'Outro', 1)", true, Down, 200, "", true},
        OtherUserCase{"AllShownOneInsertedAboveBringsTheBarDownGoesToTheNext", 190,
                      "INSERT INTO Serie VALUES (165, 'Outro', 1)", false, Down, 200, "Id >= 160", true},
        OtherUserCase{"LastRecordOneInsertedAfterDownGoesToIt", 200, "INSERT INTO Serie VALUES (210, 'Outro', 1)",
                      false, Down, 210},
        OtherUserCase{"LastRecordOneInsertedAfterRefreshedDownGoesToIt", 200,
                      "INSERT INTO Serie VALUES (210, 'Outro', 1)", true, Down, 210},
        OtherUserCase{"MiddleOneInsertedAfterDownGoesToIt", 150, "INSERT INTO Serie VALUES (155, 'Outro', 1)", false,
                      Down, 155},
        OtherUserCase{"MiddleNextDeletedDownSkipsIt", 150, "DELETE FROM Serie WHERE Id = 160", false, Down, 170},
        OtherUserCase{"MiddleNextDeletedRefreshedDownSkipsIt", 150, "DELETE FROM Serie WHERE Id = 160", true, Down,
                      170},
        OtherUserCase{"MiddleOneInsertedBeforeDownGoesToTheNext", 150, "INSERT INTO Serie VALUES (145, 'Outro', 1)",
                      false, Down, 160},
        OtherUserCase{"MiddleOneInsertedBeforeRefreshedDownGoesToTheNext", 150,
                      "INSERT INTO Serie VALUES (145, 'Outro', 1)", true, Down, 160},
        OtherUserCase{"MiddleOneInsertedBeforeUpGoesToIt", 150, "INSERT INTO Serie VALUES (145, 'Outro', 1)", false,
                      Up, 145},
        OtherUserCase{"MiddlePreviousDeletedUpSkipsIt", 150, "DELETE FROM Serie WHERE Id = 140", true, Up, 130},
        OtherUserCase{"MiddleOneChangedEscCancels", 150, "UPDATE Serie SET Valor = 99 WHERE Id = 160", true, Esc,
                      150},
        OtherUserCase{"MiddleOneInsertedBeforeEscCancels", 150, "INSERT INTO Serie VALUES (145, 'Outro', 1)", true,
                      Esc, 150}),
    [](const ::testing::TestParamInfo<OtherUserCase>& param) { return std::string(param.param.name); });

// A name typed into the first record; another user adds a record above the one the
// person then clicks on the last row. The click's post reads the window again, which
// pushes the record clicked out of it: the grid still goes to that record, on the row
// clicked, not to the record that came into the row.
TEST_F(OtherUserDuringEditTest, AClickGoesToTheRecordClickedWhenAnotherUserPushedItOutOfTheWindow)
{
    TypeFirstName("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run("INSERT INTO Serie VALUES (15, 'Outro', 1)");
    ASSERT_EQ(Window(), (std::vector<int>{10, 20, 30, 40, 50}));
    ClickName(5);

    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(CurrentId(), 50) << "the record clicked";
    EXPECT_EQ(grid.Row(), 5) << "on the row clicked";
    EXPECT_EQ(RowId(grid.Row()), 50);
}

// Three records shown, a name typed into the first; another user deletes the last,
// and the person clicks it. The click's post reads the window again, two rows long
// now: the row clicked is gone with its record, and the grid goes to the last row's
// record, as for a current record that went, instead of appending below it.
TEST_F(OtherUserDuringEditTest, AClickOnARecordAnotherUserDeletedGoesToTheLastRowWhenTheWindowShrank)
{
    table.SetFilter("Id <= 30");
    table.SetFiltered(true);
    TypeFirstName("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run("DELETE FROM Serie WHERE Id = 30");
    ASSERT_EQ(Window(), (std::vector<int>{10, 20, 30}));
    ClickName(3);

    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse) << "no record appended";
    EXPECT_EQ(Window(), (std::vector<int>{10, 20}));
    EXPECT_EQ(CurrentId(), 20) << "the last row's record";
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(RowId(grid.Row()), 20);
}

// Ins on the first record, the new record given an Id that puts it first; another
// user deletes a record further on. Down posts the new record, which stays on its
// row, and moves to the record after it, as it does when nobody else is at work.
TEST_F(OtherUserDuringEditTest, DownFromARecordInsertedFirstGoesToTheNextWhenAnotherUserDeletedOne)
{
    keys.Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    ASSERT_EQ(grid.CurrentDataCol(), 1);
    keys.Type("5");
    keys.Press(plat::VK_TAB);
    keys.Type("Zeca");
    file.Run("DELETE FROM Serie WHERE Id = 170");
    keys.Press(plat::VK_DOWN);

    EXPECT_EQ(FileText("SELECT group_concat(Id || ':' || Nome) FROM Serie WHERE Id < 10"), "5:Zeca");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse) << "Down from a record with others after it moves on";
    EXPECT_EQ(CurrentId(), 10);
    EXPECT_EQ(RowId(grid.Row()), 10);
    EXPECT_EQ(RowId(grid.Row() - 1), 5);
}

// A record being inserted (Ins before 150) or appended, typed into; another user
// adds a record and the program refreshes the grid. The new record keeps its row and
// what was typed, and Down posts it and appends after it, its Id being the last.
struct NewRecordCase {
    const char* name;
    bool append;
    const char* change;
    int posted;  // the Id the new record gets
};

class OtherUserDuringInsertCases : public OtherUserDuringEditTest,
                                   public ::testing::WithParamInterface<NewRecordCase> {};

TEST_P(OtherUserDuringInsertCases, ARefreshKeepsTheNewRecordItsRowAndWhatWasTyped)
{
    const NewRecordCase& c = GetParam();
    if (c.append) {
        keys.Press(plat::VK_END, plat::ssCtrl);
        keys.Press(plat::VK_END, plat::ssCtrl);
        keys.Press(plat::VK_DOWN);
        keys.Press(plat::VK_TAB, plat::ssShift);
    } else {
        GoToName(150);
        keys.Press(plat::VK_INSERT);
    }
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    ASSERT_EQ(grid.CurrentDataCol(), 2);
    keys.Type("Ze");
    const int row = grid.Row();
    ASSERT_EQ(RowId(row), 0) << "the new record's row";
    file.Run(c.change);
    grid.Refresh(false);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert) << "the insert goes on";
    EXPECT_EQ(grid.Row(), row) << "the new record keeps its row";
    EXPECT_EQ(RowId(grid.Row()), 0);
    keys.Type("ca");
    keys.Press(plat::VK_DOWN);

    EXPECT_EQ(FileText("SELECT ifnull(group_concat(Id || ':' || Nome), '') FROM Serie WHERE Nome LIKE '%Ze%'"),
              std::to_string(c.posted) + ":Zeca")
        << "typed once, into the new record";
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie"), "22");
    // The new record's Id puts it last in the table's order: Down from it appends.
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert) << "Down from the last record appends the next";
    EXPECT_EQ(RowId(grid.Row()), 0);
    EXPECT_EQ(RowId(grid.Row() - 1), c.posted);
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, OtherUserDuringInsertCases,
    ::testing::Values(NewRecordCase{"Inserted", false, "INSERT INTO Serie VALUES (205, 'Outro', 1)", 206},
                      NewRecordCase{"Appended", true, "INSERT INTO Serie VALUES (195, 'Outro', 1)", 201}),
    [](const ::testing::TestParamInfo<NewRecordCase>& param) { return std::string(param.param.name); });

// A name typed into the first record; another user deletes a record, and the person
// moves the window by the scroll bar's page area or arrow, which reads the window
// again past the record being edited. Ins then posts the name and opens a new
// record: the window it shows is the table as it now stands, without the record
// the other user deleted, whether the bar left it in view or brought it in.
struct BarAfterDeleteCase {
    const char* name;
    const char* change;  // what the other user runs meanwhile
    int code;            // the scroll bar's part pressed
    int gone;            // the record no longer in the table
};

class BarAfterOtherDeleteCases : public OtherUserDuringEditTest,
                                 public ::testing::WithParamInterface<BarAfterDeleteCase> {};

TEST_P(BarAfterOtherDeleteCases, InsAfterTheBarShowsNoRecordTheOtherUserDeleted)
{
    const BarAfterDeleteCase& c = GetParam();
    TypeFirstName("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run(c.change);
    grid.Refresh(false);
    grid.Invalidate();
    grid.Update();
    plat::InputSimulator mouse(&clock);
    mouse.Scroll(&grid, plat::SB_VERT, c.code);
    mouse.Scroll(&grid, plat::SB_VERT, plat::SB_ENDSCROLL);
    plat::DispatchPendingMessages();
    keys.Press(plat::VK_INSERT);

    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert);
    const std::vector<int> window = Window();
    EXPECT_EQ(std::count(window.begin(), window.end(), c.gone), 0) << "the deleted record left the window";
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, BarAfterOtherDeleteCases,
    ::testing::Values(
        BarAfterDeleteCase{"PageDownBringsItIntoView", "DELETE FROM Serie WHERE Id = 70", plat::SB_PAGEDOWN, 70},
        BarAfterDeleteCase{"PageDownPastIt", "DELETE FROM Serie WHERE Id = 20", plat::SB_PAGEDOWN, 20},
        BarAfterDeleteCase{"LineDownPastIt", "DELETE FROM Serie WHERE Id = 20", plat::SB_LINEDOWN, 20},
        BarAfterDeleteCase{"LineDownLeavesItInView", "DELETE FROM Serie WHERE Id = 50", plat::SB_LINEDOWN, 50},
        BarAfterDeleteCase{"LineDownBringsItIntoView", "DELETE FROM Serie WHERE Id = 60", plat::SB_LINEDOWN, 60}),
    [](const ::testing::TestParamInfo<BarAfterDeleteCase>& param) { return std::string(param.param.name); });

// A record appended and typed into; another user deletes the record it follows, and
// the program may refresh the grid. The wheel takes the new record out of view; the
// person types on and presses Down, which brings it back, posts it and appends the
// next, as Down from the last record does.
class WheelAfterAppendCases : public OtherUserDuringEditTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WheelAfterAppendCases, DownPostsTheNewRecordTheWheelTookOutOfView)
{
    AppendAndTypeName("Ze");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    file.Run("DELETE FROM Serie WHERE Id = 200");
    if (GetParam())
        grid.Refresh(false);
    grid.Invalidate();
    grid.Update();
    plat::InputSimulator mouse(&clock);
    mouse.Wheel(&grid, plat::WHEEL_DELTA, 60, 60);
    plat::DispatchPendingMessages();
    const std::vector<int> window = Window();
    ASSERT_EQ(std::count(window.begin(), window.end(), 0), 0) << "the new record is out of view";
    keys.Type("ca");
    keys.Press(plat::VK_DOWN);

    EXPECT_EQ(FileText("SELECT count(*) FROM Serie WHERE Nome = 'Zeca'"), "1") << "Down posts the new record";
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert) << "and appends the next";
    EXPECT_EQ(RowId(grid.Row()), 0);
}

INSTANTIATE_TEST_SUITE_P(CursorStrategy, WheelAfterAppendCases, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Refreshed" : "NotRefreshed");
                         });

// A name typed into the first record; another user adds a record after it, and the
// bar takes the record typed into out of view. Typing on brings it back: the window
// read again shows the table as last read, the other user's record waiting for the
// edit to end; Down posts the name and shows it.
TEST_F(OtherUserDuringEditTest, TypingBackIntoViewShowsTheTableAsLastRead)
{
    TypeFirstName("Ze");
    file.Run("INSERT INTO Serie VALUES (15, 'Outro', 1)");
    grid.Invalidate();
    grid.Update();
    plat::InputSimulator mouse(&clock);
    mouse.Scroll(&grid, plat::SB_VERT, plat::SB_LINEDOWN);
    mouse.Scroll(&grid, plat::SB_VERT, plat::SB_ENDSCROLL);
    plat::DispatchPendingMessages();
    ASSERT_EQ(Window(), (std::vector<int>{20, 30, 40, 50, 60}));
    keys.Type("ca");

    EXPECT_EQ(table.State(), plat::TDataSetState::dsEdit);
    EXPECT_EQ(Window(), (std::vector<int>{10, 20, 30, 40, 50})) << "the other user's record waits";
    EXPECT_EQ(RowId(grid.Row()), 10);
    keys.Press(plat::VK_DOWN);
    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(Window(), (std::vector<int>{10, 15, 20, 30, 40}));
    EXPECT_EQ(CurrentId(), 15);
}

// The records from 30 on shown (a filtered cursor has no record numbers to place its
// window by); a name typed into the first, posted by a click on the last row; another
// user adds a record above the one clicked and the program refreshes the grid, which
// takes that record out of view. Page Up brings it back at the top and goes on a page
// up from it: the window brought back is no longer known to start at the first record.
TEST_F(OtherUserDuringEditTest, PageUpAfterAnotherUsersInsertTookTheRecordOutOfViewGoesAPageUp)
{
    table.SetFilter("Id >= 30");
    table.SetFiltered(true);
    TypeFirstName("Zeca");
    ClickName(5);
    ASSERT_EQ(CurrentId(), 70);
    file.Run("INSERT INTO Serie VALUES (35, 'Outro', 1)");
    grid.Refresh(false);
    ASSERT_EQ(Window(), (std::vector<int>{30, 35, 40, 50, 60}));
    keys.Press(plat::VK_PRIOR);

    EXPECT_EQ(CurrentId(), 30) << "five records up from the record clicked";
    EXPECT_EQ(RowId(grid.Row()), 30);
}

}  // namespace
}  // namespace grid::testing
