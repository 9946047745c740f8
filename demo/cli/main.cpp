// torvane-demo OUT [--seed N] [--profile small|full]
// torvane-demo --dsn SOURCE [--seed N] [--profile small|full]
// Writes the demo program folder into OUT, or loads the demo database's tables into
// the ODBC data source SOURCE.
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "demo/DataSourceLoad.h"
#include "demo/ProgramFolder.h"
#include "demo/Profile.h"
#include "platform/rtl/files/FileSizeSignal.h"

namespace {

int Usage()
{
    std::cerr << "usage: torvane-demo OUT [--seed N] [--profile small|full]\n"
                 "       torvane-demo --dsn SOURCE [--seed N] [--profile small|full]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    std::string out;
    std::string dataSource;
    std::uint64_t seed = demo::DefaultSeed;
    std::string profileName = "full";
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if ((arg == "--seed" || arg == "--profile" || arg == "--dsn") && k + 1 < argc) {
            const std::string value = argv[++k];
            if (arg == "--dsn") {
                dataSource = value;
                continue;
            }
            if (arg == "--profile") {
                profileName = value;
                continue;
            }
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size())
                return Usage();
        } else if (out.empty() && !arg.starts_with("--")) {
            out = arg;
        } else {
            return Usage();
        }
    }
    const auto profile = demo::ProfileByName(profileName);
    if (out.empty() == dataSource.empty() || !profile)
        return Usage();
    try {
        if (!dataSource.empty())
            demo::LoadIntoDataSource(dataSource, seed, *profile);
        else
            demo::GenerateProgramFolder(out, seed, *profile);
    } catch (const std::exception& e) {
        std::cerr << "torvane-demo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
