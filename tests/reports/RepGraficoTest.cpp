// The chart report of the monthly chart window, asked for by its "Relatório..." on
// the demo data: "graf1.bmp" written once as a bitmap of the chart's size, the
// title and the station block read back from the printed PDF with the chart on the
// page, the preview run again after the printer set-up over the same picture, and
// a picture that cannot be written: its file named, no preview, the colours kept.
#include <QFile>
#include <algorithm>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "platform/chart/Chart.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRPageItem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/core/application/Application.h"
#include "reports/charts/RpGrafico.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

class RepGraficoTest : public JanelaAnaliseTest {
protected:
    RepGraficoTest()
    {
        RegistrarJanelaAnalise();
        RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
    }
    ~RepGraficoTest() override
    {
        RegistrarGraficoEstacoes(nullptr);
        RegistrarRelatorioGraficoEstacoes(nullptr);
    }

    // The chart window over the demo station and two candidates; acao drives it.
    void NoGrafico(const std::function<void(TfrmGrafEstacoes&, TfrmMain&)>& acao)
    {
        bool aberto = false;
        TfrmMain janela(nullptr);
        Roda(janela, 194802, "204801,194701", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
            prompter.Answer([&](plat::TForm& f) {
                aberto = true;
                auto& grafico = dynamic_cast<TfrmGrafEstacoes&>(f);
                acao(grafico, j);
                grafico.btnFecharClick(&grafico);
            });
            j.btnGrafEstacaoClick(&j);
        });
        EXPECT_TRUE(aberto);
    }

    // One preview: prints into pdf and closes.
    static reportstest::PassoVisualizacao ImprimeEFecha(const std::string& pdf)
    {
        return [pdf](reports::TRepVisualizar& janela) {
            janela.Relatorio->PrinterSettings().OutputFileName = pdf;
            janela.acImprimir->Execute();
            janela.CloseBox();
        };
    }

    // The chart reports' bitmap, which lives while its report does.
    static fs::path Grafico() { return reports::ArquivoGrafico(); }

    static std::string Bytes(const fs::path& arquivo)
    {
        std::ifstream in(arquivo, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    reporttest::TTempFolder saida;
};

int Azuis(const QImage& img) { return testsupport::Conta(img, img.rect(), 0, 0, 255); }

TEST_F(RepGraficoTest, RelatorioPrintsTheTitleTheStationBlockAndTheChartSavedInATemporaryFile)
{
    const std::string pdf = saida.File("diagrama.pdf");
    NoGrafico([&](TfrmGrafEstacoes& g, TfrmMain& j) {
        const plat::TColor cor = g.chartEstacoes->Color();
        QByteArray cabeca;
        QImage salvo;
        {
            reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
                QFile arquivo(QString::fromStdString(Grafico().string()));
                if (arquivo.open(QIODevice::ReadOnly))
                    cabeca = arquivo.read(2);
                salvo = QImage(QString::fromStdString(Grafico().string()));
                ImprimeEFecha(pdf)(janela);
            }});
            g.btnRelatResultClick(&g);
            EXPECT_EQ(piloto.JanelasVistas(), 1);
        }
        EXPECT_EQ(g.chartEstacoes->Color(), cor) << "the monthly chart keeps its colour";
        // The picture was the report's own: gone with it, and never beside the program.
        EXPECT_FALSE(fs::exists(Grafico()));
        EXPECT_FALSE(fs::exists(Pasta() / "graf1.bmp"));
        EXPECT_EQ(Grafico().parent_path(), fs::temp_directory_path());

        // A bitmap of the chart as shown, at its size.
        EXPECT_EQ(cabeca, QByteArray("BM"));
        ASSERT_FALSE(salvo.isNull());
        EXPECT_EQ(salvo.size(), QSize(g.chartEstacoes->Width(), g.chartEstacoes->Height()));
        EXPECT_EQ(salvo, g.chartEstacoes->RenderImage(g.chartEstacoes->Width(), g.chartEstacoes->Height())
                             .convertToFormat(salvo.format()));
        EXPECT_GT(Azuis(salvo), 0) << "the station's marks";

        const std::vector<std::string> folhas = reporttest::PdfPages(pdf);
        ASSERT_EQ(folhas.size(), 1u);
        const std::string& folha = folhas[0];
        for (const std::string& texto :
             {std::string("TORVANE"), std::string("Diagrama de Barras"), std::string("DPX/OVR"),
              "Análise: " + j.lblNome->Caption(), "Código: " + j.lblCodigo->Caption(),
              "Latitude: " + j.lblLatitude->Caption(), "SB: " + j.SubBacia,
              "Entidade: " + j.lblEntResp->Caption(), "Local...:" + j.lblMunicipio->Caption(),
              "Altitude: " + j.Altitude, "Longitude: " + j.lblLongitude->Caption()})
            EXPECT_NE(folha.find(texto), std::string::npos) << texto << "\n" << folha;
        EXPECT_EQ(j.lblNome->Caption(), "Ribeirão das Pedras");
        EXPECT_FALSE(j.SubBacia.empty());
        // The chart is on the page, under the block.
        const QImage pagina = reporttest::PdfPageImage(pdf, 1, saida);
        ASSERT_FALSE(pagina.isNull());
        fs::create_directories("screenshots");
        EXPECT_TRUE(pagina.save("screenshots/repgrafico-diagrama.png"));
        // The station's bar, four pixels high, reaches the page's raster blended
        // with the white around it: its ink is counted by its hue.
        int azuis = 0;
        for (int y = 120; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                azuis += c.blue() - std::max(c.red(), c.green()) > 100;
            }
        EXPECT_GT(azuis, 100) << "the station's bar on the page";
    });
}

