// The results window after a demo analysis: what it loads for each processing type
// (pages, headings, the working tables read back with SQLite and checked against
// what the test computes from Chuvas, Estacao and Entidade), the station levels,
// closing with each answer, the write-back in one transaction, ChuvasTemp kept
// between openings of one calculation, the daily-value editor and the map window.
#include <QApplication>

#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/stationmap/Mapa.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

using ResultadoTest = ResultadoAnaliseTest;

std::vector<std::string> Abas(const TfrmResult& r)
{
    std::vector<std::string> abas;
    for (const plat::TTabSheet* aba : r.pcResultado->VisibleTabs())
        abas.push_back(aba->Caption());
    return abas;
}

// What SQLite says the window's ChuvasTemp must hold for the station at nivel and the
// supports (consisted rows in place of raw ones of the same date): count and sum.
std::string ChuvasTempEsperada(const TfrmMain& main, int nivel)
{
    std::string apoios;
    for (int i = 0; i < main.Apoios->Count(); ++i)
        apoios += (i > 0 ? "," : "") + std::to_string(std::stoi(main.Apoios->Strings(i)));
    auto validas = [](const std::string& x) {
        return x + "Importado = 0 AND " + x + "Temporario = 0 AND " + x + "Removido = 0 AND " + x +
               "ImportadoRepetido = 0 AND " + x + "Data BETWEEN '1989-01-01' AND '2000-12-01'";
    };
    return "SELECT count(*) || '/' || printf('%.1f', total(Total)) FROM Chuvas c WHERE " + validas("") +
           " AND ((EstacaoCodigo = 194802 AND NivelConsistencia = " + std::to_string(nivel) +
           ") OR (EstacaoCodigo IN (" + apoios +
           ") AND (NivelConsistencia = 2 OR NOT EXISTS (SELECT 1 FROM Chuvas d WHERE d.EstacaoCodigo = "
           "c.EstacaoCodigo AND d.Data = c.Data AND d.NivelConsistencia = 2 AND " + validas("d.") + "))))";
}

const char* const ChuvasTempLida = "SELECT count(*) || '/' || printf('%.1f', total(Total)) FROM ChuvasTemp";

