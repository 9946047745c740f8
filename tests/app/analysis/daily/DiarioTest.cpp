// The daily-value editor on a working database with the month of the station under
// analysis in ChuvasTemp, answered through the scripted prompter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/TabelasResultado.h"
#include "engine/ServicosPrincipalSimples.h"
#include "platform/data/ADOConnection.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/DBEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"
#ifdef TORVANE_DIARIO_ON_SERVER
#include "tests/postgres/ServerTest.h"
#endif

namespace app {
namespace {

using plat::ClickButton;

// Days 1 to 12 of March 1990 as stored (day 2 empty); the rest of the month is empty.
const std::vector<std::optional<double>> kDias = {10, std::nullopt, 5.5, 20, 0, 0, 0, 0, 0, 3, 2.5, 1};

std::string Coluna(int dia) { return "Chuva" + plat::FormatFloat("00", dia); }

class DiarioTest : public plat::test::UiTest, private TabelasResultado {
protected:
    DiarioTest()
    {
        pasta_ = std::filesystem::temp_directory_path() /
                 ("torvane-diario-" + std::to_string(::getpid()) + "-" + std::to_string(++contador_));
        std::filesystem::create_directories(pasta_);
#ifdef TORVANE_DIARIO_ON_SERVER
        // The same tests on the PostgreSQL server of the server tests.
        semServidor_ = pgtest::PrepareServer();
        if (!semServidor_.empty())
            return;
        conexao_.SetConnectionString(pgtest::ConnectionString());
#else
        const std::string arquivo = (pasta_ / "Vazel.mdb").string();
        std::ofstream(arquivo).close();
        conexao_.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + arquivo);
#endif
        conexao_.Open();

        std::string colunas = "RegistroID Double, EstacaoCodigo Integer, NivelConsistencia Integer, Data Date, "
                              "Total Double, TotalStatus Integer, Maxima Double, MaximaStatus Integer, "
                              "DiaMaxima Integer";
        for (int dia = 1; dia <= 31; ++dia)
            colunas += ", " + Coluna(dia) + " Double, " + Coluna(dia) + "Status Integer";
        // Keyed, as a server writes rows back by key (a file by row id).
        conexao_.Execute("CREATE TABLE ChuvasTemp  (" + colunas +
                         ", compatibilizar Integer, Primary Key (EstacaoCodigo, NivelConsistencia, Data))");
        conexao_.Execute("CREATE TABLE Resultado (Data Date, Ocorr2 Double, A2 String, Primary Key (Data))");
        servicos_.SetADOConnection1(&conexao_);
        // The analysis ran on the raw series: the editor reads the station at level 1.
        servicos_.SetNivelConsistencia(1);
        engine::DefinirFPrincipal(&servicos_);
        chuvasTemp_.SetConnection(&conexao_);
        chuvasTemp_.SetTableName("ChuvasTemp");
        resultado_.SetConnection(&conexao_);
        resultado_.SetSQL("SELECT * FROM Resultado");
        Recomecar();
    }

    // The month of the station (and one of a support, and the next month) as stored at first.
    void Recomecar()
    {
        chuvasTemp_.Close();
        resultado_.Close();
        conexao_.Execute("DELETE FROM ChuvasTemp");
        conexao_.Execute("DELETE FROM Resultado");
        Linha(1, 12345, 1, "#3/1/1990#");
        Linha(2, 12345, 1, "#4/1/1990#");
        Linha(3, 99, 1, "#3/1/1990#");
        conexao_.Execute("INSERT INTO Resultado (Data, Ocorr2, A2) VALUES (#3/1/1990#, 40.5, '*')");
        chuvasTemp_.Open();
        resultado_.Open();
    }

    void SetUp() override
    {
        if (!semServidor_.empty())
            GTEST_SKIP() << semServidor_;
    }

    ~DiarioTest() override
    {
        engine::DefinirFPrincipal(nullptr);
        chuvasTemp_.Close();
        resultado_.Close();
        conexao_.Close();
        std::error_code erro;
        std::filesystem::remove_all(pasta_, erro);
    }

    plat::TDataSet& adotChuvasTemp() override { return chuvasTemp_; }
    plat::TDataSet& adoqResultado() override { return resultado_; }

    TabelasResultado& Tabelas() { return *this; }

    // Opens the editor for March 1990 of station 012345 with the answers given before.
    void Abrir(int mes = 3)
    {
        TfrmDiario editor(nullptr, *this);
        const std::size_t inicio = prompter.Shown().size();
        editor.AbrirDadosDiarios("012345", plat::EncodeDate(1990, mes, 1));
        EXPECT_EQ(prompter.Unanswered(), 0);
        EXPECT_EQ(prompter.PendingAnswers(), 0);
        // Closing the window lets the month's edits go.
        if (prompter.Shown().size() > inicio && prompter.Shown()[inicio].name == "frmDiario") {
            EXPECT_FALSE(editor.adoqDadosDiarios->Active());
        }
    }

