// The cursor-buffering strategy as its callers meet it on a real SQLite file: a
// post after another connection inserted a record inside the window keeps the
// posted record in its row; a bookmark that names no record is refused by both
// strategies without moving anything; and the current cell's InsertRow brings the
// column into view before the record is appended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "grid/db/editing/DBCurrentCell.h"
#include "grid/db/strategy/GridData.h"
#include "platform/data/dataset/DataSet.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class ScrollDatasetOtherConnection : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        // Ids 10, 20, ..., 300, so that another connection can insert between two.
        file.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        file.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 30) "
                 "INSERT INTO Serie SELECT 10 * i, 'N' || (10 * i), i * 1.5 FROM k");
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        keyboard.Focus();
    }
    // Goes to the name of the record on row 10 (Id 100) by the keys and types text over it.
    void TypeIntoRow10(const std::string& text)
    {
        keyboard.Press(plat::VK_TAB);
        for (int i = 0; i < 9; ++i)
            keyboard.Press(plat::VK_DOWN);
        ASSERT_EQ(grid.CurrentDataRow(), 10);
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 100);
        keyboard.Type(text);
    }
    GridKeyboard keyboard{grid, clock};
};

// Posted on row 10 after a record came in on row 5: the window is read again from
// the posted record, which keeps its row, and the new record shows above it.
TEST_F(ScrollDatasetOtherConnection, APostedRecordKeepsItsRowAfterAnInsertInsideTheWindow)
{
    TypeIntoRow10("novo");
    ASSERT_FALSE(HasFatalFailure());
    file.Run("INSERT INTO Serie VALUES (45, 'N45', 0)");
    table.Post();
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Nome FROM Serie WHERE Id = 100"), "novo");
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 100);
    EXPECT_EQ(grid.CurrentDataRow(), 10) << "the posted record keeps its row";
    EXPECT_EQ(Window(), (std::vector<int>{20, 30, 40, 45, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(Shown(grid, table).back(), 100);
    keyboard.Press(plat::VK_UP);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 90) << "the records around it are where they show";
}

// Posted on row 10 after another connection put a record just before it, just
// after it or before the whole window: the record keeps its row and the window is
// read again up to it; a record inserted beside it is no move of its own.
struct InsertedBesideCase {
    int inserted;
    std::vector<int> window;
};

class ScrollDatasetInsertedBeside : public ScrollDatasetOtherConnection,
                                    public ::testing::WithParamInterface<InsertedBesideCase> {};

TEST_P(ScrollDatasetInsertedBeside, APostedRecordKeepsItsRowWhateverComesInBesideIt)
{
    TypeIntoRow10("novo");
    ASSERT_FALSE(HasFatalFailure());
    file.Run("INSERT INTO Serie VALUES (" + std::to_string(GetParam().inserted) + ", 'N', 0)");
    table.Post();
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Nome FROM Serie WHERE Id = 100"), "novo");
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 100);
    EXPECT_EQ(grid.CurrentDataRow(), 10) << "the posted record keeps its row";
    EXPECT_EQ(Shown(grid, table), GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(JustBeforeJustAfterAndAboveTheWindow, ScrollDatasetInsertedBeside,
                         ::testing::Values(InsertedBesideCase{95, {20, 30, 40, 50, 60, 70, 80, 90, 95, 100}},
                                           InsertedBesideCase{105, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                                           InsertedBesideCase{5, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}}));

// A refresh of the grid after another connection changed the table shows the table
// as it is now, in every row: the current record's own values as well, which the
// dataset had read before the change, the record put in and without the one taken out.
TEST_F(ScrollDatasetOtherConnection, ARefreshShowsWhatAnotherConnectionChangedTheCurrentRecordIncluded)
{
    keyboard.Press(plat::VK_DOWN);
    keyboard.Press(plat::VK_DOWN);
    ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 30);
    file.Run("UPDATE Serie SET Nome = 'mudado' WHERE Id = 30");
    file.Run("INSERT INTO Serie VALUES (15, 'N15', 0)");
    file.Run("DELETE FROM Serie WHERE Id = 50");
    grid.Refresh(false);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 30);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "mudado");
    std::vector<std::string> names;
    for (int r = 1; r <= 6; ++r) {
        const TtsActiveRowGuard guard(grid.GridData());
        grid.GridData().SetActiveRecord(r);
        names.push_back(table.FieldByName("Nome")->AsString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"N10", "N15", "N20", "mudado", "N40", "N60"}));
}

