// A list on data opened on a bound cell, over a real SQLite file: it shows its
// dataset's records, is never taller than they are, and a record is taken by a
// click or by the keys, and the scroll bar closes it before it moves the
// readings; a lookup column's list binds itself to the lookup dataset, lets that
// source go when the program binds it elsewhere, and writes the chosen record's
// key into the reading's key field, or its keys into several key fields through a
// Variant array.
#include <QImage>

#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "platform/rtl/files/Streams.h"
#include "tests/grid/db/combo/DBComboSupport.h"

using namespace grid;
using namespace grid::testing;

namespace {

// The window row of the list that shows text in the list's column col; 0 when none does.
int ListRowOf(TtsCustomDBGrid& list, int col, const std::string& text)
{
    for (int row = 1; row <= list.GetRows(); ++row)
        if (plat::VarToStr(list.GetCell(col, row)) == text)
            return row;
    return 0;
}

// A click on the middle of a row of the open list.
void ClickListRow(DBComboScene& s, int row)
{
    TtsCustomDBGrid& list = s.List();
    const int height = list.DefaultRowHeight();
    const int top = list.HeadingOn() ? list.HeadingHeight() : 0;
    s.sim.Click(&list, 8, top + (row - list.TopRow()) * height + height / 2);
    plat::DispatchPendingMessages();
}

// The grid of the scene bound to the measures Medidas, whose lookup field
// NomePosto names the station Postos of its two key fields Bacia and Posto.
struct MedidasOfPostos {
    explicit MedidasOfPostos(DBComboScene& s)
    {
        s.db.Run({"CREATE TABLE Postos (Bacia Integer, Posto Integer, Nome String, Primary Key (Bacia, Posto))",
                  "INSERT INTO Postos VALUES (6, 1, 'Iguacu')", "INSERT INTO Postos VALUES (6, 2, 'Negro')",
                  "INSERT INTO Postos VALUES (7, 1, 'Tibagi')",
                  "CREATE TABLE Medidas (Id Integer, Bacia Integer, Posto Integer, Primary Key (Id))",
                  "INSERT INTO Medidas VALUES (1, 6, 2)"});
        postos.SetConnection(&s.db.Connection());
        postos.SetTableName("Postos");
        postos.SetSort("Bacia, Posto");
        postos.Open();
        medidas.SetConnection(&s.db.Connection());
        medidas.SetTableName("Medidas");
        medidas.AddLookupField(
            {"NomePosto", plat::TFieldType::ftString, "Bacia;Posto", &postos, "Bacia;Posto", "Nome"});
        medidas.Open();
        source.SetDataSet(&medidas);
        s.grid.SetDataSourceProp(&source);
    }

    plat::TADOTable postos{nullptr};
    plat::TADOTable medidas{nullptr};
    plat::TDataSource source{nullptr};
};

}  // namespace

TEST_F(DBComboTest, AListOnABoundCellShowsItsRecordsAndTakesOneByClickAndByKeys)
{
    DBComboScene s(clock, {"alfa", "beta", "gama"}, false);
    std::vector<std::string> loaded;
    s.grid.OnComboCellLoaded = [&](plat::TObject*, TtsBaseGrid* combo, int col, const plat::Variant& row,
                                   plat::Variant&) {
        if (combo == s.grid.DropDownGrid() && col == 2)
            loaded.push_back(plat::VarToStr(row));
    };
    s.GoTo(2, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    TtsCustomDBGrid& list = s.List();
    EXPECT_TRUE(list.DataActive());
    EXPECT_EQ(list.GetDataSource(), &s.nomesSource);
    EXPECT_EQ(s.grid.DBCol(2)->GetComboDatasource(), &s.nomesSource);
    ASSERT_EQ(list.GetRows(), 3);
    EXPECT_EQ(s.ListText(1), "alfa");
    EXPECT_EQ(s.ListText(2), "beta");
    EXPECT_EQ(s.ListText(3), "gama");
    EXPECT_EQ(list.ClientHeight(), 3 * list.DefaultRowHeight())
        << "three records in a list of four rows: three rows tall";
    list.Invalidate();
    list.Update();
    EXPECT_FALSE(loaded.empty()) << "the list's cell loading is handed to its parent grid";

    ClickListRow(s, ListRowOf(list, 2, "gama"));
    EXPECT_FALSE(s.grid.ComboDropDownVisible()) << "a click takes the record and closes the list";
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "gama");

    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(s.ListCurrent(), "gama") << "the list opens on the cell's value";
    s.Press(plat::VK_UP);
    s.Press(plat::VK_RETURN);
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "beta") << "Up and Enter take the record above";
    s.Press(plat::VK_DOWN);
    EXPECT_EQ(s.Stored(1, "Nome"), "beta") << "the value taken is posted with its reading";
}

