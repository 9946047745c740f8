// The demo database exists to be analysed: the engine driver, run on it for a gauge
// and its nearest neighbours, must find them as support stations that correlate well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>

#include "DemoFolderFixture.h"
#include "demo/Profile.h"
#include "demo/ProgramFolder.h"

namespace demo::testing {
namespace {

struct EngineRun {
    int status = -1;
    std::string out;
};

EngineRun Engine(const std::filesystem::path& folder, const std::string& arguments)
{
    const auto out = folder / "out.txt";
    const std::string command = std::string(TORVANE_ENGINE_EXE) + " " + arguments + " >" + out.string() + " 2>" +
                                (folder / "err.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The R0 column of the Correl rows of the supports, by code.
std::map<std::string, double> SupportCorrelations(const std::string& out)
{
    std::map<std::string, double> r;
    std::istringstream lines(out.substr(out.find("\nCorrel\n") + 8));
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            f.push_back(cell);
        if (f.size() > 6 && !f[6].empty() && f[1] == "1")
            r[f[0]] = std::stod(f[6]);
    }
    return r;
}

TEST(DemoAnalysis, EngineFindsWellCorrelatedSupportsForAGauge)
{
    const auto folder = FreshFolder("engine-on-demo");
    // The full profile: the program folder the build writes and scripts/run analyses.
    GenerateProgramFolder(folder, DefaultSeed, *ProfileByName("full"));
    const Db db(folder / DatabaseFile);
    // The gauge with coordinates and the most valid rows, and its three nearest neighbours.
    const auto station = db.Rows(
        "select E.Codigo, E.Latitude, E.Longitude, min(C.Data), max(C.Data) from Estacao E, Chuvas C "
        "where C.EstacaoCodigo = E.Codigo and C.NivelConsistencia = 1 and E.TipoEstacao = 2 and "
        "E.Latitude is not null group by E.Codigo order by count(*) desc, E.Codigo limit 1");
    ASSERT_EQ(station.size(), 1u);
    const std::string& code = station[0][0];
    const auto neighbours = db.Rows(
        "select Codigo from Estacao where TipoEstacao = 2 and Latitude is not null and Codigo <> " + code +
        " order by (Latitude - " + station[0][1] + ") * (Latitude - " + station[0][1] + ") + (Longitude - " +
        station[0][2] + ") * (Longitude - " + station[0][2] + ") limit 3");
    ASSERT_EQ(neighbours.size(), 3u);
    const std::string supports = neighbours[0][0] + "," + neighbours[1][0] + "," + neighbours[2][0];

    const EngineRun run = Engine(folder, "calculate --db " + (folder / DatabaseFile).string() + " --level 1 --station " +
                                       code + " --supports " + supports + " --tested 1,1,0 --from " + station[0][3] +
                                       " --to " + station[0][4] +
                                       " --type 0 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto r = SupportCorrelations(run.out);
    ASSERT_EQ(r.size(), 3u) << run.out;
    for (const auto& [support, value] : r)
        EXPECT_GT(value, 0.7) << "support " << support << " of " << code;
}

}  // namespace
}  // namespace demo::testing
