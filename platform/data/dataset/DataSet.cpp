#include "platform/data/dataset/DataSet.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <unordered_set>

#include "platform/data/dataset/CalculatedFields.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/FilterExpression.h"
#include "platform/data/dataset/PagedRecords.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

const Variant& NullValue()
{
    static const Variant null = Variant::Null();
    return null;
}

}  // namespace

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), calculated_(std::make_unique<TCalculatedFields>(*this)) {}

TDataSet::~TDataSet()
{
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_))
        source->DataSetDestroyed();
}

void TDataSet::SetActive(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (Active())
        return;
    TRowSet rows = LoadRows();
    columns_ = std::move(rows.Columns);
    fields_.clear();
    fieldColumn_.clear();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].Hidden)
            continue;
        fields_.push_back(std::make_unique<TField>(this, columns_[c].Name, columns_[c].Type, static_cast<int>(fields_.size())));
        if (columns_[c].Type == TFieldType::ftString)
            fields_.back()->SetSize(DeclaredTextSize(columns_[c].DeclaredType));
        fieldColumn_.push_back(static_cast<int>(c));
        for (const auto& [name, format] : displayFormats_)
            if (SameText(name, columns_[c].Name))
                fields_.back()->SetDisplayFormat(format);
    }
    for (const TLookupDefinition& definition : lookupDefinitions_)
        MakeLookupField(definition);
    calculated_->MakeFields();
    if (pages_ != nullptr)
        OpenPaged();
    else
        OpenSnapshot(std::move(rows));
    modified_ = false;
    current_ = ShownCount() == 0 ? -1 : 0;
    activeBuffer_ = -1;
    bof_ = true;
    eof_ = ShownCount() == 0;
    SetState(TDataSetState::dsBrowse);
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::OpenSnapshot(TRowSet rows)
{
    TRecordIdentity identity = RecordIdentity();
    keyBookmarks_ = TKeyBookmarks(identity.Source);
    identityColumns_ = std::move(identity.Columns);
    records_.clear();
    records_.reserve(rows.Rows.size());
    std::unordered_set<TBookmark> taken;
    taken.reserve(rows.Rows.size());
    for (auto& row : rows.Rows) {
        TBookmark id = KeyedBookmark(row);
        // A key read twice (no unique constraint behind it) cannot name both records.
        if (id == NoBookmark || !taken.insert(id).second)
            id = nextId_++;
        records_.push_back(TRecord{id, std::move(row)});
    }
    try {
        if (!SortOrder().empty())
            SortRecords(SortOrder());
        CompileFilter();
    } catch (...) {
        fields_.clear();
        records_.clear();
        throw;
    }
    Rebuild();
    ResetOrder();
}

void TDataSet::SetFieldDisplayFormat(const std::string& fieldName, const std::string& format)
{
    std::erase_if(displayFormats_, [&](const auto& entry) { return SameText(entry.first, fieldName); });
    displayFormats_.emplace_back(fieldName, format);
    if (TField* field = FindField(fieldName))
        field->SetDisplayFormat(format);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    editBuffer_.clear();
    calculated_->EndEdit();
    calculated_->Forget();
    state_ = TDataSetState::dsInactive;
    records_.clear();
    visible_.clear();
    rank_.clear();
    gonePlaces_.clear();
    pages_.reset();
    modified_ = false;
    filterExpression_.reset();
    current_ = -1;
    activeBuffer_ = -1;
    outsideRecord_ = nullptr;
    bof_ = eof_ = true;
    DataEvent(TDataEvent::deUpdateState);
    fields_.clear();
    fieldColumn_.clear();
    columns_.clear();
    AfterCloseCleanup();
}

TField* TDataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError("Índice de campo fora dos limites: " + std::to_string(index));
    return fields_[static_cast<std::size_t>(index)].get();
}

TField* TDataSet::FindField(const std::string& name) const
{
    for (const auto& field : fields_) {
        if (AnsiCompareText(field->FieldName(), name) == 0)
            return field.get();
    }
    return nullptr;
}

TField* TDataSet::FieldByName(const std::string& name) const
{
    TField* field = FindField(name);
    if (field == nullptr)
        throw EDatabaseError(Name() + ": Campo '" + name + "' não encontrado");
    return field;
}

