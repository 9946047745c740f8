// The engine's table: a snapshot dataset that also hands out the engine's cursor over
// the same records. The select of the snapshot and the cursor's keyset are written
// from the same description (table, index order, master range; the filter is the
// dataset's own), so both hold the same records in the same order.

#include "platform/data/cursor/CursorTable.h"

#include "platform/data/ADOConnection.h"
#include "platform/data/ConnectionString.h"
#include "platform/data/DataSource.h"
#include "platform/data/DbBackend.h"
#include "platform/data/Parameters.h"
#include "platform/data/cursor/OdbcCursor.h"
#include "platform/data/cursor/SqliteCursor.h"
#include "platform/rtl/SysUtils.h"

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
    masterFields_ = fields;
    Reopen();
}

void TCursorTable::SetFilterOptions(TFilterOptions options)
{
    filterOptions_ = options;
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
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        Post();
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
// The snapshot
// ---------------------------------------------------------------------------

std::string TCursorTable::SelectText() const
{
    std::string text = "SELECT * FROM [" + StringReplaceAll(source_.Table, "]", "]]") + "]";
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
    // The cursor first: its fields' kinds are the snapshot's, and a table that cannot
    // give a cursor is refused before anything is read.
    cursor_.reset();
    cursorSource_ = CurrentSource();
    cursor_ = OpenCursor(cursorSource_);
    TRowSet rows = TCustomADODataSet::LoadRows();
    for (TColumnInfo& column : rows.Columns) {
        if (column.Hidden)
            continue;
        for (const TCursorFieldDesc& f : cursor_->FieldDescs())
            if (SameText(f.Name, column.Name))
                column.Type = f.Kind;
    }
    return rows;
}

void TCursorTable::AfterCloseCleanup()
{
    cursor_.reset();
    bookmarkOfKey_.clear();
    keyOfBookmark_.clear();
    mappedOrder_ = ~0u;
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

bool TCursorTable::SameSource(const TCursorSource& a, const TCursorSource& b) const
{
    if (a.Table != b.Table || a.IndexFieldNames != b.IndexFieldNames || a.Filtered != b.Filtered ||
        a.Range.size() != b.Range.size())
        return false;
    if (a.Filtered && (a.Filter != b.Filter || a.FilterCaseInsensitive != b.FilterCaseInsensitive))
        return false;
    for (std::size_t i = 0; i < a.Range.size(); ++i)
        if (a.Range[i].first != b.Range[i].first || a.Range[i].second.Type() != b.Range[i].second.Type() ||
            (!a.Range[i].second.IsNull() && !(a.Range[i].second == b.Range[i].second)))
            return false;
    return true;
}

std::unique_ptr<TEngineCursor> TCursorTable::OpenCursor(const TCursorSource& source)
{
    TADOConnection& connection = CheckConnection();
    const TConnectionString parts(connection.ConnectionString());
    if (SameText(parts.Provider(), "MSDASQL"))
        return OpenOdbcCursor(parts.DataSource(), parts.UserId(), parts.Password(), source);
    return OpenSqliteCursor(parts.DataSource(), source);
}

TEngineCursor* TCursorTable::Handle()
{
    if (!Active())
        return nullptr;
    const TCursorSource source = CurrentSource();
    if (cursor_ == nullptr || !SameSource(source, cursorSource_)) {
        cursor_.reset();
        cursor_ = OpenCursor(source);
        cursorSource_ = source;
    }
    return cursor_.get();
}

std::string TCursorTable::CursorBookmark()
{
    TEngineCursor* cursor = Handle();
    if (cursor == nullptr || IsEmpty() || State() == TDataSetState::dsInsert)
        return "";
    std::vector<Variant> key;
    for (const int fieldNo : cursor->PrimaryKeyFields())
        key.push_back(FieldByName(cursor->FieldDescs().at(static_cast<std::size_t>(fieldNo - 1)).Name)->Value());
    if (cursor->SetToPrimaryKey(key) != dbiOk)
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
    std::vector<Variant> key;
    if (cursor->SetToBookmark(bookmark.data()) != dbiOk || cursor->ReadCurrent(record.data(), nullptr) != dbiOk ||
        cursor->GetPrimaryKey(record.data(), key) != dbiOk)
        return false;
    std::string fields;
    for (const int fieldNo : cursor->PrimaryKeyFields())
        fields += (fields.empty() ? "" : ";") + cursor->FieldDescs().at(static_cast<std::size_t>(fieldNo - 1)).Name;
    return Locate(fields, key.size() == 1 ? key.front() : Variant(std::move(key)));
}

// ---------------------------------------------------------------------------
// Bookmarks of another cursor over the same records
// ---------------------------------------------------------------------------

std::string TCursorTable::KeyText(const std::vector<Variant>& key)
{
    std::string text;
    for (const Variant& value : key) {
        text += VarToStr(value);
        text += '\x1f';
    }
    return text;
}

// The records are walked once per new order or count: a grid asks for every
// record it reads, so a look-up must not walk them.
void TCursorTable::MapKeys(TEngineCursor& cursor)
{
    if (mappedOrder_ == OrderVersion() && mappedCount_ == RecordCount())
        return;
    bookmarkOfKey_.clear();
    keyOfBookmark_.clear();
    std::vector<int> fields;
    for (const int fieldNo : cursor.PrimaryKeyFields()) {
        const TField* field = FindField(cursor.FieldDescs().at(static_cast<std::size_t>(fieldNo - 1)).Name);
        if (field == nullptr)
            return;
        fields.push_back(field->Index());
    }
    const int saved = ReadsCurrentRecord() ? -1 : ActiveBuffer();
    for (int position = 0; position < RecordCount(); ++position) {
        SetActiveBuffer(position);
        std::vector<Variant> key;
        for (const int field : fields)
            key.push_back(ValueAt(position, field));
        const std::string bookmark = Bookmark();
        bookmarkOfKey_[KeyText(key)] = bookmark;
        keyOfBookmark_[bookmark] = std::move(key);
    }
    SetActiveBuffer(saved);
    mappedOrder_ = OrderVersion();
    mappedCount_ = RecordCount();
}

std::string TCursorTable::DataSetBookmarkOf(TEngineCursor& cursor, const void* record)
{
    std::vector<Variant> key;
    if (!Active() || cursor.GetPrimaryKey(record, key) != dbiOk)
        return "";
    MapKeys(cursor);
    const auto at = bookmarkOfKey_.find(KeyText(key));
    return at != bookmarkOfKey_.end() ? at->second : std::string();
}

bool TCursorTable::SetCursorToDataSetBookmark(TEngineCursor& cursor, const std::string& bookmark)
{
    if (!Active() || bookmark.empty())
        return false;
    MapKeys(cursor);
    const auto at = keyOfBookmark_.find(bookmark);
    return at != keyOfBookmark_.end() && cursor.SetToPrimaryKey(at->second) == dbiOk;
}

}  // namespace plat
