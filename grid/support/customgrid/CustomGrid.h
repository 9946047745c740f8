#pragma once
// The windowed base of every grid: the matrix geometry (counts, fixed columns
// and rows, widths and heights), the top-left cell and the protocol that moves
// it and scrolls the window, the current cell and the selection anchor, and
// the overridable notifications the grid control builds on. Its own painting
// and scroll-bar handling serve a base used on its own; the grid control
// replaces them.
#include <cstdint>
#include <string>

#include "grid/support/customgrid/GridDrawInfo.h"
#include "grid/support/customgrid/GridExtents.h"
#include "platform/rtl/EnumSet.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"

namespace grid {

enum TGridOption : unsigned {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected,
    goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect,
    goAlwaysShowEditor, goThumbTracking
};
using TGridOptions = plat::TEnumSet<TGridOption, std::uint16_t>;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

enum TGridDrawStateFlag : unsigned { gdSelected, gdFocused, gdFixed };
using TGridDrawState = plat::TEnumSet<TGridDrawStateFlag, std::uint8_t>;

enum TScrollDirection : unsigned { sdLeft, sdRight, sdUp, sdDown };
using TScrollDirections = plat::TEnumSet<TScrollDirection, std::uint8_t>;

struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A range of cells, both corners included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

class TInplaceEdit;

class TCustomGrid_ts : public plat::TCustomControl {
public:
    static constexpr int DefaultColCount = 5;
    static constexpr int DefaultRowCount = 5;
    static constexpr int DefaultColWidthPixels = 64;
    static constexpr int DefaultRowHeightPixels = 24;

    explicit TCustomGrid_ts(plat::TComponent* owner);
    ~TCustomGrid_ts() override;

protected:
    // A grid that keeps its scroll bars itself starts without the base's, which
    // it would weigh for the first size only to take them away.
    TCustomGrid_ts(plat::TComponent* owner, TScrollStyle scrollBars);

public:
    // Counts and sizes.
    int ColCount() const { return colCount_; }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int GetColWidths(int index) const;
    void SetColWidths(int index, int width);
    int GetRowHeights(int index) const;
    void SetRowHeights(int index, int height);
    bool GetTabStops(int index) const;
    void SetTabStops(int index, bool on);
    const TGridExtents& ColWidthsList() const { return colWidths_; }
    const TGridExtents& RowHeightsList() const { return rowHeights_; }

    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int width);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    plat::TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(plat::TFormBorderStyle style);
    plat::TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(plat::TColor color);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on) { defaultDrawing_ = on; }
    bool SaveSizes() const { return saveSizes_; }
    void SetSaveSizes(bool on) { saveSizes_ = on; }

    // The top-left scrollable cell, the current cell and the anchor.
    int LeftCol() const { return topLeft_.X; }
    int TopRow() const { return topLeft_.Y; }
    void SetViewLeftCol(int col);
    void SetViewTopRow(int row);
    int Col() const { return current_.X; }
    int Row() const { return current_.Y; }
    TGridCoord Current() const { return current_; }
    TGridCoord Anchor() const { return anchor_; }
    // The current selection: the current cell and the anchor, ordered.
    TGridRect Selection() const;
    TGridState GridState() const { return gridState_; }
    int HorzOffset() const { return horzOffset_; }
    int VisibleColCount() const;
    int VisibleRowCount() const;

    // Geometry.
    void CalcDrawInfo(TGridDrawInfo& info) const;
    // The cell under a client point; (-1, -1) when either coordinate is outside every cell.
    TGridCoord CellAtPoint(int x, int y) const;
    // The client rectangle of the visible part of a range, without its trailing grid line.
    plat::TRect CellRangeBounds(int left, int top, int right, int bottom) const;
    plat::TRect CellRect(int col, int row) const { return CellRangeBounds(col, row, col, row); }

    void InvalidateOneCell(int col, int row);
    void InvalidateCellRange(const TGridRect& range);
    void InvalidateGrid();
    void ScrollCellAreaBy(int dx, int dy);

    // Moves the current cell; raises for a cell outside the grid.
    void MoveCurrent(int col, int row, bool moveAnchor, bool show);
    // Brings a cell into view by moving the top-left cell.
    void ClampInView(int col, int row);
    void MoveColumn(int from, int to);
    void MoveRow(int from, int to);

    // The top-left protocol; the grid control takes these over and calls these.
    virtual void ShiftTopLeft(int left, int top);
    virtual void ScrollCellArea(int dx, int dy, const TGridDrawInfo& info);
    virtual void AfterTopLeftShift(TGridCoord previous);

