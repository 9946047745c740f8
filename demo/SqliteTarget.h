#pragma once
// Writes through the SQLite library itself, with SQLite's declared types and
// ISO date text, for a database built without the program's own database layer.
#include <filesystem>
#include <memory>

#include "demo/SqlTarget.h"

struct sqlite3;

namespace demo {

class SqliteTarget : public SqlTarget {
public:
    explicit SqliteTarget(const std::filesystem::path& file);
    ~SqliteTarget() override;

    std::string CreateTable(const TableSchema& table) const override;
    void Execute(const std::string& sql) override;
    void BeginTransaction() override;
    void Commit() override;
    std::string TextLiteral(const std::string& text) const override;
    std::string DateLiteral(CalendarDate date) const override;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace demo
