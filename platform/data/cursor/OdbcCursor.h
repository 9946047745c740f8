#pragma once
// The engine's cursor over a table of an ODBC data source. The driver is asked only
// for ordered selects, which every driver gives: the keyset holds the primary keys
// of the records in memory, in the cursor's order, and records are read by key a
// block at a time, so the cursor is sequenced with any driver. The filter is the
// datasets' own, evaluated on the rows as the keyset is filled, so it means on
// every server what it means on a snapshot.
#include <memory>
#include <string>

#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/EngineCursor.h"

namespace plat {

// EDBEngineError (or the connection's EDatabaseError) when the source or the table
// cannot give a cursor.
std::unique_ptr<TEngineCursor> OpenOdbcCursor(const std::string& dataSourceName, const std::string& user,
                                              const std::string& password, const TCursorSource& source);

}  // namespace plat
