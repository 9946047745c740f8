#pragma once
// The selected rows or columns of a grid by display position, with the count and
// the first and last selected index kept beside the bits, so that whether
// anything is selected, where it starts and ends and how much of a range is
// selected need no scan. Index 0 (the heading row or the row bar) is never
// reported selected.
#include <vector>

namespace grid {

class TtsSelection {
public:
    TtsSelection() = default;
    virtual ~TtsSelection() = default;
    TtsSelection(const TtsSelection&) = delete;
    TtsSelection& operator=(const TtsSelection&) = delete;

    // Takes the other's numbers, size and bits; true when a bit changed.
    virtual bool Assign(const TtsSelection& other);

    int First() const { return first_; }
    int Last() const { return last_; }
    int Count() const { return count_; }

    // Every bit off at the same size.
    void Clear();
    int GetSize() const { return static_cast<int>(bits_.size()); }
    // Shrinking forgets the indexes past the new end and keeps the numbers right.
    void SetSize(int size);

    // Sets or clears one bit and keeps the count, first and last; indexes
    // outside the size are ignored.
    void Include(int index);
    void Exclude(int index);

    // The index at from goes to to; those between move one place toward from.
    void Move(int from, int to);

    bool IsSelected(int index) const;
    // The next selected index after index, or the last one before it; -1 when none.
    int NextSelected(int index) const;
    int PrevSelected(int index) const;
    // How many indexes of a..b (either order) are selected.
    int CountInRange(int a, int b) const;

private:
    bool Bit(int index) const { return index >= 0 && index < GetSize() && bits_[static_cast<std::size_t>(index)]; }
    // The lowest and highest set bit scanning from index, and back from it.
    int ScanUp(int from) const;
    int ScanDown(int from) const;

    std::vector<bool> bits_;
    int first_ = -1;
    int last_ = -1;
    int count_ = 0;
};

}  // namespace grid
