// The chart reports of the results window after a demo analysis, printed to PDF
// from their preview and read back: the double-mass report with exactly two chart
// pages, the hietograms paging over thirty years of annual chart (and starting with
// the annual chart for annual processing), the index report with its table four
// pairs a line, "graf1.bmp" a bitmap of the chart's size, and a picture that cannot
// be written named before any preview opens, the charts keeping their colours.
#include <QFile>
#include <QImage>
#include <filesystem>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "platform/chart/Chart.h"
#include "platform/report/QRLabels.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/StdCtrls.h"
#include "reports/shared/LacoVisualizacao.h"
#include "reports/charts/RpGrafIndice.h"
#include "reports/charts/RpGrafico.h"
#include "reports/charts/RpGrafico2.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

class RepGraficoResultadosTest : public ResultadoAnaliseTest {
protected:
    // Previews the report once, printing it into pdf from the preview.
    void Imprime(reports::TRepDados& relatorio, const std::string& pdf, const std::function<void()>& antes = {})
    {
        reportstest::PilotoVisualizacao piloto({[pdf](reports::TRepVisualizar& janela) {
            janela.Relatorio->PrinterSettings().OutputFileName = pdf;
            janela.acImprimir->Execute();
            janela.CloseBox();
        }});
        reports::VisualizarRelatorio(relatorio, antes);
        EXPECT_EQ(piloto.JanelasVistas(), 1);
    }

    // The chart reports' bitmap, which lives while its report does.
    static fs::path Grafico() { return reports::ArquivoGrafico(); }

    // The chart reports' bitmap: a bitmap file of the chart's size.
    void ConfereBitmap(const plat::TCustomChart& grafico)
    {
        QFile arquivo(QString::fromStdString(Grafico().string()));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(arquivo.read(2), QByteArray("BM"));
        const QImage salvo(QString::fromStdString(Grafico().string()));
        ASSERT_FALSE(salvo.isNull());
        EXPECT_EQ(salvo.size(), QSize(grafico.Width(), grafico.Height())) << grafico.Name();
    }

    // Title and station block on the first page.
    static void ConfereCabecalho(const std::string& folha, const std::string& titulo, const TfrmMain& j)
    {
        for (const std::string& texto :
             {std::string("TORVANE"), titulo, "Análise: " + j.lblNome->Caption(), "Código: " + j.lblCodigo->Caption(),
              "SB: " + j.SubBacia, "Local...:" + j.lblMunicipio->Caption(), "Altitude: " + j.Altitude})
            EXPECT_NE(folha.find(texto), std::string::npos) << texto << "\n" << folha;
    }

    // Pixels of a page, under its header, near (r, g, b): within 8 on each channel,
    // or, for the antialiased red of the points, any clearly red pixel.
    int Pixels(const std::string& pdf, int pagina, int r, int g, int b)
    {
        const QImage img = reporttest::PdfPageImage(pdf, pagina, saida);
        EXPECT_FALSE(img.isNull());
        fs::create_directories("screenshots");
        img.save(QString::fromStdString("screenshots/" + fs::path(pdf).stem().string() + "-" + std::to_string(pagina) +
                                        ".png"));
        if (r == 255 && g == 0 && b == 0) {
            int n = 0;
            for (int y = 100; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    n += c.red() > 120 && c.green() < 60 && c.blue() < 60;
                }
            return n;
        }
        return testsupport::Conta(img, QRect(0, 100, img.width(), img.height() - 100), r, g, b);
    }

    reporttest::TTempFolder saida;
};

TEST_F(RepGraficoResultadosTest, TheDoubleMassReportPrintsItsTwoChartsOnExactlyTwoPages)
{
    const std::string pdf = saida.File("duplo.pdf");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            reports::TRepGrafico2 relatorio(nullptr);
            relatorio.PrepararGraficos(*r.DBChartBrutos, *r.DBChartConsistidos, "Curvas Duplo-Acumulativas");
            Imprime(relatorio, pdf);
            const std::vector<std::string> folhas = reporttest::PdfPages(pdf);
            ASSERT_EQ(folhas.size(), 2u);
            ConfereCabecalho(folhas[0], "Curvas Duplo-Acumulativas", j);
            EXPECT_EQ(folhas[1].find("Análise: "), std::string::npos) << "the station block only heads the report";
            // The red points of each chart on its page.
            EXPECT_GT(Pixels(pdf, 1, 255, 0, 0), 100);
            EXPECT_GT(Pixels(pdf, 2, 255, 0, 0), 100);
            ConfereBitmap(*r.DBChartConsistidos);
            EXPECT_EQ(r.DBChartBrutos->Color(), plat::clBtnFace);
            EXPECT_EQ(r.DBChartConsistidos->Color(), plat::clBtnFace);
        });
        // The picture went with its report, and none was ever beside the program.
        EXPECT_FALSE(fs::exists(Grafico()));
        EXPECT_FALSE(fs::exists(Pasta() / "graf1.bmp"));
    });
}

