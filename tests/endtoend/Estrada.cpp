// The road, step by step. Every window is reached as the analyst reaches it: the
// main window from the program's start, the connection dialog from its menu, the
// set-up window from "&Calcular", the results window from the set-up window's
// "&Calcular", and so on; the modal ones run through the scripted prompter, whose
// answers are queued just before the control that opens them is used, so each
// window's script runs inside its own modal run.
#include "tests/endtoend/Estrada.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPrinterInfo>

#include <cmath>
#include <cstdio>
#include <set>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/hooks/RegistroRelatorios.h"
#include "app/analysis/hooks/RegistroRelatoriosResultado.h"
#include "app/analysis/results/Result.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/startup/Inicio.h"
#include "app/shell/mainwindow/Principal.h"
#include "tests/reports/PilotoVisualizacao.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/janelas/UntProgresso.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/application/Screen.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/app/PastaDemo.h"
#include "tests/app/PontoDaEstacao.h"
#include "tests/app/RegistroDoPrograma.h"
#include "tests/app/PrimeiroValor.h"
#include "tests/platform/data/OdbcSource.h"

namespace endtoend {

namespace {

const fs::path& PastaDemo() { return testsupport::PastaDemo("full"); }

int contador = 0;

std::string Bytes(const fs::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a command prints, and whether it ended well.
bool Executa(const std::string& comando, std::string& saida)
{
    saida.clear();
    FILE* p = ::popen(comando.c_str(), "r");
    if (p == nullptr)
        return false;
    char bloco[4096];
    std::size_t n = 0;
    while ((n = std::fread(bloco, 1, sizeof bloco, p)) > 0)
        saida.append(bloco, n);
    const int estado = ::pclose(p);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

std::vector<std::string> Linhas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        linhas.push_back(l);
    return linhas;
}

std::vector<std::string> Campos(const std::string& linha, char separador)
{
    std::vector<std::string> campos;
    std::string campo;
    for (char c : linha) {
        if (c == separador) {
            campos.push_back(campo);
            campo.clear();
        } else {
            campo += c;
        }
    }
    campos.push_back(campo);
    return campos;
}

// The point where the main window's map shows a station now.
plat::TPoint PixelDaEstacao(app::TFPrincipal& principal, const std::string& codigo)
{
    const std::optional<QPoint> ponto = testsupport::PontoDaEstacao(principal, codigo);
    EXPECT_TRUE(ponto.has_value()) << codigo;
    return ponto ? plat::Point(ponto->x(), ponto->y()) : plat::Point(0, 0);
}

plat::TControl& Componente(plat::TForm& form, const std::string& nome)
{
    auto* c = dynamic_cast<plat::TControl*>(form.FindComponent(nome));
    if (c == nullptr)
        throw std::runtime_error("no control " + nome + " on " + form.Name());
    return *c;
}

}  // namespace

// Fixture ---------------------------------------------------------------------------------

EstradaTest::EstradaTest()
    : pasta_(fs::temp_directory_path() / ("torvane-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++contador)))
{
    fs::remove_all(pasta_);
    fs::create_directories(pasta_ / "programa");
    fs::copy(PastaDemo(), pasta_ / "programa", fs::copy_options::recursive);
    fs::create_directories(pasta_ / "dados");
    dados_ = pasta_ / "dados" / "Hidro.mdb";
    original_ = pasta_ / "dados" / "Original.mdb";
    fs::copy_file(PastaDemo() / "Vazel.mdb", dados_);
    fs::copy_file(PastaDemo() / "Vazel.mdb", original_);
    saida_ = pasta_ / "saida";
    fs::create_directories(saida_);
    plat::Application().SetTitle("TORVANE");
    plat::Application().SetProgramFolder((pasta_ / "programa").string() + "/");
    plat::Screen().SetFixedSize(1024, 768);
    testsupport::RegistraComoOPrograma();
}

EstradaTest::~EstradaTest()
{
    if (principal_ != nullptr) {
        plat::Application().SetMainForm(nullptr);
        delete principal_;
        principal_ = nullptr;
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    app::RegistrarRelatorioInicial(nullptr);
    app::RegistrarAbreAnalise(nullptr);
    app::RegistrarResultados(nullptr);
    app::RegistrarRelatorioGraficoEstacoes(nullptr);
    app::RegistrarRelatoriosResultado({});
    odbc_.reset();
    plat::ResetFormatSettings();
    plat::Screen().ClearFixedSize();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
}

fs::path EstradaTest::BancoDeTrabalho() const
{
    return variante_ == TVariante::BaseLocal ? pasta_ / "programa" / "Vazel.mdb" : dados_;
}

std::string EstradaTest::Sql(const std::string& sql) const { return testsupport::PrimeiroValor(BancoDeTrabalho(), sql); }

TRetrato EstradaTest::Retrato(const std::vector<fs::path>& arquivos) const
{
    TRetrato r;
    const std::string colunas =
        Sql("SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info('Chuvas')");
    r.chuvas = Sql("SELECT group_concat(linha, char(10)) FROM (SELECT " + colunas +
                   " AS linha FROM Chuvas ORDER BY RegistroID)");
    r.tabelas = Sql("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type IN "
                    "('table', 'view') AND name IN ('Apoios', 'Correl', 'Chuva', 'Resultado', 'ChuvasTemp', "
                    "'TempIdentificacao', 'Pareado', 'Correlacao', 'XPareado') ORDER BY name)");
    if (!r.tabelas.empty() && r.tabelas.find("Resultado") != std::string::npos)
        r.temporarios = Sql("SELECT group_concat(quote(Data) || quote(Ocorr2) || quote(A2) || quote(Gravar), ';') "
                            "FROM (SELECT * FROM Resultado ORDER BY Data)");
    if (r.tabelas.find("ChuvasTemp") != std::string::npos)
        r.temporarios += "|" + Sql("SELECT group_concat(quote(Data) || quote(Total) || quote(TotalStatus) || "
                                   "quote(Chuva01), ';') FROM (SELECT * FROM ChuvasTemp ORDER BY Data)");
    for (const fs::path& a : arquivos)
        r.arquivos[a.string()] = fs::exists(a) ? Bytes(a) : std::string("<nenhum>");
    return r;
}

std::vector<std::string> EstradaTest::Mensagens()
{
    std::vector<std::string> textos;
    // Messages and questions only: the program's own windows are scripted elsewhere.
    for (; lidas_ < prompter.Shown().size(); ++lidas_) {
        const plat::ShownForm& f = prompter.Shown()[lidas_];
        if (f.name.rfind("frm", 0) != 0 && f.name.rfind("Form", 0) != 0)
            textos.push_back(f.Text());
    }
    return textos;
}

void EstradaTest::EsperaMensagem(const std::function<void()>& acao, const std::string& texto)
{
    Mensagens();
    prompter.Answer(plat::ClickButton("OK"));
    acao();
    EXPECT_EQ(Mensagens(), std::vector<std::string>{texto});
}

// The road -------------------------------------------------------------------------------

void EstradaTest::Percorre(TVariante variante)
{
    variante_ = variante;
    if (variante != TVariante::Arquivo && !testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    // Every run names its own source; the driver manager reads its ini folder once
    // per process (the connection dialog lists the sources on every run), so the
    // folder is set before any run asks.
    fonte_ = std::string(variante == TVariante::Odbc ? "TorvaneFimAFimOdbc" : "TorvaneFimAFimLocal") +
             std::to_string(::getpid()) + "x" + std::to_string(contador);
    odbc_ = std::make_unique<testdb::TOdbcSource>(fonte_, dados_);
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "the reports would go to a printer";
    const fs::path pastaAnterior = fs::current_path();
    fs::current_path(saida_);
    struct Volta {
        fs::path pasta;
        ~Volta()
        {
            std::error_code e;
            fs::current_path(pasta, e);
        }
    } volta{pastaAnterior};

    Inicia();
    ASSERT_FALSE(HasFatalFailure());
    Conecta();
    ASSERT_FALSE(HasFatalFailure());
    EscolheEstacao("194802");
    ASSERT_FALSE(HasFatalFailure());
    BuscaPorRaio(150);
    ASSERT_FALSE(HasFatalFailure());
    AdicionaPelaTabela(estacaoDaTabela_);
    ASSERT_FALSE(HasFatalFailure());
    ImprimeRelatorioInicial();
    ASSERT_FALSE(HasFatalFailure());
    bool analisou = false;
    AbreAnalise([&](app::TfrmMain& j) {
        analisou = true;
        Configura(j);
    });
    ASSERT_TRUE(analisou);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Retrato().tabelas, "TempIdentificacao") << "closing the set-up window dropped its working tables";
    ConfereComODriver();
    // The program ends as the analyst ends it.
    Mensagens();
    maos.Clica(*principal_->btnFechar);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(prompter.PendingAnswers(), 0);
}

void EstradaTest::Inicia()
{
    // The program's own start connects to "Vazel.mdb" beside it and asks about the map.
    prompter.Answer(plat::ClickButton("Não"));
    plat::GuardedCall([this] { principal_ = app::IniciaPrograma(); });
    ASSERT_NE(principal_, nullptr);
    const std::vector<std::string> inicio = Mensagens();
    ASSERT_EQ(inicio.size(), 1u);
    EXPECT_EQ(inicio[0], "Utilizar o mapa da estações que corresponde ao banco da dados de chuvas " +
                             (pasta_ / "programa" / "Vazel.mdb").string() + " ?");
    EXPECT_TRUE(principal_->Conectado());
    EXPECT_TRUE(principal_->Visible());
}

void EstradaTest::Conecta()
{
    app::TFPrincipal& p = *principal_;
    bool mostrado = false;
    prompter.Answer([&](plat::TForm& f) {
        auto* d = dynamic_cast<app::TFormConectarBanco*>(&f);
        ASSERT_NE(d, nullptr) << f.Caption();
        mostrado = true;
        if (variante_ == TVariante::Arquivo) {
            EXPECT_FALSE(d->chkFonte->Checked());
            maos.Digita(*d->edtArquivoNome, dados_.string());
        } else {
            maos.Clica(*d->chkFonte);
            ASSERT_TRUE(d->chkFonte->Checked());
            maos.Digita(*d->cbFonteNome, fonte_);
            maos.Escolhe(*d->cbFonteTipo, variante_ == TVariante::Odbc ? "Access" : "SQL Server");
        }
        maos.Clica(*d->btnOk);
    });
    prompter.Answer(plat::ClickButton("Não"));
    Mensagens();
    maos.Menu(*p.MainMenu1, {SemAtalho(p.mnuBancoDados->Caption()), SemAtalho(p.Conectar2->Caption())});
    ASSERT_TRUE(mostrado);
    const std::string nome = variante_ == TVariante::Arquivo ? dados_.string() : fonte_;
    const std::vector<std::string> mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1u) << ::testing::PrintToString(mensagens);
    EXPECT_EQ(mensagens[0], "Utilizar o mapa da estações que corresponde ao banco da dados de chuvas " + nome + " ?");
    EXPECT_TRUE(p.Conectado());
    EXPECT_EQ(p.UsaBaseLocal(), variante_ == TVariante::BaseLocal);
    EXPECT_EQ(p.NivelVisao(), app::nvPais);
}

void EstradaTest::EscolheEstacao(const std::string& codigo)
{
    app::TFPrincipal& p = *principal_;
    // The country, the basin, the sub-basin: each click at the station's point goes down a level.
    for (int nivel = 0; nivel < 3; ++nivel) {
        const plat::TPoint ponto = PixelDaEstacao(p, codigo);
        maos.ClicaEm(*p.Map1, ponto.X, ponto.Y);
        if (nivel < 2) {
            ASSERT_EQ(p.NivelVisao(), nivel + 1) << "click " << nivel;
        }
    }
    ASSERT_EQ(p.DBLookupComboBox1->Text(), codigo);
    EXPECT_GT(p.AnoIni->Value(), 1900) << "the period of the station";
}

void EstradaTest::BuscaPorRaio(int km)
{
    app::TFPrincipal& p = *principal_;
    maos.Digita(*p.SpinEdit1, std::to_string(km));
    ASSERT_EQ(p.SpinEdit1->Value(), km);
    maos.Clica(*p.BSelecionarRaio);
    ASSERT_GE(p.Candidatas().Count(), 9) << "the radius search found the candidates";
    EXPECT_EQ(p.ListBox1->Items().Count(), p.Candidatas().Count());
    // The station of the table page: the nearest with rows that the circle left out.
    std::string lista = "194802";
    for (int i = 0; i < p.Candidatas().Count(); ++i)
        lista += "," + p.Candidatas().Strings(i);
    estacaoDaTabela_ = testsupport::PrimeiroValor(
        dados_, "SELECT e.Codigo FROM Estacao e WHERE e.Codigo NOT IN (" + lista +
                    ") AND EXISTS (SELECT 1 FROM Chuvas c WHERE c.EstacaoCodigo = e.Codigo) "
                    "ORDER BY (e.Latitude - (SELECT Latitude FROM Estacao WHERE Codigo = 194802)) * "
                    "(e.Latitude - (SELECT Latitude FROM Estacao WHERE Codigo = 194802)) + "
                    "(e.Longitude - (SELECT Longitude FROM Estacao WHERE Codigo = 194802)) * "
                    "(e.Longitude - (SELECT Longitude FROM Estacao WHERE Codigo = 194802)) LIMIT 1");
    ASSERT_FALSE(estacaoDaTabela_.empty());
}

void EstradaTest::AdicionaPelaTabela(const std::string& codigo)
{
    app::TFPrincipal& p = *principal_;
    const int antes = p.Candidatas().Count();
    maos.Clica(*p.btTabela);
    ASSERT_EQ(p.Notebook1->ActivePage(), "Tabela");
    maos.Digita(*p.EBusca, codigo);
    maos.Tecla(*p.EBusca, plat::VK_RETURN);
    maos.Clica(*p.SpeedButton2);
    ASSERT_EQ(p.Candidatas().Count(), antes + 1);
    EXPECT_EQ(p.Candidatas().Strings(antes), codigo);
    maos.Clica(*p.btMapa);
    EXPECT_EQ(p.Notebook1->ActivePage(), "Mapa");
}

void EstradaTest::ImprimeSemImpressora(reports::TRepVisualizar& v)
{
    // No printer is installed here: the analyst names the PDF file the pages go to.
    const std::string pdf = (saida_ / (v.Relatorio->Name() + ".pdf")).string();
    prompter.AnswerFile(pdf);
    // Reports of one kind share a name: the analyst replaces the last one.
    if (fs::exists(pdf))
        prompter.Answer(plat::ClickButton("Sim"));
    maos.Clica(*v.tbImprimir);
    ASSERT_FALSE(prompter.FileDialogs().empty());
    EXPECT_EQ(prompter.FileDialogs().back().request.fileName, v.Relatorio->Name() + ".pdf");
    EXPECT_TRUE(fs::exists(pdf)) << pdf;
}

void EstradaTest::ImprimeRelatorioInicial()
{
    reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& v) {
        ImprimeSemImpressora(v);
        maos.Clica(*v.tbFechar);
    }}, 2000);
    maos.Clica(*principal_->btnRelatorio);
    EXPECT_EQ(piloto.JanelasVistas(), 1);
    EXPECT_EQ(piloto.PassosRestantes(), 0);
}

void EstradaTest::AbreAnalise(const std::function<void(app::TfrmMain&)>& acao)
{
    // The program's local copy holds every station's rows; the analyst agrees to lose
    // those the import of a SQL Server source does not bring back.
    const bool perguntaImportacao = variante_ == TVariante::BaseLocal;
    if (perguntaImportacao)
        prompter.Answer(plat::ClickButton("Sim"));
    prompter.Answer([&](plat::TForm& f) {
        auto* j = dynamic_cast<app::TfrmMain*>(&f);
        ASSERT_NE(j, nullptr) << "expected the set-up window, shown: " << plat::DescribeForm(f).Text();
        const std::vector<std::string> perguntas = Mensagens();
        EXPECT_EQ(perguntas.size(), perguntaImportacao ? 1u : 0u);
        if (!perguntas.empty()) {
            EXPECT_EQ(perguntas[0].rfind("A base local \"" + (pasta_ / "programa" / "Vazel.mdb").string() + "\" tem ", 0), 0u)
                << perguntas[0];
        }
        acao(*j);
        if (j->ModalResult() == plat::mrNone) {
            ADD_FAILURE() << "the set-up window was left open";
            j->EndModal(plat::mrCancel);
        }
    });
    Mensagens();
    maos.Clica(*principal_->btnCalcular);
    EXPECT_EQ(app::frmMain(), nullptr) << "the main window freed the set-up window";
}

void EstradaTest::Configura(app::TfrmMain& j)
{
    Mensagens();
    EXPECT_EQ(j.CodigoEstacao, "0194802");
    EXPECT_GE(j.adoqApoios->RecordCount(), 9);
    // "&Calcular" without a support: refused, nothing changes.
    const TRetrato antes = Retrato();
    EsperaMensagem([&] { maos.Clica(*j.btnCalcular); }, "É necessária, no mínimo, uma estação de apoio.");
    EXPECT_EQ(Retrato(), antes);
    EXPECT_EQ(j.lbEstApoio->Items().Count(), 0);
    EXPECT_EQ(j.ModalResult(), plat::mrNone) << "the window stays";

    // The nine best by correlation.
    maos.Clica(*j.btnAddCorrel);
    ASSERT_EQ(j.Apoios->Count(), 9);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(j.Apoios->Strings(k), Sql("SELECT EstacaoCodigo FROM Apoios WHERE R0 IS NOT NULL ORDER BY R0 DESC "
                                            "LIMIT 1 OFFSET " +
                                            std::to_string(k)))
            << k;
    maos.Digita(*j.SpinEdit1, "9");
    ASSERT_EQ(j.SpinEdit1->Value(), 9);

    // A parameter out of range: refused, the edits and the tables as they were.
    const std::string g1 = j.G1->Text();
    maos.Digita(*j.G1, "2,5");
    const TRetrato comApoios = Retrato();
    EsperaMensagem([&] { maos.Clica(*j.btnCalcular); }, "É necessário um valor para G1 entre 1 e 2.");
    EXPECT_EQ(Retrato(), comApoios);
    EXPECT_EQ(j.G1->Text(), "2,5");
    EXPECT_EQ(j.ModalResult(), plat::mrNone) << "the window stays";
    EXPECT_EQ(j.Apoios->Count(), 9);
    EXPECT_FALSE(j.btnResultados->Enabled());
    // A point typed for the comma is told as such.
    maos.Digita(*j.G1, "1.3");
    EsperaMensagem([&] { maos.Clica(*j.btnCalcular); },
                   "É necessário um valor para G1 entre 1 e 2. O separador decimal é a vírgula: 1,3.");
    EXPECT_EQ(j.ModalResult(), plat::mrNone) << "the window stays";
    maos.Digita(*j.G1, g1);

    // The calculation, and the results window it opens.
    bool resultados = false;
    prompter.Answer([&](plat::TForm& f) {
        auto* r = dynamic_cast<app::TfrmResult*>(&f);
        ASSERT_NE(r, nullptr) << "expected the results window, shown: " << plat::DescribeForm(f).Text();
        resultados = true;
        Resultados(j, *r);
        if (r->ModalResult() == plat::mrNone) {
            ADD_FAILURE() << "the results window was left open";
            r->EndModal(plat::mrCancel);
        }
    });
    maos.Clica(*j.btnCalcular);
    ASSERT_TRUE(resultados);
    // The write-back says what it wrote: every month of the period, level 2.
    const std::string gravados =
        Sql("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    EXPECT_NE(gravados, "0");
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Confirmar a gravação da consistência realizada?",
                                                     "Consistência gravada: " + gravados +
                                                         " meses da estação 194802, de " +
                                                         plat::FormatDateTime("mm/yyyy", j.DataInicial) + " a " +
                                                         plat::FormatDateTime("mm/yyyy", j.DataFinal) + "."}));
    EXPECT_TRUE(j.btnResultados->Enabled());
    for (int i = 0; i < j.Apoios->Count(); ++i) {
        apoios_.push_back(j.Apoios->Strings(i).substr(1));
        testados_.push_back(j.Participantes->Strings(i) == "True" ? "1" : "0");
    }
    inicio_ = plat::DateToIso(j.DataInicial);
    fim_ = plat::DateToIso(j.DataFinal);
    maos.Clica(*j.btnFechar);
}

