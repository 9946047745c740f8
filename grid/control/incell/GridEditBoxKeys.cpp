// The edit box's caret moves, its key map and its typed characters.
#include <algorithm>

#include "grid/control/incell/GridEditBox.h"
#include "grid/support/text/TSMbcs.h"
#include "grid/support/text/TextChars.h"
#include "platform/rtl/text/Utf8.h"

namespace grid {

template <class Step>
void TtsGridEditBox::RunMove(bool extend, Step step)
{
    int anchor = caret_;
    if (extend) {
        if (caret_ == selStart_)
            anchor = selStart_ + selLength_;
        else if (caret_ == selStart_ + selLength_)
            anchor = selStart_;
        else
            SetSelStart(caret_);
    } else {
        SetSelStart(caret_);
    }
    const int before = caret_;
    step();
    if (!extend)
        SetSelStart(caret_);
    else if (caret_ != before)
        SetSelection(std::min(anchor, caret_), std::abs(anchor - caret_));
}

bool TtsGridEditBox::MoveRight(bool extend, bool byWord, bool repeat)
{
    if (!extend && AllSelected())
        return false;
    if (caret_ >= Length())
        return repeat;
    RunMove(extend, [&] {
        if (!WrapMode()) {
            const int step = byWord ? tsCountWordChars(text_, caret_) : tsCharLen(text_, caret_);
            SetCaret(caret_ + step, caret_ + step < Length());
            ScrollCaret(true, 0.25);
            return;
        }
        if (AtEndOfLine()) {
            // From the end of a line to the start of the next, the same byte.
            SetCaret(caret_, true);
            if (byWord && tsIsBlank(text_, caret_))
                SetCaret(caret_ + 1, true);
        } else {
            const int next = caret_ + (byWord ? tsCountWordChars(text_, caret_) : tsCharLen(text_, caret_));
            SetCaret(next, false);
            if (!AtEndOfLine() || byWord)
                SetCaret(next, true);
        }
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::MoveLeft(bool extend, bool byWord, bool repeat)
{
    if (!extend && AllSelected())
        return false;
    if (caret_ == 0)
        return repeat;
    RunMove(extend, [&] {
        if (!WrapMode()) {
            SetCaret(caret_ - (byWord ? tsCountWordCharsBack(text_, caret_) : tsPrevCharLen(text_, caret_)), true);
            ScrollCaret(true, 0.25);
            return;
        }
        if (byWord)
            SetCaret(caret_ - tsCountWordCharsBack(text_, caret_), true);
        else if (caretColumn_ == 0 && tsEndsWithLineBreak(text_, caret_))
            SetCaret(caret_ - tsPrevCharLen(text_, caret_), true);  // before the break
        else if (caretColumn_ == 0)
            SetCaret(caret_, false);  // the end of the previous line
        else
            SetCaret(caret_ - tsPrevCharLen(text_, caret_), true);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::LineDown(bool extend, bool repeat)
{
    if ((!extend && AllSelected()) || LineCount() == 1)
        return false;
    if (caretLine_ >= LineCount() - 1)
        return repeat;
    RunMove(extend, [&] {
        const Hit hit = PositionAt(caretX_, caretY_ + LineHeight());
        SetCaret(hit.position, hit.preferNextLine);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::LineUp(bool extend, bool repeat)
{
    if ((!extend && AllSelected()) || LineCount() == 1)
        return false;
    if (caretLine_ == 0)
        return repeat;
    RunMove(extend, [&] {
        const Hit hit = PositionAt(caretX_, caretY_ - LineHeight());
        SetCaret(hit.position, hit.preferNextLine);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::PageDown(bool extend, bool repeat)
{
    if ((!extend && AllSelected()) || !WrapMode())
        return false;
    if (caretLine_ >= LineCount() - 1)
        return repeat;
    RunMove(extend, [&] {
        const int h = LineHeight();
        const int page = std::max(1, ClientHeight() / h);
        firstLine_ += std::min(page, LineCount() - 1 - caretLine_);
        int y = caretY_;
        if (firstLine_ > LineCount() - 1) {
            y -= (firstLine_ - (LineCount() - 1)) * h;
            firstLine_ = LineCount() - 1;
        }
        const Hit hit = PositionAt(caretX_, y);
        SetCaret(hit.position, hit.preferNextLine);
        ScrollCaret(false, 0);
        Invalidate();
    });
    return true;
}

bool TtsGridEditBox::PageUp(bool extend, bool repeat)
{
    if ((!extend && AllSelected()) || !WrapMode())
        return false;
    if (caretLine_ == 0)
        return repeat;
    RunMove(extend, [&] {
        const int h = LineHeight();
        const int page = std::max(1, ClientHeight() / h);
        firstLine_ -= std::min(page, caretLine_);
        int y = caretY_;
        if (firstLine_ < 0) {
            y += firstLine_ * h;
            firstLine_ = 0;
        }
        const Hit hit = PositionAt(caretX_, y);
        SetCaret(hit.position, hit.preferNextLine);
        ScrollCaret(false, 0);
        Invalidate();
    });
    return true;
}

bool TtsGridEditBox::LineHome(bool extend)
{
    if (!extend)
        SetSelStart(selStart_);
    if (caretColumn_ == 0)
        return true;
    RunMove(extend, [&] {
        SetCaret(lines_.Get(caretLine_), true);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::LineEnd(bool extend)
{
    if (!extend)
        SetSelStart(selStart_);
    int target = LineEndOf(caretLine_);
    bool prefer = false;
    if (WrapMode() && caretLine_ + 1 < LineCount() && tsEndsWithLineBreak(text_, target)) {
        target -= tsPrevCharLen(text_, target);
        prefer = true;
    }
    if (caret_ == target)
        return true;
    RunMove(extend, [&] {
        SetCaret(target, prefer);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::TextHome(bool extend)
{
    if ((!extend && AllSelected()) || caret_ == 0)
        return false;
    RunMove(extend, [&] {
        SetCaret(0, true);
        ScrollCaret(true, 0);
    });
    return true;
}

bool TtsGridEditBox::TextEnd(bool extend)
{
    if ((!extend && AllSelected()) || caret_ == Length())
        return false;
    RunMove(extend, [&] {
        SetCaret(Length(), false);
        ScrollCaret(true, 0);
    });
    return true;
}

// --- keys ---------------------------------------------------------------------

void TtsGridEditBox::KeyDown(std::uint16_t& key, plat::TShiftState shift)
{
    TtsGridControl::KeyDown(key, shift);
    const bool repeat = keyRepeat_;
    bool changed = false;
    bool undone = false;
    if (key != 0 && (Editable() || Selectable())) {
        const plat::TShiftState mods = shift & (plat::ssShift | plat::ssCtrl | plat::ssAlt);
        const bool shiftOnly = mods == plat::ssShift;
        const bool ctrlOnly = mods == plat::ssCtrl;
        const bool ctrlShift = mods == (plat::ssCtrl | plat::ssShift);
        // Consumes the key when the action used it.
        auto use = [&key](bool used) {
            if (used)
                key = 0;
        };
        if (mods == 0) {
            switch (key) {
            case plat::VK_BACK: changed = Backspace(true); key = 0; break;
            case plat::VK_ESCAPE:
                if (modified_) {
                    key = 0;
                    undone = Undo();
                }
                break;
            case plat::VK_PRIOR: use(PageUp(false, repeat)); break;
            case plat::VK_NEXT: use(PageDown(false, repeat)); break;
            case plat::VK_LEFT: use(MoveLeft(false, false, repeat)); break;
            case plat::VK_UP: use(LineUp(false, repeat)); break;
            case plat::VK_RIGHT: use(MoveRight(false, false, repeat)); break;
            case plat::VK_DOWN: use(LineDown(false, repeat)); break;
            case plat::VK_END: LineEnd(false); key = 0; break;
            case plat::VK_HOME: LineHome(false); key = 0; break;
            case plat::VK_DELETE: changed = DeleteChar(true); key = 0; break;
            case plat::VK_F2:
                // F2 edits the value in place: the caret after its last character.
                SetCaret(Length(), false);
                SetSelStart(caret_);
                ScrollCaret(true, 0);
                Invalidate();
                key = 0;
                break;
            default: break;
            }
        } else if (shiftOnly) {
            switch (key) {
            case plat::VK_PRIOR: PageUp(true, repeat); key = 0; break;
            case plat::VK_NEXT: PageDown(true, repeat); key = 0; break;
            case plat::VK_END: LineEnd(true); key = 0; break;
            case plat::VK_HOME: LineHome(true); key = 0; break;
            case plat::VK_LEFT: MoveLeft(true, false, repeat); key = 0; break;
            case plat::VK_UP: LineUp(true, repeat); key = 0; break;
            case plat::VK_RIGHT: MoveRight(true, false, repeat); key = 0; break;
            case plat::VK_DOWN: LineDown(true, repeat); key = 0; break;
            case plat::VK_INSERT: PasteFromClipboard(true); key = 0; break;
            case plat::VK_DELETE: CutToClipboard(true); key = 0; break;
            default: break;
            }
        } else if (ctrlOnly) {
            switch (key) {
            case plat::VK_RETURN: changed = InsertText("\r"); key = 0; break;
            case plat::VK_END: use(TextEnd(false)); break;
            case plat::VK_HOME: use(TextHome(false)); break;
            case plat::VK_LEFT: use(MoveLeft(false, true, repeat)); break;
            case plat::VK_RIGHT: use(MoveRight(false, true, repeat)); break;
            case plat::VK_INSERT:
            case 'C': CopyToClipboard(); key = 0; break;
            case 'A': SelectAll(); key = 0; break;
            case 'V': PasteFromClipboard(true); key = 0; break;
            case 'X': CutToClipboard(true); key = 0; break;
            case 'Z':
                if (modified_) {
                    key = 0;
                    undone = Undo();
                }
                break;
            default: break;
            }
        } else if (ctrlShift) {
            switch (key) {
            case plat::VK_END: use(TextEnd(true)); break;
            case plat::VK_HOME: use(TextHome(true)); break;
            case plat::VK_LEFT: use(MoveLeft(true, true, repeat)); break;
            case plat::VK_RIGHT: use(MoveRight(true, true, repeat)); break;
            default: break;
            }
        }
    }
    keyRepeat_ = true;
    if (key != 0 && OnAfterKeyDown)
        OnAfterKeyDown(this, key, shift);
    if (changed || undone)
        FireChange(true);
    if (changed)
        FireEdited(true, key == plat::VK_RETURN, true);
}

void TtsGridEditBox::KeyUp(std::uint16_t& key, plat::TShiftState shift)
{
    TtsGridControl::KeyUp(key, shift);
    keyRepeat_ = false;
    if (key != 0 && OnAfterKeyUp)
        OnAfterKeyUp(this, key, shift);
}

// The platform hands a character over whole, however many bytes it has.
void TtsGridEditBox::KeyPressText(std::string& text)
{
    TtsGridControl::KeyPressText(text);
    bool inserted = false;
    if (!text.empty()) {
        switch (static_cast<unsigned char>(text[0])) {
        case 1:
        case 3:
        case 8:
        case 9:
        case 10:
        case 13:
        case 22:
        case 24:
        case 26:
        case 27: break;
        default:
            if (!plat::Utf8IsContinuation(static_cast<unsigned char>(text[0])))
                inserted = InsertText(text);
            break;
        }
    }
    if (!text.empty() && OnAfterKeyPress)
        OnAfterKeyPress(this, text);
    if (inserted) {
        FireChange(true);
        FireEdited(true, true, true);
    }
}

}  // namespace grid
