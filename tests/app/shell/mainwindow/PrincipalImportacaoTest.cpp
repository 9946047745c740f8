// Connection type 2 on the demo data: an ODBC source (the SQLite ODBC driver over a
// copy of the demo base) is the server and the program folder's "Vazel.mdb" the
// local base. The import copies exactly the rows of the station and its candidates
// in one transaction; a failure in the middle rolls it back and says why; and
// "&Calcular" checks the station, the candidates and the period before it imports.
#include <QTimer>
#include <shapefil.h>

#include <functional>
#include <memory>

#include <string>
#include <vector>

#include "app/shell/mainwindow/Registro.h"
#include "engine/janelas/UntProgresso.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"
#include "tests/platform/data/OdbcSource.h"

namespace app::test {
namespace {

std::string NovaFonte()
{
    static int fontes = 0;
    return "ServidorChuvas" + std::to_string(++fontes);
}

class PrincipalImportacaoTest : public JanelaPrincipalTest {
protected:
    PrincipalImportacaoTest()
    {
        fs::copy_file(Banco(), Servidor());
        // A row of another station, which a successful import drops from the local base.
        Sqlite(Banco(), "INSERT INTO Chuvas (EstacaoCodigo, NivelConsistencia, Data, Total) VALUES (999, 1, '1990-01-01', 1)");
        plat::TIniFile ini((Pasta() / "Torvane.ini").string());
        ini.WriteString("ConectBD", "Nome", fonte);
        ini.WriteInteger("ConectBD", "Tipo", 2);
        RegistrarAbreAnalise([this](TFPrincipal&, const std::string& camada, int codigo, plat::TStringList& candidatas,
                                    plat::TDateTime inicio, plat::TDateTime fim) {
            aberturas.push_back(camada + " " + std::to_string(codigo) + " " + std::to_string(candidatas.Count()) + " " +
                                plat::DateToIso(inicio) + " " + plat::DateToIso(fim));
        });
    }
    ~PrincipalImportacaoTest() override { RegistrarAbreAnalise(nullptr); }

    fs::path Servidor() const { return Pasta() / "servidor.db"; }
    std::string LocaisDe(const std::string& condicao) const
    {
        return Sqlite(Banco(), "SELECT count(*) || ' ' || ifnull(sum(Total), 0) || ' ' || ifnull(sum(RegistroID), 0) "
                               "FROM Chuvas WHERE " + condicao);
    }
    // Opens the window on the server and takes 194802 with two candidates.
    TFPrincipal& AbreComEstacao()
    {
        TFPrincipal& janela = Abre();
        EXPECT_TRUE(janela.Conectado());
        EXPECT_TRUE(janela.UsaBaseLocal());
        ClicaNaEstacao("194802");
        janela.AdicionaCandidata("204801", "Fazenda São José");
        janela.AdicionaCandidata("0194803", "Córrego Fundo");
        return janela;
    }

    // Runs f while the import runs: "Sim" to the question about the local rows of the
    // other stations, f queued as the question closes, so the import's pumping runs it.
    void DuranteAImportacao(std::function<void()> f)
    {
        prompter.Answer([f = std::move(f)](plat::TForm& pergunta) {
            QTimer::singleShot(0, f);
            plat::ClickButton("Sim")(pergunta);
        });
    }

