// Cell properties set and read by (data column, record key) on a grid bound to a
// real SQLite table: they follow their record through the window, the grid paints
// them where the record shows, the font a program makes bold stays that cell's,
// and errors name the column or the key.
#include <functional>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Font.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid::testing {

namespace {

constexpr plat::TColor Yellow = 0x0000FFFF;

class CellPropsByKeyTest : public DBGridTest {
protected:
    void Bind()
    {
        OpenTable();
        grid.SetDataSourceProp(&source);
        Paint();
    }
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }
    plat::Variant Key(int registroId) const { return plat::Variant(marks[static_cast<std::size_t>(registroId - 1)]); }
    // Pixels of text ink (dark) in the cell of the Total column on a window row.
    int Ink(int row) const
    {
        const plat::TRect r = grid.CellRect(2, row);
        int n = 0;
        for (int y = r.Top; y < r.Bottom - 1; ++y)
            for (int x = r.Left; x < r.Right - 1; ++x) {
                const plat::TColor c = grid.WindowPixel(x, y);
                n += (c & 0xFF) < 110 && ((c >> 8) & 0xFF) < 110 && ((c >> 16) & 0xFF) < 110 ? 1 : 0;
            }
        return n;
    }
    plat::TColor Centre(int row) const
    {
        const plat::TRect r = grid.CellRect(2, row);
        return grid.WindowPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

// The grid notes when its editor takes a mask again and when it lets its loaded combo go.
class NotingGrid : public WindowGrid {
public:
    using WindowGrid::WindowGrid;
    int masksApplied = 0;
    int combosReleased = 0;
    void ApplyEditorMask() override
    {
        ++masksApplied;
        WindowGrid::ApplyEditorMask();
    }
    void ReleaseCombo(bool reset) override
    {
        ++combosReleased;
        WindowGrid::ReleaseCombo(reset);
    }
    void MakeDropDownGrid() { SetComboGrid(); }
    int combosScaled = 0;
    void ScaleComboGrid(TtsCombo& combo, int num, int den) override
    {
        ++combosScaled;
        WindowGrid::ScaleComboGrid(combo, num, den);
    }
};

}  // namespace

TEST_F(CellPropsByKeyTest, AFontAssignedByKeyIsTheCellsOwnAndIsPaintedWhereItsRecordShows)
{
    Bind();
    const int plainInk = Ink(2);
    grid.AssignCellFont(2, Key(2));
    plat::TFont* font = grid.GetCellFontByKey(2, Key(2));
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font, &grid.Font()) << "a copy of the grid's font";
    EXPECT_EQ(font->Name(), grid.Font().Name());
    EXPECT_FALSE(grid.GetCellParentFontByKey(2, Key(2)));
    font->SetStyle(plat::fsBold);
    grid.AssignCellFont(2, Key(2));
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(2)), font) << "a cell with its own font keeps it";
    EXPECT_TRUE(font->HasStyle(plat::fsBold));
    EXPECT_FALSE(grid.GetCellParentFontByKey(2, Key(2))) << "changing the font in place leaves ParentFont alone";
    EXPECT_EQ(grid.GetCellFontByKey(1, Key(2)), nullptr) << "another column of the record";
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(3)), nullptr) << "another record";

    // The base grid reads by window row: record 2 shows on row 2 until the window moves.
    EXPECT_EQ(grid.GetCellFont(2, 2), font);
    EXPECT_EQ(grid.GetCellFont(2, 1), nullptr);
    Paint();
    EXPECT_GT(Ink(2), plainInk) << "bold ink";
    table.Last();
    Paint();
    EXPECT_EQ(WindowRows(), "4 5 6");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(grid.GetCellFont(2, row), nullptr) << row;
    table.First();
    Paint();
    EXPECT_EQ(grid.GetCellFont(2, 2), font);
    EXPECT_GT(Ink(2), plainInk) << "bold again where the record is back";

    font->SetStyle(0);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(2)), font) << "no style still keeps the cell's own font";
    Paint();
    EXPECT_EQ(Ink(2), plainInk);
}