TEST_F(RepGraficoResultadosTest, TheHietogramsPrintTheMonthlyChartThenEachPageOfThirtyYears)
{
    const std::string pdf = saida.File("hietogramas.pdf");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {});
        TrintaAnos();
        Reabre(j, [&](TfrmResult& r) {
            ASSERT_EQ(r.chartHAnual->NumPages(), 3);
            r.btnPageProxClick(&r);
            reports::TRepGrafico2 relatorio(nullptr);
            // As the results window asks: prepared again before each preview.
            Imprime(relatorio, pdf,
                    [&] { relatorio.PrepararGraficos(*r.chartHMensais, *r.chartHAnual, "Hietogramas"); });
            const std::vector<std::string> folhas = reporttest::PdfPages(pdf);
            ASSERT_EQ(folhas.size(), 4u) << "the monthly hietogram and three pages of years";
            ConfereCabecalho(folhas[0], "Hietogramas", j);
            for (int p = 1; p <= 4; ++p)
                EXPECT_GT(Pixels(pdf, p, 0, 0, 255), 300) << "blue bars on page " << p;
            EXPECT_EQ(r.chartHAnual->Page(), 3) << "moved through its pages by the report";
            ConfereBitmap(*r.chartHAnual);
        });
    });
}

TEST_F(RepGraficoResultadosTest, WithAnnualProcessingTheHietogramReportStartsWithTheAnnualChart)
{
    const std::string pdf = saida.File("anual.pdf");
    Analisa(engine::tcAnual, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            reports::TRepGrafico2 relatorio(nullptr);
            relatorio.PrepararGraficos(*r.chartHMensais, *r.chartHAnual, "Hietogramas");
            Imprime(relatorio, pdf);
            EXPECT_EQ(relatorio.UltimaPagina, 2);
            EXPECT_EQ(reporttest::PdfPages(pdf).size(), 1u);
            ConfereBitmap(*r.chartHAnual);
            const QImage salvo(QString::fromStdString(Grafico().string()));
            r.chartHAnual->SetColor(plat::clWhite);
            EXPECT_EQ(salvo, r.chartHAnual->RenderImage(r.chartHAnual->Width(), r.chartHAnual->Height())
                                 .convertToFormat(salvo.format()))
                << "the annual chart, not the hidden monthly one";
        });
    });
}

// The lines of the index table in the printed text: each line holding a year.
std::vector<std::string> LinhasComAnos(const std::string& folha)
{
    std::vector<std::string> linhas;
    std::istringstream in(folha);
    for (std::string linha; std::getline(in, linha);)
        if (linha.find("Análise") == std::string::npos && linha.find("19") != std::string::npos &&
            linha.find("Ano") == std::string::npos && linha.find("/") == std::string::npos)
            linhas.push_back(linha);
    return linhas;
}