    // The row of March 1990 of the station as the database holds it now.
    std::string Valor(const std::string& coluna, int codigo = 12345)
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&conexao_);
        q.SetSQL("SELECT " + coluna + " FROM ChuvasTemp WHERE EstacaoCodigo = " + plat::IntToStr(codigo) +
                 " and Data = #3/1/1990#");
        q.Open();
        return q.Fields(0)->IsNull() ? "null" : q.Fields(0)->AsString();
    }

    std::string Dias(int ate = 12)
    {
        std::string out;
        for (int dia = 1; dia <= ate; ++dia)
            out += Valor(Coluna(dia)) + "/" + Valor(Coluna(dia) + "Status") + " ";
        return out;
    }

    std::string Ocorr2()
    {
        plat::TADOQuery q(nullptr);
        q.SetConnection(&conexao_);
        q.SetSQL("SELECT Ocorr2 FROM Resultado");
        q.Open();
        return q.Fields(0)->AsString();
    }

    // The texts of the questions and messages shown after the editor opened at inicio.
    std::vector<std::string> Perguntas(std::size_t inicio = 0) const
    {
        std::vector<std::string> out;
        for (std::size_t i = inicio + 1; i < prompter.Shown().size(); ++i)
            out.push_back(prompter.Shown()[i].Text());
        return out;
    }

    static TfrmDiario& Editor(plat::TForm& form) { return dynamic_cast<TfrmDiario&>(form); }

    // Types into a day's box over what it shows, as the analyst would.
    static plat::PromptAction Digitar(int dia, const std::string& texto)
    {
        return [dia, texto](plat::TForm& form) {
            plat::TDBEdit* caixa = Editor(form).DBEditDia(dia);
            plat::InputSimulator input;
            input.Focus(caixa);
            caixa->SelectAll();
            input.Type(caixa, texto.empty() ? std::string(1, '\b') : texto);
        };
    }

    static std::string Dia(int dia) { return "Não é recomendada a alteração feita para o dia " + plat::IntToStr(dia) +
                                             ". Somente em caso de absoluta certeza desta. Deseja confirmar a alteração?"; }
    static constexpr const char* kPerguntaTotal =
        "O total mensal deve ser lançado como novo valor para a consistência sugerida?";

protected:
    void Linha(int registro, int codigo, int nivel, const std::string& data)
    {
        std::string nomes = "RegistroID, EstacaoCodigo, NivelConsistencia, Data, Total, TotalStatus, Maxima, "
                            "MaximaStatus, DiaMaxima";
        std::string valores = plat::IntToStr(registro) + ", " + plat::IntToStr(codigo) + ", " +
                              plat::IntToStr(nivel) + ", " + data + ", 42, 1, 20, 1, 4";
        for (std::size_t i = 0; i < kDias.size(); ++i) {
            const int dia = static_cast<int>(i) + 1;
            nomes += ", " + Coluna(dia) + ", " + Coluna(dia) + "Status";
            valores += ", " + (kDias[i] ? Literal(*kDias[i]) : std::string("Null")) + ", 1";
        }
        conexao_.Execute("INSERT INTO ChuvasTemp (" + nomes + ") VALUES (" + valores + ")");
    }
    static std::string Literal(double v) { return plat::FormatFloat("0.0", v, '.', 0); }

    static inline int contador_ = 0;
    std::filesystem::path pasta_;
    std::string semServidor_;  // why the tests skip: no server installed
    plat::TADOConnection conexao_{nullptr};
    engine::ServicosPrincipalSimples servicos_;
    plat::TADOTable chuvasTemp_{nullptr};
    plat::TADOQuery resultado_{nullptr};
};

