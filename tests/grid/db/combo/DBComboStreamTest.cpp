// A column's list on data in the window definition, over a real SQLite file:
// read back, the list is bound again to the data source of the window that it
// names, and its own automatic lookup source, which belongs to no window, is
// left behind.
#include <string>

#include "tests/grid/db/combo/DBComboSupport.h"
#include "tests/grid/db/stream/FormStreamSupport.h"

using namespace grid;
using namespace grid::testing;

TEST_F(DBComboTest, AColumnsListFindsItsDataSourceWhenTheWindowIsRead)
{
    DBComboScene s(clock, {"alfa", "beta"}, false);
    plat::TComponent window(nullptr);
    auto* named = new plat::TDataSource(&window);
    named->SetName("dsNomes");
    named->SetDataSet(&s.nomes);
    const auto makeGrid = [&](const std::string& name) {
        auto* grid = new DBComboGridUnderTest();
        window.InsertComponent(grid);
        grid->SetName(name);
        grid->SetDatasetType(dstStandard);
        grid->SetDataSourceProp(&s.leiturasSource);
        grid->SetFieldState(fsCustomized);
        return grid;
    };
    DBComboGridUnderTest& saved = *makeGrid("dbgLeituras");
    for (const int col : {2, 4}) {
        TtsDBCol& column = *saved.DBCol(col);
        column.SetButtonType(btCombo);
        column.CreateCombo();
    }
    saved.DBCol(2)->SetComboDatasource(named);
    auto& lookupList = dynamic_cast<TtsCustomDBGrid&>(*saved.DBCol(4)->Combo()->ComboGrid());
    lookupList.SetAutoLookupDataSet(&s.estacoes);
    const std::string bytes = SaveForm(saved);

    DBComboGridUnderTest& read = *makeGrid("dbgLeituras2");
    LoadForm(read, bytes);
    ASSERT_NE(read.DBCol(2)->Combo(), nullptr);
    EXPECT_EQ(read.DBCol(2)->GetComboDatasource(), named);
    const auto& list = dynamic_cast<const TtsCustomDBGrid&>(*read.DBCol(2)->Combo()->ComboGrid());
    EXPECT_TRUE(list.DataActive());
    EXPECT_EQ(list.Owner(), saved.DBCol(2)->Combo()->ComboGrid()->Owner()) << "the list is the combo's, not the window's";
    EXPECT_EQ(window.ComponentCount(), 3) << "the source and the two grids";

    ASSERT_NE(read.DBCol(4)->Combo(), nullptr);
    EXPECT_EQ(read.DBCol(4)->GetComboDatasource(), nullptr) << "another list's own source is not taken";
}