void EstradaTest::Resultados(app::TfrmMain& j, app::TfrmResult& r)
{
    (void)j;
    Mensagens();
    EXPECT_EQ(r.Caption(), "Resultados das correções mensais (médias de longo período). Estação em análise: 0194802 - " +
                               testsupport::PrimeiroValor(dados_, "SELECT Nome FROM Estacao WHERE Codigo = 194802"));
    MarcaESalva(r);
    ASSERT_FALSE(HasFatalFailure());
    Compatibiliza(r);
    ASSERT_FALSE(HasFatalFailure());
    Relatorios(r);
    ASSERT_FALSE(HasFatalFailure());
    Exporta(r);
    ASSERT_FALSE(HasFatalFailure());
    GravaDeVolta(r);
}

void EstradaTest::MarcaESalva(app::TfrmResult& r)
{
    maos.Aba(*r.pcResultado, 0);
    prompter.Answer(plat::ClickButton("Sim"));
    maos.Clica(*r.btnMarcarTodas);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja implementar todas as correções sugeridas pelo programa?"});
    EXPECT_EQ(Sql("SELECT count(*) FROM Resultado WHERE (A1 <> '' OR A2 IN ('*', ' ', 'd')) AND NOT Gravar"), "0");
    ASSERT_NE(Sql("SELECT count(*) FROM Resultado WHERE A2 = '*'"), "0") << "the analysis suggests corrections";
    prompter.Answer(plat::ClickButton("Sim"));
    prompter.Answer(plat::ClickButton("OK"));
    maos.Clica(*r.btnSalvarCorrecoes);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Confirmar a gravação das correções marcadas na tabela?",
                                                     "Correções gravadas com sucesso."}));
    EXPECT_TRUE(r.CorrecoesSalvas);
}

