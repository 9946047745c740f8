#include "ServerTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "demo/DataSourceLoad.h"
#include "demo/Profile.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/variant/Variant.h"

namespace pgtest {

std::string PrepareServer()
{
    const char* const folder = TORVANE_PG_FOLDER;
    const std::filesystem::path root(folder);
    if (std::filesystem::exists(root / "unavailable"))
        return ReadFile((root / "unavailable").string());
    if (!std::filesystem::exists(root / "odbc.ini"))
        throw std::runtime_error(std::string("no server in ") + folder +
                                 ": the server tests run through ctest, whose fixture starts it");
    // The private configuration, for this process and the programs it runs.
    ::setenv("ODBCSYSINI", folder, 1);
    ::setenv("ODBCINI", (root / "odbc.ini").c_str(), 1);

    plat::TADOConnection connection(nullptr);
    connection.SetConnectionString(ConnectionString());
    connection.Open();
    // A test may have changed how new sessions read texts; each test starts from the default.
    connection.Execute("ALTER DATABASE torvane RESET standard_conforming_strings");
    connection.Execute("DROP SCHEMA public CASCADE");
    connection.Execute("CREATE SCHEMA public");
    return std::string();
}

std::string PrepareDemoServer()
{
    std::string skip = PrepareServer();
    if (skip.empty())
        demo::LoadIntoDataSource(DataSource, demo::DefaultSeed, *demo::ProfileByName("small"));
    return skip;
}

void ServerTest::SetUp()
{
    const std::string skip = PrepareServer();
    if (!skip.empty())
        GTEST_SKIP() << skip;
}

std::string ConnectionString()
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

std::string Registros(const plat::TDataSet& dados)
{
    std::ostringstream texto;
    for (int i = 0; i < dados.FieldCount(); ++i)
        texto << dados.Fields(i)->FieldName() << ":" << static_cast<int>(dados.Fields(i)->DataType()) << " ";
    texto << "\n";
    for (int r = 0; r < dados.RecordCount(); ++r) {
        for (int i = 0; i < dados.FieldCount(); ++i)
            texto << plat::VarToStr(dados.ValueAt(r, i)) << "|";
        texto << "\n";
    }
    return texto.str();
}

}  // namespace pgtest