    // A source name of its own for each test: the driver manager keeps what it read
    // of a name for the rest of the process, so a second test rewriting the same
    // name within a second would be served the first one's file.
    const std::string fonte = NovaFonte();
    testdb::TOdbcSource odbc{fonte, Pasta() / "servidor.db"};
    std::vector<std::string> aberturas;
};

const char* const Escolhidas = "EstacaoCodigo IN (194802, 204801, 194803) AND NivelConsistencia IN (1, 2)";

TEST_F(PrincipalImportacaoTest, TheImportCopiesExactlyTheRowsOfTheStationAndItsCandidates)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = AbreComEstacao();
    EXPECT_EQ(janela.ListaEstacoesImportacao(), "194802,204801,194803");
    janela.RadioNivelConsistencia->SetItemIndex(1);
    // While the import lets messages run, the window shows its progress and takes no
    // command: neither a second "&Calcular" nor closing.
    std::string legenda;
    bool podeFechar = true;
    DuranteAImportacao([&] {
        if (janela.Progresso() != nullptr)
            legenda = janela.Progresso()->Caption();
        janela.FormCloseQuery(&janela, podeFechar);
        janela.btnCalcularClick(&janela);
    });
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(legenda, "Importando Dados de Chuva do Servidor Corporativo, por favor aguarde...");
    EXPECT_FALSE(podeFechar);
    EXPECT_EQ(janela.NivelConsistencia(), 2);
    const std::string esperado = Sqlite(Servidor(), "SELECT count(*) || ' ' || ifnull(sum(Total), 0) || ' ' || "
                                                    "ifnull(sum(RegistroID), 0) FROM Chuvas WHERE " +
                                                        std::string(Escolhidas));
    EXPECT_NE(esperado.substr(0, 2), "0 ");
    EXPECT_EQ(LocaisDe("1 = 1"), esperado);
    EXPECT_EQ(Janela().Progresso(), nullptr);
    EXPECT_FALSE(janela.Importando());
    ASSERT_EQ(aberturas.size(), 1u);
    EXPECT_EQ(aberturas[0], "pluviometricas 194802 2 1989-01-01 2000-12-01");
}

TEST_F(PrincipalImportacaoTest, DuringTheImportEveryCommandOfTheWindowIsRefused)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = AbreComEstacao();
    for (int i = 0; i < janela.ListBox1->Items().Count(); ++i)
        janela.ListBox1->SetSelected(i, true);
    janela.EBusca->SetText("194701");
    int x = 0, y = 0;
    PixelDaEstacao("194701", x, y);
    auto menu = [&](const char* nome) { return janela.FindComponent(nome); };
    std::uint16_t enter = plat::VK_RETURN;
    std::uint16_t apaga = plat::VK_DELETE;
    struct Comando {
        const char* nome;
        std::function<void()> roda;
    };
    const std::vector<Comando> comandos = {
        {"Conectar", [&] { janela.Conectar2Click(&janela); }},
        {"Sair", [&] { janela.BFecharClick(&janela); }},
        {"btnFechar", [&] { janela.btnFecharClick(&janela); }},
        {"Mapa", [&] { janela.miMapaClick(&janela); }},
        {"Tabela", [&] { janela.miTabelaClick(&janela); }},
        {"Voltar", [&] { janela.miCampoDeVisaoClick(&janela); }},
        {"btCampoDeVisao", [&] { janela.BtCampoDeVisaoClick(&janela); }},
        {"Bacia", [&] { janela.Bacias1Click(menu("Bacias2")); }},
        {"Sub-bacia", [&] { janela.SubBacia101Click(menu("SubBacia21")); }},
        {"Zoom", [&] { janela.miZoomClick(&janela); }},
        {"Arrastar", [&] { janela.miPanClick(&janela); }},
        {"Sobre", [&] { janela.Leiame1Click(&janela); }},
        {"btMapa", [&] { janela.BtMapaClick(&janela); }},
        {"btTabela", [&] { janela.BtTabelaClick(&janela); }},
        {"mapa", [&] { janela.Map1MouseDown(janela.Map1, plat::moLeftButton, 0, x, y); }},
        {"entidade", [&] { janela.CheckBox1Click(janela.CheckBox[2]); }},
        {"Hidrografia", [&] { janela.CheckBox10Click(janela.CheckBox10); }},
        {"Marca Todas", [&] { janela.btnTodasClick(&janela); }},
        {"Desmarcar Todas", [&] { janela.btnDesmarcarTodasClick(&janela); }},
        {"estação", [&] { janela.DBLookupComboBox1Click(&janela); }},
        {"Selecionar", [&] { janela.BSelecionarRaioClick(&janela); }},
        {"Enter em Raio", [&] { janela.SpinEdit1KeyDown(janela.SpinEdit1, enter, 0); }},
        {"Consultar Estação", [&] { janela.Button2Click(&janela); }},
        {"Enter na busca", [&] { janela.EBuscaKeyDown(janela.EBusca, enter, 0); }},
        {"adicionar", [&] { janela.SpeedButton2Click(&janela); }},
        {"duplo clique", [&] { janela.DBGrid1DblClick(&janela); }},
        {"btnApagar", [&] { janela.btnApagarClick(&janela); }},
        {"Delete na lista", [&] { janela.ListBox1KeyDown(janela.ListBox1, apaga, 0); }},
        {"Relatório", [&] { janela.btnRelatorioClick(&janela); }},
        {"Calcular", [&] { janela.btnCalcularClick(&janela); }},
    };
    const std::string candidatas = janela.Candidatas().CommaText();
    const std::string conexao = janela.ADOConnection1()->ConnectionString();
    const std::string local = janela.ADOConexaoAccess()->ConnectionString();
    const int nivel = janela.NivelVisao();
    const std::string pagina = janela.Notebook1->ActivePage();
    const std::string filtro = janela.FiltroEntidades();
    const bool voltar = janela.btCampoDeVisao->Enabled();
    bool travada = false;
    bool rodou = false;
    std::size_t mostradas = 0;
    DuranteAImportacao([&] {
        rodou = janela.Importando();
        travada = !janela.Notebook1->Enabled() && !janela.pnlDireita->Enabled() &&
                  !janela.tbFerramentas->Enabled() && !janela.mnuBancoDados->Enabled();
        mostradas = prompter.Shown().size();
        for (const Comando& c : comandos) {
            SCOPED_TRACE(c.nome);
            c.roda();
            EXPECT_EQ(janela.Candidatas().CommaText(), candidatas);
            EXPECT_EQ(janela.ListBox1->Items().Count(), janela.Candidatas().Count());
            EXPECT_EQ(janela.ADOConnection1()->ConnectionString(), conexao);
            EXPECT_EQ(janela.ADOConexaoAccess()->ConnectionString(), local);
            EXPECT_TRUE(janela.ADOConnection1()->Connected());
            EXPECT_EQ(janela.NivelVisao(), nivel);
            EXPECT_EQ(janela.Notebook1->ActivePage(), pagina);
            EXPECT_EQ(janela.FiltroEntidades(), filtro);
            EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802");
            EXPECT_EQ(prompter.Shown().size(), mostradas) << "no dialog";
        }
    });
    janela.btnCalcularClick(&janela);
    ASSERT_TRUE(rodou) << "the commands ran during the import";
    EXPECT_TRUE(travada) << "menus and panels greyed";
    EXPECT_TRUE(janela.Notebook1->Enabled() && janela.pnlDireita->Enabled() && janela.tbFerramentas->Enabled() &&
                janela.mnuBancoDados->Enabled());
    EXPECT_EQ(janela.btCampoDeVisao->Enabled(), voltar) << "each control's own state comes back";
    ASSERT_EQ(aberturas.size(), 1u);
    EXPECT_EQ(aberturas[0], "pluviometricas 194802 2 1989-01-01 2000-12-01");
}

