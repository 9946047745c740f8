// The empty insert row of gmEditInsert while the cursor-buffering strategy appends,
// on a real SQLite file: Down on the last record appends, and the insert row
// becomes the new record's row (the placeholder takes its place rather than
// showing above it); when the append ends, posted or cancelled, the empty insert
// row is back below the records. With fewer records than the window and with a
// full window at the end of the data, with whole rows and with a half-shown last
// row. Seen from the screen, the insert row is turned into the new record's row:
// every whole row shows what it showed before, the new record where the insert
// row was (as the standard strategy's append shows it), and the window is again as
// many rows as the grid shows once the append ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct TEditInsertCase {
    int records;
    bool halfRow;  // the grid's last row shows half: the window counts it, the whole rows do not
};

void PrintTo(const TEditInsertCase& c, std::ostream* os)
{
    *os << c.records << (c.halfRow ? " records, half a row" : " records, whole rows");
}

class ScrollDatasetEditInsert : public ScrollDatasetScene, public ::testing::WithParamInterface<TEditInsertCase> {
protected:
    void SetUp() override
    {
        MakeRecords(records);
        if (GetParam().halfRow)
            grid.SetClientHeight(grid.ClientHeight() - grid.DefaultRowHeight() / 2);
        Bind(grid);
        ASSERT_FALSE(grid.IsStandardDataset());
        grid.SetGridMode(gmEditInsert);
        ASSERT_EQ(grid.InsertRowCount(), 1);
        Press(plat::VK_END, plat::ssCtrl);
        ASSERT_EQ(table.FieldByName("Id")->AsInteger(), records);
        shown = std::min(records, 10);
        ASSERT_EQ(grid.RowCount(), 1 + shown + 1) << "the heading, the records and the insert row";
        before = Displayed();
        Press(plat::VK_DOWN);
        ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert) << "Down on the last record appends";
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0) { Press(grid, vk, shift); }
    void Press(CursorGrid& g, std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.Focus(&g);
        g.Invalidate();
        g.Update();
        sim.PressKey(&g, vk, shift);
        plat::DispatchPendingMessages();
    }

    // What a grid's whole rows show from its top row: a record's Id, 0 for the new
    // record's row, -1 for the empty insert row.
    static std::vector<int> Displayed(CursorGrid& g, plat::TDataSet& data)
    {
        std::vector<int> ids;
        const int field = data.FieldByName("Id")->Index();
        for (int r = g.TopRow(); r < g.TopRow() + g.VisibleRowCount(); ++r) {
            if (r > g.GridData().GetRecordCount()) {
                if (g.IsInsertRow(r))
                    ids.push_back(-1);
                continue;
            }
            const std::string mark = g.GridData().GetRowBookmark(r);
            int id = 0;
            for (int p = 0; p < data.RecordCount() && !mark.empty(); ++p) {
                data.SetActiveBuffer(p);
                const bool same = data.Bookmark() == mark;
                data.SetActiveBuffer(-1);
                if (same)
                    id = data.ValueAt(p, field).AsInteger();
            }
            ids.push_back(id);
        }
        return ids;
    }
    std::vector<int> Displayed() { return Displayed(grid, table); }

    const int records = GetParam().records;
    int shown = 0;  // the records on screen before the append
    std::vector<int> before;
    plat::InputSimulator sim{&clock};
};

}  // namespace

TEST_P(ScrollDatasetEditInsert, TheInsertRowIsTheAppendedRecordsRowUntilThePost)
{
    // Seen on screen the insert row turns into the new record's row: an insert row
    // in view is taken where it stands, one below the view comes in as an append
    // scrolls the standard strategy's window, by one row at the bottom.
    std::vector<int> expected = before;
    std::replace(expected.begin(), expected.end(), -1, 0);
    if (std::count(expected.begin(), expected.end(), 0) == 0) {
        expected.erase(expected.begin());
        expected.push_back(0);
    }
    EXPECT_EQ(Displayed(), expected);
    standard.SetClientHeight(grid.ClientHeight());
    BindStandard();
    standard.SetAutoInsert(true);
    Press(standard, plat::VK_END, plat::ssCtrl);
    Press(standard, plat::VK_DOWN);
    ASSERT_EQ(other.State(), plat::TDataSetState::dsInsert);
    std::vector<int> byStandard = Displayed(standard, other);
    // The standard strategy has no insert row: its rows end with the new record.
    EXPECT_EQ(std::vector<int>(expected.end() - static_cast<std::ptrdiff_t>(byStandard.size()), expected.end()),
              byStandard);
    other.Cancel();
    standard.SetDataSourceProp(nullptr);

    // The window keeps its rows: at the end of a full window the first record goes.
    const int rows = std::min(records + 1, 10);
    table.FieldByName("Id")->SetAsInteger(500);
    table.FieldByName("Nome")->SetAsString("novo");
    table.Post();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(grid.InsertRowCount(), 1) << "the insert row is back";
    EXPECT_EQ(grid.RowCount(), 1 + rows + 1);
    EXPECT_EQ(Window().back(), 500);
    EXPECT_EQ(Data().ExactCount(), records + 1);
    EXPECT_EQ(Data().WindowSize(), grid.VisibleDataRows());
    // The rows end with the posted record, the insert row below it: on screen
    // while there is room, else just below, as the end of the data showed it before.
    std::vector<int> after = expected;
    std::replace(after.begin(), after.end(), 0, 500);
    if (static_cast<int>(after.size()) < grid.VisibleRowCount())
        after.push_back(-1);
    EXPECT_EQ(Displayed(), after);
}

TEST_P(ScrollDatasetEditInsert, ACancelledAppendGivesTheInsertRowBack)
{
    table.FieldByName("Nome")->SetAsString("desistido");
    table.Cancel();
    EXPECT_FALSE(Data().Inserting());
    EXPECT_EQ(grid.InsertRowCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1 + shown + 1);
    EXPECT_EQ(Window(), Range(records - shown + 1, records));
    EXPECT_EQ(Data().WindowSize(), grid.VisibleDataRows());
    EXPECT_EQ(Displayed(), before);
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, ScrollDatasetEditInsert,
                         ::testing::Values(TEditInsertCase{5, false}, TEditInsertCase{30, false},
                                           TEditInsertCase{5, true}, TEditInsertCase{30, true}),
                         [](const ::testing::TestParamInfo<TEditInsertCase>& test) {
                             return std::to_string(test.param.records) + (test.param.halfRow ? "HalfRow" : "Whole");
                         });

}  // namespace grid::testing
