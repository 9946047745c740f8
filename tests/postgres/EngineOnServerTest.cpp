// The engine driver on the demo data loaded into PostgreSQL prints exactly what it
// prints on the demo database file, and names with quotes reach the server and come
// back unchanged.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServerTest.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/sql/SqlLiterals.h"

namespace pgtest {
namespace {

// A copy of a database file for one run of the driver, which writes its tables into it.
class FileCopy {
public:
    explicit FileCopy(const std::filesystem::path& source)
    {
        static int count = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("torvane-pgengine-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(source, folder_ / "base.mdb");
    }
    ~FileCopy()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::string Path() const { return (folder_ / "base.mdb").string(); }

private:
    std::filesystem::path folder_;
};

// The driver on the file and on the server with the same arguments: same status, same
// output, same messages.
void ExpectSameRun(const std::filesystem::path& file, const std::string& arguments)
{
    const FileCopy copy(file);
    const Output onFile = RunCommand(std::string(TORVANE_ENGINE_EXE) + " " + arguments + " --db " + copy.Path());
    const Output onServer = RunCommand(std::string(TORVANE_ENGINE_EXE) + " " + arguments + " --dsn " + DataSource);
    // Every run compared ends with tables to print.
    EXPECT_EQ(onFile.Status, 0) << arguments << "\n" << onFile.Errors;
    EXPECT_NE(onFile.Text.find("\n0"), std::string::npos) << arguments;
    EXPECT_EQ(onServer.Status, onFile.Status) << arguments << "\n" << onServer.Errors;
    EXPECT_EQ(onServer.Errors, onFile.Errors) << arguments;
    EXPECT_EQ(onServer.Text, onFile.Text) << arguments;
}

std::string Calculate(int level, const std::string& station, const std::string& supports, int type)
{
    return "calculate --level " + std::to_string(level) + " --station " + station + " --supports " + supports +
           " --tested 1,1,0 --from 1971-01-01 --to 2000-12-01 --type " + std::to_string(type) +
           " --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10";
}

std::string Correlate(int level, const std::string& station, const std::string& candidates)
{
    return "correlate --level " + std::to_string(level) + " --station " + station + " --candidates " + candidates +
           " --from 1971-01-01 --to 2000-12-01 --type 0 --lat -19.6 --lon -49.2";
}

using EngineOnServer = ServerTest;

TEST_F(EngineOnServer, TheDriverPrintsOnTheServerWhatItPrintsOnTheDemoFile)
{
    // The build writes the demo folder with the default seed and the full profile.
    const Output load = RunCommand(std::string(TORVANE_DEMO_EXE) + " --dsn " + DataSource + " --profile full");
    ASSERT_EQ(load.Status, 0) << load.Errors;
    const std::filesystem::path file = std::filesystem::path(TORVANE_BIN_DIR) / "Vazel.mdb";
    ASSERT_TRUE(std::filesystem::exists(file));

    // Level 1 on a gauge with measured data only; level 2 on one with consisted years.
    for (const int type : {0, 1, 2}) {
        ExpectSameRun(file, Calculate(1, "194902", "194903,194904,194901", type));
        ExpectSameRun(file, Calculate(2, "204905", "204801,204906,194804", type));
    }
    ExpectSameRun(file, Correlate(1, "194902", "194903,194904,194901,204902,204905,194806,214902"));
    ExpectSameRun(file, Correlate(2, "204905", "204801,204906,194804,204902"));
    // Rows added after the load are numbered after the loaded ones.
    plat::TADOConnection connection(nullptr);
    connection.SetConnectionString(ConnectionString());
    connection.Open();
    connection.Execute("INSERT INTO Entidade (Codigo, Sigla) VALUES (999, 'NOVA')");
    const plat::TRowSet ids =
        connection.Query("SELECT Max(RegistroID) as Ultimo, Count(*) as N, Count(Distinct RegistroID) as Ids FROM Entidade");
    ASSERT_EQ(ids.Rows.size(), 1u);
    EXPECT_EQ(ids.Rows[0][0].AsInt64(), ids.Rows[0][1].AsInt64());
    EXPECT_EQ(ids.Rows[0][1].AsInt64(), ids.Rows[0][2].AsInt64());
    // A second load finds the tables there and changes nothing.
    const Output again = RunCommand(std::string(TORVANE_DEMO_EXE) + " --dsn " + DataSource + " --profile full");
    EXPECT_EQ(again.Status, 1);
    EXPECT_NE(again.Errors.find("torvane-demo: "), std::string::npos);
}

TEST_F(EngineOnServer, QuotesInAStationNameAndAnAcronymComeBackUnchanged)
{
    // The same small network on a file and on the server.
    const std::string script = ReadFile(std::string(TORVANE_SOURCE_DIR) + "/tests/tools/engine-driver/fixtures/exemplo.sql");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvane-pgquotes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "exemplo.mdb";
    std::ofstream(file).close();
    const std::string name = "Pau d'Alho \"Velho\" \\ {fn x} ?";
    const std::string acronym = "D'ÁGUA'; --";
    for (const std::string& connectionString :
         {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.string(), ConnectionString()}) {
        plat::TADOConnection connection(nullptr);
        connection.SetConnectionString(connectionString);
        connection.Open();
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.rfind("--", 0) != 0)
                connection.Execute(line.substr(0, line.find_last_of(';')));
        connection.Execute("UPDATE Estacao SET Nome = " + plat::SqlQuote(name) + " WHERE Codigo = 200");
        connection.Execute("UPDATE Entidade SET Sigla = " + plat::SqlQuote(acronym));
    }
    const std::string arguments = "correlate --level 1 --station 100 --candidates 300,200 --from 1990-01-01"
                                  " --to 1990-10-01 --type 0 --lat -20 --lon -45";
    const Output onServer = RunCommand(std::string(TORVANE_ENGINE_EXE) + " " + arguments + " --dsn " + DataSource);
    EXPECT_EQ(onServer.Status, 0) << onServer.Errors;
    EXPECT_NE(onServer.Text.find("0200,\"Pau d'Alho \"\"Velho\"\" \\ {fn x} ?\","), std::string::npos) << onServer.Text;
    EXPECT_NE(onServer.Text.find(",D'ÁGUA'; --,"), std::string::npos) << onServer.Text;
    ExpectSameRun(file, arguments);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pgtest