// The scroll bar pressed while a cell's list is open closes the list before it
// moves the readings, so no list stays open over a reading it no longer belongs to;
// a list opened again after the records moved shows the reading now current.
TEST_F(DBComboTest, TheScrollBarClosesAnOpenListBeforeItMovesTheReadings)
{
    DBComboScene s(clock, {"alfa", "beta", "gama"}, false);
    // A click on a cell of a list-only combo opens its list.
    const plat::TRect cell = s.grid.CellRect(s.grid.DBCol(2)->DisplayCol(), 1);
    s.sim.Click(&s.grid, cell.Left + 4, (cell.Top + cell.Bottom) / 2);
    plat::DispatchPendingMessages();
    ASSERT_EQ(s.grid.CurrentDataCol(), 2);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    plat::TWinControl& list = s.List();
    ASSERT_TRUE(list.Showing());
    ASSERT_EQ(s.leituras.FieldByName("Id")->AsInteger(), 1);

    s.sim.Scroll(&s.grid, plat::SB_VERT, plat::SB_LINEDOWN);
    s.sim.Scroll(&s.grid, plat::SB_VERT, plat::SB_ENDSCROLL);
    plat::DispatchPendingMessages();
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
    EXPECT_FALSE(list.Showing()) << "the list is gone from the screen";
    EXPECT_EQ(s.leituras.FieldByName("Id")->AsInteger(), 2) << "the bar still moves the readings";
    EXPECT_EQ(s.leituras.State(), plat::TDataSetState::dsBrowse);

    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    s.Press(plat::VK_ESCAPE);
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(s.Stored(1, "Nome"), "x") << "nothing was written into the reading left";
}

TEST_F(DBComboTest, ALookupColumnsListWritesTheChosenRecordsKeyIntoTheKeyField)
{
    DBComboScene s(clock, {"alfa"}, false);
    TtsDBCol& estacao = *s.grid.DBCol(4);
    ASSERT_TRUE(estacao.IsLookup());
    estacao.SetButtonType(btCombo);
    s.GoTo(4, 1);
    ASSERT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Rio Negro");
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    TtsCustomDBGrid& list = s.List();
    EXPECT_EQ(list.GetDataSet(), &s.estacoes) << "bound to the lookup dataset without any set-up";
    ASSERT_NE(list.AutoLookupSourceRef(), nullptr);
    EXPECT_EQ(list.Cols(), 1);
    EXPECT_EQ(list.DBCol(1)->FieldName(), "Nome") << "one column: the lookup's result field";
    EXPECT_EQ(s.grid.GetCombo().AutoSearch(), asTop);
    EXPECT_EQ(s.ListCurrent(1), "Rio Negro") << "the list opens on the looked-up record";

    ClickListRow(s, ListRowOf(list, 1, "Uniao da Vitoria"));
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(s.leituras.FieldByName("Codigo")->AsString(), "30") << "the chosen station's key";
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Uniao da Vitoria");
    s.Press(plat::VK_DOWN);
    EXPECT_EQ(s.Stored(1, "Codigo"), "30");
    EXPECT_EQ(s.Stored(2, "Codigo"), "10") << "the other readings keep theirs";
}

// A lookup column's list that the program binds to another source lets its own
// lookup source go and shows the records it was bound to.
TEST_F(DBComboTest, ALookupListBoundElsewhereLetsItsOwnSourceGo)
{
    DBComboScene s(clock, {"alfa", "beta"}, false);
    TtsDBCol& estacao = *s.grid.DBCol(4);
    estacao.SetButtonType(btCombo);
    const plat::TRect cell = s.grid.CellRect(estacao.DisplayCol(), 1);
    s.sim.Click(&s.grid, cell.Left + 4, (cell.Top + cell.Bottom) / 2);
    plat::DispatchPendingMessages();
    if (!s.grid.ComboDropDownVisible())
        s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    TtsCustomDBGrid& list = s.List();
    ASSERT_EQ(list.GetDataSet(), &s.estacoes);
    ASSERT_NE(list.AutoLookupSourceRef(), nullptr);
    s.Press(plat::VK_ESCAPE);
    ASSERT_FALSE(s.grid.ComboDropDownVisible());

    list.SetDataSourceProp(&s.nomesSource);
    EXPECT_EQ(list.AutoLookupSourceRef(), nullptr) << "its own lookup source is let go";
    EXPECT_EQ(list.GetDataSet(), &s.nomes);
    EXPECT_EQ(list.GetRows(), 2) << "the records of the source it was bound to";
}

