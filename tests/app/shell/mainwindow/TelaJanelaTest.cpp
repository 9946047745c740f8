// How the main window stands on the screen and what it shows beside its controls:
// the splash and the main window centred on a fixed screen with the main window's
// showing run, the entity legend's colours read back from the window's picture,
// no caption of the main window, the connection dialog or the start windows cut
// by its control or by the box holding it, and no heading or value of the station
// table cut by its column.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include <string>
#include <vector>

#include "app/shell/mainwindow/Entidades.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/startup/Sobre.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/core/QtConvert.h"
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

// The table page's columns, each heading and each value of the stations read
// measured with the grid's fonts against its column, less the cell's margins.
std::vector<std::string> ColunasCortadas(TFPrincipal& janela)
{
    std::vector<std::string> cortadas;
    grid::TtsCustomDBGrid& grade = *janela.tsDBGrid1;
    plat::TDataSet& dados = *janela.adoqEstacoes;
    constexpr int Margens = 8;
    for (int c = 1; c <= grade.Cols(); ++c) {
        grid::TtsDBCol& col = *grade.DBCol(c);
        const int tem = col.Width() - Margens;
        const QFontMetrics titulo(plat::ToQFont(grade.HeadingFontOf(c)));
        const QString cabeca = QString::fromStdString(col.GetHeading());
        if (titulo.horizontalAdvance(cabeca) > tem)
            cortadas.push_back("heading \"" + col.GetHeading() + "\" needs " +
                               std::to_string(titulo.horizontalAdvance(cabeca)) + ", has " + std::to_string(tem));
        const QFontMetrics valores(plat::ToQFont(grade.Font()));
        int precisa = 0;
        std::string maisLargo;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            const std::string texto = dados.FieldByName(col.FieldName())->DisplayText();
            const int largura = valores.horizontalAdvance(QString::fromStdString(texto));
            if (largura > precisa) {
                precisa = largura;
                maisLargo = texto;
            }
        }
        if (precisa > tem)
            cortadas.push_back(col.GetHeading() + ": \"" + maisLargo + "\" needs " + std::to_string(precisa) + ", has " +
                               std::to_string(tem));
    }
    dados.First();
    return cortadas;
}

TEST_F(TelaJanelaTest, TheStationTableCutsNoHeadingAndNoValueOfItsStations)
{
    // The demo's stations, then names of the table's fifty characters and the
    // longest codes and coordinates the register holds.
    struct Caso {
        const char* nome;
        const char* sql;
    };
    const Caso casos[] = {
        {"the demo's stations", ""},
        {"the widest texts", "UPDATE Estacao SET Nome = 'ESTACAO EXPERIMENTAL DO MUNDO NOVO DE MINAS WWWWWW', "
                             "Codigo = Codigo + 80000000, Latitude = -33.7512, Longitude = -73.9876, Altitude = 2888.5 "
                             "WHERE RegistroID = (SELECT min(RegistroID) FROM Estacao WHERE Codigo IN "
                             "(SELECT EstacaoCodigo FROM Chuvas))"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql != '\0') {
            Sqlite(Banco(), c.sql);
            Sqlite(Banco(), "UPDATE Chuvas SET EstacaoCodigo = EstacaoCodigo + 80000000 WHERE EstacaoCodigo = "
                            "(SELECT Codigo - 80000000 FROM Estacao WHERE Codigo > 80000000)");
        }
        TFPrincipal& janela = Abre();
        janela.Show();
        janela.miTabelaClick(&janela);
        QApplication::processEvents();
        ASSERT_GT(janela.adoqEstacoes->RecordCount(), 0);
        EXPECT_EQ(ColunasCortadas(janela), std::vector<std::string>{});
        // Never narrower than designed.
        const int desenhadas[] = {56, 250, 37, 26, 70, 55, 55, 44, 94};
        for (int col = 1; col <= 9; ++col)
            EXPECT_GE(janela.tsDBGrid1->DBCol(col)->Width(), desenhadas[col - 1]) << col;
        Fecha();
    }
}

}  // namespace
}  // namespace app::test
