#pragma once
// The in-cell check box: three picture styles, three states, a pressed look,
// toggling by mouse and space key, and an undo of the current edit's toggles on
// Esc or Ctrl+Z.
#include <string>

#include "grid/control/incell/GridControl.h"
#include "platform/rtl/CheckBoxState.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

// Size of one picture of the shared strip, and the number of pictures.
inline constexpr int tsCheckImageSize = 13;
inline constexpr int tsCheckImageCount = 18;
// The offset of a picture's pressed look.
inline constexpr int tsCheckPressedOffset = 9;
// The strip of check-box pictures shared by every check box: eighteen 13 by 13
// pictures stacked from the top, style base (stCross 0, stCheck 3, stFlat 6)
// plus state (checked 0, unchecked 1, grayed 2), plus 9 for the pressed look.
plat::TBitmap& tsCheckBoxStrip();
// The first picture of a style.
int tsCheckStyleBase(TtsCheckBoxStyle style);

class TtsGridCheckBox : public TtsGridControl {
public:
    explicit TtsGridCheckBox(plat::TComponent* owner);

    // 0 unchecked, 1 checked, 2 grayed; a value outside them shows grayed.
    int State() const { return state_; }
    const plat::Variant& Value() const { return value_; }
    bool Modified() const { return modified_; }
    // The state held now is what an undo of a later toggle returns to.
    void KeepValueForUndo() { modified_ = false; }
    TtsCheckBoxStyle Style() const { return style_; }
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool on) { allowGrayed_ = on; }
    // "Checked|Unchecked|Grayed": the cell values of the three states.
    const std::string& CheckBoxValues() const { return checkBoxValues_; }
    void SetCheckBoxValues(const std::string& values) { checkBoxValues_ = values; }
    void SetCheckBoxStyle(TtsCheckBoxStyle style);
    // The picture of a state in the strip (ImageChecked, ImageUnchecked, ImageGrayed).
    int ImageOfState(int state) const;
    // Shows the pressed look now (the left button is held on the box, or space).
    bool Pressed() const;

    // A new value: loaded by the program (edited false) or set as an edit; it
    // becomes the value that an undo returns to.
    void SetCheckValue(const plat::Variant& value, bool edited, bool fromKeyboard);
    // The next state: unchecked, checked, grayed (when allowed), unchecked.
    void Toggle();
    // Esc or Ctrl+Z while toggled: back to the value before the first toggle,
    // unless OnExitEdit handles it. True when the key was used.
    bool Undo();
    bool PutBackSaved() override;
    // Ends the pressed look of a mouse press (the capture went away).
    void ReleasePress();

    // Paints the box into any canvas: the control's own painting and the cells
    // that show a check box without it.
    void PaintCheck(plat::TCanvas& canvas, const plat::TRect& rect, bool focused);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);

    bool AcceptsKey(char ch) const override { return ch == ' '; }
    void WndProc(plat::TMessage& message) override;

protected:
    void PaintClient() override;
    void KeyDown(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyUp(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyPressText(std::string& text) override;
    void MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void MouseMove(plat::TShiftState shift, int x, int y) override;
    void MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;

private:
    bool InputBlocked() const { return pressedByMouse_ || pressedByKey_ || keyRefused_; }
    // A toggle by the keyboard told to the grid, then as a click.
    void TellKeyToggle();
    void SetPressedByMouse(bool on);

    int savedState_ = plat::cbUnchecked;
    plat::Variant savedValue_;
    bool modified_ = false;
    int imageChecked_ = 3;
    int imageUnchecked_ = 4;
    int imageGrayed_ = 5;
    TtsCheckBoxStyle style_ = stCheck;
    int state_ = plat::cbUnchecked;
    plat::Variant value_{0};
    bool pressedByMouse_ = false;
    bool tracking_ = false;
    bool pressedByKey_ = false;
    bool keyRefused_ = false;
    bool allowGrayed_ = false;
    std::string checkBoxValues_;
    bool ctl3D_ = true;
};

}  // namespace grid
