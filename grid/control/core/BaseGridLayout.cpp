// How the data columns and rows lie on the base: the row bar and the heading
// before them, the fixed area, the insert row of gmEditInsert, and the counts
// that take columns and rows out with everything that belongs to them.
#include <algorithm>
#include <functional>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/PropElement.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/Rows.h"
#include "grid/support/sets/SetTree.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

// The base's fixed columns (rows) for a number of fixed data ones: the row bar
// (heading) and as many data ones as exist.
int BaseFixedFor(int count, int fixedData) { return count < 1 ? 0 : std::min(count - 1, fixedData + 1); }

// The cells from first on that show whole after the fixed area: each ends
// with its line (its last pixels), which need not show; a hidden cell (size 0)
// has none and counts.
int CountShown(int first, int count, int fixedArea, int client, int lineWidth, const std::function<int(int)>& size)
{
    int shown = 0;
    int running = fixedArea;
    for (int d = first; d < count && running < client; ++d) {
        const int extent = size(d);
        const int line = extent > 0 ? lineWidth : 0;
        running += extent;
        if (client >= running - line)
            ++shown;
    }
    return shown;
}

}  // namespace

void TtsBaseGrid::FinishLayoutChange()
{
    ShowCellEditor();
    SelectCurrentRow(true);
    ReportSelectChanged();
    UpdateGridStatus();
}

// Counts.

void TtsBaseGrid::SetCols(int count)
{
    if (shiftedOutCols_ > 0)
        return;
    count = std::max(count, 0);
    // A layout read by field name keeps the grid's columns: neither its count
    // nor the reset before the reading (which copies a new grid's) sets it.
    if (LoadingByFieldName() || count == ColCount() - 1)
        return;
    const int currentDataCol = CurrentDataCol();
    const int currentDataRow = CurrentDataRow();
    if (count < currentDataCol && !CheckEndEdit(0, currentDataRow, false))
        return;
    HideCellEditor();
    const int oldCount = ColCount() - 1;
    const bool takenOut = count < oldCount && !initializing_;
    if (takenOut)
        for (int dataCol = oldCount; dataCol > count; --dataCol)
            ShiftColOut(dataCol, dataCol);
    {
        const LayoutLock lock(*this);
        ApplyColCount(count);
        if (count < oldCount)
            StorageDeleteCols(count + 1, oldCount);
        RefreshTopLeft(true);
        if (takenOut) {
            if (count < currentDataCol)
                GotoCol(Col(), false, false, SkipReadOnlyActive());
            else
                GotoDataCell(currentDataCol, currentDataRow);
        }
        if (Col() < 1)
            GotoCol(0, false, false, SkipReadOnlyActive());
        SizeDropDown(false);
    }
    FinishLayoutChange();
}

void TtsBaseGrid::ApplyColCount(int count)
{
    const LayoutLock lock(*this);
    const int oldColCount = ColCount();
    const int lastWidth = GetColWidths(oldColCount - 1);
    shiftedOutCols_ = 0;
    SetColCount(count + 1);
    if (ColCount() > oldColCount) {
        const int last = oldColCount - 1;
        SetGridColWidth(last, last == 0 ? lastWidth : cols_->Item(DataColnr(last))->Width());
    }
    if (HandleAllocated() && oldColCount != ColCount())
        Invalidate();
    // Columns cut from the count may have stood among the fixed ones, and
    // others moved up in their place.
    RecalcFixedAreaWidth();
    CheckRowBarFixed();
    NotifyTopLeft(false);
    UpdateScrollBars();
}