// Callers take the field's column in the records, which a lookup or calculated field has not.
int TDataSet::FieldIndexOrRaise(const std::string& name) const
{
    const TField* field = FieldByName(name);
    if (field->Lookup())
        throw EDatabaseError(Name() + ": o campo de pesquisa '" + name + "' não tem valor nos registros");
    if (field->Calculated())
        throw EDatabaseError(Name() + ": o campo calculado '" + name + "' não tem valor nos registros");
    return field->Index();
}

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(Name() + ": Operação não permitida com o conjunto de dados fechado");
}

// Leaving a record posts its pending edit, as the class library's ADO datasets do.
void TDataSet::CheckBrowse()
{
    CheckActive();
    CheckBrowseMode();
}

// A grid keeps the text typed into a cell until the cell is left: the controls are
// asked first, so the post takes it, and takes it to the record it was typed into,
// before anything moves. A record put into edit or insert with nothing written is
// let go, as the class library does: posting it would add an empty record.
void TDataSet::CheckBrowseMode()
{
    if (!Active())
        return;
    DataEvent(TDataEvent::deCheckBrowseMode);
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        return;
    DataEvent(TDataEvent::deUpdateRecord);
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::First()
{
    CheckBrowse();
    const int old = current_;
    current_ = ShownCount() == 0 ? -1 : 0;
    bof_ = true;
    eof_ = ShownCount() == 0;
    Scrolled(current_ - old);
}

void TDataSet::Last()
{
    CheckBrowse();
    const int old = current_;
    current_ = ShownCount() - 1;
    eof_ = true;
    bof_ = ShownCount() == 0;
    Scrolled(current_ - old);
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowse();
    if (ShownCount() == 0) {
        bof_ = eof_ = true;
        return 0;
    }
    const int last = ShownCount() - 1;
    const int target = std::clamp(current_ + distance, 0, last);
    const int moved = target - current_;
    if (distance > 0) {
        bof_ = false;
        eof_ = moved < distance;
    } else if (distance < 0) {
        eof_ = false;
        bof_ = moved > distance;
    }
    current_ = target;
    if (moved != 0)
        Scrolled(moved);
    return moved;
}

int TDataSet::RecNo() const
{
    const int position = ActiveBuffer();
    return position >= 0 && position < ShownCount() ? position + 1 : 0;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckBrowse();
    if (ShownCount() == 0)
        return;
    const int target = std::clamp(recNo - 1, 0, ShownCount() - 1);
    const int moved = target - current_;
    current_ = target;
    bof_ = eof_ = false;
    if (moved != 0)
        Scrolled(moved);
}

void TDataSet::Scrolled(int distance)
{
    activeBuffer_ = -1;
    modified_ = false;
    if (ControlsDisabled()) {
        for (TDataSource* source : dataSources_)
            source->FollowDataSet();
    }
    DataEvent(TDataEvent::deDataSetScroll, distance);
    if (AfterScroll)
        AfterScroll(this);
}

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options)
{
    CheckBrowse();
    std::vector<int> columns;
    for (const std::string& name : SplitString(keyFields, ';')) {
        const std::string trimmed = Trim(name);
        if (!trimmed.empty())
            columns.push_back(fieldColumn_[static_cast<std::size_t>(FieldIndexOrRaise(trimmed))]);
    }
    std::vector<Variant> wanted;
    if (keyValues.IsArray())
        wanted = keyValues.Elements();
    else
        wanted.push_back(keyValues);
    if (wanted.size() != columns.size())
        throw EDatabaseError(Name() + ": número de valores diferente do número de campos em Locate");
    const bool caseInsensitive = (options & loCaseInsensitive) != 0;
    const bool partial = (options & loPartialKey) != 0;
    const int count = ShownCount();
    for (int position = 0; position < count; ++position) {
        const std::vector<Variant>& values = ShownValues(position);
        bool match = true;
        for (std::size_t k = 0; k < columns.size() && match; ++k) {
            const Variant& value = values[static_cast<std::size_t>(columns[k])];
            const Variant& key = wanted[k];
            if (partial && key.Type() == TVarType::varString && value.Type() == TVarType::varString) {
                const std::string text = value.AsString();
                const std::string prefix = key.AsString();
                const std::string head = text.substr(0, prefix.size());
                match = caseInsensitive ? AnsiCompareText(head, prefix) == 0 : head == prefix;
            } else {
                match = value.IsEmptyOrNull() == key.IsEmptyOrNull() && CompareValues(value, key, caseInsensitive) == 0;
            }
        }
        if (match) {
            const int moved = position - current_;
            current_ = position;
            bof_ = eof_ = false;
            Scrolled(moved);
            return true;
        }
    }
    return false;
}

