#include "grid/support/definitions/TSImageList.h"

namespace grid {

std::string TtsImageItem::FullKey() const
{
    const std::string group = GroupName();
    return group.empty() ? Name() : group + "." + Name();
}

}  // namespace grid
