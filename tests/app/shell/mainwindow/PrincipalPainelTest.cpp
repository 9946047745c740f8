// The station panel as the map moves under it: the mouse on the tool buttons and
// on the map itself (Qt's own events, which the map reads), a rectangle dragged
// with "Zoom", the map dragged with "Arrastar", and "Voltar" after each. Zoom and
// pan only move the view, so the panel keeps every field of the chosen station;
// going back a level closes the station list, and every field goes blank together.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "app/shell/mainwindow/Registro.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "tests/app/PontoDaEstacao.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

// Qt's mouse, as the window system hands it to a widget --------------------------------

std::unique_ptr<QMouseEvent> Evento(QWidget& w, QEvent::Type tipo, QPoint em, Qt::MouseButton botao,
                                    Qt::MouseButtons botoes)
{
    return std::make_unique<QMouseEvent>(tipo, QPointF(em), QPointF(w.mapToGlobal(em)), botao, botoes,
                                         Qt::NoModifier);
}

void Clique(QWidget& w, QPoint em)
{
    QCoreApplication::sendEvent(&w, Evento(w, QEvent::MouseButtonPress, em, Qt::LeftButton, Qt::LeftButton).get());
    QCoreApplication::sendEvent(&w, Evento(w, QEvent::MouseButtonRelease, em, Qt::LeftButton, Qt::NoButton).get());
    QApplication::processEvents();
}

void Clique(plat::TControl& controle)
{
    ASSERT_TRUE(controle.Widget()->isEnabled()) << controle.Name() << " takes no clicks";
    Clique(*controle.Widget(), controle.Widget()->rect().center());
}

// Pressed at de, moved to ate and released there: the moves and the release wait in
// the queue for the drag the press starts.
void Arrasta(QWidget& w, QPoint de, QPoint ate)
{
    for (const QPoint passo : {(de + ate) / 2, ate})
        QCoreApplication::postEvent(&w, Evento(w, QEvent::MouseMove, passo, Qt::NoButton, Qt::LeftButton).release());
    QCoreApplication::postEvent(&w, Evento(w, QEvent::MouseButtonRelease, ate, Qt::LeftButton, Qt::NoButton).release());
    QCoreApplication::sendEvent(&w, Evento(w, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton).get());
    QApplication::processEvents();
}

// What the panel shows of the station, field by field.
std::vector<std::string> Painel(TFPrincipal& j)
{
    return {"Código: " + j.DBLookupComboBox1->Text(),
            "Nome: " + j.DBENome->Text(),
            "Município: " + j.lblMunicipio->Text(),
            "Entidade Responsável: " + j.lblEntResp->Text(),
            "Latitude: " + j.DBELatitude->Text(),
            "Longitude: " + j.DBELongitude->Text(),
            "Última Atualização: " + j.DBEAtualizacao->Text(),
            "Início dados: " + j.DBEdit1->Text(),
            "Fim: " + j.DBEdit2->Text()};
}

class PrincipalPainelTest : public JanelaPrincipalTest {
protected:
    // The window shown, gone into the station's sub-basin by two clicks on the map.
    TFPrincipal& NaSubBacia(const std::string& codigo)
    {
        TFPrincipal& janela = Abre();
        janela.Show();
        QApplication::processEvents();
        for (int nivel = 1; nivel <= 2; ++nivel) {
            const std::optional<QPoint> ponto = testsupport::PontoDaEstacao(janela, codigo);
            EXPECT_TRUE(ponto.has_value());
            Clique(*janela.Map1->Widget(), ponto.value_or(QPoint()));
            EXPECT_EQ(janela.NivelVisao(), nivel);
        }
        return janela;
    }
};

TEST_F(PrincipalPainelTest, ZoomAndPanFollowedByVoltarKeepEveryFieldOfTheChosenStation)
{
    struct Caso {
        const char* nome;
        plat::TToolButton* TFPrincipal::*ferramenta;
        int voltas;  // how many times "Voltar" is pressed after the drag
    };
    const Caso casos[] = {{"Zoom, a rectangle, Voltar", &TFPrincipal::btZoom, 1},
                          {"Zoom, a rectangle, Voltar twice", &TFPrincipal::btZoom, 2},
                          {"Arrastar, the map dragged, Voltar", &TFPrincipal::btPan, 1},
                          {"Arrastar, the map dragged, Voltar twice", &TFPrincipal::btPan, 2},
                          {"Zoom, a rectangle, no Voltar", &TFPrincipal::btZoom, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFPrincipal& janela = NaSubBacia("194802");
        const std::vector<std::string> escolhida = Painel(janela);
        ASSERT_EQ(escolhida[0], "Código: 194802");
        ASSERT_NE(escolhida[2], "Município: ");
        ASSERT_EQ(escolhida[3], "Entidade Responsável: OVR");

        Clique(*(janela.*c.ferramenta));
        ASSERT_TRUE((janela.*c.ferramenta)->Down());
        const QPoint estacao = testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint());
        const plat::MapRectangle antes = janela.Map1->Extent();
        Arrasta(*janela.Map1->Widget(), estacao - QPoint(30, 20), estacao + QPoint(40, 25));
        EXPECT_NE(janela.Map1->Extent(), antes) << "the view moved";
        for (int v = 0; v < c.voltas; ++v)
            Clique(*janela.btCampoDeVisao);
        EXPECT_EQ(janela.NivelVisao(), nvSubBacia);
        EXPECT_EQ(Painel(janela), escolhida);
        Fecha();
    }
}

