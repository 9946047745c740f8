// The shared steps of the analysis display tests (AnalysisSteps.h).
#include "tests/display/AnalysisSteps.h"

#include <QApplication>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"

namespace display {

// Answers the start-up question and chooses station 194802 on the map with the
// candidates within 111 km, all by the mouse and the keyboard.
app::TFPrincipal* ChooseStation(Person& p, ProgramOnDisplayTest& test, std::function<app::TFPrincipal*()> main,
                                const Where& where)
{
    (void)test;
    p.ClickButton(p.WaitForm("Confirmação", 10000, where), "Não", where);
    p.WaitWindowGone("Confirmação", 10000, where);
    p.WaitUntil("the main window is shown", [main] { return main() != nullptr && main()->Widget()->isVisible(); }, 10000,
                where);
    app::TFPrincipal* m = p.Ask(main, where);
    plat::TControl* map = p.Ask([m] { return static_cast<plat::TControl*>(m->Map1); }, where);
    // Country, basin, sub-basin, then the station itself.
    for (int level = 0; level < 3; ++level) {
        p.Click(p.At(map, p.Ask([m] { return StationPixel(*m, "194802"); }, where), where));
        if (level < 2)
            p.WaitUntil("the map goes one level down", [m, level] { return m->NivelVisao() == level + 1; }, 10000, where);
    }
    p.WaitUntil("the station is chosen", [m] { return !m->DBLookupComboBox1->Text().empty(); }, 10000, where);
    p.Click(p.Ask([m] { return static_cast<plat::TControl*>(m->SpinEdit1); }, where), where);
    p.Key("a", Person::kCtrl);
    p.Type("111");
    p.WaitUntil("the radius is typed", [m] { return m->SpinEdit1->Value() == 111; }, 5000, where);
    p.ClickButton(m, "Selecionar", where);
    p.WaitUntil("the radius search lists the candidates", [m] { return m->ListBox1->Items().Count() == 5; }, 10000, where);
    return m;
}

// The set-up window while it shows (none before or after).
app::TfrmMain* SetUpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<app::TfrmMain*>(plat::ControlOfWidget(w)); f != nullptr && w->isVisible())
            return f;
    return nullptr;
}

app::TfrmMain* OpenSetUp(Person& p, app::TFPrincipal* main, const Where& where)
{
    p.ClickButton(main, "&Calcular", where);
    return SetUpOpened(p, where);
}

app::TfrmMain* SetUpOpened(Person& p, const Where& where)
{
    p.WaitUntil("the set-up window opens", [] { return SetUpWindow() != nullptr; }, 20000, where);
    app::TfrmMain* setUp = p.Ask(SetUpWindow, where);
    p.WaitUntil("the set-up window lists the correlated candidates",
                [setUp] { return setUp->dbgApoios->Widget()->isVisible(); }, 10000, where);
    return setUp;
}

void CloseSetUp(Person& p, app::TfrmMain* setUp, const Where& where)
{
    p.WaitUntil("the set-up window takes commands",
                [setUp] { return !setUp->Calculando() && setUp->btnFechar->Enabled(); }, 10000, where);
    // The window manager may still be settling a window just shown.
    p.Pause(300);
    p.ClickButton(setUp, "&Fechar", where);
    p.WaitUntil("the set-up window closes", [] { return SetUpWindow() == nullptr; }, 10000, where);
}

// The message dialog shown now, with its text; none when no such dialog shows.
engine::TMessageForm* MessageShown(const std::string& text)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<engine::TMessageForm*>(plat::ControlOfWidget(w)); f != nullptr && w->isVisible())
            if (auto* label = dynamic_cast<plat::TLabel*>(f->FindComponent("Message")); label != nullptr &&
                label->Caption().find(text) != std::string::npos)
                return f;
    return nullptr;
}

// Runs the calculation of the set-up window with the best supports and waits for its
// results window.
app::TfrmResult* Calculate(Person& p, app::TfrmMain* setUp, const Where& where)
{
    p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }, where), where);
    p.WaitUntil("the best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 0; },
                10000, where);
    p.ClickButton(setUp, "&Calcular", where);
    const std::string results = "Resultados das correções mensais (médias de longo período). Estação em análise: " +
                                p.Ask([setUp] { return setUp->CodigoEstacao + " - " + setUp->NomeEstacao; }, where);
    auto* r = static_cast<app::TfrmResult*>(p.WaitForm(results, 60000, where));
    p.WaitUntil("the results window shows its commands",
                [r] { return r->btnExportar->HasWidget() && r->btnExportar->Widget()->isVisible(); }, 10000, where);
    p.Pause(300);
    return r;
}

bool FocusWithin(const plat::TWinControl* control)
{
    for (plat::TWinControl* f = plat::GetFocus(); f != nullptr; f = f->Parent())
        if (f == control)
            return true;
    return false;
}

QPoint CellCentre(grid::TtsCustomDBGrid* grid, int dataCol, int displayRow)
{
    const plat::TRect b = grid->CellBounds(grid->DBCol(dataCol)->DisplayCol(), displayRow);
    return QPoint((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
}

void CloseResultsAndSetUp(Person& p, app::TfrmResult* r, app::TfrmMain* setUp, const Where& where)
{
    p.ClickButton(r, "&Fechar", where);
    p.ClickButton(p.WaitForm("Confirmação", 10000, where), "Não", where);
    CloseSetUp(p, setUp, where);
}

}  // namespace display
