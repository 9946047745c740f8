// The set-up window by the simulated keyboard on the real controls: the candidate
// grid is browsed, never added to (Down past the last row, Tab through every cell,
// Ins), and Tab leaves it at its last cell; the support list's buttons ">", "<"
// and "9" are reached by Tab, act on a click and are pressed by the Alt keys their
// hints name; a year no date holds is said.
#include <QApplication>

#include <string>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"

namespace app::test {
namespace {

using MainTecladoTest = JanelaAnaliseTest;

const char* const Candidatas = "194701,194801,194803,204801,204802";

bool NaGrade(const TfrmMain& j)
{
    for (plat::TWinControl* f = plat::GetFocus(); f != nullptr; f = f->Parent())
        if (f == j.dbgApoios)
            return true;
    return false;
}

TEST_F(MainTecladoTest, TheCandidateGridAddsNoRecordAndTabLeavesItAtItsLastCell)
{
    TfrmMain janela(nullptr);
    plat::InputSimulator entrada(&relogio);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        const std::string linhas = Sqlite(Banco(), "SELECT count(*) FROM Apoios");
        ASSERT_EQ(linhas, "5");
        grid::TtsCustomDBGrid& grade = *j.dbgApoios;
        entrada.Focus(&grade);
        ASSERT_TRUE(NaGrade(j));
        // Down past the last row, and Ins: nothing is added.
        for (int i = 0; i < 8; ++i)
            entrada.PressKey(plat::GetFocus(), plat::VK_DOWN);
        entrada.PressKey(plat::GetFocus(), plat::VK_INSERT);
        entrada.PressKey(plat::GetFocus(), plat::VK_DOWN);
        EXPECT_EQ(j.adoqApoios->RecordCount(), 5);
        EXPECT_FALSE(j.adoqApoios->State() == plat::TDataSetState::dsInsert) << "a record is being added";
        // Tab from the first cell through every cell: the grid is left at its last
        // cell, no record added on the way.
        entrada.Click(&grade, 30, 30);
        j.adoqApoios->First();
        int tabs = 0;
        while (NaGrade(j) && tabs < 200) {
            entrada.PressKey(plat::GetFocus(), plat::VK_TAB);
            ++tabs;
        }
        EXPECT_FALSE(NaGrade(j)) << "Tab never left the grid";
        EXPECT_GE(tabs, 5) << "Tab went through the cells first";
        EXPECT_EQ(j.adoqApoios->RecordCount(), 5);
        // "9" then finds every candidate in the table.
        entrada.Click(j.btnAddCorrel, 5, 5);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 5);
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Apoios"), "5");
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Apoios WHERE EstacaoCodigo IS NULL"), "0");
    });
}

TEST_F(MainTecladoTest, TabReachesTheSupportListsButtons)
{
    TfrmMain janela(nullptr);
    plat::InputSimulator entrada(&relogio);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        std::vector<plat::TWinControl*> alcancados;
        entrada.Focus(j.lbEstApoio);
        for (int i = 0; i < 12; ++i) {
            entrada.PressKey(plat::GetFocus(), plat::VK_TAB);
            alcancados.push_back(plat::GetFocus());
        }
        auto alcancou = [&](plat::TControl* c) {
            for (plat::TWinControl* a : alcancados)
                if (a == c)
                    return true;
            return false;
        };
        EXPECT_TRUE(alcancou(j.btnAdicionar)) << ">";
        EXPECT_TRUE(alcancou(j.btnApagar)) << "<";
        EXPECT_TRUE(alcancou(j.btnAddCorrel)) << "9";
        // And they still act on a click: "9", then "<" on the first support.
        entrada.Click(j.btnAddCorrel, 5, 5);
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 5);
        j.lbEstApoio->SetItemIndex(0);
        relogio.Advance(1000);
        entrada.Click(j.btnApagar, 5, 5);
        EXPECT_EQ(j.lbEstApoio->Items().Count(), 4);
    });
}

