#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/props/Columns.h"
#include "grid/control/props/VisibleItems.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid {
namespace {

using plat::Variant;
using testing::EditGuardGrid;
using testing::Raised;

std::vector<int> Listed(const TtsVisibleItems& items)
{
    std::vector<int> values;
    for (int i = 1; i <= items.ItemCount(); ++i)
        values.push_back(items.Get(i));
    return values;
}

class ColumnsTest : public ::testing::Test {
protected:
    ColumnsTest() { plat::Application(); }
    TtsCol& Column(int dataCol) { return *grid.GridCols().Item(dataCol); }

    EditGuardGrid grid;
};

TEST_F(ColumnsTest, ANewGridsColumnsStandAtTheirPlacesWithTheirDefaults)
{
    ASSERT_EQ(grid.GridCols().Count(), 5);
    TtsCol& col = Column(3);
    EXPECT_EQ(col.DisplayCol(), 3);
    EXPECT_EQ(col.Width(), 64);
    EXPECT_EQ(col.DesignedWidth(), 64);
    EXPECT_TRUE(col.IsDefault());
    EXPECT_FALSE(col.IsDisplayColStored());
    EXPECT_TRUE(col.Visible());
    EXPECT_TRUE(col.ParentFont());
    EXPECT_TRUE(col.HeadingParentFont());
    EXPECT_EQ(col.HeadingButton(), cbGrid);
    EXPECT_EQ(col.SortPicture(), spNone);
    EXPECT_EQ(col.HeadingColor(), 0x1FFFFFFF);
    EXPECT_EQ(col.Color(), 0x1FFFFFFF);
    EXPECT_EQ(col.ControlType(), ctDefault);
    EXPECT_EQ(col.SpinOptions(), AllSpinOptions);
    EXPECT_FALSE(col.IsSpinIncrementStored());
    // The row bar is column 0, and its width is the row bar's.
    EXPECT_EQ(Column(0).Width(), 14);
    EXPECT_EQ(grid.GetColWidths(0), 14);
    // Ids are unique; the lookup by id finds the data column.
    EXPECT_EQ(grid.FindColByFieldIndex(Column(3).Id()), 3);
    EXPECT_EQ(grid.FindColByFieldIndex(Column(0).Id()), -1);
    EXPECT_EQ(grid.FindColByFieldIndex(999), -1);
}

TEST_F(ColumnsTest, MovingAColumnCarriesItsWidthAndIgnoresPositionsOutsideTheDataColumns)
{
    std::vector<int> moves;
    grid.OnColMoved = [&](plat::TObject*, int to, int count, bool byUser) {
        moves.push_back(to);
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(byUser);
    };
    Column(3).SetWidth(100);
    for (const int ignored : {0, 5, 3})
        Column(3).SetDisplayCol(ignored);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(Column(3).IsDefault());  // its width differs

    Column(4).SetDisplayCol(1);
    EXPECT_EQ(moves, std::vector<int>{1});
    EXPECT_EQ(Column(4).DisplayCol(), 1);
    EXPECT_TRUE(Column(4).IsDisplayColStored());
    EXPECT_FALSE(Column(4).IsDefault());
    // The others shift one place right; each keeps its width at its new place.
    EXPECT_EQ(Column(1).DisplayCol(), 2);
    EXPECT_EQ(Column(3).DisplayCol(), 4);
    EXPECT_EQ(grid.DataColOf(1), 4);
    EXPECT_EQ(grid.GetColWidths(4), 100);
    EXPECT_EQ(grid.GetColWidths(3), 64);
    EXPECT_EQ(Column(3).DataCol(), 3);
    // Resetting the position moves it back.
    Column(4).ResetProps({prDisplayPos});
    EXPECT_EQ(Column(4).DisplayCol(), 4);
    EXPECT_EQ(grid.DataColOf(1), 1);
    EXPECT_TRUE(Column(4).IsDefault());
}

TEST_F(ColumnsTest, AnInvalidCheckBoxValuesTextRaisesTheGridErrorAndKeepsTheOldOne)
{
    const std::string invalid = "grid: Grid1: Invalid CheckBoxValues. CheckBoxValues have the format "
                                "'Checked|Unchecked|Grayed'. The Grayed value is optional";
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {{"Yes|No", true}, {"Yes", false}, {"Yes|No|Maybe", true}, {"Yes|", false}, {"", true}};
    std::string kept;
    for (const Case& c : cases) {
        const std::string raised = Raised([&] { Column(2).SetCheckBoxValues(c.text); });
        EXPECT_EQ(raised, c.valid ? "nothing" : invalid) << c.text;
        if (c.valid)
            kept = c.text;
        EXPECT_EQ(Column(2).CheckBoxValues(), kept) << c.text;
    }
}

TEST_F(ColumnsTest, HeadingsFieldNamesAndExportNames)
{
    TtsCol& col = Column(2);
    col.SetFieldName("Rain Total");
    EXPECT_EQ(col.GetHeading(), "Rain Total");
    EXPECT_FALSE(col.IsHeadingStored());
    EXPECT_EQ(col.GetExportName(), "Rain_Total");
    col.SetHeading("&Total");
    EXPECT_EQ(col.GetHeading(), "&Total");
    EXPECT_EQ(col.AcceleratorPos(), 1);
    EXPECT_TRUE(col.IsHeadingStored());
    EXPECT_EQ(col.GetExportName(), "Rain_Total");
    col.SetFieldName("");
    col.SetHeading("Mean of month");
    EXPECT_EQ(col.AcceleratorPos(), 0);
    EXPECT_EQ(col.GetExportName(), "Mean_of_month");
    col.SetMaxLength(-5);
    EXPECT_EQ(col.MaxLength(), 0);
    col.SetHeadingHorzAlignment(htaCenter);
    EXPECT_EQ(col.HeadingAlignment(), 2);
    EXPECT_TRUE(col.HeadingAlignSet());
    col.SetHeadingAlignSet(false);
    EXPECT_EQ(col.HeadingHorzAlignment(), htaDefault);
}

TEST_F(ColumnsTest, ColumnsAreFoundByIndexOrByFieldNameIgnoringCase)
{
    Column(2).SetFieldName("Precipitação");
    Column(3).SetFieldName("PRECIPITAÇÃO");
    Column(4).SetFieldName("Station");
    TtsGridCols& cols = grid.GridCols();
    struct Case {
        Variant index;
        TtsCol* table;      // through the table
        std::string error;  // through the grid's lookup, when it raises
    };
    const Case cases[] = {
        {Variant("precipitação"), &Column(2), ""},
        {Variant("STATION"), &Column(4), ""},
        {Variant("Stat"), nullptr, "grid: Grid1: Unknown field name 'Stat'"},
        {Variant(4), &Column(4), ""},
        {Variant(0), &Column(0), "grid: Grid1: Column index 0 out of range"},
        {Variant(5), nullptr, "grid: Grid1: Column index 5 out of range"},
    };
    for (const Case& c : cases) {
        const std::string label = c.index.AsString();
        if (c.table != nullptr || c.index.Type() == plat::TVarType::varString)
            EXPECT_EQ(cols.GetCol(c.index), c.table) << label;
        else
            EXPECT_EQ(Raised([&] { cols.GetCol(c.index); }), "grid: Grid1: Column index 5 out of range");
        if (c.error.empty())
            EXPECT_EQ(grid.ColByVariant(c.index), c.table) << label;
        else
            EXPECT_EQ(Raised([&] { grid.ColByVariant(c.index); }), c.error) << label;
    }
    // The row bar has no field.
    Column(0).SetFieldName("Bar");
    EXPECT_EQ(cols.FindByFieldName("bar"), nullptr);
}

TEST_F(ColumnsTest, AHiddenColumnKeepsItsWidthAndLeavesTheVisibleList)
{
    std::vector<int> resized;
    grid.OnColResized = [&](plat::TObject*, int col) { resized.push_back(col); };
    Column(2).SetWidth(90);
    EXPECT_EQ(resized, std::vector<int>{2});
    EXPECT_FALSE(grid.VisibleCols().Explicit());

    Column(2).SetVisible(false);
    EXPECT_EQ(grid.GetColWidths(2), 0);
    EXPECT_EQ(Column(2).Width(), 90);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 3, 4}));
    // Widths the base reports again leave the hidden column at 0.
    grid.SetColWidths(3, 70);
    EXPECT_EQ(Column(3).Width(), 70);
    EXPECT_EQ(Column(2).Width(), 90);
    EXPECT_EQ(grid.GetColWidths(2), 0);
    // New columns are visible; dropped ones leave the list.
    grid.SetColCount(7);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 3, 4, 5, 6}));
    grid.SetColCount(4);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 3}));
    EXPECT_EQ(grid.GridCols().Count(), 4);

    Column(2).SetVisible(true);
    EXPECT_EQ(grid.GetColWidths(2), 90);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 2, 3}));

    // The row bar keeps its width while it is off.
    grid.SetRowBarOn(false);
    EXPECT_EQ(grid.GetColWidths(0), 0);
    EXPECT_EQ(grid.RowBarWidth(), 14);
    EXPECT_EQ(Listed(grid.VisibleCols()), (std::vector<int>{1, 2, 3}));
    grid.SetRowBarOn(true);
    EXPECT_EQ(grid.GetColWidths(0), 14);
}

