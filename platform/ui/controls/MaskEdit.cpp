#include "platform/ui/controls/MaskEdit.h"

#include <algorithm>

#include <QScopedValueRollback>

#include "platform/rtl/text/Utf8.h"
#include "platform/ui/input/Caret.h"
#include "platform/ui/input/Clipboard.h"
#include "platform/ui/controls/EditMessages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/dialogs/Sound.h"

namespace plat {

namespace {

// Control characters that reach an edit as WM_CHAR.
constexpr char CtrlC = 0x03;
constexpr char CtrlV = 0x16;
constexpr char CtrlX = 0x18;
constexpr char Backspace = 0x08;

// A pasted text as one line: what follows the first line break is left out.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomControl(owner)
{
    SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque);
    SetColor(clWindow);
    SetCursor(crIBeam);
    SetBorderWidth(2);
    SetBounds(0, 0, 121, 21);
}

void TCustomMaskEdit::SetEditMask(const std::string& mask)
{
    mask_ = mask;
    maskRule_ = TEditMaskRule(mask);
}

void TCustomMaskEdit::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    SetBorderWidth(style == bsNone ? 0 : 2);
    Invalidate();
}

int TCustomMaskEdit::SelStart() const { return std::min(anchor_, caret_); }
int TCustomMaskEdit::SelLength() const { return std::abs(caret_ - anchor_); }

void TCustomMaskEdit::SetSelStart(int pos) { SetSelection(pos, pos); }

void TCustomMaskEdit::SetSelLength(int length)
{
    const int start = SelStart();
    SetSelection(start, start + std::max(0, length));
}

void TCustomMaskEdit::SelectAll() { SetSelection(0, static_cast<int>(Text().size())); }

void TCustomMaskEdit::Deselect()
{
    const int end = static_cast<int>(Text().size());
    SetSelection(end, end);
}

