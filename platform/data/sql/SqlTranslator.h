#pragma once
// Translates the system's Access SQL into a backend's dialect, token by token:
// #m/d/yyyy# date literals, "/" dividing in floating point, Access column types,
// True/False, "<> ALL (subquery)", [bracketed] names, "..." texts and the Access
// functions; for a server, also names for unnamed subqueries in FROM and drops that
// take dependent views along. It notes what a connection must finish with the schema
// at hand (an INSERT ... SELECT into a wider table), whether a select reads one base
// table, so its rows can be written back, and, for a server that folds names, the
// names the statement writes. Besides Access SQL it knows one statement of its own,
// "ANALYZE table", written as the dialect gathers a table's statistics. Results are
// cached per statement text.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/sql/RepeatedTexts.h"

namespace plat {

struct TSqlDialect;

enum class TStatementKind : unsigned char { Select, Insert, Update, Delete, Create, Drop, Analyze, Other };

struct TTranslation {
    std::string Text;
    TStatementKind Kind = TStatementKind::Other;
    // INSERT INTO <table> SELECT ... with no column list: the table, and where the
    // SELECT starts in Text.
    std::string InsertSelectTable;
    std::size_t InsertSelectOffset = 0;
    // A select over one table without joins, grouping, aggregates, DISTINCT or UNION:
    // the table and where its FROM keyword stands in Text ("" when not such a select).
    std::string SingleTable;
    std::size_t FromOffset = 0;
    // Only for a dialect that folds names: the name each item of the select list
    // writes ("*" for a star, "" for an expression without a name), the tables of its
    // FROM list, and the table or view a CREATE makes with the names of its columns.
    std::vector<std::string> ResultNames;
    std::vector<std::string> FromTables;
    // Every name the select writes anywhere (a star over a subquery reads its names).
    std::vector<std::string> WrittenNames;
    std::string CreatedName;
    std::vector<std::string> CreatedColumns;
};

class TSqlTranslator {
public:
    explicit TSqlTranslator(const TSqlDialect& dialect);
    ~TSqlTranslator();

    const TSqlDialect& Dialect() const { return dialect_; }
    // The translation of accessSql, valid until the next call. EDatabaseError for a
    // malformed literal. A text is kept in the cache once it comes a second time:
    // statements that carry their values are mostly seen once, and keeping those
    // would cost more than translating them.
    const TTranslation& Translate(const std::string& accessSql);

private:
    const TSqlDialect& dialect_;
    std::unordered_map<std::string, TTranslation> cache_;
    TRepeatedTexts seen_;
    TTranslation uncached_;
};

// Translates one statement without a cache.
TTranslation TranslateSql(const std::string& accessSql, const TSqlDialect& dialect);

}  // namespace plat
