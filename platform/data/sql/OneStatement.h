#pragma once
// One text given to Execute or a query is one statement. A second one after a ";" is
// refused, never run or dropped, so a value pasted into a text cannot add a statement
// of its own; every backend refuses it with the same error.
#include <string>

namespace plat {

// Whose rules say where a text, a quoted name or a comment ends: the statement is read
// as that server reads it.
enum class TStatementSyntax {
    Sqlite,    // '' "" `` [] texts and names, TCL-style variables, flat comments
    Postgres,  // dollar quotes, E'' texts, nested comments, texts continued on a new line
};

// EDatabaseError "Mais de uma instrução na SQL [sql]".
[[noreturn]] void RefuseSecondStatement(const std::string& sql);

// Refuses sql when a statement follows a ";" in it (blanks, comments and more ";"
// are none). On PostgreSQL sql is refused when either reading of its texts finds a
// second statement: whether the server reads a backslash in a '...' text as an escape
// is a setting any statement of the connection may change (SET, set_config), so no
// reading of it taken once may decide.
void RequireOneStatement(const std::string& sql, TStatementSyntax syntax);

}  // namespace plat
