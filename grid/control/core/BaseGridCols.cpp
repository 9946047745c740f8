// The grid's columns: the row bar as column 0, the lookups by field name and
// column id, the widths the base shows and the column objects keep, and the
// visible-column list across count changes.
#include <cstdio>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "grid/control/props/VisibleItems.h"

namespace grid {

namespace {

// Positions 1 to count - 1 can be visible: new ones are, dropped ones go.
void RecountVisible(TtsVisibleItems& list, int oldCount, int newCount)
{
    if (newCount > oldCount) {
        list.SetCount(list.ItemCount() + newCount - oldCount, oldCount);
    } else if (newCount < oldCount) {
        bool found = false;
        const int firstGone = list.Explicit() ? list.Find(newCount, found) : newCount;
        list.SetCount(firstGone - 1, 0);
    }
}

}  // namespace

std::unique_ptr<TtsGridCols> TtsBaseGrid::CreateGridCols(int count) { return std::make_unique<TtsGridCols>(count, this); }

void TtsBaseGrid::ReplaceGridCols(std::unique_ptr<TtsGridCols> cols)
{
    // The column objects move over as they are; none is made only to be replaced.
    cols->TakeItems(*cols_);
    cols_ = std::move(cols);
}

std::unique_ptr<TtsGridRows> TtsBaseGrid::CreateGridRows(int count) { return std::make_unique<TtsGridRows>(count, this); }

void TtsBaseGrid::CountsChangedForColsRows(int oldColCount, int oldRowCount)
{
    if (!cols_ || !rows_)
        return;
    cols_->SyncCount();
    rows_->SyncCount();
    RecountVisible(*visibleCols_, oldColCount, ColCount());
    RecountVisible(*visibleRows_, oldRowCount, RowCount());
}

TtsCol* TtsBaseGrid::ColByVariant(const plat::Variant& index) const
{
    if (index.Type() == plat::TVarType::varString) {
        TtsCol* col = cols_->FindByFieldName(index.AsString());
        if (col == nullptr)
            RaiseGridError("Unknown field name '" + index.AsString() + "'");
        return col;
    }
    const int dataCol = index.AsInteger();
    CheckIndex(ikCol, dataCol, 1, ColCount() - 1);
    return cols_->Item(dataCol);
}

int TtsBaseGrid::FindColByFieldIndex(int id) const
{
    for (int dataCol = 1; dataCol <= Cols(); ++dataCol)
        if (cols_->Item(dataCol)->Id() == id)
            return dataCol;
    return -1;
}

int TtsBaseGrid::RowBarWidth() const { return cols_->Item(0)->Width(); }

void TtsBaseGrid::SetRowBarWidth(int width)
{
    if (width == RowBarWidth())
        return;
    cols_->Item(0)->SetWidth(width);
    SizeDropDown(false);
}

bool TtsBaseGrid::RowBarOn() const { return cols_->Item(0)->Visible(); }

void TtsBaseGrid::SetRowBarOn(bool on)
{
    if (on == RowBarOn())
        return;
    cols_->Item(0)->SetVisible(on);
    SizeDropDown(false);
}

bool TtsBaseGrid::SetGridColWidth(int displayCol, int width)
{
    if (GetColWidths(displayCol) == width)
        return false;
    {
        const FlagGuard setting(settingColWidth_);
        SetColWidths(displayCol, width);
    }
    ColWidthChangedAt(displayCol);
    return true;
}

void TtsBaseGrid::ColWidthChangedAt(int displayCol)
{
    if (!cols_->Item(DataColnr(displayCol))->Visible() && GetColWidths(displayCol) != 0) {
        const FlagGuard setting(settingColWidth_);
        SetColWidths(displayCol, 0);
    }
    if (displayCol < FixedCols())
        RecalcFixedAreaWidth();
    if (CellEditorShown())
        ShowCellEditor();
    SizeDropDown(false);
    NotifyFormDesigner();
}

void TtsBaseGrid::ColResized(int dataCol)
{
    if (dataCol == 0)
        NoteResetSize(false);
    DoColResized(dataCol);
    UpdateScrollBars();
    // A column made smaller near the end would leave blank room past the last
    // one, and a view that no scroll reaches: the view is pulled back to the
    // last one a scroll gives, with the bars as they now stand.
    RefreshTopLeft(false);
    // A current column sized to 0 can no longer be seen: the current cell
    // leaves it as it leaves a hidden one, so that no key changes it unseen.
    const int current = Col();
    if (!IsLoadingGrid() && current >= 1 && current < ColCount() && !ShownCol(current) &&
        GridCols().Item(DataColOf(current))->Visible()) {
        const LayoutLock lock(*this);
        LeaveForCol(current);
    }
}

void TtsBaseGrid::ColWidthsChangedNotify()
{
    TCustomGrid_ts::ColWidthsChangedNotify();
    AfterColWidthsChange();
}

// A width the base took from elsewhere (the user sizing a column, a new
// default): the columns take it, except the row bar and hidden columns, which
// keep theirs and show what they show.
void TtsBaseGrid::AfterColWidthsChange()
{
    if (settingColWidth_ || !cols_)
        return;
    int lastWidth = 0;
    {
        const FlagGuard setting(settingColWidth_);
        TtsCol& rowBar = *cols_->Item(0);
        const int rowBarWidth = rowBar.Width();
        lastWidth = SyncColWidths();
        rowBar.StoreSize(rowBarWidth);
        SetColWidths(0, rowBar.Visible() ? rowBarWidth : 0);
        for (int d = 1; d < ColCount(); ++d)
            if (!cols_->Item(DataColnr(d))->Visible())
                SetColWidths(d, 0);
    }
    RecalcFixedAreaWidth();
    if (CellEditorShown())
        ShowCellEditor();
    ColResized(-1);
    if (InDesignMode() && GridState() == gsColSizing && resizeCols_ == rcAll && !inAllWidths_ && lastWidth > 0) {
        const FlagGuard all(inAllWidths_);
        SetAllColWidths(lastWidth, false);
    }
    SizeDropDown(false);
    NotifyFormDesigner();
}

// The objects take the widths the base shows, except where a hidden column shows none.
int TtsBaseGrid::SyncColWidths()
{
    int lastWidth = 0;
    const bool stored = IsComboGrid() || IsLoadingGrid();
    const auto take = [stored](TtsCol& col, int width) {
        if (stored)
            col.InitSize(width, true);
        else
            col.StoreSize(width);
    };
    if (DefaultColWidth() <= 0) {
        SetDefaultColWidth(1);
        for (int i = 0; i < cols_->Count(); ++i)
            take(*cols_->Item(i), 1);
    } else {
        for (int d = 0; d < ColCount(); ++d) {
            int width = GetColWidths(d);
            if (width < 0) {
                SetColWidths(d, 0);
                width = 0;
            }
            TtsCol& col = *cols_->Item(DataColnr(d));
            if ((col.Visible() || width != 0) && col.Width() != width) {
                take(col, width);
                if (d != 0)
                    lastWidth = width;
            }
        }
    }
    if (!inAllWidths_)
        rememberedColWidth_ = DefaultColWidth();
    return lastWidth;
}

void TtsBaseGrid::LeaveForCol(int displayCol)
{
    GotoCol(displayCol, true, IsListBoxSingle(), SkipReadOnlyActive());
    ShowCellEditor();
    ShowFocus();
    CurrentCellChanged();
}

}  // namespace grid
