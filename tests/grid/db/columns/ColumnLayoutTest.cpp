#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/db/columns/DBGridCols.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/props/PropCollections.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid::testing {

namespace {

// Six stations over a real SQLite table; the grid's columns are laid out from
// its fields.
class ColumnLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Exec("CREATE TABLE Postos (Codigo INTEGER PRIMARY KEY, Nome VARCHAR, Chuva REAL, Ativo BOOLEAN)");
        for (int i = 1; i <= 6; ++i) {
            const std::string ativo = i == 3 ? "NULL" : (i % 2 == 1 ? "1" : "0");
            Exec("INSERT INTO Postos VALUES (" + std::to_string(i) + ", 'Posto " + std::to_string(i) + "', " +
                 std::to_string(i * 10) + ", " + ativo + ")");
        }
        table.SetConnection(&db.Connection());
        table.SetTableName("Postos");
        table.SetSort("Codigo");
        source.SetDataSet(&table);
        grid.SetName("dbgPostos");
        grid.OnInsertCol = [this](plat::TObject*, int dataCol, bool) { inserted.push_back(dataCol); };
    }

    void Exec(const std::string& sql)
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.FileName().c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(raw);
    }

    void OpenTable() { marks = OpenAndMark(table); }

    // "name:heading" of every data column, bound columns marked with "*".
    std::string Layout()
    {
        std::string text;
        for (int i = 1; i <= grid.Cols(); ++i) {
            const TtsDBCol* col = grid.DBCol(i);
            text += (i > 1 ? " " : "") + col->FieldName() + ":" + col->GetHeading() +
                    (col->GetField() != nullptr ? "*" : "");
        }
        return text;
    }

    // The width a column of a field of displayWidth characters takes in the grid's font.
    int FieldWidth(int displayWidth)
    {
        plat::TCanvas& canvas = grid.Canvas();
        canvas.Font().Assign(&grid.Font());
        const int overhang = canvas.TextMetrics().tmOverhang;
        return (canvas.TextWidth("0") - overhang) * displayWidth + overhang + 6;
    }

    plat::Variant Value(int dataCol, int record)
    {
        plat::Variant value;
        grid.GetCellValue(dataCol, plat::Variant(marks[static_cast<std::size_t>(record - 1)]), value);
        return value;
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    WindowGrid grid{nullptr};
    std::vector<std::string> marks;
    std::vector<int> inserted;
};

}  // namespace

