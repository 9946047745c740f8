// A list on data that is shown is sized again to its records whenever its data
// changes under it: when its dataset closes (one row), opens again, or when the
// list is bound to another data source, as binding and the link's activity
// both end by sizing the drop-down.
#include <string>

#include "tests/grid/db/combo/DBComboSupport.h"

using namespace grid;
using namespace grid::testing;

TEST_F(DBComboTest, AShownListIsSizedAgainWhenItsDataChangesUnderIt)
{
    DBComboScene s(clock, {"alfa", "beta", "gama"}, false);
    s.db.Run({"CREATE TABLE Poucos (Id Integer, Nome String, Primary Key (Id))", "INSERT INTO Poucos VALUES (1, 'um')",
              "INSERT INTO Poucos VALUES (2, 'dois')"});
    plat::TADOTable few(nullptr);
    few.SetConnection(&s.db.Connection());
    few.SetTableName("Poucos");
    few.SetSort("Id");
    few.Open();
    plat::TDataSource fewSource(nullptr);
    fewSource.SetDataSet(&few);

    s.GoTo(2, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    TtsCustomDBGrid& list = s.List();
    const int row = list.DefaultRowHeight();
    ASSERT_EQ(list.ClientHeight(), 3 * row);

    s.nomes.Close();
    EXPECT_FALSE(list.DataActive());
    EXPECT_EQ(list.ClientHeight(), row) << "a closed dataset: one row";
    s.nomes.Open();
    EXPECT_TRUE(list.DataActive());
    EXPECT_EQ(list.ClientHeight(), 3 * row) << "open again: its three records";

    list.SetDataSource(&fewSource);
    EXPECT_EQ(list.ClientHeight(), 2 * row) << "bound to two records";
    list.SetDataSource(&s.nomesSource);
    EXPECT_EQ(list.ClientHeight(), 3 * row);
    s.Press(plat::VK_ESCAPE);
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
}
