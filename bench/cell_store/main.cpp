// Times the grid's sparse cell store against what a programmer would take instead, a
// std::map from (row, column) to the value, on 100 columns x 10,000 rows of numbers
// and texts as a grid shows them: loading, random reads, deleting rows and columns
// (closing the gap, as the grid needs) and walking every stored cell. Memory is the
// bytes each asks of the heap per stored cell, counted by a global operator new.
// Prints the medians, a time ratio (store / map, the worst step), a memory ratio, and
// last the time ratio again.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/cell_store/CountingNew.h"
#include "grid/support/store/CellStore.h"

namespace {

constexpr int kCols = 100;
constexpr int kRows = 10000;
constexpr int kReads = 1000000;
constexpr int kRepetitions = 5;

using Map = std::map<std::pair<int, int>, plat::Variant>;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Odd columns hold integers, even ones texts of numbers as a grid shows them.
struct Values {
    std::vector<plat::Variant> texts;
    Values()
    {
        for (int i = 0; i < 997; ++i)
            texts.emplace_back(std::to_string(i * 37 % 2000) + "," + std::to_string(i % 10));
    }
    bool IsText(int col) const { return col % 2 == 0; }
    plat::Variant At(int col, int row) const
    {
        return IsText(col) ? texts[static_cast<std::size_t>(row * kCols + col) % texts.size()]
                           : plat::Variant(row * 7 + col);
    }
};

// What both sides do with a value read, so that no read is left out.
std::int64_t Weigh(const plat::Variant& v)
{
    return v.Type() == plat::TVarType::varString ? static_cast<std::int64_t>(v.AsString().size()) : v.AsInt64();
}

struct Deletions {
    std::vector<std::pair<int, int>> rows;  // first, last, applied in order
    std::vector<std::pair<int, int>> cols;
};

struct Phases {
    std::vector<double> load, read, remove, walk;
    void Add(double l, double r, double d, double w)
    {
        load.push_back(l), read.push_back(r), remove.push_back(d), walk.push_back(w);
    }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::int64_t sink = 0;

// --- the cell store ---

void Load(grid::Tts2DStorage& store, const Values& values)
{
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            store.SetValue(col, row, values.IsText(col) ? grid::skText : grid::skInteger, values.At(col, row));
}

void RunStore(const Values& values, const std::vector<std::pair<int, int>>& reads, const Deletions& deletions,
              Phases& phases, std::size_t& bytesPerCell)
{
    const std::size_t before = bench::LiveBytes();
    auto start = Clock::now();
    grid::Tts2DStorage store(kCols, kRows);
    Load(store, values);
    const double load = Seconds(start);
    bytesPerCell = (bench::LiveBytes() - before) / (std::size_t{kCols} * kRows);

    start = Clock::now();
    for (const auto& [col, row] : reads)
        sink += Weigh(store.GetValue(col, row));
    const double read = Seconds(start);

    start = Clock::now();
    for (const auto& [first, last] : deletions.rows)
        store.DeleteRows(first, last);
    for (const auto& [first, last] : deletions.cols)
        store.DeleteCols(first, last);
    const double remove = Seconds(start);

    start = Clock::now();
    for (int row = 1, lastRow = store.LastRow(); row <= lastRow; ++row)
        for (int col = 1, lastCol = store.LastCol(row); col <= lastCol; ++col)
            if (store.GetCellType(col, row) != grid::skEmpty)
                sink += Weigh(store.GetValue(col, row));
    phases.Add(load, read, remove, Seconds(start));
}

// --- std::map ---

// Moves every cell from `from` on by `shift` rows (columns), keeping the order.
template <typename Selects, typename NewKey>
void Renumber(Map& map, Map::iterator from, Selects selects, NewKey renumber)
{
    std::vector<Map::node_type> moved;
    while (from != map.end()) {
        auto next = std::next(from);
        if (selects(from->first))
            moved.push_back(map.extract(from));
        from = next;
    }
    for (auto& node : moved) {
        node.key() = renumber(node.key());
        map.insert(std::move(node));
    }
}

void RunMap(const Values& values, const std::vector<std::pair<int, int>>& reads, const Deletions& deletions,
            Phases& phases, std::size_t& bytesPerCell)
{
    const std::size_t before = bench::LiveBytes();
    auto start = Clock::now();
    Map map;
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            map.insert_or_assign(map.end(), {row, col}, values.At(col, row));
    const double load = Seconds(start);
    bytesPerCell = (bench::LiveBytes() - before) / (std::size_t{kCols} * kRows);

    start = Clock::now();
    for (const auto& [col, row] : reads) {
        const auto it = map.find({row, col});
        sink += Weigh(it == map.end() ? plat::Variant() : plat::Variant(it->second));
    }
    const double read = Seconds(start);

    start = Clock::now();
    for (const auto& [first, last] : deletions.rows) {
        const int count = last - first + 1;
        const auto end = map.lower_bound({last + 1, 0});
        const auto after = map.erase(map.lower_bound({first, 0}), end);
        Renumber(map, after, [](const auto&) { return true; },
                 [count](std::pair<int, int> key) { return std::pair{key.first - count, key.second}; });
    }
    for (const auto& range : deletions.cols) {
        // Named copies: clang 14 cannot capture structured bindings in a lambda.
        const int first = range.first;
        const int last = range.second;
        const int count = last - first + 1;
        std::erase_if(map, [&](const auto& cell) { return cell.first.second >= first && cell.first.second <= last; });
        Renumber(map, map.begin(), [last](const std::pair<int, int>& key) { return key.second > last; },
                 [count](std::pair<int, int> key) { return std::pair{key.first, key.second - count}; });
    }
    const double remove = Seconds(start);

    start = Clock::now();
    // The store hands a cell's value out as a variant of its own; so does the map here.
    for (const auto& [key, value] : map)
        sink += Weigh(plat::Variant(value));
    phases.Add(load, read, remove, Seconds(start));
}

}  // namespace

int main()
{
    const Values values;
    std::mt19937 random(2024);
    std::vector<std::pair<int, int>> reads;
    for (int i = 0; i < kReads; ++i)
        reads.emplace_back(std::uniform_int_distribution<int>(1, kCols)(random),
                           std::uniform_int_distribution<int>(1, kRows)(random));
    Deletions deletions;
    for (int i = 0; i < 20; ++i) {
        const int first = std::uniform_int_distribution<int>(1, kRows - 500)(random);
        deletions.rows.emplace_back(first, first + 9);
    }
    for (int i = 0; i < 5; ++i) {
        const int first = std::uniform_int_distribution<int>(1, kCols - 20)(random);
        deletions.cols.emplace_back(first, first + 1);
    }

    Phases store, map;
    std::size_t storeBytes = 0, mapBytes = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        RunStore(values, reads, deletions, store, storeBytes);
        RunMap(values, reads, deletions, map, mapBytes);
    }

    // The map's deletions cost seconds where the store's cost milliseconds: a ratio of
    // the sums would hide every other step, so the time ratio is the worst step's.
    double worst = 0.0;
    const auto line = [&worst](const char* step, const std::vector<double>& s, const std::vector<double>& m) {
        const double ratio = Median(s) / Median(m);
        worst = std::max(worst, ratio);
        std::printf("%-22s store %8.4f s   std::map %8.4f s   ratio %.3f\n", step, Median(s), Median(m), ratio);
    };
    std::printf("100 columns x 10,000 rows, medians of %d\n", kRepetitions);
    line("load", store.load, map.load);
    line("1,000,000 random reads", store.read, map.read);
    line("delete rows, columns", store.remove, map.remove);
    line("walk every cell", store.walk, map.walk);
    std::printf("bytes per stored cell: store %zu, std::map %zu\n", storeBytes, mapBytes);
    std::printf("time ratio: %.2f\n", worst);
    std::printf("memory ratio: %.2f\n", static_cast<double>(storeBytes) / static_cast<double>(mapBytes));
    std::printf("ratio: %.2f\n", worst);
    return sink == 42 ? 1 : 0;
}
