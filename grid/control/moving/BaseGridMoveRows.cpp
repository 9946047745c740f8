// Reordering rows: one row or a selected block moved to a new display
// position, with everything kept by display position following it.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::MoveRows(int, int) {}
void TtsBaseGrid::MoveVisibleRow(int, int) {}
void TtsBaseGrid::MoveRowHeight(int, int) {}
void TtsBaseGrid::MoveRowSelection(int, int) {}
void TtsBaseGrid::MoveCurrentRow(int, int) {}
void TtsBaseGrid::BeginRowMove(int) {}
int TtsBaseGrid::RowMoveTargetAt(int) const { return 0; }
void TtsBaseGrid::SetRowMoveTarget(int) {}
void TtsBaseGrid::EndRowMove(bool) {}

}  // namespace grid
