// Focus entering and leaving the grid, and the context menu a right release asks for.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/incell/GridControlAdapter.h"

namespace grid {

bool TtsBaseGrid::HasFocus() const { return GridFocused() || EditorHasFocus(); }

void TtsBaseGrid::DoEnter() { GridEnter(); }

void TtsBaseGrid::DoExit() { GridExit(); }

void TtsBaseGrid::DoContextPopup(plat::TPoint mousePos, bool& handled) { GridContextPopup(mousePos, handled); }

void TtsBaseGrid::InvalidateVisibleControl()
{
    if (activeControl_ != nullptr && activeControl_->GetVisible())
        activeControl_->Invalidate();
}

void TtsBaseGrid::GridEnter()
{
    if (InExit())
        return;
    InvalidateVisibleControl();
    TCustomGrid_ts::DoEnter();
}

void TtsBaseGrid::GridExit()
{
    // The focus going into the grid's own in-cell control does not leave the
    // grid; nor does the focus the tool window of the grid's date picker takes
    // as it opens: closing the drop-down here ended that window's run before
    // the person could pick anything.
    if (EditorHasFocus() || (dropDown_ && dropDown_->modalRunning))
        return;
    {
        const CounterGuard leaving(exitCount_);
        const bool typed = CellEditPending();
        bool ended = false;
        try {
            ended = EndCellEdit(true);
        } catch (...) {
            FocusGrid();
            throw;
        }
        if (!ended) {
            FocusGrid();
            return;
        }
        // What was typed is written and stays in the editor with the caret after it:
        // a whole-text selection asked for when the cell was reached went with the
        // typing, and typing on, after the cell left view and came back, goes after it.
        if (typed && editorSelectMode_ == 0)
            editorSelectMode_ = 1;
    }
    if (!InDesignMode())
        CloseDropDown(false);
    ClearComboSearch();
    InvalidateVisibleControl();
    TCustomGrid_ts::DoExit();
}

void TtsBaseGrid::GridContextPopup(plat::TPoint mousePos, bool& handled)
{
    TCustomGrid_ts::DoContextPopup(mousePos, handled);
    if (handled)
        return;
    if (ProvideGridMenu() || OffersGridMenu()) {
        PopupGridMenu(mousePos);
        handled = true;
    }
}

}  // namespace grid
