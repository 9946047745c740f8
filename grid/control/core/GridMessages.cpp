// The window messages the grid handles itself before or after the base control.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::WndProc(plat::TMessage& message)
{
    switch (message.Msg) {
    case plat::WM_TIMER:
        if (message.WParam == HotButtonTimerId)
            CheckHotButton();
        else if (message.WParam == SpinTimerId)
            SpinRepeatTick();
        break;
    case plat::CM_ENTER: {
        const CounterGuard entering(enterCount_);
        TCustomGrid_ts::WndProc(message);
        return;
    }
    case plat::WM_VSCROLL:
    case plat::WM_HSCROLL:
        GridScrollMessage(message, message.Msg == plat::WM_VSCROLL);
        return;
    case plat::WM_NCHITTEST:
        TCustomGrid_ts::WndProc(message);
        lastHitPoint_ = {plat::XOfLParam(message.LParam), plat::YOfLParam(message.LParam)};
        return;
    default:
        break;
    }
    TCustomGrid_ts::WndProc(message);
    if (message.Msg == plat::WM_PAINT)
        AfterPaintScrollWork();
    if (message.Msg == plat::WM_SIZE) {
        // A grown window may show empty space past the last cell until the
        // top-left cell is pulled back.
        RefreshTopLeft(false);
        if (NotLoading())
            DoResize();
        UpdateScrollBars();
    }
}

}  // namespace grid
