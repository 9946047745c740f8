// What the set-up window opens besides the calculation: the monthly chart through
// its hook (every candidate in correlation order, the period the controls show),
// the suggested parameters, and a new correlation, which a refused period leaves
// with an empty grid but the support list kept.
#include <string>
#include <vector>

#include "app/analysis/stationmap/Mapa.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using MainJanelasTest = JanelaAnaliseTest;

TEST_F(MainJanelasTest, TheMonthlyChartGetsEveryCandidateInCorrelationOrderAndThePeriodShown)
{
    std::vector<std::string> chamadas;
    RegistrarGraficoEstacoes([&](TfrmMain&, const std::string& codigo, const plat::TStringList& codigos,
                                 const plat::TStringList& nomes, plat::TDateTime inicio, plat::TDateTime fim) {
        chamadas.push_back(codigo + " " + codigos.CommaText() + " " + plat::DateToIso(inicio) + " " +
                           plat::DateToIso(fim));
        chamadas.push_back(nomes.Strings(0));
        EXPECT_EQ(FMapa(), nullptr) << "the map is closed first";
    });
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "204801,194701", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnAddCorrelClick(&j);
        j.btnMapaClick(&j);
        j.adoqApoios->Last();
        j.AnoIni->SetValue(1990);
        j.btnGrafEstacaoClick(&j);
        EXPECT_EQ(j.adoqApoios->RecNo(), 1) << "the first candidate is current again";
        EXPECT_EQ(j.Apoios->Count(), 2) << "the supports stay";
        // Refused period: no chart.
        j.AnoIni->SetValue(2001);
        j.btnGrafEstacaoClick(&j);
    });
    RegistrarGraficoEstacoes(nullptr);
    EXPECT_EQ(chamadas, (std::vector<std::string>{"0194802 0194701,0204801 1990-01-01 2000-12-01",
                                                  "0194701    Usina Paraíso"}));
    EXPECT_EQ(prompter.Shown().back().Text(), "A data inicial deve ser anterior à data final.");
}

TEST_F(MainJanelasTest, SuggestedParametersAndARefusedCorrelationKeepingTheSupports)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "204801,194701", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.btnSugeridosClick(&j);
        const std::vector<std::string> sugeridos = Mensagens();
        ASSERT_EQ(sugeridos.size(), 1u);
        EXPECT_EQ(sugeridos[0], "           Região                        Sugestões para de G1 e G2\n"
                                "Amazônica até o paralelo 10° S               1.1  a  1.2\n"
                                "Amazônica abaixo do paralelo 10° S        1.2  a  1.3\n"
                                "Norte/Nordeste (exceto Amazonas)         1.3  a  1.5\n"
                                "Centro Oeste                                            1.2  a  1.4\n"
                                "Sul                                                            1.1  a  1.3\n"
                                "\n"
                                "Fonte: DPX/OVR");
        j.btnAddCorrelClick(&j);
        j.MesIni->SetItemIndex(5);
        j.AnoIni->SetValue(2000);
        j.MesFim->SetItemIndex(0);
        j.btnCorrelacaoClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"A data inicial deve ser anterior à data final."});
        EXPECT_FALSE(j.adoqApoios->Active()) << "the grid stays empty";
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 2) << "the supports are kept";
        // Equal months are a period; empty parameters are not correlated.
        j.MesIni->SetItemIndex(0);
        j.G2->SetText("");
        j.btnCorrelacaoClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Os parâmetros não estão corretamente cadastrados."});
        j.G2->SetText("1,2");
        j.btnCorrelacaoClick(&j);
        EXPECT_TRUE(j.adoqApoios->Active());
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 0) << "a new correlation empties the list";
    });
}

}  // namespace
}  // namespace app::test
