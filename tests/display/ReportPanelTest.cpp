// The "Relatório..." panel of the results window on a real display: it goes as a
// pop-up menu goes, by Esc, by a click elsewhere in the window and by a page change,
// so it never stays over a chart, a grid or a legend; a click on one of its entries
// still asks for that report.
#include <functional>
#include <string>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using ReportPanelTest = ProgramOnDisplayTest;

// On the daily page, whose grid of daily values does not hide the panel when the
// pointer merely passes over it: the panel opened by a click on "Relatório...",
// then sent away as each case says, and opened and sent away again.
TEST_F(ReportPanelTest, ThePanelGoesByEscByAClickElsewhereAndByAPageChange)
{
    struct Case {
        const char* name;
        std::function<void(Person&, app::TfrmResult*)> away;
        const char* page;  // the page shown afterwards
    };
    const Case cases[] = {
        {"Esc", [](Person& p, app::TfrmResult*) { p.Key("Escape"); }, "Dados Diários"},
        {"a click on the daily grid",
         [](Person& p, app::TfrmResult* r) {
             auto* grid = p.Ask([r] { return r->dbgDadosDiarios; });
             p.Click(p.At(grid, p.Ask([grid] { return CellCentre(grid, 3, 1); })));
         },
         "Dados Diários"},
        {"a click on a plain button that does nothing",
         [](Person& p, app::TfrmResult* r) { p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAjuda); })); },
         "Dados Diários"},
        {"the next page by Ctrl+PgDn", [](Person& p, app::TfrmResult*) { p.Key("Next", Person::kCtrl); },
         "Gráfico dos Dados Diários"},
        {"a click on another page's tab",
         [](Person& p, app::TfrmResult* r) { p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Hietogramas"); },
         "Hietogramas"},
    };
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Diários");
            p.WaitUntil("the daily page shows its grid",
                        [r] { return r->dbgDadosDiarios->HasWidget() && r->dbgDadosDiarios->Widget()->isVisible(); });
            p.Pause(300);
            p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnRelatorio); }));
            p.WaitUntil("the panel shows", [r] { return r->pnlRelat->Visible(); }, 5000);
            c.away(p, r);
            p.WaitUntil("the panel has gone", [r] { return !r->pnlRelat->Visible() && !r->pnlRelat2->Visible(); }, 3000);
            const std::string page = c.page;
            p.WaitUntil("the page shown is " + page, [r, page] { return r->pcResultado->ActivePage()->Caption() == page; },
                        5000);
        }
        CloseResultsAndSetUp(p, r, setUp);
    });
}

}  // namespace
}  // namespace display
