// "Relatório" of the main window describes the station under analysis: without one
// it says that a station must be chosen and asks for no report; with one chosen
// the report is asked for.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/mainwindow/Principal.h"
#include "app/shell/mainwindow/Registro.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

class PrincipalRelatorioTest : public JanelaPrincipalTest {
protected:
    PrincipalRelatorioTest()
    {
        RegistrarRelatorioInicial([this](TFPrincipal&) { ++pedidos; });
    }
    ~PrincipalRelatorioTest() override { RegistrarRelatorioInicial(nullptr); }
    int pedidos = 0;
};

TEST_F(PrincipalRelatorioTest, WithoutAStationTheReportSaysOneMustBeChosenAndWithOneItIsAskedFor)
{
    TFPrincipal& janela = Abre();
    const std::size_t antes = prompter.Shown().size();
    prompter.Answer(plat::ClickButton("OK"));
    janela.btnRelatorio->Click();
    EXPECT_EQ(pedidos, 0) << "no empty report";
    ASSERT_EQ(prompter.Shown().size(), antes + 1);
    EXPECT_EQ(prompter.Last().Text(), "Selecionar a estação a ser analizada dentro da sub-bacia selecionada");

    ClicaNaEstacao("194802");
    janela.btnRelatorio->Click();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(prompter.Unanswered(), 0);
}

}  // namespace
}  // namespace app::test
