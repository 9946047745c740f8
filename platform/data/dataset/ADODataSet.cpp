#include "platform/data/dataset/ADODataSet.h"

#include <algorithm>
#include <cmath>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlTranslator.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

const char* const RowIdAlias = "__rowid";

std::string QuoteName(const std::string& name, char quote)
{
    const std::string q(1, quote);
    return q + StringReplaceAll(name, q, q + q) + q;
}

// A table or column the statements name unquoted, quoted as the database holds it.
std::string QuoteName(const std::string& name, const TSqlDialect& dialect)
{
    return QuoteName(dialect.FoldsNames ? LowerCase(name) : name, dialect.IdentifierQuote);
}

bool ContainsText(const std::vector<std::string>& names, const std::string& name)
{
    for (const auto& n : names) {
        if (SameText(n, name))
            return true;
    }
    return false;
}

}  // namespace

TCustomADODataSet::TCustomADODataSet(TComponent* owner) : TDataSet(owner) {}

TCustomADODataSet::~TCustomADODataSet()
{
    SetConnection(nullptr);
}

void TCustomADODataSet::SetConnection(TADOConnection* connection)
{
    if (connection == connection_)
        return;
    Close();
    if (connection_ != nullptr) {
        connection_->UnregisterDataSet(this);
        connection_->RemoveFreeNotification(this);
    }
    connection_ = connection;
    if (connection_ != nullptr) {
        connection_->RegisterDataSet(this);
        connection_->FreeNotification(this);
    }
}

void TCustomADODataSet::Notification(TComponent* component, TOperation operation)
{
    TDataSet::Notification(component, operation);
    if (operation == TOperation::opRemove && component == connection_)
        ConnectionDestroyed();
}

void TCustomADODataSet::ConnectionClosing()
{
    Close();
}

void TCustomADODataSet::ConnectionDestroyed()
{
    Close();
    connection_ = nullptr;
}

TADOConnection& TCustomADODataSet::CheckConnection() const
{
    if (connection_ == nullptr)
        throw EDatabaseError(Name() + ": conexão não definida");
    return *connection_;
}

void TCustomADODataSet::SetSort(const std::string& sort)
{
    // A sort the records refuse leaves the previous one, so that the next open still sorts.
    // The record being edited is posted while it still stands where it was typed
    // into; after the sort its place holds another record.
    CheckBrowseMode();
    const std::string previous = sort_;
    sort_ = sort;
    if (Active()) {
        try {
            SortRecords(sort_);
        } catch (...) {
            sort_ = previous;
            throw;
        }
        First();
        DataEvent(TDataEvent::deDataSetChange);
    }
}

// What is being edited is posted first: reading the records again would drop it.
void TCustomADODataSet::Requery()
{
    CheckBrowseMode();
    const int recNo = RecNo();
    Close();
    Open();
    if (recNo > 1)
        SetRecNo(recNo);
}

namespace {

// The row id when it was read, else the whole primary key when every column of it was.
std::vector<int> RecordIdentityColumns(TDbBackend& backend, const std::string& table, const TRowSet& rows, bool withRowId)
{
    if (withRowId)
        return {static_cast<int>(rows.Columns.size()) - 1};
    std::vector<int> columns;
    for (const std::string& key : backend.PrimaryKey(table)) {
        const auto at = std::find_if(rows.Columns.begin(), rows.Columns.end(),
                                     [&key](const TColumnInfo& column) { return SameText(column.Name, key); });
        if (at == rows.Columns.end())
            return {};
        columns.push_back(static_cast<int>(at - rows.Columns.begin()));
    }
    return columns;
}

}  // namespace

