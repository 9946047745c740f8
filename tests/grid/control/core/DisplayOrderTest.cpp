#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Cell.h"
#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropSet.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/GridTestSupport.h"
#include "tests/grid/control/LayoutGrid.h"

namespace grid {
namespace {

using Strings = std::vector<std::string>;
using plat::Variant;
using testing::LayoutEvents;
using testing::Raised;

constexpr plat::TColor Red = 0x0000FF;
constexpr plat::TColor Blue = 0xFF0000;

class DisplayOrderTest : public ::testing::Test {
protected:
    DisplayOrderTest() { plat::Application(); }
    TtsCol& Column(int dataCol) { return *grid.GridCols().Item(dataCol); }
    // The grid in a window, holding its values, with the focus.
    void ShowAndFocus()
    {
        grid.SetBorderStyle(plat::bsNone);
        grid.SetStoreData(true);
        grid.SetBounds(0, 0, 300, 200);
        sim.Focus(&grid);
        grid.Update();
    }
    // A person's click on the cell at display column c, row r, and the text typed there.
    void ClickAndType(int c, int r, const std::string& text)
    {
        grid.Update();
        clock.Advance(1000);
        sim.Click(&grid, grid.ColLeft(c) + grid.GetColWidths(c) / 2, grid.RowTop(r) + grid.GetRowHeights(r) / 2);
        plat::DispatchPendingMessages();
        ASSERT_EQ(grid.Col(), c);
        ASSERT_EQ(grid.Row(), r);
        plat::TWinControl* focus = plat::GetFocus();
        sim.Type(focus != nullptr ? focus : &grid, text);
        plat::DispatchPendingMessages();
    }
    plat::FakeClock clock;
    plat::InputSimulator sim{&clock};
    std::vector<int> SelectedCells()
    {
        std::vector<int> pairs;
        for (int i = 0; i < grid.SelectedCells().Count(); ++i)
            pairs.push_back(grid.SelectedCells().Get(i));
        return pairs;
    }
    LayoutEvents grid;
};

TEST_F(DisplayOrderTest, TheMapsAnswerOutsideTheirRangesWithoutAnError)
{
    struct Case {
        const char* what;
        std::function<int()> answer;
        int expected;
    };
    const Case cases[] = {
        {"DataColnr(0)", [&] { return grid.DataColnr(0); }, 0},
        {"DataColOf(0)", [&] { return grid.DataColOf(0); }, -1},
        {"DataColOf(ColCount)", [&] { return grid.DataColOf(5); }, -1},
        {"DataRownr(-1)", [&] { return grid.DataRownr(-1); }, -1},
        {"DataRowOf(0)", [&] { return grid.DataRowOf(0); }, -1},
        {"GetColDisplayCol(-1)", [&] { return grid.GetColDisplayCol(-1); }, 0},
        {"DisplayColOf(0)", [&] { return grid.DisplayColOf(0); }, -1},
        {"GetRowDisplayRow(RowCount)", [&] { return grid.GetRowDisplayRow(5); }, 0},
        {"DisplayRowOf(0)", [&] { return grid.DisplayRowOf(0); }, -1},
        {"RowChangedBit(0)", [&] { return int(grid.RowChangedBit(0)); }, 0},
        {"GetRowSelected(5)", [&] { return int(grid.GetRowSelected(5)); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer(), c.expected) << c.what;
    EXPECT_EQ(Raised([&] { grid.GetRowChanged(0); }), "grid: Grid1: Row index 0 out of range");
    EXPECT_EQ(Raised([&] { grid.SetRowSelected(5, true); }), "grid: Grid1: Row index 5 out of range");
    grid.SetColDisplayCol(2, 0);
    grid.SetRowDisplayRow(2, 5);
    EXPECT_EQ(grid.DisplayColOf(2), 2);
    EXPECT_EQ(grid.DisplayRowOf(2), 2);
}

TEST_F(DisplayOrderTest, AMovedColumnTakesItsPropertiesCellsWidthAndSelectionAlongAndKeepsThemWhenAnotherGoes)
{
    Column(2).SetColor(Red);
    Column(2).SetWidth(30);
    grid.SetCellColor(2, 3, Red);
    grid.ColSelection().Include(2);
    grid.SetColDisplayCol(2, 4);
    EXPECT_EQ(grid.DataColOf(4), 2);
    EXPECT_EQ(grid.DisplayColOf(2), 4);
    EXPECT_EQ(grid.DataColOf(2), 3);
    EXPECT_EQ(grid.GetColWidths(4), 30);
    EXPECT_TRUE(grid.ColSelection().IsSelected(4));
    EXPECT_FALSE(grid.ColSelection().IsSelected(2));

    grid.DeleteCols(1, 1);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.DisplayColOf(1), 3);  // one place left, with its data number one lower
    EXPECT_EQ(grid.DataColOf(3), 1);
    EXPECT_EQ(Column(1).Color(), Red);
    EXPECT_EQ(Column(1).Width(), 30);
    EXPECT_EQ(grid.GetColWidths(3), 30);
    EXPECT_EQ(grid.GetCellColor(1, 3), Red);
    EXPECT_EQ(grid.CellIndexByCol().GetSet(2), nullptr);
    EXPECT_TRUE(grid.ColSelection().IsSelected(3));
    EXPECT_EQ(grid.ColSelection().Count(), 1);
    grid.SetCellColor(1, 3, plat::clNone);  // the record is found where it is now
    EXPECT_EQ(grid.CellProps().Count(), 0);
}

TEST_F(DisplayOrderTest, DeletingAColumnRangeClampsItAndMovesTheLaterColumnsCellsDown)
{
    struct Case {
        int first, last;
        int cols;
        Strings deleted;
    };
    const Case cases[] = {
        {2, 3, 2, {"DeleteCol(3,0)", "DeleteCol(2,0)"}},
        {0, 99, 0, {"DeleteCol(4,0)", "DeleteCol(3,0)", "DeleteCol(2,0)", "DeleteCol(1,0)"}},
        {5, 9, 4, {}},
        {3, 2, 4, {}},
    };
    for (const Case& c : cases) {
        LayoutEvents g;
        g.SetStoreData(true);
        g.SetCell(4, 1, Variant("four"));
        g.SetCellColor(4, 1, Red);
        g.DeleteCols(c.first, c.last);
        EXPECT_EQ(g.Cols(), c.cols) << c.first << ".." << c.last;
        EXPECT_EQ(g.Logged("DeleteCol"), c.deleted) << c.first << ".." << c.last;
        const int moved = c.cols == 2 ? 2 : c.cols == 4 ? 4 : 0;
        if (moved > 0) {
            EXPECT_EQ(g.GetCellColor(moved, 1), Red) << c.first << ".." << c.last;
            EXPECT_EQ(g.Cell(moved, 1).AsString(), "four") << c.first << ".." << c.last;
        } else {
            EXPECT_EQ(g.CellProps().Count(), 0);
        }
    }
}

TEST_F(DisplayOrderTest, DeletingRowsRenumbersEverythingKeptByDataRowAndKeepsTheDisplayOrder)
{
    grid.SetRows(5);
    grid.SetStoreData(true);
    grid.SetCell(1, 1, Variant("one"));
    grid.SetCell(1, 2, Variant("two"));
    grid.SetCell(1, 5, Variant("five"));
    grid.SetRowDisplayRow(3, 1);  // data row 3 shown first
    EXPECT_EQ(grid.DataRownr(1), 3);
    EXPECT_EQ(grid.GetRowDisplayRow(3), 1);
    EXPECT_EQ(grid.Logged("RowMoved"), Strings{"RowMoved(1,1,0)"});
    grid.SetRowColor(3, Red);
    grid.SetRowHeightProp(3, 20);
    grid.SetCellColor(2, 3, Red);
    grid.SetCellColor(1, 5, Blue);
    TtsCell(&grid, 2, Variant(5)).SetSelected(true);
    grid.SetRowChanged(2, true);
    grid.SetRowSelected(4, true);
    grid.SetRowSelected(1, true);

    grid.DeleteRows(1, 1);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Logged("DeleteRow"), Strings{"DeleteRow(1,0)"});
    EXPECT_EQ(grid.Cell(1, 4).AsString(), "five");
    EXPECT_EQ(grid.Cell(1, 1).AsString(), "two");
    EXPECT_EQ(grid.DataRownr(1), 2);  // the former row 3, still shown first
    EXPECT_EQ(grid.GetRowDisplayRow(2), 1);
    EXPECT_EQ(grid.GetRowColor(2), Red);
    EXPECT_EQ(grid.GetRowHeights(1), 20);
    EXPECT_EQ(grid.GetCellColor(2, 2), Red);
    EXPECT_EQ(grid.GetCellColor(1, 4), Blue);
    EXPECT_EQ(SelectedCells(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(grid.GetRowChanged(1));
    EXPECT_FALSE(grid.GetRowChanged(2));
    EXPECT_TRUE(grid.GetRowSelected(3));
    EXPECT_EQ(grid.RowSelection().Count(), 1);
    grid.SetCellColor(1, 4, plat::clNone);
    grid.SetCellColor(2, 2, plat::clNone);
    EXPECT_EQ(grid.CellProps().Count(), 1);  // only the selected cell's record is left
}

TEST_F(DisplayOrderTest, DeletingTheCurrentRowAsksTheEditAndMovesToTheRowNowThere)
{
    grid.SetRows(6);
    ShowAndFocus();
    bool refuse = true;
    Strings asked;
    grid.OnEndCellEdit = [&](plat::TObject*, int c, int r, bool& cancel) {
        asked.push_back(std::to_string(c) + "," + std::to_string(r));
        cancel = refuse;
    };
    ClickAndType(2, 3, "typed");
    grid.DeleteRows(2, 3);
    EXPECT_EQ(grid.Rows(), 6);  // the program refused to end the edit: nothing deleted
    EXPECT_EQ(asked, Strings{"2,3"});
    EXPECT_TRUE(grid.CurrentCell().IsEditValueAt(2, 3));
    EXPECT_EQ(grid.Row(), 3);

    refuse = false;
    asked.clear();
    grid.DeleteRows(1, 1);  // above: the pending value moves with its row
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(grid.CurrentCell().IsEditValueAt(2, 2));
    EXPECT_EQ(grid.Row(), 2);  // the current row moved up with its data
    EXPECT_EQ(grid.CurrentDataRow(), 2);

    grid.DeleteRows(1, 3);
    EXPECT_EQ(asked, Strings{"2,2"});
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_TRUE(grid.CurrentCell().IsEmpty());
    EXPECT_EQ(grid.Row(), 1);  // display row 2 less the row above it
    EXPECT_EQ(grid.CurrentDataRow(), 1);
}

TEST_F(DisplayOrderTest, DeletingBySelectionSkipsTheInsertRowAndCountsWhatLayBeforeTheCurrentCell)
{
    grid.SetGridMode(gmEditInsert);
    grid.RowSelection().Include(5);  // the insert row alone
    grid.DeleteSelectedRows();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_TRUE(grid.Logged("DeleteRow").empty());

    grid.RowSelection().Include(2);
    grid.RowSelection().Include(4);
    grid.DeleteSelectedRows();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(grid.IsInsertRow(3));
    EXPECT_EQ(grid.Logged("DeleteRow"), (Strings{"DeleteRow(4,0)", "DeleteRow(2,0)"}));

    ShowAndFocus();
    Strings asked;
    grid.OnEndCellEdit = [&asked](plat::TObject*, int c, int r, bool&) {
        asked.push_back(std::to_string(c) + "," + std::to_string(r));
    };
    ClickAndType(3, 1, "typed");
    grid.ColSelection().Include(1);
    grid.ColSelection().Include(3);
    grid.log.clear();
    grid.DeleteSelectedCols();
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.Logged("DeleteCol"), (Strings{"DeleteCol(3,0)", "DeleteCol(1,0)"}));
    EXPECT_EQ(grid.Col(), 2);  // display column 3 less the column left of it
    EXPECT_EQ(grid.CurrentDataCol(), 2);
    // The current column went with its edit, which nobody was asked to end
    // and which left its text in no cell.
    EXPECT_TRUE(asked.empty());
    for (int c = 1; c <= grid.Cols(); ++c)
        for (int r = 1; r <= grid.Rows(); ++r)
            EXPECT_NE(grid.Cell(c, r).AsString(), "typed") << c << "," << r;
    EXPECT_EQ(grid.ColSelection().Count(), 0);
}

}  // namespace
}  // namespace grid