TEST_F(DiarioTest, ShowsTheMonthOfTheStationAndCancelOrEscWritesNothing)
{
    for (const auto& sair : {ClickButton("Cancelar"), plat::PressEscape()}) {
        prompter.OnShown([](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            EXPECT_EQ(e.lblNumEstacao->Caption(), "012345");
            EXPECT_EQ(e.lblData->Caption(), "Mês: março    Ano: 1990");
            EXPECT_EQ(e.Filtro, "#3/1/1990# = Data and 12345 = EstacaoCodigo and NivelConsistencia = 1");
            const std::vector<std::string> mostrados = {"10,0", "", "5,5", "20,0", "0,0", "0,0", "0,0",
                                                        "0,0",  "0,0", "3,0", "2,5",  "1,0", ""};
            for (std::size_t i = 0; i < mostrados.size(); ++i)
                EXPECT_EQ(e.DBEditDia(static_cast<int>(i) + 1)->Text(), mostrados[i]) << i + 1;
            EXPECT_EQ(e.DBEditDia(31)->Text(), "");
            EXPECT_EQ(e.DBEdit32->Text(), "42,0");
            EXPECT_TRUE(e.DBEdit32->ReadOnly());
            EXPECT_EQ(e.spedDiaIni->Value(), 1);
            EXPECT_EQ(e.spedDiaFim->Value(), 31);
            // The first day has the focus; Enter goes on to the next box.
            EXPECT_TRUE(e.DBEditDia(1)->Focused());
            plat::InputSimulator input;
            input.PressKey(e.DBEditDia(1), plat::VK_RETURN);
            EXPECT_TRUE(e.DBEditDia(2)->Focused());
        });
        prompter.Answer(Digitar(1, "30"));
        prompter.Answer(sair);
        const std::size_t inicio = prompter.Shown().size();
        Abrir();
        EXPECT_EQ(Dias(), "10/1 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ");
        EXPECT_EQ(Valor("compatibilizar"), "null");
        EXPECT_TRUE(Perguntas(inicio).empty());
    }
    const plat::ShownForm& f = prompter.Last();
    EXPECT_EQ(f.caption, "Dados Diários da Estação em Análise");
    EXPECT_EQ(f.ButtonCaptions(), "&Recalcular|Apagar|&Gravar|&Cancelar|&Ajuda");
    EXPECT_TRUE(f.Button("Cancelar")->isCancel);
}

TEST_F(DiarioTest, AMonthWithoutTheStationsRawRowIsToldAndNotShown)
{
    prompter.Answer(ClickButton("OK"));
    Abrir(5);
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Last().Text(), "Dado Diário não encontrado.");
    EXPECT_EQ(prompter.Last().caption, "Torvane");
}

TEST_F(DiarioTest, AStationCodeThatIsNoNumberNeverReachesTheFilter)
{
    for (const char* codigo : {"0 OR 1=1", "12345; DELETE FROM ChuvasTemp", "12345 --"}) {
        TfrmDiario editor(nullptr, Tabelas());
        EXPECT_THROW(editor.AbrirDadosDiarios(codigo, plat::EncodeDate(1990, 3, 1)), plat::EConvertError) << codigo;
        EXPECT_FALSE(editor.adoqDadosDiarios->Active()) << codigo;
    }
    EXPECT_TRUE(prompter.Shown().empty());
}

TEST_F(DiarioTest, RecalcularAndApagarWorkOnTheBoxes)
{
    struct Caso {
        int de, ate;
        const char* total;
        const char* dias;  // the boxes of days 9 to 13 after Apagar
    };
    const Caso casos[] = {
        {10, 12, "35,5", "0,0||||"},
        {12, 10, "42", "0,0|3,0|2,5|1,0|"},
        {1, 31, "0", "||||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        prompter.Answer([&c](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            e.spedDiaIni->UserType(c.de);
            e.spedDiaFim->UserType(c.ate);
            e.btnApagar->Click();
            EXPECT_EQ(e.DBEdit32->Text(), c.total);
            std::string dias;
            for (int dia = 9; dia <= 13; ++dia)
                dias += e.DBEditDia(dia)->Text() + (dia < 13 ? "|" : "");
            EXPECT_EQ(dias, c.dias);
        });
        prompter.Answer([](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            Digitar(3, "4.5")(form);  // a point is the decimal separator
            e.btnRecalcularClick(nullptr);
        });
        prompter.Answer([&c](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            EXPECT_EQ(e.DBEditDia(3)->Text(), "4,5");
            EXPECT_EQ(e.DBEdit32->Text(), c.de == 1 ? "4,5" : (c.de == 10 ? "34,5" : "41"));
        });
        prompter.Answer(ClickButton("Cancelar"));
        Abrir();
    }
    EXPECT_EQ(Dias(), "10/1 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ");
}

