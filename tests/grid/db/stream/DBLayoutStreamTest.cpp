// A bound grid's record-keyed layout in its form stream and in its saved
// layouts: the items name records, wait while the dataset is closed, reach the
// same records once it is open, and a damaged stream leaves the layout as it was.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/db/RecordWindowSupport.h"
#include "tests/grid/db/stream/FormStreamSupport.h"
#include "grid/db/stream/DBStreamItems.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "grid/db/columns/DBCol.h"
#include "platform/ui/graphics/Font.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;
constexpr plat::TColor Red = 0x000000FF;

bool Bold(TtsCustomDBGrid& grid, int col, const std::string& key)
{
    const plat::TFont* font = grid.GetCellFontByKey(col, plat::Variant(key));
    return font != nullptr && font->HasStyle(plat::fsBold);
}

// Another window: a grid named as the saved one over a dataset of its own of
// Chuvas, on the connection given.
struct OwnWindow {
    explicit OwnWindow(plat::TADOConnection& connection)
    {
        table.SetConnection(&connection);
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        source.SetDataSet(&table);
        grid.SetName("dbgChuvas");
        grid.SetDataSourceProp(&source);
    }
    ~OwnWindow() { grid.SetDataSourceProp(nullptr); }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;

    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    WindowGrid grid{nullptr};
};

class DBLayoutStream : public DBGridTest {
protected:
    // On the source grid: a bold cell on record 3, a yellow row on record 2, record 5 selected.
    std::string LayoutBytes()
    {
        OpenTable();
        grid.SetDataSourceProp(&source);
        plat::TFont bold;
        bold.SetStyle(plat::fsBold);
        grid.SetCellFontByKey(2, plat::Variant(marks[2]), &bold);
        grid.SetRowColorByKey(plat::Variant(marks[1]), Yellow);
        grid.SetRowSelectedByKey(plat::Variant(marks[4]), true);
        return SaveForm(grid);
    }

    void ExpectLayout(TtsCustomDBGrid& other)
    {
        EXPECT_TRUE(Bold(other, 2, marks[2]));
        EXPECT_FALSE(Bold(other, 1, marks[2]));
        EXPECT_FALSE(Bold(other, 2, marks[3]));
        EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[1])), Yellow);
        EXPECT_NE(other.GetRowColorByKey(plat::Variant(marks[2])), Yellow);
        EXPECT_TRUE(other.GetRowSelectedByKey(plat::Variant(marks[4])));
        EXPECT_FALSE(other.GetRowSelectedByKey(plat::Variant(marks[0])));
        EXPECT_EQ(other.StreamedRowCount(), 0);
        EXPECT_EQ(other.StreamedCellCount(), 0);
    }

    WindowGrid other{nullptr};
};

}  // namespace

TEST_F(DBLayoutStream, FormStreamAppliesTheRecordKeyedLayoutToTheSameRecords)
{
    const std::string bytes = LayoutBytes();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    LoadForm(other, bytes);
    EXPECT_TRUE(other.DataBound());
    ExpectLayout(other);
}

TEST_F(DBLayoutStream, ItemsWaitForTheDatasetToOpen)
{
    const std::string bytes = LayoutBytes();
    table.Close();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    LoadForm(other, bytes);
    EXPECT_EQ(other.StreamedRowCount(), 2) << "the coloured row and the selected record";
    EXPECT_EQ(other.StreamedCellCount(), 1);
    EXPECT_FALSE(other.StreamedDataBound());
    table.Open();
    ExpectLayout(other);
}

TEST_F(DBLayoutStream, SavedLayoutOfABoundGridRoundTrips)
{
    LayoutBytes();
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, false);
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    stream.SetPosition(0);
    other.LoadFromStream(stream, true);
    ExpectLayout(other);
}

TEST_F(DBLayoutStream, ADamagedStreamLeavesTheLayoutAsItWas)
{
    const std::string bytes = LayoutBytes();
    plat::TMemoryStream saved;
    grid.SaveToStream(saved, false);
    const std::string layout(reinterpret_cast<const char*>(saved.Memory()), static_cast<std::size_t>(saved.Size()));
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    other.SetRowColorByKey(plat::Variant(marks[0]), Red);
    for (const std::string& cut : {bytes.substr(0, bytes.size() - 12), bytes.substr(0, bytes.size() * 3 / 4)}) {
        EXPECT_THROW(LoadForm(other, cut), plat::EReadError);
        EXPECT_FALSE(other.StreamedDataBound());
        EXPECT_EQ(other.StreamedRowCount(), 0);
        EXPECT_EQ(other.StreamedCellCount(), 0);
    }
    for (const std::string& cut : {layout.substr(0, layout.size() - 12), layout.substr(0, layout.size() / 2)}) {
        plat::TMemoryStream stream;
        stream.WriteBuffer(cut.data(), static_cast<std::int64_t>(cut.size()));
        stream.SetPosition(0);
        EXPECT_THROW(other.LoadFromStream(stream, true), plat::EReadError);
    }
    // Reopening applies nothing a damaged stream held.
    table.Close();
    table.Open();
    EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[0])), Red);
    EXPECT_NE(other.GetRowColorByKey(plat::Variant(marks[1])), Yellow);
    EXPECT_FALSE(Bold(other, 2, marks[2]));
    EXPECT_FALSE(other.GetRowSelectedByKey(plat::Variant(marks[4])));
}

