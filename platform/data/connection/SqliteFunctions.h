#pragma once
// The Access functions and aggregates the system's statements use, made available
// to a SQLite database: Sqr, StDev (sample deviation, Null below two values), Month,
// Year and Day of the stored ISO dates.
struct sqlite3;

namespace plat {

void RegisterAccessFunctions(sqlite3* db);
// The same functions on every SQLite connection the process opens from now on, also
// those a driver opens through the same SQLite library: the SQLite ODBC driver's
// connection runs the system's statements too when the working tables are there.
void RegisterAccessFunctionsOnNewConnections();

}  // namespace plat