TRowSet TCustomADODataSet::LoadRows()
{
    TADOConnection& connection = CheckConnection();
    if (!connection.Connected())
        connection.Open();
    TDbBackend& backend = connection.Backend();
    const TParameters* parameters = SelectParameters();
    const TBoundSql bound = parameters != nullptr ? BindParameters(SelectText()) : TBoundSql{SelectText(), {}};
    const std::vector<Variant> values = parameters != nullptr ? parameters->ValuesFor(bound.Names) : std::vector<Variant>{};
    const TTranslation translation = connection.Translate(bound.Text);
    if (translation.Kind != TStatementKind::Select && translation.Kind != TStatementKind::Other)
        throw EDatabaseError(Name() + ": o comando não retorna registros");

    updateTable_.clear();
    keyColumns_.clear();
    updateRefusal_ = "os registros vêm de uma junção, agrupamento ou união de tabelas";
    identity_ = {};
    std::string text = translation.Text;
    bool withRowId = false;
    const bool baseTable = !translation.SingleTable.empty() && backend.IsBaseTable(translation.SingleTable);
    if (!translation.SingleTable.empty()) {
        if (!baseTable) {
            updateRefusal_ = "\"" + translation.SingleTable + "\" não é uma tabela";
        } else if (const auto rowId = backend.RowIdColumn()) {
            // Last, so that the fields keep their positions.
            text.insert(translation.FromOffset,
                        ", " + *rowId + " AS " + QuoteName(RowIdAlias, backend.Dialect().IdentifierQuote) + " ");
            withRowId = true;
        }
    }
    TRowSet rows = values.empty() ? backend.Query(text) : backend.QueryBound(text, values);
    connection.RestoreNames(translation, rows);
    // Hidden also when the rows cannot go back: the row id is never a field.
    if (withRowId)
        rows.Columns.back().Hidden = true;
    if (!baseTable)
        return rows;
    identity_.Columns = RecordIdentityColumns(backend, translation.SingleTable, rows, withRowId);
    // The table and its key, not the connection: another session, or the same file
    // reached by another path, names the same records.
    identity_.Source = translation.SingleTable;
    for (const int column : identity_.Columns)
        identity_.Source += "\n" + (withRowId ? *backend.RowIdColumn() : rows.Columns[static_cast<std::size_t>(column)].Name);

    // Rows go back only when every field is a column of the table under its own name.
    const std::vector<std::string> tableColumns = backend.TableColumns(translation.SingleTable);
    const std::size_t fieldColumns = rows.Columns.size() - (withRowId ? 1 : 0);
    for (std::size_t c = 0; c < fieldColumns; ++c) {
        if (!ContainsText(tableColumns, rows.Columns[c].Name)) {
            updateRefusal_ = "o campo \"" + rows.Columns[c].Name + "\" não é uma coluna de \"" + translation.SingleTable + "\"";
            return rows;
        }
    }
    if (withRowId) {
        keyColumns_.push_back(static_cast<int>(fieldColumns));
    } else {
        for (const std::string& key : backend.PrimaryKey(translation.SingleTable)) {
            for (std::size_t c = 0; c < rows.Columns.size(); ++c) {
                if (SameText(rows.Columns[c].Name, key))
                    keyColumns_.push_back(static_cast<int>(c));
            }
        }
        if (keyColumns_.empty()) {
            updateRefusal_ = "\"" + translation.SingleTable + "\" não tem chave primária entre os campos lidos";
            return rows;
        }
    }
    updateTable_ = translation.SingleTable;
    updateRefusal_.clear();
    return rows;
}

void TCustomADODataSet::CheckCanModify() const
{
    if (updateTable_.empty())
        throw EDatabaseError(Name() + ": os registros não podem ser gravados: " + updateRefusal_ + ".");
}

// Every value of a write-back reaches the database bound, never pasted into the
// statement: a text of a person (quotes, a semicolon, a comment) cannot change it,
// and a picture's bytes (zero bytes among them) are bound as bytes. One statement
// writes one record, so a refused write leaves the row as it was.

void TCustomADODataSet::KeyCondition(const std::vector<Variant>& values, TBoundWrite& write) const
{
    const TSqlDialect& dialect = CheckConnection().Dialect();
    std::string condition;
    for (const int key : keyColumns_) {
        const TColumnInfo& column = Columns()[static_cast<std::size_t>(key)];
        const std::string name = column.Hidden ? *CheckConnection().Backend().RowIdColumn() : QuoteName(column.Name, dialect);
        const Variant& value = values[static_cast<std::size_t>(key)];
        condition += condition.empty() ? "" : " AND ";
        if (value.IsEmptyOrNull()) {
            condition += name + " IS NULL";
        } else {
            condition += name + " = ?";
            write.Add(value, false);
        }
    }
    write.Sql += condition;
}

int TCustomADODataSet::Run(const TBoundWrite& write) const
{
    return CheckConnection().Backend().ExecuteBoundBlobs(write.Sql, write.Values, write.Blobs);
}

bool TCustomADODataSet::IsBlobColumn(std::size_t column) const
{
    const TFieldType type = Columns()[column].Type;
    return type == TFieldType::ftBlob || type == TFieldType::ftGraphic || type == TFieldType::ftBytes ||
           type == TFieldType::ftVarBytes;
}

