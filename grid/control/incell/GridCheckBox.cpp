#include "grid/control/incell/GridCheckBox.h"

#include <algorithm>

#include "grid/support/definitions/CheckBoxValues.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid {

TtsGridCheckBox::TtsGridCheckBox(plat::TComponent* owner) : TtsGridControl(owner)
{
    // The box takes no double click of its own: a second press toggles again.
    ownDoubleClick_ = false;
    tsCheckBoxStrip();
}

void TtsGridCheckBox::SetCheckBoxStyle(TtsCheckBoxStyle style)
{
    style_ = style;
    const int base = tsCheckStyleBase(style);
    imageChecked_ = base;
    imageUnchecked_ = base + 1;
    imageGrayed_ = base + 2;
    Invalidate();
}

int TtsGridCheckBox::ImageOfState(int state) const
{
    return state == plat::cbChecked ? imageChecked_ : state == plat::cbUnchecked ? imageUnchecked_ : imageGrayed_;
}

bool TtsGridCheckBox::Pressed() const { return tracking_ ? pressedByMouse_ : pressedByKey_; }

void TtsGridCheckBox::SetCtl3D(bool on)
{
    if (on == ctl3D_)
        return;
    ctl3D_ = on;
    Invalidate();
}

void TtsGridCheckBox::SetCheckValue(const plat::Variant& v, bool edited, bool fromKeyboard)
{
    modified_ = false;
    if (v.IsNull() || v.IsEmpty() || v.Type() == plat::TVarType::varString) {
        value_ = v;
        state_ = tsCheckStateOfVar(v, checkBoxValues_);
    } else if (!checkBoxValues_.empty()) {
        state_ = v.AsInteger();
        value_ = tsCheckValueOfState(state_, checkBoxValues_);
    } else {
        value_ = v;
        state_ = v.AsInteger();
    }
    Invalidate();
    FireChange(true);
    FireEdited(edited, false, fromKeyboard);
}

void TtsGridCheckBox::Toggle()
{
    if (!modified_) {
        savedState_ = state_;
        savedValue_ = value_;
        modified_ = true;
    }
    int next = plat::cbUnchecked;
    if (state_ == plat::cbUnchecked)
        next = plat::cbChecked;
    else if (state_ == plat::cbChecked && allowGrayed_)
        next = plat::cbGrayed;
    if (!checkBoxValues_.empty()) {
        value_ = tsCheckValueOfState(next, checkBoxValues_);
        // Values whose parts repeat fold their states together.
        state_ = tsCheckStateOfVar(value_, checkBoxValues_);
    } else {
        state_ = next;
        value_ = plat::Variant(next);
    }
}

bool TtsGridCheckBox::Undo()
{
    if (!modified_)
        return false;
    if (!FireExitEdit())
        SetCheckValue(savedValue_, false, false);
    return true;
}

bool TtsGridCheckBox::PutBackSaved()
{
    if (!modified_)
        return false;
    SetCheckValue(savedValue_, false, false);
    return true;
}

void TtsGridCheckBox::SetPressedByMouse(bool on)
{
    if (on == pressedByMouse_)
        return;
    pressedByMouse_ = on;
    Repaint();
}

void TtsGridCheckBox::ReleasePress()
{
    tracking_ = false;
    SetPressedByMouse(false);
}

// --- painting --------------------------------------------------------------

void TtsGridCheckBox::PaintCheck(plat::TCanvas& canvas, const plat::TRect& rect, bool focused)
{
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    if (width <= 0 || height <= 0)
        return;
    plat::TBitmap work(width, height);
    plat::TCanvas& w = work.Canvas();
    w.Brush().Assign(&canvas.Brush());
    w.Pen().Assign(&canvas.Pen());
    w.FillRect(plat::Rect(0, 0, width, height));

    const int image = ImageOfState(state_) + (Pressed() ? tsCheckPressedOffset : 0);
    // Over a cell the glyph stands where the grid draws the cell's own: centred
    // in the cell past its margin, one pixel left of the box's middle.
    const int left = (width - tsCheckImageSize) / 2 - (LeftOffset() > 0 ? 1 : 0);
    const int top = (height - tsCheckImageSize) / 2 + (ctl3D_ ? 1 : 0);
    const plat::TRect glyph = plat::Rect(left, top, left + tsCheckImageSize, top + tsCheckImageSize);

    if (focused) {
        plat::TRect frame = plat::Rect(std::max(glyph.Left - 5, 0), std::max(glyph.Top - 2, 0),
                                       std::min(glyph.Right + 5, width), std::min(glyph.Bottom + 2, height));
        if (ctl3D_) {
            frame.Left = std::max(frame.Left, 1);
            frame.Top = std::max(frame.Top, 1);
            frame.Right = std::min(frame.Right, width - frame.Left);
            frame.Bottom = std::min(frame.Bottom, height - frame.Top);
        }
        w.DrawFocusRect(frame);
    }

    // Cut to the bitmap: a cell smaller than the glyph shows its middle.
    const plat::TRect target = plat::Rect(std::max(glyph.Left, 0), std::max(glyph.Top, 0),
                                          std::min(glyph.Right, width), std::min(glyph.Bottom, height));
    if (target.Right > target.Left && target.Bottom > target.Top) {
        const int sx = target.Left - glyph.Left;
        const int sy = image * tsCheckImageSize + target.Top - glyph.Top;
        const plat::TRect source = plat::Rect(sx, sy, sx + target.Right - target.Left, sy + target.Bottom - target.Top);
        // The flat pictures' white takes the brush's colour.
        w.SetCopyMode(image % tsCheckPressedOffset >= tsCheckStyleBase(stFlat) ? plat::cmMergeCopy
                                                                               : plat::cmSrcCopy);
        w.CopyRect(target, tsCheckBoxStrip().Canvas(), source);
    }

    const plat::TCopyMode mode = canvas.CopyMode();
    canvas.SetCopyMode(plat::cmSrcCopy);
    canvas.CopyRect(rect, w, plat::Rect(0, 0, width, height));
    canvas.SetCopyMode(mode);
    if (ctl3D_) {
        plat::TRect edge = rect;
        canvas.DrawEdge(edge, plat::BDR_RAISEDINNER, plat::BF_TOP);
    }
}

