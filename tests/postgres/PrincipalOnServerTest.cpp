// The main window on the demo data loaded into PostgreSQL, reached as an ODBC data
// source that keeps a local base (connection type 2): every statement of the window
// (the station list, the station layer's source, the entity filter of a sub-basin,
// the station's municipality and entity, the period with its integer parameter, the
// table page's search and additions, the report of the chosen stations) shows what
// it shows on the demo file; a quote in a name or an acronym comes back unchanged;
// and "&Calcular" copies exactly the station's and candidates' rows into the local
// base, or rolls a failed copy back and says why.
#include <algorithm>
#include <sstream>
#include <vector>

#include "ServerTest.h"
#include "TextoAnalise.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/shell/connection/ConexaoBanco.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/janelas/UntProgresso.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/map/TMap.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRMemo.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "reports/tables/RpInicial.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace pgtest {
namespace {

using app::TFPrincipal;
namespace fs = std::filesystem;

// The records of a map layer, every field but the shape, and each point.
std::string Camada(TFPrincipal& janela, const std::string& nome)
{
    const auto camada = janela.Map1->Layers().Find(nome);
    if (camada == nullptr)
        return "sem camada " + nome + "\n";
    std::ostringstream texto;
    plat::Recordset r = camada->SearchExpression("");
    for (; !r.Eof(); r.MoveNext()) {
        for (int i = 0; i + 1 < r.FieldCount(); ++i)
            texto << r.Fields(r.FieldName(i)).ValueAsString() << "|";
        texto << r.Shape().AsPoint().X << " " << r.Shape().AsPoint().Y << "\n";
    }
    return texto.str();
}

class PrincipalOnServer : public app::test::JanelaPrincipalTest {
protected:
    void SetUp() override
    {
        const std::string motivo = PrepareDemoServer();
        if (!motivo.empty())
            GTEST_SKIP() << motivo;
        fs::copy_file(Banco(), Original());
        app::RegistrarAbreAnalise([this](TFPrincipal&, const std::string& camada, int codigo,
                                         plat::TStringList& candidatas, plat::TDateTime inicio, plat::TDateTime fim) {
            aberturas.push_back(camada + " " + std::to_string(codigo) + " " + std::to_string(candidatas.Count()) +
                                " " + plat::DateToIso(inicio) + " " + plat::DateToIso(fim));
        });
    }
    void TearDown() override { app::RegistrarAbreAnalise(nullptr); }

    // The demo file as generated, which neither connection writes.
    fs::path Original() const { return Pasta() / "original.mdb"; }

    // The window on the server, with the local base beside the program.
    TFPrincipal& AbreNoServidor(bool aceitaMapa)
    {
        plat::TIniFile ini((Pasta() / "Torvane.ini").string());
        ini.WriteString("ConectBD", "Nome", DataSource);
        ini.WriteInteger("ConectBD", "Tipo", 2);
        return AbreComMapa(aceitaMapa);
    }
    TFPrincipal& AbreComMapa(bool aceitaMapa)
    {
        prompter.Answer(plat::ClickButton(aceitaMapa ? "Sim" : "Não"));
        TFPrincipal& janela = Abre(false);
        EXPECT_TRUE(janela.Conectado());
        return janela;
    }

    static void NoServidor(const std::string& sql)
    {
        plat::TADOConnection servidor(nullptr);
        servidor.SetConnectionString(ConnectionString());
        servidor.Open();
        servidor.Execute(sql);
    }
    // Runs a statement on the server and on the demo file the window reads without an ini.
    void NosDois(const std::string& sql)
    {
        NoServidor(sql);
        Sqlite(Banco(), sql);
    }

