// The main window's map and connection on a real display, by the mouse and the
// keyboard: the station panel after "Zoom" (a rectangle dragged) or "Arrastar"
// and "Voltar", with the report of the chosen stations printed to PDF and read
// back; the map after connecting again with the generated station map; and a
// database that is no rainfall base (the program's own export template), refused
// by one message that names it; and the circle of a radius search through a resize.
#include <QApplication>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/mainwindow/Principal.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "reports/shared/RpVisualizar.h"
#include "reports/tables/RpDados.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using MainWindowMapTest = ProgramOnDisplayTest;

const char* const kPreview = "TORVANE - Visualizar impressão";

// The texts of a PDF file (pdftotext, layout kept).
std::string PdfText(const fs::path& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    return text;
}

// What the panel shows of the station under analysis, field by field.
std::vector<std::string> Panel(Person& p, app::TFPrincipal* m)
{
    return p.Ask([m] {
        return std::vector<std::string>{"Código: " + m->DBLookupComboBox1->Text(),
                                        "Nome: " + m->DBENome->Text(),
                                        "Município: " + m->lblMunicipio->Text(),
                                        "Entidade Responsável: " + m->lblEntResp->Text(),
                                        "Latitude: " + m->DBELatitude->Text(),
                                        "Longitude: " + m->DBELongitude->Text(),
                                        "Última Atualização: " + m->DBEAtualizacao->Text(),
                                        "Início dados: " + m->DBEdit1->Text(),
                                        "Fim: " + m->DBEdit2->Text()};
    });
}

// Two clicks on the map at the station: its basin, then its sub-basin.
void IntoTheSubBasinOf(Person& p, app::TFPrincipal* m, const std::string& code, const Where& where = Where::current())
{
    plat::TControl* map = p.Ask([m] { return static_cast<plat::TControl*>(m->Map1); }, where);
    for (int level = 0; level < 2; ++level) {
        p.Click(p.At(map, p.Ask([m, code] { return StationPixel(*m, code); }, where), where));
        p.WaitUntil("the map goes one level down", [m, level] { return m->NivelVisao() == level + 1; }, 10000, where);
    }
    p.WaitUntil("the sub-basin's first station is chosen", [m] { return !m->DBLookupComboBox1->Text().empty(); }, 10000,
                where);
}

TEST_F(MainWindowMapTest, ZoomOrArrastarAndVoltarKeepEveryFieldOfTheStationAndTheReportPrintsThem)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        IntoTheSubBasinOf(p, main, "194802");
        const std::vector<std::string> chosen = Panel(p, main);
        ASSERT_EQ(chosen[0], "Código: 194802");
        ASSERT_NE(chosen[2], "Município: ");
        ASSERT_EQ(chosen[3], "Entidade Responsável: OVR");
        plat::TControl* map = p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); });
        struct Tool {
            const char* name;
            plat::TToolButton* app::TFPrincipal::*button;
        };
        for (const Tool& tool : {Tool{"Zoom", &app::TFPrincipal::btZoom}, Tool{"Arrastar", &app::TFPrincipal::btPan}}) {
            SCOPED_TRACE(tool.name);
            plat::TControl* button = p.Ask([main, &tool] { return static_cast<plat::TControl*>(main->*tool.button); });
            p.Click(button);
            p.WaitUntil("the tool is down", [main, &tool] { return (main->*tool.button)->Down(); });
            const plat::MapRectangle before = p.Ask([main] { return main->Map1->Extent(); });
            const QPoint station = p.Ask([main] { return StationPixel(*main, "194802"); });
            p.Drag(p.At(map, station - QPoint(40, 30)), p.At(map, station + QPoint(50, 35)));
            p.WaitUntil("the map's view moves", [main, before] { return main->Map1->Extent() != before; });
            p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->btCampoDeVisao); }));
            p.Pause(300);
            EXPECT_EQ(p.Ask([main] { return static_cast<int>(main->NivelVisao()); }), 2);
            EXPECT_EQ(Panel(p, main), chosen) << "after " << tool.name << " and Voltar";
        }
        // The panel shows the station's code, and the map is drawn again at the sub-basin.
        ExpectTextIn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->DBLookupComboBox1); })),
                     "panel-after-zoom-pan-voltar");
        ExpectMapDrawn(p, p.Rect(map), "panel-after-zoom-pan-voltar");

        // The report prints what the panel shows: printed to a file of the test's by Ctrl+P.
        p.ClickButton(main, "Relatório");
        plat::TForm* preview = p.WaitForm(kPreview, 20000);
        const fs::path pdf = Folder() / "escolhidas.pdf";
        p.WaitUntil("the preview has its report", [] { return reports::RepVisualizar != nullptr && reports::RepVisualizar->Relatorio != nullptr; });
        p.Ask([pdf] { reports::RepVisualizar->Relatorio->PrinterSettings().OutputFileName = pdf.string(); });
        p.Click(p.At(preview, QPoint(p.Ask([preview] { return preview->ClientWidth() / 2; }), 200)));
        p.Key("p", Person::kCtrl);
        p.WaitUntil("the report is printed", [pdf] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }, 20000);
        p.Pause(300);
        const std::string text = PdfText(pdf);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NE(text.find(chosen[i]), std::string::npos) << chosen[i] << "\n" << text;
        EXPECT_NE(text.find("Latitude: " + chosen[4].substr(10)), std::string::npos) << text;
        p.Key("Escape");
        p.WaitWindowGone(kPreview);
    });
}

