#pragma once
// The throwaway server the CTest fixture started: its data source "torvane", emptied
// before each test. A test skips, saying why, only when the server is not installed;
// run outside ctest (no fixture) it fails.
#include <gtest/gtest.h>

#include <string>

namespace plat {
class TDataSet;
}

namespace pgtest {

inline constexpr const char* DataSource = "torvane";

// Readies the server for a test and empties its database: "" then, else why the test
// must skip. Throws when the fixture did not run, so such a test fails.
std::string PrepareServer();

// PrepareServer, then the rows the demo folder's "Vazel.mdb" holds (the same seed and
// the "small" profile) loaded into the database.
std::string PrepareDemoServer();

// "Provider=MSDASQL;Data Source=torvane".
std::string ConnectionString();

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// Runs a command line through the shell; its exit status, standard output and error.
struct Output {
    int Status = -1;
    std::string Text;
    std::string Errors;
};
Output RunCommand(const std::string& commandLine);

std::string ReadFile(const std::string& path);

// Every value of every row of a dataset, after its fields' names and kinds, without
// moving it (a move of the main window's station list empties the candidates).
std::string Registros(const plat::TDataSet& dados);

}  // namespace pgtest
