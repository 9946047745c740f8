// The date-time drop-down: the grid never shows the definition component a
// cell names, but an instance of its class on a drop-down form of its own,
// given the component's settings. A btDateTimeDropDown cell shows the
// instance's pop-up control as a borderless pop-up under the cell (closed by
// the same watchers as a combo list); a btDateTimePopup cell shows it as a
// small modal tool window in the middle of the work area. The value comes back
// through the instance's accept and close callbacks and goes into the cell as
// text, as a user edit.
#include <cmath>
#include <typeinfo>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/DropDownState.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/text/DateTexts.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid {

// --- the form and the instance ----------------------------------------------------------

TtsDropDownForm& TtsBaseGrid::DateTimeForm()
{
    TtsDropDownState& state = DropState();
    if (!state.dateTimeForm) {
        state.dateTimeForm = std::make_unique<TtsDropDownForm>(nullptr);
        InitDropDownForm(*state.dateTimeForm);
    }
    return *state.dateTimeForm;
}

TtsDateTimeDefComponent* TtsBaseGrid::DropDownDateTimeDef() const { return dropDown_ ? dropDown_->instance : nullptr; }

void TtsBaseGrid::PrepareDateTimeObject(int dataCol, int dataRow)
{
    TtsDropDownState& state = DropState();
    TtsDropDownForm& form = DateTimeForm();
    TtsDateTimeDefComponent* definition = GetCellDateTimeDefEff(dataCol, dataRow);
    if (state.instance != nullptr && (definition == nullptr || typeid(*state.instance) != typeid(*definition))) {
        delete state.instance;  // owned by the form, which forgets it as it goes
        state.instance = nullptr;
        state.remembered = nullptr;
        state.dateTimeLoaded = false;
    }
    if (definition != nullptr && state.instance == nullptr)
        state.instance = definition->CreateInstance(&form);
    if (state.instance == nullptr)
        return;
    if (plat::TWinControl* popup = state.instance->GetPopupControl())
        popup->SetParent(&form);
    state.instance->SetOnAccept([this](plat::TObject*) { AcceptDateTimeValue(); });
    state.instance->SetOnClose([this](plat::TObject*) { DateTimeDropDownClosed(); });
}

void TtsBaseGrid::ResetDateTimeState()
{
    if (!dropDown_)
        return;
    dropDown_->remembered = nullptr;
    dropDown_->dateTimeLoaded = false;
}

// --- opening ----------------------------------------------------------------------------

bool TtsBaseGrid::DateTimeDropDownShown() const
{
    return dropDown_ && dropDown_->dateTimeForm && dropDown_->dateTimeForm->Visible();
}

bool TtsBaseGrid::ToggleDateTimeDropDown()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1)
        return false;
    if (DateTimeDropDownShown() && dropDown_->dropCol == dataCol && dropDown_->dropRow == dataRow) {
        CloseDropDown(false);
        return true;
    }
    const TtsButtonType type = EffectiveButtonType(dataCol, dataRow);
    if ((type != btDateTimeDropDown && type != btDateTimePopup) || GetCellDateTimeDefEff(dataCol, dataRow) == nullptr)
        return false;
    OpenDateTimeDropDown();
    return true;
}

void TtsBaseGrid::OpenDateTimeDropDown()
{
    const int dataCol = CurrentDataCol();
    const int dataRow = CurrentDataRow();
    if (dataCol < 1 || dataRow < 1)
        return;
    CloseDropDown(false);
    DropDownDateTime(dataCol, dataRow);
    if (DateTimeDropDownShown() && DropState().dateTimeKind == btDateTimeDropDown)
        tsInstallDropDownHooks(this);
}

void TtsBaseGrid::DropDownDateTime(int dataCol, int dataRow)
{
    TtsDropDownState& state = DropState();
    TtsDropDownForm& form = DateTimeForm();
    PrepareDateTimeObject(dataCol, dataRow);
    TtsDateTimeDefComponent* instance = state.instance;
    // Nothing to pick with: no definition, or one without a pop-up control.
    // The form still takes the size of the column by 15, as it would show.
    if (instance == nullptr || instance->GetPopupControl() == nullptr || instance->GetValueObject() == nullptr) {
        PositionDateTimeDropDown();
        return;
    }
    TtsDateTimeValue& value = *instance->GetValueObject();
    state.dateTimeKind = EffectiveButtonType(dataCol, dataRow) == btDateTimePopup ? btDateTimePopup : btDateTimeDropDown;
    value.SetValue(plat::Variant());
    if (!state.dateTimeLoaded || state.dateTimeCol != dataCol || state.dateTimeRow != dataRow) {
        TtsDateTimeDefComponent* definition = GetCellDateTimeDefEff(dataCol, dataRow);
        if (definition != state.remembered) {
            state.remembered = definition;
            instance->Assign(definition);
        }
        value.SetStandAlonePopup(state.dateTimeKind == btDateTimePopup);
        instance->Popup();
        DoDateTimeInit(dataCol, plat::Variant(dataRow));
        state.dateTimeLoaded = true;
        state.dateTimeCol = dataCol;
        state.dateTimeRow = dataRow;
    }
    if (state.dropCol < 0) {
        DoDateTimeDropDown(dataCol, plat::Variant(dataRow));
        state.dropCol = dataCol;
        state.dropRow = dataRow;
    }
    if (state.dateTimeKind == btDateTimeDropDown) {
        form.SetPopupStyle(true);
        form.SetBorderStyle(plat::bsNone);
        form.SetCaption("");
    } else {
        form.SetPopupStyle(false);
        form.SetBorderStyle(plat::bsToolWindow);
        form.SetCaption(value.Caption());
    }
    if (value.Value().IsEmpty())
        value.SetValue(plat::Variant(DateTimeValueOfCell()));
    PositionDateTimeDropDown();
    ShowDateTimeDropDown();
    Invalidate();
    if (state.instance != nullptr)
        if (plat::TWinControl* popup = state.instance->GetPopupControl())
            popup->Invalidate();
}