void EstradaTest::VaiParaData(app::TfrmResult& r, const std::string& data)
{
    maos.Aba(*r.pcResultado, 0);
    const int alvo = std::stoi(Sql("SELECT count(*) FROM Resultado WHERE Data < '" + data + "'")) + 1;
    grid::TtsCustomDBGrid& grade = *r.dbgResultado;
    maos.Simulador().Focus(&grade);
    for (int guarda = 0; guarda < 2000 && r.adoqResultado->RecNo() != alvo; ++guarda)
        maos.Tecla(grade, r.adoqResultado->RecNo() < alvo ? plat::VK_DOWN : plat::VK_UP);
    ASSERT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data);
}

void EstradaTest::Compatibiliza(app::TfrmResult& r)
{
    // "&Compatibilizar..." on a month without a suggested correction: refused.
    const std::string semCorrecao =
        Sql("SELECT Data FROM Resultado WHERE A2 IS NULL OR A2 NOT IN ('*', 'd') ORDER BY Data LIMIT 1");
    ASSERT_FALSE(semCorrecao.empty());
    VaiParaData(r, semCorrecao);
    ASSERT_FALSE(HasFatalFailure());
    maos.Aba(*r.pcResultado, 2);
    const TRetrato antes = Retrato();
    EsperaMensagem([&] { maos.Clica(*r.btnAlterarDadosDiarios); }, "Não foi sugerida correção para esta data.");
    EXPECT_EQ(Retrato(), antes);
    EXPECT_EQ(r.pcResultado->ActivePageIndex(), 2);
    EXPECT_EQ(app::frmDiario, nullptr);
    EXPECT_EQ(r.ModalResult(), plat::mrNone) << "the window stays";

    // A corrected month whose days the station measured: one day changed, the total
    // recalculated and taken as the month's new value.
    const std::string mes = Sql(
        "SELECT r.Data FROM Resultado r JOIN ChuvasTemp t ON t.Data = r.Data AND t.EstacaoCodigo = 194802 "
        "WHERE r.A2 = '*' AND t.Chuva05 > 0 ORDER BY r.Data LIMIT 1");
    ASSERT_FALSE(mes.empty()) << "a corrected month with daily values";
    VaiParaData(r, mes);
    ASSERT_FALSE(HasFatalFailure());
    maos.Aba(*r.pcResultado, 2);
    bool editor = false;
    prompter.Answer([&](plat::TForm& f) {
        auto* d = dynamic_cast<app::TfrmDiario*>(&f);
        ASSERT_NE(d, nullptr) << plat::DescribeForm(f).Text();
        editor = true;
        plat::TDBEdit& dia = *d->DBEditDia(5);
        const double antigo = plat::StrToFloat(dia.Text());
        maos.Digita(dia, plat::FormatFloat("0.0", antigo + 12.5));
        maos.Clica(*d->btnRecalcular);
        totalCompatibilizado_ = plat::StrToFloat(d->DBEdit32->Text());
        prompter.Answer(plat::ClickButton("Sim"));
        prompter.Answer(plat::ClickButton("Sim"));
        maos.Clica(*d->btnGravar);
    });
    Mensagens();
    maos.Clica(*r.btnAlterarDadosDiarios);
    ASSERT_TRUE(editor);
    const std::vector<std::string> perguntas = Mensagens();
    ASSERT_EQ(perguntas.size(), 2u) << ::testing::PrintToString(perguntas);
    EXPECT_EQ(perguntas[0], "Não é recomendada a alteração feita para o dia 5. Somente em caso de absoluta certeza "
                            "desta. Deseja confirmar a alteração?");
    EXPECT_EQ(perguntas[1], "O total mensal deve ser lançado como novo valor para a consistência sugerida?");
    mesCompatibilizado_ = mes;
    EXPECT_NEAR(std::stod(Sql("SELECT Total FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '" + mes + "'")),
                totalCompatibilizado_, 1e-6);
    EXPECT_NEAR(std::stod(Sql("SELECT Ocorr2 FROM Resultado WHERE Data = '" + mes + "'")), totalCompatibilizado_, 1e-6);
    EXPECT_EQ(Sql("SELECT compatibilizar FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '" + mes + "'"), "1");
}

