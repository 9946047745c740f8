#include "grid/control/props/VisibleItems.h"

namespace grid {

std::int32_t TtsVisibleItems::Get(int index) const { return explicit_ ? TtsSortIntList::Get(index) : index; }

int TtsVisibleItems::Find(std::int32_t value, bool& found) const
{
    // Position 0 (the row bar, the heading) is never listed.
    if (value >= 1 && value <= count_ && Get(value) == value) {
        found = true;
        return value;
    }
    if (explicit_)
        return TtsSortIntList::Find(value, found);
    found = false;
    return value > 0 ? count_ + 1 : 1;
}

void TtsVisibleItems::Add(std::int32_t value)
{
    if (!explicit_)
        return;
    TtsSortIntList::Add(value);
    count_ = Count();
}

void TtsVisibleItems::Remove(std::int32_t value)
{
    if (!explicit_)
        Materialize(count_, 1);
    TtsSortIntList::Remove(value);
    count_ = Count();
}

void TtsVisibleItems::Materialize(int count, int first)
{
    if (count < 0)
        count = 0;
    // Only ever grow here: shrinking the storage below the positions still held
    // would leave the deletions below reading past its end.
    if (count > Count())
        Grow(count);
    for (int value = first; Count() < count; ++value)
        InsertAt(Count() + 1, value);
    while (Count() > count)
        DeleteAt(Count());
    count_ = count;
    explicit_ = true;
}

void TtsVisibleItems::SetCount(int count, int first)
{
    if (count == count_)
        return;
    count_ = count;
    if (explicit_)
        Materialize(count, first);
}

void TtsVisibleItems::MoveItem(int from, int to)
{
    if (!explicit_ || from == to)
        return;
    bool listed = false;
    const int at = TtsSortIntList::Find(from, listed);
    if (listed)
        DeleteAt(at);
    for (int i = 1; i <= Count(); ++i) {
        const std::int32_t value = TtsSortIntList::Get(i);
        if (from < to && value > from && value <= to)
            Put(i, value - 1);
        else if (from > to && value >= to && value < from)
            Put(i, value + 1);
    }
    if (listed)
        TtsSortIntList::Add(to);
    count_ = Count();
}

void TtsVisibleItems::Assign(const TtsSortIntList& source)
{
    TtsSortIntList::Assign(source);
    if (const auto* items = dynamic_cast<const TtsVisibleItems*>(&source)) {
        count_ = items->count_;
        explicit_ = items->explicit_;
    }
}

}  // namespace grid
