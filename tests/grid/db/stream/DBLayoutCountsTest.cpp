// The column and row counts in a bound grid's form stream and saved layouts:
// while bound the dataset gives the rows and the fields give the columns of a
// default layout, so those counts stay out of the stream, and a layout taken
// into a grid over other data does not cut its columns or rows to the old
// ones. An unbound grid stores both, and a customised layout its columns.
#include <string>

#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/db/stream/FormStreamSupport.h"
#include "grid/db/columns/DBCol.h"
#include "platform/rtl/files/Streams.h"

using namespace grid;
using namespace grid::testing;

namespace {

// The bytes of a saved layout of the given kinds and properties.
std::string LayoutOf(TtsCustomDBGrid& grid, TtsPropKinds kinds, const TtsPropIdSet& props = TtsPropIdSet::All())
{
    plat::TMemoryStream stream;
    grid.SaveToStreamEx(stream, kinds, props, false);
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

void Load(TtsCustomDBGrid& grid, const std::string& bytes)
{
    plat::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    grid.LoadFromStream(stream, true);
}

// A property of that name in the bytes (a stream writes a name after its length in two bytes).
bool Stores(const std::string& bytes, const std::string& name)
{
    const std::string length{static_cast<char>(name.size() & 0xFF), static_cast<char>(name.size() >> 8)};
    return bytes.find(length + name) != std::string::npos;
}

TtsPropIdSet Colour()
{
    TtsPropIdSet props;
    props.Include(prColor);
    return props;
}

class DBLayoutStreamCounts : public DBGridTest {
protected:
    void SetUp() override
    {
        DBGridTest::SetUp();
        db.Run({"CREATE TABLE Leituras (Id Integer, Codigo Integer, Valor Double, Primary Key (Id))",
                "INSERT INTO Leituras VALUES (1, 10, 1.5)", "INSERT INTO Leituras VALUES (2, 20, 2.5)"});
        readings.SetConnection(&db.Connection());
        readings.SetTableName("Leituras");
        readings.SetSort("Id");
        readingSource.SetDataSet(&readings);
    }

    plat::TADOTable readings{nullptr};
    plat::TDataSource readingSource{nullptr};
};

}  // namespace

TEST_F(DBLayoutStreamCounts, OnlyCountsTheGridDoesNotDeriveAreStored)
{
    struct Case {
        const char* name;
        bool bound;
        bool customised;
        bool cols;
        bool rows;
    };
    const Case cases[] = {
        {"unbound", false, false, true, true},
        {"bound, columns from the fields", true, false, false, false},
        {"bound, customised columns", true, true, true, false},
    };
    OpenTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowGrid g(nullptr);
        g.SetName("dbgChuvas");
        if (c.bound)
            g.SetDataSourceProp(&source);
        if (c.customised)
            g.SetFieldState(fsCustomized);
        g.SetDefaultColWidth(70);
        const std::string saved = LayoutOf(g, TtsPropKinds{pkCols} + TtsPropKinds{pkRows});
        EXPECT_EQ(Stores(saved, "Cols"), c.cols) << "saved layout";
        EXPECT_EQ(Stores(saved, "Rows"), c.rows) << "saved layout";
        EXPECT_TRUE(Stores(saved, "DefaultColWidth")) << "the rest of the kinds is there";
        const std::string whole = LayoutOf(g, TtsPropKinds::FromBits(15));
        EXPECT_EQ(Stores(whole, "Cols"), c.cols) << "layout with the grid's properties";
        EXPECT_EQ(Stores(whole, "Rows"), c.rows) << "layout with the grid's properties";
        const std::string form = SaveForm(g);
        EXPECT_EQ(Stores(form, "Cols"), c.cols) << "form";
        EXPECT_EQ(Stores(form, "Rows"), c.rows) << "form";
        const std::string part = LayoutOf(g, TtsPropKinds{pkCols} + TtsPropKinds{pkRows}, Colour());
        EXPECT_EQ(Stores(part, "Cols"), c.cols) << "layout of the colours alone";
        EXPECT_EQ(Stores(part, "Rows"), c.rows) << "layout of the colours alone";
    }
}