void EstradaTest::Relatorios(app::TfrmResult& r)
{
    // Each preview is printed (to PDF, no printer being installed) and closed; the
    // file it wrote is kept under the request's name, as reports may share a title.
    const auto imprime = [&](const std::function<void()>& pedido, const std::string& qual) {
        SCOPED_TRACE(qual);
        std::map<fs::path, fs::file_time_type> antes;
        for (const auto& e : fs::directory_iterator(saida_))
            antes[e.path()] = e.last_write_time();
        reportstest::PilotoVisualizacao piloto({[&](reports::TRepVisualizar& v) {
            ImprimeSemImpressora(v);
            maos.Clica(*v.tbFechar);
        }}, 2000);
        pedido();
        EXPECT_EQ(piloto.JanelasVistas(), 1);
        EXPECT_EQ(reports::RepVisualizar, nullptr);
        std::vector<fs::path> escritos;
        for (const auto& e : fs::directory_iterator(saida_))
            if (e.path().extension() == ".pdf" && (!antes.count(e.path()) || antes[e.path()] != e.last_write_time()))
                escritos.push_back(e.path());
        ASSERT_EQ(escritos.size(), 1u) << "one PDF printed";
        const fs::path guardado = saida_ / "impressos" / (std::to_string(pdfs_.size() + 1) + "-" + qual + ".pdf");
        fs::create_directories(guardado.parent_path());
        fs::copy_file(escritos[0], guardado);
        pdfs_.push_back(guardado.string());
    };
    maos.Aba(*r.pcResultado, 0);
    imprime([&] {
        maos.Clica(*r.btnRelatorio);
        ASSERT_TRUE(r.pnlRelat2->Visible());
        maos.Clica(*r.pnlSeries);
    }, "series");
    imprime([&] {
        maos.Clica(*r.btnRelatorio);
        maos.Clica(*r.pnlMemoria);
    }, "memoria");
    maos.Aba(*r.pcResultado, 1);
    imprime([&] { maos.Clica(*r.btnRelatorio); }, "estatisticos");
    maos.Aba(*r.pcResultado, 2);
    imprime([&] {
        maos.Clica(*r.btnRelatorio);
        ASSERT_TRUE(r.pnlRelat->Visible());
        // The month chooser: the current month taken into the list, then "Relatório...".
        prompter.Answer([&](plat::TForm& f) {
            maos.Clica(Componente(f, "btnAdicionar"));
            maos.Clica(Componente(f, "btnRelatResult"));
        });
        maos.Clica(*r.pnlButton1);
    }, "diario");
    imprime([&] {
        maos.Clica(*r.btnRelatorio);
        maos.Clica(*r.pnlButton2);
    }, "identificacao");
    for (int pagina = 3; pagina <= 8; ++pagina) {
        maos.Aba(*r.pcResultado, pagina);
        imprime([&] { maos.Clica(*r.btnRelatorio); }, "pagina " + std::to_string(pagina));
    }
    maos.Aba(*r.pcResultado, 0);

    // Every printed report holds text: the analysed station's code or the report's title.
    std::map<std::string, std::string> textos;
    for (const std::string& pdf : pdfs_) {
        std::string texto;
        ASSERT_TRUE(Executa("pdftotext -layout '" + pdf + "' - 2>/dev/null", texto)) << pdf;
        EXPECT_FALSE(texto.empty()) << pdf;
        textos[fs::path(pdf).stem().string().substr(fs::path(pdf).stem().string().find('-') + 1)] = texto;
    }
    ConfereValoresImpressos(textos["estatisticos"], textos["pagina 8"]);
}

