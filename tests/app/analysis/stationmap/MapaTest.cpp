// The station map window on the small demo, checked by the pixels of its map: from
// the set-up window the station is light yellow and larger, a candidate navy, a
// tested support green and another support red; "&Atualizar" shows what the set-up
// window's lists hold now, and nothing of them once that window is gone. From the
// results window (a small double here) the hint adds the month's total, read with
// bound values at the level each station is analysed at.
#include <QApplication>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "app/analysis/stationmap/Mapa.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/map/MapLayer.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using MapaTest = JanelaAnaliseTest;

const char* const Candidatas = "194701,194801,194803,204801,204802";

struct Rgb {
    int r, g, b;
};
constexpr Rgb AmareloClaro{255, 255, 128};
constexpr Rgb Marinho{0, 0, 128};
constexpr Rgb Verde{0, 128, 0};
constexpr Rgb Vermelho{255, 0, 0};

// The colour drawn at the station's point (the pixel itself or one next to it).
bool CorNaEstacao(TFMapa& mapa, const std::string& codigo, Rgb cor)
{
    const QImage img = mapa.Map1->ScreenImage();
    const auto estacoes = mapa.Map1->Layers().Item(mapa.CamadaEstacoes);
    const plat::Recordset r = estacoes->SearchExpression("CODIGO = " + codigo);
    if (r.Eof())
        return false;
    double px = 0, py = 0;
    mapa.Map1->FromMapPoint(r.Shape().AsPoint(), px, py);
    for (int y = static_cast<int>(py) - 1; y <= static_cast<int>(py) + 1; ++y)
        for (int x = static_cast<int>(px) - 1; x <= static_cast<int>(px) + 1; ++x) {
            if (!img.rect().contains(x, y))
                continue;
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - cor.r) <= 8 && std::abs(c.green() - cor.g) <= 8 && std::abs(c.blue() - cor.b) <= 8)
                return true;
        }
    return false;
}

// Three supports: the first two tested, the third not.
void TresApoios(TfrmMain& j)
{
    j.btnAddCorrelClick(&j);
    while (j.lbEstApoio->Items().Count() > 3) {
        j.lbEstApoio->SetItemIndex(3);
        j.btnApagarClick(&j);
    }
}

TEST_F(MapaTest, FromTheSetUpWindowEachRoleHasItsColourAndAtualizarShowsTheListsNow)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        TresApoios(j);
        const std::string testada = j.Apoios->Strings(0).substr(1);
        const std::string naoTestada = j.Apoios->Strings(2).substr(1);
        std::string sugerida;
        for (const char* c : {"194701", "194801", "194803", "204801", "204802"})
            if (j.Apoios->IndexOf("0" + std::string(c)) < 0)
                sugerida = c;
        j.btnMapaClick(&j);
        TFMapa* mapa = FMapa();
        ASSERT_NE(mapa, nullptr);
        EXPECT_TRUE(mapa->Visible());
        EXPECT_EQ(mapa->FormStyle(), plat::fsNormal) << "the set-up window can come above it";
        EXPECT_EQ(mapa->Caption(),
                  "Azul - Estações sugeridas  Vermelho - Estações selecionadas  Verde - Estações envolvidas no teste");
        EXPECT_TRUE(CorNaEstacao(*mapa, "194802", AmareloClaro));
        EXPECT_TRUE(CorNaEstacao(*mapa, testada, Verde));
        EXPECT_TRUE(CorNaEstacao(*mapa, naoTestada, Vermelho));
        EXPECT_TRUE(CorNaEstacao(*mapa, sugerida, Marinho));
        EXPECT_FALSE(CorNaEstacao(*mapa, "214901", Marinho)) << "a station outside the analysis is not drawn";
        EXPECT_EQ(mapa->Pontos.Parts().at(0).size(), 6u);

        // A support added while the map is open shows after "&Atualizar", with its mark.
        j.adoqApoios->Locate("EstacaoCodigo", plat::Variant("0" + sugerida));
        j.btnAdicionarClick(&j);
        EXPECT_TRUE(CorNaEstacao(*mapa, sugerida, Marinho));
        mapa->Atualizar1Click(mapa);
        EXPECT_TRUE(CorNaEstacao(*mapa, sugerida, Vermelho));
        j.lbEstApoio->SetChecked(3, true);
        mapa->Atualizar1Click(mapa);
        EXPECT_TRUE(CorNaEstacao(*mapa, sugerida, Verde));

        // Opening the map again frees the open one; "&Calcular" closes it.
        j.btnMapaClick(&j);
        EXPECT_NE(FMapa(), nullptr);
        j.btnSugeridosClick(&j);
        EXPECT_EQ(FMapa(), nullptr) << "the parameter suggestion closed it";
        j.btnMapaClick(&j);
    });
    EXPECT_EQ(FMapa(), nullptr) << "closing the set-up window closed the map";
}

