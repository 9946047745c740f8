#pragma once
// An ODBC data source served by the SQLite ODBC driver over a SQLite file, named in
// the ini files of a temporary folder that the driver manager reads while this
// object lives. Header only, so the tests of every folder can use it.
//
// The driver manager looks the ini folders up once per process and keeps them, so
// every test of a process writes into the same folder, "torvane-odbc-<pid>" below the
// temporary folder (the connection dialog's tests use it too), removed when the
// process ends, and rewrites the files. It also
// keeps what it read of a file until the file's time changes, which it reads to the
// second: each rewrite moves the time on by a second of its own, and each test names
// its own source, so no test is served another's database.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/ScopedTempFolder.h"

namespace testdb {

class TOdbcSource {
public:
    static constexpr const char* Driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
    static bool DriverInstalled() { return std::filesystem::exists(Driver); }
    static const std::filesystem::path& Folder()
    {
        static const testsupport::TScopedTempFolder folder(
            testsupport::TScopedTempFolder::Exact{},
            std::filesystem::temp_directory_path() / ("torvane-odbc-" + std::to_string(::getpid())));
        return folder.Path();
    }

    // name: the source's name; database: the file it serves.
    TOdbcSource(const std::string& name, const std::filesystem::path& database)
    {
        // The driver manager unloads the driver and its ini library when it is done with
        // them; kept loaded, what they allocate for good stays attributable, so the
        // sanitizer build's leak suppressions can name them instead of an unknown module.
        static void* const keepDriverLoaded = ::dlopen(Driver, RTLD_NOW | RTLD_NODELETE);
        static void* const keepIniLoaded = ::dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
        (void)keepDriverLoaded;
        (void)keepIniLoaded;
        std::filesystem::create_directories(Folder());
        // A driver name of its own, so no other test's driver entry stands in for it.
        std::ofstream(Folder() / "odbcinst.ini") << "[SQLite3 Torvane]\nDescription=SQLite3 ODBC Driver\nDriver="
                                                 << Driver << "\n";
        std::ofstream(Folder() / "odbc.ini", std::ios::trunc).close();
        Add(name, database);
        Touch(Folder() / "odbcinst.ini");
        setenv("ODBCSYSINI", Folder().c_str(), 1);
        setenv("ODBCINI", (Folder() / "odbc.ini").c_str(), 1);
    }
    ~TOdbcSource()
    {
        unsetenv("ODBCSYSINI");
        unsetenv("ODBCINI");
        std::error_code erro;
        std::filesystem::remove(Folder() / "odbc.ini", erro);
        std::filesystem::remove(Folder() / "odbcinst.ini", erro);
    }
    TOdbcSource(const TOdbcSource&) = delete;
    TOdbcSource& operator=(const TOdbcSource&) = delete;

    // Names one more source.
    void Add(const std::string& name, const std::filesystem::path& database)
    {
        std::ofstream(Folder() / "odbc.ini", std::ios::app) << "[" << name << "]\nDriver=SQLite3 Torvane\nDatabase="
                                                            << database.string() << "\n";
        // The driver manager keeps what it read of the ini files for a while; a write through
        // it (here of a key of a section no source uses) drops what it kept, so a source
        // named after a test that ran a moment ago is read from the files as they are now.
        using WriteProfile = int (*)(const char*, const char*, const char*, const char*);
        static void* const iniLibrary = ::dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
        if (iniLibrary != nullptr)
            if (const auto write = reinterpret_cast<WriteProfile>(::dlsym(iniLibrary, "SQLWritePrivateProfileString")))
                write("Torvane Tests", "Escrito", "1", "odbc.ini");
        Touch(Folder() / "odbc.ini");
    }

private:
    // Gives the file a time no earlier write of this process gave it.
    static void Touch(const std::filesystem::path& file)
    {
        static auto last = std::filesystem::file_time_type::min();
        last = std::max(last + std::chrono::seconds(1), std::filesystem::file_time_type::clock::now());
        std::error_code ignored;
        std::filesystem::last_write_time(file, last, ignored);
    }
};

}  // namespace testdb
