// Sizes and places of a drop-down: a list is as wide as its first DropDownCols
// visible columns and as high as DropDownRows rows, with the scroll bar that
// size needs; it opens under its cell, above it when the work area ends below,
// and moves left when the work area ends on the right.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/core/application/SystemMetrics.h"

namespace grid {

// --- sizes ------------------------------------------------------------------------------

namespace {

int ShownCount(int count, int (TCustomGrid_ts::*size)(int) const, const TCustomGrid_ts& grid)
{
    int shown = 0;
    for (int i = 1; i < count; ++i)
        if ((grid.*size)(i) > 0)
            ++shown;
    return shown;
}

}  // namespace


int TtsBaseGrid::ColsExtent(int count) const
{
    if (count <= 0)
        return Width();
    int extent = 0;
    int taken = 0;
    for (int displayCol = 1; displayCol < ColCount() && taken < count; ++displayCol) {
        const int width = GetColWidths(displayCol);
        if (width <= 0)
            continue;
        extent += width;
        ++taken;
    }
    // The border the list is drawn with: a single border is a two-pixel edge
    // here, and counting the one-pixel line would cut the last row or column.
    extent += 2 * BorderWidth();
    if (RowBarOn())
        extent += RowBarWidth();
    return extent;
}

int TtsBaseGrid::RowsExtent(int count) const
{
    if (count <= 0)
        return Height();
    const int visible = ShownCount(RowCount(), &TCustomGrid_ts::GetRowHeights, *this);
    int extent = 2 * BorderWidth();
    if (HeadingOn())
        extent += HeadingHeight();
    return extent + DefaultRowHeight() * std::min(count, std::max(1, visible));
}

plat::TPoint TtsBaseGrid::DropDownExtent(int cols, int rows) const
{
    int width = ColsExtent(cols);
    int height = RowsExtent(rows);
    const TScrollStyle forced = AlwaysShowScrollBar();
    const TScrollStyle bars = GridScrollBars();
    const bool horzAllowed = bars == ssHorizontal || bars == ssBoth;
    const bool vertAllowed = bars == ssVertical || bars == ssBoth;
    const bool moreCols = ShownCount(ColCount(), &TCustomGrid_ts::GetColWidths, *this) > cols;
    const bool moreRows = ShownCount(RowCount(), &TCustomGrid_ts::GetRowHeights, *this) > rows;
    if (rows > 0 && horzAllowed && (moreCols || forced == ssHorizontal || forced == ssBoth))
        height += plat::GetSystemMetrics(plat::SM_CYHSCROLL);
    if (cols > 0 && vertAllowed && (moreRows || forced == ssVertical || forced == ssBoth))
        width += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
    return plat::Point(width, height);
}

void TtsBaseGrid::SetDropDownSize(TtsBaseGrid& list, int cols, int rows)
{
    const plat::TPoint extent = list.DropDownExtent(cols, rows);
    if (extent.X != list.Width() || extent.Y != list.Height())
        list.SetBounds(list.Left(), list.Top(), extent.X, extent.Y);
    list.UpdateScrollBars();
}

void TtsBaseGrid::SizeDropDown(bool force)
{
    if (!IsComboGrid() || ParentGrid() == nullptr || !EventsEnabled())
        return;
    if (!LayoutEnabled()) {
        SetDropDownSizePending();
        return;
    }
    TtsBaseGrid& parent = *ParentGrid();
    // Only the list the parent shows is sized; another one's copy is stale,
    // and the parent copies it again at its next load.
    if (parent.DropDownGrid() != this) {
        parent.ClearActiveCombo();
        return;
    }
    const plat::TPoint extent = DropDownExtent(DropDownCols(), DropDownRows());
    if (!force && extent.X == Width() && extent.Y == Height())
        return;
    if (parent.ComboDropDownVisible())
        parent.PositionDropDownFor(*this);
    else
        SetBounds(Left(), Top(), extent.X, extent.Y);
}

// --- placement --------------------------------------------------------------------------

void TtsBaseGrid::PositionDropDownFor(TtsBaseGrid& list)
{
    const plat::TPoint size = list.IsComboGrid() ? list.DropDownExtent(list.DropDownCols(), list.DropDownRows())
                                                 : plat::Point(list.Width(), list.Height());
    TtsDropDownForm& form = GetDropDownForm();
    const TtsDropDownState& state = DropState();
    int dataCol = CurrentDataCol();
    int dataRow = CurrentDataRow();
    if (state.dropCol >= 0 && (form.Visible() || state.listOnGridForm)) {
        dataCol = state.dropCol;
        dataRow = state.dropRow;
    }
    const plat::TRect cell = CellBounds(DisplayColOf(dataCol), DisplayRowOf(dataRow));
    plat::TPoint corner = ClientToScreen(plat::Point(cell.Left, cell.Bottom));
    const int columnWidth = cell.Right - cell.Left;
    if (size.X < columnWidth)
        corner.X += columnWidth - size.X;
    if (InDesignMode() && ParentForm() != nullptr) {
        const plat::TPoint onForm = ParentForm()->ScreenToClient(corner);
        list.SetBounds(onForm.X, onForm.Y, size.X, size.Y);
        return;
    }
    list.SetBounds(0, 0, size.X, size.Y);
    corner = FitToWorkArea(dataRow, corner, size);
    form.SetBounds(corner.X, corner.Y, size.X, size.Y);
}

plat::TPoint TtsBaseGrid::FitToWorkArea(int dataRow, plat::TPoint corner, plat::TPoint size) const
{
    const plat::TRect area = plat::Screen().WorkAreaRect();
    const int areaWidth = area.Right - area.Left;
    const int areaHeight = area.Bottom - area.Top;
    if (corner.X + size.X > areaWidth)
        corner.X = std::max(area.Left, areaWidth - size.X);
    if (corner.Y + size.Y > areaHeight) {
        const int displayRow = DisplayRowOf(dataRow);
        const int rowHeight = displayRow >= 0 && displayRow < RowCount() ? GetRowHeights(displayRow) : 0;
        corner.Y = std::max(area.Top, corner.Y + HorzLineWidth() - rowHeight - size.Y);
    }
    return corner;
}

plat::TPoint TtsBaseGrid::CenterInWorkArea(plat::TPoint size)
{
    const plat::TRect area = plat::Screen().WorkAreaRect();
    return plat::Point((area.Right - area.Left - size.X) / 2, (area.Bottom - area.Top - size.Y) / 2);
}

}  // namespace grid
