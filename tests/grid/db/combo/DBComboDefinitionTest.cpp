// A list on data as its combo and its grid set it up, over a real SQLite file:
// a new list takes its grid's record settings and is ready to look up; a list
// on its automatic lookup that is switched off or asked to keep cells lets its
// source go and stops looking up; switching the lookup on unbinds a list; a
// record's cell combo is as wide as its column and the list's margin.
#include <string>

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Font.h"

#include "tests/grid/db/combo/DBComboSupport.h"

using namespace grid;
using namespace grid::testing;

namespace {

// The lookup column Estacao of the scene, with its list open on the stations.
TtsDBComboGrid& OpenStations(DBComboScene& s)
{
    s.grid.DBCol(4)->SetButtonType(btCombo);
    s.GoTo(4, 1);
    s.Press(plat::VK_F4);
    EXPECT_TRUE(s.grid.ComboDropDownVisible());
    s.Press(plat::VK_ESCAPE);
    return dynamic_cast<TtsDBComboGrid&>(*s.grid.DropDownGrid());
}

}  // namespace

TEST_F(DBComboTest, ANewListTakesItsGridsRecordSettingsAndLooksUp)
{
    DBComboScene s(clock, {"alfa"}, false);
    s.grid.SetBookmarkType(bmtNonOrdered);
    s.grid.SetBookmarkCompareType(bctAsString);
    TtsDBCol& codigo = *s.grid.DBCol(3);
    codigo.SetButtonType(btCombo);
    codigo.CreateCombo();
    auto* list = dynamic_cast<TtsDBComboGrid*>(codigo.Combo()->ComboGrid());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ParentGrid(), &s.grid);
    EXPECT_EQ(list->DatasetType(), dstStandard);
    EXPECT_EQ(list->BookmarkType(), bmtNonOrdered);
    EXPECT_EQ(list->BookmarkCompareType(), bctAsString);
    EXPECT_EQ(list->GetRecordSelection(), rseBookmarkSet);
    EXPECT_TRUE(list->AutoLookup());
    EXPECT_FALSE(list->DataBound());
    EXPECT_FALSE(list->StoreData());
    EXPECT_EQ(codigo.Combo()->ComboDisplayCol(), 0) << "a list on data has no display column";
    codigo.Combo()->SetComboDisplayCol(3);
    EXPECT_EQ(codigo.Combo()->ComboDisplayCol(), 0);
}

// Each way out of the automatic lookup: the list's source is freed, the list
// stops looking up, and it keeps what it was asked for.
TEST_F(DBComboTest, AListLeavesItsAutomaticLookupWhenSwitchedOffStoringOrBoundElsewhere)
{
    struct Case {
        const char* what;
        void (*leave)(DBComboScene&, TtsDBComboGrid&);
        bool bound;
        bool stores;
    };
    const Case cases[] = {
        {"switched off", [](DBComboScene&, TtsDBComboGrid& l) { l.OwnerCombo()->SetAutoLookup(false); }, false, false},
        {"asked to keep cells", [](DBComboScene&, TtsDBComboGrid& l) { l.SetStoreData(true); }, false, true},
        {"bound elsewhere", [](DBComboScene& s, TtsDBComboGrid& l) { l.SetDataSourceProp(&s.nomesSource); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DBComboScene s(clock, {"alfa"}, false);
        TtsDBComboGrid& list = OpenStations(s);
        ASSERT_NE(list.AutoLookupSourceRef(), nullptr);
        ASSERT_EQ(list.GetDataSet(), &s.estacoes);
        c.leave(s, list);
        EXPECT_EQ(list.AutoLookupSourceRef(), nullptr);
        EXPECT_EQ(list.FindComponent("AutoLookup"), nullptr) << "the source is freed";
        EXPECT_FALSE(list.AutoLookup());
        EXPECT_EQ(list.DataBound(), c.bound);
        EXPECT_EQ(list.StoreData(), c.stores);
    }
}

TEST_F(DBComboTest, SwitchingTheLookupOnUnbindsAListAndStopsItsCells)
{
    DBComboScene s(clock, {"alfa"}, false);
    TtsCombo& combo = s.Definition();
    auto& list = dynamic_cast<TtsDBComboGrid&>(*combo.ComboGrid());
    ASSERT_TRUE(list.DataBound());
    combo.SetAutoLookup(false);
    EXPECT_TRUE(list.DataBound()) << "a list on a source of its own keeps it";
    combo.SetAutoLookup(true);
    EXPECT_FALSE(list.DataBound());
    EXPECT_TRUE(list.AutoLookup());
    combo.SetAutoLookup(false);
    list.SetStoreData(true);
    combo.SetAutoLookup(true);
    EXPECT_FALSE(list.StoreData());
}

// A combo given to one record's cell is as wide as the cell's column and the
// list's margin of ten pixels, as the plain grid's cell combo is, and grows
// with its grid.
TEST_F(DBComboTest, ARecordsCellComboIsItsColumnsWidthAndTenWideAndScalesWithItsGrid)
{
    DBComboScene s(clock, {"alfa"}, false);
    TtsDBCol& codigo = *s.grid.DBCol(3);
    codigo.SetWidth(77);
    const plat::Variant reading = s.grid.GetCurrentDataRow();
    s.grid.CreateCellCombo(3, reading);
    const TtsCombo* combo = s.grid.GetCellComboByKey(3, reading);
    ASSERT_NE(combo, nullptr);
    TtsBaseGrid& list = *combo->ComboGrid();
    EXPECT_EQ(list.DefaultColWidth(), 87);

    // The list is on no form that scales: it follows its grid's scaling.
    const int fontSize = list.Font().Size();
    const int rowHeight = list.DefaultRowHeight();
    s.grid.SetAutoScale(true);
    s.grid.ApplyScaling(3, 2);
    EXPECT_EQ(list.DefaultColWidth(), plat::MulDiv(87, 3, 2));
    EXPECT_EQ(list.DefaultRowHeight(), plat::MulDiv(rowHeight, 3, 2));
    EXPECT_EQ(list.Font().Size(), plat::MulDiv(fontSize, 3, 2));
}

// A new drop-down style paints the grid's current cell again.
TEST_F(DBComboTest, ANewDropDownStyleRepaintsTheCurrentCell)
{
    DBComboScene s(clock, {"alfa"}, false);
    s.GoTo(2, 2);
    s.Paint();
    ASSERT_FALSE(s.grid.HasUpdate());
    s.Definition().SetDropDownStyle(ddDropDownList);
    EXPECT_FALSE(s.grid.HasUpdate()) << "the same style changes nothing";
    s.Definition().SetDropDownStyle(ddDropDown);
    ASSERT_TRUE(s.grid.HasUpdate());
    const plat::TRect cell = s.grid.CellBounds(s.grid.Col(), s.grid.Row());
    const plat::TRect update = s.grid.UpdateBounds();
    EXPECT_LE(update.Left, cell.Left + 1);
    EXPECT_LE(update.Top, cell.Top + 1);
    EXPECT_GE(update.Right, cell.Right - 1);
    EXPECT_GE(update.Bottom, cell.Bottom - 1);
}
