// The base report and its preview window: a small report of stations over a real
// SQLite file, previewed, paged, printed to PDF and set up again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/report/Printers.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRPreview.h"
#include "platform/report/QRPrinterSetupDialog.h"
#include "platform/ui/controls/ActnList.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
#include "reports/shared/LacoVisualizacao.h"
#include "reports/tables/RpDados.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/platform/ui/UiTestSupport.h"

using reports::TRepVisualizar;

namespace {

// The stations, one line each.
class TRepEstacoes : public reports::TRepDados {
public:
    TRepEstacoes(plat::TComponent* owner, plat::TDataSet* estacoes) : TRepDados(owner)
    {
        qrlTitulo->SetCaption("Relação de Estações");
        SetDataSet(estacoes);
        qrbDados->SetHeight(20);
        auto* codigo = new plat::TQRDBText(this);
        codigo->SetParent(qrbDados);
        codigo->SetDataSet(estacoes);
        codigo->SetDataField("Codigo");
        auto* nome = new plat::TQRDBText(this);
        nome->SetParent(qrbDados);
        nome->SetLeft(150);
        nome->SetDataSet(estacoes);
        nome->SetDataField("Nome");
    }
    void Executar() override
    {
        ++Execucoes;
        ExecutarConformeModo();
    }
    int Execucoes = 0;
};

std::string Codigo(int i) { return "0" + std::to_string(1000 + i); }

class RepDadosTest : public plat::test::UiTest {
protected:
    RepDadosTest()
    {
        const std::string banco = pasta.File("Vazel.mdb");
        std::ofstream(banco).close();
        conexao = std::make_unique<plat::TADOConnection>(nullptr);
        conexao->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + banco + ";");
        conexao->Open();
        conexao->Execute("create table Estacao (Codigo String(10), Nome String(40))");
        for (int i = 1; i <= kEstacoes; ++i)
            conexao->Execute("insert into Estacao values ('" + Codigo(i) + "', 'Posto " + std::to_string(i) + "')");
        consulta = std::make_unique<plat::TADOQuery>(nullptr);
        consulta->SetConnection(conexao.get());
        consulta->SetSQL("select * from Estacao order by Codigo");
        relatorio = std::make_unique<TRepEstacoes>(nullptr, consulta.get());
        relatorio->PrinterSettings().OutputFileName = Pdf();
    }
    ~RepDadosTest() override
    {
        plat::Printer().SetOrientation(plat::poPortrait);
        plat::Printer().SetPrinterIndex(-1);
    }

    std::string Pdf() const { return pasta.File("estacoes.pdf"); }
    static std::string Status(TRepVisualizar& janela) { return janela.stbBarraStatus->PanelText(0); }

    static constexpr int kEstacoes = 120;
    reporttest::TTempFolder pasta;
    std::unique_ptr<plat::TADOConnection> conexao;
    std::unique_ptr<plat::TADOQuery> consulta;
    std::unique_ptr<TRepEstacoes> relatorio;
};

// Fills the set-up dialog as the analyst would, without closing it.
plat::PromptAction Preencher(const std::string& copias, int orientacao, const std::string& de, const std::string& ate)
{
    return [=](plat::TForm& form) {
        auto& dialogo = dynamic_cast<plat::TQRPrinterSetupDialog&>(form);
        dialogo.Copies->SetText(copias);
        dialogo.Orientation->UserSelect(orientacao);
        dialogo.FirstPage->SetText(de);
        dialogo.LastPage->SetText(ate);
    };
}

}  // namespace

