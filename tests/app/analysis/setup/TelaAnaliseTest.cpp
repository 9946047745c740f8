// Pictures of the set-up window and of the station map window on the demo data,
// saved for a person to look at (screenshots/ beside the test) and checked by their
// pixels: the station's details in blue, the candidate grid and the support list
// filled, the map's stations in the colours of their roles. ctest runs it twice:
// offscreen, and under Xvfb through the X11 platform, where the screen is grabbed.
#include "app/analysis/stationmap/Mapa.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/Fotos.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using TelaAnaliseTest = JanelaAnaliseTest;

using testsupport::Conta;

TEST_F(TelaAnaliseTest, TheSetUpAndMapWindowsOnTheDemoData)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "194701,194801,194803,204801,204802", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        // Four supports, two of them tested; the fifth candidate only suggested.
        j.btnAddCorrelClick(&j);
        j.lbEstApoio->SetItemIndex(4);
        j.btnApagarClick(&j);
        j.adoqApoios->First();
        // A scripted modal run leaves the window's showing to the prompter: shown here.
        QWidget& tela = *j.Widget();
        tela.show();
        const QImage foto = Fotografa(tela);
        ASSERT_FALSE(foto.isNull());
        Salva(foto, "analise");
        EXPECT_GE(foto.width(), j.ClientWidth());
        EXPECT_GT(Conta(foto, Area(tela, *j.gbEstacao), 0, 0, 255), 100) << "the station's details in blue";
        EXPECT_GT(Escuros(foto, Area(tela, *j.dbgApoios)), 500) << "the candidates";
        EXPECT_GT(Escuros(foto, Area(tela, *j.lbEstApoio)), 200) << "the supports";
        // The chosen candidates' codes are bold: more ink than the same digits in the
        // fifth row, which is only suggested; neither is the current row.
        const QRect grade = Area(tela, *j.dbgApoios);
        auto tinta = [&](int linha) {
            const plat::TRect r = j.dbgApoios->CellRect(1, linha);
            // Inside the cell's lines and the current row's focus frame.
            return Escuros(foto, QRect(grade.left() + r.Left + 2, grade.top() + r.Top + 2, r.Right - r.Left - 4,
                                       r.Bottom - r.Top - 4));
        };
        EXPECT_GT(tinta(2), tinta(5) * 5 / 4) << "bold " << tinta(2) << " normal " << tinta(5);

        j.btnMapaClick(&j);
        TFMapa* mapa = FMapa();
        ASSERT_NE(mapa, nullptr);
        QWidget& telaMapa = *mapa->Widget();
        const QImage fotoMapa = Fotografa(telaMapa);
        ASSERT_FALSE(fotoMapa.isNull());
        Salva(fotoMapa, "mapa");
        const QRect areaMapa = Area(telaMapa, *mapa->Map1);
        EXPECT_GT(Conta(fotoMapa, areaMapa, 255, 255, 128), 10) << "the station";
        EXPECT_GT(Conta(fotoMapa, areaMapa, 0, 0, 128), 1) << "suggested";
        EXPECT_GT(Conta(fotoMapa, areaMapa, 0, 128, 0), 3) << "tested";
        EXPECT_GT(Conta(fotoMapa, areaMapa, 255, 0, 0), 3) << "not tested";
    });
}

}  // namespace
}  // namespace app::test
