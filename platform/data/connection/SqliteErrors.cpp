#include "platform/data/connection/SqliteErrors.h"

// SQLite words every refusal in English. Its generic reasons are the same text for
// every occurrence (sqlite3_errstr of the code), so they can be said in Portuguese;
// a message that differs carries a detail of its own (a trigger's own text, the
// table or column named) and is kept as it is.

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace plat {

namespace {

const char* Portuguese(int primaryCode)
{
    switch (primaryCode) {
    case SQLITE_NOTADB:
        return "o arquivo não é um banco de dados.";
    case SQLITE_CANTOPEN:
        return "não foi possível abrir o arquivo do banco de dados.";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "o banco de dados está em uso por outro programa.";
    case SQLITE_READONLY:
        return "o banco de dados é somente leitura.";
    case SQLITE_FULL:
        return "não há espaço livre no disco.";
    case SQLITE_IOERR:
        return "erro de leitura ou gravação no disco.";
    case SQLITE_CORRUPT:
        return "o arquivo do banco de dados está danificado.";
    case SQLITE_PERM:
        return "permissão negada.";
    case SQLITE_NOMEM:
        return "sem memória.";
    default:
        return nullptr;
    }
}

// Refusals that name a table, a column or a rule after a fixed English head.
struct Head {
    const char* english;
    const char* portuguese;
};
constexpr Head kHeads[] = {
    {"no such table: ", "a tabela não existe: "},
    {"no such column: ", "o campo não existe: "},
    {"UNIQUE constraint failed: ", "já existe um registro com o mesmo valor em "},
    {"NOT NULL constraint failed: ", "é necessário um valor para "},
    {"CHECK constraint failed: ", "o valor não atende à regra "},
    {"FOREIGN KEY constraint failed", "o registro está ligado a outro registro"},
    {"table ", "a tabela "},
};

std::string WithPortugueseHead(const std::string& message)
{
    for (const Head& h : kHeads)
        if (message.rfind(h.english, 0) == 0) {
            std::string rest = message.substr(std::strlen(h.english));
            // "table X already exists"
            if (std::string(h.english) == "table ") {
                const std::string tail = " already exists";
                if (rest.size() <= tail.size() || rest.compare(rest.size() - tail.size(), tail.size(), tail) != 0)
                    return message;
                return h.portuguese + rest.substr(0, rest.size() - tail.size()) + " já existe";
            }
            return h.portuguese + rest;
        }
    return message;
}

}  // namespace

std::string SqliteErrorText(sqlite3* db)
{
    if (db == nullptr)
        return "sem memória.";
    const int code = sqlite3_extended_errcode(db);
    const char* message = sqlite3_errmsg(db);
    const char* portuguese = Portuguese(code & 0xff);
    const bool generic = std::strcmp(message, sqlite3_errstr(code)) == 0 ||
                         std::strcmp(message, sqlite3_errstr(code & 0xff)) == 0;
    return portuguese != nullptr && generic ? std::string(portuguese) : WithPortugueseHead(message);
}

}  // namespace plat
