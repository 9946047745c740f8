// Ctrl+Del deletes the selected records from the file, after asking ("Delete
// record?" for one, "Delete all selected records?" for more) unless
// ConfirmDelete is off, and a Cancel keeps records and selection; with nothing
// selected the key goes on; a deletion the database refuses is shown with the grid's name, the records not yet deleted
// stay in the file and the dataset's controls are enabled again; a failure once
// they are enabled again reaches the caller too.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/grid/db/RecordSelectionFixture.h"
#include "grid/db/selection/DBSelection.h"

namespace grid::testing {

namespace {

class DeleteSelectedTest : public RecordSelectionScene {
public:
    DeleteSelectedTest() : RecordSelectionScene(1000) {}
    // The window row that shows record id, 0 when it is out of view.
    int RowOf(int id)
    {
        for (int row = grid.TopRow(); row < grid.TopRow() + grid.VisibleRowCount(); ++row)
            if (row <= grid.GridData().GetRecordCount() && grid.GridData().GetRowBookmark(row) == marks[id - 1])
                return row;
        return 0;
    }
    // Records first to last, all in view, picked as a person picks them: a click on
    // the row bar of the first, a Shift+click on the last's.
    void PickOnTheRowBar(int first, int last)
    {
        ASSERT_GT(RowOf(first), 0);
        ASSERT_GT(RowOf(last), 0);
        Click(RowOf(first));
        if (last != first)
            Click(RowOf(last), plat::ssShift);
        for (int id = std::max(1, first - 1); id <= last + 1; ++id)
            ASSERT_EQ(Selected(id), id >= first && id <= last) << id;
    }
    // The records picked by Ctrl+click on the row bar, then one of them filtered out
    // by the program; Ctrl+Del answered by OK. The question asked comes back.
    std::string PickHideAndDelete(const std::vector<int>& picked, int hidden)
    {
        for (const int id : picked)
            Click(id, plat::ssCtrl);
        EXPECT_EQ(SelectedOf(picked), picked);
        table.SetFilter("RegistroID <> " + std::to_string(hidden));
        table.SetFiltered(true);
        Paint();
        prompter.Answer(plat::ClickButton("OK"));
        Press(plat::VK_DELETE, plat::ssCtrl);
        sim.KeyUp(&grid, plat::VK_CONTROL);
        plat::DispatchPendingMessages();
        EXPECT_EQ(prompter.Shown().size(), 1u);
        EXPECT_FALSE(grid.RecordSelection().HasSelection());
        return prompter.Shown().empty() ? std::string() : prompter.Last().Text();
    }
};

TEST_F(DeleteSelectedTest, WithNothingSelectedTheKeyGoesOn)
{
    Press(plat::VK_DOWN);
    ASSERT_EQ(CurrentId(), 2);
    Press(plat::VK_DELETE, plat::ssCtrl);
    sim.KeyUp(&grid, plat::VK_CONTROL);
    plat::DispatchPendingMessages();
    EXPECT_TRUE(prompter.Shown().empty()) << "nothing asked";
    EXPECT_EQ(FileCount(), 1000) << "nothing deleted, the current record neither";
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
}

TEST_F(DeleteSelectedTest, DeleteSelectedRowsWhileBoundDeletesWithoutAsking)
{
    PickOnTheRowBar(2, 5);
    grid.DeleteSelectedRows();
    EXPECT_TRUE(prompter.Shown().empty());
    EXPECT_EQ(FileCount(), 996);
    EXPECT_EQ(FileCount("RegistroID BETWEEN 2 AND 5"), 0);
}

// The database refuses the deletion of record 4 (a trigger); the records after
// it went first, those before it stay.
TEST_F(DeleteSelectedTest, ADeletionTheDatabaseRefusesStopsWithTheGridsName)
{
    Exec("CREATE TRIGGER Guarda BEFORE DELETE ON Chuvas WHEN old.RegistroID = 4 "
         "BEGIN SELECT RAISE(ABORT, 'registro protegido'); END;");
    grid.SetConfirmDelete(false);
    PickOnTheRowBar(2, 6);
    std::string message = "no error";
    try {
        grid.DeleteRecords();
    } catch (const plat::Exception& error) {
        message = error.Message();
    }
    EXPECT_EQ(message.rfind("dbgChuvas: ", 0), 0u) << message;
    EXPECT_NE(message.find("registro protegido"), std::string::npos) << message;
    EXPECT_EQ(FileCount("RegistroID BETWEEN 5 AND 6"), 0);
    EXPECT_EQ(FileCount("RegistroID BETWEEN 2 AND 4"), 3);
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
}

// The program's own handler of the data change refuses the change the enabled
// controls report once the records went: the failure reaches the caller as the
// grid's error, the records stay deleted and the grid is left usable.
TEST_F(DeleteSelectedTest, AFailureWhenTheControlsAreEnabledAgainReachesTheCaller)
{
    PickOnTheRowBar(2, 6);
    bool armed = true;
    source.OnDataChange = [&armed](plat::TObject*, plat::TField*) {
        if (armed) {
            armed = false;
            throw plat::Exception("consulta recusada");
        }
    };
    std::string message = "no error";
    try {
        grid.DeleteSelectedRows();
    } catch (const plat::Exception& error) {
        message = error.Message();
    }
    EXPECT_NE(message.find("consulta recusada"), std::string::npos) << message;
    EXPECT_FALSE(armed);
    EXPECT_EQ(FileCount("RegistroID BETWEEN 2 AND 6"), 0);
    EXPECT_EQ(FileCount(), 995);
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
    Press(plat::VK_DOWN);
    EXPECT_GT(CurrentId(), 0);
}

// Records 2, 4 and 6 picked by Ctrl+click on the row bar; the program then filters
// record 4 out. Ctrl+Del deletes the selected records the grid shows, both of them,
// and never the one the filter hides, which the dataset cannot reach meanwhile.
TEST_F(DeleteSelectedTest, ASelectedRecordTheFilterHidesIsNeverDeleted)
{
    EXPECT_EQ(PickHideAndDelete({2, 4, 6}, 4), "Delete all selected records?");
    EXPECT_EQ(FileCount("RegistroID IN (2, 6)"), 0);
    EXPECT_EQ(FileCount("RegistroID = 4"), 1);
    EXPECT_EQ(FileCount(), 998);
    EXPECT_FALSE(table.ControlsDisabled());
}

// Records 2 to 5, one run of the selection, whose last record the filter hides:
// the three the grid still shows selected are deleted, all asked for.
TEST_F(DeleteSelectedTest, ARunWhoseLastRecordTheFilterHidesDeletesTheRecordsShown)
{
    EXPECT_EQ(PickHideAndDelete({2, 3, 4, 5}, 5), "Delete all selected records?");
    EXPECT_EQ(FileCount("RegistroID BETWEEN 2 AND 4"), 0);
    EXPECT_EQ(FileCount("RegistroID = 5"), 1);
    EXPECT_EQ(FileCount(), 997);
}

// Only a hidden record selected: nothing the grid shows is selected, so nothing is
// deleted and the key goes on.
TEST_F(DeleteSelectedTest, OnlyAHiddenRecordSelectedDeletesNothing)
{
    Click(4, plat::ssCtrl);
    ASSERT_EQ(SelectedOf({3, 4, 5}), (std::vector<int>{4}));
    table.SetFilter("RegistroID <> 4");
    table.SetFiltered(true);
    Paint();
    Press(plat::VK_DELETE, plat::ssCtrl);
    sim.KeyUp(&grid, plat::VK_CONTROL);
    plat::DispatchPendingMessages();
    EXPECT_TRUE(prompter.Shown().empty());
    EXPECT_EQ(FileCount(), 1000);
}

// Records picked on the row bar, a click on the first record and Ctrl+clicks on
// others (a record clicked twice is taken out again and left current); Ctrl+Del
// answered by Esc; the program's filter; Ctrl+Del answered by Enter. The selected
// records the filter left are asked for and deleted, a hidden one never.
struct FilterCase {
    const char* name;
    std::vector<int> clicked;  // the first clicked alone, the others with Ctrl
    const char* filter;
    const char* question;
    std::vector<int> deleted;
    std::vector<int> kept;
};

class DeleteSelectedFilterTest : public DeleteSelectedTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(DeleteSelectedFilterTest, CtrlDelAfterTheFilter)
{
    const FilterCase& c = GetParam();
    Click(c.clicked.front());
    for (std::size_t i = 1; i < c.clicked.size(); ++i)
        Click(c.clicked[i], plat::ssCtrl);
    prompter.Answer(plat::PressEscape());
    Press(plat::VK_DELETE, plat::ssCtrl);
    sim.KeyUp(&grid, plat::VK_CONTROL);
    plat::DispatchPendingMessages();
    ASSERT_EQ(prompter.Shown().size(), 1u);
    ASSERT_EQ(FileCount(), 1000);
    table.SetFilter(c.filter);
    table.SetFiltered(true);
    Paint();
    prompter.Answer(plat::PressEnter());
    Press(plat::VK_DELETE, plat::ssCtrl);
    sim.KeyUp(&grid, plat::VK_CONTROL);
    plat::DispatchPendingMessages();
    ASSERT_EQ(prompter.Shown().size(), 2u);
    EXPECT_EQ(prompter.Last().Text(), c.question);
    for (const int id : c.deleted)
        EXPECT_EQ(FileCount("RegistroID = " + std::to_string(id)), 0) << id;
    for (const int id : c.kept)
        EXPECT_EQ(FileCount("RegistroID = " + std::to_string(id)), 1) << id;
    EXPECT_EQ(FileCount(), 1000 - static_cast<int>(c.deleted.size()));
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
    EXPECT_FALSE(table.ControlsDisabled());
}

// The last record clicked, taken out again, stays current; the filter hides it with
// the selected record before it, a run of the selection with nothing left to show:
// the record shown before the run is not in it, whether the run was the last or
// one between others.
INSTANTIATE_TEST_SUITE_P(
    DeleteSelected, DeleteSelectedFilterTest,
    ::testing::Values(FilterCase{"AHiddenRunAfterTheOthers", {5, 1, 4, 5}, "RegistroID < 4", "Delete record?",
                                 {1}, {2, 3, 4, 5}},
                      FilterCase{"AHiddenRunBetweenOthers", {6, 1, 4, 3, 4}, "RegistroID < 3 OR RegistroID > 4",
                                 "Delete all selected records?", {1, 6}, {2, 3, 4, 5}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// Ctrl+Del of one record and of a range, asked and answered, or not asked at all.
struct ConfirmCase {
    const char* name;
    int first;
    int last;
    bool confirm;
    const char* answer;    // the button clicked, "" when no question is expected
    const char* question;  // the text asked
    int fileRows;
};

class DeleteSelectedConfirmTest : public DeleteSelectedTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(DeleteSelectedConfirmTest, CtrlDel)
{
    const ConfirmCase& c = GetParam();
    grid.SetConfirmDelete(c.confirm);
    PickOnTheRowBar(c.first, c.last);
    ASSERT_EQ(grid.GridStatus(), grRowSelect);
    if (*c.answer != '\0')
        prompter.Answer(plat::ClickButton(c.answer));
    Press(plat::VK_DELETE, plat::ssCtrl);
    sim.KeyUp(&grid, plat::VK_CONTROL);
    plat::DispatchPendingMessages();
    if (*c.answer == '\0') {
        EXPECT_TRUE(prompter.Shown().empty());
    } else {
        ASSERT_EQ(prompter.Shown().size(), 1u);
        EXPECT_EQ(prompter.Last().Text(), c.question);
        EXPECT_EQ(prompter.Unanswered(), 0);
    }
    EXPECT_EQ(FileCount(), c.fileRows);
    const bool deleted = c.fileRows < 1000;
    EXPECT_EQ(FileCount("RegistroID BETWEEN " + std::to_string(c.first) + " AND " + std::to_string(c.last)),
              deleted ? 0 : c.last - c.first + 1);
    // Deleted, the selection is gone; kept, it stays as it was.
    EXPECT_EQ(grid.RecordSelection().HasSelection(), !deleted);
    EXPECT_FALSE(table.ControlsDisabled());
}

INSTANTIATE_TEST_SUITE_P(
    DeleteSelected, DeleteSelectedConfirmTest,
    ::testing::Values(ConfirmCase{"OneRecordConfirmed", 3, 3, true, "OK", "Delete record?", 999},
                      ConfirmCase{"OneRecordCancelled", 3, 3, true, "Cancel", "Delete record?", 1000},
                      ConfirmCase{"ARangeConfirmed", 2, 6, true, "OK", "Delete all selected records?", 995},
                      ConfirmCase{"ARangeCancelled", 2, 6, true, "Cancel", "Delete all selected records?", 1000},
                      ConfirmCase{"OneRecordWithoutAsking", 3, 3, false, "", "", 999},
                      ConfirmCase{"ARangeWithoutAsking", 2, 6, false, "", "", 995}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grid::testing
