// Reordering columns: one column or a selected block moved to a new display
// position, with everything kept by display position following it.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::MoveCols(int, int) {}
void TtsBaseGrid::MoveVisibleCol(int, int) {}
void TtsBaseGrid::MoveColWidth(int, int) {}
void TtsBaseGrid::MoveColSelection(int, int) {}
void TtsBaseGrid::MoveCurrentCol(int, int) {}
void TtsBaseGrid::BeginColMove(int) {}
int TtsBaseGrid::ColMoveTargetAt(int) const { return 0; }
void TtsBaseGrid::SetColMoveTarget(int) {}
void TtsBaseGrid::EndColMove(bool) {}
void TtsBaseGrid::DrawColMoveMarker() {}
void TtsBaseGrid::DrawRowMoveMarker() {}

}  // namespace grid