    // What the window shows, step by step, from its connection to its report.
    std::string Transcricao(TFPrincipal& janela)
    {
        std::ostringstream t;
        t << "estações\n" << Registros(*janela.adoqEstacoes);
        t << "mapa gerado\n" << Camada(janela, janela.CamadaDeEstacoes());
        ClicaNaEstacao("194802");
        t << "sub-bacia\n" << Registros(*janela.QEstacaoPrincipal);
        t << Estacao(janela);
        for (const int entidade : {2, 4}) {
            janela.CheckBox[entidade]->SetChecked(true);
            t << "filtro " << janela.FiltroEntidades() << "\n" << Registros(*janela.QEstacaoPrincipal);
        }
        janela.btnTodasClick(&janela);
        t << "todas\n" << Registros(*janela.QEstacaoPrincipal);
        // Other stations of the box, then back to the first one.
        for (const int posicao : {1, 0, 2}) {
            janela.DBLookupComboBox1->UserSelect(posicao);
            t << Estacao(janela);
        }
        // Candidates: the radius search, then two from the table page (one a repeat).
        janela.SpinEdit1->SetValue(111);
        janela.BSelecionarRaioClick(&janela);
        for (const char* codigo : {"214901", "194803"}) {
            janela.EBusca->SetText(codigo);
            janela.Button2Click(&janela);
            t << "busca " << codigo << " " << plat::VarToStr(janela.adoqEstacoes->FieldByName("Nome")->Value()) << "\n";
            if (janela.Candidatas().IndexOf(codigo) >= 0)
                prompter.Answer(plat::ClickButton("OK"));
            janela.SpeedButton2Click(&janela);
        }
        t << "mensagem " << prompter.Last().Text() << "\n";
        for (int i = 0; i < janela.ListBox1->Items().Count(); ++i)
            t << janela.ListBox1->Items().Strings(i) << "\n";
        t << "total " << janela.Label2->Caption() << "\n";
        t << Relatorio(janela);
        return t.str();
    }

    static std::string Estacao(TFPrincipal& janela)
    {
        std::ostringstream t;
        t << "estação " << janela.DBLookupComboBox1->Text() << "|" << janela.DBENome->Text() << "|"
          << janela.lblMunicipio->Text() << "|" << janela.lblEntResp->Text() << "|" << janela.DBELatitude->Text() << "|"
          << janela.DBELongitude->Text() << "|" << janela.DBEAtualizacao->Text() << "|" << janela.DBEdit1->Text()
          << "|" << janela.DBEdit2->Text() << "|" << janela.MesIni->ItemIndex() << "/" << janela.AnoIni->Value()
          << "|" << janela.MesFim->ItemIndex() << "/" << janela.AnoFim->Value() << "\n";
        return t.str();
    }

    static std::string Relatorio(TFPrincipal& janela)
    {
        reports::TRepInicial relatorio(nullptr, janela);
        relatorio.Preencher();
        std::ostringstream t;
        for (const plat::TQRLabel* rotulo :
             {relatorio.qrlAnalise, relatorio.qrlLocal, relatorio.qrlCodigo, relatorio.qrlUltimaAtualizacao,
              relatorio.qrlLatitude, relatorio.qrlLongitude, relatorio.qrlEntidade, relatorio.QRLabel8})
            t << rotulo->Caption() << "\n";
        for (int i = 0; i < relatorio.QRMemo1->Lines().Count(); ++i)
            t << "  " << relatorio.QRMemo1->Lines().Strings(i) << "\n";
        return t.str();
    }

    // Every row of the rainfall table of a SQLite file that the condition picks, every
    // column quoted with its kind of value, by RegistroID.
    static std::string Chuvas(const fs::path& arquivo, const std::string& condicao)
    {
        const std::string colunas =
            Sqlite(arquivo, "SELECT group_concat('quote(\"' || name || '\")', ' || ''|'' || ') FROM pragma_table_info('Chuvas')");
        return Sqlite(arquivo, "SELECT count(*) || char(10) || ifnull(group_concat(linha, char(10)), '') FROM (SELECT " +
                                   colunas + " AS linha FROM Chuvas WHERE " + condicao + " ORDER BY RegistroID)");
    }

