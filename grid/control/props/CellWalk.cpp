// A walk of the cell property set's tree without recursion, so that a set of
// many records costs no stack depth: a node is taken, then its left subtree,
// then its right one.
#include "grid/control/props/CellWalk.h"

#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"

namespace grid {

std::vector<const TtsCellElement*> tsCellElements(const TtsCellPropSet& set)
{
    std::vector<const TtsCellElement*> elements;
    std::vector<const TtsSetNode*> pending;
    if (set.Root() != nullptr)
        pending.push_back(set.Root());
    while (!pending.empty()) {
        const TtsSetNode* node = pending.back();
        pending.pop_back();
        if (node->Right != nullptr)
            pending.push_back(node->Right);
        if (node->Left != nullptr)
            pending.push_back(node->Left);
        if (const auto* cell = dynamic_cast<const TtsCellElement*>(node))
            elements.push_back(cell);
    }
    return elements;
}

}  // namespace grid
