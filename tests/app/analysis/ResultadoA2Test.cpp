// The second-correction mark A2 of the corrections grid after a demo analysis:
// its list shows the three marks, and a mark chosen by the mouse on the open
// list or typed into the cell reaches the row, whose post rules then follow (a
// row whose values differ keeps a mark, the keep box only on a marked row).
#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "engine/TipoCalculo.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/CustomDBGrid.h"
#include "grid/db/DBCol.h"
#include "platform/data/ADODataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/ResultadoAnalise.h"

namespace app::test {
namespace {

using ResultadoA2Test = ResultadoAnaliseTest;

// The list shown under a cell: the drop-down grid on the one shown pop-up form.
grid::TtsComboGrid* ListaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        auto* form = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
        if (form == nullptr)
            continue;
        for (int i = 0; i < form->ControlCount(); ++i)
            if (auto* lista = dynamic_cast<grid::TtsComboGrid*>(form->Controls(i)); lista != nullptr && lista->Visible())
                return lista;
    }
    return nullptr;
}

std::string Campo(TfrmResult& r, const char* nome)
{
    const plat::TField& f = *r.adoqResultado->FieldByName(nome);
    return f.IsNull() ? "null" : f.AsString();
}

enum class Modo { Mouse, Digitando };

TEST_F(ResultadoA2Test, TheMarkListShowsItsThreeRowsAndAChoiceByMouseOrByTypingIsPostedByTheRules)
{
    struct Caso {
        const char* nome;
        const char* inicio;  // assignments to the row of Resultado
        Modo modo;
        int linhaDaLista;    // the list's row clicked (mouse)
        const char* digitado;
        const char* a2;      // posted
        const char* gravar;  // posted
    };
    const Caso casos[] = {
        {"doubtful by the mouse", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Mouse, 3, "", "d", "True"},
        {"inferred by the mouse", "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Mouse, 1, "", "*", "True"},
        {"the empty row where the values agree drops the keep", "A2 = '*', Gravar = 1, Ocorr2 = Observd",
         Modo::Mouse, 2, "", "", "False"},
        {"the empty row where the values differ brings the mark back",
         "A2 = 'd', Gravar = 1, Ocorr2 = Observd + 5", Modo::Mouse, 2, "", "*", "True"},
        {"doubtful typed", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Modo::Digitando, 0, "d", "d", "True"},
        {"inferred typed", "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Digitando, 0, "*", "*", "True"},
    };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            r.Widget()->show();
            plat::InputSimulator entrada(&relogio);
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                Linha(r, "1993-05-01", c.inicio);
                entrada.Focus(&g);
                g.SetCurrentCell(g.DBCol(TfrmResult::colA2)->DisplayCol(), g.DisplayRowOf(g.CurrentDataRow()), true,
                                 false);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colA2);
                g.Invalidate();
                g.Update();
                if (c.modo == Modo::Mouse) {
                    entrada.PressKey(plat::GetFocus(), plat::VK_F4, 0);
                    plat::DispatchPendingMessages();
                    ASSERT_TRUE(g.ComboDropDownVisible());
                    grid::TtsComboGrid* lista = ListaAberta();
                    ASSERT_NE(lista, nullptr);
                    ASSERT_EQ(lista->Rows(), 3);
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 1)), "*");
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 2)), "");
                    EXPECT_EQ(plat::VarToStr(lista->Cell(1, 3)), "d");
                    // All three show at once, without a scroll bar.
                    EXPECT_GE(lista->ClientHeight(), 3 * lista->DefaultRowHeight());
                    const int altura = lista->DefaultRowHeight();
                    entrada.Click(lista, 8, (c.linhaDaLista - 1) * altura + altura / 2);
                    plat::DispatchPendingMessages();
                    EXPECT_FALSE(g.ComboDropDownVisible());
                } else {
                    entrada.Type(plat::GetFocus(), c.digitado);
                    plat::DispatchPendingMessages();
                }
                // Leaving the row posts it.
                entrada.PressKey(plat::GetFocus(), plat::VK_DOWN, 0);
                plat::DispatchPendingMessages();
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                EXPECT_EQ(Valor("SELECT coalesce(A2, '') || '/' || Gravar FROM Resultado WHERE Data = '1993-05-01'"),
                          std::string(c.a2) + "/" + (std::string(c.gravar) == "True" ? "1" : "0"));
                Linha(r, "1993-05-01", "A2 = A2");
                EXPECT_EQ(Campo(r, "Gravar"), c.gravar);
            }
        });
    });
}

}  // namespace
}  // namespace app::test
