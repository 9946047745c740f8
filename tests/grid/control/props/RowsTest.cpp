#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using testing::EditGuardGrid;
using testing::Raised;

class RowsTest : public ::testing::Test {
protected:
    RowsTest()
    {
        plat::Application();
        grid.SetRowCount(11);
    }
    TtsRow* Object(int dataRow) { return grid.GridRows().Item(dataRow); }

    EditGuardGrid grid;
};

TEST_F(RowsTest, ARowHasAnObjectOnlyWhileOneOfItsPropertiesDiffers)
{
    struct Case {
        const char* name;
        std::function<void(bool differ)> set;
        std::function<bool()> differs;
    };
    TtsGrid& g = grid;
    const Case cases[] = {
        {"Color", [&](bool d) { g.SetRowColor(7, d ? plat::clRed : plat::TColor(0x1FFFFFFF)); },
         [&] { return g.GetRowColor(7) == plat::clRed; }},
        {"Height", [&](bool d) { g.SetRowHeightProp(7, d ? 30 : g.DefaultRowHeight()); },
         [&] { return g.GetRowHeightProp(7) == 30 && g.GetRowHeights(7) == 30; }},
        {"HorzAlignment", [&](bool d) { g.SetRowHorzAlignment(7, d ? htaCenter : htaDefault); },
         [&] { return g.GetRowHorzAlignment(7) == htaCenter && g.GetRowAlignment(7) == 2 && g.GetRowAlignSet(7); }},
        {"ReadOnly", [&](bool d) { g.SetRowReadOnly(7, d); }, [&] { return g.GetRowReadOnly(7); }},
        {"Visible", [&](bool d) { g.SetRowVisible(7, !d); }, [&] { return !g.GetRowVisible(7); }},
        {"MaskName", [&](bool d) { g.SetRowMaskName(7, d ? "Date" : ""); },
         [&] { return g.GetRowMaskName(7) == "Date"; }},
        {"SpinIncrement", [&](bool d) { g.SetRowSpinIncrement(7, d ? 0.5 : 1.0); },
         [&] { return g.GetRowSpinIncrement(7) == 0.5; }},
        {"KeepAspectRatio", [&](bool d) { g.SetRowKeepAspectRatio(7, d ? dopOn : dopDefault); },
         [&] { return g.GetRowKeepAspectRatio(7) == dopOn; }},
        {"ParentFont", [&](bool d) { g.SetRowParentFont(7, !d); },
         [&] { return !g.GetRowParentFont(7) && g.GetRowFont(7) != nullptr; }},
        {"Selected", [&](bool d) { g.SetRowSelectedFlag(7, d); },
         [&] { return g.GetRowSelectedFlag(7) && g.SelectedRowList().Count() == 1; }},
    };
    for (const Case& c : cases) {
        c.set(false);
        EXPECT_EQ(Object(7), nullptr) << c.name << ": a default value makes no object";
        c.set(true);
        EXPECT_NE(Object(7), nullptr) << c.name;
        EXPECT_TRUE(c.differs()) << c.name;
        c.set(false);
        EXPECT_FALSE(c.differs()) << c.name;
        EXPECT_EQ(Object(7), nullptr) << c.name << ": back to the default frees the object";
    }
    EXPECT_EQ(grid.SelectedRowList().Count(), 0);
    // The heading row keeps its object, all default or not.
    EXPECT_NE(Object(0), nullptr);
    grid.GridRows().ReleaseIfDefault(0);
    EXPECT_NE(Object(0), nullptr);
}

