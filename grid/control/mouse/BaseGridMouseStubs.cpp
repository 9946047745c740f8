// Temporary: the mouse as the grid base handles it.
#include "grid/control/core/BaseGrid.h"

namespace grid {

bool TtsBaseGrid::HasFocus() const { return GridFocused() || EditorHasFocus(); }
void TtsBaseGrid::EndRowDragSelect(bool) {}
void TtsBaseGrid::MouseDown(plat::TMouseButton b, plat::TShiftState s, int x, int y) { TCustomGrid_ts::MouseDown(b, s, x, y); }
void TtsBaseGrid::MouseMove(plat::TShiftState s, int x, int y) { TCustomGrid_ts::MouseMove(s, x, y); }
void TtsBaseGrid::MouseUp(plat::TMouseButton b, plat::TShiftState s, int x, int y) { TCustomGrid_ts::MouseUp(b, s, x, y); }
void TtsBaseGrid::DoEnter() { TCustomGrid_ts::DoEnter(); }
void TtsBaseGrid::DoExit() { TCustomGrid_ts::DoExit(); }
void TtsBaseGrid::DoContextPopup(plat::TPoint p, bool& h) { TCustomGrid_ts::DoContextPopup(p, h); }
void TtsBaseGrid::GridMouseDown(plat::TMouseButton, plat::TShiftState, int, int) {}
void TtsBaseGrid::GridMouseMove(plat::TShiftState, int, int) {}
void TtsBaseGrid::GridMouseUp(plat::TMouseButton, plat::TShiftState, int, int) {}
void TtsBaseGrid::GridEnter() {}
void TtsBaseGrid::GridExit() {}
void TtsBaseGrid::GridContextPopup(plat::TPoint, bool&) {}
void TtsBaseGrid::MouseDownCell(plat::TShiftState, int, int, int, int) {}
void TtsBaseGrid::MouseDownInGrid(plat::TShiftState, int, int, int, int) {}
void TtsBaseGrid::MouseDownRowSelect(plat::TShiftState, int, int, int, int) {}
void TtsBaseGrid::MouseDownRowBar(plat::TShiftState, int, int, int, int) {}
void TtsBaseGrid::MouseDownHeading(plat::TShiftState, int, int, int, int) {}
void TtsBaseGrid::StartRowSelect(plat::TShiftState, int, bool& c) { c = true; }
void TtsBaseGrid::StartColSelect(plat::TShiftState, int) {}
bool TtsBaseGrid::DragRowTarget(int, int, int&, int&) { return false; }
void TtsBaseGrid::DragSelectRowsTo(int) {}
void TtsBaseGrid::DragToggleRowsTo(int) {}
void TtsBaseGrid::DragShrinkRowsTo(int) {}
void TtsBaseGrid::AutoScrollRowSelect(plat::TPoint, plat::TPoint) {}
void TtsBaseGrid::AutoScrollRowSelectDown(plat::TPoint, plat::TPoint) {}
void TtsBaseGrid::ScrollRowIntoView() {}
void TtsBaseGrid::ScrollRowIntoViewFull() {}
void TtsBaseGrid::DragSelectColsTo(int) {}
void TtsBaseGrid::DragSelectColsBack(int) {}
void TtsBaseGrid::DragSelectColsOne(int) {}
bool TtsBaseGrid::DragColTarget(int, int, int&, int&) { return false; }
void TtsBaseGrid::EndColDragSelect(bool) {}
void TtsBaseGrid::EndCellDragSelect(bool) {}
void TtsBaseGrid::AutoScrollOutside(int, int&, int&) {}
bool TtsBaseGrid::AutoScrollDelay(int, int, int) { return true; }
bool TtsBaseGrid::EscapePending() const { return false; }

}  // namespace grid
