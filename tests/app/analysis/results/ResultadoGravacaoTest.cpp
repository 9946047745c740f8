// What the results window writes back to Chuvas and exports, after a demo analysis
// worked through the grid's keys and the window's buttons: no key adds a row to its
// grids, a kept month keeps its days only when they were reconciled to its total (the
// write-back and the Access export alike), every annual total is the sum of the
// months written beside it, a month unkept is written as the base holds it whatever
// the daily-value editor did, marks changed since the last save are asked about
// before anything is written, and nothing is saved, written back, shown again or
// dropped once another calculation in the same base has replaced the working tables.
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/ScopedTempFolder.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

const char* const Nivel2 = "FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2";

class ResultadoGravacaoTest : public ResultadoAnaliseTest {
protected:
    // A month of the station with rain on several days, its wettest day not the first.
    std::string MesComChuva(const std::string& depois)
    {
        return Valor("SELECT Data FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND Data > '" +
                     depois + "' AND Data <= '2000-12-01' AND Maxima > 0 AND DiaMaxima > 1 AND NumDiasDeChuva > 2 "
                     "ORDER BY Data LIMIT 1");
    }

    // A row of Chuvas as text, every column but those named (comma-separated, quoted).
    std::string Registro(const fs::path& banco, const std::string& onde, const std::string& fora = "'RegistroID'")
    {
        const std::string colunas = Sqlite(banco, "SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM "
                                                  "pragma_table_info('Chuvas') WHERE name NOT IN (" + fora + ")");
        return Sqlite(banco, "SELECT " + colunas + " FROM Chuvas WHERE " + onde);
    }

    // Every level-2 row of the station whose annual total is not the sum of its
    // year's twelve level-2 totals (empty when the year lacks one).
    std::string AnuaisErrados(const fs::path& banco)
    {
        return Sqlite(banco, "SELECT coalesce(group_concat(Data || ':' || TotalAnual), '') FROM Chuvas c WHERE "
                             "EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND TotalAnual IS NOT NULL AND "
                             "TotalAnual IS NOT (SELECT CASE WHEN count(Total) = 12 THEN round(sum(Total), 6) END FROM "
                             "Chuvas m WHERE m.EstacaoCodigo = 194802 AND m.NivelConsistencia = 2 AND "
                             "strftime('%Y', m.Data) = strftime('%Y', c.Data))");
    }

    // The daily-value editor: the day typed, the total recalculated and saved, each
    // question answered Yes (the day's change, the new total as the correction).
    void Compatibiliza(int dia, const std::string& valor)
    {
        prompter.Answer([this, dia, valor](plat::TForm& form) {
            auto& editor = dynamic_cast<TfrmDiario&>(form);
            plat::InputSimulator entrada(&relogio);
            plat::TDBEdit* caixa = editor.DBEditDia(dia);
            // The day's text selected by the keys, and typed over.
            entrada.Focus(caixa);
            entrada.PressKey(caixa, plat::VK_HOME, 0);
            entrada.PressKey(caixa, plat::VK_END, plat::ssShift);
            entrada.Type(caixa, plat::StringReplaceAll(valor, ".", std::string(1, plat::FormatSettings().DecimalSeparator)));
            entrada.Click(editor.btnRecalcular, 5, 5);
            entrada.Click(editor.btnGravar, 5, 5);
        });
        prompter.Answer(plat::ClickButton("Sim"));
        prompter.Answer(plat::ClickButton("Sim"));
    }

    // The month's second correction typed over and its row kept by Space, the days
    // not reconciled; false when no key reaches the row.
    bool MantemComValor(Analista& a, const std::string& data, const std::string& valor)
    {
        if (!a.CorrigeLinha(data, valor))
            return false;
        a.VaiParaColuna(TfrmResult::colGravar);
        prompter.Answer(plat::ClickButton("Não"));
        a.Espaco();
        return true;
    }

    // The month's second correction typed over, marked doubtful by "d" typed into its
    // mark's cell, and its row kept by Space; false when no key reaches the row.
    bool MantemDuvidoso(Analista& a, const std::string& data, const std::string& valor)
    {
        if (!a.CorrigeLinha(data, valor))
            return false;
        a.VaiParaColuna(TfrmResult::colA2);
        a.Digita("d");
        a.Tecla(plat::VK_DOWN);
        a.Tecla(plat::VK_UP);
        a.VaiParaColuna(TfrmResult::colGravar);
        prompter.Answer(plat::ClickButton("Não"));
        a.Espaco();
        return a.DataAtual() == data;
    }

    // The kept corrections saved, the series exported to alvo, and the window closed
    // writing back (the questions answered by respostas).
    void SalvaExportaEGrava(TfrmResult& r, Analista& a, const fs::path& alvo, const std::vector<std::string>& respostas)
    {
        Responde({"Sim", "OK"});
        a.Clica(*r.btnSalvarCorrecoes);
        prompter.AnswerFile(alvo.string());
        Responde({"OK"});
        a.Clica(*r.btnExportar);
        ASSERT_TRUE(fs::exists(alvo));
        Responde(respostas);
    }

    // The texts shown from the index given on, the windows of the analysis left out.
    std::vector<std::string> MostradasDesde(std::size_t inicio)
    {
        std::vector<std::string> textos;
        for (std::size_t i = inicio; i < prompter.Shown().size(); ++i)
            if (prompter.Shown()[i].name != "frmResult" && prompter.Shown()[i].name != "frmMain")
                textos.push_back(prompter.Shown()[i].Text());
        return textos;
    }

    void Responde(const std::vector<std::string>& respostas)
    {
        for (const std::string& resposta : respostas)
            prompter.Answer(plat::ClickButton(resposta));
    }

    // The station's consisted months removed, the monthly analysis of 1989 to 2000
    // calculated, and its results window worked by an analyst: acao, then "&Fechar",
    // the closing questions answered by what acao queued.
    void TrabalhaResultados(const std::function<void(TfrmMain&, TfrmResult&, Analista&)>& acao)
    {
        Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) {
                    Analista a(r, &relogio);
                    acao(j, r, a);
                },
                {});
        });
    }

    // Analyst B's calculation of the station with the supports of the set-up window's
    // last run, over the months given (ISO), by the engine's own program on the same
    // file: it replaces the working tables behind the set-up window. Whether it ran.
    bool CalculaOutroAnalista(TfrmMain& j, const std::string& de, const std::string& ate)
    {
        std::string apoios;
        std::string testadas;
        for (int i = 0; i < j.Calculo().Apoios->Count(); ++i) {
            apoios += (i > 0 ? "," : "") + std::to_string(std::stoi(j.Calculo().Apoios->Strings(i)));
            testadas += i > 0 ? ",1" : "1";
        }
        const int estado = std::system((std::string(TORVANE_ENGINE_EXE) + " calculate --db " + Banco().string() +
                                        " --level 1 --station 194802 --supports " + apoios + " --tested " + testadas +
                                        " --from " + de + " --to " + ate +
                                        " --type 0 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10 "
                                        ">/dev/null 2>&1")
                                           .c_str());
        return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }

    testsupport::TScopedTempFolder saida{"torvane-gravacao"};
};

