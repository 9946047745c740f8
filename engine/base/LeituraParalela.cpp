// The parallel read of a source table. The rowid range of the table is split into as
// many parts as the machine has cores; each part is read, in rowid order, on a
// read-only connection of its own, the first on the calling thread and each other one
// in a thread of its own, and the working connection
// puts the parts' rows, in rowid order, into an untyped staging table and from there
// into the destination with the one statement's ORDER BY. A full scan meets the rows
// in rowid order, so the sort meets them as it did in the one statement, and the
// destination gets the same rows in the same order, ties included; untyped columns
// keep each value as the source stores it, so the sort compares what the one
// statement compared. A table that declares a collation of its own on any column is
// left to the one statement, whose sort would compare by it.
//
// Consistency. The parts must see the snapshot the working connection sees. A guard
// connection takes the file's write lock (BEGIN IMMEDIATE) before anything is read and
// keeps it until the parts are read: while it holds it no connection can commit, and
// getting it at all proves that no connection, the working one included, holds
// changes the parts could not see. The working connection takes its own snapshot
// under the lock as well, by reading the table's rowid range; one it took before is
// still the file's in rollback-journal mode (its shared lock kept every writer out),
// but not in WAL mode, where the read is then left to the one statement.
//
// Memory maps (PRAGMA mmap_size) are left off on the readers: a page that cannot be
// read through a map (a file truncated by another program, a failing disk or network
// share) raises SIGBUS, which ends the program where a read() reports an error the
// calculation can show; catching the signal would have to jump out of SQLite with its
// locks and mutexes held.
#include "engine/base/LeituraParalela.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/data/connection/SqliteBackend.h"
#include "platform/data/connection/SqliteFunctions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/data/connection/SqliteErrors.h"

namespace engine {

namespace {

// Handles ---------------------------------------------------------------------------

struct FecharConexao {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Conexao = std::unique_ptr<sqlite3, FecharConexao>;

struct FinalizarComando {
    void operator()(sqlite3_stmt* comando) const { sqlite3_finalize(comando); }
};
using Comando = std::unique_ptr<sqlite3_stmt, FinalizarComando>;

// Null when the file cannot be opened so.
Conexao Abrir(const std::string& arquivo, int modo, int esperaMs)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(arquivo.c_str(), &db, modo | SQLITE_OPEN_NOMUTEX, nullptr);
    Conexao conexao(db);
    if (rc != SQLITE_OK)
        return nullptr;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, esperaMs);
    return conexao;
}

// Null when the text does not compile.
Comando Preparar(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &comando, nullptr) != SQLITE_OK) {
        sqlite3_finalize(comando);
        return nullptr;
    }
    return Comando(comando);
}

