// Typing into a record inserted or appended from code while the editor stands on
// another record's cell, on a real SQLite file under both record strategies: the
// editor's text belongs to the record it was loaded for, so the new record's cell
// starts empty and the record posted holds exactly what was typed, whichever way
// the edit is left; the record the editor stood on keeps its own value.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"
#include "tests/grid/db/GridKeyboard.h"

namespace grid::testing {
namespace {

enum class NewRecord { Insert, Append };
enum class Leave { Down, Enter, Click };

struct InsertTypingCase {
    const char* name;
    bool standard;
    NewRecord how;
    Leave leave;
};

class InsertTypingTest : public ScrollDatasetScene, public ::testing::WithParamInterface<InsertTypingCase> {
protected:
    void SetUp() override
    {
        MakeRecords(5);  // records 1..5, "Ni", i * 1.5
        if (GetParam().standard)
            grid.SetDatasetType(dstStandard);
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), GetParam().standard);
        grid.SetGridMode(gmEdit);
        // Down from the last record moves nowhere rather than appending another.
        grid.SetAutoInsert(false);
        sim.Focus(&grid);
        Repaint();
    }
    void Repaint()
    {
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    void ClickCell(int dataCol, int dataRow)
    {
        Repaint();
        const plat::TRect cell = grid.CellRect(grid.DisplayColOf(dataCol), dataRow);
        sim.Click(&grid, cell.Left + 4, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
    }
    void Press(std::uint16_t vk)
    {
        Repaint();
        sim.PressKey(Target(), vk, 0);
        plat::DispatchPendingMessages();
    }
    // Keys come before the paint the new record asked for, as a quick typist's do.
    void Type(const std::string& text)
    {
        sim.Type(Target(), text);
        plat::DispatchPendingMessages();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    std::string FileText(const std::string& sql) { return grid::testing::FileText(file.FileName(), sql); }
    plat::InputSimulator sim{&clock};
};

TEST_P(InsertTypingTest, TheNewRecordHoldsOnlyWhatWasTyped)
{
    const InsertTypingCase& c = GetParam();
    ClickCell(1, 5);
    ASSERT_EQ(table.FieldByName("Id")->AsInteger(), 5);
    ASSERT_EQ(grid.CurrentDataCol(), 1);

    // The caller is the program, adding a record while the editor stands elsewhere.
    if (c.how == NewRecord::Insert)
        ASSERT_TRUE(grid.InsertRecord());
    else
        grid.AppendRecord();
    plat::DispatchPendingMessages();
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);

    Type("100");
    switch (c.leave) {
    case Leave::Down: Press(plat::VK_DOWN); break;
    case Leave::Enter: Press(plat::VK_RETURN); break;
    case Leave::Click: ClickCell(2, 1); break;
    }
    if (table.State() != plat::TDataSetState::dsBrowse)
        table.Post();  // Enter may only end the cell's edit: the record is posted all the same

    EXPECT_EQ(FileText("SELECT count(*) FROM Serie"), "6");
    EXPECT_EQ(FileText("SELECT Nome || '/' || Valor FROM Serie WHERE Id = 100"), "<null>")
        << "the record typed into is there, with its other fields empty";
    EXPECT_EQ(FileText("SELECT count(*) FROM Serie WHERE Id = 100"), "1");
    EXPECT_EQ(FileText("SELECT max(Id) FROM Serie"), "100") << "no Id made of the old text and the typing";
    EXPECT_EQ(FileText("SELECT Nome || '/' || Valor FROM Serie WHERE Id = 5"), "N5/7.5");
}

INSTANTIATE_TEST_SUITE_P(
    BoundEditing, InsertTypingTest,
    ::testing::Values(InsertTypingCase{"StandardInsertDown", true, NewRecord::Insert, Leave::Down},
                      InsertTypingCase{"StandardInsertEnter", true, NewRecord::Insert, Leave::Enter},
                      InsertTypingCase{"StandardInsertClick", true, NewRecord::Insert, Leave::Click},
                      InsertTypingCase{"StandardAppendDown", true, NewRecord::Append, Leave::Down},
                      InsertTypingCase{"StandardAppendEnter", true, NewRecord::Append, Leave::Enter},
                      InsertTypingCase{"StandardAppendClick", true, NewRecord::Append, Leave::Click},
                      InsertTypingCase{"CursorInsertDown", false, NewRecord::Insert, Leave::Down},
                      InsertTypingCase{"CursorInsertEnter", false, NewRecord::Insert, Leave::Enter},
                      InsertTypingCase{"CursorInsertClick", false, NewRecord::Insert, Leave::Click},
                      InsertTypingCase{"CursorAppendDown", false, NewRecord::Append, Leave::Down},
                      InsertTypingCase{"CursorAppendEnter", false, NewRecord::Append, Leave::Enter},
                      InsertTypingCase{"CursorAppendClick", false, NewRecord::Append, Leave::Click}),
    [](const ::testing::TestParamInfo<InsertTypingCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
