#include <gtest/gtest.h>

#include <vector>

#include "grid/control/plain/CustomGridControl.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/PropSet.h"
#include "grid/support/common/GridErrors.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/CountingGrid.h"
#include "tests/grid/control/PaintGrid.h"

namespace grid {
namespace {

using plat::Variant;
using testing::CellPixels;
using testing::CountingGrid;

class PropSetTest : public ::testing::Test {
protected:
    PropSetTest() { plat::Application(); }

    TtsCustomPropElement* Cell(int col, int row) { return grid.FindCellElement(col, row, false); }
    bool Set(int col, int row, const Variant& value, TtsPropId id, int kind = 0)
    {
        TtsCustomPropElement* element = grid.FindCellElement(col, row, true);
        const Variant key[2] = {Variant(col), Variant(row)};
        return grid.CellProps().SetPropValue(key, element, value, id, kind, true);
    }

    CountingGrid grid;
};

TEST_F(PropSetTest, DefaultsAndTheFiveByteSetFollowTheNumbering)
{
    EXPECT_EQ(tsDefaultPropValue(prColor).AsInteger(), 0x1FFFFFFF);
    EXPECT_EQ(tsDefaultPropValue(prWordWrap).AsInteger(), wwDefault);
    EXPECT_EQ(tsDefaultPropValue(prSpinOptions).AsInteger(), 7);
    EXPECT_TRUE(tsDefaultPropValue(prParentFont).AsBoolean());
    EXPECT_TRUE(tsDefaultPropValue(prWidth).IsEmpty());
    EXPECT_TRUE(tsDefaultPropValue(33).IsEmpty());

    EXPECT_EQ(TtsPropIdSet::All().Bytes(), (std::array<std::uint8_t, 5>{0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    const TtsPropIdSet some{prFont, prSelected, prAttrObject};
    EXPECT_EQ(some.Bytes(), (std::array<std::uint8_t, 5>{0x02, 0x02, 0x00, 0x00, 0x01}));
    EXPECT_TRUE(some.Contains(prSelected));
    EXPECT_FALSE(some.Contains(prColor));
}

TEST_F(PropSetTest, LegacyAlignmentIdentifiersReadInAnyCase)
{
    plat::TMemoryStream stream;
    {
        plat::TWriter writer(stream);
        for (const char* ident : {"taLeftJustify", "TARIGHTJUSTIFY", "taCenter", "taSomething"})
            writer.WriteIdent(ident);
    }
    stream.SetPosition(0);
    plat::TReader reader(stream);
    std::vector<int> read;
    for (int i = 0; i < 4; ++i)
        read.push_back(tsReadLegacyAlignment(reader));
    EXPECT_EQ(read, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PropSetTest, ARecordExistsOnlyWhileAPropertyDiffersFromItsDefault)
{
    EXPECT_FALSE(Set(3, 4, Variant(0x1FFFFFFF), prColor));  // already the default
    EXPECT_EQ(grid.CellProps().Count(), 0);
    EXPECT_FALSE(Set(3, 4, Variant(1.0), prSpinIncrement));  // a double 1 is the byte default 1
    EXPECT_EQ(grid.CellProps().Count(), 0);

    EXPECT_TRUE(Set(3, 4, Variant(0x0000FF), prColor));
    ASSERT_NE(Cell(3, 4), nullptr);
    EXPECT_EQ(Cell(3, 4)->Color(), 0x0000FFu);
    ASSERT_NE(grid.CellIndexByCol().GetSet(3), nullptr);
    EXPECT_NE(grid.CellIndexByCol().GetSet(3)->Find(4), nullptr);
    EXPECT_NE(grid.CellIndexByRow().GetSet(4)->Find(3), nullptr);

    EXPECT_TRUE(Set(3, 4, Variant(0x1FFFFFFF), prColor));
    EXPECT_EQ(grid.CellProps().Count(), 0);
    EXPECT_EQ(Cell(3, 4), nullptr);
    EXPECT_EQ(grid.CellIndexByCol().GetSet(3), nullptr);  // its only record went
    EXPECT_EQ(grid.CellIndexByRow().GetSet(4), nullptr);
}

TEST_F(PropSetTest, HorzAlignmentAndTheLegacyPairFollowEachOther)
{
    Set(2, 2, Variant::Byte(htaCenter), prHorzAlignment);
    auto* cell = Cell(2, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Alignment(), 2);
    EXPECT_TRUE(cell->AlignSet());
    Set(2, 2, Variant(false), prAlignSet);
    cell = Cell(2, 2);
    ASSERT_NE(cell, nullptr);  // Alignment 2 still differs from its default
    EXPECT_EQ(cell->HorzAlignment(), htaDefault);
    EXPECT_EQ(cell->Alignment(), 2);
}

TEST_F(PropSetTest, CellsAreOrderedByRowThenColumn)
{
    Set(5, 1, Variant(1), prColor);
    Set(1, 2, Variant(2), prColor);
    Set(3, 1, Variant(3), prColor);
    const auto list = grid.CellProps().ToList();
    std::vector<std::pair<int, int>> keys;
    for (int i = 1; i <= list->Count(); ++i) {
        const auto* cell = static_cast<TtsCellElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        keys.emplace_back(cell->DataCol(), cell->DataRow());
    }
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{3, 1}, {5, 1}, {1, 2}}));
}

// A red, bold, word-wrapped cell whose drawing properties are reset together
// is painted once, as the plain cell below it holding the same text.
TEST_F(PropSetTest, ResettingSeveralDrawingPropertiesRepaintsTheCellOnce)
{
    plat::InputSimulator sim;
    grid.ShowInWindow(sim);
    grid.SetCell(2, 3, Variant("chuva"));
    grid.SetCell(2, 4, Variant("chuva"));
    Set(2, 3, Variant(0xFF), prColor);
    plat::TFont bold;
    bold.SetStyle(plat::fsBold);
    Set(2, 3, tsObjectToVar(&bold), prFont);
    Set(2, 3, Variant::Byte(wwOn), prWordWrap);
    TtsCustomPropElement* cell = Cell(2, 3);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Font(), nullptr);
    EXPECT_TRUE(cell->Font()->HasStyle(plat::fsBold));
    EXPECT_FALSE(cell->ParentFont());
    grid.Invalidate();
    grid.Update();
    ASSERT_NE(CellPixels(grid, 2, 3), CellPixels(grid, 2, 4));

    grid.redraws = 0;
    grid.CellProps().ResetProps(cell, TtsPropIdSet{prColor, prFont, prWordWrap, prParentFont}, true);
    EXPECT_EQ(cell, nullptr);  // all default again: the record went
    EXPECT_EQ(grid.CellProps().Count(), 0);
    grid.Update();  // only what the reset asked to be painted again
    EXPECT_EQ(CellPixels(grid, 2, 3), CellPixels(grid, 2, 4));
    EXPECT_EQ(grid.redraws, 1);
}

TEST_F(PropSetTest, AnOwnComboDecidesTheDropDownStyle)
{
    Set(1, 1, Variant::Byte(ddDropDownList), prDropDownStyle);
    auto* cell = Cell(1, 1);
    ASSERT_NE(cell, nullptr);
    TtsCombo other(&grid);
    other.SetDropDownStyle(ddDropDown);
    cell->SetCombo(&other);
    ASSERT_NE(cell->Combo(), nullptr);
    EXPECT_FALSE(cell->ParentCombo());
    EXPECT_EQ(cell->DropDownStyle(), ddDropDown);  // the combo's, though the own value differs
    EXPECT_EQ(cell->GetProp(prDropDownStyle, 0).AsInteger(), ddDropDown);
    cell->SetParentCombo(true);
    EXPECT_EQ(cell->Combo(), nullptr);
    EXPECT_EQ(cell->DropDownStyle(), ddDropDownList);
}

TEST_F(PropSetTest, TheCacheAnswersRepeatedLookupsOfACellWithoutRecord)
{
    Set(4, 4, Variant(5), prColor);
    const int before = grid.CellLookups();
    EXPECT_EQ(grid.FindCellElement(6, 6, false), nullptr);
    EXPECT_EQ(grid.FindCellElement(6, 6, false), nullptr);
    EXPECT_EQ(grid.CellLookups(), before + 1);
    // A checked lookup of a cell whose column and row hold no record needs no search.
    EXPECT_EQ(grid.FindCellElement(7, 7, true), nullptr);
    EXPECT_EQ(grid.CellLookups(), before + 1);
    try {
        grid.FindCellElement(0, 2, true);
        ADD_FAILURE();
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Grid1: Column index 0 out of range");
    }
}

TEST_F(PropSetTest, SelectingCellsKeepsTheSelectedListAndDropsEmptyRecords)
{
    TtsCustomPropElement* element = nullptr;
    const Variant key[2] = {Variant(2), Variant(5)};
    grid.CellProps().SetSelected(key, element, true);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(grid.SelectedCells().Count(), 2);
    grid.CellProps().SetSelected(key, element, true);  // no second entry
    EXPECT_EQ(grid.SelectedCells().Count(), 2);
    grid.CellProps().SetSelected(key, element, false);
    EXPECT_EQ(element, nullptr);
    EXPECT_EQ(grid.SelectedCells().Count(), 0);
    EXPECT_EQ(grid.CellProps().Count(), 0);
}

TEST_F(PropSetTest, ACopiedSetBindsItsRecordsToTheOtherGrid)
{
    Set(2, 2, Variant(0x00FF00), prColor);
    Set(3, 1, Variant(std::string("Data")), prMaskName);
    CountingGrid other;
    other.CellProps().Assign(grid.CellProps());
    ASSERT_EQ(other.CellProps().Count(), 2);
    auto* copy = other.FindCellElement(2, 2, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Grid(), &other);
    EXPECT_EQ(copy->Color(), 0x00FF00u);
    EXPECT_EQ(other.FindCellElement(3, 1, false)->MaskName(), "Data");
}

TEST_F(PropSetTest, CoordListsRemoveTheFirstEqualPairAndWalkPairs)
{
    TtsCoordList list;
    int index = 0, col = 9, row = 9;
    EXPECT_FALSE(list.NextCoord(index, col, row));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    list.AddCoord(1, 2);
    list.AddCoord(3, 4);
    list.AddCoord(1, 2);
    list.RemoveCoord(1, 2);
    index = 0;
    std::vector<std::pair<int, int>> pairs;
    while (list.NextCoord(index, col, row))
        pairs.emplace_back(col, row);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{3, 4}, {1, 2}}));
}

}  // namespace
}  // namespace grid