// The colour code stands in the window under the map, whole: each role's swatch in
// its colour beside its text, every text inside the window, whatever the window
// manager makes of the caption that also states it.
TEST_F(MapaTest, TheColourCodeStandsWholeInTheWindowUnderTheMap)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnMapaClick(&j);
        TFMapa* mapa = FMapa();
        ASSERT_NE(mapa, nullptr);
        plat::TPanel* legenda = mapa->pnlLegenda;
        EXPECT_GE(legenda->Top(), mapa->Map1->Top() + mapa->Map1->Height()) << "under the map";
        std::vector<std::string> textos;
        for (int i = 0; i < legenda->ControlCount(); ++i) {
            const plat::TControl* c = legenda->Controls(i);
            EXPECT_LE(c->Left() + c->Width(), mapa->ClientWidth()) << c->Caption();
            if (const auto* rotulo = dynamic_cast<const plat::TLabel*>(c))
                textos.push_back(rotulo->Caption());
        }
        EXPECT_EQ(textos, (std::vector<std::string>{"Estações sugeridas", "Estações selecionadas",
                                                    "Estações envolvidas no teste"}));
        QApplication::processEvents();
        const QImage foto = legenda->Widget()->grab().toImage();
        for (const Rgb cor : {Marinho, Vermelho, Verde}) {
            int pontos = 0;
            for (int y = 0; y < foto.height(); ++y)
                for (int x = 0; x < foto.width(); ++x)
                    pontos += foto.pixelColor(x, y) == QColor(cor.r, cor.g, cor.b) ? 1 : 0;
            EXPECT_GE(pontos, 100) << cor.r << "," << cor.g << "," << cor.b;
        }
    });
}

TEST_F(MapaTest, OnceTheSetUpWindowIsGoneAtualizarShowsTheStationAlone)
{
    std::unique_ptr<TFMapa> mapa;
    {
        TfrmMain janela(nullptr);
        Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
            TresApoios(j);
            j.btnMapaClick(&j);
            mapa.reset(FMapa());
            // Hidden, the set-up window's close leaves it alone.
            mapa->Hide();
        });
    }
    ASSERT_NE(mapa, nullptr);
    mapa->Atualizar1Click(mapa.get());
    EXPECT_TRUE(CorNaEstacao(*mapa, "194802", AmareloClaro));
    EXPECT_EQ(mapa->Pontos.Parts().at(0).size(), 1u);
    EXPECT_FALSE(CorNaEstacao(*mapa, "194701", Verde));
    EXPECT_FALSE(CorNaEstacao(*mapa, "194701", Marinho));
}


std::string Dica(TFMapa& mapa, const std::string& codigo)
{
    const auto estacoes = mapa.Map1->Layers().Item(mapa.CamadaEstacoes);
    const plat::Recordset r = estacoes->SearchExpression("CODIGO = " + codigo);
    double px = 0, py = 0;
    mapa.Map1->FromMapPoint(r.Shape().AsPoint(), px, py);
    mapa.Map1MouseMove(mapa.Map1, 0, 0, static_cast<int>(px + 0.5), static_cast<int>(py + 0.5));
    return mapa.Map1->Hint();
}

std::string Identificacao(TFMapa& mapa, const std::string& codigo)
{
    const plat::Recordset r = mapa.Map1->Layers().Item(mapa.CamadaEstacoes)->SearchExpression("CODIGO = " + codigo);
    return r.Fields("CODIGO").ValueAsString() + " - " + r.Fields("NOME").ValueAsString() +
           " - ALTITUDE:" + r.Fields("ALTITUDE").ValueAsString();
}

