// The adapter base forwards what every in-cell control has (geometry,
// visibility, flags, events) to the wrapped control, and answers the text and
// clipboard questions of controls without text with nothing.
#include "grid/control/incell/GridControlAdapter.h"

#include "grid/control/incell/GridCheckBox.h"
#include "platform/ui/input/Input.h"

namespace grid {

TtsCustomGridControl::TtsCustomGridControl(std::unique_ptr<TtsGridControl> control) : control_(std::move(control)) {}

TtsCustomGridControl::~TtsCustomGridControl() = default;

// --- geometry ----------------------------------------------------------------

void TtsCustomGridControl::SetLeft(int value)
{
    if (value != control_->Left())
        control_->SetLeft(value);
}

void TtsCustomGridControl::SetTop(int value)
{
    if (value != control_->Top())
        control_->SetTop(value);
}

void TtsCustomGridControl::SetWidth(int value)
{
    if (value != control_->Width())
        control_->SetWidth(value);
}

void TtsCustomGridControl::SetHeight(int value)
{
    if (value != control_->Height())
        control_->SetHeight(value);
}

void TtsCustomGridControl::SetParent(plat::TWinControl* parent)
{
    if (parent != control_->Parent())
        control_->SetParent(parent);
}

void TtsCustomGridControl::SetCtl3D(bool on)
{
    // Only the check box draws a 3-D look of its own.
    if (auto* box = dynamic_cast<TtsGridCheckBox*>(control_.get()))
        box->SetCtl3D(on);
}

plat::TWinControl* TtsCustomGridControl::GetHandle() const
{
    return control_->Parent() != nullptr && control_->HandleAllocated() ? control_.get() : nullptr;
}

// --- visibility and capture --------------------------------------------------

bool TtsCustomGridControl::GetVisible() const { return control_->Visible(); }

void TtsCustomGridControl::SetVisible(bool visible)
{
    if (visible != control_->Visible())
        control_->SetVisible(visible);
}

void TtsCustomGridControl::SetMouseCapture(bool on)
{
    if (on)
        plat::SetCapture(control_.get());
    else if (plat::GetCapture() == control_.get())
        plat::ReleaseCapture();
}

bool TtsCustomGridControl::GetMouseCapture() const { return plat::GetCapture() == control_.get(); }

void TtsCustomGridControl::PerformDblClick() { control_->PerformDblClick(); }

// --- events ------------------------------------------------------------------

void TtsCustomGridControl::SetOnEnter(const plat::TNotifyEvent& h) { control_->OnEnter = h; }
void TtsCustomGridControl::SetOnExit(const plat::TNotifyEvent& h) { control_->OnExit = h; }
void TtsCustomGridControl::SetOnKillFocus(const plat::TNotifyEvent& h) { control_->OnKillFocus = h; }
void TtsCustomGridControl::SetOnKeyDown(const plat::TKeyEvent& h) { control_->OnKeyDown = h; }
void TtsCustomGridControl::SetOnKeyUp(const plat::TKeyEvent& h) { control_->OnKeyUp = h; }
void TtsCustomGridControl::SetOnKeyPress(const TtsKeyTextEvent& h) { control_->OnKeyPressText = h; }
void TtsCustomGridControl::SetOnClick(const plat::TNotifyEvent& h) { control_->OnClick = h; }
void TtsCustomGridControl::SetOnDblClick(const plat::TNotifyEvent& h) { control_->OnDblClick = h; }
void TtsCustomGridControl::SetOnDragDrop(const TtsDragDropEvent& h) { control_->OnDragDrop = h; }
void TtsCustomGridControl::SetOnDragOver(const TtsDragOverEvent& h) { control_->OnDragOver = h; }
void TtsCustomGridControl::SetOnEndDrag(const TtsEndDragEvent& h) { control_->OnEndDrag = h; }
void TtsCustomGridControl::SetOnMouseDown(const plat::TMouseEvent& h) { control_->OnMouseDown = h; }
void TtsCustomGridControl::SetOnMouseMove(const plat::TMouseMoveEvent& h) { control_->OnMouseMove = h; }
void TtsCustomGridControl::SetOnMouseUp(const plat::TMouseEvent& h) { control_->OnMouseUp = h; }
void TtsCustomGridControl::SetOnStartDrag(const TtsStartDragEvent& h) { control_->OnStartDrag = h; }
void TtsCustomGridControl::SetOnAfterKeyDown(const plat::TKeyEvent& h) { control_->OnAfterKeyDown = h; }
void TtsCustomGridControl::SetOnAfterKeyUp(const plat::TKeyEvent& h) { control_->OnAfterKeyUp = h; }
void TtsCustomGridControl::SetOnAfterKeyPress(const TtsKeyTextEvent& h) { control_->OnAfterKeyPress = h; }
void TtsCustomGridControl::SetOnChange(const TtsControlChangeEvent& h) { control_->OnChange = h; }
void TtsCustomGridControl::SetOnEdited(const TtsControlEditedEvent& h) { control_->OnEdited = h; }
void TtsCustomGridControl::SetOnStartEdit(const TtsStartEditEvent& h) { control_->OnStartEdit = h; }
void TtsCustomGridControl::SetOnReadOnlyQuery(const TtsReadOnlyQueryEvent& h) { control_->OnReadOnlyQuery = h; }
void TtsCustomGridControl::SetOnExitEdit(const TtsExitEditEvent& h) { control_->OnExitEdit = h; }
void TtsCustomGridControl::SetOnWantsEscape(const TtsWantsEscapeEvent& h) { control_->OnWantsEscape = h; }
void TtsCustomGridControl::SetOnInvalidKeys(const TtsInvalidKeysEvent& h) { control_->OnInvalidKeys = h; }
void TtsCustomGridControl::SetOnTextResized(const TtsTextResizedEvent& h) { control_->OnTextResized = h; }

plat::TNotifyEvent TtsCustomGridControl::GetOnEnter() const { return control_->OnEnter; }
plat::TNotifyEvent TtsCustomGridControl::GetOnExit() const { return control_->OnExit; }
plat::TNotifyEvent TtsCustomGridControl::GetOnKillFocus() const { return control_->OnKillFocus; }
plat::TKeyEvent TtsCustomGridControl::GetOnKeyDown() const { return control_->OnKeyDown; }
plat::TKeyEvent TtsCustomGridControl::GetOnKeyUp() const { return control_->OnKeyUp; }
TtsKeyTextEvent TtsCustomGridControl::GetOnKeyPress() const { return control_->OnKeyPressText; }
plat::TNotifyEvent TtsCustomGridControl::GetOnClick() const { return control_->OnClick; }
plat::TNotifyEvent TtsCustomGridControl::GetOnDblClick() const { return control_->OnDblClick; }
TtsDragDropEvent TtsCustomGridControl::GetOnDragDrop() const { return control_->OnDragDrop; }
TtsDragOverEvent TtsCustomGridControl::GetOnDragOver() const { return control_->OnDragOver; }
TtsEndDragEvent TtsCustomGridControl::GetOnEndDrag() const { return control_->OnEndDrag; }
plat::TMouseEvent TtsCustomGridControl::GetOnMouseDown() const { return control_->OnMouseDown; }
plat::TMouseMoveEvent TtsCustomGridControl::GetOnMouseMove() const { return control_->OnMouseMove; }
plat::TMouseEvent TtsCustomGridControl::GetOnMouseUp() const { return control_->OnMouseUp; }
TtsStartDragEvent TtsCustomGridControl::GetOnStartDrag() const { return control_->OnStartDrag; }
plat::TKeyEvent TtsCustomGridControl::GetOnAfterKeyDown() const { return control_->OnAfterKeyDown; }
plat::TKeyEvent TtsCustomGridControl::GetOnAfterKeyUp() const { return control_->OnAfterKeyUp; }
TtsKeyTextEvent TtsCustomGridControl::GetOnAfterKeyPress() const { return control_->OnAfterKeyPress; }
TtsControlChangeEvent TtsCustomGridControl::GetOnChange() const { return control_->OnChange; }
TtsControlEditedEvent TtsCustomGridControl::GetOnEdited() const { return control_->OnEdited; }
TtsStartEditEvent TtsCustomGridControl::GetOnStartEdit() const { return control_->OnStartEdit; }
TtsReadOnlyQueryEvent TtsCustomGridControl::GetOnReadOnlyQuery() const { return control_->OnReadOnlyQuery; }
TtsExitEditEvent TtsCustomGridControl::GetOnExitEdit() const { return control_->OnExitEdit; }
TtsWantsEscapeEvent TtsCustomGridControl::GetOnWantsEscape() const { return control_->OnWantsEscape; }
TtsInvalidKeysEvent TtsCustomGridControl::GetOnInvalidKeys() const { return control_->OnInvalidKeys; }
TtsTextResizedEvent TtsCustomGridControl::GetOnTextResized() const { return control_->OnTextResized; }

}  // namespace grid
