#include "demo/SqliteTarget.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace demo {

SqliteTarget::SqliteTarget(const std::filesystem::path& file)
{
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw plat::EDatabaseError("Cannot open " + file.string() + ": " + message);
    }
}

SqliteTarget::~SqliteTarget()
{
    sqlite3_close(db_);
}

std::string SqliteTarget::CreateTable(const TableSchema& table) const
{
    return SqliteCreateTable(table);
}

void SqliteTarget::Execute(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw plat::EDatabaseError(text + " in: " + sql);
    }
}

void SqliteTarget::BeginTransaction()
{
    Execute("BEGIN");
}

void SqliteTarget::Commit()
{
    Execute("COMMIT");
}

std::string SqliteTarget::TextLiteral(const std::string& text) const
{
    return plat::QuotedStr(text);
}

std::string SqliteTarget::DateLiteral(CalendarDate date) const
{
    char text[16];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d'", date.year, date.month, date.day);
    return text;
}

}  // namespace demo
