#pragma once
// The class library's table of the database engine: a dataset over one table in the
// order of an index (IndexFieldNames), limited by a filter (with its options) and by
// the current record of a master dataset (MasterSource, MasterFields), that offers
// the engine's cursor over the same records (Handle) for a control that reads them
// without moving the dataset (the data-aware grid's cursor-buffering strategy).
//
// The dataset keeps no snapshot: its records are read through the keyset of the
// cursor (KeysetRecords.h, Keyset.h) as they are asked for, typed with the kinds of
// the cursor's fields, and written back by key as a query's are. The dataset and
// every cursor it hands out share that keyset, so they hold the same records in
// the same order; a dataset bookmark is the row's key, and a record's position is
// its sequence number less one (CursorBookmark, GotoCursorBookmark).
//
// Only a table with a primary key gives a cursor. An ODBC source whose driver offers
// no scrollable cursor gives one that says it is not sequenced; a driver that cannot
// scroll at all gives none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/EngineCursor.h"
#include "platform/data/cursor/Keyset.h"

namespace plat {

class TDataSource;

enum TFilterOption : unsigned { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = unsigned;

class TCursorTable : public TCustomADODataSet {
public:
    explicit TCursorTable(TComponent* owner);
    ~TCursorTable() override;

    const std::string& TableName() const { return source_.Table; }
    void SetTableName(const std::string& name);
    // "Codigo;Data": the order of the records; "" the primary key's. Reopens an open table.
    const std::string& IndexFieldNames() const { return source_.IndexFieldNames; }
    void SetIndexFieldNames(const std::string& names);
    // The table holds the records whose leading index fields equal the master
    // dataset's MasterFields ("Codigo;Data") of its current record, and follows it.
    TDataSource* MasterSource() const { return masterSource_; }
    void SetMasterSource(TDataSource* source);
    const std::string& MasterFields() const { return masterFields_; }
    void SetMasterFields(const std::string& fields);
    // The master values the records were read for: Unassigned without a master, one
    // value, or an array for several fields.
    Variant MasterValue() const;
    TFilterOptions FilterOptions() const { return filterOptions_; }
    void SetFilterOptions(TFilterOptions options);

    // The engine's cursor over the records the table holds now: made on the first
    // call after the table opened or its index, filter or master range changed;
    // nullptr while closed. EDBEngineError when the table cannot give one.
    TEngineCursor* Handle();
    // The locale of the cursor's texts: none, they are UTF-8 as the program's.
    void* Locale() const { return nullptr; }

    // The cursor's bookmark of the current record (the engine's bookmark of the
    // dataset's own position); "" when the table is empty or the record is not (yet)
    // in the table.
    std::string CursorBookmark();
    // Makes the record of a cursor bookmark the current one; false when it is not
    // among the table's records.
    bool GotoCursorBookmark(const std::string& bookmark);
    // The same two ways for any cursor over the table's records (a clone): the
    // dataset's bookmark of the record in a record buffer the cursor read, "" when
    // the table does not hold it; and setting the cursor on the record of a dataset
    // bookmark, false when it names none. Neither moves the dataset.
    std::string DataSetBookmarkOf(TEngineCursor& cursor, const void* record);
    bool SetCursorToDataSetBookmark(TEngineCursor& cursor, const std::string& bookmark);

protected:
    std::string SelectText() const override;
    const TParameters* SelectParameters() const override;
    TRowSet LoadRows() override;
    void PagedFilterChanged() override;
    void AfterCloseCleanup() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    class TMasterLink;
    TCursorSource CurrentSource() const;
    // The keyset of a source, the dataset's records and the cursor over it.
    void OpenKeyset(const TCursorSource& source);
    void Reopen();
    void MasterMoved();
    std::vector<std::string> DetailFields() const;

    TCursorSource source_;  // table and index; the filter and range are read when a cursor is made
    TDataSource* masterSource_ = nullptr;
    std::string masterFields_;
    TFilterOptions filterOptions_ = 0;
    std::unique_ptr<TMasterLink> masterLink_;
    std::vector<std::pair<std::string, Variant>> range_;  // of the records read
    std::unique_ptr<TParameters> rangeParameters_;
    std::shared_ptr<TKeyset> keyset_;
    std::unique_ptr<TEngineCursor> cursor_;
    bool columnsOnly_ = false;     // the select reads the columns and no rows
};

}  // namespace plat
