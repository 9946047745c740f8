#pragma once
// The grid control bound to a dataset through a data source. It shows a window
// of the dataset's records, one grid row per record, and follows every change
// of the dataset through its data link. Record keys (DataRow) are bookmark
// strings, record ids in record-id mode, and data row numbers while unbound.
#include <cstdint>
#include <memory>
#include <string>

#include "grid/control/core/BaseGrid.h"
#include "grid/db/BkmPos.h"
#include "grid/db/DBCol.h"
#include "grid/db/DBGridTypes.h"
#include "grid/db/FieldList.h"
#include "grid/db/GridDataLink.h"
#include "grid/db/StandardDataset.h"

namespace plat {
class TDataSource;
class TDataSet;
}  // namespace plat

namespace grid {

class TtsCustomDBGrid : public TtsBaseGrid {
public:
    explicit TtsCustomDBGrid(plat::TComponent* owner);
    ~TtsCustomDBGrid() override;

    // Published data properties -------------------------------------------
    plat::TDataSource* DataSource() const { return GetDataSource(); }
    void SetDataSourceProp(plat::TDataSource* source) { SetDataSource(source); }
    TtsDatasetType DatasetType() const { return datasetType_; }
    TtsFieldState FieldState() const { return fieldState_; }
    // Back to fsDefault lays the columns out afresh, one per field; fsCustomized
    // keeps the present columns as the customised ones.
    void SetFieldState(TtsFieldState state);
    TtsBookmarkType BookmarkType() const { return bookmarkType_; }
    TtsBookmarkCompareType BookmarkCompareType() const { return bookmarkCompareType_; }
    void SetBookmarkCompareType(TtsBookmarkCompareType type) { bookmarkCompareType_ = type; }
    TtsRecordSelection StoredRecordSelection() const { return storedRecordSelection_; }
    bool ExactRowCount() const { return exactRowCount_; }
    void SetExactRowCount(bool on) { exactRowCount_ = on; }
    bool AutoInsert() const { return autoInsert_; }
    void SetAutoInsert(bool on) { autoInsert_ = on; }
    bool ConfirmDelete() const { return confirmDelete_; }
    void SetConfirmDelete(bool on) { confirmDelete_ = on; }
    bool UseRecordIds() const { return useRecordIds_; }
    void SetUseRecordIds(bool on);
    const TtsGetRecordIDEvent& OnGetRecordID() const { return onGetRecordID_; }
    void SetOnGetRecordID(TtsGetRecordIDEvent handler);
    const TtsCompareRecordIDEvent& OnCompareRecordID() const { return onCompareRecordID_; }
    void SetOnCompareRecordID(TtsCompareRecordIDEvent handler) { onCompareRecordID_ = std::move(handler); }
    plat::TNotifyEvent OnFieldLayoutChange;

    // Bound: a data source is assigned. Active: bound, the link active and the
    // strategy's dataset open.
    bool DataBound() const { return dataBound_; }
    bool DataActive() const { return dataActive_; }
    bool IsStandardDataset() const { return isStandard_; }
    plat::TDataSet* GetDataSet() const;
    virtual bool IsReadOnlyDataset() const;
    TtsGridDataLink& DataLink() const { return *dataLink_; }
    TtsGridData& GridData() const { return *gridData_; }
    TtsStandardDataset& StandardData() const { return *standardData_; }
    // The wrappers through which every part of the grid reaches the dataset's fields.
    TtsFieldList& FieldList() const { return *fieldList_; }

    // Columns bound to fields --------------------------------------------------
    // The data column by number or field name; the grid's error for a name no column has.
    TtsDBCol* GetCol(const plat::Variant& value);
    // The data column dataCol (1 to Cols).
    TtsDBCol* DBCol(int dataCol);
    // The first data column bound to field, else none.
    TtsDBCol* FindFieldCol(const plat::TField* field);
    // A field name (ignoring case) or a 1-based field number; none otherwise.
    TtsDBField* FindFieldLayout(const plat::Variant& value) const;
    // Adds a column shown at displayPos (1 to Cols + 1) bound to the field of that name.
    void SetColFieldName(int displayPos, const std::string& fieldName);
    void SetCols(int count) override;
    bool IsColsStored() const override { return !dataBound_ || fieldState_ == fsCustomized; }
    bool IsRowsStored() const override { return !dataBound_; }
    void ColResized(int dataCol) override;

