// A person types a name into a record of the cursor strategy's grid; another user
// adds or removes records above it through a connection of their own; then the
// program posts the record with the dataset's controls turned off, as a program
// does around work of its own, and the grid's window paints before the controls
// come back on. The post reads the window again, which puts the record on another
// row, and the change notice that would bring the grid along waits for the
// controls: the row bar's indicator must already stand beside the record posted,
// not beside whatever record the reading put on its old row.
// Over a real SQLite file: Serie with Ids 10, 20, ... 200, five rows in view.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "tests/grid/db/RecordWindowSupport.h"
#include "tests/grid/db/editing/SpacedSerieScene.h"

namespace grid::testing {
namespace {

struct ControlsOffCase {
    const char* name;
    const char* change;         // what the other user runs meanwhile
    std::vector<int> window;    // the window the post reads
};

class PostWithControlsOffTest : public SpacedSerieScene, public ::testing::WithParamInterface<ControlsOffCase> {
protected:
    int CurrentId() { return table.FieldByName("Id")->AsInteger(); }
    // The window rows whose bar shows the current-row indicator, by the ink the
    // grid painted in them beyond that of an empty bar cell.
    std::vector<int> IndicatorRows(const QImage& image)
    {
        int least = CellInk(grid, image, 0, 1);
        for (int r = 2; r <= Data().GetRecordCount(); ++r)
            least = std::min(least, CellInk(grid, image, 0, r));
        std::vector<int> rows;
        for (int r = 1; r <= Data().GetRecordCount(); ++r)
            if (CellInk(grid, image, 0, r) > least)
                rows.push_back(r);
        return rows;
    }
    int RowOf(int id)
    {
        const std::vector<int> window = Window();
        for (std::size_t i = 0; i < window.size(); ++i)
            if (window[i] == id)
                return static_cast<int>(i) + 1;
        return 0;
    }
};

TEST_P(PostWithControlsOffTest, TheIndicatorStandsBesideTheRecordPostedBeforeTheControlsComeBack)
{
    const ControlsOffCase& c = GetParam();
    keys.Press(plat::VK_DOWN);
    keys.Press(plat::VK_DOWN);
    keys.Press(plat::VK_TAB);
    ASSERT_EQ(CurrentId(), 30);
    keys.Type("Zeca");
    file.Run(c.change);

    table.DisableControls();
    table.Post();
    grid.Update();
    const QImage meanwhile = grid.WindowImage().copy();
    const std::vector<int> window = Window();
    const int row = grid.Row();
    table.EnableControls();
    plat::DispatchPendingMessages();

    EXPECT_EQ(FileText("SELECT Nome FROM Serie WHERE Id = 30"), "Zeca");
    ASSERT_EQ(window, c.window) << "the post read the window again";
    EXPECT_EQ(row, RowOf(30)) << "the grid's current row is the record's while the controls are off";
    EXPECT_EQ(IndicatorRows(meanwhile), std::vector<int>{RowOf(30)}) << "painted beside the record posted";
    EXPECT_EQ(CurrentId(), 30);
    EXPECT_EQ(grid.Row(), RowOf(30)) << "and after the controls came back";
}

INSTANTIATE_TEST_SUITE_P(
    CursorStrategy, PostWithControlsOffTest,
    ::testing::Values(
        ControlsOffCase{"NobodyElse", "SELECT 1", {10, 20, 30, 40, 50}},
        ControlsOffCase{"OneInsertedAbove", "INSERT INTO Serie VALUES (25, 'Outro', 1)", {10, 20, 25, 30, 40}},
        ControlsOffCase{"TwoInsertedAbove",
                        "INSERT INTO Serie VALUES (15, 'Outro', 1); INSERT INTO Serie VALUES (25, 'Outro', 1)",
                        {10, 15, 20, 25, 30}},
        ControlsOffCase{"OneDeletedAbove", "DELETE FROM Serie WHERE Id = 20", {10, 30, 40, 50, 60}}),
    [](const ::testing::TestParamInfo<ControlsOffCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace grid::testing
