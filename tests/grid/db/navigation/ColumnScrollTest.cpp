// The view of a bound grid scrolled right and back to the left, with the columns of a
// corrections grid: a hidden date first, then read-only columns up to the first
// editable one, and narrow columns after it that make the grid wider than its
// window. Whatever way a person scrolls back (the Left key, the bar's left arrow,
// the thumb dragged to the far left), the view comes back to the first shown
// column: the read-only columns the keys skip are still columns to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/db/columns/DBCol.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/ScrollBars.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/DBGridFixture.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid::testing {
namespace {

// Data column, field and whether the analyst may change it.
struct Coluna {
    const char* campo;
    const char* titulo;
    bool editavel;
};
const std::vector<Coluna> Colunas = {
    {"Data", "Data", false},  {"Mes", "Mês", false},         {"Ano", "Ano", false},
    {"Observd", "Bruto", false}, {"BruCons", "Consistido", false}, {"Ocorr1", "1a. Corr.", false},
    {"A1", " ", false},       {"Ocorr2", "2a. Corr.", true},  {"A2", " ", true},
    {"Gravar", " ", true}};
constexpr int Apoios = 9;

class ColumnScrollTest : public plat::test::UiTest {
public:
    void SetUp() override
    {
        std::string create = "CREATE TABLE Resultado (Data Date, Mes Integer, Ano Integer, Observd Double, "
                             "BruCons Double, Ocorr1 Double, A1 Text, Ocorr2 Double, A2 Text, Gravar Integer";
        for (int i = 0; i < Apoios; ++i)
            create += ", Apoio" + std::to_string(i) + " Double";
        db.Run({create + ", Primary Key (Data))"});
        for (int m = 1; m <= 24; ++m) {
            std::string row = "INSERT INTO Resultado VALUES ('" + std::to_string(1990 + (m - 1) / 12) + "-" +
                              (((m - 1) % 12 + 1) < 10 ? "0" : "") + std::to_string((m - 1) % 12 + 1) + "-01', " +
                              std::to_string((m - 1) % 12 + 1) + ", " + std::to_string(1990 + (m - 1) / 12) +
                              ", 10, 11, 12, '*', 13, '*', 0";
            for (int i = 0; i < Apoios; ++i)
                row += ", " + std::to_string(20 + i);
            db.Run({row + ")"});
        }
        table.SetConnection(&db.Connection());
        table.SetTableName("Resultado");
        table.SetSort("Data");
        source.SetDataSet(&table);
        grid.SetBounds(0, 0, 624, 300);
        grid.SetFieldState(fsCustomized);
        grid.SetCols(static_cast<int>(Colunas.size()));
        for (std::size_t c = 0; c < Colunas.size(); ++c) {
            TtsDBCol* col = grid.DBCol(static_cast<int>(c) + 1);
            col->SetFieldName(Colunas[c].campo);
            col->SetHeading(Colunas[c].titulo);
            col->SetReadOnly(!Colunas[c].editavel);
        }
        grid.SetDataSourceProp(&source);
        table.Open();
        for (int i = 0; i < Apoios; ++i) {
            grid.SetColFieldName(grid.Cols() + 1, "Apoio" + std::to_string(i));
            TtsDBCol* col = grid.DBCol(grid.Cols());
            col->SetHeading("0" + std::to_string(194700 + i));
            col->SetReadOnly(true);
            col->SetWidth(55);
        }
        grid.DBCol(1)->SetVisible(false);
        sim.Focus(&grid);
        Paint();
    }

    void Paint()
    {
        grid.Invalidate();
        grid.Update();
        plat::DispatchPendingMessages();
    }
    void HScroll(int code, int position = 0)
    {
        grid.Perform(plat::WM_HSCROLL, plat::MakeWParam(code, position));
        Paint();
    }
    int Mes() { return grid.DBCol(2)->DisplayCol(); }
    int Gravar() { return grid.DBCol(10)->DisplayCol(); }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    TtsCustomDBGrid grid{nullptr};
    plat::InputSimulator sim{&clock};
};

TEST_F(ColumnScrollTest, EveryWayBackBringsTheFirstShownColumnIntoView)
{
    struct Way {
        const char* name;
        std::function<void(ColumnScrollTest&)> back;
    };
    const Way ways[] = {
        {"Left, pressed until nothing moves",
         [](ColumnScrollTest& t) {
             for (int i = 0; i < 30; ++i) {
                 t.sim.PressKey(plat::GetFocus(), plat::VK_LEFT);
                 t.Paint();
             }
         }},
        {"Right to the end from a click on \"Ano\", then Left",
         [](ColumnScrollTest& t) {
             t.HScroll(plat::SB_LEFT);
             const int ano = t.grid.DBCol(3)->DisplayCol();
             t.sim.Click(&t.grid, t.grid.ColLeft(ano) + 5, t.grid.RowTop(1) + 5);
             t.Paint();
             for (int i = 0; i < 20; ++i) {
                 t.sim.PressKey(plat::GetFocus(), plat::VK_RIGHT);
                 t.Paint();
             }
             for (int i = 0; i < 30; ++i) {
                 t.sim.PressKey(plat::GetFocus(), plat::VK_LEFT);
                 t.Paint();
             }
         }},
        {"the bar's left arrow",
         [](ColumnScrollTest& t) {
             for (int i = 0; i < 30; ++i)
                 t.HScroll(plat::SB_LINELEFT);
         }},
        {"the thumb dragged to the far left",
         [](ColumnScrollTest& t) {
             plat::TScrollInfo info;
             info.fMask = plat::SIF_ALL;
             plat::GetScrollInfo(&t.grid, plat::SB_HORZ, info);
             t.HScroll(plat::SB_THUMBTRACK, info.nMin);
             t.HScroll(plat::SB_THUMBPOSITION, info.nMin);
             t.HScroll(plat::SB_ENDSCROLL);
         }},
        {"the bar's page left", [](ColumnScrollTest& t) {
             for (int i = 0; i < 10; ++i)
                 t.HScroll(plat::SB_PAGELEFT);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Right to the last columns, as a person reaches the supports.
        for (int i = 0; i < 30; ++i)
            HScroll(plat::SB_LINERIGHT);
        ASSERT_GE(grid.LeftCol(), Gravar()) << "the view went right to the keep column";
        way.back(*this);
        EXPECT_EQ(grid.LeftCol(), Mes()) << "the view stopped at display column " << grid.LeftCol();
        EXPECT_GE(grid.ColLeft(Mes()), 0) << "\"Mês\" is on screen";
    }
}

}  // namespace
}  // namespace grid::testing
