// The marks of the corrections grid after a demo analysis: the post rules as a table
// of rows (the marks and values a row starts with, what the analyst does, the marks,
// the keep box and the bold cell it ends with), marking and unmarking all, and a
// second-correction text that is no number.
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/calculo/TipoCalculo.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

class ResultadoMarcasTest : public ResultadoAnaliseTest {
protected:
    // The results window on screen, its grid taking the analyst's keys and clicks.
    void NaGrade(TfrmResult& r, const std::function<void(grid::TtsCustomDBGrid&, plat::InputSimulator&)>& corpo)
    {
        r.Widget()->show();
        plat::DispatchPendingMessages();
        plat::InputSimulator entrada(&relogio);
        corpo(*r.dbgResultado, entrada);
    }

    // The texts of the messages shown since the first `mostradas`.
    std::vector<std::string> MostradasDesde(std::size_t mostradas)
    {
        std::vector<std::string> textos;
        for (std::size_t i = mostradas; i < prompter.Shown().size(); ++i)
            textos.push_back(prompter.Shown()[i].Text());
        return textos;
    }

    // A monthly analysis whose results window is on screen with its grid taking the
    // analyst's keys and clicks; the questions about the daily values, `perguntas` of
    // them, are answered "Não", then the closing one.
    void NaGradeMensal(int perguntas,
                       const std::function<void(TfrmResult&, grid::TtsCustomDBGrid&, plat::InputSimulator&)>& corpo)
    {
        std::vector<std::string> respostas(static_cast<std::size_t>(perguntas) + 1, "Não");
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) {
                    NaGrade(r, [&](grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) { corpo(r, g, entrada); });
                },
                respostas);
        });
    }

    // The row of `data` after its keep box was turned: posted with its mark a2 and the
    // keep mark `gravar` ("0" or "1"), current, its box showing what it holds, and the
    // question about the daily values asked only when it became kept.
    void ConfereAlternada(TfrmResult& r, const std::string& data, const std::string& a2, const std::string& gravar,
                          bool pergunta, std::size_t mostradas)
    {
        EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
        EXPECT_EQ(Valor("SELECT coalesce(A2, 'null') || '/' || Gravar FROM Resultado WHERE Data = '" + data + "'"),
                  a2 + "/" + gravar);
        EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data)
            << "the row turned is current";
        grid::TtsCustomDBGrid& g = *r.dbgResultado;
        EXPECT_EQ(plat::VarToStr(g.Cell(TfrmResult::colGravar, g.CurrentDataRow())), gravar)
            << "the box shows what the row holds";
        EXPECT_EQ(MostradasDesde(mostradas), pergunta ? std::vector<std::string>{"Deseja compatibilizar os dados diários?"}
                                                      : std::vector<std::string>{});
    }
};

// The current cell moved to a data column by the arrow keys, which scroll it into view.
void VaiParaColuna(plat::InputSimulator& entrada, grid::TtsCustomDBGrid& g, int coluna)
{
    entrada.Focus(&g);
    for (int guarda = 0; guarda < 20 && g.CurrentDataCol() != coluna; ++guarda) {
        entrada.PressKey(plat::GetFocus(), g.CurrentDataCol() < coluna ? plat::VK_RIGHT : plat::VK_LEFT, 0);
        plat::DispatchPendingMessages();
    }
}

// Space, each part of the key sent where the focus is then, as the window system
// sends it: the grid may hand the focus to the cell's box on the key going down.
void Espaco(plat::InputSimulator& entrada)
{
    entrada.KeyDown(plat::GetFocus(), plat::VK_SPACE);
    entrada.Type(plat::GetFocus(), " ");
    entrada.KeyUp(plat::GetFocus(), plat::VK_SPACE);
}

// A key pressed where the focus is, and what it set off run.
void Tecla(plat::InputSimulator& entrada, std::uint16_t vk)
{
    entrada.PressKey(plat::GetFocus(), vk, 0);
    plat::DispatchPendingMessages();
}

