// The reports of an analysis, asked for from the results window after a demo
// analysis and printed to PDF: the texts read back with pdftotext (titles, station
// block, dates, counters, processing types, the support columns shown and hidden,
// the 31 day lines of the daily report with a month skipped), each report's first
// page rendered for a person with its colours checked, the bold total of a
// corrected month measured on the rendered page, and the results window and the
// monthly chart window taking no commands and refusing to close while a preview
// they asked for is open.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>

#include <climits>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PilotoVisualizacao.h"
#include "ReportTestSupport.h"
#include "app/analysis/daily/DiarioRel.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "engine/base/Funcoes.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "platform/chart/Chart.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/report/QRPrinter.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "reports/RelatoriosResultado.h"
#include "reports/tables/RpDados.h"
#include "reports/charts/RpGrafico.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/ContaPixels.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

bool Tem(const std::string& folha, const std::string& texto) { return folha.find(texto) != std::string::npos; }

int Ocorrencias(const std::string& folha, const std::string& texto)
{
    int n = 0;
    for (std::size_t p = folha.find(texto); p != std::string::npos; p = folha.find(texto, p + 1))
        ++n;
    return n;
}

// The numbers that begin the lines of a page.
std::set<int> InicioDasLinhas(const std::string& folha)
{
    std::set<int> numeros;
    static const std::regex linha(R"((^|\n)[ \t]*(\d{1,2})(?=[ \t]|\n|$))");
    for (auto it = std::sregex_iterator(folha.begin(), folha.end(), linha); it != std::sregex_iterator(); ++it)
        numeros.insert(std::stoi((*it)[2]));
    return numeros;
}

// Dark pixels of a box of a page: a bold text puts more ink in the same box.
int Tinta(const QImage& pagina, const QRect& caixa)
{
    int n = 0;
    for (int y = std::max(0, caixa.top()); y <= std::min(pagina.height() - 1, caixa.bottom()); ++y)
        for (int x = std::max(0, caixa.left()); x <= std::min(pagina.width() - 1, caixa.right()); ++x)
            n += qGray(pagina.pixel(x, y)) < 128;
    return n;
}

class RepAnaliseTest : public ResultadoAnaliseTest {
protected:
    explicit RepAnaliseTest(const std::string& perfil = "small") : ResultadoAnaliseTest(perfil)
    {
        RegistrarRelatoriosResultado(reports::RelatoriosResultado());
    }
    ~RepAnaliseTest() override
    {
        RegistrarRelatoriosResultado({});
        RegistrarRelatorioGraficoEstacoes(nullptr);
        RegistrarGraficoEstacoes(nullptr);
    }

    // One preview: inspecionar looks at it, then its "Imprimir" prints into pdf (the
    // file the printer dialog would name) and its "Fechar" closes it.
    reportstest::PassoVisualizacao ImprimeEFecha(const std::string& pdf,
                                                 std::function<void(reports::TRepVisualizar&)> inspecionar = {})
    {
        return [this, pdf, inspecionar](reports::TRepVisualizar& janela) {
            if (inspecionar)
                inspecionar(janela);
            janela.Relatorio->PrinterSettings().OutputFileName = pdf;
            ClicaNaJanela(*janela.tbImprimir);
            ClicaNaJanela(*janela.tbFechar);
        };
    }

    // The request, with one preview printed to nome.pdf; the text of its pages.
    std::vector<std::string> Imprime(const std::string& nome, const std::function<void()>& pedido,
                                     std::function<void(reports::TRepVisualizar&)> inspecionar = {})
    {
        {
            reportstest::PilotoVisualizacao piloto({ImprimeEFecha(saida.File(nome + ".pdf"), std::move(inspecionar))});
            pedido();
            EXPECT_EQ(piloto.JanelasVistas(), 1) << nome;
        }
        return Paginas(nome);
    }

    // The text of nome.pdf's pages, the ligatures pdftotext makes read as letters.
    std::vector<std::string> Paginas(const std::string& nome)
    {
        std::vector<std::string> folhas = reporttest::PdfPages(saida.File(nome + ".pdf"));
        for (std::string& folha : folhas)
            folha = std::regex_replace(folha, std::regex("\xEF\xAC\x81"), "fi");
        return folhas;
    }

    // A page of nome.pdf; the first is kept in screenshots/ for a person.
    QImage Pagina(const std::string& nome, int numero = 1)
    {
        QImage pagina = reporttest::PdfPageImage(saida.File(nome + ".pdf"), numero, saida);
        EXPECT_FALSE(pagina.isNull()) << nome;
        if (numero == 1) {
            fs::create_directories("screenshots");
            EXPECT_TRUE(pagina.save(QString::fromStdString("screenshots/repanalise-" + nome + ".png")));
        }
        return pagina;
    }

    // The row of Resultado at date (ISO) made as given in the base, as the calculation
    // or an earlier session leaves it, read again by the window, and made current by
    // the analyst's keys.
    void Marca(TfrmResult& r, Analista& a, const std::string& data, const std::string& atribuicoes)
    {
        Valor("UPDATE Resultado SET " + atribuicoes + " WHERE Data = '" + data + "'");
        r.adoqResultado->Requery();
        ASSERT_TRUE(a.VaiParaData(data)) << data;
    }

    // A button of a modal window, clicked once the window shows.
    void ClicaNaJanela(plat::TWinControl& botao)
    {
        botao.ParentForm()->Widget()->show();
        plat::DispatchPendingMessages();
        relogio.Advance(1000);
        plat::InputSimulator(&relogio).Click(&botao, botao.Width() / 2, botao.Height() / 2);
        plat::DispatchPendingMessages();
    }

    // The station block every analysis report carries.
    static void BlocoDaEstacao(const std::string& folha, const TfrmMain& j, bool entidade = true)
    {
        for (const std::string& texto :
             {"Análise: " + j.lblNome->Caption(), "Código: " + j.lblCodigo->Caption(), "SB: " + j.SubBacia,
              "Local...:" + j.lblMunicipio->Caption(), "Altitude: " + j.Altitude,
              "Latitude: " + j.lblLatitude->Caption(), "Longitude: " + j.lblLongitude->Caption()})
            EXPECT_TRUE(Tem(folha, texto)) << texto << "\n" << folha;
        EXPECT_EQ(Tem(folha, "Entidade: " + j.lblEntResp->Caption()), entidade) << folha;
    }

    // The month chooser as a person works it: each month (in list order) reached in
    // its list by the arrow keys and checked by Space, then "Relatório..." clicked.
    void EscolheMeses(plat::TForm& f, std::initializer_list<const char*> meses)
    {
        auto& escolha = dynamic_cast<TfrmDiarioRel&>(f);
        escolha.Widget()->show();
        plat::DispatchPendingMessages();
        plat::InputSimulator entrada(&relogio);
        plat::TCheckListBox& lista = *escolha.clbMeses;
        entrada.Focus(&lista);
        entrada.PressKey(&lista, plat::VK_HOME);
        for (const char* mes : meses) {
            const int alvo = lista.Items().IndexOf(mes);
            ASSERT_GE(alvo, 0) << mes;
            for (int guarda = 0; guarda < 200 && lista.ItemIndex() < alvo; ++guarda)
                entrada.PressKey(&lista, plat::VK_DOWN);
            entrada.PressKey(&lista, plat::VK_SPACE);
            ASSERT_TRUE(lista.Checked(alvo)) << mes;
        }
        relogio.Advance(1000);
        entrada.Click(escolha.btnRelatResult, escolha.btnRelatResult->Width() / 2, escolha.btnRelatResult->Height() / 2);
    }

