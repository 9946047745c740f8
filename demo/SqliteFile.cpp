#include "demo/SqliteFile.h"

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/data/connection/SqliteErrors.h"
#include "platform/rtl/Exceptions.h"

namespace demo {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::unique_ptr<sqlite3, Closer> Open(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK)
        throw plat::EDatabaseError("Não foi possível abrir o banco de dados \"" + file.string() +
                                   "\": " + plat::SqliteErrorText(raw));
    return db;
}

// SQLite's reason in the words the program's own messages use (a full disk is
// "não há espaço livre no disco."), with the file it was writing.
void Run(sqlite3* db, const std::filesystem::path& file, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        sqlite3_free(message);
        throw plat::EDatabaseError("Não foi possível gravar o banco de dados \"" + file.string() +
                                   "\": " + plat::SqliteErrorText(db));
    }
}

}  // namespace

void CreateEmptyDatabase(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-journal");
    const auto db = Open(file);
    Run(db.get(), file, "PRAGMA page_size = 4096; PRAGMA auto_vacuum = NONE; PRAGMA encoding = 'UTF-8'; VACUUM;");
}

void SettleDatabase(const std::filesystem::path& file)
{
    const auto db = Open(file);
    Run(db.get(), file, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; PRAGMA auto_vacuum = NONE; VACUUM;");
}

}  // namespace demo
