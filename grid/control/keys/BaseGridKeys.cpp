// The grid's keyboard: the road of a key, the key map and typing.
//
// A key reaches OnKeyDown first, then an open date-time drop-down or the key
// map; keys typed into the in-cell editor come back to the key map once the
// editor has used what it needs. The map compares the shift state exactly, so
// Ctrl+Shift+Tab or Shift+F4 do nothing; a key it handles is cleared, and a
// key it leaves (Esc with nothing to undo) goes on to the form. Whatever the
// map did, a single-select list box ends with its current row selected and
// the selection and status notices are fired.
#include <functional>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/Guards.h"
#include "grid/control/incell/GridControl.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/props/Columns.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/Messages.h"

namespace grid {

namespace {

// Whether a column that way of `from`, up to the grid's `end`, passes `takes`.
bool AnyTowards(int from, int end, bool right, const std::function<bool(int)>& takes)
{
    for (int c = right ? from + 1 : from - 1; c >= 1 && c < end; c += right ? 1 : -1)
        if (takes(c))
            return true;
    return false;
}

bool IsCtrlMoveKey(std::uint16_t key, bool rows)
{
    switch (key) {
    case plat::VK_END:
    case plat::VK_HOME: return true;
    case plat::VK_LEFT:
    case plat::VK_RIGHT: return !rows;
    case plat::VK_UP:
    case plat::VK_DOWN: return rows;
    default: return false;
    }
}

}  // namespace

// --- the road of a key -----------------------------------------------------------

void TtsBaseGrid::KeyDown(std::uint16_t& key, plat::TShiftState shift) { GridKeyDown(key, shift); }

void TtsBaseGrid::KeyUp(std::uint16_t& key, plat::TShiftState shift) { GridKeyUp(key, shift); }

void TtsBaseGrid::KeyPressText(std::string& text) { GridKeyPress(text); }

// OnKeyPress takes a byte: a character of several bytes reaches it a byte at a
// time, as the platform types it; a byte it clears drops the character.
void TtsBaseGrid::KeyPress(char& key) { DoKeyPress(key); }

void TtsBaseGrid::PressEachByte(std::string& typed) { plat::TWinControl::KeyPressText(typed); }

void TtsBaseGrid::GridKeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    DoKeyDown(key, shift);
    if (key == 0)
        return;
    // The date-time drop-down takes the keys first; Tab and Shift+Tab close it
    // and then move on as always.
    if (DateTimeDropDownShown()) {
        DateTimeDropDownKeyDown(key, shift);
        if (key == 0)
            return;
    }
    if (EditorUnlocked())
        KeyDownGrid(key, shift);
}

void TtsBaseGrid::GridKeyUp(std::uint16_t& key, plat::TShiftState shift)
{
    // The editor shown while the key was down was kept from the focus for it;
    // it takes the focus now.
    const bool released = key != 0 && key == heldGridKey_;
    if (released)
        heldGridKey_ = 0;
    if (refocusEditor_ || (released && Focused() && EditorHasFocus())) {
        refocusEditor_ = false;
        if (activeControl_ != nullptr && activeControl_->GetVisible())
            activeControl_->SetFocus();
    }
    DoKeyUp(key, shift);
}