const char* const kOutroCalculo = "Outro cálculo, feito depois deste na mesma base de dados, substituiu as tabelas de "
                                  "trabalho destes resultados.";

// Rows ----------------------------------------------------------------------------------

TEST_F(ResultadoGravacaoTest, NoKeyAddsARowToTheResultsGridsAndNoRowWithoutADateIsSavedOrWrittenBack)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                const std::string linhas = Valor("SELECT count(*) FROM Resultado");
                const std::string ultima = Valor("SELECT max(Data) FROM Resultado");
                a.VaiParaColuna(TfrmResult::colOcorr2);
                a.Tecla(plat::VK_END, plat::ssCtrl);
                ASSERT_EQ(a.DataAtual(), ultima);
                a.Tecla(plat::VK_DOWN);
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse) << "Down at the last row appends none";
                EXPECT_EQ(a.DataAtual(), ultima);
                a.Tecla(plat::VK_INSERT);
                EXPECT_EQ(r.adoqResultado->State(), plat::TDataSetState::dsBrowse) << "Ins inserts none";
                EXPECT_EQ(a.DataAtual(), ultima);
                // A value typed there and posted by Up is the last month's.
                a.VaiParaColuna(TfrmResult::colOcorr2);
                a.DigitaSobre("50");
                a.Tecla(plat::VK_UP);
                EXPECT_EQ(Valor("SELECT count(*) FROM Resultado"), linhas);
                EXPECT_EQ(Valor("SELECT count(*) FROM Resultado WHERE Data IS NULL"), "0");
                EXPECT_EQ(Valor("SELECT Ocorr2 || A2 FROM Resultado WHERE Data = '" + ultima + "'"), "50.0*");

                // The read-only grids of the other pages, one over a table the program writes.
                struct Grade {
                    plat::TTabSheet* pagina;
                    grid::TtsCustomDBGrid* grade;
                    plat::TDataSet* dados;
                };
                const Grade grades[] = {{r.tsDadosEstatisticos, r.dbgDadosEst, r.adoqCorrel},
                                        {r.tsDadosEstatisticos, r.dbgEstacoes, r.adoqDadosEstacoes},
                                        {r.tsDadosDiarios, r.dbgDadosDiarios, r.adoqDadosDiarios},
                                        {r.tsDadosDiarios, r.dbgEstacoes2, r.adoqDadosEstacoes}};
                for (const Grade& g : grades) {
                    SCOPED_TRACE(g.grade->Name());
                    a.Aba(*g.pagina);
                    if (!g.grade->Visible())
                        continue;
                    a.Entrada().Focus(g.grade);
                    const int registros = g.dados->RecordCount();
                    ASSERT_GT(registros, 0);
                    a.Tecla(plat::VK_END, plat::ssCtrl);
                    a.Tecla(plat::VK_DOWN);
                    a.Tecla(plat::VK_INSERT);
                    a.Digita("7");
                    a.Tecla(plat::VK_UP);
                    EXPECT_EQ(g.dados->State(), plat::TDataSetState::dsBrowse);
                    EXPECT_EQ(g.dados->RecordCount(), registros);
                }
                EXPECT_EQ(Valor("SELECT count(*) FROM TempIdentificacao WHERE Codigo IS NULL"), "0");
                a.Aba(*r.tsCorrecao);
                a.Clica(*r.btnMarcarTodas);
                a.Clica(*r.btnSalvarCorrecoes);
                EXPECT_EQ(Valor("SELECT count(*) FROM ChuvasTemp WHERE Data IS NULL OR Data < '1989-01-01'"), "0");
            },
            {"Sim", "Sim", "OK", "Sim"});
    });
    EXPECT_NE(Valor(std::string("SELECT count(*) ") + Nivel2), "0");
    EXPECT_EQ(Valor(std::string("SELECT count(*) ") + Nivel2 +
                    " AND (Data IS NULL OR Data < '1989-01-01' OR Data > '2000-12-01')"),
              "0");
    EXPECT_EQ(Valor(std::string("SELECT Total || '/' || TotalStatus ") + Nivel2 + " AND Data = '2000-12-01'"), "50.0/2");
}

// Days, derived values and annual totals ---------------------------------------------------

