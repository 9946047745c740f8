#pragma once
// The plain grid's layer of the grid engine: it fires the events whose
// arguments carry a data row with the row as an integer. The data-aware grid
// stands beside it on the engine and passes record keys instead.
#include "grid/control/core/BaseGrid.h"

namespace grid {

class TtsCustomGrid : public TtsBaseGrid {
public:
    explicit TtsCustomGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown);

    // A plain combo and its list.
    std::unique_ptr<TtsCombo> CreateCombo() override;
    std::unique_ptr<TtsBaseGrid> CreateComboGrid() override;

    TtsClickCellEvent OnClickCell;
    TtsButtonEvent OnButtonClick;
    TtsButtonEvent OnButtonDown;
    TtsButtonEvent OnButtonUp;
    TtsSpinButtonEvent OnSpinButtonClick;
    TtsSpinButtonEvent OnSpinButtonDown;
    TtsSpinButtonEvent OnSpinButtonUp;
    TtsSpinRepeatEvent OnSpinRepeat;
    TtsSpinIncrementEvent OnSpinIncrement;
    TtsCellEditEvent OnCellEdit;
    TtsComboCellEvent OnComboDropDown;
    TtsComboGetValueEvent OnComboGetValue;
    TtsComboCellEvent OnComboInit;
    TtsComboCellEvent OnComboRollUp;
    TtsDateTimeCellEvent OnDateTimeInit;
    TtsDateTimeCellEvent OnDateTimeDropDown;
    TtsDateTimeCellEvent OnDateTimeRollUp;
    TtsDateTimeGetValueEvent OnDateTimeGetValue;
    TtsDblClickCellEvent OnDblClickCell;
    TtsCellEditingEvent OnEndCellEdit;
    TtsRowEditingEvent OnEndRowEdit;
    TtsInvalidCellValueEvent OnInvalidMaskValue;
    TtsInvalidCellKeysEvent OnInvalidMaskEdit;
    TtsCellChangedEvent OnCellChanged;
    TtsRowChangedEvent OnRowChanged;
    TtsRowLoadedEvent OnRowLoaded;
    TtsCellEditingEvent OnStartCellEdit;
    TtsRowEditingEvent OnStartRowEdit;
    TtsUndoCellEditEvent OnUndoCellEdit;
    TtsUndoRowEditEvent OnUndoRowEdit;
    TtsShowEditorEvent OnShowEditor;
    TtsPrintRowEvent OnPrintRow;
    TtsPrintCellEvent OnPrintCell;
    TtsGetDrawInfoEvent OnGetDrawInfo;
    TtsComboCellLoadedEvent OnComboCellLoaded;
    TtsTopLeftChangedEvent OnTopLeftChanged;
    TtsPaintCellEvent OnPaintCell;
    TtsCellLoadedEvent OnCellLoaded;
    TtsDeleteRowEvent OnDeleteRow;
    TtsInsertRowEvent OnInsertRow;
    // Kept for the grid report's title, closing text and orientation; nothing
    // in the grid fires it.
    TtsPrintGridEvent OnPrintGrid;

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

    virtual void DoPrintRow(int dataRow, bool& cancel);
    virtual void DoPrintCell(int dataCol, int dataRow, bool& cancel);
    virtual void DoGetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo);
    // Fired on the grid that owns the combo whose list loads a cell.
    virtual void DoComboCellLoaded(TtsBaseGrid* combo, int dataCol, int dataRow, plat::Variant& value);
    virtual void DoTopLeftChanged(int oldCol, int oldRow, int newCol, int newRow, bool byUser);
    virtual void DoPaintCell(int dataCol, int dataRow, const plat::TRect& rect, TtsPaintCellState state,
                             bool& cancel);
    // Reading a cell value from inside the handler is refused.
    virtual void DoCellLoaded(int dataCol, int dataRow, plat::Variant& value);
    virtual void DoDeleteRow(int dataRow, bool byUser);
    virtual void DoInsertRow(int dataRow, bool byUser);

    // Painting: OnGetDrawInfo changes a data cell's draw record; OnPaintCell may
    // paint a cell's content itself, the grid then draws its button area, focus and button.
    void GetDrawInfo(int dataCol, int dataRow, TtsDrawInfo& drawInfo) override;
    bool HasDrawInfoHandler() const override { return static_cast<bool>(OnGetDrawInfo); }
    bool PaintCellCustom(const TtsCellDrawRecord& record, const plat::TRect& rect, bool selected) override;

    // Reports a new row, then lets the owner supply the value, which must suit the control type.
    void CellLoaded(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType) override;

    void TopLeftChangedNotify(int oldLeftCol, int oldTopRow, bool byUser, int newTopRow, int newLeftCol) override;
    void RowInsertedNotify(const plat::Variant& dataRow, bool byUser) override;
    void RowDeletedNotify(const plat::Variant& dataRow, bool byUser) override;

    // Export ----------------------------------------------------------------
    // Asks for a file in a save dialog and writes the XML data packet when its
    // name ends in "xml" (any case), else the delimited text.
    void ExportDialog() override;
    // Handed to the GridReport; without one, the no-report error.
    void Print() override;
    void Preview() override;
    // The grid's cells as delimited text: a heading line, then one line per data
    // row, each field quoted and followed by the delimiter, lines ended by CR LF.
    virtual void ExportToCSV(const std::string& fileName);
    // One data row's line, without its line end.
    virtual std::string CSVLine(int dataRow);
    // The XML data packet of BuildXML, its lines ended by CR LF.
    virtual void ExportToXML(const std::string& fileName);
    virtual std::string BuildXML();
    // The METADATA element: every exported column as a string field.
    virtual std::string XMLMetaData();
    // One ROW element.
    virtual std::string XMLRow(int dataRow);
};

}  // namespace grid
