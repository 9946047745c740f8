// The main window's start-up and connection against a copy of the demo program
// folder: the demo base beside the program, a stored connection that fails, the
// connection strings of the four types, and the dialog loop of the menu.
#include <fstream>

#include "app/shell/connection/ConexaoBanco.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/map/TMap.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/ui/controls/CheckBox.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using PrincipalConexaoTest = JanelaPrincipalTest;

// --- Connection strings ---

TEST(ConexaoBanco, EachTypeBuildsItsStringWithTheDefaultsOfTypes0And1)
{
    struct Caso {
        int tipo;
        const char* conta;
        const char* provedor;
        const char* contaEnviada;
    };
    const Caso casos[] = {{0, "", "Microsoft.Jet.OLEDB.4.0", "Admin"},
                          {1, "", "MSDASQL", "Admin"},
                          {2, "", "MSDASQL", ""},
                          {3, "", "MSDASQL", ""},
                          {3, "hidro", "MSDASQL", "hidro"}};
    for (const Caso& c : casos) {
        const plat::TConnectionString partes(TextoConexao(c.tipo, "Chuvas", c.conta, ""));
        EXPECT_EQ(partes.Provider(), c.provedor) << c.tipo;
        EXPECT_EQ(partes.DataSource(), "Chuvas") << c.tipo;
        EXPECT_EQ(partes.UserId(), c.contaEnviada) << c.tipo;
        EXPECT_EQ(partes.Password(), "") << c.tipo;  // the two double quotes of the original: empty
        EXPECT_EQ(partes.Value("Connect Timeout"), c.tipo == 0 ? "" : "15") << c.tipo;
    }
    EXPECT_EQ(TextoConexao(4, "Chuvas", "", ""), "");
    EXPECT_EQ(TextoConexao(-1, "Chuvas", "", ""), "");
}

