// The parallel read of the analysis' source rows must leave the copy exactly as the
// one statement leaves it (the same rows with the same stored types, in the same
// order, ties included), and must leave it to the one statement whenever its readers
// could see another state of the file than the working connection sees, or fail. Each
// test writes a real SQLite file whose Chuvas has no index the statement could use,
// rows of other stations between the analysis' ones, months stored twice and rows
// deleted and written again under rowids out of date order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "engine/base/CalculoSql.h"
#include "engine/base/Funcoes.h"
#include "engine/base/LeituraParalela.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/SqliteBackend.h"
#include "platform/rtl/Exceptions.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;

namespace {

// The source ----------------------------------------------------------------------

// Rows of the stations 100 (the station, both levels), 200 and 300 among other
// stations' rows, then disorder: months written twice (a repeated RegistroID, and a
// second row of the same key), rows deleted and written again so that their rowids no
// longer follow their dates, rowids far apart and below zero, texts and blobs where
// numbers belong.
void EscreverFonte(BaseTeste& base)
{
    base.ExecutarSqlite("DROP INDEX ChuvasEstacaoData");
    base.ExecutarSqlite(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
        "INSERT INTO Chuvas (RegistroID, EstacaoCodigo, Data, NivelConsistencia, Total, TotalAnual, "
        "NumDiasDeChuva, Importado, Temporario, Removido, ImportadoRepetido) "
        "SELECT i, CASE i % 5 WHEN 0 THEN 100 WHEN 1 THEN 200 WHEN 2 THEN 300 ELSE 5000 + i % 17 END, "
        "date('1990-01-01', '+' || (i / 5 % 48) || ' months'), 1 + (i / 240) % 2, "
        "CASE WHEN i % 13 = 0 THEN NULL ELSE (i % 97) * 1.5 END, (i % 11) * 10.25, 3 + i % 20, "
        "0, 0, CASE WHEN i % 41 = 0 THEN 1 ELSE 0 END, 0 FROM n");
    base.ExecutarSqlite(
        // A month twice under the same RegistroID with other totals: only rowid order
        // tells the rows apart.
        "INSERT INTO Chuvas SELECT RegistroID, EstacaoCodigo, Data, NivelConsistencia, Total + 1, TotalAnual, "
        "NumDiasDeChuva, 0, 0, 0, 0 FROM Chuvas WHERE rowid % 7 = 0 AND EstacaoCodigo IN (100, 200);"
        // Deleted and written again: the oldest months now come last.
        "CREATE TEMP TABLE Antigas AS SELECT * FROM Chuvas WHERE Data < '1991-01-01';"
        "DELETE FROM Chuvas WHERE Data < '1991-01-01';"
        "INSERT INTO Chuvas SELECT * FROM Antigas ORDER BY Data DESC;"
        // Rowids far apart, some below zero.
        "UPDATE Chuvas SET rowid = -rowid * 1000 WHERE rowid % 9 = 0;"
        "UPDATE Chuvas SET rowid = rowid + 5000000000 WHERE rowid % 9 = 4;"
        // Text the Integer column kept as text, and a total stored as text.
        "INSERT INTO Chuvas VALUES (9001, 100, '1992-05-01', 1, 'x12', NULL, 2, 0, 0, 0, 0);"
        "INSERT INTO Chuvas VALUES (9002, '0200x', '1992-05-01', 1, 10, NULL, 2, 0, 0, 0, 0);"
        // An empty text and an empty blob, which stay apart from Null.
        "INSERT INTO Chuvas VALUES (9003, 200, '1992-06-01', 1, '', NULL, 2, 0, 0, 0, 0);"
        "INSERT INTO Chuvas VALUES (9004, 200, '1992-06-01', 1, X'', X'00ff', 2, 0, 0, 0, 0);");
}

engine::sql::Contexto Contexto()
{
    engine::sql::Contexto c;
    c.Codigo = "0100";
    c.DataInicial = engine::FormatarDataSQL(plat::EncodeDate(1990, 3, 1));
    c.DataFinal = engine::FormatarDataSQL(plat::EncodeDate(1993, 6, 1));
    c.Filtro = engine::FiltroRegistrosValidos("E");
    c.FiltroCB = engine::FiltroRegistrosValidos("CB");
    return c;
}

engine::LeituraParalela Leitura(const engine::sql::SelecaoCopia& selecao)
{
    return engine::LeituraCopiaChuvas(selecao, 0);
}

engine::sql::SelecaoCopia Selecao(bool totalAnual = false, bool periodo = true)
{
    return engine::sql::SelecaoCopiaChuvas(Contexto(), {"0100", "0200", "0300"}, totalAnual, periodo);
}

// The working copy ------------------------------------------------------------------

sqlite3* Handle(BaseTeste& base)
{
    return dynamic_cast<plat::TSqliteBackend&>(base.Conexao().Backend()).Handle();
}

// The copy's rows in its own rowid order, each value with its stored type.
std::vector<std::string> Copia(BaseTeste& base)
{
    std::vector<std::string> linhas;
    sqlite3_stmt* comando = nullptr;
    const std::string sql = "SELECT * FROM " + std::string(engine::sql::kCopiaChuvas) + " ORDER BY rowid";
    if (sqlite3_prepare_v2(Handle(base), sql.c_str(), -1, &comando, nullptr) != SQLITE_OK)
        throw plat::EDatabaseError(sqlite3_errmsg(Handle(base)));
    while (sqlite3_step(comando) == SQLITE_ROW) {
        std::string linha;
        for (int i = 0; i < sqlite3_column_count(comando); ++i) {
            const auto* texto = sqlite3_column_text(comando, i);
            linha += std::to_string(sqlite3_column_type(comando, i)) + ":" +
                     (texto != nullptr ? reinterpret_cast<const char*>(texto) : "") + " ";
        }
        linhas.push_back(linha);
    }
    sqlite3_finalize(comando);
    return linhas;
}

void NovaCopia(BaseTeste& base)
{
    base.Conexao().Execute("DROP TABLE IF EXISTS " + std::string(engine::sql::kCopiaChuvas));
    base.Conexao().Execute(engine::sql::CriarCopiaChuvas());
}

// What the one statement puts in a fresh copy.
std::vector<std::string> CopiaUnica(BaseTeste& base, const engine::LeituraParalela& leitura)
{
    NovaCopia(base);
    base.Conexao().Execute(leitura.Unica);
    return Copia(base);
}

bool TabelaTemporaria(BaseTeste& base, const std::string& nome)
{
    return base.Consultar("SELECT name FROM sqlite_temp_master WHERE name = '" + nome + "'").Quantidade() > 0;
}

}  // namespace