    // The month's second correction typed over and its row kept by Space, the daily
    // values not reconciled (the question a month asks answered No); false when no
    // key reaches the row.
    bool MantemComValor(Analista& a, const std::string& data, const std::string& valor, bool perguntaDiarios = true)
    {
        if (!a.CorrigeLinha(data, valor))
            return false;
        a.VaiParaColuna(TfrmResult::colGravar);
        if (perguntaDiarios)
            prompter.Answer(plat::ClickButton("Não"));
        a.Espaco();
        return true;
    }

    reporttest::TTempFolder saida;
};

// Text typed into a standard widget (an edit, a spin box) as the window system hands
// it the keys: all selected, deleted, then each character.
void DigitaQt(plat::TWinControl& controle, const std::string& texto)
{
    QWidget& w = *controle.Widget();
    const auto tecla = [&w](int codigo, Qt::KeyboardModifiers mods, const QString& t = {}) {
        QKeyEvent baixa(QEvent::KeyPress, codigo, mods, t);
        QCoreApplication::sendEvent(&w, &baixa);
        QKeyEvent alta(QEvent::KeyRelease, codigo, mods, t);
        QCoreApplication::sendEvent(&w, &alta);
    };
    w.setFocus();
    tecla(Qt::Key_A, Qt::ControlModifier);
    tecla(Qt::Key_Delete, Qt::NoModifier);
    for (const QChar c : QString::fromStdString(texto))
        tecla(static_cast<int>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::processEvents();
}

int Azuis(const QImage& img) { return testsupport::Conta(img, img.rect(), 0, 0, 255); }
int Vermelhos(const QImage& img) { return testsupport::Conta(img, img.rect(), 255, 0, 0); }

// Identification and statistics ---------------------------------------------------------------

TEST_F(RepAnaliseTest, IdentificationAndStatisticsPrintTheStationsInTheirColoursWithThePeriodAndTheParameters)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            const std::vector<std::string> ident =
                Imprime("identificacao", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Identificação das Estações")); });
            ASSERT_EQ(ident.size(), 1u);
            const std::string& folha = ident[0];
            BlocoDaEstacao(folha, j, false);
            for (const std::string& texto :
                 {std::string("Relatório de Identificação das Estações"), std::string("Apoios"),
                  std::string("Nome da Estação"), std::string("Distância"), std::string("Dados:"),
                  engine::FormatarMesAno(j.DataInicial), engine::FormatarMesAno(j.DataFinal),
                  "Período de estudo: " + engine::FormatarMesAno(r.PrimeiraData), engine::FormatarMesAno(r.UltimaData),
                  std::string("Tipo de dado:"), std::string("Chuvas Mensais")})
                EXPECT_TRUE(Tem(folha, texto)) << texto << "\n" << folha;
            // Every station of the analysis with the months of its first and last rows.
            const std::string estacoes = Valor("SELECT group_concat(Codigo || ' ' || strftime('%m/%Y', DadosInicio) || "
                                               "' ' || strftime('%m/%Y', DadosFim), '|') FROM TempIdentificacao");
            std::vector<std::string> linhas;
            std::istringstream lista(estacoes);
            for (std::string l; std::getline(lista, l, '|');)
                linhas.push_back(l);
            ASSERT_EQ(static_cast<int>(linhas.size()), j.Apoios->Count() + 1);
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                std::istringstream partes(linhas[i]);
                std::string codigo, inicio, fim;
                partes >> codigo >> inicio >> fim;
                const std::regex linha(codigo + R"( .*)" + inicio + R"(\s+a\s+)" + fim);
                EXPECT_TRUE(std::regex_search(folha, linha)) << linhas[i] << "\n" << folha;
            }
            // Altitude and latitude stand apart: no number runs into the (southern) latitude beside it.
            const std::regex colados(R"(\d-\d+,\d{4})");
            EXPECT_FALSE(std::regex_search(folha, colados)) << folha;
            // Nor does the longitude run into the entity after it ("-47,8587CEMIG").
            const std::regex entidadeColada(R"(\d,\d{4}[A-Z])");
            EXPECT_FALSE(std::regex_search(folha, entidadeColada)) << folha;
            const QImage pagina = Pagina("identificacao");
            EXPECT_GT(Azuis(pagina), 10) << "the station under analysis in blue";
            EXPECT_GT(Vermelhos(pagina), 10) << "the tested supports in red";

            // The statistics, run a second time after the printer set-up.
            a.Aba(*r.tsDadosEstatisticos);
            const std::string pdf = saida.File("estatisticos.pdf");
            {
                reportstest::PilotoVisualizacao piloto({[](reports::TRepVisualizar& janela) {
                                                             janela.SetReconfigurar(true);
                                                             janela.CloseBox();
                                                         },
                                                         ImprimeEFecha(pdf)});
                a.Clica(*r.btnRelatorio);
                EXPECT_EQ(piloto.JanelasVistas(), 2);
            }
            const std::vector<std::string> est = Paginas("estatisticos");
            ASSERT_GE(est.size(), 1u);
            std::string todas;
            for (const std::string& f : est)
                todas += f;
            const std::string analisada =
                "Estação Analisada: " + j.lblCodigo->Caption() + " - " + j.lblNome->Caption();
            EXPECT_EQ(Ocorrencias(todas, analisada), 1) << todas;
            for (const std::string& texto :
                 {std::string("Dados Estatísticos"), std::string("Tipo de Processamento: Mensal -> Média de Longo Período"),
                  "G1: " + j.G1->Text(), "G2: " + j.G2->Text(), "G5: " + j.G5->Text(), std::string("Período Estudo:"),
                  std::string("RxS0"), std::string("RxS2"), std::string("F4"), std::string("Dsv. Pd."),
                  std::string("1a Correção"), std::string("2a Correção"),
                  std::string("Relatório de Identificação das Estações"), std::string("Chuvas Mensais")})
                EXPECT_TRUE(Tem(todas, texto)) << texto << "\n" << todas;
            // The small table: the station's maximum as the statistics page shows it.
            EXPECT_TRUE(Tem(todas, Valor("SELECT replace(printf('%.1f', Maximo), '.', ',') FROM Correl WHERE "
                                         "CAST(EstacaoCodigo AS INTEGER) = 194802")));
            EXPECT_GT(Azuis(Pagina("estatisticos")), 10);
            EXPECT_FALSE(std::regex_search(todas, std::regex(R"(\d-\d+,\d{4})"))) << "altitude against latitude\n" << todas;
            EXPECT_FALSE(std::regex_search(todas, entidadeColada)) << "longitude against entity\n" << todas;

            // Without the corrections' rows, their lines of the small table keep the headings' texts.
            Valor("DELETE FROM Correl WHERE EstacaoCodigo LIKE '%Corre%'");
            r.adoqCorrel->Requery();
            const std::vector<std::string> semCorrecoes = Imprime("sem-correcoes", [&] { a.Clica(*r.btnRelatorio); });
            ASSERT_FALSE(semCorrecoes.empty());
            EXPECT_FALSE(Tem(semCorrecoes[0], "Correção")) << semCorrecoes[0];
            const std::regex padrao(R"(Estação\s+Máxima\s+Média\s+-\s+Dsv\. Pd\.)");
            EXPECT_EQ(std::distance(std::sregex_iterator(semCorrecoes[0].begin(), semCorrecoes[0].end(), padrao),
                                    std::sregex_iterator()),
                      2)
                << semCorrecoes[0];
        });
    });
}

