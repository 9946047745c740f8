// The program from its first instruction: it ignores the signal a file-size limit
// sends, so a save past the limit fails with an error the program reports instead of
// ending it with its temporary file left behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The signals the process ignores, as /proc tells them; empty when it has ended.
std::string IgnoredSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigIgn:", 0) == 0)
            return line.substr(7);
    return "";
}

bool Ignores(const std::string& mask, int signal)
{
    return !mask.empty() && ((std::stoull(mask, nullptr, 16) >> (signal - 1)) & 1) != 0;
}

TEST(TorvaneStartUp, TheProgramIgnoresTheFileSizeSignalFromTheStart)
{
    // A copy alone in a folder of its own: beside it there is no database, so the program
    // stops at its first message and touches nothing of the build's program folder.
    const auto folder = std::filesystem::temp_directory_path() / ("torvane-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto program = folder / "torvane";
    std::filesystem::copy_file(TORVANE_EXE, program);
    ASSERT_FALSE(Ignores(IgnoredSignals(::getpid()), SIGXFSZ)) << "the test itself must not ignore it";

    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execl(program.c_str(), "torvane", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    std::string mask;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        mask = IgnoredSignals(child);
        if (Ignores(mask, SIGXFSZ) || mask.empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(Ignores(mask, SIGXFSZ)) << "SigIgn: " << mask;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
