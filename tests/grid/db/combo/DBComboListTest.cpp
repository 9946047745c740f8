// A list on data opened on a bound cell, over a real SQLite file: it shows its
// dataset's records, is never taller than they are, and a record is taken by a
// click or by the keys; a lookup column's list binds itself to the lookup
// dataset and writes the chosen record's key into the reading's key field, or
// its keys into several key fields through a Variant array.
#include <string>
#include <vector>

#include "grid/support/common/GridErrors.h"
#include "platform/rtl/Streams.h"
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

TEST_F(DBComboTest, ALookupOnTwoKeyFieldsWritesBothThroughAVariantArray)
{
    DBComboScene s(clock, {"alfa"}, false);
    s.db.Run({"CREATE TABLE Postos (Bacia Integer, Posto Integer, Nome String, Primary Key (Bacia, Posto))",
              "INSERT INTO Postos VALUES (6, 1, 'Iguacu')", "INSERT INTO Postos VALUES (6, 2, 'Negro')",
              "INSERT INTO Postos VALUES (7, 1, 'Tibagi')",
              "CREATE TABLE Medidas (Id Integer, Bacia Integer, Posto Integer, Primary Key (Id))",
              "INSERT INTO Medidas VALUES (1, 6, 2)"});
    plat::TADOTable postos(nullptr);
    postos.SetConnection(&s.db.Connection());
    postos.SetTableName("Postos");
    postos.SetSort("Bacia, Posto");
    postos.Open();
    plat::TADOTable medidas(nullptr);
    medidas.SetConnection(&s.db.Connection());
    medidas.SetTableName("Medidas");
    medidas.AddLookupField({"NomePosto", plat::TFieldType::ftString, "Bacia;Posto", &postos, "Bacia;Posto", "Nome"});
    medidas.Open();
    plat::TDataSource medidasSource(nullptr);
    medidasSource.SetDataSet(&medidas);
    s.grid.SetDataSourceProp(&medidasSource);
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
