// The keyset of a SQLite cursor. The keyset table holds only (place, rid): a new
// table counts the records and holds none yet; the keyset is filled by
// INSERT ... SELECT rowid in the cursor's order, LIMIT and OFFSET, as far as records
// are asked for, each step at least doubling it, a pass the database makes in C.
// Until the dataset writes through the keyset, its rows take the places SQLite
// hands a table's new rows, one after the other: the database's appending path,
// where a place given by the statement has each row searched for in the keyset
// table and took the fill twice as long. From the keyset filled anew after the
// dataset's first write on, an SQL function of the keyset's hands the rows their
// places, a run spaced Spacing apart, so that written rows find room between their
// neighbours. A window of records is one join of a range of places with the table
// by rowid. The rowid index of the keyset, needed only to find a row by its id, is made
// the first time one is asked for (the rest of the keyset filled first).
//
// The dataset's own write is taken without a re-read when nobody else wrote since
// the keyset last matched the file: the keyset's data_version must be the one it
// filled or took the last write with, and the writer's (which moves only for
// commits of other connections) must read the same before and after the write. The
// written row leaves its place, and when the table holds it and the filter and range
// keep it, it takes a place halfway between the record before the first row that
// follows it in the cursor's order and that row; past the places held it is only
// counted, and is filled in its turn. A row the dataset writes between neighbours
// next to each other fills the keyset anew, spaced from then on.

#include "platform/data/cursor/SqliteKeyset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "platform/data/dataset/FilterExpression.h"
#include "platform/data/cursor/CursorFieldKinds.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/data/connection/SqliteErrors.h"

