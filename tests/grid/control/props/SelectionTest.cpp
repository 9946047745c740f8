#include <gtest/gtest.h>

#include <vector>

#include "grid/control/selection/CurrentCell.h"
#include "grid/control/selection/Selection.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/CountingGrid.h"

namespace grid {
namespace {

using testing::CountingGrid;

TtsSelection& Select(TtsSelection& selection, int size, const std::vector<int>& indexes)
{
    selection.SetSize(size);
    for (const int index : indexes)
        selection.Include(index);
    return selection;
}

TEST(SelectionTest, AnEmptySelectionHasNoNeighbours)
{
    TtsSelection selection;
    Select(selection, 10, {});
    EXPECT_EQ(selection.NextSelected(0), -1);
    EXPECT_EQ(selection.PrevSelected(9), -1);
    EXPECT_EQ(selection.CountInRange(1, 9), 0);
    EXPECT_EQ(selection.First(), -1);
    EXPECT_EQ(selection.Last(), -1);
}

TEST(SelectionTest, RangesCountTheSelectedIndexesBetweenTheirBounds)
{
    TtsSelection selection;
    Select(selection, 10, {7, 3, 5});
    EXPECT_EQ(selection.Count(), 3);
    EXPECT_EQ(selection.First(), 3);
    EXPECT_EQ(selection.Last(), 7);
    struct Case {
        int a, b, count;
    };
    for (const Case c : {Case{4, 7, 2}, Case{1, 9, 3}, Case{8, 9, 0}, Case{7, 4, 2}, Case{6, 6, 0}, Case{5, 5, 1},
                         Case{-3, 4, 1}, Case{0, 40, 3}, Case{4, 6, 1}}) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.a, c.b}));
        EXPECT_EQ(selection.CountInRange(c.a, c.b), c.count);
    }
    EXPECT_EQ(selection.NextSelected(3), 5);
    EXPECT_EQ(selection.NextSelected(7), -1);
    EXPECT_EQ(selection.PrevSelected(7), 5);
    EXPECT_EQ(selection.PrevSelected(3), -1);
}

TEST(SelectionTest, ShrinkingAndRemovingKeepTheCountAndEndsRight)
{
    struct Case {
        int size, count, first, last;
    };
    for (const Case c : {Case{6, 2, 3, 5}, Case{3, 0, -1, -1}, Case{8, 3, 3, 7}}) {
        SCOPED_TRACE(c.size);
        TtsSelection selection;
        Select(selection, 10, {3, 5, 7}).SetSize(c.size);
        EXPECT_EQ(selection.Count(), c.count);
        EXPECT_EQ(selection.First(), c.first);
        EXPECT_EQ(selection.Last(), c.last);
        EXPECT_EQ(selection.GetSize(), c.size);
    }

    TtsSelection selection;
    Select(selection, 10, {3, 5, 7});
    selection.Exclude(3);
    selection.Exclude(7);
    EXPECT_EQ(selection.Count(), 1);
    EXPECT_EQ(selection.First(), 5);
    EXPECT_EQ(selection.Last(), 5);
    selection.Exclude(5);
    EXPECT_EQ(selection.First(), -1);
    EXPECT_EQ(selection.Last(), -1);

    // Index 0 is the heading or the row bar: never reported selected.
    Select(selection, 10, {0});
    EXPECT_FALSE(selection.IsSelected(0));
    EXPECT_FALSE(selection.IsSelected(10));
}

TEST(SelectionTest, AssigningTellsWhetherAnyBitChanged)
{
    TtsSelection empty, other, copy;
    Select(empty, 5, {});
    Select(other, 10, {2, 4});
    EXPECT_FALSE(copy.Assign(empty));
    EXPECT_EQ(copy.GetSize(), 5);
    EXPECT_TRUE(copy.Assign(other));
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_TRUE(copy.IsSelected(4));
    EXPECT_FALSE(copy.Assign(other));
    EXPECT_TRUE(copy.Assign(empty));
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_FALSE(copy.IsSelected(2));
}

class CurrentCellTest : public ::testing::Test {
protected:
    CurrentCellTest() { plat::Application(); }
    CountingGrid grid;
};

TEST_F(CurrentCellTest, TheSelectionsFollowTheDisplayCounts)
{
    EXPECT_EQ(grid.RowSelection().GetSize(), grid.RowCount());
    EXPECT_EQ(grid.ColSelection().GetSize(), grid.ColCount());
    grid.RowSelection().Include(9);
    grid.SetRowCount(6);
    EXPECT_EQ(grid.RowSelection().GetSize(), 6);
    EXPECT_EQ(grid.RowSelection().Count(), 0);
}

TEST_F(CurrentCellTest, WithoutCurrentCellThereIsNoPositionTypeOrPendingValue)
{
    TtsCurrentCell& current = grid.CurrentCell();
    EXPECT_EQ(current.GetDataCol(), 1);
    EXPECT_EQ(current.GetDataRow(), 1);
    EXPECT_EQ(current.GetControlType(), ctText);
    grid.SetCellControlType(1, 1, ctCheck);
    EXPECT_EQ(current.GetControlType(), ctCheck);

    grid.SetState(plat::TComponentStateFlag::Designing, true);
    EXPECT_EQ(current.GetControlType(), ctNone);
    EXPECT_EQ(current.GetDataCol(), -1);
    EXPECT_EQ(current.GetDataRow(), -1);
    current.SetEditValue(plat::Variant(std::string("x")), false);
    EXPECT_TRUE(current.IsEmpty());
}

// A picture that tells when it is freed.
class WatchedPicture : public plat::TBitmap {
public:
    explicit WatchedPicture(bool& freed) : freed_(freed) {}
    ~WatchedPicture() override { freed_ = true; }

private:
    bool& freed_;
};

TEST_F(CurrentCellTest, APendingValueBelongsToTheCellItWasSetForAndFreesItsPicture)
{
    TtsCurrentCell& current = grid.CurrentCell();
    current.SetEditValue(plat::Variant(std::string("12")), false);
    EXPECT_TRUE(current.IsEditValueAt(1, 1));
    EXPECT_FALSE(current.IsEditValueAt(2, 1));
    EXPECT_EQ(current.GetEditValue().AsString(), "12");

    bool freed = false;
    auto* picture = new WatchedPicture(freed);
    current.SetEditValue(tsObjectToVar(picture), true);
    current.SetEditValue(tsObjectToVar(picture), true);  // the same picture again stays alive
    EXPECT_FALSE(freed);
    current.ClearEditValue();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(current.IsEmpty());
    EXPECT_TRUE(current.GetEditValue().IsEmpty());
}

TEST_F(CurrentCellTest, TheEditedPictureFollowsTheGridUnlessTheCellSetsAnOption)
{
    TtsCurrentCell& current = grid.CurrentCell();
    grid.SetStretchPicture(false);
    grid.SetTransparentColor(0x00FF00);
    EXPECT_FALSE(current.StretchPicture());
    EXPECT_EQ(current.TransparentColor(), 0x00FF00u);
    grid.SetCellStretchPicture(1, 1, dopOn);
    EXPECT_TRUE(current.StretchPicture());
    grid.SetCellKeepAspectRatio(1, 1, dopOn);
    EXPECT_TRUE(current.KeepAspectRatio());

    // A new pending value starts from the picture defaults.
    current.SetEditValue(plat::Variant(std::string("p")), false);
    grid.SetCellStretchPicture(1, 1, dopDefault);
    EXPECT_TRUE(current.StretchPicture());
    EXPECT_EQ(current.TransparentColor(), plat::clNone);
}

}  // namespace
}  // namespace grid
