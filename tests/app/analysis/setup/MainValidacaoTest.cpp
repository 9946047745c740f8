// "&Calcular" refuses what the engine cannot take, in the order the window shows
// it: each refusal says why, puts the focus where the analyst mends it, and runs
// nothing. A parameter that is no number at all is refused like one out of its
// range, and an annual analysis whose period was shortened after "Anual" was
// chosen is refused again.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/principal/ServicosPrincipal.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using MainValidacaoTest = JanelaAnaliseTest;

const char* const Candidatas = "194701,194801,194803,204801,204802";

std::string Faixa(const std::string& nome, int minimo, int maximo)
{
    return "É necessário um valor para " + nome + " entre " + std::to_string(minimo) + " e " + std::to_string(maximo) +
           ".";
}

// The window as it opened: defaults, the whole period, five supports, two tested.
void Padrao(TfrmMain& j)
{
    j.G1->SetText("1,3");
    j.G2->SetText("1,2");
    j.cbG5->SetChecked(true);
    j.G5->SetText("0,5");
    j.MesIni->SetItemIndex(0);
    j.AnoIni->SetValue(1989);
    j.MesFim->SetItemIndex(11);
    j.AnoFim->SetValue(2000);
    j.cbTipoCalculo->SetItemIndex(0);
    j.MinPerCent->SetText("10");
    j.LimValue->SetText("10");
    for (int i = 0; i < j.lbEstApoio->Items().Count(); ++i)
        j.lbEstApoio->SetChecked(i, i < 2);
}

struct Caso {
    const char* nome;
    std::function<void(TfrmMain&)> prepara;
    std::string mensagem;
    std::function<plat::TWinControl*(TfrmMain&)> foco;  // null: the focus stays on the button
};

TEST_F(MainValidacaoTest, EachRefusalSaysWhyAndFocusesTheControlToMend)
{
    const auto botao = [](TfrmMain& j) -> plat::TWinControl* { return j.btnCalcular; };
    const std::vector<Caso> casos = {
        {"G1 above its range", [](TfrmMain& j) { j.G1->SetText("2,01"); }, Faixa("G1", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G1; }},
        {"G1 empty", [](TfrmMain& j) { j.G1->SetText(""); }, Faixa("G1", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G1; }},
        {"G1 no number at all", [](TfrmMain& j) { j.G1->SetText("1,3x"); }, Faixa("G1", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G1; }},
        {"G1 not a number", [](TfrmMain& j) { j.G1->SetText("nan"); }, Faixa("G1", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G1; }},
        {"G2 below its range", [](TfrmMain& j) { j.G2->SetText("0,99"); }, Faixa("G2", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G2; }},
        {"G2 infinite", [](TfrmMain& j) { j.G2->SetText("inf"); }, Faixa("G2", 1, 2),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G2; }},
        {"G5 above its range", [](TfrmMain& j) { j.G5->SetText("1,01"); }, Faixa("G5", 0, 1),
         [](TfrmMain& j) -> plat::TWinControl* { return j.G5; }},
        {"start after end", [](TfrmMain& j) { j.MesIni->SetItemIndex(5); j.AnoIni->SetValue(2000); j.MesFim->SetItemIndex(0); },
         "A data inicial deve ser anterior à data final.", botao},
        {"monthly means over nine years",
         [](TfrmMain& j) { j.cbTipoCalculo->SetItemIndex(1); j.AnoFim->SetValue(1998); },
         "A estação em análise deve ter um período mínimo de 10 anos\nem análise para o cálculo com médias mensais.",
         [](TfrmMain& j) -> plat::TWinControl* { return j.AnoFim; }},
        {"monthly means over ten years pass",
         [](TfrmMain& j) { j.cbTipoCalculo->SetItemIndex(1); j.AnoFim->SetValue(1999); j.MinPerCent->SetText("100,5"); },
         Faixa("LimPerCent", 0, 100), [](TfrmMain& j) -> plat::TWinControl* { return j.MinPerCent; }},
        {"percentage above its range", [](TfrmMain& j) { j.MinPerCent->SetText("100,5"); }, Faixa("LimPerCent", 0, 100),
         [](TfrmMain& j) -> plat::TWinControl* { return j.MinPerCent; }},
        {"percentage below its range", [](TfrmMain& j) { j.MinPerCent->SetText("-0,1"); }, Faixa("LimPerCent", 0, 100),
         [](TfrmMain& j) -> plat::TWinControl* { return j.MinPerCent; }},
        {"G5 unused is not checked",
         [](TfrmMain& j) { j.cbG5->SetChecked(false); j.MinPerCent->SetText(""); }, Faixa("LimPerCent", 0, 100),
         [](TfrmMain& j) -> plat::TWinControl* { return j.MinPerCent; }},
        {"millimetres above their range", [](TfrmMain& j) { j.LimValue->SetText("1000,1"); }, Faixa("LimValue", 0, 1000),
         [](TfrmMain& j) -> plat::TWinControl* { return j.LimValue; }},
        {"one of five tested", [](TfrmMain& j) { j.lbEstApoio->SetChecked(1, false); }, MensagemDuasEstacoes(), botao},
    };
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.btnCalcularClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"É necessária, no mínimo, uma estação de apoio."});
        j.btnAddCorrelClick(&j);
        ASSERT_EQ(j.lbEstApoio->Items().Count(), 5);
        for (const Caso& caso : casos) {
            Padrao(j);
            caso.prepara(j);
            j.btnCalcular->SetFocus();
            j.btnCalcularClick(&j);
            EXPECT_EQ(Mensagens(), std::vector<std::string>{caso.mensagem}) << caso.nome;
            EXPECT_TRUE(caso.foco(j)->Focused()) << caso.nome;
        }
        // "Anual" passed its checks when chosen; the period shortened since is refused.
        Padrao(j);
        j.rgTipoCalculo->SetItemIndex(1);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{}) << "Anual over twelve years";
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 0) << "a new correlation empties the list";
        j.btnAddCorrelClick(&j);
        j.AnoFim->SetValue(1998);
        j.btnCalcular->SetFocus();
        j.btnCalcularClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"O período de análise deve ter um período mínimo de 10 anos."});
        EXPECT_TRUE(j.AnoFim->Focused());
    });
    EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM sqlite_master WHERE name = 'Resultado'"), "0")
        << "no refused click ran the calculation";
}

