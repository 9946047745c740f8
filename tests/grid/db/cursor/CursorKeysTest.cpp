// The movement keys over a table larger than the window, typed on two grids of the
// same size over the same SQLite table: one on the cursor-buffering strategy (the
// keys move its window) and one on the standard strategy (the keys move the
// dataset). After every key both stand on the same record, show the same window
// of records with the current one in the same row, and the cursor grid's dataset
// follows its current record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct KeyStep {
    const char* Name;
    std::uint16_t Vk;
    plat::TShiftState Shift;
};

class CursorKeys : public ScrollDatasetScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        MakeRecords(60);
        Bind(grid);
        BindStandard();
        ASSERT_FALSE(grid.IsStandardDataset());
        ASSERT_TRUE(standard.IsStandardDataset());
        // Editing (the editor shown) or browsing (row selection) variants.
        for (CursorGrid* g : {&grid, &standard}) {
            if (GetParam()) {
                g->SetGridMode(gmEdit);
                g->SetAlwaysShowEditor(true);
            } else {
                g->SetGridMode(gmBrowse);
                g->SetRowSelectMode(rsSingle);
            }
        }
    }
    void Press(CursorGrid& g, const KeyStep& key)
    {
        sim.Focus(&g);
        g.Invalidate();
        g.Update();
        sim.PressKey(&g, key.Vk, key.Shift);
        plat::DispatchPendingMessages();
    }
    plat::InputSimulator sim{&clock};
};

// Line keys and the ends: the same record, the same window, the same row.
TEST_P(CursorKeys, LineKeysAndEndsGiveBothStrategiesTheSameRecordAndWindow)
{
    std::vector<KeyStep> keys(12, KeyStep{"Down", plat::VK_DOWN, 0});
    for (const KeyStep& more : {KeyStep{"Up", plat::VK_UP, 0}, KeyStep{"Up", plat::VK_UP, 0},
                                KeyStep{"Up", plat::VK_UP, 0}, KeyStep{"C-End", plat::VK_END, plat::ssCtrl},
                                KeyStep{"Up", plat::VK_UP, 0}, KeyStep{"Down", plat::VK_DOWN, 0},
                                KeyStep{"C-Home", plat::VK_HOME, plat::ssCtrl}, KeyStep{"Down", plat::VK_DOWN, 0},
                                KeyStep{"C-Down", plat::VK_DOWN, plat::ssCtrl}, KeyStep{"C-Up", plat::VK_UP, plat::ssCtrl}})
        keys.push_back(more);
    std::string trail;
    for (const KeyStep& key : keys) {
        trail += std::string(" ") + key.Name;
        SCOPED_TRACE(trail);
        Press(grid, key);
        Press(standard, key);
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), other.FieldByName("Id")->AsInteger())
            << "the datasets' current records";
        EXPECT_EQ(Shown(grid, table), Shown(standard, other)) << "the windows on screen";
        EXPECT_EQ(grid.Row() - grid.TopRow(), standard.Row() - standard.TopRow()) << "the current row on screen";
        EXPECT_EQ(grid.GridData().BookmarkRow(table.Bookmark()), grid.Row())
            << "the cursor grid's dataset stands on its current record";
    }
}

// A page moves both grids' current record by a page; the cursor strategy turns its
// window by the page and keeps the current row where it stands on screen.
TEST_P(CursorKeys, PagesMoveTheSameRecordsAndTheCursorWindowTurnsByAPage)
{
    const KeyStep keys[] = {
        {"Down", plat::VK_DOWN, 0}, {"Down", plat::VK_DOWN, 0}, {"PgDn", plat::VK_NEXT, 0},
        {"PgDn", plat::VK_NEXT, 0}, {"Up", plat::VK_UP, 0},     {"PgUp", plat::VK_PRIOR, 0},
        {"PgUp", plat::VK_PRIOR, 0}, {"PgUp", plat::VK_PRIOR, 0},
    };
    std::string trail;
    for (const KeyStep& key : keys) {
        trail += std::string(" ") + key.Name;
        SCOPED_TRACE(trail);
        const int rowBefore = grid.Row();
        const int topIdBefore = Shown(grid, table).front();
        Press(grid, key);
        Press(standard, key);
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), other.FieldByName("Id")->AsInteger());
        EXPECT_EQ(grid.GridData().BookmarkRow(table.Bookmark()), grid.Row());
        if (key.Vk == plat::VK_NEXT || (key.Vk == plat::VK_PRIOR && topIdBefore > 10)) {
            EXPECT_EQ(grid.Row(), rowBefore);
            EXPECT_EQ(Shown(grid, table).front(), topIdBefore + (key.Vk == plat::VK_NEXT ? 10 : -10));
        }
    }
    // Back at the first records a page up goes to the first record.
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), 1);
    EXPECT_EQ(grid.Row(), 1);
}

INSTANTIATE_TEST_SUITE_P(EditingAndBrowsing, CursorKeys, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Editing" : "Browsing");
                         });

}  // namespace
}  // namespace grid::testing
