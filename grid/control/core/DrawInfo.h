#pragma once
// What a draw-info handler may change of a cell about to be drawn, and the
// state a cell is painted in.
#include <cstdint>

#include "grid/control/common/GridTypes.h"
#include "platform/rtl/EnumSet.h"
#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/Graphics.h"

namespace grid {

struct TtsDrawInfo {
    plat::TFont* Font = nullptr;
    plat::TColor Color = plat::clNone;
    TtsWordWrap WordWrap = wwDefault;
    plat::TColor TransparentColor = plat::clNone;
    TtsVertAlignment VertAlignment = vtaDefault;
    TtsHorzAlignment HorzAlignment = htaDefault;
};

enum TtsPaintCellStateFlag : unsigned { psCurrent, psSelected, psFixed };
using TtsPaintCellState = plat::TEnumSet<TtsPaintCellStateFlag, std::uint8_t>;

}  // namespace grid
