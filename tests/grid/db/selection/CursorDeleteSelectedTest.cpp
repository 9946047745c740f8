// Ctrl+Del of a run of records selected on the row bar, in a grid on the
// cursor-buffering strategy over a real SQLite file: each deletion renumbers the
// engine's keyset, so by the time the dataset's controls are enabled again the
// window rows of the deleted records hold bookmarks the cursor no longer knows.
// The grid reads its window again from the records that stayed, and stands on one
// of them; the program goes on. And a selection the program's filter cut deletes
// the selected records the grid shows, never one the filter hides.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "grid/db/selection/DBSelection.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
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

// Clicks on the row bar and the file as it stands, for the cases below.
class CursorRowBarScene : public ScrollDatasetScene {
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

    // Ctrl+Del pressed; what it raised, "" when nothing.
    std::string PressCtrlDel()
    {
        try {
            sim.PressKey(&grid, plat::VK_DELETE, plat::ssCtrl);
            sim.KeyUp(&grid, plat::VK_CONTROL);
            plat::DispatchPendingMessages();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    plat::InputSimulator sim{&clock};
};

class CursorDeleteSelectedTest : public CursorRowBarScene, public ::testing::WithParamInterface<RangeCase> {};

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

    EXPECT_EQ(PressCtrlDel(), "");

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


// Records 2 to 5 of eight picked on the row bar, by a click and a Shift+click or by
// Ctrl+clicks, kept as a range or as a set of bookmarks; then the program filters
// one record out. The rows shown selected are the picked records the filter left,
// and Ctrl+Del, its question answered by Enter, deletes exactly those: a hidden
// record is never touched, wherever in the run it stood.
struct FilteredCase {
    const char* name;
    int hidden;
    bool asSet;      // the store keeps a set of bookmarks, else ranges
    bool ctrlClicks; // each record Ctrl+clicked, else a click and a Shift+click
};

class CursorDeleteFilteredCases : public CursorRowBarScene, public ::testing::WithParamInterface<FilteredCase> {
protected:
    // The Ids of the window rows the grid shows selected.
    std::vector<int> ShownSelected()
    {
        std::vector<int> ids;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            if (grid.RecordSelection().IsSelected(plat::Variant(Data().GetRowBookmark(r))))
                ids.push_back(IdOfRow(r));
        return ids;
    }

    plat::ScriptedPrompter prompter;
};

TEST_P(CursorDeleteFilteredCases, CtrlDelDeletesTheSelectedRecordsTheFilterLeft)
{
    const FilteredCase& c = GetParam();
    MakeRecords(8);
    grid.SetRowSelectMode(rsMulti);
    grid.SetRecordSelection(c.asSet ? rseBookmarkSet : rseBookmarkRange);
    Bind(grid);
    sim.Focus(&grid);
    Paint();
    if (c.ctrlClicks) {
        for (int row = 2; row <= 5; ++row)
            Click(row, plat::ssCtrl);
    } else {
        Click(2);
        Click(5, plat::ssShift);
    }
    ASSERT_EQ(ShownSelected(), Range(2, 5));

    table.SetFilter("Id <> " + std::to_string(c.hidden));
    table.SetFiltered(true);
    Paint();
    std::vector<int> expected;
    for (int id = 2; id <= 5; ++id)
        if (id != c.hidden)
            expected.push_back(id);
    EXPECT_EQ(ShownSelected(), expected);

    prompter.Answer(plat::PressEnter());
    EXPECT_EQ(PressCtrlDel(), "");
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Last().Text(), "Delete all selected records?");
    std::vector<int> kept;
    for (int id = 1; id <= 8; ++id)
        if (std::find(expected.begin(), expected.end(), id) == expected.end())
            kept.push_back(id);
    EXPECT_EQ(FileIds(), kept);
    EXPECT_FALSE(grid.RecordSelection().HasSelection());
    EXPECT_FALSE(table.ControlsDisabled());
}

INSTANTIATE_TEST_SUITE_P(
    CursorDeleteFiltered, CursorDeleteFilteredCases,
    ::testing::Values(FilteredCase{"FirstHiddenRange", 2, false, false}, FilteredCase{"InsideHiddenRange", 3, false, false},
                      FilteredCase{"LastHiddenRange", 5, false, false}, FilteredCase{"OutsideHiddenRange", 7, false, false},
                      FilteredCase{"FirstHiddenRangeByCtrl", 2, false, true},
                      FilteredCase{"LastHiddenRangeByCtrl", 5, false, true},
                      FilteredCase{"FirstHiddenSet", 2, true, true}, FilteredCase{"InsideHiddenSet", 3, true, true},
                      FilteredCase{"LastHiddenSet", 5, true, true}, FilteredCase{"OutsideHiddenSet", 7, true, true},
                      FilteredCase{"FirstHiddenSetByShift", 2, true, false},
                      FilteredCase{"LastHiddenSetByShift", 5, true, false}),
    [](const ::testing::TestParamInfo<FilteredCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace grid::testing
