// The results window's exports after a demo analysis: the text and CSV files byte
// for byte (an empty value, three supports, the locale's decimal comma), written
// whole or not at all; the Access export into a new file from the template and
// into an existing one, read back row by row with SQLite (status 3 for a doubtful
// value, the annual columns, supplied months with new record numbers, the
// station's rows at the analysed level); and what stops an export: a refused row
// rolled back with the target byte-identical, the program's folder, a missing
// template, a file that is no database, a cancelled dialog.
#include <sys/resource.h>

#include <QApplication>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/analysis/setup/Main.h"
#include "grid/db/core/CustomDBGrid.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/ScopedTempFolder.h"
#include "tests/app/analysis/shared/Analista.h"
#include "tests/app/analysis/shared/ResultadoAnalise.h"

namespace app::test {
namespace {

// Files written while it lives may not grow past the size given, as on a full disk;
// the write fails with EFBIG instead of a signal.
class LimiteDeArquivo {
public:
    explicit LimiteDeArquivo(rlim_t bytes)
    {
        anterior_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &limite_);
        rlimit menor = limite_;
        menor.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &menor);
    }
    ~LimiteDeArquivo()
    {
        setrlimit(RLIMIT_FSIZE, &limite_);
        std::signal(SIGXFSZ, anterior_);
    }

private:
    rlimit limite_{};
    void (*anterior_)(int) = nullptr;
};

