// The ODBC cursor is the keyset cursor over an ODBC keyset.

#include "platform/data/cursor/OdbcCursor.h"

#include "platform/data/cursor/KeysetCursor.h"
#include "platform/data/cursor/OdbcKeyset.h"

namespace plat {

std::unique_ptr<TEngineCursor> OpenOdbcCursor(const std::string& dataSourceName, const std::string& user,
                                              const std::string& password, const TCursorSource& source)
{
    return MakeKeysetCursor(std::make_shared<TOdbcKeyset>(dataSourceName, user, password, source));
}

}  // namespace plat
