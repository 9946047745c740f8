// Every text of every window and every report read whole. The windows: each window
// of an analysis (the set-up window, every page of the results window, the daily
// editor, the month chooser, the monthly chart window, the station map, the
// preview and its printer set-up, a message) measured with the font each control
// draws in, its box and the box holding it. The reports: every report of an
// analysis generated, and every text drawn on its pages measured with its font
// against its box: none cut and none over another. Then the same reports for a
// station whose name and municipality fill the station table's fifty characters:
// long texts end in an ellipsis before the next label, and still none overlaps.
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "PilotoVisualizacao.h"
#include "app/analysis/daily/Diario.h"
#include "app/analysis/daily/DiarioRel.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/calculo/TipoCalculo.h"
#include "engine/janelas/UntProgresso.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/report/Printers.h"
#include "platform/report/QRPrinter.h"
#include "platform/report/QRPrinterSetupDialog.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "reports/RelatoriosResultado.h"
#include "reports/tables/RpInicial.h"
#include "reports/tables/RpDados.h"
#include "reports/charts/RpGrafico.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/TextosCortados.h"
#include "tests/app/TextosDosGraficos.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

// Page texts -------------------------------------------------------------------------------

// Where a drawn text puts its ink: its advance placed in its box as aligned, its
// font's line height from the top; a text kept to its box stops at the box.
QRectF Tinta(const plat::TQRPageItem& item)
{
    const QFontMetricsF fm(item.font);
    const double largura = fm.horizontalAdvance(item.text);
    double x = item.rect.left();
    if (item.alignment & Qt::AlignRight)
        x = item.rect.right() - largura;
    else if (item.alignment & Qt::AlignHCenter)
        x = item.rect.center().x() - largura / 2;
    QRectF tinta(x, item.rect.top(), largura, fm.ascent() + fm.descent());
    return item.clip ? tinta.intersected(item.rect) : tinta;
}

// The texts of a report's pages a person cannot read whole, that print over
// another or touch it (less than a pixel and a half apart on the same line), and the
// rules that start at the left margin across most of the page but stop short of the
// right one. An ellipsis counts as cut unless podeCortar allows the text it cut.
std::vector<std::string> Problemas(const plat::TQRPrinter& paginas,
                                   const std::function<bool(const std::string&)>& podeCortar)
{
    std::vector<std::string> problemas;
    const double margem = 10 * 96 / 25.4;
    for (int p = 1; p <= paginas.PageCount(); ++p) {
        const plat::TQRPageContent& pagina = paginas.Page(p);
        const double direita = pagina.size.width() - margem;
        std::vector<const plat::TQRPageItem*> textos;
        for (const plat::TQRPageItem& item : pagina.items)
            if (item.kind == plat::TQRPageItem::Kind::Text && !item.text.trimmed().isEmpty())
                textos.push_back(&item);
        const std::string onde = "page " + std::to_string(p) + ": ";
        for (const plat::TQRPageItem& item : pagina.items) {
            const QRectF& r = item.rect;
            const bool horizontal = item.kind == plat::TQRPageItem::Kind::Line && std::abs(r.top() - r.bottom()) < 0.5;
            if (horizontal && std::abs(std::min(r.left(), r.right()) - margem) < 1 &&
                std::abs(r.width()) > (direita - margem) / 2 && std::max(r.left(), r.right()) < direita - 1)
                problemas.push_back(onde + "a rule at " + std::to_string(static_cast<int>(r.top())) + " stops at " +
                                    std::to_string(static_cast<int>(std::max(r.left(), r.right()))) + " of " +
                                    std::to_string(static_cast<int>(direita)));
        }
        for (const plat::TQRPageItem* item : textos) {
            const double precisa = QFontMetricsF(item->font).horizontalAdvance(item->text);
            if (item->elided && !podeCortar(item->text.toStdString()))
                problemas.push_back(onde + "\"" + item->text.toStdString() + "\" cut with an ellipsis at " +
                                    std::to_string(static_cast<int>(item->rect.left())) + "," +
                                    std::to_string(static_cast<int>(item->rect.top())) + " in a box of " +
                                    std::to_string(static_cast<int>(item->rect.width())));
            if (item->clip && precisa > item->rect.width() + 0.5)
                problemas.push_back(onde + "\"" + item->text.toStdString() + "\" needs " + std::to_string(precisa) +
                                    ", has " + std::to_string(item->rect.width()));
            const QRectF tinta = Tinta(*item);
            if (tinta.left() < margem - 0.5 || tinta.right() > direita + 0.5)
                problemas.push_back(onde + "\"" + item->text.toStdString() + "\" past the page's margin");
        }
        for (std::size_t i = 0; i < textos.size(); ++i)
            for (std::size_t k = i + 1; k < textos.size(); ++k) {
                const QRectF a = Tinta(*textos[i]);
                const QRectF b = Tinta(*textos[k]);
                const double altura = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                const double folga = std::max(a.left(), b.left()) - std::min(a.right(), b.right());
                if (altura > 0.5 && folga < 1.5)
                    problemas.push_back(onde + "\"" + textos[i]->text.toStdString() + "\" " +
                                        (folga < 0 ? "over" : "touching") + " \"" + textos[k]->text.toStdString() +
                                        "\"");
            }
    }
    return problemas;
}