TEST_F(MainWindowMapTest, AfterConnectingWithTheGeneratedMapTheMapShowsOnlyTheTickedEntitysStations)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        p.ClickMenu(main, {"&Banco de Dados", "&Conectar"});
        p.ClickButton(p.WaitForm("Conectar Banco de Dados"), "&OK");
        p.ClickButton(p.WaitForm("Confirmação", 20000), "Sim");
        p.WaitWindowGone("Confirmação");
        p.WaitWindowGone("Conectar Banco de Dados");
        p.WaitUntil("the generated map is the station layer", [main] { return main->UsaMapaGerado(); });
        ASSERT_TRUE(p.Ask([main] { return main->CheckBox[1]->Checked() && !main->CheckBox[2]->Checked(); }));
        // Sub-basin 43 holds OVR's stations (navy) and a DNOS one (green).
        IntoTheSubBasinOf(p, main, "194802");
        const QRect map = p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); }));
        const QPoint dnos = p.Ask([main] { return StationPixel(*main, "194803"); });
        ASSERT_TRUE(map.contains(map.topLeft() + dnos)) << "the DNOS station lies in the view";
        int navy = 0, green = 0;
        for (int look = 0; look < 20; ++look) {
            p.Pause(150);
            const QImage shot = p.Screenshot("connected-generated-map");
            navy = Count(shot, map, 0, 0, 128);
            green = Count(shot, QRect(map.topLeft() + dnos - QPoint(4, 4), QSize(9, 9)), 0, 128, 0);
            if (navy > 0)
                break;
        }
        EXPECT_GT(navy, 0) << "OVR's stations are drawn";
        EXPECT_EQ(green, 0) << "the DNOS station is not drawn while only OVR is ticked";
    });
}

TEST_F(MainWindowMapTest, TheProgramsExportTemplateIsRefusedByOneMessageNamingItAndTheBaseStays)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        const std::string before = p.Ask([main] { return main->ADOConnection1()->ConnectionString(); });
        const std::string file = (Folder() / "Dados.mdb").string();
        ASSERT_TRUE(fs::exists(file));
        p.ClickMenu(main, {"&Banco de Dados", "&Conectar"});
        plat::TForm* dialog = p.WaitForm("Conectar Banco de Dados");
        plat::TControl* name = p.Ask([dialog] { return static_cast<plat::TControl*>(dialog->FindComponent("edtArquivoNome")); });
        ASSERT_NE(name, nullptr);
        p.Click(name);
        p.Key("a", Person::kCtrl);
        p.Type(file);
        p.WaitUntil("the file's name is typed", [name, file] { return name->Text() == file; });
        p.ClickButton(dialog, "&OK");
        const std::string said = "O arquivo \"" + file +
                                 "\" não é um banco de dados de chuvas: não tem as tabelas de estações (Estacao), de "
                                 "entidades (Entidade) e de municípios (Municipio).";
        plat::TForm* message = WaitMessage(p, said);
        // The one message: no question before it, nothing else beside it.
        EXPECT_FALSE(p.WindowShown("Confirmação"));
        ExpectFormPainted(p, message, "export-template-refused");
        p.ClickButton(message, "OK");
        // The dialog comes back with the name typed; nothing else was shown meanwhile.
        p.WaitUntil("the dialog asks again", [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
                    f != nullptr && w->isVisible() && f->Caption() == "Conectar Banco de Dados")
                    return true;
            return false;
        });
        EXPECT_EQ(p.Ask([] {
            int messages = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                messages += dynamic_cast<engine::TMessageForm*>(plat::ControlOfWidget(w)) != nullptr && w->isVisible();
            return messages;
        }), 0);
        p.ClickButton(p.WaitForm("Conectar Banco de Dados"), "&Cancelar");
        p.WaitWindowGone("Conectar Banco de Dados");
        EXPECT_TRUE(p.Ask([main] { return main->Conectado(); }));
        EXPECT_EQ(p.Ask([main] { return main->ADOConnection1()->ConnectionString(); }), before);
        IntoTheSubBasinOf(p, main, "194802");
        EXPECT_EQ(p.Ask([main] { return main->DBLookupComboBox1->Text(); }), "194802");
    });
}