TEST(ConexaoBanco, APasswordOrPathWithSemicolonsAndBracesStaysOneValue)
{
    const plat::TConnectionString partes(
        TextoConexao(2, "Fonte;Data Source=outra", "conta}", "s;e}n{h\"a;Provider=Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(partes.Provider(), "MSDASQL");
    EXPECT_EQ(partes.DataSource(), "Fonte;Data Source=outra");
    EXPECT_EQ(partes.UserId(), "conta}");
    EXPECT_EQ(partes.Password(), "s;e}n{h\"a;Provider=Microsoft.Jet.OLEDB.4.0");
    const plat::TConnectionString local(TextoConexaoLocal("/opt/torvane; x/"));
    EXPECT_EQ(local.DataSource(), "/opt/torvane; x/Vazel.mdb");
    EXPECT_EQ(local.UserId(), "Admin");
}

// --- Start-up ---

TEST_F(PrincipalConexaoTest, WithoutAnIniTheDemoBaseBesideTheProgramIsOpenedAndNothingWritten)
{
    TFPrincipal& janela = Abre();
    ASSERT_TRUE(janela.Conectado());
    ASSERT_GE(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown().front().Text(),
              "Utilizar o mapa da estações que corresponde ao banco da dados de chuvas " + Banco().string() + " ?");
    EXPECT_EQ(prompter.Unanswered(), 0);
    // Exactly the stations that have rainfall rows.
    EXPECT_EQ(std::to_string(janela.adoqEstacoes->RecordCount()),
              Sqlite(Banco(), "SELECT count(*) FROM Estacao WHERE Codigo IN (SELECT DISTINCT EstacaoCodigo FROM Chuvas)"));
    EXPECT_FALSE(fs::exists(Pasta() / "Torvane.ini"));
    EXPECT_FALSE(janela.UsaBaseLocal());
    EXPECT_EQ(janela.CamadaDeEstacoes(), "pluviometricas");
    // The layers, the first entity checked and its filter on the station layer.
    EXPECT_EQ(janela.Map1->Layers().Count(), 4);
    EXPECT_EQ(janela.Map1->Layers().Item(0)->Name(), "pluviometricas");
    EXPECT_TRUE(janela.CheckBox[1]->Checked());
    EXPECT_EQ(janela.Map1->Layers().Item(0)->FilterExpression(), "(Responsave = 1)");
    EXPECT_EQ(janela.FiltroEntidades(), " and (E.ResponsavelCodigo = 1)");
    EXPECT_EQ(janela.NivelVisao(), nvPais);
    EXPECT_EQ(janela.Width(), 854);
    EXPECT_EQ(janela.Caption(), "TORVANE");
}

TEST_F(PrincipalConexaoTest, AStoredConnectionThatFailsClearsTheIniAndLeavesTheWindowUnconnected)
{
    {
        plat::TIniFile ini((Pasta() / "Torvane.ini").string());
        ini.WriteString("ConectBD", "Nome", (Pasta() / "naoexiste.mdb").string());
        ini.WriteInteger("ConectBD", "Tipo", 0);
    }
    prompter.Answer(plat::ClickButton("OK"));
    TFPrincipal& janela = Abre(false);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown().front().Text(), "Banco de Dados não encontrado ou Tipo de Banco de Dados inválido.");
    EXPECT_EQ(prompter.Shown().front().caption, "TORVANE");
    EXPECT_FALSE(janela.Conectado());
    EXPECT_FALSE(janela.adoqEstacoes->Active());
    const plat::TIniFile ini((Pasta() / "Torvane.ini").string());
    EXPECT_EQ(ini.ReadString("ConectBD", "Nome", "x"), "");
    EXPECT_EQ(ini.ReadInteger("ConectBD", "Tipo", 9), 0);
    // Without a connection a map click does nothing.
    janela.Map1MouseDown(janela.Map1, plat::moLeftButton, 0, 100, 100);
    EXPECT_EQ(janela.NivelVisao(), nvPais);
}

TEST_F(PrincipalConexaoTest, TheMenuAsksAgainAfterAFailureAndStoresOnlyNameAndType)
{
    TFPrincipal& janela = Abre();
    const std::string banco = Banco().string();
    auto preenche = [](const std::string& nome, const std::string& senha) {
        return [nome, senha](plat::TForm& form) {
            auto& dialogo = dynamic_cast<TFormConectarBanco&>(form);
            dialogo.SetNome(nome);
            dialogo.SetConta("hidro");
            dialogo.SetSenha(senha);
            plat::ClickButton("OK")(form);
        };
    };
    prompter.Answer(preenche((Pasta() / "outro.mdb").string(), "x"));
    prompter.Answer(plat::ClickButton("OK"));  // the failure message
    prompter.Answer(preenche(banco, "s;Data Source=z"));
    prompter.Answer(plat::ClickButton("Não"));
    janela.Conectar2Click(&janela);
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_TRUE(janela.Conectado());
    EXPECT_EQ(plat::TConnectionString(janela.ADOConnection1()->ConnectionString()).Password(), "s;Data Source=z");
    const plat::TIniFile ini((Pasta() / "Torvane.ini").string());
    EXPECT_EQ(ini.ReadString("ConectBD", "Nome", ""), banco);
    EXPECT_EQ(ini.ReadInteger("ConectBD", "Tipo", 9), 0);
    std::ifstream texto(Pasta() / "Torvane.ini");
    const std::string conteudo((std::istreambuf_iterator<char>(texto)), {});
    EXPECT_EQ(conteudo.find("hidro"), std::string::npos);
    EXPECT_EQ(janela.NivelVisao(), nvPais);
}

TEST_F(PrincipalConexaoTest, AFailedConnectionKeepsTheWorkingOne)
{
    TFPrincipal& janela = Abre();
    ASSERT_TRUE(janela.Conectado());
    const std::string texto = janela.ADOConnection1()->ConnectionString();
    const int estacoes = janela.adoqEstacoes->RecordCount();
    ASSERT_GT(estacoes, 0);
    // A SQLite file without the rainfall tables opens, and fails at the station list.
    const fs::path semTabelas = Pasta() / "vazio.mdb";
    Sqlite(semTabelas, "CREATE TABLE Outra (a INTEGER)");
    struct Caso {
        std::string nome;
        int tipo;
        std::string mensagem;
    };
    const std::string naoEncontrado = "Banco de Dados não encontrado ou Tipo de Banco de Dados inválido.";
    const Caso casos[] = {{(Pasta() / "naoexiste.mdb").string(), 0, naoEncontrado},
                          {semTabelas.string(), 0,
                           "O arquivo \"" + semTabelas.string() +
                               "\" não é um banco de dados de chuvas: não tem as tabelas de estações (Estacao), de "
                               "chuvas (Chuvas), de entidades (Entidade) e de municípios (Municipio)."},
                          {"FonteQueNaoExiste", 1, naoEncontrado}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::size_t antes = prompter.Shown().size();
        EXPECT_FALSE(janela.ConectaBanco(c.nome, "", "", c.tipo));
        ASSERT_EQ(prompter.Shown().size(), antes + 1) << "one message";
        EXPECT_EQ(prompter.Shown().back().Text(), c.mensagem);
        EXPECT_TRUE(janela.Conectado());
        EXPECT_EQ(janela.ADOConnection1()->ConnectionString(), texto);
        ASSERT_TRUE(janela.adoqEstacoes->Active());
        EXPECT_EQ(janela.adoqEstacoes->RecordCount(), estacoes);
        EXPECT_FALSE(janela.UsaBaseLocal());
    }
    // The map still answers: the window works on the old base.
    ClicaNaEstacao("194802");
    EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802");
}

TEST_F(PrincipalConexaoTest, TheProgramsExportTemplateIsRefusedByOneMessageNamingItAndWhatItLacks)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    const std::string texto = janela.ADOConnection1()->ConnectionString();
    const std::string modelo = (Pasta() / "Dados.mdb").string();
    ASSERT_TRUE(fs::exists(modelo));
    const std::size_t antes = prompter.Shown().size();
    prompter.Answer([&](plat::TForm& form) {
        dynamic_cast<TFormConectarBanco&>(form).SetNome(modelo);
        plat::ClickButton("OK")(form);
    });
    // Whatever comes next is answered as the analyst did: "Sim", then "OK".
    prompter.Answer([](plat::TForm& form) {
        plat::ClickButton(plat::DescribeForm(form).Button("Sim") != nullptr ? "Sim" : "OK")(form);
    });
    prompter.Answer(plat::ClickButton("Cancelar"));  // the dialog shown again
    janela.Conectar2Click(&janela);
    std::vector<std::string> vistos;
    for (std::size_t i = antes; i < prompter.Shown().size(); ++i)
        vistos.push_back(prompter.Shown()[i].caption + ": " + prompter.Shown()[i].Text());
    ASSERT_EQ(vistos.size(), 3u) << ::testing::PrintToString(vistos);
    EXPECT_EQ(vistos[1], "TORVANE: O arquivo \"" + modelo +
                             "\" não é um banco de dados de chuvas: não tem as tabelas de estações (Estacao), de "
                             "entidades (Entidade) e de municípios (Municipio).");
    EXPECT_EQ(prompter.Unanswered(), 0);
    // The window works on the base it had, with the map it had.
    EXPECT_TRUE(janela.Conectado());
    EXPECT_EQ(janela.ADOConnection1()->ConnectionString(), texto);
    EXPECT_TRUE(janela.adoqEstacoes->Active());
    EXPECT_FALSE(janela.UsaMapaGerado());
    EXPECT_EQ(janela.Map1->Layers().Count(), 4);
    EXPECT_FALSE(fs::exists(Pasta() / "Torvane.ini"));
    ClicaNaEstacao("194802");
    EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802");
}

