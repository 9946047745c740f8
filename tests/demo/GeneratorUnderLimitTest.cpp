// The generator program under a file-size limit it cannot keep to: the write past the
// limit fails and the program says so and ends with its error status, instead of being
// ended by the kernel's signal halfway through a file, and takes away what it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DemoFolderFixture.h"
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

}  // namespace
}  // namespace demo::testing