TEST_F(ResultadoTest, EachProcessingTypeLoadsItsPagesHeadingsAndWorkingTables)
{
    // An acronym with an apostrophe, as an entity may have.
    const std::string entidade = Valor("SELECT ResponsavelCodigo FROM Estacao WHERE Codigo = 194801");
    Valor("UPDATE Entidade SET Sigla = 'D''ÁGUA' WHERE Codigo = " + entidade);
    // The station under analysis operated by another entity than the one responsible
    // for it: every window names the responsible one.
    Valor("UPDATE Estacao SET OperadoraCodigo = (SELECT min(Codigo) FROM Entidade WHERE Codigo <> "
          "Estacao.ResponsavelCodigo) WHERE Codigo = 194802");
    const std::vector<std::string> todas = {"Correções Sugeridas", "Dados Estatísticos",       "Dados Diários",
                                            "Gráfico dos Dados Diários", "Curvas Duplo-Acumulativas", "Hietogramas",
                                            "Índice Pluviométrico", "Gráfico dos Dados Mensais", "Dados Consistidos"};
    struct Caso {
        int tipo;
        std::vector<std::string> abas;
        bool colunaMes;
        bool escolhaDoMes;
        const char* titulo;
    };
    const Caso casos[] = {
        {engine::tcMensalLongoPeriodo, todas, true, false, "Dados Estatísticos"},
        {engine::tcMensalMediasMensais, todas, true, true, "Dados Estatísticos Gerais"},
        {engine::tcAnual,
         {"Correções Sugeridas", "Dados Estatísticos", "Hietogramas", "Índice Pluviométrico", "Gráfico dos Dados Mensais"},
         false, false, "Dados Estatísticos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Analisa(c.tipo, [&](TfrmMain& j) {
            Calcula(j, [&](TfrmResult& r) {
                EXPECT_EQ(Abas(r), c.abas);
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colMes)->Visible(), c.colunaMes);
                EXPECT_FALSE(r.dbgResultado->DBCol(TfrmResult::colData)->Visible());
                EXPECT_EQ(r.cbMes->Visible(), c.escolhaDoMes);
                EXPECT_EQ(r.lblDadosEst->Caption(), c.titulo);
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colObservd)->GetHeading(), "Bruto");
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colBruCons)->GetHeading(), "Consistido");
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colObservd)->HeadingFont()->Color(), plat::clBlue);
                // One read-only column per support, headed by its code in its colour.
                ASSERT_EQ(r.dbgResultado->Cols(), 10 + j.Apoios->Count());
                for (int i = 0; i < j.Apoios->Count(); ++i) {
                    grid::TtsDBCol* col = r.dbgResultado->DBCol(TfrmResult::colPrimeiroApoio + i);
                    EXPECT_EQ(col->GetHeading(), j.Apoios->Strings(i));
                    EXPECT_TRUE(col->GetReadOnly());
                    EXPECT_EQ(col->HeadingFont()->Color(),
                              j.Participantes->Strings(i) == "True" ? plat::clRed : plat::clWindowText);
                    EXPECT_EQ(col->GetField()->FieldName(), "Apoio" + std::to_string(i));
                }
                EXPECT_EQ(plat::DateToIso(r.PrimeiraData), Valor("SELECT min(Data) FROM Resultado"));
                EXPECT_EQ(plat::DateToIso(r.UltimaData), Valor("SELECT max(Data) FROM Resultado"));

                // TempIdentificacao: the station with its responsible entity, the one the
                // set-up window shows, and distance 0; each support with its responsible
                // entity (the code without a row).
                EXPECT_EQ(Valor("SELECT count(*) FROM TempIdentificacao"), std::to_string(j.Apoios->Count() + 1));
                EXPECT_EQ(Valor("SELECT Entidade || '/' || Distancia FROM TempIdentificacao WHERE Codigo = 194802"),
                          Valor("SELECT e.Sigla || '/0.0' FROM Estacao s JOIN Entidade e ON e.Codigo = "
                                "s.ResponsavelCodigo WHERE s.Codigo = 194802"));
                EXPECT_EQ(Valor("SELECT Entidade FROM TempIdentificacao WHERE Codigo = 194802"),
                          j.lblEntResp->Caption());
                for (int i = 0; i < j.Apoios->Count(); ++i) {
                    const std::string codigo = std::to_string(std::stoi(j.Apoios->Strings(i)));
                    EXPECT_EQ(Valor("SELECT Entidade FROM TempIdentificacao WHERE Codigo = " + codigo),
                              Valor("SELECT coalesce((SELECT Sigla FROM Entidade e WHERE e.Codigo = s.ResponsavelCodigo), "
                                    "s.ResponsavelCodigo, '') FROM Estacao s WHERE s.Codigo = " + codigo))
                        << codigo;
                    EXPECT_EQ(Valor("SELECT printf('%.1f', Distancia) FROM TempIdentificacao WHERE Codigo = " + codigo),
                              j.Distancias->Strings(i));
                }
                EXPECT_EQ(Valor("SELECT Entidade FROM TempIdentificacao WHERE Codigo = 194801"), "D'ÁGUA");
                EXPECT_EQ(Valor(ChuvasTempLida), Valor(ChuvasTempEsperada(j, 1)))
                    << Valor("SELECT min(Data) || max(Data) || count(*) FROM Resultado");
                EXPECT_EQ(Valor("SELECT count(*) FROM ChuvasTemp WHERE EstacaoCodigo = 194802"),
                          Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1"));
                // Keyed by the record number, so a data source's dataset can write a row back.
                EXPECT_EQ(Valor("SELECT group_concat(name) FROM pragma_table_info('ChuvasTemp') WHERE pk > 0"),
                          "RegistroID");

                // The consisted support months are listed, and their cells are bold.
                const std::string consistidos =
                    Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194801 AND NivelConsistencia = 2 AND "
                          "TotalStatus = 2");
                EXPECT_EQ(std::to_string(r.DatasConsistidas.Count()), consistidos);
                ASSERT_EQ(r.ApoiosConsistidos.Count(), r.DatasConsistidas.Count());
                for (int i = 0; i < r.ApoiosConsistidos.Count(); ++i)
                    EXPECT_EQ(j.Apoios->Strings(std::stoi(r.ApoiosConsistidos.Strings(i)) - 1), "0194801");

                if (c.tipo == engine::tcAnual) {
                    r.dbgResultadoDblClick(&r);
                    EXPECT_EQ(r.pcResultado->ActivePage(), r.tsCorrecao) << "no daily page for annual totals";
                } else {
                    r.adoqResultado->Locate("Data", plat::Variant(Mes(1990, 3)));
                    r.dbgResultadoDblClick(&r);
                    EXPECT_EQ(r.pcResultado->ActivePage(), r.tsDadosDiarios);
                    EXPECT_EQ(r.edtData->Text(), "03/1990");
                    EXPECT_EQ(std::to_string(r.adoqDadosDiarios->RecordCount()),
                              Valor("SELECT count(*) FROM ChuvasTemp WHERE Data = '1990-03-01'"));
                    EXPECT_FALSE(r.btnSalvarCorrecoes->Visible());
                    EXPECT_TRUE(r.gbLegenda->Visible());
                    r.UpDown1Click(&r, 1);
                    EXPECT_EQ(r.dblkcbData->KeyValue().AsDateTime().Value, Mes(1990, 4).Value);
                    EXPECT_EQ(r.adoqDadosDiarios->FieldByName("Data")->AsDateTime().Value, Mes(1990, 4).Value);
                }
                if (c.escolhaDoMes) {
                    r.cbMes->SetItemIndex(3);
                    r.cbMesChange(r.cbMes);
                    EXPECT_EQ(r.lblDadosEst->Caption(), "Dados Estatísticos de março");
                    EXPECT_TRUE(r.dbgDadosEst->Visible());
                    EXPECT_EQ(std::to_string(r.adoqCorrel->RecordCount()),
                              Valor("SELECT count(*) FROM Correl WHERE Mes = 3"));
                }
            });
        });
        EXPECT_EQ(aberturas, 1);
        aberturas = 0;
        EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'ChuvasTemp'"), "0");
        EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE name = 'TempIdentificacao'"), "1")
            << "the reports read it after the window closed";
    }
}

