// Putting column, row and cell properties back to their defaults, by property:
// what is named goes back, what is not stays, and objects left all default go.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

constexpr plat::TColor NoColor = 0x1FFFFFFF;

// Reaches the cell range the mouse would make; the uniform sizing the resets
// ask for shows in the grid's default sizes.
class ResetGrid : public testing::EditGuardGrid {
public:
    using TtsBaseGrid::ExtendCellSelection;
};

class GridResetsTest : public ::testing::Test {
protected:
    GridResetsTest()
    {
        plat::Application();
        grid.SetCols(4);
        grid.SetRows(6);
    }
    TtsCol& Col(int dataCol) { return *grid.GridCols().Item(dataCol); }
    TtsRow* RowObject(int dataRow) { return grid.GridRows().Item(dataRow); }

    ResetGrid grid;
};

TEST_F(GridResetsTest, OnlyTheNamedPropertiesGoBackAndDefaultObjectsGo)
{
    Col(2).SetColor(plat::clRed);
    Col(2).SetIs3D(true);
    grid.SetRowColor(3, plat::clRed);
    grid.SetRowIs3D(4, true);
    grid.SetCellColor(1, 2, plat::clRed);
    grid.SetCellIs3D(1, 5, true);

    grid.ResetProps({prColor});

    EXPECT_EQ(Col(2).Color(), NoColor);
    EXPECT_TRUE(Col(2).Is3D()) << "not named: kept";
    EXPECT_EQ(grid.GetRowColor(3), NoColor);
    EXPECT_EQ(RowObject(3), nullptr) << "a row left all default has no object";
    EXPECT_TRUE(grid.GetRowIs3D(4));
    EXPECT_EQ(grid.GetCellColor(1, 2), NoColor);
    EXPECT_EQ(grid.FindCellElement(1, 2, false), nullptr) << "a cell left all default has no element";
    EXPECT_TRUE(grid.GetCellIs3D(1, 5));

    grid.ResetProps({});
    EXPECT_TRUE(grid.GetRowIs3D(4)) << "an empty set resets nothing";
    EXPECT_TRUE(grid.GetCellIs3D(1, 5));
}

// Rows with and without an object: the grid keeps order and changed marks itself.
TEST_F(GridResetsTest, RowsGoBackToTheirPlaceAndLoseTheirChangedMark)
{
    grid.SetRowDisplayRow(5, 1);
    grid.SetRowDisplayRow(2, 6);
    grid.SetRowColor(5, plat::clRed);  // a moved row with an object
    grid.SetRowChanged(3, true);
    grid.SetRowChanged(5, true);

    grid.ResetRowProps({prRowChanged});
    EXPECT_FALSE(grid.GetRowChanged(3));
    EXPECT_FALSE(grid.GetRowChanged(5));
    EXPECT_EQ(grid.GetRowDisplayRow(5), 1) << "the order is not named";

    grid.ResetRowProps({prDisplayPos});
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(grid.GetRowDisplayRow(row), row) << "row " << row;
    EXPECT_EQ(grid.GetRowColor(5), plat::clRed);
}

TEST_F(GridResetsTest, ColumnsGoBackToTheirPlaceWidthAndVisibility)
{
    Col(1).SetDisplayCol(4);
    Col(3).SetWidth(90);
    Col(3).ChangeWidth(120);  // as a drag sizes it
    Col(2).SetVisible(false);

    const int defaultWidth = grid.DefaultColWidth();
    grid.ResetColProps({prDisplayPos, prWidth, prVisible});

    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.GetColDisplayCol(col), col) << "column " << col;
    EXPECT_EQ(Col(3).Width(), 90) << "the width last given to Width";
    EXPECT_TRUE(Col(2).Visible());
    EXPECT_EQ(grid.DefaultColWidth(), defaultWidth) << "columns are sized one by one";
}

// Under uniform sizing the sizes are the grid's: the items do not reset their
// own, the grid sizes every column and row at once to the remembered default.
TEST_F(GridResetsTest, UniformSizingResetsAllSizesAtOnce)
{
    grid.SetResizeCols(rcAll);
    grid.SetResizeRows(rrAll);
    Col(3).SetWidth(90);
    grid.SetRowHeightProp(2, 30);

    grid.ResetProps({prWidth, prHeight});

    EXPECT_EQ(grid.DefaultColWidth(), grid.RememberedColWidth());
    EXPECT_EQ(grid.DefaultRowHeight(), grid.RememberedRowHeight());
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(Col(col).Width(), grid.RememberedColWidth()) << "column " << col;
    EXPECT_EQ(grid.GetRowHeightProp(2), grid.RememberedRowHeight());
    EXPECT_EQ(grid.GetRowHeightProp(1), grid.RememberedRowHeight());

    // Sized one by one, a row goes back to the height last given to its Height.
    grid.SetResizeRows(rrSingle);
    grid.SetDefaultRowHeight(17);
    grid.GridRows().Item(2)->ChangeHeight(45);
    ASSERT_EQ(grid.GetRowHeightProp(2), 45);
    grid.ResetRowProps({prHeight});
    EXPECT_EQ(grid.GetRowHeightProp(2), 30);
    EXPECT_EQ(grid.DefaultRowHeight(), 17);
}

TEST_F(GridResetsTest, SelectedDeselectsEachKindAndReportsTheCellRange)
{
    std::vector<TtsSelectType> reported;
    grid.OnSelectChanged = [&](plat::TObject*, TtsSelectType kind, bool) { reported.push_back(kind); };

    grid.SelectRows(2, 3, true);
    ASSERT_EQ(grid.GridStatus(), grRowSelect);
    grid.ResetRowProps({prSelected});
    EXPECT_FALSE(grid.GetRowSelected(2));
    EXPECT_FALSE(grid.GetRowSelected(3));
    EXPECT_EQ(grid.GridStatus(), grNormal);

    grid.SelectColRange(1, 2, true);
    ASSERT_EQ(grid.GridStatus(), grColSelect);
    grid.ResetColProps({prSelected});
    EXPECT_EQ(grid.SelectedColsBetween(1, 4), 0);
    EXPECT_EQ(grid.GridStatus(), grNormal);

    grid.SetCellSelectMode(cmRange);
    grid.ExtendCellSelection(2, 2);
    ASSERT_EQ(grid.GridStatus(), grCellSelect);
    grid.ResetCellPropsSet({prColor});
    EXPECT_EQ(grid.GridStatus(), grCellSelect) << "Selected not named: the range stays";
    reported.clear();
    grid.ResetCellPropsSet({prSelected});
    EXPECT_EQ(grid.GridStatus(), grNormal);
    EXPECT_EQ(grid.CellRange().Left, 0);
    EXPECT_EQ(reported, std::vector<TtsSelectType>{stCellSelect}) << "the cleared range is reported at once";
}

}  // namespace
}  // namespace grid