// A record without its key could not be named again, nor told from another
// without one: an engine that lets a key column hold nothing (SQLite outside
// its INTEGER PRIMARY KEY) is not asked. Only a new record may leave a key
// empty, and only one the database fills itself (its rowid, a default, an
// identity); a key column the select does not read is left to the database
// too, so it must be one of those. A record read without a key keeps what it
// had. A text of blanks is a value: it names its record as any other text.
void TCustomADODataSet::RefuseEmptyKey(const std::vector<Variant>& record, const std::vector<Variant>* oldValues) const
{
    const bool inserting = oldValues == nullptr;
    TDbBackend& backend = CheckConnection().Backend();
    const auto& columns = Columns();
    for (const std::string& key : backend.PrimaryKey(updateTable_)) {
        const auto at = std::find_if(columns.begin(), columns.end(), [&key](const TColumnInfo& column) {
            return !column.Hidden && SameText(column.Name, key);
        });
        if (at == columns.end()) {
            if (inserting && !backend.FillsColumn(updateTable_, key))
                throw EDatabaseError("é necessário um valor para " + updateTable_ + "." + key);
            continue;
        }
        const auto c = static_cast<std::size_t>(at - columns.begin());
        const Variant& value = record[c];
        if (!inserting && value == (*oldValues)[c])
            continue;
        const bool empty = value.IsEmptyOrNull() || (value.Type() == TVarType::varString && value.AsString().empty());
        if (empty && !(inserting && value.IsEmptyOrNull() && backend.FillsColumn(updateTable_, key)))
            throw EDatabaseError("é necessário um valor para " + updateTable_ + "." + columns[c].Name);
    }
}

namespace {

// Whether a value read again is the one read before, the same way typed: numbers
// by their value (a REAL column gives back the integer written into it as a
// real), dates to the second they are kept to.
bool SameReadValue(const Variant& before, const Variant& now)
{
    if (before.IsEmptyOrNull() || now.IsEmptyOrNull())
        return before.IsEmptyOrNull() == now.IsEmptyOrNull();
    const bool dates = before.Type() == TVarType::varDate || now.Type() == TVarType::varDate;
    if ((before.IsNumeric() || before.Type() == TVarType::varDate) && (now.IsNumeric() || now.Type() == TVarType::varDate)) {
        const double a = before.AsDouble();
        const double b = now.AsDouble();
        return std::abs(a - b) <= (dates ? 0.5 / 86400.0 : 1e-12 * std::max({1.0, std::abs(a), std::abs(b)}));
    }
    if (before.Type() == TVarType::varBoolean || now.Type() == TVarType::varBoolean)
        return before.AsBoolean() == now.AsBoolean();
    return before.AsString() == now.AsString();
}

}  // namespace

// The row the record's key names now must be the row the record was read from: a
// row another user changed, or a new one that took a removed row's id (SQLite
// gives a freed rowid again), is left as it is and the write says so. Blobs and
// memos are not compared (a record may hold only whether they have a value), nor
// exact decimals and times of day, which a record holds as its field kind rounds
// or writes them.
void TCustomADODataSet::RefuseChangedRow(const std::vector<Variant>& read, const char* action) const
{
    TDbBackend& backend = CheckConnection().Backend();
    const TSqlDialect& dialect = backend.Dialect();
    const auto& columns = Columns();
    std::vector<std::size_t> compared;
    std::string names;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const TFieldType type = columns[c].Type;
        if (columns[c].Hidden || IsBlobColumn(c) || type == TFieldType::ftMemo || type == TFieldType::ftBCD ||
            type == TFieldType::ftTime)
            continue;
        compared.push_back(c);
        names += (names.empty() ? "" : ", ") + QuoteName(columns[c].Name, dialect);
    }
    TBoundWrite query;
    query.Sql = "SELECT " + (names.empty() ? std::string("1") : names) + " FROM " + QuoteName(updateTable_, dialect) + " WHERE ";
    KeyCondition(read, query);
    TRowSet rows = backend.QueryBound(query.Sql, query.Values);
    if (rows.Rows.empty())
        throw EDatabaseError(Name() + ": o registro a " + action + " não existe mais em \"" + updateTable_ + "\".");
    for (std::size_t k = 0; k < compared.size() && k < rows.Columns.size(); ++k) {
        const TFieldType type = columns[compared[k]].Type;
        rows.Columns[k].Type = type == TFieldType::ftDate ? TFieldType::ftDateTime : type;
    }
    TypeRowSet(rows);
    for (std::size_t k = 0; k < compared.size() && k < rows.Columns.size(); ++k) {
        if (!SameReadValue(read[compared[k]], rows.Rows[0][k]))
            throw EDatabaseError(Name() + ": o registro a " + action + " foi alterado por outro usuário em \"" +
                                 updateTable_ + "\".");
    }
}