namespace {

// The numbers of a printed line, in the order printed (a decimal comma).
std::vector<double> Numeros(const std::string& linha)
{
    std::vector<double> numeros;
    const std::regex numero("-?[0-9]+(,[0-9]+)?");
    for (auto it = std::sregex_iterator(linha.begin(), linha.end(), numero); it != std::sregex_iterator(); ++it) {
        std::string texto = it->str();
        std::replace(texto.begin(), texto.end(), ',', '.');
        numeros.push_back(std::stod(texto));
    }
    return numeros;
}

}  // namespace

void EstradaTest::ConfereValoresImpressos(const std::string& estatisticos, const std::string& consistidos)
{
    // The statistics report's first-correction row: the maximum and the mean of the
    // first correction over Resultado, which no mark of the analyst changes.
    const std::vector<std::string> linhas = Linhas(estatisticos);
    const auto linha = std::find_if(linhas.begin(), linhas.end(),
                                    [](const std::string& l) { return l.find("1a Correção") != std::string::npos; });
    ASSERT_NE(linha, linhas.end()) << estatisticos;
    const std::vector<double> valores = Numeros(linha->substr(linha->find("1a Correção") + 13));
    ASSERT_GE(valores.size(), 2u) << *linha;
    EXPECT_NEAR(valores[0], std::stod(Sql("SELECT max(Ocorr1) FROM Resultado")), 0.051) << *linha;
    EXPECT_NEAR(valores[1], std::stod(Sql("SELECT avg(Ocorr1) FROM Resultado")), 0.051) << *linha;

    // The consisted totals: each year's total is the sum of its months as the window
    // keeps them, the second correction where kept (the reconciled month's new total
    // among them) and the observed value elsewhere, marked when a correction is kept.
    const std::string anos = Sql(
        "SELECT group_concat(Ano || '=' || soma || '=' || marcado, ';') FROM (SELECT strftime('%Y', Data) AS Ano, "
        "sum(CASE WHEN Gravar = 1 THEN coalesce(Ocorr2, 0) ELSE coalesce(Observd, 0) END) AS soma, "
        "max(Gravar = 1) AS marcado FROM Resultado GROUP BY 1 ORDER BY 1)");
    int conferidos = 0, marcados = 0;
    for (const std::string& ano : Campos(anos, ';')) {
        const std::vector<std::string> partes = Campos(ano, '=');
        ASSERT_EQ(partes.size(), 3u) << anos;
        const std::vector<std::string> impressas = Linhas(consistidos);
        const auto daqui = std::find_if(impressas.begin(), impressas.end(), [&](const std::string& l) {
            const std::size_t inicio = l.find_first_not_of(' ');
            return inicio != std::string::npos && l.compare(inicio, 4, partes[0]) == 0;
        });
        if (daqui == impressas.end()) {
            ADD_FAILURE() << "no printed line for " << partes[0] << "\n" << consistidos;
            continue;
        }
        const std::vector<double> numeros = Numeros(*daqui);
        ASSERT_GE(numeros.size(), 2u) << *daqui;
        EXPECT_NEAR(numeros.back(), std::stod(partes[1]), 0.051) << *daqui;
        const bool marcado = partes[2] == "1";
        EXPECT_EQ(daqui->find_last_not_of(' ') != std::string::npos && (*daqui)[daqui->find_last_not_of(' ')] == '*',
                  marcado)
            << *daqui;
        marcados += marcado ? 1 : 0;
        ++conferidos;
    }
    EXPECT_EQ(conferidos, std::stoi(Sql("SELECT count(DISTINCT strftime('%Y', Data)) FROM Resultado")));
    EXPECT_GT(marcados, 0);
}