TEST_F(DBComboTest, ALookupOnTwoKeyFieldsWritesBothThroughAVariantArray)
{
    DBComboScene s(clock, {"alfa"}, false);
    MedidasOfPostos m(s);
    plat::TADOTable& medidas = m.medidas;
    TtsDBCol& nome = *s.grid.DBCol(4);
    ASSERT_TRUE(nome.IsLookup());
    nome.SetButtonType(btCombo);
    s.GoTo(4, 1);
    ASSERT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Negro");
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    // One value for two key fields is refused whole: neither key is written.
    EXPECT_THROW(s.grid.ComboSetValue(plat::Variant(7)), EInvalidGridOperation);
    EXPECT_EQ(medidas.FieldByName("Bacia")->AsString(), "6");
    EXPECT_EQ(medidas.State(), plat::TDataSetState::dsBrowse);
    ClickListRow(s, ListRowOf(s.List(), 1, "Tibagi"));
    EXPECT_EQ(medidas.FieldByName("Bacia")->AsString(), "7");
    EXPECT_EQ(medidas.FieldByName("Posto")->AsString(), "1");
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Tibagi");
    medidas.Post();
    s.grid.SetDataSourceProp(nullptr);
}

// A bound grid's saved layout carries its column's list as a list on data: its
// settings come back in a grid loading the layout, in a list of the same kind.
TEST_F(DBComboTest, ASavedLayoutCarriesAColumnsListOnData)
{
    DBComboScene s(clock, {"alfa", "beta"}, true);
    s.Definition().SetDropDownRows(6);
    s.Definition().SetAutoFill(true);
    plat::TMemoryStream stream;
    s.grid.SaveToStream(stream, false);
    stream.SetPosition(0);
    DBComboGridUnderTest other;
    other.SetDatasetType(dstStandard);
    other.SetDataSourceProp(&s.leiturasSource);
    other.LoadFromStream(stream, true);
    const TtsCombo* combo = other.DBCol(2)->Combo();
    ASSERT_NE(combo, nullptr);
    EXPECT_NE(dynamic_cast<const TtsDBCombo*>(combo), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBComboGrid*>(combo->ComboGrid()), nullptr);
    EXPECT_EQ(combo->DropDownRows(), 6);
    EXPECT_TRUE(combo->AutoFill());
    EXPECT_TRUE(combo->ValueColSorted());
    EXPECT_EQ(combo->ValueCol(), 2);
    EXPECT_EQ(combo->DropDownStyle(), ddDropDownList);
    other.SetDataSourceProp(nullptr);
}

// A list of a bound grid left unbound keeps cells of its own, as the plain
// list does, and its keys move through them (the Down of a list that shows no
// focus scrolls it one row, which once went round without end).
TEST_F(DBComboTest, AnUnboundListKeepsItsOwnCellsAndTakesOneByKeys)
{
    DBComboScene s(clock, {"alfa"}, false);
    s.grid.DBCol(2)->SetComboDatasource(nullptr);
    TtsBaseGrid& marks = *s.Definition().ComboGrid();
    marks.SetStoreData(true);
    marks.SetRows(3);
    for (int row = 1; row <= 3; ++row)
        marks.SetCell(1, row, plat::Variant(std::string(1, static_cast<char>('a' + row - 1))));
    s.Definition().SetValueCol(1);
    s.GoTo(2, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    TtsBaseGrid& list = *s.grid.DropDownGrid();
    EXPECT_NE(dynamic_cast<TtsDBComboGrid*>(&list), nullptr);
    ASSERT_EQ(list.Rows(), 3);
    EXPECT_EQ(plat::VarToStr(list.Cell(1, 3)), "c");
    s.Press(plat::VK_DOWN);
    s.Press(plat::VK_DOWN);
    s.Press(plat::VK_RETURN);
    EXPECT_FALSE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "c");
}

