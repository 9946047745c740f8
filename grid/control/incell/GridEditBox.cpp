#include "grid/control/incell/GridEditBox.h"

#include <algorithm>
#include <climits>

#include "grid/support/text/TSMbcs.h"
#include "grid/support/text/TextChars.h"
#include "platform/ui/input/Clipboard.h"

namespace grid {

void TtsEditMaskLink::ItemChanged() { box_.DropCachedMask(); }
void TtsEditMaskLink::ListChanged() { box_.DropCachedMask(); }

TtsGridEditBox::TtsGridEditBox(plat::TComponent* owner)
    : TtsGridControl(owner), maskLink_(std::make_unique<TtsEditMaskLink>(*this))
{
    lines_.Add(0);
}

TtsGridEditBox::~TtsGridEditBox() = default;

bool TtsGridEditBox::IsRightAligned() const { return Alignment() == htaRight || Alignment() == htaDefault; }

int TtsGridEditBox::LineEndOf(int line) const { return line + 1 < lines_.Count() ? lines_.Get(line + 1) : Length(); }

bool TtsGridEditBox::AtEndOfLine() const
{
    return caretLine_ + 1 < lines_.Count() && caret_ == LineEndOf(caretLine_);
}

// --- whole text --------------------------------------------------------------

void TtsGridEditBox::SetText(const std::string& s)
{
    if (CanModify(false))
        ReplaceText(s, false, false);
}

void TtsGridEditBox::EditText(const std::string& s, bool byUser)
{
    if (CanStartEdit(false))
        ReplaceText(s, true, byUser);
}

void TtsGridEditBox::ReplaceText(const std::string& s, bool edited, bool byUser)
{
    if (edited && byUser && (Editable() || Selectable()))
        SaveForUndo();
    else
        modified_ = false;
    text_ = s;
    SplitLines();
    // A new text shows from its first line, wherever the last one was scrolled.
    firstLine_ = 0;
    SetCaret(0, true);
    SetSelStart(0);
    if (edited)
        TextChanged(byUser);
    horzOffset_ = IsRightAligned() ? Length() : 0;
    SetSelStart(0);
    SetCaretHome();
    SetSelStart(caret_);
    Invalidate();
    FireChange(true);
    FireEdited(edited, false, byUser);
}

void TtsGridEditBox::SaveForUndo()
{
    if (modified_)
        return;
    savedText_ = text_;
    modified_ = true;
}

void TtsGridEditBox::TextChanged(bool byUser)
{
    FireChange(true);
    const int height = Height();
    if (OnTextResized)
        OnTextResized(this, byUser);
    if (Height() != height) {
        SplitLines();
        SetCaret(caret_, preferNextLine_);
    }
}

// --- selection ---------------------------------------------------------------

std::string TtsGridEditBox::GetSelText() const
{
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TtsGridEditBox::SetSelStart(int p)
{
    if (p < 0 || p > Length())
        return;
    if (p == selStart_ && selLength_ == 0)
        return;
    selStart_ = p;
    selLength_ = 0;
    selStartChars_ = -1;
    selLengthChars_ = -1;
    Invalidate();
    FireChange(false);
}

void TtsGridEditBox::SetSelLength(int n)
{
    if (n < 0)
        return;
    n = std::min(n, Length() - selStart_);
    if (n == selLength_)
        return;
    selLength_ = n;
    selLengthChars_ = -1;
    Invalidate();
    FireChange(false);
}

void TtsGridEditBox::SetSelection(int start, int length)
{
    if (start == selStart_ && length == selLength_)
        return;
    selStart_ = start;
    selLength_ = length;
    selStartChars_ = -1;
    selLengthChars_ = -1;
    Invalidate();
    FireChange(false);
}

void TtsGridEditBox::SelectAll()
{
    SetCaretHome();
    SetSelection(0, Length());
    // A text typed past the box's edge shows from where the caret now stands.
    ScrollCaret(false, 0.25);
    Invalidate();
}

bool TtsGridEditBox::AllSelected() const { return selStart_ == 0 && selLength_ == Length(); }

int TtsGridEditBox::GetSelStartChars()
{
    if (selStartChars_ < 0)
        selStartChars_ = tsCharCountOf(text_, selStart_, INT_MAX);
    return selStartChars_;
}

int TtsGridEditBox::GetSelLengthChars()
{
    if (selLengthChars_ < 0)
        selLengthChars_ = tsCharCountOf(std::string_view(text_).substr(static_cast<std::size_t>(selStart_)),
                                        selLength_, INT_MAX);
    return selLengthChars_;
}

void TtsGridEditBox::SetSelStartChars(int chars)
{
    SetSelStart(tsCharCount(text_, std::max(chars, 0), Length(), false).bytes);
}

void TtsGridEditBox::SetSelLengthChars(int chars)
{
    const std::string_view rest = std::string_view(text_).substr(static_cast<std::size_t>(selStart_));
    SetSelLength(tsCharCount(rest, std::max(chars, 0), static_cast<int>(rest.size()), false).bytes);
}

void TtsGridEditBox::SetSelText(const std::string& s)
{
    if ((s.empty() && selLength_ == 0) || !CanStartEdit(false))
        return;
    ReplaceSelection(s);
    FireChange(true);
    FireEdited(true, false, false);
}

// --- typing and deleting ----------------------------------------------------

bool TtsGridEditBox::WithinMaxLength(const std::string& s) const
{
    if (maxLength_ <= 0)
        return true;
    const int chars = tsCharCountOf(text_, Length(), INT_MAX) + tsCharCountOf(s, static_cast<int>(s.size()), INT_MAX) -
                      tsCharCountOf(GetSelText(), selLength_, INT_MAX) + (s == "\r" ? 1 : 0);
    return chars <= maxLength_;
}

bool TtsGridEditBox::MaskAllows(std::string& s)
{
    const TtsMaskDef* mask = GetMask();
    if (mask == nullptr || !(mask->Options() & moCheckInput))
        return true;
    if (mask->CheckInput(text_, s, (mask->Flags() & 1) != 0, 0, selStart_ + 1))
        return true;
    bool accept = false;
    if (OnInvalidKeys)
        OnInvalidKeys(this, s, accept);
    return accept;
}

bool TtsGridEditBox::InsertText(const std::string& typed)
{
    std::string s = typed;
    if (!WithinMaxLength(s) || !CanStartEdit(true) || !MaskAllows(s))
        return false;
    if (selLength_ > 0)
        DeleteSelection(false);
    SaveForUndo();
    std::string bytes;
    for (const char c : s) {
        bytes += c;
        if (c == '\r')
            bytes += '\n';  // a typed line break is always CR LF
    }
    text_.insert(static_cast<std::size_t>(caret_), bytes);
    if (caret_ < horzOffset_)
        horzOffset_ += static_cast<int>(bytes.size());
    SplitLines();
    SetCaret(caret_, preferNextLine_);
    SetSelStart(caret_);
    TextChanged(true);
    ScrollCaret(false, 0.25);
    for (std::size_t i = 0; i < s.size();) {
        if (WrapMode() && AtEndOfLine())
            MoveRight(false, false, false);
        MoveRight(false, false, false);
        i += static_cast<std::size_t>(std::max(1, tsCharLen(s, i)));
    }
    Invalidate();
    return true;
}

bool TtsGridEditBox::DeleteChar(bool byUser)
{
    if (selLength_ > 0)
        return DeleteSelection(byUser);
    if (caret_ >= Length() || (byUser && !CanStartEdit(true)))
        return false;
    SaveForUndo();
    text_.erase(static_cast<std::size_t>(caret_), static_cast<std::size_t>(tsCharLen(text_, caret_)));
    SplitLines();
    SetCaret(caret_, false);
    if (!AtEndOfLine())
        SetCaret(caret_, true);
    SetSelStart(caret_);
    TextChanged(true);
    ScrollCaret(false, 0.25);
    Invalidate();
    return true;
}

bool TtsGridEditBox::Backspace(bool byUser)
{
    if (selLength_ > 0)
        return DeleteSelection(byUser);
    if (caret_ == 0 || (byUser && !CanStartEdit(true)))
        return false;
    MoveLeft(false, false, false);
    // At a soft line break the character before the break goes.
    if (WrapMode() && AtEndOfLine())
        MoveLeft(false, false, false);
    return DeleteChar(false);
}

bool TtsGridEditBox::DeleteSelection(bool byUser)
{
    if (byUser && !CanStartEdit(true))
        return false;
    const int start = selStart_;
    const int end = selStart_ + selLength_;
    // A selection that ran to the end of its line leaves the caret on that line.
    const bool ranToLineEnd = end == Length() || tsIsLineBreakAt(text_, end) || lines_.IndexOf(end) > 0;
    SaveForUndo();
    text_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selLength_));
    SplitLines();
    SetCaret(start, !ranToLineEnd);
    SetSelection(caret_, 0);
    TextChanged(true);
    ScrollCaret(false, 0.25);
    Invalidate();
    return true;
}

