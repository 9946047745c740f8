#pragma once
// The engine's cursor over a keyset (Keyset.h): sequence numbers are the keyset's,
// exact until the table changes and exact again after a re-read; bookmarks find their
// record, or the place it had, in every later generation; clones share the keyset and
// cost nothing.
#include <memory>

#include "platform/data/cursor/EngineCursor.h"
#include "platform/data/cursor/Keyset.h"

namespace plat {

// A cursor standing before the first record of the keyset.
std::unique_ptr<TEngineCursor> MakeKeysetCursor(std::shared_ptr<TKeyset> keyset);

}  // namespace plat
