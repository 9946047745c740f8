#pragma once
// The grid engine on top of the grid base: data columns and rows numbered from
// 1 behind the row bar (display column 0) and the heading (display row 0), the
// grid-wide settings every published property reaches, and the sparse
// properties of single cells.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/buttons/CustomButton.h"
#include "grid/control/common/Guards.h"
#include "grid/control/core/CellDrawRecord.h"
#include "grid/control/core/GridDefinitionLinks.h"
#include "grid/control/props/CoordList.h"
#include "grid/control/common/GridEvents.h"
#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"
#include "grid/control/selection/Selection.h"
#include "grid/control/export/XMLExport.h"
#include "grid/control/menu/GridMenuTexts.h"
#include "grid/support/store/CellStore.h"
#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/sets/IntegerLists.h"
#include "platform/ui/graphics/Bitmap.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "grid/support/definitions/TSImageList.h"
#include "grid/support/definitions/TSMask.h"
#include "platform/rtl/text/StringList.h"

namespace plat {
class TPopupMenu;
class TReader;
}

namespace grid {

class TtsCellPropSet;
class TtsCellElement;
class TtsCustomPropElement;
class TtsCol;
class TtsGridCols;
class TtsGridRows;
class TtsItemProps;
class TtsRow;
class TtsVisibleItems;
class TtsCombo;
class TtsComboGrid;
class TtsDropDownForm;
struct TtsDropDownState;
class TtsCurrentCell;
class TtsMemoryCanvas;
class TtsPropCollection;
class TtsColCollection;
class TtsCellCollection;
class TtsCustomGridControl;
class TtsEditGridControl;
class TtsCheckGridControl;
class TtsDefaultGridControl;
class TtsGridStreamComponent;
class TosCustomGridReport;

// What a scaling changes.
enum TScalingFlag : unsigned { sfLeft, sfTop, sfWidth, sfHeight, sfFont };
using TScalingFlags = plat::TEnumSet<TScalingFlag, std::uint8_t>;

// Stops the window drawing (wParam 0) or lets it draw again (wParam 1).
constexpr unsigned WM_SETREDRAW = 0x000B;

// What a grid is made for: to be shown and edited, or only to hold settings for
// another grid of its class (the copy a form stream keeps to put the grid back, the
// defaults a reset takes, the copy a layout is written from, the scratch column a
// read fills). A grid that only holds settings makes no in-cell controls, so it
// never shows an editor nor takes an edit; making and freeing those controls was
// most of what each such copy cost.
enum class TtsGridUse { Shown, SettingsOnly };

class TtsBaseGrid : public TCustomGrid_ts {
public:
    explicit TtsBaseGrid(plat::TComponent* owner, TtsGridUse use = TtsGridUse::Shown);
    ~TtsBaseGrid() override;

    // Reading gives the library's version; writing is accepted and ignored.
    static constexpr const char* GridVersion = "2.20.24";
    std::string Version() const { return GridVersion; }
    void SetVersion(const std::string&) {}

    // The numbers of data columns and rows. The base's counts are one more
    // (and one more again for the insert row); columns and rows that a running
    // deletion has already parked at the end are not counted.
    virtual int GetCols() const { return ColCount() - 1 - shiftedOutCols_; }
    virtual int GetRows() const { return RowCount() - 1 - insertRowCount_ - shiftedOutRows_; }
    int Cols() const { return GetCols(); }
    int Rows() const { return GetRows(); }
    // Negative counts are taken as 0. Fewer columns (rows) than the current
    // one's need the current edit to end; the dropped ones go with everything
    // that belongs to them.
    virtual void SetCols(int count);
    virtual void SetRows(int count);
    // Whether the column and row counts go to a form stream or a saved layout: always.
    virtual bool IsColsStored() const { return true; }
    virtual bool IsRowsStored() const { return true; }
    // The counts a new grid has, and the ones a grid that derived its counts
    // from elsewhere returns to.
    virtual int DefaultColCount() const { return 4; }
    virtual int DefaultRowCount() const { return 4; }
    // The data number of the current display column and row; 0 on the row bar,
    // the heading, or past the last display position.
    int CurrentDataCol() const;
    int CurrentDataRow() const;

    // Display order -----------------------------------------------------------
    // Display position to data number: DataColnr/DataRownr take 0 (the row bar,
    // the heading) too, DataColOf/DataRowOf only data positions; -1 outside.
    int DataColnr(int displayCol) const;
    int DataColOf(int displayCol) const;
    int DataRownr(int displayRow) const;
    int DataRowOf(int displayRow) const;
    // Sets one map entry of a data position (1 up), only when it differs.
    void SetColMapEntry(int displayCol, int dataCol);
    void SetRowMapEntry(int displayRow, int dataRow);
    // Data number to display position: the Get... forms answer 0 outside
    // 0 to ColCount - 1 (RowCount - 1), the ...Of forms -1 outside the data positions.
    virtual int GetColDisplayCol(int dataCol) const;
    virtual void SetColDisplayCol(int dataCol, int displayCol);
    virtual int DisplayColOf(int dataCol) const;
    virtual int GetRowDisplayRow(int dataRow) const;
    // Moves a data row (1 to Rows) to another display row among the data rows.
    virtual void SetRowDisplayRow(int dataRow, int displayRow);
    virtual int DisplayRowOf(int dataRow) const;

    // Row flags by data row; the checked ones raise the row index error outside 1 to Rows.
    virtual void SetRowChanged(int dataRow, bool changed);
    bool GetRowChanged(int dataRow) const;
    // The mark alone, False outside 1 to RowCount - 1.
    virtual bool RowChangedBit(int dataRow) const;
    // The current row's edit is not finished: it counts as changed.
    void SetCurrentRowPending(bool on) { currentRowPending_ = on; }
    virtual void SetRowSelected(int dataRow, bool selected);
    bool GetRowSelectedChecked(int dataRow) const;
    // False outside 1 to RowCount - 1.
    virtual bool GetRowSelected(int dataRow) const;
    virtual bool CurrentRowSelected() const;
    virtual bool RememberedRowSelected() const;
    virtual void MarkCurrentRowSelected();
    // Gives a data row (0 to RowCount - 1) an own combo.
    void CreateRowCombo(int dataRow);
    // How many display columns (rows) of a range are selected.
    int SelectedColsBetween(int first, int last) const { return colSelection_.CountInRange(first, last); }
    int SelectedRowsBetween(int first, int last) const { return rowSelection_.CountInRange(first, last); }

    // Deleting data columns and rows with everything that belongs to them:
    // their cell properties, values, selection, sizes and events. Ranges are
    // clamped to the data columns (rows); the current one's edit must end first.
    virtual void DeleteCols(int first, int last);
    virtual void DeleteRows(int first, int last);
    // The selected ones, without asking the edit; the insert row is never deleted.
    virtual void DeleteSelectedCols();
    virtual void DeleteSelectedRows();
    // Columns (rows) parked at the end by a deletion that is still running.
    int ShiftedOutCols() const { return shiftedOutCols_; }
    int ShiftedOutRows() const { return shiftedOutRows_; }

    // The component is not being read from its window definition.
    virtual bool NotLoading() const { return !HasState(plat::TComponentStateFlag::Loading); }
    // A combo grid answers for its parent; a grid copied from a designed one
    // behaves as designed.
    bool InDesignMode() const;
    bool IsComboGrid() const { return comboGrid_; }
    // The grid a combo grid drops down for (none for any other grid).
    TtsBaseGrid* ParentGrid() const { return parentGrid_; }
    void SetParentGrid(TtsBaseGrid* grid);
    // Whether the combo list of this grid is shown.
    virtual bool ComboDropDownVisible() const;
    virtual bool CanFocusGrid() const;
    void SetFocus() override;
    // Gives the grid the focus when it can take it.
    void FocusGrid();

    // Layout --------------------------------------------------------------
    // The fixed data columns (rows) asked for; negative values are ignored. The
    // values stay while fewer columns exist: the effective counts follow the columns.
    int FixedColCount() const { return fixedColCount_; }
    void SetFixedColCount(int count);
    int FixedRowCount() const { return fixedRowCount_; }
    virtual void SetFixedRowCount(int count);
    int EffectiveFixedCols() const { return fixedColsEff_; }
    int EffectiveFixedRows() const { return fixedRowsEff_; }
    void ApplyFixedColCount(int count);
    void ApplyFixedRowCount(int count);
    // The width of the row bar and the fixed data columns; the height of the
    // heading and the fixed data rows.
    int FixedAreaWidth() const { return fixedAreaWidth_; }
    int FixedAreaHeight() const { return fixedAreaHeight_; }
    // Lays the data columns (rows) out on the base without the checks of Cols (Rows).
    void ApplyColCount(int count);
    void ApplyRowCount(int count);
    TtsGridMode GridMode() const { return gridMode_; }
    // The insert row of gmEditInsert comes and goes with the mode.
    virtual void SetGridMode(TtsGridMode mode);
    // The edit mode of older streams: 0 list box, 1 edit, 2 edit with insert row, 3 browse.
    int EditModeCompat() const { return editModeCompat_; }
    void SetEditModeCompat(int value);
    // 1 while the last display row is the empty insert row, which Rows does not count.
    int InsertRowCount() const { return insertRowCount_; }
    // The last display row of gmEditInsert: the empty insert row, or the new
    // row made of it while the current cell stands in it.
    bool IsInsertRow(int displayRow) const { return gridMode_ == gmEditInsert && displayRow == RowCount() - 1; }
    // The same while it is still the empty insert row.
    bool IsNewInsertRow(int displayRow) const { return insertRowCount_ > 0 && displayRow == RowCount() - 1; }
    // The insert row of gmEditInsert: shown again, or made a data row.
    virtual void AddInsertRow();
    virtual void PostInsertRow();
    // Appends a data column shown at display column displayCol (1 to Cols + 1).
    bool InsertColAt(int displayCol);
    // The fully shown columns (rows) from the left column (top row); 0 without a window.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The rows in view with the shown part of a partly shown last row.
    double VisibleRowsExact() const;
    // The defaults that resets of all widths (heights) return to.
    int RememberedColWidth() const { return rememberedColWidth_; }
    int RememberedRowHeight() const { return rememberedRowHeight_; }
    // Scales sizes (sfWidth, sfHeight) and own fonts (sfFont) by num / den.
    virtual void ScaleRows(int num, int den, TScalingFlags flags);
    virtual void ScaleCols(int num, int den, TScalingFlags flags);
    virtual void ScaleCells(int num, int den, TScalingFlags flags);

    // Locks: each nests, and an unlock without a lock is ignored.
    // Layout work (the drop-down's size) waits while the layout is locked.
    void EnableLayout(bool enable);
    bool LayoutEnabled() const { return layoutLock_ == 0; }
    // Holds the layout locked for its life, also when a step fails.
    class LayoutLock {
    public:
        explicit LayoutLock(TtsBaseGrid& grid) : grid_(grid) { grid_.EnableLayout(false); }
        ~LayoutLock() { grid_.EnableLayout(true); }
        LayoutLock(const LayoutLock&) = delete;
        LayoutLock& operator=(const LayoutLock&) = delete;

    private:
        TtsBaseGrid& grid_;
    };
    // The window draws nothing while redraw is locked; unlocking repaints.
    void EnableRedraw(bool enable);
    bool RedrawEnabled() const { return redrawLock_ == 0; }
    // An update hides the editor, locks the layout and defers the top-left
    // work and repainting to its end, which does it once.
    void SetUpdating(bool updating);
    bool Updating() const { return updateCount_ > 0 || IsLoadingGrid(); }
    void ChangeInternalLock(bool lock);
    bool InternalLocked() const { return internalLock_ > 0; }
    void ChangeEventLock(bool unlock);
    bool EventsEnabled() const { return eventLock_ == 0; }
    // While locked, no column, row or cell properties and no data go to a form stream.
    void ChangeStreamLock(bool unlock);
    bool StreamUnlocked() const { return streamLock_ == 0; }
    // Layout and redraw enabled, and the shared off-screen canvas free for this grid.
    bool CanPaintNow() const;
    // The off-screen canvas the grid paints through, when it has one.
    void SetMemoryCanvas(const TtsMemoryCanvas* canvas) { memoryCanvas_ = canvas; }
    // Reports a moved left column or top row once.
    virtual void NotifyTopLeft(bool byUser);
    // The base moved the left column or the top row.
    void AfterTopLeftChange();
    // The base's widths (heights) changed: the column (row) objects take them.
    void AfterColWidthsChange();
    void AfterRowHeightsChange();
    void Invalidate() override;
    bool StoreData() const { return storeData_; }
    int HorzLineWidth() const { return horzLineWidth_; }
    int VertLineWidth() const { return vertLineWidth_; }
    bool Initializing() const { return initializing_; }
    TtsGridStatus GridStatus() const { return gridStatus_; }

    // Published settings, in the order of the property list.
    bool AlwaysDetectButton() const { return alwaysDetectButton_; }
    void SetAlwaysDetectButton(bool on) { alwaysDetectButton_ = on; }
    bool AlwaysShowEditor() const { return alwaysShowEditor_; }
    void SetAlwaysShowEditor(bool on);
    bool AlwaysShowFocus() const { return alwaysShowFocus_; }
    void SetAlwaysShowFocus(bool on);
    TScrollStyle AlwaysShowScrollBar() const { return alwaysShowScrollBar_; }
    void SetAlwaysShowScrollBar(TScrollStyle style);
    bool AutoScale() const;
    void SetAutoScale(bool on);
    int ButtonEdgeWidth() const { return buttonEdgeWidth_; }
    void SetButtonEdgeWidth(int width);
    virtual TtsCellSelectMode CellSelectMode() const { return cellSelectMode_; }
    virtual void SetCellSelectMode(TtsCellSelectMode mode) { cellSelectMode_ = mode; }
    bool CenterPicture() const { return centerPicture_; }
    void SetCenterPicture(bool on);
    TtsCheckBoxStyle CheckBoxStyle() const { return checkBoxStyle_; }
    void SetCheckBoxStyle(TtsCheckBoxStyle style);
    const std::string& CheckBoxValues() const { return checkBoxValues_; }
    void SetCheckBoxValues(const std::string& values);
    bool CheckMouseFocus() const { return checkMouseFocus_; }
    void SetCheckMouseFocus(bool on) { checkMouseFocus_ = on; }
    bool ColMoving() const { return colMoving_; }
    void SetColMoving(bool on) { colMoving_ = on; }
    TtsColSelectMode ColSelectMode() const { return colSelectMode_; }
    void SetColSelectMode(TtsColSelectMode mode) { colSelectMode_ = mode; }
    TtsDateTimeDefComponent* DateTimeDef() const { return dateTimeDef_; }
    void SetDateTimeDef(TtsDateTimeDefComponent* component);
    int DefaultButtonHeight() const { return defaultButtonHeight_; }
    void SetDefaultButtonHeight(int height);
    int DefaultButtonWidth() const { return defaultButtonWidth_; }
    void SetDefaultButtonWidth(int width);
    TtsDrawOverlap DrawOverlap() const { return drawOverlap_; }
    void SetDrawOverlap(TtsDrawOverlap overlap);
    plat::TColor EditColor() const { return editColor_; }
    void SetEditColor(plat::TColor color);
    plat::TColor EditFontColor() const { return editFontColor_; }
    void SetEditFontColor(plat::TColor color);
    const std::string& ExportDelimiter() const { return exportDelimiter_; }
    void SetExportDelimiter(const std::string& delimiter) { exportDelimiter_ = delimiter; }
    plat::TColor FixedLineColor() const { return fixedLineColor_; }
    void SetFixedLineColor(plat::TColor color);
    bool FlatButtons() const { return flatButtons_; }
    void SetFlatButtons(bool on);
    TtsFocusBorder FocusBorder() const { return focusBorder_; }
    void SetFocusBorder(TtsFocusBorder border);
    plat::TColor FocusBorderColor() const { return focusBorderColor_; }
    void SetFocusBorderColor(plat::TColor color);
    plat::TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(plat::TColor color);
    plat::TColor FocusFontColor() const { return focusFontColor_; }
    void SetFocusFontColor(plat::TColor color);
    TtsGridLines GridLines() const { return gridLines_; }
    void SetGridLines(TtsGridLines lines);
    bool Heading3D() const { return heading3D_; }
    void SetHeading3D(bool on);
    TtsHeadingButton HeadingButton() const { return headingButton_; }
    void SetHeadingButton(TtsHeadingButton button);
    plat::TColor HeadingColor() const { return headingColor_; }
    void SetHeadingColor(plat::TColor color);
    plat::TFont& HeadingFont() { return *headingFont_; }
    const plat::TFont& HeadingFont() const { return *headingFont_; }
    void SetHeadingFont(const plat::TFont& font);
    TtsHorzAlignment HeadingHorzAlignment() const { return headingHorzAlignment_; }
    void SetHeadingHorzAlignment(TtsHorzAlignment alignment);
    // The alignment of older streams (0 left, 1 right, 2 centre); left reads as
    // the default alignment.
    int HeadingAlignment() const { return headingAlignment_; }
    void SetHeadingAlignment(int alignment);
    TtsVertAlignment HeadingVertAlignment() const { return headingVertAlignment_; }
    void SetHeadingVertAlignment(TtsVertAlignment alignment);
    bool HeadingParentFont() const { return headingParentFont_; }
    void SetHeadingParentFont(bool on);
    TtsWordWrap HeadingWordWrap() const { return headingWordWrap_; }
    void SetHeadingWordWrap(TtsWordWrap wrap);
    TtsHorzAlignment HorzAlignment() const { return horzAlignment_; }
    void SetHorzAlignment(TtsHorzAlignment alignment);
    TtsVertAlignment VertAlignment() const { return vertAlignment_; }
    void SetVertAlignment(TtsVertAlignment alignment);
    TtsImageListComponent* ImageList() const;
    void SetImageList(TtsImageListComponent* component);
    TtsInactiveButtonState InactiveButtonState() const { return inactiveButtonState_; }
    void SetInactiveButtonState(TtsInactiveButtonState state);
    bool Is3D() const { return is3D_; }
    void SetIs3D(bool on);
    bool KeepAspectRatio() const { return keepAspectRatio_; }
    void SetKeepAspectRatio(bool on);
    plat::TColor LineColor() const { return lineColor_; }
    void SetLineColor(plat::TColor color);
    TtsMaskDefsComponent* MaskDefs() const { return maskLink_.MaskDefs(); }
    void SetMaskDefs(TtsMaskDefsComponent* component);
    int PrintCols() const { return printCols_; }
    void SetPrintCols(int cols) { printCols_ = cols; }
    int PrintLinesPerPage() const { return printLinesPerPage_; }
    void SetPrintLinesPerPage(int lines) { printLinesPerPage_ = lines; }
    TtsPrintMode PrintOrientation() const { return printOrientation_; }
    void SetPrintOrientation(TtsPrintMode mode) { printOrientation_ = mode; }
    const std::string& PrintTitle() const { return printTitle_; }
    void SetPrintTitle(const std::string& title) { printTitle_ = title; }
    bool PrintTotals() const { return printTotals_; }
    void SetPrintTotals(bool on) { printTotals_ = on; }
    bool PrintWithGridFormats() const { return printWithGridFormats_; }
    void SetPrintWithGridFormats(bool on) { printWithGridFormats_ = on; }
    bool ProvideGridMenu() const { return provideGridMenu_; }
    void SetProvideGridMenu(bool on) { provideGridMenu_ = on; }
    bool ReadOnlyButton() const { return readOnlyButton_; }
    void SetReadOnlyButton(bool on);
    TtsResizeCols ResizeCols() const { return resizeCols_; }
    void SetResizeCols(TtsResizeCols mode) { resizeCols_ = mode; }
    TtsResizeRows ResizeRows() const { return resizeRows_; }
    virtual void SetResizeRows(TtsResizeRows mode) { resizeRows_ = mode; }
    bool ResizeColsInGrid() const { return resizeColsInGrid_; }
    void SetResizeColsInGrid(bool on) { resizeColsInGrid_ = on; }
    bool ResizeRowsInGrid() const { return resizeRowsInGrid_; }
    void SetResizeRowsInGrid(bool on) { resizeRowsInGrid_ = on; }
    TtsVertAlignment RowBarAlignment() const { return rowBarAlignment_; }
    void SetRowBarAlignment(TtsVertAlignment alignment);
    bool RowBarIndicator() const { return rowBarIndicator_; }
    void SetRowBarIndicator(bool on);
    TtsRowChangedIndicator RowChangedIndicator() const { return rowChangedIndicator_; }
    virtual void SetRowChangedIndicator(TtsRowChangedIndicator indicator);
    virtual bool RowMoving() const { return rowMoving_; }
    virtual void SetRowMoving(bool on) { rowMoving_ = on; }
    TtsRowSelectMode RowSelectMode() const { return rowSelectMode_; }
    void SetRowSelectMode(TtsRowSelectMode mode);
    // The grid's own scroll bars; the base control's stay off.
    TScrollStyle GridScrollBars() const { return gridScrollBars_; }
    void SetGridScrollBars(TScrollStyle style);
    TtsScrollSpeed ScrollSpeed() const { return scrollSpeed_; }
    void SetScrollSpeed(TtsScrollSpeed speed) { scrollSpeed_ = speed; }
    plat::TCursor SelectedAreaCursor() const { return selectedAreaCursor_; }
    void SetSelectedAreaCursor(plat::TCursor cursor) { selectedAreaCursor_ = cursor; }
    bool SelectFixed() const { return selectFixed_; }
    void SetSelectFixed(bool on);
    plat::TColor SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(plat::TColor color);
    plat::TColor SelectionFontColor() const { return selectionFontColor_; }
    void SetSelectionFontColor(plat::TColor color);
    TtsSelectionType SelectionType() const { return selectionType_; }
    void SetSelectionType(TtsSelectionType type);
    bool ShrinkPicture() const { return shrinkPicture_; }
    void SetShrinkPicture(bool on);
    bool SkipReadOnly() const { return skipReadOnly_; }
    void SetSkipReadOnly(bool on);
    int SpinButtonHeight() const { return spinButtonHeight_; }
    void SetSpinButtonHeight(int height);
    int SpinButtonWidth() const { return spinButtonWidth_; }
    void SetSpinButtonWidth(int width);
    int SpinRepeatDelay() const { return spinRepeatDelay_; }
    void SetSpinRepeatDelay(int ms) { spinRepeatDelay_ = ms; }
    int SpinStartDelay() const { return spinStartDelay_; }
    void SetSpinStartDelay(int ms) { spinStartDelay_ = ms; }
    bool StretchPicture() const { return stretchPicture_; }
    void SetStretchPicture(bool on);
    bool TabRowWrap() const { return tabRowWrap_; }
    void SetTabRowWrap(bool on) { tabRowWrap_ = on; }
    bool ThumbTracking() const { return thumbTracking_; }
    void SetThumbTracking(bool on);
    plat::TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(plat::TColor color);
    bool WantTabs() const { return wantTabs_; }
    // The active in-cell control takes it too.
    void SetWantTabs(bool on);
    TtsWordWrap WordWrap() const { return wordWrap_; }
    void SetWordWrap(TtsWordWrap wrap);