TEST_F(ResultadoTest, ConsistedDataPageShowsKeptAndCorrectedValuesWithTheirMarks)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            Valor("UPDATE Resultado SET Gravar = 0");
            Linha(r, "1990-03-01", "Ocorr2 = 123.4, A2 = '*', Gravar = 1");
            r.pcResultado->SetActivePage(r.tsDadosConsistidos);
            r.pcResultadoChange(r.pcResultado);
            // Row 1 is 1989, column 4 is March.
            EXPECT_EQ(r.tsgConsistido->Rows(), 13);
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(1, 13)), "Média");
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(4, 2)), "123,4 *");
            const std::string observado = Valor("SELECT Observd FROM Resultado WHERE Data = '1990-04-01'");
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(5, 2)),
                      plat::FloatToStr(std::stod(observado)) + "  ");
            const std::string ano = Valor("SELECT printf('%.1f', total(CASE WHEN Gravar THEN Ocorr2 ELSE Observd END)) "
                                          "FROM Resultado WHERE Data LIKE '1990%'");
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(14, 2)), plat::StringReplaceAll(ano, ".", ",") + " *");
            const std::string ano89 =
                Valor("SELECT printf('%.1f', total(Observd)) FROM Resultado WHERE Data LIKE '1989%'");
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(14, 1)), plat::StringReplaceAll(ano89, ".", ",") + "  ");
            const std::string media =
                Valor("SELECT printf('%.1f', avg(CASE WHEN Gravar THEN Ocorr2 ELSE Observd END)) FROM Resultado WHERE "
                      "Data LIKE '%-03-01' AND (Gravar OR Observd IS NOT NULL)");
            EXPECT_EQ(plat::VarToStr(r.tsgConsistido->Cell(4, 13)), plat::StringReplaceAll(media, ".", ",") + "  ");
        });
    });
}

// Closing ---------------------------------------------------------------------------------

TEST_F(ResultadoTest, ClosingWritesBackOnlyOnYesAndKeepsTheWindowOnlyOnCancelOrNoToTheRawSeries)
{
    const std::string nivel2 = "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2";
    const std::string brutos = Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                     "NivelConsistencia = 1 AND Data BETWEEN '1989-01-01' AND '2000-12-01'");
    struct Caso {
        const char* nome;
        std::vector<std::string> respostas;
        bool ficaAberta;
        std::string linhas;  // level-2 rows of the station afterwards
        bool mesmasLinhas;   // Chuvas as it was
        const char* preparo = "";
    };
    const Caso casos[] = {
        {"cancel", {"Cancelar"}, true, "0", true},
        {"no", {"Não"}, false, "0", true},
        {"yes, not saved, no", {"Sim", "Não"}, true, "0", true},
        {"yes, with the raw series", {"Sim", "Sim"}, false, brutos, false},
        // The consisted rows changed since, so an overwrite shows; refused, nothing is
        // written and the window closes.
        {"overwrite refused", {"Sim", "Sim", "Não"}, false, brutos, true,
         "UPDATE Chuvas SET Total = -1 WHERE NivelConsistencia = 2 AND EstacaoCodigo = 194802"},
        {"overwrite", {"Sim", "Sim", "Sim"}, false, brutos, false},
    };
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Não"});
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (*c.preparo != '\0')
                Valor(c.preparo);
            const std::string antes = Despejo();
            const std::string maior = Valor("SELECT max(RegistroID) FROM Chuvas WHERE NOT (NivelConsistencia = 2 AND "
                                            "EstacaoCodigo = 194802)");
            bool reaberta = false;
            Roteiro([](TfrmResult&) {}, c.respostas);
            if (c.ficaAberta)
                Roteiro([&](TfrmResult&) { reaberta = true; }, {"Não"});
            j.btnResultadosClick(&j);
            EXPECT_EQ(reaberta, c.ficaAberta);
            EXPECT_EQ(prompter.PendingAnswers(), 0);
            EXPECT_EQ(Valor(nivel2), c.linhas);
            EXPECT_EQ(Despejo() == antes, c.mesmasLinhas);
            if (!c.mesmasLinhas) {
                // New record numbers, after every other row's.
                EXPECT_EQ(Valor("SELECT min(RegistroID) > " + maior + " FROM Chuvas WHERE NivelConsistencia = 2 AND "
                                "EstacaoCodigo = 194802"),
                          "1");
                EXPECT_EQ(Valor("SELECT count(*) FROM Chuvas c WHERE NivelConsistencia = 2 AND EstacaoCodigo = 194802 "
                                "AND Total IS NOT (SELECT Total FROM Chuvas b WHERE b.EstacaoCodigo = 194802 AND "
                                "b.NivelConsistencia = 1 AND b.Data = c.Data)"),
                          "0")
                    << "the raw series, unchanged";
                EXPECT_EQ(Valor("SELECT count(*) FROM (SELECT RegistroID FROM Chuvas GROUP BY RegistroID HAVING "
                                "count(*) > 1)"),
                          "0");
            }
        }
    });
}

