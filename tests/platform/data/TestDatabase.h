#pragma once
// A fresh SQLite database file in a temporary folder for each test, reached through
// a TADOConnection with the system's own connection string.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "tests/ScopedTempFolder.h"

namespace testdb {

// A temporary folder of the test's own, removed with what it holds.
class TTempFolder : public testsupport::TScopedTempFolder {
public:
    TTempFolder() : TScopedTempFolder("torvane-data") {}
};

class TTestDatabase {
public:
    // Creates the file (empty, so a new database) and connects to it.
    TTestDatabase();
    // Connects to the database the connection string names instead (a server's, for
    // the tests that run on both); "" means a new file as above.
    explicit TTestDatabase(const std::string& connectionString);
    plat::TADOConnection& Connection() { return *connection_; }
    std::string FileName() const { return (folder_.Path() / "Vazel.mdb").string(); }
    // Runs Access SQL statements one by one.
    void Run(const std::vector<std::string>& statements);
    static std::string ConnectionStringFor(const std::string& fileName);

private:
    TTempFolder folder_;
    std::unique_ptr<plat::TADOConnection> connection_;
};

}  // namespace testdb
