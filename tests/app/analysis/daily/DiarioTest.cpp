// The daily-value editor on a working database with the month of the station under
// analysis in ChuvasTemp, answered through the scripted prompter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/TabelasResultado.h"
#include "engine/principal/ServicosPrincipalSimples.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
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

    // Types into a day's box over what it shows, as the analyst would: a click into
    // the box, Home and Shift+End take its text, and the typing replaces it.
    static plat::PromptAction Digitar(int dia, const std::string& texto)
    {
        return [dia, texto](plat::TForm& form) {
            plat::TDBEdit* caixa = Editor(form).DBEditDia(dia);
            plat::InputSimulator input;
            input.Click(caixa, 5, 5);
            input.PressKey(caixa, plat::VK_HOME, 0);
            input.PressKey(caixa, plat::VK_END, plat::ssShift);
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
        {"every day emptied by Apagar: no day of a maximum, the stored one stays",
         {[](plat::TForm& form) { Editor(form).btnApagar->Click(); }},
         {"Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim", "Sim"},
         {Dia(1), Dia(3), Dia(4), Dia(5), Dia(6), Dia(7), Dia(8), Dia(9), Dia(10), Dia(11), Dia(12), kPerguntaTotal},
         "null/2 null/1 null/2 null/2 null/2 null/2 null/2 null/2 null/2 null/2 null/2 null/2 ", "20/1/4/1", "0 0"},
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
        if (auto* editor = dynamic_cast<TfrmDiario*>(&form)) {
            EXPECT_EQ(editor->Filtro, "#3/1/1990# = Data and 12345 = EstacaoCodigo and NivelConsistencia = 2");
        }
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
        Editor(form).btnGravar->Click();
        EXPECT_EQ(chuvasTemp_.State(), plat::TDataSetState::dsBrowse);
        EXPECT_TRUE(form.Modal());
    });
    prompter.Answer(ClickButton("OK"));
    prompter.Answer(ClickButton("Cancelar"));
    Abrir();
    EXPECT_EQ(Perguntas(), std::vector<std::string>{"O valor do dia 01 (\"1-2\") não é um número."});
    EXPECT_EQ(Dias(1), "10/1 ");
    EXPECT_EQ(Valor("compatibilizar"), "null");
}

// A value that is no number, typed into a day's box, is refused once by the mouse
// click that would leave the box ("Recalcular", another day's box, "Gravar"): one
// Portuguese message that names the day, and the focus back in the box with its
// text selected. Two boxes refusing in turn hand the focus back no further.
TEST_F(DiarioTest, ADayValueThatIsNoNumberIsRefusedOnceNamingTheDay)
{
    struct Caso {
        const char* texto;
        const char* clique;  // what the mouse clicks next
    };
    const Caso casos[] = {{"0,6,5", "Recalcular"}, {"1e400", "dia 07"}, {"1-2", "Gravar"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " then " + c.clique);
        const std::size_t antes = prompter.Shown().size();
        plat::TDBEdit* caixa = nullptr;
        prompter.Answer([&](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            Digitar(5, c.texto)(form);
            caixa = e.DBEditDia(5);
            plat::TWinControl* alvo = std::string(c.clique) == "Recalcular" ? static_cast<plat::TWinControl*>(e.btnRecalcular)
                                      : std::string(c.clique) == "Gravar"   ? static_cast<plat::TWinControl*>(e.btnGravar)
                                                                            : e.DBEditDia(7);
            plat::InputSimulator input;
            input.Click(alvo, 5, 5);
            EXPECT_EQ(plat::GetFocus(), caixa);
            EXPECT_EQ(caixa->SelText(), c.texto) << caixa->Text();
            EXPECT_TRUE(form.Modal());
        });
        prompter.Answer(ClickButton("OK"));
        prompter.Answer(ClickButton("Cancelar"));
        Abrir();
        std::vector<std::string> mensagens;
        for (std::size_t i = antes + 1; i < prompter.Shown().size(); ++i)
            mensagens.push_back(prompter.Shown()[i].Text());
        ASSERT_EQ(mensagens.size(), 1u) << "one message";
        EXPECT_NE(mensagens[0].find("dia 05"), std::string::npos) << mensagens[0];
        EXPECT_NE(mensagens[0].find(c.texto), std::string::npos) << mensagens[0];
        EXPECT_EQ(mensagens[0].find("convert"), std::string::npos) << mensagens[0];
    }
    EXPECT_EQ(Dias(5), "10/1 null/1 5,5/1 20/1 0/1 ");
}