void TtsGridCheckBox::PaintClient()
{
    Canvas().Brush().SetColor(Color());
    PaintCheck(Canvas(), ClientRect(), ShowsFocus());
}

// --- messages, keys and mouse -----------------------------------------------

void TtsGridCheckBox::WndProc(plat::TMessage& m)
{
    switch (m.Msg) {
    case plat::WM_SETFOCUS:
        TtsGridControl::WndProc(m);
        keyRefused_ = false;
        Invalidate();
        break;
    case plat::WM_KILLFOCUS:
        // A space held while the focus leaves is let go without a toggle: its
        // release goes elsewhere, and the box must not wait for it.
        if (pressedByKey_) {
            pressedByKey_ = false;
            Repaint();
        }
        keyRefused_ = false;
        TtsGridControl::WndProc(m);
        if (Visible() && !Destroying())
            Invalidate();
        break;
    default:
        TtsGridControl::WndProc(m);
        break;
    }
}

void TtsGridCheckBox::KeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    if (InputBlocked()) {
        key = 0;
        return;
    }
    TtsGridControl::KeyDown(key, shift);
    const plat::TShiftState mods = shift & (plat::ssShift | plat::ssCtrl | plat::ssAlt);
    bool undone = false;
    if (((key == plat::VK_ESCAPE && mods == 0) || (key == 'Z' && mods == plat::ssCtrl)) && modified_) {
        key = 0;
        Undo();
        undone = true;
    }
    if (key != 0 && OnAfterKeyDown)
        OnAfterKeyDown(this, key, shift);
    if (undone)
        FireChange(true);
}

void TtsGridCheckBox::KeyPressText(std::string& text)
{
    if (InputBlocked()) {
        text.clear();
        return;
    }
    TtsGridControl::KeyPressText(text);
    if (text == " ") {
        text.clear();
        // The grid hands on the space typed while it held the focus: the key's
        // release went to the grid or came before the character, so the box
        // would wait for it in vain. Such a space is the whole keystroke.
        if (!Focused() || plat::GetKeyState(plat::VK_SPACE) >= 0) {
            if (CanStartEdit(true)) {
                Toggle();
                Invalidate();
                TellKeyToggle();
            }
            return;
        }
        keyRefused_ = true;
        if (CanStartEdit(true)) {
            keyRefused_ = false;
            pressedByKey_ = true;
            Repaint();
        }
        return;
    }
    if (!text.empty() && OnAfterKeyPress)
        OnAfterKeyPress(this, text);
}

void TtsGridCheckBox::KeyUp(std::uint16_t& key, plat::TShiftState shift)
{
    TtsGridControl::KeyUp(key, shift);
    bool toggled = false;
    if (key == plat::VK_SPACE) {
        if (pressedByKey_) {
            pressedByKey_ = false;
            if (!keyRefused_) {
                Toggle();
                Invalidate();
                toggled = true;
            }
        }
        keyRefused_ = false;
    }
    if (key != 0 && OnAfterKeyUp)
        OnAfterKeyUp(this, key, shift);
    if (toggled)
        TellKeyToggle();
}

void TtsGridCheckBox::TellKeyToggle()
{
    // The grid learns of the new state before the click reaches the application,
    // so a handler that posts the row posts the toggled value, as after a mouse click.
    FireChange(true);
    FireEdited(true, false, true);
    plat::TCustomControl::Click();
}

void TtsGridCheckBox::MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    if (!Destroying() && CanFocus())
        SetFocus();
    if (button == plat::mbLeft && Editable()) {
        tracking_ = plat::GetCapture() == this;
        if (tracking_) {
            if (CanStartEdit(true))
                SetPressedByMouse(true);
            else
                tracking_ = false;
        }
    }
    TtsGridControl::MouseDown(button, shift, x, y);
}

void TtsGridCheckBox::MouseMove(plat::TShiftState shift, int x, int y)
{
    if (tracking_) {
        if (plat::GetCapture() != this) {
            ReleasePress();
        } else {
            // Three pixels left of the box still count as on it.
            SetPressedByMouse(x >= -3 && x < Width() && y >= 0 && y < Height());
        }
    }
    TtsGridControl::MouseMove(shift, x, y);
}

void TtsGridCheckBox::MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    bool toggled = false;
    if (button == plat::mbLeft && tracking_) {
        tracking_ = false;
        if (pressedByMouse_) {
            pressedByMouse_ = false;
            Toggle();
            Repaint();
            toggled = true;
        }
    }
    if (toggled) {
        FireChange(true);
        FireEdited(true, false, true);
    }
    TtsGridControl::MouseUp(button, shift, x, y);
}

}  // namespace grid