// A layout of a part of the properties still holds the records' rows and cells
// of those properties, and only those: taken into a grid over the same data,
// they reach the same records.
TEST_F(DBLayoutStreamCounts, ALayoutOfSomePropertiesKeepsThemByRecord)
{
    constexpr plat::TColor Yellow = 0x0000FFFF;
    constexpr plat::TColor Red = 0x000000FF;
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetRowColorByKey(plat::Variant(marks[1]), Yellow);
    grid.SetCellColorByKey(2, plat::Variant(marks[3]), Red);
    grid.SetRowHeightByKey(plat::Variant(marks[4]), 30);
    const std::string layout = LayoutOf(grid, TtsPropKinds::FromBits(15), Colour());
    EXPECT_TRUE(grid.DataActive()) << "the grid stays on its data";
    EXPECT_EQ(grid.GetRowColorByKey(plat::Variant(marks[1])), Yellow);
    WindowGrid other(nullptr);
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    Load(other, layout);
    EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[1])), Yellow);
    EXPECT_EQ(other.GetCellColorByKey(2, plat::Variant(marks[3])), Red);
    EXPECT_NE(other.GetRowColorByKey(plat::Variant(marks[2])), Yellow);
    EXPECT_NE(other.GetRowHeightByKey(plat::Variant(marks[4])), 30) << "a property the layout does not hold";
    EXPECT_EQ(other.Rows(), 6);
}

// The layout of a grid over two fields, taken into a grid over three: its
// columns are still the three fields and its rows the records.
TEST_F(DBLayoutStreamCounts, ABoundLayoutLeavesTheCountsToTheData)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    ASSERT_EQ(grid.Cols(), 2);
    grid.DBCol(1)->SetWidth(91);
    const std::string layout = LayoutOf(grid, TtsPropKinds::FromBits(15));
    readings.Open();
    WindowGrid other(nullptr);
    other.SetName("dbgLeituras");
    other.SetDataSourceProp(&readingSource);
    ASSERT_EQ(other.Cols(), 3);
    Load(other, layout);
    ASSERT_EQ(other.Cols(), 3);
    EXPECT_EQ(other.DBCol(3)->FieldName(), "Valor");
    EXPECT_EQ(other.DBCol(1)->Width(), 91) << "the columns' own settings are taken";
    EXPECT_EQ(other.Rows(), 2);
    EXPECT_TRUE(other.DataActive());
}

// An unbound grid's counts travel; a bound grid with nothing to show has one
// column and one row, and unbinding gives the grid control's counts again.
TEST_F(DBLayoutStreamCounts, UnboundCountsTravelAndBindingChangesTheDefaults)
{
    WindowGrid unbound(nullptr);
    unbound.SetName("dbgChuvas");
    unbound.SetCols(7);
    unbound.SetRows(9);
    const std::string layout = LayoutOf(unbound, TtsPropKinds::FromBits(15));
    const std::string form = SaveForm(unbound);
    for (const bool asLayout : {true, false}) {
        SCOPED_TRACE(asLayout ? "saved layout" : "form");
        WindowGrid other(nullptr);
        other.SetName("dbgChuvas");
        if (asLayout)
            Load(other, layout);
        else
            LoadForm(other, form);
        EXPECT_EQ(other.Cols(), 7);
        EXPECT_EQ(other.Rows(), 9);
    }

    EXPECT_EQ(grid.DefaultColCount(), 4);
    EXPECT_EQ(grid.DefaultRowCount(), 4);
    grid.SetDataSourceProp(&source);  // the table is closed
    EXPECT_EQ(grid.DefaultColCount(), 1);
    EXPECT_EQ(grid.DefaultRowCount(), 1);
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.GetRows(), 1);
    grid.SetDataSourceProp(nullptr);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Rows(), 4);
}