TEST_F(RepDadosTest, TheWindowOffersItsActionsInMenuToolBarAndStatusBar)
{
    auto* janela = new TRepVisualizar(&plat::Application());
    EXPECT_EQ(janela->Caption(), "TORVANE - Visualizar impressão");
    EXPECT_EQ(janela->Relatorio, nullptr);
    EXPECT_EQ(janela->acContexto->Caption(), "&Ajuda do TORVANE");
    EXPECT_EQ(janela->acSobre->Caption(), "&Sobre o TORVANE...");
    EXPECT_EQ(janela->acIntroducao->Caption(), "&Introdução ao TORVANE");
    EXPECT_EQ(janela->acSuporte->Caption(), "S&uporte ao TORVANE");
    EXPECT_EQ(janela->acWeb->Caption(), "TORVANE na &Web");
    EXPECT_EQ(janela->acImprimir->Hint(), "Imprimir|Imprime os dados");
    EXPECT_EQ(janela->acImprimir->ShortCut(), plat::ShortCut('P', plat::ssCtrl));
    EXPECT_EQ(janela->acContexto->ShortCut(), plat::ShortCut(plat::VK_F1, 0));

    auto legendas = [](const plat::TMenuItem* menu) {
        std::string texto;
        for (int i = 0; i < menu->Count(); ++i)
            texto += (i > 0 ? "|" : "") + menu->Items(i)->Caption();
        return texto;
    };
    EXPECT_EQ(legendas(&janela->mmPrincipal->Items()), "&Página|E&xibir|&Ajuda");
    EXPECT_EQ(legendas(janela->miPagina),
              "&Zoom página inteira|Zoo&m 100%|Zoom &largura da janela|-|&Primeira página|Página &anterior|"
              "P&róxima página|&Última página|-|Co&nfigurar Impressão...|&Imprimir|-|&Fechar");
    EXPECT_EQ(legendas(janela->miExibir), "Barra de &Ferramentas|Barra de &Status");
    EXPECT_EQ(legendas(janela->miAjuda), "&Ajuda do TORVANE|&Conteúdo da Ajuda|-|&Sobre o TORVANE...");
    EXPECT_EQ(janela->tbFechar->Caption(), "&Fechar");
    EXPECT_EQ(janela->stbBarraStatus->PanelWidth(0), 130);
    EXPECT_EQ(Status(*janela), "Página 1 de 1");
    EXPECT_EQ(janela->qrpPag->Zoom(), 100);

    // The zoom buttons are one group; the bars hide and show again from the menu.
    janela->tbZoom100->Click();
    EXPECT_TRUE(janela->tbZoom100->Down());
    EXPECT_FALSE(janela->tbZoomLargJanela->Down());
    const int alturaPagina = janela->qrpPag->Height();
    janela->miExibir->Items(0)->Click();
    EXPECT_FALSE(janela->tlbBarraFerramentas->Visible());
    EXPECT_FALSE(janela->acBarraFerramentas->Checked());
    EXPECT_GT(janela->qrpPag->Height(), alturaPagina);
    janela->miExibir->Items(0)->Click();
    EXPECT_TRUE(janela->tlbBarraFerramentas->Visible());
    EXPECT_EQ(janela->qrpPag->Height(), alturaPagina);
    delete janela;
}

TEST_F(RepDadosTest, PreviewPagesThroughTheReportAndPrintsItWhileStaying)
{
    bool impresso = false;
    reportstest::PilotoVisualizacao piloto({[&](TRepVisualizar& janela) {
        EXPECT_EQ(janela.Relatorio, relatorio.get());
        EXPECT_EQ(relatorio->Modo, 1);
        EXPECT_TRUE(janela.tbZoomLargJanela->Down());
        const int paginas = relatorio->QRPrinter().PageCount();
        ASSERT_EQ(paginas, 3);  // 120 lines of 20 pixels
        EXPECT_EQ(Status(janela), "Página 1 de 3");
        // The page shown is the report's page at the window's zoom, fitting its width.
        const double zoom = janela.qrpPag->Zoom() / 100.0;
        EXPECT_GT(zoom, 1.0);
        EXPECT_LT(janela.qrpPag->PageImage().width(), janela.qrpPag->Width());
        EXPECT_EQ(janela.qrpPag->PageImage(), relatorio->QRPrinter().PageImage(1, zoom));

        struct Passo {
            plat::TAction* acao;
            int pagina;
        };
        for (const Passo& p : {Passo{janela.acPagAnt, 1}, Passo{janela.acProxPag, 2}, Passo{janela.acUltPag, 3},
                               Passo{janela.acProxPag, 3}, Passo{janela.acPagAnt, 2}, Passo{janela.acPrimPag, 1},
                               Passo{janela.acProxPag, 2}}) {
            p.acao->Execute();
            EXPECT_EQ(Status(janela), "Página " + std::to_string(p.pagina) + " de 3") << p.acao->Name();
            EXPECT_EQ(janela.qrpPag->PageImage(), relatorio->QRPrinter().PageImage(p.pagina, zoom)) << p.acao->Name();
        }
        janela.acZoom100->Execute();
        EXPECT_EQ(janela.qrpPag->PageImage(), relatorio->QRPrinter().PageImage(2, 1.0));

        // Ctrl+P prints; the window stays with its page.
        std::uint16_t tecla = 'P';
        EXPECT_TRUE(janela.PreviewKey(tecla, plat::ssCtrl));
        impresso = true;
        EXPECT_EQ(relatorio->Modo, 2);
        EXPECT_TRUE(janela.Visible());
        EXPECT_EQ(Status(janela), "Página 2 de 3");
        janela.CloseBox();
    }});
    reports::VisualizarRelatorio(*relatorio);

    EXPECT_TRUE(impresso);
    EXPECT_EQ(piloto.JanelasVistas(), 1);
    EXPECT_EQ(reports::RepVisualizar, nullptr);
    EXPECT_FALSE(relatorio->QRPrinter().PreviewAttached());
    EXPECT_EQ(relatorio->Execucoes, 2);  // the preview and the print
    const std::vector<std::string> folhas = reporttest::PdfPages(Pdf());
    ASSERT_EQ(folhas.size(), 3u);
    for (const std::string& folha : folhas)
        for (const char* texto : {"TORVANE", "Relação de Estações", "DPX/OVR"})
            EXPECT_NE(folha.find(texto), std::string::npos) << texto;
    EXPECT_NE(folhas[0].find(Codigo(1) + "  "), std::string::npos);
    EXPECT_NE(folhas[2].find(Codigo(kEstacoes)), std::string::npos);
    EXPECT_NE(folhas[2].find("Posto 120"), std::string::npos);
    EXPECT_EQ(folhas[0].find(Codigo(kEstacoes)), std::string::npos);
}