// A chart as wide as a large window is printed whole: its picture stands inside
// the page, scaled down, and the leftmost labels of its axis keep every digit.
TEST_F(RepGraficoTest, AChartWiderThanThePageIsPrintedWholeInsideIt)
{
    NoGrafico([&](TfrmGrafEstacoes& g, TfrmMain&) {
        g.SetWidth(1500);
        plat::DispatchPendingMessages();
        ASSERT_GT(g.chartEstacoes->Width(), 1000);
        QRectF caixa;
        double largura = 0;
        {
            reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
                const plat::TQRPageContent& pagina = janela.Relatorio->QRPrinter().Page(1);
                largura = pagina.size.width();
                for (const plat::TQRPageItem& item : pagina.items)
                    if (item.kind == plat::TQRPageItem::Kind::Image)
                        caixa = item.rect;
                ImprimeEFecha(saida.File("largo.pdf"))(janela);
            }});
            g.btnRelatResultClick(&g);
            EXPECT_EQ(piloto.JanelasVistas(), 1);
        }
        ASSERT_FALSE(caixa.isEmpty());
        EXPECT_GE(caixa.left(), 0) << "the chart's left edge on the paper";
        EXPECT_LE(caixa.right(), largura) << "the chart's right edge on the paper";
        EXPECT_NEAR(caixa.width() / caixa.height(),
                    static_cast<double>(g.chartEstacoes->Width()) / g.chartEstacoes->Height(), 0.05)
            << "scaled, not squeezed";
    });
}

// A period without a total for any station shown says so, and prints nothing.
TEST_F(RepGraficoTest, APeriodWithoutDataIsNamedAndNoEmptyChartIsPrinted)
{
    NoGrafico([&](TfrmGrafEstacoes& g, TfrmMain&) {
        g.AnoIni->SetValue(1900);
        g.AnoFim->SetValue(1901);
        g.btnAtualizarClick(g.btnAtualizar);
        const std::size_t vistas = prompter.Shown().size();
        {
            reportstest::PilotoVisualizacao piloto({ImprimeEFecha(saida.File("vazio.pdf"))});
            g.btnRelatResultClick(&g);
            EXPECT_EQ(piloto.JanelasVistas(), 0) << "no preview of an empty chart";
        }
        ASSERT_EQ(prompter.Shown().size(), vistas + 1);
        EXPECT_EQ(prompter.Shown().back().Text(), "Não há dados no período de 01/1900 a 12/1901.");
        EXPECT_FALSE(fs::exists(saida.File("vazio.pdf")));
    });
}