TEST_F(RowsTest, HeightsFollowTheDefaultUntilARowHasItsOwn)
{
    EXPECT_EQ(grid.HeadingHeight(), 15);
    EXPECT_EQ(Object(0)->Height(), 15);
    EXPECT_EQ(grid.GetRowHeightProp(3), 14);

    // A height the user drags keeps the object: the designed height differs.
    grid.GridRows().ChangeRowHeight(5, 25);
    ASSERT_NE(Object(5), nullptr);
    EXPECT_EQ(Object(5)->DesignedHeight(), 14);
    EXPECT_EQ(grid.GetRowHeights(5), 25);
    Object(5)->ResetProps({prHeight});
    grid.GridRows().ReleaseIfDefault(5);
    EXPECT_EQ(Object(5), nullptr);
    EXPECT_EQ(grid.GetRowHeights(5), 14);

    // A height the base reports (a sized row) reaches the row's object.
    grid.SetRowHeights(2, 33);
    ASSERT_NE(Object(2), nullptr);
    EXPECT_EQ(grid.GetRowHeightProp(2), 33);

    // A new default height: rows without objects follow, the heading keeps its own.
    grid.SetDefaultRowHeight(20);
    EXPECT_EQ(grid.GetRowHeightProp(3), 20);
    EXPECT_EQ(grid.GetRowHeights(3), 20);
    EXPECT_EQ(grid.HeadingHeight(), 15);
    EXPECT_EQ(grid.GetRowHeights(0), 15);
    EXPECT_EQ(Object(3), nullptr);

    // The heading keeps its height while it is off.
    grid.SetHeadingHeight(22);
    grid.SetHeadingOn(false);
    EXPECT_EQ(grid.GetRowHeights(0), 0);
    EXPECT_EQ(grid.HeadingHeight(), 22);
    grid.SetHeadingOn(true);
    EXPECT_EQ(grid.GetRowHeights(0), 22);
}

TEST_F(RowsTest, HiddenRowsKeepTheirHeightAndLeaveTheVisibleList)
{
    grid.SetRowHeightProp(4, 30);
    grid.SetRowVisible(4, false);
    EXPECT_EQ(grid.GetRowHeights(4), 0);
    EXPECT_EQ(grid.GetRowHeightProp(4), 30);
    const TtsVisibleItems& visible = grid.VisibleRows();
    EXPECT_EQ(visible.ItemCount(), 9);
    bool found = true;
    visible.Find(4, found);
    EXPECT_FALSE(found);
    // The base's heights come in again: the hidden row stays at 0.
    grid.SetRowHeights(3, 18);
    EXPECT_EQ(grid.GetRowHeights(4), 0);
    EXPECT_EQ(grid.GetRowHeightProp(4), 30);
    grid.SetRowVisible(4, true);
    EXPECT_EQ(grid.GetRowHeights(4), 30);
    EXPECT_EQ(visible.ItemCount(), 10);

    // The current row stays while its edit cannot end.
    ASSERT_EQ(grid.Row(), 1);
    ASSERT_TRUE(grid.HoldAnEdit("chuva"));
    grid.SetRowVisible(1, false);
    EXPECT_TRUE(grid.GetRowVisible(1));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.CurrentCell().GetEditValue(), plat::Variant("chuva")) << "the edit stays as it was";
    EXPECT_EQ(Object(1), nullptr);
}

TEST_F(RowsTest, RowIndexesAreCheckedExceptByTheTwoUncheckedGetters)
{
    const std::string row0 = "grid: Grid1: Row index 0 out of range";
    const std::string row11 = "grid: Grid1: Row index 11 out of range";
    struct Case {
        std::function<void()> call;
        std::string raised;
    };
    const Case cases[] = {
        {[&] { grid.GetRowColor(0); }, row0},
        {[&] { grid.SetRowColor(11, plat::clRed); }, row11},
        {[&] { grid.SetRowVisible(0, false); }, row0},
        {[&] { grid.GetDisplayRowOfData(11); }, row11},
        {[&] { grid.GetRowReadOnlyChecked(0); }, row0},
        {[&] { grid.GridRows().GetRow(11); }, row11},
        {[&] { grid.GridRows().GetRow(0); }, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Raised(c.call), c.raised);
    EXPECT_FALSE(grid.GetRowVisible(-1));
    EXPECT_FALSE(grid.GetRowVisible(11));
    EXPECT_TRUE(grid.GetRowVisible(0));
    EXPECT_FALSE(grid.GetRowReadOnly(0));
    EXPECT_FALSE(grid.GetRowReadOnly(11));
}

TEST_F(RowsTest, RowIdsFindTheirRows)
{
    for (int row = 1; row <= grid.Rows(); ++row)
        EXPECT_EQ(grid.FindRowByDisplay(grid.GetDisplayRowOfData(row)), row);
    EXPECT_EQ(grid.FindRowByDisplay(0), -1);  // the heading's id
    EXPECT_EQ(grid.FindRowByDisplay(11), -1);
    grid.SetRowCount(4);
    grid.SetRowCount(6);
    // New rows get new ids: the ids of dropped rows are not given again.
    EXPECT_EQ(grid.GetDisplayRowOfData(5), 12);
    EXPECT_EQ(grid.FindRowByDisplay(12), 5);
    EXPECT_EQ(grid.FindRowByDisplay(5), -1);
}

}  // namespace
}  // namespace grid