// A day value the month's total cannot take is refused by "Recalcular" and by
// "&Gravar" before anything is written: one message naming the day, the focus back
// in its box with the text selected.
TEST_F(DiarioTest, ANegativeOrOverlongDayValueIsRefusedBeforeTheTotalOrTheSave)
{
    struct Caso {
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"-5", "O valor do dia 06 (\"-5\") não pode ser negativo."},
        {"123456789012345678901234567890",
         "O valor do dia 06 (\"123456789012345678901234567890\") tem mais algarismos do que um valor de chuva guarda."},
        {"2000,5", "O valor do dia 06 (\"2000,5\") passa de 2.000 mm, mais do que qualquer chuva já registrada."},
    };
    for (const Caso& c : casos)
        for (const bool gravar : {false, true}) {
            SCOPED_TRACE(std::string(c.texto) + (gravar ? " Gravar" : " Recalcular"));
            const std::size_t antes = prompter.Shown().size();
            prompter.Answer([&](plat::TForm& form) {
                TfrmDiario& e = Editor(form);
                Digitar(6, c.texto)(form);
                const std::string total = e.DBEdit32->Text();
                if (gravar)
                    e.btnGravarClick(nullptr);
                else
                    e.btnRecalcularClick(nullptr);
                EXPECT_EQ(e.DBEdit32->Text(), total);
                EXPECT_EQ(plat::GetFocus(), e.DBEditDia(6));
                EXPECT_EQ(e.DBEditDia(6)->SelText(), c.texto);
                EXPECT_TRUE(form.Modal());
            });
            prompter.Answer(ClickButton("OK"));
            prompter.Answer(ClickButton("Cancelar"));
            Abrir();
            ASSERT_EQ(prompter.Shown().size(), antes + 2);
            EXPECT_EQ(prompter.Shown()[antes + 1].Text(), c.mensagem);
        }
    EXPECT_EQ(Dias(6), "10/1 null/1 5,5/1 20/1 0/1 0/1 ");
}