void TtsBaseGrid::SetRows(int count)
{
    if (shiftedOutRows_ > 0)
        return;
    count = std::max(count, 0);
    if (LoadingByFieldName() || count == Rows())
        return;
    const int currentDataCol = CurrentDataCol();
    const int currentDataRow = CurrentDataRow();
    const bool currentWasInsertRow = IsNewInsertRow(Row());
    if (!UndoingEdit() && count < currentDataRow && !CheckEndEdit(currentDataCol, -1, false))
        return;
    HideCellEditor();
    const int oldCount = Rows();
    if (gridMode_ == gmEditInsert) {
        insertRowCount_ = 1;
        ClearInsertRowEdit();
    }
    const bool takenOut = count < oldCount && !initializing_;
    if (takenOut) {
        // Each row waits at the very end, behind the insert row, so that cutting
        // the count drops it and keeps the insert row.
        int last = RowCount() - 1;
        for (int dataRow = oldCount; dataRow > count; --dataRow)
            ShiftRowOut(dataRow, last--);
    }
    {
        const LayoutLock lock(*this);
        ApplyRowCount(count);
        if (count < oldCount)
            StorageDeleteRows(count + 1, oldCount);
        RefreshTopLeft(true);
        if (takenOut && count < currentDataRow)
            GotoRow(Row(), false, IsListBoxSingle(), SkipReadOnlyActive());
        else
            GotoDataCell(currentDataCol, currentWasInsertRow ? RowCount() - 1 : currentDataRow);
        if (!takenOut && oldCount == 0)
            GotoRow(0, false, IsListBoxSingle(), SkipReadOnlyActive());
        if (IsNewInsertRow(Row()))
            ResetCurrentCellEditor();
        SizeDropDown(false);
    }
    FinishLayoutChange();
}

void TtsBaseGrid::ApplyRowCount(int count)
{
    const LayoutLock lock(*this);
    const int oldRowCount = RowCount();
    const int lastHeight = GetRowHeights(oldRowCount - 1);
    shiftedOutRows_ = 0;
    SetRowCount(insertRowCount_ + count + 1);
    if (RowCount() > oldRowCount) {
        const int last = oldRowCount - 1;
        SetGridRowHeight(last, last == 0 ? lastHeight : rows_->GetRowHeight(DataRownr(last)));
    }
    if (HandleAllocated() && oldRowCount != RowCount())
        Invalidate();
    // Rows cut from the count may have stood among the fixed ones, and others
    // moved up in their place.
    RecalcFixedAreaHeight();
    CheckHeadingFixed();
    NotifyTopLeft(false);
    UpdateScrollBars();
}

// The fixed area.

void TtsBaseGrid::SetFixedColCount(int count)
{
    if (count < 0)
        return;
    fixedColCount_ = count;
    ApplyFixedColCount(count);
}

void TtsBaseGrid::SetFixedRowCount(int count)
{
    if (count < 0)
        return;
    fixedRowCount_ = count;
    ApplyFixedRowCount(count);
}

void TtsBaseGrid::ApplyFixedColCount(int count)
{
    if (count < 0)
        return;
    const int fixed = BaseFixedFor(ColCount(), count);
    if (std::max(0, fixed - 1) == fixedColsEff_)
        return;
    const bool editorShown = CellEditorShown();
    if (editorShown)
        HideCellEditor();
    const TGridCoord before = Current();
    SetFixedCols(fixed);
    const bool moved = Current() != before;
    if (moved) {
        // The base grid put the current cell on the first cell that scrolls;
        // the grid's own move lets go of what the editor held for the cell
        // left, which would otherwise hide a value set there later.
        SetCurrentCell(Col(), Row(), false, false);
        CurrentCellChanged();
    }
    fixedColsEff_ = std::max(0, FixedCols() - 1);
    ShiftTopLeft(LeftCol(), TopRow());
    RecalcFixedAreaWidth();
    // As after every move, the new cell gets the control of its own kind,
    // also where the cell left showed none (out of view): a key or a click
    // before the next paint goes to that control, not to the old cell's.
    if (editorShown || moved)
        ShowCellEditor();
    UpdateScrollBars();
    NotifyTopLeft(false);
}

void TtsBaseGrid::ApplyFixedRowCount(int count)
{
    if (count < 0)
        return;
    const int fixed = BaseFixedFor(RowCount(), count);
    if (std::max(0, fixed - 1) == fixedRowsEff_)
        return;
    HideCellEditor();
    const TGridCoord before = Current();
    SetFixedRows(fixed);
    if (Current() != before) {
        // As with the fixed columns.
        SetCurrentCell(Col(), Row(), false, false);
        CurrentCellChanged();
    }
    fixedRowsEff_ = std::max(0, FixedRows() - 1);
    ShiftTopLeft(LeftCol(), TopRow());
    RecalcFixedAreaHeight();
    ShowCellEditor();
    UpdateScrollBars();
    NotifyTopLeft(false);
}