std::vector<std::string> Problemas(const plat::TQRPrinter& paginas, bool reticencias)
{
    return Problemas(paginas, [reticencias](const std::string&) { return reticencias; });
}

// The fixture ------------------------------------------------------------------------------

class CaptionsTest : public ResultadoAnaliseTest {
protected:
    CaptionsTest()
    {
        RegistrarRelatoriosResultado(reports::RelatoriosResultado());
        RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
    }
    ~CaptionsTest() override
    {
        RegistrarRelatoriosResultado({});
        RegistrarRelatorioGraficoEstacoes(nullptr);
        RegistrarGraficoEstacoes(nullptr);
    }

    // The request's report, generated for its preview, measured; name: problem.
    using Cortavel = std::function<bool(const std::string&)>;

    void Mede(const std::string& nome, const std::function<void()>& pedido, const Cortavel& reticencias)
    {
        int paginas = 0;
        reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
            const plat::TQRPrinter& saida = janela.Relatorio->QRPrinter();
            paginas = saida.PageCount();
            for (const std::string& p : Problemas(saida, reticencias))
                problemas.push_back(nome + ": " + p);
            janela.CloseBox();
        }});
        pedido();
        EXPECT_EQ(piloto.JanelasVistas(), 1) << nome;
        EXPECT_GT(paginas, 0) << nome;
        ++medidos;
    }

    static void Pagina(TfrmResult& r, plat::TTabSheet* aba)
    {
        r.pcResultado->SetActivePage(aba);
        r.pcResultadoChange(r.pcResultado);
    }

    // Every report an analysis asks for, from the results window and from the monthly
    // chart window.
    void TodosOsRelatorios(TfrmMain& j, bool reticencias)
    {
        TodosOsRelatorios(j, [reticencias](const std::string&) { return reticencias; }, {});
    }
    // preparar changes the window's tables before the first report.
    void TodosOsRelatorios(TfrmMain& j, const Cortavel& reticencias, const std::function<void(TfrmResult&)>& preparar)
    {
        prompter.Answer([&](plat::TForm& f) {
            auto& g = dynamic_cast<TfrmGrafEstacoes&>(f);
            Mede("monthly chart window", [&] { g.btnRelatResultClick(&g); }, reticencias);
            g.btnFecharClick(&g);
        });
        j.btnGrafEstacaoClick(&j);
        Calcula(j, [&](TfrmResult& r) {
            if (preparar)
                preparar(r);
            r.adoqResultado->Locate("Data", plat::Variant(Mes(1990, 1)));
            Mede("identification", [&] { r.miIdentEstClick(&r); }, reticencias);
            Pagina(r, r.tsDadosEstatisticos);
            Mede("statistics", [&] { r.miDadosEstClick(&r); }, reticencias);
            Mede("series", [&] { r.miSeriesAnalisadasClick(&r); }, reticencias);
            Linha(r, "1990-03-01", "A2 = '*', Gravar = 1, Ocorr2 = 61.25");
            Mede("memory", [&] { r.miMemoriadeCalculoClick(&r); }, reticencias);
            prompter.Answer([](plat::TForm& f) {
                auto& escolha = dynamic_cast<TfrmDiarioRel&>(f);
                escolha.clbMeses->SetChecked(escolha.clbMeses->Items().IndexOf("01/1990"), true);
                escolha.btnRelatResultClick(escolha.btnRelatResult);
            });
            Mede("daily", [&] { r.miDiarioClick(&r); }, reticencias);
            // The consisted totals with a thousand-millimetre month and its year's total.
            Linha(r, "1990-12-01", "Gravar = 1, A2 = '*', Ocorr2 = 1057.7");
            Pagina(r, r.tsDadosConsistidos);
            Mede("consisted totals", [&] { r.btnRelatResultClick(&r); }, reticencias);
            for (plat::TTabSheet* aba :
                 {r.tsGrafDiario, r.tsDuploAcul, r.tsHietograma, r.tsIndicePlu, r.tsGrafDadosMensais}) {
                Pagina(r, aba);
                Mede(aba->Caption(), [&] { r.btnRelatResultClick(&r); }, reticencias);
            }
            // The closing question comes after the questions asked meanwhile.
            prompter.Answer(plat::ClickButton("Não"));
        }, {});
    }

    std::vector<std::string> problemas;
    int medidos = 0;
};

