// A held spin button: the first step on the press, then a step on every tick
// of the spin timer while the mouse still holds the button.
#include "grid/control/core/BaseGrid.h"
#include "platform/ui/input/Input.h"

namespace grid {

bool TtsBaseGrid::SpinRepeating()
{
    return (Focused() || EditorHasFocus()) && MouseStatus() == msButtonDown && plat::GetCapture() == this &&
           pressedPart_ != spbNone && SpinTimerRunning();
}

bool TtsBaseGrid::StopSpinRepeat()
{
    if (SpinRepeating())
        return false;
    KillSpinTimer();
    ResetButtons();
    return true;
}

void TtsBaseGrid::SpinRepeatTick()
{
    if (StopSpinRepeat())
        return;
    SpinTimerRepeat();
    ++spinCount_;
    try {
        SpinRepeat(CurrentDataCol(), CurrentDataRow(), pressedPart_, spinCount_);
    } catch (...) {
        ClearPressedButton();
        InvalidateCell(Col(), Row());
        throw;
    }
}

void TtsBaseGrid::SpinRepeat(int dataCol, int dataRow, TtsSpinButton spinButton, int count)
{
    DoSpinRepeat(dataCol, plat::Variant(dataRow), count, spinButton);
    // A press between the halves steps nothing.
    if (spinButton != spbNone)
        SpinCell(dataCol, dataRow, spinButton == spbIncrement);
}

// Every press waits the start delay before it repeats, however the press
// before it ended: the press raised the first-delay flag.
void TtsBaseGrid::PressSpinButton(int displayCol, int displayRow, TtsSpinButton part)
{
    const int dataCol = DataColnr(displayCol);
    const int dataRow = DataRownr(displayRow);
    SpinButtonDown(dataCol, dataRow, part);
    ++spinCount_;
    SpinRepeat(dataCol, dataRow, part, spinCount_);
    if (CellSpinOptions(dataCol, dataRow).Contains(spoAutoRepeat))
        StartSpinTimer(spinFirstDelay_);
}

// The mouse came back onto the half it pressed: the repeat goes on at the
// repeat delay, not the start delay. Its count starts again at 1, since
// leaving the half forgot the pressed button and the steps counted with it.
void TtsBaseGrid::ResumeSpinRepeat()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (CellSpinOptions(dataCol, dataRow).Contains(spoAutoRepeat))
        StartSpinTimer(false);
}

}  // namespace grid