// A click in the middle of the keep cell of a display row.
void ClicaNaCaixa(plat::InputSimulator& entrada, grid::TtsCustomDBGrid& g, int linha)
{
    const plat::TRect celula = g.CellBounds(g.DBCol(TfrmResult::colGravar)->DisplayCol(), linha);
    ASSERT_GT(celula.Right, celula.Left);
    entrada.Click(&g, (celula.Left + celula.Right) / 2, (celula.Top + celula.Bottom) / 2);
}

enum class Acao { DigitaOcorr2, EscolheA2 };

TEST_F(ResultadoMarcasTest, ThePostRulesKeepTheMarksTheKeepBoxAndTheBoldCellConsistent)
{
    struct Caso {
        const char* nome;
        const char* inicio;   // assignments to the row of Resultado
        Acao acao;
        const char* valor;    // typed Ocorr2 (an SQL expression over the row) or chosen A2
        const char* a2;       // out
        const char* gravar;   // out
        std::optional<bool> negrito;
        const char* pergunta = nullptr;
    };
    const Caso casos[] = {
        {"a new value marks the row inferred", "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd",
         Acao::DigitaOcorr2, "Observd + 10", "*", "False", true},
        {"typing back the observed value keeps the mark", "A1 = NULL, A2 = '*', Gravar = 0, Ocorr2 = Observd + 10",
         Acao::DigitaOcorr2, "Observd", "*", "False", true},
        {"the empty row where the values agree clears the keep and the bold",
         "A1 = '*', A2 = '*', Gravar = 1, Ocorr2 = Observd", Acao::EscolheA2, "", "", "False", false},
        {"the empty row where the values differ brings the mark back",
         "A1 = '*', A2 = '*', Gravar = 1, Ocorr2 = Observd + 5", Acao::EscolheA2, "", "*", "True", true},
        {"a doubtful value stays kept", "A2 = '*', Gravar = 1, Ocorr2 = Observd", Acao::EscolheA2, "d", "d", "True",
         true},
        {"an empty observed value reads as 0", "A1 = NULL, A2 = NULL, Gravar = 0, Observd = NULL, Ocorr2 = NULL",
         Acao::DigitaOcorr2, "0", "null", "False", false},
    };
    std::vector<std::string> respostas;
    for (const Caso& c : casos)
        if (c.pergunta != nullptr)
            respostas.push_back("Não");
    respostas.push_back("Não");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                for (const Caso& c : casos) {
                    SCOPED_TRACE(c.nome);
                    const std::size_t mostradas = prompter.Shown().size();
                    Linha(r, "1993-05-01", c.inicio);
                    plat::TADOQuery& d = *r.adoqResultado;
                    switch (c.acao) {
                    case Acao::DigitaOcorr2: {
                        const std::string valor = Valor(std::string("SELECT ") + c.valor +
                                                        " FROM Resultado WHERE Data = '1993-05-01'");
                        d.Edit();
                        d.FieldByName("Ocorr2")->SetAsFloat(valor.empty() ? 0 : std::stod(valor));
                        d.Post();
                        break;
                    }
                    case Acao::EscolheA2:
                        d.Edit();
                        d.FieldByName("A2")->SetAsString(c.valor);
                        d.Post();
                        break;
                    }
                    EXPECT_EQ(d.State(), plat::TDataSetState::dsBrowse);
                    EXPECT_EQ(Campo(r, "A2"), c.a2);
                    EXPECT_EQ(Campo(r, "Gravar"), c.gravar);
                    EXPECT_EQ(Valor("SELECT coalesce(A2, 'null') || '/' || Gravar FROM Resultado WHERE Data = '1993-05-01'"),
                              std::string(c.a2) + "/" + (std::string(c.gravar) == "True" ? "1" : "0"))
                        << "posted";
                    if (c.negrito) {
                        EXPECT_EQ(Negrito(r, TfrmResult::colOcorr2), *c.negrito);
                    }
                    EXPECT_EQ(MostradasDesde(mostradas), c.pergunta != nullptr ? std::vector<std::string>{c.pergunta}
                                                                               : std::vector<std::string>{});
                }
            },
            respostas);
    });
}