TEST_F(PrincipalImportacaoTest, ThroughTheOdbcSourceDatesAreDatesAndTheStationLayerHasEveryField)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    prompter.Answer(plat::ClickButton("Sim"));
    TFPrincipal& janela = Abre(false);
    ASSERT_TRUE(janela.UsaMapaGerado());
    ASSERT_EQ(janela.CamadaDeEstacoes(), "mypluvio");
    const std::unique_ptr<DBFInfo, void (*)(DBFInfo*)> dbf(DBFOpen((Pasta() / "bd" / "mypluvio.dbf").c_str(), "rb"),
                                                           DBFClose);
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetFieldCount(dbf.get()), 21);
    for (const char* campo : {"CODIGO", "NOME", "RESPONSAVE", "ALTITUDE"})
        EXPECT_GE(DBFGetFieldIndex(dbf.get(), campo), 0) << campo;
    // The map windows find the stations by their text fields too.
    ClicaNaEstacao("194802");
    EXPECT_EQ(janela.DBENome->Text(), "Ribeirão das Pedras");
    EXPECT_EQ(janela.DBEdit1->Text(), "01/1989");
    EXPECT_EQ(janela.DBEdit2->Text(), "12/2000");
    janela.SpinEdit1->SetValue(111);
    janela.BSelecionarRaioClick(&janela);
    EXPECT_EQ(janela.ListBox1->Items().Count(), 5);
}

