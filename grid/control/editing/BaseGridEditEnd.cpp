// How an edit ends before the current cell moves: within the row only the
// cell's edit ends (the combo's auto fill, the mask, OnEndCellEdit), for
// another row the row's edit ends after it (OnEndRowEdit). Any refusal leaves
// the current cell and the pending edit as they were. The guard answers the
// nested checks of a handler that moves the current cell itself.
#include <exception>
#include <string>

#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/definitions/TSMask.h"
#include "grid/support/store/CellStore.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

bool TtsBaseGrid::CheckEndEdit(int dataCol, int dataRow, bool byUser)
{
    if (endEditGuard_)
        return true;
    const FlagGuard guard = HoldEndEditCheck();
    if (!cellEditPending_ && !rowEditPending_)
        return true;
    if (dataRow == CurrentDataRow())
        return dataCol == CurrentDataCol() || EndCellEdit(byUser);
    return EndEdit(byUser);
}

bool TtsBaseGrid::EndEdit(bool byUser) { return EndCellEdit(byUser) && EndRowEdit(byUser); }

bool TtsBaseGrid::EndCellEdit(bool /*byUser*/)
{
    if (!cellEditPending_)
        return true;
    ComboTextChanged();
    if (!ValidateMask() || !CanEndCellEdit())
        return false;
    CellEditDone();
    return true;
}

bool TtsBaseGrid::EndRowEdit(bool /*byUser*/)
{
    if (!rowEditPending_)
        return true;
    if (!CanEndRowEdit())
        return false;
    FinishRowEdit(CurrentDataRow());
    return true;
}

bool TtsBaseGrid::ValidateMask()
{
    if (CurrentControlType() != ctText)
        return true;
    const TtsMaskDef* mask = maskLink_.FindMask(CurrentMaskName());
    if (mask == nullptr || (mask->Options() & moValidate) == 0)
        return true;
    std::string text = plat::VarToStr(CurrentCellValue());
    std::string completion;
    if (!mask->CheckText(text, true, completion)) {
        bool accept = false;
        InvalidMaskValueEvent(accept);
        return accept;
    }
    if (!completion.empty()) {
        text += completion;
        if (activeControl_ != nullptr && activeControl_ == GetEditControl(ctText)) {
            activeControl_->EditValue(plat::Variant(text), false);
            const int end = static_cast<int>(plat::Utf8Length(text));
            CurrentCell().SetSelStart(end);
            CurrentCell().SetSelLength(0);
        } else {
            CurrentCell().SetEditValue(plat::Variant(text), false);
        }
    }
    return true;
}

bool TtsBaseGrid::CanEndCellEdit()
{
    bool cancel = false;
    // A handler that fails has not agreed: the edit stays pending.
    try {
        DoEndCellEdit(CurrentDataCol(), plat::Variant(CurrentDataRow()), cancel);
    } catch (const std::exception&) {
        return false;
    }
    return !cancel;
}

bool TtsBaseGrid::CanEndRowEdit()
{
    bool cancel = false;
    DoEndRowEdit(plat::Variant(CurrentDataRow()), cancel);
    if (!cancel && storeData_ && store_)
        store_->ClearScratch();
    return !cancel;
}

void TtsBaseGrid::CellEditDone()
{
    cellEditPending_ = false;
    cellDoneInRow_ = true;
    // Where the editor stays on the cell (the focus left the grid, Enter ended the
    // edit in place), Esc on a later change must give back the value the cell holds
    // now; the text from before the edit is no longer the cell's.
    if (activeControl_ != nullptr)
        activeControl_->KeepValueForUndo();
}

void TtsBaseGrid::FinishRowEdit(int dataRow)
{
    if (!rowEditPending_)
        return;
    const bool modified = currentRowPending_;
    if (dataRow > 0 && dataRow <= Rows() && rowChangedIndicator_ == riOn)
        rowChanged_[static_cast<std::size_t>(dataRow)] = rowChanged_[static_cast<std::size_t>(dataRow)] || modified;
    rowEditPending_ = false;
    cellDoneInRow_ = false;
    cellEditPending_ = false;
    insertRowFilled_ = false;
    currentRowPending_ = false;
    // The mark of the edit becomes the row's own, or goes with riAutoReset.
    if (modified && dataRow > 0 && dataRow <= Rows())
        InvalidateOneCell(0, DisplayRowOf(dataRow));
}

}  // namespace grid
