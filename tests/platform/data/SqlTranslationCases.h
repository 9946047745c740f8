#pragma once
// The translator's tests read as tables: each row an Access text and what a
// dialect must make of it, or a SELECT and the single table it is noted to read.
// A failing row names its Access text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTranslator.h"

namespace sqltest {

inline std::string Sqlite(const std::string& access) { return plat::TranslateSql(access, plat::SqliteDialect()).Text; }

struct Case {
    const char* access;
    const char* translated;
};

// Each row translated by dialect; before and after stand around both sides, so a
// table of fragments (a literal, a text) is checked inside a whole statement.
inline void ExpectTranslations(const std::vector<Case>& cases, const plat::TSqlDialect& dialect,
                               const std::string& before = "", const std::string& after = "")
{
    for (const Case& c : cases)
        EXPECT_EQ(plat::TranslateSql(before + c.access + after, dialect).Text, before + c.translated + after)
            << c.access;
}

struct TableCase {
    const char* sql;
    const char* table;  // "" where the statement is no single-table select
};

inline void ExpectSingleTables(const std::vector<TableCase>& cases)
{
    for (const TableCase& c : cases)
        EXPECT_EQ(plat::TranslateSql(c.sql, plat::SqliteDialect()).SingleTable, c.table) << c.sql;
}

}  // namespace sqltest