void TtsBaseGrid::CheckRowBarFixed()
{
    if (FixedCols() == 0 && ColCount() > 1) {
        SetFixedCols(1);
        if (RowBarOn())
            SetGridColWidth(0, RowBarWidth());
        RecalcFixedAreaWidth();
    }
    if (FixedCols() != fixedColCount_ + 1)
        ApplyFixedColCount(fixedColCount_);
}

void TtsBaseGrid::CheckHeadingFixed()
{
    if (FixedRows() == 0 && RowCount() > 1) {
        SetFixedRows(1);
        if (HeadingOn())
            SetGridRowHeight(0, HeadingHeight());
        RecalcFixedAreaHeight();
    }
    if (FixedRows() != fixedRowCount_ + 1)
        ApplyFixedRowCount(fixedRowCount_);
}

void TtsBaseGrid::RecalcFixedAreaWidth()
{
    fixedAreaWidth_ = 0;
    for (int d = 0; d < FixedCols(); ++d)
        fixedAreaWidth_ += GetColWidths(d);
}

void TtsBaseGrid::RecalcFixedAreaHeight()
{
    fixedAreaHeight_ = 0;
    for (int d = 0; d < FixedRows(); ++d)
        fixedAreaHeight_ += GetRowHeights(d);
}

// The grid mode and the insert row.

void TtsBaseGrid::SetGridMode(TtsGridMode mode)
{
    if ((comboGrid_ && !InDesignMode() && !listStyling_) || mode == gridMode_)
        return;
    if (mode == gmListBox && !CheckEndEdit(-1, -1, false))
        return;
    const int rows = Rows();
    insertRowCount_ = mode == gmEditInsert ? 1 : 0;
    ApplyRowCount(rows);
    HideFocus();
    gridMode_ = mode;
    switch (mode) {
    case gmEdit: editModeCompat_ = 1; break;
    case gmEditInsert: editModeCompat_ = 2; break;
    case gmBrowse: editModeCompat_ = 3; break;
    default: editModeCompat_ = 0; break;
    }
    if (mode != gmEditInsert)
        RefreshTopLeft(false);
    if (mode == gmListBox || mode == gmBrowse) {
        ResetCurrentCellEditor();
        if (CellEditorShown()) {
            HideCellEditor();
            Update();
        }
    }
    if (!initializing_)
        GotoRow(Row(), false, IsListBoxSingle(), SkipReadOnlyActive());
    if (mode == gmEdit || mode == gmEditInsert) {
        ResetEditorSelectMode();
        ShowCellEditor();
    }
    if (InDesignMode() && mode != gmListBox)
        RemoveRowsFromSelection(1, RowCount() - 1);
    ShowFocus();
    SelectCurrentRow(true);
    ReportSelectChanged();
    UpdateGridStatus();
    Invalidate();
}

void TtsBaseGrid::SetEditModeCompat(int value)
{
    switch (value) {
    case 0: SetGridMode(gmListBox); break;
    case 2: SetGridMode(gmEditInsert); break;
    case 3: SetGridMode(gmBrowse); break;
    default: SetGridMode(gmEdit); break;
    }
}

void TtsBaseGrid::AddInsertRow() { ApplyInsertRowCount(1); }

// The insert row becomes a data row without a count change of the base.
void TtsBaseGrid::PostInsertRow()
{
    if (gridMode_ != gmEditInsert || insertRowCount_ != 1)
        return;
    SetInsertRowState(0);
    RowInsertedNotify(plat::Variant(Rows()), true);
}

bool TtsBaseGrid::InsertColAt(int displayCol)
{
    if (displayCol <= 0 || displayCol > Cols() + 1)
        return false;
    const int oldCols = Cols();
    SetCols(Cols() + 1);
    if (Cols() == oldCols)
        return false;
    cols_->Item(Cols())->SetDisplayCol(displayCol);
    UpdateScrollBars();
    return true;
}

