// A column's, a row's and a cell's combo travel in a form stream as their
// "Combo" entries, with their lists' settings and cells; a damaged entry is
// refused naming "Combo" and leaves the item's combo as it was.
#include <gtest/gtest.h>

#include <string>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/objects/Filer.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

class ComboStreamTest : public plat::test::UiTest {};

void FillList(TtsCombo& combo, const std::string& first, int dropDownRows)
{
    TtsBaseGrid& list = *combo.ComboGrid();
    list.SetStoreData(true);
    list.SetCols(2);
    list.SetRows(2);
    list.SetCell(1, 1, plat::Variant(first));
    list.SetCell(2, 2, plat::Variant(std::string("second")));
    combo.SetDropDownRows(dropDownRows);
    combo.SetValueCol(2);
    combo.SetDropDownStyle(ddDropDownList);
}

struct Source {
    TtsGrid grid{nullptr};
    Source()
    {
        grid.SetName("Grid1");
        grid.SetCols(3);
        grid.SetRows(3);
        TtsCol& col = *grid.GridCols().Item(1);
        col.SetButtonType(btCombo);
        col.CreateCombo();
        FillList(*col.Combo(), "column", 5);
        grid.SetRowButtonType(2, btCombo);
        grid.CreateRowCombo(2);
        FillList(*grid.GetRowCombo(2), "row", 6);
        grid.SetCellButtonType(3, 3, btCombo);
        const std::unique_ptr<TtsCombo> cell = grid.CreateCombo();
        FillList(*cell, "cell", 7);
        grid.SetCellComboObject(3, 3, cell.get());
    }
};

void ExpectList(const TtsCombo* combo, const std::string& first, int dropDownRows, const std::string& what)
{
    ASSERT_NE(combo, nullptr) << what;
    const TtsBaseGrid& list = *combo->ComboGrid();
    EXPECT_EQ(list.Cols(), 2) << what;
    EXPECT_EQ(list.Rows(), 2) << what;
    EXPECT_EQ(const_cast<TtsBaseGrid&>(list).GetCell(1, 1).AsString(), first) << what;
    EXPECT_EQ(const_cast<TtsBaseGrid&>(list).GetCell(2, 2).AsString(), "second") << what;
    EXPECT_EQ(combo->DropDownRows(), dropDownRows) << what;
    EXPECT_EQ(combo->ValueCol(), 2) << what;
    EXPECT_EQ(combo->DropDownStyle(), ddDropDownList) << what;
    EXPECT_EQ(list.Name(), "") << what;
}

TEST_F(ComboStreamTest, TheCombosOfAColumnARowAndACellComeBackWithTheirLists)
{
    Source source;
    plat::TMemoryStream stream;
    {
        plat::TWriter writer(stream);
        writer.WriteRootComponent(source.grid);
    }
    TtsGrid target(nullptr);
    stream.SetPosition(0);
    {
        plat::TReader reader(stream);
        reader.ReadRootComponent(&target);
    }
    ExpectList(target.GridCols().Item(1)->Combo(), "column", 5, "column");
    ExpectList(target.GetRowCombo(2), "row", 6, "row");
    ExpectList(target.GetCellComboObject(3, 3), "cell", 7, "cell");
    EXPECT_EQ(target.GetCellCombo(1, 1), target.GridCols().Item(1)->Combo());
}

TEST_F(ComboStreamTest, ADamagedComboEntryIsRefusedAndTheColumnKeepsItsCombo)
{
    Source source;
    TtsCol& col = *source.grid.GridCols().Item(1);
    plat::TMemoryStream good;
    {
        plat::TWriter writer(good);
        writer.WriteRootComponent(*col.Combo()->ComboGrid());
    }
    std::string bytes(static_cast<std::size_t>(good.Size()), '\0');
    good.SetPosition(0);
    good.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // The list's bytes cut short, as the "Combo" entry of a column.
    TtsGrid target(nullptr);
    target.SetCols(1);
    TtsCol& into = *target.GridCols().Item(1);
    into.SetButtonType(btCombo);
    into.CreateCombo();
    FillList(*into.Combo(), "kept", 3);
    plat::TMemoryStream damaged;
    {
        plat::TWriter writer(damaged);
        writer.WritePropName("Combo");
        const std::string cut = bytes.substr(0, bytes.size() / 2);
        writer.WriteBinary(cut.data(), cut.size());
    }
    // The end of the properties: a name of no bytes.
    damaged.WriteBuffer("\0\0", 2);
    damaged.SetPosition(0);
    try {
        plat::TReader reader(damaged);
        reader.ReadProperties(into);
        FAIL() << "no error";
    } catch (const plat::EReadError& e) {
        EXPECT_NE(std::string(e.what()).find("Combo"), std::string::npos) << e.what();
    }
    ExpectList(into.Combo(), "kept", 3, "kept");
}

}  // namespace
}  // namespace grid
