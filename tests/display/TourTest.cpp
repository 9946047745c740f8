// A tour of the program's windows for the reader of the README: a person walks one
// analysis on the display by the mouse and the keyboard, from the main window's
// two pages and its connection dialog through the set-up window, the monthly
// chart, the calculation and every page of the results window to the daily-value
// editor, the month chooser of the daily report, a report's preview and the station
// map, and takes each
// window's picture as the window manager shows it, frame and title bar included.
//
// Each picture counts only once the screen shows the window painted: a client
// area that is one flat colour, black, or without a line of dark text is looked
// at again until the window has drawn itself, and fails the test when it never
// does. The pictures go to the folder named by TORVANE_TOUR_FOLDER (tools/screenshots
// gives one and copies them into docs/screenshots/), else to screenshots/tour in the
// current folder; the test lists every file it took in its output.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/daily/DiarioRel.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/analysis/results/Result.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using TourTest = ProgramOnDisplayTest;

const char* const kStation = "194802";
const char* const kCalculating = "Calculando as correções...";
const char* const kPreview = "TORVANE - Visualizar impressão";
const char* const kMonthChooser = "Relatório de dados diários";
const char* const kStationMap =
    "Azul - Estações sugeridas  Vermelho - Estações selecionadas  Verde - Estações envolvidas no teste";

// --- the album ------------------------------------------------------------------------

fs::path TourFolder()
{
    if (const char* given = std::getenv("TORVANE_TOUR_FOLDER"); given != nullptr && *given != '\0')
        return given;
    return fs::current_path() / "screenshots" / "tour";
}

// What a picture of a painted window shows in its client area.
struct Painted {
    bool flat = true;   // one colour covers all of it but a few hundred pixels
    bool black = true;  // most of it is black (a window not drawn yet)
    int dark = 0;       // pixels of dark text or lines
};

Painted Look(const QImage& image, const QRect& client)
{
    Painted look;
    const QRect area = client.intersected(image.rect());
    if (area.isEmpty())
        return look;
    std::map<QRgb, int> colours;
    int blacks = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            ++colours[c];
            if (qGray(c) < 20)
                ++blacks;
            if (qGray(c) < 90)
                ++look.dark;
        }
    int most = 0;
    for (const auto& [colour, count] : colours)
        most = std::max(most, count);
    const int total = area.width() * area.height();
    look.flat = total - most < 300;
    look.black = blacks > total / 2;
    return look;
}

// Waits until the program turns its events again: a window that loads much (the
// charts) may keep it busy for long on a slow machine or a sanitizer build.
void Settle(Person& p, const Where& where = Where::current())
{
    p.Ask([] { return true; }, where, 120000);
}

class Album {
public:
    explicit Album(fs::path folder) : folder_(std::move(folder))
    {
        std::error_code error;
        fs::create_directories(folder_, error);
    }

    // The window's picture once the screen shows it painted; the pointer is moved
    // out of the way first, so no hover or hint covers it.
    QImage Take(Person& p, unsigned long window, const std::string& name, const Where& where = Where::current())
    {
        Settle(p, where);
        // Past the screen's far corner: the server keeps the pointer at the corner.
        p.MoveTo(QPoint(4000, 4000));
        p.Pause(300);
        return TakeNow(p, window, name, 3000, where);
    }

    QImage Take(Person& p, plat::TForm* form, const std::string& name, const Where& where = Where::current())
    {
        Settle(p, where);
        return Take(p, p.Ask([form] { return static_cast<unsigned long>(form->Widget()->internalWinId()); }, where),
                    name, where);
    }

    // The same without moving the pointer, for a window that stays only a moment:
    // empty when it went before it showed painted.
    QImage TakeNow(Person& p, unsigned long window, const std::string& name, int ms,
                   const Where& where = Where::current(), bool mustShow = true)
    {
        const fs::path file = folder_ / (name + ".png");
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        QImage shot;
        QRect client;
        Painted look;
        do {
            const QRect frame = p.FrameRect(window);
            client = p.ClientRect(window).translated(-frame.topLeft());
            shot = p.WindowShot(window, file.string());
            look = Look(shot, client);
            if (!shot.isNull() && !look.flat && !look.black && look.dark > 20)
                break;
            p.Pause(20);
        } while (std::chrono::steady_clock::now() < end);
        const bool good = !shot.isNull() && !look.flat && !look.black && look.dark > 20;
        if (!good && !mustShow) {
            std::error_code error;
            fs::remove(file, error);
            return {};
        }
        EXPECT_FALSE(shot.isNull()) << name << ": no picture, at line " << where.line();
        EXPECT_GT(shot.height(), client.height() + 8) << name << ": the title bar of the frame, at line " << where.line();
        EXPECT_FALSE(look.flat) << name << ": the window shows one flat colour, at line " << where.line();
        EXPECT_FALSE(look.black) << name << ": the window is black, at line " << where.line();
        EXPECT_GT(look.dark, 20) << name << ": the window shows no text, at line " << where.line();
        files_.push_back(file);
        std::printf("[tour] took %s (%d x %d)\n", file.string().c_str(), shot.width(), shot.height());
        std::fflush(stdout);
        return shot;
    }

