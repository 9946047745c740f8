#include "grid/control/CustomGridControl.h"

namespace grid {

TtsCustomGrid::TtsCustomGrid(plat::TComponent* owner) : TtsBaseGrid(owner) {}

}  // namespace grid
