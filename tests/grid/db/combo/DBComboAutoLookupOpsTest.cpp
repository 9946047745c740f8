// The four operations of a drop-down grid's automatic lookup source, each from
// the states a list can be in: a dataset asked for that the present source
// already gives (none for a list without one) changes nothing; another one gets
// a source of the list's own, the old one freed; a source given from outside is
// taken but never freed by the list; freeing the list's own source unbinds it.
// A list on its lookup that is asked to keep cells gives the lookup up.
#include <functional>
#include <string>

#include "tests/grid/db/combo/DBComboSupport.h"

using namespace grid;
using namespace grid::testing;

namespace {

// A data-aware grid made a drop-down list, as a combo makes its list.
class ListGrid : public TtsCustomDBGrid {
public:
    ListGrid() : TtsCustomDBGrid(nullptr) { SetComboGrid(); }
};

enum class Src { None, Own, App };

int OwnedSources(const plat::TComponent& owner)
{
    int count = 0;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        count += dynamic_cast<plat::TDataSource*>(owner.Components(i)) != nullptr ? 1 : 0;
    return count;
}

}  // namespace

// The lookup datasets are the scene's stations and names; the source given from
// outside is the one of the names.
TEST_F(DBComboTest, EachAutoLookupOperationFromEachState)
{
    DBComboScene s(clock, {"alfa", "beta"}, false);
    plat::TADOTable& stations = s.estacoes;
    plat::TADOTable& names = s.nomes;
    plat::TDataSource& given = s.nomesSource;
    using Step = std::function<void(ListGrid&)>;
    plat::TADOTable* const none = nullptr;
    const Step nothing = [](ListGrid&) {};
    const Step onStations = [&](ListGrid& l) { l.SetAutoLookupDataSet(&stations); };
    const Step onGiven = [&](ListGrid& l) { l.SetAutoLookupSource(&given); };
    struct Case {
        const char* name;
        Step start;
        Step op;
        Src autoSource;  // what AutoLookupSource is afterwards
        Src dataSource;  // what the list is bound to afterwards
        plat::TADOTable* lookupDataSet;
        bool keepsSource;  // the source it had before is still the one
        int owned;         // data sources the list owns
    };
    const Case cases[] = {
        {"none, asked for no dataset", nothing, [](ListGrid& l) { l.SetAutoLookupDataSet(nullptr); }, Src::None,
         Src::None, none, true, 0},
        {"none, asked for a dataset", nothing, onStations, Src::Own, Src::Own, &stations, false, 1},
        {"on a dataset, asked for it again", onStations, onStations, Src::Own, Src::Own, &stations, true, 1},
        {"on a dataset, asked for another", onStations, [&](ListGrid& l) { l.SetAutoLookupDataSet(&names); },
         Src::Own, Src::Own, &names, false, 1},
        {"on a dataset, asked for none", onStations, [](ListGrid& l) { l.SetAutoLookupDataSet(nullptr); },
         Src::Own, Src::Own, none, false, 1},
        {"none, given a source", nothing, onGiven, Src::App, Src::App, &names, false, 0},
        {"on a dataset, given a source", onStations, onGiven, Src::App, Src::App, &names, false, 0},
        {"on a dataset, given none", onStations, [](ListGrid& l) { l.SetAutoLookupSource(nullptr); }, Src::None,
         Src::None, none, false, 0},
        {"on a dataset, freed", onStations, [](ListGrid& l) { l.FreeAutoLookupSource(); }, Src::None, Src::None,
         none, false, 0},
        {"on a given source, freed", onGiven, [](ListGrid& l) { l.FreeAutoLookupSource(); }, Src::None, Src::App,
         none, false, 0},
        {"none, freed", nothing, [](ListGrid& l) { l.FreeAutoLookupSource(); }, Src::None, Src::None, none, true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListGrid list;
        c.start(list);
        const plat::TDataSource* before = list.AutoLookupSourceRef();
        c.op(list);
        plat::TDataSource* own = list.AutoLookupSourceRef();
        if (c.autoSource == Src::Own) {
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->Name(), "AutoLookup");
            EXPECT_EQ(own->Owner(), &list);
            EXPECT_EQ(list.FindComponent("AutoLookup"), own);
        } else {
            EXPECT_EQ(own, c.autoSource == Src::App ? &given : nullptr);
        }
        const plat::TDataSource* expected =
            c.dataSource == Src::Own ? own : c.dataSource == Src::App ? &given : nullptr;
        EXPECT_EQ(list.DataSource(), expected);
        EXPECT_EQ(list.DataBound(), c.dataSource != Src::None);
        EXPECT_EQ(list.GetAutoLookupDataSet(), c.lookupDataSet);
        EXPECT_EQ(own == before, c.keepsSource);
        EXPECT_EQ(OwnedSources(list), c.owned);
        EXPECT_EQ(list.DataActive(), list.DataBound() && list.GetDataSet() != nullptr);
    }
    // A source given from outside outlives every list that took it.
    EXPECT_EQ(given.DataSet(), &names);
    EXPECT_TRUE(names.Active());
}

// Keeping cells, a lookup column's list gives its lookup up, and its combo
// says it looks up no more.
TEST_F(DBComboTest, AListThatKeepsCellsLooksUpNoMore)
{
    DBComboScene s(clock, {"alfa"}, false);
    TtsDBCol& estacao = *s.grid.DBCol(4);
    estacao.SetButtonType(btCombo);
    s.GoTo(4, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    auto& list = s.List();
    ASSERT_NE(list.AutoLookupSourceRef(), nullptr);
    ASSERT_TRUE(s.grid.GetCombo().AutoLookup());
    s.Press(plat::VK_ESCAPE);
    ASSERT_FALSE(s.grid.ComboDropDownVisible());

    list.SetStoreData(true);
    EXPECT_TRUE(list.StoreData());
    EXPECT_FALSE(list.AutoLookup());
    EXPECT_FALSE(s.grid.GetCombo().AutoLookup());
    EXPECT_FALSE(list.DataBound());
    EXPECT_EQ(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(list.FindComponent("AutoLookup"), nullptr) << "its source is freed";
}