TEST_F(ResultadoGravacaoTest, AKeptMonthKeepsItsDaysOnlyWhenReconciledAndTheWriteBackAndTheExportAgreeRowByRow)
{
    const std::string simples = MesComChuva("1990-01-01");
    const std::string compativel = MesComChuva(simples);
    const std::string desfeito = MesComChuva(compativel);
    ASSERT_FALSE(desfeito.empty());
    const fs::path alvo = saida.Path() / "saida.mdb";
    std::string vazios = "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND "
                         "Maxima IS NULL AND MaximaStatus IS NULL AND DiaMaxima IS NULL AND NumDiasDeChuva IS NULL AND "
                         "NumDiasDeChuvaStatus IS NULL";
    for (int d = 1; d <= 31; ++d) {
        const std::string dd = (d < 10 ? "0" : "") + std::to_string(d);
        vazios += " AND Chuva" + dd + " IS NULL AND Chuva" + dd + "Status = 2";
    }
    std::string soDois = "Chuva01 = NULL";
    for (int d = 2; d <= 31; ++d)
        soDois += ", Chuva" + std::string(d < 10 ? "0" : "") + std::to_string(d) + " = NULL";
    soDois += ", Chuva10 = 20, Chuva11 = 5.5, compatibilizar = 1";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                Valor("UPDATE Resultado SET Gravar = 0");
                // Corrected and never reconciled.
                Linha(r, simples, "A2 = '*', Gravar = 1, Ocorr2 = Observd - 3");
                // Reconciled to its new total, and reconciled to a total typed over since.
                Valor("UPDATE ChuvasTemp SET " + soDois + " WHERE EstacaoCodigo = 194802 AND Data IN ('" + compativel +
                      "', '" + desfeito + "')");
                Linha(r, compativel, "A2 = '*', Gravar = 1, Ocorr2 = 25.5");
                Linha(r, desfeito, "A2 = 'd', Gravar = 1, Ocorr2 = 30");
                Responde({"Sim", "OK"});
                a.Clica(*r.btnSalvarCorrecoes);
                prompter.AnswerFile(alvo.string());
                Responde({"OK"});
                a.Clica(*r.btnExportar);
                ASSERT_TRUE(fs::exists(alvo));
                Responde({"Sim"});
            },
            {});
    });
    const std::string mes = "Total || '/' || TotalStatus";
    EXPECT_EQ(Valor("SELECT " + mes + " " + Nivel2 + " AND Data = '" + simples + "'"),
              Valor("SELECT printf('%.1f', Total - 3) || '/2' FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                    "NivelConsistencia = 1 AND Data = '" + simples + "'"));
    EXPECT_EQ(Valor(vazios + " AND Data IN ('" + simples + "', '" + desfeito + "')"), "2")
        << "days that do not make the total go, and what is derived from them";
    EXPECT_EQ(Valor("SELECT Total || '/' || Chuva10 || '+' || Chuva11 || '/' || Maxima || '@' || DiaMaxima || '/' || "
                    "MaximaStatus " + std::string(Nivel2) + " AND Data = '" + compativel + "'"),
              "25.5/20.0+5.5/20.0@10/2")
        << "reconciled days stay, their maximum with them";
    EXPECT_EQ(Valor("SELECT Total || '/' || TotalStatus " + std::string(Nivel2) + " AND Data = '" + desfeito + "'"),
              "30.0/3");

    // Each annual total the base carried is the sum of its year's written months.
    EXPECT_EQ(AnuaisErrados(Banco()), "");
    EXPECT_EQ(AnuaisErrados(alvo), "");
    EXPECT_EQ(Valor(std::string("SELECT count(*) ") + Nivel2 + " AND TotalAnual IS NOT NULL"),
              Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
                    "TotalAnual IS NOT NULL AND Data BETWEEN '1989-01-01' AND '2000-12-01'"))
        << "every row that carried one still does: each year of the period is whole";

    // The two outputs of the analysis, row by row, record numbers aside. The export
    // also writes the months the calculation supplied, kept or not, which the
    // write-back leaves out: a year whose twelve months only the export writes has its
    // annual total there alone.
    const std::string datas = Valor(std::string("SELECT group_concat(Data, ' ') ") + Nivel2);
    const auto meses = [this](const fs::path& banco, const std::string& data) {
        return Sqlite(banco, "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND "
                             "strftime('%Y', Data) = strftime('%Y', '" + data + "')");
    };
    int comparadas = 0;
    for (std::size_t i = 0; i < datas.size(); i += 11) {
        const std::string data = datas.substr(i, 10);
        const std::string onde = "EstacaoCodigo = 194802 AND Data = '" + data + "'";
        const std::string fora = meses(alvo, data) == meses(Banco(), data)
                                     ? "'RegistroID'"
                                     : "'RegistroID', 'TotalAnual', 'TotalAnualStatus'";
        EXPECT_EQ(Registro(alvo, onde, fora), Registro(Banco(), onde + " AND NivelConsistencia = 2", fora)) << data;
        ++comparadas;
    }
    EXPECT_GT(comparadas, 100);
}

// A month unkept after the editor ------------------------------------------------------------

TEST_F(ResultadoGravacaoTest, AReconciledMonthUnkeptAndSavedAgainIsWrittenBackAsTheBaseHoldsIt)
{
    const std::string data = MesComChuva("1991-01-01");
    ASSERT_FALSE(data.empty());
    const int dia = std::stoi(Valor("SELECT DiaMaxima FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                    "NivelConsistencia = 1 AND Data = '" + data + "'"));
    const std::string base = Registro(Banco(), "EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND Data = '" + data + "'",
                                      "'RegistroID', 'NivelConsistencia'");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                Linha(r, data, "A2 = '*', Gravar = 0, Ocorr2 = Observd");
                ASSERT_TRUE(a.VaiParaData(data));
                a.VaiParaColuna(TfrmResult::colGravar);
                // Kept, reconciled with the wettest day halved, and saved.
                prompter.Answer(plat::ClickButton("Sim"));
                Compatibiliza(dia, "0.5");
                a.Espaco();
                ASSERT_EQ(Valor("SELECT compatibilizar FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '" + data +
                                "'"),
                          "1");
                Responde({"Sim", "OK"});
                a.Clica(*r.btnSalvarCorrecoes);
                // Unkept by the keep box and saved again.
                a.VaiParaColuna(TfrmResult::colGravar);
                a.Espaco();
                ASSERT_EQ(Valor("SELECT Gravar FROM Resultado WHERE Data = '" + data + "'"), "0");
                Responde({"Sim", "OK"});
                a.Clica(*r.btnSalvarCorrecoes);
                Responde({"Sim"});
            },
            {});
    });
    EXPECT_EQ(Registro(Banco(), "EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND Data = '" + data + "'",
                       "'RegistroID', 'NivelConsistencia'"),
              base);
}

// Marks changed since the save ----------------------------------------------------------------