TEST_F(MainValidacaoTest, AnnualIsRefusedWhenChosenOverTooShortAPeriodAndMonthlyCorrelatesAgain)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.btnAddCorrelClick(&j);
        j.AnoIni->SetValue(1991);
        j.rgTipoCalculo->SetItemIndex(1);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"O período de análise deve ter um período mínimo de 10 anos."});
        EXPECT_EQ(j.rgTipoCalculo->ItemIndex(), 0);
        EXPECT_TRUE(j.cbTipoCalculo->Visible());
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 0) << "back to Mensal, the candidates were correlated again";
    });
}

// "Anual" asks first whether the station has ten years of data (its own first and
// last rows, whatever period the main window handed over), then whether the period
// in the window spans ten.
TEST_F(MainValidacaoTest, AnnualCountsTheStationsYearsOfDataAndThePeriodsOwnRuleSpeaksForThePeriod)
{
    struct Caso {
        const char* nome;
        int desde;          // the station's rows begin in this year (its data run to 2000)
        int inicio, fim;    // the period handed over
        int anoIni;         // the start year typed in the window before "Anual"
        int anos;           // NumAnos
        const char* mensagem;  // none: "Anual" stands
    };
    const std::vector<Caso> casos = {
        {"twelve years of data, a nine-year period widened", 1989, 1991, 1999, 1980, 12, nullptr},
        {"twelve years of data, a six-year period", 1989, 1995, 2000, 1995, 12,
         "O período de análise deve ter um período mínimo de 10 anos."},
        {"six years of data, a period of twenty", 1995, 1995, 2000, 1980, 6,
         "A estação principal possui menos de 10 anos de dados."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.desde > 1989)
            Sqlite(Banco(), "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND Data < '" + std::to_string(caso.desde) +
                                "-01-01'");
        TfrmMain janela(nullptr);
        Roda(janela, 194802, Candidatas, Mes(caso.inicio, 1), Mes(caso.fim, 12), [&](TfrmMain& j) {
            Mensagens();
            EXPECT_EQ(j.NumAnos, caso.anos);
            j.AnoIni->SetValue(caso.anoIni);
            j.rgTipoCalculo->SetItemIndex(1);
            EXPECT_EQ(Mensagens(), caso.mensagem != nullptr ? std::vector<std::string>{caso.mensagem}
                                                            : std::vector<std::string>{});
            EXPECT_EQ(j.rgTipoCalculo->ItemIndex(), caso.mensagem != nullptr ? 0 : 1);
        });
    }
}

