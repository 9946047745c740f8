#pragma once
// The class library's dataset over a snapshot held in memory. Records are kept in
// the order they were read (or sorted); a filter hides records without dropping them.
// Editing works on a copy of the current record; Post hands it to WriteRecord, which
// a dataset over a database overrides to write the row back.
// Data sources and data links (DataSource.h) are told of every change through
// DataEvent, so data-aware controls can follow the dataset.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/dataset/Field.h"
#include "platform/data/dataset/KeyBookmark.h"
#include "platform/data/dataset/RowSet.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class TCalculatedFields;
class TDataSource;
class TFilterExpression;
class TPagedRecords;

// dsCalcFields: while the OnCalcFields handler computes a record's calculated fields.
enum class TDataSetState : std::uint8_t { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

enum class TDataEvent : std::uint8_t {
    deFieldChange,     // a field of the current record changed (info: the TField*)
    deRecordChange,    // the current record changed as a whole
    deDataSetChange,   // records came, went or were reordered
    deDataSetScroll,   // the current record moved (info: the distance)
    deLayoutChange,    // fields changed
    deUpdateRecord,    // controls must put their edits into the fields (before Post)
    deUpdateState,     // the state changed
    deCheckBrowseMode,
};

enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;

// Identifies a record. A record whose place names it by a key (see
// TDataSet::RecordIdentity) has a bookmark made from that key (KeyBookmark.h): the
// same in every dataset over the place, after a requery and in another session.
// Other records are numbered in the order the dataset reads them, for the life
// of the dataset object.
using TBookmark = std::int64_t;
inline constexpr TBookmark NoBookmark = -1;

using TDataSetNotifyEvent = std::function<void(TDataSet* dataSet)>;

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool value);
    TDataSetState State() const;

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField* Fields(int index) const;
    TField* FindField(const std::string& name) const;  // case-insensitive; nullptr when absent
    TField* FieldByName(const std::string& name) const;  // EDatabaseError when absent
    Variant FieldValues(const std::string& name) const { return FieldByName(name)->Value(); }

    // The display format every field of that name takes, now and whenever the dataset
    // opens again (the fields are made afresh then), as a designer's persistent field keeps it.
    void SetFieldDisplayFormat(const std::string& fieldName, const std::string& format);

    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by distance records (stopping at the ends); answers the distance moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return ShownCount() == 0; }
    // Visible records (after the filter).
    int RecordCount() const { return ShownCount(); }
    // Number from 1 of the record the fields read (the current one unless a data link
    // switched its active record); 0 when empty.
    int RecNo() const;
    // Whether records can be reached by their number: the snapshot holds every
    // record, so a dataset is unless it says otherwise.
    virtual bool IsSequenced() const { return true; }
    void SetRecNo(int recNo);

    // keyFields: names separated by ';'; keyValues: one value, or an array with one per field.
    bool Locate(const std::string& keyFields, const Variant& keyValues, TLocateOptions options = 0);

    // A filter expression in the class library's syntax: comparisons (= <> < > <= >=)
    // joined by and/or/not and parentheses; numbers, 'text', dates as the short date
    // format writes them (day first, unquoted or quoted), True/False and Null.
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Asks the controls to hand over what is typed in them and posts a pending edit
    // to its own record (an edit with nothing written is cancelled). Every operation
    // that moves, re-reads or re-orders the records runs it first; a post that is
    // refused raises and leaves the records as they stood, the record still in edit.
    void CheckBrowseMode();
    bool CanModify() const;
    // A field of the record being edited or inserted was written since the edit
    // began; Post, Cancel and a move clear it.
    bool Modified() const { return modified_; }

    // The bookmark of the record the fields read (see RecNo); NoBookmark when none.
    TBookmark GetBookmark() const;
    // The same bookmark as data-aware controls keep it: a string of raw bytes, empty
    // when there is no record.
    std::string Bookmark() const;
    // Goes to the record of a bookmark string; EDatabaseError when it names none.
    void SetBookmark(const std::string& bookmark);
    // Orders two bookmark strings as their records stand in the dataset, filtered or
    // not: -1, 0 or 1. A deleted record's bookmark keeps the place its record had,
    // so an order built over bookmarks stays valid when records go; a string that
    // never named a record of this order sorts after every record.
    int CompareBookmarks(const std::string& a, const std::string& b) const;
    // Changes whenever the records are put in a new order as a whole (an open, a
    // requery, a sort): what was ordered by bookmark must be ordered again.
    unsigned OrderVersion() const { return orderVersion_; }
    bool BookmarkValid(TBookmark bookmark) const;
    // Whether a bookmark string names a record the dataset shows now.
    bool BookmarkNamesRecord(const std::string& bookmark) const;
    // The record that stands where the record of a bookmark stood: itself while it
    // shows, else the first record after its place (the last record at the end);
    // empty when the bookmark never named a record of this order or none shows.
    std::string BookmarkInPlaceOf(const std::string& bookmark) const;
    void GotoBookmark(TBookmark bookmark);  // EDatabaseError when the record is gone

    void DisableControls() { ++disableCount_; }
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // --- Lookup fields ---
    // Declares a lookup field: made now when the dataset is open, and at every open
    // after the data fields (the fields are made afresh then).
    TField* AddLookupField(const TLookupDefinition& definition);
    // The values of resultFields (';'-separated; several give a Variant array) in the
    // first visible record whose keyFields equal keyValues (one value, or an array with
    // one per field); Null when no record has them. The current record stays.
    Variant Lookup(const std::string& keyFields, const Variant& keyValues, const std::string& resultFields) const;
    // What a lookup field of this dataset reads for the record its fields read: Null
    // while a key is Null or the lookup dataset is closed or missing.
    Variant LookupFieldValue(const TField& field) const;

    // --- Calculated fields (CalculatedFields.h) ---
    // Declares a calculated field: made now when the dataset is open, and at every
    // open after the data and lookup fields.
    TField* AddCalculatedField(const TCalculatedDefinition& definition);
    // Computes the calculated fields of the record the fields read; they are written
    // only here, and the data fields are not.
    TDataSetNotifyEvent OnCalcFields;
    bool CalculatingFields() const;

    TDataSetNotifyEvent BeforePost;
    TDataSetNotifyEvent AfterPost;
    TDataSetNotifyEvent AfterScroll;

    // --- For fields, data sources and data links ---
    // The value of field index in the current record (the edit copy while editing).
    const Variant& CurrentValue(int fieldIndex) const;
    void SetCurrentValue(int fieldIndex, const Variant& value);
    // The value of field index in the visible record at position (from 0); a
    // calculated field's is valid until the next read of one.
    const Variant& ValueAt(int position, int fieldIndex) const;
    // What a calculated field reads where the fields stand, and its write from
    // the OnCalcFields handler.
    const Variant& CalculatedValue(const TField& field) const;
    void SetCalculatedValue(const TField& field, const Variant& value);
    // Position of the current record among the visible ones (-1 when empty).
    int CurrentPosition() const { return current_; }
    // Lets a data link read the record at position (from 0) through the fields without
    // moving the dataset; -1 returns to the current record.
    void SetActiveBuffer(int position) { activeBuffer_ = position; }
    int ActiveBuffer() const { return activeBuffer_ >= 0 ? activeBuffer_ : current_; }
    // Whether the fields read the current record (the edit copy while editing).
    bool ReadsCurrentRecord() const { return activeBuffer_ < 0 && outsideRecord_ == nullptr; }
    // Lets a control that reads records apart from the dataset (through the
    // engine's cursor) show one of them through the fields: while set, the fields
    // read these values, one per field; nullptr returns them to the dataset's own.
    void SetOutsideRecord(const std::vector<Variant>* values) { outsideRecord_ = values; }
    const std::vector<Variant>* OutsideRecord() const { return outsideRecord_; }
    // While a record is inserted or appended: the position (from 0, among the visible
    // records) it stands at in the records' buffers until it is posted, the records
    // from there on standing one further; -1 otherwise.
    int InsertedPosition() const { return state_ == TDataSetState::dsInsert ? insertView_ : -1; }
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);
    void DataEvent(TDataEvent event, std::intptr_t info = 0);

