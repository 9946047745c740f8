#pragma once
// A global operator new that counts the bytes alive, so a benchmark can weigh a
// structure by what it asked of the heap (not by what the allocator rounds up to).
#include <cstddef>

namespace bench {

std::size_t LiveBytes();

}  // namespace bench
