// The current cell of a bound grid is the current record's field: its key is the
// record's bookmark, it loads the field, a value written from code while the cell
// is scrolled out of view goes straight into the field (OnCellEdit names the
// record), a value of the wrong kind writes nothing, and a freed date-time
// definition leaves the record-keyed rows and cells.
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/BoundEditingFixture.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/editing/DBCurrentCell.h"
#include "grid/support/common/GridErrors.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "tests/grid/control/GridTestSupport.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/text/DateTime.h"

namespace grid::testing {

namespace {

using plat::TDataSetState;

class DBCurrentCellTest : public BoundEditingScene {
protected:
    TtsDBCurrentCell& Cell() { return dynamic_cast<TtsDBCurrentCell&>(grid.CurrentCell()); }
};

TEST_F(DBCurrentCellTest, ItsKeyIsTheCurrentRecordAndItLoadsTheField)
{
    table.MoveBy(2);
    plat::Variant key;
    Cell().GetRowKey(key);
    EXPECT_EQ(key.AsString(), marks[2]);
    grid.SetCurrentCell(2, grid.Row(), false, false);
    Cell().LoadValue();
    EXPECT_EQ(plat::VarToStr(Cell().GetValue()), "C");

    grid.SetDataSourceProp(nullptr);
    Cell().GetRowKey(key);
    EXPECT_EQ(key.Type(), plat::TVarType::varInteger) << "unbound: the data row";
}

TEST_F(DBCurrentCellTest, AValueSetOutOfViewGoesIntoTheRecordsField)
{
    std::vector<std::string> edits;
    grid.OnCellEdit = [&](plat::TObject*, int col, const plat::Variant& key, bool) {
        edits.push_back(std::to_string(col) + " " + plat::VarToStr(key));
    };
    for (int c = 1; c <= grid.Cols(); ++c)
        grid.DBCol(c)->SetWidth(300);
    grid.SetCurrentCell(2, 1, false, false);
    grid.SetTopLeft(4, grid.TopRow(), false);
    ASSERT_FALSE(grid.CurrentCellInView());

    // A value of the wrong kind for a text cell is refused and writes nothing.
    EXPECT_THROW(Cell().SetValue(plat::Variant(42), false, false), EInvalidGridOperation);
    EXPECT_EQ(table.State(), TDataSetState::dsBrowse);

    ASSERT_TRUE(Cell().SetValue(plat::Variant(std::string("Zeca")), false, false));
    EXPECT_EQ(table.State(), TDataSetState::dsEdit);
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "Zeca");
    EXPECT_EQ(edits, (std::vector<std::string>{"2 " + marks[0]}));
    table.Post();
    EXPECT_EQ(FileText("SELECT Nome FROM Registro WHERE Id = 1"), "Zeca");
}

TEST_F(DBCurrentCellTest, TheDateOfTheCellIsTheFieldsUntilSomethingIsTyped)
{
    Exec("UPDATE Registro SET Data = '2020-03-15' WHERE Id = 1");
    table.Close();
    table.Open();
    grid.SetCurrentCell(5, 1, false, false);
    plat::Variant value;
    grid.DateTimeValueOfCell(value);
    ASSERT_EQ(value.Type(), plat::TVarType::varDate);
    EXPECT_EQ(plat::DateToIso(value.AsDateTime()), "2020-03-15");
}

TEST_F(DBCurrentCellTest, AFreedDateTimeDefinitionLeavesTheRecordsRowsAndCells)
{
    auto definition = std::make_unique<EmptyDateTimeDef>(nullptr);
    const plat::Variant first(marks[0]);
    const plat::Variant second(marks[1]);
    grid.SetRowDateTimeDefByKey(first, definition.get());
    grid.SetRowColorByKey(second, plat::clRed);
    grid.SetRowDateTimeDefByKey(second, definition.get());
    grid.SetCellDateTimeDefByKey(2, first, definition.get());
    ASSERT_EQ(grid.RecordRowProps().Count(), 2);
    ASSERT_EQ(grid.RecordCellProps().Count(), 1);
    definition.reset();
    EXPECT_EQ(grid.GetRowDateTimeDefByKey(second), nullptr);
    EXPECT_EQ(grid.RecordRowProps().Count(), 1) << "an element left all default goes";
    EXPECT_EQ(grid.GetRowColorByKey(second), plat::clRed);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
}

}  // namespace

}  // namespace grid::testing
