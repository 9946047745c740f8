// Ctrl+Del deletes the selected records from the file, after asking unless
// ConfirmDelete is off; with nothing selected the key goes on; a deletion the
// database refuses is shown with the grid's name, the records not yet deleted
// stay in the file and the dataset's controls are enabled again.
#include <string>
#include <vector>

#include "RecordSelectionFixture.h"
#include "grid/db/DBSelection.h"

namespace grid::testing {

namespace {

class DeleteSelectedTest : public RecordSelectionScene {
public:
    DeleteSelectedTest() : RecordSelectionScene(1000) {}
    void SelectIds(int first, int last)
    {
        const TtsDatasetPosition saved = grid.SaveDatasetPosition();
        grid.RecordSelection().SetBookmarkRangeSelected(marks[static_cast<std::size_t>(first - 1)],
                                                        marks[static_cast<std::size_t>(last - 1)], true);
        grid.RestoreDatasetPosition(saved, true);
    }
};

TEST_F(DeleteSelectedTest, WithNothingSelectedTheKeyGoesOn)
{
    std::uint16_t key = plat::VK_DELETE;
    grid.KeyDownGrid(key, plat::ssCtrl);
    EXPECT_EQ(key, plat::VK_DELETE);
    EXPECT_EQ(FileCount(), 1000);
    EXPECT_TRUE(prompter.Shown().empty());
}

TEST_F(DeleteSelectedTest, DeleteSelectedRowsWhileBoundDeletesWithoutAsking)
{
    SelectIds(20, 29);
    grid.DeleteSelectedRows();
    EXPECT_TRUE(prompter.Shown().empty());
    EXPECT_EQ(FileCount(), 990);
    EXPECT_EQ(FileCount("RegistroID BETWEEN 20 AND 29"), 0);
}

// The database refuses the deletion of record 15 (a trigger); the records after
// it went first, those before it stay.
TEST_F(DeleteSelectedTest, ADeletionTheDatabaseRefusesStopsWithTheGridsName)
{
    Exec("CREATE TRIGGER Guarda BEFORE DELETE ON Chuvas WHEN old.RegistroID = 15 "
         "BEGIN SELECT RAISE(ABORT, 'registro protegido'); END;");
    grid.SetConfirmDelete(false);
    SelectIds(10, 20);
    std::string message = "no error";
    try {
        grid.DeleteRecords();
    } catch (const plat::Exception& error) {
        message = error.Message();
    }
    EXPECT_EQ(message.rfind("dbgChuvas: ", 0), 0u) << message;
    EXPECT_NE(message.find("registro protegido"), std::string::npos) << message;
    EXPECT_EQ(FileCount("RegistroID BETWEEN 16 AND 20"), 0);
    EXPECT_EQ(FileCount("RegistroID BETWEEN 10 AND 15"), 6);
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
}

}  // namespace

}  // namespace grid::testing