// A support made current by the arrow keys is the one the buttons and Delete act
// on, as in every list box; the keys move no check mark, so the stations tested
// stay as they were.
TEST_F(MainTecladoTest, TheArrowKeysChooseTheSupportThatTheButtonsAndDeleteActOn)
{
    TfrmMain janela(nullptr);
    plat::InputSimulator entrada(&relogio);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        // On the screen, as a person has it: the list lays its rows out for the keys.
        j.Widget()->show();
        QApplication::processEvents();
        entrada.Click(j.btnAddCorrel, 5, 5);
        ASSERT_EQ(j.lbEstApoio->Items().Count(), 5);
        Mensagens();
        auto marcas = [&j] {
            std::string m;
            for (int i = 0; i < j.lbEstApoio->Items().Count(); ++i)
                m += j.lbEstApoio->Items().Strings(i).substr(0, 7) + (j.lbEstApoio->Checked(i) ? "+ " : "- ");
            return m;
        };
        const std::string antes = marcas();
        const std::string primeiro = j.Apoios->Strings(0);
        const std::string segundo = j.Apoios->Strings(1);
        entrada.Focus(j.lbEstApoio);
        entrada.PressKey(plat::GetFocus(), plat::VK_HOME);
        entrada.PressKey(plat::GetFocus(), plat::VK_DOWN);
        EXPECT_EQ(j.lbEstApoio->ItemIndex(), 1) << "Home and Down reach the second support";
        // Up moves the second before the first, each with its mark.
        relogio.Advance(1000);
        entrada.Click(j.btnMoverUp, 5, 5);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        EXPECT_EQ(j.Apoios->Strings(0), segundo);
        EXPECT_EQ(j.Apoios->Strings(1), primeiro);
        EXPECT_EQ(j.lbEstApoio->ItemIndex(), 0);
        relogio.Advance(1000);
        entrada.Click(j.btnMoverDown, 5, 5);
        EXPECT_EQ(marcas(), antes) << "down again puts it back";
        // Delete in the list removes the current support: the fourth.
        entrada.Focus(j.lbEstApoio);
        entrada.PressKey(plat::GetFocus(), plat::VK_HOME);
        for (int i = 0; i < 3; ++i)
            entrada.PressKey(plat::GetFocus(), plat::VK_DOWN);
        const std::string quarto = j.Apoios->Strings(3);
        ASSERT_EQ(j.lbEstApoio->ItemIndex(), 3);
        entrada.PressKey(plat::GetFocus(), plat::VK_DELETE);
        EXPECT_EQ(j.Apoios->Count(), 4);
        EXPECT_EQ(j.Apoios->IndexOf(quarto), -1);
        // "<" removes the one End made current.
        entrada.Focus(j.lbEstApoio);
        entrada.PressKey(plat::GetFocus(), plat::VK_END);
        const std::string ultimo = j.Apoios->Strings(3);
        relogio.Advance(1000);
        entrada.Click(j.btnApagar, 5, 5);
        EXPECT_EQ(j.Apoios->IndexOf(ultimo), -1);
        EXPECT_EQ(j.Apoios->Count(), 3);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
        std::string restantes = antes;
        for (const std::string& fora : {quarto, ultimo})
            restantes.erase(restantes.find(fora), 9);
        EXPECT_EQ(marcas(), restantes) << "no key changed a mark";
    });
}

// The buttons whose captions have no letter to mark name their Alt key in their
// hints, and Alt with it presses them, the focus elsewhere.
TEST_F(MainTecladoTest, TheSupportListsButtonsNameTheirAltKeyInTheHintAndAltPressesThem)
{
    TfrmMain janela(nullptr);
    plat::InputSimulator entrada(&relogio);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        struct Caso {
            plat::TButton* botao;
            std::uint16_t tecla;
            const char* dica;
            int apoios;  // in the list after the key
        };
        // "9" from the candidate grid, "<" on the last support, ">" the grid's current
        // candidate back.
        const Caso casos[] = {
            {j.btnAddCorrel, '9', "Adiciona as 9 primeiras estações pelo critério da Correlação (Alt+9)", 5},
            {j.btnApagar, 'E', "Eliminar estação de apoio (Alt+E)", 4},
            {j.btnAdicionar, 'I', "Adicionar estação de apoio (Alt+I)", 5},
        };
        entrada.Focus(j.dbgApoios);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.dica);
            EXPECT_EQ(c.botao->Hint(), c.dica);
            if (c.botao == j.btnApagar)
                j.lbEstApoio->SetItemIndex(j.lbEstApoio->Items().Count() - 1);
            relogio.Advance(1000);
            entrada.PressKey(plat::GetFocus(), c.tecla, plat::ssAlt);
            EXPECT_EQ(j.lbEstApoio->Items().Count(), c.apoios);
        }
        EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    });
}

TEST_F(MainTecladoTest, AYearNoDateHoldsIsSaid)
{
    TfrmMain janela(nullptr);
    plat::InputSimulator entrada(&relogio);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        Mensagens();
        j.AnoFim->SetValue(99999);
        entrada.Click(j.btnCorrelacao, 5, 5);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"O ano 99999 não é válido: informe um ano entre 1 e 9999."});
    });
}

}  // namespace
}  // namespace app::test