// The pixels of the search circle's colour in an area of a screenshot: how many, and
// the rectangle they fill.
struct CirclePixels {
    int count = 0;
    QRect bounds;
};

CirclePixels CircleIn(const QImage& shot, const QRect& area)
{
    CirclePixels c;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.valid(x, y) && shot.pixel(x, y) == qRgb(0, 64, 128)) {
                ++c.count;
                c.bounds |= QRect(x, y, 1, 1);
            }
    return c;
}

// The circle of a radius search stays when the window is resized, drawn again
// around the station over the map's new extent at the radius searched; the next
// refresh the window makes itself ("Hidrografia" ticked) no longer draws it.
TEST_F(MainWindowMapTest, TheSearchCircleStaysAroundTheStationWhenTheWindowIsResized)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = PastTheQuestion(p, [this] { return Main(); });
        IntoTheSubBasinOf(p, main, "194802");
        plat::TControl* radius = p.Ask([main] { return static_cast<plat::TControl*>(main->SpinEdit1); });
        p.Click(radius);
        p.Key("a", Person::kCtrl);
        p.Type("111");
        p.ClickButton(main, "Selecionar");
        p.WaitUntil("the candidates are listed", [main] { return main->ListBox1->Items().Count() == 5; });
        plat::TControl* map = p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); });

        // Where the circle stands on the screen, against where it should: around the
        // station, as wide as 111 km at the map's scale.
        const auto expectCircle = [&](const std::string& name) {
            const QRect area = p.Rect(map);
            const QPoint station = p.At(map, p.Ask([main] { return StationPixel(*main, "194802"); }));
            const int diameter = p.Ask([main] {
                return static_cast<int>(2 * main->Map1->FromMapDistance(111 * 0.00899820525398556347));
            });
            const QImage shot = ScreenshotShowing(p, name, [&](const QImage& s) { return CircleIn(s, area).count > 50; });
            const CirclePixels circle = CircleIn(shot, area);
            ASSERT_GT(circle.count, 50) << name;
            EXPECT_LE((circle.bounds.center() - station).manhattanLength(), 6) << name << ": around the station";
            EXPECT_NEAR(circle.bounds.width(), diameter, 6) << name << ": at the radius searched";
        };
        expectCircle("search-circle");

        const unsigned long window = p.ShownWindow(p.Ask([main] { return main->Caption(); }));
        ASSERT_NE(window, 0UL);
        const QRect frame = p.FrameRect(window);
        const QRect client = p.ClientRect(window);
        const int mapWidth = p.Ask([main] { return main->Map1->Width(); });
        // A double click on the title bar makes the window fill the screen.
        p.DoubleClick(QPoint(frame.left() + frame.width() / 3, (frame.top() + client.top()) / 2));
        p.WaitUntil("the map grows with the window", [main, mapWidth] { return main->Map1->Width() > mapWidth + 100; });
        p.Pause(300);
        expectCircle("search-circle-resized");
        EXPECT_EQ(p.Ask([main] { return main->ListBox1->Items().Count(); }), 5);

        p.Click(p.Ask([main] { return static_cast<plat::TControl*>(main->CheckBox10); }));
        p.WaitUntil("the hydrography shows", [main] { return main->CheckBox10->Checked(); });
        p.Pause(300);
        // A river's smoothed line may meet the circle's colour at a few pixels.
        EXPECT_LT(CircleIn(p.Screenshot("search-circle-gone"), p.Rect(map)).count, 20)
            << "the window's own refresh no longer draws the circle";
    });
}

}  // namespace
}  // namespace display
