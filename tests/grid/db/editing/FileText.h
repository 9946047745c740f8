#pragma once
// What a test's SQLite file holds now, read through SQLite itself rather than the
// dataset under test, so a value the grid posted is seen as the file keeps it.
#include <sqlite3.h>

#include <string>

namespace grid::testing {

// The first column of the first row the query gives; "<null>" for none.
inline std::string FileText(const std::string& fileName, const std::string& sql)
{
    sqlite3* raw = nullptr;
    std::string value = "<null>";
    if (sqlite3_open_v2(fileName.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(raw);
    return value;
}

}  // namespace grid::testing
