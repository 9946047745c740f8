// The grid's answers to the events of its in-cell controls. A control asks
// before its first change whether an edit may begin, reports every change
// (NoteCellModified, the one handler of its OnEdited), asks before it puts
// back its text on Esc, and hands on the keys, clicks and mouse events it
// does not use, in the grid's own coordinates.
#include "grid/control/common/Guards.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/selection/CurrentCell.h"
#include "platform/ui/core/Controls.h"
#include "platform/ui/input/Input.h"

namespace grid {

namespace {

// A point of the control's client area in the grid's client area.
plat::TPoint ToGrid(const plat::TControl& grid, plat::TObject* sender, int x, int y)
{
    const auto* control = dynamic_cast<const plat::TControl*>(sender);
    if (control == nullptr)
        return plat::TPoint{x, y};
    return grid.ScreenToClient(control->ClientToScreen(plat::TPoint{x, y}));
}

}  // namespace

// The keys the editor did not use go to the key map, under the editor lock so
// that the map does not hand them back to the editor.
void TtsBaseGrid::EditorProcessKey(plat::TObject*, std::uint16_t& key, plat::TShiftState shift)
{
    ChangeEditorLock(false);
    const AtExit release([this] { ChangeEditorLock(true); });
    KeyDownGrid(key, shift);
}

void TtsBaseGrid::EditorKeyChar(plat::TObject*, std::string& typed)
{
    if (!typed.empty() && static_cast<unsigned char>(typed[0]) > 31)
        ComboTypeChar(typed);
}

void TtsBaseGrid::EditorChanged(plat::TObject*, bool valueChanged)
{
    // A load into a control that is not the current cell's changes nothing.
    // The selection is the editor's own, so the current cell reads it there.
    if (!valueChanged || activeControl_ == nullptr || !CanShowEditorBrowse())
        return;
    if (CurrentControlType() == ctPicture)
        return;
    CurrentCell().SetEditValue(activeControl_->GetValue(), false);
    // While an edit is open the store follows every change of the value, the
    // text an Esc of the cell alone puts back included; the first change
    // reaches it when the edit is noted. The loads of the painting and of a
    // key are no changes.
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if ((cellEditPending_ || rowEditPending_) && storeData_ && store_ && PaintedOnce() && !Painting() &&
        CellLoadUnlocked() && CurrentCell().IsEditValueAt(dataCol, dataRow))
        SetStoredValue(dataCol, dataRow, CurrentCell().GetEditValue(), CellControlType(dataCol, dataRow));
}

void TtsBaseGrid::EditorStartEdit(plat::TObject*, bool& cancel)
{
    // A cell made read-only while its editor held the focus takes no edit:
    // the editor stays where it was, but a key or a press in it changes nothing.
    cancel = CurrentReadOnly();
    if (!cancel)
        cancel = !CanStartCellEdit();
    if (!cancel)
        cancel = !CanStartRowEdit();
}

void TtsBaseGrid::EditorReadOnlyQuery(plat::TObject*, bool editable, bool& readOnly)
{
    // Loading a value is never refused; a user edit of a locked row is.
    readOnly = false;
    if (editable && !Painting() && CellLoadUnlocked())
        readOnly = !CanModifyRow(CurrentDataCol(), true);
}

void TtsBaseGrid::EditorExit(plat::TObject*, bool byUser, bool& handled)
{
    if (ComboDropDownVisible() || DateTimeDropDownShown()) {
        const bool combo = ComboDropDownVisible();
        CloseDropDown(false);
        // The list's own mouse operation ends with it.
        if (TtsBaseGrid* list = combo ? DropDownGrid() : nullptr) {
            if (plat::GetCapture() == list)
                plat::ReleaseCapture();
            list->SetMouseStatus(msNormal);
        }
        handled = true;
        return;
    }
    bool pending = false;
    bool kept = true;
    const bool undone = UndoEdit(false, byUser, pending, kept);
    // The control puts its text back only after an undo that left the
    // current cell's edit state to it.
    handled = !(undone && kept);
}

// Every load into the control leaves its value pending in the current cell, so
// a control whose current cell holds none still shows the cell it stood on before
// the current cell or its record changed under it (an insert or append from code),
// until the next paint loads the new one. A key must not edit that text: the
// current cell's own value goes in first, as the paint would put it.
void TtsBaseGrid::LoadEditorBeforeKey()
{
    if (activeControl_ == nullptr || !CanShowEditorBrowse() ||
        CurrentCell().IsEditValueAt(CurrentDataCol(), CurrentDataRow()))
        return;
    // A load, like the paint's, and no change: an edit still open from a
    // cell the program moved the current cell from must not store it.
    CellLoadLock(false);
    const AtExit unlock([this] { CellLoadLock(true); });
    CurrentCell().LoadValue();
}

void TtsBaseGrid::EditorKeyDown(plat::TObject*, std::uint16_t& key, plat::TShiftState shift)
{
    LoadEditorBeforeKey();
    ChangeEditorLock(false);
    const AtExit release([this] { ChangeEditorLock(true); });
    GridKeyDown(key, shift);
}

void TtsBaseGrid::EditorKeyUp(plat::TObject*, std::uint16_t& key, plat::TShiftState shift) { GridKeyUp(key, shift); }

void TtsBaseGrid::EditorKeyPress(plat::TObject*, std::string& typed)
{
    LoadEditorBeforeKey();
    ChangeEditorLock(false);
    const AtExit release([this] { ChangeEditorLock(true); });
    GridKeyPress(typed);
}

void TtsBaseGrid::EditorClick(plat::TObject*)
{
    if (OnClick)
        OnClick(this);
    SetMouseUpCell(Col(), Row());
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1)
        return;
    // Through the notice, so a descendant's click handling and a drop-down
    // list's hand-off see a click in the editor as one on the cell.
    ClickCellNotify(dataCol, dataRow, dataCol, dataRow);
}