TEST_F(ResultadoGravacaoTest, MarksChangedSinceTheLastSaveAreAskedAboutBeforeTheWriteBackAndTheAnswerDecidesWhatIsWritten)
{
    const std::string pergunta = "As correções marcadas na tabela foram alteradas depois de salvas.\n Deseja salvá-las "
                                 "antes de gravar a consistência?\n (Não: grava as correções salvas antes; Cancelar: "
                                 "volta à tabela.)";
    const std::string primeiro = "1990-03-01";
    const std::string segundo = "1990-04-01";
    struct Caso {
        const char* nome;
        bool muda;
        const char* resposta;  // to the question, when it is asked
        const char* primeiro;  // written: Total/TotalStatus, "base" for the base's row
        const char* segundo;
    };
    const Caso casos[] = {
        {"unchanged: no question", false, nullptr, "111.0/2", "base"},
        {"saved first", true, "Sim", "base", "222.0/2"},
        {"the saved corrections", true, "Não", "111.0/2", "base"},
        {"cancelled", true, "Cancelar", "nada", "nada"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
        const auto escrito = [&](const std::string& data) {
            const std::string v = Valor("SELECT coalesce(max(Total || '/' || TotalStatus), 'nada') " + std::string(Nivel2) +
                                        " AND Data = '" + data + "'");
            return v == Valor("SELECT Total || '/' || TotalStatus FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                              "NivelConsistencia = 1 AND Data = '" + data + "'")
                       ? std::string("base")
                       : v;
        };
        std::size_t mostradas = 0;
        std::size_t fim = 0;
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) {
                    Valor("UPDATE Resultado SET Gravar = 0");
                    Linha(r, primeiro, "A2 = '*', Gravar = 1, Ocorr2 = 111");
                    Linha(r, segundo, "A2 = NULL, Gravar = 0, Ocorr2 = Observd");
                    Responde({"Sim", "OK"});
                    Analista(r, &relogio).Clica(*r.btnSalvarCorrecoes);
                    Responde({"Não"});
                },
                {});
            // Another opening: all unmarked, the other month kept with a value of its own.
            Reabre(
                j,
                [&](TfrmResult& r) {
                    Analista a(r, &relogio);
                    if (c.muda) {
                        a.Clica(*r.btnDesmarcarTodas);
                        ASSERT_TRUE(MantemComValor(a, segundo, "222"));
                        ASSERT_EQ(Valor("SELECT Gravar || A2 || Ocorr2 FROM Resultado WHERE Data = '" + segundo + "'"),
                                  "1*222.0");
                    }
                    mostradas = prompter.Shown().size();
                    Responde({"Sim"});
                    if (c.resposta != nullptr)
                        Responde({c.resposta});
                    if (std::string(c.primeiro) == "nada") {
                        // Cancelled: the window stays, and is closed again without writing.
                        prompter.Answer([this](plat::TForm& f) {
                            auto& janela = dynamic_cast<TfrmResult&>(f);
                            Analista(janela, &relogio).Clica(*janela.btnFechar);
                        });
                        Responde({"Não"});
                    }
                },
                {});
            EXPECT_EQ(prompter.PendingAnswers(), 0);
            fim = prompter.Shown().size();
            if (c.resposta != nullptr && std::string(c.resposta) == "Não") {
                // Opened again, the window shows what was saved and written: the first
                // month kept at 111, the second, changed since, unkept.
                Reabre(
                    j,
                    [&](TfrmResult& r) {
                        const auto mostra = [&r](const std::string& data) {
                            plat::TDateTime dia;
                            EXPECT_TRUE(plat::TryIsoToDate(data, dia));
                            EXPECT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(dia)));
                            return Campo(r, "Gravar") + "/" + Campo(r, "A2") + "/" + Campo(r, "Ocorr2");
                        };
                        EXPECT_EQ(mostra(primeiro), "True/*/111");
                        EXPECT_EQ(mostra(segundo).substr(0, 5), "False") << mostra(segundo);
                    },
                    {"Não"});
            }
        });
        std::vector<std::string> perguntas;
        const plat::ShownForm* alteradas = nullptr;
        for (std::size_t i = mostradas; i < fim; ++i) {
            const plat::ShownForm& f = prompter.Shown()[i];
            if (f.name == "frmResult" || f.name == "frmMain")
                continue;
            // What a write-back says is checked by its own test.
            perguntas.push_back(f.Text().rfind("Consistência gravada: ", 0) == 0 ? "Consistência gravada" : f.Text());
            if (f.Text() == pergunta)
                alteradas = &f;
        }
        std::vector<std::string> esperadas{"Confirmar a gravação da consistência realizada?"};
        if (c.resposta != nullptr)
            esperadas.push_back(pergunta);
        if (std::string(c.primeiro) == "nada")
            esperadas.push_back("Confirmar a gravação da consistência realizada?");
        else
            esperadas.push_back("Consistência gravada");
        EXPECT_EQ(perguntas, esperadas);
        if (alteradas != nullptr) {
            EXPECT_EQ(alteradas->ButtonCaptions(), "Sim|Não|Cancelar");
        }
        EXPECT_EQ(escrito(primeiro), c.primeiro);
        EXPECT_EQ(escrito(segundo), c.segundo);
    }
}


// Closing with a value still in its cell -------------------------------------------------------

// A kept month saved at 86.3, then 90 typed over it and left in the cell: every way the
// window closes posts the value before it asks anything, so the change since the save
// is asked about, saved on Yes, and written back as typed. Here "&Fechar" is clicked;
// Esc closes nothing, as the window has no cancel button. Its Alt+F is the window
// system's short-cut, and the close box and Alt+F4 the window manager's: a real
// display takes them (ResultsClosingTest).
TEST_F(ResultadoGravacaoTest, AValueLeftInItsCellIsPostedBeforeAnyQuestionByEveryWayOfClosing)
{
    const std::string pergunta = "As correções marcadas na tabela foram alteradas depois de salvas.\n Deseja salvá-las "
                                 "antes de gravar a consistência?\n (Não: grava as correções salvas antes; Cancelar: "
                                 "volta à tabela.)";
    const std::string data = "1990-04-01";
    struct Caso {
        const char* nome;
        std::function<void(TfrmResult&, Analista&)> fecha;
    };
    const Caso casos[] = {
        {"a click on the button", [](TfrmResult& r, Analista& a) { a.Clica(*r.btnFechar); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
        std::size_t mostradas = 0;
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) {
                    Analista a(r, &relogio);
                    Valor("UPDATE Resultado SET Gravar = 0");
                    Linha(r, data, "A2 = '*', Gravar = 1, Ocorr2 = 86.3");
                    Responde({"Sim", "OK"});
                    a.Clica(*r.btnSalvarCorrecoes);
                    ASSERT_TRUE(a.VaiParaData(data));
                    a.VaiParaColuna(TfrmResult::colOcorr2);
                    a.DigitaSobre("90");
                    ASSERT_EQ(Valor("SELECT Ocorr2 FROM Resultado WHERE Data = '" + data + "'"), "86.3")
                        << "the value is still in its cell only";
                    mostradas = prompter.Shown().size();
                    // Written back, the changed marks saved first, and said.
                    Responde({"Sim", "Sim", "OK"});
                    c.fecha(r, a);
                    ASSERT_NE(r.ModalResult(), plat::mrNone) << "the window is asked to close";
                },
                {});
        });
        std::vector<std::string> perguntas;
        for (std::size_t i = mostradas; i < prompter.Shown().size(); ++i)
            if (prompter.Shown()[i].name != "frmResult" && prompter.Shown()[i].name != "frmMain")
                perguntas.push_back(prompter.Shown()[i].Text());
        ASSERT_EQ(perguntas.size(), 3u) << testing::PrintToString(perguntas);
        EXPECT_EQ(perguntas[0], "Confirmar a gravação da consistência realizada?");
        EXPECT_EQ(perguntas[1], pergunta);
        EXPECT_EQ(Valor("SELECT Total || '/' || TotalStatus " + std::string(Nivel2) + " AND Data = '" + data + "'"),
                  "90.0/2");
        EXPECT_EQ(prompter.Unanswered(), 0);
    }
}