void TtsGridEditBox::ReplaceSelection(const std::string& s)
{
    const int start = selStart_;
    const int length = selLength_;
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length), s);
    if (start < horzOffset_) {
        if (start + length >= horzOffset_)
            horzOffset_ = start;
        else
            horzOffset_ += static_cast<int>(s.size()) - length;
    }
    horzOffset_ = std::clamp(horzOffset_, 0, Length());
    SplitLines();
    SetCaret(start + static_cast<int>(s.size()), preferNextLine_);
    SetSelection(caret_, 0);
    TextChanged(true);
    ScrollCaret(false, 0.25);
    Invalidate();
}

// --- clipboard and undo -----------------------------------------------------

void TtsGridEditBox::CopyToClipboard()
{
    if (selLength_ > 0)
        plat::Clipboard().SetAsText(GetSelText());
}

bool TtsGridEditBox::CutToClipboard(bool byUser)
{
    if (selLength_ == 0 || !CanStartEdit(byUser))
        return false;
    SaveForUndo();
    plat::Clipboard().SetAsText(GetSelText());
    ReplaceSelection("");
    FireChange(true);
    FireEdited(true, false, byUser);
    return true;
}

bool TtsGridEditBox::PasteFromClipboard(bool byUser)
{
    if (!plat::Clipboard().HasText())
        return false;
    std::string s = plat::Clipboard().AsText();
    if (!WithinMaxLength(s) || !CanStartEdit(byUser) || !MaskAllows(s))
        return true;
    SaveForUndo();
    ReplaceSelection(s);
    FireChange(true);
    FireEdited(true, true, byUser);
    return true;
}

