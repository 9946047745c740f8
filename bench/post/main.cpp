// Times a post through a bound grid on real SQLite files, under both record
// strategies (the cursor-buffering one over the engine's table, the standard one
// over a table dataset): a record appended and posted, then edited and posted,
// then deleted, on a table of 1,000 records and on one of 1,000,000. What a post
// costs must not grow with the table: the last line is the 1,000,000-record
// table's post over the 1,000-record one's, for the strategy where it is worst.
//
// Google Benchmark runs the rounds; the two tables of a strategy are open
// together and their rounds alternate, so what the machine does meanwhile falls
// on both alike, and the ratio is the median of the rounds' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/BoundGrid.h"
#include "bench/common/ChuvasFile.h"
#include "bench/common/Timing.h"
#include "platform/ui/core/application/Application.h"

namespace {

constexpr int kRounds = 15;
constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;

using bench::Median;
using bench::Time;

// A grid of a strategy bound to a table of a file on a connection of its own,
// standing on the middle record, the window painted.
class Bound {
public:
    Bound(const bench::ChuvasFile& file, bool cursorStrategy)
    {
        connection.SetConnectionString(file.ConnectionString());
        connection.Open();
        bound = std::make_unique<bench::BoundGrid>(
            connection, cursorStrategy ? bench::Dataset::EngineTable : bench::Dataset::TableDataset, !cursorStrategy);
        bound->Open();
        bound->table->SetRecNo(bound->table->RecordCount() / 2);
        bound->Paint();
    }

    plat::TADOConnection connection{nullptr};
    std::unique_ptr<bench::BoundGrid> bound;
};

// The milliseconds of each post of a table's rounds: insert, update, delete.
struct Posts {
    std::vector<double> insert, update, erase, total;
};

std::map<std::string, Posts> posts;

// One round: the three posts of a new record, each with the grid's repaint.
void Round(benchmark::State& state, Bound* bound, const std::string& name)
{
    plat::TDataSet& t = *bound->bound->table;
    for (auto _ : state) {
        Posts& p = posts[name];
        p.insert.push_back(Time([&] {
            t.Append();
            t.FieldByName("Estacao")->SetAsString("N");
            t.FieldByName("Total")->SetAsFloat(1.5);
            t.Post();
            bound->bound->Paint();
        }));
        p.update.push_back(Time([&] {
            t.Edit();
            t.FieldByName("Total")->SetAsFloat(2.5);
            t.Post();
            bound->bound->Paint();
        }));
        p.erase.push_back(Time([&] {
            t.Delete();
            bound->bound->Paint();
        }));
        p.total.push_back(p.insert.back() + p.update.back() + p.erase.back());
        state.SetIterationTime((p.total.back()) / 1000.0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    plat::Application();
    benchmark::Initialize(&argc, argv);
    // Each strategy posts into files of its own: to the engine's table another
    // strategy's posts are another connection's changes, which it rightly reads
    // anew at its next post.
    struct Strategy {
        std::string name;
        std::unique_ptr<bench::ChuvasFile> smallFile, largeFile;
        std::unique_ptr<Bound> small, large;
    };
    std::vector<Strategy> strategies;
    for (const bool cursor : {true, false}) {
        Strategy s;
        s.name = cursor ? "cursor" : "standard";
        s.smallFile = std::make_unique<bench::ChuvasFile>("post-" + s.name, kSmall, "VARCHAR(10)", "VARCHAR(40)");
        s.largeFile = std::make_unique<bench::ChuvasFile>("post-" + s.name, kLarge, "VARCHAR(10)", "VARCHAR(40)");
        s.small = std::make_unique<Bound>(*s.smallFile, cursor);
        s.large = std::make_unique<Bound>(*s.largeFile, cursor);
        strategies.push_back(std::move(s));
    }
    for (int round = 0; round < kRounds; ++round) {
        for (const Strategy& s : strategies) {
            Bound* first = round % 2 == 0 ? s.small.get() : s.large.get();
            for (Bound* bound : {first, first == s.small.get() ? s.large.get() : s.small.get()}) {
                const std::string name = s.name + (bound == s.small.get() ? "/1000" : "/1000000");
                benchmark::RegisterBenchmark(name.c_str(), [bound, name](benchmark::State& state) {
                    Round(state, bound, name);
                })->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double ratio = 0;
    for (const Strategy& s : strategies) {
        const Posts& pa = posts[s.name + "/1000"];
        const Posts& pb = posts[s.name + "/1000000"];
        std::vector<double> ratios;
        for (std::size_t i = 0; i < std::min(pa.total.size(), pb.total.size()); ++i)
            ratios.push_back(pb.total[i] / pa.total[i]);
        if (ratios.empty())
            continue;
        const double r = Median(ratios);
        for (const auto& [label, p] : {std::pair{std::string("1000"), &pa}, std::pair{std::string("1000000"), &pb}})
            std::printf("%s strategy, %s records: insert %.2f ms, update %.2f ms, delete %.2f ms\n", s.name.c_str(),
                        label.c_str(), Median(p->insert), Median(p->update), Median(p->erase));
        std::printf("%s strategy: a post on 1000000 records over one on 1000 %.2f\n", s.name.c_str(), r);
        ratio = std::max(ratio, r);
    }
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