class ExportarTest : public ResultadoAnaliseTest {
protected:
    static std::string Bytes(const fs::path& arquivo)
    {
        std::ifstream in(arquivo, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Answers in turn the questions and messages of what follows; the results window's
    // own questions wait behind these, so each action queues its closing answer last.
    void Responde(const std::vector<std::string>& respostas)
    {
        for (const std::string& r : respostas)
            prompter.Answer(plat::ClickButton(r));
    }

    // Leaves the first three supports chosen: the last one, reached by End in the
    // list, removed by Delete while more are left. The list is entered each time, as
    // a removal that leaves two tested supports hands the focus to their number.
    void TresApoios(TfrmMain& j)
    {
        // On the screen, as a person has it: the list lays its rows out for the keys.
        j.Widget()->show();
        QApplication::processEvents();
        plat::InputSimulator entrada(&relogio);
        for (int guarda = 0; guarda < 20 && j.Apoios->Count() > 3; ++guarda) {
            entrada.Focus(j.lbEstApoio);
            entrada.PressKey(plat::GetFocus(), plat::VK_END);
            entrada.PressKey(plat::GetFocus(), plat::VK_DELETE);
        }
        ASSERT_EQ(j.Apoios->Count(), 3);
    }

    // Resultado made of three known rows, read again by the window.
    void TresLinhas(TfrmResult& r)
    {
        Valor("DELETE FROM Resultado");
        Valor("INSERT INTO Resultado (Data, Mes, Ano, Observd, Ocorr1, Ocorr2, Apoio0, Apoio1, Apoio2) VALUES "
              "('1990-01-01', 1, 1990, 12.345, NULL, 12.5, 0, NULL, 100), "
              "('1990-02-01', 2, 1990, NULL, 7, 7.25, 3.1, 4, 5), "
              "('1990-03-01', 3, 1990, 1234.5, 1234.5, 1234.5, NULL, NULL, NULL)");
        r.adoqResultado->Requery();
    }

    std::string Cabecalho(const TfrmMain& j, char separador)
    {
        std::string linha = std::string("Mes") + separador + "Ano" + separador + "Bruto" + separador + "Corr1" +
                            separador + "Corr2";
        for (int i = 0; i < j.Apoios->Count(); ++i)
            linha += separador + j.Apoios->Strings(i);
        return linha + "\n";
    }

    // The rows of a table of a SQLite file, every column, in record order.
    static std::string Linhas(const fs::path& arquivo, const std::string& onde = "1 = 1")
    {
        const std::string colunas = Sqlite(arquivo, "SELECT group_concat('quote(' || name || ')', ' || '','' || ') "
                                                    "FROM pragma_table_info('Chuvas')");
        return Sqlite(arquivo, "SELECT group_concat(linha, char(10)) FROM (SELECT " + colunas +
                                   " AS linha FROM Chuvas WHERE " + onde + " ORDER BY RegistroID)");
    }

    // "&Exportar Dados " clicked.
    void Exporta(TfrmResult& r) { Analista(r, &relogio).Clica(*r.btnExportar); }

    // "&Exportar Dados " into the file, its one message answered.
    void ExportaPara(TfrmResult& r, const fs::path& alvo)
    {
        prompter.AnswerFile(alvo.string());
        Responde({"OK"});
        Exporta(r);
    }

    // An entry of the corrections grid's pop-up menu, opened by the right button.
    void Salva(TfrmResult& r, const std::string& entrada)
    {
        ASSERT_TRUE(Analista(r, &relogio).Menu(*r.dbgResultado, entrada)) << entrada;
    }

    testsupport::TScopedTempFolder saida{"torvane-exportar"};
};

// Text and CSV ------------------------------------------------------------------------------

TEST_F(ExportarTest, TextAndCsvWriteTheHeaderAndEveryRowByteForByte)
{
    const fs::path txt = saida.Path() / "serie.txt";
    const fs::path csv = saida.Path() / "serie.csv";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        TresApoios(j);
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                TresLinhas(r);
                ASSERT_EQ(r.miExportarTexto->Caption(), "Salvar Resultados em Arquivo &Texto (*.TXT)");
                ASSERT_EQ(r.miExportarTextoTodos->Caption(), "Salvar Resultados em Arquivo Separado por &Vírgula (*.CSV)");
                prompter.AnswerFile(txt.string());
                Responde({"OK"});
                Salva(r, "Salvar Resultados em Arquivo &Texto (*.TXT)");
                prompter.AnswerFile(csv.string());
                Responde({"OK"});
                Salva(r, "Salvar Resultados em Arquivo Separado por &Vírgula (*.CSV)");

                EXPECT_EQ(Bytes(txt), Cabecalho(j, '\t') +
                                          "1\t1990\t12,35\t\t12,50\t0,00\t\t100,00\n"
                                          "2\t1990\t\t7,00\t7,25\t3,10\t4,00\t5,00\n"
                                          "3\t1990\t1234,50\t1234,50\t1234,50\t\t\t\n");
                EXPECT_EQ(Bytes(csv), Cabecalho(j, ';') +
                                          "1;1990;12,35;;12,50;0,00;;100,00\n"
                                          "2;1990;;7,00;7,25;3,10;4,00;5,00\n"
                                          "3;1990;1234,50;1234,50;1234,50;;;\n");
                const auto& dialogos = prompter.FileDialogs();
                ASSERT_GE(dialogos.size(), 2u);
                const auto& textoPedido = dialogos[dialogos.size() - 2].request;
                EXPECT_EQ(textoPedido.title, "Salvar arquivo com as correções");
                EXPECT_EQ(textoPedido.filter, "Texto (*.TXT)|*.txt|CSV (*.CSV)|*.csv|Todos (*.*)|*.*");
                EXPECT_EQ(textoPedido.defaultExt, "txt");
                // Each dialog offers a name after the station's corrections, in the
                // folder of the last text export: the program's folder the first time.
                EXPECT_EQ(textoPedido.fileName, "Correcoes_194802.txt");
                EXPECT_EQ(textoPedido.initialDir, Pasta().string() + "/") << "first in the program's folder";
                const auto& csvPedido = dialogos.back().request;
                EXPECT_EQ(csvPedido.filter, "CSV (*.CSV)|*.csv|Texto (*.TXT)|*.txt|Todos (*.*)|*.*");
                EXPECT_EQ(csvPedido.defaultExt, "csv");
                EXPECT_EQ(csvPedido.fileName, "Correcoes_194802.csv");
                EXPECT_EQ(csvPedido.initialDir, saida.Path().string() + "/") << "then in the folder of the last file";
                EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Arquivo \"" + txt.string() + "\" criado com sucesso.",
                                                                 "Arquivo \"" + csv.string() + "\" criado com sucesso."}));
                Responde({"Não"});
            },
            {});
    });
}

