#include <gtest/gtest.h>

#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/props/DesignRow.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/GridTestSupport.h"

// Faults a review of the columns and rows found: copies from hidden items, the
// resets an item runs by itself and what a row proxy stores.
namespace grid {
namespace {

using testing::EditGuardGrid;

std::vector<int> Listed(const TtsVisibleItems& items)
{
    std::vector<int> values;
    for (int i = 1; i <= items.ItemCount(); ++i)
        values.push_back(items.Get(i));
    return values;
}

class ItemFaultsTest : public ::testing::Test {
protected:
    ItemFaultsTest() { plat::Application(); }

    EditGuardGrid grid;
};

TEST_F(ItemFaultsTest, AColumnCopiedFromAHiddenOneHidesAndLeavesTheVisibleList)
{
    TtsCol& hidden = *grid.GridCols().Item(2);
    TtsCol& target = *grid.GridCols().Item(3);
    hidden.SetVisible(false);
    target.Assign(&hidden);
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(grid.GetColWidths(3), 0);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 4}));
    // And shown again from a visible one it takes its width back.
    target.Assign(grid.GridCols().Item(1));
    EXPECT_TRUE(target.Visible());
    EXPECT_EQ(grid.GetColWidths(3), 64);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 3, 4}));
}

TEST_F(ItemFaultsTest, ARowCopiedFromAHiddenOneHidesAndLeavesTheVisibleList)
{
    grid.SetRowVisible(2, false);
    TtsRow& target = grid.GridRows().EnsureRow(3);
    target.Assign(grid.GridRows().Item(2));
    EXPECT_FALSE(target.Visible());
    EXPECT_EQ(grid.GetRowHeights(3), 0);
    EXPECT_EQ(Listed(grid.VisibleRows()), (std::vector<int>{1, 4}));
}

TEST_F(ItemFaultsTest, AColumnResetBySelectionLeavesTheColumnSelection)
{
    grid.SelectColRange(2, 3, true);
    grid.GridCols().Item(2)->ResetProps({prSelected});
    EXPECT_FALSE(grid.ColSelection().IsSelected(2));
    EXPECT_TRUE(grid.ColSelection().IsSelected(3));
}

TEST_F(ItemFaultsTest, ARowResetByItsChangedMarkLosesTheMark)
{
    grid.SetRowChanged(3, true);
    grid.SetRowColor(3, plat::clRed);
    grid.GridRows().Item(3)->ResetProps({prRowChanged});
    EXPECT_FALSE(grid.GetRowChanged(3));
}

TEST_F(ItemFaultsTest, ARowProxyAlwaysStoresItsDisplayRowAndHeight)
{
    TtsDesignRow row(&grid, plat::Variant(2));
    for (const char* name : {"DisplayRow", "Height"}) {
        const plat::TPropInfo* prop = plat::GetPropInfo(row, name);
        ASSERT_NE(prop, nullptr) << name;
        EXPECT_TRUE(prop->IsStored(row)) << name;
    }
}

}  // namespace
}  // namespace grid
