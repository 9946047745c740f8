// The plain grid prints and previews through the report attached to it; the
// grid itself lays out no page.
#include "grid/control/menu/GridReport.h"
#include "grid/control/plain/CustomGridControl.h"

namespace grid {

void TtsCustomGrid::Print()
{
    if (GridReport() == nullptr)
        RaiseNoGridReport();
    GridReport()->Print(*this);
}

void TtsCustomGrid::Preview()
{
    if (GridReport() == nullptr)
        RaiseNoGridReport();
    GridReport()->Preview(*this);
}

}  // namespace grid
