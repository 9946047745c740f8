#pragma once
// The one face the grid shows its in-cell controls. The grid never calls the
// edit box or the check box itself: it holds an adapter per kind of control and
// asks the active one for geometry, visibility, focus, value, selection,
// clipboard, the look of the control painted into a cell and the control's
// events. What a kind of control lacks, the base answers with nothing, 0 or
// empty, so the grid treats every cell alike.
#include <memory>
#include <string>

#include "grid/control/incell/GridControl.h"
#include "grid/support/definitions/TSMask.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

class TtsCustomGridControl : public plat::TObject {
public:
    // Takes the control; freeing the adapter frees it.
    explicit TtsCustomGridControl(std::unique_ptr<TtsGridControl> control);
    ~TtsCustomGridControl() override;

    TtsGridControl& Control() const { return *control_; }

    // Geometry; each setter moves only when the value differs.
    int GetLeft() const { return control_->Left(); }
    int GetTop() const { return control_->Top(); }
    int GetWidth() const { return control_->Width(); }
    int GetHeight() const { return control_->Height(); }
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    plat::TWinControl* GetParent() const { return control_->Parent(); }
    void SetParent(plat::TWinControl* parent);
    void SetCtl3D(bool on);
    // The control's window when it has a parent (none otherwise); asking never makes one.
    plat::TWinControl* GetHandle() const;
    TtsHorzAlignment GetAlignment() const { return control_->Alignment(); }
    TtsVertAlignment GetVertAlignment() const { return control_->VertAlignment(); }
    TtsWordWrap GetWordWrap() const { return control_->WordWrap(); }
    void SetAlignment(TtsHorzAlignment value) { control_->SetAlignment(value); }
    void SetVertAlignment(TtsVertAlignment value) { control_->SetVertAlignment(value); }
    void SetWordWrap(TtsWordWrap value) { control_->SetWordWrap(value); }
    // Pixels from the cell's left edge to the control's.
    void SetLeftOffset(int pixels) { control_->SetLeftOffset(pixels); }

    // The owning grid lives in the control.
    virtual plat::TWinControl* GetGrid() const { return control_->Grid(); }
    virtual void SetGrid(plat::TWinControl* grid) { control_->SetGrid(grid); }
    virtual plat::TColor GetColor() const { return control_->Color(); }
    virtual void SetColor(plat::TColor color) { control_->SetColor(color); }
    virtual const plat::TFont& GetFont() const { return control_->Font(); }
    virtual void SetFont(const plat::TFont& font) { control_->Font().Assign(&font); }
    virtual bool GetVisible() const;
    virtual void SetVisible(bool visible);
    virtual void SetMouseCapture(bool on);
    virtual bool GetMouseCapture() const;

    // The events of the wrapped control.
    virtual void SetOnEnter(const plat::TNotifyEvent& handler);
    virtual void SetOnExit(const plat::TNotifyEvent& handler);
    virtual void SetOnKillFocus(const plat::TNotifyEvent& handler);
    virtual void SetOnKeyDown(const plat::TKeyEvent& handler);
    virtual void SetOnKeyUp(const plat::TKeyEvent& handler);
    virtual void SetOnKeyPress(const TtsKeyTextEvent& handler);
    virtual void SetOnClick(const plat::TNotifyEvent& handler);
    virtual void SetOnDblClick(const plat::TNotifyEvent& handler);
    virtual void SetOnDragDrop(const TtsDragDropEvent& handler);
    virtual void SetOnDragOver(const TtsDragOverEvent& handler);
    virtual void SetOnEndDrag(const TtsEndDragEvent& handler);
    virtual void SetOnMouseDown(const plat::TMouseEvent& handler);
    virtual void SetOnMouseMove(const plat::TMouseMoveEvent& handler);
    virtual void SetOnMouseUp(const plat::TMouseEvent& handler);
    virtual void SetOnStartDrag(const TtsStartDragEvent& handler);
    virtual void SetOnAfterKeyDown(const plat::TKeyEvent& handler);
    virtual void SetOnAfterKeyUp(const plat::TKeyEvent& handler);
    virtual void SetOnAfterKeyPress(const TtsKeyTextEvent& handler);
    virtual void SetOnChange(const TtsControlChangeEvent& handler);
    virtual void SetOnEdited(const TtsControlEditedEvent& handler);
    virtual void SetOnStartEdit(const TtsStartEditEvent& handler);
    virtual void SetOnReadOnlyQuery(const TtsReadOnlyQueryEvent& handler);
    virtual void SetOnExitEdit(const TtsExitEditEvent& handler);
    virtual void SetOnWantsEscape(const TtsWantsEscapeEvent& handler);
    virtual void SetOnInvalidKeys(const TtsInvalidKeysEvent& handler);
    virtual void SetOnTextResized(const TtsTextResizedEvent& handler);