    // Cell values by data column and record ------------------------------------
    // Cell[dataCol, dataRow] of any record, in the window or not; the pending value
    // of the cell being edited comes first.
    void GetCellValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value);
    // Only the current record's cells are written.
    void SetCellValue(int dataCol, const plat::Variant& dataRow, const plat::Variant& value);
    // The base grid asks by window row.
    plat::Variant GetCell(int dataCol, int dataRow) override;
    // The record held by the strategy's active row.
    void ReadCellValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value);
    // A record anywhere in the dataset.
    void ReadCellValueByMove(int dataCol, const plat::Variant& dataRow, plat::Variant& value);
    void GetCellValueAndKey(int dataCol, const plat::Variant& dataRow, plat::Variant& value, plat::Variant& rowKey);
    // The key the record's properties are kept under: its record id in record-id mode.
    void RecordKeyValue(const plat::Variant& dataRow, plat::Variant& rowKey);
    bool FieldReadUnlocked() const { return fieldReadLock_ == 0; }
    // The field's value as a cell of controlType shows it; unchanged without a field.
    void ReadFieldValue(TtsDBCol& col, int row, plat::Variant& value, TtsControlType controlType, bool byRow);
    // Puts the dataset into edit through the wrapper; nothing without a field.
    void WriteFieldValue(TtsDBCol& col, TtsControlType controlType, const plat::Variant& value);

    // What the data link reports -------------------------------------------
    virtual void LinkActive(bool active);
    virtual void CheckBrowseMode() { browseModeAsked_ = true; }
    virtual void DataSetScrolled(int distance);
    virtual void DataSetChanged();
    // Editing and posting records answer these.
    virtual void EditingChanged() {}
    virtual void LayoutChanged();
    virtual void RecordChanged(plat::TField* field);
    virtual void UpdateData() {}

    virtual plat::TDataSource* GetDataSource() const { return dataSourceRef_; }
    virtual void SetDataSource(plat::TDataSource* source);

    // Resynchronising ------------------------------------------------------
    void RefreshAll(bool toTop);
    void Refresh(bool toTop);
    void ClearRowCaches();
    void ClearBookmarks();
    void ResetRecordState();
    // The record rows that fit the grid.
    virtual int VisibleDataRows() const;
    // The bookmark of the record in the grid's top row.
    std::string TopDataRow();
    // Saved and restored around work that moves the dataset behind the user's back.
    TtsDatasetPosition SaveDatasetPosition();
    void RestoreDatasetPosition(const TtsDatasetPosition& position, bool repaint);

    // Record keys ------------------------------------------------------------
    // -2 while unbound or inactive.
    int CompareBookmarks(const std::string& a, const std::string& b) const;
    bool UsingRecordIds() const { return dataBound_ && useRecordIds_ && onGetRecordID_ != nullptr; }
    virtual void DoGetRecordID(const plat::Variant& key, plat::Variant& id);
    virtual void DoCompareRecordID(const plat::Variant& a, const plat::Variant& b, int& result);
    int CompareRecordIds(const plat::Variant& a, const plat::Variant& b);
    void GetRecordIdOfKey(const plat::Variant& key, plat::Variant& id);
    plat::Variant GetCurrentRowKey();
    bool IsCurrentRecordKey(const plat::Variant& key) const;
    bool IsSameRecord(int rowA, int rowB, bool byRow, const std::string& bookmarkA, const std::string& bookmarkB) const;
    // Same record: the stored bookmark takes the newest string of it.
    bool AdoptBookmark(std::string& stored, const std::string& bookmark);
    bool CheckDataRow(const plat::Variant& key) const;
    bool CheckBookmarkValue(const plat::Variant& key) const;
    const std::string& CurrentBookmark() const { return currentBookmark_; }
    const std::string& LastNotifiedBookmark() const { return lastNotifiedBookmark_; }

    // Whether the analyst may start editing the current record, and its cell of a data
    // column: the start-edit events are asked.
    virtual bool CanStartRowEdit();
    virtual bool CanStartCellEdit(int dataCol);

    // The grid's own counters against its own notifications; a release below 0 stays 0.
    int DataChangeDepth() const { return dataChange_; }
    int RowCacheLockDepth() const { return rowCacheLock_; }
    bool InLayoutChange() const { return inLayoutChange_; }
    bool BrowseModeAsked() const { return browseModeAsked_; }
    bool KeyMove() const { return keyMove_; }

    // The unbound grid's rows are the base's; the record-keyed events come with the event set.
    bool DoClickCell(int, const plat::Variant&, int, const plat::Variant&, TtsClickPosition,
                     TtsClickPosition) override
    {
        return false;
    }
    void DoButtonClick(int, const plat::Variant&) override {}
    void DoButtonDown(int, const plat::Variant&) override {}
    void DoButtonUp(int, const plat::Variant&) override {}
    void DoSpinButtonClick(int, const plat::Variant&, TtsSpinButton) override {}
    void DoSpinButtonDown(int, const plat::Variant&, TtsSpinButton) override {}
    void DoSpinButtonUp(int, const plat::Variant&, TtsSpinButton) override {}
    void DoSpinRepeat(int, const plat::Variant&, int, TtsSpinButton) override {}
    void DoSpinIncrement(int, const plat::Variant&, TtsSpinButton, plat::Variant&, int&, int&, bool&) override {}
    void DoCellEdit(int, const plat::Variant&, bool) override {}
    void DoComboDropDown(int, const plat::Variant&) override {}
    void DoComboGetValue(int, const plat::Variant&, int, plat::Variant&) override {}
    void DoComboInit(int, const plat::Variant&) override {}
    void DoComboRollUp(int, const plat::Variant&) override {}
    void DoDateTimeInit(int, const plat::Variant&) override {}
    void DoDateTimeDropDown(int, const plat::Variant&) override {}
    void DoDateTimeRollUp(int, const plat::Variant&) override {}
    void DoDateTimeGetValue(int, const plat::Variant&, plat::Variant&) override {}
    void DoDblClickCell(int, const plat::Variant&, TtsClickPosition) override {}
    void DoEndCellEdit(int, const plat::Variant&, bool&) override {}
    void DoEndRowEdit(const plat::Variant&, bool&) override {}
    void DoInvalidMaskValue(int, const plat::Variant&, bool&) override {}
    void DoInvalidMaskEdit(const std::string&, int, const plat::Variant&, bool&) override {}
    void DoCellChanged(int, int, const plat::Variant&, const plat::Variant&) override {}
    void DoRowChanged(const plat::Variant&, const plat::Variant&) override {}
    void DoRowLoaded(const plat::Variant&) override {}
    void DoStartCellEdit(int, const plat::Variant&, bool&) override {}
    void DoStartRowEdit(const plat::Variant&, bool&) override {}
    void DoUndoCellEdit(int, const plat::Variant&, bool, bool&) override {}
    void DoUndoRowEdit(const plat::Variant&, bool, bool&) override {}
    void DoShowEditor(int, const plat::Variant&, bool&) override {}
    void CellLoaded(int, int, plat::Variant&, TtsControlType) override {}
    void TopLeftChangedNotify(int, int, bool, int, int) override {}
    void RowInsertedNotify(const plat::Variant&, bool) override {}
    void RowDeletedNotify(const plat::Variant&, bool) override {}
    // Without the record-keyed paint events a cell is drawn by the grid alone.
    bool PaintCellCustom(const TtsCellDrawRecord&, const plat::TRect&, bool) override { return false; }
    bool HasDrawInfoHandler() const override { return false; }