TEST_F(PrincipalImportacaoTest, AFailureInTheMiddleRollsBackAndStopsTheAnalysis)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = AbreComEstacao();
    Sqlite(Banco(), "CREATE TRIGGER Falha BEFORE INSERT ON Chuvas WHEN NEW.EstacaoCodigo = 194803 "
                    "BEGIN SELECT RAISE(ABORT, 'falha forçada na importação'); END");
    const std::string antes = LocaisDe("1 = 1");
    prompter.Answer(plat::ClickButton("Sim")).Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text().find("falha forçada na importação"), 0u) << prompter.Last().Text();
    EXPECT_EQ(LocaisDe("1 = 1"), antes);  // the row of station 999 too: nothing was deleted
    EXPECT_EQ(janela.Progresso(), nullptr);
    EXPECT_FALSE(janela.Importando());
    EXPECT_TRUE(aberturas.empty());
    EXPECT_FALSE(janela.ADOConexaoAccess()->InTransaction());
}

// The local table holds rows the import would not bring back: every row of the
// stations not analysed and a consisted row written there that the server lacks.
// "&Calcular" asks first, saying how many and in which file; "Não" keeps every row
// and opens no analysis, "Sim" imports. With nothing to lose nothing is asked.
TEST_F(PrincipalImportacaoTest, TheImportAsksBeforeItDeletesLocalRowsItCannotBringBack)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = AbreComEstacao();
    Sqlite(Banco(), "INSERT INTO Chuvas (EstacaoCodigo, NivelConsistencia, Data, Total) VALUES (194802, 2, '1950-01-01', 7)");
    const std::string antes = LocaisDe("1 = 1");
    const int perdidas = std::stoi(Sqlite(Banco(), "SELECT count(*) FROM Chuvas WHERE NOT (" + std::string(Escolhidas) + ")")) + 1;
    ASSERT_GT(perdidas, 2);
    const std::string pergunta = "A base local \"" + (Pasta() / "Vazel.mdb").string() + "\" tem " +
                                 std::to_string(perdidas) +
                                 " registros de chuva que a importação não trará de volta do servidor (de outras "
                                 "estações ou consistidos nela): a importação esvazia a tabela de chuvas dessa base "
                                 "antes de copiar. Deseja continuar?";
    prompter.Answer(plat::ClickButton("Não"));
    janela.btnCalcularClick(&janela);
    ASSERT_EQ(prompter.Shown().empty(), false);
    EXPECT_EQ(prompter.Last().caption, "Confirmação");
    EXPECT_EQ(prompter.Last().Text(), pergunta);
    EXPECT_EQ(prompter.Last().ButtonCaptions(), "Sim|Não");
    EXPECT_EQ(LocaisDe("1 = 1"), antes) << "Não keeps every row";
    EXPECT_TRUE(aberturas.empty());

    prompter.Answer(plat::ClickButton("Sim"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), pergunta);
    EXPECT_EQ(LocaisDe("1 = 1"), LocaisDe(Escolhidas));
    ASSERT_EQ(aberturas.size(), 1u);

    // The local table now holds what the import brings: the next one asks nothing.
    const std::size_t mostradas = prompter.Shown().size();
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Shown().size(), mostradas);
    EXPECT_EQ(aberturas.size(), 2u);
}

