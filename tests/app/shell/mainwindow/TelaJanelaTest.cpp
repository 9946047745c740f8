// How the main window stands on the screen and what it shows beside its controls:
// the splash and the main window centred on a fixed screen with the main window's
// showing run, the entity legend's colours read back from the window's picture,
// and no caption of the main window, the connection dialog or the start windows cut
// by its control or by the box holding it.
#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

#include "app/shell/mainwindow/Entidades.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/startup/Sobre.h"
#include "platform/map/MapLayer.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Shape.h"
#include "platform/ui/core/application/Screen.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/TextosCortados.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using TelaJanelaTest = JanelaPrincipalTest;

using testsupport::Conta;

QRect NaJanela(plat::TControl& controle, plat::TForm& janela)
{
    QWidget* w = controle.Widget();
    return {w->mapTo(janela.Widget(), QPoint(0, 0)), w->size()};
}

TEST_F(TelaJanelaTest, TheSplashAndTheMainWindowAreCentredOnTheScreenAndShowingTheMainWindowRunsItsShow)
{
    // The fixture's screen is 1024 x 768.
    TFSplash splash(nullptr);
    splash.Show();
    EXPECT_EQ(splash.Left(), (1024 - 522) / 2);
    EXPECT_EQ(splash.Top(), (768 - 375) / 2);
    EXPECT_EQ(splash.Widget()->pos(), QPoint(splash.Left(), splash.Top()));
    splash.Hide();

    TFPrincipal& janela = Abre();
    // The country's view, then a view elsewhere: showing the window brings the country back.
    janela.Map1->SetExtent(janela.Map1->Layers().Item("bacias")->Extent());
    const plat::MapRectangle pais = janela.Map1->Extent();
    const plat::MapRectangle perto(pais.Left(), pais.Bottom(), pais.Left() + pais.Width() / 10, pais.Bottom() + pais.Height() / 10);
    janela.Map1->SetExtent(perto);
    ASSERT_NE(janela.Map1->Extent(), pais);
    janela.Show();
    EXPECT_EQ(janela.Left(), (1024 - janela.Width()) / 2);
    EXPECT_EQ(janela.Top(), (768 - janela.Height()) / 2);
    EXPECT_EQ(janela.Map1->Extent(), pais);

    // Shown again, after the analyst moved it, it stays where it was put and shows
    // the country again.
    janela.Hide();
    janela.SetBounds(10, 20, janela.Width(), janela.Height());
    janela.Map1->SetExtent(perto);
    janela.Show();
    EXPECT_EQ(janela.Left(), 10);
    EXPECT_EQ(janela.Top(), 20);
    EXPECT_EQ(janela.Map1->Extent(), pais);
}

TEST_F(TelaJanelaTest, EachEntityBoxHasALegendOfItsColourOnTheMapAndOutrosAWhiteSquare)
{
    TFPrincipal& janela = Abre();
    janela.Show();
    QApplication::processEvents();
    const QImage foto = janela.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = 0; i < Entidades.size(); ++i) {
        const Entidade& e = Entidades[i];
        SCOPED_TRACE(e.sigla);
        auto* legenda = dynamic_cast<plat::TShape*>(janela.FindComponent("Shape" + std::to_string(i + 1)));
        ASSERT_NE(legenda, nullptr);
        plat::TCheckBox* caixa = janela.CheckBox[i + 1];
        const QRect area = NaJanela(*legenda, janela);
        const QRect ladoCaixa = NaJanela(*caixa, janela);
        // Beside its box: on the same line, to its left.
        EXPECT_LE(area.right(), ladoCaixa.left());
        EXPECT_TRUE(area.top() >= ladoCaixa.top() && area.bottom() <= ladoCaixa.bottom());
        const bool outras = i == EntidadesComCodigo;
        const int r = outras ? 255 : static_cast<int>(e.cor & 0xFF);
        const int g = outras ? 255 : static_cast<int>((e.cor >> 8) & 0xFF);
        const int b = outras ? 255 : static_cast<int>((e.cor >> 16) & 0xFF);
        const int total = area.width() * area.height();
        const int daCor = Conta(foto, area, r, g, b);
        if (outras) {
            // A square fills its box inside its black line.
            EXPECT_GE(daCor, (area.width() - 2) * (area.height() - 2)) << "the white square";
        } else {
            // A circle inside its line fills about half its box; its corners are the panel's.
            EXPECT_GT(daCor, total / 3) << "the circle's colour";
            EXPECT_LT(daCor, total * 9 / 10) << "a circle, not a square";
        }
        EXPECT_GT(Conta(foto, area, 0, 0, 0), 8) << "its black line";
    }
}

using testsupport::TextosCortados;

TEST_F(TelaJanelaTest, NoCaptionsOfTheMainWindowTheConnectionDialogOrTheStartWindowsAreCut)
{
    TFPrincipal& janela = Abre();
    janela.Show();
    // The hidden page's controls get their windows too.
    janela.miTabelaClick(&janela);
    QApplication::processEvents();
    EXPECT_EQ(TextosCortados(*janela.Widget()), std::vector<std::string>{});

    TFormConectarBanco dialogo(nullptr);
    dialogo.Show();
    QApplication::processEvents();
    EXPECT_EQ(TextosCortados(*dialogo.Widget()), std::vector<std::string>{});

    TFSplash splash(nullptr);
    splash.Show();
    TfrmAbout sobre(nullptr);
    sobre.Show();
    QApplication::processEvents();
    EXPECT_EQ(TextosCortados(*splash.Widget()), std::vector<std::string>{});
    EXPECT_EQ(TextosCortados(*sobre.Widget()), std::vector<std::string>{});
}

}  // namespace
}  // namespace app::test
