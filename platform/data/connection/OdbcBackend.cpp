#include "platform/data/connection/OdbcBackend.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/FieldTypes.h"
#include "platform/data/sql/OneStatement.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/connection/SqliteBackend.h"
#include "platform/data/connection/SqliteFunctions.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

// The driver manager and the drivers word their refusals in English. The states
// a person meets while connecting are said in Portuguese; any other keeps the
// driver's text, which names what it refused.
const char* PortugueseState(const std::string& state)
{
    if (state == "IM002")
        return "a fonte de dados não existe ou não tem driver.";
    if (state == "IM003")
        return "o driver da fonte de dados não pôde ser carregado.";
    if (state == "08001")
        return "não foi possível alcançar o servidor do banco de dados.";
    if (state == "08S01")
        return "a ligação com o servidor do banco de dados caiu.";
    if (state == "28000")
        return "usuário ou senha inválidos.";
    if (state == "HYT00" || state == "HYT01")
        return "o tempo de espera se esgotou.";
    return nullptr;
}

std::string Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::string text;
    SQLCHAR state[8];
    SQLCHAR message[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1;
         SQLGetDiagRec(handleType, handle, i, state, &native, message, sizeof message, &length) == SQL_SUCCESS; ++i) {
        if (!text.empty())
            text += "; ";
        const char* portuguese = PortugueseState(reinterpret_cast<const char*>(state));
        text += portuguese != nullptr ? portuguese : reinterpret_cast<const char*>(message);
    }
    return text.empty() ? std::string("erro de ODBC") : text;
}

bool Ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The kind the driver's SQL type names.
TFieldType FieldTypeOfSqlType(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_TINYINT:
        return TFieldType::ftInteger;
    case SQL_BIGINT:
        return TFieldType::ftLargeint;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return TFieldType::ftFloat;
    case SQL_BIT:
        return TFieldType::ftBoolean;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return TFieldType::ftDateTime;
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_GUID:
        return TFieldType::ftString;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        return TFieldType::ftMemo;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return TFieldType::ftBlob;
    default:
        return TFieldType::ftUnknown;
    }
}

// The kind of a column from its SQL type and the driver's name for it. A driver
// that keeps the database's own declared types (the SQLite driver) reports many of
// them as text, long text above all: there the name decides. A text name is plain
// text unless it says long; another name (a date, a yes/no, a number) gives its
// kind; a text column without a name it knows (an expression) is typed by its values.
TFieldType FieldTypeOf(SQLSMALLINT sqlType, const std::string& typeName)
{
    const TFieldType bySqlType = FieldTypeOfSqlType(sqlType);
    if (bySqlType != TFieldType::ftString && bySqlType != TFieldType::ftMemo)
        return bySqlType;
    const std::string name = UpperCase(typeName);
    const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    const bool text = has("CHAR") || has("TEXT") || has("STRING");
    if (has("MEMO") || has("CLOB") || (text && has("LONG")))
        return TFieldType::ftMemo;
    if (text)
        return TFieldType::ftString;
    return FieldTypeFromDeclared(typeName);
}

}  // namespace

