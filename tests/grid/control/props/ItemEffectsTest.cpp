#include <gtest/gtest.h>

#include <string>

#include "grid/control/incell/EditGridControl.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/platform/ui/UiTestSupport.h"

// What setting a column's or a row's property does to the grid beyond the item:
// a read-only current cell is left, a length limit reaches the editor, a control
// type drops the stored values that no longer fit; and the tables' own upkeep of
// freed ranges and designed heights.
namespace grid {
namespace {

// A grid whose current cell a test may place.
class PlacedGrid : public TtsGrid {
public:
    PlacedGrid() : TtsGrid(nullptr) { SetName("Grid1"); }
    using TtsBaseGrid::SetCurrentCell;
    using TtsBaseGrid::StoreCurrentCell;
};

class ItemEffectsTest : public ::testing::Test {
protected:
    ItemEffectsTest() { plat::Application(); }
};

TEST_F(ItemEffectsTest, AReadOnlyColumnIsLeftWhenItHoldsTheCurrentCellOrNoneIsCurrent)
{
    struct Case {
        const char* what;
        int current;   // display column; 0 for none
        int readOnly;  // data column made read-only
        bool skip;     // SkipReadOnly
        bool loading;
        int expected;
    };
    const Case cases[] = {
        {"the current column", 1, 1, true, false, 2},
        {"the last column goes back", 4, 4, true, false, 3},
        {"another column", 2, 3, true, false, 2},
        {"read-only cells not skipped", 1, 1, false, false, 1},
        {"no current column", 0, 3, true, false, 1},
        {"while the grid loads", 1, 1, true, true, 1},
    };
    for (const Case& c : cases) {
        PlacedGrid grid;
        grid.SetSkipReadOnly(c.skip);
        if (c.current > 0)
            grid.SetCurrentCell(c.current, 1, false, false);
        else
            grid.StoreCurrentCell(0, 1);
        grid.SetState(plat::TComponentStateFlag::Loading, c.loading);
        grid.GridCols().Item(c.readOnly)->SetReadOnly(true);
        grid.SetState(plat::TComponentStateFlag::Loading, false);
        EXPECT_EQ(grid.Col(), c.expected) << c.what;
    }
}

TEST_F(ItemEffectsTest, AReadOnlyRowIsLeftWhenItHoldsTheCurrentCellOrNoneIsCurrent)
{
    struct Case {
        const char* what;
        int current;  // display row; 0 for none
        int readOnly;
        bool skip;
        int expected;
    };
    const Case cases[] = {
        {"the current row", 1, 1, true, 2},
        {"the last row goes back", 4, 4, true, 3},
        {"another row", 2, 3, true, 2},
        {"read-only cells not skipped", 1, 1, false, 1},
        {"no current row", 0, 3, true, 1},
    };
    for (const Case& c : cases) {
        PlacedGrid grid;
        grid.SetSkipReadOnly(c.skip);
        if (c.current > 0)
            grid.SetCurrentCell(1, c.current, false, false);
        else
            grid.StoreCurrentCell(1, 0);
        grid.SetRowReadOnly(c.readOnly, true);
        EXPECT_EQ(grid.Row(), c.expected) << c.what;
    }
}

TEST_F(ItemEffectsTest, AControlTypeDropsTheStoredValuesOfItsColumnOrRowThatNoLongerFit)
{
    testing::PaintGrid grid;
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 3; ++row)
            grid.SetCell(col, row, plat::Variant(std::string("texto")));
    grid.GridCols().Item(2)->SetControlType(ctPicture);
    grid.SetRowControlType(3, ctPicture);
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(grid.Cell(col, row).IsEmpty(), col == 2 || row == 3) << col << "," << row;
}

TEST_F(ItemEffectsTest, FreeingARangeOfColumnsOrRowsStaysInsideTheTable)
{
    PlacedGrid grid;
    TtsGridCols cols(5, &grid);
    cols.FreeRange(2, 3);
    EXPECT_NE(cols.Item(1), nullptr);
    EXPECT_EQ(cols.Item(2), nullptr);
    EXPECT_EQ(cols.Item(3), nullptr);
    EXPECT_NE(cols.Item(4), nullptr);
    cols.FreeRange(-3, 0);
    cols.FreeRange(4, 99);
    EXPECT_EQ(cols.Item(0), nullptr);
    EXPECT_NE(cols.Item(1), nullptr);
    EXPECT_EQ(cols.Item(4), nullptr);
    EXPECT_EQ(cols.Count(), 5);

    TtsGridRows rows(5, &grid);
    for (int i = 1; i <= 4; ++i)
        rows.EnsureRow(i);
    rows.FreeRange(2, 3);
    EXPECT_NE(rows.Item(1), nullptr);
    EXPECT_EQ(rows.Item(2), nullptr);
    EXPECT_EQ(rows.Item(3), nullptr);
    EXPECT_NE(rows.Item(4), nullptr);
    rows.FreeRange(-2, 99);
    EXPECT_NE(rows.Item(0), nullptr) << "the heading row keeps its object";
    EXPECT_EQ(rows.Item(1), nullptr);
    EXPECT_EQ(rows.Item(4), nullptr);
    EXPECT_EQ(rows.Count(), 5);
}

TEST_F(ItemEffectsTest, ADesignedHeightKeepsAnObjectOnlyWhileItDiffersFromTheRememberedDefault)
{
    PlacedGrid grid;
    TtsGridRows& rows = grid.GridRows();
    EXPECT_EQ(rows.GetDesignedHeight(2), grid.RememberedRowHeight());
    rows.SetDesignedHeight(2, grid.RememberedRowHeight());
    EXPECT_EQ(rows.Item(2), nullptr) << "the default makes no object";

    rows.SetDesignedHeight(2, 30);
    ASSERT_NE(rows.Item(2), nullptr);
    EXPECT_EQ(rows.GetDesignedHeight(2), 30);
    EXPECT_EQ(grid.GetRowHeightProp(2), grid.DefaultRowHeight()) << "the shown height stays";
    EXPECT_EQ(grid.GetRowHeights(2), grid.DefaultRowHeight());

    rows.SetDesignedHeight(2, grid.RememberedRowHeight());
    EXPECT_EQ(rows.Item(2), nullptr) << "released once nothing differs";

    // A dragged height keeps the designed one, to which a reset of heights returns.
    rows.ChangeRowHeight(3, 40);
    EXPECT_EQ(rows.GetDesignedHeight(3), grid.RememberedRowHeight());
    rows.SetDesignedHeight(3, 25);
    grid.SetResizeRows(rrSingle);
    grid.ResetRowProps({prHeight});
    EXPECT_EQ(grid.GetRowHeightProp(3), 25);
}

class EditorLimitTest : public plat::test::UiTest {
protected:
    EditorLimitTest()
    {
        grid.SetCell(1, 1, plat::Variant(std::string("Chuva")));
        sim.Focus(&grid);
        grid.Invalidate();
        grid.Update();
    }

    TtsGridEditBox& Box() { return grid.EditAdapter().Box(); }

    testing::PaintGrid grid;
    plat::InputSimulator sim{&clock};
};

TEST_F(EditorLimitTest, AColumnsMaxLengthReachesTheEditorOfThatColumnOnly)
{
    grid.GridCols().Item(1)->SetMaxLength(5);
    EXPECT_EQ(Box().MaxLength(), 5);
    grid.GridCols().Item(2)->SetMaxLength(3);
    EXPECT_EQ(Box().MaxLength(), 5) << "another column's limit";
    grid.GridCols().Item(1)->SetMaxLength(-4);
    EXPECT_EQ(grid.GridCols().Item(1)->MaxLength(), 0);
    EXPECT_EQ(Box().MaxLength(), 0);
}

}  // namespace
}  // namespace grid