protected:
    // Fills the snapshot on Open.
    virtual TRowSet LoadRows() = 0;
    // Writes an edited or inserted record back (oldValues empty for an insert); may
    // change the record (for example to store a new row id). Default: EDatabaseError.
    virtual void WriteRecord(std::vector<Variant>& record, const std::vector<Variant>* oldValues);
    virtual void DeleteRecord(const std::vector<Variant>& record);
    // Raises EDatabaseError saying why records cannot be written back (default: always).
    virtual void CheckCanModify() const;
    // Field order the records are sorted in after loading ("" keeps the read order).
    virtual std::string SortOrder() const { return ""; }
    // Called after Close.
    virtual void AfterCloseCleanup() {}
    // A lookup dataset freed first leaves its lookup fields reading Null.
    void Notification(TComponent* component, TOperation operation) override;
    // The column description of the snapshot (hidden columns included).
    const std::vector<TColumnInfo>& Columns() const { return columns_; }
    // Reorders the records by fields ("A;B DESC" or "A, B DESC").
    void SortRecords(const std::string& sortFields);

    // The columns that name a record in the place it was read from (a row id or a
    // primary key), and that place with the names of the key's columns, as every
    // connection to the database names them (the columns may stand elsewhere in
    // another select of it). A record's bookmark is made from the two, so what
    // controls keep by bookmark finds its record in any dataset over the place.
    // No columns: the records are numbered as they are read, and every open gives
    // new numbers. Asked after LoadRows.
    struct TRecordIdentity {
        std::string Source;
        std::vector<int> Columns;
    };
    virtual TRecordIdentity RecordIdentity() const { return {}; }

    // --- Records read as they are asked for (PagedRecords.h) ---
    // Called from LoadRows (whose rows then only describe the columns), or while open
    // to take records anew: the dataset keeps no snapshot, and a record's bookmark is
    // its id there. The dataset's filter is the records' own: a new one is handed to
    // PagedFilterChanged, which gives the dataset records read with it.
    void UsePagedRecords(std::unique_ptr<TPagedRecords> pages);
    TPagedRecords* PagedRecords() const { return pages_.get(); }
    virtual void PagedFilterChanged() {}
    // The bookmark string of an id and back (NoBookmark when it is none).
    static std::string BookmarkOfId(TBookmark id);
    static TBookmark IdOfBookmark(const std::string& bookmark);

