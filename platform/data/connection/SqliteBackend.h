#pragma once
// The backend over a SQLite database file. Prepared statements are kept per SQL text,
// so a statement run again is not compiled again.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/data/connection/DbBackend.h"
#include "platform/data/sql/RepeatedTexts.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class TSqliteBackend : public TDbBackend {
public:
    // Opens an existing file; EDatabaseError when it is missing or not a database.
    explicit TSqliteBackend(const std::string& fileName);
    ~TSqliteBackend() override;

    const TSqlDialect& Dialect() const override;
    int Execute(const std::string& sql) override;
    TRowSet Query(const std::string& sql) override;
    int ExecuteBound(const std::string& sql, const std::vector<Variant>& values) override;
    TRowSet QueryBound(const std::string& sql, const std::vector<Variant>& values) override;
    int ExecuteBoundBlobs(const std::string& sql, const std::vector<Variant>& values,
                          const std::vector<bool>& blobs) override;
    int ResultColumnCount(const std::string& sql) override;
    std::vector<std::string> TableColumns(const std::string& table) override;
    std::vector<std::string> PrimaryKey(const std::string& table) override;
    bool IsBaseTable(const std::string& table) override;
    bool FillsColumn(const std::string& table, const std::string& column) override;
    std::optional<std::string> RowIdColumn() const override { return std::string("rowid"); }
    std::optional<std::int64_t> LastInsertRowId() override;
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

    sqlite3* Handle() const { return db_; }

private:
    struct TStatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using TStatement = std::unique_ptr<sqlite3_stmt, TStatementDeleter>;

    // A statement ready to run: the cached one for sql, or one the caller owns (a text
    // seen for the first time). Statement is nullptr for an empty text; EDatabaseError
    // for a text of more than one statement.
    struct TPrepared {
        sqlite3_stmt* Statement = nullptr;
        TStatement Owned;
    };
    // values: bound to the placeholders, as many as the text has; a text is one statement.
    TPrepared Prepare(const std::string& sql, const std::vector<Variant>& values = {},
                      const std::vector<bool>* blobs = nullptr);
    // True when text, what follows a statement, holds another one (or does not compile).
    bool HoldsStatement(const char* text) const;
    [[noreturn]] void Fail(const std::string& sql) const;
    // EDatabaseBusy for a refusal of code SQLITE_BUSY, else EDatabaseError.
    [[noreturn]] static void Raise(int code, const std::string& message);
    void Bind(sqlite3_stmt* statement, const std::string& sql, const std::vector<Variant>& values,
              const std::vector<bool>* blobs);
    // (name, pk order) of each column of a table.
    std::vector<std::pair<std::string, int>> TableInfo(const std::string& table);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, TStatement> statements_;
    // A statement is kept only when its text comes again.
    TRepeatedTexts seen_;
};

// Whether SQLite fills a column of a table that a new row leaves out (a default,
// the rowid's alias), asked through any connection to a SQLite database.
bool SqliteFillsColumn(TDbBackend& backend, const std::string& table, const std::string& column);

}  // namespace plat