void TtsBaseGrid::PositionDateTimeDropDown()
{
    const TtsDropDownState& state = DropState();
    TtsDropDownForm& form = DateTimeForm();
    plat::TWinControl* popup = state.instance != nullptr ? state.instance->GetPopupControl() : nullptr;
    const int dataCol = state.dropCol >= 0 ? state.dropCol : CurrentDataCol();
    const int dataRow = state.dropRow >= 0 ? state.dropRow : CurrentDataRow();
    const plat::TRect cell = CellBounds(DisplayColOf(dataCol), DisplayRowOf(dataRow));
    const int columnWidth = cell.Right - cell.Left;
    plat::TPoint size = popup != nullptr ? plat::Point(popup->Width(), popup->Height()) : plat::Point(columnWidth, 15);
    size.X += form.Width() - form.ClientWidth();
    size.Y += form.Height() - form.ClientHeight();
    plat::TPoint corner = ClientToScreen(plat::Point(cell.Left, cell.Bottom));
    if (size.X < columnWidth)
        corner.X += columnWidth - size.X;
    if (popup != nullptr)
        popup->SetBounds(0, 0, popup->Width(), popup->Height());
    corner = state.dateTimeKind == btDateTimePopup ? CenterInWorkArea(size) : FitToWorkArea(dataRow, corner, size);
    form.SetBounds(corner.X, corner.Y, size.X, size.Y);
}

void TtsBaseGrid::ShowDateTimeDropDown()
{
    TtsDropDownState& state = DropState();
    TtsDropDownForm& form = DateTimeForm();
    form.SetEnabled(true);
    if (state.dateTimeKind == btDateTimeDropDown) {
        form.SetVisible(true);
        (void)state.instance->IsDroppedDown();
        return;
    }
    state.accepted = false;
    state.closed = false;
    state.modalRunning = true;
    const AtExit ended([&state] { state.modalRunning = false; });
    {
        const AtExit forget([&form] {
            form.OnShow = nullptr;
            form.OnClose = nullptr;
        });
        form.OnShow = [&state](plat::TObject*) {
            if (state.instance != nullptr)
                (void)state.instance->IsDroppedDown();
        };
        form.OnClose = [&state](plat::TObject*, plat::TCloseAction&) { state.closed = true; };
        form.ShowModal();
    }
    if (state.accepted)
        AcceptDateTimeDropDown();
    else if (state.closed)
        AfterDropDownClosed();
}

// --- the instance's callbacks -----------------------------------------------------------

void TtsBaseGrid::AcceptDateTimeValue()
{
    TtsDropDownState& state = DropState();
    state.accepted = true;
    if (state.dateTimeKind == btDateTimeDropDown)
        AcceptDateTimeDropDown();
    else if (state.modalRunning && state.dateTimeForm->Modal())
        state.dateTimeForm->SetModalResult(plat::mrOk);
}

void TtsBaseGrid::DateTimeDropDownClosed()
{
    TtsDropDownState& state = DropState();
    state.closed = true;
    if (state.dateTimeKind == btDateTimeDropDown)
        AfterDropDownClosed();
    else if (state.modalRunning && state.dateTimeForm->Modal())
        state.dateTimeForm->SetModalResult(plat::mrCancel);
}

// --- taking the value -------------------------------------------------------------------

void TtsBaseGrid::AcceptDateTimeDropDown()
{
    TtsDropDownState& state = DropState();
    const AtExit cleared([&state] { state.accepted = false; });
    const auto refocus = [this] {
        if (!Focused() && !EditorHasFocus())
            FocusGrid();
    };
    TtsDateTimeValue* value = state.instance != nullptr ? state.instance->GetValueObject() : nullptr;
    if (value == nullptr || value->Value().IsEmpty() || (InDesignMode() && !StoreData())) {
        RefreshEditor();
        CloseDropDown(false);
        refocus();
        return;
    }
    const bool hidden = DateTimeRollUp(false, true);
    {
        const AtExit after([this, hidden] {
            RefreshEditor();
            if (hidden)
                EndDateTimeDropDown();
        });
        const plat::Variant text = DateTimeValueText(CurrentDataCol(), CurrentDataRow());
        const TtsControlType controlType = CurrentControlType();
        if (!text.IsEmpty())
            CheckCellValueType(controlType, text);
        ComboValueToCell(text, true, true);
        // An edit the grid refused leaves the picked text in the editor only.
        if (!tsVarSame(text, CurrentCellValue()))
            LoadEditorValue(controlType, text, true, false);
    }
    refocus();
}