TEST_F(DiarioTest, GravarWritesTheConfirmedDaysWithTheirStatusMaximumAndTotal)
{
    struct Caso {
        const char* nome;
        std::vector<plat::PromptAction> passos;  // before Gravar
        std::vector<const char*> respostas;      // to the questions, in turn
        std::vector<std::string> perguntas;
        const char* dias;
        const char* maxima;  // Maxima/MaximaStatus/DiaMaxima/NivelConsistencia (the level never changes)
        const char* total;   // Total, Ocorr2
    };
    const char* antes = "10/1 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ";
    const Caso casos[] = {
        {"nothing touched", {}, {}, {}, antes, "20/1/4/1", "42 40,5"},
        {"a day refused", {Digitar(1, "30")}, {"Não"}, {Dia(1)}, antes, "20/1/4/1", "42 40,5"},
        {"a day confirmed over the maximum, total box as it was",
         {Digitar(1, "30")}, {"Sim"}, {Dia(1)},
         "30/2 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ", "30/2/1/1", "42 40,5"},
        {"the wettest day lowered: the maximum follows, the level stays",
         {Digitar(4, "8")}, {"Sim"}, {Dia(4)},
         "10/1 null/1 5,5/1 8/2 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ", "10/2/1/1", "42 40,5"},
        {"days emptied by Apagar, the new total confirmed",
         {[](plat::TForm& form) {
             TfrmDiario& e = Editor(form);
             e.spedDiaIni->UserType(9);
             e.spedDiaFim->UserType(13);
             e.btnApagar->Click();
         }},
         {"Sim", "Sim", "Sim", "Sim", "Sim"}, {Dia(9), Dia(10), Dia(11), Dia(12), kPerguntaTotal},
         "10/1 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 null/2 null/2 null/2 null/2 ", "20/1/4/1", "35,5 35,5"},
        {"the new total kept out of the analysis",
         {Digitar(3, "7.5"), [](plat::TForm& form) { Editor(form).btnRecalcularClick(nullptr); }},
         {"Sim", "Não"}, {Dia(3), kPerguntaTotal},
         "10/1 null/1 7,5/2 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ", "20/1/4/1", "44 40,5"},
        {"a refused day and a day without value do not make the maximum",
         {Digitar(4, "50"), Digitar(1, "25"), Digitar(2, "60")}, {"Sim", "Não"}, {Dia(1), Dia(4)},
         "25/2 null/1 5,5/1 20/1 0/1 0/1 0/1 0/1 0/1 3/1 2,5/1 1/1 ", "25/2/1/1", "42 40,5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomecar();
        const std::size_t inicio = prompter.Shown().size();
        for (const auto& passo : c.passos)
            prompter.Answer(passo);
        prompter.Answer(ClickButton("Gravar"));
        for (const char* resposta : c.respostas)
            prompter.Answer(ClickButton(resposta));
        Abrir();
        EXPECT_EQ(Perguntas(inicio), c.perguntas);
        EXPECT_EQ(Dias(), c.dias);
        EXPECT_EQ(Valor("Maxima") + "/" + Valor("MaximaStatus") + "/" + Valor("DiaMaxima") + "/" +
                      Valor("NivelConsistencia"),
                  c.maxima);
        EXPECT_EQ(Valor("Total") + " " + Ocorr2(), c.total);
        EXPECT_EQ(Valor("compatibilizar"), "1");
        // The support's row of the month is never touched.
        EXPECT_EQ(Valor("compatibilizar", 99) + " " + Valor("Chuva01", 99), "null 10");
    }
}

TEST_F(DiarioTest, AnAnalysisOfTheConsistedSeriesEditsTheConsistedMonth)
{
    servicos_.SetNivelConsistencia(2);
    prompter.Answer(ClickButton("OK"));
    Abrir();
    EXPECT_EQ(prompter.Last().Text(), "Dado Diário não encontrado.") << "the raw month is not the analysed one";
    chuvasTemp_.Close();
    conexao_.Execute("UPDATE ChuvasTemp SET NivelConsistencia = 2 WHERE EstacaoCodigo = 12345");
    chuvasTemp_.Open();
    prompter.OnShown([](plat::TForm& form) {
        if (auto* editor = dynamic_cast<TfrmDiario*>(&form))
            EXPECT_EQ(editor->Filtro, "#3/1/1990# = Data and 12345 = EstacaoCodigo and NivelConsistencia = 2");
    });
    prompter.Answer(Digitar(4, "8"));
    prompter.Answer(ClickButton("Gravar"));
    prompter.Answer(ClickButton("Sim"));
    Abrir();
    EXPECT_EQ(Valor("Chuva04") + "/" + Valor("Maxima") + "/" + Valor("DiaMaxima") + "/" + Valor("NivelConsistencia"),
              "8/10/1/2")
        << "the wettest day lowered, the level kept";
}

TEST_F(DiarioTest, ADayThatIsNoNumberStopsTheSaveBeforeAnythingIsWritten)
{
    prompter.Answer(Digitar(1, "1-2"));
    prompter.Answer([this](plat::TForm& form) {
        // The platform's conversion error.
        EXPECT_THROW(Editor(form).btnGravar->Click(), plat::Exception);
        EXPECT_EQ(chuvasTemp_.State(), plat::TDataSetState::dsBrowse);
        EXPECT_TRUE(form.Modal());
    });
    prompter.Answer(ClickButton("Cancelar"));
    Abrir();
    EXPECT_TRUE(Perguntas().empty());
    EXPECT_EQ(Dias(1), "10/1 ");
    EXPECT_EQ(Valor("compatibilizar"), "null");
}

}  // namespace
}  // namespace app
