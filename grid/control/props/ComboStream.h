#pragma once
// The "Combo" entry a column, a row or a cell writes into a form stream when it
// has a combo of its own and a combo button: its list, written whole as a
// component in a block of bytes.
#include <functional>

#include "platform/rtl/objects/Filer.h"

namespace grid {

class TtsBaseGrid;
class TtsCombo;

// own: the item's combo (none: nothing is written); makeCombo gives the item's
// combo, made when it has none. Reading goes into a fresh list first, so a
// damaged entry raises EReadError naming "Combo" and the item keeps its combo.
void tsDeclareComboEntry(plat::TFiler& filer, TtsBaseGrid& grid, TtsCombo* own, bool comboButton,
                         const std::function<TtsCombo&()>& makeCombo);

}  // namespace grid