void EstradaTest::Exporta(app::TfrmResult& r)
{
    maos.Aba(*r.pcResultado, 0);
    const int linhas = std::stoi(Sql("SELECT count(*) FROM Resultado"));
    const auto exporta = [&](const std::string& entrada, const fs::path& arquivo, char separador) {
        prompter.AnswerFile(arquivo.string());
        prompter.Answer(plat::ClickButton("OK"));
        Mensagens();
        maos.ClicaDireito(*r.dbgResultado, 60, 40);
        ASSERT_TRUE(maos.EntradaDoPopup(entrada)) << entrada;
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Arquivo \"" + arquivo.string() + "\" criado com sucesso."});
        const std::vector<std::string> texto = Linhas(Bytes(arquivo));
        ASSERT_EQ(static_cast<int>(texto.size()), linhas + 1) << arquivo;
        const std::vector<std::string> cabecalho = Campos(texto[0], separador);
        ASSERT_EQ(cabecalho.size(), 5u + 9u) << texto[0];
        EXPECT_EQ(cabecalho[0], "Mes");
        EXPECT_EQ(cabecalho[4], "Corr2");
    };
    exporta("Salvar Resultados em Arquivo Texto (*.TXT)", saida_ / "serie.txt", '\t');
    ASSERT_FALSE(HasFatalFailure());
    exporta("Salvar Resultados em Arquivo Separado por Vírgula (*.CSV)", saida_ / "serie.csv", ';');
    ASSERT_FALSE(HasFatalFailure());

    // An Access export into a file that is no database: refused, the file as it was.
    const fs::path lixo = saida_ / "lixo.mdb";
    std::ofstream(lixo) << "isto não é um banco";
    const TRetrato antes = Retrato({lixo});
    prompter.AnswerFile(lixo.string());
    prompter.Answer(plat::ClickButton("OK"));
    Mensagens();
    maos.Clica(*r.btnExportar);
    const std::vector<std::string> recusa = Mensagens();
    ASSERT_EQ(recusa.size(), 1u);
    EXPECT_EQ(recusa[0].rfind("Não foi possível abrir o banco de dados \"" + lixo.string() + "\"", 0), 0u)
        << recusa[0];
    EXPECT_EQ(Retrato({lixo}), antes);
    EXPECT_EQ(r.ModalResult(), plat::mrNone) << "the window stays";
    EXPECT_FALSE(principal_->Progresso() != nullptr && principal_->Progresso()->Visible()) << "no progress left open";

    // A new file from the template.
    const fs::path novo = saida_ / "exportado.mdb";
    prompter.AnswerFile(novo.string());
    prompter.Answer(plat::ClickButton("OK"));
    maos.Clica(*r.btnExportar);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Arquivo gerado com sucesso !"});
    EXPECT_EQ(testsupport::PrimeiroValor(novo, "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                               "NivelConsistencia = 2"),
              std::to_string(linhas));
    ConfereExportacao(novo);
}