TEST_F(RepDadosTest, EscLeavesThePreviewAsFecharDoesWhereverTheKeyboardIs)
{
    // Qt's own key event, as the window system hands it to the widget with the focus.
    auto esc = [](QWidget* alvo) {
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(alvo, &aperta);
        QApplication::sendEvent(alvo, &solta);
    };
    struct Caso {
        const char* onde;
        std::function<QWidget*(TRepVisualizar&)> alvo;
    };
    const Caso casos[] = {{"the page", [](TRepVisualizar& j) { return j.qrpPag->Widget(); }},
                          {"the window", [](TRepVisualizar& j) { return j.Widget(); }},
                          {"the tool bar", [](TRepVisualizar& j) { return j.tlbBarraFerramentas->Widget(); }}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.onde);
        bool fechou = false;
        reportstest::PilotoVisualizacao piloto({[&](TRepVisualizar& janela) {
            QPointer<QWidget> janelaQt = janela.Widget();
            esc(c.alvo(janela));
            QApplication::processEvents();
            QApplication::processEvents();
            fechou = janelaQt.isNull() || !janelaQt->isVisible();
        }});
        const int antes = relatorio->Execucoes;
        reports::VisualizarRelatorio(*relatorio);
        EXPECT_TRUE(fechou) << "Esc closed the window at once";
        EXPECT_EQ(piloto.JanelasVistas(), 1);
        EXPECT_EQ(relatorio->Execucoes, antes + 1) << "closed, not printed nor set up again";
        EXPECT_EQ(reports::RepVisualizar, nullptr);
    }
}

TEST_F(RepDadosTest, ThePrinterSetUpRebuildsTheReportInANewWindowWithTheChoices)
{
    prompter.Answer(Preencher("2", 1, "2", "3")).Answer(plat::ClickButton("OK"));
    int passagens = 0;
    reportstest::PilotoVisualizacao piloto({
        [&](TRepVisualizar& janela) {
            EXPECT_EQ(janela.qrpPag->PageImage().width() < janela.qrpPag->PageImage().height(), true);
            janela.tbConfigurarImpressao->Click();
            EXPECT_TRUE(janela.Reconfigurar());
        },
        [&](TRepVisualizar& janela) {
            // The new run follows the orientation just chosen.
            EXPECT_EQ(relatorio->Page().Orientation, plat::poLandscape);
            EXPECT_GT(janela.qrpPag->PageImage().width(), janela.qrpPag->PageImage().height());
            EXPECT_FALSE(janela.Reconfigurar());
            EXPECT_EQ(Status(janela), "Página 1 de " + std::to_string(relatorio->QRPrinter().PageCount()));
            janela.acImprimir->Execute();
            janela.acFechar->Execute();
        },
    });
    reports::VisualizarRelatorio(*relatorio, [&] { ++passagens; });

    EXPECT_EQ(passagens, 2);
    EXPECT_EQ(piloto.PassosRestantes(), 0);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].caption, "Configurar impressão");
    EXPECT_EQ(plat::Printer().Orientation(), plat::poLandscape);
    EXPECT_EQ(relatorio->PrinterSettings().Copies, 2);

    // Pages 2 and 3 of the landscape run, twice.
    const int paginas = relatorio->QRPrinter().PageCount();
    ASSERT_GE(paginas, 4);
    const std::vector<std::string> folhas = reporttest::PdfPages(Pdf());
    ASSERT_EQ(folhas.size(), 4u);
    const std::vector<std::vector<std::string>> textos = reporttest::PageTexts(relatorio->QRPrinter());
    auto primeiroCodigo = [](const std::vector<std::string>& pagina) {
        for (const std::string& t : pagina)
            if (t.size() == 5 && t[0] == '0')
                return t;
        return std::string();
    };
    for (int folha = 0; folha < 4; ++folha) {
        const std::string esperado = primeiroCodigo(textos[static_cast<std::size_t>(1 + folha % 2)]);
        ASSERT_FALSE(esperado.empty());
        EXPECT_NE(folhas[static_cast<std::size_t>(folha)].find(esperado), std::string::npos) << "folha " << folha;
    }
    EXPECT_EQ(folhas[0].find(Codigo(1) + "  "), std::string::npos);
    const QImage papel = reporttest::PdfPageImage(Pdf(), 1, pasta);
    ASSERT_FALSE(papel.isNull());
    EXPECT_GT(papel.width(), papel.height());
}