// A layout saved in one window and read by a grid of another window, over a
// dataset of its own on another connection, opened after others changed the
// table: each property is on its own record whatever came or went before it, and
// the properties of a record that is gone are on none.
struct TableChange {
    std::string name;
    std::string sql;  // run on the file by SQLite itself; "" changes nothing
};

class DBLayoutStreamAcrossDatasets : public DBLayoutStream, public ::testing::WithParamInterface<TableChange> {
protected:
    // Record 3 bold in column 2, record 2 yellow, record 4 red and bold in column 1,
    // record 5 selected.
    void MarkRecords()
    {
        OpenTable();
        grid.SetDataSourceProp(&source);
        plat::TFont bold;
        bold.SetStyle(plat::fsBold);
        grid.SetCellFontByKey(2, plat::Variant(marks[2]), &bold);
        grid.SetCellFontByKey(1, plat::Variant(marks[3]), &bold);
        grid.SetRowColorByKey(plat::Variant(marks[1]), Yellow);
        grid.SetRowColorByKey(plat::Variant(marks[3]), Red);
        grid.SetRowSelectedByKey(plat::Variant(marks[4]), true);
    }
    // What a record shows, by its RegistroID: "bold:2 yellow selected" and so on.
    static std::string Shows(TtsCustomDBGrid& g, const std::string& mark)
    {
        std::string text;
        const auto add = [&text](const std::string& what) { text += (text.empty() ? "" : " ") + what; };
        for (const int col : {1, 2})
            if (Bold(g, col, mark))
                add("bold:" + std::to_string(col));
        const plat::TColor color = g.GetRowColorByKey(plat::Variant(mark));
        if (color == Yellow)
            add("yellow");
        if (color == Red)
            add("red");
        if (g.GetRowSelectedByKey(plat::Variant(mark)))
            add("selected");
        return text;
    }
    static std::string Expected(int id)
    {
        switch (id) {
        case 2: return "yellow";
        case 3: return "bold:2";
        case 4: return "bold:1 red";
        case 5: return "selected";
        default: return "";
        }
    }
};

TEST_P(DBLayoutStreamAcrossDatasets, PutsEveryPropertyOnItsOwnRecord)
{
    MarkRecords();
    const std::string form = SaveForm(grid);
    plat::TMemoryStream saved;
    grid.SaveToStream(saved, false);
    if (!GetParam().sql.empty())
        ExecOnFile(db.FileName(), GetParam().sql);

    for (const bool asLayout : {false, true}) {
        SCOPED_TRACE(asLayout ? "a saved layout" : "a form");
        plat::TADOConnection connection(nullptr);
        connection.SetConnectionString(testdb::TTestDatabase::ConnectionStringFor(db.FileName()));
        OwnWindow window(connection);
        window.table.Open();
        if (asLayout) {
            saved.SetPosition(0);
            window.grid.LoadFromStream(saved, true);
        } else {
            LoadForm(window.grid, form);
        }
        std::vector<std::string> shown;
        std::vector<std::string> expected;
        for (window.table.First(); !window.table.Eof(); window.table.Next()) {
            const int id = window.table.FieldByName("RegistroID")->AsInteger();
            shown.push_back(std::to_string(id) + ": " + Shows(window.grid, window.table.Bookmark()));
            expected.push_back(std::to_string(id) + ": " + Expected(id));
        }
        EXPECT_EQ(shown, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OtherConnection, DBLayoutStreamAcrossDatasets,
    ::testing::Values(TableChange{"NothingChanged", ""},
                      TableChange{"AnUnmarkedRecordDeleted", "DELETE FROM Chuvas WHERE RegistroID = 1"},
                      TableChange{"AMarkedRecordDeleted", "DELETE FROM Chuvas WHERE RegistroID = 4"},
                      TableChange{"ARecordInsertedFirst", "INSERT INTO Chuvas VALUES (0, 5)"},
                      TableChange{"AllThree", "DELETE FROM Chuvas WHERE RegistroID = 1; "
                                              "DELETE FROM Chuvas WHERE RegistroID = 4; "
                                              "INSERT INTO Chuvas VALUES (0, 5)"}),
    [](const ::testing::TestParamInfo<TableChange>& info) { return info.param.name; });

TEST_F(DBLayoutStream, AnItemOfARecordThatIsGoneHarmsNothing)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetRowColorByKey(plat::Variant(marks[5]), Red);
    grid.SetRowColorByKey(plat::Variant(marks[0]), Yellow);
    const std::string bytes = SaveForm(grid);
    table.Last();
    table.Delete();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    EXPECT_NO_THROW(LoadForm(other, bytes));
    EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[0])), Yellow);
    EXPECT_EQ(other.RecordRowProps().Count(), 1);
}

