// The second correction ("2a. Corr.") typed into the results grid as the analyst
// types: the cell reached by the arrow keys (from another column, from the row
// above or below) or by a click takes the typed value in place of the one it held,
// and so does the cell after Esc gave its value back; the base has what was typed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/calculo/TipoCalculo.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

using SegundaCorrecaoDigitadaTest = ResultadoAnaliseTest;

TEST_F(SegundaCorrecaoDigitadaTest, OValorDigitadoTomaOLugarDoQueACelulaTinha)
{
    const std::string data = "1990-05-01";
    const std::string ocorr2 = "SELECT printf('%.1f', Ocorr2) FROM Resultado WHERE Data = '" + data + "'";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            r.Widget()->show();
            plat::DispatchPendingMessages();
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            plat::InputSimulator entrada(&relogio);
            const auto tecla = [&](std::uint16_t vk) {
                g.Invalidate();
                g.Update();
                entrada.PressKey(plat::GetFocus(), vk, 0);
                plat::DispatchPendingMessages();
            };
            const auto digita = [&](const std::string& texto) {
                g.Invalidate();
                g.Update();
                entrada.Type(plat::GetFocus(), texto);
                plat::DispatchPendingMessages();
            };
            // From the column after it in the row of `em`, Left to "2a. Corr." (the
            // columns before it take no focus).
            const auto paraACorrecao = [&](const std::string& em) {
                Linha(r, em, "A2 = A2");
                entrada.Focus(&g);
                for (int guarda = 0; guarda < 20 && g.CurrentDataCol() <= TfrmResult::colOcorr2; ++guarda)
                    tecla(plat::VK_RIGHT);
                for (int guarda = 0; guarda < 20 && g.CurrentDataCol() > TfrmResult::colOcorr2; ++guarda)
                    tecla(plat::VK_LEFT);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
            };
            struct Caminho {
                const char* nome;
                std::function<void()> chega;
            };
            const std::vector<Caminho> caminhos = {
                {"Left from another column", [&] { paraACorrecao(data); }},
                {"Down from the row above", [&] {
                     paraACorrecao("1990-04-01");
                     tecla(plat::VK_DOWN);
                 }},
                {"Up from the row below", [&] {
                     paraACorrecao("1990-06-01");
                     tecla(plat::VK_UP);
                 }},
                {"a click", [&] {
                     Linha(r, data, "A2 = A2");
                     entrada.Focus(&g);
                     // The click comes from another column of the row.
                     if (g.CurrentDataCol() == TfrmResult::colOcorr2)
                         tecla(plat::VK_RIGHT);
                     g.Invalidate();
                     g.Update();
                     const plat::TRect celula = g.CellBounds(g.DBCol(TfrmResult::colOcorr2)->DisplayCol(), g.Row());
                     entrada.Click(&g, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2);
                     plat::DispatchPendingMessages();
                 }},
                {"Esc after typing", [&] {
                     paraACorrecao(data);
                     digita("9");
                     tecla(plat::VK_ESCAPE);
                 }},
            };
            for (const Caminho& c : caminhos) {
                SCOPED_TRACE(c.nome);
                Linha(r, data, "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = 222.7");
                c.chega();
                ASSERT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
                const std::size_t mostradas = prompter.Shown().size();
                digita("1");
                tecla(plat::VK_DOWN);
                EXPECT_EQ(prompter.Shown().size(), mostradas) << prompter.Last().Text();
                EXPECT_EQ(Valor(ocorr2), "1.0") << "222,7 typed over with 1";
            }
        });
    });
}

}  // namespace
}  // namespace app::test
