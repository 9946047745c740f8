#include "grid/control/core/BaseGrid.h"
#include "grid/control/plain/Grid.h"

namespace grid {

std::unique_ptr<TtsBaseGrid> TtsBaseGrid::CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const
{
    if (IsComboGrid())
        return std::make_unique<TtsComboGrid>(owner, use);
    return std::make_unique<TtsGrid>(owner, use);
}

}  // namespace grid