// The copy ----------------------------------------------------------------------------

// The rows of every selection the engine makes, in and out of the run's transaction.
TEST(LeituraParalela, GivesTheCopyTheOneStatementGives)
{
    BaseTeste base;
    EscreverFonte(base);
    struct Caso {
        bool TotalAnual, Periodo, Transacao;
    };
    for (const Caso caso : {Caso{false, true, true}, Caso{true, true, true}, Caso{false, false, true},
                            Caso{true, false, false}}) {
        const std::string onde = "annual " + std::to_string(caso.TotalAnual) + ", period " +
                                 std::to_string(caso.Periodo) + ", transaction " + std::to_string(caso.Transacao);
        const engine::LeituraParalela leitura = Leitura(Selecao(caso.TotalAnual, caso.Periodo));
        if (caso.Transacao)
            base.Conexao().BeginTrans();
        const std::vector<std::string> esperada = CopiaUnica(base, leitura);
        NovaCopia(base);
        ASSERT_TRUE(engine::PreencherEmParalelo(base.Conexao(), leitura)) << onde;
        const std::vector<std::string> obtida = Copia(base);
        if (caso.Transacao)
            base.Conexao().CommitTrans();
        ASSERT_GT(esperada.size(), 300U) << onde;
        ASSERT_EQ(obtida.size(), esperada.size()) << onde;
        for (std::size_t i = 0; i < esperada.size(); ++i)
            ASSERT_EQ(obtida[i], esperada[i]) << onde << ", row " << i;
        EXPECT_FALSE(TabelaTemporaria(base, std::string(engine::sql::kCopiaChuvas) + "Partes")) << onde;
    }
}

TEST(LeituraParalela, SplitsTheTableIntoAPartPerCore)
{
    BaseTeste base;
    EscreverFonte(base);
    engine::LeituraParalela leitura = Leitura(Selecao());
    std::vector<std::pair<long long, long long>> faixas;
    const auto parte = leitura.Parte;
    leitura.Parte = [&](long long de, long long ate) {
        faixas.emplace_back(de, ate);
        return parte(de, ate);
    };
    NovaCopia(base);
    ASSERT_TRUE(engine::PreencherEmParalelo(base.Conexao(), leitura));
    ASSERT_EQ(faixas.size(), engine::PartesLeituraParalela());
    EXPECT_GE(faixas.size(), 2U);
    const engine::Registros limites = base.Consultar("SELECT min(rowid) as Menor, max(rowid) as Maior FROM Chuvas");
    EXPECT_EQ(faixas.front().first, limites.Valor(0, "Menor").AsInt64());
    EXPECT_EQ(faixas.back().second, limites.Valor(0, "Maior").AsInt64());
    for (std::size_t i = 1; i < faixas.size(); ++i)
        EXPECT_EQ(faixas[i].first, faixas[i - 1].second + 1) << "part " << i;
}

// Left to the one statement -------------------------------------------------------------