    std::vector<std::string> aberturas;
};

const char* const Escolhidas = "EstacaoCodigo IN (194802, 204801, 194803) AND NivelConsistencia IN (1, 2)";

TEST_F(PrincipalOnServer, TheWindowShowsOnTheServerWhatItShowsOnTheDemoFile)
{
    std::string naBase;
    {
        TFPrincipal& janela = AbreComMapa(true);
        EXPECT_FALSE(janela.UsaBaseLocal());
        naBase = Transcricao(janela);
    }
    Fecha();
    TFPrincipal& janela = AbreNoServidor(true);
    EXPECT_TRUE(janela.UsaBaseLocal());
    EXPECT_EQ(janela.CamadaDeEstacoes(), "mypluvio");
    const std::string noServidor = Transcricao(janela);
    EXPECT_EQ(noServidor, naBase);
    // What the comparison stands on.
    EXPECT_NE(naBase.find("estação 194802|Ribeirão das Pedras|"), std::string::npos) << naBase;
    EXPECT_NE(naBase.find("|01/1989|12/2000|0/1989|11/2000\n"), std::string::npos) << naBase;
    EXPECT_NE(naBase.find("busca 214901 Santa Rosa\n"), std::string::npos) << naBase;
    EXPECT_NE(naBase.find("\n214901    Santa Rosa\ntotal 6\n"), std::string::npos) << naBase;
    EXPECT_NE(naBase.find("mensagem Estação já selecionada."), std::string::npos) << naBase;
    EXPECT_NE(naBase.find("Código: 194802\n"), std::string::npos) << naBase;
    EXPECT_GT(std::count(naBase.begin(), naBase.end(), '\n'), 60);
}

TEST_F(PrincipalOnServer, AQuoteInAStationNameOrAnAcronymComesBackUnchanged)
{
    const std::string nome = "Pau d'Alho \"Velho\" \\ {fn x} ?";
    const std::string sigla = "D'ÁGUA'; --";
    NosDois("UPDATE Estacao SET Nome = " + plat::SqlQuote(nome) + " WHERE Codigo = 194802");
    NosDois("UPDATE Entidade SET Sigla = " + plat::SqlQuote(sigla) +
            " WHERE Codigo IN (SELECT ResponsavelCodigo FROM Estacao WHERE Codigo = 194802)");
    // The update moves the row on the server, where a table has no order of its own;
    // the station lists keep the order of the file, and the sub-basin its first station.
    std::string listas[2];
    for (const bool servidor : {false, true}) {
        Fecha();
        TFPrincipal& janela = servidor ? AbreNoServidor(false) : AbreComMapa(false);
        ClicaNaEstacao("194802");
        listas[servidor] = Registros(*janela.QEstacaoPrincipal) + Registros(*janela.adoqEstacoes);
        EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802") << servidor;
        EXPECT_EQ(janela.DBENome->Text(), nome) << servidor;
        EXPECT_EQ(janela.lblEntResp->Text(), sigla) << servidor;
        ASSERT_TRUE(janela.adoqEstacoes->Locate("Codigo", plat::Variant(194802))) << servidor;
        EXPECT_EQ(janela.adoqEstacoes->FieldByName("Nome")->AsString(), nome) << servidor;
        EXPECT_EQ(janela.adoqEstacoes->FieldByName("ResponsavelCodigo")->AsString(), sigla) << servidor;
        const std::string relatorio = Relatorio(janela);
        EXPECT_NE(relatorio.find("Nome: " + nome + "\n"), std::string::npos) << relatorio;
        EXPECT_NE(relatorio.find("Entidade Responsável: " + sigla + "\n"), std::string::npos) << relatorio;
    }    EXPECT_EQ(listas[1], listas[0]);
}

TEST_F(PrincipalOnServer, TheAccountOfTheDialogReachesTheServer)
{
    TFPrincipal& janela = AbreNoServidor(false);
    // A role the server does not know: refused, the window says so and keeps the
    // connection it had.
    const std::string antes = janela.ADOConnection1()->ConnectionString();
    prompter.Answer(plat::ClickButton("OK"));
    EXPECT_FALSE(janela.ConectaBanco(DataSource, "ninguém", "x", app::tcFonteSqlServer));
    EXPECT_EQ(prompter.Last().Text(), "Banco de Dados não encontrado ou Tipo de Banco de Dados inválido.");
    EXPECT_TRUE(janela.Conectado());
    EXPECT_EQ(janela.ADOConnection1()->ConnectionString(), antes);
    EXPECT_TRUE(janela.adoqEstacoes->Active());
    // The cluster's own role, whose password the cluster does not ask for.
    prompter.Answer(plat::ClickButton("Não"));
    EXPECT_TRUE(janela.ConectaBanco(DataSource, "torvane", "a;b}", app::tcFonteSqlServer));
    EXPECT_TRUE(janela.Conectado());
    EXPECT_TRUE(janela.adoqEstacoes->Active());
    EXPECT_EQ(janela.adoqEstacoes->RecordCount(), std::stoi(Sqlite(Original(), "SELECT count(DISTINCT EstacaoCodigo) FROM Chuvas "
                                                                               "WHERE EstacaoCodigo IN (SELECT Codigo FROM Estacao)")));
}

TEST_F(PrincipalOnServer, CalcularCopiesExactlyTheRowsOfTheStationAndItsCandidatesFromTheServer)
{
    // A row of another station, which the import drops from the local base.
    Sqlite(Banco(), "INSERT INTO Chuvas (EstacaoCodigo, NivelConsistencia, Data, Total) VALUES (999, 1, '1990-01-01', 1)");
    TFPrincipal& janela = AbreNoServidor(false);
    ASSERT_TRUE(janela.UsaBaseLocal());
    ClicaNaEstacao("194802");
    janela.AdicionaCandidata("204801", "Fazenda São José");
    janela.AdicionaCandidata("0194803", "Córrego Fundo");
    // The local rows the server does not hold go only after the analyst agreed.
    prompter.Answer(plat::ClickButton("Sim"));
    janela.btnCalcularClick(&janela);
    ASSERT_FALSE(prompter.Shown().empty());
    EXPECT_EQ(prompter.Last().caption, "Confirmação");
    EXPECT_NE(prompter.Last().Text().find(" registros de chuva que a importação não trará de volta do servidor"),
              std::string::npos)
        << prompter.Last().Text();
    // The same rows, values and kinds of value as the demo file holds for them.
    const std::string esperado = Chuvas(Original(), Escolhidas);
    EXPECT_GT(std::stoi(esperado), 300) << esperado.substr(0, 200);
    EXPECT_EQ(Chuvas(Banco(), "1 = 1"), esperado);
    EXPECT_EQ(janela.Progresso(), nullptr);
    EXPECT_FALSE(janela.ADOConexaoAccess()->InTransaction());
    ASSERT_EQ(aberturas.size(), 1u);
    EXPECT_EQ(aberturas[0], "pluviometricas 194802 2 1989-01-01 2000-12-01");
}

TEST_F(PrincipalOnServer, AFailureInTheMiddleOfTheImportFromTheServerRollsBackWithAMessage)
{
    TFPrincipal& janela = AbreNoServidor(false);
    ClicaNaEstacao("194802");
    janela.AdicionaCandidata("204801", "Fazenda São José");
    janela.AdicionaCandidata("194803", "Córrego Fundo");
    Sqlite(Banco(), "CREATE TRIGGER Falha BEFORE INSERT ON Chuvas WHEN NEW.EstacaoCodigo = 194803 "
                    "BEGIN SELECT RAISE(ABORT, 'falha forçada na importação'); END");
    const std::string antes = Chuvas(Banco(), "1 = 1");
    // "Sim" to losing the local rows of the other stations, each time: nothing was lost.
    prompter.Answer(plat::ClickButton("Sim")).Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(prompter.Last().Text().find("falha forçada na importação"), 0u) << prompter.Last().Text();
    EXPECT_EQ(Chuvas(Banco(), "1 = 1"), antes);
    EXPECT_EQ(janela.Progresso(), nullptr);
    EXPECT_FALSE(janela.Importando());
    EXPECT_FALSE(janela.ADOConexaoAccess()->InTransaction());
    EXPECT_TRUE(aberturas.empty());
    // A column of the server that the local base lacks stops the first row alike.
    Sqlite(Banco(), "DROP TRIGGER Falha");
    NoServidor("ALTER TABLE Chuvas ADD COLUMN Extra Integer");
    prompter.Answer(plat::ClickButton("Sim")).Answer(plat::ClickButton("OK"));
    janela.btnCalcularClick(&janela);
    // (named as the server holds it: no statement of the import writes the name)
    EXPECT_NE(plat::LowerCase(prompter.Last().Text()).find("campo 'extra'"), std::string::npos) << prompter.Last().Text();
    EXPECT_EQ(Chuvas(Banco(), "1 = 1"), antes);
    EXPECT_TRUE(aberturas.empty());
    // The connections stay usable: with the causes gone, the next "&Calcular" imports.
    NoServidor("ALTER TABLE Chuvas DROP COLUMN Extra");
    prompter.Answer(plat::ClickButton("Sim"));
    janela.btnCalcularClick(&janela);
    EXPECT_EQ(Chuvas(Banco(), "1 = 1"), Chuvas(Original(), Escolhidas));
    EXPECT_EQ(aberturas.size(), 1u);
}

TEST_F(PrincipalOnServer, CalcularOpensTheSetUpWindowOnTheServerAsOnTheDemoFile)
{
    app::RegistrarJanelaAnalise();
    std::string texto[2];
    for (const bool servidor : {false, true}) {
        Fecha();
        TFPrincipal& janela = servidor ? AbreNoServidor(false) : AbreComMapa(false);
        ClicaNaEstacao("194802");
        janela.AdicionaCandidata("204801", "Fazenda São José");
        janela.AdicionaCandidata("194803", "Córrego Fundo");
        janela.AdicionaCandidata("214901", "Santa Rosa");
        bool aberta = false;
        // On the server the import first asks about the local rows it drops.
        if (servidor)
            prompter.Answer(plat::ClickButton("Sim"));
        prompter.Answer([&](plat::TForm& form) {
            app::TfrmMain* j = app::frmMain();
            ASSERT_EQ(&form, j) << prompter.Last().Text();
            aberta = true;
            texto[servidor] = EstacaoEmAnalise(*j) + Grade(*j) + Calcula(*j);
            j->btnFecharClick(j);
        });
        janela.btnCalcularClick(&janela);
        EXPECT_TRUE(aberta) << servidor;
        EXPECT_EQ(app::frmMain(), nullptr) << servidor;
        // Closing dropped the working tables, which are in the demo file or in the local base.
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM sqlite_master WHERE name IN "
                                  "('Correl', 'Chuva', 'Resultado', 'Apoios')"),
                  "0")
            << servidor;
    }
    EXPECT_EQ(texto[1], texto[0]);
    EXPECT_NE(texto[0].find("TORVANE. Estação em análise: 0194802 - Ribeirão das Pedras\n"), std::string::npos) << texto[0];
    EXPECT_NE(texto[0].find("resultados 1 participantes True,True,True distâncias "), std::string::npos) << texto[0];
    EXPECT_GT(std::count(texto[0].begin(), texto[0].end(), '\n'), 150) << texto[0];
}

}  // namespace
}  // namespace pgtest