TEST_F(PrincipalConexaoTest, AfterConnectingWithTheGeneratedMapTheMapShowsOnlyTheTickedEntitiesStations)
{
    TFPrincipal& janela = Abre();
    ASSERT_TRUE(janela.CheckBox[1]->Checked());
    struct Caso {
        const char* resposta;
        const char* camada;
    };
    // "Sim" makes the generated layer; "Não" goes back to the program's own.
    for (const Caso& c : {Caso{"Sim", "mypluvio"}, Caso{"Não", "pluviometricas"}, Caso{"Sim", "mypluvio"}}) {
        SCOPED_TRACE(c.resposta);
        prompter.Answer(plat::ClickButton("OK"));  // the dialog, with the base it offers
        prompter.Answer(plat::ClickButton(c.resposta));
        janela.Conectar2Click(&janela);
        ASSERT_EQ(janela.CamadaDeEstacoes(), c.camada);
        const auto estacoes = janela.Map1->Layers().Item(c.camada);
        EXPECT_EQ(estacoes->FilterExpression(), "(Responsave = 1)");
        // What the map draws of the layer is the ticked entity's stations, all of them.
        int outras = 0, daOvr = 0;
        for (plat::Recordset r = estacoes->SearchExpression(""); !r.Eof(); r.MoveNext()) {
            const bool ovr = r.Fields("RESPONSAVE").ValueAsString() == "1";
            const bool desenhada = estacoes->PassesFilter(r.FeatureIndex());
            EXPECT_EQ(desenhada, ovr) << r.Fields("CODIGO").ValueAsString();
            (ovr ? daOvr : outras) += 1;
        }
        EXPECT_GT(outras, 0);
        EXPECT_GT(daOvr, 0);
    }
}