void EstradaTest::ConfereExportacao(const fs::path& arquivo)
{
    // Every exported row read back field by field, against the station's row of
    // ChuvasTemp and its month of Resultado: a kept correction gives the month its
    // second correction as total, with the status of its mark, the days left empty
    // and inferred, and the maximum, its day and the number of rainy days (with
    // their statuses) empty; a reconciled month keeps its days and takes its total;
    // any other month is the station's row as it was; where the station keeps annual
    // totals a year whose twelve monthly totals go out carries their sum, any other row
    // none (nor its status); all are level 2.
    const auto nomes = [](const fs::path& banco, const char* tabela) {
        return Campos(testsupport::PrimeiroValor(banco, std::string("SELECT group_concat(name, ',') FROM "
                                                                    "pragma_table_info('") + tabela + "')"),
                      ',');
    };
    const std::vector<std::string> colunas = nomes(arquivo, "Chuvas");
    const std::vector<std::string> temporarias = nomes(BancoDeTrabalho(), "ChuvasTemp");
    const auto temColuna = [&](const std::string& c) {
        return std::any_of(temporarias.begin(), temporarias.end(),
                           [&](const std::string& t) { return plat::SameText(t, c); });
    };
    const auto mantidaEm = [](const std::string& r, const std::string& t) {
        return "(" + r + ".Gravar = 1 AND coalesce(" + t + ".compatibilizar, 0) <> 1)";
    };
    const std::string mantida = mantidaEm("r", "t");
    // The total a month of Resultado goes out with: the second correction where the
    // calculation supplied the month, a correction was kept or the month reconciled,
    // the station's own total elsewhere.
    const auto totalDoMes = [&](const std::string& r, const std::string& t) {
        return "CASE WHEN " + t + ".RegistroID IS NULL OR " + mantidaEm(r, t) + " OR " + t +
               ".compatibilizar = 1 THEN " + r + ".Ocorr2 ELSE " + t + ".Total END";
    };
    const std::string meses = " FROM Resultado m LEFT JOIN ChuvasTemp n ON n.RegistroID = m.RegistroID AND "
                              "n.EstacaoCodigo = 194802 AND n.NivelConsistencia = 1 WHERE strftime('%Y', m.Data) "
                              "= strftime('%Y', r.Data) AND " + totalDoMes("m", "n") + " IS NOT NULL";
    const std::string anoCompleto = "((SELECT count(DISTINCT strftime('%m', m.Data))" + meses + ") = 12)";
    // Where the station keeps annual totals, as its rows show: on December's row, or on
    // every month's. A year whose twelve months go out carries their sum there; any
    // other row carries none.
    const auto guarda = [&](const char* meses) {
        return Sql("SELECT count(*) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND TotalAnual IS NOT NULL AND "
                   "strftime('%m', Data) " + std::string(meses)) != "0";
    };
    const std::string guardaAnual = guarda("<> '12'")   ? "1"
                                    : guarda("= '12'") ? "(strftime('%m', r.Data) = '12')"
                                                       : "0";
    const std::string recebeAnual = "(" + guardaAnual + " AND " + anoCompleto + ")";
    std::string lido, regra;
    for (const std::string& c : colunas) {
        const std::string separador = lido.empty() ? "" : " || '|' || ";
        lido += separador + "quote(" + c + ")";
        const std::string daTemp = temColuna(c) ? "t." + c : "NULL";
        std::string valor = daTemp;
        if (plat::SameText(c, "NivelConsistencia"))
            valor = "2";
        else if (plat::SameText(c, "Total"))
            valor = totalDoMes("r", "t");
        else if (plat::SameText(c, "TotalAnual"))
            valor = "CASE WHEN " + recebeAnual + " THEN (SELECT round(sum(" + totalDoMes("m", "n") + "), 6)" +
                    meses + ") END";
        else if (plat::SameText(c, "TotalAnualStatus")) {
            // A total the months no longer add up to, to the printed decimal, takes the
            // status of the year's corrections (doubtful when one is); one they still
            // add up to keeps its own.
            const std::string anual = temColuna("TotalAnual") ? "t.TotalAnual" : "NULL";
            const std::string soma = "(SELECT round(sum(" + totalDoMes("m", "n") + "), 6)" + meses + ")";
            const std::string duvidoso = "EXISTS (SELECT 1" + meses + " AND (n.RegistroID IS NULL OR m.Gravar = 1) AND "
                                         "m.A2 = 'd')";
            valor = "CASE WHEN " + recebeAnual + " THEN (CASE WHEN " + anual + " IS NULL OR round(" + anual +
                    " * 10) <> round(" + soma + " * 10) THEN (CASE WHEN " + duvidoso + " THEN 3 ELSE 2 END) ELSE " +
                    daTemp + " END) WHEN " + anual + " IS NULL THEN " + daTemp + " END";
        }
        else if (plat::SameText(c, "Maxima") || plat::SameText(c, "DiaMaxima") ||
                 plat::SameText(c, "NumDiasDeChuva") || plat::SameText(c, "MaximaStatus") ||
                 plat::SameText(c, "NumDiasDeChuvaStatus"))
            valor = "CASE WHEN " + mantida + " THEN NULL ELSE " + daTemp + " END";
        else if (plat::SameText(c, "TotalStatus"))
            valor = "CASE WHEN " + mantida + " THEN CASE r.A2 WHEN 'd' THEN 3 ELSE 2 END ELSE " + daTemp + " END";
        else if (c.size() == 7 && plat::SameText(c.substr(0, 5), "Chuva"))
            valor = "CASE WHEN " + mantida + " THEN NULL ELSE " + daTemp + " END";
        else if (c.size() == 13 && plat::SameText(c.substr(0, 5), "Chuva") && plat::SameText(c.substr(7), "Status"))
            valor = "CASE WHEN " + mantida + " THEN 2 ELSE " + daTemp + " END";
        regra += separador + "quote(" + valor + ")";
    }
    // The station's own months, by their records: every field.
    const std::string proprias = "RegistroID IN (SELECT RegistroID FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND "
                                 "NivelConsistencia = 1)";
    const std::string registros = Sql("SELECT group_concat(quote(RegistroID), ',') FROM ChuvasTemp WHERE "
                                      "EstacaoCodigo = 194802 AND NivelConsistencia = 1");
    const std::vector<std::string> exportadas = Linhas(testsupport::PrimeiroValor(
        arquivo, "SELECT group_concat(l, char(10)) FROM (SELECT " + lido +
                     " AS l FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND RegistroID IN (" +
                     registros + ") ORDER BY Data)"));
    const std::vector<std::string> esperadas = Linhas(
        Sql("SELECT group_concat(l, char(10)) FROM (SELECT " + regra +
            " AS l FROM Resultado r JOIN ChuvasTemp t ON t.RegistroID = r.RegistroID AND t.EstacaoCodigo = 194802 "
            "AND t.NivelConsistencia = 1 ORDER BY r.Data)"));
    ASSERT_EQ(exportadas.size(), esperadas.size());
    ASSERT_GT(esperadas.size(), 100u);
    int diferentes = 0;
    for (std::size_t i = 0; i < esperadas.size() && diferentes < 5; ++i)
        if (exportadas[i] != esperadas[i]) {
            ++diferentes;
            ADD_FAILURE() << "exported row " << i << "\n  read: " << exportadas[i] << "\n  want: " << esperadas[i];
        }
    // The months the calculation supplied: a record of their own, with the second
    // correction and the status of its mark.
    EXPECT_EQ(testsupport::PrimeiroValor(
                  arquivo, "SELECT group_concat(date(Data) || '=' || quote(Total) || '=' || TotalStatus || '=' || "
                           "NivelConsistencia, ';') FROM (SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                           "RegistroID NOT IN (" + registros + ") ORDER BY Data)"),
              Sql("SELECT group_concat(date(Data) || '=' || quote(Ocorr2) || '=' || (CASE A2 WHEN 'd' THEN 3 ELSE 2 "
                  "END) || '=2', ';') FROM (SELECT * FROM Resultado WHERE RegistroID IS NULL OR NOT " + proprias +
                  " ORDER BY Data)"));
    // The marks the rule turns on are met: kept corrections, and the reconciled month.
    EXPECT_NE(Sql("SELECT count(*) FROM Resultado WHERE Gravar = 1"), "0");
    EXPECT_EQ(Sql("SELECT count(*) FROM ChuvasTemp WHERE compatibilizar = 1"), "1");
}

