#pragma once
// The scene of the data-aware combo tests, over a real SQLite file: the bound
// grid dbgLeituras on a shown form, over the readings table Leituras (Id, Nome,
// Codigo, and the lookup field Estacao that shows the name of the station whose
// Codigo the reading holds; the fourth reading has no name); the Nome column has a combo whose list is bound to
// the table Nomes (Id, Nome), shown in the order the case asks for.
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "grid/control/props/Columns.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/combo/DBCombo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {

// The bound grid with the combo steps of the editing flow open to the tests.
class DBComboGridUnderTest : public TtsCustomDBGrid {
public:
    DBComboGridUnderTest() : TtsCustomDBGrid(nullptr) {}
    using TtsBaseGrid::CurrentCellValue;
    using TtsBaseGrid::DropDownGrid;
    using TtsCustomDBGrid::ComboExitCheck;
    using TtsCustomDBGrid::ComboSyncToValue;
};

// The records of Nomes are given by Id from 1; the list shows them ordered by
// Nome when sorted, else by Id.
struct DBComboScene {
    DBComboScene(plat::FakeClock& clock, const std::vector<std::string>& names, bool sorted) : sim(&clock)
    {
        std::vector<std::string> sql = {"CREATE TABLE Nomes (Id Integer, Nome String, Primary Key (Id))",
                                        "CREATE TABLE Estacao (Codigo Integer, Nome String, Primary Key (Codigo))",
                                        "INSERT INTO Estacao VALUES (10, 'Foz do Areia')",
                                        "INSERT INTO Estacao VALUES (20, 'Rio Negro')",
                                        "INSERT INTO Estacao VALUES (30, 'Uniao da Vitoria')",
                                        "CREATE TABLE Leituras (Id Integer, Nome String, Codigo Integer, "
                                        "Primary Key (Id))",
                                        "INSERT INTO Leituras VALUES (1, 'x', 20)",
                                        "INSERT INTO Leituras VALUES (2, 'y', 10)",
                                        "INSERT INTO Leituras VALUES (3, 'z', 30)",
                                        "INSERT INTO Leituras VALUES (4, NULL, 10)"};
        for (std::size_t i = 0; i < names.size(); ++i)
            sql.push_back("INSERT INTO Nomes VALUES (" + std::to_string(i + 1) + ", '" + names[i] + "')");
        db.Run(sql);
        nomes.SetConnection(&db.Connection());
        nomes.SetTableName("Nomes");
        nomes.SetSort(sorted ? "Nome" : "Id");
        nomes.Open();
        nomesSource.SetDataSet(&nomes);
        estacoes.SetConnection(&db.Connection());
        estacoes.SetTableName("Estacao");
        estacoes.SetSort("Codigo");
        estacoes.Open();
        leituras.SetConnection(&db.Connection());
        leituras.SetTableName("Leituras");
        leituras.SetSort("Id");
        leituras.AddLookupField({"Estacao", plat::TFieldType::ftString, "Codigo", &estacoes, "Codigo", "Nome"});
        leituras.Open();
        leiturasSource.SetDataSet(&leituras);

        form.SetBounds(100, 100, 480, 320);
        grid.SetName("dbgLeituras");
        grid.SetParent(&form);
        grid.SetBounds(0, 0, 440, 200);
        grid.SetDatasetType(dstStandard);
        grid.SetDataSourceProp(&leiturasSource);
        TtsDBCol& nome = *grid.DBCol(2);
        nome.SetButtonType(btCombo);
        nome.CreateCombo();
        nome.SetComboDatasource(&nomesSource);
        TtsCombo& combo = *nome.Combo();
        combo.SetDropDownCols(2);
        combo.SetValueCol(2);
        combo.SetValueColSorted(sorted);
        combo.SetAutoSearch(asTop);
        combo.SetDropDownStyle(ddDropDownList);
        form.SetVisible(true);
        sim.Focus(&grid);
        Paint();
    }

    TtsCombo& Definition() { return *grid.DBCol(2)->Combo(); }
    // The list the grid shows, on data.
    TtsCustomDBGrid& List() { return dynamic_cast<TtsCustomDBGrid&>(*grid.DropDownGrid()); }
    // The Nome shown in the list's window row.
    std::string ListText(int row) { return plat::VarToStr(List().GetCell(2, row)); }
    // The text in column col of the list's current record.
    std::string ListCurrent(int col = 2)
    {
        plat::Variant value;
        List().ReadCellValueByMove(col, List().GetCurrentDataRow(), value);
        return plat::VarToStr(value);
    }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    plat::TWinControl* Target()
    {
        plat::TWinControl* focus = plat::GetFocus();
        return focus != nullptr ? focus : &grid;
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        sim.PressKey(Target(), vk, shift);
        plat::DispatchPendingMessages();
    }
    // The cell's text after typing text into it.
    std::string Typed(const std::string& text)
    {
        sim.Type(Target(), text);
        plat::DispatchPendingMessages();
        return plat::VarToStr(grid.CurrentCellValue());
    }
    // The current cell goes to the data column of the reading of row.
    void GoTo(int dataCol, int row)
    {
        grid.SetCurrentCell(grid.DBCol(dataCol)->DisplayCol(), row, true, false);
        Paint();
    }
    // A field of a reading as the database holds it now.
    std::string Stored(int id, const std::string& field)
    {
        plat::TADOQuery query(nullptr);
        query.SetConnection(&db.Connection());
        query.SetSQL("SELECT " + field + " FROM Leituras WHERE Id = " + std::to_string(id));
        query.Open();
        return query.Fields(0)->IsNull() ? "null" : query.Fields(0)->AsString();
    }

    testdb::TTestDatabase db;
    plat::TADOTable nomes{nullptr};
    plat::TDataSource nomesSource{nullptr};
    plat::TADOTable estacoes{nullptr};
    plat::TADOTable leituras{nullptr};
    plat::TDataSource leiturasSource{nullptr};
    plat::TForm form{nullptr};
    DBComboGridUnderTest grid;
    plat::InputSimulator sim;
};

class DBComboTest : public plat::test::UiTest {};

}  // namespace grid::testing
