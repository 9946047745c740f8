#pragma once
// The backend over an ODBC data source through unixODBC. The dialect follows the
// engine behind the source (SQLite or PostgreSQL).
#include <string>

#include "platform/data/connection/DbBackend.h"
#include "platform/data/sql/OneStatement.h"

namespace plat {

class TOdbcBackend : public TDbBackend {
public:
    // Connects without any prompt; EDatabaseError with the driver's messages on failure.
    TOdbcBackend(const std::string& dataSourceName, const std::string& user, const std::string& password);
    ~TOdbcBackend() override;

    const TSqlDialect& Dialect() const override { return *dialect_; }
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
    std::optional<std::string> RowIdColumn() const override { return std::nullopt; }
    std::optional<std::int64_t> LastInsertRowId() override { return std::nullopt; }
    void BeginTransaction() override;
    void Commit() override;
    void Rollback() override;

private:
    class TStatement;
    void EndTransaction(bool commit);
    std::string CatalogName(const std::string& name) const;

    void* env_ = nullptr;
    void* dbc_ = nullptr;
    const TSqlDialect* dialect_ = nullptr;
    // Whose rules say where a statement of a text ends.
    TStatementSyntax syntax_ = TStatementSyntax::Sqlite;
    bool sqlite_ = false;  // the source is a SQLite file
};

}  // namespace plat
