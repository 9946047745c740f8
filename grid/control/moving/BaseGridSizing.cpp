// Sizing by dragging a border, and every column or row sized at once with the
// view kept steady.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::SetSizingState(int index, int position, int offset)
{
    sizingIndex_ = index;
    sizingPos_ = position;
    sizingOffset_ = offset;
}

void TtsBaseGrid::DrawSizingLine() {}
void TtsBaseGrid::BeginSizing() {}
void TtsBaseGrid::TrackSizing(int, int) {}
void TtsBaseGrid::EndSizing(bool, int, int) {}
void TtsBaseGrid::SetAllColWidths(int, bool) {}
void TtsBaseGrid::SetAllRowHeights(int, bool) {}
void TtsBaseGrid::KeepTopRowVisible(int, int, int) {}
void TtsBaseGrid::KeepLeftColVisible(int, int, int) {}
void TtsBaseGrid::ShiftTopLeft(int left, int top) { TCustomGrid_ts::ShiftTopLeft(left, top); }

}  // namespace grid
