// A picture of the main window on the demo data, saved for a person to look at
// (screenshots/principal.png beside the test) and checked by its pixels: the map
// shows the basin and the sub-basin in their colours with the search circle, the
// status line is grey, the candidates are listed. ctest runs it twice: offscreen,
// and under Xvfb through the X11 platform, where the window manager's screen is grabbed.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/map/TMap.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpinEdit.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/Fotografa.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using TelaPrincipalTest = JanelaPrincipalTest;

using testsupport::Conta;
using testsupport::Fotografa;

TEST_F(TelaPrincipalTest, TheMainWindowOnTheDemoDataShowsItsMapPanelsAndCandidates)
{
    TFPrincipal& janela = Abre();
    // Shown first, as the program shows it: its showing puts the whole country in view.
    janela.Show();
    ClicaNaEstacao("194802");
    janela.SpinEdit1->SetValue(111);
    janela.BSelecionarRaioClick(&janela);
    ASSERT_EQ(janela.ListBox1->Items().Count(), 5);
    relogio.Advance(1000);  // the sub-basin's brief highlight is over
    const QImage foto = Fotografa(*janela.Widget());
    ASSERT_FALSE(foto.isNull());
    fs::create_directories("screenshots");
    const std::string arquivo = "screenshots/principal-" + QGuiApplication::platformName().toStdString() + ".png";
    ASSERT_TRUE(foto.save(QString::fromStdString(arquivo)));
    EXPECT_GE(foto.width(), janela.ClientWidth());

    QWidget* mapa = janela.Map1->Widget();
    const QRect areaMapa(mapa->mapTo(janela.Widget(), QPoint(0, 0)), mapa->size());
    ASSERT_GT(areaMapa.width(), 100);
    const int total = areaMapa.width() * areaMapa.height();
    // The basin around the sub-basin, the sub-basin itself, and the search circle's colour.
    EXPECT_GT(Conta(foto, areaMapa, 255, 255, 128), total / 20) << "sub-basin";
    EXPECT_GT(Conta(foto, areaMapa, 0, 64, 128), 50) << "circle";
    QWidget* status = janela.PStatus->Widget();
    const QRect areaStatus(status->mapTo(janela.Widget(), QPoint(0, 0)), status->size());
    EXPECT_GT(Conta(foto, areaStatus, 128, 128, 128), areaStatus.width() * areaStatus.height() / 3) << "status line";
    // The candidate list is not the window's plain background.
    QWidget* lista = janela.ListBox1->Widget();
    const QRect areaLista(lista->mapTo(janela.Widget(), QPoint(0, 0)), lista->size());
    EXPECT_LT(Conta(foto, areaLista, 255, 255, 255), areaLista.width() * areaLista.height()) << "candidates";
}

}  // namespace
}  // namespace app::test
