// The month chooser of the daily report, answered through the scripted prompter
// as the analyst would answer it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/analysis/daily/DiarioRel.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace app {
namespace {

using plat::ClickButton;
using plat::EncodeDate;

class DiarioRelTest : public plat::test::UiTest {
protected:
    static TfrmDiarioRel& Janela(plat::TForm& form) { return dynamic_cast<TfrmDiarioRel&>(form); }

    // Checks the range as the analyst sets it, then presses the speed button.
    static plat::PromptAction Marcar(int mesIni, int anoIni, int mesFim, int anoFim)
    {
        return [=](plat::TForm& form) {
            TfrmDiarioRel& j = Janela(form);
            j.MesIni->UserSelect(mesIni - 1);
            j.AnoIni->UserType(anoIni);
            j.MesFim->UserSelect(mesFim - 1);
            j.AnoFim->UserType(anoFim);
            j.btnAdicionar->Click();
        };
    }

    // The months the chooser returns for a scripted run (answers given before).
    std::vector<std::string> Escolher(bool esperado)
    {
        plat::TStringList meses;
        meses.Add("antigo");
        EXPECT_EQ(EscolherMesesRelatorioDiario(meses, EncodeDate(1990, 3, 1), EncodeDate(1990, 3, 1),
                                               EncodeDate(1990, 1, 1), EncodeDate(1991, 12, 1)),
                  esperado);
        EXPECT_EQ(RelatorioConfirmado, esperado);
        EXPECT_EQ(frmDiarioRel, nullptr);
        EXPECT_EQ(prompter.Unanswered(), 0);
        std::vector<std::string> out;
        for (int i = 0; i < meses.Count(); ++i)
            out.push_back(meses.Strings(i));
        return out;
    }
};

TEST_F(DiarioRelTest, ListsTheMonthsOfThePeriodWithTheRangePresetAndCancelReturnsNothing)
{
    for (const auto& fechar : {ClickButton("Cancelar"), plat::PressCloseBox()}) {
        prompter.OnShown([](plat::TForm& form) {
            TfrmDiarioRel& j = Janela(form);
            EXPECT_EQ(frmDiarioRel, &j);
            ASSERT_EQ(j.clbMeses->Items().Count(), 24);
            EXPECT_EQ(j.clbMeses->Items().Strings(0), "01/1990");
            EXPECT_EQ(j.clbMeses->Items().Strings(12), "01/1991");
            EXPECT_EQ(j.clbMeses->Items().Strings(23), "12/1991");
            EXPECT_EQ(j.MesIni->Text(), "Mar");
            EXPECT_EQ(j.AnoIni->Value(), 1990);
            EXPECT_EQ(j.MesFim->Text(), "Mar");
            EXPECT_EQ(j.AnoFim->Value(), 1990);
            EXPECT_EQ(j.MesIni->Items().Count(), 12);
            EXPECT_EQ(j.MesFim->Items().Strings(11), "Dez");
            EXPECT_EQ(j.btnAdicionar->Hint(), "Adicionar estação de apoio");
            // A month checked before the analyst leaves is not returned.
            j.clbMeses->UserToggle(2);
        });
        prompter.Answer(fechar);
        EXPECT_TRUE(Escolher(false).empty());
    }
    const plat::ShownForm& f = prompter.Last();
    EXPECT_EQ(f.caption, "Relatório de dados diários");
    EXPECT_EQ(f.ButtonCaptions(), "<<|&Ajuda|&Cancelar|Relatório...|&Desmarcar Todas");
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Meses selecionados", "Início:", "de", "Fim:", "de"}));
}

TEST_F(DiarioRelTest, RangesCheckTheirMonthsOfTheListAndReportReturnsThemInListOrder)
{
    struct Caso {
        const char* nome;
        std::vector<plat::PromptAction> passos;
        std::vector<std::string> meses;
    };
    const Caso casos[] = {
        {"start equal to end", {Marcar(3, 1990, 3, 1990)}, {"03/1990"}},
        {"across a year, after a month checked by hand",
         {[](plat::TForm& form) { Janela(form).clbMeses->UserToggle(20); }, Marcar(11, 1990, 2, 1991)},
         {"11/1990", "12/1990", "01/1991", "02/1991", "09/1991"}},
        {"two ranges add up", {Marcar(1, 1990, 1, 1990), Marcar(12, 1991, 12, 1991)}, {"01/1990", "12/1991"}},
        {"reaching outside the period checks the months it holds",
         {Marcar(11, 1989, 2, 1990), Marcar(11, 1991, 6, 1992)},
         {"01/1990", "02/1990", "11/1991", "12/1991"}},
        {"wholly outside checks nothing, then uncheck all",
         {Marcar(1, 1995, 3, 1995), Marcar(5, 1990, 6, 1990),
          [](plat::TForm& form) { Janela(form).btnDesmarcarTodas->Click(); }, Marcar(7, 1990, 7, 1990)},
         {"07/1990"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::size_t antes = prompter.Shown().size();
        for (const auto& passo : c.passos)
            prompter.Answer(passo);
        prompter.Answer(ClickButton("Relatório..."));
        EXPECT_EQ(Escolher(true), c.meses);
        EXPECT_EQ(prompter.Shown().size(), antes + 1);  // no message on the way
    }
}

TEST_F(DiarioRelTest, AStartAfterTheEndOrNothingCheckedIsToldAndTheWindowStays)
{
    prompter.Answer(Marcar(5, 1991, 4, 1991));
    prompter.Answer(ClickButton("OK"));
    prompter.Answer(ClickButton("Relatório..."));
    prompter.Answer(ClickButton("OK"));
    prompter.Answer(Marcar(4, 1991, 4, 1991));
    prompter.Answer(ClickButton("Relatório..."));
    EXPECT_EQ(Escolher(true), std::vector<std::string>{"04/1991"});
    const auto& shown = prompter.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Text(), "A data inicial deve ser anterior à data final.");
    EXPECT_EQ(shown[2].Text(), "Nenhuma data selecionada.");
    for (int i : {1, 2}) {
        EXPECT_EQ(shown[static_cast<std::size_t>(i)].caption, "Torvane");
        EXPECT_EQ(shown[static_cast<std::size_t>(i)].ButtonCaptions(), "OK");
    }
}

}  // namespace
}  // namespace app