bool Executar(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Nome(const std::string& nome)
{
    return "\"" + plat::StringReplaceAll(nome, "\"", "\"\"") + "\"";
}

// What the source holds -------------------------------------------------------------

// The table's lowest and highest rowid and the schema's version, as one connection
// sees them: two connections that agree read the same file at the same state.
struct Estado {
    bool Lido = false;
    bool Vazia = true;
    sqlite3_int64 Menor = 0;
    sqlite3_int64 Maior = 0;
    sqlite3_int64 Esquema = 0;

    bool operator==(const Estado&) const = default;
};

Estado LerEstado(sqlite3* db, const std::string& tabela)
{
    Estado estado;
    // Apart: SQLite finds a lone min() or max() of the rowid at an end of the table,
    // but scans the whole table for the two together.
    const Comando menor = Preparar(db, "SELECT min(rowid) FROM main." + Nome(tabela));
    const Comando maior = Preparar(db, "SELECT max(rowid) FROM main." + Nome(tabela));
    const Comando versao = Preparar(db, "PRAGMA main.schema_version");
    if (!menor || !maior || !versao || sqlite3_step(menor.get()) != SQLITE_ROW ||
        sqlite3_step(maior.get()) != SQLITE_ROW || sqlite3_step(versao.get()) != SQLITE_ROW)
        return estado;
    estado.Lido = true;
    estado.Vazia = sqlite3_column_type(menor.get(), 0) == SQLITE_NULL;
    estado.Menor = sqlite3_column_int64(menor.get(), 0);
    estado.Maior = sqlite3_column_int64(maior.get(), 0);
    estado.Esquema = sqlite3_column_int64(versao.get(), 0);
    return estado;
}

// True when the statement reads the whole table in rowid order: a plain scan, not a
// search through an index nor a walk of one.
bool VarreATabela(sqlite3* db, const std::string& sql)
{
    const Comando plano = Preparar(db, "EXPLAIN QUERY PLAN " + sql);
    if (!plano)
        return false;
    bool varre = false;
    while (sqlite3_step(plano.get()) == SQLITE_ROW) {
        const auto* texto = sqlite3_column_text(plano.get(), 3);
        const std::string detalhe = texto != nullptr ? reinterpret_cast<const char*>(texto) : "";
        if (detalhe.rfind("SCAN ", 0) == 0 && detalhe.find("INDEX") == std::string::npos &&
            detalhe.find("CONSTANT") == std::string::npos)
            varre = true;
    }
    return varre;
}

// The parts' connections see the main database's table by its name; the working
// connection sees a temporary table of that name first.
bool SemTemporaria(sqlite3* db, const std::string& tabela)
{
    const Comando temporaria =
        Preparar(db, "SELECT 1 FROM temp.sqlite_master WHERE name = " + plat::QuotedStr(tabela) + " COLLATE NOCASE");
    return temporaria && sqlite3_step(temporaria.get()) == SQLITE_DONE;
}

// True for a table of the main database whose columns all compare as bytes, as the
// staging table's do.
bool TabelaPrincipal(sqlite3* db, const std::string& tabela)
{
    const Comando principal = Preparar(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = " +
                                               plat::QuotedStr(tabela) + " COLLATE NOCASE");
    if (!principal || sqlite3_step(principal.get()) != SQLITE_ROW)
        return false;
    const auto* texto = sqlite3_column_text(principal.get(), 0);
    return texto != nullptr &&
           plat::UpperCase(reinterpret_cast<const char*>(texto)).find("COLLATE") == std::string::npos;
}

std::string ModoDoDiario(sqlite3* db)
{
    const Comando modo = Preparar(db, "PRAGMA main.journal_mode");
    if (!modo || sqlite3_step(modo.get()) != SQLITE_ROW)
        return std::string();
    const auto* texto = sqlite3_column_text(modo.get(), 0);
    return texto != nullptr ? plat::LowerCase(reinterpret_cast<const char*>(texto)) : std::string();
}

// The parts ---------------------------------------------------------------------------

// A value as the source stores it; a text or blob as its place in its part's bytes. A
// candidate correlation copies every date of dozens of stations, so a value is kept in
// sixteen bytes.
struct Valor {
    int Tipo = SQLITE_NULL;
    std::uint32_t Tamanho = 0;
    union {
        sqlite3_int64 Inteiro = 0;
        double Real;
        std::uint64_t Inicio;
    };
};

struct Parte {
    std::string Sql;
    int Colunas = 0;
    std::vector<Valor> Valores;  // row after row
    std::string Bytes;           // the texts and blobs of the values
    bool Lida = false;
};

void LerParte(const std::string& arquivo, Parte& parte) noexcept
{
    try {
        const Conexao conexao = Abrir(arquivo, SQLITE_OPEN_READONLY, 2000);
        if (!conexao)
            return;
        sqlite3* db = conexao.get();
        // Each page is read once: a larger cache would only cost fresh memory to fill.
        Executar(db, "PRAGMA cache_size = 32");
        plat::RegisterAccessFunctions(db);
        const Comando comando = Preparar(db, parte.Sql);
        if (!comando)
            return;
        sqlite3_stmt* c = comando.get();
        parte.Colunas = sqlite3_column_count(c);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(c)) == SQLITE_ROW) {
            for (int i = 0; i < parte.Colunas; ++i) {
                Valor& valor = parte.Valores.emplace_back();
                valor.Tipo = sqlite3_column_type(c, i);
                switch (valor.Tipo) {
                case SQLITE_INTEGER:
                    valor.Inteiro = sqlite3_column_int64(c, i);
                    break;
                case SQLITE_FLOAT:
                    valor.Real = sqlite3_column_double(c, i);
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* bytes = valor.Tipo == SQLITE_TEXT
                                            ? static_cast<const void*>(sqlite3_column_text(c, i))
                                            : sqlite3_column_blob(c, i);
                    valor.Inicio = parte.Bytes.size();
                    valor.Tamanho = static_cast<std::uint32_t>(sqlite3_column_bytes(c, i));
                    if (bytes != nullptr)
                        parte.Bytes.append(static_cast<const char*>(bytes), valor.Tamanho);
                    else
                        valor.Tamanho = 0;
                    break;
                }
                default:
                    break;
                }
            }
        }
        parte.Lida = rc == SQLITE_DONE;
    } catch (...) {
        // Out of memory: the part is not read, and the one statement answers for it.
        parte.Lida = false;
    }
}