// The keep column as the analyst uses it: the keep cell made current, then a click on
// it or Space. A marked row toggles its keep mark, asking about the daily values only
// when it becomes kept; a row without a mark stays clear; either way the row is posted.
TEST_F(ResultadoMarcasTest, TheKeepCellByMouseOrSpaceTogglesAMarkedRowAndLeavesAnUnmarkedOneClear)
{
    enum class Modo { Clique, Espaco };
    struct Caso {
        const char* nome;
        const char* inicio;
        Modo modo;
        const char* gravar;  // posted
        bool pergunta;
    };
    const Caso casos[] = {
        {"a kept inferred row unkept by a click", "A2 = '*', Gravar = 1, Ocorr2 = Observd + 1", Modo::Clique, "0", false},
        {"an unkept inferred row kept by a click", "A2 = '*', Gravar = 0, Ocorr2 = Observd + 1", Modo::Clique, "1", true},
        {"a kept doubtful row unkept by Space", "A2 = 'd', Gravar = 1, Ocorr2 = Observd", Modo::Espaco, "0", false},
        {"an unkept doubtful row kept by Space", "A2 = 'd', Gravar = 0, Ocorr2 = Observd", Modo::Espaco, "1", true},
        {"a kept inferred row unkept by Space", "A2 = '*', Gravar = 1, Ocorr2 = Observd + 1", Modo::Espaco, "0", false},
        {"an unkept inferred row kept by Space", "A2 = '*', Gravar = 0, Ocorr2 = Observd + 1", Modo::Espaco, "1", true},
        {"a row examined and kept stays clear by a click", "A1 = ' ', A2 = ' ', Gravar = 0, Ocorr2 = Observd",
         Modo::Clique, "0", false},
        {"a row never examined stays clear by Space", "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd",
         Modo::Espaco, "0", false},
        {"a row never examined stays clear by a click", "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd",
         Modo::Clique, "0", false},
    };
    int perguntas = 0;
    for (const Caso& c : casos)
        perguntas += c.pergunta ? 1 : 0;
    NaGradeMensal(perguntas, [&](TfrmResult& r, grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Linha(r, "1990-05-01", c.inicio);
            const std::string a2 = Campo(r, "A2");
            VaiParaColuna(entrada, g, TfrmResult::colGravar);
            ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colGravar);
            ASSERT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1990-05-01");
            g.Invalidate();
            g.Update();
            const std::size_t mostradas = prompter.Shown().size();
            if (c.modo == Modo::Clique)
                ClicaNaCaixa(entrada, g, g.Row());
            else
                Espaco(entrada);
            plat::DispatchPendingMessages();
            ConfereAlternada(r, "1990-05-01", a2, c.gravar, c.pergunta, mostradas);
        }
    });
}

// A second correction typed into a row never examined and its keep box ticked at once,
// the value not posted yet, by a click or by the arrows and Space: the value is posted
// as typed, marked inferred, and the row kept, as when the value was posted first.
TEST_F(ResultadoMarcasTest, AValueTypedAndTheSameRowsKeepBoxTickedAtOnceIsPostedMarkedAndKept)
{
    enum class Modo { Clique, Espaco };
    const std::pair<const char*, Modo> casos[] = {{"a click", Modo::Clique}, {"the arrows and Space", Modo::Espaco}};
    NaGradeMensal(2, [&](TfrmResult& r, grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
        Analista a(r, &relogio);
        for (const auto& [nome, modo] : casos) {
            SCOPED_TRACE(nome);
            Linha(r, "1990-05-01", "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd");
            // The keep column scrolled into view first, then back to the value.
            a.VaiParaColuna(TfrmResult::colGravar);
            a.VaiParaColuna(TfrmResult::colOcorr2);
            a.DigitaSobre("77.7");
            ASSERT_NE(r.adoqResultado->State(), plat::TDataSetState::dsBrowse) << "typed, not posted";
            const std::size_t mostradas = prompter.Shown().size();
            relogio.Advance(2000);
            if (modo == Modo::Clique) {
                ClicaNaCaixa(entrada, g, g.Row());
            } else {
                a.VaiParaColuna(TfrmResult::colGravar);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colGravar);
                Espaco(entrada);
            }
            plat::DispatchPendingMessages();
            EXPECT_EQ(Valor("SELECT Ocorr2 FROM Resultado WHERE Data = '1990-05-01'"), "77.7");
            ConfereAlternada(r, "1990-05-01", "*", "1", true, mostradas);
            EXPECT_TRUE(Negrito(r, TfrmResult::colOcorr2));
        }
    });
}

