#pragma once
// The masked edit: a self-drawn one-line edit whose keys, characters and
// clipboard commands arrive as the platform's messages, so that a control
// derived from it (the grid's in-place editor) can take keys away before the
// edit sees them. Text is the control's Text (UTF-8); selection and caret are
// byte positions on character starts. MaxLength limits what the user types, in
// characters (0 or less: no limit); an EditMask limits it to the mask's
// positions. Every change the user makes fires OnChange and tells the parent
// through WM_COMMAND / EN_CHANGE; a text set by the program does so too,
// except with the multi-line style, as on the platform.
#include <string>

#include "platform/ui/core/CustomControl.h"
#include "platform/ui/controls/EditMask.h"
#include "platform/ui/core/Forms.h"

namespace plat {

class TCustomMaskEdit : public TCustomControl {
public:
    explicit TCustomMaskEdit(TComponent* owner);

    const std::string& EditMask() const { return mask_; }
    void SetEditMask(const std::string& mask);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    bool MultiLineStyle() const { return multiLine_; }
    void SetMultiLineStyle(bool on) { multiLine_ = on; }
    bool Modified() const { return modified_; }
    void SetModified(bool on) { modified_ = on; }

    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int pos);
    void SetSelLength(int length);
    void SelectAll();
    // Caret at the end of the text, nothing selected.
    void Deselect();
    std::string SelText() const;
    int CaretPos() const { return caret_; }

    // The clipboard commands, through their messages.
    void CutToClipboard() { Perform(WM_CUT); }
    void CopyToClipboard() { Perform(WM_COPY); }
    void PasteFromClipboard() { Perform(WM_PASTE); }
    void ClearSelection() { Perform(WM_CLEAR); }

    // Where the text is laid out within the client area; the text scrolls
    // sideways within it.
    TRect FormatRect() const;
    void SetFormatRect(const TRect& r);
    // Scrolls the text so that the caret shows.
    void ScrollCaret();

    void WndProc(TMessage& message) override;
    // A disabled box looks it: the face colour behind grey text.
    void SetEnabled(bool enabled) override;

    TNotifyEvent OnChange;

protected:
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void Paint() override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    virtual void Change();

private:
    // Puts text in place of the selection as the user's edit; false when the
    // length limit or the mask refuses it.
    bool ReplaceSelection(const std::string& text);
    void SetSelection(int anchor, int caret);
    void MoveCaret(int pos, bool extend);
    int PrevChar(int pos) const;
    int NextChar(int pos) const;
    int PositionAt(int x);
    int TextX(int pos);
    void UpdateCaret();

    std::string mask_;
    TEditMaskRule maskRule_{""};
    int maxLength_ = 0;
    TFormBorderStyle borderStyle_ = bsSingle;
    bool multiLine_ = false;
    bool modified_ = false;
    bool userEdit_ = false;
    bool makingWindow_ = false;
    int anchor_ = 0;
    int caret_ = 0;
    int scrollX_ = 0;
    bool formatSet_ = false;
    TRect format_;
    std::string pending_;  // the first bytes of a character typed byte by byte
};

class TMaskEdit : public TCustomMaskEdit {
public:
    using TCustomMaskEdit::TCustomMaskEdit;
};

}  // namespace plat
