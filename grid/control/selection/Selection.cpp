#include "grid/control/selection/Selection.h"

#include <algorithm>
#include <utility>

namespace grid {

bool TtsSelection::Assign(const TtsSelection& other)
{
    const int oldCount = count_;
    first_ = other.first_;
    last_ = other.last_;
    count_ = other.count_;
    if (oldCount == 0 && count_ == 0) {
        bits_.resize(other.bits_.size(), false);
        return false;
    }
    const bool changed = bits_ != other.bits_;
    bits_ = other.bits_;
    return changed;
}

void TtsSelection::Clear()
{
    std::fill(bits_.begin(), bits_.end(), false);
    count_ = 0;
    first_ = -1;
    last_ = -1;
}

void TtsSelection::SetSize(int size)
{
    size = std::max(size, 0);
    if (size == GetSize())
        return;
    if (size < GetSize()) {
        for (int i = size; i < GetSize(); ++i)
            if (bits_[static_cast<std::size_t>(i)])
                --count_;
        if (last_ >= size)
            last_ = ScanDown(size - 1);
        if (first_ >= size)
            first_ = -1;
    }
    bits_.resize(static_cast<std::size_t>(size), false);
}

void TtsSelection::Move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= GetSize() || to >= GetSize())
        return;
    const auto set = [this](int index, bool on) {
        if (on)
            Include(index);
        else
            Exclude(index);
    };
    const bool moved = Bit(from);
    const int step = from < to ? 1 : -1;
    for (int i = from; i != to; i += step)
        set(i, Bit(i + step));
    set(to, moved);
}

int TtsSelection::ScanUp(int from) const
{
    for (int i = std::max(from, 0); i < GetSize(); ++i)
        if (bits_[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

int TtsSelection::ScanDown(int from) const
{
    for (int i = std::min(from, GetSize() - 1); i >= 0; --i)
        if (bits_[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

void TtsSelection::Include(int index)
{
    if (index < 0 || index >= GetSize() || Bit(index))
        return;
    bits_[static_cast<std::size_t>(index)] = true;
    ++count_;
    if (first_ < 0 || index < first_)
        first_ = index;
    if (index > last_)
        last_ = index;
}

void TtsSelection::Exclude(int index)
{
    if (!Bit(index))
        return;
    bits_[static_cast<std::size_t>(index)] = false;
    --count_;
    if (count_ == 0) {
        first_ = -1;
        last_ = -1;
        return;
    }
    if (index == first_)
        first_ = ScanUp(index + 1);
    if (index == last_)
        last_ = ScanDown(index - 1);
}

bool TtsSelection::IsSelected(int index) const { return index >= 1 && index <= GetSize() - 1 && Bit(index); }

int TtsSelection::NextSelected(int index) const
{
    if (count_ == 0 || index >= last_)
        return -1;
    return ScanUp(index + 1);
}

int TtsSelection::PrevSelected(int index) const
{
    if (count_ == 0 || index <= first_)
        return -1;
    return ScanDown(index - 1);
}

int TtsSelection::CountInRange(int a, int b) const
{
    if (b < a)
        std::swap(a, b);
    a = std::max(a, 1);
    b = std::min(b, GetSize() - 1);
    if (count_ == 0 || b < first_ || a > last_)
        return 0;
    if (a <= first_ && b >= last_)
        return count_;
    int n = IsSelected(a) ? 1 : 0;
    // NextSelected answers -1 past the last selected index; the walk stops there.
    for (int i = NextSelected(a); i != -1 && i <= b; i = NextSelected(i))
        ++n;
    return n;
}

}  // namespace grid
