// The generator program under a file-size limit it cannot keep to: the write past the
// limit fails and the program says so and ends with its error status, instead of being
// ended by the kernel's signal halfway through a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DemoFolderFixture.h"
#include "tests/platform/rtl/LimitedChild.h"

namespace demo::testing {
namespace {

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DemoGenerator, PastAFileSizeLimitItReportsTheFailureAndLeavesNoTemporaryFile)
{
    const auto folder = FreshFolder("limit");
    std::filesystem::create_directories(folder);
    const auto errors = folder / "errors.txt";
    const auto out = folder / "program";
    const std::string command = "exec " + std::string(TORVANE_DEMO_EXE) + " " + out.string() +
                                " --profile small 2>" + errors.string();
    const int ended = test::RunUnderFileSizeLimit(
        64 * 1024,
        [&] {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            return false;
        },
        test::ChildStart::WithTheSignalsDefault);
    EXPECT_EQ(ended, 1) << "ended by signal " << -ended;
    const std::string message = Read(errors);
    EXPECT_EQ(message.rfind("torvane-demo: ", 0), 0u) << message;
    // The reason, not a failure of the clean-up after it.
    EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace demo::testing