TEST_F(ResultadoTest, AWriteBackTheDatabaseRefusesHalfwayLeavesChuvasAsItWasAndTheWindowOpen)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {}, {"Sim", "Sim"});
        ASSERT_NE(Valor("SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"), "0");
        // The next write-back deletes those rows and fails on a month in the middle.
        Valor("CREATE TRIGGER Recusa BEFORE INSERT ON Chuvas WHEN NEW.NivelConsistencia = 2 AND NEW.Data = "
              "'1995-06-01' BEGIN SELECT RAISE(ABORT, 'linha recusada pelo banco'); END");
        const std::string antes = Despejo();
        bool reaberta = false;
        std::string mensagem;
        Roteiro([](TfrmResult&) {}, {"Sim", "Sim", "Sim"});
        prompter.Answer([&](plat::TForm& form) {
            mensagem = plat::DescribeForm(form).Text();
            form.SetModalResult(plat::mrOk);
        });
        Roteiro(
            [&](TfrmResult& r) {
                reaberta = true;
                EXPECT_TRUE(r.adoqResultado->Active()) << "the window shows what it showed";
            },
            {"Não"});
        j.btnResultadosClick(&j);
        EXPECT_TRUE(reaberta);
        EXPECT_NE(mensagem.find("linha recusada pelo banco"), std::string::npos) << mensagem;
        EXPECT_EQ(Despejo(), antes) << "the old consisted rows are all there, no new one";
        Valor("DROP TRIGGER Recusa");
    });
}

TEST_F(ResultadoTest, AnAnalysisOfTheConsistedSeriesWritesItsConsistedValuesBackInTheUnmarkedMonths)
{
    // The station's consisted series: its raw totals plus one.
    Valor("CREATE TABLE Copia AS SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1");
    Valor("UPDATE Copia SET RegistroID = RegistroID + 1000000, NivelConsistencia = 2, Total = Total + 1");
    Valor("INSERT INTO Chuvas SELECT * FROM Copia");
    Valor("DROP TABLE Copia");
    servicos.SetNivelConsistencia(2);
    const std::string soma = "SELECT printf('%.1f', total(Total)) || '/' || count(*) FROM Chuvas WHERE "
                             "EstacaoCodigo = 194802 AND NivelConsistencia = 2";
    const std::string consistida = Valor(soma);
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colObservd)->GetHeading(), "Consistido");
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colBruCons)->GetHeading(), "Bruto");
                EXPECT_EQ(Valor(ChuvasTempLida), Valor(ChuvasTempEsperada(j, 2)));
                EXPECT_EQ(Valor("SELECT count(*) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND NivelConsistencia <> 2"),
                          "0");
            },
            {"Sim", "Sim", "Sim"});
    });
    EXPECT_EQ(Valor(soma), consistida) << "the consisted values, not the raw ones";
}

