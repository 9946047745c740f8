// Esc over a record that Ins or Down past the last record began, typed into, on a
// real SQLite file under both record strategies: once the insert is cancelled the
// window shows the records it showed before, and the cell's editor shows the
// record that is current now, not the text of the record that went.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/incell/GridControlAdapter.h"
#include "platform/data/dataset/DataSet.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct EscCase {
    const char* name;
    bool standard;
    bool append;  // Down past the last record, else Ins on the third record
};

class EscNewRecordTest : public ScrollDatasetScene, public ::testing::WithParamInterface<EscCase> {
protected:
    void SetUp() override
    {
        MakeRecords(5);
        grid.SizeForRows(10);
        if (GetParam().standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), GetParam().standard);
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        grid.SetAutoInsert(true);
        keyboard.Focus();
    }
    // The names the window rows show, as painted.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 1; row <= grid.GridData().GetRecordCount(); ++row)
            names.push_back(plat::VarToStr(grid.GetCell(2, row)));
        return names;
    }
    GridKeyboard keyboard{grid, clock};
};

TEST_P(EscNewRecordTest, GivesTheWindowItsTextsBackAndTheEditorTheCurrentRecord)
{
    const EscCase& c = GetParam();
    keyboard.Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), 2);
    const int downs = c.append ? 5 : 2;
    for (int i = 0; i < downs; ++i)
        keyboard.Press(plat::VK_DOWN);
    if (!c.append)
        keyboard.Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    keyboard.Type("novo");
    for (int i = 0; i < 3 && table.State() != plat::TDataSetState::dsBrowse; ++i)
        keyboard.Press(plat::VK_ESCAPE);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse) << "Esc cancels the insert";

    const std::string current = table.FieldByName("Nome")->AsString();
    EXPECT_EQ(current, c.append ? "N5" : "N3");
    EXPECT_EQ(Names(), (std::vector<std::string>{"N1", "N2", "N3", "N4", "N5"}));
    ASSERT_NE(grid.ActiveControl(), nullptr);
    EXPECT_EQ(plat::VarToStr(grid.ActiveControl()->GetValue()), current) << "the editor shows the current record";
    EXPECT_EQ(plat::VarToStr(grid.GetCell(2, grid.Row())), current);

    // The cell left and come back to shows the same.
    keyboard.Press(plat::VK_TAB);
    keyboard.Press(plat::VK_TAB, plat::ssShift);
    EXPECT_EQ(plat::VarToStr(grid.ActiveControl()->GetValue()), current);
    EXPECT_EQ(FileText(file.FileName(), "SELECT count(*) FROM Serie"), "5");
}

INSTANTIATE_TEST_SUITE_P(BoundEditing, EscNewRecordTest,
                         ::testing::Values(EscCase{"StandardInserted", true, false},
                                           EscCase{"StandardAppended", true, true},
                                           EscCase{"CursorInserted", false, false},
                                           EscCase{"CursorAppended", false, true}),
                         [](const ::testing::TestParamInfo<EscCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