protected:
    friend class TtsGridDataLink;

    // A freed data source leaves the grid unbound.
    void Notification(plat::TComponent* component, plat::TOperation operation) override;
    virtual std::unique_ptr<TtsStandardDataset> CreateStandardDataset();
    virtual void DoFieldLayoutChange();

    // What the record window, the column layout, scrolling and the record
    // selection do when the data link reports; they grow with those parts.
    // Makes or rebinds the columns from the dataset's fields.
    virtual void LayoutColumns(bool withFields, bool namesChanged, bool rebuildFields);
    virtual void UnbindLayout();
    void BuildFieldMap();
    // Every column drops its field; with clearNames, outside a customised layout, its name too.
    void ClearColFields(bool clearNames);
    void FontChanged() override;
    virtual void UpdateRowCount(bool /*repaintScrollBar*/) {}
    virtual void RecountRows(bool /*repaintScrollBar*/) {}
    // Makes the dataset's record (bookmark) the grid's current record.
    virtual void SetCurrentRecord(int /*displayCol*/, const std::string& /*bookmark*/, bool /*noLayoutLock*/,
                                  bool /*noRowCacheLock*/)
    {
    }
    // The window moved by distance records: the painted rows follow, the current
    // cell with its record; with the selection kept painted.
    virtual void ScrollAndMoveCell(int /*distance*/) {}
    virtual void ScrollSelectedRows(int /*distance*/) {}
    virtual void RememberSelectedRows() {}
    virtual void ClearRecordSelection() {}
    virtual void ApplyStreamedItems() {}
    virtual void ResetRecordProps() {}
    // A field's value may now differ from what the current cell's editor holds.
    virtual void RefreshEditorFromField(plat::TField* /*field*/) {}
    // Moves the top-left cell to (column, row).
    virtual void SetTopLeft(int /*col*/, int /*row*/, bool /*noLock*/) {}

    // Shared state of the data-aware parts.
    bool constructing_ = false;
    bool inLayoutChange_ = false;
    bool layoutBusy_ = false;
    bool linkActiveState_ = false;
    std::string currentBookmark_;
    std::string lastNotifiedBookmark_;
    std::string pendingBookmark_;
    int syncLock_ = 0;
    int rowCacheLock_ = 0;
    int layoutRebuild_ = 0;
    int dataChange_ = 0;
    bool editing_ = false;
    bool inStartEdit_ = false;
    bool lastEditModified_ = false;
    std::uint8_t lastState_ = 1;
    bool wasEditing_ = false;
    bool nowEditing_ = false;
    bool keepWindow_ = false;
    bool cellEditPending_ = false;
    bool recordModified_ = false;
    bool rowModified_ = false;
    bool browseModeAsked_ = false;
    std::uint8_t editKind_ = 0;
    int lastLeftCol_ = 0;
    plat::Variant lastTopKey_;
    plat::Variant mouseDownKey_;
    plat::Variant mouseUpKey_;
    bool paintCacheInvalid_ = true;
    std::string paintCacheKey_;
    int paintCacheRow_ = -1;
    int cellMoveLock_ = 0;
    bool keyMove_ = false;
    bool scanning_ = false;
    int fieldReadLock_ = 0;
    bool streamedDataBound_ = false;
    bool streamedDataBoundSet_ = false;
    std::string dragEndBookmark_;
    TtsBkmPos dragEndPos_;
    std::string mouseRowBookmark_;