// A click straight on the keep box of a row that is not current, as on any check box:
// the row clicked becomes current and its keep mark turns at once (posted), asking
// about the daily values only when it becomes kept; a row without a mark stays clear.
// The current cell starts on the row above, in the second correction or in the keep
// column itself.
TEST_F(ResultadoMarcasTest, AClickOnTheKeepBoxOfARowNotCurrentTogglesThatRow)
{
    struct Caso {
        const char* nome;
        const char* inicio;
        int colunaAntes;     // the current cell's data column on the row above
        const char* gravar;  // posted
        bool pergunta;
    };
    const Caso casos[] = {
        {"a kept inferred row unkept", "A2 = '*', Gravar = 1, Ocorr2 = Observd + 1", TfrmResult::colOcorr2, "0", false},
        {"an unkept inferred row kept", "A2 = '*', Gravar = 0, Ocorr2 = Observd + 1", TfrmResult::colOcorr2, "1", true},
        {"an unkept doubtful row kept from the keep column", "A2 = 'd', Gravar = 0, Ocorr2 = Observd",
         TfrmResult::colGravar, "1", true},
        {"a kept doubtful row unkept from the keep column", "A2 = 'd', Gravar = 1, Ocorr2 = Observd",
         TfrmResult::colGravar, "0", false},
        {"a row examined and kept stays clear", "A1 = ' ', A2 = ' ', Gravar = 0, Ocorr2 = Observd",
         TfrmResult::colOcorr2, "0", false},
    };
    int perguntas = 0;
    for (const Caso& c : casos)
        perguntas += c.pergunta ? 1 : 0;
    NaGradeMensal(perguntas, [&](TfrmResult& r, grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
        const std::string data = "1990-06-01";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Valor("UPDATE Resultado SET A2 = '*', Gravar = 0 WHERE Data = '1990-05-01'");
            Linha(r, data, c.inicio);
            const std::string a2 = Campo(r, "A2");
            // The keep column scrolled into view, then the current cell moved left
            // and up, as the keys take it.
            VaiParaColuna(entrada, g, TfrmResult::colGravar);
            VaiParaColuna(entrada, g, c.colunaAntes);
            ASSERT_EQ(g.CurrentDataCol(), c.colunaAntes);
            entrada.PressKey(plat::GetFocus(), plat::VK_UP, 0);
            plat::DispatchPendingMessages();
            ASSERT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1990-05-01");
            ASSERT_EQ(g.CurrentDataCol(), c.colunaAntes);
            g.Invalidate();
            g.Update();
            const std::size_t mostradas = prompter.Shown().size();
            // Well apart from the case before: one click, no double click.
            relogio.Advance(2000);
            ClicaNaCaixa(entrada, g, g.Row() + 1);
            plat::DispatchPendingMessages();
            ConfereAlternada(r, data, a2, c.gravar, c.pergunta, mostradas);
            // The row above was left as it was.
            EXPECT_EQ(Valor("SELECT A2 || '/' || Gravar FROM Resultado WHERE Data = '1990-05-01'"), "*/0");
        }
    });
}

