// What the analyst reads when the database or the grid refuses something in the
// results window: a Portuguese sentence naming what the analyst sees there (the
// column's heading, the month, the file), never the statement sent to the database
// nor a component's or a field's name; those go, whole, to the log on standard
// error. A table of refusals, each driven as the analyst drives the window.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calculo/TipoCalculo.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/ScopedTempFolder.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

class MensagensDeErroTest : public ResultadoAnaliseTest {
protected:
    // A value typed into the second correction of the row at data, the row then left
    // with the down arrow, as the analyst leaves it.
    // gatilho, when given, is created on the base once the row is current.
    void DigitaOcorr2(TfrmResult& r, const std::string& data, const std::string& texto,
                      const std::string& gatilho = {})
    {
        Linha(r, data, "A2 = A2");
        if (!gatilho.empty())
            Valor(gatilho);
        r.Widget()->show();
        plat::DispatchPendingMessages();
        grid::TtsCustomDBGrid& g = *r.dbgResultado;
        plat::InputSimulator entrada(&relogio);
        entrada.Focus(&g);
        // The arrows take the current cell to the column, scrolling it into view.
        for (int guarda = 0; guarda < 20 && g.CurrentDataCol() != TfrmResult::colOcorr2; ++guarda) {
            const bool direita = g.CurrentDataCol() < TfrmResult::colOcorr2;
            entrada.PressKey(plat::GetFocus(), direita ? plat::VK_RIGHT : plat::VK_LEFT, 0);
            plat::DispatchPendingMessages();
        }
        ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
        // Typed straight over the cell the arrows reached, as a person does.
        entrada.Type(plat::GetFocus(), texto);
        plat::DispatchPendingMessages();
        entrada.PressKey(plat::GetFocus(), plat::VK_DOWN, 0);
        plat::DispatchPendingMessages();
        // The row is let go again: Esc undoes the cell, then the row.
        for (int i = 0; i < 2; ++i) {
            entrada.PressKey(plat::GetFocus(), plat::VK_ESCAPE, 0);
            plat::DispatchPendingMessages();
        }
    }

    testsupport::TScopedTempFolder saida{"torvane-mensagens-de-erro"};
};

TEST_F(MensagensDeErroTest, ARefusalIsSaidWithWhatTheAnalystSeesAndTheStatementGoesToTheLog)
{
    struct Caso {
        const char* nome;
        std::function<void(TfrmResult&)> recusa;  // drives the window into the refusal
        std::function<std::string()> mensagem;     // the message expected
        std::vector<std::string> noLog;            // texts the log on standard error holds
        std::size_t mostradas = 1;                 // windows shown: a question first, then the message
    };
    const fs::path alvo = saida.Path() / "recusa.mdb";
    const std::vector<Caso> casos = {
        {"a second correction that is no number",
         [&](TfrmResult& r) {
             prompter.Answer(plat::ClickButton("OK"));
             DigitaOcorr2(r, "1993-05-01", "doze");
         },
         [] { return std::string("'doze' não é um número válido na coluna \"2a. Corr.\" (Mês 5, Ano 1993)."); },
         {"dbgResultado"}},
        {"a row the database refuses",
         [&](TfrmResult& r) {
             prompter.Answer(plat::ClickButton("OK"));
             DigitaOcorr2(r, "1990-05-01", "77",
                          "CREATE TRIGGER Recusa BEFORE UPDATE ON Resultado WHEN NEW.Data = '1990-05-01' BEGIN "
                          "SELECT RAISE(ABORT, 'linha recusada'); END");
             Valor("DROP TRIGGER Recusa");
         },
         [] { return std::string("Não foi possível gravar a linha (Mês 5, Ano 1990): linha recusada"); },
         {"dbgResultado", "UPDATE"}},
        {"\"Salvar Correções\" refused",
         [&](TfrmResult& r) {
             Linha(r, "1990-03-01", "A2 = '*', Gravar = 1, Ocorr2 = 61.25");
             Valor("CREATE TRIGGER Recusa BEFORE UPDATE ON ChuvasTemp BEGIN SELECT RAISE(ABORT, 'linha recusada'); "
                   "END");
             Valor("CREATE TRIGGER RecusaNova BEFORE INSERT ON ChuvasTemp BEGIN SELECT RAISE(ABORT, 'linha "
                   "recusada'); END");
             prompter.Answer(plat::ClickButton("Sim")).Answer(plat::ClickButton("OK"));
             r.btnSalvarCorrecoesClick(&r);
             Valor("DROP TRIGGER Recusa");
             Valor("DROP TRIGGER RecusaNova");
         },
         [&] {
             return "Não foi possível salvar as correções no banco de dados \"" + Banco().string() +
                    "\": linha recusada.";
         },
         {"ChuvasTemp"},
         2},
        {"the Access export refused",
         [&](TfrmResult& r) {
             fs::copy_file(Pasta() / "Dados.mdb", alvo, fs::copy_options::overwrite_existing);
             Sqlite(alvo, "CREATE TRIGGER recusa BEFORE INSERT ON Chuvas BEGIN SELECT RAISE(ABORT, 'linha "
                          "recusada'); END");
             prompter.AnswerFile(alvo.string());
             prompter.Answer(plat::ClickButton("OK"));
             r.BtnExportarDadosClick(&r);
         },
         [&] { return "Não foi possível exportar os dados para o arquivo \"" + alvo.string() + "\": linha recusada."; },
         {"INSERT"}},
    };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.nome);
                const std::size_t antes = prompter.Shown().size();
                ::testing::internal::CaptureStderr();
                c.recusa(r);
                const std::string log = ::testing::internal::GetCapturedStderr();
                ASSERT_EQ(prompter.Shown().size(), antes + c.mostradas);
                EXPECT_EQ(prompter.Last().Text(), c.mensagem());
                for (const std::string& texto : c.noLog)
                    EXPECT_NE(log.find(texto), std::string::npos) << texto << " not in the log: " << log;
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
            }
            prompter.Answer(plat::ClickButton("Não"));
        }, {});
    });
}

}  // namespace
}  // namespace app::test
