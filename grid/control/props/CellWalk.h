#pragma once
// The records of a property set: each record before its left and then its
// right subtree, and the cell records in the order a grid writes them. The walk
// keeps its own stack, so that a set of many records costs no stack depth.
#include <vector>

#include "grid/support/sets/SetTree.h"

namespace grid {

class TtsCellElement;
class TtsCellPropSet;

// The set's elements of class Element, in that order.
template <typename Element>
std::vector<const Element*> tsPreOrderElements(const TtsCustomSet& set)
{
    std::vector<const Element*> elements;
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
        if (const auto* element = dynamic_cast<const Element*>(node))
            elements.push_back(element);
    }
    return elements;
}

// The cell records by data column, then data row: one order for the same cells
// however they came into the set.
std::vector<const TtsCellElement*> tsCellElements(const TtsCellPropSet& set);

}  // namespace grid