TEST_F(ColumnsTest, TheCurrentColumnStaysVisibleWhileItsEditCannotEnd)
{
    ASSERT_EQ(grid.Col(), 1);
    ASSERT_TRUE(grid.HoldAnEdit("chuva"));
    Column(1).SetVisible(false);
    EXPECT_TRUE(Column(1).Visible());
    EXPECT_EQ(grid.GetColWidths(1), 64);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.CurrentCell().GetEditValue(), Variant("chuva")) << "the edit stays as it was";
    Column(2).SetVisible(false);  // not the current column: no edit to end
    EXPECT_FALSE(Column(2).Visible());
}

TEST_F(ColumnsTest, ResettingTheWidthRestoresTheWidthLastSetThroughWidth)
{
    TtsCol& col = Column(2);
    col.SetWidth(80);
    col.ChangeWidth(120);  // as a drag does
    EXPECT_EQ(col.Width(), 120);
    EXPECT_EQ(col.DesignedWidth(), 80);
    EXPECT_EQ(grid.GetColWidths(2), 120);
    col.ResetProps({prWidth});
    EXPECT_EQ(col.Width(), 80);
    EXPECT_EQ(grid.GetColWidths(2), 80);
}

TEST_F(ColumnsTest, FontsFollowTheGridUntilTheUserChangesTheirs)
{
    TtsCol& col = Column(2);
    EXPECT_EQ(col.Font(), nullptr);
    col.SetParentFont(false);
    ASSERT_NE(col.Font(), nullptr);
    EXPECT_EQ(col.Font()->Name(), grid.Font().Name());
    col.SetParentFont(true);
    EXPECT_EQ(col.Font(), nullptr);

    // Selected for editing, it keeps a copy; changing that copy is the user's change.
    col.SetSelected(true);
    EXPECT_EQ(grid.SelectedColList().Count(), 1);
    plat::TFont* font = col.Font();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(col.ParentFont());
    font->SetSize(font->Size() + 4);
    EXPECT_FALSE(col.ParentFont());
    col.SetSelected(false);
    EXPECT_EQ(grid.SelectedColList().Count(), 0);
    ASSERT_NE(col.Font(), nullptr);  // its own font stays
    EXPECT_FALSE(col.IsDefault());
    col.ResetProps({prFont});
    EXPECT_EQ(col.Font(), nullptr);
    EXPECT_TRUE(col.IsDefault());

    // The heading font follows the grid's heading font alike.
    col.EnsureHeadingFont();
    EXPECT_FALSE(col.IsDefault());
    EXPECT_EQ(col.HeadingFont(), nullptr);  // not selected: the copy goes when read
    EXPECT_TRUE(col.IsDefault());
}

