#include "grid/support/sets/IntegerLists.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

[[noreturn]] void IndexError(int index)
{
    throw plat::EListError("Índice da lista fora dos limites (" + plat::IntToStr(index) + ")");
}

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        IndexError(index);
}

}  // namespace

void TtsIntegerList::Check(int index) const { CheckIndex(index, Count()); }

void TtsIntegerList::SetCount(int count)
{
    if (count < 0)
        IndexError(count);
    items_.resize(static_cast<std::size_t>(count), 0);
}

int TtsIntegerList::Add(int value)
{
    items_.push_back(value);
    return Count() - 1;
}

int TtsIntegerList::Get(int index) const
{
    Check(index);
    return items_[static_cast<std::size_t>(index)];
}

void TtsIntegerList::Put(int index, int value)
{
    Check(index);
    items_[static_cast<std::size_t>(index)] = value;
}

void TtsIntegerList::Insert(int index, int value)
{
    if (index < 0 || index > Count())
        IndexError(index);
    items_.insert(items_.begin() + index, value);
}

void TtsIntegerList::Delete(int index)
{
    Check(index);
    items_.erase(items_.begin() + index);
}

int TtsIntegerList::IndexOf(int value) const
{
    const auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int TtsIntegerList::Remove(int value)
{
    const int index = IndexOf(value);
    if (index >= 0)
        Delete(index);
    return index;
}

void TtsIntegerSetList::Check(int index) const { CheckIndex(index, Count()); }

void TtsIntegerSetList::SetCount(int count)
{
    if (count < 0)
        IndexError(count);
    sets_.resize(static_cast<std::size_t>(count));
}

TtsIntegerSet* TtsIntegerSetList::GetSet(int index) const
{
    Check(index);
    return sets_[static_cast<std::size_t>(index)].get();
}

void TtsIntegerSetList::PutSet(int index, std::unique_ptr<TtsIntegerSet> set)
{
    Check(index);
    sets_[static_cast<std::size_t>(index)] = std::move(set);
}

void TtsIntegerSetList::Clear()
{
    for (auto& set : sets_)
        set.reset();
}

void TtsIntegerSetList::Assign(const TtsIntegerSetList& source)
{
    if (&source == this)
        return;
    Clear();
    const int n = std::min(Count(), source.Count());
    for (int i = 0; i < n; ++i) {
        if (const TtsIntegerSet* s = source.sets_[static_cast<std::size_t>(i)].get()) {
            auto copy = std::make_unique<TtsIntegerSet>();
            copy->Assign(*s);
            sets_[static_cast<std::size_t>(i)] = std::move(copy);
        }
    }
}

void TtsSortIntList::SetCapacity(int n)
{
    if (n == capacity_)
        return;
    if (n <= 0) {
        std::vector<std::int32_t>().swap(items_);
        capacity_ = 0;
        return;
    }
    std::vector<std::int32_t> items(static_cast<std::size_t>(n) + 1, 0);
    std::copy_n(items_.begin(), std::min(items_.size(), items.size()), items.begin());
    items_.swap(items);
    capacity_ = n;
}

void TtsSortIntList::Grow(int needed)
{
    if (capacity_ < needed)
        SetCapacity(needed + 100);
    else if (needed < capacity_ - 100)
        SetCapacity(needed);
}

std::int32_t TtsSortIntList::Get(int index) const
{
    if (index < 1 || index > count_)
        return 0;
    return items_[static_cast<std::size_t>(index)];
}

void TtsSortIntList::Put(int index, std::int32_t value)
{
    if (index >= 1 && index <= count_)
        items_[static_cast<std::size_t>(index)] = value;
}

void TtsSortIntList::InsertAt(int index, std::int32_t value)
{
    if (index == 0)
        index = 1;
    if (index < 1 || index > count_ + 1)
        return;  // a gap would leave an unset item inside the list
    Grow(count_ + 1);
    const auto at = items_.begin() + index;
    std::copy_backward(at, items_.begin() + count_ + 1, items_.begin() + count_ + 2);
    *at = value;
    ++count_;
}

void TtsSortIntList::DeleteAt(int index)
{
    if (index < 1 || index > count_)
        return;
    std::copy(items_.begin() + index + 1, items_.begin() + count_ + 1, items_.begin() + index);
    Grow(count_ - 1);
    --count_;
}

int TtsSortIntList::Find(std::int32_t value, bool& found) const
{
    int low = 1;
    int high = count_;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const std::int32_t item = items_[static_cast<std::size_t>(mid)];
        if (item == value) {
            found = true;
            return mid;
        }
        if (item < value)
            low = mid + 1;
        else
            high = mid - 1;
    }
    found = false;
    return low;
}

void TtsSortIntList::Add(std::int32_t value)
{
    bool found = false;
    const int index = Find(value, found);
    if (!found)
        InsertAt(index, value);
}

void TtsSortIntList::Remove(std::int32_t value)
{
    bool found = false;
    const int index = Find(value, found);
    if (found)
        DeleteAt(index);
}

void TtsSortIntList::Assign(const TtsSortIntList& source)
{
    if (&source == this)
        return;
    if (source.count_ == 0) {
        SetCapacity(0);
        count_ = 0;
        return;
    }
    Grow(source.count_);
    std::copy_n(source.items_.begin(), source.count_ + 1, items_.begin());
    count_ = source.count_;
}

}  // namespace grid