void TCustomADODataSet::WriteRecord(std::vector<Variant>& record, const std::vector<Variant>* oldValues)
{
    CheckCanModify();
    RefuseEmptyKey(record, oldValues);
    TDbBackend& backend = CheckConnection().Backend();
    const TSqlDialect& dialect = backend.Dialect();
    const std::string table = QuoteName(updateTable_, dialect);
    const auto& columns = Columns();
    TBoundWrite write;
    if (oldValues == nullptr) {
        std::string names;
        std::string marks;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].Hidden || record[c].IsEmptyOrNull())
                continue;
            names += (names.empty() ? "" : ", ") + QuoteName(columns[c].Name, dialect);
            marks += marks.empty() ? "?" : ", ?";
            write.Add(record[c], IsBlobColumn(c));
        }
        write.Sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                  : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
        Run(write);
        if (!keyColumns_.empty() && columns[static_cast<std::size_t>(keyColumns_[0])].Hidden) {
            if (const auto rowId = backend.LastInsertRowId())
                record[static_cast<std::size_t>(keyColumns_[0])] = Variant(*rowId);
        }
        ReadBackAssignedKey(record);
        return;
    }
    std::string assignments;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].Hidden || record[c] == (*oldValues)[c])
            continue;
        assignments += (assignments.empty() ? "" : ", ") + QuoteName(columns[c].Name, dialect) + " = ?";
        write.Add(record[c].IsEmpty() ? Variant::Null() : record[c], IsBlobColumn(c));
    }
    if (assignments.empty())
        return;
    RefuseChangedRow(*oldValues, "gravar");
    write.Sql = "UPDATE " + table + " SET " + assignments + " WHERE ";
    KeyCondition(*oldValues, write);
    // A row changed or removed by someone else must not be reported as written.
    if (Run(write) == 0)
        throw EDatabaseError(Name() + ": o registro a gravar não existe mais em \"" + updateTable_ + "\".");
}

// A key left empty was given by the database (an INTEGER PRIMARY KEY takes the
// rowid): the record reads it back by that rowid, or it could not be found again
// and the cursor would stay on the record it was appended after.
void TCustomADODataSet::ReadBackAssignedKey(std::vector<Variant>& record) const
{
    TDbBackend& backend = CheckConnection().Backend();
    const auto& columns = Columns();
    std::vector<std::size_t> missing;
    for (const std::string& key : backend.PrimaryKey(updateTable_)) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!columns[c].Hidden && SameText(columns[c].Name, key) && record[c].IsEmptyOrNull())
                missing.push_back(c);
    }
    if (missing.empty())
        return;
    const auto rowId = backend.LastInsertRowId();
    if (!rowId)
        return;
    const TSqlDialect& dialect = backend.Dialect();
    std::string names;
    for (const std::size_t c : missing)
        names += (names.empty() ? "" : ", ") + QuoteName(columns[c].Name, dialect);
    TRowSet rows;
    try {
        rows = backend.QueryBound("SELECT " + names + " FROM " + QuoteName(updateTable_, dialect) + " WHERE rowid = ?",
                                  {Variant(*rowId)});
    } catch (const EDatabaseError&) {
        return;  // a table without rowids cannot have taken an empty key
    }
    if (rows.Rows.size() != 1)
        return;
    TypeRowSet(rows);
    for (std::size_t k = 0; k < missing.size(); ++k)
        record[missing[k]] = rows.Rows[0][k];
}

void TCustomADODataSet::DeleteRecord(const std::vector<Variant>& record)
{
    CheckCanModify();
    RefuseChangedRow(record, "excluir");
    TBoundWrite write;
    write.Sql = "DELETE FROM " + QuoteName(updateTable_, CheckConnection().Dialect()) + " WHERE ";
    KeyCondition(record, write);
    if (Run(write) == 0)
        throw EDatabaseError(Name() + ": o registro a excluir não existe mais em \"" + updateTable_ + "\".");
}

TADOQuery::TADOQuery(TComponent* owner) : TCustomADODataSet(owner)
{
    // Changing the text closes the query, as the class library does.
    sql_.OnChange = [this]() {
        Close();
        try {
            parameters_.ParseSQL(sql_.Text());
        } catch (const EDatabaseError&) {
            // A text still being built line by line may not tokenize yet; Open says why if it stays so.
        }
    };
}

int TADOQuery::ExecSQL()
{
    TADOConnection& connection = CheckConnection();
    if (!connection.Connected())
        connection.Open();
    rowsAffected_ = parameters_.Count() > 0 ? connection.Execute(sql_.Text(), parameters_) : connection.Execute(sql_.Text());
    return rowsAffected_;
}

TADOTable::TADOTable(TComponent* owner) : TCustomADODataSet(owner) {}

void TADOTable::SetTableName(const std::string& name)
{
    if (name == tableName_)
        return;
    Close();
    tableName_ = name;
}

std::string TADOTable::SelectText() const
{
    if (tableName_.empty())
        throw EDatabaseError(Name() + ": nome da tabela não definido");
    return "SELECT * FROM [" + StringReplaceAll(tableName_, "]", "") + "]";
}

}  // namespace plat