// The list opens on its first record; it moves to the record of the cell's
// value only when it searches (AutoSearch set), and the record it opens on is
// the one drawn selected.
TEST_F(DBComboTest, TheOpenListHighlightsTheCellsRecordOnlyWhenItSearches)
{
    struct Case {
        TtsComboAutoSearchType search;
        const char* current;
        int row;
    };
    // Three records in a list of four rows all show: the record found stands in its own row.
    for (const Case& c : {Case{asNone, "alfa", 1}, Case{asTop, "beta", 2}, Case{asBottom, "beta", 2}}) {
        SCOPED_TRACE(static_cast<int>(c.search));
        DBComboScene s(clock, {"alfa", "beta", "gama"}, false);
        s.leituras.Edit();
        s.leituras.FieldByName("Nome")->SetAsString("beta");
        s.leituras.Post();
        s.Definition().SetAutoSearch(c.search);
        s.GoTo(2, 1);
        ASSERT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "beta");
        s.Press(plat::VK_F4);
        ASSERT_TRUE(s.grid.ComboDropDownVisible());
        TtsCustomDBGrid& list = s.List();
        EXPECT_EQ(s.ListCurrent(), c.current);
        EXPECT_EQ(list.Row() - list.TopRow() + 1, c.row) << "the row of the window it stands in";
        list.Invalidate();
        list.Update();
        const QImage& image = list.WindowImage();
        ASSERT_FALSE(image.isNull());
        const int height = list.DefaultRowHeight();
        const auto colour = [&](int row) { return image.pixel(2, (row - 1) * height + height / 2) & 0xFFFFFF; };
        for (int row = 1; row <= 3; ++row) {
            if (row != c.row) {
                EXPECT_NE(colour(row), colour(c.row)) << "row " << row << " is drawn unselected";
            }
        }
        EXPECT_EQ(ListRowOf(list, 2, c.current), c.row) << "the selected row shows the record";
    }
}

// A list on data is as tall as its records, never more than DropDownRows of
// them and never less than one row, with its heading when it has one.
TEST_F(DBComboTest, AListOnDataIsAsTallAsItsRecordsUpToItsRows)
{
    struct Case {
        std::vector<std::string> names;
        bool heading;
        int rows;
    };
    const Case cases[] = {
        {{"alfa", "beta"}, false, 2},
        {{"alfa", "beta"}, true, 2},
        {{"a", "b", "c", "d", "e", "f"}, false, 4},
        {{"a", "b", "c", "d", "e", "f"}, true, 4},
        {{}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.names.size()) + (c.heading ? " records with a heading" : " records"));
        DBComboScene s(clock, c.names, false);
        s.Definition().ComboGrid()->SetHeadingOn(c.heading);
        s.GoTo(2, 1);
        s.Press(plat::VK_F4);
        ASSERT_TRUE(s.grid.ComboDropDownVisible());
        TtsCustomDBGrid& list = s.List();
        ASSERT_EQ(s.Definition().DropDownRows(), 4);
        EXPECT_EQ(list.ClientHeight(), c.rows * list.DefaultRowHeight() + (c.heading ? list.HeadingHeight() : 0));
    }
}

// OnComboGetValue hears the reading's record and the list's record taken, and
// the value it gives is what the cell takes, as text in a text column.
TEST_F(DBComboTest, TheValueHandlerHearsBothRecordsAndItsValueIsTakenAsText)
{
    DBComboScene s(clock, {"alfa", "beta", "gama"}, false);
    std::string gridRow;
    std::string listRow;
    s.grid.OnComboGetValue = [&](plat::TObject*, TtsBaseGrid* combo, int col, const plat::Variant& row,
                                 const plat::Variant& comboRow, plat::Variant& value) {
        ASSERT_EQ(combo, s.grid.DropDownGrid());
        ASSERT_EQ(col, 2);
        gridRow = plat::VarToStr(row);
        listRow = plat::VarToStr(comboRow);
        value = plat::Variant(7);
    };
    s.GoTo(2, 3);
    const std::string reading = s.grid.GetCurrentDataRow().AsString();
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    ClickListRow(s, ListRowOf(s.List(), 2, "gama"));
    EXPECT_EQ(gridRow, reading);
    EXPECT_EQ(listRow, s.List().GetCurrentDataRow().AsString());
    EXPECT_EQ(s.ListCurrent(), "gama") << "the record clicked";
    const plat::Variant taken = s.grid.CurrentCellValue();
    EXPECT_EQ(taken.Type(), plat::TVarType::varString);
    EXPECT_EQ(plat::VarToStr(taken), "7");
}