    // The sparse cell properties and the index of the cells that have a record:
    // per data column the rows, per data row the columns.
    TtsCellPropSet& CellProps() { return *cellProps_; }
    TtsIntegerSetList& CellIndexByCol() { return cellIndexByCol_; }
    TtsIntegerSetList& CellIndexByRow() { return cellIndexByRow_; }
    // The cells whose record is selected for property editing.
    TtsCoordList& SelectedCells() { return selectedCells_; }
    // The record of a cell (none when it has none), through the one-entry cache.
    TtsCellElement* FindCellElement(int dataCol, int dataRow, bool checked);
    void InvalidateCellCache();
    int CellLookups() const { return cellLookups_; }

    // Cells ------------------------------------------------------------------
    // The properties of single cells by data column and data row. Getters answer
    // the default for a cell without record; setters check the cell first and
    // hand the record they found to the cell set, so that they search once and
    // never make a record for a cell outside the grid.
    virtual TtsControlType GetCellControlType(int dataCol, int dataRow);
    // The stored value of the cell may no longer suit it afterwards.
    virtual void SetCellControlType(int dataCol, int dataRow, TtsControlType value);
    virtual TtsSpinOptions GetCellSpinOptions(int dataCol, int dataRow);
    virtual void SetCellSpinOptions(int dataCol, int dataRow, TtsSpinOptions value);
    virtual double GetCellSpinIncrement(int dataCol, int dataRow);
    virtual void SetCellSpinIncrement(int dataCol, int dataRow, double value);
    // Two free slots for the application; nothing in the grid reads them.
    virtual int GetCellAttrInt(int dataCol, int dataRow);
    virtual void SetCellAttrInt(int dataCol, int dataRow, int value);
    virtual plat::TObject* GetCellAttrObject(int dataCol, int dataRow);
    virtual void SetCellAttrObject(int dataCol, int dataRow, plat::TObject* value);
    virtual plat::TColor GetCellColor(int dataCol, int dataRow);
    virtual void SetCellColor(int dataCol, int dataRow, plat::TColor value);
    // The cell's own font; none when it shows the font it inherits. While the
    // grid is loaded the cell gets an own copy of the grid's font, so that a
    // stream can read font properties into it.
    virtual plat::TFont* GetCellFont(int dataCol, int dataRow);
    // The cell keeps a copy of font; none follows the parent font again.
    virtual void SetCellFont(int dataCol, int dataRow, const plat::TFont* font);
    virtual bool GetCellParentFont(int dataCol, int dataRow);
    virtual void SetCellParentFont(int dataCol, int dataRow, bool value);
    virtual int GetCellAlignment(int dataCol, int dataRow);
    virtual void SetCellAlignment(int dataCol, int dataRow, int value);
    virtual bool GetCellAlignSet(int dataCol, int dataRow);
    virtual void SetCellAlignSet(int dataCol, int dataRow, bool value);
    virtual TtsHorzAlignment GetCellHorzAlignment(int dataCol, int dataRow);
    virtual void SetCellHorzAlignment(int dataCol, int dataRow, TtsHorzAlignment value);
    virtual TtsVertAlignment GetCellVertAlignment(int dataCol, int dataRow);
    virtual void SetCellVertAlignment(int dataCol, int dataRow, TtsVertAlignment value);
    virtual bool GetCellIs3D(int dataCol, int dataRow);
    virtual void SetCellIs3D(int dataCol, int dataRow, bool value);
    // Read straight from the cell set; GetCellReadOnly answers through the cache.
    virtual TtsReadOnly GetCellReadOnlyRaw(int dataCol, int dataRow);
    virtual void SetCellReadOnly(int dataCol, int dataRow, TtsReadOnly value);
    TtsReadOnly GetCellReadOnly(int dataCol, int dataRow);
    virtual TtsWordWrap GetCellWordWrap(int dataCol, int dataRow);
    virtual void SetCellWordWrap(int dataCol, int dataRow, TtsWordWrap value);
    virtual TtsButtonType GetCellButtonType(int dataCol, int dataRow);
    // Ignored in a drop-down grid.
    virtual void SetCellButtonType(int dataCol, int dataRow, TtsButtonType value);
    // The combo's style when the cell has a combo.
    virtual TtsDropDownStyle GetCellDropDownStyle(int dataCol, int dataRow);
    virtual void SetCellDropDownStyle(int dataCol, int dataRow, TtsDropDownStyle value);
    virtual std::string GetCellMaskName(int dataCol, int dataRow);
    // The editor of the cell takes the mask again; the cell is not repainted.
    void SetCellMaskName(int dataCol, int dataRow, const std::string& value);
    virtual TtsCombo* GetCellComboObject(int dataCol, int dataRow);
    // The cell copies combo (none drops its own); ignored in a drop-down grid.
    void SetCellComboObject(int dataCol, int dataRow, TtsCombo* combo);
    virtual bool GetCellParentCombo(int dataCol, int dataRow);
    void SetCellParentCombo(int dataCol, int dataRow, bool value);
    virtual TtsDrawOption GetCellStretchPicture(int dataCol, int dataRow);
    virtual TtsDrawOption GetCellShrinkPicture(int dataCol, int dataRow);
    virtual TtsDrawOption GetCellCenterPicture(int dataCol, int dataRow);
    virtual TtsDrawOption GetCellKeepAspectRatio(int dataCol, int dataRow);
    void SetCellStretchPicture(int dataCol, int dataRow, TtsDrawOption value);
    void SetCellShrinkPicture(int dataCol, int dataRow, TtsDrawOption value);
    void SetCellCenterPicture(int dataCol, int dataRow, TtsDrawOption value);
    void SetCellKeepAspectRatio(int dataCol, int dataRow, TtsDrawOption value);
    virtual TtsDateTimeDefComponent* GetCellDateTimeDef(int dataCol, int dataRow);
    void SetCellDateTimeDef(int dataCol, int dataRow, TtsDateTimeDefComponent* value);

    // Effective cell attributes ---------------------------------------------
    // What a cell shows, resolved from the cell, then its row and its column in
    // the order DrawOverlap gives, then the grid; a level that holds its inherit
    // value passes the question on. Heading and row bar cells follow the heading
    // settings. Painting, the editor and editing ask these, never a level.
    // The shared font object a cell is drawn with (not a copy).
    const plat::TFont& CellFont(int dataCol, int dataRow);
    // The font a cell shows without a record of its own.
    const plat::TFont& InheritedCellFont(int dataCol, int dataRow);
    // The row bar asks column 0.
    const plat::TFont& HeadingFontOf(int dataCol);
    // is3D: the cell's effective Is3D; an uncoloured 3-D cell on a window-coloured
    // grid shows the button face.
    plat::TColor CellColor(int dataCol, int dataRow, bool is3D);
    // Never htaDefault.
    TtsHorzAlignment CellHorzAlignment(int dataCol, int dataRow);
    TtsHorzAlignment HeadingHorzAlignmentOf(int dataCol);
    // Left, right or centre as the text is drawn.
    TtsHorzAlignment CellDrawAlignment(int dataCol, int dataRow);
    // Never vtaDefault.
    TtsVertAlignment CellVertAlignment(int dataCol, int dataRow);
    TtsVertAlignment HeadingVertAlignmentOf(int dataCol);
    // wwDefault only when the grid leaves it at that.
    TtsWordWrap CellWordWrap(int dataCol, int dataRow);
    TtsWordWrap HeadingWordWrapOf(int dataCol);
    // 3-D on any level makes the cell 3-D.
    bool CellIs3D(int dataCol, int dataRow);
    // Never btDefault; the drop-down style comes from the level that gave the
    // button. A read-only cell shows no button unless ReadOnlyButton.
    TtsButtonType CellButtonType(int dataCol, int dataRow, TtsDropDownStyle& dropDownStyle);
    TtsButtonType EffectiveButtonType(int dataCol, int dataRow);
    TtsDropDownStyle EffectiveDropDownStyle(int dataCol, int dataRow);
    static bool IsSpinButtonType(TtsButtonType type) { return type == btVertSpin || type == btHorzSpin; }
    // Never ctDefault; ctNone outside the data cells.
    virtual TtsControlType CellControlType(int dataCol, int dataRow);
    // Spin options and increment come from the first level whose own button is
    // a spin button; the empty set and 0 when none is.
    virtual TtsSpinOptions CellSpinOptions(int dataCol, int dataRow);
    virtual double CellSpinIncrement(int dataCol, int dataRow);
    // The column's, else the grid's.
    virtual std::string CellCheckBoxValues(int dataCol, int dataRow);
    std::string CellMaskName(int dataCol, int dataRow);
    // dopDefault when no level sets the option; kind: pkStretchPicture ...
    TtsDrawOption CellPictureOption(int dataCol, int dataRow, int kind);
    TtsDrawOption CellStretchPicture(int dataCol, int dataRow);
    TtsDrawOption CellShrinkPicture(int dataCol, int dataRow);
    TtsDrawOption CellCenterPicture(int dataCol, int dataRow);
    TtsDrawOption CellKeepAspectRatio(int dataCol, int dataRow);
    struct TtsPictureOptions {
        bool stretch;
        bool shrink;
        bool center;
        bool keepAspect;
    };
    // The grid's settings, each replaced by the cell's option where it sets one;
    // the edited picture of the current cell keeps the current cell's settings.
    TtsPictureOptions PictureOptionsOf(int dataCol, int dataRow, bool editedCurrent);
    // Read-only by the cell's own setting, else by its column's or its row's;
    // false outside the data cells.
    bool CellIsReadOnly(int dataCol, int dataRow);
    // The combo and the date-time definition that apply to a cell: the first
    // level whose own button type drops them down.
    virtual TtsCombo* GetCellCombo(int dataCol, int dataRow);
    virtual TtsDateTimeDefComponent* GetCellDateTimeDefEff(int dataCol, int dataRow);
    // The same for the current cell.
    virtual std::string CurrentMaskName();
    virtual TtsControlType CurrentControlType();
    virtual bool CurrentReadOnly();
    virtual bool CurrentSelected();
    virtual std::string CurrentCheckBoxValues();
    // The key is a data row; a column or row outside the grid is the grid's
    // index error, answering ctNone (no combo).
    virtual TtsCombo* CellComboByKey(int dataCol, const plat::Variant& key);
    virtual TtsControlType CellControlTypeByKey(int dataCol, const plat::Variant& key);
    // A drop-down grid without a selection type of its own asks the grid it drops down for.
    bool UseSelectionColor() const;
    // The cells that keep copies of the fonts they follow take them again.
    void RefreshCellFonts();
    // Whether a cell at a display position is drawn selected; the selection
    // model answers for cell ranges.
    virtual bool CellSelected(int displayCol, int displayRow);
    // The columns, rows and cells that keep copies of the grid's font take it again.
    void FontChanged() override;
    // A grid stream is being read or written into this grid (a drop-down grid asks its parent).
    virtual bool IsLoadingGrid() const;
    virtual bool IsSavingGrid() const;

    // Saved layouts ------------------------------------------------------------
    // A layout of the chosen kinds and properties, with the cell data when
    // saveData holds and the grid stores data. A file is written beside its
    // target and put in its place only when whole.
    virtual void SaveToStreamEx(plat::TStream& stream, TtsPropKinds kinds, const TtsPropIdSet& props, bool saveData);
    virtual void SaveToStream(plat::TStream& stream, bool saveData);
    virtual void SaveToFileEx(const std::string& fileName, TtsPropKinds kinds, const TtsPropIdSet& props,
                              bool saveData);
    // Into a binary value, or, with a file name, into that file and a string
    // value naming it. "Registry Create Failed" when the key cannot be made.
    virtual void SaveToRegistryEx(const std::string& keyName, const std::string& valueName,
                                  const std::string& fileName, TtsPropKinds kinds, const TtsPropIdSet& props,
                                  bool saveData);
    virtual void SaveToRegistry(const std::string& keyName, const std::string& valueName,
                                const std::string& fileName, bool saveData);
    // byDataCol: stored columns bind by data column and their count applies;
    // else by field name onto the grid's columns. A damaged or foreign layout
    // raises EReadError and leaves the grid as it was.
    virtual void LoadFromStream(plat::TStream& stream, bool byDataCol);
    virtual void LoadFromFile(const std::string& fileName, bool byDataCol);
    // False for a missing key or value; a string value names the file.
    virtual bool LoadFromRegistry(const std::string& keyName, const std::string& valueName, bool byDataCol);
    virtual std::unique_ptr<TtsGridStreamComponent> CreateStreamComponent();
    // What a layout may give: checked before anything is applied.
    static constexpr int MaxStreamCols = 1 << 16;
    static constexpr int MaxStreamRows = 1 << 20;
    static constexpr int MaxStreamSize = 32767;
    // EReadError naming the property for a value outside 0 to limit.
    static void CheckStreamCount(const std::string& property, std::int64_t value, int limit);

    // Copies and resets by kinds ------------------------------------------------
    // From another grid: all four kinds with the data.
    void Assign(const plat::TPersistent* source) override;
    virtual void AssignGrid(const TtsBaseGrid& source, TtsPropKinds kinds, bool withData);
    // The source's cell data, cut to this grid's columns and rows.
    virtual void AssignGridData(const TtsBaseGrid& source);
    // The kinds back to a new grid's state, cell data included.
    void ResetPropKinds(TtsPropKinds kinds);
    // The named properties of the kinds back to their defaults.
    void ResetKindProps(TtsPropKinds kinds, const TtsPropIdSet& props);
    virtual void ResetToDefaults();

    // Grid menu and printing ----------------------------------------------------
    TosCustomGridReport* GridReport() const { return gridReport_; }
    // The texts of the export item and its dialog; the application sets its own.
    TtsGridMenuTexts& GridMenuTexts() { return gridMenuTexts_; }
    const TtsGridMenuTexts& GridMenuTexts() const { return gridMenuTexts_; }
    // A report set takes the grid's menu items away, so that the next request
    // builds them with the report's captions.
    void SetGridReport(TosCustomGridReport* report);
    // Hand the grid to its report, or ask for an export file.
    virtual void Print() = 0;
    virtual void Preview() = 0;
    virtual void ExportDialog() = 0;
    // The grid's own menu, made on the first request without a PopupMenu.
    plat::TPopupMenu* GridMenu() const { return gridMenu_; }
    virtual void CreateGridMenu();
    // Adds the three items (after a separator in the PopupMenu) once.
    virtual void BuildGridMenu(plat::TPopupMenu& menu);
    void AddGridMenuItem(plat::TPopupMenu& menu, const std::string& caption, plat::TNotifyEvent onClick);
    void GridMenuPreview();
    void GridMenuPrint();
    void GridMenuExport();
    // A stored name never renames the grid while a layout is loaded.
    void SetName(const std::string& name) override;

    // Current cell and selections --------------------------------------------
    // The current cell for the application and the editing code; made by
    // CreateCurrentCell on first use, so that a descendant's factory is the one called.
    TtsCurrentCell& CurrentCell();
    // The selected display rows and display columns.
    TtsSelection& RowSelection() { return rowSelection_; }
    TtsSelection& ColSelection() { return colSelection_; }
    // An editing mode (with browsing: EditOrBrowseActive) and nothing selected.
    bool EditModeActive() const;
    bool EditOrBrowseActive() const;
    // Moves pass over read-only cells: SkipReadOnly outside design and list box.
    bool SkipReadOnlyActive() const;
    // A list box whose single selected row is its current row.
    bool IsListBoxSingle() const { return gridMode_ == gmListBox && rowSelectMode_ == rsSingle; }
    // Held while a value is loaded into the edit state or painted from its cell;
    // never below 0.
    void CellLoadLock(bool unlock);
    bool CellLoadUnlocked() const { return cellLoadLock_ == 0; }
    // The grid has a current cell: out of design, in such a mode, with data cells.
    bool CanShowEditorBrowse() const;

    // What the property records ask of their grid: a combo and its list. The
    // engine makes neither (a grid class makes its own kinds).
    virtual std::unique_ptr<TtsCombo> CreateCombo();
    virtual std::unique_ptr<TtsBaseGrid> CreateComboGrid();
    // A combo goes away or changes; the grid forgets it as its active definition,
    // so that the next load copies the definition again (and never reads a
    // combo that is gone). With reset the own combo goes back to an empty list.
    void ComboRemoved(TtsCombo* combo);
    void ComboChanged(TtsCombo* combo, bool reset = false);
    // Forgets the active definition; the own combo keeps what it holds until the
    // next load of a cell's list copies or resets it.
    void ClearActiveCombo();
    // Forgets the active definition and has the own combo reset to an empty list
    // in the grid's look at its next use: a reset of the grid resets its list.
    void ResetCombo();

    // Combos (dropdown/) ----------------------------------------------------
    // The grid's own combo, whose list is the one shown, made on first use.
    TtsCombo& GetCombo();
    TtsCombo* ActiveCombo() const;
    TtsDropDownForm& GetDropDownForm();
    // The owner's look, and an empty list, for a list of this grid.
    void InitComboGrid(TtsBaseGrid& list);
    // The selection settings that make a grid a list (a list taking one entry
    // per click), fixed at run time; no stream carries them, so every list
    // gets them when it is made, a list read from a stream too.
    void StyleComboList(TtsBaseGrid& list);
    virtual void InitCombo(TtsCombo& combo);
    // Loads the cell's list into the own combo and fires OnComboInit.
    void ComboInit(int dataCol, int dataRow);
    virtual void ComboLoaded(bool /*hasDefinition*/) {}
    // Opens the list for a cell; toggling closes it when shown for that cell.
    void DropDownAt(int dataCol, int dataRow);
    void ToggleDropDownAt(int dataCol, int dataRow);
    // Opening the list makes its first row current.
    virtual bool ComboAutoSize() const { return true; }
    // Sizes of a list (this grid being the list): Cols visible columns by Rows rows.
    void SetDropDownSize(TtsBaseGrid& list, int cols, int rows);
    plat::TPoint DropDownExtent(int cols, int rows) const;
    int ColsExtent(int count) const;
    virtual int RowsExtent(int count) const;
    void SetComboColWidth(int width);
    // Places the list's form under the drop-down cell (or the current cell).
    void PositionDropDownFor(TtsBaseGrid& list);
    // Keep a drop-down of the size given inside the desktop's work area.
    plat::TPoint FitToWorkArea(int dataRow, plat::TPoint corner, plat::TPoint size) const;
    static plat::TPoint CenterInWorkArea(plat::TPoint size);
    // A combo list or date-time drop-down is shown.
    bool DropDownVisible() const;
    // Hides the list; true when it was shown.
    bool ComboRollUp(bool activate, bool update);
    // A click (or Enter) in the list: the list's current row is taken.
    void ComboClick(int downCol, int downRow, int upCol, int upRow);
    virtual void ComboGetValue(int valueCol, plat::Variant& value);
    virtual void ComboSetValue(const plat::Variant& value);
    void ComboValueToCell(const plat::Variant& value, bool selectText, bool byUser);
    // The data cell a drop-down is shown for; -1 when none.
    int DropDownDataCol() const;
    int DropDownDataRow() const;
    // The search text typing in a list cell collected; a list on data keeps it
    // here too, and stamps each key with the platform's clock.
    const std::string& ComboSearchText() const;
    void SetComboSearchText(const std::string& text);
    void StampComboSearchKey();
    // The auto fill is putting its completed text into the editor.
    bool ComboFilling() const;
    // The search of a list (this grid's own combo's list): the comparison of
    // the list's CompareType over maxLen characters, and the searches by text.
    int ComboCompare(const std::string& comboString, const std::string& typed, int maxLen);
    bool ComboValueMatches(const std::string& a, const std::string& b);
    virtual int ComboSearch(const std::string& text, bool fullLength, bool& found);
    virtual int ComboSearchNext(const std::string& key, bool& found);
    virtual int ComboSearchChar(const std::string& key, bool& found);
    virtual int ComboSearchIncremental(const std::string& key, bool& found);
    void ComboScrollToRow(int row);
    // Typing in a list-only cell searches through the character path here.
    virtual bool ComboValueCol() const { return false; }
    // The list opens for a cell: OnComboDropDown once, and the cell recorded;
    // OnComboInit once the cell's list is loaded.
    virtual void ComboDropDownNotify(int dataCol, int dataRow);
    virtual void ComboInitEvent(int dataCol, int dataRow);