// The keep box of one row turned again and again where it stands, as a person
// changes his mind: by Space, by clicks a moment apart, and by the two mixed. Each
// toggle is taken and posted; becoming kept asks about the daily values each time.
TEST_F(ResultadoMarcasTest, TheKeepBoxOfOneRowTakesEveryToggleBySpaceOrClickInTurn)
{
    enum class Modo { Clique, Espaco };
    struct Caso {
        const char* nome;
        std::vector<Modo> toques;
        bool mantida = false;
    };
    const Caso casos[] = {
        {"Space three times", {Modo::Espaco, Modo::Espaco, Modo::Espaco}},
        {"three clicks", {Modo::Clique, Modo::Clique, Modo::Clique}},
        {"Space, a click, Space", {Modo::Espaco, Modo::Clique, Modo::Espaco}},
        {"a click, Space, a click", {Modo::Clique, Modo::Espaco, Modo::Clique}},
        {"a kept row, Space twice", {Modo::Espaco, Modo::Espaco}, true},
        {"a kept row, two clicks", {Modo::Clique, Modo::Clique}, true},
    };
    // A question each time the row becomes kept.
    int perguntas = 0;
    for (const Caso& c : casos)
        perguntas += static_cast<int>(c.toques.size() + (c.mantida ? 0 : 1)) / 2;
    NaGradeMensal(perguntas, [&](TfrmResult& r, grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
        const std::string data = "1990-05-01";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Linha(r, data, std::string("A2 = '*', Gravar = ") + (c.mantida ? "1" : "0") + ", Ocorr2 = Observd + 1");
            // The row reached from the one above by Down in the keep column.
            Linha(r, "1990-04-01", "A2 = A2");
            VaiParaColuna(entrada, g, TfrmResult::colGravar);
            ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colGravar);
            entrada.PressKey(plat::GetFocus(), plat::VK_DOWN, 0);
            plat::DispatchPendingMessages();
            ASSERT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data);
            bool mantida = c.mantida;
            for (std::size_t i = 0; i < c.toques.size(); ++i) {
                SCOPED_TRACE("toggle " + std::to_string(i + 1));
                const std::size_t mostradas = prompter.Shown().size();
                relogio.Advance(1000);
                if (c.toques[i] == Modo::Clique)
                    ClicaNaCaixa(entrada, g, g.Row());
                else
                    Espaco(entrada);
                plat::DispatchPendingMessages();
                mantida = !mantida;
                ConfereAlternada(r, data, "*", mantida ? "1" : "0", mantida, mostradas);
            }
        }
    });
}

// An annual row stands for a year: keeping it offers no daily values to reconcile.
TEST_F(ResultadoMarcasTest, KeepingAnAnnualRowAsksNothingAboutDailyValues)
{
    Analisa(engine::tcAnual, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) { NaGrade(r, [&](grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
            const std::string data = Valor("SELECT min(Data) FROM Resultado");
            Linha(r, data, "A2 = '*', Gravar = 0, Ocorr2 = Observd + 1");
            VaiParaColuna(entrada, g, TfrmResult::colGravar);
            ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colGravar);
            const std::size_t mostradas = prompter.Shown().size();
            Espaco(entrada);
            plat::DispatchPendingMessages();
            EXPECT_EQ(Valor("SELECT Gravar FROM Resultado WHERE Data = '" + data + "'"), "1");
            EXPECT_EQ(prompter.Shown().size(), mostradas) << prompter.Last().Text();
        }); });
    });
}

TEST_F(ResultadoMarcasTest, MarkingAllKeepsTheMarkedRowsOnlyAndUnmarkingClearsThemAll)
{
    const std::string mantidas = "SELECT group_concat(Data) FROM Resultado WHERE Gravar";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Valor("UPDATE Resultado SET A1 = NULL, A2 = NULL, Gravar = 0");
                Valor("UPDATE Resultado SET A2 = '*', Ocorr2 = Observd + 1 WHERE Data = '1990-03-01'");
                Valor("UPDATE Resultado SET A2 = 'd' WHERE Data = '1991-03-01'");
                Valor("UPDATE Resultado SET A1 = ' ', A2 = ' ' WHERE Data = '1992-03-01'");
                Linha(r, "1995-01-01", "A2 = A2");
                r.btnMarcarTodasClick(&r);
                EXPECT_EQ(Valor(mantidas), "") << "answered No";
                r.btnMarcarTodasClick(&r);
                EXPECT_EQ(Valor(mantidas), "1990-03-01,1991-03-01");
                EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1995-01-01")
                    << "the date that was current";
                r.btnDesmarcarTodasClick(&r);
                EXPECT_EQ(Valor(mantidas), "");
                EXPECT_EQ(Valor("SELECT group_concat(Data || A2) FROM Resultado WHERE A2 IN ('*', 'd')"),
                          "1990-03-01*,1991-03-01d")
                    << "the marks stay";
            },
            {"Não", "Sim", "Não"});
    });
}