// A statement handle freed on every path.
class TOdbcBackend::TStatement {
public:
    explicit TStatement(void* dbc)
    {
        if (!Ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &handle_)))
            throw EDatabaseError(Diagnostics(SQL_HANDLE_DBC, dbc));
    }
    ~TStatement() { SQLFreeHandle(SQL_HANDLE_STMT, handle_); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    SQLHSTMT Handle() const { return handle_; }

    // Prepares sql, binds values to its placeholders and runs it; the values marked
    // in blobs go as bytes, which may hold zero bytes. The bound buffers live in the
    // statement until it is freed.
    void ExecuteBound(const std::string& sql, const std::vector<Variant>& values, const std::vector<bool>& blobs = {})
    {
        Check(SQLPrepare(handle_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                         static_cast<SQLINTEGER>(sql.size())),
              sql);
        SQLSMALLINT count = 0;
        Check(SQLNumParams(handle_, &count), sql);
        if (count != static_cast<SQLSMALLINT>(values.size()))
            throw EDatabaseError("A SQL tem " + std::to_string(count) + " parâmetros e recebeu " +
                                 std::to_string(values.size()) + " valores [" + sql + "]");
        bound_.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            TBound& b = bound_[i];
            const Variant& value = values[i];
            SQLSMALLINT cType = SQL_C_CHAR;
            SQLSMALLINT sqlType = SQL_VARCHAR;
            SQLPOINTER data = nullptr;
            SQLULEN columnSize = 0;
            switch (value.Type()) {
            case TVarType::varEmpty:
            case TVarType::varNull:
                b.indicator = SQL_NULL_DATA;
                data = b.text.data();
                columnSize = 1;
                break;
            case TVarType::varSingle:
            case TVarType::varDouble:
            case TVarType::varCurrency:
                b.real = value.AsDouble();
                cType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                data = &b.real;
                break;
            case TVarType::varString:
                if (i < blobs.size() && blobs[i]) {
                    b.text = value.AsString();
                    b.indicator = static_cast<SQLLEN>(b.text.size());
                    cType = SQL_C_BINARY;
                    sqlType = SQL_LONGVARBINARY;
                    data = b.text.data();
                    columnSize = std::max<SQLULEN>(1, b.text.size());
                    break;
                }
                [[fallthrough]];
            case TVarType::varDate:
                b.text = value.Type() == TVarType::varDate ? DateToIso(value.AsDateTime()) : value.AsString();
                b.indicator = static_cast<SQLLEN>(b.text.size());
                sqlType = value.Type() == TVarType::varDate ? SQL_TYPE_DATE : SQL_VARCHAR;
                data = b.text.data();
                columnSize = std::max<SQLULEN>(1, b.text.size());
                break;
            default:
                b.integer = value.Type() == TVarType::varBoolean ? (value.AsBoolean() ? 1 : 0) : value.AsInt64();
                cType = SQL_C_SBIGINT;
                sqlType = SQL_BIGINT;
                data = &b.integer;
                break;
            }
            Check(SQLBindParameter(handle_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, cType, sqlType, columnSize,
                                   0, data, static_cast<SQLLEN>(b.text.size()), &b.indicator),
                  sql);
        }
        Check(SQLExecute(handle_), sql);
    }
    void Check(SQLRETURN rc, const std::string& sql) const
    {
        if (!Ok(rc) && rc != SQL_NO_DATA)
            throw EDatabaseError(Diagnostics(SQL_HANDLE_STMT, handle_) + (sql.empty() ? "" : " [" + sql + "]"));
    }

    // All rows of the current result, with text values typed afterwards.
    TRowSet Fetch(const std::string& sql) const
    {
        TRowSet rows;
        // Columns of floating-point types, read as doubles: their text may be rounded.
        std::vector<bool> binary;
        SQLSMALLINT count = 0;
        Check(SQLNumResultCols(handle_, &count), sql);
        for (SQLSMALLINT c = 1; c <= count; ++c) {
            SQLCHAR name[256];
            SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            Check(SQLDescribeCol(handle_, c, name, sizeof name, &nameLength, &type, &size, &digits, &nullable), sql);
            TColumnInfo column;
            column.Name = reinterpret_cast<const char*>(name);
            // psqlODBC describes a boolean as text unless told otherwise; its type name
            // ("bool") still says what the column holds.
            column.Type = FieldTypeOf(type, ColumnText(c, SQL_DESC_TYPE_NAME));
            // A text column that comes from no table (an expression such as Min of a
            // date) has only the driver's default kind: its values decide.
            if ((column.Type == TFieldType::ftString || column.Type == TFieldType::ftMemo) && ColumnText(c, SQL_DESC_TABLE_NAME).empty())
                column.Type = TFieldType::ftUnknown;
            rows.Columns.push_back(std::move(column));
            binary.push_back(type == SQL_DOUBLE || type == SQL_FLOAT || type == SQL_REAL);
        }
        for (;;) {
            const SQLRETURN rc = SQLFetch(handle_);
            if (rc == SQL_NO_DATA)
                break;
            Check(rc, sql);
            std::vector<Variant> row;
            for (SQLSMALLINT c = 1; c <= count; ++c) {
                const auto index = static_cast<std::size_t>(c - 1);
                row.push_back(binary[index] ? ReadDouble(c, sql) : ReadColumn(c, rows.Columns[index].Type, sql));
            }
            rows.Rows.push_back(std::move(row));
        }
        TypeRowSet(rows);
        return rows;
    }