// The column beside the analysed total holds the other level's total of the same kind:
// in an annual analysis the other level's year beside the year, never its December.
// Each level's series on its own level's rows; the grid's cell read on the row the
// arrow keys reach.
TEST_F(ResultadoTest, TheOtherLevelsColumnOfAnAnnualAnalysisHoldsThatLevelsAnnualTotal)
{
    // The consisted series: every raw month one more, every raw year twelve more, and
    // 1996's December not consisted (its year has no consisted total).
    Valor("CREATE TABLE Copia AS SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
          "Data <> '1996-12-01'");
    Valor("UPDATE Copia SET RegistroID = RegistroID + 1000000, NivelConsistencia = 2, Total = Total + 1, "
          "TotalAnual = TotalAnual + 12");
    Valor("INSERT INTO Chuvas SELECT * FROM Copia");
    Valor("DROP TABLE Copia");
    const auto outro = [this](int nivel, const std::string& data) {
        return Valor("SELECT TotalAnual FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = " +
                     std::to_string(nivel) + " AND Data = '" + data + "'");
    };
    struct Caso {
        int nivel;  // analysed
        const char* coluna;
    };
    const Caso casos[] = {{1, "Consistido"}, {2, "Bruto"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        servicos.SetNivelConsistencia(c.nivel);
        const int nivelOutro = 3 - c.nivel;
        Analisa(engine::tcAnual, [&](TfrmMain& j) {
            Calcula(j, [&](TfrmResult& r) {
                EXPECT_EQ(r.dbgResultado->DBCol(TfrmResult::colBruCons)->GetHeading(), c.coluna);
                Analista a(r, &relogio);
                for (const char* data : {"1990-12-01", "1995-12-01"}) {
                    ASSERT_TRUE(a.VaiParaData(data));
                    const std::string esperado = outro(nivelOutro, data);
                    ASSERT_FALSE(esperado.empty()) << data;
                    const plat::Variant celula =
                        r.dbgResultado->GetCell(TfrmResult::colBruCons, r.dbgResultado->CurrentDataRow());
                    EXPECT_NEAR(celula.AsDouble(), std::stod(esperado), 1e-6) << data;
                }
                // Every year: the other level's annual total, or nothing where it has none.
                EXPECT_EQ(Valor("SELECT coalesce(group_concat(Data || ':' || coalesce(BruCons, '-'), ' '), '') FROM "
                                "Resultado WHERE BruCons IS NOT (SELECT TotalAnual FROM Chuvas c WHERE "
                                "c.EstacaoCodigo = 194802 AND c.NivelConsistencia = " + std::to_string(nivelOutro) +
                                " AND c.Data = Resultado.Data)"),
                          "");
                EXPECT_NE(Valor("SELECT count(*) FROM Resultado WHERE BruCons IS NOT NULL"), "0");
            });
        });
    }
}

// Saved corrections between openings -------------------------------------------------------

TEST_F(ResultadoTest, SavedCorrectionsStayForTheNextOpeningUntilAnotherCalculationCompletes)
{
    const std::string valor = "SELECT Total || '/' || TotalStatus FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND "
                              "Data = '1990-03-01'";
    const std::string bruto = Valor("SELECT Total || '/' || TotalStatus FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                    "NivelConsistencia = 1 AND Data = '1990-03-01'");
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                EXPECT_FALSE(r.CorrecoesSalvas);
                Linha(r, "1990-03-01", "Ocorr2 = 999.5, A2 = 'd', Gravar = 1");
                Linha(r, "1990-04-01", "Ocorr2 = 888, A2 = '*', Gravar = 0");
                const std::string resultado = Valor("SELECT group_concat(Ocorr2 || A2 || Gravar) FROM Resultado");
                const std::string chuvas = Despejo();
                r.btnSalvarCorrecoesClick(&r);
                EXPECT_EQ(prompter.Last().Text(), "Correções gravadas com sucesso.");
                EXPECT_TRUE(r.CorrecoesSalvas);
                EXPECT_EQ(Valor(valor), "999.5/3");
                EXPECT_EQ(Valor("SELECT Total FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '1990-04-01'"),
                          Valor("SELECT Total FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
                                "Data = '1990-04-01'"))
                    << "an unkept row is not saved";
                EXPECT_EQ(Valor("SELECT group_concat(Ocorr2 || A2 || Gravar) FROM Resultado"), resultado);
                EXPECT_EQ(Despejo(), chuvas) << "nothing reaches Chuvas before the write-back";
            },
            {"Sim", "OK", "Não"});
        Reabre(j, [&](TfrmResult& r) {
            EXPECT_TRUE(r.CorrecoesSalvas) << "kept with ChuvasTemp";
            EXPECT_EQ(Valor(valor), "999.5/3");
        });
        Calcula(j, [&](TfrmResult& r) {
            EXPECT_FALSE(r.CorrecoesSalvas);
            EXPECT_EQ(Valor(valor), bruto) << "a new calculation starts from the base again";
        });
    });
    EXPECT_EQ(aberturas, 3);
}