// Listing fewer positions than are held drops the last ones; the storage must
// not shrink under them first (it did, and the drops read past its end).
TEST(VisibleItems, MaterializingFewerPositionsDropsTheLastOnes)
{
    for (const int keep : {150, 1, 0}) {
        TtsVisibleItems items;
        items.Materialize(300, 1);
        ASSERT_EQ(items.Count(), 300);
        items.Materialize(keep, 1);
        EXPECT_EQ(items.Count(), keep) << keep;
        EXPECT_EQ(items.ItemCount(), keep) << keep;
        if (keep > 0) {
            EXPECT_EQ(items.Get(1), 1) << keep;
            EXPECT_EQ(items.Get(keep), keep) << keep;
        }
    }
}

TEST(VisibleItems, StayImplicitUntilAnItemIsRemoved)
{
    TtsVisibleItems items;
    items.SetCount(5, 1);
    bool found = false;
    EXPECT_EQ(items.Get(5), 5);
    EXPECT_EQ(items.Find(5, found), 5);
    EXPECT_TRUE(found);
    EXPECT_EQ(items.Count(), 0);  // no entries held
    items.Add(3);
    EXPECT_FALSE(items.Explicit());
    // Position 0 is never listed, implicit or not.
    EXPECT_EQ(items.Find(0, found), 1);
    EXPECT_FALSE(found);
    EXPECT_EQ(items.Find(6, found), 6);
    EXPECT_FALSE(found);

    items.Remove(3);
    EXPECT_EQ(Listed(items), (std::vector<int>{1, 2, 4, 5}));
    items.Find(0, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(items.Find(3, found), 3);
    EXPECT_FALSE(found);

    struct Move {
        int from;
        int to;
        std::vector<int> after;
    };
    const Move moves[] = {
        {2, 4, {1, 3, 4, 5}},  // the listed 4 becomes 3 and 2 becomes 4
        {4, 2, {1, 2, 4, 5}},
        {3, 1, {2, 3, 4, 5}},  // the hidden 3 goes first: the listed 1 and 2 shift right
        {5, 5, {2, 3, 4, 5}},
    };
    for (const Move& m : moves) {
        items.MoveItem(m.from, m.to);
        EXPECT_EQ(Listed(items), m.after) << m.from << " -> " << m.to;
    }
}

}  // namespace
}  // namespace grid