// What the database refuses leaves the window as the database holds the rows: a
// second correction typed and posted by leaving the row is not bold after the
// refusal nor after Esc, and "&Marcar Todas" refused at one row keeps none.
TEST_F(ResultadoMarcasTest, ARefusedPostLeavesTheCellPlainAndARefusedMarkAllKeepsNoRow)
{
    const std::string mantidas = "SELECT coalesce(group_concat(Data), '') FROM Resultado WHERE Gravar";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) { NaGrade(r, [&](grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
                const auto tecla = [&](std::uint16_t vk) {
                    entrada.PressKey(plat::GetFocus(), vk, 0);
                    plat::DispatchPendingMessages();
                };
                Linha(r, "1990-05-01", "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd");
                ASSERT_FALSE(Negrito(r, TfrmResult::colOcorr2));
                Valor("CREATE TRIGGER Recusa BEFORE UPDATE ON Resultado WHEN NEW.Data = '1990-05-01' BEGIN "
                      "SELECT RAISE(ABORT, 'linha recusada'); END");
                const std::string antes = Valor("SELECT quote(Ocorr2) || quote(A2) || Gravar FROM Resultado WHERE "
                                                "Data = '1990-05-01'");
                const std::string novo = Valor("SELECT Observd + 10 FROM Resultado WHERE Data = '1990-05-01'");
                VaiParaColuna(entrada, g, TfrmResult::colOcorr2);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
                // Typed straight over the cell the arrows reached, as a person does.
                entrada.Type(plat::GetFocus(), plat::StringReplaceAll(novo, ".", std::string(1, plat::FormatSettings().DecimalSeparator)));
                plat::DispatchPendingMessages();
                const std::size_t mostradas = prompter.Shown().size();
                tecla(plat::VK_DOWN);
                ASSERT_EQ(prompter.Shown().size(), mostradas + 1);
                EXPECT_NE(prompter.Shown().back().Text().find("linha recusada"), std::string::npos)
                    << prompter.Shown().back().Text();
                EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1990-05-01");
                EXPECT_FALSE(Negrito(r, TfrmResult::colOcorr2)) << "after the refusal";
                for (int i = 0; i < 2; ++i)
                    tecla(plat::VK_ESCAPE);
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                EXPECT_FALSE(Negrito(r, TfrmResult::colOcorr2)) << "after Esc";
                EXPECT_EQ(Valor("SELECT quote(Ocorr2) || quote(A2) || Gravar FROM Resultado WHERE Data = '1990-05-01'"),
                          antes);
                Valor("DROP TRIGGER Recusa");

                // "&Marcar Todas" with the database refusing a later row.
                Valor("UPDATE Resultado SET A1 = NULL, A2 = NULL, Gravar = 0");
                Valor("UPDATE Resultado SET A2 = '*', Ocorr2 = Observd + 1 WHERE Data = '1990-03-01'");
                Valor("UPDATE Resultado SET A2 = 'd' WHERE Data = '1999-03-01'");
                Linha(r, "1995-01-01", "A2 = A2");
                Valor("CREATE TRIGGER Recusa BEFORE UPDATE ON Resultado WHEN NEW.Data = '1999-03-01' BEGIN "
                      "SELECT RAISE(ABORT, 'marca recusada'); END");
                prompter.Answer(plat::ClickButton("Sim"));
                prompter.Answer(plat::ClickButton("OK"));
                r.btnMarcarTodas->Click();
                EXPECT_NE(prompter.Last().Text().find("marca recusada"), std::string::npos) << prompter.Last().Text();
                EXPECT_EQ(Valor(mantidas), "") << "all or nothing";
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1995-01-01");
                ASSERT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 3, 1))));
                EXPECT_EQ(Campo(r, "Gravar"), "False") << "the window reads what the database holds";
                Valor("DROP TRIGGER Recusa");
            }); },
            {"Não"});
    });
}