private:
    bool ListBoxSingle() const { return GridMode() == gmListBox && RowSelectMode() == rsSingle; }
    bool EditMode() const { return GridMode() == gmEdit || GridMode() == gmEditInsert; }
    void InvalidateCurrentRow();
    bool DatasetTypeAllowed(const plat::TDataSet* dataSet) const;
    void CheckDatasetType(const plat::TDataSet* dataSet);
    void RecordIdModeChanged();
    void BindDataSource(plat::TDataSource* source);
    void FinishLinkActive();
    void ScrollWindow(int distance, int extra);
    // The grid's column table makes plain columns; each becomes a data column.
    void AdoptDBCols();
    void LayoutDefaultColumns(bool withFields, bool namesChanged, bool linkActive);
    void LayoutCustomColumns(bool withFields, bool linkActive);
    // The cell's control type as the bound grid shows it.
    TtsControlType EffectiveControlType(int dataCol);
    // True when the cell's value is settled without a record: an unbound grid's
    // cell, or Unassigned outside the data columns.
    bool CellReadAnswered(int dataCol, const plat::Variant& dataRow, plat::Variant& value);
    // The pending value of the current cell when it is dataCol of the record bookmark.
    bool PendingValueOf(int dataCol, const std::string& bookmark, plat::Variant& value);

    std::unique_ptr<TtsGridDataLink> dataLink_;
    std::unique_ptr<TtsStandardDataset> standardData_;
    TtsGridData* gridData_ = nullptr;
    std::unique_ptr<TtsFieldList> fieldList_;
    plat::TDataSource* dataSourceRef_ = nullptr;
    bool dataActive_ = false;
    bool autoInsert_ = true;
    bool confirmDelete_ = true;
    bool dataBound_ = false;
    bool exactRowCount_ = true;
    bool useRecordIds_ = false;
    TtsDatasetType datasetType_ = dstBDE;
    bool isStandard_ = false;
    TtsFieldState fieldState_ = fsDefault;
    TtsBookmarkType bookmarkType_ = bmtDefault;
    TtsBookmarkCompareType bookmarkCompareType_ = bctDefault;
    TtsRecordSelection storedRecordSelection_ = rseBookmarkRange;
    TtsGetRecordIDEvent onGetRecordID_;
    TtsCompareRecordIDEvent onCompareRecordID_;
};

}  // namespace grid
