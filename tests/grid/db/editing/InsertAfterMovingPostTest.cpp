// Ins pressed while a record is being edited, on a real SQLite file under both record
// strategies over the same table: the dataset posts the edit first, and the post may
// move the record (its place in the order changed) or hide it (the filter no longer
// takes it). The new row then opens before the record the dataset stands on after
// the post: the moved record at its new place, or the record that took the hidden
// one's place. Both strategies show the same rows around it, and what is typed into
// the new row is posted as a record of its own, the edited record keeping its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/GridKeyboard.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

struct MovingPostCase {
    const char* name;
    int records;          // Id 1..records, Valor 10 * Id
    bool filtered;        // only the records of Valor >= 30
    int edited;           // the record whose Valor is typed over
    const char* value;    // what is typed
    int standsBefore;     // the record the new row opens before
    std::vector<int> order;  // the records the dataset shows after the post
    int pages = 0;        // the bar pages down (up when less than 0) before Ins, the edit still pending
};

const MovingPostCase movingPostCases[] = {
    {"moved on by the order", 8, false, 2, "55", 2, {1, 3, 4, 5, 2, 6, 7, 8}},
    {"moved back by the order", 8, false, 6, "15", 6, {1, 6, 2, 3, 4, 5, 7, 8}},
    {"moved to the end", 8, false, 3, "99", 3, {1, 2, 4, 5, 6, 7, 8, 3}},
    {"moved out of the window", 30, false, 2, "999", 2, {}},
    {"hidden by the filter", 8, true, 5, "5", 6, {3, 4, 6, 7, 8}},
    {"hidden when it was the first record", 8, true, 3, "5", 4, {4, 5, 6, 7, 8}},
    {"hidden when it was the last record", 8, true, 8, "5", 7, {3, 4, 5, 6, 7}},
    {"hidden far down the table", 30, true, 20, "5", 21, {}},
};

// The cursor strategy keeps an edit pending while its bar scrolls the record out of
// sight (the standard one posts before its bar moves the dataset).
const MovingPostCase outOfSightCases[] = {
    {"hidden out of sight", 30, true, 5, "5", 6, {}, 2},
    {"hidden out of sight when it was the first record", 30, true, 3, "5", 4, {}, 2},
    {"moved out of sight", 30, false, 4, "305", 4, {}, 1},
    {"moved to the start out of sight", 30, false, 12, "1", 12, {}, 2},
    {"hidden out of sight when it was the last record", 30, true, 30, "5", 29, {}, -2},
};

class InsertAfterMovingPostTest : public ScrollDatasetScene,
                                  public ::testing::WithParamInterface<std::tuple<MovingPostCase, bool>> {
protected:
    const MovingPostCase& Case() const { return std::get<0>(GetParam()); }
    bool Standard() const { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        const int n = Case().records;
        file.Run("CREATE TABLE Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        file.Run("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " + std::to_string(n) +
                 ") INSERT INTO Serie SELECT i, 'N' || i, 10 * i FROM k");
        if (Standard())
            grid.SetDatasetType(dstStandard);
        table.SetIndexFieldNames("Valor;Id");
        if (Case().filtered) {
            table.SetFilter("Valor >= 30");
            table.SetFiltered(true);
        }
        Bind(grid);
        ASSERT_EQ(grid.IsStandardDataset(), Standard());
        grid.SetGridMode(gmEdit);
        grid.SetAlwaysShowEditor(true);
        keyboard.Focus();
    }

    // The Ids the window rows show, 0 for the new record's row.
    std::vector<int> WindowIds()
    {
        TtsGridData& data = grid.GridData();
        std::vector<int> ids;
        for (int r = 1; r <= data.GetRecordCount(); ++r) {
            if (data.GetRowBookmark(r).empty()) {
                ids.push_back(0);
                continue;
            }
            const TtsActiveRowGuard guard(data);
            data.SetActiveRecord(r);
            ids.push_back(table.FieldByName("Id")->AsInteger());
        }
        return ids;
    }
    static std::string Text(const std::vector<int>& ids)
    {
        std::string text;
        for (const int id : ids)
            text += (text.empty() ? "" : " ") + (id == 0 ? std::string("[novo]") : std::to_string(id));
        return text;
    }
    // The records of the table in the dataset's order, read from the file.
    std::vector<int> FileOrder()
    {
        std::vector<int> ids;
        const int count = std::stoi(FileText(file.FileName(), "SELECT count(*) FROM Serie"));
        for (int i = 0; i < count; ++i) {
            const std::string id =
                FileText(file.FileName(), std::string("SELECT Id FROM Serie") + (Case().filtered ? " WHERE Valor >= 30" : "") +
                                              " ORDER BY Valor, Id LIMIT 1 OFFSET " + std::to_string(i));
            if (id != "<null>")
                ids.push_back(std::stoi(id));
        }
        return ids;
    }
    // Goes to the record by the keyboard: Ctrl+Home, then Down until it is current.
    void GoTo(int id)
    {
        keyboard.Press(plat::VK_HOME, plat::ssCtrl);
        for (int guard = 0; guard < 40 && table.FieldByName("Id")->AsInteger() != id; ++guard)
            keyboard.Press(plat::VK_DOWN);
    }
    // The window is a run of the order expected, the new row (0) in it, current and in sight.
    void ExpectNewRowInSight(const std::vector<int>& expected, const char* when)
    {
        const std::vector<int> window = WindowIds();
        EXPECT_NE(std::search(expected.begin(), expected.end(), window.begin(), window.end()), expected.end())
            << when << ": the window shows " << Text(window) << "; the order is " << Text(expected);
        const auto newRow = std::find(window.begin(), window.end(), 0);
        ASSERT_NE(newRow, window.end()) << when << ": the window shows " << Text(window);
        EXPECT_EQ(grid.Row(), static_cast<int>(newRow - window.begin()) + 1) << when << ": the new row is current";
        EXPECT_GE(grid.Row(), grid.TopRow()) << when;
        EXPECT_LT(grid.Row(), grid.TopRow() + grid.VisibleRowCount()) << when << ": the new row is in sight";
    }
    GridKeyboard keyboard{grid, clock};
};

