// Times an object set against std::set over the same random keys: one million
// inserts, lookups and removals each. The last line is the ratio of the totals.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "grid/support/sets/TypedSets.h"

namespace {

// A cell-like element: ordered by row, then column.
class CellElement : public grid::TtsSetElement {
public:
    CellElement(std::int32_t row, std::int32_t col) : row_(row), col_(col) {}

    int CompareElement(const grid::TtsCustomSet&, const grid::TtsSetElement& other) const override
    {
        const auto& o = static_cast<const CellElement&>(other);
        return Order(o.row_, o.col_);
    }
    int CompareKey(const grid::TtsCustomSet&, grid::TtsKey key) const override
    {
        return Order(static_cast<std::int32_t>(key[0].AsInt64()), static_cast<std::int32_t>(key[1].AsInt64()));
    }

private:
    int Order(std::int32_t row, std::int32_t col) const
    {
        if (row != row_)
            return row < row_ ? grid::tsKeyBefore : grid::tsKeyAfter;
        if (col != col_)
            return col < col_ ? grid::tsKeyBefore : grid::tsKeyAfter;
        return grid::tsKeyEqual;
    }
    std::int32_t row_;
    std::int32_t col_;
};

struct Key {
    std::int32_t row;
    std::int32_t col;
    bool operator<(const Key& o) const { return row != o.row ? row < o.row : col < o.col; }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

struct Times {
    double insert = 0, find = 0, remove = 0;
    double Total() const { return insert + find + remove; }
};

Times RunObjectSet(const std::vector<Key>& keys, const std::vector<Key>& probes, const std::vector<Key>& removal,
                  std::size_t& found)
{
    Times t;
    grid::TtsObjectSet set;
    auto start = Clock::now();
    for (const Key& k : keys)
        set.Add(std::make_unique<CellElement>(k.row, k.col));
    t.insert = Seconds(start);
    start = Clock::now();
    for (const Key& k : probes) {
        const plat::Variant key[2] = {plat::Variant(k.row), plat::Variant(k.col)};
        found += set.Find(key) != nullptr;
    }
    t.find = Seconds(start);
    start = Clock::now();
    for (const Key& k : removal) {
        const plat::Variant key[2] = {plat::Variant(k.row), plat::Variant(k.col)};
        set.Remove(key);
    }
    t.remove = Seconds(start);
    return t;
}

Times RunStdSet(const std::vector<Key>& keys, const std::vector<Key>& probes, const std::vector<Key>& removal,
                  std::size_t& found)
{
    Times t;
    std::set<Key> set;
    auto start = Clock::now();
    for (const Key& k : keys)
        set.insert(k);
    t.insert = Seconds(start);
    start = Clock::now();
    for (const Key& k : probes)
        found += set.count(k);
    t.find = Seconds(start);
    start = Clock::now();
    for (const Key& k : removal)
        set.erase(k);
    t.remove = Seconds(start);
    return t;
}

}  // namespace

int main()
{
    constexpr std::size_t n = 1'000'000;
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<std::int32_t> row(1, 100'000);
    std::uniform_int_distribution<std::int32_t> col(1, 100);
    std::vector<Key> keys(n), probes(n);
    for (auto& k : keys)
        k = Key{row(rng), col(rng)};
    for (auto& k : probes)
        k = Key{row(rng), col(rng)};
    std::vector<Key> removal = keys;
    std::shuffle(removal.begin(), removal.end(), rng);

    // Best of three rounds each, alternating, so that neither side profits from a warm heap.
    Times best[2];
    std::size_t found[2] = {0, 0};
    for (int round = 0; round < 3; ++round) {
        std::size_t f = 0;
        Times s = RunStdSet(keys, probes, removal, f);
        found[0] = f;
        f = 0;
        Times o = RunObjectSet(keys, probes, removal, f);
        found[1] = f;
        if (round == 0 || s.Total() < best[0].Total())
            best[0] = s;
        if (round == 0 || o.Total() < best[1].Total())
            best[1] = o;
    }
    if (found[0] != found[1]) {
        std::printf("lookups disagree: std::set %zu, TtsObjectSet %zu\n", found[0], found[1]);
        return 1;
    }
    std::printf("keys: %zu inserts, %zu lookups (%zu hits), %zu removals\n", n, n, found[0], n);
    std::printf("std::set     insert %.3f s  find %.3f s  remove %.3f s  total %.3f s\n", best[0].insert, best[0].find,
                best[0].remove, best[0].Total());
    std::printf("TtsObjectSet insert %.3f s  find %.3f s  remove %.3f s  total %.3f s\n", best[1].insert, best[1].find,
                best[1].remove, best[1].Total());
    std::printf("ratio: %.2f\n", best[1].Total() / best[0].Total());
    return 0;
}
