// The grid's answers to the events of its in-cell controls. What the controls
// need to work at all lives here: a change reaches the current cell, a row that
// may not be modified refuses user edits, Esc goes to the grid unless it has
// something to cancel. The editing flow, the key navigation and the mouse
// build on these handlers; until they do, the keys, clicks and drags the
// controls pass on reach the grid's own events.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/props/CurrentCell.h"
#include "platform/ui/input/Input.h"

namespace grid {

// The keys the editor did not use go to the key map, under the editor lock so
// that the map does not hand them back to the editor.
void TtsBaseGrid::EditorProcessKey(plat::TObject*, std::uint16_t& key, plat::TShiftState shift)
{
    ChangeEditorLock(false);
    const AtExit release([this] { ChangeEditorLock(true); });
    KeyDownGrid(key, shift);
}

void TtsBaseGrid::EditorKeyChar(plat::TObject*, char&) {}

void TtsBaseGrid::EditorChanged(plat::TObject*, bool valueChanged)
{
    // A load into a control that is not the current cell's changes nothing.
    if (!valueChanged || activeControl_ == nullptr || !CanShowEditorBrowse())
        return;
    if (CurrentControlType() == ctPicture)
        return;
    CurrentCell().SetEditValue(activeControl_->GetValue(), false);
}

void TtsBaseGrid::EditorPaintRowBar(plat::TObject*, bool edited, bool byUser, bool fromKeyboard)
{
    NoteCellModified(edited, byUser, fromKeyboard);
}

void TtsBaseGrid::EditorStartEdit(plat::TObject*, bool& cancel)
{
    if (!CanShowEditorBrowse() || !CanModifyRow(CurrentDataCol(), CurrentDataRow()))
        cancel = true;
}

void TtsBaseGrid::EditorReadOnlyQuery(plat::TObject*, bool editable, bool& readOnly)
{
    // Loading a value is never refused; a user edit of a locked row is.
    if (editable && CanShowEditorBrowse() && !CanModifyRow(CurrentDataCol(), CurrentDataRow()))
        readOnly = true;
}

void TtsBaseGrid::EditorExit(plat::TObject*, bool, bool&) {}

void TtsBaseGrid::EditorKeyDown(plat::TObject*, std::uint16_t& key, plat::TShiftState shift) { DoKeyDown(key, shift); }

void TtsBaseGrid::EditorKeyUp(plat::TObject*, std::uint16_t& key, plat::TShiftState shift) { GridKeyUp(key, shift); }

void TtsBaseGrid::EditorKeyPress(plat::TObject*, char& key) { DoKeyPress(key); }

void TtsBaseGrid::EditorClick(plat::TObject*) {}

void TtsBaseGrid::EditorDblClick(plat::TObject*) {}

void TtsBaseGrid::EditorMouseDown(plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {}

void TtsBaseGrid::EditorMouseUp(plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) {}

void TtsBaseGrid::EditorMouseMove(plat::TObject*, plat::TShiftState, int, int) {}

void TtsBaseGrid::EditorDragDrop(plat::TObject*, plat::TObject*, int, int) {}

void TtsBaseGrid::EditorDragOver(plat::TObject*, plat::TObject*, int, int, bool&) {}

void TtsBaseGrid::EditorEndDrag(plat::TObject*, plat::TObject*, int, int) {}

void TtsBaseGrid::EditorStartDrag(plat::TObject*, plat::TObject*&) {}

void TtsBaseGrid::EditorKillFocus(plat::TObject*) {}

void TtsBaseGrid::EditorWantsEscape(plat::TObject*, std::uint16_t key, bool& wants)
{
    wants = key != plat::VK_ESCAPE || CellEditPending();
}

void TtsBaseGrid::EditorInvalidKeys(plat::TObject*, const std::string& keys, bool& accept)
{
    InvalidMaskEditEvent(keys, accept);
}

void TtsBaseGrid::EditorTextResized(plat::TObject*, bool byUser) { DoEditTextResized(byUser); }

}  // namespace grid
