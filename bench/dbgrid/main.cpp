// Times the data-aware grid on real SQLite files: select-all in set mode over
// 100,000 records (a scan of every record and a bookmark set built from it), and
// a full repaint of a 1280 x 800 grid at the top, the middle and the end of a
// 1,000,000-record table and of a 1,000-record one. A repaint reads only the
// window's records, so its cost must not grow with the table: the last line is
// the 1,000,000-record repaint over the 1,000-record one, at the place where it
// is worst.
//
// A single repaint takes a few milliseconds, less than the slice another process
// takes of a shared core, so one repaint's time says more about the machine than
// about the grid. Each sample is therefore a batch of repaints lasting tens of
// milliseconds, both tables are open together, and their batches are taken back
// to back in turns, the order swapped each round: what the machine does meanwhile
// falls on both alike. The ratio at a place is the median of the rounds' ratios
// of the two batches of a round, which cancels a load that changes during the run.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/common/BoundGrid.h"
#include "bench/common/ChuvasFile.h"
#include "bench/common/Timing.h"
#include "grid/db/selection/DBSelection.h"
#include "platform/ui/core/application/Application.h"

namespace {

// Repaints in one timed batch (about 25 ms) and rounds of a batch of each table
// at each place.
constexpr int kBatch = 10;
constexpr int kRounds = 41;

using bench::Median;
using bench::Time;

// A grid bound to a file of records monthly totals, removed at the end.
class Table {
public:
    explicit Table(int records) : file_("dbgrid", records)
    {
        connection_.SetConnectionString(file_.ConnectionString());
        connection_.Open();
        bound_ = std::make_unique<bench::BoundGrid>(connection_, bench::Dataset::TableDataset, false);
        bound_->grid.SetRowSelectMode(grid::rsMulti);
        bound_->Open();
    }
    ~Table()
    {
        bound_.reset();
        connection_.Close();
    }
    void Repaint() { bound_->Paint(); }
    plat::TCustomADODataSet& Dataset() { return *bound_->table; }
    grid::TtsCustomDBGrid& Grid() { return bound_->grid; }

private:
    bench::ChuvasFile file_;
    plat::TADOConnection connection_{nullptr};
    std::unique_ptr<bench::BoundGrid> bound_;
};

// One repaint of a table, in milliseconds, of a batch of them.
double BatchedRepaint(Table& t)
{
    return Time([&t] {
               for (int i = 0; i < kBatch; ++i)
                   t.Repaint();
           }) /
           kBatch;
}

struct PlaceTimes {
    double small = 0;  // median repaint of the 1,000-record table
    double large = 0;  // median repaint of the 1,000,000-record table
    double ratio = 0;  // median of the rounds' large over small
};

// Full repaints at the top, the middle and the end of the small and of the large
// table, their batches in turns.
std::vector<PlaceTimes> Repaints(Table& small, Table& large)
{
    std::vector<PlaceTimes> places;
    for (const double place : {0.0, 0.5, 1.0}) {
        for (Table* t : {&small, &large}) {
            const int count = t->Dataset().RecordCount();
            t->Dataset().SetRecNo(std::max(1, static_cast<int>(place * count)));
            t->Repaint();
        }
        std::vector<double> a;
        std::vector<double> b;
        std::vector<double> ratios;
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 0) {
                a.push_back(BatchedRepaint(small));
                b.push_back(BatchedRepaint(large));
            } else {
                b.push_back(BatchedRepaint(large));
                a.push_back(BatchedRepaint(small));
            }
            ratios.push_back(b.back() / a.back());
        }
        places.push_back({Median(a), Median(b), Median(ratios)});
    }
    return places;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    plat::Application();

    {
        Table t(100000);
        t.Grid().SetRecordSelection(grid::rseBookmarkSet);
        std::vector<double> times;
        for (int round = 0; round < 3; ++round) {
            t.Grid().RecordSelection().Clear();
            times.push_back(Time([&] { t.Grid().SelectAllRows(false); }));
        }
        std::printf("select all, set mode, 100000 records: %.1f ms (%d selected)\n", Median(times),
                    t.Grid().RecordSelection().Bookmarks().Count());
    }
    std::vector<PlaceTimes> places;
    {
        Table a(1000);
        Table b(1000000);
        places = Repaints(a, b);
    }
    const char* names[] = {"top", "middle", "end"};
    double ratio = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        std::printf("full repaint at the %s: 1000 records %.2f ms, 1000000 records %.2f ms (%.2f)\n", names[i],
                    places[i].small, places[i].large, places[i].ratio);
        ratio = std::max(ratio, places[i].ratio);
    }
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
