// The cell property set's records in the order the grid writes them.
#include "grid/control/props/CellWalk.h"

#include <algorithm>

#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"

namespace grid {

// The tree's shape follows the order in which the records came (each insertion
// balances it its own way), so a walk of the tree alone would write the same
// cells in another order after a grid was read back; their cells' order does not.
std::vector<const TtsCellElement*> tsCellElements(const TtsCellPropSet& set)
{
    std::vector<const TtsCellElement*> elements = tsPreOrderElements<TtsCellElement>(set);
    std::sort(elements.begin(), elements.end(), [](const TtsCellElement* a, const TtsCellElement* b) {
        return a->DataCol() != b->DataCol() ? a->DataCol() < b->DataCol() : a->DataRow() < b->DataRow();
    });
    return elements;
}

}  // namespace grid