void TtsBaseGrid::KeyDownGrid(std::uint16_t& key, plat::TShiftState shift)
{
    keyboardNavigation_ = true;
    if (key == 0 || (key >= plat::VK_SHIFT && key <= plat::VK_MENU))
        return;
    if ((shift & plat::ssAlt) != 0 && key != plat::VK_UP && key != plat::VK_DOWN)
        return;
    if (ComboDropDownVisible()) {
        ComboListKeyDown(key, shift);
        if (key == 0)
            return;
    }
    if (mouseStatus_ != msNormal && mouseStatus_ != msButtonDown) {
        if (key == plat::VK_ESCAPE) {
            EndMouseOperation();
            key = 0;
        }
        return;
    }
    const bool rowsOnly = gridMode_ == gmListBox;
    const bool colOut = Col() >= FixedCols() && (Col() < LeftCol() || Col() > LastVisibleCol());
    const bool rowOut = Row() >= FixedRows() && (Row() < TopRow() || Row() > LastVisibleRow());
    const bool outOfView = rowsOnly ? rowOut && (rowSelectMode_ == rsSingle || rowSelectMode_ == rsMulti)
                                    : colOut || rowOut;
    // Left and Right with no cell that way to take the focus move the view alone,
    // away from a current cell they leave behind: the view stays where they took it.
    const auto takesFocus = [this](int c) { return CellTakesFocus(c, Row()); };
    const bool viewOnlyArrow = shift == 0 && (key == plat::VK_LEFT || key == plat::VK_RIGHT) &&
                               !AnyTowards(Col(), ColCount(), key == plat::VK_RIGHT, takesFocus);
    if (outOfView && HandleAllocated()) {
        const bool ctrl = shift == plat::ssCtrl;
        const bool browsing = EditOrBrowseActive();
        const bool viewKey = key == plat::VK_PRIOR || key == plat::VK_NEXT || key == plat::VK_END ||
                             key == plat::VK_HOME || key == plat::VK_UP || key == plat::VK_DOWN;
        ScrollCurrentCellIntoView(!(ctrl && IsCtrlMoveKey(key, false)) && !viewOnlyArrow && browsing,
                                  !(ctrl && IsCtrlMoveKey(key, true)) && (browsing || viewKey));
        if (key == plat::VK_ESCAPE) {
            ClearComboSearch();
            key = 0;
            return;
        }
    }
    if (key == plat::VK_ESCAPE && ComboSearchActive()) {
        ClearComboSearch();
        key = 0;
        return;
    }
    const AtExit notices([this] {
        SelectCurrentRow(false);
        FlushSelectChanged(true);
        UpdateGridStatus();
    });
    // Held from before the map runs: the editor its move shows must not take
    // the focus while the key is down.
    const std::uint16_t pressed = key;
    const std::uint16_t heldBefore = heldGridKey_;
    heldGridKey_ = pressed;
    if (!RunKeyMap(key, shift))
        heldGridKey_ = heldBefore == pressed ? 0 : heldBefore;
}

// The key-up may reach the editor instead of the grid, so the key's state is
// asked as well.
bool TtsBaseGrid::GridKeyStillDown() const
{
    return heldGridKey_ != 0 && plat::GetKeyState(heldGridKey_) < 0;
}

bool TtsBaseGrid::RunKeyMap(std::uint16_t& key, plat::TShiftState shift)
{
    const bool none = shift == 0;
    const bool ctrl = shift == plat::ssCtrl;
    const bool shiftOnly = shift == plat::ssShift;
    const bool alt = shift == plat::ssAlt;
    bool undone = false;
    bool pending = false;
    bool kept = true;
    // Esc undoes with any modifier held.
    if (key == plat::VK_ESCAPE || (ctrl && key == 'Z')) {
        undone = UndoEdit(false, true, pending, kept);
        // The undo left the value to the control to put back, but the key came
        // to the grid, not to the control (it came before the paint that shows
        // and focuses the control): the control puts it back as its own Esc
        // would, which gives the store back the value of a cell undone alone.
        // A control that holds nothing of the edit leaves the value to the cell.
        if (undone && pending && kept && (activeControl_ == nullptr || !activeControl_->Control().PutBackSaved()))
            ResetCurrentCell();
    }
    const bool editing = EditModeActive();
    const bool moves = editing || FocusShown();
    // Left (Right) with no cell in the row that way to take the focus moves the
    // view instead, while it can go: the columns the keys skip (read-only) must
    // still scroll into sight. Only a current cell that takes the focus goes on
    // round to the row before (after): where no cell does, as in a grid of
    // read-only columns, the arrows only look across the row, and the end of
    // the view is the end of the move.
    const auto cellTowards = [this](bool right) {
        return AnyTowards(Col(), ColCount(), right, [this](int c) { return CellTakesFocus(c, Row()); });
    };
    const bool wraps = CellTakesFocus(Col(), Row());
    const bool leftMoves = moves && (cellTowards(false) || (wraps && LeftCol() <= FirstVisibleScrollCol()));
    const bool rightMoves = moves && (cellTowards(true) || (wraps && LeftCol() >= MaxLeftCol()));
    auto done = [&key] {
        key = 0;
        return true;
    };
    if (ctrl) {
        switch (key) {
        case plat::VK_INSERT:
        case 'C': return CopyToClipboard() && done();
        case 'V': return PasteFromClipboard() && done();
        case 'X': return CutToClipboard() && done();
        case 'Z':
            if (!undone)
                return false;
            CancelEditKey();
            return pending && done();
        case plat::VK_END: LastCell(); return done();
        case plat::VK_HOME: FirstCell(); return done();
        case plat::VK_LEFT: FirstColInRow(); return done();
        case plat::VK_UP: FirstRowInCol(); return done();
        case plat::VK_RIGHT: LastColInRow(); return done();
        case plat::VK_DOWN: LastRowInCol(); return done();
        default: return false;
        }
    }
    if (shiftOnly) {
        switch (key) {
        case plat::VK_TAB:
            if (!moves)
                return false;
            PrevCell();
            return done();
        case plat::VK_INSERT: return PasteFromClipboard() && done();
        case plat::VK_DELETE: return CutToClipboard() && done();
        default: return false;
        }
    }
    if (alt)
        return (key == plat::VK_UP || key == plat::VK_DOWN) && ToggleDropDown() && done();
    if (!none)
        return false;
    switch (key) {
    case plat::VK_TAB:
        if (!moves)
            return false;
        NextCell(plat::VK_TAB);
        return done();
    case plat::VK_RETURN:
        if (!editing)
            return false;
        NextCell(plat::VK_RETURN);
        return done();
    case plat::VK_ESCAPE:
        if (!undone)
            return false;
        CancelEditKey();
        return pending && done();
    case plat::VK_PRIOR: PageUp(); return done();
    case plat::VK_NEXT: PageDown(); return done();
    case plat::VK_LEFT:
        if (leftMoves)
            PrevCell();
        else
            ScrollViewColumn(false);
        return done();
    case plat::VK_RIGHT:
        if (rightMoves)
            NextCell(plat::VK_RIGHT);
        else
            ScrollViewColumn(true);
        return done();
    case plat::VK_UP: RowUp(); return done();
    case plat::VK_DOWN: RowDown(); return done();
    case plat::VK_F2:
        if (editing_)
            return false;
        return StartEditing(2, true) && done();
    case plat::VK_F4: return ToggleDropDown() && done();
    default: return false;
    }
}