TEST_F(RepDadosTest, CancellingTheSetUpStillRebuildsTheReportAsItWas)
{
    prompter.Answer(plat::ClickButton("Cancelar"));
    reportstest::PilotoVisualizacao piloto({
        [&](TRepVisualizar& janela) { janela.acConfigurarImpressao->Execute(); },
        [&](TRepVisualizar& janela) { janela.CloseBox(); },
    });
    reports::VisualizarRelatorio(*relatorio);

    EXPECT_EQ(piloto.JanelasVistas(), 2);
    EXPECT_EQ(relatorio->Execucoes, 2);
    EXPECT_EQ(relatorio->Page().Orientation, plat::poPortrait);
    EXPECT_EQ(relatorio->PrinterSettings().Copies, 1);
    EXPECT_EQ(reports::RepVisualizar, nullptr);
}

TEST_F(RepDadosTest, TheSetUpDialogKeepsItsEntriesUntilTheyAreValid)
{
    struct Caso {
        std::string copias, de, ate;
    };
    for (const Caso& caso : {Caso{"0", "", ""}, Caso{"", "", ""}, Caso{"2x", "", ""}, Caso{"1", "3", "2"},
                             Caso{"1", "-1", ""}, Caso{"1", "", "0"}}) {
        prompter.Answer(Preencher(caso.copias, 1, caso.de, caso.ate))
            .Answer(plat::ClickButton("OK"))
            .Answer(plat::ClickButton("OK"))
            .Answer(plat::ClickButton("Cancelar"));
        EXPECT_FALSE(relatorio->PrinterSetup()) << caso.copias << " " << caso.de << "-" << caso.ate;
        // The dialog, then its warning over it; the dialog was still open to be cancelled.
        ASSERT_GE(prompter.Shown().size(), 2u);
        const plat::ShownForm& dialogo = prompter.Shown()[prompter.Shown().size() - 2];
        const plat::ShownForm& aviso = prompter.Shown().back();
        EXPECT_EQ(dialogo.caption, "Configurar impressão");
        EXPECT_EQ(dialogo.result, plat::mrCancel);
        EXPECT_EQ(aviso.caption, "Configurar impressão");
        EXPECT_EQ(aviso.Text().rfind("Informe ", 0), 0u) << aviso.Text();
        EXPECT_EQ(prompter.PendingAnswers(), 0);
    }
    EXPECT_EQ(relatorio->Page().Orientation, plat::poPortrait);
    EXPECT_EQ(plat::Printer().Orientation(), plat::poPortrait);

    // Blank pages mean the whole report; the dialog starts from the report's settings.
    prompter.Answer(Preencher(" 3 ", 0, "", "")).Answer(plat::ClickButton("OK"));
    EXPECT_TRUE(relatorio->PrinterSetup());
    EXPECT_EQ(relatorio->PrinterSettings().Copies, 3);
    EXPECT_EQ(relatorio->PrinterSettings().FirstPage, 0);
    EXPECT_EQ(relatorio->PrinterSettings().LastPage, 0);
    prompter.OnShown([](plat::TForm& form) {
        EXPECT_EQ(dynamic_cast<plat::TQRPrinterSetupDialog&>(form).Copies->Text(), "3");
    });
    prompter.Answer(plat::ClickButton("Cancelar"));
    EXPECT_FALSE(relatorio->PrinterSetup());
}