// A default layout has one column per field in field order, each showing its
// field's label in a width made from the field's display width, with the
// field's control type, alignment and grayed state until they are set.
TEST_F(ColumnLayoutTest, DefaultLayoutFollowsTheFields)
{
    grid.SetDataSourceProp(&source);
    EXPECT_EQ(grid.Cols(), 1) << "a bound grid over a closed dataset has one column";
    grid.SetDataSourceProp(nullptr);

    OpenTable();
    table.FieldByName("Nome")->SetDisplayLabel("Nome do posto");
    table.FieldByName("Nome")->SetDisplayWidth(20);
    table.FieldByName("Nome")->SetSize(10);
    inserted.clear();
    grid.SetDataSourceProp(&source);
    EXPECT_EQ(Layout(), "Codigo:Codigo* Nome:Nome do posto* Chuva:Chuva* Ativo:Ativo*");
    EXPECT_EQ(inserted, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(grid.DataLink().Count(), 4);
    EXPECT_FALSE(grid.DataLink().SparseMap());
    EXPECT_EQ(grid.DBCol(1)->Width(), FieldWidth(10));
    EXPECT_EQ(grid.DBCol(1)->AssignedValues(), 0) << "widths applied from the field are not the user's";
    EXPECT_EQ(grid.DBCol(2)->Width(), std::max(FieldWidth(20), grid.Canvas().TextWidth("Nome do posto") + 6));
    EXPECT_EQ(grid.DBCol(2)->MaxLength(), 10);
    grid.DBCol(2)->SetMaxLength(4);
    grid.DBCol(2)->ResetProps(TtsPropIdSet{prMaxLength});
    EXPECT_EQ(grid.DBCol(2)->MaxLength(), 10) << "a reset property follows the field again";

    EXPECT_EQ(grid.DBCol(3)->GetHorzAlignment(), htaRight);
    EXPECT_EQ(grid.DBCol(2)->GetHorzAlignment(), htaLeft);
    EXPECT_EQ(grid.DBCol(4)->ControlType(), ctCheck);
    EXPECT_TRUE(grid.DBCol(4)->AllowGrayed());
    EXPECT_EQ(grid.DBCol(2)->ControlType(), ctText);
    grid.DBCol(3)->SetHorzAlignment(htaCenter);
    EXPECT_EQ(grid.DBCol(3)->GetHorzAlignment(), htaCenter);
    grid.DBCol(3)->ResetProps(TtsPropIdSet{prAlignment});
    EXPECT_EQ(grid.DBCol(3)->GetHorzAlignment(), htaRight);
    // Painting and editing resolve a cell's attributes through the column, which answers for its field.
    EXPECT_EQ(grid.CellHorzAlignment(3, 1), htaRight);
    EXPECT_EQ(grid.CellHorzAlignment(2, 1), htaLeft);
    EXPECT_FALSE(grid.CellIsReadOnly(2, 1));
    table.FieldByName("Nome")->SetReadOnly(true);
    EXPECT_TRUE(grid.CellIsReadOnly(2, 1)) << "a read-only field makes its cells read-only";
    table.FieldByName("Nome")->SetReadOnly(false);

    // Lookups by field name and number.
    EXPECT_EQ(grid.GetCol(plat::Variant("Chuva")), grid.DBCol(3));
    try {
        grid.GetCol(plat::Variant("Vazao"));
        ADD_FAILURE() << "an unknown name must raise";
    } catch (const plat::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "dbgPostos: Unknown field name 'Vazao'");
    }
    ASSERT_NE(grid.FindFieldLayout(plat::Variant("ativo")), nullptr);
    EXPECT_EQ(grid.FindFieldLayout(plat::Variant("ativo"))->GetFieldName(), "Ativo");
    EXPECT_EQ(grid.FindFieldLayout(plat::Variant(2))->GetFieldName(), "Nome");
    EXPECT_EQ(grid.FindFieldLayout(plat::Variant(5)), nullptr);
    EXPECT_EQ(grid.FindFieldLayout(plat::Variant("Vazao")), nullptr);

    // The user's width stays through a font change, the field's follows it.
    grid.DBCol(2)->SetWidth(150);
    EXPECT_TRUE(grid.DBCol(2)->IsAssigned(dbaWidth));
    grid.Font().SetSize(grid.Font().Size() * 2);
    EXPECT_EQ(grid.DBCol(2)->Width(), 150);
    EXPECT_EQ(grid.DBCol(1)->Width(), FieldWidth(10));

    // Customised keeps the columns; back to the default lays them out afresh, once.
    int layoutChanges = 0;
    grid.OnFieldLayoutChange = [&](plat::TObject*) { ++layoutChanges; };
    grid.SetFieldState(fsCustomized);
    grid.DeleteCols(1, 1);
    EXPECT_EQ(Layout(), "Nome:Nome do posto* Chuva:Chuva* Ativo:Ativo*");
    EXPECT_EQ(layoutChanges, 0);
    grid.SetFieldState(fsDefault);
    EXPECT_EQ(layoutChanges, 1);
    EXPECT_EQ(Layout(), "Nome:Nome do posto* Chuva:Chuva* Ativo:Ativo* Codigo:Codigo*");
    EXPECT_EQ(grid.DBCol(4)->DisplayCol(), 1) << "the field's column is shown at the field's position";

    // A control type set through the column stays through a reopening of a customised grid.
    grid.SetFieldState(fsCustomized);
    grid.GetCol(plat::Variant("Ativo"))->SetControlType(ctText);
    table.Close();
    OpenTable();
    EXPECT_EQ(grid.GetCol(plat::Variant("Ativo"))->ControlType(), ctText);
    EXPECT_TRUE(grid.GetCol(plat::Variant("Ativo"))->IsAssigned(dbaControlType));
    grid.SetFieldState(fsDefault);

    // Reopening starts afresh from the fields, the user's widths and order gone.
    table.Close();
    EXPECT_EQ(Layout(), ":");
    OpenTable();
    EXPECT_EQ(Layout(), "Codigo:Codigo* Nome:Nome* Chuva:Chuva* Ativo:Ativo*");
    EXPECT_EQ(grid.DBCol(2)->Width(), FieldWidth(10));

    // Unbinding gives the plain grid's four unnamed columns back.
    grid.SetDataSourceProp(nullptr);
    EXPECT_EQ(Layout(), ": : : :");
}

