#include "grid/support/customgrid/GridExtents.h"

#include <algorithm>

#include "grid/support/common/GridErrors.h"

namespace grid {

void InvalidGridOp(const char* message) { throw EInvalidGridOperation(message); }

int TGridExtents::Value(int index, int def) const
{
    if (!exists_ || index < 0 || index >= Count())
        return def;
    return values_[static_cast<std::size_t>(index)];
}

void TGridExtents::Create(int count, int def)
{
    if (exists_)
        return;
    exists_ = true;
    values_.assign(static_cast<std::size_t>(std::max(count, 0)), def);
}

void TGridExtents::Clear()
{
    exists_ = false;
    values_.clear();
}

void TGridExtents::Set(int index, int value)
{
    if (index < 0 || index >= Count())
        InvalidGridOp(SIndexOutOfRange);
    values_[static_cast<std::size_t>(index)] = value;
}

void TGridExtents::Resize(int index, int amount, int def)
{
    if (!exists_)
        return;
    const int count = Count();
    if (index < 0 || index > count)
        InvalidGridOp(SIndexOutOfRange);
    const long long newCount = static_cast<long long>(count) + amount;
    if (newCount < 0)
        InvalidGridOp(STooManyDeleted);
    if (newCount > MaxCount)
        InvalidGridOp(SGridTooLarge);
    const auto at = values_.begin() + index;
    if (amount > 0)
        values_.insert(at, static_cast<std::size_t>(amount), def);
    else if (amount < 0)
        values_.erase(at, at + std::min(-amount, count - index));
    values_.resize(static_cast<std::size_t>(newCount), def);
    if (values_.empty())
        Clear();
}

void TGridExtents::SetCount(int count, int def)
{
    if (exists_)
        Resize(Count(), count - Count(), def);
}

void TGridExtents::Move(int from, int to)
{
    if (!exists_ || from == to)
        return;
    if (from < 0 || from >= Count() || to < 0 || to >= Count())
        InvalidGridOp(SIndexOutOfRange);
    const auto f = values_.begin() + from;
    const auto t = values_.begin() + to;
    if (from < to)
        std::rotate(f, f + 1, t + 1);
    else
        std::rotate(t, f, f + 1);
}

void TGridExtents::Assign(std::vector<std::int32_t> values)
{
    values_ = std::move(values);
    exists_ = !values_.empty();
}

bool operator==(const TGridExtents& a, const TGridExtents& b)
{
    if (!a.exists_ || !b.exists_)
        return a.exists_ == b.exists_;
    return a.values_ == b.values_;
}

}  // namespace grid
