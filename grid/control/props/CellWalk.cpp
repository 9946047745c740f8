// The cell property set's records in the order the grid writes them.
#include "grid/control/props/CellWalk.h"

#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"

namespace grid {

std::vector<const TtsCellElement*> tsCellElements(const TtsCellPropSet& set)
{
    return tsPreOrderElements<TtsCellElement>(set);
}

}  // namespace grid