// Customised columns keep their names, headings and widths whatever happens to
// the dataset, and bind again by name to whatever field has it.
TEST_F(ColumnLayoutTest, CustomisedColumnsBindByName)
{
    grid.SetFieldState(fsCustomized);
    grid.SetCols(3);
    grid.DBCol(1)->SetFieldName("Chuva");
    grid.DBCol(1)->SetHeading("Total (mm)");
    grid.DBCol(1)->SetWidth(77);
    grid.DBCol(2)->SetFieldName("Codigo");
    grid.DBCol(3)->SetFieldName("Vazao");
    grid.SetDataSourceProp(&source);
    EXPECT_EQ(Layout(), "Chuva:Total (mm) Codigo:Codigo Vazao:Vazao") << "closed: unbound, names kept";

    OpenTable();
    EXPECT_EQ(Layout(), "Chuva:Total (mm)* Codigo:Codigo* Vazao:Vazao");
    EXPECT_EQ(grid.DBCol(1)->Width(), 77);
    EXPECT_EQ(grid.DBCol(2)->Width(), FieldWidth(10));
    EXPECT_TRUE(grid.DataLink().SparseMap());
    EXPECT_EQ(grid.DataLink().Count(), 3);
    EXPECT_EQ(grid.DataLink().GetMappedField(2), nullptr);
    EXPECT_EQ(grid.FindFieldCol(table.FieldByName("Codigo")), grid.DBCol(2));
    EXPECT_EQ(grid.FindFieldCol(table.FieldByName("Nome")), nullptr);

    // Chuva goes, Vazao comes: the columns stay and rebind by name.
    table.Close();
    EXPECT_EQ(Layout(), "Chuva:Total (mm) Codigo:Codigo Vazao:Vazao");
    Exec("ALTER TABLE Postos RENAME TO Antigos");
    Exec("CREATE TABLE Postos (Codigo INTEGER PRIMARY KEY, Nome VARCHAR, Vazao REAL)");
    Exec("INSERT INTO Postos SELECT Codigo, Nome, Chuva * 2 FROM Antigos");
    Exec("DROP TABLE Antigos");
    OpenTable();
    EXPECT_EQ(Layout(), "Chuva:Total (mm) Codigo:Codigo* Vazao:Vazao*");
    EXPECT_EQ(grid.DBCol(1)->Width(), 77);
    EXPECT_EQ(Value(3, 2).AsString(), "40");
    EXPECT_TRUE(Value(1, 2).IsEmpty()) << "a column without field shows nothing";

    // Columns added by field name: at the end, and in front.
    inserted.clear();
    grid.SetColFieldName(grid.Cols() + 1, "Nome");
    grid.SetColFieldName(1, "Ninguem");
    EXPECT_EQ(Layout(), "Chuva:Total (mm) Codigo:Codigo* Vazao:Vazao* Nome:Nome* Ninguem:Ninguem");
    EXPECT_EQ(grid.DBCol(5)->DisplayCol(), 1);
    EXPECT_EQ(inserted, (std::vector<int>{4, 5}));
    EXPECT_THROW(grid.SetColFieldName(grid.Cols() + 2, "Nome"), plat::Exception);
    EXPECT_EQ(grid.Cols(), 5);
}

// The widest text of a bound column is measured over every record, the grid
// staying where it was; the column table makes data columns.
TEST_F(ColumnLayoutTest, WidestTextOverEveryRecordAndTheColumnTable)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    table.MoveBy(4);
    int widest = 0;
    grid.Canvas().Font().Assign(&grid.Font());
    for (int i = 1; i <= 6; ++i)
        widest = std::max(widest, grid.Canvas().TextWidth("Posto " + std::to_string(i)));
    EXPECT_EQ(grid.DBCol(2)->MaxCellTextWidth(), widest);
    EXPECT_EQ(table.FieldByName("Codigo")->AsInteger(), 5) << "the dataset is back";
    EXPECT_EQ(grid.GridData().GetRowBookmark(1), marks[2]) << "the window is back";
    EXPECT_EQ(grid.DBCol(2)->GetComboDatasource(), nullptr) << "no drop-down grid";

    TtsDBGridCols& cols = grid.GetGridCols();
    EXPECT_EQ(cols.FindFieldCol(table.FieldByName("Chuva")), grid.DBCol(3));
    EXPECT_EQ(cols.GetCol(plat::Variant("Nome")), grid.DBCol(2));
    grid.SetFieldState(fsCustomized);
    grid.SetCols(6);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(dynamic_cast<TtsDBCol*>(grid.GridCols().Item(i)), nullptr) << i;
    EXPECT_EQ(cols.FieldState(), fsCustomized);
}

