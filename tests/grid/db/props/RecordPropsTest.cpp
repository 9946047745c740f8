// Row and cell properties kept by record: the sets find an element by the
// record's key wherever the window shows the record, and also after the dataset
// is closed and opened again; a key that cannot be compared (data not active)
// finds nothing; a change of the kind of key empties both sets.
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/props/PropIds.h"
#include "grid/db/props/DBPropElements.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;

// Sets the colour of a record's row; answers whether it changed.
bool SetRowColor(TtsCustomDBGrid& grid, const plat::Variant& key, plat::TColor color)
{
    const plat::Variant searchKey[] = {key};
    TtsCustomPropElement* element = static_cast<TtsCustomPropElement*>(grid.RecordRowProps().Find(searchKey));
    return grid.RecordRowProps().SetPropValue(searchKey, element, plat::Variant(static_cast<int>(color)), prColor, 0, false);
}

const TtsDBRowElement* RowOf(TtsCustomDBGrid& grid, const plat::Variant& key)
{
    return static_cast<const TtsDBRowElement*>(grid.RecordRowProps().Find({key}));
}

// The cell elements in set order, as "dataCol:RegistroID".
std::vector<std::string> CellOrder(TtsCustomDBGrid& grid, const std::vector<std::string>& marks)
{
    std::vector<std::string> order;
    const auto list = grid.RecordCellProps().ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        const auto* cell = static_cast<const TtsDBCellElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        const auto at = std::find(marks.begin(), marks.end(), plat::VarToStr(cell->Key()));
        order.push_back(std::to_string(cell->DataCol()) + ":" + std::to_string(at - marks.begin() + 1));
    }
    return order;
}

}  // namespace

TEST_F(DBGridTest, RowPropertiesStayWithTheirRecordThroughScrollingAndAReopen)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    const plat::Variant third(marks[2]);
    EXPECT_FALSE(SetRowColor(grid, third, static_cast<plat::TColor>(0x1FFFFFFF))) << "the default makes no element";
    EXPECT_EQ(grid.RecordRowProps().Count(), 0);
    EXPECT_TRUE(SetRowColor(grid, third, Yellow));
    EXPECT_TRUE(SetRowColor(grid, plat::Variant(marks[0]), Yellow));

    table.Last();
    ASSERT_NE(RowOf(grid, third), nullptr) << "scrolled past";
    EXPECT_EQ(RowOf(grid, third)->Color(), Yellow);
    EXPECT_EQ(RowOf(grid, plat::Variant(marks[1])), nullptr);

    table.Close();
    EXPECT_EQ(RowOf(grid, third), nullptr) << "no order can be told while closed";
    table.Open();
    EXPECT_EQ(grid.RecordRowProps().Count(), 2) << "the set keeps its elements";
    ASSERT_NE(RowOf(grid, third), nullptr) << "reopened";
    EXPECT_EQ(RowOf(grid, third)->Color(), Yellow);

    EXPECT_TRUE(SetRowColor(grid, third, static_cast<plat::TColor>(0x1FFFFFFF)));
    EXPECT_EQ(RowOf(grid, third), nullptr) << "back to all defaults: dropped";
    EXPECT_EQ(grid.RecordRowProps().Count(), 1);
}

TEST_F(DBGridTest, CellPropertiesOrderByColumnThenRecordAndEmptyOnAChangeOfKeyKind)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    struct Cell {
        int dataCol;
        int record;
    };
    for (const Cell c : {Cell{2, 1}, Cell{1, 5}, Cell{1, 2}, Cell{2, 4}, Cell{1, 6}}) {
        const plat::Variant key[] = {plat::Variant(c.dataCol), plat::Variant(marks[static_cast<std::size_t>(c.record - 1)])};
        TtsCustomPropElement* element = nullptr;
        EXPECT_TRUE(grid.RecordCellProps().SetPropValue(key, element, plat::Variant(static_cast<int>(Yellow)), prColor, 0,
                                                        false));
    }
    EXPECT_EQ(CellOrder(grid, marks), (std::vector<std::string>{"1:2", "1:5", "1:6", "2:1", "2:4"}));
    SetRowColor(grid, plat::Variant(marks[0]), Yellow);

    grid.SetOnGetRecordID([this](plat::TObject*, const plat::Variant&, plat::Variant& recordId) {
        recordId = table.FieldByName("RegistroID")->Value();
    });
    grid.SetUseRecordIds(true);
    EXPECT_EQ(grid.RecordRowProps().Count(), 0) << "bookmarks are no record ids";
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
    EXPECT_TRUE(SetRowColor(grid, plat::Variant(3), Yellow));
    EXPECT_NE(RowOf(grid, plat::Variant(3)), nullptr) << "keyed by record id now";
    EXPECT_EQ(grid.CompareRecordKeys(plat::Variant(2), plat::Variant(3)), -1);
}