void EstradaTest::GravaDeVolta(app::TfrmResult& r)
{
    // The database refuses the rows: the window stays open, Chuvas as it was. The
    // questions of the closing come once this script has handed the window back;
    // the window, still open, then gets the next step.
    Sql("CREATE TRIGGER RecusaChuvas BEFORE INSERT ON Chuvas BEGIN SELECT RAISE(ABORT, 'Gravação recusada pelo "
        "banco de dados.'); END");
    auto antes = std::make_shared<TRetrato>(Retrato());
    prompter.Answer(plat::ClickButton("Sim"));
    prompter.Answer(plat::ClickButton("OK"));
    prompter.Answer([this, antes](plat::TForm& f) {
        auto* janela = dynamic_cast<app::TfrmResult*>(&f);
        ASSERT_NE(janela, nullptr) << "the results window stays open";
        const std::vector<std::string> recusa = Mensagens();
        ASSERT_EQ(recusa.size(), 2u) << ::testing::PrintToString(recusa);
        EXPECT_EQ(recusa[0], "Confirmar a gravação da consistência realizada?");
        EXPECT_NE(recusa[1].find("Gravação recusada pelo banco de dados."), std::string::npos) << recusa[1];
        EXPECT_TRUE(janela->Visible());
        EXPECT_EQ(Retrato(), *antes);
        Sql("DROP TRIGGER RecusaChuvas");
        // Accepted, and said.
        prompter.Answer(plat::ClickButton("Sim"));
        prompter.Answer(plat::ClickButton("OK"));
        maos.Clica(*janela->btnFechar);
    });
    Mensagens();
    maos.Clica(*r.btnFechar);
}

void EstradaTest::ConfereComODriver()
{
    std::string apoios, testados;
    for (std::size_t i = 0; i < apoios_.size(); ++i) {
        apoios += (i ? "," : "") + apoios_[i];
        testados += (i ? "," : "") + testados_[i];
    }
    ASSERT_FALSE(apoios.empty());
    std::string saida;
    const std::string comando = std::string(TORVANE_ENGINE_EXE) + " calculate --db '" + original_.string() +
                                "' --level 1 --station 194802 --supports " + apoios + " --tested " + testados +
                                " --from " + inicio_ + " --to " + fim_ +
                                " --type 0 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10 2>/dev/null";
    ASSERT_TRUE(Executa(comando, saida)) << comando;
    const std::vector<std::string> linhas = Linhas(saida);
    ASSERT_FALSE(linhas.empty());
    ASSERT_EQ(linhas[0], "Resultado");
    const std::vector<std::string> nomes = Campos(linhas[1], ',');
    const auto coluna = [&](const std::string& nome) {
        const auto it = std::find(nomes.begin(), nomes.end(), nome);
        return static_cast<std::size_t>(it - nomes.begin());
    };
    const std::size_t cData = coluna("Data"), cOcorr2 = coluna("Ocorr2"), cA2 = coluna("A2");
    ASSERT_LT(std::max({cData, cOcorr2, cA2}), nomes.size()) << linhas[1];

    // What the window should have written: the second correction where one was saved
    // (the reconciled total in its month), the station's own total elsewhere.
    std::map<std::string, double> esperado;
    // The status each written month must carry: 2 inferred, 3 doubtful, else the station's own.
    std::map<std::string, std::string> estado;
    for (std::size_t i = 2; i < linhas.size() && !linhas[i].empty(); ++i) {
        const std::vector<std::string> campos = Campos(linhas[i], ',');
        const std::string& data = campos[cData];
        const std::string& a2 = campos[cA2];
        if (a2 == "*" || a2 == "d") {
            esperado[data] = data == mesCompatibilizado_ ? totalCompatibilizado_ : std::stod(campos[cOcorr2]);
            estado[data] = a2 == "*" ? "2" : "3";
            continue;
        }
        estado[data] = testsupport::PrimeiroValor(
            original_, "SELECT coalesce(TotalStatus, 'nulo') FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                       "NivelConsistencia = 1 AND Data = '" + data + "'");
        const std::string proprio = testsupport::PrimeiroValor(
            original_, "SELECT Total FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND Data = '" +
                           data + "'");
        const std::string existe = testsupport::PrimeiroValor(
            original_, "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND Data = '" +
                           data + "'");
        if (existe != "0")
            esperado[data] = proprio.empty() ? std::nan("") : std::stod(proprio);
    }
    ASSERT_FALSE(esperado.empty());
    std::map<std::string, double> gravado;
    const std::string escritos =
        Sql("SELECT group_concat(Data || '=' || coalesce(Total, 'nulo'), ';') FROM (SELECT Data, Total FROM Chuvas "
            "WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 ORDER BY Data)");
    for (const std::string& par : Campos(escritos, ';')) {
        const std::size_t igual = par.find('=');
        ASSERT_NE(igual, std::string::npos) << escritos;
        const std::string valor = par.substr(igual + 1);
        gravado[par.substr(0, igual)] = valor == "nulo" ? std::nan("") : std::stod(valor);
    }
    EXPECT_EQ(gravado.size(), esperado.size());
    int conferidos = 0;
    for (const auto& [data, valor] : esperado) {
        const auto it = gravado.find(data);
        if (it == gravado.end()) {
            ADD_FAILURE() << "no level-2 row for " << data;
            continue;
        }
        if (std::isnan(valor)) {
            EXPECT_TRUE(std::isnan(it->second)) << data;
        } else {
            EXPECT_NEAR(it->second, valor, 0.005) << data;
        }
        ++conferidos;
    }
    EXPECT_GT(conferidos, 100);
    for (const auto& [data, status] : estado) {
        if (!esperado.count(data))
            continue;
        EXPECT_EQ(Sql("SELECT coalesce(TotalStatus, 'nulo') FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                      "NivelConsistencia = 2 AND Data = '" + data + "'"),
                  status)
            << "TotalStatus of " << data;
    }
}

}  // namespace endtoend