// What the program set on a column is stored with it and survives loading into
// a bound grid, where the field's values would otherwise be applied.
TEST_F(ColumnLayoutTest, StoredColumnsKeepTheirSetWidths)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetFieldState(fsCustomized);
    grid.DBCol(2)->SetWidth(140);
    grid.DBCol(3)->SetHorzAlignment(htaCenter);
    EXPECT_EQ(grid.DBCol(2)->WriteAssignedValues(), std::string(1, static_cast<char>(dbaWidth)));

    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteCollection(*grid.GetColCollection(true));

    WindowGrid copy{nullptr};
    copy.SetDataSourceProp(&source);
    copy.SetFieldState(fsCustomized);
    ASSERT_EQ(copy.DBCol(2)->Width(), FieldWidth(10));
    stream.SetPosition(0);
    plat::TReader reader(stream);
    reader.ReadCollection(*copy.GetColCollection(false));
    EXPECT_EQ(copy.DBCol(2)->Width(), 140);
    EXPECT_TRUE(copy.DBCol(2)->IsAssigned(dbaWidth));
    EXPECT_FALSE(copy.DBCol(1)->IsAssigned(dbaWidth));
    EXPECT_EQ(copy.DBCol(3)->GetHorzAlignment(), htaCenter) << "the set alignment no longer follows the field";
    EXPECT_EQ(copy.DBCol(2)->GetField(), table.FieldByName("Nome"));
}

// A column resized other than through its Width (as the sizing drag does) is
// already the user's width when the resize is reported.
TEST_F(ColumnLayoutTest, AResizedColumnIsTheUsersWidthWhenTheResizeIsReported)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    std::vector<std::string> reports;
    grid.OnColResized = [&](plat::TObject*, int dataCol) {
        reports.push_back(std::to_string(dataCol) + (grid.DBCol(dataCol)->IsAssigned(dbaWidth) ? " set" : " field"));
    };
    grid.DBCol(2)->ChangeWidth(150);
    EXPECT_EQ(reports, (std::vector<std::string>{"2 set"}));
}

// Cells read for any record, in the window or outside it, without moving the
// grid; only the current record's cells are written, through the wrappers.
TEST_F(ColumnLayoutTest, CellValuesByRecord)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    ASSERT_EQ(grid.GridData().GetRecordCount(), 3);

    struct Case {
        int dataCol;
        int record;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2, 1, "Posto 1"}, {2, 3, "Posto 3"}, {2, 5, "Posto 5"}, {3, 6, "60"}, {4, 1, "1"},
        {4, 2, "0"},       {4, 3, "2"},       {4, 6, "0"},       {0, 1, ""},  {5, 1, ""},
    };
    for (const Case& c : cases) {
        const plat::Variant value = Value(c.dataCol, c.record);
        EXPECT_EQ(plat::VarToStr(value), c.expected) << "column " << c.dataCol << ", record " << c.record;
    }
    EXPECT_EQ(table.Bookmark(), marks[0]) << "reading outside the window leaves the dataset";
    EXPECT_EQ(grid.GridData().GetRowBookmark(1), marks[0]);
    EXPECT_EQ(grid.GetCell(2, 2).AsString(), "Posto 2") << "the base grid reads by window row";

    plat::Variant value;
    plat::Variant key;
    grid.GetCellValueAndKey(2, plat::Variant(marks[4]), value, key);
    EXPECT_EQ(value.AsString(), "Posto 5");
    EXPECT_EQ(key.AsString(), marks[4]);

    // The pending value of the cell being edited comes first.
    grid.MoveCurrent(2, 1, true, false);
    grid.CurrentCell().SetEditValue(plat::Variant("Editado"), false);
    EXPECT_EQ(Value(2, 1).AsString(), "Editado");
    EXPECT_EQ(Value(2, 2).AsString(), "Posto 2");
    grid.CurrentCell().ClearEditValue();

    // Writes reach the current record only.
    table.Edit();
    grid.SetCellValue(2, plat::Variant(marks[1]), plat::Variant("Outro"));
    grid.SetCellValue(2, plat::Variant(marks[0]), plat::Variant("Vazante"));
    grid.SetCellValue(3, plat::Variant(marks[0]), plat::Variant(12.5));
    grid.SetCellValue(4, plat::Variant(marks[0]), plat::Variant(2));
    EXPECT_EQ(Value(2, 1).AsString(), "Vazante");
    table.Post();
    table.Close();
    OpenTable();
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "Vazante");
    EXPECT_DOUBLE_EQ(table.FieldByName("Chuva")->AsFloat(), 12.5);
    EXPECT_TRUE(table.FieldByName("Ativo")->IsNull());
    table.Next();
    EXPECT_EQ(table.FieldByName("Nome")->AsString(), "Posto 2");
}

}  // namespace grid::testing
