#pragma once
// What a connection needs of a database engine. One implementation over SQLite
// (files of the provider Microsoft.Jet.OLEDB.4.0) and one over unixODBC (MSDASQL).
// Statements handed to a backend are already in its own dialect.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/dataset/RowSet.h"

namespace plat {

struct TSqlDialect;

class TDbBackend {
public:
    virtual ~TDbBackend() = default;

    virtual const TSqlDialect& Dialect() const = 0;
    // Runs a statement that returns no rows; answers the rows it changed.
    virtual int Execute(const std::string& sql) = 0;
    // Runs a statement and keeps all its rows.
    virtual TRowSet Query(const std::string& sql) = 0;
    // The same two with values bound to the "?" placeholders of one statement, in
    // order; EDatabaseError when the count of values differs from the placeholders.
    virtual int ExecuteBound(const std::string& sql, const std::vector<Variant>& values) = 0;
    virtual TRowSet QueryBound(const std::string& sql, const std::vector<Variant>& values) = 0;
    // ExecuteBound with the values marked in blobs bound as bytes (a picture holds
    // zero bytes, which text would end at), never as text. A backend that keeps
    // no such distinction binds them as ExecuteBound does.
    virtual int ExecuteBoundBlobs(const std::string& sql, const std::vector<Variant>& values,
                                  const std::vector<bool>& /*blobs*/)
    {
        return ExecuteBound(sql, values);
    }
    // Number of result columns of a SELECT, without running it.
    virtual int ResultColumnCount(const std::string& sql) = 0;
    // Column names of a table in their order (empty when there is no such table).
    virtual std::vector<std::string> TableColumns(const std::string& table) = 0;
    // Primary-key column names of a base table (empty for none or for a view).
    virtual std::vector<std::string> PrimaryKey(const std::string& table) = 0;
    // True for a base table (false for a view or an unknown name).
    virtual bool IsBaseTable(const std::string& table) = 0;
    // True when the database gives the column of a base table a value of its own
    // in a row inserted without one (a default, an identity, an auto-increment,
    // SQLite's rowid under its alias); false when the row would keep it empty.
    virtual bool FillsColumn(const std::string& table, const std::string& column) = 0;
    // The hidden row identity a select may add ("rowid" for SQLite), none when the engine has none.
    virtual std::optional<std::string> RowIdColumn() const = 0;
    // The row id given to the last inserted row, when the engine has row ids.
    virtual std::optional<std::int64_t> LastInsertRowId() = 0;

    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

}  // namespace plat
