// Times the data-aware grid on real SQLite files: select-all in set mode over
// 100,000 records (a scan of every record and a bookmark set built from it), and
// a full repaint of a 1280 x 800 grid at the top, the middle and the end of a
// 1,000,000-record table and of a 1,000-record one. A repaint reads only the
// window's records, so its cost must not grow with the table: the last line is
// the 1,000,000-record repaint over the 1,000-record one. Both tables are open
// together and their repaints taken in turns, many of them, so that what the
// shared machine does meanwhile falls on both alike and the ratio holds from run
// to run.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/common/ChuvasFile.h"
#include "bench/common/Timing.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/selection/DBSelection.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/core/application/Application.h"

namespace {

// Repaints of each table at each place; a repaint takes a few milliseconds.
constexpr int kRounds = 151;

using bench::Median;
using bench::Time;

// A grid bound to a file of records monthly totals, removed at the end.
class Table {
public:
    explicit Table(int records) : file_("dbgrid", records)
    {
        connection.SetConnectionString(file_.ConnectionString());
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Chuvas");
        table.SetSort("RegistroID");
        source.SetDataSet(&table);
        grid.SetBounds(0, 0, 1280, 800);
        grid.SetRowSelectMode(grid::rsMulti);
        grid.SetDataSourceProp(&source);
        table.Open();
    }
    ~Table()
    {
        table.Close();
        connection.Close();
    }
    void Repaint()
    {
        grid.Invalidate();
        grid.Update();
    }

    bench::ChuvasFile file_;
    plat::TADOConnection connection{nullptr};
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    grid::TtsCustomDBGrid grid{nullptr};
};

// The median of full repaints at the top, the middle and the end, of the small
// and of the large table, their repaints in turns.
void Repaints(Table& small, Table& large, std::vector<double>& smallTimes, std::vector<double>& largeTimes)
{
    for (const double place : {0.0, 0.5, 1.0}) {
        for (Table* t : {&small, &large}) {
            const int count = t->table.RecordCount();
            t->table.SetRecNo(std::max(1, static_cast<int>(place * count)));
            t->Repaint();
        }
        std::vector<double> a;
        std::vector<double> b;
        for (int round = 0; round < kRounds; ++round) {
            a.push_back(Time([&] { small.Repaint(); }));
            b.push_back(Time([&] { large.Repaint(); }));
        }
        smallTimes.push_back(Median(a));
        largeTimes.push_back(Median(b));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    plat::Application();

    {
        Table t(100000);
        t.grid.SetRecordSelection(grid::rseBookmarkSet);
        std::vector<double> times;
        for (int round = 0; round < 3; ++round) {
            t.grid.RecordSelection().Clear();
            times.push_back(Time([&] { t.grid.SelectAllRows(false); }));
        }
        std::printf("select all, set mode, 100000 records: %.1f ms (%d selected)\n", Median(times),
                    t.grid.RecordSelection().Bookmarks().Count());
    }
    std::vector<double> small;
    std::vector<double> large;
    {
        Table a(1000);
        Table b(1000000);
        Repaints(a, b, small, large);
    }
    const char* places[] = {"top", "middle", "end"};
    for (int i = 0; i < 3; ++i)
        std::printf("full repaint at the %s: 1000 records %.2f ms, 1000000 records %.2f ms\n", places[i], small[i],
                    large[i]);
    const double ratio = *std::max_element(large.begin(), large.end()) / *std::max_element(small.begin(), small.end());
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