// A second correction no rainfall can have, typed into the grid and the row left by
// Down: one message naming the month (the year, in the annual type), the row neither
// changed, starred nor kept, the typed text still in the cell; Esc then undoes the
// cell and the row. The greatest total ever recorded for a month (a year) is taken.
TEST_F(ResultadoMarcasTest, ASecondCorrectionNoRainfallCanHaveIsRefusedNamingTheMonth)
{
    struct Caso {
        const char* texto;
        const char* mensagem;  // none: taken
    };
    struct Tipo {
        int tipo;
        const char* ano;  // the year of the row typed into
        std::vector<Caso> casos;
        const char* tomado;  // the row after the value taken
    };
    const char* const alem = " mm, mais do que qualquer chuva já registrada.";
    const std::string mes = "O valor de 2a. Corr. de 05/1990 (\"";
    const std::string ano = "O valor de 2a. Corr. do ano 1991 (\"";
    const std::vector<std::string> textos = {mes + "-5\") não pode ser negativo.",
                                             mes + "100142,5\") passa de 10.000" + alem,
                                             mes + "10000,1\") passa de 10.000" + alem,
                                             ano + "-0,5\") não pode ser negativo.",
                                             ano + "30000,5\") passa de 30.000" + alem};
    const Tipo tipos[] = {
        {engine::tcMensalLongoPeriodo, "1990-05",
         {{"-5", textos[0].c_str()}, {"100142,5", textos[1].c_str()}, {"10000,1", textos[2].c_str()}, {"10000", nullptr}},
         "10000.0'*'0"},
        {engine::tcAnual, "1991", {{"-0,5", textos[3].c_str()}, {"30000,5", textos[4].c_str()}, {"12000", nullptr}},
         "12000.0'*'0"},
    };
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.tipo);
        std::vector<std::string> respostas;
        for (const Caso& c : t.casos)
            if (c.mensagem != nullptr)
                respostas.push_back("OK");
        respostas.push_back("Não");
        Analisa(t.tipo, [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) { NaGrade(r, [&](grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
                    const auto tecla = [&](std::uint16_t vk) {
                        entrada.PressKey(plat::GetFocus(), vk, 0);
                        plat::DispatchPendingMessages();
                    };
                    const std::string data =
                        Valor(std::string("SELECT min(Data) FROM Resultado WHERE Data LIKE '") + t.ano + "%'");
                    ASSERT_FALSE(data.empty());
                    const std::string linha =
                        "SELECT quote(Ocorr2) || quote(A2) || Gravar FROM Resultado WHERE Data = '" + data + "'";
                    for (const Caso& c : t.casos) {
                        SCOPED_TRACE(c.texto);
                        Linha(r, data, "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd");
                        const std::string antes = Valor(linha);
                        VaiParaColuna(entrada, g, TfrmResult::colOcorr2);
                        ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
                        // Typed straight over the cell the arrows reached, as a person does.
                        entrada.Type(plat::GetFocus(), c.texto);
                        plat::DispatchPendingMessages();
                        const std::size_t mostradas = prompter.Shown().size();
                        tecla(plat::VK_DOWN);
                        if (c.mensagem == nullptr) {
                            EXPECT_EQ(MostradasDesde(mostradas), std::vector<std::string>{});
                            EXPECT_EQ(Valor(linha), t.tomado) << "taken and starred";
                            tecla(plat::VK_UP);
                            continue;
                        }
                        EXPECT_EQ(MostradasDesde(mostradas), std::vector<std::string>{c.mensagem});
                        EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data);
                        EXPECT_EQ(plat::VarToStr(g.CurrentCell().GetEditValue()), c.texto) << "the typed text stays";
                        EXPECT_EQ(Valor(linha), antes);
                        EXPECT_FALSE(Negrito(r, TfrmResult::colOcorr2));
                        for (int i = 0; i < 2; ++i)
                            tecla(plat::VK_ESCAPE);
                        EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                        EXPECT_EQ(Valor(linha), antes);
                        EXPECT_EQ(Campo(r, "A2"), "null") << "nothing starred";
                    }
                }); },
                respostas);
        });
    }
}