// Typing in a list-only lookup column finds the station by its name and
// writes its key into the reading.
TEST_F(DBComboTest, TypingInALookupColumnWritesTheKeyOfTheRecordFound)
{
    DBComboScene s(clock, {"alfa"}, false);
    TtsDBCol& estacao = *s.grid.DBCol(4);
    estacao.SetButtonType(btCombo);
    estacao.SetDropDownStyle(ddDropDownList);
    s.GoTo(4, 2);
    ASSERT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Foz do Areia");
    EXPECT_EQ(s.Typed("u"), "Uniao da Vitoria");
    EXPECT_EQ(s.leituras.FieldByName("Codigo")->AsString(), "30");
    EXPECT_EQ(s.Typed("z"), "Uniao da Vitoria") << "no station starts with z";
    EXPECT_EQ(s.leituras.FieldByName("Codigo")->AsString(), "30");
    s.Press(plat::VK_DOWN);
    EXPECT_EQ(s.Stored(2, "Codigo"), "30");
}

// A key the key field cannot take raises the dataset's own error, and no key
// is left changed: of two key fields, the one written first takes its value back.
TEST_F(DBComboTest, AKeyTheFieldRefusesRaisesTheDatasetsErrorAndChangesNoKey)
{
    DBComboScene s(clock, {"alfa"}, false);
    MedidasOfPostos m(s);
    plat::TADOTable& medidas = m.medidas;
    s.grid.DBCol(4)->SetButtonType(btCombo);
    s.GoTo(4, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    s.Press(plat::VK_ESCAPE);
    const auto errorOf = [&](const plat::Variant& value) -> std::string {
        try {
            s.grid.ComboSetValue(value);
        } catch (const EInvalidGridOperation&) {
            return "grid error";
        } catch (const plat::Exception&) {
            return "dataset error";
        }
        return "none";
    };
    EXPECT_EQ(errorOf(plat::Variant(std::vector<plat::Variant>{plat::Variant(7), plat::Variant("sete")})),
              "dataset error");
    EXPECT_EQ(medidas.FieldByName("Bacia")->AsString(), "6") << "the first key takes its value back";
    EXPECT_EQ(medidas.FieldByName("Posto")->AsString(), "2");
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Negro");
    EXPECT_EQ(errorOf(plat::Variant(std::vector<plat::Variant>{plat::Variant(6), plat::Variant(1)})), "none");
    EXPECT_EQ(medidas.FieldByName("Posto")->AsString(), "1");
    EXPECT_EQ(plat::VarToStr(s.grid.CurrentCellValue()), "Iguacu");
    medidas.Cancel();
    s.grid.SetDataSourceProp(nullptr);

    s.grid.SetDataSourceProp(&s.leiturasSource);
    s.grid.DBCol(4)->SetButtonType(btCombo);
    s.GoTo(4, 1);
    s.Press(plat::VK_F4);
    ASSERT_TRUE(s.grid.ComboDropDownVisible());
    EXPECT_EQ(errorOf(plat::Variant("vinte")), "dataset error");
    EXPECT_EQ(s.leituras.FieldByName("Codigo")->AsString(), "20");
}

// The grid shows one list for every cell: moving between a column with a list
// of its own and a lookup column, the list is bound to each one's records in turn.
TEST_F(DBComboTest, TheListFollowsTheCellBetweenAColumnsListAndALookup)
{
    DBComboScene s(clock, {"alfa", "beta"}, false);
    s.grid.DBCol(4)->SetButtonType(btCombo);
    struct Step {
        int col;
        plat::TDataSet* records;
        int rows;
    };
    for (const Step& step : {Step{2, &s.nomes, 2}, Step{4, &s.estacoes, 3}, Step{2, &s.nomes, 2},
                             Step{4, &s.estacoes, 3}}) {
        SCOPED_TRACE(step.col);
        // Clicked into, as a person moves to the cell.
        const plat::TRect cell = s.grid.CellBounds(s.grid.DBCol(step.col)->DisplayCol(), 1);
        s.sim.Click(&s.grid, cell.Left + 4, (cell.Top + cell.Bottom) / 2);
        plat::DispatchPendingMessages();
        ASSERT_EQ(s.grid.CurrentDataCol(), step.col);
        // A click into a list-only cell opens its list; F4 opens the other's.
        if (!s.grid.ComboDropDownVisible())
            s.Press(plat::VK_F4);
        ASSERT_TRUE(s.grid.ComboDropDownVisible());
        EXPECT_EQ(s.List().GetDataSet(), step.records);
        EXPECT_EQ(s.List().GetRows(), step.rows);
        s.Press(plat::VK_ESCAPE);
        EXPECT_FALSE(s.grid.ComboDropDownVisible());
    }
}