std::string TCustomMaskEdit::SelText() const
{
    return Text().substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void TCustomMaskEdit::SetSelection(int anchor, int caret)
{
    const std::string& text = Text();
    const auto onChar = [&text](int pos) {
        pos = std::clamp(pos, 0, static_cast<int>(text.size()));
        return static_cast<int>(Utf8CharStart(text, static_cast<std::size_t>(pos)));
    };
    anchor_ = onChar(anchor);
    caret_ = onChar(caret);
    pending_.clear();
    ScrollCaret();
    Invalidate();
}

void TCustomMaskEdit::MoveCaret(int pos, bool extend) { SetSelection(extend ? anchor_ : pos, pos); }

int TCustomMaskEdit::PrevChar(int pos) const
{
    return pos <= 0 ? 0 : static_cast<int>(Utf8CharStart(Text(), static_cast<std::size_t>(pos - 1)));
}

int TCustomMaskEdit::NextChar(int pos) const
{
    const std::string& text = Text();
    if (pos >= static_cast<int>(text.size()))
        return static_cast<int>(text.size());
    return pos + static_cast<int>(Utf8CharSizeAt(text, static_cast<std::size_t>(pos)));
}

bool TCustomMaskEdit::ReplaceSelection(const std::string& insert)
{
    const std::string old = Text();
    const auto start = static_cast<std::size_t>(SelStart());
    const std::string text = old.substr(0, start) + insert + old.substr(start + static_cast<std::size_t>(SelLength()));
    const bool tooLong = maxLength_ > 0 && !insert.empty() && Utf8Length(text) > static_cast<std::size_t>(maxLength_);
    if (tooLong || !maskRule_.Fits(text)) {
        MessageBeep();
        return false;
    }
    const int caret = static_cast<int>(start + insert.size());
    const bool changed = text != old;
    if (changed) {
        userEdit_ = true;
        SetCaption(text);
        userEdit_ = false;
        modified_ = true;
    }
    SetSelection(caret, caret);
    if (changed)
        Change();
    return true;
}

void TCustomMaskEdit::InitWidget(QWidget* widget)
{
    const QScopedValueRollback making(makingWindow_, true);
    TCustomControl::InitWidget(widget);
}

void TCustomMaskEdit::CaptionChanged()
{
    if (userEdit_)
        return;
    // Making the window hands the control its text again: that is no new text. A box
    // the focus entered before its window was made (the first box of a modal dialog,
    // focused as the dialog shows) keeps its text selected, as the focus left it.
    if (makingWindow_) {
        Invalidate();
        UpdateCaret();
        return;
    }
    // A text set by the program starts with the caret at its beginning.
    anchor_ = 0;
    caret_ = 0;
    scrollX_ = 0;
    pending_.clear();
    modified_ = false;
    Invalidate();
    UpdateCaret();
    if (!multiLine_)
        Change();
}

void TCustomMaskEdit::Change()
{
    if (OnChange)
        OnChange(this);
    if (Parent() != nullptr)
        SendMessage(Parent(), WM_COMMAND, MakeWParam(0, static_cast<int>(EN_CHANGE)), reinterpret_cast<LPARAM>(this));
}

void TCustomMaskEdit::KeyDown(std::uint16_t& key, TShiftState shift)
{
    TCustomControl::KeyDown(key, shift);
    const bool extend = (shift & ssShift) != 0;
    const int end = static_cast<int>(Text().size());
    switch (key) {
    case VK_LEFT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() : PrevChar(caret_), extend);
        break;
    case VK_RIGHT:
        MoveCaret(!extend && SelLength() > 0 ? SelStart() + SelLength() : NextChar(caret_), extend);
        break;
    case VK_HOME:
        MoveCaret(0, extend);
        break;
    case VK_END:
        MoveCaret(end, extend);
        break;
    case VK_DELETE:
        if (extend) {
            Perform(WM_CUT);
        } else if (SelLength() > 0) {
            Perform(WM_CLEAR);
        } else if (caret_ < end) {
            SetSelection(caret_, NextChar(caret_));
            Perform(WM_CLEAR);
        }
        break;
    case VK_INSERT:
        if (shift & ssCtrl)
            Perform(WM_COPY);
        else if (extend)
            Perform(WM_PASTE);
        break;
    case 'A':
        // Ctrl+A takes the whole text, as every edit of the window system does.
        if ((shift & ssCtrl) && !(shift & ssAlt))
            SelectAll();
        break;
    default:
        break;
    }
}

void TCustomMaskEdit::KeyPress(char& key)
{
    TCustomControl::KeyPress(key);
    switch (key) {
    case 0:
        return;
    case Backspace:
        if (SelLength() == 0 && caret_ > 0)
            SetSelection(PrevChar(caret_), caret_);
        ReplaceSelection({});
        return;
    case CtrlC: Perform(WM_COPY); return;
    case CtrlV: Perform(WM_PASTE); return;
    case CtrlX: Perform(WM_CUT); return;
    default: break;
    }
    const auto byte = static_cast<unsigned char>(key);
    if (byte < 0x20 || byte == 0x7F)
        return;
    // A character of several bytes arrives one byte at a time: it goes in whole.
    if (Utf8IsContinuation(byte)) {
        if (pending_.empty())
            return;
        pending_ += key;
    } else {
        pending_.assign(1, key);
    }
    if (static_cast<int>(pending_.size()) < Utf8CharLength(static_cast<unsigned char>(pending_[0])))
        return;
    const std::string typed = pending_;
    pending_.clear();
    ReplaceSelection(typed);
}

void TCustomMaskEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        if (shift & ssDouble)
            SelectAll();
        else
            MoveCaret(PositionAt(x), (shift & ssShift) != 0);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomMaskEdit::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case WM_GETDLGCODE:
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
        return;
    case WM_COPY:
        if (SelLength() > 0)
            Clipboard().SetAsText(SelText());
        return;
    case WM_CUT:
        if (SelLength() > 0) {
            Clipboard().SetAsText(SelText());
            ReplaceSelection({});
        }
        return;
    case WM_CLEAR:
        ReplaceSelection({});
        return;
    case WM_PASTE:
        if (Clipboard().HasText())
            ReplaceSelection(FirstLine(Clipboard().AsText()));
        return;
    default:
        break;
    }
    TCustomControl::WndProc(message);
    switch (message.Msg) {
    case CM_ENTER:
        // A one-line box the focus enters shows its whole text selected, so that
        // what is typed replaces it (the window system's auto-select); a press that
        // brought the focus puts the caret where it landed right after this.
        if (!multiLine_)
            SelectAll();
        break;
    case WM_SETFOCUS:
        CreateCaret(this, 1, Canvas().TextHeight("Ag"));
        UpdateCaret();
        ShowCaret(this);
        Invalidate();
        break;
    case WM_KILLFOCUS:
        if (CaretOwner() == this)
            DestroyCaret();
        Invalidate();
        break;
    default:
        break;
    }
}

TRect TCustomMaskEdit::FormatRect() const
{
    if (formatSet_)
        return format_;
    return Rect(1, 1, std::max(1, ClientWidth() - 1), std::max(1, ClientHeight() - 1));
}

void TCustomMaskEdit::SetFormatRect(const TRect& r)
{
    format_ = r;
    formatSet_ = true;
    Invalidate();
    UpdateCaret();
}

int TCustomMaskEdit::TextX(int pos)
{
    return FormatRect().Left - scrollX_ + Canvas().TextWidth(Text().substr(0, static_cast<std::size_t>(pos)));
}

int TCustomMaskEdit::PositionAt(int x)
{
    const int end = static_cast<int>(Text().size());
    for (int pos = 0; pos < end; pos = NextChar(pos)) {
        const int mid = (TextX(pos) + TextX(NextChar(pos))) / 2;
        if (x < mid)
            return pos;
    }
    return end;
}

void TCustomMaskEdit::ScrollCaret()
{
    const TRect r = FormatRect();
    const int x = TextX(caret_);
    if (x < r.Left)
        scrollX_ -= r.Left - x;
    else if (x >= r.Right)
        scrollX_ += x - r.Right + 1;
    // A text that has become shorter (typed over, refused and replaced) is not
    // left scrolled past its start: it shows from there as far as it fits.
    const int overflow = Canvas().TextWidth(Text()) - (r.Right - r.Left) + 1;
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, overflow));
    UpdateCaret();
    Invalidate();
}

void TCustomMaskEdit::UpdateCaret()
{
    if (CaretOwner() == this)
        SetCaretPos(TextX(caret_), FormatRect().Top);
}

void TCustomMaskEdit::SetEnabled(bool enabled)
{
    if (enabled == Enabled())
        return;
    TCustomControl::SetEnabled(enabled);
    Invalidate();
}

void TCustomMaskEdit::Paint()
{
    // A box that takes nothing is told from one that does at a glance, as the window
    // system draws a disabled edit.
    const TColor face = Enabled() ? Color() : clBtnFace;
    const TColor ink = Enabled() ? Font().Color() : clGrayText;
    TCanvas& canvas = Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(face);
    canvas.FillRect(ClientRect());
    const TRect r = FormatRect();
    canvas.IntersectClipRect(r);
    const std::string& text = Text();
    const auto start = static_cast<std::size_t>(SelStart());
    const auto length = Focused() ? static_cast<std::size_t>(SelLength()) : 0;
    const auto piece = [&](std::size_t from, std::size_t count, TColor back, TColor fore) {
        if (count == 0)
            return;
        canvas.Brush().SetColor(back);
        canvas.Font().SetColor(fore);
        canvas.TextOut(TextX(static_cast<int>(from)), r.Top, text.substr(from, count));
    };
    piece(0, start, face, ink);
    piece(start, length, clHighlight, clHighlightText);
    piece(start + length, text.size() - std::min(text.size(), start + length), face, ink);
    canvas.Font().SetColor(Font().Color());
}

}  // namespace plat