bool TtsBaseGrid::ToggleDropDown()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1 || (gridMode_ != gmEdit && gridMode_ != gmEditInsert) ||
        CellIsReadOnly(dataCol, dataRow))
        return false;
    const TtsButtonType button = EffectiveButtonType(dataCol, dataRow);
    if (button == btCombo)
        return ToggleComboDropDown();
    if ((button == btDateTimeDropDown || button == btDateTimePopup) && GetCellDateTimeDefEff(dataCol, dataRow))
        return ToggleDateTimeDropDown();
    return false;
}

// --- typing ---------------------------------------------------------------------------

void TtsBaseGrid::GridKeyPress(std::string& typed)
{
    if (typed.empty())
        return;
    // The open date-time drop-down has the keys: a character goes nowhere.
    if (DateTimeDropDownShown()) {
        PressEachByte(typed);
        typed.clear();
        return;
    }
    if (EditorUnlocked()) {
        // The character goes to the control of the current cell's kind with
        // the cell's own value in it, as the paint would leave it: before that
        // paint the control may still be the one of a cell the program moved
        // the current cell from.
        LoadEditorBeforeKey();
        TtsCustomGridControl* control = GetEditControl(CurrentControlType());
        // A control that takes no typing leaves the key to OnKeyPress: an edit
        // begun for it would change nothing and leave the row pending.
        if (control != nullptr && control->AcceptsKey(typed[0]) && EditorAllowed() &&
            CellTakesTyping(CurrentDataCol(), CurrentDataRow())) {
            // The edit begins and the character goes to the editor as if typed
            // into it, all its bytes; nothing else happens with it here.
            const std::string character = typed;
            typed.clear();
            if (StartEditingByKey(true) && activeControl_ != nullptr && activeControl_->GetEditable()) {
                if (plat::TWinControl* window = activeControl_->GetHandle())
                    for (const char byte : character)
                        plat::PostMessage(window, plat::WM_CHAR, static_cast<unsigned char>(byte), 1);
            }
            return;
        }
    }
    PressEachByte(typed);
    // A list-only cell takes what its list finds for the character.
    if (!typed.empty() && static_cast<unsigned char>(typed[0]) > 31 && EditorUnlocked())
        ComboTypeChar(typed);
}

// --- Alt plus a character -----------------------------------------------------------

bool TtsBaseGrid::DialogCharHeading(char ch)
{
    if (!CanFocus() || !CanFocusGrid() || ch == 0)
        return false;
    const std::string wanted = plat::AnsiUpperCase(std::string(1, ch));
    for (int displayCol = 1; displayCol < ColCount(); ++displayCol) {
        const int dataCol = DataColOf(displayCol);
        const std::string heading = GridCols().Item(dataCol)->GetHeading();
        const std::size_t amp = heading.find('&');
        for (std::size_t at = amp; at != std::string::npos && at + 1 < heading.size(); at = heading.find('&', at + 2)) {
            // "&&" stands for an ampersand, not an accelerator.
            if (heading[at + 1] == '&')
                continue;
            if (plat::AnsiUpperCase(heading.substr(at + 1, 1)) == wanted) {
                DoHeadingClick(dataCol);
                return true;
            }
            break;
        }
    }
    return false;
}

}  // namespace grid
