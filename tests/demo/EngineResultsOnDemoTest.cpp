// The engine's results on the demo database, byte for byte, as the driver prints them:
// every processing type at both consistency levels, and the candidate correlation.
// They are fixed so that work on how the engine runs its statements (speed, the
// database's plans) shows at once when it changes a value or a row's order. A change
// to the demo generator or to the calculation's rules renews them: the test leaves
// what the driver printed beside the database it names.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DemoFolderFixture.h"
#include "demo/Profile.h"
#include "demo/ProgramFolder.h"

namespace demo::testing {
namespace {

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Case {
    const char* name;
    const char* arguments;
};

// A level-1 gauge with two untested supports, and the level-2 gauge with the most
// consisted years, whose supports mix raw and consisted rows.
const char* const Level1 =
    "--level 1 --station 194902 --supports 194903,194904,194901,204902,194806 --tested 1,1,0,1,0 "
    "--from 1971-01-01 --to 2000-12-01 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10";
const char* const Level2 =
    "--level 2 --station 204905 --supports 204906,204801,194804,204902 --tested 1,1,0,1 "
    "--from 1971-01-01 --to 2000-12-01 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10";
const char* const Candidates1 =
    "--level 1 --station 194902 --candidates 194903,194904,194901,204902,204905,194806,214902 "
    "--from 1971-01-01 --to 2000-12-01 --lat -19.6 --lon -49.2";
const char* const Candidates2 =
    "--level 2 --station 204905 --candidates 204906,204801,194804,204902 "
    "--from 1971-01-01 --to 2000-12-01 --lat -20.6 --lon -49.2";

TEST(DemoAnalysis, EngineResultsStayAsFixed)
{
    const auto folder = FreshFolder("engine-results");
    GenerateProgramFolder(folder, DefaultSeed, *ProfileByName("full"));
    const auto database = folder / DatabaseFile;
    const auto work = folder / "work.mdb";
    for (const char* type : {"0", "1", "2"}) {
        const std::string t = std::string(" --type ") + type;
        const Case cases[] = {
            {"calc-l1-t", "calculate "}, {"calc-l2-t", "calculate "},
            {"corr-l1-t", "correlate "}, {"corr-l2-t", "correlate "},
        };
        const char* const arguments[] = {Level1, Level2, Candidates1, Candidates2};
        for (int i = 0; i < 4; ++i) {
            const std::string name = cases[i].name + std::string(type);
            // Each run starts from the database as generated: a run leaves its working tables.
            std::filesystem::copy_file(database, work, std::filesystem::copy_options::overwrite_existing);
            const auto out = folder / (name + ".csv");
            const std::string command = std::string(TORVANE_ENGINE_EXE) + " " + cases[i].arguments + arguments[i] + t +
                                        " --db " + work.string() + " >" + out.string() + " 2>" +
                                        (folder / "err.txt").string();
            const int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": " << Read(folder / "err.txt");
            const auto expected =
                std::filesystem::path(TORVANE_SOURCE_DIR) / "tests/demo/fixtures/engine" / (name + ".csv");
            EXPECT_TRUE(Read(out) == Read(expected)) << name << " differs from " << expected << "; printed: " << out;
        }
    }
}

}  // namespace
}  // namespace demo::testing