protected:
    // Whether a mouse-down at a point starts sizing (the input handling of the base).
    virtual TGridState FindSizingZone(int x, int y, const TGridDrawInfo& info, int& index, int& position,
                                      int& offset);
    virtual TInplaceEdit* NewInplaceEditor();
    virtual bool EditorMayShow();
    virtual void DrawGridCell(int col, int row, const plat::TRect& rect, TGridDrawState state) = 0;
    virtual bool CanSelectCell(int col, int row);
    virtual void RemoveColumnAt(int index);
    virtual void RemoveRowAt(int index);

    virtual void ShiftColsRows(int index, int amount, bool rows);
    virtual bool EditAcceptsChar(char ch);
    virtual bool GridAcceptsKey(std::uint16_t key, plat::TShiftState shift);
    virtual bool EditModifyAllowed();
    virtual std::string EditTextOf(int col, int row);
    virtual void StoreEditText(int col, int row, const std::string& text);
    virtual int EditMaxLength();
    virtual std::string EditMaskOf(int col, int row);
    virtual int UnusedQuery() { return 0; }
    virtual void ColMovedNotify(int from, int to);
    virtual void RowMovedNotify(int from, int to);
    virtual void CountsChangedNotify(int oldColCount, int oldRowCount);
    virtual void TopLeftShifted();
    virtual void TimedScrollStep(TScrollDirections directions);
    virtual void ColWidthsChangedNotify();
    virtual void RowHeightsChangedNotify();
    virtual bool BeginColumnDrag(int& origin, int& destination);
    virtual bool CheckColumnDrag(int& origin, int& destination);
    virtual bool EndColumnDrag(int& origin, int& destination);
    virtual bool BeginRowDrag(int& origin, int& destination);
    virtual bool CheckRowDrag(int& origin, int& destination);
    virtual bool EndRowDrag(int& origin, int& destination);

    // Changes both counts at once, keeping the old ones when anything fails.
    void ChangeSize(int newColCount, int newRowCount);
    // Updates the window scroll bars of a base that shows its own.
    void UpdateScrollRange();
    void UpdateScrollPos();
    // The base's answers to the scroll-bar messages (SB_* codes).
    void ScrollBarMessage(int bar, int code, int pos);
    // The input model of a base used on its own: the grid state machine of
    // selecting, sizing and moving, keyboard navigation of the current cell.
    // The grid control calls the mouse-move and mouse-up handling at the end of
    // its own.
    void GridMouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y);
    void GridMouseMove(plat::TShiftState shift, int x, int y);
    void GridMouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y);
    void GridKeyDown(std::uint16_t& key, plat::TShiftState shift);
    void GridKeyPress(char& key);
    void MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void MouseMove(plat::TShiftState shift, int x, int y) override;
    void MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void KeyDown(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyPress(char& key) override;
    // Moves the anchor, extending the selection (the current cell itself
    // without goRangeSelect).
    void MoveAnchor(TGridCoord cell);
    // Ends selecting, sizing or moving.
    void CancelMode();
    // Dotted lines inverted across the grid from its left (top) edge: drawing
    // one twice restores the picture.
    void XorLine(bool horizontal, int pos, int width, int length);

    // Editor operations: showing turns editor mode on, hiding turns it off and
    // stores the editor's text; updating creates, loads and places the editor
    // over the current cell when it may show.
    void ShowEditor();
    void HideEditor();
    void UpdateEditor();
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool on);
    TInplaceEdit* InplaceEditor() const { return editor_; }
    // Whether the grid, or a window inside it (its editor), has the focus.
    bool GridFocused() const;
    // Whether the control is being designed.
    bool Designing() const { return HasState(plat::TComponentStateFlag::Designing); }
    // Tells the form designer the form changed (only while designing).
    void NotifyFormDesigner();
    unsigned DialogCode() const;

    void Paint() override;
    void WndProc(plat::TMessage& message) override;
    void DeclareStreamProperties(plat::TFiler& filer) override;

    TGridCoord topLeft_;
    TGridCoord current_;
    TGridCoord anchor_;
    TGridState gridState_ = gsNormal;
    bool editorMode_ = false;
    int editorCol_ = -1;
    int editorRow_ = -1;

private:
    friend class TInplaceEdit;
    // Hides the editor window, storing its text; editor mode stays.
    void HideEdit();
    void LoadEditor();
    void EditorChanged();
    void SetCursorMessage(plat::TMessage& message);
    void FocusMessage(plat::TMessage& message);
    void FocusCell(int col, int row, bool moveAnchor);
    void TimerStep();
    void MoveAndScroll(int mouse, bool rows);
    void DrawSizingLine(const TGridDrawInfo& info);
    void DrawMove();
    int ResizedExtent(const TGridAxisDrawInfo& axis) const;

    void CalcAxis(TGridAxisDrawInfo& axis, bool rows) const;
    int CellsExtent(bool rows, int from, int to) const;
    void ApplyWindowStyle();
    void InvalidateRect(const plat::TRect& r);
    void InvalidateSelectionChange(const TGridRect& oldSel, const TGridRect& newSel);
    void SizesChanged(int oldColCount, int oldRowCount, const TGridDrawInfo& oldInfo);
    void ScrollFor(bool rows, int code, int pos);
    void ScrollByPixels(int code, int pos);
    int ScrollBarPosFor(bool rows) const;
    int FirstScrollable(bool rows) const { return rows ? fixedRows_ : fixedCols_; }
    void ResetCells();
    void SetFixedCount(int& fixed, int count, int cells, const char* tooBig);
    // Stores one width (height); true when it changed.
    bool SetExtent(TGridExtents& extents, int count, int def, int index, int value);

    int colCount_ = DefaultColCount;
    int rowCount_ = DefaultRowCount;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = DefaultColWidthPixels;
    int defaultRowHeight_ = DefaultRowHeightPixels;
    TGridExtents colWidths_;
    TGridExtents rowHeights_;
    TGridExtents tabStops_;
    int gridLineWidth_ = 1;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    TScrollStyle scrollBars_ = ssBoth;
    plat::TFormBorderStyle borderStyle_ = plat::bsSingle;
    plat::TColor fixedColor_;
    bool defaultDrawing_ = true;
    bool saveSizes_ = true;
    int horzOffset_ = 0;
    bool updatingScrollRange_ = false;
    TInplaceEdit* editor_ = nullptr;
    bool editModify_ = true;
    int sizingIndex_ = 0;
    int sizingPos_ = 0;
    int sizingOfs_ = 0;
    int moveIndex_ = 0;
    int movePos_ = 0;
    plat::TPoint hitTest_;
};

}  // namespace grid