// Windows ----------------------------------------------------------------------------------

TEST_F(CaptionsTest, NoCaptionOfAnyAnalysisWindowIsCutByItsControlOrTheBoxHoldingIt)
{
    std::vector<std::string> cortados;
    std::vector<std::string> vistas;
    const auto mede = [&](const std::string& nome, plat::TForm& janela) {
        janela.Widget()->show();
        QApplication::processEvents();
        vistas.push_back(nome);
        for (const std::string& c : testsupport::TextosCortados(*janela.Widget()))
            cortados.push_back(nome + ": " + c);
    };
    for (const int tipo : {engine::tcMensalLongoPeriodo, engine::tcAnual}) {
        const std::string t = tipo == engine::tcAnual ? " (annual)" : "";
        Analisa(tipo, [&](TfrmMain& j) {
            mede("set-up window" + t, j);
            Calcula(j, [&](TfrmResult& r) {
                // Each page shown in turn, as its controls stand then.
                for (int p = 0; p < r.pcResultado->PageCount(); ++p) {
                    plat::TTabSheet* aba = r.pcResultado->Pages(p);
                    if (!aba->TabVisible())
                        continue;
                    Pagina(r, aba);
                    mede("results window, " + aba->Caption() + t, r);
                }
                if (tipo == engine::tcAnual) {
                    prompter.Answer(plat::ClickButton("Não"));
                    return;
                }
                r.btnMapaClick(&r);
                if (FMapa() != nullptr)
                    mede("station map", *FMapa());
                // The month chooser of the daily report, and the preview with its printer set-up.
                prompter.Answer([&](plat::TForm& f) {
                    mede("month chooser", f);
                    dynamic_cast<TfrmDiarioRel&>(f).btnCancelarClick(nullptr);
                });
                r.miDiarioClick(&r);
                reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& janela) {
                    mede("preview", janela);
                    plat::TQRPrinterSetupDialog configurar(nullptr, plat::TQRPrinterChoice{});
                    mede("printer set-up", configurar);
                    janela.CloseBox();
                }});
                r.miIdentEstClick(&r);
                // The daily editor on a marked month.
                Linha(r, "1990-01-01", "A2 = '*', Gravar = 1");
                Pagina(r, r.tsDadosDiarios);
                prompter.Answer([&](plat::TForm& f) {
                    mede("daily editor", f);
                    dynamic_cast<TfrmDiario&>(f).btnCancelarClick(nullptr);
                });
                r.btnAlterarDadosDiariosClick(&r);
                prompter.Answer(plat::ClickButton("Não"));
            }, {});
            if (tipo == engine::tcAnual)
                return;
            prompter.Answer([&](plat::TForm& f) {
                mede("monthly chart window", f);
                dynamic_cast<TfrmGrafEstacoes&>(f).btnFecharClick(&f);
            });
            j.btnGrafEstacaoClick(&j);
        });
    }
    // The engine's message window, with every button and a long text, in both languages.
    for (const std::string idioma : {"Português", "Espanhol"}) {
        const std::unique_ptr<engine::TMessageForm> mensagem = engine::CriarDialogoMensagem(
            "Não foi possível abrir o banco de dados escolhido, pois o arquivo está em uso por outro programa "
            "ou não é um banco de dados. Deseja escolher outro arquivo e tentar novamente?",
            engine::tmConfirmacao,
            {engine::bmSim, engine::bmNao, engine::bmOK, engine::bmCancelar, engine::bmAbortar, engine::bmRepetir,
             engine::bmIgnorar, engine::bmTodos, engine::bmNaoParaTodos, engine::bmSimParaTodos, engine::bmAjuda},
            idioma);
        mede("message (" + idioma + ")", *mensagem);
    }
    // The progress windows: the caption is the window manager's, in a bold font with
    // the frame's buttons beside it.
    for (const std::string legenda :
         {"Exportando dados...", "Importando Dados de Chuva do Servidor Corporativo, por favor aguarde..."}) {
        engine::TFrmProgresso progresso(nullptr);
        progresso.Mostra(legenda);
        mede("progress: " + legenda, progresso);
        QFont negrito = progresso.Widget()->font();
        negrito.setBold(true);
        const int precisa = QFontMetrics(negrito).horizontalAdvance(QString::fromStdString(legenda)) + 100;
        if (progresso.Width() < precisa)
            cortados.push_back("progress: \"" + legenda + "\" needs " + std::to_string(precisa) + ", has " +
                               std::to_string(progresso.Width()));
        progresso.Fecha();
    }
    EXPECT_EQ(cortados, std::vector<std::string>{});
    EXPECT_GE(vistas.size(), 24u);
    for (const std::string& v : vistas)
        std::cout << "measured: " << v << "\n";
}