// The statistics of the second correction are those of the series as it stands: after
// the greatest month is lowered (as an edit or a reconciled month leaves it), the
// statistics page and the printed small table give Resultado's maximum and mean, the
// page and the report the same numbers.
TEST_F(RepAnaliseTest, TheStatisticsOfTheSecondCorrectionAreThoseOfTheSeriesAsItStands)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain&j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            const std::string maior = Valor("SELECT Data FROM Resultado ORDER BY Ocorr2 DESC LIMIT 1");
            const std::string calculado = Valor("SELECT printf('%.1f', Maximo) FROM Correl WHERE "
                                                "EstacaoCodigo = '2a Correção'");
            ASSERT_TRUE(a.CorrigeLinha(maior, Valor("SELECT printf('%.1f', Ocorr2 / 2) FROM Resultado WHERE Data = '" +
                                                    maior + "'")));
            const std::string maximo = Valor("SELECT replace(printf('%.1f', max(Ocorr2)), '.', ',') FROM Resultado");
            const std::string media = Valor("SELECT replace(printf('%.1f', avg(Ocorr2)), '.', ',') FROM Resultado");
            ASSERT_NE(plat::StringReplaceAll(calculado, ".", ","), maximo) << "the edit lowered the maximum";

            // The statistics page.
            a.Aba(*r.tsDadosEstatisticos);
            ASSERT_TRUE(r.adoqCorrel->Locate("EstacaoCodigo", plat::Variant(std::string("2a Correção"))));
            EXPECT_EQ(r.adoqCorrel->FieldByName("Maximo")->DisplayText(), maximo);
            EXPECT_EQ(r.adoqCorrel->FieldByName("Media")->DisplayText(), media);

            // Its report, asked for from the menu and from the page ("Relatório..." leaves
            // the menu the page's own entries).
            for (const bool menu : {true, false}) {
                const std::vector<std::string> est = Imprime(menu ? "est-menu" : "est-pagina", [&] {
                    if (menu)
                        ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Dados Estatísticos"));
                    else
                        a.Clica(*r.btnRelatorio);
                });
                ASSERT_FALSE(est.empty());
                EXPECT_TRUE(std::regex_search(est[0], std::regex("2a Correção\\s+" + maximo + "\\s+" + media + "\\s")))
                    << maximo << " " << media << "\n" << est[0];
            }
        });
    });
}

// A report read from the results window leaves the analyst's row current: the daily
// page and the daily report's month chooser come up on that month, not on the last
// one a report read.
TEST_F(RepAnaliseTest, AfterAReportTheAnalystsRowIsStillCurrentForTheDailyPageAndTheMonthChooser)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                struct Pedido {
                    const char* nome;
                    const char* entrada;
                };
                const Pedido pedidos[] = {
                    {"series", "Séries Analisadas"},
                    {"memoria", "Memória de Cálculo"},
                    {"estatisticos", "Dados Estatísticos"},
                    {"identificacao", "Identificação das Estações"},
                };
                for (const Pedido& p : pedidos) {
                    SCOPED_TRACE(p.nome);
                    a.Aba(*r.tsCorrecao);
                    Marca(r, a, "1990-05-01", "Gravar = 1, A2 = '*'");
                    Imprime(std::string("linha-") + p.nome, [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, p.entrada)); });
                    EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1990-05-01");
                    EXPECT_EQ(r.edtData->Text(), "05/1990");
                    a.Aba(*r.tsDadosDiarios);
                    ASSERT_TRUE(r.adoqDadosDiarios->Active());
                    ASSERT_FALSE(r.adoqDadosDiarios->IsEmpty());
                    EXPECT_EQ(plat::DateToIso(r.adoqDadosDiarios->FieldByName("Data")->AsDateTime()), "1990-05-01")
                        << "the daily page shows the analyst's month";
                }
                // The month chooser of the daily report, asked for after a report.
                a.Aba(*r.tsCorrecao);
                ASSERT_TRUE(a.VaiParaData("1990-05-01"));
                Imprime("linha-series-2", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Séries Analisadas")); });
                int mesIni = -1, anoIni = -1;
                prompter.Answer([&](plat::TForm& f) {
                    auto& escolha = dynamic_cast<TfrmDiarioRel&>(f);
                    mesIni = escolha.MesIni->ItemIndex();
                    anoIni = escolha.AnoIni->Value();
                    ClicaNaJanela(*escolha.btnCancelar);
                });
                ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Dados Diários"));
                EXPECT_EQ(mesIni, 4) << "May";
                EXPECT_EQ(anoIni, 1990);
                prompter.Answer(plat::ClickButton("Não"));
            },
            {});
    });
}