namespace plat {

namespace {

// Room for some twenty writes between two neighbours before the keyset is filled anew.
constexpr std::int64_t Spacing = std::int64_t{1} << 24;

std::string Quote(const std::string& name)
{
    return "\"" + StringReplaceAll(name, "\"", "\"\"") + "\"";
}

void Bind(sqlite3_stmt* statement, int index, const Variant& value)
{
    switch (value.Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
        sqlite3_bind_null(statement, index);
        break;
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varBoolean:
        sqlite3_bind_int64(statement, index, value.Type() == TVarType::varBoolean ? (value.AsBoolean() ? 1 : 0)
                                                                                    : value.AsInt64());
        break;
    case TVarType::varDouble:
    case TVarType::varCurrency:
        sqlite3_bind_double(statement, index, value.AsDouble());
        break;
    case TVarType::varDate:
        sqlite3_bind_text(statement, index, DateToIso(value.AsDateTime()).c_str(), -1, SQLITE_TRANSIENT);
        break;
    default: {
        const std::string text = value.AsString();
        sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Resets a kept statement when its use ends, however it ends.
class TStatementUse {
public:
    explicit TStatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~TStatementUse()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    TStatementUse(const TStatementUse&) = delete;
    TStatementUse& operator=(const TStatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

struct TColumn {
    std::string Name;
    std::string Declared;
    int PrimaryKeyOrder = 0;
};

// keyset_place(): the next place of a fill's run.
void NextPlace(sqlite3_context* context, int, sqlite3_value**)
{
    auto* next = static_cast<std::int64_t*>(sqlite3_user_data(context));
    sqlite3_result_int64(context, *next);
    *next += Spacing;
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

TSqliteKeyset::TSqliteKeyset(const std::string& fileName, const TCursorSource& source)
{
    if (sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string message = SqliteErrorText(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EDBEngineError("Não foi possível abrir o banco de dados \"" + fileName + "\": " + message);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        if (sqlite3_create_function_v2(db_, "keyset_place", 0, SQLITE_UTF8, &nextPlace_, NextPlace, nullptr, nullptr,
                                       nullptr) != SQLITE_OK)
            Fail("keyset_place");
        table_ = Quote(source.Table);
        // Only a table of rows with row ids and a primary key gives a cursor: its
        // bookmarks must name a record again after the keyset is filled anew.
        sqlite3_stmt* entry = Statement("SELECT type, sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
        std::string tableSql;
        {
            TStatementUse use(entry);
            sqlite3_bind_text(entry, 1, source.Table.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(entry) != SQLITE_ROW)
                throw EDBEngineError("A tabela \"" + source.Table + "\" não existe.");
            const char* type = reinterpret_cast<const char*>(sqlite3_column_text(entry, 0));
            if (type == nullptr || std::strcmp(type, "table") != 0)
                throw EDBEngineError("\"" + source.Table + "\" não é uma tabela: uma consulta sem chave não dá cursor.");
            if (const unsigned char* sql = sqlite3_column_text(entry, 1))
                tableSql = UpperCase(reinterpret_cast<const char*>(sql));
        }
        std::vector<TColumn> columns;
        {
            sqlite3_stmt* info = nullptr;
            if (sqlite3_prepare_v2(db_, ("PRAGMA table_info(" + table_ + ")").c_str(), -1, &info, nullptr) != SQLITE_OK)
                Fail("table_info");
            while (sqlite3_step(info) == SQLITE_ROW) {
                TColumn c;
                c.Name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
                if (const unsigned char* declared = sqlite3_column_text(info, 2))
                    c.Declared = reinterpret_cast<const char*>(declared);
                c.PrimaryKeyOrder = sqlite3_column_int(info, 5);
                columns.push_back(std::move(c));
            }
            sqlite3_finalize(info);
        }
        std::vector<std::string> primaryKey;
        for (int order = 1;; ++order) {
            bool found = false;
            for (const TColumn& c : columns)
                if (c.PrimaryKeyOrder == order) {
                    primaryKey.push_back(c.Name);
                    found = true;
                }
            if (!found)
                break;
        }
        if (primaryKey.empty() || tableSql.find("WITHOUT ROWID") != std::string::npos)
            throw EDBEngineError("A tabela \"" + source.Table +
                                 "\" não tem chave primária: seus registros não têm marcadores para um cursor.");

        // Fields, texts without a declared length measured over the table.
        std::vector<TCursorFieldDesc> fields;
        std::vector<std::size_t> measured;
        for (const TColumn& c : columns) {
            const bool autoIncrement = c.PrimaryKeyOrder == 1 && primaryKey.size() == 1 &&
                                       UpperCase(c.Declared) == "INTEGER" &&
                                       tableSql.find("AUTOINCREMENT") != std::string::npos;
            const TCursorFieldKind kind = CursorFieldKind(c.Declared, autoIncrement);
            TCursorFieldDesc f;
            f.Name = c.Name;
            f.Kind = kind.Kind;
            f.Size = kind.Size;
            f.Precision = kind.Precision;
            if (f.Kind == TFieldType::ftString && f.Size == 0)
                measured.push_back(fields.size());
            fields.push_back(f);
            columns_ += (columns_.empty() ? "t." : ", t.") + Quote(c.Name);
        }
        if (!measured.empty()) {
            std::string sql = "SELECT ";
            for (std::size_t i = 0; i < measured.size(); ++i)
                sql += (i > 0 ? ", " : "") + std::string("max(length(CAST(") + Quote(fields[measured[i]].Name) +
                       " AS TEXT)))";
            sqlite3_stmt* measure = Statement(sql + " FROM " + table_);
            TStatementUse use(measure);
            if (sqlite3_step(measure) != SQLITE_ROW)
                Fail("medida dos textos");
            for (std::size_t i = 0; i < measured.size(); ++i)
                fields[measured[i]].Size = std::max(1, sqlite3_column_int(measure, static_cast<int>(i)));
        }
        layout_ = TRecordLayout(std::move(fields));
        for (const std::string& key : primaryKey)
            for (const TCursorFieldDesc& f : layout_.Fields())
                if (f.Name == key)
                    primaryKeyFields_.push_back(f.FieldNo);

        // The order: the index fields, else the primary key.
        const auto fieldNo = [this](const std::string& name) {
            for (const TCursorFieldDesc& f : layout_.Fields())
                if (SameText(f.Name, name))
                    return f.FieldNo;
            return 0;
        };
        std::vector<std::string> order = FieldNameList(source.IndexFieldNames);
        if (order.empty())
            order = primaryKey;
        for (const std::string& name : order) {
            const int no = fieldNo(name);
            if (no == 0)
                throw EDBEngineError("Campo de índice \"" + name + "\" não encontrado na tabela \"" + source.Table + "\".");
            if (firstOrderField_ == 0)
                firstOrderField_ = no;
            orderColumns_.push_back(Quote(layout_.Field(no)->Name));
        }
        // Ties go by the primary key, as the table's snapshot orders them, then by row.
        for (const std::string& key : primaryKey)
            orderColumns_.push_back(Quote(key));
        for (const std::string& column : orderColumns_)
            orderBy_ += "t." + column + ", ";
        orderBy_ += "t.rowid";

        // The filter and the master range, with their values bound.
        std::vector<std::string> conditions;
        if (source.Filtered && !Trim(source.Filter).empty()) {
            const TFilterExpression filter(source.Filter, [this](const std::string& name, TFieldType& type) {
                for (const TCursorFieldDesc& f : layout_.Fields())
                    if (SameText(f.Name, name)) {
                        type = f.Kind;
                        return f.FieldNo - 1;
                    }
                return -1;
            });
            conditions.push_back(filter.ToSql(
                [this](int index, TFieldType& type) {
                    type = layout_.Field(index + 1)->Kind;
                    return "t." + Quote(layout_.Field(index + 1)->Name);
                },
                whereValues_,
                source.FilterCaseInsensitive));
        }
        for (const auto& [name, value] : source.Range) {
            const int no = fieldNo(name);
            if (no == 0)
                throw EDBEngineError("Campo mestre \"" + name + "\" não encontrado na tabela \"" + source.Table + "\".");
            conditions.push_back("t." + Quote(layout_.Field(no)->Name) + " IS ?");
            whereValues_.push_back(value);
        }
        for (const std::string& c : conditions)
            where_ += (where_.empty() ? " WHERE " : " AND ") + c;
        Fill();
    } catch (...) {
        for (auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        statements_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

TSqliteKeyset::~TSqliteKeyset()
{
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

const TCursorFieldDesc& TSqliteKeyset::FirstOrderField() const
{
    return *layout_.Field(firstOrderField_);
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

sqlite3_stmt* TSqliteKeyset::Statement(const std::string& sql)
{
    const auto found = statements_.find(sql);
    if (found != statements_.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(sql);
    }
    statements_.emplace(sql, statement);
    return statement;
}

void TSqliteKeyset::Fail(const std::string& what)
{
    lastError_ = SqliteErrorText(db_) + " (" + what + ")";
    throw EDBEngineError(lastError_);
}

std::string TSqliteKeyset::KeysetName(int table) const
{
    return "temp.\"keyset_" + std::to_string(table) + "\"";
}

std::int64_t TSqliteKeyset::DataVersion()
{
    sqlite3_stmt* version = Statement("PRAGMA main.data_version");
    TStatementUse use(version);
    return sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int64(version, 0) : 0;
}

// ---------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------

void TSqliteKeyset::Fill()
{
    // Statements over the table before the current one go with it: the previous
    // generation numbers the current table at most.
    const std::string stale = "keyset_" + std::to_string(current_.Table - 1) + "\"";
    for (auto it = statements_.begin(); it != statements_.end();) {
        if (it->first.find(stale) != std::string::npos) {
            sqlite3_finalize(it->second);
            it = statements_.erase(it);
        } else {
            ++it;
        }
    }
    char* error = nullptr;
    if (current_.Table > 1)
        sqlite3_exec(db_, ("DROP TABLE IF EXISTS " + KeysetName(current_.Table - 1)).c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    TNumbering next;
    next.Table = current_.Table + 1;
    next.Spacing = written_ ? Spacing : 1;
    const std::string name = KeysetName(next.Table);
    if (sqlite3_exec(db_, ("CREATE TABLE " + name + " (place INTEGER PRIMARY KEY, rid INTEGER NOT NULL)").c_str(),
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("keyset");
    const std::int64_t version = DataVersion();
    // Counted first, filled as far as records are asked for: the table's rows are
    // not walked in the cursor's order before a record far down is wanted.
    sqlite3_stmt* count = nullptr;
    const std::string sql = "SELECT count(*) FROM main." + table_ + " AS t" + where_;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &count, nullptr) != SQLITE_OK) {
        sqlite3_finalize(count);
        sqlite3_exec(db_, ("DROP TABLE " + name).c_str(), nullptr, nullptr, nullptr);
        Fail(sql);
    }
    for (std::size_t i = 0; i < whereValues_.size(); ++i)
        Bind(count, static_cast<int>(i) + 1, whereValues_[i]);
    const int rc = sqlite3_step(count);
    const std::int32_t counted = rc == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
    sqlite3_finalize(count);
    if (rc != SQLITE_ROW) {
        lastError_ = SqliteErrorText(db_);
        sqlite3_exec(db_, ("DROP TABLE " + name).c_str(), nullptr, nullptr, nullptr);
        throw EDBEngineError(lastError_);
    }
    dataVersion_ = version;
    count_ = counted;
    rowIndex_ = false;
    writtenRow_ = 0;
    writtenFrom_.reset();
    NewGeneration(std::move(next));
}

void TSqliteKeyset::NewGeneration(TNumbering next)
{
    previous_ = std::move(current_);
    current_ = std::move(next);
    ++generation_;
    hiddenPlaces_.clear();
    Refilled(generation_ - 1);
}

// The keyset holds the records up to seq afterwards (all of them past the count).
// Each step at least doubles what is held, so the table is walked in the cursor's
// order a few times at most however far the records are asked for one by one. When
// the table changed since it was counted, the rest is filled at once with the rows
// it holds now and not yet held, and the count becomes what was filled. The rows
// take their places in the order the subquery gives them, one run past the last;
// unspaced, the places SQLite hands out past the highest one in the table, which is
// the highest held, since an own write never empties it while rows are to come.
void TSqliteKeyset::EnsureFilled(std::int32_t seq)
{
    TNumbering& held = current_;
    if (seq <= held.Filled || held.Filled >= count_)
        return;
    const bool changed = DataVersion() != dataVersion_;
    const std::int32_t step = std::max({seq - held.Filled, held.Filled, std::int32_t{4096}});
    const std::int32_t limit = changed ? -1 : std::min(step, count_ - held.Filled);
    const std::string keyset = KeysetName(held.Table);
    const bool spaced = held.Spacing != 1;
    const std::string rows = "SELECT t.rowid AS rid FROM main." + table_ + " AS t" +
                             (changed ? (where_.empty() ? " WHERE " : where_ + " AND ") + "t.rowid NOT IN (SELECT rid FROM " +
                                            keyset + ")"
                                      : where_) +
                             " ORDER BY " + orderBy_ + " LIMIT ? OFFSET ?";
    const std::string sql = "INSERT INTO " + keyset +
                            (spaced ? " (place, rid) SELECT keyset_place(), rid FROM (" + rows + ")" : " (rid) " + rows);
    sqlite3_stmt* fill = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &fill, nullptr) != SQLITE_OK) {
        sqlite3_finalize(fill);
        Fail(sql);
    }
    int index = 1;
    for (const Variant& value : whereValues_)
        Bind(fill, index++, value);
    sqlite3_bind_int(fill, index++, limit);
    sqlite3_bind_int(fill, index, changed ? 0 : held.Filled);
    nextPlace_ = held.Last + Spacing;
    const int rc = sqlite3_step(fill);
    sqlite3_finalize(fill);
    if (rc != SQLITE_DONE)
        Fail("keyset");
    const auto added = static_cast<std::int32_t>(sqlite3_changes(db_));
    if (added > 0) {
        const std::int64_t last = spaced ? nextPlace_ - Spacing : sqlite3_last_insert_rowid(db_);
        held.Runs.push_back(TRun{last - static_cast<std::int64_t>(added - 1) * held.Spacing, added});
        held.Last = last;
    }
    held.Filled += added;
    if (changed || added < limit)
        count_ = held.Filled;
}

bool TSqliteKeyset::RefreshIfChanged()
{
    if (DataVersion() == dataVersion_)
        return false;
    Fill();
    return true;
}

void TSqliteKeyset::EnsureRowIndex()
{
    if (rowIndex_)
        return;
    const std::string index = "temp.\"keyset_" + std::to_string(current_.Table) + "_rid\"";
    const std::string sql =
        "CREATE INDEX IF NOT EXISTS " + index + " ON \"keyset_" + std::to_string(current_.Table) + "\" (rid)";
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(sql);
    rowIndex_ = true;
}

// ---------------------------------------------------------------------------
// Numbering
// ---------------------------------------------------------------------------

std::int32_t TSqliteKeyset::SeqAt(const TNumbering& numbering, std::int64_t place)
{
    std::int64_t seq = 0;
    for (const TRun& run : numbering.Runs) {
        if (place < run.First)
            break;
        seq += std::min<std::int64_t>(run.Count, (place - run.First) / numbering.Spacing + 1);
    }
    seq -= std::upper_bound(numbering.Removed.begin(), numbering.Removed.end(), place) - numbering.Removed.begin();
    seq += std::upper_bound(numbering.Added.begin(), numbering.Added.end(), place) - numbering.Added.begin();
    return static_cast<std::int32_t>(seq);
}

// The lowest place up to which seq records are counted: the record's own. Seq from
// 1 to the records held.
std::int64_t TSqliteKeyset::PlaceOf(const TNumbering& numbering, std::int32_t seq)
{
    std::int64_t lo = 1;
    std::int64_t hi = numbering.Last;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (SeqAt(numbering, mid) >= seq)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// ---------------------------------------------------------------------------
// Own writes
// ---------------------------------------------------------------------------

void TSqliteKeyset::BeforeOwnWrite()
{
    // The writer's version first: a commit of another connection after it shows there.
    writerBefore_ = WriterVersion ? WriterVersion() : std::nullopt;
    written_ = true;
    ownWriteInSync_ = writerBefore_.has_value() && DataVersion() == dataVersion_;
}

bool TSqliteKeyset::TakeOwnWrite(std::int64_t rowKey, TOwnWrite write)
{
    const bool inSync = ownWriteInSync_;
    ownWriteInSync_ = false;
    if (!inSync)
        return false;
    const std::int64_t version = DataVersion();
    const std::optional<std::int64_t> writer = WriterVersion();
    if (!writer || *writer != *writerBefore_)
        return false;
    TNumbering next = current_;
    std::int32_t count = count_;
    const std::optional<std::int64_t> from = PlaceOfRow(rowKey);
    // A row read from the keyset is held; one that is not may stand further down.
    if (!from && write != TOwnWrite::Added && next.Filled < count)
        return false;
    const bool kept = KeptByWhere(rowKey);
    // A changed row the table no longer holds took another row id: where it went is
    // not known by its key.
    if (write == TOwnWrite::Changed && !kept && !RowExists(rowKey))
        return false;
    // SQLite would hand the removed highest place to the next row filled, which
    // the places held count already.
    if (from && *from == next.Last && next.Spacing == 1 && next.Filled < count)
        return false;
    if (from) {
        const auto added = std::lower_bound(next.Added.begin(), next.Added.end(), *from);
        if (added != next.Added.end() && *added == *from)
            next.Added.erase(added);
        else
            next.Removed.insert(std::upper_bound(next.Removed.begin(), next.Removed.end(), *from), *from);
        --next.Filled;
        --count;
    }
    std::optional<std::int64_t> to;
    if (kept) {
        const std::optional<std::int64_t> after = NextRowInOrder(rowKey);
        const std::optional<std::int64_t> afterPlace = after ? PlaceOfRow(*after) : std::nullopt;
        if (afterPlace) {
            const std::int64_t before = PlaceBefore(*afterPlace).value_or(0);
            if (*afterPlace - before < 2)
                return false;
            to = before + (*afterPlace - before) / 2;
        } else if (!after && next.Filled == count) {
            to = next.Last + next.Spacing;
        } else if (next.Filled >= count) {
            return false;
        }
        ++count;
    }
    const std::string keyset = KeysetName(current_.Table);
    if (from) {
        sqlite3_stmt* erase = Statement("DELETE FROM " + keyset + " WHERE place = ?1");
        TStatementUse use(erase);
        sqlite3_bind_int64(erase, 1, *from);
        if (sqlite3_step(erase) != SQLITE_DONE)
            Fail("keyset");
    }
    if (to) {
        sqlite3_stmt* add = Statement("INSERT INTO " + keyset + " (place, rid) VALUES (?1, ?2)");
        TStatementUse use(add);
        sqlite3_bind_int64(add, 1, *to);
        sqlite3_bind_int64(add, 2, rowKey);
        if (sqlite3_step(add) != SQLITE_DONE)
            Fail("keyset");
        next.Added.insert(std::upper_bound(next.Added.begin(), next.Added.end(), *to), *to);
        ++next.Filled;
        next.Last = std::max(next.Last, *to);
    }
    dataVersion_ = version;
    count_ = count;
    writtenRow_ = rowKey;
    writtenFrom_ = from;
    NewGeneration(std::move(next));
    return true;
}

bool TSqliteKeyset::RowExists(std::int64_t rowKey)
{
    sqlite3_stmt* find = Statement("SELECT 1 FROM main." + table_ + " WHERE rowid = ?1");
    TStatementUse use(find);
    sqlite3_bind_int64(find, 1, rowKey);
    return sqlite3_step(find) == SQLITE_ROW;
}

bool TSqliteKeyset::KeptByWhere(std::int64_t rowKey)
{
    const std::string row = "?" + std::to_string(whereValues_.size() + 1);
    sqlite3_stmt* kept = Statement("SELECT 1 FROM main." + table_ + " AS t WHERE " +
                                   (where_.empty() ? "" : "(" + where_.substr(7) + ") AND ") + "t.rowid = " + row);
    TStatementUse use(kept);
    int index = 1;
    for (const Variant& value : whereValues_)
        Bind(kept, index++, value);
    sqlite3_bind_int64(kept, index, rowKey);
    return sqlite3_step(kept) == SQLITE_ROW;
}

// The first row after this one in the cursor's order, as the ORDER BY puts it: a
// Null first, equal values by the next column, the row id last. The first order
// column bounds the search from below, so that an index on it (or the row id) finds
// the row without a walk of the table; a Null gives no bound.
std::optional<std::int64_t> TSqliteKeyset::NextRowInOrder(std::int64_t rowKey)
{
    bool firstIsNull = false;
    {
        sqlite3_stmt* first = Statement("SELECT t." + orderColumns_.front() + " IS NULL FROM main." + table_ +
                                        " AS t WHERE t.rowid = ?1");
        TStatementUse use(first);
        sqlite3_bind_int64(first, 1, rowKey);
        if (sqlite3_step(first) != SQLITE_ROW)
            return std::nullopt;
        firstIsNull = sqlite3_column_int(first, 0) != 0;
    }
    std::string after;
    std::string equal;
    for (const std::string& column : orderColumns_) {
        const std::string t = "t." + column;
        const std::string n = "n." + column;
        after += "(" + equal + "(" + t + " > " + n + " OR (" + n + " IS NULL AND " + t + " IS NOT NULL))) OR ";
        equal += t + " IS " + n + " AND ";
    }
    after += "(" + equal + "t.rowid > n.rowid)";
    const std::string row = "?" + std::to_string(whereValues_.size() + 1);
    sqlite3_stmt* next = Statement(
        "SELECT t.rowid FROM main." + table_ + " AS n CROSS JOIN main." + table_ + " AS t WHERE " +
        (where_.empty() ? "" : "(" + where_.substr(7) + ") AND ") + "n.rowid = " + row + " AND (" + after + ")" +
        (firstIsNull ? "" : " AND t." + orderColumns_.front() + " >= n." + orderColumns_.front()) + " ORDER BY " +
        orderBy_ + " LIMIT 1");
    TStatementUse use(next);
    int index = 1;
    for (const Variant& value : whereValues_)
        Bind(next, index++, value);
    sqlite3_bind_int64(next, index, rowKey);
    if (sqlite3_step(next) == SQLITE_ROW)
        return sqlite3_column_int64(next, 0);
    return std::nullopt;
}

std::optional<std::int64_t> TSqliteKeyset::PlaceBefore(std::int64_t place)
{
    sqlite3_stmt* find = Statement("SELECT place FROM " + KeysetName(current_.Table) +
                                   " WHERE place < ?1 ORDER BY place DESC LIMIT 1");
    TStatementUse use(find);
    sqlite3_bind_int64(find, 1, place);
    if (sqlite3_step(find) == SQLITE_ROW)
        return sqlite3_column_int64(find, 0);
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

void TSqliteKeyset::Store(sqlite3_stmt* statement, int firstColumn, std::vector<std::uint8_t>& record) const
{
    record.assign(static_cast<std::size_t>(layout_.RecordSize()), 0);
    TRecordLayout::SetRowKey(record.data(), sqlite3_column_int64(statement, firstColumn));
    for (const TCursorFieldDesc& f : layout_.Fields()) {
        const int column = firstColumn + f.FieldNo;
        TRawValue v;
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            v.Type = TRawValue::Kind::Integer;
            v.Integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            v.Type = TRawValue::Kind::Real;
            v.Real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
            v.Type = TRawValue::Kind::Text;
            v.Bytes = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            break;
        case SQLITE_BLOB: {
            v.Type = TRawValue::Kind::Blob;
            const void* bytes = sqlite3_column_blob(statement, column);
            v.Bytes = std::string_view(static_cast<const char*>(bytes),
                                       bytes != nullptr ? static_cast<std::size_t>(sqlite3_column_bytes(statement, column)) : 0);
            break;
        }
        default:
            break;
        }
        if (f.DataSize == 0) {
            // A blob stays in the table; its flag tells whether the row holds one.
            const bool present = v.Type == TRawValue::Kind::Integer ? v.Integer != 0 : v.Type != TRawValue::Kind::Null;
            record[static_cast<std::size_t>(f.Offset)] = present ? 1 : 0;
            continue;
        }
        layout_.Store(f, v, record.data());
    }
}

void TSqliteKeyset::ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take)
{
    // Blob columns are read only for their presence: a window never carries their bytes.
    std::string columns;
    for (const TCursorFieldDesc& f : layout_.Fields())
        columns += ", " + (f.DataSize == 0 ? "t." + Quote(f.Name) + " IS NOT NULL" : "t." + Quote(f.Name));
    EnsureFilled(forward ? seq + limit - 1 : seq);
    const TNumbering& held = current_;
    if (forward ? seq > held.Filled : seq < 1)
        return;
    const std::int64_t from = forward ? (seq < 1 ? 0 : PlaceOf(held, seq)) : (seq > held.Filled ? held.Last : PlaceOf(held, seq));
    const std::string sql = "SELECT k.place, t.rowid" + columns + " FROM " + KeysetName(held.Table) +
                            " AS k JOIN main." + table_ + " AS t ON t.rowid = k.rid WHERE k.place " +
                            (forward ? ">= ?1 ORDER BY k.place" : "<= ?1 ORDER BY k.place DESC") + " LIMIT ?2";
    sqlite3_stmt* read = Statement(sql);
    TStatementUse use(read);
    sqlite3_bind_int64(read, 1, from);
    sqlite3_bind_int(read, 2, limit);
    std::vector<std::uint8_t> record;
    int rc = 0;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        Store(read, 1, record);
        take(SeqAt(held, sqlite3_column_int64(read, 0)), record);
    }
    if (rc != SQLITE_DONE)
        Fail("leitura");
}

std::optional<std::int64_t> TSqliteKeyset::PlaceOfRow(std::int64_t rowKey)
{
    EnsureRowIndex();
    sqlite3_stmt* find = Statement("SELECT place FROM " + KeysetName(current_.Table) + " WHERE rid = ?1");
    TStatementUse use(find);
    sqlite3_bind_int64(find, 1, rowKey);
    if (sqlite3_step(find) == SQLITE_ROW)
        return sqlite3_column_int64(find, 0);
    return std::nullopt;
}

std::optional<std::int32_t> TSqliteKeyset::SeqOfRow(std::int64_t rowKey)
{
    // A row the keyset does not hold yet may be further down: the rest is filled.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const auto place = PlaceOfRow(rowKey))
            return SeqAt(current_, *place);
        if (current_.Filled >= count_)
            break;
        EnsureFilled(count_);
    }
    return std::nullopt;
}

std::optional<std::int32_t> TSqliteKeyset::SurvivorAfter(int generation, std::int32_t oldSeq)
{
    if (generation != generation_ - 1)
        return std::nullopt;
    const TNumbering& old = previous_;
    if (oldSeq >= old.Filled && old.Table == current_.Table)
        return current_.Filled < count_ ? current_.Filled + 1 : count_ + 1;
    const std::int64_t from = oldSeq < 1 ? 0 : (oldSeq >= old.Filled ? old.Last : PlaceOf(old, oldSeq));
    if (old.Table == current_.Table) {
        // An own write: the rows that stayed kept their places; the written row
        // followed where it stood before, if it stood anywhere.
        std::optional<std::int64_t> next;
        for (;;) {
            sqlite3_stmt* find = Statement("SELECT place FROM " + KeysetName(current_.Table) +
                                           " WHERE place > ?1 AND rid <> ?2 ORDER BY place LIMIT 1");
            TStatementUse use(find);
            sqlite3_bind_int64(find, 1, from);
            sqlite3_bind_int64(find, 2, writtenRow_);
            if (sqlite3_step(find) == SQLITE_ROW) {
                next = sqlite3_column_int64(find, 0);
                break;
            }
            if (current_.Filled >= count_)
                break;
            EnsureFilled(current_.Filled + 1);
        }
        if (writtenFrom_ && *writtenFrom_ > from && (!next || *writtenFrom_ < *next))
            if (const auto now = PlaceOfRow(writtenRow_))
                return SeqAt(current_, *now);
        return next ? SeqAt(current_, *next) : count_ + 1;
    }
    EnsureFilled(count_);
    EnsureRowIndex();
    sqlite3_stmt* find = Statement("SELECT n.place FROM " + KeysetName(old.Table) + " AS o JOIN " +
                                   KeysetName(current_.Table) +
                                   " AS n ON n.rid = o.rid WHERE o.place > ?1 ORDER BY o.place LIMIT 1");
    TStatementUse use(find);
    sqlite3_bind_int64(find, 1, from);
    if (sqlite3_step(find) == SQLITE_ROW)
        return SeqAt(current_, sqlite3_column_int64(find, 0));
    return count_ + 1;
}

std::optional<std::int32_t> TSqliteKeyset::PlaceOfHiddenRow(std::int64_t rowKey)
{
    if (where_.empty())
        return std::nullopt;
    if (const auto known = hiddenPlaces_.find(rowKey); known != hiddenPlaces_.end())
        return known->second;
    // The row's rank among the records the keyset holds and itself, in the keyset's
    // own order, so that ties and nulls fall as they do there: the records before it
    // are one fewer, and the first after it has its rank as sequence number.
    const std::string row = "?" + std::to_string(whereValues_.size() + 1);
    sqlite3_stmt* rank = Statement("SELECT n FROM (SELECT t.rowid AS rid, row_number() OVER (ORDER BY " + orderBy_ +
                                   ") AS n FROM main." + table_ + " AS t WHERE (" + where_.substr(7) + ") OR t.rowid = " +
                                   row + ") WHERE rid = " + row);
    TStatementUse use(rank);
    int index = 1;
    for (const Variant& value : whereValues_)
        Bind(rank, index++, value);
    sqlite3_bind_int64(rank, index, rowKey);
    std::optional<std::int32_t> place;
    if (sqlite3_step(rank) == SQLITE_ROW)
        place = std::min(sqlite3_column_int(rank, 0), count_ + 1);
    hiddenPlaces_.emplace(rowKey, place);
    return place;
}

std::int64_t TSqliteKeyset::RowAt(std::int32_t seq)
{
    EnsureFilled(seq);
    if (seq < 1 || seq > current_.Filled)
        return 0;
    sqlite3_stmt* find = Statement("SELECT rid FROM " + KeysetName(current_.Table) + " WHERE place = ?1");
    TStatementUse use(find);
    sqlite3_bind_int64(find, 1, PlaceOf(current_, seq));
    return sqlite3_step(find) == SQLITE_ROW ? sqlite3_column_int64(find, 0) : 0;
}

std::pair<std::int32_t, bool> TSqliteKeyset::ProbeKey(std::int32_t seq, const Variant& key, const char* op)
{
    EnsureFilled(seq);
    if (seq > current_.Filled)
        return {count_ + 1, false};
    sqlite3_stmt* probe = Statement("SELECT k.place, coalesce(t." + Quote(FirstOrderField().Name) + " " + op +
                                    " ?2, 0) FROM " + KeysetName(current_.Table) + " AS k JOIN main." + table_ +
                                    " AS t ON t.rowid = k.rid WHERE k.place >= ?1 ORDER BY k.place LIMIT 1");
    TStatementUse use(probe);
    sqlite3_bind_int64(probe, 1, seq < 1 ? 0 : PlaceOf(current_, seq));
    Bind(probe, 2, key);
    if (sqlite3_step(probe) != SQLITE_ROW)
        return {count_ + 1, false};
    return {SeqAt(current_, sqlite3_column_int64(probe, 0)), sqlite3_column_int(probe, 1) != 0};
}

std::optional<std::int64_t> TSqliteKeyset::RowOfKey(const std::vector<Variant>& values)
{
    if (values.size() != primaryKeyFields_.size())
        return std::nullopt;
    std::string sql = "SELECT rowid FROM main." + table_ + " WHERE ";
    for (std::size_t i = 0; i < primaryKeyFields_.size(); ++i)
        sql += (i > 0 ? " AND " : "") + Quote(layout_.Field(primaryKeyFields_[i])->Name) + " = ?" + std::to_string(i + 1);
    sqlite3_stmt* find = Statement(sql);
    TStatementUse use(find);
    for (std::size_t i = 0; i < values.size(); ++i)
        Bind(find, static_cast<int>(i) + 1, values[i]);
    if (sqlite3_step(find) == SQLITE_ROW)
        return sqlite3_column_int64(find, 0);
    return std::nullopt;
}

std::optional<std::string> TSqliteKeyset::ReadBlob(std::int64_t rowKey, int fieldNo)
{
    const TCursorFieldDesc* f = layout_.Field(fieldNo);
    sqlite3_stmt* read = Statement("SELECT CAST(" + Quote(f->Name) + " AS BLOB) FROM main." + table_ + " WHERE rowid = ?1");
    TStatementUse use(read);
    sqlite3_bind_int64(read, 1, rowKey);
    if (sqlite3_step(read) != SQLITE_ROW)
        return std::nullopt;
    const void* bytes = sqlite3_column_blob(read, 0);
    return std::string(static_cast<const char*>(bytes), bytes != nullptr ? static_cast<std::size_t>(sqlite3_column_bytes(read, 0)) : 0);
}

}  // namespace plat
