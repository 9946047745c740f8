// Typing into the record that Down past the last record appends, on a real SQLite
// file under both record strategies: the new row's cell starts empty whatever the
// record above it holds, so the record posted holds exactly what was typed, and Up
// from it lands on the record just above. The file gives the new record its key
// (an INTEGER PRIMARY KEY left empty), and the dataset must find it by that key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/data/dataset/DataSet.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct AppendTypingCase {
    const char* name;
    bool standard;
    bool editorShown;     // the editor always shown, or opened by the typing
    bool postFirst;       // the dataset posts before Up, or Up's leaving the row posts
    int windowRows;       // 10 holds every record; 3 scrolls when the new record comes
    int dataCol;          // 2 is Nome, 3 is Valor
    const char* typed;    // typed into the fresh cell, no selection first
    const char* posted;   // the column's value in the file afterwards
};

class AppendTypingTest : public ScrollDatasetScene, public ::testing::WithParamInterface<AppendTypingCase> {
protected:
    void SetUp() override
    {
        MakeRecords(5);  // the last record is 5, "N5", 7.5
        grid.SizeForRows(GetParam().windowRows);
        if (GetParam().standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), GetParam().standard);
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(GetParam().editorShown);
        grid.SetAutoInsert(true);
        keyboard.Focus();
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0) { keyboard.Press(vk, shift); }
    void Type(const std::string& text) { keyboard.Type(text); }
    std::string FileText(const std::string& sql) { return grid::testing::FileText(file.FileName(), sql); }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
    GridKeyboard keyboard{grid, clock};
};

TEST_P(AppendTypingTest, TheNewCellStartsEmptyAndUpLandsOnTheRecordAbove)
{
    const AppendTypingCase& c = GetParam();
    while (grid.CurrentDataCol() < c.dataCol)
        Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), c.dataCol);
    for (int i = 0; i < 4; ++i)
        Press(plat::VK_DOWN);
    ASSERT_EQ(CurrentId(), 5);

    // The new record's row is the window's last when the window scrolls for it.
    const int newRow = std::min(6, c.windowRows);
    Press(plat::VK_DOWN);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert) << "Down past the last record appends";
    EXPECT_EQ(grid.CurrentDataRow(), newRow);
    Type(c.typed);
    if (c.postFirst) {
        // A post asked of the dataset itself, as a navigator's button asks it.
        table.Post();
        ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
        EXPECT_EQ(CurrentId(), 6) << "the posted record, its key given by the file, stays the current one";
        EXPECT_EQ(grid.CurrentDataRow(), newRow);
    }
    Press(plat::VK_UP);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(CurrentId(), 5) << "Up lands on the record just above";
    EXPECT_EQ(grid.CurrentDataRow(), newRow - 1);
    const std::string column = c.dataCol == 2 ? "Nome" : "Valor";
    EXPECT_EQ(FileText("SELECT " + column + " FROM Serie WHERE Id = 6"), c.posted);
    EXPECT_EQ(FileText("SELECT " + column + " FROM Serie WHERE Id = 5"), c.dataCol == 2 ? "N5" : "7.5");
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie"), "6");
}

// After the dataset posts the new record, the next cell typed into belongs to that
// record: it starts from the record's own value, not from the record above it.
class AppendNextCellTest : public AppendTypingTest {};

TEST_P(AppendNextCellTest, TheNextCellOfThePostedRecordStartsFromItsOwnValue)
{
    const AppendTypingCase& c = GetParam();
    while (grid.CurrentDataCol() < c.dataCol)
        Press(plat::VK_TAB);
    for (int i = 0; i < 5; ++i)
        Press(plat::VK_DOWN);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    Type(c.typed);
    table.Post();
    ASSERT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), 3);
    Type("500");
    Press(plat::VK_UP);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(FileText("SELECT Nome || '/' || Valor FROM Serie WHERE Id = 6"), std::string(c.typed) + "/500.0");
    EXPECT_EQ(FileText("SELECT Nome || '/' || Valor FROM Serie WHERE Id = 5"), "N5/7.5");
    EXPECT_EQ(CurrentId(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    BoundEditing, AppendNextCellTest,
    ::testing::Values(AppendTypingCase{"Standard", true, true, true, 10, 2, "novo", "novo"},
                      AppendTypingCase{"Cursor", false, true, true, 10, 2, "novo", "novo"},
                      AppendTypingCase{"CursorScrolled", false, true, true, 3, 2, "novo", "novo"}),
    [](const ::testing::TestParamInfo<AppendTypingCase>& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BoundEditing, AppendTypingTest,
    ::testing::Values(AppendTypingCase{"StandardNumberPosted", true, true, true, 10, 3, "500", "500.0"},
                      AppendTypingCase{"StandardNumberUp", true, true, false, 10, 3, "500", "500.0"},
                      AppendTypingCase{"StandardTextPosted", true, true, true, 10, 2, "novo", "novo"},
                      AppendTypingCase{"StandardNumberTypedOpen", true, false, true, 10, 3, "500", "500.0"},
                      AppendTypingCase{"CursorNumberPosted", false, true, true, 10, 3, "500", "500.0"},
                      AppendTypingCase{"CursorNumberUp", false, true, false, 10, 3, "500", "500.0"},
                      AppendTypingCase{"CursorTextPosted", false, true, true, 10, 2, "novo", "novo"},
                      AppendTypingCase{"CursorTextTypedOpen", false, false, true, 10, 2, "novo", "novo"},
                      AppendTypingCase{"StandardNumberScrolled", true, true, true, 3, 3, "500", "500.0"},
                      AppendTypingCase{"StandardNumberScrolledUp", true, true, false, 3, 3, "500", "500.0"},
                      AppendTypingCase{"CursorNumberScrolled", false, true, true, 3, 3, "500", "500.0"},
                      AppendTypingCase{"CursorNumberScrolledUp", false, true, false, 3, 3, "500", "500.0"}),
    [](const ::testing::TestParamInfo<AppendTypingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