// The set-up window's own period is asked about as the main window's is: a start
// before the station's data would write estimates back for the months without any.
// "Não" calculates nothing; a period within the data is not asked about.
TEST_F(MainValidacaoTest, APeriodBeyondTheStationsDataIsAskedAboutBeforeTheCalculation)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.btnAddCorrelClick(&j);
        Padrao(j);
        j.AnoIni->SetValue(1950);
        prompter.Answer(plat::ClickButton("Não"));
        j.btnCalcularClick(&j);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{
                                   "O período escolhido (01/1950 a 12/2000) vai além dos dados da estação (01/1989 a "
                                   "12/2000): os meses sem dados serão estimados. Deseja continuar?"});
        EXPECT_FALSE(j.Calculando());
    });
    EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM sqlite_master WHERE name = 'Resultado'"), "0")
        << "\"Não\" ran the calculation";
}

// The period the main window hands over was asked about there: "&Calcular" over it
// asks nothing again. A period changed here is asked about once: after "Sim" the
// next "&Calcular" over it goes on without the question.
TEST_F(MainValidacaoTest, APeriodBeyondTheDataIsAskedAboutOnce)
{
    const std::string pergunta = "O período escolhido (01/1950 a 12/2000) vai além dos dados da estação (01/1989 a "
                                 "12/2000): os meses sem dados serão estimados. Deseja continuar?";
    const auto perguntas = [&](const std::vector<std::string>& vistas, const std::string& texto) {
        return std::count(vistas.begin(), vistas.end(), texto);
    };
    {
        TfrmMain janela(nullptr);
        Roda(janela, 194802, Candidatas, Mes(1950, 1), Mes(2000, 12), [&](TfrmMain& j) {
            Mensagens();
            j.btnAddCorrelClick(&j);
            Padrao(j);
            prompter.Answer([](plat::TForm& f) { f.Close(); });  // the results window
            j.btnCalcularClick(&j);
            EXPECT_EQ(perguntas(Mensagens(), pergunta), 0) << "the main window's period asked about again";
        });
    }
    const std::string outra = "O período escolhido (01/1960 a 12/2000) vai além dos dados da estação (01/1989 a "
                              "12/2000): os meses sem dados serão estimados. Deseja continuar?";
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.btnAddCorrelClick(&j);
        Padrao(j);
        j.AnoIni->SetValue(1960);
        prompter.Answer(plat::ClickButton("Sim"));
        prompter.Answer([](plat::TForm& f) { f.Close(); });
        j.btnCalcularClick(&j);
        EXPECT_EQ(perguntas(Mensagens(), outra), 1);
        prompter.Answer([](plat::TForm& f) { f.Close(); });
        j.btnCalcularClick(&j);
        EXPECT_EQ(perguntas(Mensagens(), outra), 0) << "asked twice about one period";
    });
}

TEST_F(MainValidacaoTest, TheG5BoxEmptiesAndLocksItsEdit)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        EXPECT_EQ(j.G1->Text(), "1,3");
        EXPECT_EQ(j.G2->Text(), "1,2");
        EXPECT_EQ(j.G5->Text(), "0,5");
        j.cbG5->SetChecked(false);
        EXPECT_EQ(j.G5->Text(), "");
        EXPECT_TRUE(j.G5->ReadOnly());
        EXPECT_EQ(j.G5->Color(), plat::clBtnFace);
        j.cbG5->SetChecked(true);
        EXPECT_EQ(j.G5->Text(), "0,5");
        EXPECT_FALSE(j.G5->ReadOnly());
        EXPECT_EQ(j.G5->Color(), plat::clWindow);
    });
}

}  // namespace
}  // namespace app::test