// A day value no rainfall can have is refused by the mouse click that would leave
// its box, as a value that is no number is: one message naming the day, the focus
// back in the box with the typed text selected and unchanged. The greatest daily
// rainfall ever recorded is taken.
TEST_F(DiarioTest, ADayValueNoRainfallCanHaveIsRefusedAsItsBoxIsLeft)
{
    struct Caso {
        const char* texto;
        const char* clique;    // what the mouse clicks next
        const char* mensagem;  // none: taken
    };
    const Caso casos[] = {
        {"-5", "dia 07", "O valor do dia 06 (\"-5\") não pode ser negativo."},
        {"-0,1", "Gravar", "O valor do dia 06 (\"-0,1\") não pode ser negativo."},
        {"2000,1", "Recalcular",
         "O valor do dia 06 (\"2000,1\") passa de 2.000 mm, mais do que qualquer chuva já registrada."},
        {"2000", "dia 07", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " then " + c.clique);
        const std::size_t antes = prompter.Shown().size();
        prompter.Answer([&](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            Digitar(6, c.texto)(form);
            plat::TDBEdit* caixa = e.DBEditDia(6);
            plat::TWinControl* alvo = std::string(c.clique) == "Recalcular" ? static_cast<plat::TWinControl*>(e.btnRecalcular)
                                      : std::string(c.clique) == "Gravar"   ? static_cast<plat::TWinControl*>(e.btnGravar)
                                                                            : e.DBEditDia(7);
            plat::InputSimulator input;
            input.Click(alvo, 5, 5);
            if (c.mensagem == nullptr) {
                EXPECT_EQ(plat::GetFocus(), alvo);
                EXPECT_EQ(caixa->Text(), "2000,0");
                return;
            }
            EXPECT_EQ(plat::GetFocus(), caixa);
            EXPECT_EQ(caixa->Text(), c.texto);
            EXPECT_EQ(caixa->SelText(), c.texto);
            EXPECT_TRUE(form.Modal());
        });
        if (c.mensagem != nullptr)
            prompter.Answer(ClickButton("OK"));
        prompter.Answer(plat::PressEscape());
        Abrir();
        std::vector<std::string> mensagens;
        for (std::size_t i = antes + 1; i < prompter.Shown().size(); ++i)
            mensagens.push_back(prompter.Shown()[i].Text());
        EXPECT_EQ(mensagens, c.mensagem != nullptr ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
    }
    EXPECT_EQ(Dias(7), "10/1 null/1 5,5/1 20/1 0/1 0/1 0/1 ") << "nothing written";
}

// After a refused day value, the first click on "Cancelar" closes the editor: the
// refusal is not told again on the way to the button, and nothing is written.
TEST_F(DiarioTest, CancelarClosesAtTheFirstClickAfterARefusedDayValue)
{
    for (const char* texto : {"1-2", "-5"}) {
        SCOPED_TRACE(texto);
        const std::size_t antes = prompter.Shown().size();
        prompter.Answer([&](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            Digitar(5, texto)(form);
            plat::InputSimulator input;
            input.Click(e.DBEditDia(7), 5, 5);
            EXPECT_EQ(plat::GetFocus(), e.DBEditDia(5));
        });
        prompter.Answer(ClickButton("OK"));
        prompter.Answer([&](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            ASSERT_EQ(plat::GetFocus(), e.DBEditDia(5));
            plat::InputSimulator input;
            input.Click(e.btnCancelar, 5, 5);
            EXPECT_NE(form.ModalResult(), plat::mrNone) << "closed by the first click";
        });
        Abrir();
        EXPECT_EQ(prompter.Shown().size(), antes + 2) << "the refusal told once: " << prompter.Last().Text();
        EXPECT_EQ(Dias(5), "10/1 null/1 5,5/1 20/1 0/1 ");
        EXPECT_EQ(Valor("compatibilizar"), "null");
    }
}

// Refused text in two boxes: moving between them and on to "Gravar" shows one
// message each time and ends, with the focus kept by the box that refused.
TEST_F(DiarioTest, TwoRefusedBoxesHandTheFocusBackOnceWithoutRecursion)
{
    prompter.Answer([&](plat::TForm& form) {
        TfrmDiario& e = Editor(form);
        Digitar(3, "1e400")(form);
        plat::InputSimulator input;
        // Keys that reach the box of day 4 while day 3 keeps the focus (its "20" then
        // holds the typed exponent too, no number either way), then a click into
        // day 4: each box would hand the focus back to itself.
        input.Type(e.DBEditDia(4), "1e400");
        input.Click(e.DBEditDia(4), 5, 5);
        EXPECT_EQ(plat::GetFocus(), e.DBEditDia(3));
    });
    prompter.Answer(ClickButton("OK"));
    prompter.Answer([&](plat::TForm& form) {
        TfrmDiario& e = Editor(form);
        EXPECT_EQ(plat::GetFocus(), e.DBEditDia(3));
        plat::InputSimulator input;
        input.Click(e.btnGravar, 5, 5);
        EXPECT_EQ(plat::GetFocus(), e.DBEditDia(3));
    });
    prompter.Answer(ClickButton("OK"));
    prompter.Answer(ClickButton("Cancelar"));
    Abrir();
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(Dias(3), "10/1 null/1 5,5/1 ");
}

// Days each within the daily record that add up past any month's rainfall: "&Gravar"
// after "&Recalcular" refuses the new total with one message naming the month, writes
// nothing (days, total, the suggested correction) and keeps the editor open; the
// greatest monthly total ever recorded is taken, and its question asked.
TEST_F(DiarioTest, ANewTotalNoMonthCanHaveIsRefusedNamingTheMonthBeforeAnythingIsWritten)
{
    struct Caso {
        const char* dia6;      // with days 1, 3, 4 and 5 at 2000 (the others add 6.5)
        const char* mensagem;  // none: taken
    };
    const Caso casos[] = {
        {"2000", "O valor do total de 03/1990 (\"10006,5\") passa de 10.000 mm, mais do que qualquer chuva já registrada."},
        {"1993,5", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia6);
        Recomecar();
        const std::size_t antes = prompter.Shown().size();
        prompter.Answer([&](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            for (const int dia : {1, 3, 4, 5})
                Digitar(dia, "2000")(form);
            Digitar(6, c.dia6)(form);
            plat::InputSimulator input;
            input.Click(e.btnRecalcular, 5, 5);
            input.Click(e.btnGravar, 5, 5);
            EXPECT_EQ(form.Modal() && form.ModalResult() == plat::mrNone, c.mensagem != nullptr) << "the editor stays";
        });
        if (c.mensagem != nullptr) {
            prompter.Answer(ClickButton("OK"));
            prompter.Answer(ClickButton("Cancelar"));
        } else {
            for (int i = 0; i < 6; ++i)
                prompter.Answer(ClickButton("Sim"));
        }
        Abrir();
        const std::vector<std::string> perguntas = Perguntas(antes);
        if (c.mensagem != nullptr) {
            EXPECT_EQ(perguntas, std::vector<std::string>{c.mensagem});
            EXPECT_EQ(Dias(6), "10/1 null/1 5,5/1 20/1 0/1 0/1 ");
            EXPECT_EQ(Valor("Total") + " " + Ocorr2(), "42 40,5");
            EXPECT_EQ(Valor("compatibilizar"), "null");
        } else {
            ASSERT_FALSE(perguntas.empty());
            EXPECT_EQ(perguntas.back(), kPerguntaTotal);
            EXPECT_EQ(Valor("Total") + " " + Ocorr2(), "10000 10000");
        }
    }
}

// Whole English words that no Portuguese message holds.
bool ParecIngles(const std::string& texto)
{
    static const std::regex ingles(
        R"(\b(the|not|could|cannot|invalid|error|into|type|value|valid|file|failed|index|bounds|record|found)\b)",
        std::regex::icase);
    return std::regex_search(texto, ingles);
}

// Every message and question the editor shows, in a table of what the analyst does:
// all in Portuguese, none of the platform's English or internal texts.
TEST_F(DiarioTest, EveryMessageTheEditorShowsIsInPortuguese)
{
    EXPECT_TRUE(ParecIngles("Could not convert variant of type (String) into type (Double)"));
    EXPECT_FALSE(ParecIngles("'0,6,5' não é um número válido para o campo \"dia 05\"."));
    struct Caso {
        const char* nome;
        plat::PromptAction acao;
    };
    const auto clica = [](const char* quem, int dia, const char* texto) {
        return [quem, dia, texto](plat::TForm& form) {
            TfrmDiario& e = Editor(form);
            Digitar(dia, texto)(form);
            plat::InputSimulator input;
            plat::TWinControl* alvo = std::string(quem) == "Recalcular" ? static_cast<plat::TWinControl*>(e.btnRecalcular)
                                      : std::string(quem) == "Gravar"   ? static_cast<plat::TWinControl*>(e.btnGravar)
                                                                        : e.DBEditDia(dia + 1);
            input.Click(alvo, 5, 5);
        };
    };
    const Caso casos[] = {
        {"a day with two decimal commas, then Recalcular", clica("Recalcular", 5, "0,6,5")},
        {"a day past the number range, then the next day", clica("dia", 3, "1e400")},
        {"a day with a sign inside, then Gravar", clica("Gravar", 1, "1-2")},
        {"only signs, then the next day", clica("dia", 8, "--")},
        {"Recalcular over a box the program filled", [](plat::TForm& form) {
             TfrmDiario& e = Editor(form);
             e.DBEditDia(9)->SetText("9,9,9");
             e.btnRecalcularClick(nullptr);
         }},
        {"a changed day saved", [](plat::TForm& form) {
             Digitar(4, "21")(form);
             plat::InputSimulator input;
             input.Click(Editor(form).btnGravar, 5, 5);
         }},
    };
    // Whatever the editor asks or tells is answered as it shows: OK to a message,
    // "Não" to a question.
    prompter.OnShown([](plat::TForm& form) {
        if (form.Name() == "frmDiario")
            return;
        if (plat::DescribeForm(form).Button("OK") != nullptr)
            ClickButton("OK")(form);
        else
            ClickButton("Não")(form);
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::size_t antes = prompter.Shown().size();
        prompter.Answer([&c](plat::TForm& form) {
            c.acao(form);
            if (form.ModalResult() == plat::mrNone)
                ClickButton("Cancelar")(form);
        });
        Abrir();
        std::vector<std::string> textos;
        for (std::size_t i = antes + 1; i < prompter.Shown().size(); ++i)
            for (const std::string& t : prompter.Shown()[i].texts)
                textos.push_back(t);
        EXPECT_FALSE(textos.empty()) << "the case shows a message";
        for (const std::string& t : textos)
            EXPECT_FALSE(ParecIngles(t)) << t;
        Recomecar();
    }
    prompter.OnShown(nullptr);
    // The month the editor cannot find.
    const std::size_t antes = prompter.Shown().size();
    prompter.Answer(ClickButton("OK"));
    Abrir(5);
    ASSERT_EQ(prompter.Shown().size(), antes + 1);
    EXPECT_FALSE(ParecIngles(prompter.Shown().back().Text())) << prompter.Shown().back().Text();
}

// A day box the keyboard enters (Tab, Shift+Tab, Enter, the editor opening) shows
// its whole text selected, so that what is typed replaces the stored value.
TEST_F(DiarioTest, ADayBoxEnteredByTheKeyboardTakesTheTypedValueInPlaceOfItsOwn)
{
    prompter.Answer([](plat::TForm& form) {
        TfrmDiario& e = Editor(form);
        plat::InputSimulator input;
        const auto tecla = [&](std::uint16_t vk, plat::TShiftState shift = 0) {
            input.PressKey(plat::GetFocus(), vk, shift);
            plat::DispatchPendingMessages();
        };
        const auto digita = [&](int dia, const std::string& texto) {
            ASSERT_EQ(plat::GetFocus(), e.DBEditDia(dia));
            input.Type(plat::GetFocus(), texto);
            plat::DispatchPendingMessages();
        };
        digita(1, "7");  // the editor opens on day 1
        EXPECT_EQ(e.DBEditDia(1)->Text(), "7");
        tecla(plat::VK_TAB);
        tecla(plat::VK_TAB);
        digita(3, "6");
        EXPECT_EQ(e.DBEditDia(3)->Text(), "6") << "by Tab";
        tecla(plat::VK_TAB, plat::ssShift);
        tecla(plat::VK_TAB, plat::ssShift);
        digita(1, "8");
        EXPECT_EQ(e.DBEditDia(1)->Text(), "8") << "by Shift+Tab";
        tecla(plat::VK_RETURN);
        tecla(plat::VK_RETURN);
        tecla(plat::VK_RETURN);
        digita(4, "5");
        EXPECT_EQ(e.DBEditDia(4)->Text(), "5") << "by Enter";
    });
    prompter.Answer(ClickButton("Cancelar"));
    Abrir();
    EXPECT_EQ(Dias(4), "10/1 null/1 5,5/1 20/1 ") << "nothing written";
}

// The days April does not have take nothing: a click on day 31 leaves the focus
// where it was, and "Recalcular" adds the days of the month only.
TEST_F(DiarioTest, ADayTheMonthDoesNotHaveTakesNoValue)
{
    prompter.Answer([](plat::TForm& form) {
        TfrmDiario& e = Editor(form);
        plat::InputSimulator input;
        input.Click(e.DBEditDia(30), 5, 5);
        ASSERT_EQ(plat::GetFocus(), e.DBEditDia(30));
        input.Click(e.DBEditDia(31), 5, 5);
        input.Type(plat::GetFocus(), "5,0");
        plat::DispatchPendingMessages();
        EXPECT_EQ(e.DBEditDia(31)->Text(), "");
        EXPECT_EQ(e.DBEditDia(30)->Text(), "5,0") << "the typing stays in the box of day 30";
        input.Click(e.btnRecalcular, 5, 5);
        plat::DispatchPendingMessages();
        EXPECT_EQ(e.DBEdit32->Text(), "47");
    });
    prompter.Answer(ClickButton("Cancelar"));
    Abrir(4);
}

}  // namespace
}  // namespace app
