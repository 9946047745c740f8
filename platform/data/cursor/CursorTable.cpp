// The engine's table: a dataset whose records are read through the keyset of the
// engine's cursor, and that hands out that cursor. Its select reads only the columns
// (what the fields are and how a record is written back); the keyset is made from
// the table's description (table, index order, master range, the dataset's filter).

#include "platform/data/cursor/CursorTable.h"

#include <algorithm>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/sql/Parameters.h"
#include "platform/data/cursor/KeysetCursor.h"
#include "platform/data/cursor/KeysetRecords.h"
#include "platform/data/cursor/OdbcKeyset.h"
#include "platform/data/cursor/SqliteKeyset.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

// ---------------------------------------------------------------------------
// Following the master
// ---------------------------------------------------------------------------

class TCursorTable::TMasterLink : public TDataLink {
public:
    explicit TMasterLink(TCursorTable& table) : table_(table) {}

protected:
    void ActiveChanged() override { table_.MasterMoved(); }
    void RecordChanged(TField* field) override
    {
        (void)field;
        table_.MasterMoved();
    }

private:
    TCursorTable& table_;
};

TCursorTable::TCursorTable(TComponent* owner)
    : TCustomADODataSet(owner), masterLink_(std::make_unique<TMasterLink>(*this))
{
}

TCursorTable::~TCursorTable()
{
    masterLink_->SetDataSource(nullptr);
    if (masterSource_ != nullptr)
        masterSource_->RemoveFreeNotification(this);
}