// Each case leaves the copy empty and answers false; the one statement then reads what
// the working connection sees, which the parts could not have.
TEST(LeituraParalela, LeavesToTheOneStatementWhatItsReadersCouldNotSee)
{
    struct Caso {
        const char* Nome;
        std::function<void(BaseTeste&, engine::LeituraParalela&)> Preparar;
    };
    sqlite3* outra = nullptr;
    const std::vector<Caso> casos{
        {"the working connection's own change not yet committed",
         [](BaseTeste& base, engine::LeituraParalela&) {
             base.Conexao().BeginTrans();
             base.Conexao().Execute("INSERT INTO Chuvas VALUES (8000, 100, #4/1/1990#, 1, 55.5, Null, 3, 0, 0, 0, 0)");
         }},
        {"another connection holding the write lock, free to commit while the parts read",
         [&outra](BaseTeste& base, engine::LeituraParalela&) {
             ASSERT_EQ(sqlite3_open(base.Arquivo().c_str(), &outra), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(outra,
                                    "BEGIN IMMEDIATE; INSERT INTO Chuvas VALUES (8001, 100, '1990-04-01', 1, 1, NULL, "
                                    "3, 0, 0, 0, 0)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
         }},
        {"an index the statement searches",
         [](BaseTeste& base, engine::LeituraParalela&) {
             base.ExecutarSqlite("CREATE INDEX ChuvasEstacao ON Chuvas (EstacaoCodigo)");
         }},
        {"a temporary table of the same name",
         [](BaseTeste& base, engine::LeituraParalela&) {
             ASSERT_EQ(sqlite3_exec(Handle(base), "CREATE TEMP TABLE Chuvas AS SELECT * FROM main.Chuvas", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
         }},
        {"a column compared by a collation of its own",
         [](BaseTeste& base, engine::LeituraParalela&) {
             base.ExecutarSqlite("ALTER TABLE Chuvas ADD COLUMN Nota Text COLLATE NOCASE");
         }},
        {"a table smaller than the least worth the threads",
         [](BaseTeste&, engine::LeituraParalela& leitura) { leitura.MinimoLinhas = std::numeric_limits<long long>::max(); }},
        {"a WAL file whose snapshot the working connection took before",
         [](BaseTeste& base, engine::LeituraParalela&) {
             base.ExecutarSqlite("PRAGMA journal_mode = WAL");
             base.Conexao().Close();
             base.Conexao().Open();
             base.Conexao().BeginTrans();
             base.Consultar("SELECT count(*) FROM Estacao");
             // Committed after that snapshot, leaving the table's rowids as they were: the
             // one statement does not see it, parts would.
             base.ExecutarSqlite("UPDATE Chuvas SET Total = 999 WHERE EstacaoCodigo = 100");
         }},
        {"a part that cannot be read",
         [](BaseTeste&, engine::LeituraParalela& leitura) {
             const auto parte = leitura.Parte;
             int chamadas = 0;
             leitura.Parte = [parte, chamadas](long long de, long long ate) mutable {
                 return ++chamadas == 2 ? std::string("SELECT Falta FROM Chuvas E") : parte(de, ate);
             };
         }},
    };
    for (const Caso& caso : casos) {
        BaseTeste base;
        EscreverFonte(base);
        engine::LeituraParalela leitura = Leitura(Selecao());
        caso.Preparar(base, leitura);
        NovaCopia(base);
        EXPECT_FALSE(engine::PreencherEmParalelo(base.Conexao(), leitura)) << caso.Nome;
        EXPECT_TRUE(Copia(base).empty()) << caso.Nome;
        EXPECT_FALSE(TabelaTemporaria(base, std::string(engine::sql::kCopiaChuvas) + "Partes")) << caso.Nome;
        // The one statement still runs on the connection as it stands.
        base.Conexao().Execute(leitura.Unica);
        EXPECT_FALSE(Copia(base).empty()) << caso.Nome;
        if (base.Conexao().InTransaction())
            base.Conexao().RollbackTrans();
        if (outra != nullptr) {
            sqlite3_exec(outra, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(outra);
            outra = nullptr;
        }
    }
}

// A WAL file is read in parts when the working connection takes its snapshot under the
// guard's lock: out of a transaction, and in one that has not read the file yet (the
// calculation's makes only its temporary copy before the read).
TEST(LeituraParalela, ReadsAWalFileWhenTheSnapshotIsTakenUnderItsLock)
{
    BaseTeste base;
    EscreverFonte(base);
    base.ExecutarSqlite("PRAGMA journal_mode = WAL");
    base.Conexao().Close();
    base.Conexao().Open();
    const engine::LeituraParalela leitura = Leitura(Selecao());
    const std::vector<std::string> esperada = CopiaUnica(base, leitura);
    for (const bool transacao : {false, true}) {
        if (transacao)
            base.Conexao().BeginTrans();
        NovaCopia(base);
        EXPECT_TRUE(engine::PreencherEmParalelo(base.Conexao(), leitura)) << "transaction " << transacao;
        EXPECT_EQ(Copia(base), esperada) << "transaction " << transacao;
        if (transacao)
            base.Conexao().RollbackTrans();
    }
}