// Reads every part at once: the first on the calling thread, which would otherwise only
// wait (on a busy machine each thread waits its turn to run), each other one in a thread
// of its own. True when all were read whole.
bool LerPartes(const std::string& arquivo, std::vector<Parte>& partes)
{
    std::vector<std::thread> threads;
    bool iniciadas = true;
    try {
        for (std::size_t i = 1; i < partes.size(); ++i)
            threads.emplace_back(LerParte, std::cref(arquivo), std::ref(partes[i]));
    } catch (const std::system_error&) {
        iniciadas = false;
    }
    if (iniciadas && !partes.empty())
        LerParte(arquivo, partes.front());
    for (std::thread& thread : threads)
        thread.join();
    return iniciadas && std::all_of(partes.begin(), partes.end(), [](const Parte& p) { return p.Lida; });
}

// The rowids menor..maior in at most n ranges of equal width, the first ones a rowid
// wider when they do not divide evenly.
std::vector<std::pair<sqlite3_int64, sqlite3_int64>> Faixas(sqlite3_int64 menor, sqlite3_int64 maior, unsigned n)
{
    // Unsigned, so that rowids far apart on both sides of zero do not overflow.
    const unsigned long long largura = static_cast<unsigned long long>(maior) - static_cast<unsigned long long>(menor);
    if (largura == ~0ULL)
        return {{menor, maior}};
    const unsigned long long quantidade = largura + 1;
    const unsigned long long partes = std::min<unsigned long long>(n, quantidade);
    std::vector<std::pair<sqlite3_int64, sqlite3_int64>> faixas;
    unsigned long long inicio = 0;
    for (unsigned long long k = 0; k < partes; ++k) {
        const unsigned long long tamanho = quantidade / partes + (k < quantidade % partes ? 1 : 0);
        faixas.emplace_back(static_cast<sqlite3_int64>(static_cast<unsigned long long>(menor) + inicio),
                            static_cast<sqlite3_int64>(static_cast<unsigned long long>(menor) + inicio + tamanho - 1));
        inicio += tamanho;
    }
    return faixas;
}

// Into the destination --------------------------------------------------------------

bool Vincular(sqlite3_stmt* c, int i, const Valor& valor, const std::string& bytes)
{
    const char* inicio = bytes.data() + valor.Inicio;
    const int tamanho = static_cast<int>(valor.Tamanho);
    switch (valor.Tipo) {
    case SQLITE_INTEGER:
        return sqlite3_bind_int64(c, i, valor.Inteiro) == SQLITE_OK;
    case SQLITE_FLOAT:
        return sqlite3_bind_double(c, i, valor.Real) == SQLITE_OK;
    case SQLITE_TEXT:
        return sqlite3_bind_text(c, i, inicio, tamanho, SQLITE_STATIC) == SQLITE_OK;
    case SQLITE_BLOB:
        return sqlite3_bind_blob(c, i, inicio, tamanho, SQLITE_STATIC) == SQLITE_OK;
    default:
        return sqlite3_bind_null(c, i) == SQLITE_OK;
    }
}

