#include "ServerTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/ADOConnection.h"

namespace pgtest {

void ServerTest::SetUp()
{
    const char* folder = std::getenv("TORVANE_PG_FOLDER");
    ASSERT_TRUE(folder != nullptr && *folder != '\0')
        << "the server tests need the cluster the ctest fixture starts: run them through ctest";
    const std::filesystem::path root(folder);
    if (std::filesystem::exists(root / "unavailable"))
        GTEST_SKIP() << ReadFile((root / "unavailable").string());
    ASSERT_TRUE(std::filesystem::exists(root / "odbc.ini")) << "the server fixture did not start: see " << folder;
    // The private configuration, for this process and the programs it runs.
    ::setenv("ODBCSYSINI", folder, 1);
    ::setenv("ODBCINI", (root / "odbc.ini").c_str(), 1);

    plat::TADOConnection connection(nullptr);
    connection.SetConnectionString(ConnectionString());
    connection.Open();
    connection.Execute("DROP SCHEMA public CASCADE");
    connection.Execute("CREATE SCHEMA public");
}

std::string ServerTest::ConnectionString()
{
    return std::string("Provider=MSDASQL;Data Source=") + DataSource;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Output RunCommand(const std::string& commandLine)
{
    static int count = 0;
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("torvane-pgtest-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    const std::string out = base.string() + ".out";
    const std::string err = base.string() + ".err";
    const int status = std::system((commandLine + " >" + out + " 2>" + err).c_str());
    Output result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace pgtest