TEST_F(RepAnaliseTest, EachProcessingTypeNamesItselfAndDatesItsRowsAsTheReportsSay)
{
    struct Caso {
        int tipo;
        const char* tipoDeDado;
        const char* processamento;
        const char* analise;
        const char* periodo;
        const char* primeiraData;
    };
    const Caso casos[] = {
        {engine::tcMensalMediasMensais, "Chuvas Mensais", "Tipo de Processamento: Mensal -> Média Mensal",
         "Mensal -> Média Mensal", "01/1989 - 12/2000", "Jan/1989"},
        {engine::tcAnual, "Chuvas Anuais", "Tipo de Processamento: Anual", "Anual", "1989 - 2000", "1989"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Analisa(c.tipo, [&](TfrmMain& j) {
            Calcula(j, [&](TfrmResult& r) {
                Analista a(r, &relogio);
                const std::string primeira = Valor("SELECT min(Data) FROM Resultado");
                Valor("UPDATE Resultado SET Gravar = 0");
                Marca(r, a, primeira, "Gravar = 1");
                const auto menu = [&](const char* entrada) { ASSERT_TRUE(a.Menu(*r.btnRelatorio, entrada)); };
                const std::vector<std::string> ident = Imprime("ident-" + std::to_string(c.tipo),
                                                               [&] { menu("Identificação das Estações"); });
                ASSERT_FALSE(ident.empty());
                EXPECT_TRUE(Tem(ident[0], c.tipoDeDado)) << ident[0];
                const std::vector<std::string> est = Imprime("est-" + std::to_string(c.tipo),
                                                             [&] { menu("Dados Estatísticos"); });
                ASSERT_FALSE(est.empty());
                EXPECT_TRUE(Tem(est[0], c.processamento)) << est[0];
                if (c.tipo == engine::tcMensalMediasMensais) {
                    EXPECT_TRUE(Tem(est[0], r.lblDadosEst->Caption())) << est[0];
                }
                const std::vector<std::string> memoria = Imprime("memoria-" + std::to_string(c.tipo),
                                                                 [&] { menu("Memória de Cálculo"); });
                ASSERT_EQ(memoria.size(), 1u);
                for (const char* texto : {c.analise, c.periodo})
                    EXPECT_TRUE(Tem(memoria[0], texto)) << texto << "\n" << memoria[0];
                EXPECT_TRUE(std::regex_search(memoria[0], std::regex(std::string("\n\\s*") + c.primeiraData + "\\s")))
                    << memoria[0];
                const std::vector<std::string> series = Imprime("series-" + std::to_string(c.tipo),
                                                                [&] { menu("Séries Analisadas"); });
                ASSERT_FALSE(series.empty());
                EXPECT_TRUE(Tem(series[0], c.processamento)) << series[0];
            });
        });
    }
}

// Where a text's ink begins and ends on its line: its advance placed in its box as aligned.
std::pair<double, double> TintaDoTexto(const plat::TQRPageItem& item)
{
    const double largura = QFontMetricsF(item.font).horizontalAdvance(item.text);
    const double esquerda = item.alignment & Qt::AlignRight ? item.rect.right() - largura : item.rect.left();
    return {esquerda, esquerda + largura};
}

// The identification table in both reports that print it: each entity's acronym
// begins a blank's width and more after the longitude before it, so the two never
// read as one word ("-47,8587CEMIG").
TEST_F(RepAnaliseTest, TheEntityStandsApartFromTheLongitudeInTheIdentificationTable)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            for (const char* relatorio : {"Identificação das Estações", "Dados Estatísticos"}) {
                SCOPED_TRACE(relatorio);
                std::vector<plat::TQRPageItem> itens;
                Imprime("colunas", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, relatorio)); },
                        [&](reports::TRepVisualizar& janela) {
                            const plat::TQRPrinter& paginas = janela.Relatorio->QRPrinter();
                            for (int p = 1; p <= paginas.PageCount(); ++p)
                                for (const plat::TQRPageItem& item : paginas.Page(p).items)
                                    if (item.kind == plat::TQRPageItem::Kind::Text)
                                        itens.push_back(item);
                        });
                const std::regex longitude(R"(-\d+,\d{4})");
                const std::regex sigla(R"([A-Z][A-Z-]+)");
                int medidas = 0;
                for (const plat::TQRPageItem& entidade : itens) {
                    if (!std::regex_match(entidade.text.toStdString(), sigla))
                        continue;
                    for (const plat::TQRPageItem& antes : itens) {
                        if (std::abs(antes.rect.top() - entidade.rect.top()) > 1 ||
                            !std::regex_match(antes.text.toStdString(), longitude) ||
                            TintaDoTexto(antes).first >= TintaDoTexto(entidade).first)
                            continue;
                        ++medidas;
                        EXPECT_GE(TintaDoTexto(entidade).first - TintaDoTexto(antes).second,
                                  QFontMetricsF(entidade.font).horizontalAdvance(' '))
                            << antes.text.toStdString() << " " << entidade.text.toStdString();
                    }
                }
                EXPECT_GE(medidas, j.Apoios->Count() + 1) << "every station's longitude and entity";
            }
        });
    });
}

// The identification report dates the calculation the results window shows: a period
// typed into the set-up window afterwards, whose "&Calcular" was refused, is not the
// period of those results.
TEST_F(RepAnaliseTest, TheIdentificationReportDatesTheCalculationTheResultsShowNotAPeriodTypedSince)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {});
        DigitaQt(*j.AnoIni, "1991");
        DigitaQt(*j.AnoFim, "1995");
        DigitaQt(*j.MinPerCent, "150");
        Mensagens();
        Pressiona(*j.btnCalcular);
        ASSERT_EQ(Mensagens().size(), 1u) << "the limit refused";
        Reabre(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            const std::vector<std::string> ident =
                Imprime("ident-periodo", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Identificação das Estações")); });
            ASSERT_EQ(ident.size(), 1u);
            EXPECT_TRUE(std::regex_search(ident[0], std::regex(R"(Dados:\s+01/1989\s+a\s+12/2000)"))) << ident[0];
            EXPECT_FALSE(Tem(ident[0], "1995")) << ident[0];
            const std::vector<std::string> est = Imprime("est-periodo", [&] {
                ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Dados Estatísticos"));
            });
            std::string todas;
            for (const std::string& f : est)
                todas += f;
            EXPECT_TRUE(std::regex_search(todas, std::regex(R"(Dados:\s+01/1989\s+a\s+12/2000)"))) << todas;
        });
    });
}

// Analysed series and calculation memory ---------------------------------------------------------