// Charts -----------------------------------------------------------------------------------

// Every chart of an analysis at the windows' own sizes, in the states that fill it
// most: every station drawn, both modes of the monthly chart window, both kinds of
// processing. None of its titles, axis labels and legend entries is cut short,
// stands outside its chart, lies over another or under a control beside the chart.
TEST_F(CaptionsTest, NoCaptionOfAnyChartIsCutLeavesItsChartOrLiesOverAnother)
{
    std::vector<std::string> problemas;
    std::vector<std::string> vistos;
    const auto mede = [&](const std::string& nome, plat::TForm& janela) {
        janela.Widget()->show();
        QApplication::processEvents();
        vistos.push_back(nome);
        for (const std::string& p : testsupport::TextosCortadosNosGraficos(*janela.Widget()))
            problemas.push_back(nome + ": " + p);
    };
    struct Caso {
        const char* nome;
        plat::TTabSheet* TfrmResult::*aba;
        plat::TButton* TfrmResult::*todas;  // the button that draws every station, if any
    };
    const Caso paginas[] = {{"daily chart", &TfrmResult::tsGrafDiario, &TfrmResult::btnTodasGrafD},
                            {"double-mass curves", &TfrmResult::tsDuploAcul, nullptr},
                            {"hietograms", &TfrmResult::tsHietograma, nullptr},
                            {"pluviometric index", &TfrmResult::tsIndicePlu, nullptr},
                            {"monthly data chart", &TfrmResult::tsGrafDadosMensais, &TfrmResult::btnMarcarGrafDados}};
    for (const int tipo : {engine::tcMensalLongoPeriodo, engine::tcAnual}) {
        const std::string t = tipo == engine::tcAnual ? " (annual)" : "";
        Analisa(tipo, [&](TfrmMain& j) {
            Calcula(j, [&](TfrmResult& r) {
                for (const Caso& c : paginas) {
                    plat::TTabSheet* aba = r.*c.aba;
                    if (!aba->TabVisible())
                        continue;
                    Pagina(r, aba);
                    mede(std::string(c.nome) + t, r);
                    if (c.todas != nullptr) {
                        (r.*c.todas)->Click();
                        mede(std::string(c.nome) + ", every station" + t, r);
                    }
                }
                prompter.Answer(plat::ClickButton("Não"));
            }, {});
            if (tipo == engine::tcAnual)
                return;
            prompter.Answer([&](plat::TForm& f) {
                auto& g = dynamic_cast<TfrmGrafEstacoes&>(f);
                mede("monthly chart window", g);
                g.btnMarcarTodas->Click();
                mede("monthly chart window, every station", g);
                g.cbVisualizarDados->SetChecked(true);
                mede("monthly chart window, monthly totals of every station", g);
                g.btnFecharClick(&g);
            });
            j.btnGrafEstacaoClick(&j);
        });
    }
    EXPECT_EQ(problemas, std::vector<std::string>{});
    EXPECT_GE(vistos.size(), 10u);
    for (const std::string& v : vistos)
        std::cout << "measured: " << v << "\n";
}