bool TtsGridEditBox::Undo()
{
    if (!modified_)
        return false;
    if (FireExitEdit())
        return false;
    return PutBackSaved();
}

bool TtsGridEditBox::PutBackSaved()
{
    if (!modified_)
        return false;
    const std::string saved = savedText_;
    ReplaceText(saved, false, false);
    TextChanged(true);
    modified_ = false;
    // The old value stands as it did when the cell was reached: what is typed
    // next takes its place rather than being added to it.
    SelectAll();
    return true;
}

// --- mask ---------------------------------------------------------------------

void TtsGridEditBox::SetMaskDefs(TtsMaskDefsComponent* component)
{
    if (component == maskLink_->MaskDefs())
        return;
    maskLink_->SetMaskDefs(component);
    cachedMask_ = nullptr;
}

void TtsGridEditBox::SetMaskName(const std::string& name)
{
    if (name == maskName_)
        return;
    maskName_ = name;
    cachedMask_ = nullptr;
}

TtsMaskDef* TtsGridEditBox::GetMask()
{
    if (cachedMask_ == nullptr)
        cachedMask_ = maskLink_->FindMask(maskName_);
    return cachedMask_;
}

bool TtsGridEditBox::AcceptsKey(char ch) const
{
    return ch == '\b' || static_cast<unsigned char>(ch) > 31;
}

}  // namespace grid
