// The pointer moving over the grid: the operation of the mouse status follows
// it while the left button is held; otherwise the hot cell button does.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

void TtsBaseGrid::MouseMove(plat::TShiftState shift, int x, int y) { GridMouseMove(shift, x, y); }

void TtsBaseGrid::GridMouseMove(plat::TShiftState shift, int x, int y)
{
    if (InDesignMode() && MouseStatus() == msNormal) {
        TCustomGrid_ts::MouseMove(shift, x, y);
        return;
    }
    const TGridCoord cell = XYToCellClamped(x, y);
    if ((shift & plat::ssLeft) && !dblClickConsumed_) {
        const AtExit normal([this] {
            if (plat::GetCapture() != this)
                SetMouseStatus(msNormal);
        });
        switch (MouseStatus()) {
        case msRowSelect: DragRowsMove(x, y, cell); break;
        case msColSelect: DragColsMove(x, y, cell); break;
        case msCellSelect: DragCellsMove(x, y); break;
        case msColMove: DragMoveOf(false, x, y, cell); break;
        case msRowMove: DragMoveOf(true, x, y, cell); break;
        case msRowResize:
        case msColResize:
        case msHeadingResize:
        case msRowBarResize: TrackSizing(x, y); break;
        case msButtonDown: TrackPressedButton(x, y, cell.X, cell.Y); break;
        case msHeadingDown: TrackPressedHeading(x, y, cell); break;
        default: break;
        }
    } else if ((shift & plat::ssRight) && MouseStatus() == msHeadingDown) {
        TrackPressedHeading(x, y, cell);
    } else if (!(shift & plat::ssMiddle) && !dblClickConsumed_) {
        TrackHotButton(x, y);
    }
    plat::TControl::MouseMove(shift, x, y);
}

void TtsBaseGrid::TrackPressedHeading(int x, int y, TGridCoord cell)
{
    if (headingPressCol_ < 0)
        return;
    const int displayCol = DisplayColOf(headingPressCol_);
    const bool onHeading = cell.X == displayCol && cell.Y == 0 && y >= 0;
    // A small heading button shows pressed only with the pointer on it.
    const bool onPress = onHeading && (!headingPressOnButton_ || PointInHeadingButton(x, y, displayCol));
    if (onPress != headingPressedNow_) {
        headingPressedNow_ = onPress;
        InvalidateCell(displayCol, 0);
    }
}

}  // namespace grid
