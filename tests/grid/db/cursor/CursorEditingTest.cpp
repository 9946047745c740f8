// The bound grid's editing handlers under the cursor-buffering strategy, on a real
// SQLite file: an insert or append opens the placeholder row in the window and its
// end closes it, the window going to where a posted record stands; an edit whose
// post moves the record in the cursor's order takes the window with it.
#include <gtest/gtest.h>

#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class CursorEditing : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        MakeRecords(20);
        table.SetIndexFieldNames("Valor");
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmEdit);
    }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
};

TEST_F(CursorEditing, InsertOpensThePlaceholderAtTheCurrentRecordAndCancelClosesIt)
{
    grid.SetCurrentDataRow(plat::Variant(Mark(3)));
    ASSERT_EQ(CurrentId(), 3);
    ASSERT_TRUE(grid.InsertRecord());  // the caller is the program, which then cancels the record
    EXPECT_TRUE(Data().Inserting());
    EXPECT_EQ(Window(), (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid.GridData().GetCurrentRow(), 3) << "the new record is the current one";
    table.Cancel();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(Window(), Range(1, 10));
    EXPECT_EQ(Data().ExactCount(), 20);
}

TEST_F(CursorEditing, APostedInsertShowsAtItsPlaceInTheCursorsOrder)
{
    grid.SetCurrentDataRow(plat::Variant(Mark(3)));
    ASSERT_TRUE(grid.InsertRecord());  // the caller is the program, which then fills and posts the record
    table.FieldByName("Id")->SetAsInteger(100);
    table.FieldByName("Nome")->SetAsString("meio");
    table.FieldByName("Valor")->SetAsFloat(7.0);  // between records 4 (6.0) and 5 (7.5)
    table.Post();
    EXPECT_FALSE(Data().Inserting());
    const int row = Data().BookmarkRow(table.Bookmark());
    ASSERT_GT(row, 0);
    EXPECT_EQ(IdOfRow(row), 100);
    EXPECT_EQ(IdOfRow(row - 1), 4);
    EXPECT_EQ(IdOfRow(row + 1), 5);
    EXPECT_EQ(grid.GridData().GetCurrentRow(), row);
    EXPECT_EQ(Data().ExactCount(), 21);
}

TEST_F(CursorEditing, AnAppendedRecordIsTheLastRowUntilItsPostPlacesIt)
{
    grid.AppendRecord();  // the caller is the program, which then fills and posts the record
    ASSERT_TRUE(Data().Inserting());
    EXPECT_EQ(Window().back(), 0) << "the placeholder closes the window";
    EXPECT_EQ(grid.GridData().GetCurrentRow(), Data().GetRecordCount());
    table.FieldByName("Id")->SetAsInteger(200);
    table.FieldByName("Valor")->SetAsFloat(1000.0);
    table.Post();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(Window().back(), 200);
    EXPECT_EQ(grid.GridData().GetCurrentRow(), Data().GetRecordCount());
    EXPECT_EQ(Data().ExactCount(), 21);
}

TEST_F(CursorEditing, AnAppendCancelledAfterTypingLeavesNoRowBehind)
{
    grid.AppendRecord();  // the caller is the program, which then fills and posts the record
    table.FieldByName("Nome")->SetAsString("desistido");
    table.Cancel();
    EXPECT_FALSE(Data().Inserting());
    for (const int id : Window())
        EXPECT_NE(id, 0);
    EXPECT_EQ(Data().ExactCount(), 20);
}

// The post moves record 2 to the end of the order: the window follows it there.
TEST_F(CursorEditing, AnEditThatMovesTheRecordTakesTheWindowToIt)
{
    grid.SetCurrentDataRow(plat::Variant(Mark(2)));
    table.Edit();
    table.FieldByName("Valor")->SetAsFloat(999.0);
    table.Post();
    const int row = Data().BookmarkRow(table.Bookmark());
    ASSERT_GT(row, 0);
    EXPECT_EQ(IdOfRow(row), 2);
    EXPECT_EQ(grid.GridData().GetCurrentRow(), row);
    EXPECT_EQ(Window().back(), 2);
}

TEST_F(CursorEditing, AnEditInPlaceRereadsTheRowsValues)
{
    grid.SetCurrentDataRow(plat::Variant(Mark(4)));
    table.Edit();
    table.FieldByName("Nome")->SetAsString("renomeado");
    table.Post();
    EXPECT_EQ(Window(), Range(1, 10));
    const TtsActiveRowGuard guard(Data());
    Data().SetActiveRecord(4);
    EXPECT_NE(Data().FieldRecord(), nullptr);
    EXPECT_EQ(grid.FieldList().FindByName("Nome")->GetAsString(), "renomeado");
}

}  // namespace
}  // namespace grid::testing
