#include "grid/support/definitions/TSMask.h"

namespace grid {

TtsMaskDef* TtsMaskLink::FindMask(const std::string& name) const
{
    if (name.empty() || MaskDefs() == nullptr)
        return nullptr;
    return MaskDefs()->FindMask(plat::Variant(name));
}

}  // namespace grid