TEST_F(RepGraficoResultadosTest, TheIndexReportPrintsTheChartAndTheTableFourPairsALine)
{
    const std::string pdf = saida.File("indice.pdf");
    const std::string seis = saida.File("seis.pdf");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            {
                reports::TRepGrafIndice relatorio(nullptr);
                Imprime(relatorio, pdf, [&] { relatorio.PrepararGrafico(*r.dbcIndicePlu, "Índice Pluviométrico"); });
                ConfereBitmap(*r.dbcIndicePlu);
                EXPECT_EQ(r.dbcIndicePlu->Color(), plat::clBtnFace);
            }
            const std::vector<std::string> folhas = reporttest::PdfPages(pdf);
            ASSERT_EQ(folhas.size(), 1u);
            ConfereCabecalho(folhas[0], "Índice Pluviométrico", j);
            EXPECT_GT(Pixels(pdf, 1, 255, 0, 0), 50) << "the index chart";
            // Twelve years: three lines, each year with its index as the table shows it.
            const std::vector<std::string> linhas = LinhasComAnos(folhas[0]);
            ASSERT_EQ(linhas.size(), 3u) << folhas[0];
            for (int k = 1; k <= r.sgIndPlu->Rows(); ++k) {
                const std::string& linha = linhas[static_cast<std::size_t>((k - 1) / 4)];
                const std::string ano = plat::VarToStr(r.sgIndPlu->Cell(1, k));
                const std::string indice = plat::VarToStr(r.sgIndPlu->Cell(2, k));
                const std::size_t pos = linha.find(ano);
                ASSERT_NE(pos, std::string::npos) << ano << "\n" << linha;
                if (!indice.empty()) {
                    EXPECT_EQ(linha.find(indice, pos), linha.find_first_not_of(' ', pos + ano.size())) << linha;
                }
            }
            std::size_t titulos = 0;
            for (std::size_t p = folhas[0].find("Índice"); p != std::string::npos; p = folhas[0].find("Índice", p + 1))
                ++titulos;
            EXPECT_GE(titulos, 4u) << "\"Ano\" \"Índice\" four times";

            // A table of six years prints two lines: four pairs, then two.
            r.sgIndPlu->SetRows(6);
            for (int k = 1; k <= 6; ++k) {
                r.sgIndPlu->SetCell(1, k, plat::Variant(std::to_string(1990 + k)));
                r.sgIndPlu->SetCell(2, k, plat::Variant("1," + std::to_string(10 + k)));
            }
            reports::TRepGrafIndice relatorio(nullptr);
            relatorio.PrepararGrafico(*r.dbcIndicePlu, "Índice Pluviométrico");
            Imprime(relatorio, seis);
            const std::vector<std::string> seisLinhas = LinhasComAnos(reporttest::PdfPages(seis).at(0));
            ASSERT_EQ(seisLinhas.size(), 2u);
            for (const char* texto : {"1991", "1,11", "1994", "1,14"})
                EXPECT_NE(seisLinhas[0].find(texto), std::string::npos) << seisLinhas[0];
            for (const char* texto : {"1995", "1,15", "1996", "1,16"})
                EXPECT_NE(seisLinhas[1].find(texto), std::string::npos) << seisLinhas[1];
            EXPECT_TRUE(relatorio.Fim);
            EXPECT_EQ(relatorio.qrlAno3->Caption(), "") << "the last line's third and fourth pairs print empty";
            EXPECT_EQ(relatorio.qrlIndice4->Caption(), "");
        });
    });
}

TEST_F(RepGraficoResultadosTest, APictureThatCannotBeWrittenIsNamedBeforeAnyPreviewAndTheChartsKeepTheirColours)
{
    // Where the picture goes stands a folder that cannot be replaced.
    fs::create_directories(Grafico() / "ocupado");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            struct Caso {
                const char* nome;
                std::function<void()> prepara;
                std::vector<plat::TCustomChart*> graficos;
            };
            reports::TRepGrafico2 duplo(nullptr);
            reports::TRepGrafIndice indice(nullptr);
            const Caso casos[] = {
                {"double mass",
                 [&] { duplo.PrepararGraficos(*r.DBChartBrutos, *r.DBChartConsistidos, "Curvas Duplo-Acumulativas"); },
                 {r.DBChartBrutos, r.DBChartConsistidos}},
                {"hietograms", [&] { duplo.PrepararGraficos(*r.chartHMensais, *r.chartHAnual, "Hietogramas"); },
                 {r.chartHMensais, r.chartHAnual}},
                {"index", [&] { indice.PrepararGrafico(*r.dbcIndicePlu, "Índice Pluviométrico"); }, {r.dbcIndicePlu}},
            };
            for (const Caso& c : casos) {
                for (plat::TCustomChart* g : c.graficos)
                    g->SetColor(plat::clAqua);
                reportstest::PilotoVisualizacao piloto({});
                try {
                    c.prepara();
                    ADD_FAILURE() << c.nome << ": saved over a folder";
                } catch (const plat::Exception& e) {
                    EXPECT_NE(std::string(e.what()).find(Grafico().string()), std::string::npos) << e.what();
                }
                EXPECT_EQ(piloto.JanelasVistas(), 0) << c.nome;
                for (plat::TCustomChart* g : c.graficos)
                    EXPECT_EQ(g->Color(), plat::clAqua) << c.nome << " " << g->Name();
            }
        });
    });
    fs::remove_all(Grafico());
}

}  // namespace
}  // namespace app::test
