#pragma once
// SQLite's reason for a refusal, as the analyst reads it.

#include <string>

struct sqlite3;

namespace plat {

// The last error of the connection: SQLite's generic reasons a person meets (a file
// that is no database, a locked, read-only, full or damaged one) in Portuguese; a
// message of its own (a trigger's, a missing table's) as SQLite gave it.
std::string SqliteErrorText(sqlite3* db);

}  // namespace plat