TEST_F(PrincipalPainelTest, VoltarToTheBasinBlanksEveryFieldTogetherAndTheSubBasinShowsThemAllAgain)
{
    TFPrincipal& janela = NaSubBacia("194802");
    const std::vector<std::string> escolhida = Painel(janela);
    Clique(*janela.btCampoDeVisao);
    ASSERT_EQ(janela.NivelVisao(), nvBacia);
    EXPECT_EQ(Painel(janela), (std::vector<std::string>{"Código: ", "Nome: ", "Município: ", "Entidade Responsável: ",
                                                        "Latitude: ", "Longitude: ", "Última Atualização: ",
                                                        "Início dados: ", "Fim: "}));
    const std::optional<QPoint> ponto = testsupport::PontoDaEstacao(janela, "194802");
    ASSERT_TRUE(ponto.has_value());
    Clique(*janela.Map1->Widget(), *ponto);
    ASSERT_EQ(janela.NivelVisao(), nvSubBacia);
    EXPECT_EQ(Painel(janela), escolhida);
}

// Whitish pixels of the map as it shows now within 5 pixels of a point: the white
// triangle that marks the chosen station (the sub-basins' fills are not whitish).
int BrancosEmVolta(TFPrincipal& janela, QPoint ponto)
{
    QApplication::processEvents();
    const QImage mapa = janela.Map1->ScreenImage();
    int brancos = 0;
    for (int y = ponto.y() - 5; y <= ponto.y() + 5; ++y)
        for (int x = ponto.x() - 5; x <= ponto.x() + 5; ++x) {
            if (!mapa.valid(x, y))
                continue;
            const QColor c = mapa.pixelColor(x, y);
            brancos += c.red() >= 200 && c.green() >= 200 && c.blue() >= 200 ? 1 : 0;
        }
    return brancos;
}

// A click where no station stands leaves no station chosen: the box and every field
// go blank, and so do the candidates, and "Calcular" says that none is chosen
// instead of analysing the station the panel no longer shows.
TEST_F(PrincipalPainelTest, AClickWhereNoStationStandsLeavesNoStationAndCalcularSaysSo)
{
    TFPrincipal& janela = NaSubBacia("194802");
    std::vector<int> abertas;
    RegistrarAbreAnalise([&](TFPrincipal&, const std::string&, int codigo, plat::TStringList&, plat::TDateTime,
                             plat::TDateTime) { abertas.push_back(codigo); });
    const QPoint estacao = testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint());
    ASSERT_GT(BrancosEmVolta(janela, estacao), 5) << "the chosen station is marked";
    janela.SpinEdit1->SetValue(111);
    Clique(*janela.BSelecionarRaio);
    ASSERT_EQ(janela.Candidatas().Count(), 5);
    // A spot of the sub-basin's view well away from every station.
    QPoint vazio;
    const auto camada = janela.Map1->Layers().Item(janela.CamadaDeEstacoes());
    for (int y = 3; y < janela.Map1->Height() && vazio.isNull(); y += 7)
        for (int x = 3; x < janela.Map1->Width() && vazio.isNull(); x += 7)
            if (camada->SearchByDistance(plat::MapShape::Point(janela.Map1->ToMapPoint(x, y)),
                                         janela.Map1->ToMapDistance(20.0), "").Eof())
                vazio = QPoint(x, y);
    ASSERT_FALSE(vazio.isNull());
    relogio.Advance(1000);
    Clique(*janela.Map1->Widget(), vazio);
    EXPECT_EQ(Painel(janela), (std::vector<std::string>{"Código: ", "Nome: ", "Município: ", "Entidade Responsável: ",
                                                        "Latitude: ", "Longitude: ", "Última Atualização: ",
                                                        "Início dados: ", "Fim: "}));
    EXPECT_EQ(janela.Candidatas().Count(), 0);
    EXPECT_EQ(janela.ListBox1->Items().Count(), 0);
    EXPECT_EQ(BrancosEmVolta(janela, estacao), 0) << "no station is marked any more";
    const std::size_t antes = prompter.Shown().size();
    Clique(*janela.btnCalcular);
    EXPECT_EQ(abertas, std::vector<int>{});
    ASSERT_EQ(prompter.Shown().size(), antes + 1);
    EXPECT_EQ(prompter.Last().texts, std::vector<std::string>{"Selecionar a estação a ser analizada dentro da sub-bacia selecionada"});
    RegistrarAbreAnalise(nullptr);
}

// The chosen station stays marked after every move of the view: a zoom, a drag of
// the map, and Voltar to the sub-basin.
TEST_F(PrincipalPainelTest, TheChosenStationStaysMarkedAfterAZoomAndADrag)
{
    TFPrincipal& janela = NaSubBacia("194802");
    ASSERT_GT(BrancosEmVolta(janela, testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint())), 5);
    for (plat::TToolButton* ferramenta : {janela.btZoom, janela.btPan}) {
        SCOPED_TRACE(ferramenta->Name());
        Clique(*ferramenta);
        const QPoint estacao = testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint());
        Arrasta(*janela.Map1->Widget(), estacao - QPoint(30, 20), estacao + QPoint(40, 25));
        const QPoint agora = testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint());
        EXPECT_GT(BrancosEmVolta(janela, agora), 5) << "the station is still marked where the map now shows it";
    }
    Clique(*janela.btCampoDeVisao);
    ASSERT_EQ(janela.NivelVisao(), nvSubBacia);
    EXPECT_GT(BrancosEmVolta(janela, testsupport::PontoDaEstacao(janela, "194802").value_or(QPoint())), 5);
}

}  // namespace
}  // namespace app::test
