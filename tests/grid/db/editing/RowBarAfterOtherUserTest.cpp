// A person types a name into a record of the cursor strategy's grid and, before the
// row is left, another user adds or removes records through a connection of their
// own; then the person presses a row's bar. The press ends the edit (the record is
// posted) and the post reads the window again, which may put the records on other
// rows than the person saw. The press goes on to the record the row showed when it
// was pressed: that record becomes current and, where rows are selected, the one
// selected record, on whatever row it now stands, and the grid paints it so. A
// record pressed that another user deleted leaves the press, on its bar or on its
// cell, to the record now in its row, the window kept where the person saw it.
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "grid/db/selection/DBSelection.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/RecordWindowSupport.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

constexpr plat::TColor SelectionRed = 0x000000FF;

struct BarCase {
    const char* name;
    int edited;              // the record typed into
    const char* change;      // what the other user runs meanwhile
    int pressed;             // the window row whose bar is pressed
    int landsOn;             // the record current after the press
    plat::TShiftState shift = 0;
    TtsRowSelectMode mode = rsMulti;
};

class RowBarScene : public SpacedSerieScene {
protected:
    void SetUp() override
    {
        SpacedSerieScene::SetUp();
        grid.SetSelectionType(sltColor);
        grid.SetSelectionColor(SelectionRed);
        grid.SetRowSelectMode(rsMulti);
    }
    void TearDown() override
    {
        for (const std::uint16_t vk : {plat::VK_CONTROL, plat::VK_SHIFT})
            mouse.KeyUp(&grid, vk);
        plat::DispatchPendingMessages();
        SpacedSerieScene::TearDown();
    }
    // Down from the first record to record id, then Tab to its Nome, as a person goes.
    void GoToName(int id)
    {
        keys.Press(plat::VK_HOME, plat::ssCtrl);
        keys.Press(plat::VK_HOME, plat::ssCtrl);
        for (int guard = 0; guard < 30 && CurrentId() != id; ++guard)
            keys.Press(plat::VK_DOWN);
        keys.Press(plat::VK_TAB);
    }
    // A press and release on the bar of window row row, apart from any click before.
    void ClickBar(int row, plat::TShiftState shift)
    {
        grid.Invalidate();
        grid.Update();
        const plat::TRect cell = grid.CalcCellRect(0, row);
        clock.Advance(2000);
        mouse.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, plat::mbLeft, shift);
        plat::DispatchPendingMessages();
    }
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
    int RowId(int row)
    {
        const std::vector<int> window = Window();
        return row >= 1 && row <= static_cast<int>(window.size()) ? window[static_cast<std::size_t>(row - 1)] : -1;
    }
    // The records of the window the selection holds, and those painted selected.
    std::vector<int> SelectedInWindow()
    {
        std::vector<int> ids;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            if (grid.RecordSelection().IsSelected(plat::Variant(Data().GetRowBookmark(r))))
                ids.push_back(IdOfRow(r));
        return ids;
    }
    std::vector<int> PaintedSelected()
    {
        grid.Invalidate();
        grid.Update();
        const QImage image = grid.WindowImage().copy();
        std::vector<int> ids;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            if (CellPainted(grid, image, grid.DisplayColOf(1), r, qRgb(255, 0, 0)))
                ids.push_back(IdOfRow(r));
        return ids;
    }

    plat::InputSimulator mouse{&clock};
};

class RowBarAfterOtherUserTest : public RowBarScene, public ::testing::WithParamInterface<BarCase> {};

TEST_P(RowBarAfterOtherUserTest, ThePressGoesOnToTheRecordItsRowShowed)
{
    const BarCase& c = GetParam();
    grid.SetRowSelectMode(c.mode);
    GoToName(c.edited);
    ASSERT_EQ(CurrentId(), c.edited);
    keys.Type("Zeca");
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    file.Run(c.change);
    ASSERT_EQ(RowId(c.pressed), c.landsOn) << "the row pressed shows the record the test expects to land on";

    ClickBar(c.pressed, c.shift);

    EXPECT_EQ(FileText("SELECT group_concat(Id || ':' || Nome) FROM Serie WHERE Nome = 'Zeca'"),
              std::to_string(c.edited) + ":Zeca")
        << "the press posted the name into its own record";
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(CurrentId(), c.landsOn) << "the record pressed is the dataset's";
    EXPECT_EQ(RowId(grid.Row()), c.landsOn) << "the grid's current row shows it";
    const std::vector<int> selected = c.mode == rsNone ? std::vector<int>{} : std::vector<int>{c.landsOn};
    EXPECT_EQ(SelectedInWindow(), selected) << "the record pressed alone is selected";
    EXPECT_EQ(PaintedSelected(), selected) << "and painted selected";
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, RowBarAfterOtherUserTest,
    ::testing::Values(
        BarCase{"CurrentRowNobodyElse", 30, "SELECT 1", 3, 30},
        BarCase{"CurrentRowOneInsertedAbove", 30, "INSERT INTO Serie VALUES (25, 'Outro', 1)", 3, 30},
        BarCase{"CurrentRowTwoInsertedAbove", 30,
                "INSERT INTO Serie VALUES (15, 'Outro', 1); INSERT INTO Serie VALUES (25, 'Outro', 1)", 3, 30},
        BarCase{"CurrentRowOneDeletedAbove", 30, "DELETE FROM Serie WHERE Id = 20", 3, 30},
        BarCase{"CurrentRowCtrlOneInsertedAbove", 30, "INSERT INTO Serie VALUES (25, 'Outro', 1)", 3, 30,
                plat::ssCtrl},
        BarCase{"AnotherRowOneInsertedAbove", 10, "INSERT INTO Serie VALUES (15, 'Outro', 1)", 4, 40},
        BarCase{"AnotherRowPushedOutOfTheWindow", 10, "INSERT INTO Serie VALUES (15, 'Outro', 1)", 5, 50},
        BarCase{"AnotherRowCtrlOneInsertedAbove", 10, "INSERT INTO Serie VALUES (15, 'Outro', 1)", 4, 40,
                plat::ssCtrl},
        BarCase{"AnotherRowNoRowSelectionOneInsertedAbove", 10, "INSERT INTO Serie VALUES (15, 'Outro', 1)", 4, 40,
                0, rsNone}),
    [](const ::testing::TestParamInfo<BarCase>& param) { return std::string(param.param.name); });

// The record pressed is gone: another user deleted it. The press, on its bar or
// on its cell, leaves the row pressed to the record the window read again puts
// there, as a current record that went does, and the window stays where it was.
class GoneRecordPressTest : public RowBarScene, public ::testing::WithParamInterface<bool> {};

TEST_P(GoneRecordPressTest, APressOnARecordAnotherUserDeletedGoesToTheRecordNowInItsRow)
{
    const bool onBar = GetParam();
    TypeFirstName("Zeca");
    file.Run("DELETE FROM Serie WHERE Id = 30");
    ASSERT_EQ(Window(), (std::vector<int>{10, 20, 30, 40, 50}));
    if (onBar) {
        ClickBar(3, 0);
    } else {
        ClickName(3);
    }

    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 10"), "Zeca");
    EXPECT_EQ(Window(), (std::vector<int>{10, 20, 40, 50, 60}));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(CurrentId(), 40);
    EXPECT_EQ(SelectedInWindow(), onBar ? std::vector<int>{40} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(CursorStrategy, GoneRecordPressTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "OnTheBar" : "OnTheCell");
                         });

}  // namespace
}  // namespace grid::testing