// Reports ----------------------------------------------------------------------------------

TEST_F(CaptionsTest, NoLabelOfAnyReportIsCutOrPrintsOverAnother)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) { TodosOsRelatorios(j, false); });
    EXPECT_EQ(medidos, 12);
    EXPECT_EQ(problemas, std::vector<std::string>{});
}

TEST_F(CaptionsTest, WithAFiftyCharacterNameAndMunicipalityNoTwoLabelsOfAnyReportOverlap)
{
    // The station table's widest texts: fifty capitals each.
    const std::string nome = "ESTACAO EXPERIMENTAL DO MUNDO NOVO DE MINAS WWWWWW";
    const std::string municipio = "SAO SEBASTIAO DO PARAISO DE MINAS GERAIS MMMMMMMMM";
    ASSERT_EQ(nome.size(), 50u);
    ASSERT_EQ(municipio.size(), 50u);
    Sqlite(Banco(), "UPDATE Estacao SET Nome = '" + nome + "'");
    Sqlite(Banco(), "UPDATE Municipio SET Nome = '" + municipio + "'");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        ASSERT_EQ(j.lblNome->Caption(), nome);
        ASSERT_EQ(j.lblMunicipio->Caption(), municipio);
        TodosOsRelatorios(j, true);
    });
    EXPECT_EQ(medidos, 12);
    EXPECT_EQ(problemas, std::vector<std::string>{});
}

