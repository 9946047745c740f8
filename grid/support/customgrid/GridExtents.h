#pragma once
// Column widths, row heights and tab stops: one value per column or row, kept
// only once a value differs from the default. An absent list means every value
// is the default.
#include <cstdint>
#include <vector>

namespace grid {

class TGridExtents {
public:
    // The largest number of columns or rows a list holds.
    static constexpr int MaxCount = 134217725;

    bool Exists() const { return exists_; }
    int Count() const { return static_cast<int>(values_.size()); }
    // The value at index, or def when the list is absent or the index outside it.
    int Value(int index, int def) const;
    // Makes the list exist with count values of def (nothing when it exists).
    void Create(int count, int def);
    void Clear();
    void Set(int index, int value);

    // Inserts (amount > 0) or removes (amount < 0) values at index, new ones
    // taking def. Raises the grid's errors for a bad index or count; an absent
    // list stays absent.
    void Resize(int index, int amount, int def);
    // Sets the count, appending def or cutting from the end.
    void SetCount(int count, int def);
    // Moves the value at from to to, shifting those between by one.
    void Move(int from, int to);

    const std::vector<std::int32_t>& Values() const { return values_; }
    void Assign(std::vector<std::int32_t> values);

    friend bool operator==(const TGridExtents& a, const TGridExtents& b);

private:
    bool exists_ = false;
    std::vector<std::int32_t> values_;
};

}  // namespace grid
