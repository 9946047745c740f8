#pragma once
// The grid control bound to a dataset through a data source. It shows a window
// of the dataset's records, one grid row per record, and follows every change
// of the dataset through its data link. Record keys (DataRow) are bookmark
// strings, record ids in record-id mode, and data row numbers while unbound.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/core/BaseGrid.h"
#include "grid/db/strategy/BkmPos.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/props/DBPropElements.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/db/core/DBGridEvents.h"
#include "grid/db/core/DBGridTypes.h"
#include "grid/db/fields/FieldList.h"
#include "grid/db/core/GridDataLink.h"
#include "grid/db/strategy/StandardDataset.h"
#include "grid/db/cursor/ScrollDataset.h"

namespace plat {
class TBitmap;
class TDataSource;
class TDataSet;
class TWriter;
}  // namespace plat

namespace grid {

class TtsDBGridCols;
class TtsDBRowCollection;
class TtsDBCellCollection;

class TtsCustomDBGrid : public TtsBaseGrid {
public:
    explicit TtsCustomDBGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown);
    ~TtsCustomDBGrid() override;

    // ---- Dataset-fed combos (combo/DBGridCombo.cpp, combo/DBGridComboSearch.cpp) ----
    // The data-aware combo, whose list is a drop-down grid on data of its own.
    std::unique_ptr<TtsCombo> CreateCombo() override;
    std::unique_ptr<TtsBaseGrid> CreateComboGrid() override;
    // The list leaves any data source and takes this grid's record settings.
    void InitCombo(TtsCombo& combo) override;
    // A lookup column's list binds itself to the field's lookup dataset.
    void ComboLoaded(bool keepLayout) override;
    // In design mode a shown drop-down grid binds to its parent's lookup column.
    void SetupAutoLookup();
    bool ComboAutoSize() const override;
    // A drop-down grid on data is never taller than its records.
    int RowsExtent(int rows) const override;
    void ComboDropDownNotify(int dataCol, int dataRow) override;
    void ComboGetValue(int valueCol, plat::Variant& value) override;
    void ComboSetValue(const plat::Variant& value) override;
    // The drop-down grid of the current cell's combo when it is on data; none else.
    TtsCustomDBGrid* DataDropDown() const;
    // The list's searches by record: the record found is shown in the list by
    // its AutoSearch and made its current record.
    void ComboLocateText(const std::string& bookmark);
    void ComboFindValue(const std::string& start, const std::string& stop, const std::string& text, bool wholeText,
                        bool& found, std::string& result);
    void ComboSearchNextLetter(const std::string& key, bool& found, std::string& result);
    void ComboSearchLetter(const std::string& key, bool& found, std::string& result);
    using TtsBaseGrid::ComboSearchIncremental;
    void ComboSearchIncremental(const std::string& key, bool& found, std::string& result);
    TtsDBComboCellLoadedEvent OnComboCellLoaded;
    // A cell of a drop-down grid of this grid was loaded.
    virtual void DoComboCellLoaded(TtsBaseGrid* combo, int dataCol, const plat::Variant& dataRow,
                                   plat::Variant& value);
    // For a lookup column whose list is on its automatic lookup source: the
    // lookup keys of the list's record (true); false for any other column.
    bool LookupListValue(TtsCustomDBGrid& list, const std::string& bookmark, plat::Variant& value);
    // OnComboGetValue with the list's record as its row.
    void DoComboGetValueByKey(int gridDataCol, const plat::Variant& gridDataRow, const plat::Variant& comboDataRow,
                              plat::Variant& value);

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
    TtsDBTopLeftChangedEvent OnTopLeftChanged;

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
    // The cursor-buffering strategy (DatasetType dstBDE).
    TtsScrollDataset& ScrollData() const { return *scrollData_; }
    // The wrappers through which every part of the grid reaches the dataset's fields.
    TtsFieldList& FieldList() const { return *fieldList_; }

    // Columns bound to fields --------------------------------------------------
    // The data column by number or field name; the grid's error for a name no column has.
    TtsDBCol* GetCol(const plat::Variant& value);
    // The data column dataCol (1 to Cols).
    TtsDBCol* DBCol(int dataCol);
    TtsDBGridCols& GetGridCols() const;
    // The first data column bound to field, else none.
    TtsDBCol* FindFieldCol(const plat::TField* field);
    // A field name (ignoring case) or a 1-based field number; none otherwise.
    TtsDBField* FindFieldLayout(const plat::Variant& value) const;
    // Adds a column shown at displayPos (1 to Cols + 1) bound to the field of that name.
    void SetColFieldName(int displayPos, const std::string& fieldName);
    void SetCols(int count) override;
    // While bound the dataset gives the rows, and the fields the columns unless
    // the application laid them out: such counts are not stored.
    bool IsColsStored() const override { return !dataBound_ || fieldState_ == fsCustomized; }
    bool IsRowsStored() const override { return !dataBound_; }
    // A bound grid with nothing to show has one column and one row; unbound, the
    // grid control's counts.
    int DefaultColCount() const override { return dataBound_ ? 1 : TtsBaseGrid::DefaultColCount(); }
    int DefaultRowCount() const override { return dataBound_ ? 1 : TtsBaseGrid::DefaultRowCount(); }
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
    // The field's value as a cell of controlType shows it; unchanged without a field, and
    // for a calculated field under the cursor-buffering strategy.
    void ReadFieldValue(TtsDBCol& col, int row, plat::Variant& value, TtsControlType controlType, bool byRow);
    // Puts the dataset into edit through the wrapper; nothing without a field.
    void WriteFieldValue(TtsDBCol& col, TtsControlType controlType, const plat::Variant& value);

    // What the data link reports -------------------------------------------
    virtual void LinkActive(bool active);
    virtual void CheckBrowseMode() { browseModeAsked_ = true; }
    virtual void DataSetScrolled(int distance);
    virtual void DataSetChanged();
    // The dataset's editing state changed (edit, insert, append; post or cancel).
    virtual void EditingChanged();
    virtual void LayoutChanged();
    virtual void RecordChanged(plat::TField* field);
    // The typed value of the current cell goes into its field.
    virtual void UpdateData();

    virtual plat::TDataSource* GetDataSource() const { return dataSourceRef_; }
    virtual void SetDataSource(plat::TDataSource* source);

    // Resynchronising ------------------------------------------------------
    void RefreshAll(bool toTop);
    void Refresh(bool toTop);
    void ClearRowCaches();
    void ClearBookmarks();
    void ResetRecordState();
    // The bookmark of the record in the grid's top row.
    std::string TopDataRow();
    // Saved and restored around work that moves the dataset behind the user's back.
    TtsDatasetPosition SaveDatasetPosition();
    // Moves the dataset back only when restore is set (with a repaint).
    void RestoreDatasetPosition(const TtsDatasetPosition& position, bool restore);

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
    // -1, 0, 1 as key a sorts before, with or after key b: record ids in record-id
    // mode, else bookmarks; -2 when the order cannot be told (unbound or inactive).
    int CompareRecordKeys(const plat::Variant& a, const plat::Variant& b);
    // The row and cell properties kept by record (the base grid's CellProps keeps
    // them by window cell, which a bound grid must not use for records).
    TtsDBRowPropSet& RecordRowProps() { return *rowProps_; }
    TtsDBCellPropSet& RecordCellProps() { return *cellProps_; }
    bool IsSameRecord(int rowA, int rowB, bool byRow, const std::string& bookmarkA, const std::string& bookmarkB) const;
    // Same record: the stored bookmark takes the newest string of it.
    bool AdoptBookmark(std::string& stored, const std::string& bookmark);
    bool CheckDataRow(const plat::Variant& key) const;
    bool CheckBookmarkValue(const plat::Variant& key) const;
    void CheckRecordBookmark(const std::string& bookmark) const;
    const std::string& CurrentBookmark() const { return currentBookmark_; }
    const std::string& LastNotifiedBookmark() const { return lastNotifiedBookmark_; }

