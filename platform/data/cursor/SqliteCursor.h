#pragma once
// The engine's cursor over a table of a SQLite file (SqliteKeyset.h): sequence
// numbers are exact, bookmarks are the rows' ids with their place in the keyset,
// clones share the keyset and cost nothing, filters become SQL.
#include <memory>
#include <string>

#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/EngineCursor.h"

namespace plat {

// EDBEngineError when the table cannot give a cursor.
std::unique_ptr<TEngineCursor> OpenSqliteCursor(const std::string& fileName, const TCursorSource& source);

}  // namespace plat