void TtsBaseGrid::AfterDropDownClosed()
{
    TtsDropDownState& state = DropState();
    RefreshEditor();
    CloseDropDown(false);
    if (!Focused() && !EditorHasFocus())
        FocusGrid();
    state.closed = false;
}

plat::TDateTime TtsBaseGrid::DateTimeValueOfCell() { return tsVarToDateTime(CurrentCellValue()); }

plat::Variant TtsBaseGrid::DateTimeValueText(int dataCol, int dataRow)
{
    const TtsDropDownState& state = DropState();
    TtsDateTimeValue* object = state.instance != nullptr ? state.instance->GetValueObject() : nullptr;
    plat::Variant value = object != nullptr ? object->Value() : plat::Variant();
    DoDateTimeGetValue(dataCol, plat::Variant(dataRow), value);
    if (value.Type() != plat::TVarType::varDate && value.Type() != plat::TVarType::varDouble)
        return value;
    const plat::TFormatSettings& settings = plat::FormatSettings();
    std::string timeFormat = tsFourDigitYearFormat(settings.LongTimeFormat);
    if (settings.TimeAMString.empty() && settings.TimePMString.empty())
        timeFormat = tsRemoveAmPm(timeFormat);
    const std::string dateFormat = tsFourDigitYearFormat(tsDateEditFormat(true));
    const plat::TDateTime moment = value.AsDateTime();
    std::string format;
    switch (object != nullptr ? object->Kind() : dtkDateTime) {
    case dtkDate: format = dateFormat; break;
    case dtkTime: format = timeFormat; break;
    default: {
        // A value whose hours, minutes and seconds are all zero is a date alone.
        // The fields are the value's own, as the text shows them: a rounded day
        // fraction would call 00:00:00.600 a time and 23:59:59.600 midnight.
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        plat::DecodeTime(moment, hour, minute, second, millisecond);
        format = hour == 0 && minute == 0 && second == 0 ? dateFormat : dateFormat + " " + timeFormat;
        break;
    }
    }
    return plat::Variant(plat::FormatDateTime(format, moment));
}

// --- closing ----------------------------------------------------------------------------

bool TtsBaseGrid::DateTimeRollUp(bool activate, bool update)
{
    if (!dropDown_ || !dropDown_->dateTimeForm)
        return false;
    TtsDropDownState& state = *dropDown_;
    TtsDropDownForm& form = *state.dateTimeForm;
    if (!form.Visible() && !state.modalRunning)
        return false;
    if (state.dateTimeKind == btDateTimePopup && form.Modal())
        form.SetModalResult(plat::mrCancel);
    form.SetVisible(false);
    form.SetEnabled(false);
    if (state.dateTimeKind == btDateTimeDropDown)
        tsRemoveDropDownHooks(this);
    state.modalRunning = false;
    if (update)
        Invalidate();
    if (activate)
        if (plat::TForm* own = ParentForm(); own != nullptr && plat::FormActive(own))
            own->SetVisible(true);
    return true;
}

void TtsBaseGrid::EndDateTimeDropDown()
{
    TtsDropDownState& state = DropState();
    if (state.dropCol < 0)
        return;
    const int dataCol = state.dropCol;
    const int dataRow = state.dropRow;
    state.dropCol = -1;
    state.dropRow = -1;
    DoDateTimeRollUp(dataCol, plat::Variant(dataRow));
}

// --- keys while it is shown -------------------------------------------------------------

void TtsBaseGrid::DateTimeDropDownKeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    plat::TWinControl* popup =
        dropDown_ && dropDown_->instance != nullptr ? dropDown_->instance->GetPopupControl() : nullptr;
    const auto send = [popup](std::uint16_t sent) {
        if (popup != nullptr)
            popup->Perform(plat::WM_KEYDOWN, sent, 0);
    };
    if (shift == 0) {
        switch (key) {
        case plat::VK_TAB: send(plat::VK_ESCAPE); return;
        case plat::VK_F4: send(plat::VK_ESCAPE); break;
        case plat::VK_RETURN:
        case plat::VK_ESCAPE:
        case plat::VK_PRIOR:
        case plat::VK_NEXT:
        case plat::VK_LEFT:
        case plat::VK_UP:
        case plat::VK_RIGHT:
        case plat::VK_DOWN: send(key); break;
        default: break;
        }
        key = 0;
        return;
    }
    if (shift == plat::ssShift && key == plat::VK_TAB) {
        send(plat::VK_ESCAPE);
        return;
    }
    if (shift == plat::ssAlt) {
        if (key == plat::VK_UP || key == plat::VK_DOWN) {
            send(plat::VK_ESCAPE);
            key = 0;
        }
        return;
    }
    key = 0;
}

}  // namespace grid
