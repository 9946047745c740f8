#pragma once
// The Access functions and aggregates the system's statements use, made available
// to a SQLite database: Sqr, StDev (sample deviation, Null below two values), Month,
// Year and Day of the stored ISO dates.
struct sqlite3;

namespace plat {

void RegisterAccessFunctions(sqlite3* db);

}  // namespace plat