TEST_P(InsertAfterMovingPostTest, OpensTheNewRowBeforeTheRecordTheDatasetStandsOnAfterThePost)
{
    const MovingPostCase& c = Case();
    GoTo(c.edited);
    ASSERT_EQ(table.FieldByName("Id")->AsInteger(), c.edited);
    for (int guard = 0; guard < 4 && grid.CurrentDataCol() != 3; ++guard)
        keyboard.Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), 3);
    keyboard.Type(c.value);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    plat::InputSimulator mouse(&clock);
    for (int i = 0; i < std::abs(c.pages); ++i) {
        mouse.Scroll(&grid, plat::SB_VERT, c.pages > 0 ? plat::SB_PAGEDOWN : plat::SB_PAGEUP);
        mouse.Scroll(&grid, plat::SB_VERT, plat::SB_ENDSCROLL);
        plat::DispatchPendingMessages();
    }
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);

    keyboard.Press(plat::VK_INSERT);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsInsert);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Valor FROM Serie WHERE Id = " + std::to_string(c.edited)),
              std::string(c.value) + ".0")
        << "the edit is posted to its own record first";

    // The order after the post, with the new row before the record that stands where
    // the edited one went (or where it stood, when the filter hid it).
    std::vector<int> expected = c.order.empty() ? FileOrder() : c.order;
    ASSERT_EQ(expected, FileOrder()) << "the case's order is the file's";
    expected.insert(std::find(expected.begin(), expected.end(), c.standsBefore), 0);
    // A row out of sight comes into view with the first key typed into it.
    if (c.pages == 0)
        ExpectNewRowInSight(expected, "after Ins");

    // What is typed into the new row is a record of its own.
    keyboard.Type("77");
    ExpectNewRowInSight(expected, "typed into");
    keyboard.Press(plat::VK_UP);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    const std::string count = std::to_string(c.records + 1);
    EXPECT_EQ(FileText(file.FileName(), "SELECT count(*) FROM Serie"), count);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Id FROM Serie WHERE Valor = 77"), count);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Valor FROM Serie WHERE Id = " + std::to_string(c.edited)),
              std::string(c.value) + ".0");
}

// A click on another row posts the edit first; when the filter then hides the edited
// record the rows below it move up a row, and the click still lands on the record
// the person clicked, not on the one that came into the row.
class ClickAfterMovingPostTest : public InsertAfterMovingPostTest {};

TEST_P(ClickAfterMovingPostTest, AClickThatPostsLandsOnTheRecordClicked)
{
    const MovingPostCase& c = Case();
    GoTo(c.edited);
    for (int guard = 0; guard < 4 && grid.CurrentDataCol() != 3; ++guard)
        keyboard.Press(plat::VK_TAB);
    ASSERT_EQ(grid.CurrentDataCol(), 3);
    keyboard.Type(c.value);
    ASSERT_EQ(table.State(), plat::TDataSetState::dsEdit);
    const std::vector<int> window = WindowIds();
    const int row = grid.Row() < grid.TopRow() + static_cast<int>(window.size()) - 1 ? grid.Row() + 1 : grid.Row() - 1;
    const int clicked = window[static_cast<std::size_t>(row - 1)];

    plat::InputSimulator mouse(&clock);
    const plat::TRect cell = grid.CellRect(2, row);
    mouse.Click(&grid, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
    plat::DispatchPendingMessages();

    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);
    EXPECT_EQ(FileText(file.FileName(), "SELECT Valor FROM Serie WHERE Id = " + std::to_string(c.edited)),
              std::string(c.value) + ".0");
    EXPECT_EQ(table.FieldByName("Id")->AsInteger(), clicked) << "the window shows " << Text(WindowIds());
    const std::vector<int> after = WindowIds();
    ASSERT_GE(grid.Row(), 1);
    EXPECT_EQ(after[static_cast<std::size_t>(grid.Row() - 1)], clicked) << "the current row shows the record clicked";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<MovingPostCase, bool>>& param)
{
    std::string name = std::get<0>(param.param).name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + (std::get<1>(param.param) ? "_standard" : "_cursor");
}

INSTANTIATE_TEST_SUITE_P(BoundEditing, InsertAfterMovingPostTest,
                         ::testing::Combine(::testing::ValuesIn(movingPostCases), ::testing::Bool()), CaseName);
// The cases whose record clicked shares the window with the edited one.
std::vector<MovingPostCase> InWindowCases()
{
    std::vector<MovingPostCase> cases;
    for (const MovingPostCase& c : movingPostCases)
        if (c.records <= 8)
            cases.push_back(c);
    return cases;
}
INSTANTIATE_TEST_SUITE_P(BoundEditing, ClickAfterMovingPostTest,
                         ::testing::Combine(::testing::ValuesIn(InWindowCases()), ::testing::Bool()), CaseName);
INSTANTIATE_TEST_SUITE_P(OutOfSight, InsertAfterMovingPostTest,
                         ::testing::Combine(::testing::ValuesIn(outOfSightCases), ::testing::Values(false)), CaseName);

}  // namespace
}  // namespace grid::testing
