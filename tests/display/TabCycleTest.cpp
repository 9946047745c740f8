// Every window of the program a person reaches, walked by Tab and Shift+Tab on a real
// display: each goes round from where its focus stands back to it, through every
// control a person uses, with the focus always where the window shows it. The
// windows are opened as a person opens them, by the mouse, in the order the road of
// an analysis passes them; a table names each with how it opens and closes.
#include <QApplication>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"
#include "tests/display/TabCycle.h"

namespace display {
namespace {

using TabCycleTest = ProgramOnDisplayTest;

// The windows an analysis has open at the time.
struct Road {
    app::TFPrincipal* main = nullptr;
    app::TfrmMain* setUp = nullptr;
    app::TfrmResult* results = nullptr;
};

struct Window {
    const char* name;
    // Opens the window as a person does; its form, once active.
    std::function<plat::TForm*(Person&, Road&)> open;
    // Leaves it as a person does (nothing for a window the next row goes on in).
    std::function<void(Person&, Road&, plat::TForm*)> close;
};

plat::TForm* Active(Person& p, plat::TForm* form)
{
    p.WaitUntil("the window is active", [form] { return form->Widget()->isActiveWindow(); });
    p.Pause(300);
    return form;
}

plat::TForm* Active(Person& p, const std::string& caption) { return Active(p, p.WaitForm(caption, 20000)); }

void Walk(Person& p, Road& road, const std::vector<Window>& windows)
{
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        plat::TForm* form = w.open(p, road);
        const TabCycle cycle = WalkTabCycle(p, form);
        EXPECT_TRUE(cycle.faults.empty()) << w.name << ":\n" << Told(cycle);
        if (w.close)
            w.close(p, road, form);
    }
}

// A window opened by what ask does and left by its button closing.
Window Dialog(const char* name, std::function<void(Person&, Road&)> ask, const std::string& caption,
              const std::string& closing)
{
    return {name,
            [ask, caption](Person& p, Road& road) {
                ask(p, road);
                return Active(p, caption);
            },
            [caption, closing](Person& p, Road&, plat::TForm* f) {
                p.ClickButton(f, closing);
                p.WaitWindowGone(caption);
            }};
}

// A page of a page control made current by a click on its tab, and its form.
Window Page(const char* name, std::function<plat::TPageControl*(Road&)> pages, const std::string& caption,
           std::function<void(Person&, Road&, plat::TForm*)> close = nullptr)
{
    return {name,
            [pages, caption](Person& p, Road& road) {
                plat::TPageControl* pc = p.Ask([&road, pages] { return pages(road); });
                p.ClickTab(pc, caption);
                p.WaitUntil("the page \"" + caption + "\" is shown", [pc, caption] {
                    return pc->ActivePage() != nullptr && pc->ActivePage()->Caption() == caption;
                });
                return Active(p, p.Ask([pc] { return pc->ParentForm(); }));
            },
            std::move(close)};
}

TEST_F(TabCycleTest, EveryWindowBeforeTheResultsGoesRoundEveryControlByTabAndBack)
{
    const std::vector<Window> windows = {
        {"the main window", [](Person& p, Road& road) { return Active(p, road.main); }, nullptr},
        Dialog("the About window",
               [](Person& p, Road& road) { p.ClickMenu(road.main, {"&Ajuda", "&Sobre o TORVANE..."}); },
               "Sobre o Torvane", "&Ok"),
        {"the print preview",
         [](Person& p, Road& road) {
             p.ClickButton(road.main, "Relatório");
             return Active(p, "TORVANE - Visualizar impressão");
         },
         [](Person& p, Road&, plat::TForm*) {
             p.Key("Escape");
             p.WaitWindowGone("TORVANE - Visualizar impressão");
         }},
        {"the set-up window",
         [](Person& p, Road& road) {
             road.setUp = OpenSetUp(p, road.main);
             return Active(p, road.setUp);
         },
         nullptr},
        {"the monthly chart window, its chart",
         [](Person& p, Road& road) {
             p.ClickButton(road.setUp, "&Diagrama de Barras");
             return Active(p, "Análise dos Dados de Chuvas Mensais");
         },
         nullptr},
        Page("the monthly chart window, its table",
             [](Road&) {
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
                         f != nullptr && w->isVisible() && f->Caption() == "Análise dos Dados de Chuvas Mensais")
                         return dynamic_cast<plat::TPageControl*>(f->FindComponent("pcChuvas"));
                 return static_cast<plat::TPageControl*>(nullptr);
             },
             "Dados Mensais",
             [](Person& p, Road& road, plat::TForm* f) {
                 p.ClickButton(f, "&Fechar");
                 p.WaitWindowGone("Análise dos Dados de Chuvas Mensais");
                 CloseSetUp(p, road.setUp);
             }),
        Dialog("the connection dialog",
               [](Person& p, Road& road) { p.ClickMenu(road.main, {"&Banco de Dados", "&Conectar"}); },
               "Conectar Banco de Dados", "&Cancelar"),
    };
    Run([&](Person& p) {
        Road road;
        road.main = ChooseStation(p, *this, [this] { return Main(); });
        Walk(p, road, windows);
    });
}

