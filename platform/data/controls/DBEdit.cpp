#include "platform/data/controls/DBEdit.h"

#include <QScopedValueRollback>

#include "platform/ui/controls/EditMessages.h"
#include "platform/ui/dialogs/Sound.h"
#include "platform/ui/input/Input.h"

namespace plat {

namespace {

constexpr char Escape = 0x1B;
constexpr char Backspace = 0x08;
constexpr char CtrlV = 0x16;
constexpr char CtrlX = 0x18;

bool Printable(char key) { return static_cast<unsigned char>(key) >= 0x20 && key != 0x7F; }

}  // namespace

TDBEdit::TDBEdit(TComponent* owner) : TCustomMaskEdit(owner)
{
    link_.OnDataChange = [this] { DataChange(); };
    link_.OnActiveChange = [this] { DataChange(); };
    link_.OnUpdateData = [this] { UpdateData(); };
}

TDBEdit::~TDBEdit()
{
    link_.OnDataChange = nullptr;
    link_.OnActiveChange = nullptr;
    link_.OnUpdateData = nullptr;
    link_.SetDataSource(nullptr);
}

bool TDBEdit::BeginEdit()
{
    if (!link_.CanModify())
        return false;
    link_.Edit();
    return link_.Editing();
}

void TDBEdit::DataChange()
{
    loading_ = true;
    const TField* field = link_.Field();
    SetText(field != nullptr ? field->DisplayText() : std::string());
    loading_ = false;
}

void TDBEdit::UpdateData()
{
    try {
        link_.Field()->SetAsString(Text());
    } catch (...) {
        // Whoever asked for the record (the focus leaving the box, a save), the box
        // whose text the field refused keeps the focus with its text selected, for
        // the person to type it again.
        if (CanFocus())
            SetFocus();
        SelectAll();
        throw;
    }
}

void TDBEdit::Change()
{
    // Only a change while the dataset is being edited is the user's edit: the text
    // the box is given when its window is made, or one set while the dataset browses,
    // is no value to write back (the field could not take it anyway).
    if (!loading_ && link_.Editing())
        link_.Modified();
    TCustomMaskEdit::Change();
}

void TDBEdit::KeyDown(std::uint16_t& key, TShiftState shift)
{
    const bool changesText = key == VK_DELETE || (key == VK_INSERT && (shift & ssShift) != 0);
    if (changesText && !BeginEdit()) {
        MessageBeep();
        key = 0;
    }
    TCustomMaskEdit::KeyDown(key, shift);
}

void TDBEdit::KeyPress(char& key)
{
    // The control's own handler sees the key first and may change it (a decimal point
    // into the separator); the field judges what it became.
    TWinControl::KeyPress(key);
    const TField* field = link_.Field();
    if (Printable(key) && field != nullptr && !field->IsValidChar(key)) {
        MessageBeep();
        key = 0;
    }
    if (key == Escape) {
        link_.Reset();
        SelectAll();
        key = 0;
    }
    if ((Printable(key) || key == Backspace || key == CtrlV || key == CtrlX) && !BeginEdit()) {
        MessageBeep();
        key = 0;
    }
    if (key == 0)
        return;
    // The edit itself puts the key in; its handler has already run.
    const QScopedValueRollback withoutHandler(OnKeyPress, TKeyPressEvent{});
    TCustomMaskEdit::KeyPress(key);
}

void TDBEdit::WndProc(TMessage& message)
{
    const bool changesText = message.Msg == WM_CUT || message.Msg == WM_PASTE || message.Msg == WM_CLEAR;
    if (changesText && !BeginEdit())
        return;
    TCustomMaskEdit::WndProc(message);
}

void TDBEdit::DoExit()
{
    // The focus leaving for another window (the message that reports a refused
    // value, a dialog) is no move within the form: the value is checked when the
    // focus moves to another control of the form, as the window system's exit is.
    if (TWinControl* next = GetFocus(); next != nullptr && next->ParentForm() != ParentForm()) {
        TCustomMaskEdit::DoExit();
        return;
    }
    link_.UpdateRecord();
    TCustomMaskEdit::DoExit();
}

}  // namespace plat