    // What a combo keeps on its list. A drop-down grid keeps them; any other
    // grid answers 0, false, ctCaseInsensitive, asNone, afcOnEdit, ddDropDown
    // and none, and ignores the writes.
    virtual TtsCombo* OwnerCombo() const { return nullptr; }
    virtual void SetOwnerCombo(TtsCombo* /*combo*/) {}
    virtual int DropDownRows() const { return 0; }
    virtual void SetDropDownRows(int /*rows*/) {}
    virtual int DropDownCols() const { return 0; }
    virtual void SetDropDownCols(int /*cols*/) {}
    virtual int ValueCol() const { return 0; }
    virtual void SetValueCol(int /*col*/) {}
    virtual int ComboDisplayCol() const { return 0; }
    virtual void SetComboDisplayCol(int /*col*/) {}
    virtual bool ValueColSorted() const { return false; }
    virtual void SetValueColSorted(bool /*on*/) {}
    virtual TtsComboCompareType CompareType() const { return ctCaseInsensitive; }
    virtual void SetCompareType(TtsComboCompareType /*type*/) {}
    virtual TtsComboAutoSearchType AutoSearch() const { return asNone; }
    virtual void SetAutoSearch(TtsComboAutoSearchType /*search*/) {}
    virtual bool AutoFill() const { return false; }
    virtual void SetAutoFill(bool /*on*/) {}
    virtual TtsConvertCase AutoFillConvertCase() const { return afcOnEdit; }
    virtual void SetAutoFillConvertCase(TtsConvertCase /*convert*/) {}
    virtual bool AutoLookup() const { return false; }
    virtual void SetAutoLookup(bool /*on*/) {}
    virtual TtsDropDownStyle DropDownStyle() const { return ddDropDown; }
    virtual void SetDropDownStyle(TtsDropDownStyle /*style*/) {}
    // An edit of a text cell with a list that is typed ends: the auto fill's case.
    void ComboTextChanged();
    void ComboApplyValue(const std::string& value, TtsConvertCase convertCase, bool onExit);
    // The drop-down watchers: a press on a window (false when the visit of the
    // grids stops here) and an activation change close the drop-down.
    bool HookPress(plat::TWinControl* under);
    void HookActivation();
    // Forgets the cached state of date-time editing.
    virtual void ResetDateTimeState();
    TtsDateTimeLink& DateTimeLink() { return *dateTimeLink_; }
    // Draws a cell again at once; false when nothing was drawn (while painting).
    virtual bool RedrawCell(int displayCol, int displayRow);
    virtual void InvalidateCell(int displayCol, int displayRow);
    bool IsCurrentCell(int displayCol, int displayRow) const;
    // The in-cell editor shows the current cell's state again.
    virtual void RefreshEditor();
    void InvalidateFocus();

    // Scrolling --------------------------------------------------------------
    // The grid scrolls by whole visible columns and rows. Bar positions count
    // the visible scrollable columns (rows); beyond MaxScrollRange of them the
    // bar is scaled linearly.
    static constexpr int MaxScrollRange = 32767;
    // The bars' need, range, page and position; recomputed after the next
    // paint when the grid cannot paint now.
    virtual void UpdateScrollBars();
    virtual void VertScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const;
    virtual int VertScrollPage() const;
    virtual void SyncScrollBars();
    virtual bool HorzScrollBarNeeded(int clientWidth) const;
    virtual bool VertScrollBarNeeded(int clientHeight) const;
    virtual bool HorzScrollBarVisible() const;
    virtual bool VertScrollBarVisible() const;
    // The vertical page: the rows shown when scrolled to the end, in bar steps.
    virtual int ScrollPosScale(int range, int count, int last) const;
    void HorzScrollRange(int& count, int& range, int& first, int& last, bool& scaled) const;
    int HorzScrollPage() const;
    bool GetScrollInfo(int bar, plat::TScrollInfo& info);
    // What the bar shows now and what it should show.
    void GetScrollBarInfo(int bar, plat::TScrollInfo& now, plat::TScrollInfo& wanted);
    void SetHorzBar(bool show);
    void SetVertBar(bool show);
    // The bar stays on screen, disabled, when not needed.
    bool ForceHorzBar() const;
    bool ForceVertBar() const;
    bool HorzBarShown() const { return horzBarShown_; }
    bool VertBarShown() const { return vertBarShown_; }
    // The largest usable left column (top row): a display number, and its
    // place in the visible list.
    int MaxLeftCol() const;
    int MaxTopRow() const;
    int MaxLeftColIndex() const;
    int MaxTopRowIndex() const;
    // The display column (row) a scroll-bar code asks for.
    int HorzScrollTarget(int code, int position) const;
    int VertScrollTarget(int code, int position) const;
    // A scroll-bar message's move of the left column (top row).
    void DoHScroll(int code, int position);
    virtual void DoVScroll(int code, int position);
    // The editor hides before a scroll-bar scroll and shows after it.
    void PrepareScroll(bool repaintCurrentCell);
    void ScrollDone();
    // Scroll modes keep the current cell (1) or the current row (2) from being
    // smeared while the top-left cell moves with it.
    void BeginScrollMode(int mode);
    void EndScrollMode() { scrollMode_ = 0; }
    int ScrollMode() const { return scrollMode_; }
    void SetTopLeftMode(int leftCol, int topRow, int mode);
    // Moves the window contents of a rectangle, invalidating what is uncovered.
    void ScrollArea(int left, int top, int right, int bottom, int amount, bool horizontal);
    // Where the whole rows (columns) from the top row (left column) end,
    // counted after the amount.
    int RowsExtentAfter(int amount) const;
    int ColsExtentAfter(int amount) const;
    void ScrollCellArea(int dx, int dy, const TGridDrawInfo& info) override;
    void AfterTopLeftShift(TGridCoord previous) override;
    // One wheel notch: the platform's wheel lines, at most the rows shown whole.
    bool GridWheelDown(plat::TShiftState shift, plat::TPoint mousePos);
    bool GridWheelUp(plat::TShiftState shift, plat::TPoint mousePos);

    // Invalidation and immediate repaint: nothing happens while updating (the
    // end of the update repaints all) and nothing without a window.
    // Paints what is invalid now.
    void Update();
    void InvalidateOneCell(int displayCol, int displayRow);
    void InvalidateDisplayCell(int displayCol, int displayRow) { InvalidateOneCell(displayCol, displayRow); }
    void InvalidateAllCells() { Invalidate(); }
    void InvalidateGridFor(int /*unused*/) { Invalidate(); }
    // The shown part of a row (column), with its fixed cells.
    void InvalidateRowCells(int displayRow);
    void InvalidateColCells(int displayCol);
    // The matching invalidation, except from inside painting (so that a handler
    // changing a drawing property there starts no endless repaint); true when
    // it invalidated.
    bool RedrawRow(int displayRow);
    bool RedrawCol(int displayCol);
    // Properties whose change needs only a new picture of the cell.
    static bool IsRedrawOnlyProp(TtsPropId id);
    // Draws a range of cells at once, outside the paint cycle; without a device
    // context on the window's. When the grid cannot paint now the range is
    // invalidated instead.
    virtual void PaintAreaNow(int firstCol, int firstRow, int lastCol, int lastRow, const plat::TRect& clip,
                              bool selected, plat::HDC dc);
    void PaintRangeNow(int displayCol, int displayRow, const plat::TRect& clip, bool selected, plat::HDC dc);
    virtual void PaintRowNow(int displayRow, bool selected, plat::HDC dc);
    // part 1: heading only; 2: fixed data rows and scrollable rows; 3: all of them.
    void PaintColNow(int displayCol, int part, bool selected, plat::HDC dc);
    void PaintRowBarNow(bool selected);
    // True when the grid can paint now; else the cell is invalidated.
    bool CanPaintCellNow(int displayCol, int displayRow);
    void DrawAreaDirect(plat::HDC dc, const TGridRect& range, const plat::TRect& clip, bool selected);
    // Repaints at once only what differs between the previous cell selection
    // range and the new one, which then becomes the previous one.
    void RedrawCellRange(int firstCol, int firstRow, int lastCol, int lastRow);
    const TGridRect& PreviousSelectionRect() const { return selectionRect_; }
    void SetPreviousSelectionRect(const TGridRect& rect) { selectionRect_ = rect; }
    // A cell's value, or what its editor shows, changed.
    void CellValueChanged(int dataCol, int dataRow);
    bool Painting() const { return painting_; }
    bool Destroying() const { return HasState(plat::TComponentStateFlag::Destroying); }
    // The events whose arguments carry no data row; the others belong to the
    // grid layer that knows what a row is. OnResize, OnKeyDown, OnKeyPress,
    // OnKeyUp, OnEnter and OnExit are the control's own.
    TtsCanStartDragEvent OnCanStartDrag;
    TtsColChangedEvent OnColChanged;
    TtsCountChangedEvent OnColCountChanged;
    TtsColMovedEvent OnColMoved;
    TtsResizedEvent OnColResized;
    TtsComboCompareValueEvent OnComboCompareValue;
    TtsComboLCompareValueEvent OnComboLCompareValue;
    TtsDeleteColEvent OnDeleteCol;
    TtsGridStatusChangedEvent OnGridStatusChanged;
    TtsEditTextResizedEvent OnEditTextResized;
    plat::TNotifyEvent OnPaint;
    TtsHeadingClickEvent OnHeadingClick;
    TtsHeadingClickEvent OnHeadingDown;
    TtsHeadingClickEvent OnHeadingUp;
    TtsInsertColEvent OnInsertCol;
    TtsMouseStatusChangedEvent OnMouseStatusChanged;
    TtsCountChangedEvent OnRowCountChanged;
    TtsRowMovedEvent OnRowMoved;
    TtsResizedEvent OnRowResized;
    TtsSelectChangedEvent OnSelectChanged;