// A second correction emptied by the keys, as the analyst clears a cell, would keep a
// month without a total: it is refused naming the month, and Esc gives the value back.
TEST_F(ResultadoMarcasTest, AnEmptiedSecondCorrectionIsRefusedNamingTheMonth)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) { NaGrade(r, [&](grid::TtsCustomDBGrid& g, plat::InputSimulator& entrada) {
                const std::string data = Valor("SELECT min(Data) FROM Resultado WHERE Data LIKE '1990-05%'");
                const std::string linha =
                    "SELECT quote(Ocorr2) || quote(A2) || Gravar FROM Resultado WHERE Data = '" + data + "'";
                Linha(r, data, "A1 = NULL, A2 = NULL, Gravar = 0, Ocorr2 = Observd");
                const std::string antes = Valor(linha);
                VaiParaColuna(entrada, g, TfrmResult::colOcorr2);
                ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
                Tecla(entrada, plat::VK_END);
                for (int i = 0; i < 12; ++i)
                    Tecla(entrada, plat::VK_BACK);
                EXPECT_EQ(plat::VarToStr(g.CurrentCell().GetEditValue()), "");
                const std::size_t mostradas = prompter.Shown().size();
                Tecla(entrada, plat::VK_DOWN);
                EXPECT_EQ(MostradasDesde(mostradas),
                          std::vector<std::string>{"O valor de 2a. Corr. de 05/1990 não pode ficar vazio."});
                EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), data);
                EXPECT_EQ(Valor(linha), antes);
                for (int i = 0; i < 2; ++i)
                    Tecla(entrada, plat::VK_ESCAPE);
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
                EXPECT_EQ(Valor(linha), antes) << "nothing starred, nothing emptied";
            }); },
            {"OK", "Não"});
    });
}

TEST_F(ResultadoMarcasTest, ASecondCorrectionThatIsNoNumberIsRefusedAndTheRowStaysInEdit)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Linha(r, "1993-05-01", "A2 = A2");
            const std::string antes = Valor("SELECT group_concat(coalesce(Ocorr2, '-') || A2) FROM Resultado");
            grid::TtsCustomDBGrid& g = *r.dbgResultado;
            // On screen, so that its cell's editor takes the keys.
            r.Widget()->show();
            plat::DispatchPendingMessages();
            plat::InputSimulator entrada(&relogio);
            entrada.Focus(&g);
            g.Invalidate();
            g.Update();
            VaiParaColuna(entrada, g, TfrmResult::colOcorr2);
            ASSERT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2) << g.DBCol(TfrmResult::colOcorr2)->DisplayCol();
            g.Invalidate();
            g.Update();
            // Typed straight over the cell the arrows reached, as a person does.
            entrada.Type(plat::GetFocus(), "doze");
            plat::DispatchPendingMessages();
            EXPECT_EQ(plat::VarToStr(g.CurrentCell().GetEditValue()), "doze");
            // Leaving the cell puts its text into the field, which refuses it.
            try {
                g.UpdateData();
                ADD_FAILURE() << "accepted";
            } catch (const plat::Exception& e) {
                EXPECT_EQ(e.Message().rfind("dbgResultado: ", 0), 0u) << e.Message();
            }
            EXPECT_EQ(plat::DateToIso(r.adoqResultado->FieldByName("Data")->AsDateTime()), "1993-05-01");
            EXPECT_EQ(plat::VarToStr(g.CurrentCell().GetEditValue()), "doze") << "the typed text stays";
            EXPECT_EQ(g.CurrentDataCol(), TfrmResult::colOcorr2);
            EXPECT_EQ(Valor("SELECT group_concat(coalesce(Ocorr2, '-') || A2) FROM Resultado"), antes);
            // Esc undoes the cell, then the row.
            for (int i = 0; i < 2; ++i) {
                entrada.PressKey(plat::GetFocus(), plat::VK_ESCAPE, 0);
                plat::DispatchPendingMessages();
            }
            EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse);
        });
    });
}

}  // namespace
}  // namespace app::test