TEST_F(PrincipalConexaoTest, AcceptingTheGeneratedStationMapMakesItTheStationLayer)
{
    prompter.Answer(plat::ClickButton("Sim"));
    TFPrincipal& janela = Abre(false);
    EXPECT_TRUE(janela.UsaMapaGerado());
    EXPECT_EQ(janela.CamadaDeEstacoes(), "mypluvio");
    EXPECT_TRUE(fs::exists(Pasta() / "bd" / "mypluvio.shp"));
    EXPECT_NE(janela.Map1->Layers().Find("mypluvio"), nullptr);

    // Connecting again and answering No: the layers follow, none is looked up in vain.
    prompter.Answer([this](plat::TForm& form) {
        dynamic_cast<TFormConectarBanco&>(form).SetNome(Banco().string());
        plat::ClickButton("OK")(form);
    });
    prompter.Answer(plat::ClickButton("Não"));
    janela.Conectar2Click(&janela);
    EXPECT_EQ(janela.CamadaDeEstacoes(), "pluviometricas");
    EXPECT_NE(janela.Map1->Layers().Find("pluviometricas"), nullptr);
    EXPECT_EQ(janela.Map1->Layers().Find("mypluvio"), nullptr);
}

TEST_F(PrincipalConexaoTest, AFailedStationMapKeepsTheConnectionAndAMapWithItsLayers)
{
    // A folder where the shapefile should go: it cannot be written.
    fs::create_directories(Pasta() / "bd" / "mypluvio.shp");
    prompter.Answer(plat::ClickButton("Sim"));
    prompter.Answer(plat::ClickButton("OK"));
    TFPrincipal& janela = Abre(false);
    ASSERT_EQ(prompter.Shown().size(), 2u);
    EXPECT_EQ(prompter.Shown()[1].Text(), "Erro na criação do mapa de estações.");
    EXPECT_TRUE(janela.Conectado());
    EXPECT_FALSE(janela.UsaMapaGerado());
    EXPECT_EQ(janela.Map1->Layers().Count(), 4);
    EXPECT_NE(janela.Map1->Layers().Find("pluviometricas"), nullptr);
}

}  // namespace
}  // namespace app::test