TEST_F(RepGraficoTest, ThePrinterSetUpRunsTheReportAgainOverTheChartSavedOnce)
{
    NoGrafico([&](TfrmGrafEstacoes& g, TfrmMain&) {
        std::string antes;
        std::string depois;
        {
            reportstest::PilotoVisualizacao piloto(
                {[&](reports::TRepVisualizar& janela) {
                     antes = Bytes(Grafico());
                     // The chart changes under the open preview; the set-up closes it.
                     g.cklbEstacoes->SetChecked(0, true);
                     g.cklbEstacoesClickCheck(g.cklbEstacoes);
                     janela.SetReconfigurar(true);
                     janela.CloseBox();
                 },
                 [&](reports::TRepVisualizar& janela) {
                     depois = Bytes(Grafico());
                     ImprimeEFecha(saida.File("segunda.pdf"))(janela);
                 }});
            g.btnRelatResultClick(&g);
            EXPECT_EQ(piloto.JanelasVistas(), 2);
        }
        ASSERT_FALSE(antes.empty());
        EXPECT_EQ(depois, antes) << "saved once, before the loop";
        EXPECT_NE(g.chartEstacoes->RenderImage(g.chartEstacoes->Width(), g.chartEstacoes->Height()),
                  QImage::fromData(QByteArray::fromStdString(antes)).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(reporttest::PdfPages(saida.File("segunda.pdf")).size(), 1u);
    });
}

TEST_F(RepGraficoTest, AChartThatCannotBeSavedNamesTheFileOpensNoPreviewAndKeepsItsColour)
{
    // Where the picture goes stands a folder that cannot be replaced.
    fs::create_directories(Grafico() / "ocupado");
    NoGrafico([&](TfrmGrafEstacoes& g, TfrmMain&) {
        g.chartEstacoes->SetColor(plat::clAqua);
        const std::size_t vistos = prompter.Shown().size();
        {
            reportstest::PilotoVisualizacao piloto({});
            plat::GuardedCall([&] { g.btnRelatResultClick(&g); });
            EXPECT_EQ(piloto.JanelasVistas(), 0);
        }
        ASSERT_EQ(prompter.Shown().size(), vistos + 1);
        EXPECT_NE(prompter.Shown().back().Text().find(Grafico().string()), std::string::npos)
            << prompter.Shown().back().Text();
        EXPECT_EQ(g.chartEstacoes->Color(), plat::clAqua);

        // The results window's preparation paints the chart white for the picture and
        // leaves it in the face colour; when the save fails, in the colour it had.
        reports::TRepGrafico relatorio(nullptr);
        EXPECT_THROW(relatorio.PrepararGrafico(*g.chartEstacoes, "Dados de Chuvas Mensais"), plat::Exception);
        EXPECT_EQ(g.chartEstacoes->Color(), plat::clAqua);
        fs::remove_all(Grafico());
        relatorio.PrepararGrafico(*g.chartEstacoes, "Dados de Chuvas Mensais");
        EXPECT_EQ(g.chartEstacoes->Color(), plat::clBtnFace);
        EXPECT_EQ(relatorio.qrlTitulo->Caption(), "Dados de Chuvas Mensais");
        const QImage branco(QString::fromStdString(Grafico().string()));
        ASSERT_FALSE(branco.isNull());
        EXPECT_EQ(branco.pixel(12, 12), qRgb(255, 255, 255)) << "the chart's own colour is white in the picture";
        relatorio.PrepararGraficoEstacoes(*g.chartEstacoes, "Diagrama de Barras");
        EXPECT_NE(QImage(QString::fromStdString(Grafico().string())).pixel(12, 12), qRgb(255, 255, 255));
    });
    fs::remove_all(Grafico());
}

TEST_F(RepGraficoTest, WithNoAnalysisOpenTheStationBlockHoldsItsPrefixesAlone)
{
    ASSERT_EQ(frmMain(), nullptr);
    reports::TRepGrafico relatorio(nullptr);
    reports::PreencherRotulosEstacao(relatorio.Estacao);
    EXPECT_EQ(relatorio.Estacao.qrlAnalise->Caption(), "Análise: ");
    EXPECT_EQ(relatorio.Estacao.qrlLocal->Caption(), "Local...:");
    EXPECT_EQ(relatorio.Estacao.qrlAltitude->Caption(), "Altitude: ");
    EXPECT_EQ(relatorio.Estacao.qrlEntidade->Caption(), "Entidade: ");
}

}  // namespace
}  // namespace app::test