private:
    struct TRecord {
        TBookmark Id = 0;
        std::vector<Variant> Values;
        std::int64_t Place = 0;  // its rank in bookmark order, rising along records_
    };
    // The records that show, snapshot or paged alike.
    int ShownCount() const;
    const std::vector<Variant>& ShownValues(int position) const;
    TBookmark ShownId(int position) const;
    void OpenSnapshot(TRowSet rows);
    void OpenPaged();
    void PagedRenumbered(const std::function<int(int)>& follow);
    int ComparePagedBookmarks(const std::string& a, const std::string& b) const;
    void PagedPost(bool inserting);
    // What follows every post: the state back to browsing, and the controls told.
    void Posted();
    void PagedDelete();
    // An empty edit buffer for a new record at `position` among the records, shown at
    // `view`; the ends are kept for Cancel.
    void StartInsert(int position, int view);

    void CheckActive() const;
    void CheckBrowse();  // CheckActive, then CheckBrowseMode
    // The record's position among the visible records, -1 when none shows it.
    int VisiblePosition(TBookmark bookmark) const;
    void CompileFilter();
    void ApplyFilter();
    void ApplyFilterOrRestore(const std::string& previousFilter, bool previousFiltered);
    void Rebuild();  // visible_ from records_ and the filter
    bool Matches(const TRecord& record) const;
    void SetState(TDataSetState state);
    void Scrolled(int distance);
    TRecord& CurrentRecord();
    const TRecord& CurrentRecordConst() const;
    int FieldIndexOrRaise(const std::string& name) const;
    // The key of a record by the identity columns; empty when it has none (no
    // identity, or a key value still Null).
    std::vector<Variant> RecordKey(const std::vector<Variant>& values) const;
    // The bookmark a record's key makes; NoBookmark when it has no key.
    TBookmark KeyedBookmark(const std::vector<Variant>& values) const;
    // The bookmark of a record posted with these values: its key's, unless a record
    // of the dataset holds that one (its key was changed, or a deleted record's
    // place keeps it), else the next read-order number.
    TBookmark BookmarkFor(const std::vector<Variant>& values);
    // The order of bookmarks is the records' order; deleted records keep their
    // places in it until the records are ordered anew. Places are spaced apart, so
    // a new record takes one between its neighbours' without renumbering the rest
    // (RenumberPlaces, only when two neighbours' places meet).
    void ResetOrder();
    void RenumberPlaces();
    std::int64_t PlaceBefore(int position);
    // The index into records_ of a record, -1 when none holds the id.
    int IndexOf(TBookmark id) const;

    TDataSetState state_ = TDataSetState::dsInactive;
    std::vector<TColumnInfo> columns_;
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<int> fieldColumn_;  // field index -> column index
    std::vector<TRecord> records_;
    std::vector<int> visible_;       // indexes into records_
    std::unordered_map<TBookmark, std::int64_t> rank_;  // id -> place, deleted records' included
    std::map<std::int64_t, TBookmark> gonePlaces_;     // places of the records deleted since the last ordering
    unsigned orderVersion_ = 0;
    bool modified_ = false;
    bool savedBof_ = true;  // the ends as they were before an insert, for its cancel
    bool savedEof_ = true;
    int current_ = -1;               // position in visible_
    int activeBuffer_ = -1;          // position a data link reads through the fields
    const std::vector<Variant>* outsideRecord_ = nullptr;  // values read elsewhere, by field
    bool eof_ = true;
    bool bof_ = true;
    TBookmark nextId_ = 1;
    std::vector<int> identityColumns_;
    TKeyBookmarks keyBookmarks_;
    std::vector<Variant> editBuffer_;
    int insertPosition_ = -1;        // where an inserted record goes in records_
    int insertView_ = -1;            // where it shows among the visible records meanwhile
    std::string filter_;
    bool filtered_ = false;
    std::unique_ptr<TFilterExpression> filterExpression_;
    int disableCount_ = 0;
    bool pendingChange_ = false;
    std::vector<TDataSource*> dataSources_;
    std::vector<std::pair<std::string, std::string>> displayFormats_;
    std::unique_ptr<TPagedRecords> pages_;
    // Lookup fields, made after the data fields at every open.
    void MakeLookupField(const TLookupDefinition& definition);
    std::vector<TLookupDefinition> lookupDefinitions_;
    // Calculated fields, made after the lookup fields, and their values.
    friend class TCalculatedFields;
    std::unique_ptr<TCalculatedFields> calculated_;
};

}  // namespace plat
