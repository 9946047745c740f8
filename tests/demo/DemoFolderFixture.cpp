#include "DemoFolderFixture.h"

#include <gtest/gtest.h>

#include "demo/ProgramFolder.h"
#include "tests/ScopedTempFolder.h"

namespace demo::testing {

// Every folder of the process lies in one folder of its own, removed when the
// process ends, so a test that fails half-way leaves nothing behind either.
std::filesystem::path FreshFolder(const std::string& name)
{
    static const testsupport::TScopedTempFolder parent("torvane-demo-test");
    const auto folder = parent.Path() / name;
    std::filesystem::remove_all(folder);
    return folder;
}

const Profile& SmallProfile()
{
    static const Profile profile = *ProfileByName("small");
    return profile;
}

const std::filesystem::path& SmallFolder()
{
    static const std::filesystem::path folder = [] {
        auto f = FreshFolder("small");
        GenerateProgramFolder(f, DefaultSeed, SmallProfile());
        return f;
    }();
    return folder;
}

Db::Db(const std::filesystem::path& file) : db_(nullptr, sqlite3_close)
{
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot open " << file;
    db_.reset(raw);
}

std::vector<std::vector<std::string>> Db::Rows(const std::string& sql) const
{
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db_.get()) << " in " << sql;
        return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const auto* text = sqlite3_column_text(stmt, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

long long Db::Count(const std::string& sql) const
{
    const auto rows = Rows(sql);
    return rows.empty() ? -1 : std::stoll(rows.front().front());
}

}  // namespace demo::testing