TEST_F(RepAnaliseTest, SeriesAndMemoryPrintTheMarksTheKeptDatesAndTheCountersWithTheYearsBothEndsIncluded)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            Valor("UPDATE Resultado SET Gravar = 0, A2 = ' ' WHERE A2 IS NULL OR A2 <> '*'");
            Valor("UPDATE Resultado SET Gravar = 0");
            // Rows as the calculation and an earlier session leave them: a doubtful month,
            // and a gap the analysis filled (a raw total, or its absence, comes only from
            // the base).
            Linha(r, "1990-03-01", "A2 = 'd', Gravar = 1, Observd = 50, Ocorr2 = 61.25");
            Linha(r, "1990-05-01", "A2 = '*', Gravar = 1, Observd = NULL, Ocorr2 = 77.7");
            Linha(r, "1990-04-01", "A2 = ' ', Gravar = 0");

            // Page 0: the panel with the two reports.
            a.Aba(*r.tsCorrecao);
            a.Clica(*r.btnRelatorio);
            EXPECT_TRUE(r.pnlRelat2->Visible());
            EXPECT_FALSE(r.pnlRelat->Visible());
            // The button under the mouse is highlighted and its neighbour reset; a move over
            // the window or the grid hides the panel.
            a.Passa(*r.pnlSeries, 4, 4);
            EXPECT_EQ(r.pnlSeries->Color(), plat::clHighlight);
            EXPECT_EQ(r.pnlSeries->Font().Color(), plat::clHighlightText);
            a.Passa(*r.pnlMemoria, 4, 4);
            EXPECT_EQ(r.pnlMemoria->Color(), plat::clHighlight);
            EXPECT_EQ(r.pnlSeries->Color(), plat::clBtnFace);
            EXPECT_EQ(r.pnlSeries->Font().Color(), plat::clWindowText);
            a.Passa(*r.dbgResultado, 10, 10);
            EXPECT_FALSE(r.pnlRelat2->Visible());
            a.Clica(*r.btnRelatorio);
            a.Passa(r, 700, 400);
            EXPECT_FALSE(r.pnlRelat2->Visible());
            a.Clica(*r.btnRelatorio);
            EXPECT_TRUE(r.pnlRelat2->Visible());
            EXPECT_FALSE(r.miDadosEst->Visible());
            EXPECT_FALSE(r.miDiario->Visible());
            EXPECT_FALSE(r.miIdentEst->Visible());
            const std::vector<std::string> series = Imprime("series", [&] { a.Clica(*r.pnlSeries, 5, 5); });
            EXPECT_FALSE(r.pnlRelat2->Visible());
            ASSERT_GE(series.size(), 1u);
            const std::string& folha = series[0];
            BlocoDaEstacao(folha, j);
            for (const char* texto :
                 {"Séries Analisadas", "(Chuvas Mensais)", "Tipo de Processamento: Mensal -> Média de Longo Período",
                  "Bruto", "1a. Corr.", "2a. Corr.", "1989/Jan"})
                EXPECT_TRUE(Tem(folha, texto)) << texto << "\n" << folha;
            EXPECT_TRUE(std::regex_search(folha, std::regex(R"(\n\s*Fev\s)"))) << folha;
            std::string todas;
            for (const std::string& f : series)
                todas += f;
            EXPECT_TRUE(std::regex_search(todas, std::regex(R"(\n\s*1990/Jan\s)"))) << "January shows its year";
            EXPECT_TRUE(std::regex_search(todas, std::regex(R"(\n\s*Mar\s+50,0\s.*61,3\s*d\s*X)"))) << todas;
            EXPECT_TRUE(std::regex_search(todas, std::regex(R"(\n\s*Mai\s.*77,7\s*\*\s*X)"))) << todas;
            const int apoios = j.Apoios->Count();
            ASSERT_LT(apoios, 9);
            for (int k = 1; k <= apoios; ++k)
                EXPECT_TRUE(Tem(folha, "Apoio " + std::to_string(k))) << k;
            for (int k = apoios + 1; k <= 9; ++k)
                EXPECT_FALSE(Tem(todas, "Apoio " + std::to_string(k))) << "hidden column " << k;
            for (int i = 0; i < apoios; ++i)
                EXPECT_TRUE(Tem(folha, j.Apoios->Strings(i))) << j.Apoios->Strings(i);
            const QImage pagina = Pagina("series");
            EXPECT_GT(Azuis(pagina), 10) << "the codes of the analysis, and a corrected row in blue";

            // The memory report: only the kept dates; the counters.
            a.Clica(*r.btnRelatorio);
            const std::vector<std::string> memoria = Imprime("memoria", [&] { a.Clica(*r.pnlMemoria, 5, 5); });
            EXPECT_FALSE(r.pnlRelat2->Visible());
            ASSERT_EQ(memoria.size(), 1u);
            const std::string& m = memoria[0];
            for (const std::string& texto : std::vector<std::string>{"Memória de Cálculo", "Estações Utilizadas como Apoios", "Alterações Realizadas", "Valor Original",
                  "Valor Corrigido", "* : Valor Inferido", "D: Valor Duvidoso", "Mensal -> Média de Longo Período",
                  "01/1989 - 12/2000", "5 - " + j.Apoios->Strings(4)})
                EXPECT_TRUE(Tem(m, texto)) << texto << "\n" << m;
            EXPECT_TRUE(Tem(m, "Código: " + j.lblCodigo->Caption()) || Tem(m, j.lblCodigo->Caption()));
            EXPECT_TRUE(std::regex_search(m, std::regex(R"(Anos Analisados:\s*12\b)"))) << m;
            EXPECT_TRUE(std::regex_search(m, std::regex(R"(Preenchimento de Falhas:\s*1\b)"))) << m;
            EXPECT_TRUE(std::regex_search(m, std::regex(R"(Dados Substituídos:\s*1\b)"))) << m;
            EXPECT_TRUE(std::regex_search(m, std::regex(R"(Mar/1990\s+50,0\s+61,3\s+d)"))) << m;
            EXPECT_TRUE(std::regex_search(m, std::regex(R"(Mai/1990\s+77,7\s+\*)"))) << m;
            EXPECT_FALSE(Tem(m, "Abr/1990")) << "a date not kept takes no room";
            EXPECT_EQ(Ocorrencias(m, "/1990"), 2) << m;
            Pagina("memoria");
        });
    });
}

// Daily rainfall ----------------------------------------------------------------------------

TEST_F(RepAnaliseTest, DailyReportPrintsThirtyOneDayLinesPerChosenMonthSkipsAMonthWithoutRowsAndBoldsACorrectedTotal)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            Valor("DELETE FROM ChuvasTemp WHERE Data = '1990-02-01'");
            r.adotChuvasTemp->Close();
            r.adotChuvasTemp->Open();
            Marca(r, a, "1990-01-01", "A2 = '*'");
            a.Aba(*r.tsDadosDiarios);
            a.Clica(*r.btnRelatorio);
            EXPECT_TRUE(r.pnlRelat->Visible());
            EXPECT_EQ(r.pnlButton1->Caption(), "   Dados Diários");
            EXPECT_TRUE(r.miDiario->Visible());
            EXPECT_TRUE(r.miIdentEst->Visible());
            EXPECT_FALSE(r.miDadosEst->Visible());

            // The months chosen in the month chooser, its range preset to the current month.
            const auto escolhe = [&](plat::TForm& f) {
                auto& escolha = dynamic_cast<TfrmDiarioRel&>(f);
                EXPECT_EQ(escolha.MesIni->ItemIndex(), 0);
                EXPECT_EQ(escolha.AnoIni->Value(), 1990);
                EscolheMeses(f, {"01/1990", "02/1990", "03/1990"});
            };
            QRectF caixa;
            bool negrito = false;
            const auto total = [&](reports::TRepVisualizar& janela) {
                const auto& itens = janela.Relatorio->QRPrinter().Page(1).items;
                for (std::size_t i = 0; i + 1 < itens.size(); ++i)
                    if (itens[i].text == "Total")
                        for (std::size_t k = i + 1; k < itens.size(); ++k)
                            if (itens[k].kind == plat::TQRPageItem::Kind::Text) {
                                caixa = itens[k].rect;
                                negrito = itens[k].font.bold();
                                return;
                            }
            };
            prompter.Answer(escolhe);
            const std::vector<std::string> diario = Imprime("diario", [&] { a.Clica(*r.pnlButton1, 5, 5); }, total);
            EXPECT_FALSE(r.pnlRelat->Visible());
            ASSERT_EQ(diario.size(), 2u) << "February has no daily row";
            std::set<int> dias;
            for (int d = 1; d <= 31; ++d)
                dias.insert(d);
            for (const std::string& folha : diario) {
                EXPECT_TRUE(Tem(folha, "Chuvas Diárias"));
                EXPECT_TRUE(Tem(folha, "Análise: " + j.lblNome->Caption())) << folha;
                EXPECT_TRUE(Tem(folha, "Total"));
                const std::set<int> inicio = InicioDasLinhas(folha);
                EXPECT_TRUE(std::includes(inicio.begin(), inicio.end(), dias.begin(), dias.end())) << folha;
                for (int k = 1; k <= j.Apoios->Count(); ++k)
                    EXPECT_TRUE(Tem(folha, "Apoio " + std::to_string(k)));
                for (int k = j.Apoios->Count() + 1; k <= 9; ++k)
                    EXPECT_FALSE(Tem(folha, "Apoio " + std::to_string(k))) << "hidden column " << k;
            }
            EXPECT_TRUE(Tem(diario[0], "1990/Jan"));
            EXPECT_TRUE(Tem(diario[1], "1990/Mar"));
            EXPECT_FALSE(Tem(diario[0] + diario[1], "1990/Fev"));
            // The station's total of January, as ChuvasTemp holds it, and a day's value.
            const std::string totalJan = Valor("SELECT replace(printf('%.1f', Total), '.', ',') FROM ChuvasTemp WHERE "
                                               "EstacaoCodigo = 194802 AND Data = '1990-01-01'");
            EXPECT_TRUE(std::regex_search(diario[0], std::regex("Total\\s+" + totalJan + "\\s"))) << diario[0];
            EXPECT_TRUE(negrito) << "a corrected month's total is bold";
            ASSERT_FALSE(caixa.isEmpty());
            const QImage comMarca = Pagina("diario");

            // The same month without a mark: the same total, lighter.
            a.Aba(*r.tsCorrecao);
            Marca(r, a, "1990-01-01", "A2 = ' '");
            prompter.Answer(escolhe);
            Imprime("diario-sem-marca", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Dados Diários")); }, total);
            EXPECT_FALSE(negrito);
            const QImage semMarca = Pagina("diario-sem-marca");
            const QRect area = caixa.toAlignedRect().adjusted(-2, -2, 2, 2);
            const int forte = Tinta(comMarca, area);
            const int fraco = Tinta(semMarca, area);
            EXPECT_GT(fraco, 0) << "the total is printed";
            EXPECT_GT(forte, fraco + fraco / 5) << "bold ink " << forte << " against " << fraco;

            // A cancelled chooser asks for nothing.
            prompter.Answer([this](plat::TForm& f) { ClicaNaJanela(*dynamic_cast<TfrmDiarioRel&>(f).btnCancelar); });
            {
                reportstest::PilotoVisualizacao nenhum({});
                ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Dados Diários"));
                EXPECT_EQ(nenhum.JanelasVistas(), 0);
            }
            prompter.Answer(plat::ClickButton("Não"));
        },
        {});
    });
}

