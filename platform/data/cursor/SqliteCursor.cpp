// The SQLite cursor is the keyset cursor over a SQLite keyset.

#include "platform/data/cursor/SqliteCursor.h"

#include "platform/data/cursor/KeysetCursor.h"
#include "platform/data/cursor/SqliteKeyset.h"

namespace plat {

std::unique_ptr<TEngineCursor> OpenSqliteCursor(const std::string& fileName, const TCursorSource& source)
{
    return MakeKeysetCursor(std::make_shared<TSqliteKeyset>(fileName, source));
}

}  // namespace plat