TEST_F(ExportarTest, AnExistingTextFileIsReplacedOnlyOnYesAndKeptWholeWhenTheWriteFails)
{
    const fs::path txt = saida.Path() / "serie.txt";
    std::ofstream(txt) << "antigo";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                TresLinhas(r);
                prompter.AnswerFile(txt.string());
                Responde({"Não"});
                Salva(r, "Salvar Resultados em Arquivo &Texto (*.TXT)");
                EXPECT_EQ(Bytes(txt), "antigo");
                // A disk that takes only a few bytes more: the old file stays whole, the error names it.
                prompter.AnswerFile(txt.string());
                Responde({"Sim", "OK"});
                {
                    const LimiteDeArquivo limite(16);
                    Salva(r, "Salvar Resultados em Arquivo &Texto (*.TXT)");
                }
                EXPECT_EQ(Bytes(txt), "antigo");
                const std::vector<std::string> mensagens = Mensagens();
                ASSERT_EQ(mensagens.size(), 3u);
                EXPECT_EQ(mensagens[0], "O arquivo já existe. Deseja substitui-lo?");
                EXPECT_NE(mensagens[2].find(txt.string()), std::string::npos) << mensagens[2];
                prompter.AnswerFile(txt.string());
                Responde({"Sim", "OK"});
                Salva(r, "Salvar Resultados em Arquivo &Texto (*.TXT)");
                EXPECT_EQ(Bytes(txt).substr(0, 4), "Mes\t");
                prompter.CancelFile();
                Salva(r, "Salvar Resultados em Arquivo &Texto (*.TXT)");
                Responde({"Não"});
            },
            {});
    });
}

// Access --------------------------------------------------------------------------------------

TEST_F(ExportarTest, ANewFileFromTheTemplateGetsEveryRowOfTheSeries)
{
    const fs::path alvo = saida.Path() / "saida.mdb";
    const auto linha = [&](const std::string& data, const std::string& colunas) {
        return Sqlite(alvo, "SELECT " + colunas + " FROM Chuvas WHERE Data = '" + data + "'");
    };
    std::string diasVazios = "(SELECT count(*) FROM (SELECT 1) WHERE ";
    for (int d = 1; d <= 31; ++d) {
        const std::string dd = (d < 10 ? "0" : "") + std::to_string(d);
        diasVazios += (d > 1 ? " AND " : "") + std::string("Chuva") + dd + " IS NULL AND Chuva" + dd + "Status = 2";
    }
    diasVazios += ")";
    const std::string dias = "quote(Chuva01) || '/' || quote(Chuva15) || '/' || quote(Chuva31)";
    const std::string todas = "RegistroID || '/' || Total || '/' || TotalStatus || '/' || " + dias;
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                // A doubtful value kept, a month the calculation supplied (no record), a month
                // reconciled in the daily editor, and the rest as they stand.
                Linha(r, "1990-03-01", "A2 = 'd', Gravar = 1, Ocorr2 = 55.5");
                Linha(r, "1990-04-01", "A2 = '*', Gravar = 1, Ocorr2 = 66.6");
                Linha(r, "1990-05-01", "A2 = '*', Gravar = 1, Ocorr2 = 77.7, registroID = NULL");
                Linha(r, "1990-06-01", "A2 = '*', Gravar = 1, Ocorr2 = 88.8");
                // Reconciled: its days add up to the corrected total.
                std::string dias88 = "compatibilizar = 1";
                for (int d = 1; d <= 31; ++d)
                    dias88 += ", Chuva" + std::string(d < 10 ? "0" : "") + std::to_string(d) + " = " +
                              (d == 15 ? "4.5" : d == 20 ? "84.3" : "NULL");
                Valor("UPDATE ChuvasTemp SET " + dias88 + " WHERE EstacaoCodigo = 194802 AND Data = '1990-06-01'");
                Valor("UPDATE ChuvasTemp SET Chuva15 = 9 WHERE EstacaoCodigo = 194802 AND Data IN ('1990-03-01', "
                      "'1990-04-01')");
                prompter.AnswerFile(alvo.string());
                Responde({"OK"});
                Exporta(r);
                EXPECT_EQ(Mensagens(), std::vector<std::string>{"Arquivo gerado com sucesso !"});
                EXPECT_FALSE(servicos.ProgressoAberto());
                EXPECT_EQ(servicos.LegendaProgresso(), "Exportando dados...");
                const auto& pedido = prompter.FileDialogs().back().request;
                EXPECT_EQ(pedido.title, "Exportar Dados");
                EXPECT_EQ(pedido.filter, "Arquivo Access(*.mdb)|*.mdb");
                EXPECT_FALSE(fs::exists(saida.Path() / "saida.mdb.mdb"));
                EXPECT_FALSE(fs::exists(saida.Path() / "Dados.mdb")) << "no copy under the template's name";
                ASSERT_TRUE(fs::exists(alvo));

                EXPECT_EQ(Sqlite(alvo, "SELECT count(*) FROM Chuvas"), Valor("SELECT count(*) FROM Resultado"));
                EXPECT_EQ(Sqlite(alvo, "SELECT count(*) FROM Chuvas WHERE NivelConsistencia <> 2 OR "
                                       "EstacaoCodigo <> 194802"),
                          "0");
                EXPECT_EQ(linha("1990-03-01", "Total || '/' || TotalStatus || '/' || " + diasVazios), "55.5/3/1")
                    << "doubtful";
                EXPECT_EQ(linha("1990-04-01", "Total || '/' || TotalStatus || '/' || " + diasVazios), "66.6/2/1");
                // The supplied month: a record of its own after the highest, the import flags clear.
                EXPECT_EQ(linha("1990-05-01", "Total || '/' || TotalStatus || '/' || TipoMedicaoChuvas || '/' || "
                                              "Importado || Temporario || Removido || ImportadoRepetido || '/' || " +
                                                  diasVazios + " || '/' || quote(Maxima) || quote(TotalAnual)"),
                          "77.7/2/1/0000/1/NULLNULL");
                // Numbered past every record the export copies, so none can clash.
                EXPECT_GT(std::stoi(linha("1990-05-01", "RegistroID")),
                          std::stoi(Valor("SELECT max(RegistroID) FROM ChuvasTemp WHERE EstacaoCodigo = 194802")));
                // The reconciled month keeps its daily values and takes the corrected total.
                const std::string reconciliado = linha("1990-06-01", "Total || '/' || " + dias);
                EXPECT_EQ(reconciliado, "88.8/" + Valor("SELECT " + dias + " FROM ChuvasTemp WHERE EstacaoCodigo = "
                                                                          "194802 AND Data = '1990-06-01'"));
                EXPECT_NE(reconciliado.find("/4.5/"), std::string::npos) << reconciliado;
                // A month left alone is the station's row as ChuvasTemp holds it.
                EXPECT_EQ(linha("1990-07-01", todas),
                          Valor("SELECT " + todas + " FROM ChuvasTemp WHERE EstacaoCodigo = 194802 AND "
                                                    "Data = '1990-07-01'"));
                Responde({"Não"});
            },
            {});
    });
}

