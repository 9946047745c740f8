#include "demo/SqliteFile.h"

#include <sqlite3.h>

#include <memory>
#include <string>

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
        throw plat::EDatabaseError("Cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    return db;
}

void Run(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw plat::EDatabaseError(text);
    }
}

}  // namespace

void CreateEmptyDatabase(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-journal");
    const auto db = Open(file);
    Run(db.get(), "PRAGMA page_size = 4096; PRAGMA auto_vacuum = NONE; PRAGMA encoding = 'UTF-8'; VACUUM;");
}

void SettleDatabase(const std::filesystem::path& file)
{
    const auto db = Open(file);
    Run(db.get(), "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; PRAGMA auto_vacuum = NONE; VACUUM;");
}

}  // namespace demo
