#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Cursors.h"
#include "tests/grid/control/PaintGrid.h"

// Copying one grid into another: the order of columns and rows is taken whole
// and each item that stood elsewhere reports its move once; a copy of a grid in
// design mode takes what the designer saw, in display order, as its data order.
namespace grid {
namespace {

using testing::PaintGrid;
using testing::WindowImage;

struct Move {
    int to;
    int count;
    bool byUser;
    bool operator==(const Move&) const = default;
};

// A grid whose current cell a test may place.
class PlacedGrid : public PaintGrid {
public:
    using TtsBaseGrid::SetCurrentCell;
};

// A grid that records its column and row moves.
class MoveLogGrid : public PaintGrid {
public:
    MoveLogGrid()
    {
        OnColMoved = [this](plat::TObject*, int to, int count, bool byUser) { colMoves.push_back({to, count, byUser}); };
        OnRowMoved = [this](plat::TObject*, int to, int count, bool byUser) { rowMoves.push_back({to, count, byUser}); };
    }
    std::vector<Move> colMoves;
    std::vector<Move> rowMoves;
};

std::vector<int> ColOrder(const TtsBaseGrid& grid)
{
    std::vector<int> order;
    for (int d = 1; d <= grid.Cols(); ++d)
        order.push_back(grid.DataColnr(d));
    return order;
}

std::vector<int> RowOrder(const TtsBaseGrid& grid)
{
    std::vector<int> order;
    for (int d = 1; d <= grid.Rows(); ++d)
        order.push_back(grid.DataRownr(d));
    return order;
}

std::string Written(TtsBaseGrid& grid)
{
    plat::TMemoryStream out;
    plat::TWriter(out).WriteProperties(grid);
    return {reinterpret_cast<const char*>(out.Memory()), out.Bytes().size()};
}

std::vector<int> Widths(const TtsBaseGrid& grid)
{
    std::vector<int> widths;
    for (int d = 1; d <= grid.Cols(); ++d)
        widths.push_back(grid.GetColWidths(d));
    return widths;
}

std::vector<int> Heights(const TtsBaseGrid& grid)
{
    std::vector<int> heights;
    for (int d = 1; d <= grid.Rows(); ++d)
        heights.push_back(grid.GetRowHeights(d));
    return heights;
}

class GridCopyTest : public ::testing::Test {
protected:
    GridCopyTest()
    {
        plat::Application();
        // Column 3 first and 40 wide, column 2 hidden; row 3 first and 30 high, row 2 coloured.
        source.GridCols().Item(3)->SetDisplayCol(1);
        source.GridCols().Item(3)->SetWidth(40);
        source.GridCols().Item(3)->SetColor(plat::clYellow);
        source.GridCols().Item(3)->SetHeading("Total");
        source.GridCols().Item(2)->SetVisible(false);
        source.SetRowDisplayRow(3, 1);
        source.SetRowHeightProp(3, 30);
        source.SetRowColor(2, plat::clAqua);
        source.SetCellColor(3, 3, plat::clRed);
        source.SetCell(3, 3, plat::Variant(std::string("33")));
        source.SetCell(1, 1, plat::Variant(std::string("11")));
    }

    PaintGrid source;
};

TEST_F(GridCopyTest, TheOrderIsTakenWholeAndEachItemThatStoodElsewhereReportsItsMove)
{
    MoveLogGrid target;
    // The target has an order of its own to leave: its column 1 last, its row 2 first.
    target.GridCols().Item(1)->SetDisplayCol(3);
    target.SetRowDisplayRow(2, 1);
    target.SetRowColor(1, plat::clLime);
    target.colMoves.clear();
    target.rowMoves.clear();

    target.AssignGrid(source, TtsPropKinds{pkCols} + TtsPropKinds{pkRows}, false);

    EXPECT_EQ(ColOrder(target), ColOrder(source));
    EXPECT_EQ(RowOrder(target), RowOrder(source));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(target.GridCols().Item(i)->DisplayCol(), source.GridCols().Item(i)->DisplayCol()) << i;
        EXPECT_EQ(target.GetRowDisplayRow(i), source.GetRowDisplayRow(i)) << i;
    }
    EXPECT_EQ(Widths(target), (std::vector<int>{40, 60, 0}));
    EXPECT_EQ(Heights(target), (std::vector<int>{30, 20, 20}));
    bool found = true;
    target.VisibleCols().Find(3, found);
    EXPECT_EQ(target.VisibleCols().ItemCount(), 2);
    EXPECT_FALSE(found) << "the hidden column's display position";
    EXPECT_EQ(target.GridRows().Item(1), nullptr) << "a row the source has no object for is released";
    EXPECT_EQ(target.GetRowColor(2), plat::clAqua);

