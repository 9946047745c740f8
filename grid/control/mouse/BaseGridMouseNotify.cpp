// What a click tells: the click and double-click events, the cells of a press
// and its release, and the cell-button notifications.
#include "grid/control/core/BaseGrid.h"

namespace grid {

void TtsBaseGrid::GridClick() { plat::TControl::Click(); }

void TtsBaseGrid::GridDblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TtsBaseGrid::SetMouseDownCell(int displayCol, int displayRow) { mouseDownCell_ = TGridCoord{displayCol, displayRow}; }

void TtsBaseGrid::SetMouseUpCell(int displayCol, int displayRow) { mouseUpCell_ = TGridCoord{displayCol, displayRow}; }

bool TtsBaseGrid::ClickCell(int downCol, int downRow, int upCol, int upRow, TtsClickPosition downPos,
                            TtsClickPosition upPos)
{
    return DoClickCell(downCol, plat::Variant(downRow), upCol, plat::Variant(upRow), downPos, upPos);
}

void TtsBaseGrid::ClickCellNotify(int downCol, int downRow, int upCol, int upRow)
{
    const bool handled = ClickCell(downCol, downRow, upCol, upRow, CellKind(downCol, downRow), CellKind(upCol, upRow));
    // A drop-down list hands the clicked row to its owner's combo.
    if (!handled && IsComboGrid() && !InDesignMode())
        DropDownListClick(downCol, downRow, upCol, upRow);
}

void TtsBaseGrid::ButtonClick(int dataCol, int dataRow) { DoButtonClick(dataCol, plat::Variant(dataRow)); }

void TtsBaseGrid::ButtonDown(int dataCol, int dataRow) { DoButtonDown(dataCol, plat::Variant(dataRow)); }

void TtsBaseGrid::ButtonUp(int dataCol, int dataRow) { DoButtonUp(dataCol, plat::Variant(dataRow)); }

void TtsBaseGrid::SpinButtonClick(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonClick(dataCol, plat::Variant(dataRow), spinButton);
}

void TtsBaseGrid::SpinButtonDown(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonDown(dataCol, plat::Variant(dataRow), spinButton);
}

void TtsBaseGrid::SpinButtonUp(int dataCol, int dataRow, TtsSpinButton spinButton)
{
    DoSpinButtonUp(dataCol, plat::Variant(dataRow), spinButton);
}


}  // namespace grid
