// The grid's side of its combos: the factories, its own combo whose list is the
// one shown, loading the cell's definition into it, opening and closing the
// list, and forgetting a definition that changes or goes. The list is a second
// grid on a non-activating pop-up form: the grid (or its editor) keeps the
// focus while the list is open, and the platform's press and activation
// watchers (DropDownHooks.cpp) close it when the user turns elsewhere.
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/stream/UpdateScope.h"
#include "grid/support/common/GridErrors.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"

namespace grid {

// --- factories and the own combo --------------------------------------------------------

std::unique_ptr<TtsCombo> TtsBaseGrid::CreateCombo()
{
    RaiseGridError("Cannot create combo box. Method CreateCombo has not been not implemented in derived class");
    return nullptr;
}

std::unique_ptr<TtsBaseGrid> TtsBaseGrid::CreateComboGrid()
{
    RaiseGridError("Cannot create combo box. Method CreateComboGrid has not been not implemented in derived class");
    return nullptr;
}

TtsDropDownState& TtsBaseGrid::DropState() const
{
    if (!dropDown_)
        dropDown_ = std::make_unique<TtsDropDownState>();
    return *dropDown_;
}

TtsDropDownForm& TtsBaseGrid::GetDropDownForm()
{
    TtsDropDownState& state = DropState();
    if (!state.comboForm) {
        state.comboForm = std::make_unique<TtsDropDownForm>(nullptr);
        InitDropDownForm(*state.comboForm);
    }
    return *state.comboForm;
}

void TtsBaseGrid::InitDropDownForm(TtsDropDownForm& form)
{
    form.SetVisible(false);
    form.SetEnabled(false);
    form.SetLeft(Left());
    form.KeptSettings().Ctl3D = false;
    form.Font().Assign(&Font());
}

TtsCombo& TtsBaseGrid::GetCombo()
{
    TtsDropDownState& state = DropState();
    if (!state.combo) {
        GetDropDownForm();
        // Made while the grid is read, the list has neither the grid's look nor
        // an empty list yet: its first use without a definition resets it.
        state.ownHeld = IsLoadingGrid();
        state.combo = CreateCombo();
        TtsBaseGrid& list = *state.combo->ComboGrid();
        list.SetParent(state.comboForm.get());
        list.SetLeft(0);
        list.SetTop(0);
        list.SetVisible(true);
    }
    return *state.combo;
}

TtsCombo* TtsBaseGrid::ActiveCombo() const { return dropDown_ ? dropDown_->active : nullptr; }

TtsBaseGrid* TtsBaseGrid::DropDownGrid() const
{
    return dropDown_ && dropDown_->combo ? dropDown_->combo->ComboGrid() : nullptr;
}

int TtsBaseGrid::DropDownDataCol() const { return dropDown_ ? dropDown_->dropCol : -1; }
int TtsBaseGrid::DropDownDataRow() const { return dropDown_ ? dropDown_->dropRow : -1; }

void TtsBaseGrid::PrepareDefaultCombo()
{
    if (!IsComboGrid())
        GetCombo();
}

// --- setting a list up ------------------------------------------------------------------

void TtsBaseGrid::InitComboGrid(TtsBaseGrid& list)
{
    const LayoutLock locked(list);
    list.SetColor(Color());
    list.SetCursor(Cursor());
    list.SetDefaultButtonHeight(DefaultButtonHeight());
    list.SetDefaultButtonWidth(DefaultButtonWidth());
    list.SetDefaultRowHeight(DefaultRowHeight());
    list.SetEditColor(EditColor());
    list.SetEditFontColor(EditFontColor());
    list.SetSelectionColor(SelectionColor());
    list.SetSelectionFontColor(SelectionFontColor());
    list.SetSelectionType(SelectionType());
    list.Font().Assign(&Font());
    const bool design = InDesignMode();
    list.SetCols(design ? 2 : 1);
    list.KeptSettings().Ctl3D = false;
    list.SetRowChangedIndicator(riAutoReset);
    list.SetHeadingOn(false);
    list.SetRowBarOn(false);
    list.SetHeadingHeight(15);
    list.SetRowBarWidth(14);
    list.KeptSettings().ParentCtl3D = false;
    list.KeptSettings().ParentShowHint = false;
    list.SetGridScrollBars(ssVertical);
    list.SetTabStop(false);
    list.SetThumbTracking(true);
    StyleComboList(list);
}

void TtsBaseGrid::StyleComboList(TtsBaseGrid& list)
{
    const bool design = InDesignMode();
    // The list's selection settings are fixed at run time; only its owner
    // sets them, here.
    const FlagUp styling(list.listStyling_);
    list.SetRowSelectMode(design ? rsMulti : rsSingle);
    list.SetColSelectMode(design ? csMulti : csNone);
    list.SetGridMode(design ? gmEdit : gmListBox);
    list.SetRowMoving(design);
    list.SetColMoving(design);
    list.SetAlwaysShowEditor(!design);
    list.SetAlwaysShowFocus(design);
    list.SetFocusBorder(design ? fbDouble : fbDot);
    list.SetResizeCols(design ? rcSingle : rcNone);
    list.SetResizeRows(design ? rrAll : rrNone);
}

void TtsBaseGrid::InitCombo(TtsCombo& combo)
{
    TtsBaseGrid& list = *combo.ComboGrid();
    const bool design = InDesignMode();
    list.SetRows(design ? 4 : 0);
    list.SetCols(design ? 2 : 1);
    combo.SetDropDownRows(4);
    combo.SetDropDownCols(design ? 2 : 1);
    combo.SetValueCol(1);
    combo.SetComboDisplayCol(1);
    combo.SetCompareType(ctCaseInsensitive);
    list.SetStoreData(false);
}

void TtsBaseGrid::SetComboColWidth(int width) { SetDefaultColWidth(width + 10); }

// --- forgetting a definition ------------------------------------------------------------

void TtsBaseGrid::ComboRemoved(TtsCombo* combo)
{
    if (dropDown_ && dropDown_->active == combo)
        ClearActiveCombo();
}

void TtsBaseGrid::ComboChanged(TtsCombo* combo, bool reset)
{
    if (!dropDown_ || dropDown_->active != combo)
        return;
    if (reset)
        ResetCombo();
    else
        ClearActiveCombo();
}

void TtsBaseGrid::ClearActiveCombo()
{
    if (!dropDown_)
        return;
    dropDown_->active = nullptr;
    dropDown_->comboLoaded = false;
}

void TtsBaseGrid::ResetCombo()
{
    ClearActiveCombo();
    // Reset when next used, not now: a reset runs while a layout is read too,
    // when the list could not take the grid's look yet.
    if (dropDown_ && dropDown_->combo)
        dropDown_->ownHeld = true;
}

void TtsBaseGrid::ReleaseCombo(bool reset)
{
    if (reset) {
        ResetCombo();
        return;
    }
    // The own combo still holds the definition last copied: a cell with that
    // same definition loads it without copying it again.
    if (dropDown_)
        dropDown_->comboLoaded = false;
}

// --- loading the cell's list ------------------------------------------------------------

void TtsBaseGrid::ComboInit(int dataCol, int dataRow)
{
    TtsCombo& own = GetCombo();
    TtsDropDownState& state = DropState();
    struct Loading {
        bool& flag;
        ~Loading() { flag = false; }
    } loading{state.comboLoading = true};
    if (state.comboLoaded && state.loadedCol == dataCol && state.loadedRow == dataRow && !InDesignMode())
        return;
    TtsCombo* definition = GetCellCombo(dataCol, dataRow);
    if (definition != nullptr && (definition != state.active || InDesignMode())) {
        state.active = definition;
        own.Assign(definition);
        state.ownHeld = true;
    } else if (definition == nullptr) {
        if (state.ownHeld)
            own.Changed();
        else
            InitCombo(own);
        state.ownHeld = false;
        TtsBaseGrid& list = *own.ComboGrid();
        list.SetDropDownStyle(EffectiveDropDownStyle(dataCol, dataRow));
        const int displayCol = DisplayColOf(dataCol);
        if (displayCol > 0)
            list.SetDefaultColWidth(GetColWidths(displayCol) + 10);
        list.Canvas().Font().Assign(&list.Font());
        list.SetDefaultRowHeight(std::max(DefaultRowHeight(), list.Canvas().TextHeight("Wg")));
        state.active = nullptr;
    }
    ComboLoaded(definition != nullptr);
    ComboInitEvent(dataCol, dataRow);
    state.comboLoaded = true;
    state.loadedCol = dataCol;
    state.loadedRow = dataRow;
}

void TtsBaseGrid::ComboInitEvent(int dataCol, int dataRow) { DoComboInit(dataCol, plat::Variant(dataRow)); }

void TtsBaseGrid::ComboDropDownNotify(int dataCol, int dataRow)
{
    TtsDropDownState& state = DropState();
    if (state.dropCol >= 0)
        return;
    state.searchText.clear();
    DoComboDropDown(dataCol, plat::Variant(dataRow));
    state.dropCol = dataCol;
    state.dropRow = dataRow;
}

void TtsBaseGrid::ComboRollUpNotify()
{
    TtsDropDownState& state = DropState();
    if (state.dropCol < 0)
        return;
    state.searchText.clear();
    const int dataCol = state.dropCol;
    const int dataRow = state.dropRow;
    state.dropCol = -1;
    state.dropRow = -1;
    DoComboRollUp(dataCol, plat::Variant(dataRow));
    CheckHotButton();
}

// --- opening ----------------------------------------------------------------------------

void TtsBaseGrid::DropDownAt(int dataCol, int dataRow)
{
    TtsCombo& own = GetCombo();
    CloseDropDown(false);
    // Each opening shows the list in a window made anew: a press on it is not
    // the second half of a double click begun on the list shown before.
    plat::ForgetLastPress(&GetDropDownForm());
    TtsBaseGrid& list = *own.ComboGrid();
    {
        const LayoutLock locked(list);
        if (list.Rows() > 0) {
            list.SetViewTopRow(list.FixedRows() > 0 ? list.FixedRows() : 1);
            if (ComboAutoSize())
                list.MoveCurrentCellTo(std::max(1, list.CurrentDataCol()), 1);
        }
    }
    ComboInit(dataCol, dataRow);
    ComboDropDownNotify(dataCol, dataRow);
    SetDropDownSize(list, own.DropDownCols(), own.DropDownRows());
    ComboSyncToValue();
    if (list.Rows() > 0 && list.Row() > 0)
        list.SelectOnlyRow(list.Row(), false);
    PositionDropDownFor(list);
    TtsDropDownState& state = DropState();
    state.handMouseToList = !InDesignMode();
    ShowDropDownWindow();
    list.Invalidate();
    Invalidate();
    if (!Focused() && !EditorHasFocus())
        FocusGrid();
    tsInstallDropDownHooks(this);
    list.droppedDown_ = true;
}

void TtsBaseGrid::ShowDropDownWindow()
{
    TtsDropDownForm& form = GetDropDownForm();
    // At design time the list is edited where it lies: on the grid's own form.
    if (InDesignMode()) {
        if (TtsBaseGrid* list = DropDownGrid(); list != nullptr && ParentForm() != nullptr) {
            list->SetParent(ParentForm());
            list->SetVisible(true);
            DropState().listOnGridForm = true;
        }
        return;
    }
    form.SetEnabled(true);
    form.SetVisible(true);
}

void TtsBaseGrid::ToggleDropDownAt(int dataCol, int dataRow)
{
    if (ComboDropDownVisible() && DropState().dropCol == dataCol && DropState().dropRow == dataRow)
        CloseDropDown(false);
    else
        DropDownAt(dataCol, dataRow);
}

bool TtsBaseGrid::ToggleComboDropDown()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1)
        return false;
    ToggleDropDownAt(dataCol, dataRow);
    return true;
}