// A correction saved, then unkept and saved again, is taken out of ChuvasTemp: the
// month the base holds goes back to its own value and status, a month saving
// appended goes, and the write-back writes neither.
TEST_F(ResultadoTest, ACorrectionUnkeptAndSavedAgainLeavesChuvasTempAndIsNotWrittenBack)
{
    const std::string proprio = "SELECT Total || '/' || TotalStatus FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                "NivelConsistencia = 1 AND Data = ";
    const std::string temp = "SELECT coalesce(group_concat(Total || '/' || TotalStatus), 'nenhuma') FROM ChuvasTemp "
                             "WHERE EstacaoCodigo = 194802 AND Data = ";
    const std::string marco = Valor(proprio + "'1990-03-01'");
    ASSERT_FALSE(marco.empty());
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Valor("UPDATE Resultado SET Gravar = 0");
                // A month of the base and a month the base lacks, both kept and saved.
                Valor("DELETE FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '1990-04-01'");
                r.adotChuvasTemp->Requery();
                Linha(r, "1990-03-01", "Ocorr2 = 999.5, A2 = 'd', Gravar = 1");
                Linha(r, "1990-04-01", "Ocorr2 = 888, A2 = '*', Gravar = 1");
                Linha(r, "1990-05-01", "Ocorr2 = 777, A2 = '*', Gravar = 1");
                r.btnSalvarCorrecoes->Click();
                ASSERT_EQ(Valor(temp + "'1990-03-01'"), "999.5/3");
                ASSERT_EQ(Valor(temp + "'1990-04-01'"), "888.0/2");
                // Both unkept, the third still kept; saved again.
                Linha(r, "1990-03-01", "Gravar = 0");
                Linha(r, "1990-04-01", "Gravar = 0");
                r.btnSalvarCorrecoes->Click();
                EXPECT_EQ(prompter.Last().Text(), "Correções gravadas com sucesso.");
                EXPECT_EQ(Valor(temp + "'1990-03-01'"), marco) << "the base's own value again";
                EXPECT_EQ(Valor(temp + "'1990-04-01'"), "nenhuma") << "the appended month taken out";
                EXPECT_EQ(Valor(temp + "'1990-05-01'"), "777.0/2") << "the kept one stays";
            },
            {"Sim", "OK", "Sim", "OK", "Sim"});
    });
    const std::string escrito = "SELECT coalesce(group_concat(Total || '/' || TotalStatus), 'nenhuma') FROM Chuvas "
                                "WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND Data = ";
    EXPECT_EQ(Valor(escrito + "'1990-03-01'"), marco);
    EXPECT_EQ(Valor(escrito + "'1990-04-01'"), "nenhuma");
    EXPECT_EQ(Valor(escrito + "'1990-05-01'"), "777.0/2");
}

TEST_F(ResultadoTest, ANewAnnualSaveWritesTheYearIntoItsTwelveMonthsAppendingMissingOnes)
{
    Analisa(engine::tcAnual, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                const std::string data = Valor("SELECT Data FROM Resultado WHERE Data LIKE '1991%'");
                ASSERT_FALSE(data.empty());
                // One month of the year missing from the station's rows.
                Valor("DELETE FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '1991-07-01'");
                r.adotChuvasTemp->Requery();
                Linha(r, data, "Ocorr2 = 1500, A2 = '*', Gravar = 1");
                r.btnSalvarCorrecoesClick(&r);
                EXPECT_EQ(Valor("SELECT count(*) || '/' || min(TotalAnual) || '/' || max(TotalAnualStatus) FROM ChuvasTemp "
                                "WHERE EstacaoCodigo = 194802 AND Data LIKE '1991%'"),
                          "12/1500.0/2");
                // Each of the twelve months carries the year's value and status, the first
                // and the last as any other.
                EXPECT_EQ(Valor("SELECT group_concat(m, ' ') FROM (SELECT strftime('%m', Data) || ':' || "
                                "coalesce(TotalAnual, 'vazio') || '/' || coalesce(TotalAnualStatus, 'vazio') AS m "
                                "FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data LIKE '1991%' ORDER BY Data)"),
                          "01:1500.0/2 02:1500.0/2 03:1500.0/2 04:1500.0/2 05:1500.0/2 06:1500.0/2 07:1500.0/2 "
                          "08:1500.0/2 09:1500.0/2 10:1500.0/2 11:1500.0/2 12:1500.0/2");
                EXPECT_EQ(Valor("SELECT coalesce(NivelConsistencia, 'vazio') || '/' || Importado || '/' || "
                                "(SELECT count(*) FROM ChuvasTemp t WHERE t.RegistroID = c.RegistroID) FROM ChuvasTemp c "
                                "WHERE EstacaoCodigo = 194802 AND Data = '1991-07-01'"),
                          "vazio/0/1");
            },
            {"Sim", "OK", "Não"});
    });
}

