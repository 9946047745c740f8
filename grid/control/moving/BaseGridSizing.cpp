// Sizing by dragging a border. While the button is held only a dotted line
// moves, inverted so that drawing it again wipes it; the release sizes the
// column (row) once. A release on a double-clicked border that did not move
// gives back the border's reset size.
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"

namespace grid {

// The line -------------------------------------------------------------------

void TtsBaseGrid::SetSizingState(int index, int position, int offset)
{
    sizingIndex_ = index;
    sizingPos_ = position;
    sizingOffset_ = offset;
}

// The line runs across the columns (down the rows) shown, to the end of the
// last one when all are. The base inverts the pen's dots, so that a second
// drawing gives the picture back.
void TtsBaseGrid::DrawSizingLine()
{
    if (!HandleAllocated())
        return;
    if (SizingRows()) {
        const int last = ColCount() - 1;
        const int left = ColLeft(last);
        const int right =
            LastVisibleCol() >= last && left >= 0 ? left + GetColWidths(last) + VertLineWidth() : ClientWidth();
        XorLine(true, sizingPos_, 1, std::min(right, ClientWidth()));
    } else {
        const int bottom = LastVisibleRow() >= RowCount() - 1 ? DataBottom() : ClientHeight();
        XorLine(false, sizingPos_, 1, std::min(bottom, ClientHeight()));
    }
}

// The drag -------------------------------------------------------------------

void TtsBaseGrid::BeginSizing()
{
    CloseDropDown(false);
    Update();
    DrawSizingLine();
}

void TtsBaseGrid::TrackSizing(int x, int y)
{
    DrawSizingLine();
    sizingPos_ = (SizingRows() ? y : x) + sizingOffset_;
    DrawSizingLine();
}

void TtsBaseGrid::EndSizing(bool apply, int x, int y)
{
    DrawSizingLine();
    const AtExit clear([this] { borderDblClick_ = false; });
    if (!apply)
        return;
    if (SizingRows())
        ApplyRowSizing(y);
    else
        ApplyColSizing(x);
}

int TtsBaseGrid::ReleasedSizingLine(int pointer, int start, int size, int reset, int limit) const
{
    if (start + size == sizingPos_ + 1 && borderDblClick_)
        return start + reset - 1;
    const int line = pointer + sizingOffset_;
    // A drop-down list may grow past its window while it is designed.
    return !IsComboGrid() || !InDesignMode() ? std::min(line, limit - 1) : line;
}

void TtsBaseGrid::ApplyColSizing(int x)
{
    const int index = sizingIndex_;
    const int left = index >= 0 && index < ColCount() ? ColLeft(index) : -1;
    if (left < 0)
        return;
    TtsCol& col = *cols_->Item(DataColnr(index));
    const int reset = index == 0 ? resetRowBarWidth_ : resizeCols_ == rcAll ? rememberedColWidth_ : col.DesignedWidth();
    sizingPos_ = ReleasedSizingLine(x, left, GetColWidths(index), reset, ClientWidth());
    if (sizingPos_ <= left)
        return;
    const int width = sizingPos_ - left + 1;
    const bool allChange = index != 0 && resizeCols_ == rcAll;
    if (CellEditorShown() && (Col() == index || allChange))
        HideCellEditor();
    if (index == 0) {
        const FlagGuard user(userResize_);
        SetRowBarWidth(width);
    } else if (col.Width() != width) {
        if (allChange)
            SetAllColWidths(width, true);
        else
            col.ChangeWidth(width);
        RefreshTopLeft(false);
    }
    if (!CellEditorShown())
        ShowCellEditor();
}

void TtsBaseGrid::ApplyRowSizing(int y)
{
    const int index = sizingIndex_;
    const int top = index >= 0 && index < RowCount() ? RowTop(index) : -1;
    if (top < 0)
        return;
    const int dataRow = DataRownr(index);
    int reset = resetHeadingHeight_;
    if (index != 0 && resizeRows_ != rrAll && rows_->Item(dataRow) != nullptr)
        reset = rows_->Item(dataRow)->DesignedHeight();
    else if (index != 0)
        reset = rememberedRowHeight_;
    sizingPos_ = ReleasedSizingLine(y, top, GetRowHeights(index), reset, ClientHeight());
    if (sizingPos_ <= top)
        return;
    const int height = sizingPos_ - top + 1;
    const bool allChange = index != 0 && resizeRows_ == rrAll;
    if (CellEditorShown() && (Row() == index || allChange))
        HideCellEditor();
    if (index == 0) {
        const FlagGuard user(userResize_);
        SetHeadingHeight(height);
    } else if (rows_->GetRowHeight(dataRow) != height) {
        if (allChange)
            SetAllRowHeights(height, true);
        else
            rows_->ChangeRowHeight(dataRow, height);
        RefreshTopLeft(false);
    }
    if (!CellEditorShown())
        ShowCellEditor();
    Update();
}

// The reset sizes follow what the program sets; a drag leaves them.
void TtsBaseGrid::NoteResetSize(bool heading)
{
    if (userResize_)
        return;
    if (heading)
        resetHeadingHeight_ = HeadingHeight();
    else
        resetRowBarWidth_ = RowBarWidth();
}

}  // namespace grid
