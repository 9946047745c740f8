#include "platform/data/connection/SqliteBackend.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/data/sql/OneStatement.h"
#include "platform/data/connection/SqliteFunctions.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/data/connection/DatabaseBusy.h"
#include "platform/data/connection/SqliteErrors.h"

namespace plat {

namespace {

constexpr std::size_t MaxCachedStatements = 128;

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || c == ';'; });
}

std::string QuoteIdentifier(const std::string& name)
{
    return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\"";
}

// SQLite gives every page cache it opens, the ones of a statement's temporary tables
// included, a first bulk of twenty pages; a calculation's statements open thousands of
// those, and until the allocator raises its trim threshold it hands each bulk back to the
// system and faults it in anew: a third of a month-by-month calculation's time, spent in
// the kernel. Pages are taken one at a time instead. This must precede SQLite's
// initialization; when something initialized it already, the bulk stays.
void ConfigureSqliteOnce()
{
    static const bool configured = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    (void)configured;
}

}  // namespace

void TSqliteBackend::TStatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

TSqliteBackend::TSqliteBackend(const std::string& fileName)
{
    // The system names its database files; a missing one is an error, never a new empty database.
    if (fileName.empty() || !FileExists(fileName))
        throw EDatabaseError("Não foi possível abrir o banco de dados \"" + fileName + "\": o arquivo não existe.");
    ConfigureSqliteOnce();
    if (sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = SqliteErrorText(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError("Não foi possível abrir o banco de dados \"" + fileName + "\": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // The system's SQLite may be built to overwrite every freed page, which writes and
    // journals each page of a dropped table: the engine drops and makes its working tables
    // anew on every pass, and those drops took a third of a calculation. FAST still clears
    // deleted rows from the pages that are written anyway.
    sqlite3_exec(db_, "PRAGMA secure_delete = FAST", nullptr, nullptr, nullptr);
    RegisterAccessFunctions(db_);
    // Reading the schema tells a file that is not a database at once, not at the first query.
    try {
        Query("SELECT count(*) FROM sqlite_master");
    } catch (const EDatabaseError&) {
        // The reason alone: the statement that found it is the system's own business.
        const std::string reason = SqliteErrorText(db_);
        statements_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDatabaseError("Não foi possível abrir o banco de dados \"" + fileName + "\": " + reason);
    }
}

TSqliteBackend::~TSqliteBackend()
{
    statements_.clear();
    sqlite3_close(db_);
}

const TSqlDialect& TSqliteBackend::Dialect() const
{
    return SqliteDialect();
}

void TSqliteBackend::Fail(const std::string& sql) const
{
    Raise(sqlite3_errcode(db_), SqliteErrorText(db_) + (sql.empty() ? "" : " [" + sql + "]"));
}

void TSqliteBackend::Raise(int code, const std::string& message)
{
    // A write refused because another connection holds the file is told apart: inside a
    // transaction that already read, SQLite refuses it at once rather than wait (the
    // two would wait for each other), and only the whole transaction run again can wait.
    if ((code & 0xff) == SQLITE_BUSY)
        throw EDatabaseBusy(message);
    throw EDatabaseError(message);
}

void TSqliteBackend::Bind(sqlite3_stmt* statement, const std::string& sql, const std::vector<Variant>& values,
                          const std::vector<bool>* blobs)
{
    sqlite3_clear_bindings(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    // Nothing else gives a ":name" or "?" a value; run as it stands, each would be Null
    // and the statement would quietly find or change nothing.
    if (count != static_cast<int>(values.size())) {
        const char* name = count > 0 ? sqlite3_bind_parameter_name(statement, 1) : nullptr;
        throw EDatabaseError(values.empty() ? "Parâmetro sem valor na SQL: " + std::string(name != nullptr ? name : "?") +
                                                  " [" + sql + "]"
                                            : "A SQL tem " + std::to_string(count) + " parâmetros e recebeu " +
                                                  std::to_string(values.size()) + " valores [" + sql + "]");
    }
    for (int i = 1; i <= count; ++i) {
        const Variant& value = values[static_cast<std::size_t>(i - 1)];
        int rc = SQLITE_OK;
        switch (value.Type()) {
        case TVarType::varEmpty:
        case TVarType::varNull:
            rc = sqlite3_bind_null(statement, i);
            break;
        case TVarType::varSingle:
        case TVarType::varDouble:
        case TVarType::varCurrency:
            rc = sqlite3_bind_double(statement, i, value.AsDouble());
            break;
        case TVarType::varDate: {
            const std::string iso = DateToIso(value.AsDateTime());
            rc = sqlite3_bind_text(statement, i, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case TVarType::varString: {
            const std::string text = value.AsString();
            const bool blob = blobs != nullptr && static_cast<std::size_t>(i - 1) < blobs->size() &&
                              (*blobs)[static_cast<std::size_t>(i - 1)];
            rc = blob ? sqlite3_bind_blob(statement, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT)
                      : sqlite3_bind_text(statement, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case TVarType::varBoolean:
            rc = sqlite3_bind_int(statement, i, value.AsBoolean() ? 1 : 0);
            break;
        default:
            rc = sqlite3_bind_int64(statement, i, static_cast<sqlite3_int64>(value.AsInt64()));
            break;
        }
        if (rc != SQLITE_OK)
            Fail(sql);
    }
}

bool TSqliteBackend::HoldsStatement(const char* text) const
{
    // Only blanks, comments and semicolons compile to no statement at all.
    while (*text != '\0') {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        const int rc = sqlite3_prepare_v2(db_, text, -1, &raw, &next);
        const TStatement statement(raw);
        if (rc != SQLITE_OK || raw != nullptr || next == nullptr || next == text)
            return true;
        text = next;
    }
    return false;
}

TSqliteBackend::TPrepared TSqliteBackend::Prepare(const std::string& sql, const std::vector<Variant>& values,
                                                  const std::vector<bool>* blobs)
{
    TPrepared prepared;
    if (const auto it = statements_.find(sql); it != statements_.end()) {
        sqlite3_reset(it->second.get());
        Bind(it->second.get(), sql, values, blobs);
        prepared.Statement = it->second.get();
        return prepared;
    }
    const bool keep = seen_.CameBefore(sql);
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0, &raw,
                           &rest) != SQLITE_OK)
        Fail(sql);
    TStatement statement(raw);
    // One text is one statement: a second one after a ";" is refused, never run or dropped,
    // so a value pasted into the text cannot add a statement of its own.
    if (rest != nullptr && !IsBlank(rest) && HoldsStatement(rest))
        RefuseSecondStatement(sql);
    if (raw != nullptr)
        Bind(raw, sql, values, blobs);
    prepared.Statement = raw;
    if (raw == nullptr || !keep) {
        prepared.Owned = std::move(statement);
        return prepared;
    }
    if (statements_.size() >= MaxCachedStatements)
        statements_.clear();
    statements_.emplace(sql, std::move(statement));
    return prepared;
}

int TSqliteBackend::Execute(const std::string& sql) { return ExecuteBound(sql, {}); }

int TSqliteBackend::ExecuteBound(const std::string& sql, const std::vector<Variant>& values)
{
    return ExecuteBoundBlobs(sql, values, {});
}

int TSqliteBackend::ExecuteBoundBlobs(const std::string& sql, const std::vector<Variant>& values,
                                      const std::vector<bool>& blobs)
{
    const TPrepared prepared = Prepare(sql, values, &blobs);
    sqlite3_stmt* statement = prepared.Statement;
    if (statement == nullptr)
        return 0;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(db_);
        const std::string message = SqliteErrorText(db_) + " [" + sql + "]";
        sqlite3_reset(statement);
        Raise(code, message);
    }
    const int changed = sqlite3_changes(db_);
    sqlite3_reset(statement);
    return changed;
}

TRowSet TSqliteBackend::Query(const std::string& sql) { return QueryBound(sql, {}); }

TRowSet TSqliteBackend::QueryBound(const std::string& sql, const std::vector<Variant>& values)
{
    const TPrepared prepared = Prepare(sql, values);
    sqlite3_stmt* statement = prepared.Statement;
    TRowSet rows;
    if (statement == nullptr)
        return rows;
    // The columns are read after the first step: a kept statement whose table or view
    // was redefined since is compiled again by that step, and only then shows the
    // columns it has now.
    int rc = sqlite3_step(statement);
    const int count = sqlite3_column_count(statement);
    for (int c = 0; c < count; ++c) {
        TColumnInfo column;
        column.Name = sqlite3_column_name(statement, c);
        const char* declared = sqlite3_column_decltype(statement, c);
        column.DeclaredType = declared != nullptr ? declared : "";
        rows.Columns.push_back(std::move(column));
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
        std::vector<Variant> row;
        row.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB:
                row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                             static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                break;
            default:
                row.push_back(Variant::Null());
                break;
            }
        }
        rows.Rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(db_);
        const std::string message = SqliteErrorText(db_) + " [" + sql + "]";
        sqlite3_reset(statement);
        Raise(code, message);
    }
    sqlite3_reset(statement);
    TypeRowSet(rows);
    return rows;
}

int TSqliteBackend::ResultColumnCount(const std::string& sql)
{
    // Compiled afresh, never taken from the kept statements: a kept one may describe a
    // table or view as it was before being redefined.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        Fail(sql);
    const TStatement statement(raw);
    return raw == nullptr ? 0 : sqlite3_column_count(raw);
}

std::vector<std::pair<std::string, int>> TSqliteBackend::TableInfo(const std::string& table)
{
    const TRowSet rows = Query("PRAGMA table_info(" + QuoteIdentifier(table) + ")");
    std::vector<std::pair<std::string, int>> columns;
    for (const auto& row : rows.Rows)
        columns.emplace_back(row[1].AsString(), static_cast<int>(row[5].AsInt64()));
    return columns;
}

std::vector<std::string> TSqliteBackend::TableColumns(const std::string& table)
{
    std::vector<std::string> names;
    for (const auto& [name, pk] : TableInfo(table))
        names.push_back(name);
    return names;
}

std::vector<std::string> TSqliteBackend::PrimaryKey(const std::string& table)
{
    if (!IsBaseTable(table))
        return {};
    auto columns = TableInfo(table);
    std::erase_if(columns, [](const auto& column) { return column.second == 0; });
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> names;
    for (const auto& column : columns)
        names.push_back(column.first);
    return names;
}

bool TSqliteBackend::IsBaseTable(const std::string& table)
{
    const TRowSet rows = Query("SELECT type FROM sqlite_master WHERE name = " + SqlQuote(table) + " COLLATE NOCASE");
    return !rows.Rows.empty() && rows.Rows[0][0].AsString() == "table";
}

// SQLite gives a value of its own to a column with a default, and to the rowid's
// alias: a table's one key column declared exactly INTEGER, with no index of its
// own for the key (a key declared INT or BIGINT, DESC, or of a table WITHOUT ROWID
// keeps one, and holds NULL when left out).
bool SqliteFillsColumn(TDbBackend& backend, const std::string& table, const std::string& column)
{
    const TRowSet columns = backend.Query("PRAGMA table_info(" + QuoteIdentifier(table) + ")");
    int keyColumns = 0;
    for (const auto& row : columns.Rows)
        keyColumns += row[5].AsInt64() > 0 ? 1 : 0;
    for (const auto& row : columns.Rows) {
        if (!SameText(row[1].AsString(), column))
            continue;
        if (!row[4].IsNull())
            return true;
        if (row[5].AsInt64() == 0 || keyColumns != 1 || !SameText(Trim(row[2].AsString()), "INTEGER"))
            return false;
        for (const auto& index : backend.Query("PRAGMA index_list(" + QuoteIdentifier(table) + ")").Rows)
            if (index.size() > 3 && index[3].AsString() == "pk")
                return false;
        return true;
    }
    return false;
}

bool TSqliteBackend::FillsColumn(const std::string& table, const std::string& column)
{
    return SqliteFillsColumn(*this, table, column);
}

std::optional<std::int64_t> TSqliteBackend::LastInsertRowId()
{
    return static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_));
}

void TSqliteBackend::BeginTransaction()
{
    Execute("BEGIN");
}

void TSqliteBackend::Commit()
{
    Execute("COMMIT");
}

void TSqliteBackend::Rollback()
{
    // After a full disk or a file-size limit SQLite may have rolled the transaction back
    // itself: nothing is left to undo, and the error that did it is the one to report.
    if (sqlite3_get_autocommit(db_) != 0)
        return;
    Execute("ROLLBACK");
}

}  // namespace plat