// Every report with the widest values its columns hold: four digits and a decimal
// in every value (a negative one every other month), the station table's fifty
// characters in every name and municipality, an agency's acronym as the entity,
// printed in portrait and in landscape. No two texts touch or overlap, no text is
// cut but a name or a municipality (with an ellipsis before the next label), and
// every rule across the page reaches its right margin.
TEST_F(CaptionsTest, WithTheWidestValuesNoTextOfAnyReportTouchesAnotherOrIsCutInEitherOrientation)
{
    const std::string nome = "ESTACAO EXPERIMENTAL DO MUNDO NOVO DE MINAS WWWWWW";
    const std::string municipio = "SAO SEBASTIAO DO PARAISO DE MINAS GERAIS MMMMMMMMM";
    Sqlite(Banco(), "UPDATE Estacao SET Nome = '" + nome + "'");
    Sqlite(Banco(), "UPDATE Municipio SET Nome = '" + municipio + "'");
    Sqlite(Banco(), "UPDATE Entidade SET Sigla = 'CODEVASF'");
    // Only the free texts of fifty characters may end in an ellipsis.
    const auto podeCortar = [&](const std::string& texto) {
        return texto.find(nome.substr(0, 12)) != std::string::npos ||
               texto.find(municipio.substr(0, 12)) != std::string::npos;
    };
    const auto maiores = [&](TfrmResult& r) {
        const std::string valor = "(CASE WHEN CAST(strftime('%m', Data) AS INTEGER) % 2 = 0 THEN 9999.9 ELSE -999.9 END)";
        std::string colunas = "Observd = " + valor + ", Ocorr1 = " + valor + ", Ocorr2 = " + valor +
                              ", A1 = '*', A2 = '*', Gravar = 1";
        for (int k = 0; k < 9; ++k)
            if (Valor("SELECT count(*) FROM pragma_table_info('Resultado') WHERE name = 'Apoio" + std::to_string(k) +
                      "'") == "1")
                colunas += ", Apoio" + std::to_string(k) + " = " + valor;
        Valor("UPDATE Resultado SET " + colunas);
        Valor("UPDATE Correl SET Maximo = 9999.9, Media = 9999.9, NDC = 999, DesvPadrao = 9999.9, R0 = -0.99, "
              "R1 = -0.99, R2 = -0.99, F1 = 99.99, F3 = 99.99, F2 = 99.99, F4 = 99.99");
        Valor("UPDATE TempIdentificacao SET Distancia = 9999.9, Altitude = 9999.9, Latitude = -33.9999, "
              "Longitude = -73.9999, SB = 99");
        std::string dias = "Total = 9999.9";
        for (int d = 1; d <= 31; ++d)
            dias += std::string(", Chuva") + (d < 10 ? "0" : "") + std::to_string(d) + " = 999.9";
        Valor("UPDATE ChuvasTemp SET " + dias);
        for (plat::TDataSet* dados : std::initializer_list<plat::TDataSet*>{r.adoqResultado, r.adoqCorrel,
                                                                            r.adoqDadosEstacoes}) {
            dados->Close();
            dados->Open();
        }
        r.adotChuvasTemp->Close();
        r.adotChuvasTemp->Open();
    };
    std::vector<std::string> vistos;
    for (const plat::TPrinterOrientation orientacao : {plat::poPortrait, plat::poLandscape}) {
        const std::string nomeOrientacao = orientacao == plat::poPortrait ? "portrait" : "landscape";
        plat::Printer().SetOrientation(orientacao);
        problemas.clear();
        medidos = 0;
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            ASSERT_EQ(j.lblNome->Caption(), nome);
            TodosOsRelatorios(j, podeCortar, maiores);
        });
        EXPECT_EQ(medidos, 12) << nomeOrientacao;
        for (const std::string& p : problemas)
            vistos.push_back(nomeOrientacao + ", " + p);
    }
    plat::Printer().SetOrientation(plat::poPortrait);
    for (const std::string& v : vistos)
        std::cout << "found: " << v << "\n";
    EXPECT_EQ(vistos, std::vector<std::string>{});
}

// The report of the chosen stations comes from the main window, before any analysis:
// the station the map chose and its candidates, with the demo's texts and then with
// a name, a municipality and candidates' names that fill the station table's fifty
// characters.
class CaptionsEstacoesEscolhidasTest : public JanelaPrincipalTest {
protected:
    CaptionsEstacoesEscolhidasTest() { RegistrarRelatorioInicial(reports::VisualizarRelatorioInicial); }
    ~CaptionsEstacoesEscolhidasTest() override { RegistrarRelatorioInicial(nullptr); }
    std::vector<std::string> Mede(bool reticencias)
    {
        TFPrincipal& janela = Abre();
        ClicaNaEstacao("194802");
        for (const char* codigo : {"204801", "194803", "194701"})
            janela.AdicionaCandidata(codigo, Sqlite(Banco(), std::string("SELECT Nome FROM Estacao WHERE Codigo = ") + codigo));
        std::vector<std::string> problemas;
        reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& v) {
            problemas = Problemas(v.Relatorio->QRPrinter(), reticencias);
            v.CloseBox();
        }});
        janela.btnRelatorioClick(&janela);
        EXPECT_EQ(piloto.JanelasVistas(), 1);
        return problemas;
    }
};

TEST_F(CaptionsEstacoesEscolhidasTest, NoLabelOfTheChosenStationsReportIsCutOrPrintsOverAnother)
{
    EXPECT_EQ(Mede(false), std::vector<std::string>{});
}

TEST_F(CaptionsEstacoesEscolhidasTest, WithFiftyCharacterNamesNoTwoLabelsOverlapOrLeaveThePage)
{
    Sqlite(Banco(), "UPDATE Estacao SET Nome = 'ESTACAO EXPERIMENTAL DO MUNDO NOVO DE MINAS WWWWWW'");
    Sqlite(Banco(), "UPDATE Municipio SET Nome = 'SAO SEBASTIAO DO PARAISO DE MINAS GERAIS MMMMMMMMM'");
    EXPECT_EQ(Mede(true), std::vector<std::string>{});
}

}  // namespace
}  // namespace app::test
