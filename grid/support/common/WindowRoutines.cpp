#include "grid/support/common/WindowRoutines.h"

#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/Controls.h"

namespace grid {

bool tsIsWindowInTree(const plat::TWinControl* window, const plat::TWinControl* control)
{
    if (control == nullptr || !control->HandleAllocated())
        return false;
    if (control == window)
        return true;
    for (int i = 0; i < control->ControlCount(); ++i)
        if (tsIsWindowInTree(window, dynamic_cast<const plat::TWinControl*>(control->Controls(i))))
            return true;
    return false;
}

void tsInitCanvas(plat::TCanvas& canvas)
{
    plat::TBitmap blank(1, 1);
    canvas.Draw(0, 0, blank);
}

}  // namespace grid