    // Dispatchers: each fires its event only when it is assigned; Cancel and
    // Accept start False; those about layout, counts, moves, sizes, the current
    // cell and the selection keep silent while the grid is being loaded. Rows
    // travel as variants so that a grid over records can pass their keys.
    virtual bool DoClickCell(int dataColDown, const plat::Variant& dataRowDown, int dataColUp,
                             const plat::Variant& dataRowUp, TtsClickPosition downPos, TtsClickPosition upPos) = 0;
    virtual void DoButtonClick(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoButtonDown(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoButtonUp(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoSpinButtonClick(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) = 0;
    virtual void DoSpinButtonDown(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) = 0;
    virtual void DoSpinButtonUp(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton) = 0;
    virtual void DoSpinRepeat(int dataCol, const plat::Variant& dataRow, int count, TtsSpinButton spinButton) = 0;
    virtual void DoSpinIncrement(int dataCol, const plat::Variant& dataRow, TtsSpinButton spinButton,
                                 plat::Variant& value, int& pos, int& len, bool& accept) = 0;
    virtual void DoCanStartDrag();
    virtual void DoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser) = 0;
    virtual void DoColChanged(int oldCol, int newCol);
    virtual void DoColCountChanged(int oldCount, int newCount);
    virtual void DoColMoved(int toDisplayCol, int count, bool byUser);
    virtual void DoColResized(int dataCol);
    virtual void DoComboCompareValue(const std::string& comboString, const std::string& currentCellString,
                                     int& compareRes);
    virtual void DoKeyDown(std::uint16_t& key, plat::TShiftState shift);
    virtual void DoKeyUp(std::uint16_t& key, plat::TShiftState shift);
    virtual void DoKeyPress(char& key);
    virtual void DoComboLCompareValue(const std::string& comboString, const std::string& currentCellString, int len,
                                      int& compareRes);
    virtual void DoComboDropDown(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoComboGetValue(int gridDataCol, const plat::Variant& gridDataRow, int comboDataRow,
                                 plat::Variant& value) = 0;
    virtual void DoComboInit(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoComboRollUp(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoDateTimeInit(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoDateTimeDropDown(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoDateTimeRollUp(int dataCol, const plat::Variant& dataRow) = 0;
    virtual void DoDateTimeGetValue(int dataCol, const plat::Variant& dataRow, plat::Variant& value) = 0;
    virtual void DoDblClickCell(int dataCol, const plat::Variant& dataRow, TtsClickPosition pos) = 0;
    virtual void DoDeleteCol(int dataCol, bool byUser);
    virtual void DoEndCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel) = 0;
    virtual void DoEndRowEdit(const plat::Variant& dataRow, bool& cancel) = 0;
    virtual void DoInvalidMaskValue(int dataCol, const plat::Variant& dataRow, bool& accept) = 0;
    virtual void DoInvalidMaskEdit(const std::string& keys, int dataCol, const plat::Variant& dataRow,
                                   bool& accept) = 0;
    virtual void DoGridStatusChanged(TtsGridStatus oldStatus, TtsGridStatus newStatus);
    virtual void DoEditTextResized(bool byUser);
    virtual void DoPaint();
    virtual void DoResize();
    virtual void DoHeadingClick(int dataCol);
    virtual void DoHeadingDown(int dataCol);
    virtual void DoHeadingUp(int dataCol);
    virtual void DoInsertCol(int dataCol, bool byUser);
    virtual void DoMouseStatusChanged(TtsMouseStatus oldStatus, TtsMouseStatus newStatus);
    virtual void DoCellChanged(int oldCol, int newCol, const plat::Variant& oldRow, const plat::Variant& newRow) = 0;
    virtual void DoRowChanged(const plat::Variant& oldRow, const plat::Variant& newRow) = 0;
    virtual void DoRowCountChanged(int oldCount, int newCount);
    virtual void DoRowLoaded(const plat::Variant& dataRow) = 0;
    virtual void DoRowMoved(int toDisplayRow, int count, bool byUser);
    virtual void DoRowResized(int dataRow);
    virtual void DoSelectChanged(TtsSelectType selectType, bool byUser);
    virtual void DoStartCellEdit(int dataCol, const plat::Variant& dataRow, bool& cancel) = 0;
    virtual void DoStartRowEdit(const plat::Variant& dataRow, bool& cancel) = 0;
    virtual void DoUndoCellEdit(int dataCol, const plat::Variant& dataRow, bool byUser, bool& cancel) = 0;
    virtual void DoUndoRowEdit(const plat::Variant& dataRow, bool byUser, bool& cancel) = 0;
    virtual void DoShowEditor(int dataCol, const plat::Variant& dataRow, bool& cancel) = 0;
    // The mask's verdicts on the current cell.
    void InvalidMaskValueEvent(bool& accept);
    void InvalidMaskEditEvent(const std::string& keys, bool& accept);
    // A double click on a cell, heading, row bar or their corner.
    virtual void DblClickCell(int dataCol, int dataRow);
    // The left column or the top row moved; a data row was added or deleted.
    virtual void TopLeftChangedNotify(int oldLeftCol, int oldTopRow, bool byUser, int newTopRow, int newLeftCol) = 0;
    virtual void RowInsertedNotify(const plat::Variant& dataRow, bool byUser) = 0;
    virtual void RowDeletedNotify(const plat::Variant& dataRow, bool byUser) = 0;

    // Columns and rows -----------------------------------------------------
    // One column object per column and a row object per row that differs
    // from the defaults; the row bar is column 0, the heading row 0.
    TtsGridCols& GridCols() const { return *cols_; }
    TtsGridRows& GridRows() const { return *rows_; }
    // The display positions of the visible data columns and rows.
    TtsVisibleItems& VisibleCols() const { return *visibleCols_; }
    TtsVisibleItems& VisibleRows() const { return *visibleRows_; }
    // A text names a field, anything else is a data column; the grid's error
    // when neither gives a column.
    TtsCol* ColByVariant(const plat::Variant& index) const;
    // The data column whose column id is id, or -1.
    virtual int FindColByFieldIndex(int id) const;
    int RowBarWidth() const;
    void SetRowBarWidth(int width);
    bool RowBarOn() const;
    void SetRowBarOn(bool on);
    int HeadingHeight() const;
    void SetHeadingHeight(int height);
    bool HeadingOn() const;
    virtual void SetHeadingOn(bool on);
    // The data columns and rows selected for property editing; they keep
    // copies of the fonts they follow.
    TtsIntegerList& SelectedColList() { return selectedColList_; }
    TtsIntegerList& SelectedRowList() { return selectedRowList_; }
    // The width (height) the base shows at a display position; a hidden column
    // (row) keeps 0. False when it was already that.
    bool SetGridColWidth(int displayCol, int width);
    bool SetGridRowHeight(int displayRow, int height);
    // A column's width or a row's height changed; -1: all of them.
    virtual void ColResized(int dataCol);
    virtual void RowResized(int dataRow);

    // The properties of a row by data row (1 to Rows): the getters give the
    // default while the row has no object, the setters make one for a value
    // that differs and free it when everything is default again.
    virtual void SetRowColor(int dataRow, plat::TColor color);
    virtual plat::TColor GetRowColor(int dataRow) const;
    virtual void SetRowFont(int dataRow, const plat::TFont* font);
    virtual plat::TFont* GetRowFont(int dataRow);
    virtual void SetRowParentFont(int dataRow, bool on);
    virtual bool GetRowParentFont(int dataRow) const;
    virtual void SetRowSelectedFlag(int dataRow, bool on);
    virtual bool GetRowSelectedFlag(int dataRow) const;
    virtual void SetRowHeightProp(int dataRow, int height);
    virtual int GetRowHeightProp(int dataRow) const;
    // The row's id, which rises with the data row (not a display row).
    virtual int GetDisplayRowOfData(int dataRow) const;
    virtual void SetRowVisible(int dataRow, bool on);
    // False outside 0 to RowCount - 1.
    virtual bool GetRowVisible(int dataRow) const;
    bool GetRowVisibleChecked(int dataRow) const;
    virtual void SetRowAlignment(int dataRow, int alignment);
    virtual int GetRowAlignment(int dataRow) const;
    virtual void SetRowAlignSet(int dataRow, bool on);
    virtual bool GetRowAlignSet(int dataRow) const;
    virtual void SetRowHorzAlignment(int dataRow, TtsHorzAlignment alignment);
    virtual TtsHorzAlignment GetRowHorzAlignment(int dataRow) const;
    virtual void SetRowVertAlignment(int dataRow, TtsVertAlignment alignment);
    virtual TtsVertAlignment GetRowVertAlignment(int dataRow) const;
    void SetRowButtonType(int dataRow, TtsButtonType type);
    virtual TtsButtonType GetRowButtonType(int dataRow) const;
    void SetRowWordWrap(int dataRow, TtsWordWrap wrap);
    virtual TtsWordWrap GetRowWordWrap(int dataRow) const;
    void SetRowReadOnly(int dataRow, bool on);
    // False outside 1 to RowCount - 1.
    virtual bool GetRowReadOnly(int dataRow) const;
    bool GetRowReadOnlyChecked(int dataRow) const;
    virtual void SetRowIs3D(int dataRow, bool on);
    virtual bool GetRowIs3D(int dataRow) const;
    void SetRowMaskName(int dataRow, const std::string& name);
    virtual std::string GetRowMaskName(int dataRow) const;
    void SetRowCombo(int dataRow, const TtsCombo* combo);
    virtual TtsCombo* GetRowCombo(int dataRow) const;
    void SetRowParentCombo(int dataRow, bool on);
    virtual bool GetRowParentCombo(int dataRow) const;
    void SetRowStretchPicture(int dataRow, TtsDrawOption option);
    virtual TtsDrawOption GetRowStretchPicture(int dataRow) const;
    void SetRowShrinkPicture(int dataRow, TtsDrawOption option);
    virtual TtsDrawOption GetRowShrinkPicture(int dataRow) const;
    void SetRowCenterPicture(int dataRow, TtsDrawOption option);
    virtual TtsDrawOption GetRowCenterPicture(int dataRow) const;
    void SetRowKeepAspectRatio(int dataRow, TtsDrawOption option);
    virtual TtsDrawOption GetRowKeepAspectRatio(int dataRow) const;
    void SetRowControlType(int dataRow, TtsControlType type);
    virtual TtsControlType GetRowControlType(int dataRow) const;
    void SetRowSpinOptions(int dataRow, TtsSpinOptions options);
    virtual TtsSpinOptions GetRowSpinOptions(int dataRow) const;
    void SetRowSpinIncrement(int dataRow, double increment);
    virtual double GetRowSpinIncrement(int dataRow) const;
    void SetRowDateTimeDef(int dataRow, TtsDateTimeDefComponent* component);
    virtual TtsDateTimeDefComponent* GetRowDateTimeDef(int dataRow) const;
    void SetRowDropDownStyle(int dataRow, TtsDropDownStyle style);
    virtual TtsDropDownStyle GetRowDropDownStyle(int dataRow) const;
    // The data row whose id is id, or -1.
    virtual int FindRowByDisplay(int id) const;
    // End of columns and rows --------------------------------------------

    // ---- Resets to defaults (props/GridResets.cpp) ------------------------
    // Put the named properties back to their defaults: of the columns, rows and
    // cells together, or of one kind. Nothing happens for an empty set. Under
    // ResizeCols (ResizeRows) rcAll (rrAll) a reset width (height) gives every
    // column (row) the remembered default at once. A grid over records resets
    // its records' row and cell properties instead.
    void ResetProps(const TtsPropIdSet& props);
    void ResetColProps(const TtsPropIdSet& props);
    virtual void ResetRowProps(const TtsPropIdSet& props);
    virtual void ResetCellPropsSet(const TtsPropIdSet& props);
    // ---- End of resets -----------------------------------------------------

    // Errors carry the grid's name and ": " in front of the message; a combo
    // grid's carry its parent's name and ".Combo: ".
    [[noreturn]] void RaiseGridError(const std::string& message) const;
    [[noreturn]] void RaiseMaskError(const std::string& message) const;
    [[noreturn]] void GridError(const std::string& message) const { RaiseGridError(message); }
    // True when low <= index <= high; else the grid error for a row or column index.
    enum TIndexKind { ikRow = 0, ikCol = 1 };
    bool CheckIndex(TIndexKind kind, int index, int low, int high) const;
    // Cell values cannot be read while a cell-loaded handler supplies one.
    bool CheckNotInCellLoaded() const;
    bool InCellLoaded() const { return inCellLoaded_; }

    // The two window timers: the hot look of a flat cell button, and a held spin
    // button, first after SpinStartDelay, then every SpinRepeatDelay.
    static constexpr unsigned HotButtonTimerId = 1;
    static constexpr unsigned SpinTimerId = 2;
    // Starts timer id in slot, unless one runs there and restart is false.
    void StartGridTimer(unsigned& slot, unsigned id, bool restart, int periodMs);
    // False when the slot held no timer.
    bool KillGridTimer(unsigned& slot);
    void StartHotTrackTimer();
    void StartSpinTimer(bool first);
    // After the first delay the spin timer goes on at the repeat delay.
    void SpinTimerRepeat();
    bool KillHotTrackTimer() { return KillGridTimer(hotButtonTimer_); }
    bool KillSpinTimer();
    bool HotTrackTimerRunning() const { return hotButtonTimer_ != 0; }
    bool SpinTimerRunning() const { return spinTimer_ != 0; }

    // ---- Cell and heading buttons: objects, hit tests, hot and pressed state ----
    // The button object of a kind for a display column: the column's own normal
    // button, else the grid's shared one, made on first use; btNone and
    // btDefault answer the shared combo button, none before it was made.
    virtual TtsCustomButton* GetButtonObject(int displayCol, TtsButtonType type) const;
    // Whether a button may be detected at a point of a cell.
    bool ButtonAllowedAt(int x, int y, TtsButtonType type, int displayCol, int displayRow);
    // The point lies on the cell's button.
    bool PointInButtonRect(int x, int y, int displayCol, int displayRow);
    // Also anywhere in a cell whose drop-down list opens from the whole cell.
    virtual bool PointOnCellButton(int x, int y, int displayCol, int displayRow);
    // The point (client coordinates) lies over the open drop-down.
    bool PointOverDropDown(int x, int y) const;
    // The cell button the mouse is over, and the one held down (-1 for none).
    int HotCol() const { return hotCol_; }
    int HotRow() const { return hotRow_; }
    int PressedCol() const { return pressedCol_; }
    int PressedRow() const { return pressedRow_; }
    TtsSpinButton PressedPart() const { return pressedPart_; }
    // The spin steps fired during the present press.
    int SpinCount() const { return spinCount_; }
    void ClearHotButton();
    void ClearPressedButton();
    // The hot and the pressed button are drawn normal again and forgotten.
    virtual void ResetButtons();
    // After a change of the grid's size: buttons beyond it are forgotten.
    void CheckButtonCells();
    // A held spin button goes on repeating only while the grid (or its editor)
    // has the focus and the mouse still holds it.
    bool SpinRepeating();
    // Stops the repeat when it may not go on; true when it stopped.
    bool StopSpinRepeat();
    // The face of a button: clBtnFace, or clNone for the inactive look.
    plat::TColor ButtonFaceColor(int displayCol, int displayRow);
    // Heading buttons by display column: a small button in the heading, or the
    // whole heading acting as one.
    bool HeadingHasButton(int displayCol) const;
    bool HeadingIsButton(int displayCol) const;
    bool PointInHeadingButton(int x, int y, int displayCol);
    // A heading button may be pressed at the point.
    virtual bool HeadingButtonAt(int x, int y, int displayCol);
    // The heading held down (data column, -1 for none), and whether it shows pressed.
    int PressedHeadingCol() const { return headingPressCol_; }
    bool HeadingShownPressed() const { return headingPressedNow_; }
    // The spin half under a point (spbNone outside a spin button), and whether
    // the point is on a given half.
    TtsSpinButton SpinButtonPart(int x, int y, int displayCol, int displayRow);
    bool OnSpinButtonPart(int x, int y, int displayCol, int displayRow, TtsSpinButton part);
    // The half a press or drag at a point on a spin button's rectangle belongs
    // to: the half under it, or the nearer half on the pixels neither covers.
    TtsSpinButton SpinHalfOfPress(int x, int y, int displayCol, int displayRow);
    // Repaints one cell's button now in a state (0 normal, 1 hot, 2 pressed);
    // halves: 2 the increment half, 4 the decrement half, 6 both.
    void PaintButtonState(int displayCol, int displayRow, int halves, TtsSpinButton pressedPart, plat::TColor color,
                          int state);
    // A spin half was pressed: the press is recorded, the first step fires and,
    // with auto repeat, the timer starts with the start delay. Tracking that
    // brings the mouse back onto the half goes on with the repeat delay.
    void PressSpinButton(int displayCol, int displayRow, TtsSpinButton part);
    void ResumeSpinRepeat();
    // One spin step: OnSpinRepeat, then the cell's value steps with auto increment.
    virtual void SpinRepeat(int dataCol, int dataRow, TtsSpinButton spinButton, int count);
    // What the mouse does with a cell button (display positions). A press on
    // the button of the cell just made current holds it down and fires the
    // button's down events; while held, the button shows pressed only with the
    // pointer on it (the spin half pressed); otherwise the button under the
    // pointer shows hot. The release first gives the buttons their looks back,
    // then fires the click where the pointer still is on the button, and the
    // up events.
    void PressCellButton(int x, int y, int displayCol, int displayRow);
    // Before a press takes the selection away: a hot button in a cell shown
    // selected by inversion is drawn as it is, so the selection's inversion
    // would turn it around; its area is inverted first to come out right.
    void InvertHotButtonBeforePress(int displayCol, int displayRow);
    void TrackPressedButton(int x, int y, int displayCol, int displayRow);
    void TrackHotButton(int x, int y);
    void ReleaseCellButton(int x, int y);
    void NotifyButtonRelease(int x, int y);
    // The shared buttons that show the default pictures are freed, to be made
    // again with the new size; the grid repaints when one went.
    void ReleaseCellButtons();
    void ReleaseSpinButtons();
    // ---- End of the cell and heading buttons -----------------------------------

    // While the grid takes the focus (CM_ENTER or its own SetFocus), and while
    // its exit handling runs.
    bool InEnter() const { return enterCount_ > 0; }
    bool InExit() const { return exitCount_ > 0; }

    // ---- Selection model: the program's selection operations ----------------
    // Kinds of selection by the grid status that names them; the empty set
    // means any kind.
    using TtsGridStatusSet = plat::TEnumSet<TtsGridStatus, std::uint8_t>;
    // Rows From..To (display rows, either order) selected or deselected as a
    // row's Selected property does: the edit must end, another kind of
    // selection goes, what changes is repainted at once and reported once.
    // In rsSingle only one row, which becomes the current row.
    void SelectRowRange(int from, int to, bool select, bool byUser);
    void SelectRows(int from, int to, bool select) { SelectRowRange(from, to, select, false); }
    // Columns From..To the same way; the current cell stays.
    void SelectColRange(int from, int to, bool select);
    // All data rows in rsMulti; by mouse, a second press deselects them.
    virtual void SelectAllRows(bool byMouse);
    // A plain press on the current row, selected: every other row is deselected.
    virtual void DeselectAllRowsBut(int displayRow) { DeselectRowsOutside(displayRow, displayRow, false); }
    // A selected cell where a press drags the selection (not a heading or row
    // bar press that starts a move).
    bool InSelectedArea(int displayCol, int displayRow);
    // The cell range (display positions, all zero for none) and the cell it
    // was started at.
    const TGridRect& CellRange() const { return cellRange_; }
    const TGridRect& CellRangeAnchor() const { return cellAnchor_; }
    // The range's edges follow a deleted or hidden display column (row).
    void CellRangeColDeleted(int displayCol);
    void CellRangeRowDeleted(int displayRow);
    void CellRangeColHidden(int displayCol);
    void CellRangeRowHidden(int displayRow);
    // The first scrollable display column and row shown.
    int ViewLeftCol() const { return LeftCol(); }
    int ViewTopRow() const { return TopRow(); }
    // ---- End of the selection model's operations ---------------------------

protected:
    void DrawGridCell(int col, int row, const plat::TRect& rect, TGridDrawState state) override;
    void CountsChangedNotify(int oldColCount, int oldRowCount) override;
    // The base's counts changed: everything kept per column and row follows.
    virtual void AfterCountsChange(int prevColCount, int prevRowCount);
    void Paint() override;
    void Notification(plat::TComponent* component, plat::TOperation operation) override;
    void WndProc(plat::TMessage& message) override;

    // The list a combo of this grid drops down, and the date-time definition a
    // date-time drop-down edits with; none until one is shown.
    virtual TtsBaseGrid* DropDownGrid() const;
    virtual TtsDateTimeDefComponent* DropDownDateTimeDef() const;
    // The grid fires OnResize itself, when its window is sized and it is not loading.
    void Resize() override {}

    // What the timers tick: the hot cell button is tested again, the held spin
    // button repeats.
    virtual void CheckHotButton();
    virtual void SpinRepeatTick();
    // The drop-down open for this grid, in screen coordinates; false when none is.
    virtual bool DropDownScreenBounds(plat::TRect& bounds) const;
    // The last mouse point the hit test saw, in screen coordinates.
    plat::TPoint LastHitPoint() const { return lastHitPoint_; }
    // Raises a counter for the life of the guard.
    class CounterGuard {
    public:
        explicit CounterGuard(int& counter) : counter_(counter) { ++counter_; }
        ~CounterGuard() { --counter_; }
        CounterGuard(const CounterGuard&) = delete;
        CounterGuard& operator=(const CounterGuard&) = delete;

    private:
        int& counter_;
    };
    bool inCellLoaded_ = false;

    // Sets the grid-wide settings a new grid starts with.
    void InitDefaults();
    void SetComboGrid() { comboGrid_ = true; }

    // What the settings ask of the parts of the grid that draw, scroll and edit.
    // The check-box texts changed: the editor takes them again.
    virtual bool CheckBoxValuesChanged();
    // The mask of the current cell applies to the editor again.
    virtual void ApplyEditorMask();
    // Draws the focus frame of the current cell again.
    virtual void RefreshFocus()
    {
        UpdateFocusBitmap(false);
        InvalidateFocus();
    }

    // What the layout and the deletions ask of the parts that edit, move, select,
    // scroll and keep values.
    // The editor: hidden keeping its state, shown as the state says; whether it shows.
    virtual void HideCellEditor(bool repaint = true);
    virtual void ShowCellEditor();
    virtual bool CellEditorShown() const { return editorShown_; }
    // A cell the editor arrives at shows its whole text selected, so that what
    // a person types there takes the place of the old value instead of being
    // added to it; F2, a press in the open editor or a double click edit in place.
    virtual void ResetEditorSelectMode() { editorSelectMode_ = 0; }
    // The current cell repainted without (with) its focus frame; now, when asked and possible.
    virtual void HideFocus(bool repaintNow = false);
    virtual void ShowFocus(bool repaintNow = false);
    // Makes the top-left cell valid again; while updating this waits for the end.
    virtual void RefreshTopLeft(bool withoutLayoutLock);
    // The largest left column and top row that still fill the window.
    virtual void MaxTopLeft(int& left, int& top) const;
    // The selection follows the current row; its changes are reported; the grid
    // status follows the selection.
    virtual void SelectCurrentRow(bool noRepaint);
    virtual void ReportSelectChanged() { FlushSelectChanged(false); }
    // Reports a grid status that differs from the last one reported; a new
    // selection first drops the current cell's pending edit.
    virtual void UpdateGridStatus();

    // The change notices after every completed move of the current cell: the
    // column, then the row, then the cell, each only when it changed since the
    // last notice.
    void CurrentCellChanged();
    // True when the current data column (row) differs from the last one
    // notified, which is then updated; old receives the one notified before.
    bool CheckColChanged(int& oldCol);
    virtual bool CheckRowChanged(plat::Variant& oldRow);
    virtual void NotifyCellChanged(int oldCol, const plat::Variant& oldRow);
    // The mouse operation under way; a change is reported once.
    TtsMouseStatus MouseStatus() const { return mouseStatus_; }
    void SetMouseStatus(TtsMouseStatus status);
    void UpdateMouseStatus();
    // The selection primitives over display positions in either order: they
    // keep the grid status and mark their kind changed, but neither repaint
    // nor report; only visible rows (columns) become selected.
    virtual void AddRowsToSelection(int from, int to);
    virtual void RemoveRowsFromSelection(int from, int to);
    virtual void ClearRowSelection();
    void SetRowSelectionTo(int from, int to);
    virtual void ToggleRowRangeSelection(int from, int to);
    void AddColsToSelection(int from, int to);
    void RemoveColsFromSelection(int from, int to);
    void ClearColSelection();
    void SetColSelectionTo(int from, int to);
    void ToggleColRangeSelection(int from, int to);
    // A kind of selection changed; the changes are reported once, rows before
    // columns before cells.
    void MarkSelectChanged(TtsSelectType kind);
    void FlushSelectChanged(bool byUser);
    bool SelectChangedMarked(TtsSelectType kind) const;

    // Current-cell moves. Store sets the position alone; SetCurrentCell also
    // drops the edit of a cell left (the data-aware grid moves its record
    // there); MoveCurrentCell redraws the row
    // indicator; MoveCurrentCellTo takes data positions and keeps a single-select
    // list box's selection on the current row; SetCurrentCellDisplay is the
    // program's move, which the edit of the cell left must allow, with its notices.
    // The flag of SetCurrentCell and MoveCurrentCell is handed on to overrides;
    // the grid itself reads it nowhere.
    void StoreCurrentCell(int displayCol, int displayRow);
    virtual void SetCurrentCell(int displayCol, int displayRow, bool repaint, bool flag);
    void MoveCurrentCell(int displayCol, int displayRow, bool repaint, bool flag);
    void MoveCurrentCellTo(int dataCol, int dataRow);
    void SetCurrentCellDisplay(int displayCol, int displayRow);
    // ---- Selection model: kinds, row slots, cell range, painting ----------
    // Clears the selection when its kind is in kinds (any kind for the empty
    // set), repainting it plain; with update the window is updated afterwards.
    void SetSelectionMode(TtsGridStatusSet kinds, bool update);
    // -1, 0 or 1 as a display row lies above, at or below the current row.
    virtual int CompareWithCurrentRow(int displayRow);
    // Shift-click: the rows from the current row to displayRow when the
    // remembered row is selected, else a plain move there.
    virtual void ExtendRowSelectionTo(int displayRow, bool& cancelled);
    // Ctrl+Shift: the rows from the current row to displayRow are added (or
    // removed when the remembered row is not selected); the current row moves.
    virtual void ExtendRowSelectionKeyTo(int displayRow, bool& cancelled);
    // The row alone selected and current; noRepaint only invalidates.
    virtual void SelectOnlyRow(int displayRow, bool noRepaint);
    // A plain press on an unselected row.
    virtual void ToggleRowSelection(int displayRow);
    // Moves the current cell without a selection, clearing every kind; a
    // preferred column other than -1 is taken when it may be.
    void StartCellSelect(int& displayCol, int displayRow, int editorSelect, int preferredCol);
    // A new one-cell range at a cell, reported at once.
    void ExtendCellSelection(int displayCol, int displayRow);
    // The range from its anchor to a cell, the strips that change painted now.
    void AddDirtyCells(int displayCol, int displayRow);
    void ClearCellRange();
    // Whether every visible row (column) of a range is selected (true for an
    // empty range), and the first selected one of a range or -1.
    bool AllRowsSelected(int from, int to) const;
    bool AllColsSelected(int from, int to) const;
    int FirstSelectedRow(int from, int to) const;
    int FirstSelectedCol(int from, int to) const;
    // Immediate repaints of shown rows and columns of a range (either order):
    // the selected rows in look, the unselected rows selected, every row in
    // its state (asIs) or the opposite; the columns likewise, whole or a part
    // (1 heading, 2 body, 3 both).
    virtual void PaintRowsSelected(int from, int to, bool look);
    virtual void PaintRowsDeselected(int from, int to);
    void PaintRowsSelection(int from, int to, bool asIs);
    void PaintColsSelected(int from, int to);
    void PaintColsDeselected(int from, int to);
    void PaintColsSelectedPart(int from, int to, int part);
    void PaintColsDeselectedPart(int from, int to);
    void PaintColRangeSelection(int from, int to, bool asIs);
    // Incremental repaint of a changed selection range by the grid status.
    void RedrawSelection(int firstCol, int firstRow, int lastCol, int lastRow);
    void RedrawColRange(int firstCol, int firstRow, int lastCol, int lastRow);
    void RedrawRowRange(int firstCol, int firstRow, int lastCol, int lastRow);
    // ---- End of the selection model's slots --------------------------------
    int PrevCol() const { return prevCol_; }
    int PrevRow() const { return prevRow_; }
    // Sizes an open drop-down to its columns and rows again.
    virtual void SizeDropDown(bool force);
    // The drop-down is to be sized once the layout is unlocked.
    void SetDropDownSizePending() { dropDownSizePending_ = true; }
    // An edit is being undone; the insert row's edit is forgotten.
    virtual bool UndoingEdit() const;
    virtual void ClearInsertRowEdit();
    // A stored layout binds its columns by field name.
    virtual bool LoadingByFieldName() const;
    // The current cell's pending value goes; with it the editor's select mode.
    void ResetCurrentCell();
    void ResetCurrentCellEditor();
    // Stores the data position of the current cell's pending value.
    void SetCurrentCellPos(int dataCol, int dataRow);

    // The steps of a deletion: a data column (row) leaves the grid's bookkeeping
    // and waits at position last until the count is cut.
    void ShiftColOut(int dataCol, int last);
    void ShiftRowOut(int dataRow, int last);
    void ClearColCellProps(int dataCol);
    void ClearRowCellProps(int dataRow);
    void ShiftColCellProps(int dataCol, int last);
    void ShiftRowCellProps(int dataRow, int last);
    void ShiftColLists(int dataCol);
    void ShiftRowLists(int dataRow);
    void InvalidateFromCol(int displayCol);
    void InvalidateFromRow(int displayRow);
    void ResizeCellPropIndex(int oldColCount, int oldRowCount);
    void SizeRowChangedBits();
    // The current data row changed by a row count change: its count event.
    virtual void RowCountChanged(int oldRows, int newRows);
    void TopLeftShifted() override;
    // Repaints the heading row or the row bar.
    void InvalidateHeading();
    void RedrawHeadingIfShown();
    void InvalidateRowBar();

    // Cells: what a changed cell property asks of the parts that keep values and
    // combos.
    // The stored values in the scope (0 or less: all) must fit their control type again.
    virtual void CheckStoredKinds(int dataCol, int dataRow);
    // A cell's button became a combo button: the grid needs its own combo.
    virtual void PrepareDefaultCombo();

    // Current cell and selections.
    virtual std::unique_ptr<TtsCurrentCell> CreateCurrentCell();

    // Columns and rows: the factories of the two lists, so that a descendant
    // can have its own kinds of columns and rows.
    virtual std::unique_ptr<TtsGridCols> CreateGridCols(int count);
    // A descendant's constructor puts its own list in place (the engine's
    // constructor could only call the engine's factory); the columns made so far move over.
    void ReplaceGridCols(std::unique_ptr<TtsGridCols> cols);
    virtual std::unique_ptr<TtsGridRows> CreateGridRows(int count);
    // The base's sizes changed: the column and row objects take them.
    void ColWidthsChangedNotify() override;
    void RowHeightsChangedNotify() override;

    // ---- Cell properties a descendant keeps by its own key ----------------------
    // The one-entry cell cache: true with the element (or none) when it holds (dataCol, key).
    bool CellCacheHolds(int dataCol, const plat::Variant& key, TtsCustomPropElement*& element) const;
    void CellCacheStore(int dataCol, const plat::Variant& key, TtsCustomPropElement* element);
    void CountCellLookup() { ++cellLookups_; }

private:
    void HeadingFontChanged();
    // The picture settings all change alike.
    void SetPictureOption(bool& field, bool on, void (TtsCurrentCell::*copy)(bool));
    void RepaintAndRefreshEditor();

    // Columns and rows.
    friend class TtsItemProps;
    friend class TtsCombo;
    friend class TtsComboGrid;
    friend class TtsCol;
    friend class TtsRow;
    // The last width (height) taken from the base, of a position other than 0.
    int SyncColWidths();
    int SyncRowHeights();
    void ColWidthChangedAt(int displayCol);
    void RowHeightChangedAt(int displayRow);
    void RecalcFixedAreaWidth();
    void RecalcFixedAreaHeight();
    // The row bar (heading) stays fixed, with the fixed data columns (rows) after it.
    void CheckRowBarFixed();
    void CheckHeadingFixed();
    void BeginUpdateWork();
    void EndUpdateWork();
    // A range of data columns (rows) after the current edit agreed.
    void DeleteColRange(int first, int last);
    void DeleteRowRange(int first, int last);
    // One column (row) of a deletion: it leaves, waits at parkAt, its values go, its event fires.
    void DeleteColAt(int dataCol, int parkAt);
    void DeleteRowAt(int dataRow, int parkAt);
    // Where the current cell goes after columns (rows) left of (above) it, or
    // itself, went.
    void GotoAfterColDelete(bool currentDeleted, int displayCol, int dataCol, int dataRow);
    void GotoAfterRowDelete(bool currentDeleted, int displayRow, int dataCol, int dataRow, bool wasInsertRow);
    // The end of a change the user sees: editor, selection, events, status.
    void FinishLayoutChange();
    void CountsChangedForColsRows(int oldColCount, int oldRowCount);
    std::unique_ptr<TtsGridCols> cols_;
    std::unique_ptr<TtsGridRows> rows_;
    std::unique_ptr<TtsVisibleItems> visibleCols_;
    std::unique_ptr<TtsVisibleItems> visibleRows_;
    TtsIntegerList selectedColList_;
    TtsIntegerList selectedRowList_;
    bool settingColWidth_ = false;
    bool settingRowHeight_ = false;

    std::vector<int> displayColMap_;  // display column -> data column
    std::vector<int> displayRowMap_;  // display row -> data row
    TtsIntegerSetList cellIndexByCol_;
    TtsIntegerSetList cellIndexByRow_;
    std::unique_ptr<TtsCellPropSet> cellProps_;
    TtsCoordList selectedCells_;
    TtsGridMaskLink maskLink_;
    TtsGridImageLink imageLink_{*this};
    std::unique_ptr<TtsGridDateTimeLink> dateTimeLink_;
    // The combo, its list's form and the drop-down's state, made on first use.
    mutable std::unique_ptr<TtsDropDownState> dropDown_;
    TtsDropDownState& DropState() const;
    // The open list's notices.
    void ComboRollUpNotify();
    void ShowDropDownWindow();
    // The drop-down forms take the grid's font.
    void DropDownFontChanged();
    TtsDateTimeDefComponent* dateTimeDef_ = nullptr;
    std::unique_ptr<plat::TFont> headingFont_;
    std::vector<bool> rowChanged_;  // one mark per data row
    bool currentRowPending_ = false;

    // Keyed by a Variant: a data row number here, a record key in a grid bound to data.
    struct CellCache {
        bool valid = false;
        int col = -1;
        plat::Variant key;
        TtsCustomPropElement* element = nullptr;
    } cellCache_;
    int cellLookups_ = 0;
    int updateCount_ = 0;
    bool painting_ = false;
    bool initializing_ = false;
    bool comboGrid_ = false;
    // The owner is giving its list the list style, which a list's own
    // published setters refuse at run time.
    bool listStyling_ = false;
    bool copiedFromDesign_ = false;
    TtsBaseGrid* parentGrid_ = nullptr;
    unsigned hotButtonTimer_ = 0;
    unsigned spinTimer_ = 0;
    bool spinFirstDelay_ = true;
    // The cell buttons: the shared objects by kind, made on first use, and the
    // one the last hit test or placement took; the hot and the pressed button.
    mutable std::unique_ptr<TtsCustomButton> comboButton_;
    mutable std::unique_ptr<TtsCustomButton> normalButton_;
    mutable std::unique_ptr<TtsCustomButton> vertSpinButton_;
    mutable std::unique_ptr<TtsCustomButton> horzSpinButton_;
    mutable std::unique_ptr<TtsCustomButton> dateTimeDropDownButton_;
    mutable std::unique_ptr<TtsCustomButton> dateTimePopupButton_;
    mutable TtsCustomButton* placedButton_ = nullptr;
    int hotCol_ = -1;
    int hotRow_ = -1;
    TtsSpinButton hotPart_ = spbNone;
    int pressedCol_ = -1;
    int pressedRow_ = -1;
    TtsSpinButton pressedPart_ = spbNone;
    int spinCount_ = 0;
    // The half the mouse went down on, and whether it went down on the button
    // itself: tracking takes the press up again only there.
    TtsSpinButton buttonDownPart_ = spbNone;
    bool buttonDownOnButton_ = false;
    int headingAlignment_ = 0;
    int enterCount_ = 0;
    int exitCount_ = 0;
    plat::TPoint lastHitPoint_;

    // Layout.
    int fixedColCount_ = 0;
    int fixedRowCount_ = 0;
    int fixedColsEff_ = 0;
    int fixedRowsEff_ = 0;
    int fixedAreaWidth_ = 0;
    int fixedAreaHeight_ = 0;
    int shiftedOutCols_ = 0;
    int shiftedOutRows_ = 0;
    int insertRowCount_ = 0;
    // The insert rows the last count notification saw.
    int prevInsertRowCount_ = 0;
    int editModeCompat_ = 1;
    int rememberedColWidth_ = 64;
    int rememberedRowHeight_ = 14;
    bool inAllWidths_ = false;
    bool inAllHeights_ = false;
    int layoutLock_ = 0;
    int redrawLock_ = 0;
    int internalLock_ = 0;
    int eventLock_ = 0;
    int streamLock_ = 0;
    bool dropDownSizePending_ = false;
    bool topLeftRefreshPending_ = false;
    bool topLeftChangedPending_ = false;
    bool topLeftChanged_ = false;
    int lastLeftCol_ = 1;
    int lastTopRow_ = 1;
    int topLeftDepth_ = 0;
    const TtsMemoryCanvas* memoryCanvas_ = nullptr;
    TtsGridMode gridMode_ = gmEdit;
    bool storeData_ = false;
    int horzLineWidth_ = 1;
    int vertLineWidth_ = 1;
    TtsGridStatus gridStatus_ = grNormal;
    TtsGridStatus reportedGridStatus_ = grNormal;
    TtsMouseStatus mouseStatus_ = msNormal;
    TtsMouseStatus reportedMouseStatus_ = msNormal;
    int notifiedDataCol_ = 1;
    int notifiedDataRow_ = 1;
    int cellLoadLock_ = 0;
    int prevCol_ = 1;
    int prevRow_ = 1;
    int storedDataCol_ = 1;
    int storedDataRow_ = 1;
    bool selectChanged_[3] = {false, false, false};
    // Selection model: the cell range and its anchor (all zero for none).
    TGridRect cellRange_{0, 0, 0, 0};
    TGridRect cellAnchor_{0, 0, 0, 0};
    // The shown and visible data rows (columns) of a range in either order,
    // fixed ones included, in the range's direction.
    std::vector<int> ShownItems(bool rows, int from, int to) const;
    // A deleted or hidden display row (column) moves the cell range's edges.
    void CellRangeEdgeGone(bool rows, int position, bool deleted);
    // The column (row) variant of the incremental selection repaint.
    void RedrawLineRange(bool rows, int firstCol, int firstRow, int lastCol, int lastRow);
    // Under the selection colour a repaint runs inside a layout lock and the
    // window is updated after it.
    void WithSelectionLock(const std::function<void()>& steps);
    // Rows from..to selected (deselected), those that change repainted first.
    void ChangeRowsSelected(int from, int to, bool select);
    // Rows from..to that cover the view selected over another kind of selection.
    void SelectWholeView(int from, int to, bool byUser);
    // Every row outside low..high deselected, repainted plain at once unless quietly.
    void DeselectRowsOutside(int low, int high, bool quietly);
    // After a selection setting changed: the editor, the list box's row, the reports.
    void AfterSelectSettingChange();

    bool alwaysDetectButton_ = false;
    bool alwaysShowEditor_ = true;
    bool alwaysShowFocus_ = false;
    TScrollStyle alwaysShowScrollBar_ = ssNone;
    bool autoScale_ = false;
    int buttonEdgeWidth_ = 2;
    TtsCellSelectMode cellSelectMode_ = cmRange;
    bool centerPicture_ = true;
    TtsCheckBoxStyle checkBoxStyle_ = stCheck;
    std::string checkBoxValues_;
    bool checkMouseFocus_ = true;
    bool colMoving_ = true;
    TtsColSelectMode colSelectMode_ = csMulti;
    int defaultButtonHeight_ = 9;
    int defaultButtonWidth_ = 11;
    TtsDrawOverlap drawOverlap_ = doDrawColOnTop;
    plat::TColor editColor_ = plat::clNone;
    plat::TColor editFontColor_ = plat::clNone;
    std::string exportDelimiter_ = ",";
    plat::TColor fixedLineColor_ = 0;
    bool flatButtons_ = true;
    TtsFocusBorder focusBorder_ = fbDot;
    plat::TColor focusBorderColor_ = plat::clNone;
    plat::TColor focusColor_ = plat::clNone;
    plat::TColor focusFontColor_ = plat::clNone;
    TtsGridLines gridLines_ = glBoth;
    bool heading3D_ = true;
    TtsHeadingButton headingButton_ = hbNone;
    plat::TColor headingColor_ = plat::clBtnFace;
    TtsHorzAlignment headingHorzAlignment_ = htaDefault;
    TtsVertAlignment headingVertAlignment_ = vtaDefault;
    bool headingParentFont_ = true;
    TtsWordWrap headingWordWrap_ = wwDefault;
    TtsHorzAlignment horzAlignment_ = htaDefault;
    TtsVertAlignment vertAlignment_ = vtaDefault;
    TtsInactiveButtonState inactiveButtonState_ = ibsBackGround;
    bool is3D_ = false;
    bool keepAspectRatio_ = false;
    plat::TColor lineColor_ = 0xC0C0C0;
    int printCols_ = 0;
    int printLinesPerPage_ = 40;
    TtsPrintMode printOrientation_ = pmLandscape;
    std::string printTitle_;
    bool printTotals_ = true;
    bool printWithGridFormats_ = true;
    bool provideGridMenu_ = false;
    TosCustomGridReport* gridReport_ = nullptr;
    plat::TPopupMenu* gridMenu_ = nullptr;  // owned as a component
    TtsGridMenuTexts gridMenuTexts_;
    bool loadingGrid_ = false;
    bool savingGrid_ = false;
    bool assigning_ = false;
    bool readOnlyButton_ = true;
    TtsResizeCols resizeCols_ = rcSingle;
    TtsResizeRows resizeRows_ = rrAll;
    bool resizeColsInGrid_ = false;
    bool resizeRowsInGrid_ = false;
    TtsVertAlignment rowBarAlignment_ = vtaDefault;
    bool rowBarIndicator_ = true;
    TtsRowChangedIndicator rowChangedIndicator_ = riOn;
    bool rowMoving_ = true;
    TtsRowSelectMode rowSelectMode_ = rsMulti;
    TScrollStyle gridScrollBars_ = ssBoth;
    TtsScrollSpeed scrollSpeed_ = spVariable;
    plat::TCursor selectedAreaCursor_ = plat::crDefault;
    bool selectFixed_ = true;
    plat::TColor selectionColor_ = plat::clHighlight;
    plat::TColor selectionFontColor_ = plat::clHighlightText;
    TtsSelectionType selectionType_ = sltDefault;
    bool shrinkPicture_ = true;
    bool skipReadOnly_ = true;
    int spinButtonHeight_ = 9;
    int spinButtonWidth_ = 11;
    int spinRepeatDelay_ = 80;
    int spinStartDelay_ = 500;
    bool stretchPicture_ = true;
    bool tabRowWrap_ = true;
    bool thumbTracking_ = false;
    plat::TColor transparentColor_ = plat::clNone;
    bool wantTabs_ = true;
    TtsWordWrap wordWrap_ = wwDefault;

    // Cells.
    // Sets one property of a checked cell through the cell set; true when it changed.
    bool SetCellProp(int dataCol, int dataRow, const plat::Variant& value, TtsPropId id, int kind, bool repaint);

    // Current cell and selections.
    std::unique_ptr<TtsCurrentCell> currentCell_;
    TtsSelection rowSelection_;
    TtsSelection colSelection_;

    // Cell geometry ----------------------------------------------------------
public:
    // Where display cells lie in the client area. A cell owns the grid line at
    // its right and at its bottom; rectangles exclude their right and bottom
    // edges, and the empty rectangle (all zero) means not on screen. Without a
    // window every answer is its not-on-screen value.
    // The left edge of a display column (top edge of a display row); -1 when
    // it is not on screen.
    int ColLeft(int displayCol) const;
    int RowTop(int displayRow) const;
    // The cell's full rectangle, its lines included, cut to the client area.
    plat::TRect CalcCellRect(int displayCol, int displayRow) const;
    // The cell without its lines; a cell cut by the client edge keeps its last pixel.
    plat::TRect CellBounds(int displayCol, int displayRow) const;
    plat::TRect CellRangeRect(int firstCol, int firstRow, int lastCol, int lastRow) const;
    bool CellOnScreen(int displayCol, int displayRow) const;
    // Whether the rectangle meets the clip rectangle of the grid's canvas.
    bool RectInClip(const plat::TRect& rect);
    // The display column (row) under a client coordinate; -1 outside.
    int XToCol(int x) const;
    int YToRow(int y) const;
    TGridCoord XYToCell(int x, int y) const;
    // Outside the cells: the last column (row) for a positive coordinate, 0 otherwise.
    TGridCoord XYToCellClamped(int x, int y) const;
    // The last display column (row) at least partly shown.
    int LastVisibleCol() const;
    int LastVisibleRow() const;
    // The same, were the scrollable area to begin with column (row) first.
    int LastVisibleColFrom(int first) const;
    int LastVisibleRowFrom(int first) const;
    // The columns (rows) from first on that would fit whole.
    int FullColCountFrom(int first) const;
    int FullRowCountFrom(int first) const;
    // The visible columns (rows) from the left column (top row) on that fit
    // whole: the size of a page forward.
    int FullColsFromLeft() const;
    int FullRowsFromTop() const;
    // The visible scrollable columns (rows) before the left column (top row)
    // that fit whole together: the size of a page back.
    int FullColsLeftOfLeft() const;
    int FullRowsAboveTop() const;
    // The y just below the last shown row.
    int DataBottom() const;
    int FirstVisibleScrollCol() const;
    int FirstVisibleScrollRow() const;
    // A left column (top row) that can be used for the one wished, looking
    // the way the view moves first; false when no scrollable one is visible.
    bool ValidLeftCol(int wished, int& leftCol) const;
    bool ValidTopRow(int wished, int& topRow) const;
    // Whether the row's row-bar cell can be on screen.
    bool RowBarCellShown(int displayRow) const;
    static int HorzScrollBarHeight();
    static int VertScrollBarWidth();
    // The form was scaled by num / den: with AutoScale the heading, the row
    // bar, the drop-down lists' row height, columns, rows and cells follow.
    virtual void ApplyScaling(int num, int den);
    // The row height the grid gives its drop-down lists.
    int DropDownRowHeight() const { return dropDownRowHeight_; }

private:
    // The columns' or the rows' side of the layout, for the walks both share.
    struct GeometryAxis GeometryAxisOf(bool rows) const;
    int dropDownRowHeight_ = 14;

    // Cell values and the store --------------------------------------------
public:
    // A cell's value by data column and row: the pending edit value of the
    // current cell, else what the store holds, as the cell-loaded handler leaves
    // it. Unassigned outside the data cells and for a cell that shows nothing.
    plat::Variant Cell(int dataCol, int dataRow) { return GetCell(dataCol, dataRow); }
    virtual plat::Variant GetCell(int dataCol, int dataRow);
    // Ignored outside the data cells. Without a store the value is only drawn.
    virtual void SetCell(int dataCol, int dataRow, const plat::Variant& value);
    // While True the grid keeps its cells in its own store; False drops the
    // store with every value in it and the image list names.
    virtual void SetStoreData(bool on);
    Tts2DStorage* Storage() const { return store_.get(); }
    // The names of the image lists that stored picture references were made with.
    plat::TStringList& ImageListIds() { return imageListIds_; }
    void ClearStoredData();
    // The store grows rows by rows and cells by cols (at most 256 when rows
    // is above 256).
    void SetStorageSize(int cols, int rows);
    // The store closes the gap of deleted columns (rows).
    void StorageDeleteCols(int first, int last);
    void StorageDeleteRows(int first, int last);
    // The value the store holds for a cell shown as controlType; a picture
    // reference comes back as the name of its picture.
    void GetStoredValue(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType);
    void SetStoredValue(int dataCol, int dataRow, const plat::Variant& value, TtsControlType controlType);
    static int StoreKindOf(TtsControlType controlType, const plat::Variant& value);
    static bool KindFitsControlType(TtsControlType controlType, int kind);
    // The picture name a stored reference stands for now; a renamed picture
    // is stored again under its new name.
    std::string ResolveImageRef(int dataCol, int dataRow, const std::string& stored, TtsControlType controlType);
    // The position of the list's name in ImageListIds, appended when missing.
    int RegisterImageList(TtsImageListComponent* list);
    // True for a value the control type can show; else the grid's error.
    bool CheckCellValueType(TtsControlType controlType, const plat::Variant& value) const;
    // A text cell shows any value but Empty and Null as text.
    static plat::Variant ValueAsText(TtsControlType controlType, const plat::Variant& value);
    // Runs after the stored value was read: the owner may supply or change it.
    virtual void CellLoaded(int dataCol, int dataRow, plat::Variant& value, TtsControlType controlType) = 0;
    // While a Cell read asks for a value.
    bool InValueRequest() const { return valueRequest_.active; }
    // Whether the current row may be changed in a data column; markCellPending
    // tells a grid bound to data that the cell's edit begins with it.
    virtual bool CanModifyRow(int /*dataCol*/, bool /*markCellPending*/) { return true; }
    // The cell's property record, made when missing.
    virtual TtsCustomPropElement* AddCellElement(int dataCol, const plat::Variant& dataRow);
    // A cell's MaskName changed: the editor of that cell takes the mask again.
    virtual void CellMaskChanged(int dataCol, const plat::Variant& dataRow);
    void CreateCellCombo(int dataCol, int dataRow);

    // The cell store as the binary property "Data"; reading switches StoreData on.
    void WriteData(plat::TStream& stream) const;
    void ReadData(plat::TStream& stream);

    // Steps a number or picture cell up (increment) or down.
    virtual void SpinCell(int dataCol, int dataRow, bool increment);
    virtual void SpinIncrementEvent(int dataCol, int dataRow, bool& accept, int& selLength, int& selStart,
                                    plat::Variant& value, bool increment);
    // The next or previous picture name of the image list; Unassigned without one.
    void NextPictureValue(int dataCol, int dataRow, plat::Variant& value, bool increment);
    // The current text with the number at the caret stepped by the cell's spin increment.
    void SpinNumberValue(int dataCol, int dataRow, plat::Variant& value, int& selLength, int& selStart,
                         bool increment);
    // Makes a spun text one the cell's mask accepts; Unassigned when none is.
    void FitSpinToMask(int dataCol, int dataRow, int& selLength, int& selStart, plat::Variant& value);

    // The current text cell's selection to and from the clipboard; false when
    // it may not run.
    bool CopyToClipboard();
    bool CutToClipboard();
    bool PasteFromClipboard();
    // Whether pasting text keeps the current column's MaxLength.
    bool PasteFitsMaxLength(const std::string& text);

    // The editor may be shown at all: not designing, an editing mode, nothing
    // selected, data cells there.
    virtual bool CanShowEditor() const;

protected:
    // The form stream: older lists and settings read only, the image list
    // names, the three property collections and, while the lock is free, the data.
    void DeclareStreamProperties(plat::TFiler& filer) override;
    void AfterStreamLoad() override;
    virtual void ReadEditMode(plat::TReader& reader);

public:
    // A form stream the grid refuses leaves it as it was: the first property
    // read from one keeps a copy of the grid (a saved layout has its own trial
    // copy), a refusal puts the copy back, and a stream read whole drops it.
    void KeepFormStreamCopy();
    void RestoreFormStreamCopy();
    // While the copy is put back: what a refused stream never reached stays.
    bool RestoringFormStream() const { return restoringFormStream_; }
    // While the grid takes over another grid's settings: what the copy resizes
    // was not resized by the program or the user.
    bool AssigningGrid() const { return assigning_; }
    // Runs one reading step of a form stream; a step that fails restores the grid first.
    template <typename Step>
    void ReadFormStreamStep(Step&& step)
    {
        KeepFormStreamCopy();
        try {
            step();
        } catch (...) {
            RestoreFormStreamCopy();
            throw;
        }
    }

protected:
    virtual void ReadHeadingAlignment(plat::TReader& reader);
    virtual void ReadColProperties(plat::TReader& reader);
    virtual void ReadRowProperties(plat::TReader& reader);
    virtual void ReadCellProperties(plat::TReader& reader);
    // The steps of a copy.
    virtual void AssignProperties(const TtsBaseGrid& source, const std::string& excluded);
    virtual void AssignColProps(const TtsBaseGrid& source);
    virtual void AssignRowProps(const TtsBaseGrid& source);
    virtual void AssignRowBits(const TtsBaseGrid& source);
    virtual void AssignCellProps(const TtsBaseGrid& source);
    virtual void AssignData(const TtsBaseGrid& source);
    virtual void AssignSelection(const TtsBaseGrid& source, TtsPropKinds kinds);
    virtual void AssignColSelection(const TtsBaseGrid& source);
    virtual void AssignRowSelection(const TtsBaseGrid& source);
    virtual void AssignSelectedRect(const TtsBaseGrid& source);
    virtual void UpdateSelectionKind();
    [[noreturn]] static void RaiseNoGridReport();
    // The current cell's value as its editor holds it, loaded when it has none.
    plat::Variant CurrentCellValue();
    // Forgets the last row loaded, so that the next load reports its row.
    void ForgetLoadedRow() { lastLoadedRow_ = -1; }
    int lastLoadedRow_ = -1;

    // What values ask of the editor, its placement and the painting.
    virtual bool IsEditing() const;
    // The current cell's value changed and the change is not ended yet.
    virtual bool CellEditPending() const { return cellEditPending_; }
    virtual bool StartEditing(int selectMode, bool updateNow);
    virtual bool StartEditingByKey(bool updateNow);
    // Puts a value into the editor; until there is one the current cell keeps it.
    virtual void LoadEditorValue(TtsControlType controlType, const plat::Variant& value, bool asEditValue,
                                 bool byUser);
    virtual bool EditorEditable() const;
    virtual void EditorCopyToClipboard();
    virtual void EditorCutToClipboard();
    virtual void EditorPasteText(const std::string& text);
    // Draws a value into a cell at once, without keeping it.
    void DrawValueNow(int displayCol, int displayRow, const plat::Variant& value);

private:
    struct ValueRequest {
        bool active = false;
        int col = 0;
        int row = 0;
        plat::Variant value;
    } valueRequest_;
    std::unique_ptr<Tts2DStorage> store_;
    plat::TStringList imageListIds_;
    // The cell items read from a form stream, kept until it is read whole.
    std::unique_ptr<TtsCellCollection> loadedCells_;
    // Reads a layout into this grid with the loading flag up.
    void ReadLayout(plat::TStream& stream, bool byDataCol);
    friend class TtsGridStreamComponent;

    // Export ----------------------------------------------------------------
public:
    // The settings of the XML data packet, owned by the grid; assigning an
    // object copies its settings.
    TosXMLExport& XMLExport() { return xmlExport_; }
    const TosXMLExport& XMLExport() const { return xmlExport_; }
    void SetXMLExport(const TosXMLExport* value) { xmlExport_.Assign(value); }
    // What follows every exported value: ExportDelimiter with "#9", "#10" and
    // "#13" standing for a tab, a line feed and a carriage return.
    std::string ExportDelimiterText() const;

private:
    TosXMLExport xmlExport_;

    // Property collections ---------------------------------------------------
public:
    // The collections of column, row and cell properties a stream carries. Filled
    // for writing: the columns that are not default, in display order; the rows
    // in display order that are moved or have a row object that is not default;
    // the cells whose record is not default. Empty for reading, the columns then
    // bound as LoadByDataCol says.
    virtual std::unique_ptr<TtsColCollection> GetColCollection(bool nonDefaultOnly);
    virtual std::unique_ptr<TtsPropCollection> GetRowCollection(bool nonDefaultOnly);
    virtual std::unique_ptr<TtsCellCollection> GetCellCollection(bool nonDefaultOnly);
    // A new grid of this grid's class with owner, made for use; the plain grid
    // here, a grid whose columns are of another kind gives its own.
    virtual std::unique_ptr<TtsBaseGrid> CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const;
    // While columns are read: True binds stored columns by data column, False by field name.
    bool LoadByDataCol() const { return loadByDataCol_; }
    void SetLoadByDataCol(bool value) { loadByDataCol_ = value; }
    // The properties a column matched by field name puts back to their defaults before it reads the stored ones.
    const TtsPropIdSet& LoadPropSet() const { return loadPropSet_; }
    void SetLoadPropSet(const TtsPropIdSet& props) { loadPropSet_ = props; }
    // Stored data column - 1 to the data column it was matched to by field name, 0 for none.
    TtsIntegerList& LoadColMap() { return loadColMap_; }
    // Whether a data column (row) stands elsewhere than at its own number.
    bool AnyColMoved() const;
    bool AnyRowMoved() const;
    // While a filled column collection of a grid whose columns moved lives,
    // every column writes its display position: a moved column that lands on
    // its own number reads back only when the unmoved ones say where they stand.
    bool StoresEveryDisplayCol() const { return everyDisplayColWriters_ > 0; }
    void ChangeEveryDisplayColWriters(int by) { everyDisplayColWriters_ += by; }

private:
    // The grid as it was before the form stream being read; its bounds,
    // visibility and tab order, which a copy of a grid does not take, beside.
    std::unique_ptr<TtsBaseGrid> formStreamCopy_;
    plat::TRect formStreamBounds_{};
    bool formStreamVisible_ = true;
    int formStreamTabOrder_ = -1;
    bool restoringFormStream_ = false;
    int everyDisplayColWriters_ = 0;
    bool loadByDataCol_ = true;
    TtsPropIdSet loadPropSet_;
    TtsIntegerList loadColMap_;

    // Painting ---------------------------------------------------------------
public:
    // The off-screen canvas every grid paints through.
    static TtsMemoryCanvas& GridMemoryCanvas();
    // The window's paint: the first one straight on the window, every later one
    // through the off-screen canvas.
    virtual void PaintGridWindow();
    // The walk over the fixed and the visible rows and columns of the canvas's clip.
    virtual void PaintRow(int displayRow, int y, const plat::TRect& area, int colPos, int& paintedWidth);
    virtual void PaintRows(const plat::TRect& area, int colPos, int rowPos, int& paintedWidth, int& paintedHeight);
    // What lies right of x (down to y) and below y takes the grid's Color.
    virtual void PaintBackground(int x, int y);
    virtual void PaintGrid();
    // The draw-info hook: a descendant may change the six fields of a data cell.
    virtual void GetDrawInfo(int /*dataCol*/, int /*dataRow*/, TtsDrawInfo& /*drawInfo*/) {}
    // The custom-paint hook: true when it painted the cell's content itself.
    virtual bool PaintCellCustom(const TtsCellDrawRecord& record, const plat::TRect& rect, bool selected) = 0;
    virtual bool HasDrawInfoHandler() const = 0;
    void PaintCell(int displayCol, int displayRow, plat::TRect rect, bool selected);
    // The cell's position, geometry and, with attributes, what it is drawn with.
    void GetCellDrawInfo(int displayCol, int displayRow, bool withAttributes, TtsCellDrawRecord& record);
    void FillDrawRecord(TtsCellDrawRecord& record, bool editorInCell);
    void AdjustDrawRects(TtsCellDrawRecord& record);
    void ApplyDrawInfo(TtsCellDrawRecord& record);
    // Points the record at the private font, a copy of the one it had.
    void EnsureOwnFont(TtsCellDrawRecord& record);
    // A cell drawn with the empty value of its control type.
    void PaintCellValue(TtsCellDrawRecord& record, bool selected);
    static plat::Variant EmptyValueOf(TtsControlType controlType);
    // Draws a cell from its value, or from text when one is given.
    void PaintCellContent(TtsCellDrawRecord& record, bool selected, const plat::Variant& value,
                          const std::string* text);
    void SelectCanvasTarget();
    void PrepareMemoryCanvas(plat::HDC dc);
    void ReleaseMemoryCanvas();
    // Paints one area at once outside the window's paint cycle, double-buffered;
    // false while the grid paints.
    bool BeginBufferedPaint(const plat::TRect& rect);
    void EndBufferedPaint(const plat::TRect& rect);
    // The current, selected and fixed state of a display cell.
    TtsPaintCellState CellDrawState(int displayCol, int displayRow);
    // The display cell whose content was drawn last; (-1, -1) when none.
    TGridCoord LastContentPainted() const { return lastContentPainted_; }
    bool PaintedOnce() const { return paintedOnce_; }

    // Cell content.
    void PaintTextCell(const std::string& text, TtsCellDrawRecord& record, bool selected);
    void PaintCellText(const std::string& text, TtsCellDrawRecord& record, bool selected);
    void PaintCheckBoxCell(const plat::Variant& value, TtsCellDrawRecord& record, bool selected);
    static plat::TRect PlaceCheckGlyph(bool is3D, const plat::TRect& content, const plat::TRect& source, int margin);
    void CopyGlyph(const plat::TRect& target, plat::TBitmap& bitmap, plat::TRect source, plat::TCopyMode mode);
    void PaintPicture(plat::TBitmap* bitmap, TtsImageItem* entry, TtsCellDrawRecord& record, bool selected);
    void PaintPictureCell(plat::TBitmap* bitmap, TtsImageItem* entry, TtsCellDrawRecord& record, bool selected);
    plat::TColor PictureTransparentColor(plat::TBitmap* bitmap, TtsImageItem* entry);
    TtsImageItem* ImageOf(const plat::Variant& value) const;
    void PaintEmptyCell(TtsCellDrawRecord& record, bool selected);
    void PaintCellEdge(TtsControlType controlType, TtsCellDrawRecord& record, bool selected);
    void FillCellArea(const TtsCellDrawRecord& record, plat::TRect rect, bool selected);
    // Every second pixel of rect in color, the picture on the others.
    void PatternFill(const plat::TRect& rect, plat::TColor color);
    void CheckPatternBitmap(plat::TColor color);
    void UpdateFocusBitmap(bool create);
    bool HasPatternBitmap() const { return patternBitmap_ != nullptr; }

    // The focus frame.
    bool FocusVisible() const;
    bool ShowFocusRect() const;
    bool FocusAllowedOnCell(int displayCol, int displayRow);
    bool FocusCellVisible(int displayCol, int displayRow, bool onlyWhenFocused);
    bool NeedFocusPaint(int displayCol, int displayRow, bool onlyWhenFocused);
    void PaintFocus(plat::TCanvas& canvas, int displayCol, int displayRow);
    void PaintFocusIfNeeded(int displayCol, int displayRow);
    // Whether the last focus frame reached the fixed rows' bottom line (the
    // fixed columns' right line).
    bool FocusReachesFixedRows() const { return focusReachRows_; }
    bool FocusReachesFixedCols() const { return focusReachCols_; }

    // Headings, the row bar and the grid lines.
    virtual void DrawRowBarCell(int displayRow);
    virtual void DrawRowBarImage(int displayRow, plat::TBitmap& glyph, bool repaintFirst, unsigned rop);
    virtual bool RowIndicatorAllowed() const { return true; }
    virtual bool DesignRowIndicator() const { return false; }
    virtual plat::TBitmap* GetSortGlyph(TtsSortPicture picture) const;
    virtual void PaintHeadingCell(plat::TCanvas& canvas, int displayCol, const TtsCellDrawRecord& record);
    void DrawGridLines(const plat::TRect& area, int colPos, int rowPos);
    void DrawHorzLines(plat::TRect area, int colPos, int rowPos);
    void DrawVertLines(plat::TRect area, int colPos, int rowPos);
    void DrawHorzLineSegments(int displayRow, int y, const plat::TRect& area, bool fixedLine, int colPos);
    void DrawVertLineSegments(int displayCol, int x, const plat::TRect& area, bool fixedLine, int rowPos);
    // displayCol -1: the row bar.
    void PaintHeadingBackground(plat::TRect rect, int displayCol);
    void PaintFixedArea(plat::TRect rect);
    void PaintEmptyArea(plat::TRect rect);
    void PaintGridLine(const plat::TRect& rect, plat::TColor color);
    void PaintHeadingText(int displayCol, const plat::TRect& rect);
    // What a heading shows over its text: the 3-D edge and the sort button.
    void PaintHeadingDecorations(plat::TCanvas& canvas, const TtsCellDrawRecord& record);
    void RaisedSortFrame(plat::TCanvas& canvas, const TtsCellDrawRecord& record);
    void PressedSortFrame(plat::TCanvas& canvas, const TtsCellDrawRecord& record);
    // The draw bitmap with the glyph in its top-left corner.
    plat::TBitmap& EnsureDrawBitmapSize(plat::TBitmap& glyph);
    bool RowChangedShown(int dataRow) const;
    void DrawRowIndicator(int displayRow);
    void DrawRowIndicatorSelected(int displayRow);
    void DrawInsertRowIndicator();
    void RedrawRowBarCell(int displayRow);
    // Inverts a rectangle of the canvas now, or invalidates it when the grid cannot paint.
    void InvertIfPaintable(const plat::TRect& rect);

protected:
    // What painting asks of the in-cell editor and the cell buttons.
    // Draws the editor's look into its cell.
    virtual void PaintEditorInCell(const TtsCellDrawRecord& record, bool selected);
    // Whether the in-cell control that edits a control type is visible.
    virtual bool EditControlVisible(TtsControlType controlType) const;
    // The width a cell button takes at the content's right; 0 without a button object.
    int CellButtonOuterWidth(TtsButtonType type, int dataCol) const;

    // ---- Cell button painting ---------------------------------------------------
    // The button area painted as cell background, and the cell's button in its
    // tracked state, after the cell's content.
    void PaintCellBackground(const TtsCellDrawRecord& record, bool selected);
    void PaintButtonPart(const TtsCellDrawRecord& record, bool selected);
    // The face and glyph of a combo, normal or date-time button.
    void PaintCellButton(plat::TColor color, int state, const TtsCellDrawRecord& record, bool selected);
    void PaintButtonGlyph(const TtsCellDrawRecord& record, plat::TColor color, int state);
    void PaintSpinButton(TtsButtonType type, int halves, TtsSpinButton pressedPart, plat::TColor color,
                         const TtsCellDrawRecord& record, bool selected);
    // A face with its separator lines in color at its left and (when asked) top.
    void RaisedButtonFace(plat::TRect rect, plat::TColor color, int outerWidth, int outerHeight, bool topLine,
                          bool leftLine);
    void PressedButtonFace(plat::TRect rect, plat::TColor color, int outerWidth, int outerHeight, bool topLine,
                           bool leftLine);
    void SpinGlyph(TtsButtonType type, TtsSpinButton half, const plat::TRect& rect, int width, int height,
                   plat::TBitmap& glyph, bool pressed);
    // The halves of a spin button and their sizes (height for a vertical
    // button, width for a horizontal one).
    void SpinHalves(TtsButtonType type, const plat::TRect& button, plat::TRect& increment, plat::TRect& decrement,
                    int& incrementSize, int& decrementSize) const;
    void VertSpinHalves(TtsButtonType type, const plat::TRect& button, plat::TRect& increment,
                        plat::TRect& decrement, int& incrementSize, int& decrementSize) const;
    void HorzSpinHalves(TtsButtonType type, const plat::TRect& button, plat::TRect& increment,
                        plat::TRect& decrement, int& incrementSize, int& decrementSize) const;
    plat::TColor ButtonFace(plat::TColor color, const TtsCellDrawRecord& record, bool selected);
    // The halves of a cell's spin button; false for a cell without one.
    bool CellSpinHalves(int displayCol, int displayRow, TtsButtonType& type, plat::TRect& increment,
                        plat::TRect& decrement);
    // A normal-state button shows raised.
    bool ButtonRaised(int displayCol, int displayRow);
    bool IsCurrentEditCell(int displayCol, int displayRow) const;
    bool ActiveButtonCell(int displayCol, int displayRow, bool onlyEdited);
    // The current cell's focus frame reaches into this cell.
    bool FocusTouchesCell(int displayCol, int displayRow) const;
    // A record built without attributes completed as the cell's own paint
    // completes it: attributes, the draw-info hook once, the edit colours.
    void CompleteDrawRecord(TtsCellDrawRecord& record, bool selected);
    // The in-cell editor shows in the cell as it is drawn.
    bool EditorDrawnInCell(const TtsCellDrawRecord& record, bool selected);
    // The completed record one cell's button is repainted from; false when the
    // cell has no area on the window.
    bool ButtonDrawRecord(int displayCol, int displayRow, bool selected, TtsCellDrawRecord& record);
    // ---- End of cell button painting --------------------------------------------
    // The heading press the mouse tracks: the data column (-1 for none), whether
    // on its sort button, and whether the press shows now.
    int headingPressCol_ = -1;
    bool headingPressOnButton_ = false;
    bool headingPressedNow_ = false;

private:
    bool HeadingShowsBodyPress(int dataCol) const;
    void DrawAxisLines(bool vertical, plat::TRect area, int colPos, int rowPos);
    void DrawLineSegments(bool vertical, int item, int at, const plat::TRect& area, bool fixedLine, int firstPos);
    void DrawRowIndicatorWith(int displayRow, unsigned rop);
    void HeadingDrawRects(TtsCellDrawRecord& record);
    // Draws a cell from its loaded value.
    void PaintCellFromValue(TtsCellDrawRecord& record, bool selected);
    // The brush and font colour of a cell by its selection and focus.
    void SelectionColors(const TtsCellDrawRecord& record, bool selected, plat::TColor& brush, plat::TColor& font);
    // The row-bar glyph's vertical offset in a row of height rowHeight.
    int RowBarGlyphOffset(int rowHeight, int glyphHeight);
    bool paintedOnce_ = false;
    bool memoryCanvasHeld_ = false;
    bool canvasNeedsInit_ = true;
    plat::HDC paintWindowDC_ = nullptr;
    std::unique_ptr<plat::TFont> privateFont_;
    TGridCoord lastContentPainted_{-1, -1};
    std::unique_ptr<plat::TBitmap> patternBitmap_;
    plat::TColor patternColor_ = plat::clNone;
    std::unique_ptr<plat::TBitmap> drawBitmap_;
    bool focusReachRows_ = false;
    bool focusReachCols_ = false;
    // Scrolling.
    bool DoMouseWheelDown(plat::TShiftState shift, plat::TPoint mousePos) override;
    bool DoMouseWheelUp(plat::TShiftState shift, plat::TPoint mousePos) override;
    bool GridWheel(bool down, plat::TShiftState shift, plat::TPoint mousePos);
    void GridScrollMessage(plat::TMessage& message, bool vertical);
    void AfterPaintScrollWork();
    void SetBar(int bar, bool show, bool forced, bool& shown);
    // Axis helpers shared by the horizontal and the vertical twins.
    void ScrollRangeOf(bool rows, int& count, int& range, int& first, int& last, bool& scaled) const;
    int ScrollPageOf(bool rows) const;
    int MaxIndexOf(bool rows) const;
    int ScrollTargetOf(bool rows, int code, int position) const;
    bool ScrollBarNeededOf(bool rows, int clientExtent) const;
    void ScrollNormalMode(int dx, int dy, const TGridDrawInfo& info);
    void ScrollCellMode(int dx, int dy, const TGridDrawInfo& info);
    void ScrollRowsUp(int dy);
    void ScrollRowsDown(int dy);
    void ScrollColsLeft(int dx);
    void ScrollColsRight(int dx);
    void ScrollColsPartial(int dx);
    void ScrollRowsPartial(int dy);
    void ScrollRowsRowMode(int dy);
    // Whether so much of the scrollable area stays that moving pixels pays;
    // when not, the scrollable area is invalidated.
    bool ScrollWorthMoving(int amount, bool rows);
    struct ScrollRangeInfo {
        int count = 0;
        int range = 0;
        int first = 0;
        int last = 0;
        bool scaled = false;
    };
    // The range of the vertical or horizontal bar, through the virtual operations.
    ScrollRangeInfo ScrollRangeFor(bool rows) const;
    // Validates a band, paints what else is invalid now, then invalidates the
    // band for the next paint (painting it now too when asked).
    void DeferBand(const plat::TRect& band, bool paintAfter);
    bool horzBarShown_ = false;
    bool vertBarShown_ = false;
    bool scrollBarsPending_ = false;
    bool scrollBarsAgain_ = false;
    bool scrollPosPending_ = false;
    bool updatingScrollBars_ = false;
    int scrollMode_ = 0;
    plat::TRect savedCellRect_;
    plat::TRect savedRowRect_;
    // The cell an immediate repaint draws now and whether it draws it selected.
    TGridCoord immediateCell_{-1, -1};
    // Nothing selected: an empty range.
    TGridRect selectionRect_{0, 0, -1, -1};
    // Draws a range now, nothing when it is empty.
    void PaintRangeIfAny(int firstCol, int firstRow, int lastCol, int lastRow, bool selected);
    bool immediateSelected_ = false;
    // The device context an immediate repaint draws on.
    plat::HDC ImmediateDC(plat::HDC given) const;
    TGridRect ShownRowRange(int displayRow, bool withScrollable) const;

    // In-cell editor -----------------------------------------------------------
    // One in-cell control at a time stands over the current cell: the adapter of
    // the current cell's control type. It is placed and configured invisible,
    // the current cell is painted with its look, and the paint that follows
    // shows it and gives it the focus.
public:
    TtsCustomGridControl* ActiveControl() const { return activeControl_; }
    TtsEditGridControl& EditAdapter() const { return *editAdapter_; }
    TtsCheckGridControl& CheckAdapter() const { return *checkAdapter_; }
    // The adapter that edits a control type: text, check box, picture, else none.
    // The picture and none adapters are made the first time a cell asks for them.
    TtsCustomGridControl* GetEditControl(TtsControlType controlType) const;
    // The current cell is fixed or inside the scrolled view, both ways.
    bool CurrentCellInView() const;
    // No column selection, an editing mode, a current cell neither read-only nor selected.
    bool EditorAllowed();
    bool EditorShowable();
    bool EditorHasFocus() const;
    bool Editing() const { return editing_; }
    bool EditorPending() const { return editorPending_; }
    bool ShowAfterPaint() const { return showAfterPaint_; }
    // 0 selects the whole text at the next load, 1 keeps the load's
    // selection, 2 leaves none; every load sets 1.
    int EditorSelectMode() const { return editorSelectMode_; }
    void SetEditorSelectMode(int mode) { editorSelectMode_ = mode; }
    // What a row move selects: none in a read-only column without a focus frame.
    int RowMoveSelectMode();
    // Held while the grid handles a key that came from the control.
    void ChangeEditorLock(bool release);
    bool EditorUnlocked() const { return editorLock_ == 0; }
    void UpdateEditorMaxLength(int displayCol, int maxLength);
    void HideEditorControl(bool repaint);
    // Hides a shown editor (any editor with force); answers whether it was shown.
    bool HideEditorIfShown(bool force);
    void ActivateEditor();
    void SelectEditorControl(TtsControlType controlType);
    // Places and configures control on the current cell from its attributes.
    virtual void UpdateEditorControl(TtsCustomGridControl& control);
    // The drawn attributes of the current cell reach the active control.
    void ApplyEditorAttributes(const TtsCellDrawRecord& record);
    void SetEditing(bool value, bool refresh, int selectMode);
    // The grid's press at client (x, y) that showed the editor goes on to it,
    // so the caret lands where the user pressed; a press that was a double
    // click goes without the button, and starts no double click of the control.
    void PassMouseDownToEditor(int x, int y, bool doubleClick);
    // A press at client (x, y) that made a cell current and placed its editor,
    // which shows only once the cell paints: the cell's value is loaded into
    // the editor now and its caret goes where the user pressed.
    void PlaceEditorCaretAt(int x, int y);
    // Leaves the editing state (not with AlwaysShowEditor); false when the edit may not end.
    bool StopEditing();
    // Loads a value into the active control of the current cell.
    void SetEditorValue(const plat::Variant& value, bool asEditValue, bool byUser);
    // Loads a value for one control type; loaded is what went in.
    void LoadEditorValueOut(TtsControlType controlType, const plat::Variant& value, bool asEditValue, bool byUser,
                            plat::Variant& loaded);
    // The value a check box is given: integers, Null and texts as they are, any other value grayed.
    static void NormalizeCheckValue(const plat::Variant& value, plat::Variant& normalized);
    // The editor changed the current cell's value (edited) or only reloaded it:
    // the one handler of the controls' OnEdited (the row bar's edited mark, the
    // insert row and the stored value follow it). Nothing before the first paint.
    virtual void NoteCellModified(bool edited, bool byUser, bool fromKeyboard);
    // Forgets a freed date-time definition wherever the grid, a column, a row or a cell names it.
    void RemoveDateTimeDef(TtsDateTimeDefComponent* component);
    // The same for rows and cells a descendant keeps elsewhere (by record).
    virtual void ClearRowDateTimeDefs(TtsDateTimeDefComponent* /*component*/) {}
    virtual void ClearCellDateTimeDefs(TtsDateTimeDefComponent* /*component*/) {}

    // Where row moves stand: the anchor of a row range, the current row position.
    virtual void SetAnchorRow(int row) { anchorRow_ = row; }
    int AnchorRow() const { return anchorRow_; }
    virtual void RememberRow(int /*row*/) {}
    virtual int GetCurrentRowPosition() const { return Row(); }
    virtual void SyncRowPosition(int /*row*/) {}

    // The handlers the in-cell controls' events are bound to.
    virtual void EditorProcessKey(plat::TObject* sender, std::uint16_t& key, plat::TShiftState shift);
    virtual void EditorKeyChar(plat::TObject* sender, std::string& typed);
    virtual void EditorChanged(plat::TObject* sender, bool valueChanged);
    virtual void EditorStartEdit(plat::TObject* sender, bool& cancel);
    virtual void EditorReadOnlyQuery(plat::TObject* sender, bool editable, bool& readOnly);
    virtual void EditorExit(plat::TObject* sender, bool byUser, bool& handled);
    virtual void EditorKeyDown(plat::TObject* sender, std::uint16_t& key, plat::TShiftState shift);
    virtual void EditorKeyUp(plat::TObject* sender, std::uint16_t& key, plat::TShiftState shift);
    virtual void EditorKeyPress(plat::TObject* sender, std::string& typed);
    // The current cell's value goes into the control before a key edits it,
    // when the control still shows a cell that is no longer current.
    void LoadEditorBeforeKey();
    virtual void EditorClick(plat::TObject* sender);
    virtual void EditorDblClick(plat::TObject* sender);
    virtual void EditorMouseDown(plat::TObject* sender, plat::TMouseButton button, plat::TShiftState shift, int x,
                                 int y);
    virtual void EditorMouseUp(plat::TObject* sender, plat::TMouseButton button, plat::TShiftState shift, int x,
                               int y);
    virtual void EditorMouseMove(plat::TObject* sender, plat::TShiftState shift, int x, int y);
    virtual void EditorDragDrop(plat::TObject* sender, plat::TObject* source, int x, int y);
    virtual void EditorDragOver(plat::TObject* sender, plat::TObject* source, int x, int y, plat::TDragState state,
                                bool& accept);
    virtual void EditorEndDrag(plat::TObject* sender, plat::TObject* target, int x, int y);
    virtual void EditorStartDrag(plat::TObject* sender, plat::TObject*& dragObject);
    virtual void EditorKillFocus(plat::TObject* sender);
    virtual void EditorWantsEscape(plat::TObject* sender, std::uint16_t key, bool& wants);
    virtual void EditorInvalidKeys(plat::TObject* sender, const std::string& keys, bool& accept);
    virtual void EditorTextResized(plat::TObject* sender, bool byUser);
    // A point of the grid's client area lies on the current cell's drop-down
    // list button (the whole cell of a list that takes no typing) while the
    // editor there is not editable.
    bool EditorOverListButton(int x, int y);

    // Cell text measuring ------------------------------------------------------
    // The lines and the height in pixels (plus one) a text cell's value takes
    // in its column, drawn as the cell draws it; 0 and 0 for other cells. The
    // column and row are checked.
    virtual void GetCellTextExtent(int dataCol, const plat::Variant& dataRow, int& lineCount, int& height);
    int CellTextPixelHeight(int dataCol, int dataRow);
    int CellTextLineCount(int dataCol, int dataRow);
    // The width in pixels of the cell's text on one line, a line break counting
    // as a blank unless the cell wraps (the name is the interface's own).
    virtual int GetCellTextLines(int dataCol, int dataRow);

    // ---- Cell properties a descendant keeps by its own key ----------------------
    // The data row is a Variant so that a grid bound to data can take a record key.
    // A cell without a font of its own gets a copy of the grid's; the column and
    // row are checked.
    virtual void AssignCellFont(int dataCol, const plat::Variant& dataRow);
    // The lines of text wrapped to width (one line without word wrap) in font, and
    // their height plus one; the canvas keeps its font.
    void MeasureText(int dataCol, int width, const std::string& text, const plat::TFont* font,
                     TtsHorzAlignment alignment, TtsWordWrap wordWrap, TtsButtonType buttonType, int& lineCount,
                     int& height);
    // Ends the grid's loaded combo state: the next load of a cell's list runs
    // again; with reset the definition copied last is forgotten too and the own
    // combo is reset (ResetCombo).
    virtual void ReleaseCombo(bool reset);

protected:
    // Makes the four adapters and binds the grid's handlers to the edit and check controls.
    virtual void CreateCellControls();
    // The window exists: the editor is shown as the properties say.
    void WindowCreated() override;
    // Paints what is invalid now; withoutFocus keeps the focus frames out of it.
    void RepaintPending(bool withoutFocus);
    // The area of the focus frame of a cell; frameOnly keeps the inside of a
    // single or double frame valid.
    void InvalidateFocusAt(int displayCol, int displayRow, bool frameOnly);

private:
    // The current cell edits through the editor operations.
    friend class TtsCurrentCell;
    void BindEditorHandlers(TtsCustomGridControl& control);
    // The current cell being painted loads its value into the editor; true when
    // the editor's look is drawn into the cell.
    bool SyncEditorWithCell(const TtsCellDrawRecord& record, bool selected, const plat::Variant& value,
                            const std::string* text);
    // The paint drew the current cell of a placed control: the control shows now.
    void AfterPaintActivate();
    // The control parked just outside the client area.
    void ParkEditorControl();
    // The picture or none adapter, made now if the grid has in-cell controls.
    TtsCustomGridControl* DefaultAdapter(std::unique_ptr<TtsDefaultGridControl>& adapter) const;
    std::unique_ptr<TtsEditGridControl> editAdapter_;
    std::unique_ptr<TtsCheckGridControl> checkAdapter_;
    // Made on first use by a grid that has in-cell controls: most grids never
    // stand on a picture or none cell, and each adapter is a control of its own.
    mutable std::unique_ptr<TtsDefaultGridControl> pictureAdapter_;
    mutable std::unique_ptr<TtsDefaultGridControl> noneAdapter_;
    TtsCustomGridControl* activeControl_ = nullptr;
    bool editorShown_ = false;
    bool editorPending_ = true;
    bool editing_ = true;
    int editorSelectMode_ = 0;
    bool showAfterPaint_ = false;
    bool movedWithoutRepaint_ = false;
    bool parkedForShow_ = false;
    bool hidingControl_ = false;
    int editorLock_ = 0;
    int anchorRow_ = 1;

    // Editing flow --------------------------------------------------------------
    // The edit transaction of the current cell and its row: how an edit begins
    // (the editor's first change, or CommitEdit), ends before the current cell
    // moves (CheckEndEdit) or is refused there, and how Esc undoes it. With
    // StoreData the store keeps a copy of the row when its edit begins, for the
    // undo. In gmEditInsert the insert row follows the current cell. A grid
    // bound to data overrides the start, end and undo operations to edit, post
    // and cancel its records, so each keeps its argument, result and event.
public:
    // Whether a cell (row) edit may begin: OnStartCellEdit (OnStartRowEdit)
    // is asked unless one is pending already; a granted row edit with
    // StoreData copies the row for the undo.
    virtual bool CanStartCellEdit();
    virtual bool CanStartRowEdit();
    // Begins an edit of the current cell without a change typed; false when
    // it may not begin.
    bool CommitEdit();
    virtual bool CommitEditSlot();
    // Keeps the current cell's value in the store (with StoreData), then OnCellEdit.
    virtual void StoreEditedValue(int dataCol, int dataRow, bool byUser);
    // Before the current cell moves to (dataCol, dataRow): within the row only
    // the cell's edit ends, for another row (-1, -1 for everything) the whole
    // edit. False leaves the current cell where it is with its edit pending.
    virtual bool CheckEndEdit(int dataCol, int dataRow, bool byUser);
    virtual bool EndEdit(bool byUser);
    virtual bool EndCellEdit(bool byUser);
    virtual bool EndRowEdit(bool byUser);
    // Validates the current text cell's text with its mask; a completion the
    // mask gives is appended. An invalid text is refused unless
    // OnInvalidMaskValue accepts it.
    virtual bool ValidateMask();
    // OnEndCellEdit; a handler that raises refuses.
    virtual bool CanEndCellEdit();
    // OnEndRowEdit; granted with StoreData, the row's copy goes.
    virtual bool CanEndRowEdit();
    virtual bool UndoCellEdit(bool byUser);
    // Without needed no event; granted with StoreData, the row gets its copy back.
    virtual bool UndoRowEdit(bool byUser, bool needed);
    // Esc undoes the row too unless (not cellOnly) the current cell's edit
    // follows an ended cell edit of the row.
    virtual bool CanUndoRowEdit(bool cellOnly);
    // Whether the row undo just done took the row's record away, so that another
    // one stands under the current cell (a data-aware grid's cancelled insert).
    virtual bool UndoReplacedRecord() const { return false; }
    void CellEditDone();
    // The row edit is over: the row-changed mark as RowChangedIndicator says,
    // every edit flag cleared.
    void FinishRowEdit(int dataRow);
    bool RowEditPending() const { return rowEditPending_; }
    bool CellDoneInRow() const { return cellDoneInRow_; }
    bool InsertRowFilled() const { return insertRowFilled_; }
    // Set while CheckEndEdit runs, so that a nested check answers true at
    // once; a descendant's own end-edit check holds it for its duration too
    // (HoldEndEditCheck).
    bool EndEditChecking() const { return endEditGuard_; }
    // Entering the empty insert row makes it a data row (OnRowCountChanged,
    // OnInsertRow); leaving it without input takes it back (RemoveInsertRow:
    // OnRowCountChanged, OnDeleteRow).
    virtual void CheckInsertRow(bool repaint);
    virtual void RemoveInsertRow();
    // The last display row becomes a data row (0) or the empty insert row
    // again (1); the display keeps its rows.
    void SetInsertRowState(int state);

protected:
    // Raises the end-edit guard until the returned guard goes, also when a
    // handler raises: a descendant's own end-edit check runs under it.
    [[nodiscard]] FlagGuard HoldEndEditCheck() { return FlagGuard(endEditGuard_); }
    // What the combos do in the editing flow; the combos fill them in. The
    // auto fill of the current cell's text (true when it filled), the list
    // moved to the text, a character typed into the editor (the list cell
    // takes it, or leaves it to the editor), the list's search for a typed
    // character giving the value found, the search text dropped when it is old.
    // The editor of the cell takes typed text (a list-only drop-down or a spin
    // cell without key editing does not).
    bool CellTakesTyping(int dataCol, int dataRow);
    virtual bool ComboExitCheck(bool exiting);
    virtual void ComboSyncToValue();
    // A typed character, whole (its UTF-8 bytes): a list is searched by it.
    virtual void ComboTypeChar(std::string& typed);
    virtual void ComboKeyChar(const std::string& typed, plat::Variant& value);
    virtual void SearchTimeout();

private:
    // An empty insert row shown below the data rows (1) or not (0); the data rows stay.
    void ApplyInsertRowCount(int state);
    bool cellEditPending_ = false;
    bool rowEditPending_ = false;
    bool cellDoneInRow_ = false;
    bool insertRowFilled_ = false;
    bool endEditGuard_ = false;
    bool undoGuard_ = false;

    // Keyboard navigation ----------------------------------------------------
    // The grid's own keyboard: every key reaches the grid's handlers (never the
    // grid base's), runs the key map with its exact shift states, and moves the
    // current cell through the operations below, which ask the edit first and
    // end with the change notices.
public:
    // Which cells may take the current cell. A column (row) is focusable when
    // it is visible and, with skipReadOnly, not read-only as a whole; with
    // selectableOnly, and always in a list box, it must hold a cell that may
    // be selected (fixed ones only with SelectFixed).
    bool FocusableColFor(int displayCol, bool selectableOnly, bool skipReadOnly) const;
    bool FocusableRowFor(int displayRow, bool selectableOnly, bool skipReadOnly) const;
    // The same with the grid's own rules: skip read-only when it applies.
    virtual bool FocusableCol(int displayCol) const;
    virtual bool FocusableRow(int displayRow) const;
    // Its column and row are visible and it is not read-only; at design time
    // with StoreData every visible cell is.
    bool CellFocusable(int dataCol, int dataRow);
    // False for a cell in a fixed column or row while SelectFixed is off; -1
    // leaves that side unchecked.
    bool IsSelectableCell(int displayCol, int displayRow) const;
    // Makes the first focusable column (row) at or after the display column
    // (row) current, else the last one before it; no end-of-edit check.
    virtual void GotoCol(int displayCol, bool hideFocus, bool selectableOnly, bool skipReadOnly);
    virtual void GotoRow(int displayRow, bool hideFocus, bool selectableOnly, bool skipReadOnly);
    // Both on the current cell, with the rules of the grid's mode.
    void ValidateCurrentCell();
    // Makes the cell with these data numbers current by its display position
    // after the maps or the counts changed; no end-of-edit check.
    virtual void GotoDataCell(int dataCol, int dataRow);
    // False when a move would leave for a place the window cannot show.
    virtual bool CanLeaveCell(int displayCol, int displayRow);
    // Brings the current cell back into view (either direction).
    void ScrollCurrentCellIntoView(bool horizontal, bool vertical);
    // Editing active, and the focus frame shown, as the key map asks them.
    bool FocusShown() const { return ShowFocusRect(); }

    // The key operations of the key map.
    virtual void NextCell(std::uint16_t key);
    virtual void PrevCell();
    // Tab past the last cell, or Shift+Tab before the first, of a grid whose cells
    // wrap from row to row: the focus goes on to the window's next (previous)
    // control, past the grid's own in-cell controls, as it leaves any other control.
    void TabOutOfGrid(bool forward);
    virtual void RowUp();
    virtual void RowDown();
    virtual void ScrollRowUp();
    virtual void ScrollRowDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void FirstCell();
    virtual void LastCell();
    virtual void FirstRowInCol();
    virtual void LastRowInCol();
    virtual void FirstColInRow();
    virtual void LastColInRow();
    // After a successful undo by Esc or Ctrl+Z.
    virtual void CancelEditKey();
    // The undo of Esc and Ctrl+Z; pending tells whether an edit was pending,
    // kept whether the current cell keeps its edit state.
    virtual bool UndoEdit(bool cellOnly, bool byUser, bool& pending, bool& kept);

    // The key path: OnKeyDown first, then the date-time drop-down or the key map.
    virtual void GridKeyDown(std::uint16_t& key, plat::TShiftState shift);
    // The key map; clears key for every key it handles.
    virtual void KeyDownGrid(std::uint16_t& key, plat::TShiftState shift);
    virtual void GridKeyUp(std::uint16_t& key, plat::TShiftState shift);
    // A typed character (whole, its UTF-8 bytes) begins an edit and goes on to
    // the editor, or fires OnKeyPress (a byte at a time, as the event has it).
    virtual void GridKeyPress(std::string& typed);
    bool KeyboardNavigation() const { return keyboardNavigation_; }
    bool RefocusPending() const { return refocusEditor_; }
    // Alt plus a character: the first column whose heading has it as its
    // accelerator is clicked; false when none has.
    bool DialogCharHeading(char ch);

protected:
    void KeyDown(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyUp(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyPressText(std::string& text) override;
    void KeyPress(char& key) override;
    // OnKeyPress for each byte of a typed character (KeyPress).
    void PressEachByte(std::string& typed);
    // What the drop-downs do with keys; the combos and the date-time
    // drop-down take these over.
    virtual bool DateTimeDropDownShown() const;
    virtual void DateTimeDropDownKeyDown(std::uint16_t& key, plat::TShiftState shift);
    virtual void ComboListKeyDown(std::uint16_t& key, plat::TShiftState shift);
    virtual bool ComboSearchActive() const;
    virtual void ClearComboSearch();
    // Opens or closes the drop-down of the current cell; true when it acted.
    virtual bool ToggleComboDropDown();
    virtual bool ToggleDateTimeDropDown();
    // Ends a running mouse operation (Esc while the mouse selects, sizes or moves).
    virtual void EndMouseOperation();
    // Moves the current cell to a target after the edit agreed; the view
    // scrolls by the placement kind.
    bool MoveByKey(int displayCol, int displayRow, int kind);
    // Moves the current cell and the view without asking the edit.
    void MoveToCell(int displayCol, int displayRow, int leftCol, int topRow);
    // The left column (top row) that shows display column (row) d as the last
    // whole one.
    int FirstShowingLast(bool rows, int d) const;

private:
    bool ShownCol(int displayCol) const;
    bool ShownRow(int displayRow) const;
    // Next (previous) focusable column (row) after (before) d; -1 for none.
    int NextFocusableCol(int after, bool selectableOnly, bool skipReadOnly) const;
    int PrevFocusableCol(int before, bool selectableOnly, bool skipReadOnly) const;
    int NextFocusableRow(int after, bool selectableOnly, bool skipReadOnly, bool withInsertRow) const;
    int PrevFocusableRow(int before, bool selectableOnly, bool skipReadOnly) const;
    // The cell after (before) the current one in reading order; false for none.
    bool FindNextCell(TGridCoord& target);
    bool FindPrevCell(TGridCoord& target);
    // A cell a move may stand on: skip read-only per cell when it applies.
    bool CellTakesFocus(int displayCol, int displayRow);
    // The last focusable data row; the insert row only when no data row is.
    int LastFocusableDataRow() const;
    // Esc, Ctrl+Z and the moves of the map; true when the key was handled.
    bool RunKeyMap(std::uint16_t& key, plat::TShiftState shift);
    // F4, Alt+Up and Alt+Down on a cell whose drop-down may open.
    bool ToggleDropDown();
    void ScrollViewColumn(bool right);
    void PageMove(bool down);
    void EdgeMove(bool last, bool cols, bool rows, int kind);
    // The view-only walk of Up and Down outside editing.
    void ScrollRowStep(bool down);
    bool keyboardNavigation_ = false;
    bool refocusEditor_ = false;
    // The last key the key map handled, until its key-up or the loss of the
    // focus: while it is still held the editor does not take the focus, so
    // that its repeats keep moving the current cell.
    std::uint16_t heldGridKey_ = 0;
    bool GridKeyStillDown() const;

    // Window messages --------------------------------------------------------
    // The grid's answers to the messages of focus, cursor, clipboard, dialog
    // characters, fonts and design-time hit tests.
public:
    // While a scroll-bar message moves the view.
    bool InScroll() const { return inScroll_; }
    // The sizing border under a client point: a resize status, msNormal for none.
    virtual TtsMouseStatus SizingHitTest(int x, int y, int displayCol, int displayRow);
    // The cursor a cell shows; false leaves the control's own handling.
    virtual bool GetCellCursor(int x, int y, int displayCol, int displayRow, plat::TCursor& cursor);

protected:
    // Closes an open combo list or date-time drop-down; scrolling the grid does.
    virtual void CloseDropDown(bool activate);

private:
    unsigned GridDialogCode(unsigned inherited) const;
    void GridSetFocus(plat::TMessage& message);
    void GridKillFocus(plat::TMessage& message);
    bool GridSetCursor(plat::TMessage& message);
    void GridParentFontChanged(plat::TMessage& message);
    int DesignHitTest(plat::TMessage& message);
    // Set while a scroll-bar message moves the view.
    bool inScroll_ = false;

    // Sizing and moving columns and rows --------------------------------------
    // The user drags a border to size a column (row) and a heading (row-bar
    // cell) to reorder; the program reorders with MoveCols and MoveRows. Moving
    // never changes a data number: only display positions, the display maps,
    // widths, heights and selection bits move.
public:
    // The column (row) at from, or every selected one when any is selected,
    // lands at to; selected ones close up into one block in their old order.
    // The current cell stays on its data column (row). Reported with ByUser.
    virtual void MoveCols(int fromDisplayCol, int toDisplayCol);
    virtual void MoveRows(int fromDisplayRow, int toDisplayRow);
    // The parts of moving one column (row) from display position from to to,
    // those between moving one place toward from: the display map with the
    // objects' positions alone, the visible list, the base's widths (heights),
    // the selection bits, and the current cell.
    void MoveDisplayCol(int from, int to);
    void MoveVisibleCol(int from, int to);
    void MoveColWidth(int from, int to);
    void MoveColSelection(int from, int to);
    void MoveCurrentCol(int from, int to);
    void MoveDisplayRow(int from, int to);
    void MoveVisibleRow(int from, int to);
    void MoveRowHeight(int from, int to);
    void MoveRowSelection(int from, int to);
    void MoveCurrentRow(int from, int to);
    // Every column (row) takes one size. With keepLeft (keepTop) the column
    // (row) being sized keeps about its place on the screen.
    virtual void SetAllColWidths(int width, bool keepLeft);
    virtual void SetAllRowHeights(int height, bool keepTop);
    // Chooses the top row (left column) that keeps row (col), now height high
    // (width wide) and whose edge stood at pixel oldTop (oldLeft) before, about
    // where it was, without ending the view before the last row (column).
    virtual void KeepTopRowVisible(int row, int height, int oldTop);
    void KeepLeftColVisible(int col, int width, int oldLeft);
    // Every scroll moves the top-left cell here: cut to what fills the window,
    // with the editor kept shown and no cell button left hot or pressed.
    void ShiftTopLeft(int left, int top) override;

    // The sizing drag. The border is that of display column (row) index, 0 for
    // the row bar (heading); position is the line's pixel, offset the line
    // minus the pointer at the press. A row border is sized while the mouse
    // status is msRowResize or msHeadingResize, a column border otherwise.
    void SetSizingState(int index, int position, int offset);
    bool SizingRows() const { return MouseStatus() == msRowResize || MouseStatus() == msHeadingResize; }
    // The press was a double click on the border: a release that did not
    // move the line gives the border's reset size.
    bool BorderDblClick() const { return borderDblClick_; }
    void SetBorderDblClick(bool on) { borderDblClick_ = on; }
    // The dotted line at the sizing position, inverted: drawing it twice
    // leaves the window as it was.
    void DrawSizingLine();
    // The press: the drop-down closes, pending painting is done, the line drawn.
    void BeginSizing();
    // A move with the button held: the line follows the pointer.
    void TrackSizing(int x, int y);
    // The release (apply) sizes the border at the pointer; Esc (no apply) only
    // removes the line.
    void EndSizing(bool apply, int x, int y);

    // The move drag. Begin starts it at the pressed column (row), source and
    // target both; a new target moves the marker; End with apply moves the
    // columns (rows) there unless dropped inside the moved block, and with or
    // without it removes the marker.
    void BeginColMove(int displayCol);
    void BeginRowMove(int displayRow);
    int MoveTarget() const { return moveTarget_; }
    // The target a pointer at client x (y) gives: the column (row) under it,
    // at least the first scrollable one, at most the last focusable one (never
    // the heading or the insert row).
    int ColMoveTargetAt(int x) const;
    int RowMoveTargetAt(int y) const;
    // The last column (row) a move can drop at.
    int LastColMoveTarget() const;
    int LastRowMoveTarget() const;
    // farEnd: the target is the last one and the pointer lies on or past its
    // near edge; the marker drawn then is tracked by a flag of its own.
    void SetColMoveTarget(int displayCol, bool farEnd = false);
    void SetRowMoveTarget(int displayRow, bool farEnd = false);
    void EndColMove(bool apply);
    void EndRowMove(bool apply);
    bool ColMarkerDrawn() const { return colMarkerDrawn_ || colFarEndDrawn_; }
    bool RowMarkerDrawn() const { return rowMarkerDrawn_ || rowFarEndDrawn_; }
    bool ColMarkerAtFarEnd() const { return colAtFarEnd_; }
    bool RowMarkerAtFarEnd() const { return rowAtFarEnd_; }

private:
    // The move of one column (row) inside a block move: selection bit, map,
    // width (height) and, with few selected, the visible list.
    void PlaceCol(int from, int to, bool withVisible);
    void PlaceRow(int from, int to, bool withVisible);
    // The visible list made anew from the columns' (rows') flags.
    void RebuildVisibleCols();
    void RebuildVisibleRows();
    // The current cell goes to a display cell after a move, without events
    // when its data cell stays.
    void FollowCurrentCell(int displayCol, int displayRow);
    // Applies a released sizing line to a column (row) border.
    void ApplyColSizing(int x);
    void ApplyRowSizing(int y);
    // The move drag of columns or of rows.
    void BeginMoveOf(bool rows, int position);
    void SetMoveTargetOf(bool rows, int position, bool farEnd);
    void EndMoveOf(bool rows, bool apply);
    // The two-pixel bar at the target, inverted; each drawing flips the drawn flag.
    void DrawMoveMarkerOf(bool rows);
    // The flag that tracks the marker drawn at an ordinary target or at the far end.
    bool& MarkerDrawnFlag(bool rows, bool farEnd);
    // Takes a drawn marker off the window, whichever flag tracks it.
    void RemoveMoveMarkerOf(bool rows);
    // Each move with the button held: the edge scroll, else the target under the pointer.
    void DragMoveOf(bool rows, int x, int y, TGridCoord cell);
    // Whether every visible item between the source and the target is selected.
    bool DroppedInsideBlock(bool rows) const;
    // The rectangle the marker covers at the target; empty when it is not drawn.
    plat::TRect MarkerRectOf(bool rows) const;
    // The released line at the pointer, or at the reset size after a double
    // click that did not move it; start and size are the item's, limit the
    // client's extent.
    int ReleasedSizingLine(int pointer, int start, int size, int reset, int limit) const;
    // The row bar's width (the heading's height) changed: outside a drag the
    // reset size follows it.
    void NoteResetSize(bool heading);
    // The current cell goes to the first focusable column from displayCol on
    // (else the last before it), with the change notices: a shown column gives
    // a grid without a current column one, a hidden one is left.
    void LeaveForCol(int displayCol);
    int sizingIndex_ = 0;
    int sizingPos_ = 0;
    int sizingOffset_ = 0;
    bool borderDblClick_ = false;
    bool userResize_ = false;
    // What a border double click gives the row bar and the heading; they
    // follow those settings except through a drag.
    int resetRowBarWidth_ = 14;
    int resetHeadingHeight_ = 15;
    int moveSource_ = 0;
    int moveTarget_ = 0;
    bool colMarkerDrawn_ = false;
    bool rowMarkerDrawn_ = false;
    // While the target is the last column (row) with the pointer on or past it.
    bool colAtFarEnd_ = false;
    bool rowAtFarEnd_ = false;
    bool colFarEndDrawn_ = false;
    bool rowFarEndDrawn_ = false;
    // Where the drawn marker stands, so that removing it inverts the same pixels.
    plat::TRect colMarkerRect_;
    plat::TRect rowMarkerRect_;
    // End of sizing and moving ----------------------------------------------

    // Mouse input ------------------------------------------------------------
    // The grid's own mouse: presses, moves and releases run the grid's mouse
    // status (never the grid base's state machine), drag selections with their
    // automatic scrolling, sizing and moving; the cell buttons are the buttons'
    // own operations; the drop-downs and the editing flow come in through the
    // hooks below.
public:
    // The grid or its in-cell control has the focus.
    bool HasFocus() const;
    // The display cells of the last press and release.
    TGridCoord MouseDownCell() const { return mouseDownCell_; }
    TGridCoord MouseUpCell() const { return mouseUpCell_; }
    // Ends the drag of a row selection; cancelled, the rows dragged over and the
    // pressed row go back as they were before the press.
    virtual void EndRowDragSelect(bool apply);

protected:
    void MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void MouseMove(plat::TShiftState shift, int x, int y) override;
    void MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void DoEnter() override;
    void DoExit() override;
    void DoContextPopup(plat::TPoint mousePos, bool& handled) override;
    virtual void GridMouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y);
    virtual void GridMouseMove(plat::TShiftState shift, int x, int y);
    virtual void GridMouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y);
    // OnClick and OnDblClick.
    virtual void GridClick();
    virtual void GridDblClick();
    virtual void GridEnter();
    virtual void GridExit();
    virtual void GridContextPopup(plat::TPoint mousePos, bool& handled);
    // The grid's items in PopupMenu, or in the grid's own menu, popped up at a client point.
    virtual void PopupGridMenu(plat::TPoint mousePos);
    virtual void SetMouseDownCell(int displayCol, int displayRow);
    virtual void SetMouseUpCell(int displayCol, int displayRow);
    // OnClickCell with data numbers; true when a handler is assigned.
    virtual bool ClickCell(int downCol, int downRow, int upCol, int upRow, TtsClickPosition downPos,
                           TtsClickPosition upPos);
    void ClickCellNotify(int downCol, int downRow, int upCol, int upRow);
    // The cell-button notifications, by data column and row.
    virtual void ButtonClick(int dataCol, int dataRow);
    virtual void ButtonDown(int dataCol, int dataRow);
    virtual void ButtonUp(int dataCol, int dataRow);
    virtual void SpinButtonClick(int dataCol, int dataRow, TtsSpinButton spinButton);
    virtual void SpinButtonDown(int dataCol, int dataRow, TtsSpinButton spinButton);
    virtual void SpinButtonUp(int dataCol, int dataRow, TtsSpinButton spinButton);

    // The press handlers, by what was pressed (display positions).
    virtual void MouseDownCell(plat::TShiftState shift, int x, int y, int displayCol, int displayRow);
    virtual void MouseDownInGrid(plat::TShiftState shift, int x, int y, int displayCol, int displayRow);
    virtual void MouseDownRowSelect(plat::TShiftState shift, int x, int y, int displayCol, int displayRow);
    // A cell-range press.
    virtual void MouseDownRowBar(plat::TShiftState shift, int x, int y, int displayCol, int displayRow);
    virtual void MouseDownHeading(plat::TShiftState shift, int x, int y, int displayCol, int displayRow);
    void StartRowSelect(plat::TShiftState shift, int displayRow, bool& cancelled);
    void StartColSelect(plat::TShiftState shift, int displayCol);

    // The drop-downs: none until the combos are built. CloseDropDown closes any.
    // A drop-down is open, and it belongs to a display cell.
    virtual bool DropDownShown() const;
    virtual bool DropDownOfCell(int displayCol, int displayRow) const;
    // A press held from the combo button over the open list: the list takes the
    // mouse as if pressed on its current row.
    virtual void AlignDropDown();
    // The date-time drop-down of the current cell opens.
    virtual void OpenDateTimeDropDown();
    // The steps of the date-time drop-down: the instance of the cell's
    // definition is set up, filled, placed and shown; its accept and close
    // callbacks take the value or tidy up; closing hides it.
    void DropDownDateTime(int dataCol, int dataRow);
    void PrepareDateTimeObject(int dataCol, int dataRow);
    void PositionDateTimeDropDown();
    void ShowDateTimeDropDown();
    void AcceptDateTimeValue();
    void DateTimeDropDownClosed();
    void AcceptDateTimeDropDown();
    void AfterDropDownClosed();
    bool DateTimeRollUp(bool activate, bool update);
    void EndDateTimeDropDown();
    // The current cell's value as a date-time; text that cannot be read gives now.
    plat::TDateTime DateTimeValueOfCell();
    // The chosen value as the cell's text.
    plat::Variant DateTimeValueText(int dataCol, int dataRow);
    TtsDropDownForm& DateTimeForm();
    // A drop-down form as both kinds start: hidden, disabled, in the grid's font.
    void InitDropDownForm(TtsDropDownForm& form);
    // A drop-down list grid opened by its owner: its click goes to the owner's combo.
    virtual void DropDownListClick(int downCol, int downRow, int upCol, int upRow);
    // The drop-down list grid was opened and the pointer has not yet entered its rows.
    bool droppedDown_ = false;

    // Drag selection and automatic scrolling.
    virtual bool DragRowTarget(int x, int y, int& row, int& col);
    virtual void DragSelectRowsTo(int displayRow);
    virtual void DragToggleRowsTo(int displayRow);
    virtual void DragShrinkRowsTo(int displayRow);
    virtual void AutoScrollRowSelect(plat::TPoint screenPoint, plat::TPoint startPoint);
    virtual void AutoScrollRowSelectDown(plat::TPoint screenPoint, plat::TPoint startPoint);
    virtual void ScrollRowIntoView();
    virtual void ScrollRowIntoViewFull();
    void DragSelectColsTo(int displayCol);
    void DragSelectColsBack(int displayCol);
    void DragSelectColsOne(int displayCol);
    bool DragColTarget(int x, int y, int& row, int& col);
    void EndColDragSelect(bool apply);
    void EndCellDragSelect(bool apply);
    // Direction 0 right, 1 left, 2 below, 3 above; row and col receive the cell under the pointer.
    void AutoScrollOutside(int direction, int& row, int& col);
    // Axis 0 horizontal, 1 vertical, 2 both; false when input interrupted the wait.
    bool AutoScrollDelay(int screenX, int screenY, int axis);
    bool EscapePending() const;

    // The grid report offers the grid menu.
    virtual bool OffersGridMenu() const;

private:
    // The steps of a press.
    void RightPress(plat::TShiftState shift, int x, int y, TGridCoord cell);
    void LeftPress(plat::TShiftState shift, int x, int y, TGridCoord cell);
    void DoublePress(plat::TShiftState shift, int x, int y, TGridCoord cell, TtsMouseStatus sizing);
    void PressHeadingButton();
    void CtrlPressRow(int displayRow);
    void PlainPressRow(int displayRow);
    // Within the first three pixels of a data cell, where a cell range starts.
    bool OnRangeHandle(int x, int displayCol, int displayRow) const;
    // A combo or date-time button whose drop-down is a list only.
    bool DropDownListButton(int dataCol, int dataRow);
    // The steps of a move and a release.
    void TrackPressedHeading(int x, int y, TGridCoord cell);
    void ReleaseHeading();
    void InvalidateVisibleControl();
    // The drag end leaves end for target: toggle receives the ranges whose
    // selection flips, the items between current and an end being covered.
    static void DragEndMoves(int current, int end, int target, const std::function<void(int, int)>& toggle);
    void DragRowEndTo(int target);
    void ToggleRowsShown(int from, int to);
    // A press's end: the change notices of the current cell, the selection's report.
    void ReportPressChanges();
    bool CellPressAllowed(bool readOnly, int dataCol, int dataRow, int displayRow);
    void ToggleColsShown(int from, int to);
    int FirstDragRow() const;
    int FirstDragCol() const;
    void DragRowsMove(int x, int y, TGridCoord cell);
    // The drag end taken onto a row by the ordinary rules of a drag.
    void DragRowsOnto(int row);
    void MoveSingleRowSelection(int newRow);
    void DragColsMove(int x, int y, TGridCoord cell);
    void DragColEndTo(int target);
    // The cell a cell-range drag takes for a point: past the last shown
    // column or row it stays on it.
    TGridCoord ClampedRangeCell(int x, int y) const;
    void DragCellsMove(int x, int y);
    // One more step of a loop: the pointer kept still on the watched axes, no
    // input waiting, and the step's wait over.
    bool ScrollStepAllowed(plat::TPoint start, bool watchX, bool watchY, int axis);
    int LastFullRowAfter(int top) const;
    // The last row a downward scroll has to bring in (in gmEditInsert the
    // last focusable one) is shown whole.
    bool LastRowShownWhole() const;
    void ColScrollLoop(int direction, plat::TPoint start);
    void CellScrollLoop(int direction, plat::TPoint start);
    void MoveScrollLoop(int direction, plat::TPoint start);
    bool leftPress_ = false;
    // The moving end of a column drag.
    int dragEndCol_ = 1;
    TGridCoord mouseDownCell_{-1, -1};
    TGridCoord mouseUpCell_{-1, -1};
    bool dblClickConsumed_ = false;
    bool pressedByGrid_ = false;
    bool relayPress_ = false;
    plat::TPoint relayPoint_{};
    // The wait of the auto-scroll step under way (0: none), and the pointer
    // inside the scrollable rows at the last row-drag move.
    std::uint32_t scrollStepStamp_ = 0;
    bool pointerInside_ = false;
};

}  // namespace grid
