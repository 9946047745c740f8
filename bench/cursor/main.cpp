// Times a bound grid over a 1,000,000-record SQLite table with the cursor-buffering
// strategy (an engine table, DatasetType dstBDE) and with the standard strategy (a
// table dataset, dstStandard): opening the table in the grid and painting its
// first window, jumping to the end, and stepping 100 records. Each runs in a
// process of its own, so that its peak memory is its own. The last line is the
// cursor strategy's open-and-paint time over the standard one's on a table
// dataset, which is what choosing the cursor strategy saves a user. A third
// process runs both strategies over the same engine table, their rounds in turns,
// so that what the strategy itself costs shows apart from what the dataset under
// it costs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/common/BoundGrid.h"
#include "bench/common/ChuvasFile.h"
#include "bench/common/Timing.h"
#include "platform/ui/core/application/Application.h"

namespace {

// Rounds over the engine table, whose open takes tens of milliseconds, and over
// the table dataset, whose open reads every record and takes seconds.
constexpr int kEngineRounds = 11;
constexpr int kDatasetRounds = 3;
constexpr int kRecords = 1000000;

using bench::Median;
using bench::Time;

// The process's peak resident memory, in megabytes.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The times of a round, or the medians of a run's rounds and its peak memory.
struct Result {
    double open = 0;
    double end = 0;
    double step = 0;
    double peak = 0;
};

// The strategy and the dataset under it.
enum class Setup { CursorOverEngineTable, StandardOverEngineTable, StandardOverTableDataset };

// One round of a strategy over its dataset: opened in a new grid and painted,
// the jump to the end, and 100 steps from the first record.
Result MeasureRound(plat::TADOConnection& connection, Setup setup)
{
    bench::BoundGrid bound(connection,
                           setup != Setup::StandardOverTableDataset ? bench::Dataset::EngineTable
                                                                    : bench::Dataset::TableDataset,
                           setup != Setup::CursorOverEngineTable);
    plat::TCustomADODataSet* table = bound.table.get();
    grid::TtsCustomDBGrid& grid = bound.grid;
    grid.SetExactRowCount(false);
    const auto paint = [&bound] { bound.Paint(); };
    Result round;
    round.open = Time([&] {
        bound.Open();
        paint();
    });
    round.end = Time([&] {
        table->Last();
        paint();
    });
    table->First();
    paint();
    round.step = Time([&] {
        for (int i = 0; i < 100; ++i) {
            table->Next();
            grid.Update();
        }
    });
    return round;
}

// The medians of the setups' rounds, in the child process; several setups take
// their rounds in turns, so that a load that comes and goes falls on each alike.
// The peak memory is the process's, so a setup whose memory counts runs alone.
std::vector<Result> Measure(const std::string& connectionString, const std::vector<Setup>& setups)
{
    plat::Application();
    plat::TADOConnection connection(nullptr);
    connection.SetConnectionString(connectionString);
    connection.Open();
    const bool anyDataset =
        std::find(setups.begin(), setups.end(), Setup::StandardOverTableDataset) != setups.end();
    std::vector<std::vector<Result>> rounds(setups.size());
    for (int round = 0; round < (anyDataset ? kDatasetRounds : kEngineRounds); ++round)
        for (std::size_t k = 0; k < setups.size(); ++k)
            rounds[k].push_back(MeasureRound(connection, setups[k]));
    std::vector<Result> results;
    for (const std::vector<Result>& taken : rounds) {
        const auto median = [&taken](double Result::*part) {
            std::vector<double> values;
            for (const Result& r : taken)
                values.push_back(r.*part);
            return Median(values);
        };
        results.push_back(Result{median(&Result::open), median(&Result::end), median(&Result::step), PeakMegabytes()});
    }
    return results;
}

// Runs Measure in a child process and reads its results back; nothing when the
// child could not run or did not finish.
std::optional<std::vector<Result>> InChild(const std::string& connectionString, const std::vector<Setup>& setups)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    const auto bytes = static_cast<ssize_t>(setups.size() * sizeof(Result));
    if (child == 0) {
        // The child never returns into main: an error ends it with its message.
        ::close(pipeEnds[0]);
        int code = 1;
        try {
            const std::vector<Result> results = Measure(connectionString, setups);
            code = ::write(pipeEnds[1], results.data(), static_cast<std::size_t>(bytes)) == bytes ? 0 : 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_cursor: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "bench_cursor: the run raised\n");
        }
        ::close(pipeEnds[1]);
        std::fflush(stderr);
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    std::vector<Result> results(setups.size());
    ssize_t read = 0;
    while (read < bytes) {
        const ssize_t got = ::read(pipeEnds[0], reinterpret_cast<char*>(results.data()) + read,
                                   static_cast<std::size_t>(bytes - read));
        if (got <= 0)
            break;
        read += got;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (read != bytes || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return results;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    std::optional<std::vector<Result>> cursorRun;
    std::optional<std::vector<Result>> datasetRun;
    std::optional<std::vector<Result>> sameTableRun;
    {
        const bench::ChuvasFile file("cursor", kRecords, "TEXT(8)", "TEXT(20)");
        cursorRun = InChild(file.ConnectionString(), {Setup::CursorOverEngineTable});
        datasetRun = InChild(file.ConnectionString(), {Setup::StandardOverTableDataset});
        sameTableRun =
            InChild(file.ConnectionString(), {Setup::CursorOverEngineTable, Setup::StandardOverEngineTable});
    }
    // A run that failed has no times: no ratio is made up from it.
    if (!cursorRun || !datasetRun || !sameTableRun) {
        std::fprintf(stderr, "bench_cursor: the %s run failed\n",
                     !cursorRun ? "cursor-buffering strategy's" : !datasetRun ? "standard strategy's" : "same table's");
        return 1;
    }
    const Result& byCursor = cursorRun->front();
    const Result& byDataset = datasetRun->front();
    const Result& sameByCursor = (*sameTableRun)[0];
    const Result& sameByStandard = (*sameTableRun)[1];
    const auto line = [](const char* name, const Result& r, bool memory) {
        std::printf("%s: open and paint %.1f ms, jump to the end %.1f ms, 100 steps %.1f ms", name, r.open, r.end,
                    r.step);
        if (memory)
            std::printf(", peak memory %.0f MB", r.peak);
        std::printf("\n");
    };
    line("cursor-buffering strategy", byCursor, true);
    line("standard strategy", byDataset, true);
    line("same engine table in turns, cursor-buffering strategy", sameByCursor, false);
    line("same engine table in turns, standard strategy", sameByStandard, false);
    const auto over = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("same table: open and paint %.2f, jump to the end %.2f, 100 steps %.2f of the standard strategy's\n",
                over(sameByCursor.open, sameByStandard.open), over(sameByCursor.end, sameByStandard.end),
                over(sameByCursor.step, sameByStandard.step));
    std::printf("memory: %.2f of the standard strategy's\n", over(byCursor.peak, byDataset.peak));
    std::printf("ratio: %.2f\n", over(byCursor.open, byDataset.open));
    return 0;
}
