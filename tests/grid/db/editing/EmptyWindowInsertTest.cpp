// Ins on a grid whose window shows no record (the table empty, or the filter hiding
// every record), under both record strategies: the new record's row is the first
// row, and what is typed into its current cell goes into an editor that takes the
// keys that edit its text, Shift+Home selecting what was typed and Backspace taking
// a character back, as on a record among others.
// Over a real SQLite file: Serie (Id, Nome, Valor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct EmptyWindowCase {
    const char* name;
    bool standard;
    int records;         // the table's records
    const char* filter;  // the records shown, all when empty
};

class EmptyWindowInsertTest : public ScrollDatasetScene, public ::testing::WithParamInterface<EmptyWindowCase> {
protected:
    void SetUp() override
    {
        const EmptyWindowCase& c = GetParam();
        MakeRecords(c.records);
        if (c.standard)
            grid.SetDatasetType(dstStandard);
        grid.SizeForRows(5);
        Bind(grid);
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        if (*c.filter != '\0') {
            table.SetFilter(c.filter);
            table.SetFiltered(true);
        }
        keys.Focus();
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
        ASSERT_EQ(grid.GridData().GetRecordCount(), 0) << "the window shows no record";
        keys.Press(plat::VK_INSERT);
        ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
        ASSERT_EQ(grid.Row(), 1);
    }
    // The text the current cell's editor holds.
    std::string Edited() { return plat::VarToStr(grid.CurrentCell().GetEditValue()); }
    GridKeyboard keys{grid, clock};
};

TEST_P(EmptyWindowInsertTest, ShiftHomeSelectsWhatWasTypedAndTypingReplacesIt)
{
    keys.Type("12");
    keys.Press(plat::VK_HOME, plat::ssShift);
    keys.Type("7");
    EXPECT_EQ(Edited(), "7");
}

TEST_P(EmptyWindowInsertTest, BackspaceTakesTheLastCharacterBack)
{
    keys.Type("12");
    keys.Press(plat::VK_BACK);
    keys.Type("3");
    EXPECT_EQ(Edited(), "13");
    keys.Press(plat::VK_TAB);
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 13) << "the cell left writes what the editor holds";
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, EmptyWindowInsertTest,
    ::testing::Values(EmptyWindowCase{"StandardEmptyTable", true, 0, ""},
                      EmptyWindowCase{"StandardAllFilteredOut", true, 3, "Id > 100"},
                      EmptyWindowCase{"CursorEmptyTable", false, 0, ""},
                      EmptyWindowCase{"CursorAllFilteredOut", false, 3, "Id > 100"}),
    [](const ::testing::TestParamInfo<EmptyWindowCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