TEST_F(ExportarTest, AnExistingFileKeepsItsRowsAndTheSuppliedMonthsFollowEveryRecordInIt)
{
    const fs::path alvo = saida.Path() / "existente.mdb";
    fs::copy_file(Pasta() / "Dados.mdb", alvo);
    const std::string colunas = Sqlite(alvo, "SELECT group_concat(name, ',') FROM pragma_table_info('Chuvas')");
    Sqlite(alvo, "INSERT INTO Chuvas (RegistroID, EstacaoCodigo, NivelConsistencia, Data, Total) VALUES "
                 "(900000, 1, 1, '1950-01-01', 1.5)");
    const std::string antes = Linhas(alvo);
    // The station analysed at its consisted level: the export reads those rows.
    Valor("CREATE TABLE Copia AS SELECT * FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 1");
    Valor("UPDATE Copia SET RegistroID = RegistroID + 1000000, NivelConsistencia = 2, Total = Total + 1");
    Valor("INSERT INTO Chuvas SELECT * FROM Copia");
    Valor("DROP TABLE Copia");
    servicos.SetNivelConsistencia(2);
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                Linha(r, "1991-05-01", "A2 = '*', Gravar = 0, Ocorr2 = 77.7, registroID = NULL");
                prompter.AnswerFile(alvo.string());
                Responde({"OK"});
                Exporta(r);
                EXPECT_EQ(Mensagens(), std::vector<std::string>{"Arquivo gerado com sucesso !"});

                EXPECT_EQ(Sqlite(alvo, "SELECT group_concat(name, ',') FROM pragma_table_info('Chuvas')"), colunas);
                EXPECT_EQ(Linhas(alvo, "RegistroID = 900000"), antes) << "the file's own row untouched";
                // The months without a row of the station are numbered after the file's highest
                // record and every record the export copies.
                const std::string novos =
                    "SELECT count(*) FROM Resultado R WHERE NOT EXISTS (SELECT 1 FROM ChuvasTemp T WHERE "
                    "T.RegistroID = R.registroID AND T.EstacaoCodigo = 194802 AND T.NivelConsistencia = 2)";
                const int n = std::stoi(Valor(novos));
                ASSERT_GE(n, 1);
                const int copiado = std::stoi(Valor("SELECT max(RegistroID) FROM ChuvasTemp WHERE "
                                                    "EstacaoCodigo = 194802 AND NivelConsistencia = 2"));
                ASSERT_GT(copiado, 900000);
                EXPECT_EQ(Sqlite(alvo, "SELECT min(RegistroID) || '-' || max(RegistroID) || '/' || count(*) FROM "
                                       "Chuvas WHERE RegistroID > " + std::to_string(copiado)),
                          std::to_string(copiado + 1) + "-" + std::to_string(copiado + n) + "/" + std::to_string(n));
                EXPECT_EQ(Sqlite(alvo, "SELECT Total || '/' || TotalStatus FROM Chuvas WHERE Data = '1991-05-01'"),
                          "77.7/2");
                // Every other month is the station's consisted row, its record number kept.
                const std::string serie = "SELECT group_concat(RegistroID || ':' || Total, ',') FROM (SELECT * FROM ";
                EXPECT_EQ(Sqlite(alvo, serie + "Chuvas WHERE RegistroID > 900000 AND RegistroID <= " +
                                           std::to_string(copiado) + " ORDER BY RegistroID)"),
                          Valor(serie + "ChuvasTemp WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2 AND "
                                        "Data <> '1991-05-01' ORDER BY RegistroID)"));
                Responde({"Não"});
            },
            {});
    });
}

