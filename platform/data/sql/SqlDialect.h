#pragma once
// What differs between the SQL dialects statements are translated to, as a table of
// rules: SQLite for database files and the SQLite ODBC driver, PostgreSQL for ODBC
// sources served by it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/text/DateTime.h"

namespace plat {

// An Access column type and what the dialect declares for it.
struct TSqlTypeRule {
    std::string AccessType;  // lower case: "string", "text", "logical", ...
    std::string Declared;
};

// An Access function and the dialect's form: "name(" + arguments + ")" with the
// name replaced, or a template where $1, $2, ... stand for the arguments in order.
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
    // A subquery in FROM needs a name of its own (Access and SQLite do without).
    bool NamesSubqueries = false;
    // Unquoted names come back from the server in lower case, so the connection gives
    // result columns back the spelling the statements wrote.
    bool FoldsNames = false;
    // A view stops the tables it reads from being dropped unless the drop takes it along
    // (Access and SQLite leave such views be, and the system makes them anew after a drop).
    bool DropCascades = false;
    // Gathers the query planner's statistics of the table $1, asked for where the
    // system fills a working table in bulk ("ANALYZE table"); both dialects write it so.
    std::string Statistics = "ANALYZE $1";
    // The server may read a backslash in a text as an escape (PostgreSQL with
    // standard_conforming_strings off, a setting some servers keep).
    bool BackslashMayEscape = false;
    // The server nests "/* */" comments and ends a "--" comment at a carriage return too,
    // where Access SQL is read otherwise: comments go to it as blanks, so a ";" in one
    // never ends a statement there.
    bool ReadsCommentsOtherwise = false;

    // The literal for a text: quotes doubled and, where a backslash may escape, a text
    // that holds one written E'...' with each backslash doubled, which the server reads
    // as the same text whatever its setting.
    std::string TextLiteral(std::string_view text) const;
    // The literal for a date (and time) value.
    std::string DateLiteral(TDateTime value) const;
    // The statement that makes a Counter column number new rows after the values a
    // loader wrote into it itself ("" when the database does so on its own, as Access
    // and SQLite do).
    std::string CounterCatchUp(const std::string& table, const std::string& column) const;
    // Found whatever the case of the name.
    const TSqlTypeRule* FindType(std::string_view accessType) const;
    const TSqlFunctionRule* FindFunction(std::string_view accessName) const;
};

const TSqlDialect& SqliteDialect();
const TSqlDialect& PostgresDialect();

}  // namespace plat