private:
    // A text attribute of a result column (SQL_DESC_TYPE_NAME, SQL_DESC_TABLE_NAME);
    // empty when the driver has none.
    std::string ColumnText(SQLSMALLINT column, SQLUSMALLINT attribute) const
    {
        SQLCHAR text[256] = {};
        SQLSMALLINT length = 0;
        if (!Ok(SQLColAttribute(handle_, static_cast<SQLUSMALLINT>(column), attribute, text, sizeof text, &length, nullptr)))
            return std::string();
        return reinterpret_cast<const char*>(text);
    }

    Variant ReadDouble(SQLSMALLINT column, const std::string& sql) const
    {
        double value = 0.0;
        SQLLEN indicator = 0;
        Check(SQLGetData(handle_, static_cast<SQLUSMALLINT>(column), SQL_C_DOUBLE, &value, sizeof value, &indicator), sql);
        return indicator == SQL_NULL_DATA ? Variant::Null() : Variant(value);
    }

    // A binary column's bytes, read in pieces as the driver hands them, zero bytes kept.
    Variant ReadBytes(SQLSMALLINT column, const std::string& sql) const
    {
        std::string bytes;
        char buffer[4096];
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(handle_, column, SQL_C_BINARY, buffer, sizeof buffer, &indicator);
            if (rc == SQL_NO_DATA)
                break;
            Check(rc, sql);
            if (indicator == SQL_NULL_DATA)
                return Variant::Null();
            const std::size_t piece = indicator == SQL_NO_TOTAL || indicator > static_cast<SQLLEN>(sizeof buffer)
                                          ? sizeof buffer
                                          : static_cast<std::size_t>(indicator);
            bytes.append(buffer, piece);
            if (rc == SQL_SUCCESS)
                break;
        }
        return Variant(bytes);
    }

    Variant ReadColumn(SQLSMALLINT column, TFieldType type, const std::string& sql) const
    {
        if (type == TFieldType::ftBlob || type == TFieldType::ftGraphic)
            return ReadBytes(column, sql);
        std::string text;
        char buffer[512];
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(handle_, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
            if (rc == SQL_NO_DATA)
                break;
            Check(rc, sql);
            if (indicator == SQL_NULL_DATA)
                return Variant::Null();
            text += buffer;
            if (rc == SQL_SUCCESS)
                break;
        }
        switch (type) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: {
            long long value = 0;
            return TryStrToInt64(text, value) ? Variant(static_cast<std::int64_t>(value)) : Variant(text);
        }
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency: {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            return end != text.c_str() && *end == '\0' ? Variant(value) : Variant(text);
        }
        case TFieldType::ftBoolean:
            return Variant(text == "1" || SameText(text, "true") || SameText(text, "t"));
        default:
            return Variant(text);
        }
    }

    struct TBound {
        std::string text;
        std::int64_t integer = 0;
        double real = 0;
        SQLLEN indicator = 0;
    };

    SQLHSTMT handle_ = nullptr;
    std::vector<TBound> bound_;
};

TOdbcBackend::TOdbcBackend(const std::string& dataSourceName, const std::string& user, const std::string& password)
{
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_)))
        throw EDatabaseError("Não foi possível iniciar o ODBC.");
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!Ok(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        throw EDatabaseError("Não foi possível iniciar o ODBC.");
    }
    // A SQLite data source runs the same statements as a SQLite file, functions included.
    RegisterAccessFunctionsOnNewConnections();
    const SQLRETURN rc = SQLConnect(
        dbc_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(dataSourceName.c_str())), SQL_NTS,
        reinterpret_cast<SQLCHAR*>(const_cast<char*>(user.c_str())), SQL_NTS,
        reinterpret_cast<SQLCHAR*>(const_cast<char*>(password.c_str())), SQL_NTS);
    if (!Ok(rc)) {
        const std::string message = Diagnostics(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
        throw EDatabaseError("Não foi possível conectar à fonte de dados \"" + dataSourceName + "\": " + message);
    }
    SQLCHAR dbms[128] = {};
    SQLSMALLINT length = 0;
    SQLGetInfo(dbc_, SQL_DBMS_NAME, dbms, sizeof dbms, &length);
    const std::string name = LowerCase(reinterpret_cast<const char*>(dbms));
    const bool postgres = name.find("postgres") != std::string::npos;
    dialect_ = postgres ? &PostgresDialect() : &SqliteDialect();
    syntax_ = postgres ? TStatementSyntax::Postgres : TStatementSyntax::Sqlite;
    sqlite_ = name.find("sqlite") != std::string::npos;
}

