#pragma once
// The plain grid's layer of the grid engine: it fires the events whose
// arguments carry a data row with the row as an integer. The data-aware grid
// stands beside it on the engine and passes record keys instead.
#include "grid/control/BaseGrid.h"

namespace grid {

class TtsCustomGrid : public TtsBaseGrid {
public:
    explicit TtsCustomGrid(plat::TComponent* owner);
};

}  // namespace grid
