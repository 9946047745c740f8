// What a new data source resets: a customised layout keeps its columns and starts
// only its record-keyed row and cell properties afresh; a default layout starts
// afresh whole. Either way no record's properties pass to the records of another
// binding, and nothing the grid had by row number while unbound stays under the
// record window's rows.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/props/PropIds.h"
#include "grid/control/props/Rows.h"
#include "grid/db/columns/DBCol.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;
constexpr plat::TColor NoColor = 0x1FFFFFFF;

class BindingResetsTest : public DBGridTest {
protected:
    plat::Variant Key(int record) const { return plat::Variant(marks[static_cast<std::size_t>(record - 1)]); }

    // A row colour and a cell colour kept by record, and a colour of the Total column.
    void DressRecords()
    {
        grid.SetRowColorByKey(Key(2), Yellow);
        grid.SetCellColorByKey(2, Key(3), Yellow);
        grid.DBCol(2)->SetColor(Yellow);
        ASSERT_EQ(grid.RecordRowProps().Count(), 1);
        ASSERT_EQ(grid.RecordCellProps().Count(), 1);
    }

    plat::TDataSource other{nullptr};
};

}  // namespace

TEST_F(BindingResetsTest, ACustomisedLayoutKeepsItsColumnsAndDropsWhatWasKeptByRecord)
{
    OpenTable();
    other.SetDataSet(&table);
    grid.SetDataSourceProp(&source);
    grid.SetFieldState(fsCustomized);
    DressRecords();

    grid.SetDataSourceProp(&other);

    EXPECT_EQ(grid.RecordRowProps().Count(), 0);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
    EXPECT_EQ(grid.GetRowColorByKey(Key(2)), NoColor);
    EXPECT_EQ(grid.GetCellColorByKey(2, Key(3)), NoColor);
    ASSERT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.DBCol(2)->Color(), Yellow) << "the customised column keeps its settings";
    EXPECT_EQ(grid.DBCol(2)->FieldName(), "Total");
}

TEST_F(BindingResetsTest, ADefaultLayoutStartsAfreshWhole)
{
    OpenTable();
    other.SetDataSet(&table);
    grid.SetDataSourceProp(&source);
    DressRecords();

    grid.SetDataSourceProp(&other);

    EXPECT_EQ(grid.RecordRowProps().Count(), 0);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
    EXPECT_EQ(grid.GetRowColorByKey(Key(2)), NoColor);
    ASSERT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.DBCol(2)->Color(), NoColor) << "the columns are the fields' again";
}

// Unbound, a grid keeps row and cell properties by row number; bound, its rows
// are the record window's, which must not show them.
TEST_F(BindingResetsTest, WhatTheUnboundGridHadByRowDoesNotStayUnderTheRecords)
{
    struct Case {
        const char* name;
        TtsFieldState state;
    };
    for (const Case& c : {Case{"default", fsDefault}, Case{"customised", fsCustomized}}) {
        SCOPED_TRACE(c.name);
        WindowGrid bound(nullptr);
        bound.SetCols(2);
        bound.SetRows(4);
        bound.SetFieldState(c.state);
        bound.SetRowColor(1, Yellow);
        bound.SetRowIs3D(2, true);
        bound.SetCellColor(2, 3, Yellow);
        if (!table.Active())
            OpenTable();

        bound.SetDataSourceProp(&source);

        EXPECT_EQ(bound.GridRows().Item(1), nullptr);
        EXPECT_EQ(bound.GridRows().Item(2), nullptr);
        EXPECT_EQ(bound.CellProps().Count(), 0);
        EXPECT_EQ(bound.GetRowColor(1), NoColor);
        EXPECT_FALSE(bound.GetRowIs3D(2));
        EXPECT_EQ(bound.GetCellColor(2, 3), NoColor);
    }
}
