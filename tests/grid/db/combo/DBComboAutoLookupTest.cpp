// A drop-down grid's automatic lookup source over real tables: made by the grid,
// named "AutoLookup" and bound; made again for another dataset with the old one
// freed; freed when the grid is bound elsewhere or unbound; given up when the
// list is asked to keep cells of its own, while a bound grid refuses that.
#include <string>

#include "tests/grid/db/DBGridFixture.h"

using namespace grid;
using namespace grid::testing;

namespace {

// A data-aware grid made a drop-down list, as a combo makes its list.
class ListGrid : public WindowGrid {
public:
    explicit ListGrid(plat::TComponent* owner) : WindowGrid(owner) { SetComboGrid(); }
};

class DBComboAutoLookup : public DBGridTest {
protected:
    void SetUp() override
    {
        DBGridTest::SetUp();
        db.Run({"CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
                "INSERT INTO Estacao VALUES (10, 'Foz do Areia')", "INSERT INTO Estacao VALUES (20, 'Rio Negro')"});
        stations.SetConnection(&db.Connection());
        stations.SetTableName("Estacao");
        stations.Open();
        OpenTable();
    }

    int OwnedSources(const plat::TComponent& owner) const
    {
        int count = 0;
        for (int i = 0; i < owner.ComponentCount(); ++i)
            count += dynamic_cast<plat::TDataSource*>(owner.Components(i)) != nullptr ? 1 : 0;
        return count;
    }

    plat::TADOTable stations{nullptr};
    ListGrid list{nullptr};
};

}  // namespace

TEST_F(DBComboAutoLookup, TheGridMakesBindsReplacesAndFreesItsOwnSource)
{
    list.SetAutoLookupDataSet(&stations);
    plat::TDataSource* made = list.AutoLookupSourceRef();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "AutoLookup");
    EXPECT_EQ(made->Owner(), &list);
    EXPECT_EQ(list.DataSource(), made);
    EXPECT_EQ(list.GetAutoLookupDataSet(), &stations);
    EXPECT_TRUE(list.DataActive());
    EXPECT_EQ(list.Rows(), 2);

    list.SetAutoLookupDataSet(&stations);
    EXPECT_EQ(list.AutoLookupSourceRef(), made) << "the same dataset keeps its source";

    list.SetAutoLookupDataSet(&table);
    EXPECT_NE(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(list.GetAutoLookupDataSet(), &table);
    EXPECT_EQ(list.DataSource(), list.AutoLookupSourceRef());
    EXPECT_EQ(OwnedSources(list), 1) << "the old source is freed";
    EXPECT_EQ(list.FindComponent("AutoLookup"), list.AutoLookupSourceRef());
    EXPECT_EQ(list.Rows(), 6);

    // Bound elsewhere, the grid lets its source go.
    list.SetDataSourceProp(&source);
    EXPECT_EQ(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(list.GetAutoLookupDataSet(), nullptr);
    EXPECT_EQ(OwnedSources(list), 0);
    EXPECT_EQ(list.DataSource(), &source);

    list.SetAutoLookupDataSet(&stations);
    list.SetDataSourceProp(nullptr);
    EXPECT_EQ(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(OwnedSources(list), 0);
    EXPECT_FALSE(list.DataBound());
}

TEST_F(DBComboAutoLookup, OnlyAListOnItsLookupGivesItUpToStoreCells)
{
    list.SetAutoLookupDataSet(&stations);
    list.SetStoreData(true);
    EXPECT_TRUE(list.StoreData());
    EXPECT_FALSE(list.DataBound());
    EXPECT_EQ(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(OwnedSources(list), 0);

    // A list bound to a source of the application's, and a plain bound grid, refuse.
    ListGrid other(nullptr);
    other.SetDataSourceProp(&source);
    other.SetStoreData(true);
    EXPECT_FALSE(other.StoreData());
    EXPECT_TRUE(other.DataBound());
    grid.SetDataSourceProp(&source);
    grid.SetStoreData(true);
    EXPECT_FALSE(grid.StoreData());
}

TEST_F(DBComboAutoLookup, ACopyOfAListOnItsLookupStaysUnbound)
{
    list.SetAutoLookupDataSet(&stations);
    WindowGrid copy(nullptr);
    copy.Assign(&list);
    EXPECT_FALSE(copy.DataBound());
    EXPECT_EQ(copy.AutoLookupSourceRef(), nullptr);
}

// A bound grid shows a lookup field's value by its record's key, and takes no
// typing into it: its keys are written by a drop-down.
TEST_F(DBComboAutoLookup, ALookupColumnShowsTheLookedUpValueAndIsNotTyped)
{
    db.Run({"CREATE TABLE Leituras (Id Integer, Codigo Integer, Primary Key (Id))",
            "INSERT INTO Leituras VALUES (1, 20)", "INSERT INTO Leituras VALUES (2, 10)",
            "INSERT INTO Leituras VALUES (3, 99)"});
    plat::TADOTable readings(nullptr);
    readings.SetConnection(&db.Connection());
    readings.SetTableName("Leituras");
    readings.SetSort("Id");
    readings.AddLookupField({"Estacao", plat::TFieldType::ftString, "Codigo", &stations, "Codigo", "Nome"});
    readings.Open();
    plat::TDataSource readingSource(nullptr);
    readingSource.SetDataSet(&readings);
    grid.SetDatasetType(dstStandard);
    grid.SetDataSourceProp(&readingSource);
    ASSERT_EQ(grid.Cols(), 3);
    ASSERT_TRUE(grid.DBCol(3)->IsLookup());
    EXPECT_FALSE(grid.DBCol(2)->IsLookup());
    EXPECT_EQ(plat::VarToStr(grid.GetCell(3, 1)), "Rio Negro");
    EXPECT_EQ(plat::VarToStr(grid.GetCell(3, 2)), "Foz do Areia");
    EXPECT_EQ(plat::VarToStr(grid.GetCell(3, 3)), "");
    EXPECT_FALSE(grid.DBCol(3)->FieldWrapper()->CanModify());
    EXPECT_TRUE(grid.DBCol(2)->FieldWrapper()->CanModify());
    grid.SetDataSourceProp(nullptr);
}