// The record being edited is posted before the filter changes: its controls must
// still find the records as they were (and a refused post leaves the filter).
void TDataSet::SetFilter(const std::string& filter)
{
    if (filter == filter_)
        return;
    if (Active() && filtered_)
        CheckBrowse();
    const std::string previous = filter_;
    filter_ = filter;
    if (Active() && filtered_)
        ApplyFilterOrRestore(previous, filtered_);
}

void TDataSet::SetFiltered(bool filtered)
{
    if (filtered == filtered_)
        return;
    if (Active())
        CheckBrowse();
    filtered_ = filtered;
    if (Active())
        ApplyFilterOrRestore(filter_, !filtered);
}

// A refused filter leaves the previous one in force: otherwise the records shown would
// follow the old filter until the next rebuild and none after it.
void TDataSet::ApplyFilterOrRestore(const std::string& previousFilter, bool previousFiltered)
{
    try {
        ApplyFilter();
    } catch (const EDatabaseError&) {
        filter_ = previousFilter;
        filtered_ = previousFiltered;
        CompileFilter();
        throw;
    }
}

void TDataSet::ApplyFilter()
{
    CheckBrowse();
    CompileFilter();
    if (pages_ != nullptr) {
        PagedFilterChanged();
        ++orderVersion_;
    } else {
        Rebuild();
    }
    current_ = ShownCount() == 0 ? -1 : 0;
    activeBuffer_ = -1;
    bof_ = true;
    eof_ = ShownCount() == 0;
    DataEvent(TDataEvent::deDataSetChange);
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::CompileFilter()
{
    filterExpression_.reset();
    if (!filtered_ || Trim(filter_).empty())
        return;
    filterExpression_ = std::make_unique<TFilterExpression>(filter_, [this](const std::string& name, TFieldType& type) {
        // A lookup or calculated field has no value in the records a filter reads.
        const TField* field = FindField(name);
        if (field != nullptr && !field->IsDataField())
            field = nullptr;
        if (field != nullptr)
            type = field->DataType();
        return field != nullptr ? field->Index() : -1;
    });
}

bool TDataSet::Matches(const TRecord& record) const
{
    if (!filterExpression_)
        return true;
    return filterExpression_->Evaluate([this, &record](int fieldIndex) -> const Variant& {
        return record.Values[static_cast<std::size_t>(fieldColumn_[static_cast<std::size_t>(fieldIndex)])];
    });
}

void TDataSet::Rebuild()
{
    visible_.clear();
    visible_.reserve(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (Matches(records_[i]))
            visible_.push_back(static_cast<int>(i));
    }
}

void TDataSet::SetState(TDataSetState state)
{
    if (state == state_)
        return;
    state_ = state;
    DataEvent(TDataEvent::deUpdateState);
}

bool TDataSet::CanModify() const
{
    try {
        CheckCanModify();
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

void TDataSet::CheckCanModify() const
{
    throw EDatabaseError(Name() + ": o conjunto de dados não pode ser modificado");
}

TDataSet::TRecord& TDataSet::CurrentRecord()
{
    return records_[static_cast<std::size_t>(visible_[static_cast<std::size_t>(current_)])];
}

const TDataSet::TRecord& TDataSet::CurrentRecordConst() const
{
    return records_[static_cast<std::size_t>(visible_[static_cast<std::size_t>(current_)])];
}

void TDataSet::Edit()
{
    CheckActive();
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert)
        return;
    if (ShownCount() == 0) {
        Insert();
        return;
    }
    CheckCanModify();
    calculated_->BeginEdit(false);
    editBuffer_ = ShownValues(current_);
    activeBuffer_ = -1;
    modified_ = false;
    SetState(TDataSetState::dsEdit);
}

void TDataSet::Insert()
{
    CheckBrowse();
    CheckCanModify();
    StartInsert(current_ < 0 || pages_ != nullptr ? static_cast<int>(records_.size())
                                                  : visible_[static_cast<std::size_t>(current_)],
                std::max(current_, 0));
    eof_ = false;
    SetState(TDataSetState::dsInsert);
}

void TDataSet::Append()
{
    CheckBrowse();
    CheckCanModify();
    StartInsert(static_cast<int>(records_.size()), ShownCount());
    // The new record stands after the last one, as the class library's Append puts it.
    bof_ = false;
    eof_ = true;
    SetState(TDataSetState::dsInsert);
}

void TDataSet::StartInsert(int position, int view)
{
    insertPosition_ = position;
    insertView_ = view;
    editBuffer_.assign(columns_.size(), Variant::Null());
    calculated_->BeginEdit(true);
    activeBuffer_ = -1;
    modified_ = false;
    // Cancel puts the ends back as they were before the new record.
    savedBof_ = bof_;
    savedEof_ = eof_;
}

void TDataSet::Post()
{
    CheckActive();
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        return;
    DataEvent(TDataEvent::deUpdateRecord);
    if (BeforePost)
        BeforePost(this);
    if (pages_ != nullptr) {
        PagedPost(state_ == TDataSetState::dsInsert);
        return;
    }
    // Only the posted record's entries change: a post costs the same whatever the
    // number of records (the visible list moves past an inserted record).
    int index = 0;
    if (state_ == TDataSetState::dsInsert) {
        WriteRecord(editBuffer_, nullptr);
        const TBookmark id = BookmarkFor(editBuffer_);
        // The new record takes its place in the order before the record it was inserted before.
        const std::int64_t place = PlaceBefore(insertPosition_);
        index = insertPosition_;
        records_.insert(records_.begin() + index, TRecord{id, std::move(editBuffer_), place});
        rank_[id] = place;
        for (int& shown : visible_)
            shown += shown >= index ? 1 : 0;
    } else {
        // A record whose key was changed keeps its bookmark while the dataset is open.
        index = visible_[static_cast<std::size_t>(current_)];
        TRecord& record = records_[static_cast<std::size_t>(index)];
        WriteRecord(editBuffer_, &record.Values);
        record.Values = std::move(editBuffer_);
    }
    editBuffer_.clear();
    // The posted record stays current; when the filter now hides it, the record that
    // stands where it stood does, as after a delete.
    auto at = std::lower_bound(visible_.begin(), visible_.end(), index);
    const bool shown = at != visible_.end() && *at == index;
    if (Matches(records_[static_cast<std::size_t>(index)])) {
        if (!shown)
            at = visible_.insert(at, index);
    } else if (shown) {
        at = visible_.erase(at);
    }
    current_ = visible_.empty() ? -1 : static_cast<int>(std::min(at - visible_.begin(), static_cast<std::ptrdiff_t>(visible_.size()) - 1));
    Posted();
}

void TDataSet::Posted()
{
    calculated_->EndEdit();
    calculated_->Forget();
    bof_ = eof_ = ShownCount() == 0;
    state_ = TDataSetState::dsBrowse;
    modified_ = false;
    DataEvent(TDataEvent::deUpdateState);
    DataEvent(TDataEvent::deDataSetChange);
    if (AfterPost)
        AfterPost(this);
}

void TDataSet::Cancel()
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        return;
    if (state_ == TDataSetState::dsInsert) {
        bof_ = savedBof_;
        eof_ = savedEof_;
    }
    editBuffer_.clear();
    calculated_->EndEdit();
    state_ = TDataSetState::dsBrowse;
    modified_ = false;
    DataEvent(TDataEvent::deUpdateState);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::Delete()
{
    CheckActive();
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (ShownCount() == 0)
        throw EDatabaseError(Name() + ": não é possível excluir de um conjunto de dados vazio");
    CheckCanModify();
    if (state_ == TDataSetState::dsEdit)
        Cancel();
    calculated_->Forget();
    if (pages_ != nullptr) {
        PagedDelete();
        return;
    }
    DeleteRecord(CurrentRecordConst().Values);
    const int index = visible_[static_cast<std::size_t>(current_)];
    const TRecord& gone = records_[static_cast<std::size_t>(index)];
    gonePlaces_.emplace(gone.Place, gone.Id);
    records_.erase(records_.begin() + index);
    visible_.erase(visible_.begin() + current_);
    for (int& shown : visible_)
        shown -= shown > index ? 1 : 0;
    current_ = std::min(current_, static_cast<int>(visible_.size()) - 1);
    bof_ = current_ <= 0;
    eof_ = visible_.empty();
    DataEvent(TDataEvent::deDataSetChange);
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::WriteRecord(std::vector<Variant>&, const std::vector<Variant>*)
{
    CheckCanModify();
}

void TDataSet::DeleteRecord(const std::vector<Variant>&)
{
    CheckCanModify();
}

std::vector<Variant> TDataSet::RecordKey(const std::vector<Variant>& values) const
{
    std::vector<Variant> key;
    for (const int column : identityColumns_) {
        const Variant& value = values.at(static_cast<std::size_t>(column));
        if (value.IsEmptyOrNull())
            return {};
        key.push_back(value);
    }
    return key;
}

TBookmark TDataSet::KeyedBookmark(const std::vector<Variant>& values) const
{
    const std::vector<Variant> key = RecordKey(values);
    return key.empty() ? NoBookmark : keyBookmarks_.Of(key);
}

TBookmark TDataSet::BookmarkFor(const std::vector<Variant>& values)
{
    const TBookmark id = KeyedBookmark(values);
    if (id == NoBookmark || rank_.contains(id))
        return nextId_++;
    return id;
}

TBookmark TDataSet::GetBookmark() const
{
    // A record being inserted has no bookmark until it is posted.
    const int position = ActiveBuffer();
    if (!Active() || position < 0 || position >= ShownCount() ||
        (state_ == TDataSetState::dsInsert && activeBuffer_ < 0))
        return NoBookmark;
    return ShownId(position);
}

namespace {

// Big-endian, so that the byte order of two strings is the order of their ids.
constexpr std::size_t BookmarkBytes = sizeof(TBookmark);

std::string BookmarkText(TBookmark id)
{
    std::string text(BookmarkBytes, '\0');
    for (std::size_t i = 0; i < BookmarkBytes; ++i)
        text[BookmarkBytes - 1 - i] = static_cast<char>((static_cast<std::uint64_t>(id) >> (8 * i)) & 0xFF);
    return text;
}

TBookmark BookmarkId(const std::string& text)
{
    if (text.size() != BookmarkBytes)
        return NoBookmark;
    std::uint64_t id = 0;
    for (const char byte : text)
        id = (id << 8) | static_cast<unsigned char>(byte);
    return static_cast<TBookmark>(id);
}

}  // namespace

std::string TDataSet::BookmarkOfId(TBookmark id) { return BookmarkText(id); }
TBookmark TDataSet::IdOfBookmark(const std::string& bookmark) { return BookmarkId(bookmark); }

std::string TDataSet::Bookmark() const
{
    const TBookmark id = GetBookmark();
    return id == NoBookmark ? std::string() : BookmarkText(id);
}

void TDataSet::SetBookmark(const std::string& bookmark)
{
    GotoBookmark(BookmarkId(bookmark));
}

namespace {

// The distance between the places of records ordered anew: room for 32 records
// inserted one before the other at the same place before any renumbering.
constexpr std::int64_t PlaceGap = std::int64_t{1} << 32;

}  // namespace

void TDataSet::ResetOrder()
{
    rank_.clear();
    rank_.reserve(records_.size());
    gonePlaces_.clear();
    std::int64_t place = 0;
    for (TRecord& record : records_) {
        record.Place = place += PlaceGap;
        rank_.emplace(record.Id, place);
    }
    ++orderVersion_;
}

// The same order, deleted records' places among the records', spaced apart again.
void TDataSet::RenumberPlaces()
{
    auto gone = gonePlaces_.begin();
    std::map<std::int64_t, TBookmark> renumbered;
    std::int64_t place = 0;
    for (TRecord& record : records_) {
        for (; gone != gonePlaces_.end() && gone->first < record.Place; ++gone)
            renumbered.emplace_hint(renumbered.end(), rank_[gone->second] = place += PlaceGap, gone->second);
        record.Place = rank_[record.Id] = place += PlaceGap;
    }
    for (; gone != gonePlaces_.end(); ++gone)
        renumbered.emplace_hint(renumbered.end(), rank_[gone->second] = place += PlaceGap, gone->second);
    gonePlaces_ = std::move(renumbered);
}

// A place for a record inserted before the one at position of records_ (after the
// last at its end), after every place before that one, deleted records' too.
std::int64_t TDataSet::PlaceBefore(int position)
{
    const auto p = static_cast<std::size_t>(position);
    for (int attempt = 0;; ++attempt) {
        std::int64_t low = p > 0 ? records_[p - 1].Place : 0;
        if (p >= records_.size()) {
            if (!gonePlaces_.empty())
                low = std::max(low, gonePlaces_.rbegin()->first);
            return low + PlaceGap;
        }
        const std::int64_t high = records_[p].Place;
        if (auto gone = gonePlaces_.lower_bound(high); gone != gonePlaces_.begin())
            low = std::max(low, std::prev(gone)->first);
        if (high - low >= 2 || attempt > 0)
            return low + (high - low) / 2;
        RenumberPlaces();
    }
}

int TDataSet::IndexOf(TBookmark id) const
{
    const auto found = rank_.find(id);
    if (found == rank_.end())
        return -1;
    const auto at = std::lower_bound(records_.begin(), records_.end(), found->second,
                                     [](const TRecord& record, std::int64_t place) { return record.Place < place; });
    return at != records_.end() && at->Id == id ? static_cast<int>(at - records_.begin()) : -1;
}

int TDataSet::CompareBookmarks(const std::string& a, const std::string& b) const
{
    if (a == b)
        return 0;
    if (pages_ != nullptr)
        return ComparePagedBookmarks(a, b);
    const auto rank = [this](const std::string& text) {
        const auto found = rank_.find(BookmarkId(text));
        return found != rank_.end() ? found->second : std::numeric_limits<std::int64_t>::max();
    };
    const std::int64_t ra = rank(a);
    const std::int64_t rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    // Neither names a record: order the strings themselves, so that the order stays total.
    return a < b ? -1 : 1;
}

// The visible records are kept in the order of records_, so a record's place
// among them is found by its index there.
int TDataSet::VisiblePosition(TBookmark bookmark) const
{
    if (pages_ != nullptr)
        return bookmark == NoBookmark ? -1 : pages_->PositionOf(bookmark);
    const int index = IndexOf(bookmark);
    if (index < 0)
        return -1;
    const auto at = std::lower_bound(visible_.begin(), visible_.end(), index);
    return at != visible_.end() && *at == index ? static_cast<int>(at - visible_.begin()) : -1;
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const { return VisiblePosition(bookmark) >= 0; }

std::string TDataSet::BookmarkInPlaceOf(const std::string& bookmark) const
{
    if (!Active() || ShownCount() == 0)
        return std::string();
    if (pages_ != nullptr) {
        const TBookmark id = BookmarkId(bookmark);
        int position = id == NoBookmark ? -1 : pages_->PositionInPlaceOf(id);
        if (position < 0 && id != NoBookmark)
            position = pages_->PositionByOrderOf(id);
        return position < 0 ? std::string() : BookmarkText(pages_->Id(std::min(position, ShownCount() - 1)));
    }
    const auto found = rank_.find(BookmarkId(bookmark));
    if (found == rank_.end())
        return std::string();
    // The visible records stand in bookmark order: the first one ranked after.
    const auto at = std::partition_point(visible_.begin(), visible_.end(), [&](int index) {
        return records_[static_cast<std::size_t>(index)].Place < found->second;
    });
    const int index = at != visible_.end() ? *at : visible_.back();
    return BookmarkText(records_[static_cast<std::size_t>(index)].Id);
}

bool TDataSet::BookmarkNamesRecord(const std::string& bookmark) const
{
    return Active() && VisiblePosition(BookmarkId(bookmark)) >= 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckBrowse();
    if (const int position = VisiblePosition(bookmark); position >= 0) {
        const int moved = position - current_;
        current_ = position;
        bof_ = eof_ = false;
        Scrolled(moved);
        return;
    }
    throw EDatabaseError(Name() + ": registro não encontrado");
}

void TDataSet::EnableControls()
{
    if (disableCount_ > 0 && --disableCount_ == 0 && pendingChange_) {
        pendingChange_ = false;
        DataEvent(TDataEvent::deDataSetChange);
    }
}

const Variant& TDataSet::CurrentValue(int fieldIndex) const
{
    if (static_cast<std::size_t>(fieldIndex) >= fieldColumn_.size() && fieldIndex < FieldCount() &&
        Fields(fieldIndex)->Calculated())
        return calculated_->Value(*Fields(fieldIndex));
    if (outsideRecord_ != nullptr) {
        const auto at = static_cast<std::size_t>(fieldIndex);
        return at < outsideRecord_->size() ? (*outsideRecord_)[at] : NullValue();
    }
    const auto column = static_cast<std::size_t>(fieldColumn_.at(static_cast<std::size_t>(fieldIndex)));
    if (activeBuffer_ < 0 && (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert))
        return editBuffer_[column];
    const int position = activeBuffer_ >= 0 ? activeBuffer_ : current_;
    if (position < 0 || position >= ShownCount())
        return NullValue();
    return ShownValues(position)[column];
}

void TDataSet::SetCurrentValue(int fieldIndex, const Variant& value)
{
    // The handler computes from the record as it stands; it does not change it.
    if (CalculatingFields())
        throw EDatabaseError(Name() + ": os campos de dados não podem ser modificados enquanto os campos "
                                      "calculados são calculados");
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError(Name() + ": o conjunto de dados não está em modo de edição ou inserção");
    editBuffer_[static_cast<std::size_t>(fieldColumn_.at(static_cast<std::size_t>(fieldIndex)))] = value;
    modified_ = true;
    // The calculated fields follow at once, and their controls hear of it after the
    // field's; a failing handler still leaves the write told before its error goes on.
    std::vector<TField*> recalculated;
    std::exception_ptr failure;
    try {
        recalculated = calculated_->DataChanged();
    } catch (...) {
        failure = std::current_exception();
    }
    DataEvent(TDataEvent::deFieldChange, reinterpret_cast<std::intptr_t>(fields_[static_cast<std::size_t>(fieldIndex)].get()));
    if (failure)
        std::rethrow_exception(failure);
    for (TField* field : recalculated)
        DataEvent(TDataEvent::deFieldChange, reinterpret_cast<std::intptr_t>(field));
}

const Variant& TDataSet::ValueAt(int position, int fieldIndex) const
{
    if (position < 0 || position >= ShownCount())
        return NullValue();
    if (fieldIndex >= 0 && static_cast<std::size_t>(fieldIndex) >= fieldColumn_.size() && fieldIndex < FieldCount()) {
        const TField& field = *Fields(fieldIndex);
        if (field.Calculated())
            return calculated_->ValueAt(position, field);
        // A lookup field has no column in the records: say so as the dataset's error, not
        // as an index out of range.
        throw EDatabaseError(Name() + ": o campo de pesquisa '" + field.FieldName() + "' não tem valor nos registros");
    }
    const auto column = static_cast<std::size_t>(fieldColumn_.at(static_cast<std::size_t>(fieldIndex)));
    return ShownValues(position)[column];
}

void TDataSet::SortRecords(const std::string& sortFields)
{
    if (pages_ != nullptr)
        throw EDatabaseError(Name() + ": a ordem dos registros é a do índice da tabela");
    struct TKey {
        std::size_t Column;
        bool Descending;
    };
    std::vector<TKey> keys;
    for (std::string part : SplitString(StringReplaceAll(sortFields, ";", ","), ',')) {
        part = Trim(part);
        if (part.empty())
            continue;
        bool descending = false;
        const std::size_t blank = part.find(' ');
        if (blank != std::string::npos) {
            const std::string direction = Trim(part.substr(blank + 1));
            descending = SameText(direction, "DESC");
            part = part.substr(0, blank);
        }
        keys.push_back({static_cast<std::size_t>(fieldColumn_[static_cast<std::size_t>(FieldIndexOrRaise(part))]), descending});
    }
    std::stable_sort(records_.begin(), records_.end(), [&keys](const TRecord& a, const TRecord& b) {
        for (const TKey& key : keys) {
            const int c = CompareValues(a.Values[key.Column], b.Values[key.Column]);
            if (c != 0)
                return key.Descending ? c > 0 : c < 0;
        }
        return false;
    });
    Rebuild();
    ResetOrder();
}

// ---------------------------------------------------------------------------
// Records read as they are asked for
// ---------------------------------------------------------------------------

int TDataSet::ShownCount() const
{
    return pages_ != nullptr ? pages_->Count() : static_cast<int>(visible_.size());
}

const std::vector<Variant>& TDataSet::ShownValues(int position) const
{
    if (pages_ != nullptr)
        return pages_->Values(position);
    return records_[static_cast<std::size_t>(visible_[static_cast<std::size_t>(position)])].Values;
}

TBookmark TDataSet::ShownId(int position) const
{
    if (pages_ != nullptr)
        return pages_->Id(position);
    return records_[static_cast<std::size_t>(visible_[static_cast<std::size_t>(position)])].Id;
}

void TDataSet::UsePagedRecords(std::unique_ptr<TPagedRecords> pages)
{
    pages_ = std::move(pages);
    if (pages_ != nullptr)
        pages_->OnRenumbered = [this](const std::function<int(int)>& follow) { PagedRenumbered(follow); };
}

void TDataSet::OpenPaged()
{
    records_.clear();
    visible_.clear();
    rank_.clear();
    gonePlaces_.clear();
    try {
        CompileFilter();
    } catch (...) {
        fields_.clear();
        pages_.reset();
        throw;
    }
    ++orderVersion_;
}

// The records were numbered anew under the dataset (a cursor over them re-read the
// table): the current record keeps being the same record, or the one that took its
// place when it has gone. Controls hear of it when they re-read themselves.
void TDataSet::PagedRenumbered(const std::function<int(int)>& follow)
{
    calculated_->Forget();
    if (current_ >= 0)
        current_ = std::min(follow(current_), ShownCount() - 1);
    activeBuffer_ = -1;
    if (ShownCount() == 0) {
        current_ = -1;
        bof_ = eof_ = true;
    }
}

// The record is written, the records take the write (or are read again as the table
// holds them now, where they cannot tell it apart from others') and the posted record
// stays current; when the filter now hides it, the record that stands where it stood
// does.
void TDataSet::PagedPost(bool inserting)
{
    pages_->BeforeOwnWrite();
    if (inserting) {
        WriteRecord(editBuffer_, nullptr);
    } else {
        const std::vector<Variant> old = ShownValues(current_);
        WriteRecord(editBuffer_, &old);
    }
    const TBookmark id = inserting ? NoBookmark : ShownId(current_);
    // An appended record stood after the last one: hidden, it gives its place to
    // the last record as the table is read now, other users' new ones included,
    // not to the record that was last when the append began.
    const bool appended = inserting && insertView_ >= ShownCount();
    // A new record's id may be known only once the records were read again.
    pages_->Wrote(inserting ? pages_->IdOfValues(editBuffer_) : id, inserting ? TOwnWrite::Added : TOwnWrite::Changed);
    const TBookmark posted = inserting ? pages_->IdOfValues(editBuffer_) : id;
    int position = posted == NoBookmark ? -1 : pages_->PositionInPlaceOf(posted);
    if (position < 0 && appended)
        position = ShownCount() - 1;
    editBuffer_.clear();
    current_ = ShownCount() == 0 ? -1 : std::clamp(position >= 0 ? position : current_, 0, ShownCount() - 1);
    Posted();
}

void TDataSet::PagedDelete()
{
    const TBookmark id = ShownId(current_);
    pages_->BeforeOwnWrite();
    DeleteRecord(ShownValues(current_));
    pages_->Wrote(id, TOwnWrite::Deleted);
    current_ = std::min(current_, ShownCount() - 1);
    bof_ = current_ <= 0;
    eof_ = ShownCount() == 0;
    DataEvent(TDataEvent::deDataSetChange);
    if (AfterScroll)
        AfterScroll(this);
}

// A record stands at an odd rank, a gone record's place just before the record that
// took it; a bookmark that names neither sorts after every record.
int TDataSet::ComparePagedBookmarks(const std::string& a, const std::string& b) const
{
    const auto rank = [this](const std::string& text) -> std::int64_t {
        const TBookmark id = BookmarkId(text);
        if (id == NoBookmark)
            return INT64_MAX;
        if (const int position = pages_->PositionOf(id); position >= 0)
            return 2 * static_cast<std::int64_t>(position) + 1;
        // A record seen where it stood before the last re-read takes that place; one
        // the filter has kept from showing for longer, the place its order gives it.
        int place = pages_->PositionInPlaceOf(id);
        if (place < 0)
            place = pages_->PositionByOrderOf(id);
        return place >= 0 ? 2 * static_cast<std::int64_t>(place) : INT64_MAX;
    };
    const std::int64_t ra = rank(a);
    const std::int64_t rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    return a < b ? -1 : 1;
}

void TDataSet::AddDataSource(TDataSource* source)
{
    if (std::find(dataSources_.begin(), dataSources_.end(), source) == dataSources_.end())
        dataSources_.push_back(source);
}

void TDataSet::RemoveDataSource(TDataSource* source)
{
    std::erase(dataSources_, source);
}

void TDataSet::DataEvent(TDataEvent event, std::intptr_t info)
{
    // What a control holds typed is asked for also while the controls are off: a walk
    // over the records under DisableControls posts the record being edited, and that
    // post must take the typed text with it.
    const bool asksControls = event == TDataEvent::deUpdateState || event == TDataEvent::deUpdateRecord ||
                              event == TDataEvent::deCheckBrowseMode;
    if (ControlsDisabled() && !asksControls) {
        pendingChange_ = true;
        return;
    }
    for (TDataSource* source : std::vector<TDataSource*>(dataSources_))
        source->NotifyDataEvent(event, info);
}

}  // namespace plat