    const std::vector<fs::path>& Files() const { return files_; }

private:
    fs::path folder_;
    std::vector<fs::path> files_;
};

// --- the windows ------------------------------------------------------------------------

template <class F>
F* Shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<F*>(plat::ControlOfWidget(w)); f != nullptr && w->isVisible())
            return f;
    return nullptr;
}

// Answers the questions a step asks ("Confirmação") with the button given, until
// the window named caption has gone.
void AnswerUntilGone(Person& p, const std::string& caption, const std::string& answer, int ms = 30000,
                     const Where& where = Where::current())
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (p.WindowShown(caption)) {
        if (p.WindowShown("Confirmação")) {
            p.ClickButton(p.WaitForm("Confirmação", 5000, where), answer, where);
            p.WaitWindowGone("Confirmação", 5000, where);
        }
        if (std::chrono::steady_clock::now() >= end)
            Person::Fail("the window \"" + caption + "\" does not close", where);
        p.Pause(100);
    }
}

TEST_F(TourTest, EveryWindowOfAnAnalysisShowsPaintedAndIsPictured)
{
    Album album(TourFolder());
    bool calculationPictured = false;
    Run([&](Person& p) {
        // --- the main window --------------------------------------------------------------
        p.ClickButton(p.WaitForm("Confirmação"), "Não");
        p.WaitWindowGone("Confirmação");
        p.WaitUntil("the main window is shown", [this] { return Main() != nullptr && Main()->Widget()->isVisible(); });
        app::TFPrincipal* main = p.Ask([this] { return Main(); });

        p.ClickMenu(main, {"&Banco de Dados", "&Conectar"});
        plat::TForm* connect = p.WaitForm("Conectar Banco de Dados");
        album.Take(p, connect, "connection");
        p.ClickButton(connect, "&Cancelar");
        p.WaitWindowGone("Conectar Banco de Dados");

        // Country, basin, sub-basin, then the station itself; the candidates within 111 km.
        plat::TControl* map = p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); });
        for (int level = 0; level < 3; ++level) {
            p.Click(p.At(map, p.Ask([main] { return StationPixel(*main, kStation); })));
            if (level < 2)
                p.WaitUntil("the map goes one level down", [main, level] { return main->NivelVisao() == level + 1; });
        }
        p.WaitUntil("the station is chosen", [main] { return !main->DBLookupComboBox1->Text().empty(); });
        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->SpinEdit1); }));
        p.Key("a", Person::kCtrl);
        p.Type("111");
        p.WaitUntil("the radius is typed", [main] { return main->SpinEdit1->Value() == 111; });
        p.ClickButton(main, "Selecionar");
        p.WaitUntil("the radius search lists the candidates", [main] { return main->ListBox1->Items().Count() == 5; });
        p.Pause(300);
        album.Take(p, main, "main-map");

        // One more candidate from the table page: a gauge with rainfall that is
        // neither the station nor a candidate, looked up by its code.
        const std::string chosen = p.Ask([main] {
            std::string list = kStation;
            for (int i = 0; i < main->Candidatas().Count(); ++i)
                list += "," + main->Candidatas().Strings(i);
            return list;
        });
        const std::string extra = Sqlite(Base(), "SELECT min(EstacaoCodigo) FROM Chuvas WHERE EstacaoCodigo NOT IN (" +
                                                     chosen + ") AND EstacaoCodigo IN (SELECT Codigo FROM Estacao "
                                                     "WHERE Latitude IS NOT NULL)");
        ASSERT_FALSE(extra.empty()) << "a gauge beyond the radius";
        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->btTabela); }));
        p.WaitUntil("the table page shows", [main] { return main->tsDBGrid1->Widget()->isVisible(); });
        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->EBusca); }));
        p.Type(extra);
        p.Key("Return");
        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->SpeedButton2); }));
        p.WaitUntil("the gauge becomes a candidate", [main] { return main->ListBox1->Items().Count() == 6; });
        album.Take(p, main, "main-table");
        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->btMapa); }));
        p.WaitUntil("the map page shows again", [main] { return main->Map1->Widget()->isVisible(); });

        // --- the set-up window and the monthly chart ------------------------------------------
        p.ClickButton(main, "&Calcular");
        p.WaitUntil("the set-up window opens", [] { return Shown<app::TfrmMain>() != nullptr; }, 30000);
        app::TfrmMain* setUp = p.Ask(Shown<app::TfrmMain>);
        p.WaitUntil("the set-up window lists the correlated candidates",
                    [setUp] { return setUp->dbgApoios->Widget()->isVisible(); });
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 0; });
        album.Take(p, setUp, "setup");

        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnGrafEstacao); }));
        plat::TForm* chart = p.WaitForm("Análise dos Dados de Chuvas Mensais", 60000);
        Settle(p);
        p.ClickButton(chart, "&Marcar Todas");
        p.Pause(500);
        album.Take(p, chart, "monthly-chart");
        p.ClickButton(chart, "&Fechar");
        p.WaitWindowGone("Análise dos Dados de Chuvas Mensais");

        // --- the calculation ------------------------------------------------------------------
        // The calculation's window stays while the engine works: it is pictured the
        // moment it shows painted, and the calculation is run again (its results
        // closed unsaved) on a machine too quick for that.
        p.WaitUntil("the set-up window takes commands", [setUp] { return setUp->btnCalcular->Enabled(); });
        p.Pause(300);
        const std::string resultados =
            "Resultados das correções mensais (médias de longo período). Estação em análise: " +
            p.Ask([setUp] { return setUp->CodigoEstacao + " - " + setUp->NomeEstacao; });
        bool pictured = false;
        for (int run = 0; run < 5 && !pictured; ++run) {
            if (run > 0) {
                p.ClickButton(p.WaitForm(resultados, 60000), "&Fechar");
                AnswerUntilGone(p, resultados, "Não");
                p.WaitUntil("the set-up window is given back", [setUp] { return setUp->btnCalcular->Enabled(); }, 60000);
                p.Pause(300);
            }
            p.ClickButton(setUp, "&Calcular");
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!pictured && !p.WindowShown(resultados) && std::chrono::steady_clock::now() < end) {
                if (const unsigned long calc = p.ShownWindow(kCalculating))
                    pictured = !album.TakeNow(p, calc, "calculation", 300, Where::current(), false).isNull();
                else
                    p.Pause(5);
            }
        }
        // On an idle machine the engine can finish every run before the window is
        // painted once; the tour then goes on without that picture rather than fail on
        // the machine's speed (docs/screenshots keeps the last one taken).
        if (!pictured) {
            std::printf("[tour] the calculation's window came and went before it showed painted, in every run\n");
            std::fflush(stdout);
        }
        calculationPictured = pictured;

        // --- the results window, page by page --------------------------------------------------
        plat::TForm* results = p.WaitForm(resultados, 60000);
        Settle(p);
        auto* janela = dynamic_cast<app::TfrmResult*>(results);
        ASSERT_NE(janela, nullptr);
        p.WaitUntil("the corrections are listed", [janela] { return janela->dbgResultado->Widget()->isVisible(); });
        p.Pause(300);
        p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnMarcarTodas); }));
        p.ClickButton(p.WaitForm("Confirmação"), "Sim");
        p.WaitWindowGone("Confirmação");
        // The first month whose observed total the second correction replaces becomes
        // the current row, by the keyboard in the grid: the daily pages and the editor
        // show that month, which has its daily values.
        const QRect grid = p.Rect(p.Ask([janela] { return static_cast<plat::TControl*>(janela->dbgResultado); }));
        const QPoint firstRow = p.Ask([janela] {
            return QPoint(janela->dbgResultado->RowBarWidth() + 20, janela->dbgResultado->HeadingHeight() + 6);
        });
        p.Click(grid.topLeft() + firstRow);
        auto corrected = [janela] {
            return janela->adoqResultado->FieldByName("A2")->AsString() == "*" &&
                   !janela->adoqResultado->FieldByName("Observd")->IsNull();
        };
        for (int row = 0; row < 400 && !p.Ask(corrected); ++row)
            p.Key("Down");
        ASSERT_TRUE(p.Ask(corrected)) << "a month whose total the second correction replaces";

        const std::vector<std::pair<std::string, std::string>> pages = {
            {"Correções Sugeridas", "results-corrections"},
            {"Dados Estatísticos", "results-statistics"},
            {"Dados Diários", "results-daily"},
            {"Gráfico dos Dados Diários", "results-daily-chart"},
            {"Curvas Duplo-Acumulativas", "results-double-mass"},
            {"Hietogramas", "results-hietograms"},
            {"Índice Pluviométrico", "results-index"},
            {"Gráfico dos Dados Mensais", "results-monthly-chart"},
            {"Dados Consistidos", "results-consisted"},
        };
        auto* tabs = p.Ask([janela] { return janela->pcResultado; });
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(pages[i].first);
            p.ClickTab(tabs, pages[i].first);
            Settle(p);
            p.WaitUntil("the page \"" + pages[i].first + "\" shows",
                        [tabs, i] { return tabs->ActivePageIndex() == static_cast<int>(i); });
            p.Pause(500);
            album.Take(p, results, pages[i].second);
            if (pages[i].first == "Dados Estatísticos") {
                // "Relatório..." previews the statistics report of this page.
                p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnRelatorio); }));
                plat::TForm* preview = p.WaitForm(kPreview, 30000);
                p.Pause(500);
                album.Take(p, preview, "preview");
                p.ClickCloseBox(preview);
                p.WaitWindowGone(kPreview);
                p.WaitUntil("the results window takes commands again", [janela] { return janela->Enabled(); });
            }
            if (pages[i].first != "Dados Diários")
                continue;

            // The daily-value editor over the month.
            p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnAlterarDadosDiarios); }));
            plat::TForm* editor = p.WaitForm("Dados Diários da Estação em Análise");
            p.Pause(300);
            album.Take(p, editor, "daily-editor");
            // Closed unchanged by its "&Cancelar": leaving the untouched day box that
            // has the focus writes nothing.
            p.ClickButton(editor, "&Cancelar");
            p.WaitWindowGone("Dados Diários da Estação em Análise");
            p.Pause(300);
            EXPECT_FALSE(p.Ask([] {
                for (QWidget* q : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(q)))
                        if (f->Modal() && f->Caption() == "TORVANE" && q->isVisible())
                            return true;
                return false;
            })) << "no message after Cancelar";

            // "Relatório..." opens its panel beside it; "Dados Diários" there opens the
            // month chooser, "<<" checks the month offered and its "Relatório..."
            // previews the report.
            p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnRelatorio); }));
            p.WaitUntil("the report panel opens", [janela] { return janela->pnlRelat->Visible(); });
            p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->pnlButton1); }));
            plat::TForm* chooser = p.WaitForm(kMonthChooser);
            auto* meses = p.Ask([] { return app::frmDiarioRel->clbMeses; });
            p.Click(p.Ask([] { return static_cast<plat::TControl*>(app::frmDiarioRel->btnAdicionar); }));
            p.WaitUntil("the month offered is checked", [meses] {
                for (int mes = 0; mes < meses->Items().Count(); ++mes)
                    if (meses->Checked(mes))
                        return true;
                return false;
            });
            p.Pause(300);
            album.Take(p, chooser, "month-chooser");
            p.ClickButton(chooser, "Relatório...");
            p.WaitWindowGone(kMonthChooser);
            plat::TForm* dailyPreview = p.WaitForm(kPreview, 30000);
            p.Pause(300);
            p.ClickCloseBox(dailyPreview);
            p.WaitWindowGone(kPreview);
            p.WaitUntil("the results window takes commands again", [janela] { return janela->Enabled(); });
        }

        // The station map with the month's totals.
        p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnMapa); }));
        p.WaitUntil("the station map window is shown",
                    [] { return app::FMapa() != nullptr && app::FMapa()->HasWidget() && app::FMapa()->Widget()->isVisible(); });
        plat::TForm* stationMap = p.WaitForm(kStationMap);
        p.Pause(500);
        album.Take(p, stationMap, "station-map");
        p.ClickCloseBox(stationMap);
        p.WaitWindowGone(kStationMap);

        // Closed without writing back, and the set-up window after it.
        p.Click(p.Ask([janela] { return static_cast<plat::TControl*>(janela->btnFechar); }));
        AnswerUntilGone(p, resultados, "Não");
        p.WaitUntil("the set-up window is given back", [setUp] { return setUp->btnFechar->Enabled(); }, 60000);
        p.Pause(300);
        p.ClickButton(setUp, "&Fechar");
        p.WaitUntil("the set-up window closes", [] { return Shown<app::TfrmMain>() == nullptr; });
    });
    // Every window of the road, each once.
    EXPECT_EQ(album.Files().size(), calculationPictured ? 19u : 18u);
    for (const fs::path& file : album.Files())
        EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace display
