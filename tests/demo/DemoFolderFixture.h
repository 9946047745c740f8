#pragma once
// A small demo program folder generated once for the tests that read it.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "demo/Profile.h"

namespace demo::testing {

// A path below the process's own temporary folder that does not exist yet.
std::filesystem::path FreshFolder(const std::string& name);

// The folder of the small profile with the default seed, generated on first use.
const std::filesystem::path& SmallFolder();
const Profile& SmallProfile();

// Read access to a generated database through SQLite itself.
class Db {
public:
    explicit Db(const std::filesystem::path& file);
    // Every row of the query, each column as text ("" for NULL, which IsNull tells).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
    long long Count(const std::string& sql) const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace demo::testing
