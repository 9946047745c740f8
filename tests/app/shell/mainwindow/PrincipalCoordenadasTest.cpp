// The coordinates the main window shows, read as a person reads them: the latitude
// and longitude under the pointer as it moves over the map at the country, basin
// and sub-basin levels, and the chosen station's latitude and longitude in the
// panel, each with the comma and four decimals, never with a point.
#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/Edit.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using PrincipalCoordenadasTest = JanelaPrincipalTest;

// The pointer moved over the map, or pressed and let go there, as the window system
// hands the mouse to it.
void Mouse(TFPrincipal& janela, QEvent::Type tipo, QPoint em)
{
    QWidget* mapa = janela.Map1->Widget();
    const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evento(tipo, QPointF(em), QPointF(mapa->mapToGlobal(em)), botao,
                       tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mapa, &evento);
}

TEST_F(PrincipalCoordenadasTest, LatitudeAndLongitudeShowTheCommaAndFourDecimals)
{
    TFPrincipal& janela = Abre();
    janela.Show();
    const QRegularExpression coordenada(QStringLiteral("^-?\\d{1,3},\\d{4}$"));
    const auto confere = [&](const std::string& onde, const std::string& texto) {
        EXPECT_TRUE(coordenada.match(QString::fromStdString(texto)).hasMatch()) << onde << ": \"" << texto << "\"";
    };
    const auto sobOPonteiro = [&](const std::string& nivel) {
        // Points over the whole map: both hemispheres' signs and values near 0.
        const int largura = janela.Map1->Width();
        const int altura = janela.Map1->Height();
        for (const QPoint em : {QPoint(3, 3), QPoint(largura / 2, altura / 2), QPoint(largura - 4, altura - 4),
                                QPoint(largura / 3, altura - 10)}) {
            Mouse(janela, QEvent::MouseMove, em);
            confere(nivel + " Latitude", janela.Latitude->Text());
            confere(nivel + " Longitude", janela.Longitude->Text());
        }
    };
    sobOPonteiro("país");
    // Clicks at the station: its basin, then its sub-basin.
    for (const char* nivel : {"bacia", "sub-bacia"}) {
        int x = 0, y = 0;
        PixelDaEstacao("194802", x, y);
        Mouse(janela, QEvent::MouseButtonPress, QPoint(x, y));
        Mouse(janela, QEvent::MouseButtonRelease, QPoint(x, y));
        relogio.Advance(1000);
        sobOPonteiro(nivel);
    }
    ASSERT_EQ(janela.NivelVisao(), 2);
    ASSERT_EQ(janela.DBLookupComboBox1->Text(), "194802");
    EXPECT_EQ(janela.DBELatitude->Text(), "-19,9058");
    EXPECT_EQ(janela.DBELongitude->Text(), "-48,0707");
}

}  // namespace
}  // namespace app::test
