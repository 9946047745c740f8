#pragma once
// The records of a cell property set in the order the grid writes them: each
// record before its left and then its right subtree.
#include <vector>

namespace grid {

class TtsCellElement;
class TtsCellPropSet;

std::vector<const TtsCellElement*> tsCellElements(const TtsCellPropSet& set);

}  // namespace grid
