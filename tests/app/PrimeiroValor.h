#pragma once
// The window tests check what a window left in a database file by asking SQLite
// itself, beside the program's own data layer, so a fault there cannot hide.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

// The first column of the first row sql answers on arquivo ("" for none or Null);
// a statement that fails to prepare or to run is a test failure.
inline std::string PrimeiroValor(const std::filesystem::path& arquivo, const std::string& sql)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(arquivo.string().c_str(), &db), SQLITE_OK);
    std::string resposta;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr)
            resposta = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(stmt);
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << " in " << sql;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return resposta;
}

}  // namespace testsupport