// A corrected month prints what the write-back writes: its total, and its days only when
// reconciled to it. January 1990 typed 3 below its raw total, kept and saved, never
// reconciled: no day of the station is printed under its total; March, as the base
// holds it, prints its days.
TEST_F(RepAnaliseTest, DailyReportPrintsACorrectedMonthWithoutTheDaysThatNoLongerMakeItsTotal)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                a.Clica(*r.btnDesmarcarTodas);
                const std::string janeiro =
                    Valor("SELECT printf('%.1f', Observd - 3) FROM Resultado WHERE Data = '1990-01-01'");
                ASSERT_TRUE(MantemComValor(a, "1990-01-01", janeiro));
                ASSERT_EQ(Valor("SELECT printf('%.1f', Ocorr2) || '/' || Gravar FROM Resultado WHERE Data = '1990-01-01'"),
                          janeiro + "/1");
                prompter.Answer(plat::ClickButton("Sim"));
                prompter.Answer(plat::ClickButton("OK"));
                a.Clica(*r.btnSalvarCorrecoes);
                ASSERT_NE(Valor("SELECT count(*) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '1990-03-01' "
                                "AND Chuva01 + Chuva02 + Chuva03 + Chuva04 + Chuva05 >= 0"),
                          "0");
                a.Aba(*r.tsDadosDiarios);
                a.Clica(*r.btnRelatorio);
                ASSERT_TRUE(r.pnlRelat->Visible());
                prompter.Answer([&](plat::TForm& f) { EscolheMeses(f, {"01/1990", "03/1990"}); });
                // The station's column: its code, heading and total, and the days printed.
                std::vector<int> dias;
                Imprime("diario-corrigido", [&] { a.Clica(*r.pnlButton1, 5, 5); },
                        [&](reports::TRepVisualizar& janela) {
                            for (int p = 1; p <= 2; ++p) {
                                // The station's column stands under its code.
                                const auto& itens = janela.Relatorio->QRPrinter().Page(p).items;
                                double esquerda = -1;
                                for (const plat::TQRPageItem& item : itens)
                                    if (item.text.toStdString() == j.lblCodigo->Caption())
                                        esquerda = item.rect.left();
                                EXPECT_GE(esquerda, 0);
                                int n = 0;
                                for (const plat::TQRPageItem& item : itens)
                                    if (item.kind == plat::TQRPageItem::Kind::Text &&
                                        std::abs(item.rect.left() - esquerda) < 0.5 &&
                                        std::regex_match(item.text.toStdString(), std::regex(R"(\d+,\d)")))
                                        ++n;
                                dias.push_back(n);
                            }
                        });
                ASSERT_EQ(dias.size(), 2u);
                // January: only its total; March: its days and its total.
                EXPECT_EQ(dias[0], 1);
                EXPECT_GT(dias[1], 1);
                prompter.Answer(plat::ClickButton("Não"));
            },
            {});
    });
}

// "Séries Analisadas" prints the widest totals the analysis accepts whole, bold as a
// corrected one prints, and the first date with its year, for a month and a year: the
// widest a person may type, 10000 mm for a month and 25000 mm for a year.
TEST_F(RepAnaliseTest, SeriesReportPrintsTheWidestAcceptedTotalsAndTheFirstDateWhole)
{
    for (const int tipo : {engine::tcMensalLongoPeriodo, engine::tcAnual}) {
        SCOPED_TRACE(tipo);
        const std::string maior = tipo == engine::tcAnual ? "25000" : "10000";
        Analisa(tipo, [&](TfrmMain& j) {
            Calcula(j, [&](TfrmResult& r) {
                Analista a(r, &relogio);
                a.Clica(*r.btnDesmarcarTodas);
                // The raw total, the first correction, the support's total and the marks
                // of a suggested correction are the calculation's, from the base: their
                // columns take no key, and no month or year of the demo is this wide, so
                // the first row is made so where the calculation writes it.
                const std::string primeira = Valor("SELECT min(Data) FROM Resultado");
                Marca(r, a, primeira, "Observd = " + maior + ", Ocorr1 = " + maior + ", A1 = '*', A2 = '*', Apoio0 = " + maior);
                // The second correction typed and the row kept by the analyst.
                ASSERT_TRUE(MantemComValor(a, primeira, maior, tipo != engine::tcAnual));
                ASSERT_EQ(Valor("SELECT Ocorr2 || '/' || Gravar FROM Resultado WHERE Data = '" + primeira + "'"),
                          maior + ".0/1");
                std::vector<plat::TQRPageItem> itens;
                a.Clica(*r.btnRelatorio);
                Imprime("series-" + std::to_string(tipo), [&] { a.Clica(*r.pnlSeries, 5, 5); },
                        [&](reports::TRepVisualizar& janela) { itens = janela.Relatorio->QRPrinter().Page(1).items; });
                int largos = 0;
                for (const plat::TQRPageItem& item : itens) {
                    if (item.kind != plat::TQRPageItem::Kind::Text)
                        continue;
                    EXPECT_FALSE(item.elided) << item.text.toStdString();
                    largos += item.text.trimmed().startsWith(QString::fromStdString(maior + ",")) ? 1 : 0;
                }
                EXPECT_GE(largos, 4) << "the observed value, both corrections and the support";
            });
        });
    }
}

// Consisted totals ---------------------------------------------------------------------------