TEST_F(CellPropsByKeyTest, AColourByKeyFollowsItsRecordAndTheDefaultDropsTheElement)
{
    Bind();
    const plat::TColor plain = Centre(3);
    grid.SetCellColorByKey(2, Key(3), Yellow);
    EXPECT_EQ(grid.GetCellColorByKey(2, Key(3)), Yellow);
    EXPECT_EQ(grid.RecordCellProps().Count(), 1);
    Paint();
    EXPECT_EQ(Centre(3), plat::ColorToRGB(Yellow));
    table.SetRecNo(5);
    Paint();
    EXPECT_EQ(WindowRows(), "3 4 5");
    EXPECT_EQ(grid.GetCellColor(2, 1), Yellow);
    EXPECT_EQ(Centre(1), plat::ColorToRGB(Yellow));
    EXPECT_EQ(Centre(3), plain);

    grid.SetCellColorByKey(2, Key(3), plat::clNone);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0) << "all default again";
    EXPECT_EQ(grid.GetCellColorByKey(2, Key(3)), plat::clNone);
}

TEST_F(CellPropsByKeyTest, SettersCheckColumnAndKeyWhileReadersAnswerTheDefault)
{
    Bind();
    EXPECT_EQ(Raised([&] { grid.SetCellColorByKey(3, Key(1), Yellow); }),
              "grid: dbgChuvas: Column index 3 out of range");
    EXPECT_EQ(Raised([&] { grid.AssignCellFont(0, Key(1)); }), "grid: dbgChuvas: Column index 0 out of range");
    EXPECT_EQ(Raised([&] { grid.SetCellIs3DByKey(1, plat::Variant(2), true); }),
              "grid: dbgChuvas: Invalid bookmark value")
        << "a number is no bookmark";
    EXPECT_EQ(grid.RecordCellProps().Count(), 0) << "nothing changed";
    EXPECT_EQ(grid.GetCellColorByKey(3, Key(1)), plat::clNone);
    EXPECT_EQ(grid.GetCellParentComboByKey(1, plat::Variant(2)), true);
    EXPECT_EQ(grid.GetCellReadOnlyByKey(-1, Key(1)), roDefault);
}

TEST_F(CellPropsByKeyTest, RepeatedReadsOfOneCellSearchTheSetOnce)
{
    Bind();
    grid.SetCellWordWrapByKey(1, Key(4), wwOn);
    grid.SetCellIs3DByKey(2, Key(4), true);
    const int before = grid.CellLookups();
    EXPECT_EQ(grid.GetCellWordWrapByKey(1, Key(4)), wwOn);
    EXPECT_EQ(grid.GetCellWordWrapByKey(1, Key(4)), wwOn);
    EXPECT_EQ(grid.CellLookups(), before + 1);
    EXPECT_TRUE(grid.GetCellIs3DByKey(2, Key(4)));
    EXPECT_FALSE(grid.GetCellIs3DByKey(1, Key(4)));
    EXPECT_EQ(grid.CellLookups(), before + 3) << "another column or key replaces the entry";
}

TEST_F(CellPropsByKeyTest, UnboundTheKeyIsADataRow)
{
    grid.SetCols(2);
    grid.SetCellColorByKey(2, plat::Variant(3), Yellow);
    EXPECT_EQ(grid.GetCellColor(2, 3), Yellow) << "the base grid's cell";
    EXPECT_EQ(grid.GetCellColorByKey(2, plat::Variant(3)), Yellow);
    grid.AssignCellFont(1, plat::Variant(2));
    EXPECT_NE(grid.GetCellFontByKey(1, plat::Variant(2)), nullptr);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0);
}

TEST_F(CellPropsByKeyTest, ParentFontFalseCopiesTheInheritedFontAndTrueDropsIt)
{
    Bind();
    plat::TFont colFont;
    colFont.SetSize(14);
    grid.DBCol(2)->SetFont(&colFont);
    plat::TFont rowFont;
    rowFont.SetSize(17);
    grid.SetRowFontByKey(Key(1), &rowFont);

    grid.SetCellParentFontByKey(2, Key(1), false);
    const plat::TFont* own = grid.GetCellFontByKey(2, Key(1));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Size(), 14) << "the column wins over the row by default";
    EXPECT_FALSE(grid.GetCellParentFontByKey(2, Key(1)));

    grid.SetDrawOverlap(doDrawRowOnTop);
    grid.SetCellParentFontByKey(2, Key(2), false);
    ASSERT_NE(grid.GetCellFontByKey(2, Key(2)), nullptr);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(2))->Size(), 14) << "record 2 has no row font";
    grid.SetCellParentFontByKey(2, Key(1), true);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(1)), nullptr);
    grid.SetCellParentFontByKey(2, Key(1), false);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(1))->Size(), 17) << "the row first now";

    grid.SetCellParentFontByKey(2, Key(1), true);
    grid.SetCellParentFontByKey(2, Key(2), true);
    EXPECT_EQ(grid.RecordCellProps().Count(), 0) << "nothing else set: the elements went";
}

