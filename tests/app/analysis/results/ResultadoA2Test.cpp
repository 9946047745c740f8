// The second-correction mark A2 of the corrections grid after a demo analysis:
// its list opens under the cell with its three marks whole, and a mark chosen
// by a click on the open list, by the keys of the open list or typed into the
// cell reaches the row, whose post rules then follow (a row whose values differ
// keeps a mark, the keep box and the bold value only on a marked row).

#include <string>
#include <vector>

#include "engine/calculo/TipoCalculo.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/ListaAberta.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

using ResultadoA2Test = ResultadoAnaliseTest;

// Click: a click on the row of the open list. Teclas: the open list's keys,
// from the row of the cell's mark to the row wanted, and Enter. Digitando: the
// mark typed into the closed cell.
enum class Modo { Clique, Teclas, Digitando };

TEST_F(ResultadoA2Test, TheMarkListShowsItsThreeRowsAndAChoiceByMouseKeysOrTypingIsPostedByTheRules)
{
    struct Caso {
        const char* nome;
        const char* inicio;  // assignments to the row of Resultado
        Modo modo;
        int linhaDaLista;    // the list's row chosen (Clique, Teclas)
        const char* digitado;
        const char* a2;      // posted
        const char* gravar;  // posted
        bool negrito;        // Ocorr2 after the post
    };
    const Caso casos[] = {
        {"doubtful by a click", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Clique, 3, "", "d", "True", true},
        {"inferred by a click", "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Clique, 1, "", "*", "True", true},
        {"the empty row by a click where the values agree drops the keep and the bold",
         "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Clique, 2, "", "", "False", false},
        {"the empty row by a click where the values differ brings the mark back",
         "A2 = 'd', Gravar = 1, Ocorr2 = Observd + 5", Modo::Clique, 2, "", "*", "True", true},
        {"doubtful by the keys", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Teclas, 3, "", "d", "True", true},
        {"inferred by the keys", "A2 = 'd', Gravar = 0, Ocorr2 = Observd", Modo::Teclas, 1, "", "*", "False", true},
        {"the empty row by the keys where the values agree drops the keep and the bold",
         "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Teclas, 2, "", "", "False", false},
        {"the empty row by the keys where the values differ brings the mark back",
         "A2 = '*', Gravar = 1, Ocorr2 = Observd - 3", Modo::Teclas, 2, "", "*", "True", true},
        {"doubtful typed", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Digitando, 0, "d", "d", "True", true},
        {"inferred typed", "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Digitando, 0, "*", "*", "True", true},
        {"a mark typed on an empty row", "A2 = NULL, Gravar = 0, Ocorr2 = Observd", Modo::Digitando, 0, "D", "d",
         "False", true},
        {"a key that is no mark leaves the row", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Digitando, 0, "x",
         "*", "True", true},
    };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            r.Widget()->show();
            plat::InputSimulator entrada(&relogio);
            const auto tecla = [&](std::uint16_t vk) {
                entrada.PressKey(plat::GetFocus(), vk, 0);
                plat::DispatchPendingMessages();
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                Linha(r, "1993-05-01", c.inicio);
                // The row's mark as it stood; its row in the list.
                const std::string antes = Campo(r, "A2") == "null" ? "" : Campo(r, "A2");
                const int linhaAntes = antes == "*" ? 1 : antes == "d" ? 3 : 2;
                entrada.Focus(&g);
                const int colunaA2 = g.DBCol(TfrmResult::colA2)->DisplayCol();
                g.SetCurrentCell(colunaA2, g.DisplayRowOf(g.CurrentDataRow()), true, false);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colA2);
                g.Invalidate();
                g.Update();
                if (c.modo != Modo::Digitando) {
                    tecla(plat::VK_F4);
                    ASSERT_TRUE(g.ComboDropDownVisible());
                    grid::TtsBaseGrid* lista = ListaAberta();
                    ASSERT_NE(lista, nullptr);
                    ASSERT_EQ(lista->Rows(), 3);
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 1)), "*");
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 2)), "");
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 3)), "d");
                    // All three show at once under the cell, without a scroll bar,
                    // the cell's own mark current.
                    const int altura = lista->DefaultRowHeight();
                    EXPECT_EQ(lista->ClientHeight(), 3 * altura);
                    EXPECT_EQ(lista->TopRow(), 1);
                    EXPECT_EQ(lista->CurrentDataRow(), linhaAntes);
                    const plat::TRect celula = g.CellBounds(colunaA2, g.Row());
                    EXPECT_EQ(lista->ClientToScreen(plat::Point(0, 0)).Y - lista->BorderWidth(),
                              g.ClientToScreen(plat::Point(0, celula.Bottom)).Y);
                    if (c.modo == Modo::Clique) {
                        entrada.Click(lista, 8, (c.linhaDaLista - 1) * altura + altura / 2);
                        plat::DispatchPendingMessages();
                    } else {
                        for (int l = linhaAntes; l < c.linhaDaLista; ++l)
                            tecla(plat::VK_DOWN);
                        for (int l = linhaAntes; l > c.linhaDaLista; --l)
                            tecla(plat::VK_UP);
                        EXPECT_EQ(lista->CurrentDataRow(), c.linhaDaLista);
                        tecla(plat::VK_RETURN);
                    }
                    EXPECT_FALSE(g.ComboDropDownVisible());
                } else {
                    entrada.Type(plat::GetFocus(), c.digitado);
                    plat::DispatchPendingMessages();
                }
                EXPECT_TRUE(g.Focused() || g.EditorHasFocus());
                // Leaving the row posts it.
                tecla(plat::VK_DOWN);
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                EXPECT_EQ(Valor("SELECT coalesce(A2, '') || '/' || Gravar FROM Resultado WHERE Data = '1993-05-01'"),
                          std::string(c.a2) + "/" + (std::string(c.gravar) == "True" ? "1" : "0"));
                Linha(r, "1993-05-01", "A2 = A2");
                EXPECT_EQ(Campo(r, "Gravar"), c.gravar);
                EXPECT_EQ(Negrito(r, TfrmResult::colOcorr2), c.negrito);
            }
        });
    });
}

}  // namespace
}  // namespace app::test
