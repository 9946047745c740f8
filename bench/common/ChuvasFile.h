#pragma once
// The SQLite file the data-aware grid's benchmarks read: a table Chuvas of monthly
// totals numbered from 1, written in one statement so that a million records take
// seconds, in a temporary folder of the benchmark's own that goes with the object.
// The text columns' declared types are the caller's, since a plain TEXT reads as
// a memo and a sized one as a string, and each benchmark measures its own kind.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ChuvasFile {
public:
    ChuvasFile(const std::string& name, int records, const std::string& stationType = "TEXT",
               const std::string& noteType = "TEXT")
        : folder_(std::filesystem::temp_directory_path() /
                  ("torvane-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(records)))
    {
        std::filesystem::create_directories(folder_);
        sqlite3* raw = nullptr;
        sqlite3_open(Path().c_str(), &raw);
        const std::string sql = "BEGIN; CREATE TABLE Chuvas (RegistroID INTEGER PRIMARY KEY, Estacao " + stationType +
                                ", Total REAL, Observacao " + noteType + "); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                "ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(records) + ") INSERT INTO Chuvas "
                                "SELECT i, 'P' || (i % 97), i % 500 + 0.5, 'obs ' || i FROM n; COMMIT;";
        sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    ~ChuvasFile()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    ChuvasFile(const ChuvasFile&) = delete;
    ChuvasFile& operator=(const ChuvasFile&) = delete;

    std::string Path() const { return (folder_ / "chuvas.db").string(); }
    // What a connection opens the file with.
    std::string ConnectionString() const { return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + Path(); }

private:
    std::filesystem::path folder_;
};

}  // namespace bench