TEST_F(ResultadoTest, ASaveTheDatabaseRefusesKeepsChuvasTempAndTheSavedStateAsTheyWere)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Valor("UPDATE Resultado SET Gravar = 0");
                Linha(r, "1990-03-01", "Ocorr2 = 11, A2 = '*', Gravar = 1");
                Linha(r, "1995-06-01", "Ocorr2 = 22, A2 = '*', Gravar = 1");
                Valor("CREATE TRIGGER Recusa BEFORE UPDATE ON ChuvasTemp WHEN NEW.Data = '1995-06-01' BEGIN "
                      "SELECT RAISE(ABORT, 'gravação recusada'); END");
                const std::string antes = Valor("SELECT group_concat(Total) FROM ChuvasTemp");
                r.btnSalvarCorrecoesClick(&r);
                EXPECT_NE(prompter.Last().Text().find("gravação recusada"), std::string::npos);
                EXPECT_EQ(Valor("SELECT group_concat(Total) FROM ChuvasTemp"), antes) << "the first row rolled back too";
                EXPECT_FALSE(r.CorrecoesSalvas);
                EXPECT_EQ(r.adotChuvasTemp->State(), plat::TDataSetState::dsBrowse);
                Valor("DROP TRIGGER Recusa");
            },
            {"Sim", "OK", "Não"});
    });
}

TEST_F(ResultadoTest, WithItsWorkingTablesGoneTheWindowSaysWhyAndShowsNothing)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [](TfrmResult&) {});
        Valor("DROP TABLE Resultado");
        const std::string antes = Despejo();
        prompter.Answer(plat::ClickButton("OK"));
        j.btnResultadosClick(&j);
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(prompter.Last().caption, "Erro");
        EXPECT_NE(plat::LowerCase(prompter.Last().Text()).find("resultado"), std::string::npos) << prompter.Last().Text();
        EXPECT_EQ(Despejo(), antes);
        EXPECT_EQ(frmResult(), nullptr);
    });
}

TEST_F(ResultadoTest, AChuvasTempDroppedOutsideTheProgramIsBuiltAgainAndTheLostSaveSaidInPortuguese)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Linha(r, "1990-03-01", "Ocorr2 = 999.5, A2 = 'd', Gravar = 1");
                r.btnSalvarCorrecoes->Click();
            },
            {"Sim", "OK", "Não"});
        Valor("DROP TABLE ChuvasTemp");
        prompter.Answer(plat::ClickButton("OK"));
        Reabre(j, [&](TfrmResult& r) {
            EXPECT_FALSE(r.CorrecoesSalvas) << "nothing saved in the table built again";
            EXPECT_EQ(Valor(ChuvasTempLida), Valor(ChuvasTempEsperada(j, 1)));
        });
        EXPECT_EQ(aberturas, 2);
        bool avisou = false;
        for (const auto& m : prompter.Shown())
            avisou = avisou || m.Text().find("salve-as novamente") != std::string::npos;
        EXPECT_TRUE(avisou);
        for (const auto& m : prompter.Shown())
            EXPECT_EQ(m.Text().find("a tabela não existe"), std::string::npos) << m.Text();
        EXPECT_FALSE(j.CorrecoesSalvas);
    });
}

// The daily-value editor and the map ------------------------------------------------------