// What the window shows.

int TtsBaseGrid::VisibleColCount() const
{
    if (!HandleAllocated())
        return 0;
    return CountShown(LeftCol(), ColCount(), fixedAreaWidth_, ClientWidth(), vertLineWidth_,
                      [this](int d) { return GetColWidths(d); });
}

int TtsBaseGrid::VisibleRowCount() const
{
    if (!HandleAllocated())
        return 0;
    return CountShown(TopRow(), RowCount(), fixedAreaHeight_, ClientHeight(), horzLineWidth_,
                      [this](int d) { return GetRowHeights(d); });
}

double TtsBaseGrid::VisibleRowsExact() const
{
    if (!HandleAllocated())
        return 0;
    const int client = ClientHeight();
    int p = HeadingOn() ? HeadingHeight() : 0;
    int count = 0;
    const auto visible = [this](int d) { return GetRowVisible(DataRownr(d)); };
    for (int d = 1; d <= fixedRowsEff_; ++d) {
        const int height = GetRowHeights(d);
        if (p + height > client)
            return count;
        p += height;
        if (visible(d))
            ++count;
    }
    int d = std::max(0, TopRow() - 1) + 1;
    for (; d < RowCount() && p + GetRowHeights(d) <= client; ++d) {
        p += GetRowHeights(d);
        if (visible(d))
            ++count;
    }
    if (d >= RowCount() || p >= client || !FocusableRow(d))
        return count;
    return count + static_cast<double>(client - p) / GetRowHeights(d);
}

// Scaling.

void TtsBaseGrid::ScaleRows(int num, int den, TScalingFlags flags)
{
    if (num == den)
        return;
    const bool heights = flags.Contains(sfHeight);
    const AtExit after([this, heights] {
        if (heights)
            AfterRowHeightsChange();
    });
    if (heights) {
        const FlagGuard setting(settingRowHeight_);
        SetDefaultRowHeight(plat::MulDiv(DefaultRowHeight(), num, den));
    }
    // The heading and the row bar are scaled with the grid, never again here.
    for (int r = 1; r < rows_->Count(); ++r) {
        TtsRow* row = rows_->Item(r);
        if (row == nullptr)
            continue;
        if (heights)
            row->SetHeight(plat::MulDiv(row->Height(), num, den));
        if (flags.Contains(sfFont) && !row->ParentFont() && row->Font() != nullptr)
            row->Font()->SetSize(plat::MulDiv(row->Font()->Size(), num, den));
    }
}

void TtsBaseGrid::ScaleCols(int num, int den, TScalingFlags flags)
{
    if (num == den)
        return;
    const bool widths = flags.Contains(sfWidth);
    const AtExit after([this, widths] {
        if (widths)
            AfterColWidthsChange();
    });
    if (widths) {
        const FlagGuard setting(settingColWidth_);
        SetDefaultColWidth(plat::MulDiv(DefaultColWidth(), num, den));
    }
    for (int c = 1; c < cols_->Count(); ++c) {
        TtsCol& col = *cols_->Item(c);
        if (widths)
            col.SetWidth(plat::MulDiv(col.Width(), num, den));
        if (flags.Contains(sfFont) && !col.ParentFont() && col.Font() != nullptr)
            col.Font()->SetSize(plat::MulDiv(col.Font()->Size(), num, den));
    }
}

void TtsBaseGrid::ScaleCells(int num, int den, TScalingFlags flags)
{
    if (num == den || !flags.Contains(sfFont) || cellProps_->Count() == 0)
        return;
    const auto list = cellProps_->ToList();
    for (int i = 1; i <= list->Count(); ++i) {
        auto* cell = static_cast<TtsCustomPropElement*>(static_cast<TtsSetElement*>(list->Get(i)));
        plat::TFont* font = cell->Font();
        if (font != nullptr && !cell->ParentFont())
            font->SetSize(plat::MulDiv(font->Size(), num, den));
    }
}

}  // namespace grid