    // Selection positions and lengths count characters.
    virtual void SetSelStart(int) {}
    virtual void SetSelLength(int) {}
    virtual void SetSelText(const std::string&) {}
    // The cell's value loaded by the program: it is what Esc returns to.
    virtual void SetValue(const plat::Variant& value) = 0;
    // A change on the user's behalf (a spin step, a value picked in a drop-down).
    virtual void EditValue(const plat::Variant& value, bool byUser) = 0;
    // The grid ended the cell's edit and the control stays on the cell: what it
    // holds now is what Esc returns to, not what it held before the edit.
    virtual void KeepValueForUndo() {}
    virtual void SetEditable(bool on) { control_->SetEditable(on); }
    virtual void SetSelectable(bool on) { control_->SetSelectable(on); }
    virtual void SetCursor(plat::TCursor cursor) { control_->SetCursor(cursor); }
    virtual void SetMaxLength(int) {}
    virtual void SetWantTabs(bool on) { control_->SetWantTabs(on); }
    virtual void SetMaskDefs(TtsMaskDefsComponent*) {}
    virtual void SetMaskName(const std::string&) {}
    virtual void SetAlwaysShowFocus(bool on) { control_->SetAlwaysShowFocus(on); }

    virtual plat::TNotifyEvent GetOnEnter() const;
    virtual plat::TNotifyEvent GetOnExit() const;
    virtual plat::TNotifyEvent GetOnKillFocus() const;
    virtual plat::TKeyEvent GetOnKeyDown() const;
    virtual plat::TKeyEvent GetOnKeyUp() const;
    virtual TtsKeyTextEvent GetOnKeyPress() const;
    virtual plat::TNotifyEvent GetOnClick() const;
    virtual plat::TNotifyEvent GetOnDblClick() const;
    virtual TtsDragDropEvent GetOnDragDrop() const;
    virtual TtsDragOverEvent GetOnDragOver() const;
    virtual TtsEndDragEvent GetOnEndDrag() const;
    virtual plat::TMouseEvent GetOnMouseDown() const;
    virtual plat::TMouseMoveEvent GetOnMouseMove() const;
    virtual plat::TMouseEvent GetOnMouseUp() const;
    virtual TtsStartDragEvent GetOnStartDrag() const;
    virtual plat::TKeyEvent GetOnAfterKeyDown() const;
    virtual plat::TKeyEvent GetOnAfterKeyUp() const;
    virtual TtsKeyTextEvent GetOnAfterKeyPress() const;
    virtual TtsControlChangeEvent GetOnChange() const;
    virtual TtsControlEditedEvent GetOnEdited() const;
    virtual TtsStartEditEvent GetOnStartEdit() const;
    virtual TtsReadOnlyQueryEvent GetOnReadOnlyQuery() const;
    virtual TtsExitEditEvent GetOnExitEdit() const;
    virtual TtsWantsEscapeEvent GetOnWantsEscape() const;
    virtual TtsInvalidKeysEvent GetOnInvalidKeys() const;
    virtual TtsTextResizedEvent GetOnTextResized() const;

    virtual plat::Variant GetValue() const = 0;
    virtual int GetSelStart() const { return 0; }
    virtual int GetSelLength() const { return 0; }
    virtual std::string GetSelText() const { return {}; }
    virtual bool GetEditable() const { return control_->Editable(); }
    virtual bool GetSelectable() const { return control_->Selectable(); }
    virtual plat::TCursor GetCursor() const { return control_->Cursor(); }
    virtual int GetMaxLength() const { return 0; }
    virtual bool GetWantTabs() const { return control_->WantTabs(); }
    virtual TtsMaskDefsComponent* GetMaskDefs() const { return nullptr; }
    virtual std::string GetMaskName() const { return {}; }
    virtual bool GetAlwaysShowFocus() const { return control_->AlwaysShowFocus(); }

    virtual void Hide() { SetVisible(false); }
    virtual void Show() { control_->Show(); }
    virtual void Repaint() { control_->Repaint(); }
    virtual void Invalidate() { control_->Invalidate(); }
    // The control's look drawn into a cell of canvas while the control is
    // hidden: rect is the cell's content, (x, y) where the control would stand,
    // height the row's height without its grid line.
    virtual void PaintInCell(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y,
                             bool focused) = 0;
    virtual void SetFocus() { control_->SetFocus(); }
    virtual bool CanFocus() const { return control_->CanFocus(); }
    virtual plat::TPoint ScreenToClient(const plat::TPoint& p) const { return control_->ScreenToClient(p); }
    virtual void RefreshSelection() {}
    virtual bool Focused() const { return control_->Focused(); }
    virtual bool HasText() const = 0;
    virtual bool AcceptsKey(char ch) const { return control_->AcceptsKey(ch); }
    virtual bool IsMultiLine() const { return false; }
    virtual void CutToClipboard(bool /*byUser*/) {}
    virtual void CopyToClipboard() {}
    // False when the clipboard held no text.
    virtual bool PasteFromClipboard(bool /*byUser*/) { return false; }
    virtual void SelectAll() {}
    // The caret of a control with text goes to the client point (x, y).
    virtual void PlaceCaretAt(int /*x*/, int /*y*/) {}
    virtual void PerformDblClick();

private:
    std::unique_ptr<TtsGridControl> control_;
};

}  // namespace grid
