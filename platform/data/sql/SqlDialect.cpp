#include "platform/data/sql/SqlDialect.h"

#include <cctype>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

std::string TSqlDialect::TextLiteral(std::string_view text) const
{
    const bool escaped = BackslashMayEscape && text.find('\\') != std::string_view::npos;
    std::string literal = escaped ? "E'" : "'";
    for (const char c : text) {
        if (c == '\'' || (escaped && c == '\\'))
            literal += c;
        literal += c;
    }
    literal += '\'';
    return literal;
}

std::string TSqlDialect::DateLiteral(TDateTime value) const
{
    return "'" + DateToIso(value) + "'";
}

std::string TSqlDialect::CounterCatchUp(const std::string& table, const std::string& column) const
{
    if (!FoldsNames)
        return std::string();
    // A serial column's sequence knows nothing of the values written into the column.
    const std::string t = LowerCase(table);
    const std::string c = LowerCase(column);
    return "SELECT setval(pg_get_serial_sequence('" + t + "', '" + c + "'), (SELECT Max(" + c + ") FROM " + t +
           "))";
}

namespace {

// name against a rule's lower-case name, without making a lower-case copy of each
// word the translator asks about.
bool NamesMatch(std::string_view name, const std::string& lowerCaseName)
{
    if (name.size() != lowerCaseName.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != static_cast<unsigned char>(lowerCaseName[i]))
            return false;
    }
    return true;
}

}  // namespace

const TSqlTypeRule* TSqlDialect::FindType(std::string_view accessType) const
{
    for (const auto& rule : Types) {
        if (NamesMatch(accessType, rule.AccessType))
            return &rule;
    }
    return nullptr;
}

const TSqlFunctionRule* TSqlDialect::FindFunction(std::string_view accessName) const
{
    for (const auto& rule : Functions) {
        if (NamesMatch(accessName, rule.AccessName))
            return &rule;
    }
    return nullptr;
}

namespace {

// Access types grouped by what they hold; each dialect names its own type per group.
std::vector<TSqlTypeRule> TypeRules(const std::string& text, const std::string& date, const std::string& dateTime,
                                    const std::string& real, const std::string& integer, const std::string& counter,
                                    const std::string& boolean, const std::string& flag)
{
    std::vector<TSqlTypeRule> rules;
    for (const char* t : {"string", "text", "memo", "char", "varchar", "longtext", "note", "character"})
        rules.push_back({t, text});
    rules.push_back({"date", date});
    for (const char* t : {"datetime", "time", "timestamp"})
        rules.push_back({t, dateTime});
    for (const char* t : {"double", "single", "currency", "float", "real", "money", "numeric", "decimal", "number"})
        rules.push_back({t, real});
    for (const char* t : {"integer", "long", "byte", "short", "int", "smallint", "tinyint"})
        rules.push_back({t, integer});
    for (const char* t : {"counter", "autoincrement"})
        rules.push_back({t, counter});
    for (const char* t : {"logical", "bit", "boolean"})
        rules.push_back({t, boolean});
    rules.push_back({"yesno", flag});
    return rules;
}

}  // namespace

const TSqlDialect& SqliteDialect()
{
    // Dates are stored as ISO text; "DATE" keeps the declared type readable while the
    // text never looks like a number, so the stored value stays the text itself.
    static const TSqlDialect dialect{
        "SQLite",
        TypeRules("TEXT", "DATE", "DATETIME", "REAL", "INTEGER", "INTEGER PRIMARY KEY AUTOINCREMENT", "BOOLEAN",
                  "BOOLEAN"),
        // Sqr, StDev, Month, Year and Day are registered with the database by name.
        {},
        "1",
        "0",
        " * 1.0 ",
        "NOT IN",
        '"',
    };
    return dialect;
}

const TSqlDialect& PostgresDialect()
{
    // The source tables' Yes/No flags are numbers, as in Access: the statements compare
    // them with 0 and the loaders fill them with 0 and 1, which a boolean column refuses.
    // "* 1.0" alone would give numeric, not the double SQLite gives; the square root of
    // a negative number is Null there, an error here. Texts are VARCHAR without a
    // length: the driver describes a TEXT column as a long text (a memo), where every
    // text of a SQLite file is a plain string.
    static const TSqlDialect dialect{
        "PostgreSQL",
        TypeRules("VARCHAR", "DATE", "TIMESTAMP", "DOUBLE PRECISION", "INTEGER", "SERIAL PRIMARY KEY", "BOOLEAN",
                  "SMALLINT"),
        {
            {"sqr", "CASE WHEN ($1) < 0 THEN NULL ELSE sqrt($1) END", true},
            {"stdev", "stddev_samp", false},
            {"iif", "CASE WHEN $1 THEN $2 ELSE $3 END", true},
            {"month", "CAST(EXTRACT(MONTH FROM $1) AS INTEGER)", true},
            {"year", "CAST(EXTRACT(YEAR FROM $1) AS INTEGER)", true},
            {"day", "CAST(EXTRACT(DAY FROM $1) AS INTEGER)", true},
        },
        "TRUE",
        "FALSE",
        " * CAST(1.0 AS DOUBLE PRECISION) ",
        "NOT IN",
        '"',
        true,
        true,
        true,
        "ANALYZE $1",
        true,
        true,
    };
    return dialect;
}

}  // namespace plat