TEST_F(ExportarTest, AnAnnualAnalysisWritesTheAnnualTotalAndItsStatus)
{
    const fs::path alvo = saida.Path() / "anual";
    Analisa(engine::tcAnual, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                const std::string data = Valor("SELECT min(Data) FROM Resultado WHERE registroID IS NOT NULL");
                Linha(r, data, "A2 = 'd', Gravar = 1, Ocorr2 = 1500.5");
                prompter.AnswerFile(alvo.string());
                Responde({"OK"});
                Exporta(r);
                const std::string id = Valor("SELECT registroID FROM Resultado WHERE Data = '" + data + "'");
                const std::string total = Valor("SELECT quote(Total) FROM ChuvasTemp WHERE RegistroID = " + id);
                EXPECT_EQ(Sqlite(saida.Path() / "anual.mdb", "SELECT TotalAnual || '/' || TotalAnualStatus || '/' || "
                                                            "quote(Total) FROM Chuvas WHERE RegistroID = " + id),
                          "1500.5/3/" + total);
                Responde({"Não"});
            },
            {});
    });
}

TEST_F(ExportarTest, ARowTheTargetRefusesRollsBackLeavesTheFileByteIdenticalAndClosesTheProgress)
{
    const fs::path alvo = saida.Path() / "recusa.mdb";
    fs::copy_file(Pasta() / "Dados.mdb", alvo);
    Sqlite(alvo, "CREATE TRIGGER recusa BEFORE INSERT ON Chuvas WHEN NEW.Data = '1995-06-01' "
                 "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END");
    const std::string antes = Bytes(alvo);
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                prompter.AnswerFile(alvo.string());
                Responde({"OK"});
                Exporta(r);
                const std::vector<std::string> mensagens = Mensagens();
                ASSERT_EQ(mensagens.size(), 1u);
                EXPECT_NE(mensagens[0].find("linha recusada"), std::string::npos) << mensagens[0];
                EXPECT_FALSE(servicos.ProgressoAberto());
                EXPECT_EQ(servicos.LegendaProgresso(), "Exportando dados...");
                Responde({"Não"});
            },
            {});
    });
    EXPECT_EQ(Bytes(alvo), antes);
}