// A value refused by its cell keeps the window open, the value in the cell, and nothing
// asked or written; Esc then takes the value back and the window closes.
TEST_F(ResultadoGravacaoTest, AValueLeftInItsCellAndRefusedKeepsTheWindowOpenWithNothingAskedOrWritten)
{
    const std::string data = "1990-04-01";
    std::size_t mostradas = 0;
    std::string antes;
    TrabalhaResultados([&](TfrmMain&, TfrmResult& r, Analista& a) {
        antes = Valor("SELECT Ocorr2 FROM Resultado WHERE Data = '" + data + "'");
        ASSERT_TRUE(a.VaiParaData(data));
        a.VaiParaColuna(TfrmResult::colOcorr2);
        a.DigitaSobre("-5");
        mostradas = prompter.Shown().size();
        Responde({"OK"});
        // Still open: the value taken back by Esc, then closed writing nothing.
        prompter.Answer([this, &data, &antes](plat::TForm& f) {
            auto& janela = dynamic_cast<TfrmResult&>(f);
            Analista b(janela, &relogio);
            b.Tecla(plat::VK_ESCAPE);
            EXPECT_EQ(Valor("SELECT Ocorr2 FROM Resultado WHERE Data = '" + data + "'"), antes);
            b.Clica(*janela.btnFechar);
        });
        Responde({"Não"});
        a.Clica(*r.btnFechar);
    });
    std::vector<std::string> mostrados;
    for (std::size_t i = mostradas; i < prompter.Shown().size(); ++i)
        mostrados.push_back(prompter.Shown()[i].name == "frmResult" ? "frmResult" : prompter.Shown()[i].Text());
    ASSERT_EQ(mostrados.size(), 3u) << testing::PrintToString(mostrados);
    EXPECT_NE(mostrados[0].find("2a. Corr."), std::string::npos) << mostrados[0];
    EXPECT_EQ(mostrados[1], "frmResult");
    EXPECT_EQ(mostrados[2], "Confirmar a gravação da consistência realizada?");
    EXPECT_EQ(Valor(std::string("SELECT count(*) ") + Nivel2), "0");
    EXPECT_EQ(prompter.Unanswered(), 0);
}

// Saying what was written ---------------------------------------------------------------------

// A write-back says how many months it wrote, of which station and period; No to
// overwriting the consisted months found writes nothing and closes the window.
TEST_F(ResultadoGravacaoTest, AWriteBackSaysWhatItWroteAndNoToOverwritingClosesWritingNothing)
{
    Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    std::string escritos;
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Sim", "Sim", "OK"});
        escritos = Despejo();
        const std::size_t mostradas = prompter.Shown().size();
        Reabre(j, [](TfrmResult&) {}, {"Sim", "Sim", "Não"});
        std::vector<std::string> mostrados;
        for (std::size_t i = mostradas; i < prompter.Shown().size(); ++i)
            mostrados.push_back(prompter.Shown()[i].name == "frmResult" ? "frmResult" : prompter.Shown()[i].Text());
        EXPECT_EQ(mostrados, (std::vector<std::string>{
                                 "frmResult", "Confirmar a gravação da consistência realizada?",
                                 "Não foram salvas as correções sugeridas.\n Deseja confirmar a consistência com os "
                                 "dados brutos?",
                                 "Já existem dados consistidos para esse período. Deseja sobrepor?"}))
            << "No closes the window: it is not shown again";
    });
    const std::string meses = Valor(std::string("SELECT count(*) ") + Nivel2);
    ASSERT_NE(meses, "0");
    bool dito = false;
    for (const plat::ShownForm& f : prompter.Shown())
        dito = dito || f.Text() == "Consistência gravada: " + meses + " meses da estação 194802, de 01/1989 a 12/2000.";
    EXPECT_TRUE(dito);
    EXPECT_EQ(Despejo(), escritos) << "nothing written by No";
    EXPECT_EQ(prompter.Unanswered(), 0);
}


// The consisted series written back twice -----------------------------------------------------

// The raw series written back as consisted and analysed at that level; a month kept at
// 123,4 and written back, which gives every month a new record; then, reopened, the
// month unkept, saved and written back again: each month of the period once, as the
// analysis read it.
TEST_F(ResultadoGravacaoTest, ASecondWriteBackOfTheConsistedSeriesWritesEachMonthOnceAsTheAnalysisReadIt)
{
    const std::string data = "1990-04-01";
    Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    const std::string colunas = Valor("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM "
                                      "pragma_table_info('Chuvas') WHERE name NOT IN ('RegistroID')");
    const auto serie = [&] {
        return Valor("SELECT group_concat(l, char(10)) FROM (SELECT " + colunas + " AS l " + Nivel2 + " ORDER BY Data)");
    };
    std::string analisada;
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Sim", "Sim", "OK"});
        servicos.SetNivelConsistencia(2);
        analisada = serie();
        ASSERT_FALSE(analisada.empty());
        Calcula(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                a.Clica(*r.btnDesmarcarTodas);
                ASSERT_TRUE(MantemComValor(a, data, "123.4"));
                Responde({"Sim", "OK"});
                a.Clica(*r.btnSalvarCorrecoes);
                // Written back over the consisted months, and said.
                Responde({"Sim", "Sim", "OK"});
            },
            {});
        ASSERT_EQ(Valor("SELECT Total || '/' || TotalStatus " + std::string(Nivel2) + " AND Data = '" + data + "'"),
                  "123.4/2");
        Reabre(
            j,
            [&](TfrmResult& r) {
                Analista a(r, &relogio);
                ASSERT_TRUE(a.VaiParaData(data));
                a.VaiParaColuna(TfrmResult::colGravar);
                a.Espaco();
                Responde({"Sim", "OK"});
                a.Clica(*r.btnSalvarCorrecoes);
                // Written back over the consisted months, and said.
                Responde({"Sim", "Sim", "OK"});
            },
            {});
    });
    EXPECT_EQ(serie(), analisada);
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(prompter.PendingAnswers(), 0);
}