    // ---- Cell properties by record (DBGridCellProps.cpp) --------------------------
    // While bound each property of a cell belongs to (data column, record key); while
    // unbound the key is a data row and the base grid's cell operation answers.
    // Setters check the column (1 to Cols) and the key; readers answer the default for
    // anything they cannot find.
    using TtsBaseGrid::FindCellElement;
    // The cell's element through the one-entry cell cache; none when it has none.
    // While unbound the base grid's element of the row the key numbers.
    TtsCustomPropElement* FindCellElement(int dataCol, const plat::Variant& key, bool validate);
    void SetCellColorByKey(int dataCol, const plat::Variant& key, plat::TColor value);
    plat::TColor GetCellColorByKey(int dataCol, const plat::Variant& key);
    // The cell keeps a copy of font; none drops its own font.
    void SetCellFontByKey(int dataCol, const plat::Variant& key, const plat::TFont* font);
    // The cell's own font (changing it changes that cell alone), none without one.
    plat::TFont* GetCellFontByKey(int dataCol, const plat::Variant& key);
    // False gives the cell a copy of the font it inherits; true drops its own font.
    void SetCellParentFontByKey(int dataCol, const plat::Variant& key, bool value);
    bool GetCellParentFontByKey(int dataCol, const plat::Variant& key);
    void SetCellAlignmentByKey(int dataCol, const plat::Variant& key, int value);
    int GetCellAlignmentByKey(int dataCol, const plat::Variant& key);
    void SetCellAlignSetByKey(int dataCol, const plat::Variant& key, bool value);
    bool GetCellAlignSetByKey(int dataCol, const plat::Variant& key);
    void SetCellHorzAlignmentByKey(int dataCol, const plat::Variant& key, TtsHorzAlignment value);
    TtsHorzAlignment GetCellHorzAlignmentByKey(int dataCol, const plat::Variant& key);
    void SetCellVertAlignmentByKey(int dataCol, const plat::Variant& key, TtsVertAlignment value);
    TtsVertAlignment GetCellVertAlignmentByKey(int dataCol, const plat::Variant& key);
    void SetCellIs3DByKey(int dataCol, const plat::Variant& key, bool value);
    bool GetCellIs3DByKey(int dataCol, const plat::Variant& key);
    void SetCellReadOnlyByKey(int dataCol, const plat::Variant& key, TtsReadOnly value);
    TtsReadOnly GetCellReadOnlyByKey(int dataCol, const plat::Variant& key);
    void SetCellWordWrapByKey(int dataCol, const plat::Variant& key, TtsWordWrap value);
    TtsWordWrap GetCellWordWrapByKey(int dataCol, const plat::Variant& key);
    void SetCellButtonTypeByKey(int dataCol, const plat::Variant& key, TtsButtonType value);
    TtsButtonType GetCellButtonTypeByKey(int dataCol, const plat::Variant& key);
    void SetCellDropDownStyleByKey(int dataCol, const plat::Variant& key, TtsDropDownStyle value);
    // The combo's style when the cell has a combo.
    TtsDropDownStyle GetCellDropDownStyleByKey(int dataCol, const plat::Variant& key);
    // The editor takes the new mask; the cell is not repainted.
    void SetCellMaskNameByKey(int dataCol, const plat::Variant& key, const std::string& value);
    std::string GetCellMaskNameByKey(int dataCol, const plat::Variant& key);
    // Ignored in a drop-down grid.
    void SetCellComboByKey(int dataCol, const plat::Variant& key, TtsCombo* combo);
    TtsCombo* GetCellComboByKey(int dataCol, const plat::Variant& key);
    void SetCellParentComboByKey(int dataCol, const plat::Variant& key, bool value);
    bool GetCellParentComboByKey(int dataCol, const plat::Variant& key);
    void SetCellStretchPictureByKey(int dataCol, const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetCellStretchPictureByKey(int dataCol, const plat::Variant& key);
    void SetCellShrinkPictureByKey(int dataCol, const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetCellShrinkPictureByKey(int dataCol, const plat::Variant& key);
    void SetCellCenterPictureByKey(int dataCol, const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetCellCenterPictureByKey(int dataCol, const plat::Variant& key);
    void SetCellKeepAspectRatioByKey(int dataCol, const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetCellKeepAspectRatioByKey(int dataCol, const plat::Variant& key);
    void SetCellControlTypeByKey(int dataCol, const plat::Variant& key, TtsControlType value);
    TtsControlType GetCellControlTypeByKey(int dataCol, const plat::Variant& key);
    void SetCellSpinOptionsByKey(int dataCol, const plat::Variant& key, TtsSpinOptions value);
    TtsSpinOptions GetCellSpinOptionsByKey(int dataCol, const plat::Variant& key);
    void SetCellSpinIncrementByKey(int dataCol, const plat::Variant& key, double value);
    double GetCellSpinIncrementByKey(int dataCol, const plat::Variant& key);
    void SetCellDateTimeDefByKey(int dataCol, const plat::Variant& key, TtsDateTimeDefComponent* value);
    TtsDateTimeDefComponent* GetCellDateTimeDefByKey(int dataCol, const plat::Variant& key);
    // The two free slots: a bound grid only carries what was copied from another grid.
    int GetCellAttrIntByKey(int dataCol, const plat::Variant& key);
    plat::TObject* GetCellAttrObjectByKey(int dataCol, const plat::Variant& key);

    // A cell without a font of its own gets a copy of the grid's; one with its own keeps it.
    void AssignCellFont(int dataCol, const plat::Variant& key) override;
    using TtsBaseGrid::CreateCellCombo;
    void CreateCellCombo(int dataCol, const plat::Variant& key);
    // The grid's loaded combo is released when the cell is the current cell.
    void CellComboChanged(int dataCol, const plat::Variant& key);
    void ScaleCells(int num, int den, TScalingFlags flags) override;
    // The width of the cell's text on one line; by window row through the base's reader.
    int GetCellTextWidthByKey(int dataCol, const plat::Variant& key);
    int GetCellTextLines(int dataCol, int dataRow) override;
    void GetCellTextExtent(int dataCol, const plat::Variant& key, int& lineCount, int& height) override;
    int GetCellTextLineCountByKey(int dataCol, const plat::Variant& key);
    int GetCellTextHeightByKey(int dataCol, const plat::Variant& key);
    // Visible and not read-only by cell, column (or its field) and row.
    bool IsCellWritableByKey(int dataCol, const plat::Variant& key);
    // A cell's mask changed: the editor of the current cell takes it.
    void CellMaskChanged(int dataCol, const plat::Variant& key) override;
    // A field that cannot be modified gets an editor that cannot change the text.
    void UpdateEditorControl(TtsCustomGridControl& control) override;

    // The base grid reads cells by window row; a bound grid answers for the row's record.
    TtsControlType GetCellControlType(int dataCol, int dataRow) override;
    TtsSpinOptions GetCellSpinOptions(int dataCol, int dataRow) override;
    double GetCellSpinIncrement(int dataCol, int dataRow) override;
    int GetCellAttrInt(int dataCol, int dataRow) override;
    plat::TObject* GetCellAttrObject(int dataCol, int dataRow) override;
    plat::TColor GetCellColor(int dataCol, int dataRow) override;
    plat::TFont* GetCellFont(int dataCol, int dataRow) override;
    bool GetCellParentFont(int dataCol, int dataRow) override;
    int GetCellAlignment(int dataCol, int dataRow) override;
    bool GetCellAlignSet(int dataCol, int dataRow) override;
    TtsHorzAlignment GetCellHorzAlignment(int dataCol, int dataRow) override;
    TtsVertAlignment GetCellVertAlignment(int dataCol, int dataRow) override;
    bool GetCellIs3D(int dataCol, int dataRow) override;
    TtsReadOnly GetCellReadOnlyRaw(int dataCol, int dataRow) override;
    TtsWordWrap GetCellWordWrap(int dataCol, int dataRow) override;
    TtsButtonType GetCellButtonType(int dataCol, int dataRow) override;
    TtsDropDownStyle GetCellDropDownStyle(int dataCol, int dataRow) override;
    std::string GetCellMaskName(int dataCol, int dataRow) override;
    TtsCombo* GetCellComboObject(int dataCol, int dataRow) override;
    TtsDrawOption GetCellStretchPicture(int dataCol, int dataRow) override;
    TtsDrawOption GetCellShrinkPicture(int dataCol, int dataRow) override;
    TtsDrawOption GetCellCenterPicture(int dataCol, int dataRow) override;
    TtsDrawOption GetCellKeepAspectRatio(int dataCol, int dataRow) override;
    TtsDateTimeDefComponent* GetCellDateTimeDef(int dataCol, int dataRow) override;
    // ---- end of cell properties by record ------------------------------------------

    // ---- Effective cell attributes by record (DBGridAttributes.cpp) ---------------
    // The cell's setting, else its record's row and its column in DrawOverlap order,
    // else the grid's. The first four take a display column, the rest a data column;
    // a data column outside 1..Cols answers the neutral value.
    const plat::TFont& EffectiveCellFont(int displayCol, const plat::Variant& key);
    TtsWordWrap EffectiveWordWrap(int displayCol, const plat::Variant& key);
    // The legacy alignment (0 left, 1 right, 2 centre).
    int EffectiveAlignment(int displayCol, const plat::Variant& key);
    using TtsBaseGrid::EffectiveButtonType;
    // btNone unless ReadOnlyButton or the cell is writable; the style of the level that gave the button.
    TtsButtonType EffectiveButtonType(int displayCol, const plat::Variant& key, TtsDropDownStyle& dropDownStyle);
    std::string EffectiveMaskName(int dataCol, const plat::Variant& key);
    // Never ctDefault.
    TtsControlType EffectiveControlType(int dataCol, const plat::Variant& key);
    TtsCombo* EffectiveCombo(int dataCol, const plat::Variant& key);
    bool EffectiveReadOnly(int dataCol, const plat::Variant& key);
    bool EffectiveSelected(int dataCol, const plat::Variant& key);
    // The column's (or the grid's) strings where the column's field uses them.
    std::string EffectiveCheckBoxValues(int dataCol, const plat::Variant& key);
    // The font a cell of the record shows without a font of its own.
    const plat::TFont& InheritedCellFontByKey(int dataCol, const plat::Variant& key);
    std::string CurrentMaskName() override;
    TtsControlType CurrentControlType() override;
    bool CurrentReadOnly() override;
    bool CurrentSelected() override;
    std::string CurrentCheckBoxValues() override;
    // Bound: the column and the key are checked (the grid's errors).
    TtsControlType CellControlTypeByKey(int dataCol, const plat::Variant& key) override;
    TtsCombo* CellComboByKey(int dataCol, const plat::Variant& key) override;
    TtsCombo* GetCellCombo(int dataCol, int dataRow) override;
    // ---- end of effective cell attributes ------------------------------------------

    // Record window and current record --------------------------------------
    // The record rows that fit the grid: whole rows only; 0 without a window.
    virtual int VisibleDataRows() const;
    // The window is made: the record window takes its size.
    void CreateWnd();
    // The grid's rows follow the window's records (one row while the data is not active).
    virtual void UpdateRowCount(bool repaintScrollBar);
    virtual void RecountRows(bool repaintScrollBar);
    // The published Rows: the dataset's records while bound (-1 in design mode);
    // written only while unbound or while the form is read. Rows() hides the base's
    // reading, which the grid's own layout keeps using for the window's rows.
    int GetDBRows() const;
    void SetDBRows(int count);
    int Rows() const { return GetDBRows(); }
    int GetRows() const override { return TtsBaseGrid::GetRows(); }
    void SetRows(int count) override;
    // The dataset moved: its record (bookmark) becomes the grid's current record.
    virtual void SetCurrentRecord(int displayCol, const std::string& bookmark, bool noLayoutLock = false,
                                  bool noRowCacheLock = false);
    void ShowRecordRow(int displayCol, const std::string& bookmark, bool noRowCacheLock);
    void StoreCurrentBookmark(const std::string& bookmark);
    // The grid moved: the dataset follows the grid's current record.
    void SyncRecordWindow();
    // The current cell went from window row from to to.
    void MoveToRowRecord(int from, int to);
    // r < 0: the current record.
    void SetActiveRow(int row);
    int GetActiveRow() const { return gridData_->GetActiveRecord(); }
    bool CurrentRowMoves(int row);
    bool RestorePositionRow(const TtsDatasetPosition& position, int row);
    // CurrentDataRow: the current record's bookmark while bound, the data row unbound.
    plat::Variant GetCurrentDataRow() const;
    void SetCurrentDataRow(const plat::Variant& key);
    // TopDataRow: the top record's bookmark while bound (Unassigned while the data
    // is not active), the top row unbound.
    plat::Variant GetTopDataRow();
    void SetTopDataRow(const plat::Variant& key);
    void ShowRecordAtTop(const std::string& bookmark);
    // what: 1 column only, 2 row, 3 row and column; kind 1 or 3 puts the record last in view.
    void PutCellInView(int dataCol, const plat::Variant& key, int what, int kind);
    // The left column that shows a display column: a column left of the view leads
    // it, one right of it ends it, one in view keeps the view.
    int LeftColShowing(int displayCol) const;
    void GotoFirstRecords();
    void GotoLastRecords();
    // After an insert of the cursor-buffering strategy: keeps window rows a to b in view.
    void KeepRowRangeInView(int a, int b, bool noLock);
    // The base grid's top row.
    int GetTopRowIndex() const { return TopRow(); }
    void SetTopRowIndex(int row) { SetTopLeft(LeftCol(), row, false); }
    // The records of the rows of the last mouse-down and mouse-up cells.
    void SetMouseDownCell(int displayCol, int displayRow) override;
    void SetMouseUpCell(int displayCol, int displayRow) override;
    const plat::Variant& MouseDownKey() const { return mouseDownKey_; }
    const plat::Variant& MouseUpKey() const { return mouseUpKey_; }
    // The value of a painted cell, by window row, through the cell-loaded step.
    void CellLoaded(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType) override;
    // OnRowLoaded once per record of each paint, then OnCellLoaded.
    void GetPaintCellValue(int dataCol, const plat::Variant& key, plat::Variant& value,
                           TtsControlType controlType, bool byRow, int row);
    bool PaintCellCustom(const TtsCellDrawRecord& record, const plat::TRect& rect, bool selected) override;

    // Scrolling the record window -------------------------------------------
    // The client was resized; the row height or the heading changed.
    void ResizeRecordWindow();
    // Sizes the strategy's window to the rows now visible; true when it changed.
    bool SetWindowSize(bool& grew);
    void SizeRecordWindow();
    void AlignTopRow();
    void RowResized(int dataRow) override;
    void SetHeadingOn(bool on) override;
    bool VertScrollBarNeeded(int clientHeight) const override;
    void VertScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const override;
    int VertScrollPage() const override;
    int ScrollPosScale(int range, int count, int last) const override;
    // Records can be reached by number.
    bool CanScrollByRecord() const;
    int ScrollPosToRecord(int pos) const;
    void DoVScroll(int code, int position) override;
    void ScrollStandardDataset(int code, int position);
    void ScrollBufferedDataset(int code, int position);
    // The cursor-buffering window brings the dataset's record into view.
    void FollowDataSetInWindow();
    // The current cell moves; for a data row the dataset moves to its record.
    void SetCurrentCell(int displayCol, int displayRow, bool repaintOld, bool flag) override;
    // The row- and cell-changed events by record key while the data is active.
    bool CheckRowChanged(plat::Variant& oldRow) override;
    void NotifyCellChanged(int oldCol, const plat::Variant& oldRow) override;
    void NotifyTopLeft(bool byUser) override;
    void TopLeftChangedNotify(int oldLeftCol, int oldTopRow, bool byUser, int newTopRow, int newLeftCol) override;
    virtual void DoTopLeftChanged(int oldCol, const plat::Variant& oldRow, int newCol, const plat::Variant& newRow,
                                  bool byUser);
    // Moves the top-left cell to (column, row).
    void SetTopLeft(int col, int row, bool noLock);
    // Moves the painted cells by columns and rows: window scrolling below a screenful,
    // a full repaint from there. kind 0 plain, 1 partial, 2 row selection.
    void ScrollWindowRows(int cols, int rows, bool moveCurrent, int kind);
    void ScrollWindowRowsBy(int left, int top, int distance);
    int ScrollWindowBy(int cols) const;
    void ScrollAndMoveCell(int distance, int left, bool byUser, bool noLock, int row, int col, int top);
    void ScrollSelectedRows(int distance, int col, int top, int left, int row);
    void ScrollToEnd(int kind);
    void GotoEnd(int kind, bool byUser);
    // Movement arithmetic of keys and scroll notifications; answers records moved.
    int CalcScrollUp(int n, bool skipReadOnly, int& topRow, int& currentRow, int& rowsToScroll);
    int CalcScrollDown(int n, bool skipReadOnly, int& topRow, int& currentRow, int& rowsToScroll);
    int CalcRowUpMove(int n, bool skipReadOnly, int& currentRow);
    int CalcRowDownMove(int n, bool skipReadOnly, int& currentRow);
    int CalcFirstRowMove(bool& windowReloaded, int& currentRow);
    int CalcLastRowMove(bool& windowReloaded, int& currentRow);
    // The scroll-bar actions of a window the grid keeps itself.
    // Each answers the records the window moved (negative backwards).
    void ScrollRowsBy(int n);
    int ScrollLinesUp(int n);
    int ScrollLinesDown(int n);
    int ScrollToThumb(int pos);

    // Restrictions of a bound grid, at every write.
    void SetGridMode(TtsGridMode mode) override;
    void SetRowChangedIndicator(TtsRowChangedIndicator indicator) override;
    bool RowMoving() const override;
    void SetRowMoving(bool on) override;
    void SetResizeRows(TtsResizeRows mode) override;
    void SetFixedRowCount(int count) override;
    void GotoRow(int displayRow, bool hideFocus, bool selectableOnly, bool skipReadOnly) override;
    // The record window keeps its own top row while bound.
    void KeepTopRowVisible(int row, int height, int oldTop) override;

    // Settings ---------------------------------------------------------------
    void SetDatasetType(TtsDatasetType type);
    void SetBookmarkType(TtsBookmarkType type);
    // Set mode whenever bookmarks have no order.
    TtsRecordSelection GetRecordSelection() const
    {
        return bookmarkType_ == bmtNonOrdered ? rseBookmarkSet : storedRecordSelection_;
    }
    void SetRecordSelection(TtsRecordSelection selection);
    void SetStoreData(bool on) override;
    TtsCellSelectMode CellSelectMode() const override;
    void SetCellSelectMode(TtsCellSelectMode mode) override;
    void DeleteRows(int first, int last) override;
    // Bound, the selected rows are selected records: they go from the dataset.
    void DeleteSelectedRows() override;

    // The re-entrancy counters; lowering one that is 0 leaves it 0.
    void ChangeSyncLock(bool unlock) { ChangeCounter(syncLock_, !unlock); }
    bool SyncUnlocked() const { return syncLock_ == 0; }
    void ChangeRowCacheLock(bool unlock) { ChangeCounter(rowCacheLock_, !unlock); }
    bool RowCacheUnlocked() const { return rowCacheLock_ == 0; }
    void ChangeLayoutRebuild(bool raise) { ChangeCounter(layoutRebuild_, raise); }
    bool InLayoutRebuild() const { return layoutRebuild_ != 0; }
    void ChangeDataChange(bool raise) { ChangeCounter(dataChange_, raise); }
    bool InDataChange() const { return dataChange_ != 0; }
    void ChangeCellMoveLock(bool raise) { ChangeCounter(cellMoveLock_, raise); }
    bool InCellMove() const { return cellMoveLock_ != 0; }
    void ChangeFieldReadLock(bool unlock) { ChangeCounter(fieldReadLock_, !unlock); }

    // Whether the analyst may start editing the current record, and its cell of a data
    // column: the start-edit events are asked.
    bool CanStartRowEdit() override;
    bool CanStartCellEdit() override;

    // The grid's own counters against its own notifications; a release below 0 stays 0.
    int DataChangeDepth() const { return dataChange_; }
    int RowCacheLockDepth() const { return rowCacheLock_; }
    bool InLayoutChange() const { return inLayoutChange_; }
    bool BrowseModeAsked() const { return browseModeAsked_; }
    bool KeyMove() const { return keyMove_; }

    // ---- Events by record key (DBGridEvents.cpp) ---------------------------------
    // Each dispatcher fires its event only when it is assigned, with the record's
    // key: a window row the base grid hands over becomes its record's bookmark. The
    // var parameter of those marked so starts False; the events about layout,
    // counts, the current row and printing keep silent while the grid is loaded.
    TtsDBRowLoadedEvent OnRowLoaded;
    TtsDBCellLoadedEvent OnCellLoaded;
    TtsDBPaintCellEvent OnPaintCell;
    TtsDBGetDrawInfoEvent OnGetDrawInfo;
    TtsDBCellEditingEvent OnStartCellEdit;
    TtsDBCellEditingEvent OnEndCellEdit;
    TtsDBRowEditingEvent OnStartRowEdit;
    TtsDBRowEditingEvent OnEndRowEdit;
    TtsDBShowEditorEvent OnShowEditor;
    TtsDBCellEditEvent OnCellEdit;
    TtsDBUndoCellEditEvent OnUndoCellEdit;
    TtsDBUndoRowEditEvent OnUndoRowEdit;
    TtsDBUpdateFieldEvent OnUpdateField;
    TtsDBInvalidCellValueEvent OnInvalidMaskValue;
    TtsDBInvalidCellEditEvent OnInvalidMaskEdit;
    TtsDBCellChangedEvent OnCellChanged;
    TtsDBRowChangedEvent OnRowChanged;
    TtsDBDeleteRowEvent OnDeleteRow;
    TtsDBInsertRowEvent OnInsertRow;
    TtsDBButtonEvent OnButtonClick;
    TtsDBButtonEvent OnButtonDown;
    TtsDBButtonEvent OnButtonUp;
    TtsDBSpinButtonEvent OnSpinButtonClick;
    TtsDBSpinButtonEvent OnSpinButtonDown;
    TtsDBSpinButtonEvent OnSpinButtonUp;
    TtsDBSpinRepeatEvent OnSpinRepeat;
    TtsDBSpinIncrementEvent OnSpinIncrement;
    TtsDBClickCellEvent OnClickCell;
    TtsDBDblClickCellEvent OnDblClickCell;
    TtsDBComboCellEvent OnComboInit;
    TtsDBComboCellEvent OnComboDropDown;
    TtsDBComboCellEvent OnComboRollUp;
    TtsDBComboGetValueEvent OnComboGetValue;
    TtsDBDateTimeCellEvent OnDateTimeInit;
    TtsDBDateTimeCellEvent OnDateTimeDropDown;
    TtsDBDateTimeCellEvent OnDateTimeRollUp;
    TtsDBDateTimeGetValueEvent OnDateTimeGetValue;
    TtsDBScanRecordsEvent OnScanRecords;
    TtsDBPrintRowEvent OnPrintRow;
    TtsDBPrintCellEvent OnPrintCell;

    // The key an event passes for a row the base grid names by number: the
    // record's bookmark while the data is active ("" outside the window), the
    // number while unbound; a key that is no number passes as it is.
    plat::Variant EventRowKey(const plat::Variant& dataRow);

    bool DoClickCell(int dataColDown, const plat::Variant& dataRowDown, int dataColUp, const plat::Variant& dataRowUp,
                     TtsClickPosition downPos, TtsClickPosition upPos) override;
    void DoButtonClick(int dataCol, const plat::Variant& dataRow) override;
    void DoButtonDown(int dataCol, const plat::Variant& dataRow) override;
    void DoButtonUp(int dataCol, const plat::Variant& dataRow) override;
    void DoSpinButtonClick(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) override;
    void DoSpinButtonDown(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) override;
    void DoSpinButtonUp(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) override;
    void DoSpinRepeat(int dataCol, const plat::Variant& dataRow, int count, TtsSpinButton spinButton) override;
    void DoSpinIncrement(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton, plat::Variant& value,
                         int& pos, int& len, bool& accept) override;
    void DoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser) override;
    void DoComboDropDown(int dataCol, const plat::Variant& dataRow) override;
    void DoComboGetValue(int gridDataCol, const plat::Variant& gridDataRow, int comboDataRow,
                         plat::Variant& value) override;
    void DoComboInit(int dataCol, const plat::Variant& dataRow) override;
    void DoComboRollUp(int dataCol, const plat::Variant& dataRow) override;
    void DoDateTimeInit(int dataCol, const plat::Variant& dataRow) override;
    void DoDateTimeDropDown(int dataCol, const plat::Variant& dataRow) override;
    void DoDateTimeRollUp(int dataCol, const plat::Variant& dataRow) override;
    void DoDateTimeGetValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value) override;
    void DoDblClickCell(int dataCol, const plat::Variant& dataRow, TtsClickPosition pos) override;
    void DoEndCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel) override;
    void DoEndRowEdit(const plat::Variant& dataRow, bool& cancel) override;
    void DoInvalidMaskValue(int dataCol, const plat::Variant& dataRow, bool& accept) override;
    void DoInvalidMaskEdit(const std::string& keys, int dataCol, const plat::Variant& dataRow, bool& accept) override;
    void DoCellChanged(int oldCol, int newCol, const plat::Variant& oldRow, const plat::Variant& newRow) override;
    void DoRowChanged(const plat::Variant& oldRow, const plat::Variant& newRow) override;
    void DoRowLoaded(const plat::Variant& dataRow) override;
    void DoStartCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel) override;
    void DoStartRowEdit(const plat::Variant& dataRow, bool& cancel) override;
    void DoUndoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser, bool& cancel) override;
    void DoUndoRowEdit(const plat::Variant& dataRow, bool byUser, bool& cancel) override;
    void DoShowEditor(int dataCol, const plat::Variant& dataRow, bool& cancel) override;
    virtual void DoUpdateField(int dataCol, const plat::Variant& dataRow, plat::Variant& value, bool& cancel);
    virtual void DoGetDrawInfo(int dataCol, const plat::Variant& dataRow, TtsDrawInfo& drawInfo);
    virtual void DoDeleteRow(const plat::Variant& dataRow, bool byUser);
    virtual void DoInsertRow(const plat::Variant& dataRow, bool byUser);
    virtual void DoScanRecords(bool scanAll, TtsScanState state, int count, bool& cancel);
    virtual void DoPrintRow(const plat::Variant& dataRow, bool& cancel);
    virtual void DoPrintCell(int dataCol, const plat::Variant& dataRow, bool& cancel);
    // Unbound, a row added or taken away by the insert row of gmEditInsert.
    void RowInsertedNotify(const plat::Variant& dataRow, bool byUser) override;
    void RowDeletedNotify(const plat::Variant& dataRow, bool byUser) override;
    // Whether OnGetDrawInfo is assigned, bound or not.
    bool HasDrawInfoHandler() const override { return static_cast<bool>(OnGetDrawInfo); }
    // Bound with active data the drawn row's record is the strategy's active record
    // while the handler runs; the heading row passes its number 0.
    void GetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo) override;
    // ---- end of events by record key --------------------------------------------

    // ---- Input forwarded by record (DBGridForwarding.cpp) -----------------------------
    void SetAnchorRow(int row) override;
    void RememberRow(int row) override;
    int GetCurrentRowPosition() const override;
    void SyncRowPosition(int row) override;
    void EndRowDragSelect(bool apply) override;
    void RestorePressSelection(const TtsSavedSelection& pressed);
    bool CanLeaveCell(int displayCol, int displayRow) override;
    void RowCountChanged(int oldRows, int newRows) override;
    bool ClickCell(int downCol, int downRow, int upCol, int upRow, TtsClickPosition downPos,
                   TtsClickPosition upPos) override;
    void DblClickCell(int dataCol, int dataRow) override;
    void ButtonClick(int dataCol, int dataRow) override;
    void ButtonDown(int dataCol, int dataRow) override;
    void ButtonUp(int dataCol, int dataRow) override;
    void SpinButtonClick(int dataCol, int dataRow, TtsSpinButton spinButton) override;
    void SpinButtonDown(int dataCol, int dataRow, TtsSpinButton spinButton) override;
    void SpinButtonUp(int dataCol, int dataRow, TtsSpinButton spinButton) override;
    void SpinRepeat(int dataCol, int dataRow, TtsSpinButton spinButton, int count) override;
    void SpinIncrementEvent(int dataCol, int dataRow, bool& accept, int& selLength, int& selStart,
                            plat::Variant& value, bool increment) override;
    // The date-time drop-down's events, by the current record.
    void DateTimeInitEvent(int dataCol);
    void DateTimeDropDownEvent(int dataCol);
    void DateTimeRollUpEvent(int dataCol);
    void DateTimeGetValueEvent(int dataCol, plat::Variant& value);
    // The current cell's value as a date: the field's while nothing typed waits.
    void DateTimeValueOfCell(plat::Variant& value);
    // A freed date-time definition leaves the record-keyed rows and cells.
    void ClearRowDateTimeDefs(TtsDateTimeDefComponent* definition) override;
    void ClearCellDateTimeDefs(TtsDateTimeDefComponent* definition) override;
    void ClearMouseRowState();
    void ClearMouseRowBookmark() { mouseRowBookmark_.clear(); }
    // The record under the mouse, else the current one.
    const std::string& GetMouseRowBookmark() const;
    // gmEditInsert with no insert row pending.
    bool IsInsertRowMode() const;
    // ---- end of input forwarded by record ---------------------------------------------

    // ---- Drag selection over records (DBGridDragSelect.cpp) ------------------------------
    // A drag over the row bar grows and shrinks the record selection from the anchor
    // record; above or below the rows the record window scrolls one record a step.
    int CompareWithCurrentRow(int displayRow) override;
    bool DragRowTarget(int x, int y, int& row, int& col) override;
    void DragSelectRowsTo(int displayRow) override;
    void DragToggleRowsTo(int displayRow) override;
    void DragShrinkRowsTo(int displayRow) override;
    void AutoScrollRowSelect(plat::TPoint screenPoint, plat::TPoint startPoint) override;
    void AutoScrollRowSelectDown(plat::TPoint screenPoint, plat::TPoint startPoint) override;
    void ScrollRowIntoView() override;
    void ScrollRowIntoViewFull() override;
    // A press that starts a row selection keeps the record selection it found.
    void MouseDownRowSelect(plat::TShiftState shift, int x, int y, int displayCol, int displayRow) override;
    void MouseDownCell(plat::TShiftState shift, int x, int y, int displayCol, int displayRow) override;
    // The row that shows the record pressed on in displayRow, once the post of the
    // edit the press left has read the window again.
    int PressedRecordRow(int displayRow, const std::string& pressed);
    void SetMouseRowOffset(int row);
    // The painted rows follow a record window that moved by distance records.
    void ScrollWindowForRecord(const std::string& bookmark, int distance);
    int AutoScrollDir() const { return autoScrollDir_; }
    const TtsBkmPos& DragEndPos() const { return dragEndPos_; }
    // A record's cells paint selected by the record selection, except in a row
    // being painted now in a look of its own.
    bool CellSelected(int displayCol, int displayRow) override;
    void PaintRowNow(int displayRow, bool selected, plat::HDC dc) override;
    // ---- end of drag selection -----------------------------------------------------------

    // ---- Editing, inserting and posting records (DBGridEditing.cpp, DBGridInserting.cpp)
    bool CanModifyRow(int dataCol, bool markCellPending) override;
    bool CommitEditSlot() override;
    void StoreEditedValue(int dataCol, int dataRow, bool byUser) override;
    bool CheckEndEdit(int dataCol, int dataRow, bool byUser) override;
    bool CanEndCellEdit() override;
    bool CanEndRowEdit() override;
    bool UndoCellEdit(bool byUser) override;
    bool UndoRowEdit(bool byUser, bool needed) override;
    bool CanUndoRowEdit(bool cellOnly) override;
    bool UndoReplacedRecord() const override { return undoReplacedRecord_; }
    void AddInsertRow() override;
    void PostInsertRow() override;
    void KeyDownGrid(std::uint16_t& key, plat::TShiftState shift) override;
    void GridKeyPress(std::string& typed) override;
    // Puts the dataset into edit; markCellPending notes that a typed value waits.
    void EditRecord(bool markCellPending);
    // Ins: a record inserted before the current one; true when the key was used.
    bool InsertRecord();
    // A record appended after the last one.
    virtual void AppendRecord();
    // The editor shows for a value the current cell takes from code.
    void StartEditingFromCell(int selectMode) { StartEditing(selectMode, false); }
    // The current cell goes to window row without the dataset's move scrolling twice.
    void MoveCellKeepEdit(int row, bool repaintRowBar);
    bool FireStartCellEdit(int dataCol, const plat::Variant& key);
    bool FireEndCellEdit(int dataCol, const plat::Variant& key);
    bool FireStartRowEdit(const plat::Variant& key);
    bool FireEndRowEdit(const plat::Variant& key);
    bool EditRowUnmodified() const { return !(recordModified_ && rowModified_); }
    bool InsertRowBeyondView() const;
    bool CurrentRowBeyondView() const;
    // What was set on a record before it was posted (under the empty key: Null
    // in record-id mode, else the empty bookmark) goes back to its defaults.
    void ClearRowChangedMarks();
    std::uint8_t EditKind() const { return editKind_; }
    // A record is being inserted or appended through the grid.
    bool InsertingRecord() const { return editKind_ == 2 || editKind_ == 3; }
    bool Editing() const { return editing_; }
    bool DataCellEditPending() const { return cellEditPending_; }
    // ---- end of editing ---------------------------------------------------------------

    // ---- Row properties kept by record ----------------------------------------
    // While bound, a row property belongs to the record of a key (Key: its bookmark
    // string, or its record id in record-id mode); while unbound, the key is a data
    // row number and every operation is the base grid's.
    // The window row showing the key's record; 0 when it is not in the window.
    int KeyRow(const plat::Variant& key) const;
    // Repaints the record's row after its row property id changed.
    void RecordElementChanged(const plat::Variant& key, TtsPropId id);
    // Adds a new element for key; callers looked for one first.
    virtual TtsDBRowElement* AddRowElement(const plat::Variant& key);
    TtsCustomPropElement* AddCellElement(int dataCol, const plat::Variant& dataRow) override;
    // The strategy's order of two positions; -2 unless bound and active.
    int ComparePositions(const TtsBkmPos& a, const TtsBkmPos& b);
    void ResetRowProps(const TtsPropIdSet& props) override;
    void ResetCellPropsSet(const TtsPropIdSet& props) override;
    // Copies another grid's record-keyed row properties (the keys with them); the grid
    // control's copy of display rows stays reachable beside it.
    using TtsBaseGrid::AssignRowProps;
    void AssignRowProps(const TtsCustomDBGrid& source);
    // The dataset put its records in a new order: the record-keyed sets, ordered
    // by bookmark, are ordered again.
    void CheckRecordOrder();

    // The row element of a record, through a one-entry cache; none when it has none.
    TtsDBRowElement* FindRowElement(const plat::Variant& key);
    // Fills the row state of window row (1 and more) with its record's element;
    // true when it has one.
    bool LoadRowElement(int row) const;
    void ClearRowElementCache();
    // Every window row's cached element and selected state must be looked up again.
    void ClearRowStates();
    // The element of the record a window row shows, or none; nothing while unbound.
    const TtsDBRowElement* WindowRowElement(int row) const;

    void SetRowColorByKey(const plat::Variant& key, plat::TColor value);
    plat::TColor GetRowColorByKey(const plat::Variant& key);
    // The row's own font is a copy of font; none drops it and the row follows its parent.
    void SetRowFontByKey(const plat::Variant& key, const plat::TFont* font);
    plat::TFont* GetRowFontByKey(const plat::Variant& key);
    // False gives the row a copy of the grid's font as its own, True drops it.
    void SetRowParentFontByKey(const plat::Variant& key, bool value);
    bool GetRowParentFontByKey(const plat::Variant& key);
    void SetRowAlignmentByKey(const plat::Variant& key, int value);
    int GetRowAlignmentByKey(const plat::Variant& key);
    void SetRowAlignSetByKey(const plat::Variant& key, bool value);
    bool GetRowAlignSetByKey(const plat::Variant& key);
    void SetRowHorzAlignmentByKey(const plat::Variant& key, TtsHorzAlignment value);
    TtsHorzAlignment GetRowHorzAlignmentByKey(const plat::Variant& key);
    void SetRowVertAlignmentByKey(const plat::Variant& key, TtsVertAlignment value);
    TtsVertAlignment GetRowVertAlignmentByKey(const plat::Variant& key);
    void SetRowReadOnlyByKey(const plat::Variant& key, bool value);
    bool GetRowReadOnlyByKey(const plat::Variant& key);
    void SetRowIs3DByKey(const plat::Variant& key, bool value);
    bool GetRowIs3DByKey(const plat::Variant& key);
    void SetRowWordWrapByKey(const plat::Variant& key, TtsWordWrap value);
    TtsWordWrap GetRowWordWrapByKey(const plat::Variant& key);
    // Ignored in a drop-down grid.
    void SetRowButtonTypeByKey(const plat::Variant& key, TtsButtonType value);
    virtual TtsButtonType GetRowButtonTypeByKey(const plat::Variant& key);
    void SetRowDropDownStyleByKey(const plat::Variant& key, TtsDropDownStyle value);
    TtsDropDownStyle GetRowDropDownStyleByKey(const plat::Variant& key);
    void SetRowMaskNameByKey(const plat::Variant& key, const std::string& value);
    std::string GetRowMaskNameByKey(const plat::Variant& key);
    void SetRowComboByKey(const plat::Variant& key, const TtsCombo* combo);
    TtsCombo* GetRowComboByKey(const plat::Variant& key);
    void SetRowParentComboByKey(const plat::Variant& key, bool value);
    bool GetRowParentComboByKey(const plat::Variant& key);
    void SetRowStretchPictureByKey(const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetRowStretchPictureByKey(const plat::Variant& key);
    void SetRowShrinkPictureByKey(const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetRowShrinkPictureByKey(const plat::Variant& key);
    void SetRowCenterPictureByKey(const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetRowCenterPictureByKey(const plat::Variant& key);
    void SetRowKeepAspectRatioByKey(const plat::Variant& key, TtsDrawOption value);
    TtsDrawOption GetRowKeepAspectRatioByKey(const plat::Variant& key);
    void SetRowControlTypeByKey(const plat::Variant& key, TtsControlType value);
    TtsControlType GetRowControlTypeByKey(const plat::Variant& key);
    void SetRowSpinOptionsByKey(const plat::Variant& key, TtsSpinOptions value);
    TtsSpinOptions GetRowSpinOptionsByKey(const plat::Variant& key);
    void SetRowSpinIncrementByKey(const plat::Variant& key, double value);
    double GetRowSpinIncrementByKey(const plat::Variant& key);
    void SetRowDateTimeDefByKey(const plat::Variant& key, TtsDateTimeDefComponent* value);
    TtsDateTimeDefComponent* GetRowDateTimeDefByKey(const plat::Variant& key);

    // Rows of a record window all have the default height and show; their order,
    // display index and changed mark are the dataset's, so the writes are ignored.
    void SetRowHeightByKey(const plat::Variant& key, int height);
    int GetRowHeightByKey(const plat::Variant& key);
    void SetRowVisibleByKey(const plat::Variant& key, bool visible);
    bool GetRowVisibleByKey(const plat::Variant& key);
    void SetRowDisplayRowByKey(const plat::Variant& key, int displayRow);
    // The window row of the record; -1 when it is not in the window.
    int GetRowDisplayRowByKey(const plat::Variant& key);
    int GetRowDisplayIndexByKey(const plat::Variant& key);
    void SetRowChangedByKey(const plat::Variant& key, bool changed);
    bool GetRowChangedByKey(const plat::Variant& key);

    // The Selected property of a row addressed by record: unbound by row number,
    // bound from the record selection (the key must be a bookmark value).
    virtual bool GetRowSelectedByKey(const plat::Variant& key);
    virtual void SetRowSelectedByKey(const plat::Variant& key, bool selected);
    // Fills the selected state of window row from the record selection; false
    // without row states.
    bool BufferRowSelected(int row);

    // Gives the record's row a combo of its own.
    void CreateRowCombo(const plat::Variant& key);
    // The record's combo changed: when its row is current the next drop-down loads it.
    void RowComboChanged(const plat::Variant& key);
    void ScaleRows(int num, int den, TScalingFlags flags) override;
    // The drop-down grid of a record's combo: its column width, and its scaling
    // with the form.
    virtual void SetComboGridColWidth(TtsCombo& combo, int width);
    virtual void ScaleComboGrid(TtsCombo& combo, int num, int den);

    // The base grid's row reads by window row answer for the record shown there.
    plat::TColor GetRowColor(int row) const override;
    plat::TFont* GetRowFont(int row) override;
    bool GetRowParentFont(int row) const override;
    int GetRowAlignment(int row) const override;
    bool GetRowAlignSet(int row) const override;
    TtsHorzAlignment GetRowHorzAlignment(int row) const override;
    TtsVertAlignment GetRowVertAlignment(int row) const override;
    bool GetRowReadOnly(int row) const override;
    bool GetRowIs3D(int row) const override;
    TtsWordWrap GetRowWordWrap(int row) const override;
    TtsButtonType GetRowButtonType(int row) const override;
    TtsDropDownStyle GetRowDropDownStyle(int row) const override;
    TtsCombo* GetRowCombo(int row) const override;
    TtsDrawOption GetRowStretchPicture(int row) const override;
    TtsDrawOption GetRowShrinkPicture(int row) const override;
    TtsDrawOption GetRowCenterPicture(int row) const override;
    TtsDrawOption GetRowKeepAspectRatio(int row) const override;
    TtsControlType GetRowControlType(int row) const override;
    TtsSpinOptions GetRowSpinOptions(int row) const override;
    double GetRowSpinIncrement(int row) const override;
    TtsDateTimeDefComponent* GetRowDateTimeDef(int row) const override;
    int GetRowHeightProp(int row) const override;
    bool GetRowVisible(int row) const override;
    bool RowChangedBit(int row) const override;
    bool GetRowSelected(int row) const override;
    // While a stored layout of a bound grid is read, its row and cell proxies keep
    // what the stream wrote; while the stored items are applied, they write it to
    // the grid by key.
    bool StreamedDataBound() const { return streamedDataBound_; }
    bool ApplyingStoredItems() const { return applyingStoredItems_; }
    void SetApplyingStoredItems(bool on) { applyingStoredItems_ = on; }
    // ---- End of row properties kept by record -----------------------------------

    // ---- The record selection (DBGridSelection.cpp, DBGridScans.cpp, DBGridDeleting.cpp)
    TtsDBSelection& RecordSelection() { return *recordSelection_; }
    // The store changed: the grid status follows it and the rows' cached states go.
    void RecordSelectionChanged(bool hasSelection);
    void MarkRowSelectChanged() { MarkSelectChanged(stRowSelect); }
    // Selects (unselects) every record from first to last; false when a scan was
    // cancelled. The before-first and after-last positions mean all records.
    virtual bool SelectRecordRange(const TtsBkmPos& first, const TtsBkmPos& last, bool byUser, bool select);
    // The record alone selected and current (keep: the others stay selected).
    void SelectRecord(const std::string& bookmark, bool keep);
    bool CurrentRowSelected() const override;
    bool RememberedRowSelected() const override;
    void MarkCurrentRowSelected() override;
    void SelectAllRows(bool byMouse) override;
    void SelectCurrentRow(bool noRepaint) override;
    void ClearRowSelection() override;
    void AddRowsToSelection(int from, int to) override;
    void RemoveRowsFromSelection(int from, int to) override;
    void ToggleRowRangeSelection(int from, int to) override;
    void PaintRowsSelected(int from, int to, bool look) override;
    void PaintRowsDeselected(int from, int to) override;
    void ExtendRowSelectionTo(int displayRow, bool& cancelled) override;
    void ExtendRowSelectionKeyTo(int displayRow, bool& cancelled) override;
    void SelectOnlyRow(int displayRow, bool noRepaint) override;
    // Every selected record but the row's goes, also those outside the window.
    void DeselectAllRowsBut(int displayRow) override;
    void ToggleRowSelection(int displayRow) override;
    // The bookmarks of two window rows, ordered; row 0 stands for the anchor record.
    void RowRangeBookmarks(int a, int b, std::string& first, std::string& last);
    void ClipRowRange(int& a, int& b);
    // Scans ---------------------------------------------------------------------
    bool Scanning() const { return scanning_; }
    void FireScanRecords(bool scanAll, TtsScanState state, bool& cancel, int count);
    void ScanProgress(bool scanAll, TtsScanState state, bool& cancel, int& lastReported, int& count);
    void ScanWindowRows(int a, int b, bool& cancel, int& lastReported, int& count, bool scanAll, TtsSelectedList& list);
    // The bookmarks of every record from target to anchor, both included; 1 when the
    // anchor lies before the target, -1 after it, 0 when not found or cancelled.
    int ScanRecordRange(int row, const std::string& target, bool& cancel, std::unique_ptr<TtsSelectedList>& list,
                        bool scanAll, int direction, const std::string& anchor);
    int ScanToRow(int anchorRow, int row, bool& cancel, std::unique_ptr<TtsSelectedList>& list);
    void ScanFinished(bool scanAll, bool started, bool& cancel, const TtsSelectedList* list);
    // Keys over records (DBGridNavigation.cpp) -------------------------------------
    // The dataset's moves with KeyMove set for their duration.
    void KeyMoveBy(int distance);
    void KeyFirst(bool noLock);
    void KeyLast(bool noLock);
    void KeyEdge(bool last, bool noLock);
    // Cancels the dataset's edit or insert, or posts a changed record.
    void CancelOrPost(bool cancel);
    // False exactly for an untouched new record at the end.
    bool HasRealCurrentRecord();
    bool RowIndicatorAllowed() const override;
    bool DesignRowIndicator() const override;
    void RowUp() override;
    void RowDown() override;
    void ScrollRowUp() override;
    void ScrollRowDown() override;
    void PageUp() override;
    void PageDown() override;
    void FirstRowInCol() override;
    void LastRowInCol() override;
    // Ctrl+Home and Ctrl+End: the first (last) focusable column first, then the
    // first (last) record.
    void FirstCell() override;
    void LastCell() override;
    // Tab and Enter at the last column go on to the next record (appending one
    // below the last when allowed); Shift+Tab at the first to the previous one.
    void NextCell(std::uint16_t key) override;
    void PrevCell() override;
    // Esc also cancels the dataset's edit or insert when nothing typed is left to undo.
    void CancelEditKey() override;
    // The current cell may be left and the record's edit ends.
    bool LeaveRecordByKey();
    // Deleting ------------------------------------------------------------------
    // Ctrl+Del: the selected records go, after the question unless ConfirmDelete is off.
    bool DeleteRecords();

    // ---- Form streaming and copying (stream/DBGridFormStream.cpp, stream/DBGridAssign.cpp)
public:
    // Only another data-aware grid can be copied; a bound grid copies its
    // record-keyed rows, cells and selection.
    void Assign(const plat::TPersistent* source) override;
    std::unique_ptr<TtsBaseGrid> CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const override;
    // Bound, the row and cell items name records (filled: from the record-keyed sets).
    // A form stream leaves out the columns of a layout that follows the dataset's fields.
    std::unique_ptr<TtsColCollection> GetColCollection(bool filled) override;
    std::unique_ptr<TtsPropCollection> GetRowCollection(bool filled) override;
    std::unique_ptr<TtsCellCollection> GetCellCollection(bool filled) override;
    std::unique_ptr<TtsGridStreamComponent> CreateStreamComponent() override;
    // A stream being read says the grid was bound: its items wait for the records.
    void SetStreamedDataBound(bool on) { streamedDataBound_ = on; }
    // The streamed items go to the records while the data is active; they are
    // dropped then, or when clear is set.
    void ApplyStreamedProps(bool clear);
    void ClearStreamedRows();
    void ClearStreamedCells();
    int StreamedRowCount() const;
    int StreamedCellCount() const;
    // The automatic lookup source the grid made for itself, none without one.
    plat::TDataSource* AutoLookupSourceRef() const { return autoLookupSource_; }
    // The automatic lookup of a drop-down grid (combo/DBGridAutoLookup.cpp): a data
    // source named "AutoLookup", owned by the grid, on the lookup dataset and made the
    // grid's data source; the one it replaces, and the one the grid leaves, is freed.
    void SetAutoLookupDataSet(plat::TDataSet* dataSet);
    void SetAutoLookupSource(plat::TDataSource* source);
    plat::TDataSet* GetAutoLookupDataSet() const;
    void FreeAutoLookupSource();
    // Set while a drop-down writes a looked-up value into the key fields.
    bool InAutoLookupWrite() const { return inAutoLookupWrite_; }
    // Every published property: the control's, the grid control's with the bound
    // grid's rules for Rows and Cols, then the data settings (stream/DBGridProps.cpp).
    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

protected:
    void DeclareStreamProperties(plat::TFiler& filer) override;
    void AfterStreamLoad() override;
    void ReadRowProperties(plat::TReader& reader) override;
    void ReadCellProperties(plat::TReader& reader) override;
    virtual void WriteDataBound(plat::TWriter& writer);
    virtual void ReadDataBound(plat::TReader& reader);
    virtual void WriteColPropCount(plat::TWriter& writer);
    virtual void ReadColPropCount(plat::TReader& reader);
    void AssignProperties(const TtsBaseGrid& source, const std::string& excluded) override;
    void AssignRowProps(const TtsBaseGrid& source) override;
    void AssignCellProps(const TtsBaseGrid& source) override;
    void AssignRowSelection(const TtsBaseGrid& source) override;
    void AssignSelectedRect(const TtsBaseGrid& source) override;
    void UpdateSelectionKind() override;

private:
    // A failed read leaves nothing of what it read.
    void DropStreamedItems();
    std::unique_ptr<TtsDBRowCollection> streamedRowItems_;
    std::unique_ptr<TtsDBCellCollection> streamedCellItems_;
    plat::TDataSource* autoLookupSource_ = nullptr;
    bool inAutoLookupWrite_ = false;
    bool assigningWhole_ = false;
    // ---- end of form streaming and copying ------------------------------------------
public:

protected:
    friend class TtsGridDataLink;

    // A freed data source leaves the grid unbound.
    void Notification(plat::TComponent* component, plat::TOperation operation) override;

public:
    // ---- Export and printing of the dataset (export/DBGridExport.cpp) ---------------
    // Printing goes to the grid's report; without one both raise the no-report error.
    void Print() override;
    void Preview() override;
    // "No active Dataset to Export!" without an open dataset; else the save dialog.
    void ExportDialog() override;
    // Every record of the dataset, not only those in view; the dataset comes back
    // to its record and the grid's locks go also when writing the file fails.
    void ExportToCSVFile(const std::string& fileName);
    void ExportToXMLFile(const std::string& fileName);
    virtual void GetXMLMetadata(std::string& text);
    virtual void GetXMLRow(const plat::Variant& dataRow, std::string& text);
    virtual void GetXMLText(std::string& text);
    virtual void GetCSVLine(const plat::Variant& dataRow, std::string& text);
    // The value of one attribute of a record's ROW element.
    std::string XMLFieldValue(int dataCol, const plat::Variant& dataRow);
    std::string XMLEncodingAttr() const;
    std::string XMLStandaloneAttr() const;
    std::string XMLPacketHeader() const;
    // A cell's exported text in the CSV file, quoted.
    std::string CSVCellText(int dataCol, const plat::Variant& dataRow);

private:
    // Visits every record from the first with its bookmark, the dataset's
    // position and the grid's locks restored afterwards, also after an error.
    void WalkRecords(const std::function<void(const plat::Variant&)>& visit);
    // ---- end of export and printing ----------------------------------------------------

protected:
    // The editing flow's combo steps, answered from the list's records.
    void ComboSyncToValue() override;
    void ComboKeyChar(const std::string& key, plat::Variant& value) override;
    bool ComboExitCheck(bool exiting) override;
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
    void WndProc(plat::TMessage& message) override;
    void Paint() override;
    // The selected window rows are kept painted while the window moves under them.
    virtual void RememberSelectedRows();
    virtual void ClearRecordSelection();
    // The streamed row and cell items, once LinkActive made the data active or not.
    virtual void ApplyStreamedItems();
    // What a drop-down grid does once a data source is bound or unbound, also
    // after a failed binding: it sizes its drop-down to its columns and rows and
    // lets go of, or sets up, its automatic lookup source (previous: the data
    // source bound before, compared only, as it may be gone).
    virtual void DropDownGridBound(const plat::TDataSource* previous);
    // A field's value may now differ from what the current cell's editor holds.
    virtual void RefreshEditorFromField(plat::TField* field);
    // What later parts fill in: the records' selected marks dropped, a record
    // appended below the last row, the selected records deleted, the editing
    // state following AlwaysShowEditor, the cell-loaded and paint-cell events by
    // record key, the selection's changes reported.
    virtual void ClearRecordSelectedMarks();
    virtual void DeleteSelectedRecords();
    // The editing state follows AlwaysShowEditor.
    virtual void ResetEditingState();
    virtual void DoCellLoaded(int dataCol, const plat::Variant& key, plat::Variant& value);
    virtual void DoPaintCell(int dataCol, const plat::Variant& key, bool& handled, const TtsCellDrawRecord& record,
                             const plat::TRect& rect);
    virtual bool HasPaintCellHandler() const { return static_cast<bool>(OnPaintCell); }
    std::unique_ptr<TtsCurrentCell> CreateCurrentCell() override;
    // An end-of-edit check is running (the editing flow holds its guard).
    virtual bool CheckingEndEdit() const { return EndEditChecking(); }
    static void ChangeCounter(int& counter, bool raise) { counter = raise ? counter + 1 : std::max(counter - 1, 0); }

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
    // The row and record a press on a cell went to, while the press ends the edit it left.
    int pressedRow_ = 0;
    std::string pressedBookmark_;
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
    int mouseRowDir_ = 0;
    int anchorSide_ = 0;
    int prevAnchorSide_ = 0;
    int autoScrollDir_ = 0;
    int immediateRow_ = -1;
    // The record selection as a row-select press found it, for Esc to put back.
    std::unique_ptr<TtsSavedSelection> pressSelection_;
    std::unique_ptr<plat::TBitmap> pictureBitmap_;

private:
    // Editing (DBGridEditing.cpp, DBGridInserting.cpp).
    // The key the editing events pass: the current record's bookmark, the
    // strategy's active record put back on the current row first.
    plat::Variant EditKey();
    // Inside a handler: a failure of the dataset, a field or the database is
    // raised again as the grid's error, its name in front; the grid's own go on.
    [[noreturn]] void RethrowAsGridError() const;
    void BeginInsert();
    void BeginAppend();
    void EndRecordEdit();
    void EndAppend();
    void EndInsert();
    // The same under the cursor-buffering strategy, whose window opens and closes a
    // slot for the new record (cursor/DBGridCursorEditing.cpp).
    void BeginBufferedInsert();
    void BeginBufferedAppend();
    void EndBufferedEdit();
    void EndBufferedInsert(bool append);
    // The dataset's record when a new record began: a cancel leaves the dataset on
    // it, a post on the new record (its count cannot tell, as other users' records
    // come and go with the post's reading).
    std::string insertStartBookmark_;
    // The last row undo cancelled an insert: the record under the cell is another.
    bool undoReplacedRecord_ = false;
    unsigned orderVersion_ = 0;
    // Keys over records (DBGridNavigation.cpp): the first or last focusable
    // column (1 when none), the current cell moved to a column of its row, and
    // Ctrl+Home / Ctrl+End.
    int FocusableColAtEdge(bool last) const;
    // Brings a current record the cursor strategy's bar left out of view back for a
    // key that acts from it (cursor/DBGridCursorMoves.cpp).
    void ShowCurrentRecordForKey(std::uint16_t key, plat::TShiftState shift);
    void ShowCurrentRecord();
    void MoveToColumnOfRow(int displayCol);
    void EdgeCell(bool last);
    // Ctrl+Up and Ctrl+Down: the first (last) record in the current column.
    void EdgeRowInCol(bool last);
    // The move to the first (last) record once the column is settled.
    void MoveToEdgeRecord(bool last, int moves, int row, int current, bool editing);
    bool LeaveRowToColumn(std::uint8_t untouchedKind, int displayCol);

    // ---- Cell properties by record (DBGridCellProps.cpp) --------------------------
    // Sets one property of a checked cell in the record-keyed set; true when it changed.
    bool SetCellPropByKey(int dataCol, const plat::Variant& key, const plat::Variant& value, TtsPropId id, int kind,
                          bool repaint);
    void SetCellPictureByKey(int dataCol, const plat::Variant& key, int kind, TtsDrawOption value);
    // A window-row read: the base's while unbound or outside the window rows, the
    // record's while active, else the default.
    template <typename T, typename BaseRead, typename KeyRead>
    T ReadCellByRow(int dataCol, int dataRow, BaseRead baseRead, KeyRead keyRead, T byDefault);
    // ---- end of cell properties by record ------------------------------------------

    // The key of the record in window row row; false when it cannot be told now.
    bool WindowRowKey(int row, plat::Variant& key);
    bool ListBoxSingle() const { return GridMode() == gmListBox && RowSelectMode() == rsSingle; }
    bool EditMode() const { return GridMode() == gmEdit || GridMode() == gmEditInsert; }
    void InvalidateCurrentRow();
    // Stores the current cell without events, cut to the grid; the rows left and
    // entered are repainted, since a row looks current as a whole.
    void StoreRecordCell(int displayCol, int displayRow);
    bool DatasetTypeAllowed(const plat::TDataSet* dataSet) const;
    void CheckDatasetType(const plat::TDataSet* dataSet);
    void RecordIdModeChanged();
    void ResetPropsOnBinding();
    void SetRowPropByKey(const plat::Variant& key, const plat::Variant& value, TtsPropId id, int kind, bool repaint);
    void SetRowPictureByKey(const plat::Variant& key, int kind, TtsDrawOption value);
    TtsDrawOption GetRowPictureByKey(const plat::Variant& key, int kind);
    void BindDataSource(plat::TDataSource* source);
    void FinishLinkActive();
    void ScrollWindow(int distance, int extra);
    // The record and the grid that a scroll of the bar reaches through the dataset.
    void ScrollBarMessage(int code, int position);
    int CalcScrollBy(int n, int& topRow, int& currentRow, int& rowsToScroll);
    // The movement arithmetic under the cursor-buffering strategy, which moves the
    // strategy's window itself (cursor/DBGridCursorMoves.cpp).
    int CalcBufferedScrollBy(int n, int& topRow, int& currentRow, int& rowsToScroll);
    int CalcBufferedRowUpMove(int n, int& currentRow);
    int CalcBufferedRowDownMove(int n, int& currentRow);
    int CalcBufferedEndMove(bool last, bool& windowReloaded, int& currentRow);
    // A key's move of the cursor strategy's window shown: the current record becomes
    // the target row's (the dataset follows it), the painted rows scroll by distance
    // (negative: up); browsing keeps the record selection on the current record.
    void ShowBufferedKeyMove(int distance, int row, int top, bool editing);
    // The dataset moved by distance records: the cursor strategy's window follows as
    // the movement keys move it; false when it could not (cursor/DBGridCursorMoves.cpp).
    bool FollowDataSetScroll(int distance);
    // The grid's column table makes plain columns; each becomes a data column.
    void AdoptDBCols();
    void LayoutDefaultColumns(bool withFields, bool namesChanged, bool linkActive);
    void LayoutCustomColumns(bool withFields, bool linkActive);
    // True when the cell's value is settled without a record: an unbound grid's
    // cell, or Unassigned outside the data columns.
    bool CellReadAnswered(int dataCol, const plat::Variant& dataRow, plat::Variant& value);
    // The pending value of the current cell when it is dataCol of the record bookmark.
    bool PendingValueOf(int dataCol, const std::string& bookmark, plat::Variant& value);

    std::unique_ptr<TtsGridDataLink> dataLink_;
    std::unique_ptr<TtsStandardDataset> standardData_;
    std::unique_ptr<TtsScrollDataset> scrollData_;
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
    std::unique_ptr<TtsDBRowPropSet> rowProps_;
    std::unique_ptr<TtsDBCellPropSet> cellProps_;
    std::unique_ptr<TtsDBSelection> recordSelection_;
    // Which window rows were selected before an operation (index: window row).
    std::vector<bool> selectionBits_;
    void UpdateSelectionMode();
    void SaveSelectionBits(int offset);
    void RepaintChangedSelection(int a, int b, bool state);
    void RepaintToggledSelection(int a, int b);
    void PaintRowsAs(int a, int b, bool state);
    // The window rows of the record range, painted selected or not at once.
    void PaintRecordRange(const TtsBkmPos& first, const TtsBkmPos& last, bool select);
    bool RowSelectedNow(int row);
    // Drag steps (DBGridDragSelect.cpp).
    void DragRecordsTo(int displayRow, bool shrink);
    void DragOntoRow(int row);
    void ToggleDragSpan(TtsBkmPos from, int fromRow, TtsBkmPos to, int toRow);
    bool DragStepAllowed(plat::TPoint start);
    bool PointerInRows() const;
    void AutoScrollRecords(int dir, plat::TPoint start);
    bool ScrollOneRecord(int dir);
    void ScrolledRecordSelect(int dir, bool extend);
    void ScrolledToAnchor(int dir);
    // The one-entry cache of FindRowElement; an Empty key caches nothing.
    plat::Variant rowElementCacheKey_;
    TtsDBRowElement* rowElementCache_ = nullptr;
    bool applyingStoredItems_ = false;
};

}  // namespace grid
