// A record left without its key, on a real SQLite file under both record
// strategies: a new record given only a name, or a record whose key a person
// deleted from its cell, is refused when its row is left. SQLite itself lets a
// text key hold nothing, and an integer key too unless it is declared exactly
// INTEGER (the rowid's alias, which SQLite fills), and such a record could never
// be named again; an integer key emptied gets the same message instead of the
// engine's. The
// message is answered, the record stays in edit, the current cell where it was
// and the file as it was; Esc takes the record back.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct EmptyKeyCase {
    const char* name;
    bool standard;
    bool textKey;   // Cod VARCHAR(10) PRIMARY KEY, else Id <integerType> PRIMARY KEY
    bool newRecord;  // Ins and a name typed, else the key of the second record deleted
    const char* integerType = "INTEGER";
};

class EmptyKeyTest : public ScrollDatasetScene, public ::testing::WithParamInterface<EmptyKeyCase> {
protected:
    void SetUp() override
    {
        const EmptyKeyCase& c = GetParam();
        file.Run(c.textKey ? "CREATE TABLE Serie (Cod VARCHAR(10) PRIMARY KEY, Nome TEXT(20), Valor REAL)"
                           : "CREATE TABLE Serie (Id " + std::string(c.integerType) +
                                 " PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        for (int i = 1; i <= 4; ++i)
            file.Run("INSERT INTO Serie VALUES (" + (c.textKey ? "'c" + std::to_string(i) + "'" : std::to_string(i)) +
                     ", 'N" + std::to_string(i) + "', " + std::to_string(i) + ")");
        if (c.standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), c.standard);
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        grid.SetAutoInsert(true);
        keyboard.Focus();
    }
    std::string FileRows()
    {
        return FileText(file.FileName(), "SELECT group_concat(ifnull(" + std::string(GetParam().textKey ? "Cod" : "Id") +
                                             ", '<null>') || '/' || Nome, ' ') FROM Serie");
    }
    GridKeyboard keyboard{grid, clock};
};

TEST_P(EmptyKeyTest, IsRefusedAndTheRecordStaysInEdit)
{
    const EmptyKeyCase& c = GetParam();
    const std::string before = FileRows();
    keyboard.Press(plat::VK_DOWN);
    if (c.newRecord) {
        keyboard.Press(plat::VK_INSERT);
        keyboard.Press(plat::VK_TAB);
        keyboard.Type("novo");
    } else {
        keyboard.Press(plat::VK_DELETE);  // the key the cell shows selected goes
    }
    const int col = grid.CurrentDataCol();
    const int row = grid.Row();
    prompter.Answer(plat::PressEnter());
    keyboard.Press(plat::VK_DOWN);

    ASSERT_EQ(prompter.Shown().size(), 1u) << "the refusal is shown";
    const std::string key = c.textKey ? "Serie.Cod" : "Serie.Id";
    EXPECT_NE(prompter.Last().Text().find("é necessário um valor para " + key), std::string::npos)
        << prompter.Last().Text();
    EXPECT_EQ(table.State(), c.newRecord ? plat::TDataSetState::dsInsert : plat::TDataSetState::dsEdit);
    EXPECT_EQ(grid.CurrentDataCol(), col);
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(FileRows(), before);

    keyboard.Press(plat::VK_ESCAPE);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "N2");
    EXPECT_EQ(FileRows(), before);
    EXPECT_EQ(prompter.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BoundEditing, EmptyKeyTest,
                         ::testing::Values(EmptyKeyCase{"StandardNewTextKey", true, true, true},
                                           EmptyKeyCase{"CursorNewTextKey", false, true, true},
                                           EmptyKeyCase{"StandardTextKeyDeleted", true, true, false},
                                           EmptyKeyCase{"CursorTextKeyDeleted", false, true, false},
                                           EmptyKeyCase{"StandardIntegerKeyDeleted", true, false, false},
                                           EmptyKeyCase{"CursorIntegerKeyDeleted", false, false, false},
                                           EmptyKeyCase{"StandardNewIntKey", true, false, true, "INT"},
                                           EmptyKeyCase{"CursorNewIntKey", false, false, true, "INT"},
                                           EmptyKeyCase{"StandardNewBigintKey", true, false, true, "BIGINT"},
                                           EmptyKeyCase{"CursorNewBigintKey", false, false, true, "BIGINT"}),
                         [](const ::testing::TestParamInfo<EmptyKeyCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
