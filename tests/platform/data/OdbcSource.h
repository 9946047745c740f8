#pragma once
// An ODBC data source served by the SQLite ODBC driver over a SQLite file, named in
// an odbc.ini of a temporary folder that the driver manager reads while this object
// lives. Header only, so the tests of every folder can use it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testdb {

class TOdbcSource {
public:
    static constexpr const char* Driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
    static bool DriverInstalled() { return std::filesystem::exists(Driver); }

    // folder: where the two ini files go; name: the source's name; database: the file it serves.
    TOdbcSource(const std::filesystem::path& folder, const std::string& name, const std::filesystem::path& database)
        : folder_(folder)
    {
        std::ofstream(folder / "odbcinst.ini") << "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=" << Driver
                                               << "\n";
        Add(name, database);
        setenv("ODBCSYSINI", folder.c_str(), 1);
        setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
    }
    ~TOdbcSource()
    {
        unsetenv("ODBCSYSINI");
        unsetenv("ODBCINI");
    }
    TOdbcSource(const TOdbcSource&) = delete;
    TOdbcSource& operator=(const TOdbcSource&) = delete;

    // Names one more source.
    void Add(const std::string& name, const std::filesystem::path& database)
    {
        std::ofstream(folder_ / "odbc.ini", std::ios::app) << "[" << name << "]\nDriver=SQLite3\nDatabase="
                                                           << database.string() << "\n";
    }

private:
    std::filesystem::path folder_;
};

}  // namespace testdb