// The ink of a page inside a box, from its leftmost to its rightmost dark pixel.
int LarguraDaTinta(const QImage& pagina, const QRect& caixa)
{
    int esquerda = INT_MAX, direita = -1;
    for (int y = std::max(0, caixa.top()); y <= std::min(pagina.height() - 1, caixa.bottom()); ++y)
        for (int x = std::max(0, caixa.left()); x <= std::min(pagina.width() - 1, caixa.right()); ++x)
            if (qGray(pagina.pixel(x, y)) < 160) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
            }
    return direita < 0 ? 0 : direita - esquerda + 1;
}

TEST_F(RepAnaliseTest, ConsistedTotalsPrintEveryYearOfTheGridAndTheMeansLineWithEveryDigit)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            // A month of more than a thousand millimetres, typed and kept, and its year's total.
            ASSERT_TRUE(MantemComValor(a, "1990-12-01", "1057.7"));
            ASSERT_EQ(Valor("SELECT Ocorr2 || A2 || Gravar FROM Resultado WHERE Data = '1990-12-01'"), "1057.7*1");
            a.Aba(*r.tsDadosConsistidos);
            std::vector<plat::TQRPageItem> itens;
            const std::vector<std::string> consistido =
                Imprime("consistido", [&] { a.Clica(*r.btnRelatorio); },
                        [&](reports::TRepVisualizar& janela) { itens = janela.Relatorio->QRPrinter().Page(1).items; });
            ASSERT_EQ(consistido.size(), 1u);
            const std::string& folha = consistido[0];
            BlocoDaEstacao(folha, j);
            for (const char* texto : {"Totais Pluviométricos Mensais (em milímetros)", "Ano", "Janeiro",
                                             "Dezembro", "Total Anual", "Média", "1057,7 *"})
                EXPECT_TRUE(Tem(folha, texto)) << texto << "\n" << folha;
            // The report's lines: each year once, in the grid's order, then one means line.
            std::vector<std::string> linhas;
            {
                std::istringstream texto(folha);
                for (std::string l; std::getline(texto, l);) {
                    const std::string t = plat::Trim(l);
                    if (std::regex_match(t, std::regex(R"((19|20)\d\d(\s.*)?)")) || t.rfind("Média", 0) == 0)
                        linhas.push_back(t.substr(0, t.find_first_of(" \t")));
                }
            }
            std::vector<std::string> esperadas;
            for (int linha = 1; linha < r.tsgConsistido->Rows(); ++linha)
                esperadas.push_back(plat::Trim(plat::VarToStr(r.tsgConsistido->Cell(1, linha))));
            esperadas.push_back("Média");
            EXPECT_EQ(linhas, esperadas) << folha;
            EXPECT_EQ(Ocorrencias(folha, "Média"), 1) << folha;
            grid::TtsGrid& g = *r.tsgConsistido;
            ASSERT_EQ(g.Rows(), 13);
            for (int linha = 1; linha <= g.Rows(); ++linha) {
                std::string padrao = plat::VarToStr(g.Cell(1, linha));
                const int ultima = linha < g.Rows() ? 14 : 13;
                for (int c = 2; c <= ultima; ++c) {
                    const std::string celula = plat::Trim(plat::VarToStr(g.Cell(c, linha)));
                    if (!celula.empty())
                        padrao += ".*" + std::regex_replace(celula, std::regex(R"([*.])"), R"(\$&)");
                }
                EXPECT_TRUE(std::regex_search(folha, std::regex(padrao))) << padrao << "\n" << folha;
            }
            // pdftotext reads a glyph its box cuts: the printed page shows whether every
            // heading and value stands whole in its box, all its ink inside.
            const QImage pagina = Pagina("consistido");
            int medidos = 0;
            for (const plat::TQRPageItem& item : itens) {
                if (item.kind != plat::TQRPageItem::Kind::Text || !item.clip || item.text.trimmed().isEmpty())
                    continue;
                ++medidos;
                EXPECT_FALSE(item.elided) << item.text.toStdString();
                const QFontMetricsF fm(item.font);
                const QRect caixa = item.rect.toAlignedRect();
                const int inteira = static_cast<int>(fm.tightBoundingRect(item.text.trimmed()).width());
                EXPECT_GE(LarguraDaTinta(pagina, caixa), inteira - 2) << "\"" << item.text.toStdString() << "\" cut";
            }
            EXPECT_GT(medidos, 12 * 13);
        });
    });
}

// Chart pages ------------------------------------------------------------------------------

TEST_F(RepAnaliseTest, EachChartPageAsksForItsChartReportAndTheAnnualHietogramShowsItsPageAgain)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {});
        TrintaAnos();
        Reabre(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            struct Caso {
                plat::TTabSheet* aba;
                std::string titulo;
                const char* nome;
            };
            // A month with daily rows: the years the copies added have none, and an
            // empty daily chart is not printed.
            ASSERT_TRUE(a.VaiParaData("1990-03-01"));
            a.Aba(*r.tsDadosDiarios);
            const std::vector<Caso> casos = {
                {r.tsGrafDiario, "Dados diários de " + r.edtData->Text(), "grafico-diario"},
                {r.tsDuploAcul, "Curvas Duplo-Acumulativas", "duplo-acumulativas"},
                {r.tsIndicePlu, "Índice Pluviométrico", "indice"},
                {r.tsGrafDadosMensais, "Dados de Chuvas Mensais", "dados-mensais"},
            };
            for (const Caso& c : casos) {
                a.Aba(*c.aba);
                const std::vector<std::string> folhas = Imprime(c.nome, [&] { a.Clica(*r.btnRelatorio); });
                ASSERT_FALSE(folhas.empty()) << c.nome;
                EXPECT_TRUE(Tem(folhas[0], c.titulo)) << c.titulo << "\n" << folhas[0];
                EXPECT_TRUE(Tem(folhas[0], "Análise: " + j.lblNome->Caption())) << folhas[0];
                EXPECT_TRUE(r.Enabled());
            }
            // The hietograms: the annual chart printed from its first page, then back on its second.
            a.Aba(*r.tsHietograma);
            ASSERT_EQ(r.chartHAnual->NumPages(), 3);
            a.Clica(*r.btnPageProx);
            ASSERT_EQ(r.chartHAnual->Page(), 2);
            const std::vector<std::string> folhas = Imprime("hietogramas", [&] { a.Clica(*r.btnRelatorio); });
            ASSERT_EQ(folhas.size(), 4u) << "the monthly hietogram and every page of years";
            EXPECT_TRUE(Tem(folhas[0], "Hietogramas"));
            EXPECT_EQ(r.chartHAnual->Page(), 2) << "the page it showed";
        });
    });
}