// --- state ------------------------------------------------------------------------------

bool TtsBaseGrid::ComboDropDownVisible() const
{
    return dropDown_ && ((dropDown_->comboForm && dropDown_->comboForm->Visible()) || dropDown_->listOnGridForm);
}

bool TtsBaseGrid::DropDownVisible() const { return ComboDropDownVisible() || DateTimeDropDownShown(); }

bool TtsBaseGrid::DropDownShown() const { return DropDownVisible(); }

bool TtsBaseGrid::DropDownOfCell(int displayCol, int displayRow) const
{
    return DropDownShown() && dropDown_ && dropDown_->dropCol >= 0 && dropDown_->dropCol == DataColnr(displayCol) &&
           dropDown_->dropRow == DataRownr(displayRow);
}

bool TtsBaseGrid::DropDownScreenBounds(plat::TRect& bounds) const
{
    // The open drop-down, the list or the date-time picker under its cell: a
    // held button dragged over it hands it the press.
    const TtsDropDownForm* form = nullptr;
    if (ComboDropDownVisible())
        form = dropDown_->comboForm.get();
    else if (DateTimeDropDownShown() && dropDown_->dateTimeKind == btDateTimeDropDown)
        form = dropDown_->dateTimeForm.get();
    if (form == nullptr)
        return false;
    bounds = plat::Rect(form->Left(), form->Top(), form->Left() + form->Width(), form->Top() + form->Height());
    return true;
}

