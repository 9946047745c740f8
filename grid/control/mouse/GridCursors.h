#pragma once
// The grid's own pointer shapes: the cell-range handle, row selection over the
// row bar and column selection over a heading.
#include "platform/ui/graphics/Cursors.h"

namespace grid {

inline constexpr plat::TCursor crTsArrowRev = static_cast<plat::TCursor>(2401);
inline constexpr plat::TCursor crTsHorArrowRight = static_cast<plat::TCursor>(2402);
inline constexpr plat::TCursor crTsVertArrowDown = static_cast<plat::TCursor>(2403);

// Registers the three shapes once; every grid calls it when it is made.
void RegisterGridCursors();

}  // namespace grid