// A daily chart with nothing to draw is not printed as an empty frame: the request
// says that the days shown have no data, and a month with data prints as before.
TEST_F(RepAnaliseTest, AnEmptyDailyChartSaysItsDaysHaveNoDataInsteadOfPrintingAnEmptyFrame)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            Valor("DELETE FROM ChuvasTemp WHERE Data = '1990-02-01'");
            ASSERT_TRUE(a.VaiParaData("1990-02-01"));
            a.Aba(*r.tsGrafDiario);
            Mensagens();
            {
                reportstest::PilotoVisualizacao nenhum({});
                a.Clica(*r.btnRelatorio);
                EXPECT_EQ(nenhum.JanelasVistas(), 0) << "no empty chart previewed";
            }
            const auto dois = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
            EXPECT_EQ(Mensagens(), std::vector<std::string>{"Não há dados no período de " + dois(r.spedDiaIni->Value()) +
                                                            "/02/1990 a " + dois(std::min(28, r.spedDiaFim->Value())) +
                                                            "/02/1990."});
            EXPECT_TRUE(r.Enabled());

            a.Aba(*r.tsCorrecao);
            ASSERT_TRUE(a.VaiParaData("1990-03-01"));
            a.Aba(*r.tsGrafDiario);
            const std::vector<std::string> folhas = Imprime("diario-com-dados", [&] { a.Clica(*r.btnRelatorio); });
            ASSERT_FALSE(folhas.empty());
            EXPECT_TRUE(Tem(folhas[0], "Dados diários de 03/1990")) << folhas[0];
            (void)j;
        }, {"OK", "Não"});
    });
}

// Busy while previewing ---------------------------------------------------------------------

TEST_F(RepAnaliseTest, AWindowThatAskedForAReportTakesNoCommandsAndStaysOpenUntilItsPreviewCloses)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            std::size_t mostradas = 0;
            // The station map closes before a report is asked for.
            a.Clica(*r.btnMapa);
            ASSERT_NE(FMapa(), nullptr);
            Imprime("ocupada", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Identificação das Estações")); },
                    [&](reports::TRepVisualizar&) {
                        EXPECT_EQ(FMapa(), nullptr);
                        EXPECT_FALSE(r.Enabled());
                        mostradas = prompter.Shown().size();
                        // "&Fechar", and the window manager's close, which reaches a
                        // window that takes no input.
                        a.Clica(*r.btnFechar);
                        r.Widget()->close();
                        plat::DispatchPendingMessages();
                        EXPECT_TRUE(r.Visible()) << "refused to close";
                        EXPECT_EQ(prompter.Shown().size(), mostradas) << "no closing question asked";
                        // Another report is not asked for meanwhile.
                        a.Menu(*r.btnRelatorio, "Dados Estatísticos");
                        a.Clica(*r.btnRelatorio);
                    });
            EXPECT_TRUE(r.Enabled());
        });
        // The monthly chart window the same way.
        RegistrarRelatorioGraficoEstacoes(reports::VisualizarGraficoEstacoes);
        bool aberto = false;
        prompter.Answer([&](plat::TForm& f) {
            aberto = true;
            auto& g = dynamic_cast<TfrmGrafEstacoes&>(f);
            Imprime("grafico-ocupado", [&] { ClicaNaJanela(*g.btnRelatResult); },
                    [&](reports::TRepVisualizar&) {
                        EXPECT_FALSE(g.Enabled());
                        g.Widget()->close();
                        plat::DispatchPendingMessages();
                        EXPECT_TRUE(g.Visible());
                        ClicaNaJanela(*g.btnRelatResult);
                    });
            EXPECT_TRUE(g.Enabled());
            ClicaNaJanela(*g.btnFechar);
        });
        ClicaNaJanela(*j.btnGrafEstacao);
        EXPECT_TRUE(aberto);
    });
}

TEST_F(RepAnaliseTest, WithNoReportRegisteredARequestDoesNothing)
{
    RegistrarRelatoriosResultado({});
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Analista a(r, &relogio);
            reportstest::PilotoVisualizacao nenhum({});
            a.Aba(*r.tsDadosConsistidos);
            EXPECT_TRUE(a.Menu(*r.btnRelatorio, "Identificação das Estações"));
            EXPECT_TRUE(a.Menu(*r.btnRelatorio, "Dados Diários"));
            a.Clica(*r.btnRelatorio);
            EXPECT_EQ(nenhum.JanelasVistas(), 0);
            EXPECT_TRUE(r.Enabled());
        });
    });
}

// Nine supports, from the full demo's neighbours of the station.
class RepNoveApoiosTest : public RepAnaliseTest {
protected:
    RepNoveApoiosTest() : RepAnaliseTest("full") {}
    static constexpr const char* Vizinhas = "194701,194801,194803,194804,194805,204701,204801,204802,204804,214801";
};

// "Séries Analisadas" with nine supports: every column on the page whole, the ninth's
// heading, code and values too, and the observed total headed by its level, as the
// results window heads it, not by its field's name.
TEST_F(RepNoveApoiosTest, TheSeriesReportPrintsEveryColumnOfNineSupportsWhole)
{
    Analisa(
        engine::tcMensalLongoPeriodo,
        [&](TfrmMain& j) {
            ASSERT_EQ(j.Apoios->Count(), 9);
            Calcula(j, [&](TfrmResult& r) {
                Analista a(r, &relogio);
                std::vector<plat::TQRPageItem> itens;
                double largura = 0;
                const std::vector<std::string> folhas =
                    Imprime("series-nove", [&] { ASSERT_TRUE(a.Menu(*r.btnRelatorio, "Séries Analisadas")); },
                            [&](reports::TRepVisualizar& janela) {
                                itens = janela.Relatorio->QRPrinter().Page(1).items;
                                // The sheet less its right margin of 10 mm.
                                largura = janela.Relatorio->QRPrinter().Page(1).size.width() - 10 * 96 / 25.4;
                            });
                ASSERT_FALSE(folhas.empty());
                const std::string& folha = folhas[0];
                for (int k = 1; k <= 9; ++k)
                    EXPECT_TRUE(Tem(folha, "Apoio " + std::to_string(k))) << k << "\n" << folha;
                EXPECT_TRUE(Tem(folha, j.Apoios->Strings(8))) << folha;
                EXPECT_TRUE(std::regex_search(folha, std::regex(R"(Data\s+Bruto\s+1a\. Corr\.\s+2a\. Corr\.)")))
                    << folha;
                EXPECT_FALSE(Tem(folha, "Observd")) << folha;
                // A January's line ends with the ninth support's total, every digit.
                const std::string condicao = " FROM Resultado WHERE Apoio8 IS NOT NULL AND strftime('%m', Data) = '01' "
                                             "ORDER BY Data LIMIT 1";
                const std::string ano = Valor("SELECT strftime('%Y', Data)" + condicao);
                const std::string ultimo = Valor("SELECT replace(printf('%.1f', Apoio8), '.', ',')" + condicao);
                ASSERT_FALSE(ultimo.empty());
                std::string todas;
                for (const std::string& f : folhas)
                    todas += f;
                EXPECT_TRUE(std::regex_search(todas, std::regex("\n\\s*" + ano + "/Jan [^\n]*\\s" + ultimo + "\n")))
                    << ano << " " << ultimo << "\n" << todas;
                ASSERT_GT(largura, 0);
                for (const plat::TQRPageItem& item : itens) {
                    if (item.kind != plat::TQRPageItem::Kind::Text)
                        continue;
                    EXPECT_FALSE(item.elided) << item.text.toStdString();
                    const double tinta = QFontMetricsF(item.font).horizontalAdvance(item.text);
                    const double direita =
                        item.alignment & Qt::AlignRight ? item.rect.right() : item.rect.left() + tinta;
                    EXPECT_LE(direita, largura + 0.5) << item.text.toStdString();
                }
            });
        },
        Vizinhas);
}

}  // namespace
}  // namespace app::test
