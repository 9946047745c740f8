#pragma once
// Values addressed by a small integer, with the freed numbers used again. The cell
// store keeps its texts and picture references here so that a cell needs only a
// 32-bit number beside its kind byte.
#include <cstdint>
#include <utility>
#include <vector>

namespace grid {

template <typename T>
class TtsSlotPool {
public:
    std::int32_t Put(T value)
    {
        if (!free_.empty()) {
            const std::int32_t slot = free_.back();
            free_.pop_back();
            items_[static_cast<std::size_t>(slot)] = std::move(value);
            return slot;
        }
        items_.push_back(std::move(value));
        return static_cast<std::int32_t>(items_.size() - 1);
    }

    T& operator[](std::int32_t slot) { return items_[static_cast<std::size_t>(slot)]; }
    const T& operator[](std::int32_t slot) const { return items_[static_cast<std::size_t>(slot)]; }

    // Gives the value back and frees its number.
    T Take(std::int32_t slot)
    {
        T value = std::exchange(items_[static_cast<std::size_t>(slot)], T{});
        free_.push_back(slot);
        return value;
    }

    int LiveCount() const { return static_cast<int>(items_.size() - free_.size()); }

    // Forgets everything and returns the memory; only when no cell refers to it.
    void Reset()
    {
        std::vector<T>().swap(items_);
        std::vector<std::int32_t>().swap(free_);
    }

private:
    std::vector<T> items_;
    std::vector<std::int32_t> free_;
};

}  // namespace grid