// The calculation shown ---------------------------------------------------------------------

// An annual run, closed with No, the set-up switched to "Mensal" (which correlates
// again and empties the supports), and "&Resultados": the window shows the annual
// calculation with its supports, and writes its whole years back.
TEST_F(ResultadoGravacaoTest, ResultsReopenedAfterTheSetUpChangedShowAndWriteBackTheCalculationAsItRan)
{
    Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    int colunas = 0;
    Analisa(engine::tcAnual, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) { colunas = r.dbgResultado->Cols(); }, {"Não"});
        ASSERT_GT(colunas, TfrmResult::colGravar);
        EscolheTipo(j, 0);
        ASSERT_EQ(j.TipoCalculo, engine::tcMensalLongoPeriodo);
        Reabre(
            j,
            [&](TfrmResult& r) {
                EXPECT_EQ(r.Caption(), "Resultados das correções anuais. Estação em análise: 0194802 - " +
                                           Valor("SELECT Nome FROM Estacao WHERE Codigo = 194802"))
                    << "the caption says the results are annual";
                EXPECT_EQ(r.dbgResultado->Cols(), colunas) << "the supports of the calculation";
                EXPECT_FALSE(r.dbgResultado->DBCol(TfrmResult::colMes)->Visible()) << "annual rows";
                EXPECT_FALSE(r.tsDadosDiarios->TabVisible());
            },
            {"Sim", "Sim", "OK"});
    });
    EXPECT_EQ(Valor(std::string("SELECT min(Data) || ' ' || max(Data) || ' ' || count(*) ") + Nivel2),
              "1989-01-01 2000-12-01 " +
                  Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
                        "Data BETWEEN '1989-01-01' AND '2000-12-01'"));
    EXPECT_EQ(Valor(std::string("SELECT count(*) ") + Nivel2 + " AND Total IS NOT (SELECT b.Total FROM Chuvas b WHERE "
                    "b.EstacaoCodigo = 194802 AND b.NivelConsistencia = 1 AND b.Data = Chuvas.Data)"),
              "0")
        << "no annual total written as a month's";
}


// A year the analysis completed ---------------------------------------------------------------

// A month missing in the raw data (March 1995; February 1994), so its year has no
// annual total there; the analysis supplies the month, every correction is kept and
// saved, and the write-back and the Access export give the year the sum of its twelve
// months on the rows where the station keeps its annual totals, December's or every
// month's, as its rows in the base show: also for an analysis of 1994 alone, no year
// of which had a total.
TEST_F(ResultadoGravacaoTest, AYearTheAnalysisCompletedCarriesItsAnnualTotalWhereTheStationKeepsThem)
{
    struct Caso {
        const char* nome;
        bool todoMes;
        const char* falta;  // the raw month missing
        int de, ate;        // the years analysed
    };
    // In this order: the last case leaves the station's totals on every month's row.
    const Caso casos[] = {{"on December's row", false, "1995-03-01", 1989, 2000},
                          {"on December's row, the year analysed alone", false, "1994-02-01", 1994, 1994},
                          {"on every month's row", true, "1995-03-01", 1989, 2000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string ano = std::string(c.falta).substr(0, 4);
        const std::string doAno = " Data BETWEEN '" + ano + "-01-01' AND '" + ano + "-12-01'";
        const fs::path alvo = saida.Path() / (std::string(c.todoMes ? "todo" : "dezembro") + ano + ".mdb");
        Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
        Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND Data = '" + std::string(c.falta) + "'");
        Valor("UPDATE Chuvas SET TotalAnual = NULL, TotalAnualStatus = NULL WHERE EstacaoCodigo = 194802 AND" + doAno);
        if (c.todoMes)
            Valor("UPDATE Chuvas SET TotalAnual = (SELECT CASE WHEN count(Total) = 12 THEN round(sum(Total), 6) END "
                  "FROM Chuvas m WHERE m.EstacaoCodigo = 194802 AND m.NivelConsistencia = 1 AND "
                  "strftime('%Y', m.Data) = strftime('%Y', Chuvas.Data)), TotalAnualStatus = 1 WHERE "
                  "EstacaoCodigo = 194802 AND NivelConsistencia = 1");
        Analisa(engine::tcMensalLongoPeriodo, Mes(c.de, 1), Mes(c.ate, 12), [&](TfrmMain& j) {
            Calcula(
                j,
                [&](TfrmResult& r) {
                    Analista a(r, &relogio);
                    ASSERT_EQ(Valor("SELECT A2 FROM Resultado WHERE Data = '" + std::string(c.falta) + "'"), "*");
                    Responde({"Sim"});
                    a.Clica(*r.btnMarcarTodas);
                    SalvaExportaEGrava(r, a, alvo, {"Sim", "OK"});
                },
                {});
        });
        const std::string anual = "SELECT group_concat(m, ' ') FROM (SELECT strftime('%m', Data) || '=' || "
                                  "printf('%.1f', TotalAnual) || '/' || TotalAnualStatus AS m FROM Chuvas WHERE "
                                  "EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND TotalAnual IS NOT NULL AND" +
                                  doAno + " ORDER BY Data)";
        const std::string soma = Valor("SELECT printf('%.1f', sum(Total)) || '/2' FROM Chuvas WHERE EstacaoCodigo = "
                                       "194802 AND NivelConsistencia = 2 AND" + doAno);
        std::string esperado;
        for (int m = c.todoMes ? 1 : 12; m <= 12; ++m)
            esperado += std::string(esperado.empty() ? "" : " ") + (m < 10 ? "0" : "") + std::to_string(m) + "=" + soma;
        EXPECT_EQ(Valor("SELECT count(*) " + std::string(Nivel2) + " AND" + doAno), "12");
        EXPECT_EQ(Valor(anual), esperado);
        EXPECT_EQ(Sqlite(alvo, anual), esperado) << "the export the same";
        EXPECT_EQ(AnuaisErrados(Banco()), "");
        EXPECT_EQ(AnuaisErrados(alvo), "");
    }
}

// The status of an annual total -----------------------------------------------------------------

// In years whose raw total the station measured: a month corrected to a value of its
// own (1990), one corrected and marked doubtful (1991), one marked doubtful at its
// own value (1993), and a year left alone (1992). The total the corrected months no
// longer add up to is no gauge's and takes their status; one they still add up to
// keeps its own. The write-back and the Access export alike.
TEST_F(ResultadoGravacaoTest, AnAnnualTotalTheMonthsNoLongerAddUpToTakesTheStatusOfTheirCorrectionsAndAnUnchangedOneKeepsItsOwn)
{
    const fs::path alvo = saida.Path() / "status.mdb";
    std::string duvidoso;
    TrabalhaResultados([&](TfrmMain&, TfrmResult& r, Analista& a) {
        a.Clica(*r.btnDesmarcarTodas);
        ASSERT_TRUE(MantemComValor(a, "1990-05-01", "123.4"));
        ASSERT_TRUE(MantemDuvidoso(a, "1991-05-01", "98.7"));
        duvidoso = Valor("SELECT Observd FROM Resultado WHERE Data = '1993-05-01'");
        ASSERT_TRUE(MantemDuvidoso(a, "1993-05-01", duvidoso));
        ASSERT_EQ(Valor("SELECT group_concat(Data || A2 || Ocorr2, ' ') FROM Resultado WHERE Gravar = 1"),
                  "1990-05-01*123.4 1991-05-01d98.7 1993-05-01d" + duvidoso);
        SalvaExportaEGrava(r, a, alvo, {"Sim", "OK"});
    });
    // Each year's December: its total and status, and the sum of the year's months written.
    const auto dezembro = [this](const fs::path& banco, const std::string& ano) {
        return Sqlite(banco, "SELECT printf('%.1f', TotalAnual) || '/' || TotalAnualStatus || ' ' || (SELECT "
                             "printf('%.1f', sum(m.Total)) FROM Chuvas m WHERE m.EstacaoCodigo = 194802 AND "
                             "m.NivelConsistencia = 2 AND strftime('%Y', m.Data) = '" + ano + "') FROM Chuvas WHERE "
                             "EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND Data = '" + ano + "-12-01'");
    };
    const auto bruto = [this](const std::string& ano) {
        return Valor("SELECT printf('%.1f', TotalAnual) FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                     "NivelConsistencia = 1 AND Data = '" + ano + "-12-01'");
    };
    const auto somado = [this](const std::string& ano, const std::string& mes, const std::string& valor) {
        return Valor("SELECT printf('%.1f', sum(Total) - (SELECT Total FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                     "NivelConsistencia = 1 AND Data = '" + ano + "-" + mes + "-01') + " + valor + ") FROM Chuvas "
                     "WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND strftime('%Y', Data) = '" + ano + "'");
    };
    ASSERT_NE(bruto("1990"), somado("1990", "05", "123.4"));
    for (const fs::path& banco : {Banco(), alvo}) {
        SCOPED_TRACE(banco.filename().string());
        EXPECT_EQ(dezembro(banco, "1990"), somado("1990", "05", "123.4") + "/2 " + somado("1990", "05", "123.4"));
        EXPECT_EQ(dezembro(banco, "1991"), somado("1991", "05", "98.7") + "/3 " + somado("1991", "05", "98.7"));
        EXPECT_EQ(dezembro(banco, "1992"), bruto("1992") + "/1 " + bruto("1992"));
        EXPECT_EQ(dezembro(banco, "1993"), bruto("1993") + "/1 " + bruto("1993"));
        EXPECT_EQ(AnuaisErrados(banco), "");
    }
}

