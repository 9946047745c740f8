// The empty insert row of gmEditInsert while the cursor-buffering strategy appends,
// on a real SQLite file: Down on the last record appends, and the insert row
// becomes the new record's row (the placeholder takes its place rather than
// showing above it); when the append ends, posted or cancelled, the empty insert
// row is back below the records. With fewer records than the window and with a
// full window at the end of the data.
#include <gtest/gtest.h>

#include "platform/data/DataSet.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

class ScrollDatasetEditInsert : public ScrollDatasetScene, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        MakeRecords(GetParam());
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmEditInsert);
        ASSERT_EQ(grid.InsertRowCount(), 1);
        Press(plat::VK_END, plat::ssCtrl);
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), GetParam());
        shown = std::min(GetParam(), 10);
        ASSERT_EQ(grid.RowCount(), 1 + shown + 1) << "the heading, the records and the insert row";
        Press(plat::VK_DOWN);
        ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert) << "Down on the last record appends";
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.Focus(&grid);
        grid.Invalidate();
        grid.Update();
        sim.PressKey(&grid, vk, shift);
        plat::DispatchPendingMessages();
    }

    int shown = 0;  // the records on screen before the append
    plat::InputSimulator sim{&clock};
};

}  // namespace

TEST_P(ScrollDatasetEditInsert, TheInsertRowIsTheAppendedRecordsRowUntilThePost)
{
    // The window keeps its rows: at the end of a full window the first record goes.
    const int rows = std::min(GetParam() + 1, 10);
    EXPECT_EQ(grid.InsertRowCount(), 0);
    EXPECT_EQ(grid.RowCount(), 1 + rows) << "no empty row below the new record's";
    EXPECT_EQ(Window().back(), 0) << "the new record's row closes the window";
    EXPECT_EQ(grid.Row(), rows);
    EXPECT_EQ(grid.GridData().GetCurrentRow(), rows);

    table.FieldByName("Id")->SetAsInteger(500);
    table.FieldByName("Nome")->SetAsString("novo");
    table.Post();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(grid.InsertRowCount(), 1) << "the insert row is back";
    EXPECT_EQ(grid.RowCount(), 1 + rows + 1);
    EXPECT_EQ(Window().back(), 500);
    EXPECT_EQ(Data().ExactCount(), GetParam() + 1);
}

TEST_P(ScrollDatasetEditInsert, ACancelledAppendGivesTheInsertRowBack)
{
    table.FieldByName("Nome")->SetAsString("desistido");
    table.Cancel();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(grid.InsertRowCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1 + shown + 1);
    EXPECT_EQ(Window(), Range(GetParam() - shown + 1, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, ScrollDatasetEditInsert, ::testing::Values(5, 30));

}  // namespace grid::testing