TOdbcBackend::~TOdbcBackend()
{
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

int TOdbcBackend::Execute(const std::string& sql)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.Check(SQLExecDirect(statement.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                                  static_cast<SQLINTEGER>(sql.size())),
                    sql);
    SQLLEN count = 0;
    SQLRowCount(statement.Handle(), &count);
    return count < 0 ? 0 : static_cast<int>(count);
}

TRowSet TOdbcBackend::Query(const std::string& sql)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.Check(SQLExecDirect(statement.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                                  static_cast<SQLINTEGER>(sql.size())),
                    sql);
    return statement.Fetch(sql);
}

int TOdbcBackend::ExecuteBound(const std::string& sql, const std::vector<Variant>& values)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.ExecuteBound(sql, values);
    SQLLEN count = 0;
    SQLRowCount(statement.Handle(), &count);
    return count < 0 ? 0 : static_cast<int>(count);
}

int TOdbcBackend::ExecuteBoundBlobs(const std::string& sql, const std::vector<Variant>& values,
                                    const std::vector<bool>& blobs)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.ExecuteBound(sql, values, blobs);
    SQLLEN count = 0;
    SQLRowCount(statement.Handle(), &count);
    return count < 0 ? 0 : static_cast<int>(count);
}

TRowSet TOdbcBackend::QueryBound(const std::string& sql, const std::vector<Variant>& values)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.ExecuteBound(sql, values);
    return statement.Fetch(sql);
}

int TOdbcBackend::ResultColumnCount(const std::string& sql)
{
    RequireOneStatement(sql, syntax_);
    TStatement statement(dbc_);
    statement.Check(SQLPrepare(statement.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                               static_cast<SQLINTEGER>(sql.size())),
                    sql);
    SQLSMALLINT count = 0;
    statement.Check(SQLNumResultCols(statement.Handle(), &count), sql);
    return count;
}

std::string TOdbcBackend::CatalogName(const std::string& name) const
{
    // The catalog holds an unquoted name as the server folded it.
    return dialect_->FoldsNames ? LowerCase(name) : name;
}

std::vector<std::string> TOdbcBackend::TableColumns(const std::string& name)
{
    const std::string table = CatalogName(name);
    TStatement statement(dbc_);
    statement.Check(SQLColumns(statement.Handle(), nullptr, 0, nullptr, 0,
                               reinterpret_cast<SQLCHAR*>(const_cast<char*>(table.c_str())), SQL_NTS, nullptr, 0),
                    "");
    const TRowSet rows = statement.Fetch("");
    std::vector<std::string> names;
    for (const auto& row : rows.Rows)
        names.push_back(row[3].AsString());  // COLUMN_NAME
    return names;
}

std::vector<std::string> TOdbcBackend::PrimaryKey(const std::string& name)
{
    const std::string table = CatalogName(name);
    TStatement statement(dbc_);
    statement.Check(SQLPrimaryKeys(statement.Handle(), nullptr, 0, nullptr, 0,
                                   reinterpret_cast<SQLCHAR*>(const_cast<char*>(table.c_str())), SQL_NTS),
                    "");
    const TRowSet rows = statement.Fetch("");
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& row : rows.Rows)
        keys.emplace_back(row[4].IsNull() ? 0 : row[4].AsInteger(), row[3].AsString());  // KEY_SEQ, COLUMN_NAME
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> names;
    for (const auto& key : keys)
        names.push_back(key.second);
    return names;
}

