// Times a bound grid over a 1,000,000-record SQLite table with the cursor-buffering
// strategy (an engine table, DatasetType dstBDE) and with the standard strategy (a
// table dataset, dstStandard), in one run: opening the table in the grid and
// painting its first window, jumping to the end, and stepping 100 records. The
// standard strategy also runs over the engine table itself, so that what the
// strategy costs shows apart from what the dataset under it costs. Each run is a
// process of its own, so that its peak memory is its own. The last line is the
// cursor strategy's open-and-paint time over the standard one's on a table
// dataset, which is what choosing the cursor strategy saves a user.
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

#include "bench/common/ChuvasFile.h"
#include "bench/common/Timing.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/ui/core/application/Application.h"

namespace {

constexpr int kRounds = 3;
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

struct Result {
    double open = 0;
    double end = 0;
    double step = 0;
    double peak = 0;
};

// The strategy and the dataset under it.
enum class Setup { CursorOverEngineTable, StandardOverEngineTable, StandardOverTableDataset };

// One strategy's measurements, in the child process.
Result Measure(const std::string& connectionString, Setup setup)
{
    const bool engineTable = setup != Setup::StandardOverTableDataset;
    plat::Application();
    plat::TADOConnection connection(nullptr);
    connection.SetConnectionString(connectionString);
    connection.Open();
    std::vector<double> opens;
    std::vector<double> ends;
    std::vector<double> steps;
    for (int round = 0; round < kRounds; ++round) {
        std::unique_ptr<plat::TDataSet> table;
        if (engineTable) {
            auto t = std::make_unique<plat::TCursorTable>(nullptr);
            t->SetConnection(&connection);
            t->SetTableName("Chuvas");
            table = std::move(t);
        } else {
            auto t = std::make_unique<plat::TADOTable>(nullptr);
            t->SetConnection(&connection);
            t->SetTableName("Chuvas");
            t->SetSort("RegistroID");
            table = std::move(t);
        }
        plat::TDataSource source(nullptr);
        source.SetDataSet(table.get());
        grid::TtsCustomDBGrid grid(nullptr);
        grid.SetBounds(0, 0, 1280, 800);
        grid.SetExactRowCount(false);
        if (setup != Setup::CursorOverEngineTable)
            grid.SetDatasetType(grid::dstStandard);
        const auto paint = [&grid] {
            grid.Invalidate();
            grid.Update();
        };
        opens.push_back(Time([&] {
            grid.SetDataSourceProp(&source);
            table->Open();
            paint();
        }));
        ends.push_back(Time([&] {
            table->Last();
            paint();
        }));
        table->First();
        paint();
        steps.push_back(Time([&] {
            for (int i = 0; i < 100; ++i) {
                table->Next();
                grid.Update();
            }
        }));
        grid.SetDataSourceProp(nullptr);
        table->Close();
    }
    return Result{Median(opens), Median(ends), Median(steps), PeakMegabytes()};
}

// Runs Measure in a child process and reads its result back; nothing when the
// child could not run or did not finish.
std::optional<Result> InChild(const std::string& connectionString, Setup setup)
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
    if (child == 0) {
        // The child never returns into main: an error ends it with its message.
        ::close(pipeEnds[0]);
        int code = 1;
        try {
            const Result result = Measure(connectionString, setup);
            code = ::write(pipeEnds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result) ? 0 : 1;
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
    Result result;
    const ssize_t read = ::read(pipeEnds[0], &result, sizeof result);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (read != static_cast<ssize_t>(sizeof result) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::TApplication::SetCommandLine(argc, argv);
    std::optional<Result> cursorRun;
    std::optional<Result> keysetRun;
    std::optional<Result> datasetRun;
    {
        const bench::ChuvasFile file("cursor", kRecords, "TEXT(8)", "TEXT(20)");
        cursorRun = InChild(file.ConnectionString(), Setup::CursorOverEngineTable);
        keysetRun = InChild(file.ConnectionString(), Setup::StandardOverEngineTable);
        datasetRun = InChild(file.ConnectionString(), Setup::StandardOverTableDataset);
    }
    // A run that failed has no times: no ratio is made up from it.
    if (!cursorRun || !keysetRun || !datasetRun) {
        std::fprintf(stderr, "bench_cursor: the %s run failed\n",
                     !cursorRun ? "cursor-buffering strategy's" : !keysetRun ? "standard strategy's engine-table"
                                                                             : "standard strategy's");
        return 1;
    }
    const Result& byCursor = *cursorRun;
    const Result& byKeyset = *keysetRun;
    const Result& byDataset = *datasetRun;
    const auto line = [](const char* name, const Result& r) {
        std::printf("%s: open and paint %.1f ms, jump to the end %.1f ms, 100 steps %.1f ms, peak memory %.0f MB\n",
                    name, r.open, r.end, r.step, r.peak);
    };
    line("cursor-buffering strategy", byCursor);
    line("standard strategy over the same engine table", byKeyset);
    line("standard strategy", byDataset);
    std::printf("same table: open and paint %.2f, jump to the end %.2f, 100 steps %.2f of the standard strategy's\n",
                byKeyset.open > 0 ? byCursor.open / byKeyset.open : 0.0,
                byKeyset.end > 0 ? byCursor.end / byKeyset.end : 0.0,
                byKeyset.step > 0 ? byCursor.step / byKeyset.step : 0.0);
    std::printf("memory: %.2f of the standard strategy's\n", byDataset.peak > 0 ? byCursor.peak / byDataset.peak : 0.0);
    std::printf("ratio: %.2f\n", byDataset.open > 0 ? byCursor.open / byDataset.open : 0.0);
    return 0;
}
