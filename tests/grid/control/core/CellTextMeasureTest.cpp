#include <gtest/gtest.h>

#include "grid/control/props/Columns.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/common/GridErrors.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using plat::Variant;

class CellTextMeasureTest : public plat::test::UiTest {
protected:
    CellTextMeasureTest()
    {
        grid.Invalidate();
        grid.Update();
    }
    int Width(const std::string& text) { return grid.Canvas().TextWidth(text); }
    testing::PaintGrid grid;
};

TEST_F(CellTextMeasureTest, ATextCellTakesTheLinesItIsDrawnOnInItsColumn)
{
    grid.SetCell(1, 1, Variant("a"));
    const int oneLine = grid.CellTextPixelHeight(1, 1);
    EXPECT_EQ(grid.CellTextLineCount(1, 1), 1);
    EXPECT_GT(oneLine, grid.Canvas().TextHeight("a"));

    struct Case {
        TtsWordWrap wrap;
        const char* text;
        int lines;
    } const cases[] = {
        // "acumulada" is wider than the column: it is cut over two lines.
        {wwOn, "Chuva mensal acumulada", 4},
        {wwOff, "Chuva mensal acumulada", 1},
        {wwOn, "", 1},
    };
    for (const Case& c : cases) {
        grid.SetCellWordWrap(1, 2, c.wrap);
        grid.SetCell(1, 2, Variant(c.text));
        EXPECT_EQ(grid.CellTextLineCount(1, 2), c.lines) << c.text;
        EXPECT_EQ(grid.CellTextPixelHeight(1, 2) - 1, c.lines * (oneLine - 1)) << c.text;
    }

    // Check boxes and pictures have no text to measure.
    grid.SetCellControlType(2, 1, ctCheck);
    int lines = -1;
    int height = -1;
    grid.GetCellTextExtent(2, Variant(1), lines, height);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(height, 0);
    EXPECT_THROW(grid.CellTextLineCount(4, 1), EInvalidGridOperation);
    EXPECT_THROW(grid.CellTextLineCount(1, 0), EInvalidGridOperation);

    // The current cell's two measures, under their interface names.
    grid.SetCell(1, 1, Variant("Chuva mensal acumulada"));
    EXPECT_EQ(grid.CurrentCell().GetTextWidth(), grid.CellTextPixelHeight(1, 1) + 1);
    EXPECT_EQ(grid.CurrentCell().GetTextHeight(), 4);
}

TEST_F(CellTextMeasureTest, TheWidestOneLineTextOfAColumnSkipsHiddenRows)
{
    grid.SetCell(2, 1, Variant("a\r\nb"));
    EXPECT_EQ(grid.GetCellTextLines(2, 1), Width("a b"));  // a line break counts as a blank
    grid.SetCellWordWrap(2, 1, wwOn);
    EXPECT_EQ(grid.GetCellTextLines(2, 1), Width("ab"));  // a wrapping cell drops it

    grid.SetCell(2, 2, Variant("estação pluviométrica"));
    grid.SetCell(2, 3, Variant("mês"));
    EXPECT_EQ(grid.GridCols().Item(2)->MaxCellTextWidth(), Width("estação pluviométrica"));
    grid.SetRowVisible(2, false);
    EXPECT_EQ(grid.GridCols().Item(2)->MaxCellTextWidth(), Width("mês"));
    EXPECT_EQ(grid.GridCols().Item(3)->MaxCellTextWidth(), 0);
}

}  // namespace
}  // namespace grid