TEST_F(DBLayoutStream, AnUnboundFormUnbindsABoundGridAndDropsRowItems)
{
    WindowGrid unbound(nullptr);
    unbound.SetName("dbgChuvas");
    const std::string bytes = SaveForm(unbound);
    OpenTable();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    LoadForm(other, bytes);
    EXPECT_FALSE(other.DataBound());
    EXPECT_EQ(other.StreamedRowCount(), 0);
}

TEST_F(DBLayoutStream, CustomisedColumnsKeepTheirSettingsThroughTheFormStream)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetFieldState(fsCustomized);
    grid.DBCol(2)->SetColor(Yellow);
    grid.DBCol(1)->SetWidth(91);
    const std::string bytes = SaveForm(grid);
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    other.SetFieldState(fsCustomized);
    LoadForm(other, bytes);
    ASSERT_EQ(other.Cols(), 2);
    EXPECT_EQ(other.DBCol(2)->Color(), Yellow);
    EXPECT_EQ(other.DBCol(1)->Width(), 91);
    EXPECT_EQ(other.DBCol(2)->FieldName(), "Total");
}

// A customised bound grid writes its column count as "ColPropCount" in its form,
// and reading the form gives a grid that count; a default layout takes its columns
// from the fields and writes none, and neither does a saved layout.
TEST_F(DBLayoutStream, ACustomisedFormWritesItsColumnCount)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    EXPECT_EQ(SaveForm(grid).find("ColPropCount"), std::string::npos) << "a default layout";
    grid.SetFieldState(fsCustomized);
    grid.SetCols(3);
    const std::string bytes = SaveForm(grid);
    EXPECT_NE(bytes.find("ColPropCount"), std::string::npos);
    plat::TMemoryStream saved;
    grid.SaveToStream(saved, false);
    const std::string layout(reinterpret_cast<const char*>(saved.Memory()), static_cast<std::size_t>(saved.Size()));
    EXPECT_EQ(layout.find("ColPropCount"), std::string::npos) << "a saved layout";
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    other.SetFieldState(fsCustomized);
    LoadForm(other, bytes);
    EXPECT_EQ(other.Cols(), 3);
}

TEST_F(DBLayoutStream, SharedNoValuesAreNullAndTheEmptyKey)
{
    EXPECT_TRUE(tsDBNullVariant().IsNull());
    EXPECT_EQ(tsDBNoBookmark().Type(), plat::TVarType::varString);
    EXPECT_EQ(plat::VarToStr(tsDBNoBookmark()), "");
}

// A cut inside the record-keyed items names the property it broke; a saved layout
// so cut leaves the grid as it was, its columns and its records' properties too.
TEST_F(DBLayoutStream, ACutInsideTheItemsNamesThePropertyAndChangesNothing)
{
    const std::string form = LayoutBytes();
    grid.DBCol(1)->SetWidth(91);
    plat::TMemoryStream saved;
    grid.SaveToStream(saved, false);
    const std::string layout(reinterpret_cast<const char*>(saved.Memory()), static_cast<std::size_t>(saved.Size()));
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    other.DBCol(1)->SetWidth(55);
    other.SetRowColorByKey(plat::Variant(marks[0]), Red);
    for (const std::string property : {"RowProperties", "CellProperties"}) {
        for (const bool asLayout : {false, true}) {
            SCOPED_TRACE(property + (asLayout ? " in a saved layout" : " in a form"));
            const std::string& bytes = asLayout ? layout : form;
            const std::size_t at = bytes.find(property);
            ASSERT_NE(at, std::string::npos);
            const std::string cut = bytes.substr(0, at + property.size() + 6);
            try {
                if (asLayout) {
                    plat::TMemoryStream stream;
                    stream.WriteBuffer(cut.data(), static_cast<std::int64_t>(cut.size()));
                    stream.SetPosition(0);
                    other.LoadFromStream(stream, true);
                } else {
                    LoadForm(other, cut);
                }
                FAIL() << "no error";
            } catch (const plat::EReadError& error) {
                EXPECT_EQ(error.Message().rfind("Erro ao ler " + property + ": ", 0), 0U) << error.Message();
            }
            EXPECT_EQ(other.StreamedRowCount(), 0);
            EXPECT_EQ(other.StreamedCellCount(), 0);
            EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[0])), Red);
            EXPECT_NE(other.GetRowColorByKey(plat::Variant(marks[1])), Yellow);
            EXPECT_FALSE(Bold(other, 2, marks[2]));
            if (asLayout) {
                EXPECT_EQ(other.DBCol(1)->Width(), 55);
            }
        }
    }
}

