#pragma once
// The display positions of a grid's visible columns (or rows), in ascending
// order. Until the first one is hidden the list is the identity 1..count and
// holds no entries, so a grid without hidden columns pays nothing for it.
#include "grid/support/sets/IntegerLists.h"

namespace grid {

class TtsVisibleItems : public TtsSortIntList {
public:
    // The number of visible positions.
    int ItemCount() const { return count_; }
    bool Explicit() const { return explicit_; }

    // The position at a 1-based index.
    std::int32_t Get(int index) const override;
    int Find(std::int32_t value, bool& found) const override;
    // Listing a position: nothing to do while every position is visible.
    void Add(std::int32_t value) override;
    void Remove(std::int32_t value) override;
    // Lists count positions: those held, then consecutive ones from first.
    void Materialize(int count, int first);
    void SetCount(int count, int first);
    // Renumbers the positions as if the item shown at from were put at to.
    void MoveItem(int from, int to);
    void Assign(const TtsSortIntList& source) override;

private:
    int count_ = 0;
    bool explicit_ = false;
};

}  // namespace grid
