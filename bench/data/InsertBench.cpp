// Single-row INSERTs of the shape the engine writes into Resultado (one date literal and
// about fifteen values), run through TADOCommand inside a transaction, against the same
// statements prepared and run on sqlite3 directly, in the same run, timed by Google
// Benchmark. The last line gives the ratio of the best times, ours over sqlite3's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/data/connection/ADOCommand.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/rtl/text/DateTime.h"

using namespace plat;

namespace {

constexpr int Rows = 20000;
constexpr int Rounds = 5;

const char* const CreateResultado =
    "CREATE TABLE Resultado  (Data Date, Mes Integer, Ano Integer, Observd Double, Ocorr1 Double, A1 char(1), Ocorr2 "
    "Double, A2 char(1), Gravar Logical,registroID double,NivelConsistencia double, BruCons double,Apoio0 Double, "
    "Apoio1 Double, Apoio2 Double, Primary Key (Data))";

std::vector<std::string> Statements()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> total(0, 400);
    std::vector<std::string> statements;
    for (int i = 0; i < Rows; ++i) {
        const TDateTime date = IncMonth(EncodeDate(1900, 1, 1), i);
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        const std::string t = SqlFloat(total(random), 1);
        statements.push_back("INSERT INTO Resultado  VALUES (" + SqlDate(date) + ", " + std::to_string(m) + ", " +
                             std::to_string(y) + " , " + t + ", " + t + ", Null, " + t + ", Null, False, " +
                             std::to_string(i + 1) + ",1," + SqlFloat(total(random), 1) + ", " +
                             SqlFloat(total(random), 1) + ", " + SqlFloat(total(random), 1) + ", Null) ");
    }
    return statements;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// One iteration inserts every statement in one transaction; emptying the table
// beforehand is left out of the time.
void ThroughCommand(benchmark::State& state, const std::string& file, const std::vector<std::string>& statements)
{
    TADOConnection connection(nullptr);
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
    connection.Open();
    TADOCommand command(nullptr);
    command.SetConnection(&connection);
    for (auto _ : state) {
        connection.Execute("DELETE FROM Resultado");
        const auto start = std::chrono::steady_clock::now();
        connection.BeginTrans();
        for (const auto& statement : statements)
            command.Execute(statement);
        connection.CommitTrans();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void Direct(benchmark::State& state, const std::string& file, const std::vector<std::string>& statements)
{
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    for (auto _ : state) {
        Check(sqlite3_exec(db, "DELETE FROM Resultado", nullptr, nullptr, nullptr), db);
        const auto start = std::chrono::steady_clock::now();
        Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (const auto& statement : statements) {
            sqlite3_stmt* prepared = nullptr;
            Check(sqlite3_prepare_v2(db, statement.c_str(), static_cast<int>(statement.size()), &prepared, nullptr),
                  db);
            Check(sqlite3_step(prepared), db);
            sqlite3_finalize(prepared);
        }
        Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Shows each run as usual and keeps the best time of each way of inserting.
class TBestTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const double seconds = run.GetAdjustedRealTime() / 1000.0;  // reported in milliseconds
            best_[name] = best_.count(name) != 0 ? std::min(best_[name], seconds) : seconds;
        }
    }
    double Best(const std::string& name) const { return best_.at(name); }

private:
    std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto folder = std::filesystem::temp_directory_path() / ("torvane-bench-data-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string ours = (folder / "ado.mdb").string();
    const std::string reference = (folder / "direct.mdb").string();
    std::ofstream(ours).close();
    std::ofstream(reference).close();
    const std::vector<std::string> access = Statements();
    std::vector<std::string> translated;
    for (const auto& statement : access)
        translated.push_back(TranslateSql(statement, SqliteDialect()).Text);
    {
        TADOConnection connection(nullptr);
        for (const auto& file : {ours, reference}) {
            connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file);
            connection.Open();
            connection.Execute(CreateResultado);
            connection.Close();
        }
    }
    // The two ways take turns, so a machine busy for a while slows both alike.
    for (int round = 0; round < Rounds; ++round) {
        benchmark::RegisterBenchmark("TADOCommand", ThroughCommand, ours, access)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("sqlite3", Direct, reference, translated)
            ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    TBestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    const double best = times.Best("TADOCommand");
    const double bestReference = times.Best("sqlite3");
    std::printf("statements per round: %d\n", Rows);
    std::printf("TADOCommand (Access SQL, translated): %.0f inserts/s\n", Rows / best);
    std::printf("sqlite3 prepared directly:            %.0f inserts/s\n", Rows / bestReference);
    std::printf("ratio: %.2f\n", best / bestReference);
    return 0;
}