// A period cut inside its years -----------------------------------------------------------------

// The consisted series of 1990 to 2000 already in the base; a monthly analysis of
// 03/1990 to 06/2000 closed unwritten; the set-up switched to "Anual" (which does
// not change what the calculation was) and the results opened again and written
// back over the consisted months. Only the analysis' months are replaced, so the
// consisted months around them stay; 1990, written from March only, keeps no annual
// total of the twelve months it no longer has; and the message names the months
// written.
TEST_F(ResultadoGravacaoTest, APeriodCutInsideItsYearsReplacesOnlyItsMonthsAndGivesNoTotalToAYearItCuts)
{
    Valor("DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    Valor("CREATE TABLE Copia AS SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
          "Data >= '1990-01-01'");
    Valor("UPDATE Copia SET RegistroID = RegistroID + 1000000, NivelConsistencia = 2, TotalStatus = 2");
    Valor("INSERT INTO Chuvas SELECT * FROM Copia");
    Valor("DROP TABLE Copia");
    const std::string fora = "SELECT group_concat(Data, ' ') FROM (SELECT Data " + std::string(Nivel2) +
                             " AND (Data < '1990-03-01' OR Data > '2000-06-01') ORDER BY Data)";
    const std::string antes = Valor(fora);
    ASSERT_EQ(antes, "1990-01-01 1990-02-01 2000-07-01 2000-08-01 2000-09-01 2000-10-01 2000-11-01 2000-12-01");
    ASSERT_EQ(Valor("SELECT TotalAnual " + std::string(Nivel2) + " AND Data = '1990-12-01'"),
              Valor("SELECT TotalAnual FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
                    "Data = '1990-12-01'"));
    std::size_t mostradas = 0;
    Analisa(engine::tcMensalLongoPeriodo, Mes(1990, 3), Mes(2000, 6), [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Não"});
        EscolheTipo(j, 1);
        ASSERT_EQ(j.TipoCalculo, engine::tcAnual);
        mostradas = prompter.Shown().size();
        Reabre(
            j, [](TfrmResult& r) { EXPECT_TRUE(r.dbgResultado->DBCol(TfrmResult::colMes)->Visible()) << "monthly rows"; },
            {"Sim", "Sim", "Sim", "OK"});
    });
    const std::string escritos = Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                       "NivelConsistencia = 1 AND Data BETWEEN '1990-03-01' AND '2000-06-01'");
    EXPECT_EQ(MostradasDesde(mostradas),
              (std::vector<std::string>{
                  "Confirmar a gravação da consistência realizada?",
                  "Não foram salvas as correções sugeridas.\n Deseja confirmar a consistência com os dados brutos?",
                  "Já existem dados consistidos para esse período. Deseja sobrepor?",
                  "Consistência gravada: " + escritos + " meses da estação 194802, de 03/1990 a 06/2000."}));
    EXPECT_EQ(Valor(fora), antes) << "the consisted months around the period stay";
    EXPECT_EQ(Valor("SELECT count(*) " + std::string(Nivel2) + " AND Data BETWEEN '1990-03-01' AND '2000-06-01'"),
              escritos);
    EXPECT_EQ(Valor("SELECT coalesce(TotalAnual, 'nenhum') || '/' || coalesce(TotalAnualStatus, 'nenhum') " +
                    std::string(Nivel2) + " AND Data = '1990-12-01'"),
              "nenhum/nenhum");
    EXPECT_EQ(Valor("SELECT TotalAnual || '/' || TotalAnualStatus " + std::string(Nivel2) + " AND Data = '1999-12-01'"),
              Valor("SELECT TotalAnual || '/' || TotalAnualStatus FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                    "NivelConsistencia = 1 AND Data = '1999-12-01'"))
        << "a whole year keeps its own";
    EXPECT_EQ(prompter.Unanswered(), 0);
}

// Another calculation in the same base ---------------------------------------------------------

// Analyst A keeps every correction of 1989 to 2000 and saves; analyst B, another
// program on the same base, calculates 1993 to 2000, which replaces the working tables
// behind A's open window. A's next save and A's write-back at closing say so and write
// nothing: not B's months in A's name.
TEST_F(ResultadoGravacaoTest, ASaveAndAWriteBackAfterAnotherCalculationReplacedTheWorkingTablesSaySoAndWriteNothing)
{
    const std::string aviso = std::string(kOutroCalculo) + " Nada foi gravado: calcule a análise novamente para gravá-la.";
    std::size_t mostradas = 0;
    std::string temp;
    TrabalhaResultados([&](TfrmMain& j, TfrmResult& r, Analista& a) {
        Responde({"Sim"});
        a.Clica(*r.btnMarcarTodas);
        Responde({"Sim", "OK"});
        a.Clica(*r.btnSalvarCorrecoes);
        ASSERT_NE(Valor("SELECT count(*) FROM ChuvasTemp WHERE corrigido = 1"), "0");

        ASSERT_TRUE(CalculaOutroAnalista(j, "1993-01-01", "2000-12-01"));
        ASSERT_EQ(Valor("SELECT min(Data) FROM Resultado"), "1993-01-01");

        temp = Valor("SELECT group_concat(RegistroID || ':' || coalesce(Total, '') || ':' || "
                     "coalesce(corrigido, ''), ' ') FROM ChuvasTemp");
        mostradas = prompter.Shown().size();
        Responde({"Sim", "OK"});
        a.Clica(*r.btnSalvarCorrecoes);
        EXPECT_EQ(Valor("SELECT group_concat(RegistroID || ':' || coalesce(Total, '') || ':' || "
                        "coalesce(corrigido, ''), ' ') FROM ChuvasTemp"),
                  temp)
            << "nothing saved";
        Responde({"Sim", "OK"});
    });
    EXPECT_EQ(MostradasDesde(mostradas),
              (std::vector<std::string>{"Confirmar a gravação das correções marcadas na tabela?", aviso,
                                        "Confirmar a gravação da consistência realizada?", aviso}));
    EXPECT_EQ(Valor(std::string("SELECT count(*) ") + Nivel2), "0") << "nothing written back";
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(prompter.PendingAnswers(), 0);
}

// Analyst A calculates and closes the results; analyst B, another program on the
// same base, may calculate after A. A's set-up window closed by "&Fechar" drops the
// working tables when they hold A's calculation, and leaves them, as B's run left
// them, when they hold B's (B's results window may still be open over them).
TEST_F(ResultadoGravacaoTest, ClosingTheSetUpDropsTheWorkingTablesOnlyWhileTheyHoldItsOwnCalculation)
{
    const std::string tabelas = "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE name IN "
                                "('Correl', 'Chuva', 'Resultado', 'ChuvasTemp', 'ChuvasAnalisadas', "
                                "'CalculoResultado') ORDER BY name)";
    for (const bool outroDepois : {false, true}) {
        SCOPED_TRACE(outroDepois ? "another analyst calculated after" : "the last calculation was its own");
        std::string deB;
        Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
            Calcula(j, [](TfrmResult&) {}, {"Não"});
            if (outroDepois) {
                ASSERT_TRUE(CalculaOutroAnalista(j, "1993-01-01", "2000-12-01"));
                deB = Valor("SELECT Marca FROM CalculoResultado") + " " +
                      Valor("SELECT min(Data) || ' ' || count(*) FROM Resultado") + " " +
                      Valor("SELECT count(*) FROM Correl");
            }
            Pressiona(*j.btnFechar);
            ASSERT_NE(j.ModalResult(), plat::mrNone) << "closed by its button";
        });
        if (outroDepois) {
            EXPECT_EQ(Valor("SELECT Marca FROM CalculoResultado") + " " +
                          Valor("SELECT min(Data) || ' ' || count(*) FROM Resultado") + " " +
                          Valor("SELECT count(*) FROM Correl"),
                      deB)
                << "B's calculation stays as B's run left it";
            EXPECT_NE(deB.find(" 1993-01-01 "), std::string::npos) << deB;
        } else {
            EXPECT_EQ(Valor(tabelas), "") << "its own working tables dropped";
        }
        EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'Apoios'"), "0");
    }
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(prompter.PendingAnswers(), 0);
}