// December 1989, a month with its daily values, made the results' current month.
bool ShowDecember1989(Road& road)
{
    return road.results->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1989, 12, 1)));
}

TEST_F(TabCycleTest, EveryPageOfTheResultsAndTheWindowsItOpensGoRoundEveryControlByTabAndBack)
{
    const auto pages = [](Road& road) { return road.results->pcResultado; };
    std::vector<Window> windows = {
        {"the results window as it opens", [](Person& p, Road& road) { return Active(p, road.results); }, nullptr}};
    for (const char* page : {"Correções Sugeridas", "Dados Estatísticos", "Dados Diários", "Gráfico dos Dados Diários",
                             "Curvas Duplo-Acumulativas", "Hietogramas", "Índice Pluviométrico", "Gráfico dos Dados Mensais",
                             "Dados Consistidos"})
        windows.push_back(Page(page, pages, page));
    windows.push_back(Page("the daily page again", pages, "Dados Diários"));
    windows.push_back(Dialog("the daily-value editor",
                             [](Person& p, Road& road) {
                                 // The walks moved the corrections grid to its last month.
                                 EXPECT_TRUE(p.Ask([&road] { return ShowDecember1989(road); }));
                                 p.Click(p.Ask([&road] {
                                     return static_cast<plat::TControl*>(road.results->btnAlterarDadosDiarios);
                                 }));
                             },
                             "Dados Diários da Estação em Análise", "Cancelar"));
    windows.push_back(Dialog("the month chooser of the daily report",
                             [](Person& p, Road& road) {
                                 p.Click(p.Ask([&road] { return static_cast<plat::TControl*>(road.results->btnRelatorio); }));
                                 p.WaitUntil("the report panel opens", [&road] { return road.results->pnlRelat->Visible(); });
                                 p.Click(p.Ask([&road] { return static_cast<plat::TControl*>(road.results->pnlButton1); }));
                             },
                             "Relatório de dados diários", "&Cancelar"));
    windows.push_back(Dialog("the question as the results window closes",
                             [](Person& p, Road& road) { p.ClickButton(road.results, "&Fechar"); }, "Confirmação",
                             "Não"));
    Run([&](Person& p) {
        Road road;
        road.main = ChooseStation(p, *this, [this] { return Main(); });
        road.setUp = OpenSetUp(p, road.main);
        road.results = Calculate(p, road.setUp);
        ASSERT_TRUE(p.Ask([&road] { return ShowDecember1989(road); }));
        Walk(p, road, windows);
        CloseSetUp(p, road.setUp);
    });
}

}  // namespace
}  // namespace display