TEST_F(ExportarTest, TheSameFileChosenTwiceIsRefusedInPortugueseNamingTheFileAndKeptAsItWas)
{
    const fs::path alvo = saida.Path() / "duas vezes.mdb";
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                ExportaPara(r, alvo);
                ASSERT_EQ(Mensagens(), std::vector<std::string>{"Arquivo gerado com sucesso !"});
                const std::string primeira = Bytes(alvo);
                ExportaPara(r, alvo);
                EXPECT_EQ(Mensagens(), std::vector<std::string>{"O arquivo \"" + alvo.string() +
                                                                "\" já contém estes registros da estação 0194802. "
                                                                "Nada foi exportado."});
                EXPECT_FALSE(servicos.ProgressoAberto());
                EXPECT_EQ(Bytes(alvo), primeira) << "rolled back, and the file kept";
                Responde({"Não"});
            },
            {});
    });
}

TEST_F(ExportarTest, WhatStopsAnExportBeforeAnyRowLeavesEveryFileAsItWas)
{
    const fs::path lixo = saida.Path() / "lixo.mdb";
    std::ofstream(lixo) << "isto não é um banco";
    const fs::path semChuvas = saida.Path() / "vazio.mdb";
    Sqlite(semChuvas, "CREATE TABLE Outra (x)");
    const std::string bytesVazio = Bytes(semChuvas);
    Analisa(engine::tcMensalLongoPeriodo, [&](TfrmMain& j) {
        Calcula(
            j,
            [&](TfrmResult& r) {
                Mensagens();
                // A new file beside the template.
                prompter.AnswerFile((Pasta() / "novo.mdb").string());
                Responde({"OK"});
                Exporta(r);
                EXPECT_EQ(Mensagens(), std::vector<std::string>{"Por favor, informe outro caminho."});
                EXPECT_FALSE(fs::exists(Pasta() / "novo.mdb"));
                // Files that are no export target.
                for (const fs::path& alvo : {lixo, semChuvas}) {
                    prompter.AnswerFile(alvo.string());
                    Responde({"OK"});
                    Exporta(r);
                    ASSERT_EQ(Mensagens().size(), 1u) << alvo;
                    EXPECT_FALSE(servicos.ProgressoAberto());
                }
                EXPECT_EQ(Bytes(lixo), "isto não é um banco");
                EXPECT_EQ(Bytes(semChuvas), bytesVazio);
                // The template missing: named, and no file made.
                fs::rename(Pasta() / "Dados.mdb", Pasta() / "guardado");
                prompter.AnswerFile((saida.Path() / "novo").string());
                Responde({"OK"});
                Exporta(r);
                fs::rename(Pasta() / "guardado", Pasta() / "Dados.mdb");
                const std::vector<std::string> mensagens = Mensagens();
                ASSERT_EQ(mensagens.size(), 1u);
                EXPECT_NE(mensagens[0].find((Pasta() / "Dados.mdb").string()), std::string::npos) << mensagens[0];
                EXPECT_FALSE(fs::exists(saida.Path() / "novo.mdb"));
                // The template cannot be copied (no room on the disk): said, and nothing
                // is left under the chosen name.
                prompter.AnswerFile((saida.Path() / "cheio.mdb").string());
                Responde({"OK"});
                {
                    const LimiteDeArquivo limite(0);
                    Exporta(r);
                }
                const std::vector<std::string> semEspaco = Mensagens();
                ASSERT_EQ(semEspaco.size(), 1u);
                EXPECT_EQ(semEspaco[0].find("Não foi possível criar o arquivo " + (saida.Path() / "cheio.mdb").string()), 0u)
                    << semEspaco[0];
                EXPECT_FALSE(fs::exists(saida.Path() / "cheio.mdb"));
                // A cancelled dialog does nothing; the dialog opens with an empty name in
                // the folder of the last Access file chosen.
                prompter.CancelFile();
                Exporta(r);
                EXPECT_TRUE(Mensagens().empty());
                EXPECT_EQ(prompter.FileDialogs().back().request.fileName, "");
                EXPECT_EQ(prompter.FileDialogs().back().request.initialDir, saida.Path().string() + "/");
                Responde({"Não"});
            },
            {});
    });
}

}  // namespace
}  // namespace app::test
