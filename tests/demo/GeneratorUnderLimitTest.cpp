// The generator program under a file-size limit it cannot keep to: the write past the
// limit fails and the program says so and ends with its error status, instead of being
// ended by the kernel's signal halfway through a file, and takes away what it made.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DemoFolderFixture.h"
#include "demo/SqliteFile.h"
#include "tests/platform/rtl/LimitedChild.h"

namespace demo::testing {
namespace {

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The generator run on out under a 64 KiB limit: its exit status and what it wrote to
// standard error.
std::pair<int, std::string> GenerateUnderLimit(const std::filesystem::path& out, const std::filesystem::path& errors)
{
    const std::string command = "exec " + std::string(TORVANE_DEMO_EXE) + " " + out.string() +
                                " --profile small 2>" + errors.string();
    const int ended = test::RunUnderFileSizeLimit(
        64 * 1024,
        [&] {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            return false;
        },
        test::ChildStart::WithTheSignalsDefault);
    return {ended, Read(errors)};
}

TEST(DemoGenerator, PastAFileSizeLimitItReportsTheFailureAndRemovesWhatItMade)
{
    const auto folder = FreshFolder("limit");
    std::filesystem::create_directories(folder);
    const auto out = folder / "program" / "demo";
    const auto [ended, message] = GenerateUnderLimit(out, folder / "errors.txt");
    EXPECT_EQ(ended, 1) << "ended by signal " << -ended;
    EXPECT_EQ(message.rfind("torvane-demo: ", 0), 0u) << message;
    // The reason, not a failure of the clean-up after it.
    EXPECT_NE(message.find("erro de leitura ou gravação no disco"), std::string::npos) << message;
    // Neither the folders it made nor a file of its own are left.
    EXPECT_FALSE(std::filesystem::exists(folder / "program"));
    std::filesystem::remove_all(folder);
}

TEST(DemoGenerator, PastAFileSizeLimitAFolderItFoundKeepsItsFilesWhole)
{
    const auto folder = FreshFolder("limit-earlier");
    const auto out = folder / "program";
    std::filesystem::create_directories(out / "bd");
    std::ofstream(out / "Vazel.mdb") << "a base written before";
    std::ofstream(out / "bd" / "bacias.shp") << "a layer written before";
    std::ofstream(out / "leiame.txt") << "not the generator's";
    const auto [ended, message] = GenerateUnderLimit(out, folder / "errors.txt");
    EXPECT_EQ(ended, 1) << "ended by signal " << -ended;
    EXPECT_NE(message.find("erro de leitura ou gravação no disco"), std::string::npos) << message;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
        left.push_back(std::filesystem::relative(entry.path(), out).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Vazel.mdb", "bd", "bd/bacias.shp", "leiame.txt"}));
    EXPECT_EQ(Read(out / "Vazel.mdb"), "a base written before");
    EXPECT_EQ(Read(out / "bd" / "bacias.shp"), "a layer written before");
    std::filesystem::remove_all(folder);
}

// The base's last rewrite on a disk that fills: the reason is said in Portuguese,
// as every other message of the program says it, with the file it was writing.
TEST(DemoGenerator, ADiskThatFillsWhileTheBaseIsSettledIsSaidInPortugueseWithTheFile)
{
    const auto folder = FreshFolder("disco-cheio");
    std::filesystem::create_directories(folder);
    const auto base = folder / "Vazel.mdb";
    CreateEmptyDatabase(base);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(base.string().c_str(), &db), SQLITE_OK);
        const std::string fill = "CREATE TABLE t (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < 4000) INSERT INTO t SELECT randomblob(100) FROM n;";
        ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_GT(std::filesystem::file_size(base), 256u * 1024);
    const auto said = folder / "message.txt";
    const int ended = test::RunUnderFileSizeLimit(64 * 1024, [&] {
        ::setenv("SQLITE_TMPDIR", folder.string().c_str(), 1);
        try {
            SettleDatabase(base);
        } catch (const std::exception& e) {
            std::ofstream(said) << e.what();
            return true;
        }
        return false;
    });
    ASSERT_EQ(ended, 0) << "the rewrite past the limit must fail with a message";
    const std::string message = Read(said);
    EXPECT_EQ(message.rfind("Não foi possível gravar o banco de dados \"" + base.string() + "\": ", 0), 0u) << message;
    const std::string reason = message.substr(std::min(message.size(), message.find("\": ") + 3));
    for (const char* english : {"disk", "error", "full", "database"})
        EXPECT_EQ(reason.find(english), std::string::npos) << message;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace demo::testing