void TCursorTable::Notification(TComponent* component, TOperation operation)
{
    TCustomADODataSet::Notification(component, operation);
    if (operation == TOperation::opRemove && component == masterSource_) {
        masterLink_->SetDataSource(nullptr);
        masterSource_ = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------

void TCursorTable::SetTableName(const std::string& name)
{
    Close();
    source_.Table = name;
}

void TCursorTable::SetIndexFieldNames(const std::string& names)
{
    if (names == source_.IndexFieldNames)
        return;
    // Posted while the records still stand in the order it was typed in.
    CheckBrowseMode();
    source_.IndexFieldNames = names;
    Reopen();
}

void TCursorTable::SetMasterSource(TDataSource* source)
{
    if (source == masterSource_)
        return;
    if (masterSource_ != nullptr)
        masterSource_->RemoveFreeNotification(this);
    masterSource_ = source;
    if (masterSource_ != nullptr)
        masterSource_->FreeNotification(this);
    masterLink_->SetDataSource(source);
    Reopen();
}

void TCursorTable::SetMasterFields(const std::string& fields)
{
    if (fields == masterFields_)
        return;
    // Posted while the records still stand in the order it was typed in.
    CheckBrowseMode();
    masterFields_ = fields;
    Reopen();
}

// The records are read again with the filter as the options now make it.
void TCursorTable::SetFilterOptions(TFilterOptions options)
{
    if (options == filterOptions_)
        return;
    filterOptions_ = options;
    if (Active() && Filtered()) {
        SetFiltered(false);
        SetFiltered(true);
    }
}

// The detail fields a master range applies to: the leading index fields, else the
// master fields' own names.
std::vector<std::string> TCursorTable::DetailFields() const
{
    std::vector<std::string> fields = FieldNameList(source_.IndexFieldNames);
    const std::vector<std::string> master = FieldNameList(masterFields_);
    if (fields.size() < master.size())
        return master;
    fields.resize(master.size());
    return fields;
}

Variant TCursorTable::MasterValue() const
{
    TDataSet* master = masterSource_ != nullptr ? masterSource_->DataSet() : nullptr;
    if (master == nullptr || !master->Active() || FieldNameList(masterFields_).empty())
        return Variant();
    std::vector<Variant> values;
    for (const std::string& name : FieldNameList(masterFields_))
        values.push_back(master->FieldByName(name)->Value());
    if (values.size() == 1)
        return values.front();
    return Variant(std::move(values));
}

void TCursorTable::Reopen()
{
    if (!Active())
        return;
    CheckBrowseMode();
    Close();
    Open();
}

void TCursorTable::MasterMoved()
{
    if (!Active())
        return;
    const Variant value = MasterValue();
    std::vector<Variant> values;
    if (value.Type() == TVarType::varArray)
        values = value.Elements();
    else if (value.Type() != TVarType::varEmpty)
        values.push_back(value);
    bool same = values.size() == range_.size();
    for (std::size_t i = 0; same && i < values.size(); ++i)
        same = values[i].Type() == range_[i].second.Type() && (values[i].IsNull() || values[i] == range_[i].second);
    if (!same)
        Reopen();
}

// ---------------------------------------------------------------------------
// The columns and the records
// ---------------------------------------------------------------------------

std::string TCursorTable::SelectText() const
{
    std::string text = "SELECT * FROM [" + StringReplaceAll(source_.Table, "]", "]]") + "]";
    if (columnsOnly_)
        return text + " WHERE 1 = 0";
    for (std::size_t i = 0; i < range_.size(); ++i)
        text += std::string(i == 0 ? " WHERE " : " AND ") + "[" + StringReplaceAll(range_[i].first, "]", "]]") + "]" +
                (range_[i].second.IsNull() ? " IS NULL" : " = :Mestre" + std::to_string(i));
    // The cursor's order: the index fields, ties (and no index) by the primary key.
    std::vector<std::string> order = FieldNameList(source_.IndexFieldNames);
    TADOConnection& connection = CheckConnection();
    if (!connection.Connected())
        connection.Open();
    for (const std::string& key : connection.Backend().PrimaryKey(source_.Table))
        order.push_back(key);
    for (std::size_t i = 0; i < order.size(); ++i)
        text += (i == 0 ? " ORDER BY [" : ", [") + StringReplaceAll(order[i], "]", "]]") + "]";
    return text;
}

const TParameters* TCursorTable::SelectParameters() const
{
    if (columnsOnly_)
        return nullptr;
    return rangeParameters_ != nullptr && rangeParameters_->Count() > 0 ? rangeParameters_.get() : nullptr;
}

TRowSet TCursorTable::LoadRows()
{
    // The range of the master's current record, kept for the cursor and for noticing
    // that the master moved.
    range_.clear();
    rangeParameters_ = std::make_unique<TParameters>();
    const Variant master = MasterValue();
    if (master.Type() != TVarType::varEmpty) {
        const std::vector<Variant> values =
            master.Type() == TVarType::varArray ? master.Elements() : std::vector<Variant>{master};
        const std::vector<std::string> fields = DetailFields();
        for (std::size_t i = 0; i < values.size() && i < fields.size(); ++i) {
            range_.emplace_back(fields[i], values[i]);
            if (!values[i].IsNull())
                rangeParameters_->CreateParameter("Mestre" + std::to_string(i), TFieldType::ftUnknown).SetValue(values[i]);
        }
    }
    // The keyset first: the fields' kinds are its, and a table that cannot give a
    // cursor is refused before anything else is asked of the database.
    cursor_.reset();
    keyset_.reset();
    OpenKeyset(CurrentSource());
    columnsOnly_ = true;
    TRowSet rows;
    try {
        rows = TCustomADODataSet::LoadRows();
    } catch (...) {
        columnsOnly_ = false;
        throw;
    }
    columnsOnly_ = false;
    for (TColumnInfo& column : rows.Columns) {
        if (column.Hidden)
            continue;
        for (const TCursorFieldDesc& f : cursor_->FieldDescs())
            if (SameText(f.Name, column.Name))
                column.Type = f.Kind;
    }
    UsePagedRecords(std::make_unique<TKeysetRecords>(keyset_, rows.Columns));
    return rows;
}

// The filter is the keyset's: records read with the new one replace the old.
void TCursorTable::PagedFilterChanged()
{
    OpenKeyset(CurrentSource());
    UsePagedRecords(std::make_unique<TKeysetRecords>(keyset_, Columns()));
}

void TCursorTable::AfterCloseCleanup()
{
    cursor_.reset();
    keyset_.reset();
    TCustomADODataSet::AfterCloseCleanup();
}

// ---------------------------------------------------------------------------
// The cursor
// ---------------------------------------------------------------------------

TCursorSource TCursorTable::CurrentSource() const
{
    TCursorSource source = source_;
    source.Filter = Filter();
    source.Filtered = Filtered();
    source.FilterCaseInsensitive = (filterOptions_ & foCaseInsensitive) != 0;
    source.Range = range_;
    return source;
}

void TCursorTable::OpenKeyset(const TCursorSource& source)
{
    TADOConnection& connection = CheckConnection();
    const TConnectionString parts(connection.ConnectionString());
    std::shared_ptr<TKeyset> keyset;
    if (SameText(parts.Provider(), "MSDASQL")) {
        keyset = std::make_shared<TOdbcKeyset>(parts.DataSource(), parts.UserId(), parts.Password(), source);
    } else {
        keyset = std::make_shared<TSqliteKeyset>(parts.DataSource(), source);
        // The dataset writes through the connection: its data_version tells whether a
        // connection other than the writer's committed around a write of the dataset's.
        keyset->WriterVersion = [&connection]() -> std::optional<std::int64_t> {
            if (!connection.Connected())
                return std::nullopt;
            const TRowSet rows = connection.Backend().Query("PRAGMA data_version");
            if (rows.Rows.empty() || rows.Rows.front().empty() || rows.Rows.front().front().IsNull())
                return std::nullopt;
            return rows.Rows.front().front().AsInt64();
        };
    }
    cursor_ = MakeKeysetCursor(keyset);
    keyset_ = std::move(keyset);
}

TEngineCursor* TCursorTable::Handle()
{
    if (!Active())
        return nullptr;
    return cursor_.get();
}

std::string TCursorTable::CursorBookmark()
{
    TEngineCursor* cursor = Handle();
    if (cursor == nullptr || IsEmpty() || State() == TDataSetState::dsInsert)
        return "";
    if (cursor->SetToSeqNo(CurrentPosition() + 1) != dbiOk)
        return "";
    TCursorProps props;
    DbiCheck(cursor->GetCursorProps(props), *cursor);
    std::string bookmark(static_cast<std::size_t>(props.BookmarkSize), '\0');
    DbiCheck(cursor->GetBookmark(bookmark.data()), *cursor);
    return bookmark;
}

bool TCursorTable::GotoCursorBookmark(const std::string& bookmark)
{
    TEngineCursor* cursor = Handle();
    if (cursor == nullptr)
        return false;
    TCursorProps props;
    DbiCheck(cursor->GetCursorProps(props), *cursor);
    if (bookmark.size() != static_cast<std::size_t>(props.BookmarkSize))
        return false;
    std::vector<std::uint8_t> record(static_cast<std::size_t>(props.RecordBufferSize));
    if (cursor->SetToBookmark(bookmark.data()) != dbiOk || cursor->ReadCurrent(record.data(), nullptr) != dbiOk)
        return false;
    const std::string own = BookmarkOfId(TRecordLayout::RowKey(record.data()));
    if (!BookmarkNamesRecord(own))
        return false;
    SetBookmark(own);
    return true;
}

// ---------------------------------------------------------------------------
// Bookmarks of another cursor over the same records
// ---------------------------------------------------------------------------

std::string TCursorTable::DataSetBookmarkOf(TEngineCursor& cursor, const void* record)
{
    std::vector<Variant> key;
    if (!Active() || record == nullptr || cursor.GetPrimaryKey(record, key) != dbiOk)
        return "";
    return BookmarkOfId(TRecordLayout::RowKey(record));
}

// By the record's sequence number when the cursor numbers the records as the
// dataset does (it shares the keyset), else by its primary key.
bool TCursorTable::SetCursorToDataSetBookmark(TEngineCursor& cursor, const std::string& bookmark)
{
    if (!Active() || bookmark.empty() || PagedRecords() == nullptr)
        return false;
    const TBookmark id = IdOfBookmark(bookmark);
    const int position = id == NoBookmark ? -1 : PagedRecords()->PositionOf(id);
    if (position < 0)
        return false;
    TCursorProps props;
    if (cursor.GetCursorProps(props) != dbiOk)
        return false;
    std::vector<std::uint8_t> record(static_cast<std::size_t>(props.RecordBufferSize));
    if (cursor.SetToSeqNo(position + 1) == dbiOk && cursor.ReadCurrent(record.data(), nullptr) == dbiOk &&
        TRecordLayout::RowKey(record.data()) == id)
        return true;
    std::vector<Variant> key;
    const std::vector<Variant>& values = PagedRecords()->Values(position);
    for (const int fieldNo : cursor.PrimaryKeyFields()) {
        const std::string& name = cursor.FieldDescs().at(static_cast<std::size_t>(fieldNo - 1)).Name;
        const auto column = std::find_if(Columns().begin(), Columns().end(),
                                         [&](const TColumnInfo& c) { return !c.Hidden && SameText(c.Name, name); });
        if (column == Columns().end())
            return false;
        key.push_back(values.at(static_cast<std::size_t>(column - Columns().begin())));
    }
    return cursor.SetToPrimaryKey(key) == dbiOk;
}

}  // namespace plat