TEST_F(MapaTest, FromTheResultsWindowTheHintAddsTheMonthsTotalAtEachStationsLevel)
{
    ResultadosDuble resultados;
    resultados.data = Mes(1990, 3);
    // A support with a consisted row that month, and the station's row made distinct.
    Conexao().Execute("UPDATE Chuvas SET Total = 123.45 WHERE EstacaoCodigo = 194802 AND Data = '1990-03-01'");
    Conexao().Execute("UPDATE Chuvas SET Total = 77.04 WHERE EstacaoCodigo = 214901 AND Data = '1990-03-01' AND "
                      "NivelConsistencia = 2");
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "214901,194701", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnAddCorrelClick(&j);
        // The results are those of a completed calculation, with its supports.
        j.btnCalcularClick(&j);
        AbrirMapaDosResultados(j, &j, resultados);
        TFMapa* mapa = FMapa();
        ASSERT_NE(mapa, nullptr);
        EXPECT_TRUE(CorNaEstacao(*mapa, "214901", Verde));
        EXPECT_EQ(Dica(*mapa, "194802"), Identificacao(*mapa, "194802") + " - TOTAL MENSAL:123,5");
        EXPECT_EQ(Dica(*mapa, "214901"), Identificacao(*mapa, "214901") + " - TOTAL MENSAL:77,0");
        resultados.data = Mes(2005, 1);
        EXPECT_EQ(Dica(*mapa, "194802"), Identificacao(*mapa, "194802")) << "no total that month";
        mapa->Map1MouseMove(mapa->Map1, 0, 0, 1, 1);
        EXPECT_EQ(mapa->Map1->Hint(), "") << "nothing under the mouse";
        // The results window owns it: closing the set-up window's way frees it.
        FecharMapa();
        EXPECT_EQ(FMapa(), nullptr);
    });
}

TEST_F(MapaTest, AWindowThatCannotReadItsLayersIsFreedAndForgotten)
{
    ResultadosDuble resultados;
    resultados.data = Mes(1990, 3);
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        const int componentes = j.ComponentCount();
        // The station layer, then the whole folder, unreadable.
        for (const char* falta : {"bd/pluviometricas.shp", "bd"}) {
            SCOPED_TRACE(falta);
            fs::rename(Pasta() / falta, Pasta() / "escondido");
            j.btnMapaClick(&j);
            EXPECT_EQ(FMapa(), nullptr);
            AbrirMapaDosResultados(j, &j, resultados);
            EXPECT_EQ(FMapa(), nullptr);
            EXPECT_EQ(j.ComponentCount(), componentes) << "the owned window went too";
            fs::rename(Pasta() / "escondido", Pasta() / falta);
        }
        j.btnMapaClick(&j);
        ASSERT_NE(FMapa(), nullptr) << "readable again";
        EXPECT_TRUE(FMapa()->Visible());
    });
    EXPECT_EQ(FMapa(), nullptr);
}

TEST_F(MapaTest, ClosedByItsCloseBoxItIsGoneAndNoOneTouchesItAgain)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnMapaClick(&j);
        ASSERT_NE(FMapa(), nullptr);
        FMapa()->Close();
        QApplication::processEvents();
        EXPECT_EQ(FMapa(), nullptr) << "it freed itself";
        FecharMapa();
        j.btnSugeridosClick(&j);
        j.btnMapaClick(&j);
        EXPECT_NE(FMapa(), nullptr);
        // Printing without a printer writes the map into a PDF file in the current folder.
        const fs::path antes = fs::current_path();
        fs::current_path(Pasta());
        EXPECT_NO_THROW(FMapa()->Imprimirmapa1Click(FMapa()));
        fs::current_path(antes);
        EXPECT_GT(fs::file_size(Pasta() / "MyMap.pdf"), 1000u);
    });
    EXPECT_EQ(FMapa(), nullptr);
}

TEST_F(MapaTest, AViewWithOneStationShowsTheSubBasins)
{
    ResultadosDuble resultados;
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        AbrirMapaDosResultados(j, &j, resultados);
        TFMapa* mapa = FMapa();
        ASSERT_NE(mapa, nullptr);
        const plat::MapRectangle subbacias = mapa->Map1->Layers().Item("subbacias")->Extent();
        EXPECT_GE(mapa->Map1->Extent().Width(), subbacias.Width());
        EXPECT_TRUE(CorNaEstacao(*mapa, "194802", AmareloClaro));
    });
}

}  // namespace
}  // namespace app::test