    // Each data column that stood elsewhere, once, at its new place, in data order.
    EXPECT_EQ(target.colMoves, (std::vector<Move>{{2, 1, false}, {3, 1, false}, {1, 1, false}}));
    // Data rows 1, 2 and 3 stood at 2, 1 and 3; they stand at 2, 3 and 1 now. Rows 2
    // and 3 have objects in the source, which move them as they are copied; each
    // reports once more as the order is taken.
    ASSERT_FALSE(target.rowMoves.empty());
    const std::vector<Move> lastTwo(target.rowMoves.end() - 2, target.rowMoves.end());
    EXPECT_EQ(lastTwo, (std::vector<Move>{{3, 1, false}, {1, 1, false}}));
}

TEST_F(GridCopyTest, ACopyIntoAGridAlreadyInThatOrderReportsNoMove)
{
    MoveLogGrid target;
    target.GridCols().Item(3)->SetDisplayCol(1);
    target.colMoves.clear();
    target.AssignGrid(source, TtsPropKinds{pkCols}, false);
    EXPECT_TRUE(target.colMoves.empty());
    EXPECT_EQ(Widths(target), (std::vector<int>{40, 60, 0}));
}

TEST_F(GridCopyTest, ACopyOfAGridInDesignModeTakesTheDisplayOrderAsItsDataOrder)
{
    source.SetState(plat::TComponentStateFlag::Designing, true);
    const std::vector<plat::TColor> designed = WindowImage(source);

    PlacedGrid copy;
    copy.Assign(&source);

    EXPECT_TRUE(copy.InDesignMode()) << "copied from a grid in design mode";
    EXPECT_EQ(ColOrder(copy), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RowOrder(copy), (std::vector<int>{1, 2, 3}));
    // Data column 1 is the source's column 3, which the designer saw first.
    EXPECT_EQ(copy.GridCols().Item(1)->GetHeading(), "Total");
    EXPECT_EQ(copy.GridCols().Item(1)->Color(), plat::clYellow);
    EXPECT_FALSE(copy.GridCols().Item(3)->Visible());
    EXPECT_EQ(copy.GetRowHeightProp(1), 30);
    EXPECT_EQ(copy.GetRowColor(3), plat::clAqua);
    // Cells and values where they showed.
    EXPECT_EQ(copy.GetCellColor(1, 1), plat::clRed);
    EXPECT_EQ(copy.GetCellColor(3, 3), plat::TColor(0x1FFFFFFF));
    EXPECT_EQ(copy.Cell(1, 1).AsString(), "33");
    EXPECT_EQ(copy.Cell(2, 2).AsString(), "11") << "the source's cell (1, 1) showed at (2, 2)";
    EXPECT_TRUE(copy.Cell(3, 3).IsEmpty());
    // The cell records are found by the checked lookups the setters use.
    copy.SetCellColor(1, 1, plat::clGreen);
    EXPECT_EQ(copy.GetCellColor(1, 1), plat::clGreen);
    copy.SetCellColor(1, 1, plat::TColor(0x1FFFFFFF));
    copy.SetCellColor(1, 1, plat::clRed);

    // A designer sees the current cell; the source's followed its data cell as it moved.
    copy.SetCurrentCell(source.Col(), source.Row(), false, false);
    EXPECT_EQ(WindowImage(copy), designed);
}

TEST_F(GridCopyTest, ACopyOfAGridInDesignModeReplacesTheTargetsValues)
{
    source.SetState(plat::TComponentStateFlag::Designing, true);
    PaintGrid copy;
    copy.SetCell(2, 1, plat::Variant(std::string("old")));
    copy.SetCell(3, 2, plat::Variant(std::string("old")));
    copy.Assign(&source);
    EXPECT_TRUE(copy.Cell(2, 1).IsEmpty());
    EXPECT_TRUE(copy.Cell(3, 2).IsEmpty());
    EXPECT_EQ(copy.Cell(1, 1).AsString(), "33");

    // A source without values leaves none.
    PaintGrid empty;
    empty.SetState(plat::TComponentStateFlag::Designing, true);
    copy.Assign(&empty);
    EXPECT_TRUE(copy.Cell(1, 1).IsEmpty());
    EXPECT_TRUE(copy.StoreData());
}

TEST_F(GridCopyTest, AGridInDesignModeKeepsItsOwnChangedMarksAndSelection)
{
    source.SetRowChanged(2, true);
    source.SelectColRange(1, 1, true);
    PaintGrid designing;
    designing.SetState(plat::TComponentStateFlag::Designing, true);
    designing.AssignGrid(source, TtsPropKinds::FromBits(15), true);
    EXPECT_FALSE(designing.GetRowChanged(2));
    EXPECT_EQ(designing.ColSelection().Count(), 0);

    PaintGrid running;
    running.AssignGrid(source, TtsPropKinds::FromBits(15), true);
    EXPECT_TRUE(running.GetRowChanged(2));
    EXPECT_TRUE(running.ColSelection().IsSelected(1));
}

// The copy a refused form stream is put back from, and the defaults a reset takes,
// are grids that only hold settings: they make no in-cell controls, yet take every
// setting, the check box style and the cursor among them (whose setters pass them on
// to those controls), and give every one back.
TEST_F(GridCopyTest, AGridThatOnlyHoldsSettingsTakesAndGivesBackEverySettingWithoutInCellControls)
{
    source.SetCheckBoxStyle(stCross);
    source.SetCursor(plat::crHandPoint);
    source.GridCols().Item(1)->SetControlType(ctCheck);
    source.SetCell(1, 2, plat::Variant(true));
    const std::string before = Written(source);

    // A copy leaves the bounds, which an owner gives, where they were.
    const plat::TRect bounds = source.BoundsRect();
    const auto placed = [&bounds](TtsGrid& grid) {
        grid.SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
    };

    TtsGrid copy(nullptr, TtsGridUse::SettingsOnly);
    placed(copy);
    EXPECT_EQ(copy.ComponentCount(), 0);
    copy.AssignGrid(source, TtsPropKinds::FromBits(15), true);
    EXPECT_EQ(copy.CheckBoxStyle(), stCross);
    EXPECT_EQ(Written(copy), before);

    TtsGrid back(nullptr);
    placed(back);
    EXPECT_GT(back.ComponentCount(), 0);
    back.AssignGrid(copy, TtsPropKinds::FromBits(15), true);
    EXPECT_EQ(Written(back), before);
    EXPECT_EQ(back.GetCell(1, 2).AsBoolean(), true);
}

}  // namespace
}  // namespace grid
