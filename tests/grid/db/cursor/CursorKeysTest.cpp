// The movement keys over a table larger than the window, typed on two grids of the
// same size over the same SQLite table: one on the cursor-buffering strategy (the
// keys move its window) and one on the standard strategy (the keys move the
// dataset). After every key both stand on the same record, show the same window
// of records with the current one in the same row, and the cursor grid's dataset
// follows its current record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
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

// After the scroll bar moved the window (the standard strategy's bar moves the
// current record with it, the cursor strategy's leaves it behind, out of view), a
// key moves from the current record wherever it stands: both grids move it the
// same way from there, and it is shown afterwards.
struct BarMove {
    const char* Name;
    int Code;
    int Position;
};

TEST_P(CursorKeys, KeysAfterTheBarMoveFromTheCurrentRecord)
{
    const BarMove bars[] = {{"BarPageDown", plat::SB_PAGEDOWN, 0}, {"Thumb", plat::SB_THUMBPOSITION, 40}};
    const KeyStep keys[] = {{"Up", plat::VK_UP, 0},       {"Down", plat::VK_DOWN, 0},
                            {"Tab", plat::VK_TAB, 0},     {"PgUp", plat::VK_PRIOR, 0},
                            {"PgDn", plat::VK_NEXT, 0}};
    for (const BarMove& bar : bars) {
        for (const KeyStep& key : keys) {
            SCOPED_TRACE(std::string(bar.Name) + " then " + key.Name);
            struct Outcome {
                int Moved;   // records from the current record before the key
                int Col;     // the current column afterwards
            };
            std::vector<Outcome> outcomes;
            for (CursorGrid* g : {&grid, &standard}) {
                SCOPED_TRACE(g->Name());
                plat::TDataSet& data = g == &grid ? static_cast<plat::TDataSet&>(table) : other;
                // Each round starts on the third record of the first records, column 1.
                Press(*g, {"C-Home", plat::VK_HOME, plat::ssCtrl});
                Press(*g, {"Down", plat::VK_DOWN, 0});
                Press(*g, {"Down", plat::VK_DOWN, 0});
                ASSERT_EQ(data.FieldByName("Id")->AsInteger(), 3);
                sim.Focus(g);
                sim.Scroll(g, plat::SB_VERT, bar.Code, bar.Position);
                plat::DispatchPendingMessages();
                ASSERT_NE(Shown(*g, data).front(), 1) << "the bar moved the window";
                const int before = data.FieldByName("Id")->AsInteger();
                Press(*g, key);
                const int after = data.FieldByName("Id")->AsInteger();
                outcomes.push_back({after - before, g->Col()});
                EXPECT_EQ(g->GridData().BookmarkRow(data.Bookmark()), g->Row()) << "the dataset on the current record";
                EXPECT_GE(g->Row(), g->TopRow()) << "the current record is shown";
                EXPECT_LT(g->Row(), g->TopRow() + g->VisibleRowCount()) << "the current record is shown";
                int expected = before;
                switch (key.Vk) {
                case plat::VK_UP: expected = before - 1; break;
                case plat::VK_DOWN: expected = before + 1; break;
                case plat::VK_PRIOR: expected = std::max(1, before - 10); break;
                case plat::VK_NEXT: expected = std::min(60, before + 10); break;
                default: break;
                }
                EXPECT_EQ(after, expected) << "the key moves from the current record";
            }
            ASSERT_EQ(outcomes.size(), 2U);
            EXPECT_EQ(outcomes[0].Col, outcomes[1].Col) << "Tab moves the same under both strategies";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EditingAndBrowsing, CursorKeys, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Editing" : "Browsing");
                         });

}  // namespace
}  // namespace grid::testing
