#pragma once
// Integer lists of the grid library: a plain list, a list of integer sets and a
// sorted list of distinct integers indexed from 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "grid/support/sets/TypedSets.h"

namespace grid {

// Integers by 0-based position; EListError outside the list.
class TtsIntegerList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    void SetCount(int count);
    int Add(int value);
    int Get(int index) const;
    void Put(int index, int value);
    void Insert(int index, int value);
    void Delete(int index);
    int IndexOf(int value) const;
    // Removes the first occurrence; its former index, or -1.
    int Remove(int value);
    void Clear() { items_.clear(); }

private:
    void Check(int index) const;
    std::vector<int> items_;
};

// Integer sets by 0-based position; an entry may hold no set. Owns its sets.
class TtsIntegerSetList {
public:
    int Count() const { return static_cast<int>(sets_.size()); }
    // New entries hold no set; dropped entries free theirs.
    void SetCount(int count);
    TtsIntegerSet* GetSet(int index) const;
    void PutSet(int index, std::unique_ptr<TtsIntegerSet> set);
    // Frees every set; the count stays.
    void Clear();
    // Clears, then copies the source's sets at the positions both lists have.
    void Assign(const TtsIntegerSetList& source);

private:
    void Check(int index) const;
    std::vector<std::unique_ptr<TtsIntegerSet>> sets_;
};

// Distinct signed integers in ascending order, indexed from 1. The storage keeps
// Capacity + 1 slots (slot 0 unused) and grows or shrinks in steps of 100.
class TtsSortIntList {
public:
    TtsSortIntList() = default;
    virtual ~TtsSortIntList() = default;
    TtsSortIntList(const TtsSortIntList&) = delete;
    TtsSortIntList& operator=(const TtsSortIntList&) = delete;

    virtual void Assign(const TtsSortIntList& source);
    virtual void Grow(int needed);
    // 0 outside 1..Count.
    virtual std::int32_t Get(int index) const;
    // Index 0 is taken as 1.
    virtual void InsertAt(int index, std::int32_t value);
    // Ignored outside 1..Count.
    virtual void DeleteAt(int index);
    virtual void SetCapacity(int n);
    // The index of value (found) or the index at which it would be inserted.
    virtual int Find(std::int32_t value, bool& found) const;
    virtual void Add(std::int32_t value);
    virtual void Remove(std::int32_t value);
    // Writes in place, ignored outside 1..Count; the caller keeps the order.
    void Put(int index, std::int32_t value);

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }

private:
    std::vector<std::int32_t> items_;  // Capacity + 1 slots, or none
    int count_ = 0;
    int capacity_ = 0;
};

}  // namespace grid
