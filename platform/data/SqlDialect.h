#pragma once
// What differs between the SQL dialects statements are translated to, as a table of
// rules: SQLite for database files and the SQLite ODBC driver, PostgreSQL for ODBC
// sources served by it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace plat {

// An Access column type and what the dialect declares for it.
struct TSqlTypeRule {
    std::string AccessType;  // lower case: "string", "text", "logical", ...
    std::string Declared;
};

// An Access function and the dialect's form: "name(" + arguments + ")" with the
// name replaced, or a template where $1 stands for the single argument.
struct TSqlFunctionRule {
    std::string AccessName;  // lower case
    std::string Replacement;
    bool IsTemplate = false;
};

struct TSqlDialect {
    std::string Name;
    std::vector<TSqlTypeRule> Types;
    std::vector<TSqlFunctionRule> Functions;
    std::string TrueLiteral;
    std::string FalseLiteral;
    // Put before every "/" so that it divides in floating point.
    std::string FloatDivision;
    // Replaces "<> ALL".
    std::string NotEqualAll;
    char IdentifierQuote = '"';
    // Gathers the query planner's statistics of the table $1, asked for where the
    // system fills a working table in bulk ("ANALYZE table"); both dialects write it so.
    std::string Statistics = "ANALYZE $1";

    // The literal for a date (and time) value.
    std::string DateLiteral(TDateTime value) const;
    // Found whatever the case of the name.
    const TSqlTypeRule* FindType(std::string_view accessType) const;
    const TSqlFunctionRule* FindFunction(std::string_view accessName) const;
};

const TSqlDialect& SqliteDialect();
const TSqlDialect& PostgresDialect();

}  // namespace plat