TEST_F(CellPropsByKeyTest, ScalingChangesTheCellsOwnFontsOnly)
{
    Bind();
    grid.AssignCellFont(1, Key(1));
    grid.GetCellFontByKey(1, Key(1))->SetSize(10);
    grid.SetCellColorByKey(2, Key(1), Yellow);
    grid.ScaleCells(3, 2, TScalingFlags{sfFont});
    EXPECT_EQ(grid.GetCellFontByKey(1, Key(1))->Size(), 15);
    EXPECT_EQ(grid.GetCellFontByKey(2, Key(1)), nullptr);
    grid.ScaleCells(2, 2, TScalingFlags{sfFont});
    grid.ScaleCells(2, 3, TScalingFlags{sfWidth});
    EXPECT_EQ(grid.GetCellFontByKey(1, Key(1))->Size(), 15) << "no font flag, or nothing to scale";
}

TEST_F(CellPropsByKeyTest, ACellIsWritableWhenVisibleAndNotReadOnlyByCellColumnOrRow)
{
    Bind();
    struct Case {
        const char* name;
        TtsReadOnly cell;
        bool colReadOnly;
        bool rowReadOnly;
        bool colVisible;
        bool writable;
    };
    const Case cases[] = {
        {"nothing set", roDefault, false, false, true, true},
        {"read-only column", roDefault, true, false, true, false},
        {"read-only row", roDefault, false, true, true, false},
        {"cell on in a writable column", roOn, false, false, true, false},
        {"cell off in a read-only column and row", roOff, true, true, true, true},
        {"hidden column", roOff, false, false, false, false},
    };
    for (const Case& c : cases) {
        grid.RecordCellProps().Clear();
        grid.RecordRowProps().Clear();
        grid.InvalidateCellCache();
        grid.DBCol(2)->SetReadOnly(c.colReadOnly);
        grid.DBCol(2)->SetVisible(c.colVisible);
        grid.SetRowReadOnlyByKey(Key(4), c.rowReadOnly);
        grid.SetCellReadOnlyByKey(2, Key(4), c.cell);
        EXPECT_EQ(grid.IsCellWritableByKey(2, Key(4)), c.writable) << c.name;
        EXPECT_EQ(grid.EffectiveReadOnly(2, Key(4)), !c.writable) << c.name;
        EXPECT_TRUE(grid.IsCellWritableByKey(1, Key(4)) || c.rowReadOnly) << c.name << ": the other column";
    }
    EXPECT_FALSE(grid.IsCellWritableByKey(3, Key(4)));
}

TEST_F(CellPropsByKeyTest, AFieldThatCannotBeModifiedGetsAnEditorThatCannotChangeIt)
{
    Bind();
    grid.SetCurrentCell(2, 1, false, false);
    TtsCustomGridControl& editor = *grid.GetEditControl(ctText);
    grid.UpdateEditorControl(editor);
    EXPECT_TRUE(editor.GetEditable());
    table.FieldByName("Total")->SetReadOnly(true);
    grid.UpdateEditorControl(editor);
    EXPECT_FALSE(editor.GetEditable());
    grid.SetCurrentCell(1, 1, false, false);
    grid.UpdateEditorControl(editor);
    EXPECT_TRUE(editor.GetEditable()) << "another field";
}

TEST_F(CellPropsByKeyTest, TheEditorTakesAChangedMaskOnlyForTheCurrentCell)
{
    OpenTable();
    NotingGrid noting(nullptr);
    noting.SetDataSourceProp(&source);
    noting.SetCurrentCell(2, 2, false, false);
    ASSERT_EQ(noting.CurrentBookmark(), marks[1]);
    struct Case {
        const char* name;
        int dataCol;
        plat::Variant key;
        int applied;
    };
    const Case cases[] = {{"the current cell", 2, Key(2), 1},
                          {"another record", 2, Key(3), 0},
                          {"another column", 1, Key(2), 0},
                          {"outside the columns", 5, Key(2), 0}};
    for (const Case& c : cases) {
        noting.masksApplied = 0;
        noting.CellMaskChanged(c.dataCol, c.key);
        EXPECT_EQ(noting.masksApplied, c.applied) << c.name;
    }
    noting.SetOnGetRecordID([this](plat::TObject*, const plat::Variant&, plat::Variant& recordId) {
        recordId = table.FieldByName("RegistroID")->Value();
    });
    noting.SetUseRecordIds(true);
    noting.masksApplied = 0;
    noting.CellMaskChanged(2, plat::Variant(2));
    EXPECT_EQ(noting.masksApplied, 1) << "by record id";
    noting.CellMaskChanged(2, plat::Variant(3));
    EXPECT_EQ(noting.masksApplied, 1);
}