// A row of the local table the server holds with other values is a row the import
// does not bring back as it is: a consisted total corrected here (the key alone the
// server's), or another of the row's values. "&Calcular" clicked asks about it, "Não"
// keeps it; a row the server holds just so asks nothing.
TEST_F(PrincipalImportacaoTest, TheImportAsksBeforeItReplacesALocalRowByTheServersWithOtherValues)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    struct Caso {
        const char* nome;
        const char* local;  // the local row's values where they differ from the server's
        bool pergunta;
    };
    const Caso casos[] = {
        {"a consisted total corrected here", "Total = 200", true},
        {"a day corrected here", "Chuva05 = 12.5", true},
        {"a status", "TotalStatus = 3", true},
        {"the server's row just so", "Total = 100", false},
    };
    const std::string linha = "(RegistroID, Importado, Temporario, Removido, ImportadoRepetido, EstacaoCodigo, "
                              "NivelConsistencia, Data, Total, TotalStatus, Chuva05) VALUES (900001, 0, 0, 0, 0, "
                              "194802, 2, '1995-01-01', 100, 2, 10)";
    Sqlite(Servidor(), "INSERT INTO Chuvas " + linha);
    TFPrincipal& janela = AbreComEstacao();
    plat::InputSimulator entrada(&relogio);
    const auto calcula = [&] {
        relogio.Advance(1000);
        entrada.Click(janela.btnCalcular, janela.btnCalcular->Width() / 2, janela.btnCalcular->Height() / 2);
    };
    const std::string local = "SELECT Total || '/' || TotalStatus || '/' || Chuva05 FROM Chuvas WHERE RegistroID = 900001";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The local table as the import leaves it, but for the one row.
        Sqlite(Banco(), "DELETE FROM Chuvas WHERE NOT (" + std::string(Escolhidas) + ") OR RegistroID = 900001");
        Sqlite(Banco(), "INSERT INTO Chuvas " + linha);
        Sqlite(Banco(), "UPDATE Chuvas SET " + std::string(c.local) + " WHERE RegistroID = 900001");
        const std::string antes = Sqlite(Banco(), local);
        const std::size_t mostradas = prompter.Shown().size();
        const std::size_t abertas = aberturas.size();
        if (c.pergunta)
            prompter.Answer(plat::ClickButton("Não"));
        calcula();
        if (!c.pergunta) {
            EXPECT_EQ(prompter.Shown().size(), mostradas) << prompter.Last().Text();
            EXPECT_EQ(aberturas.size(), abertas + 1);
            EXPECT_EQ(Sqlite(Banco(), local), "100.0/2/10.0");
            continue;
        }
        ASSERT_EQ(prompter.Shown().size(), mostradas + 1) << "asked";
        EXPECT_EQ(prompter.Last().Text(), "A base local \"" + (Pasta() / "Vazel.mdb").string() +
                                              "\" tem 1 registro de chuva que a importação não trará de volta do "
                                              "servidor (de outras estações ou consistidos nela): a importação "
                                              "esvazia a tabela de chuvas dessa base antes de copiar. Deseja "
                                              "continuar?");
        EXPECT_EQ(Sqlite(Banco(), local), antes) << "Não keeps it";
        EXPECT_EQ(aberturas.size(), abertas);
    }
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(PrincipalImportacaoTest, CalcularChecksCandidatesAndPeriodBeforeItImports)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = AbreComEstacao();
    const std::string antes = LocaisDe("1 = 1");
    janela.AnoFim->SetValue(1980);
    prompter.Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), "A data inicial deve ser anterior à data final.");

    janela.AnoFim->SetValue(1989);
    janela.MesFim->SetItemIndex(0);
    janela.LimpaCandidatas();
    prompter.Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), "É necessário selecionar pelo menos uma estação de apoio.");
    EXPECT_EQ(LocaisDe("1 = 1"), antes);
    EXPECT_TRUE(aberturas.empty());

    // Equal start and end are a period of one month.
    janela.AdicionaCandidata("204801", "Fazenda São José");
    prompter.Answer(plat::ClickButton("Sim"));
    janela.btnCalcularClick(&janela);
    ASSERT_EQ(aberturas.size(), 1u);
    EXPECT_EQ(aberturas[0], "pluviometricas 194802 1 1989-01-01 1989-01-01");
    EXPECT_EQ(LocaisDe("EstacaoCodigo = 999"), "0 0 0");
}

TEST_F(PrincipalImportacaoTest, WithoutAStationCalcularShowsTheErrorOfSelecionarAndChangesNothing)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    TFPrincipal& janela = Abre();
    ASSERT_TRUE(janela.UsaBaseLocal());
    janela.AdicionaCandidata("204801", "Fazenda São José");
    janela.RadioNivelConsistencia->SetItemIndex(1);
    const std::string antes = LocaisDe("1 = 1");
    prompter.Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), "Selecionar a estação a ser analizada dentro da sub-bacia selecionada");
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(janela.NivelConsistencia(), -1);
    EXPECT_EQ(LocaisDe("1 = 1"), antes) << "nothing imported";
    EXPECT_EQ(janela.Candidatas().Count(), 1);
    EXPECT_TRUE(aberturas.empty());
}

TEST_F(JanelaPrincipalTest, WithoutALocalBaseCalcularImportsNothing)
{
    TFPrincipal& janela = Abre();
    EXPECT_FALSE(janela.UsaBaseLocal());
    janela.AdicionaCandidata("204801", "Fazenda São José");
    prompter.Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text(), "Selecionar a estação a ser analizada dentro da sub-bacia selecionada");
    EXPECT_EQ(janela.Progresso(), nullptr);
    EXPECT_TRUE(janela.VerificaBaseLocal());
    bool pode = false;
    janela.FormCloseQuery(&janela, pode);
    EXPECT_TRUE(pode);
}

}  // namespace
}  // namespace app::test