TEST_F(ResultadoTest, TheDailyEditorOpensOnAMarkedMonthAndSavesIntoChuvasTempAndTheCorrection)
{
    // A month of the station with rain on several days.
    const std::string data = Valor("SELECT Data FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 AND "
                                   "Data BETWEEN '1990-01-01' AND '1999-12-01' AND Maxima > 0 AND Chuva01 IS NOT NULL "
                                   "AND DiaMaxima > 1 ORDER BY Data LIMIT 1");
    ASSERT_FALSE(data.empty());
    const int dia = std::stoi(Valor("SELECT DiaMaxima FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                                    "NivelConsistencia = 1 AND Data = '" + data + "'"));
    std::string dias = "0";
    for (int d = 1; d <= 31; ++d)
        if (d != dia)
            dias += " + coalesce(Chuva" + plat::FormatFloat("00", d) + ", 0)";
    // After the wettest day becomes 0: the largest of the other days, the first of equals.
    std::string maxima;
    std::string diaMaxima;
    {
        double maior = -1;
        int qual = 0;
        for (int d = 1; d <= 31; ++d) {
            const std::string v = Valor("SELECT Chuva" + plat::FormatFloat("00", d) + " FROM Chuvas WHERE EstacaoCodigo = "
                                        "194802 AND NivelConsistencia = 1 AND Data = '" + data + "'");
            const double x = d == dia || v.empty() ? 0 : std::stod(v);
            if (x > maior) {
                maior = x;
                qual = d;
            }
        }
        maxima = plat::FormatFloat("0.0", maior, '.', 0);
        diaMaxima = std::to_string(qual);
    }
    const std::string linha = "SELECT Chuva" + plat::FormatFloat("00", dia) + " || '/' || Chuva" +
                              plat::FormatFloat("00", dia) + "Status || '/' || printf('%.1f', Maxima) || '/' || DiaMaxima "
                              "|| '/' || NivelConsistencia || '/' || compatibilizar FROM ChuvasTemp WHERE EstacaoCodigo = "
                              "194802 AND Data = '" + data + "'";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Roteiro(
            [&](TfrmResult& r) {
                Linha(r, data, "A2 = '*', Gravar = 1");
                r.btnMapaClick(&r);
                ASSERT_NE(FMapa(), nullptr);
                r.btnAlterarDadosDiariosClick(&r);
                EXPECT_EQ(prompter.Shown().at(prompter.Shown().size() - 3).name, "frmDiario");
                EXPECT_EQ(Valor(linha), "0.0/2/" + maxima + "/" + diaMaxima + "/1/1");
                const std::string total = Valor("SELECT printf('%.1f', " + dias +
                                                ") FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1 "
                                                "AND Data = '" + data + "'");
                EXPECT_EQ(Valor("SELECT printf('%.1f', Total) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND Data = '" +
                                data + "'"),
                          total);
                EXPECT_EQ(Valor("SELECT printf('%.1f', Ocorr2) || A2 FROM Resultado WHERE Data = '" + data + "'"),
                          total + "*");
            },
            {});
        prompter.Answer([&](plat::TForm& form) {
            EXPECT_EQ(FMapa(), nullptr) << "the map closed before the editor opened";
            auto& editor = dynamic_cast<TfrmDiario&>(form);
            plat::TDBEdit* caixa = editor.DBEditDia(dia);
            plat::InputSimulator input;
            // The day's text selected by the keys, and typed over.
            input.Focus(caixa);
            input.PressKey(caixa, plat::VK_HOME, 0);
            input.PressKey(caixa, plat::VK_END, plat::ssShift);
            input.Type(caixa, "0");
            editor.btnRecalcularClick(&editor);
            editor.btnGravarClick(&editor);
        });
        for (const char* resposta : {"Sim", "Sim", "Não"})
            prompter.Answer(plat::ClickButton(resposta));
        j.btnCalcularClick(&j);
        EXPECT_EQ(prompter.PendingAnswers(), 0);
    });
}

TEST_F(ResultadoTest, TheEditorIsRefusedOnAnUnmarkedRowAndOnAMonthWithoutTheStationsRow)
{
    const std::string semLinha = Valor("SELECT strftime('%Y-%m-01', Data) FROM (SELECT date('1989-01-01', '+' || n || "
                                       "' months') AS Data FROM (WITH RECURSIVE k(n) AS (SELECT 0 UNION ALL SELECT n + 1 "
                                       "FROM k WHERE n < 143) SELECT n FROM k)) WHERE Data NOT IN (SELECT Data FROM "
                                       "Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1) LIMIT 1");
    ASSERT_FALSE(semLinha.empty());
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Linha(r, "1990-03-01", "A2 = ' '");
                r.btnAlterarDadosDiariosClick(&r);
                EXPECT_EQ(prompter.Last().Text(), "Não foi sugerida correção para esta data.");
                Linha(r, semLinha, "A2 = 'd'");
                r.btnAlterarDadosDiariosClick(&r);
                EXPECT_EQ(prompter.Last().Text(), "Dado Diário não encontrado.");
            },
            {"OK", "OK", "Não"});
    });
}

TEST_F(ResultadoTest, TheMapOpenedFromTheResultsShowsTheTotalOfTheCurrentRow)
{
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(j, [&](TfrmResult& r) {
            r.btnMapaClick(&r);
            TFMapa* mapa = FMapa();
            ASSERT_NE(mapa, nullptr);
            EXPECT_EQ(mapa->Owner(), &r);
            EXPECT_TRUE(mapa->MostrarTotalMensal);
            const auto estacoes = mapa->Map1->Layers().Item(mapa->CamadaEstacoes);
            const plat::Recordset ponto = estacoes->SearchExpression("CODIGO = 194802");
            double px = 0, py = 0;
            mapa->Map1->FromMapPoint(ponto.Shape().AsPoint(), px, py);
            for (const char* data : {"1990-03-01", "1996-11-01"}) {
                Linha(r, data, "A2 = A2");
                mapa->Map1MouseMove(mapa->Map1, 0, 0, static_cast<int>(px + 0.5), static_cast<int>(py + 0.5));
                const std::string total = Valor("SELECT printf('%.1f', Total) FROM Chuvas WHERE EstacaoCodigo = 194802 "
                                                "AND NivelConsistencia = 1 AND Data = '" + std::string(data) + "'");
                EXPECT_NE(mapa->Map1->Hint().find(" - TOTAL MENSAL:" + plat::StringReplaceAll(total, ".", ",")),
                          std::string::npos)
                    << mapa->Map1->Hint();
            }
        });
        EXPECT_EQ(FMapa(), nullptr) << "closing the results closed the map";
    });
}

}  // namespace
}  // namespace app::test