TEST_F(CellPropsByKeyTest, CellCombosByKey)
{
    OpenTable();
    NotingGrid noting(nullptr);
    noting.SetDataSourceProp(&source);
    noting.SetCurrentCell(2, 1, false, false);
    noting.combosReleased = 0;  // the moves let the loaded combo go; the changes below count
    noting.CreateCellCombo(2, Key(2));
    EXPECT_NE(noting.GetCellComboByKey(2, Key(2)), nullptr);
    EXPECT_EQ(noting.combosReleased, 0) << "not the current cell";
    noting.CreateCellCombo(2, Key(1));
    EXPECT_EQ(noting.combosReleased, 1) << "the current cell lets its loaded combo go";
    EXPECT_TRUE(noting.GetCellParentComboByKey(2, Key(3))) << "no element: the default";
    noting.SetCellComboByKey(2, Key(3), noting.GetCellComboByKey(2, Key(2)));
    EXPECT_NE(noting.GetCellComboByKey(2, Key(3)), nullptr);
    noting.ScaleCells(4, 3, TScalingFlags{sfFont});
    EXPECT_EQ(noting.combosScaled, 3) << "each cell combo's list scales with the grid";

    NotingGrid dropDown(nullptr);
    dropDown.MakeDropDownGrid();
    dropDown.SetDataSourceProp(&source);
    dropDown.SetCellComboByKey(2, Key(3), noting.GetCellComboByKey(2, Key(2)));
    EXPECT_EQ(dropDown.GetCellComboByKey(2, Key(3)), nullptr) << "a drop-down grid takes no cell combos";
    EXPECT_EQ(dropDown.RecordCellProps().Count(), 0);
}

// A text of two one-letter lines, and a one-line text, in a table of their own.
TEST_F(CellPropsByKeyTest, TextWidthLinesAndHeightOfACellByKeyAndByWindowRow)
{
    db.Run({"CREATE TABLE Notas (Id Integer, Texto VARCHAR(20), Primary Key (Id))",
            "INSERT INTO Notas VALUES (1, 'a' || char(10) || 'b')", "INSERT INTO Notas VALUES (2, 'ab')",
            "INSERT INTO Notas VALUES (3, 'x')", "INSERT INTO Notas VALUES (4, 'y')"});
    plat::TADOTable notas(nullptr);
    notas.SetConnection(&db.Connection());
    notas.SetTableName("Notas");
    notas.SetSort("Id");
    plat::TDataSource notasSource(nullptr);
    notasSource.SetDataSet(&notas);
    const std::vector<std::string> keys = OpenAndMark(notas);
    WindowGrid g(nullptr);
    g.SetDataSourceProp(&notasSource);
    const plat::Variant twoLines(keys[0]);

    plat::TCanvas& canvas = g.Canvas();
    const int blank = canvas.TextWidth(" ");
    const int oneLine = g.GetCellTextWidthByKey(2, twoLines);
    EXPECT_EQ(g.GetCellTextLines(2, 1), oneLine) << "by window row";
    g.SetCellWordWrapByKey(2, twoLines, wwOn);
    const int wrapped = g.GetCellTextWidthByKey(2, twoLines);
    EXPECT_EQ(oneLine - wrapped, blank) << "the line break counts as a blank only without word wrap";
    EXPECT_GT(wrapped, 0);

    const int lineHeight = canvas.TextHeight("Ag");
    int lines = 0;
    int height = 0;
    g.GetCellTextExtent(2, twoLines, lines, height);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(g.GetCellTextLineCountByKey(2, twoLines), 2);
    EXPECT_EQ(g.GetCellTextHeightByKey(2, twoLines), height);
    EXPECT_GE(height, 2 * lineHeight);
    g.SetCellWordWrapByKey(2, twoLines, wwOff);
    EXPECT_EQ(g.GetCellTextLineCountByKey(2, twoLines), 1) << "word wrap off: one line";
    EXPECT_EQ(g.GetCellTextLineCountByKey(2, plat::Variant(keys[3])), 1) << "a record outside the window";

    EXPECT_EQ(Raised([&] { g.GetCellTextExtent(0, twoLines, lines, height); }), "grid: : Column index 0 out of range");
    notas.Close();
    g.GetCellTextExtent(1, twoLines, lines, height);
    EXPECT_EQ(lines, 0) << "data not active";
    EXPECT_EQ(height, 0);
    EXPECT_EQ(g.GetCellTextLines(1, 1), 0);
}

}  // namespace grid::testing