bool TOdbcBackend::IsBaseTable(const std::string& name)
{
    const std::string table = CatalogName(name);
    TStatement statement(dbc_);
    statement.Check(SQLTables(statement.Handle(), nullptr, 0, nullptr, 0,
                              reinterpret_cast<SQLCHAR*>(const_cast<char*>(table.c_str())), SQL_NTS,
                              reinterpret_cast<SQLCHAR*>(const_cast<char*>("TABLE")), SQL_NTS),
                    "");
    return !statement.Fetch("").Rows.empty();
}

// A PostgreSQL server says it of a column in its catalog (a default, a serial's
// among them, or an identity), a SQLite file by its own rules (its driver calls
// any integer key auto-increment, while SQLite fills only its rowid's alias); any
// other driver by the column's default and its auto-increment attribute.
bool TOdbcBackend::FillsColumn(const std::string& name, const std::string& column)
{
    const std::string table = CatalogName(name);
    const std::string field = CatalogName(column);
    if (dialect_ == &PostgresDialect()) {
        const TRowSet rows = QueryBound(
            "SELECT column_default, is_identity FROM information_schema.columns WHERE table_schema = current_schema() "
            "AND table_name = ? AND column_name = ?",
            {Variant(table), Variant(field)});
        return !rows.Rows.empty() && (!rows.Rows[0][0].IsNull() || SameText(rows.Rows[0][1].AsString(), "YES"));
    }
    if (sqlite_)
        return SqliteFillsColumn(*this, name, column);
    {
        TStatement statement(dbc_);
        statement.Check(SQLColumns(statement.Handle(), nullptr, 0, nullptr, 0,
                                   reinterpret_cast<SQLCHAR*>(const_cast<char*>(table.c_str())), SQL_NTS,
                                   reinterpret_cast<SQLCHAR*>(const_cast<char*>(field.c_str())), SQL_NTS),
                        "");
        const TRowSet rows = statement.Fetch("");
        if (rows.Rows.empty())
            return false;
        if (rows.Rows[0].size() > 12 && !rows.Rows[0][12].IsNull() && !rows.Rows[0][12].AsString().empty())
            return true;  // COLUMN_DEF
    }
    const std::string quote(1, dialect_->IdentifierQuote);
    const auto quoted = [&quote](const std::string& text) { return quote + StringReplaceAll(text, quote, quote + quote) + quote; };
    const std::string sql = "SELECT " + quoted(field) + " FROM " + quoted(table) + " WHERE 1 = 0";
    TStatement statement(dbc_);
    statement.Check(SQLExecDirect(statement.Handle(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                                  static_cast<SQLINTEGER>(sql.size())),
                    sql);
    SQLLEN autoIncrement = SQL_FALSE;
    if (!Ok(SQLColAttribute(statement.Handle(), 1, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr, &autoIncrement)))
        return false;
    return autoIncrement == SQL_TRUE;
}

void TOdbcBackend::BeginTransaction()
{
    if (!Ok(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        throw EDatabaseError(Diagnostics(SQL_HANDLE_DBC, dbc_));
}

void TOdbcBackend::EndTransaction(bool commit)
{
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
    const std::string message = Ok(rc) ? std::string() : Diagnostics(SQL_HANDLE_DBC, dbc_);
    SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!message.empty())
        throw EDatabaseError(message);
}

void TOdbcBackend::Commit()
{
    EndTransaction(true);
}

void TOdbcBackend::Rollback()
{
    EndTransaction(false);
}

std::vector<std::string> ListOdbcDataSources()
{
    SQLHENV env = nullptr;
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return {};
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    std::vector<std::string> names;
    // Buffers wide enough for any name the driver manager keeps; an answer other
    // than plain success (no more data, a name cut short, an error) ends the list.
    SQLCHAR name[1024];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQLDataSources(env, direction, name, sizeof name, &nameLength, description, sizeof description,
                          &descriptionLength) == SQL_SUCCESS) {
        const auto length = std::clamp<SQLSMALLINT>(nameLength, 0, static_cast<SQLSMALLINT>(sizeof name - 1));
        names.emplace_back(reinterpret_cast<const char*>(name), static_cast<std::size_t>(length));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

}  // namespace plat
