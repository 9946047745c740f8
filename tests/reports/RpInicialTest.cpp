// The report of the chosen stations, asked for by "Relatório" of the main window on
// the demo data: the station and the candidate list on the page, read back from the
// printed PDF, and no file left beside the program.
#include <algorithm>
#include <string>
#include <vector>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "app/shell/mainwindow/Registro.h"
#include "platform/map/TMap.h"
#include "platform/report/QRMemo.h"
#include "platform/ui/controls/ActnList.h"
#include "reports/tables/RpInicial.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

class RpInicialTest : public JanelaPrincipalTest {
protected:
    RpInicialTest() { RegistrarRelatorioInicial(reports::VisualizarRelatorioInicial); }
    ~RpInicialTest() override { RegistrarRelatorioInicial(nullptr); }

    // One preview: prints into pdf and closes.
    reportstest::PassoVisualizacao ImprimeEFecha(const std::string& pdf)
    {
        return [pdf](reports::TRepVisualizar& janela) {
            janela.Relatorio->PrinterSettings().OutputFileName = pdf;
            janela.acImprimir->Execute();
            janela.CloseBox();
        };
    }
    reporttest::TTempFolder saida;
};

TEST_F(RpInicialTest, RelatorioPrintsTheStationAndItsCandidatesAndLeavesNoFileInTheProgramFolder)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    janela.AdicionaCandidata("204801", "Fazenda São José");
    janela.AdicionaCandidata("194803", "Córrego Fundo");
    const auto arquivos = [this] {
        std::vector<std::string> nomes;
        for (const fs::directory_entry& e : fs::directory_iterator(Pasta()))
            nomes.push_back(e.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    };
    const std::vector<std::string> antes = arquivos();
    for (const char* pdf : {"um.pdf", "dois.pdf"}) {
        reportstest::PilotoVisualizacao piloto({ImprimeEFecha(saida.File(pdf))});
        janela.btnRelatorioClick(&janela);
        EXPECT_EQ(piloto.JanelasVistas(), 1);
    }
    EXPECT_EQ(arquivos(), antes) << "no picture of the map is left beside the program";

    const std::vector<std::string> folhas = reporttest::PdfPages(saida.File("dois.pdf"));
    ASSERT_EQ(folhas.size(), 1u);
    for (const char* texto : {"Estações Selecionadas", "Nome: Ribeirão das Pedras", "Código: 194802",
                              "Entidade Responsável: OVR", "Estações Selecionadas:", "Latitude: -19,9058", "Longitude: -48,0707",
                              "Última Atualização:"})
        EXPECT_NE(folhas[0].find(texto), std::string::npos) << texto << "\n" << folhas[0];
    // The memo's lines in the list's order, each code with its name.
    const std::size_t linha1 = folhas[0].find("204801"), linha2 = folhas[0].find("194803");
    ASSERT_LT(linha1, linha2);
    EXPECT_LT(folhas[0].find("Fazenda São José", linha1), linha2);
    EXPECT_NE(folhas[0].find("Córrego Fundo", linha2), std::string::npos);
}

TEST_F(RpInicialTest, WithNoCandidateTheReportStillPrintsTheStationBlock)
{
    TFPrincipal& janela = Abre();
    reports::TRepInicial relatorio(nullptr, janela);
    relatorio.Preencher();
    EXPECT_EQ(relatorio.QRMemo1->Lines().Count(), 0);
    relatorio.PrinterSettings().OutputFileName = saida.File("vazio.pdf");
    relatorio.Imprimir();
    const std::vector<std::string> folhas = reporttest::PdfPages(saida.File("vazio.pdf"));
    ASSERT_EQ(folhas.size(), 1u);
    EXPECT_NE(folhas[0].find("Estações Selecionadas:"), std::string::npos);
    EXPECT_NE(folhas[0].find("Código:"), std::string::npos);
}

TEST_F(JanelaPrincipalTest, WithoutARegisteredReportRelatorioWritesNothing)
{
    TFPrincipal& janela = Abre();
    // With a station chosen: without one the report is not asked for at all.
    ClicaNaEstacao("194802");
    janela.btnRelatorioClick(&janela);
    EXPECT_FALSE(fs::exists(Pasta() / "mapa.bmp"));
}

}  // namespace
}  // namespace app::test