// The parts' rows in rowid order into the staging table, then sorted into the destination.
bool Gravar(sqlite3* db, const std::vector<Parte>& partes, const LeituraParalela& leitura)
{
    const int colunas = partes.front().Colunas;
    if (colunas <= 0 ||
        std::any_of(partes.begin(), partes.end(), [&](const Parte& p) { return p.Colunas != colunas; }))
        return false;
    const std::string partesLidas = "temp." + Nome(leitura.Destino + "Partes");
    std::string definicao;
    std::string marcadores;
    for (int i = 1; i <= colunas; ++i) {
        definicao += (i > 1 ? ", c" : "c") + std::to_string(i);
        marcadores += i > 1 ? ", ?" : "?";
    }
    Executar(db, "DROP TABLE IF EXISTS " + partesLidas);
    if (!Executar(db, "CREATE TABLE " + partesLidas + " (" + definicao + ")"))
        return false;
    bool gravado = false;
    {
        const Comando inserir = Preparar(db, "INSERT INTO " + partesLidas + " VALUES (" + marcadores + ")");
        gravado = inserir != nullptr;
        for (const Parte& parte : partes) {
            for (std::size_t linha = 0; gravado && linha < parte.Valores.size(); linha += colunas) {
                sqlite3_reset(inserir.get());
                for (int i = 0; gravado && i < colunas; ++i)
                    gravado = Vincular(inserir.get(), i + 1, parte.Valores[linha + static_cast<std::size_t>(i)],
                                       parte.Bytes);
                gravado = gravado && sqlite3_step(inserir.get()) == SQLITE_DONE;
            }
        }
    }
    gravado = gravado && Executar(db, "INSERT INTO " + Nome(leitura.Destino) + " SELECT * FROM " + partesLidas +
                                          " ORDER BY " + leitura.Ordem);
    Executar(db, "DROP TABLE IF EXISTS " + partesLidas);
    return gravado;
}

// Takes the file's write lock on a connection of its own; null when another holds it
// or the file cannot be written.
Conexao Guardar(const std::string& arquivo)
{
    Conexao guarda = Abrir(arquivo, SQLITE_OPEN_READWRITE, 0);
    if (guarda && !Executar(guarda.get(), "BEGIN IMMEDIATE"))
        return nullptr;
    return guarda;
}

}  // namespace

unsigned PartesLeituraParalela()
{
    return std::max(2U, std::thread::hardware_concurrency());
}

bool PreencherEmParalelo(plat::TADOConnection& conexao, const LeituraParalela& leitura)
{
    auto* backend = dynamic_cast<plat::TSqliteBackend*>(&conexao.Backend());
    if (backend == nullptr)
        return false;
    sqlite3* db = backend->Handle();
    const char* nomeArquivo = sqlite3_db_filename(db, "main");
    const std::string arquivo = nomeArquivo != nullptr ? nomeArquivo : "";
    // A memory or temporary database cannot be opened a second time.
    if (arquivo.empty() || sqlite3_db_readonly(db, "main") != 0)
        return false;
    // Changes of this very connection not yet committed are out of the parts' sight.
    if (sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE || !SemTemporaria(db, leitura.Tabela))
        return false;
    const std::string unica = conexao.Translate(leitura.Unica).Text;
    if (!VarreATabela(db, unica))
        return false;
    const bool emTransacao = sqlite3_get_autocommit(db) == 0;

    std::vector<Parte> partes;
    {
        // Taken last before the lock: a snapshot the working connection holds now was
        // taken before it. Nothing here reads the main database on the working
        // connection, which would take one.
        const int estadoTransacao = sqlite3_txn_state(db, "main");
        const Conexao guarda = Guardar(arquivo);
        if (!guarda || !TabelaPrincipal(guarda.get(), leitura.Tabela))
            return false;
        if (estadoTransacao == SQLITE_TXN_READ && ModoDoDiario(guarda.get()) == "wal")
            return false;
        const Estado estado = LerEstado(db, leitura.Tabela);
        // Another file now under the same name, or a state the working connection does not see.
        if (!estado.Lido || estado.Vazia || !(LerEstado(guarda.get(), leitura.Tabela) == estado))
            return false;
        if (static_cast<unsigned long long>(estado.Maior) - static_cast<unsigned long long>(estado.Menor) + 1 <
            static_cast<unsigned long long>(std::max(leitura.MinimoLinhas, 1LL)))
            return false;
        for (const auto& [de, ate] : Faixas(estado.Menor, estado.Maior, PartesLeituraParalela()))
            partes.push_back({conexao.Translate(leitura.Parte(de, ate)).Text, 0, {}, {}, false});
        if (!LerPartes(arquivo, partes))
            return false;
    }
    if (Gravar(db, partes, leitura))
        return true;
    if (emTransacao && sqlite3_get_autocommit(db) != 0)
        throw plat::EDatabaseError(plat::SqliteErrorText(db));
    return false;
}

}  // namespace engine