// After B's calculation replaced A's in the base, A's "&Resultados" says so and opens
// no results (they would show B's calculation as A's); once A has calculated again,
// "&Resultados" shows A's own.
TEST_F(ResultadoGravacaoTest, ResultsAskedForAfterAnotherCalculationReplacedTheWorkingTablesSaySoAndShowNothing)
{
    const std::string aviso = std::string(kOutroCalculo) + " Calcule a análise novamente para vê-los.";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Não"});
        ASSERT_TRUE(CalculaOutroAnalista(j, "1993-01-01", "2000-12-01"));
        const int abertas = aberturas;
        const std::size_t mostradas = prompter.Shown().size();
        Responde({"OK"});
        Pressiona(*j.btnResultados);
        EXPECT_EQ(aberturas, abertas) << "no results window";
        EXPECT_EQ(MostradasDesde(mostradas), std::vector<std::string>{aviso});

        std::string inicio;
        Calcula(j, [](TfrmResult&) {}, {"Não"});
        Reabre(j, [&](TfrmResult&) { inicio = Valor("SELECT min(Data) FROM Resultado"); }, {"Não"});
        EXPECT_EQ(aberturas, abertas + 2);
        EXPECT_EQ(inicio, "1989-01-01") << "A's own calculation shown";
    });
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(prompter.PendingAnswers(), 0);
}

}  // namespace
}  // namespace app::test
