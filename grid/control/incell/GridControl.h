#pragma once
// The base of the small windows that the grid places over its current cell to
// edit it (the edit box and the check box). The grid steers them only through
// their flags and events, which an adapter binds to the grid's handlers. They
// time their own double clicks, so that the press which showed the editor and
// the user's next press on it make a double click; they keep Tab, arrows, Enter
// and Esc; and they paint through one off-screen canvas shared by all of them.
#include <cstdint>
#include <functional>
#include <string>

#include "grid/control/common/GridTypes.h"
#include "grid/support/customgrid/MemoryCanvas.h"
#include "platform/ui/core/CustomControl.h"

namespace grid {

// ValueChanged: the value changed (true) or only the selection (false).
using TtsControlChangeEvent = std::function<void(plat::TObject* sender, bool valueChanged)>;
using TtsControlEditedEvent = std::function<void(plat::TObject* sender, bool edited, bool byUser, bool fromKeyboard)>;
using TtsStartEditEvent = std::function<void(plat::TObject* sender, bool& cancel)>;
// Editable: the question comes from a user edit.
using TtsReadOnlyQueryEvent = std::function<void(plat::TObject* sender, bool editable, bool& readOnly)>;
// Handled set: the control must not restore its value from before the edit.
using TtsExitEditEvent = std::function<void(plat::TObject* sender, bool byUser, bool& handled)>;
using TtsWantsEscapeEvent = std::function<void(plat::TObject* sender, std::uint16_t key, bool& wants)>;
// Accept set: input that the edit mask refused goes in all the same.
using TtsInvalidKeysEvent = std::function<void(plat::TObject* sender, const std::string& keys, bool& accept)>;
using TtsTextResizedEvent = std::function<void(plat::TObject* sender, bool byUser)>;
// A typed character, whole (its UTF-8 bytes); clearing text drops it.
using TtsKeyTextEvent = std::function<void(plat::TObject* sender, std::string& text)>;
// The drag and drop events are the platform control's own.
using TtsDragDropEvent = plat::TDragDropEvent;
using TtsDragOverEvent = plat::TDragOverEvent;
using TtsEndDragEvent = plat::TEndDragEvent;
using TtsStartDragEvent = plat::TStartDragEvent;

// The off-screen canvas that every in-cell control paints through.
TtsMemoryCanvas& tsCellControlCanvas();

class TtsGridControl : public plat::TCustomControl {
public:
    explicit TtsGridControl(plat::TComponent* owner);
    ~TtsGridControl() override;

    // The owning grid (it owns the control as a component).
    plat::TWinControl* Grid() const { return grid_; }
    void SetGrid(plat::TWinControl* grid) { grid_ = grid; }

    TtsHorzAlignment Alignment() const { return alignment_; }
    TtsVertAlignment VertAlignment() const { return vertAlignment_; }
    TtsWordWrap WordWrap() const { return wordWrap_; }
    virtual void SetAlignment(TtsHorzAlignment value) { alignment_ = value; }
    virtual void SetVertAlignment(TtsVertAlignment value) { vertAlignment_ = value; }
    virtual void SetWordWrap(TtsWordWrap value) { wordWrap_ = value; }

    // Pixels between the cell's left edge and the control's (the grid sets 3).
    int LeftOffset() const { return leftOffset_; }
    void SetLeftOffset(int pixels) { leftOffset_ = pixels; }

    bool Editable() const { return editable_; }
    void SetEditable(bool on) { editable_ = on; }
    bool Selectable() const { return selectable_; }
    void SetSelectable(bool on) { selectable_ = on; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool on) { wantTabs_ = on; }
    bool AlwaysShowFocus() const { return alwaysShowFocus_; }
    void SetAlwaysShowFocus(bool on);
    bool CanvasAcquired() const { return canvasAcquired_; }

    // Whether the value may change: asks OnReadOnlyQuery.
    virtual bool CanModify(bool editable);
    // Whether an edit may start: a user action needs an Editable control, then
    // OnStartEdit may cancel, then CanModify(true) decides.
    virtual bool CanStartEdit(bool userAction);
    // Whether a typed character is input for this control.
    virtual bool AcceptsKey(char ch) const;
    // Puts back the value from before the user's edit, as the control's own
    // Esc does once the grid has undone the edit; false when it holds none.
    virtual bool PutBackSaved() { return false; }

    void SetFocus() override;
    // Runs the control's own double click, as a double click on it would.
    void PerformDblClick() { DblClick(); }
    void WndProc(plat::TMessage& message) override;
    void SetBounds(int left, int top, int width, int height) override;

    plat::TNotifyEvent OnKillFocus;
    plat::TKeyEvent OnAfterKeyDown;
    plat::TKeyEvent OnAfterKeyUp;
    // A typed character before the control takes it, and after, when it did not
    // drop it: the grid's character handlers, which search a list by character.
    TtsKeyTextEvent OnKeyPressText;
    TtsKeyTextEvent OnAfterKeyPress;
    TtsStartEditEvent OnStartEdit;
    TtsReadOnlyQueryEvent OnReadOnlyQuery;
    TtsControlChangeEvent OnChange;
    TtsControlEditedEvent OnEdited;
    TtsExitEditEvent OnExitEdit;
    TtsWantsEscapeEvent OnWantsEscape;
    TtsInvalidKeysEvent OnInvalidKeys;
    TtsTextResizedEvent OnTextResized;

protected:
    // OnKeyPress sees the character's bytes, then OnKeyPressText the character.
    void KeyPressText(std::string& text) override;
    // Paints the client area on Canvas(), which then draws on the shared
    // off-screen canvas clipped to what needs painting.
    virtual void PaintClient() {}
    // The pointer shown over the control while the screen shows the default one.
    virtual plat::TCursor ControlCursor() const { return Cursor(); }
    // Whether a left-button release counts as a click before the press is looked at.
    virtual bool ClickOnRelease() const { return true; }

    void Paint() final;
    void Click() override;
    void MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void FontChanged() override;
    // The box or the grid has the focus, or the focus is always shown.
    bool ShowsFocus() const;
    bool Destroying() const { return HasState(plat::TComponentStateFlag::Destroying); }

    void FireChange(bool valueChanged);
    void FireEdited(bool edited, bool byUser, bool fromKeyboard);
    // True when OnExitEdit handled the undo itself.
    bool FireExitEdit();

    bool ownDoubleClick_ = true;
    bool clickPending_ = false;
    bool mouseDownHere_ = false;

private:
    void LeftButtonDown(plat::TMessage& message);
    void LeftButtonDoubleClick(plat::TMessage& message);
    unsigned DialogCode();

    plat::TWinControl* grid_ = nullptr;
    std::uint32_t lastClickTick_ = 0;
    int lastClickX_ = 0;
    int lastClickY_ = 0;
    bool doubleClickPending_ = false;
    TtsHorzAlignment alignment_ = htaLeft;
    TtsVertAlignment vertAlignment_ = vtaDefault;
    TtsWordWrap wordWrap_ = wwOn;
    int leftOffset_ = 0;
    bool editable_ = true;
    bool wantTabs_ = true;
    bool alwaysShowFocus_ = false;
    bool canvasAcquired_ = false;
    bool selectable_ = true;
    bool inButtonUp_ = false;
};

}  // namespace grid
