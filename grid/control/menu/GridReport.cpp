// The report component base. It holds what a printing descendant needs and
// prints nothing itself; the grid reaches it through its menu and through
// Print and Preview.
#include "grid/control/menu/GridReport.h"

namespace grid {

TosCustomGridReport::TosCustomGridReport(plat::TComponent* owner)
    : plat::TComponent(owner), titleFont_(std::make_unique<plat::TFont>()), logo_(std::make_unique<plat::TBitmap>()),
      margins_(std::make_unique<TosReportPageMargins>())
{
}

TosCustomGridReport::~TosCustomGridReport() = default;

void TosCustomGridReport::Print(TtsBaseGrid& /*grid*/) {}

void TosCustomGridReport::Preview(TtsBaseGrid& /*grid*/) {}

}  // namespace grid