// The items wait for the dataset; a column that is gone by then takes nothing and
// refuses nothing: opening the dataset gives the rest of the layout.
TEST_F(DBLayoutStream, AnItemOfAColumnThatIsGoneHarmsNothing)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetFieldState(fsCustomized);
    grid.SetCols(3);
    grid.SetCellColorByKey(3, plat::Variant(marks[1]), Red);
    grid.SetCellColorByKey(2, plat::Variant(marks[1]), Yellow);
    grid.SetRowColorByKey(plat::Variant(marks[0]), Yellow);
    const std::string bytes = SaveForm(grid);
    table.Close();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    LoadForm(other, bytes);
    ASSERT_EQ(other.Cols(), 3);
    EXPECT_EQ(other.StreamedCellCount(), 2);
    other.SetCols(2);
    EXPECT_NO_THROW(table.Open());
    EXPECT_TRUE(other.DataActive());
    EXPECT_EQ(other.GetRowColorByKey(plat::Variant(marks[0])), Yellow);
    EXPECT_EQ(other.GetCellColorByKey(2, plat::Variant(marks[1])), Yellow);
    EXPECT_EQ(other.RecordCellProps().Count(), 1);
    EXPECT_EQ(other.StreamedCellCount(), 0);
}

// A bound grid's form read into a grid the form leaves unbound: no records for the
// items to wait for, so they go at the end of the read.
TEST_F(DBLayoutStream, ABoundFormReadIntoAnUnboundGridDropsItsItems)
{
    const std::string bytes = LayoutBytes();
    other.SetName("dbgChuvas");
    LoadForm(other, bytes);
    EXPECT_FALSE(other.DataBound());
    EXPECT_FALSE(other.StreamedDataBound());
    EXPECT_EQ(other.StreamedRowCount(), 0);
    EXPECT_EQ(other.StreamedCellCount(), 0);
    other.SetDataSourceProp(&source);
    EXPECT_FALSE(Bold(other, 2, marks[2]));
    EXPECT_FALSE(other.GetRowSelectedByKey(plat::Variant(marks[4])));
}

// The window is made again, with a dataset of its own over the same table: the
// layout it was saved with reaches the records it was set on.
TEST_F(DBLayoutStream, AReopenedWindowShowsTheLayoutOnTheSameRecords)
{
    const std::string bytes = LayoutBytes();
    table.Close();
    OwnWindow window(db.Connection());
    plat::TADOTable& again = window.table;
    WindowGrid& reopened = window.grid;
    LoadForm(reopened, bytes);
    again.Open();
    const auto keyOf = [&again](int id) {
        EXPECT_TRUE(again.Locate("RegistroID", plat::Variant(id), 0));
        return plat::Variant(again.Bookmark());
    };
    const plat::TFont* font = reopened.GetCellFontByKey(2, keyOf(3));
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasStyle(plat::fsBold));
    EXPECT_EQ(reopened.GetRowColorByKey(keyOf(2)), Yellow);
    EXPECT_TRUE(reopened.GetRowSelectedByKey(keyOf(5)));
    EXPECT_FALSE(reopened.GetRowSelectedByKey(keyOf(1)));
    EXPECT_EQ(reopened.RecordRowProps().Count() + reopened.RecordCellProps().Count(), 2);
}

// A layout holding stored values (the cells of a grid that keeps its own), read
// into a grid bound to a dataset: the bound grid has no cells to put them in and
// goes on showing its records' fields. The fuzz corpus's input: the stream's
// bytes after its first, which tells the fuzz target how to read them.
TEST_F(DBLayoutStream, StoredValuesInABoundGridsLayoutLeaveItShowingItsRecords)
{
    std::ifstream in(std::string(TORVANE_SOURCE_DIR) +
                         "/fuzz/corpus/grid_stream/bound/stored-values-in-a-bound-grids-layout",
                     std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(input.size(), 1u);
    ASSERT_NE(input.find("Data"), std::string::npos);
    OpenTable();
    other.SetName("dbgChuvas");
    other.SetDataSourceProp(&source);
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
    stream.SetPosition(0);
    other.LoadFromStream(stream, false);
    EXPECT_TRUE(other.DataBound());
    EXPECT_FALSE(other.StoreData());
    EXPECT_EQ(plat::VarToStr(other.Cell(1, 1)), "1");
    EXPECT_EQ(plat::VarToStr(other.Cell(2, 2)), "20");
}