void TtsBaseGrid::EditorDblClick(plat::TObject*)
{
    if (OnDblClick)
        OnDblClick(this);
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol >= 1 && dataRow >= 1)
        DblClickCell(dataCol, dataRow);
}

bool TtsBaseGrid::EditorOverListButton(int x, int y)
{
    if (activeControl_ == nullptr || activeControl_->GetEditable())
        return false;
    TtsDropDownStyle style = ddDropDown;
    const TtsButtonType type = CellButtonType(CurrentDataCol(), CurrentDataRow(), style);
    return (type == btCombo || type == btDateTimeDropDown) && style == ddDropDownList &&
           PointOnCellButton(x, y, Col(), Row());
}

void TtsBaseGrid::EditorMouseDown(plat::TObject* sender, plat::TMouseButton button, plat::TShiftState shift, int x,
                                  int y)
{
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    if ((HasFocus() || !CheckMouseFocus()) && button == plat::mbLeft) {
        SetMouseDownCell(Col(), Row());
        // A list that takes no typing opens from the whole cell: the press is
        // the grid's, which tracks it to the release (and fires OnMouseDown).
        if (EditorOverListButton(at.X, at.Y)) {
            plat::SetCapture(this);
            GridMouseDown(button, shift, at.X, at.Y);
            return;
        }
    }
    if (OnMouseDown)
        OnMouseDown(this, button, shift, at.X, at.Y);
}

void TtsBaseGrid::EditorMouseUp(plat::TObject* sender, plat::TMouseButton button, plat::TShiftState shift, int x,
                                int y)
{
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    if (OnMouseUp)
        OnMouseUp(this, button, shift, at.X, at.Y);
}

void TtsBaseGrid::EditorMouseMove(plat::TObject* sender, plat::TShiftState shift, int x, int y)
{
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    if (OnMouseMove)
        OnMouseMove(this, shift, at.X, at.Y);
}

void TtsBaseGrid::EditorDragDrop(plat::TObject* sender, plat::TObject* source, int x, int y)
{
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    if (OnDragDrop)
        OnDragDrop(this, source, at.X, at.Y);
}

// Over the editor the grid's handler decides; without one the editor takes no drop.
void TtsBaseGrid::EditorDragOver(plat::TObject* sender, plat::TObject* source, int x, int y, plat::TDragState state,
                                 bool& accept)
{
    if (!OnDragOver) {
        accept = false;
        return;
    }
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    OnDragOver(this, source, at.X, at.Y, state, accept);
}

void TtsBaseGrid::EditorEndDrag(plat::TObject* sender, plat::TObject* target, int x, int y)
{
    const plat::TPoint at = ToGrid(*this, sender, x, y);
    if (OnEndDrag)
        OnEndDrag(this, target, at.X, at.Y);
}

void TtsBaseGrid::EditorStartDrag(plat::TObject*, plat::TObject*& dragObject)
{
    if (OnStartDrag)
        OnStartDrag(this, dragObject);
}

// The platform tells only the window that loses the focus, not the windows
// around it: when the focus goes from the in-cell control to a window outside
// the grid and its drop-down list, the grid is left as if it had held the
// focus itself, so the cell's edit ends there (and a refusal brings the focus
// back). The focus the window system moves on while the grid hides its
// control is taken back by the grid at once and leaves nothing.
void TtsBaseGrid::EditorKillFocus(plat::TObject*)
{
    if (hidingControl_)
        return;
    // The current cell draws the editor's selection only while the editor or the
    // grid holds the focus: once it goes anywhere else, the cell shows the text
    // without it, as the grid's own loss of the focus repaints it.
    if (plat::GetFocus() != this)
        InvalidateFocus();
    const plat::TWinControl* list = DropDownGrid();
    for (const plat::TWinControl* to = plat::GetFocus(); to != nullptr; to = to->Parent())
        if (to == this || to == list)
            return;
    GridExit();
}

void TtsBaseGrid::EditorWantsEscape(plat::TObject*, std::uint16_t key, bool& wants)
{
    if (key != plat::VK_ESCAPE) {
        wants = true;
        return;
    }
    SearchTimeout();
    wants = cellEditPending_ || rowEditPending_ || (mouseStatus_ != msNormal && mouseStatus_ != msButtonDown) ||
            ComboSearchActive() || ComboDropDownVisible() || DateTimeDropDownShown() || IsInsertRow(Row());
}

void TtsBaseGrid::EditorInvalidKeys(plat::TObject*, const std::string& keys, bool& accept)
{
    InvalidMaskEditEvent(keys, accept);
}

void TtsBaseGrid::EditorTextResized(plat::TObject*, bool byUser) { DoEditTextResized(byUser); }

}  // namespace grid
