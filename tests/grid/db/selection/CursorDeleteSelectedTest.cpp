// Ctrl+Del of a run of records selected on the row bar, in a grid on the
// cursor-buffering strategy over a real SQLite file: each deletion renumbers the
// engine's keyset, so by the time the dataset's controls are enabled again the
// window rows of the deleted records hold bookmarks the cursor no longer knows.
// The grid reads its window again from the records that stayed, and stands on one
// of them; the program goes on.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "grid/db/selection/DBSelection.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

namespace {

struct RangeCase {
    const char* name;
    int records;  // in the table, ten rows shown
    int first;    // the window rows clicked, then Shift-clicked
    int last;
};

class CursorDeleteSelectedTest : public ScrollDatasetScene, public ::testing::WithParamInterface<RangeCase> {
protected:
    // A click on the row bar of window row row, the shift keys given held around it.
    void Click(int row, plat::TShiftState shift = 0)
    {
        const plat::TRect cell = grid.CalcCellRect(0, row);
        sim.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2, plat::mbLeft, shift);
        for (const auto& [flag, vk] :
             {std::pair{plat::ssShift, plat::VK_SHIFT}, std::pair{plat::ssCtrl, plat::VK_CONTROL}})
            if (shift & flag)
                sim.KeyUp(&grid, vk);
        plat::DispatchPendingMessages();
    }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    // The Ids of the table's records as the file holds them now.
    std::vector<int> FileIds()
    {
        std::vector<int> ids;
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open_v2(file.FileName().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT Id FROM Serie ORDER BY Id", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                ids.push_back(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return ids;
    }

    plat::InputSimulator sim{&clock};
};

TEST_P(CursorDeleteSelectedTest, CtrlDelOfARangeLeavesTheGridOnRecordsThatStayed)
{
    const RangeCase& c = GetParam();
    MakeRecords(c.records);
    grid.SetRowSelectMode(rsMulti);
    grid.SetConfirmDelete(false);
    table.SetIndexFieldNames("Valor;Id");
    Bind(grid);
    sim.Focus(&grid);
    Paint();
    // Two records given the largest values go to the end of the order: each post
    // renumbers the engine's keyset.
    for (const double value : {1000.0, 2000.0}) {
        table.First();
        table.Edit();
        table.FieldByName("Valor")->SetAsFloat(value);
        table.Post();
        Paint();
    }
    Click(c.first);
    Click(c.last, plat::ssShift);
    ASSERT_EQ(grid.GridStatus(), grRowSelect);
    // The order the grid shows: 3, 4, ..., then 1 and 2; the rows clicked name its places.
    std::vector<int> order;
    for (int id = 3; id <= c.records; ++id)
        order.push_back(id);
    order.push_back(1);
    order.push_back(2);
    // The window follows the records the posts moved: the rows clicked name what it shows.
    const std::vector<int> before = Window();
    ASSERT_GE(static_cast<int>(before.size()), c.last);
    std::vector<int> kept;
    for (const int id : order)
        if (std::find(before.begin() + (c.first - 1), before.begin() + c.last, id) == before.begin() + c.last)
            kept.push_back(id);

    std::string error;
    try {
        sim.PressKey(&grid, plat::VK_DELETE, plat::ssCtrl);
        sim.KeyUp(&grid, plat::VK_CONTROL);
        plat::DispatchPendingMessages();
    } catch (const std::exception& e) {
        error = e.what();
    }
    EXPECT_EQ(error, "");

    std::vector<int> keptIds = kept;
    std::sort(keptIds.begin(), keptIds.end());
    EXPECT_EQ(FileIds(), keptIds);
    EXPECT_FALSE(table.ControlsDisabled());
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
    // The window is a run of the records that stayed, in the table's order, as
    // full as there are records; the current record is one of them.
    const std::vector<int> window = Window();
    ASSERT_EQ(window.size(), std::min<std::size_t>(10, kept.size()));
    const auto from = std::find(kept.begin(), kept.end(), window.front());
    ASSERT_LE(from + static_cast<std::ptrdiff_t>(window.size()), kept.end()) << "window starts at " << window.front();
    EXPECT_EQ(window, std::vector<int>(from, from + static_cast<std::ptrdiff_t>(window.size())));
    ASSERT_FALSE(table.Eof() && table.Bof());
    const int current = table.FieldByName("Id")->AsInteger();
    EXPECT_NE(std::find(window.begin(), window.end(), current), window.end()) << "current record " << current;
    EXPECT_EQ(plat::VarToStr(grid.GetCurrentDataRow()), table.Bookmark());
    // The grid goes on: Down moves to the next record that stayed.
    sim.PressKey(&grid, plat::VK_DOWN);
    plat::DispatchPendingMessages();
    const auto at = std::find(kept.begin(), kept.end(), current);
    if (at + 1 != kept.end())
        EXPECT_EQ(table.FieldByName("Id")->AsInteger(), *(at + 1));
}

INSTANTIATE_TEST_SUITE_P(CursorDeleteSelected, CursorDeleteSelectedTest,
                         ::testing::Values(RangeCase{"TheTopRows", 8, 1, 3}, RangeCase{"RowsInTheMiddle", 8, 3, 6},
                                           RangeCase{"TheLastRows", 8, 6, 8},
                                           RangeCase{"TheTopRowsOfALongerTable", 30, 1, 4}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grid::testing