// A record appended through the grid and a record before it, selected together and
// deleted: both leave the file and nothing is reported, also though the first one
// deleted no longer has a place among the selected records still to go.
TEST_F(ScrollDatasetOtherConnection, ARangeWithARecordAppendedThroughTheGridIsDeletedWhole)
{
    keyboard.Press(plat::VK_END, plat::ssCtrl);
    keyboard.Press(plat::VK_END, plat::ssCtrl);
    keyboard.Press(plat::VK_DOWN);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    keyboard.Type("7");
    keyboard.Press(plat::VK_UP);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    ASSERT_EQ(FileText(file.FileName(), "SELECT COUNT(*) FROM Serie WHERE Valor = 7"), "1");
    ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 300);
    const std::string first = table.Bookmark();
    std::string last;
    grid.GridData().GetNextBookmark(first, last);
    grid.RecordSelection().SetBookmarkRangeSelected(first, last, true);
    grid.SetConfirmDelete(false);
    std::string message = "no error";
    try {
        grid.DeleteRecords();
    } catch (const plat::Exception& error) {
        message = error.Message();
    }
    EXPECT_EQ(message, "no error");
    EXPECT_EQ(FileText(file.FileName(), "SELECT COUNT(*) FROM Serie WHERE Id = 300 OR Valor = 7"), "0");
    EXPECT_EQ(FileText(file.FileName(), "SELECT COUNT(*) FROM Serie"), "29");
}

// GotoBookmarkTop answers whether the bookmark named a record; one that names none
// leaves the window, the top row and the current record where they were.
struct NoRecordCase {
    const char* name;
    bool standard;
};

class ScrollDatasetGotoTop : public ScrollDatasetScene, public ::testing::WithParamInterface<NoRecordCase> {
protected:
    void SetUp() override
    {
        MakeRecords(40);
        if (GetParam().standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), GetParam().standard);
    }
};

TEST_P(ScrollDatasetGotoTop, RefusesABookmarkOfNoRecord)
{
    const std::string deleted = Mark(30);
    ASSERT_FALSE(deleted.empty());
    table.SetBookmark(deleted);
    table.Delete();
    table.SetBookmark(Mark(12));
    grid.Invalidate();
    grid.Update();
    const std::vector<int> window = Shown(grid, table);
    const int row = grid.Row();
    const std::string gone[] = {deleted, std::string(8, '\x7f'), "abc"};
    for (const std::string& bookmark : gone) {
        EXPECT_FALSE(grid.GridData().GotoBookmarkTop(bookmark));
        EXPECT_EQ(Shown(grid, table), window);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 12);
    }
    EXPECT_TRUE(grid.GridData().GotoBookmarkTop(Mark(20)));
    EXPECT_EQ(grid.GridData().BookmarkRow(Mark(20)), 1);
}

INSTANTIATE_TEST_SUITE_P(BothStrategies, ScrollDatasetGotoTop,
                         ::testing::Values(NoRecordCase{"Cursor", false}, NoRecordCase{"Standard", true}),
                         [](const ::testing::TestParamInfo<NoRecordCase>& param) { return std::string(param.param.name); });

// InsertRow from code in gmEditInsert, with the grid scrolled right past the
// column: the column comes into view, the record is appended, and its cell is the
// current one.
class ScrollDatasetInsertRow : public ScrollDatasetScene {};

TEST_F(ScrollDatasetInsertRow, BringsTheColumnIntoViewThenAppends)
{
    MakeRecords(5);
    grid.SetGridScrollBars(ssBoth);
    grid.SetWidth(180);
    Bind(grid);
    grid.SetGridMode(gmEditInsert);
    grid.SetFieldState(fsCustomized);
    for (int c = 1; c <= grid.Cols(); ++c)
        grid.DBCol(c)->SetWidth(90);
    grid.Invalidate();
    grid.Update();
    grid.SetViewLeftCol(3);
    ASSERT_EQ(grid.LeftCol(), 3);
    dynamic_cast<TtsDBCurrentCell&>(grid.CurrentCell()).InsertRow(1);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsInsert);
    EXPECT_EQ(grid.LeftCol(), 1) << "the column is shown";
    EXPECT_EQ(grid.CurrentDataCol(), 1);
    EXPECT_GE(grid.Row(), grid.TopRow());
    EXPECT_TRUE(grid.GridData().GetRowBookmark(grid.Row()).empty()) << "the current cell is in the new record";
}

// Ins over an empty table opens the new record's row, the current one, and what
// is typed there is the new record when it is posted.
TEST_F(ScrollDatasetInsertRow, InsOverAnEmptyTableOpensTheNewRecordsRow)
{
    MakeRecords(0);
    Bind(grid);
    grid.SetGridMode(gmEdit);
    grid.SetAlwaysShowEditor(true);
    GridKeyboard keyboard{grid, clock};
    keyboard.Focus();
    keyboard.Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    EXPECT_EQ(grid.GridData().GetRecordCount(), 1);
    EXPECT_EQ(grid.Row(), 1);
    keyboard.Press(plat::VK_TAB);
    keyboard.Type("novo");
    keyboard.Press(plat::VK_TAB);
    table.Post();
    EXPECT_EQ(FileText(file.FileName(), "SELECT Nome FROM Serie"), "novo");
    EXPECT_EQ(grid.GridData().GetRecordCount(), 1);
}

}  // namespace
}  // namespace grid::testing