const std::string& TtsBaseGrid::ComboSearchText() const { return DropState().searchText; }

void TtsBaseGrid::SetComboSearchText(const std::string& text) { DropState().searchText = text; }

void TtsBaseGrid::StampComboSearchKey() { DropState().searchTime = plat::GetTickCount(); }

bool TtsBaseGrid::ComboFilling() const { return dropDown_ && dropDown_->filling; }

bool TtsBaseGrid::ComboSearchActive() const { return dropDown_ && !dropDown_->searchText.empty(); }

void TtsBaseGrid::ClearComboSearch()
{
    if (dropDown_)
        dropDown_->searchText.clear();
}

// --- closing ----------------------------------------------------------------------------

bool TtsBaseGrid::ComboRollUp(bool activate, bool update)
{
    if (!ComboDropDownVisible())
        return false;
    TtsDropDownForm& form = GetDropDownForm();
    form.SetVisible(false);
    form.SetEnabled(false);
    dropDown_->handMouseToList = false;
    if (TtsBaseGrid* list = DropDownGrid()) {
        if (dropDown_->listOnGridForm) {
            dropDown_->listOnGridForm = false;
            list->SetParent(&form);
            list->SetBounds(0, 0, list->Width(), list->Height());
        }
        if (plat::GetCapture() == list)
            plat::ReleaseCapture();
        list->droppedDown_ = false;
    }
    if (update)
        Invalidate();
    tsRemoveDropDownHooks(this);
    if (activate)
        if (plat::TForm* own = ParentForm(); own != nullptr && plat::FormActive(own))
            own->SetVisible(true);
    return true;
}

void TtsBaseGrid::CloseDropDown(bool activate)
{
    if (ComboRollUp(activate, true))
        ComboRollUpNotify();
    else if (DateTimeRollUp(activate, true))
        EndDateTimeDropDown();
}

void TtsBaseGrid::DropDownFontChanged()
{
    if (!dropDown_)
        return;
    for (TtsDropDownForm* form : {dropDown_->comboForm.get(), dropDown_->dateTimeForm.get()})
        if (form != nullptr)
            form->Font().Assign(&Font());
}

}  // namespace grid
