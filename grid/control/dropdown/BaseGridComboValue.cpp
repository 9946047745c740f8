// How a value travels from the list into the cell, and what keys and the mouse
// do while the list is open: a click or Enter on the list takes its current
// row, whose value-column cell (or what OnComboGetValue gives) becomes the
// cell's value as a user edit; a press on the combo button dragged into the
// list and released on an entry takes that entry.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/text/TextChars.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"

namespace grid {

// --- taking a value ---------------------------------------------------------------------

void TtsBaseGrid::ComboClick(int, int downRow, int, int)
{
    TtsBaseGrid* list = DropDownGrid();
    const auto refocus = [this] {
        if (!Focused() && !EditorHasFocus())
            FocusGrid();
    };
    // A single-select list box always has its current row selected, also
    // before the release reports the selection.
    if (list == nullptr || downRow == 0 || list->Rows() <= 0 || list->Cols() <= 0 ||
        (list->GridStatus() != grRowSelect && !(list->IsListBoxSingle() && list->CurrentDataRow() > 0))) {
        RefreshEditor();
        CloseDropDown(false);
        refocus();
        return;
    }
    const int valueCol = list->ValueCol() >= 0 && list->ValueCol() <= list->Cols() ? list->ValueCol() : 0;
    const bool hidden = ComboRollUp(false, true);
    struct AfterTaking {
        TtsBaseGrid& grid;
        bool hidden;
        ~AfterTaking()
        {
            grid.RefreshEditor();
            if (hidden)
                grid.ComboRollUpNotify();
        }
    };
    {
        const AfterTaking after{*this, hidden};
        plat::Variant value;
        ComboGetValue(valueCol, value);
        ComboSetValue(value);
    }
    refocus();
}

void TtsBaseGrid::ComboGetValue(int valueCol, plat::Variant& value)
{
    value = plat::Variant();
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr)
        return;
    const int listRow = list->CurrentDataRow();
    const bool rowCounts = listRow > 0 && (list->Row() >= list->FixedRows() || list->SelectFixed());
    if (!rowCounts)
        return;
    DoComboGetValue(CurrentDataCol(), plat::Variant(CurrentDataRow()), listRow, value);
    const TtsControlType controlType = CurrentControlType();
    if (value.IsEmpty()) {
        if (controlType == ctNone || valueCol == 0)
            return;
        value = list->GetCell(valueCol, listRow);
        if (value.IsEmpty() && list->StoreData())
            value = EmptyValueOf(controlType);
    } else if (controlType == ctText) {
        value = ValueAsText(controlType, value);
    }
}

void TtsBaseGrid::ComboSetValue(const plat::Variant& value)
{
    // No value (no value column, nothing from the handler) leaves the cell as
    // it is: taking an entry never wipes what the cell held.
    if (value.IsEmpty())
        return;
    CheckCellValueType(CurrentControlType(), value);
    ComboValueToCell(value, true, true);
}

void TtsBaseGrid::ComboValueToCell(const plat::Variant& value, bool selectText, bool byUser)
{
    if (tsVarSame(value, CurrentCellValue()))
        return;
    if (!StartEditingByKey(true))
        return;
    const TtsControlType controlType = CurrentControlType();
    LoadEditorValue(controlType, value, true, byUser);
    if (selectText && controlType == ctText && activeControl_ != nullptr && activeControl_->HasText())
        activeControl_->SelectAll();
}

// --- keys while the list is shown -------------------------------------------------------

void TtsBaseGrid::ComboListKeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr)
        return;
    const bool editable = EditorEditable();
    const bool singleLine = activeControl_ == nullptr || !activeControl_->IsMultiLine();
    bool allSelected = true;
    if (activeControl_ != nullptr && activeControl_->HasText()) {
        const int chars = tsCharsIn(plat::VarToStr(activeControl_->GetValue()));
        allSelected = activeControl_->GetSelStart() == 0 && activeControl_->GetSelLength() >= chars;
    }
    const auto toList = [&](std::uint16_t listKey, plat::TShiftState listShift) {
        list->KeyDownGrid(listKey, listShift);
        key = 0;
    };
    const auto closeList = [&] {
        if (plat::GetCapture() == list)
            plat::ReleaseCapture();
        list->SetMouseStatus(msNormal);
        CloseDropDown(false);
    };
    if (shift == plat::ssCtrl) {
        if (allSelected || singleLine)
            toList(key, plat::ssCtrl);
        return;
    }
    if (shift == plat::ssShift) {
        if (key == plat::VK_TAB)
            closeList();
        return;
    }
    if (shift != 0)
        return;
    switch (key) {
    case plat::VK_TAB: closeList(); return;
    case plat::VK_RETURN:
        if (!InDesignMode()) {
            const int col = list->Col();
            const int row = list->Row();
            key = 0;
            ComboClick(col, row, col, row);
        }
        return;
    case plat::VK_ESCAPE:
        closeList();
        key = 0;
        return;
    // An arrow the list does not take is spent all the same: going on to the
    // grid it would move the current cell away from the cell the list is open
    // for, and the entry taken next would land in another cell.
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_UP:
    case plat::VK_DOWN:
        if (allSelected || singleLine || !editable)
            toList(key, 0);
        key = 0;
        return;
    case plat::VK_END:
    case plat::VK_HOME:
        if (editable)
            return;
        toList(key == plat::VK_END ? plat::VK_DOWN : plat::VK_UP, plat::ssCtrl);
        return;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
        if (allSelected || !editable)
            toList(key, 0);
        key = 0;
        return;
    default: return;
    }
}

// --- the mouse --------------------------------------------------------------------------

void TtsBaseGrid::DropDownListClick(int downCol, int downRow, int upCol, int upRow)
{
    if (TtsBaseGrid* owner = ParentGrid())
        owner->ComboClick(downCol, downRow, upCol, upRow);
}

void TtsBaseGrid::AlignDropDown()
{
    if (!dropDown_ || !dropDown_->handMouseToList)
        return;
    TtsBaseGrid* list = DropDownGrid();
    if (list == nullptr || !ComboDropDownVisible())
        return;
    dropDown_->handMouseToList = false;
    SetMouseStatus(msNormal);
    // The list goes on as if its button had gone down on its current row: its
    // release then ends the drag there and reports the click to this grid.
    list->SetMouseDownCell(list->Col(), list->Row());
    list->SetMouseStatus(msRowSelect);
    list->pressedByGrid_ = true;
    list->leftPress_ = true;
    plat::SetCapture(list);
}

// --- the search text --------------------------------------------------------------------

void TtsBaseGrid::SearchTimeout()
{
    if (dropDown_ && !dropDown_->searchText.empty() && plat::GetTickCount() - dropDown_->searchTime >= 2000)
        dropDown_->searchText.clear();
}

}  // namespace grid
