// The analyst's road on a real display, by the mouse and the keyboard only: the
// connection made in the connection dialog to another database file, the station
// chosen on the map, the candidates by the radius search and one more from the
// table page, the set-up window refusing "&Calcular" without a support and then
// running the calculation with the best supports, the results window marking every
// suggested correction, saving them and writing the series back when it closes.
#include <QApplication>

#include <filesystem>

#include "app/analysis/setup/Main.h"
#include "app/analysis/results/Result.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using EndToEndOnDisplay = ProgramOnDisplayTest;

app::TfrmMain* SetUpShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<app::TfrmMain*>(plat::ControlOfWidget(w)); f != nullptr && w->isVisible())
            return f;
    return nullptr;
}

// Replaces the text of an edit by what the person types.
void TypeInto(Person& p, plat::TControl* edit, const std::string& text)
{
    p.Click(edit);
    p.Key("a", Person::kCtrl);
    p.Type(text);
}

TEST_F(EndToEndOnDisplay, FromTheConnectionDialogToTheWriteBack)
{
    const fs::path data = Folder() / "dados" / "Hidro.mdb";
    fs::create_directories(data.parent_path());
    fs::copy_file(Base(), data);
    std::string kept, keptDates, months;
    Run([&](Person& p) {
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitUntil("the main window is shown", [this] { return Main() != nullptr && Main()->Widget()->isVisible(); });
        app::TFPrincipal* m = p.Ask([this] { return Main(); });

        // The connection dialog, from the menu.
        p.ClickMenu(m, {"Banco de Dados", "Conectar"});
        auto* dialog = static_cast<app::TFormConectarBanco*>(p.WaitForm("Conectar Banco de Dados"));
        p.Pause(300);
        TypeInto(p, p.Ask([dialog] { return static_cast<plat::TControl*>(dialog->edtArquivoNome); }), data.string());
        p.WaitUntil("the file name is typed", [dialog, data] { return dialog->edtArquivoNome->Text() == data.string(); });
        p.ClickButton(dialog, "&OK");
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitUntil("the program works on the chosen file", [m, data] {
            return m->ADOConnection1()->ConnectionString().find(data.string()) != std::string::npos;
        });

        // The station on the map: country, basin, sub-basin, the station itself.
        plat::TControl* map = p.Ask([m] { return static_cast<plat::TControl*>(m->Map1); });
        for (int level = 0; level < 3; ++level) {
            p.Click(p.At(map, p.Ask([m] { return StationPixel(*m, "194802"); })));
            if (level < 2)
                p.WaitUntil("the map goes one level down", [m, level] { return m->NivelVisao() == level + 1; });
        }
        p.WaitUntil("the station is chosen", [m] { return m->DBLookupComboBox1->Text() == "194802"; });

        // Candidates by the radius search, then one more from the table page.
        TypeInto(p, p.Ask([m] { return static_cast<plat::TControl*>(m->SpinEdit1); }), "150");
        p.WaitUntil("the radius is typed", [m] { return m->SpinEdit1->Value() == 150; });
        p.ClickButton(m, "Selecionar");
        p.WaitUntil("the radius search lists candidates", [m] { return m->Candidatas().Count() > 0; });
        const int found = p.Ask([m] { return m->Candidatas().Count(); });
        const std::string extra = Sqlite(data, "SELECT Codigo FROM Estacao WHERE Codigo NOT IN (194802, " +
                                                   p.Ask([m] { return m->Candidatas().CommaText(); }) +
                                                   ") AND Codigo IN (SELECT EstacaoCodigo FROM Chuvas) LIMIT 1");
        ASSERT_FALSE(extra.empty());
        p.Click(p.Ask([m] { return static_cast<plat::TControl*>(m->btTabela); }));
        p.WaitUntil("the table page shows", [m] { return m->Notebook1->ActivePage() == "Tabela"; });
        TypeInto(p, p.Ask([m] { return static_cast<plat::TControl*>(m->EBusca); }), extra);
        p.Key("Return");
        p.Pause(300);
        p.Click(p.Ask([m] { return static_cast<plat::TControl*>(m->SpeedButton2); }));
        p.WaitUntil("the station of the table joins the candidates", [m, found] { return m->Candidatas().Count() == found + 1; });
        EXPECT_EQ(p.Ask([m] { return m->Candidatas().Strings(m->Candidatas().Count() - 1); }), extra);
        p.Click(p.Ask([m] { return static_cast<plat::TControl*>(m->btMapa); }));

        // The set-up window: "&Calcular" refused without a support, then the best supports.
        p.ClickButton(m, "&Calcular");
        p.WaitUntil("the set-up window opens", [] { return SetUpShown() != nullptr; }, 20000);
        app::TfrmMain* setUp = p.Ask(SetUpShown);
        p.WaitUntil("the candidates are correlated", [setUp] { return setUp->dbgApoios->Widget()->isVisible(); });
        p.Pause(300);
        p.ClickButton(setUp, "&Calcular");
        p.ClickButton(WaitMessage(p, "É necessária, no mínimo, uma estação de apoio."), "OK");
        EXPECT_EQ(Sqlite(data, "SELECT count(*) FROM sqlite_master WHERE name = 'Resultado'"), "0");
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the best candidates become supports", [setUp] { return setUp->Apoios->Count() >= 2; });

        // The calculation and its results window.
        p.ClickButton(setUp, "&Calcular");
        const std::string results = "Resultados das correções mensais (médias de longo período). Estação em análise: " +
                                    p.Ask([setUp] { return setUp->CodigoEstacao + " - " + setUp->NomeEstacao; });
        auto* r = static_cast<app::TfrmResult*>(p.WaitForm(results, 60000));
        p.WaitUntil("the corrections page shows its commands", [r] {
            return r->btnMarcarTodas->HasWidget() && r->btnMarcarTodas->Widget()->isVisible();
        });
        p.Pause(300);
        // The chart page has a "&Marcar Todas" of its own: the button is named by the control.
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnMarcarTodas); }));
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Sim");
        p.WaitWindowGone("Confirmação");
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnSalvarCorrecoes); }));
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Sim");
        p.ClickButton(WaitMessage(p, "Correções gravadas com sucesso."), "OK");
        const QImage shot = p.Screenshot("endtoend-results");
        const QRect area = p.Rect(r);
        EXPECT_GT(Count(shot, area, 255, 255, 255), area.width() * area.height() / 10) << "the grids' cells";
        EXPECT_GT(Count(shot, area, 0, 0, 0), 100) << "their texts";

        // What the write-back must give each month: a kept correction's second value
        // with the status of its mark; the station's own total elsewhere.
        kept = Sqlite(data, "SELECT group_concat(d || '=' || quote(Ocorr2) || '=' || (CASE A2 WHEN 'd' THEN 3 ELSE 2 END), "
                            "';') FROM (SELECT date(Data) AS d, Ocorr2, A2 FROM Resultado WHERE Gravar = 1 ORDER BY Data)");
        keptDates = Sqlite(data, "SELECT group_concat(quote(date(Data)), ',') FROM Resultado WHERE Gravar = 1");
        months = Sqlite(data, "SELECT count(*) FROM Resultado");
        const std::string period = Sqlite(data, "SELECT strftime('%m/%Y', min(Data)) || ' a ' || "
                                                "strftime('%m/%Y', max(Data)) FROM Resultado");
        // Closing writes the series back, and says so.
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnFechar); }));
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Sim");
        p.ClickButton(WaitMessage(p, "Consistência gravada: " + months + " meses da estação 194802, de " + period + "."),
                      "OK");
        p.WaitWindowGone(results, 20000);
        p.WaitUntil("the set-up window is given back",
                    [setUp] { return !setUp->Calculando() && setUp->btnFechar->Enabled(); }, 20000);
        p.Pause(300);
        p.ClickButton(setUp, "&Fechar");
        p.WaitUntil("the set-up window closes", [] { return SetUpShown() == nullptr; });
    });
    ASSERT_FALSE(kept.empty()) << "marking all kept corrections";
    EXPECT_EQ(Sqlite(data, "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"), months)
        << "the consisted series is written back, a row for each month";
    EXPECT_EQ(Sqlite(data, "SELECT group_concat(date(Data) || '=' || quote(Total) || '=' || TotalStatus, ';') FROM "
                           "(SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND date(Data) "
                           "IN (" + keptDates + ") ORDER BY Data)"),
              kept)
        << "each saved correction with its value and status";
    EXPECT_EQ(Sqlite(data, "SELECT count(*) FROM Chuvas c2 LEFT JOIN Chuvas c1 ON c1.EstacaoCodigo = c2.EstacaoCodigo AND "
                           "c1.NivelConsistencia = 1 AND date(c1.Data) = date(c2.Data) WHERE c2.EstacaoCodigo = 194802 "
                           "AND c2.NivelConsistencia = 2 AND date(c2.Data) NOT IN (" + keptDates + ") AND (c1.Total IS NOT "
                           "c2.Total OR c1.TotalStatus IS NOT c2.TotalStatus)"),
              "0")
        << "every other month with the station's own total and status";
}

}  // namespace
}  // namespace display
