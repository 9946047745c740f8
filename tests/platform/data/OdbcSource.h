#pragma once
// An ODBC data source served by the SQLite ODBC driver over a SQLite file, named in
// the ini files of a temporary folder that the driver manager reads while this
// object lives. Header only, so the tests of every folder can use it.
//
// The driver manager looks the ini folders up once per process and keeps them, so
// every test of a process writes into the same folder, "torvane-odbc-<pid>" below the
// temporary folder (the connection dialog's tests use it too), and rewrites the files.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testdb {

class TOdbcSource {
public:
    static constexpr const char* Driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
    static bool DriverInstalled() { return std::filesystem::exists(Driver); }
    static std::filesystem::path Folder()
    {
        return std::filesystem::temp_directory_path() / ("torvane-odbc-" + std::to_string(::getpid()));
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
    }
};

}  // namespace testdb
