// The default adapter's control is a plain in-cell control that never shows.
#include "grid/control/incell/DefaultGridControl.h"

namespace grid {

TtsDefaultGridControl::TtsDefaultGridControl(plat::TWinControl* grid)
    : TtsCustomGridControl(std::make_unique<TtsGridControl>(grid))
{
    Control().SetVisible(false);
}

}  // namespace grid
