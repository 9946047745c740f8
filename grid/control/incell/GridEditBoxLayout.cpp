// The edit box's geometry: its lines, the caret's pixel position, scrolling,
// the text position under a point, painting, the system caret and the mouse.
// Every measurement goes through the grid's text engine on the box's canvas.
#include <algorithm>
#include <cmath>

#include "grid/control/incell/GridEditBox.h"
#include "grid/support/common/TSGLib.h"
#include "grid/support/text/TSMbcs.h"
#include "platform/ui/input/Caret.h"
#include "platform/ui/input/Input.h"

namespace grid {

TtsGridEditBox::Metrics TtsGridEditBox::GetMetrics()
{
    Metrics m;
    m.tm = Canvas().TextMetrics();
    m.extra = tsLineExtra(m.tm);
    m.lineHeight = m.tm.tmHeight + m.extra;
    m.overhang = m.tm.tmOverhang;
    return m;
}

int TtsGridEditBox::LineHeight() { return GetMetrics().lineHeight; }

// The box measures and draws in a rectangle that starts where the cell does.
plat::TRect TtsGridEditBox::TextRect() const { return plat::Rect(-LeftOffset(), 0, ClientWidth(), ClientHeight()); }

bool TtsGridEditBox::WrapMode()
{
    const Metrics m = GetMetrics();
    return WordWrap() != wwOff && tsHasRoomForLine(ClientHeight() - m.extra, m.lineHeight);
}

void TtsGridEditBox::SplitLines()
{
    tsSplitLines(Canvas(), text_, ClientHeight(), 0, lines_, WordWrap() != wwOff, Alignment(), ClientWidth());
    if (lines_.Count() == 0)
        lines_.Add(0);
}

void TtsGridEditBox::Relayout()
{
    SplitLines();
    horzOffset_ = IsRightAligned() ? Length() : 0;
    if (caretAtHome_) {
        // A text nobody has moved the caret in shows as a fresh load of it
        // would in the new layout: a right-aligned value from its end.
        const bool allSelected = selLength_ > 0 && AllSelected();
        SetCaretHome();
        if (!allSelected)
            SetSelStart(caret_);
    } else {
        SetCaret(caret_, preferNextLine_);
    }
    ScrollCaret(true, 0.25);
}

void TtsGridEditBox::SetAlignment(TtsHorzAlignment value)
{
    if (value == Alignment())
        return;
    TtsGridControl::SetAlignment(value);
    rightMargin_ = IsRightAligned() ? 1 : 0;
    Relayout();
    Invalidate();
}

void TtsGridEditBox::SetVertAlignment(TtsVertAlignment value)
{
    if (value == VertAlignment())
        return;
    TtsGridControl::SetVertAlignment(value);
    Relayout();
    Invalidate();
}

void TtsGridEditBox::SetWordWrap(TtsWordWrap value)
{
    if (value == WordWrap())
        return;
    TtsGridControl::SetWordWrap(value);
    Relayout();
    Invalidate();
}

void TtsGridEditBox::Resize()
{
    Relayout();
    TtsGridControl::Resize();
}

void TtsGridEditBox::FontChanged()
{
    TtsGridControl::FontChanged();
    SplitLines();
    SetCaret(caret_, preferNextLine_);
}

// --- caret position -------------------------------------------------------------

void TtsGridEditBox::SetCaretHome()
{
    // Only a right-aligned box asks whether it wraps: that reads the font's metrics,
    // and every box is laid out, and its caret sent home, as soon as it is sized.
    if (!IsRightAligned() || WrapMode())
        SetCaret(0, true);
    else
        SetCaret(Length(), false);
    caretAtHome_ = true;
}

void TtsGridEditBox::SetCaret(int p, bool preferNextLine)
{
    if (std::clamp(p, 0, Length()) != caret_)
        caretAtHome_ = false;
    caret_ = std::clamp(p, 0, Length());
    preferNextLine_ = preferNextLine;
    const int count = lines_.Count();
    caretLine_ = 0;
    while (caretLine_ < count - 1 && LineEndOf(caretLine_) < caret_)
        ++caretLine_;
    caretColumn_ = caret_ - lines_.Get(caretLine_);
    if (caretLine_ < count - 1 && caret_ == LineEndOf(caretLine_) &&
        (preferNextLine || tsEndsWithLineBreak(text_, caret_))) {
        ++caretLine_;
        caretColumn_ = 0;
    }
    ComputeCaretPos();
}

int TtsGridEditBox::Width(int from, int to)
{
    if (to <= from)
        return 0;
    const Metrics m = GetMetrics();
    return tsTextWidth(Canvas(), m.tm, std::string_view(text_).substr(static_cast<std::size_t>(from)), to - from,
                       false, false);
}

int TtsGridEditBox::LineLeft(int from, int to)
{
    if (Alignment() == htaRight)
        return ClientWidth();
    if (Alignment() != htaCenter)
        return 0;
    const int c = (ClientWidth() + LeftOffset() - Width(from, to)) / 2;
    return c < LeftOffset() ? 0 : c - LeftOffset();
}

int TtsGridEditBox::DrawnLineEnd(int line) const
{
    const int start = lines_.Get(line);
    int end = LineEndOf(line);
    while (end > start && tsIsLineBreakAt(text_, end - 1))
        --end;
    if (Alignment() == htaRight)
        while (end > start && tsIsBlank(text_, end - 1))
            --end;
    return end;
}

int TtsGridEditBox::FirstTop(const Metrics& m)
{
    // As the text engine places the lines it draws from the first shown one.
    const int shown = WrapMode() ? lines_.Count() - std::clamp(firstLine_, 0, lines_.Count()) : 1;
    return tsFirstLineTopOf(m.extra, TextRect(), shown, m.tm, VertAlignment(), m.extra);
}

void TtsGridEditBox::ComputeCaretPos()
{
    const Metrics m = GetMetrics();
    const int width = ClientWidth();
    const bool wrap = WrapMode();
    if (Alignment() == htaDefault) {
        caretX_ = 0;
        caretY_ = 0;
        MoveSystemCaret();
        return;
    }
    const int count = lines_.Count();
    if (wrap && firstLine_ > count - 1)
        firstLine_ = Alignment() == htaRight ? count - 1 : 0;
    if (!wrap)
        horzOffset_ = Alignment() == htaRight ? std::min(horzOffset_, Length()) : (horzOffset_ > Length() ? 0 : horzOffset_);
    const int top = FirstTop(m);
    if (Alignment() != htaRight) {
        if (wrap) {
            const int start = lines_.Get(caretLine_);
            int x = LineLeft(start, DrawnLineEnd(caretLine_));
            int end = start + caretColumn_;
            int w = Width(start, end);
            // Blanks at a wrap point never push the caret past the right edge.
            while (x + w >= width && end > start && tsIsBlank(text_, end - 1))
                w = Width(start, --end);
            caretX_ = x + w;
            caretY_ = (caretLine_ - firstLine_) * m.lineHeight + top;
        } else {
            const int x = LineLeft(0, Length());
            caretX_ = caret_ >= horzOffset_ ? x + Width(horzOffset_, caret_) : x - Width(caret_, horzOffset_);
            caretY_ = top;
        }
    } else {
        const int x = width - rightMargin_ - m.overhang;
        if (wrap) {
            int from = lines_.Get(caretLine_) + caretColumn_;
            const int end = std::max(from, DrawnLineEnd(caretLine_));
            while (x - Width(from, end) < 0 && from < end && tsIsBlank(text_, from))
                ++from;
            caretX_ = x - Width(from, end);
            caretY_ = (caretLine_ - firstLine_) * m.lineHeight + top;
        } else {
            caretX_ = caret_ >= horzOffset_ ? x + Width(horzOffset_, caret_) : x - Width(caret_, horzOffset_);
            caretY_ = top;
        }
    }
    MoveSystemCaret();
}

void TtsGridEditBox::PlaceCaret(int p, bool preferNextLine)
{
    SetCaret(p, preferNextLine);
    ScrollCaret(true, 0.25);
}

void TtsGridEditBox::PlaceCaretAtPoint(int x, int y)
{
    const Hit hit = PositionAt(x, y);
    SetCaret(hit.position, hit.preferNextLine);
    SetSelStart(caret_);
    ScrollCaret(true, 0);
}

bool TtsGridEditBox::ScrollCaret(bool repaint, double fraction)
{
    const Metrics m = GetMetrics();
    const int width = ClientWidth();
    bool scrolled = false;
    if (WrapMode()) {
        while (caretY_ + m.lineHeight > ClientHeight() && firstLine_ < lines_.Count() - 1) {
            caretY_ -= m.lineHeight;
            ++firstLine_;
            scrolled = true;
        }
        while (caretY_ < 0 && firstLine_ > 0) {
            caretY_ += m.lineHeight;
            --firstLine_;
            scrolled = true;
        }
        if (scrolled)
            ComputeCaretPos();
    } else if (caretX_ + m.overhang >= width && caretX_ > 0) {
        const int target = static_cast<int>(std::lround((1.0 - fraction) * width));
        while (caretX_ + m.overhang >= target && caretX_ > 0 && horzOffset_ < Length()) {
            const int n = tsCharLen(text_, static_cast<std::size_t>(horzOffset_));
            caretX_ -= Width(horzOffset_, horzOffset_ + n);
            horzOffset_ += n;
            scrolled = true;
        }
    } else if (caretX_ < 0) {
        const int target = static_cast<int>(std::lround(fraction * width));
        while (caretX_ < target && horzOffset_ > 0) {
            const int n = tsPrevCharLen(text_, static_cast<std::size_t>(horzOffset_));
            caretX_ += Width(horzOffset_ - n, horzOffset_);
            horzOffset_ -= n;
            scrolled = true;
        }
    }
    if (scrolled && !WrapMode())
        ComputeCaretPos();
    if (repaint && scrolled)
        Invalidate();
    MoveSystemCaret();
    return scrolled;
}

// --- hit testing ------------------------------------------------------------------

int TtsGridEditBox::HitInRun(int from, int to, int x, bool fromRight, int edge)
{
    if (!fromRight) {
        int i = from;
        int at = edge;
        int before = edge;
        while (i < to && at < x) {
            before = at;
            i += std::max(1, tsCharLen(text_, static_cast<std::size_t>(i)));
            i = std::min(i, to);
            at = edge + Width(from, i);
        }
        if (i > from && at > x && x - before < at - x)
            i -= tsPrevCharLen(text_, static_cast<std::size_t>(i));
        return i;
    }
    int i = to;
    int at = edge;
    int after = edge;
    while (i > from && at > x) {
        after = at;
        i -= std::max(1, tsPrevCharLen(text_, static_cast<std::size_t>(i)));
        i = std::max(i, from);
        at = edge - Width(i, to);
    }
    if (i < to && at < x && after - x < x - at)
        i += tsCharLen(text_, static_cast<std::size_t>(i));
    return i;
}

TtsGridEditBox::Hit TtsGridEditBox::PositionAt(int x, int y)
{
    const Metrics m = GetMetrics();
    const int top = FirstTop(m);
    if (WrapMode()) {
        const int count = lines_.Count();
        int line = 0;
        while (line < count && y >= (line - firstLine_ + 1) * m.lineHeight + top)
            ++line;
        if (line >= count)
            return Hit{Length(), true};
        const int start = lines_.Get(line);
        const int end = DrawnLineEnd(line);
        const int position =
            Alignment() == htaRight
                ? HitInRun(start, end, x, true, ClientWidth() - rightMargin_ - m.overhang)
                : HitInRun(start, end, x, false, LineLeft(start, end));
        return Hit{position, position < LineEndOf(line)};
    }
    int position = 0;
    if (Alignment() == htaRight)
        position = HitInRun(0, horzOffset_, x, true, ClientWidth() - rightMargin_ - m.overhang);
    else
        position = HitInRun(horzOffset_, Length(), x, false, LineLeft(0, Length()));
    return Hit{position, position < Length()};
}

// --- painting ---------------------------------------------------------------------

void TtsGridEditBox::DrawLines(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y)
{
    const bool showSelection = ShowsFocus();
    tsDrawCellTextEx(canvas, text_, height, rect, x, y, horzOffset_, firstLine_, &lines_,
                     showSelection ? selStart_ : 0, showSelection ? selLength_ : 0, plat::clHighlight,
                     plat::clHighlightText, Alignment(), VertAlignment(), WordWrap() != wwOff);
}

void TtsGridEditBox::PaintClient()
{
    Canvas().Brush().SetColor(Color());
    Canvas().Font().Assign(&Font());
    const plat::TRect r = TextRect();
    DrawLines(Canvas(), ClientHeight(), r, 0, r.Top);
}

// --- system caret -------------------------------------------------------------------

void TtsGridEditBox::CreateSystemCaret()
{
    const Metrics m = GetMetrics();
    int slant = 0;
    if (Canvas().Font().HasStyle(plat::fsItalic))
        slant = m.overhang - (Canvas().Font().HasStyle(plat::fsBold) ? 1 : 0);
    // The platform's caret is a solid block: a slanted one is as wide as its slant.
    plat::CreateCaret(this, slant > 0 ? slant + 1 : 1, m.tm.tmHeight);
    caretCreated_ = true;
}

void TtsGridEditBox::ShowSystemCaret()
{
    if (!caretCreated_)
        return;
    plat::SetCaretPos(caretX_, caretY_);
    if (!caretVisible_) {
        plat::ShowCaret(this);
        caretVisible_ = true;
    }
}

void TtsGridEditBox::DestroySystemCaret()
{
    if (caretVisible_)
        plat::HideCaret(this);
    caretVisible_ = false;
    if (caretCreated_ && plat::CaretOwner() == this)
        plat::DestroyCaret();
    caretCreated_ = false;
}

void TtsGridEditBox::MoveSystemCaret()
{
    if (caretCreated_)
        plat::SetCaretPos(caretX_, caretY_);
}

void TtsGridEditBox::WndProc(plat::TMessage& m)
{
    switch (m.Msg) {
    case plat::WM_SETFOCUS:
        TtsGridControl::WndProc(m);
        CreateSystemCaret();
        if (caretAllowed_)
            ShowSystemCaret();
        else
            caretShowPending_ = true;
        if (selLength_ > 0)
            Invalidate();
        break;
    case plat::WM_KILLFOCUS:
        if (!Destroying()) {
            DestroySystemCaret();
            keyRepeat_ = false;
            mouseSelecting_ = false;
            if (selLength_ > 0)
                Invalidate();
        }
        TtsGridControl::WndProc(m);
        break;
    case plat::WM_CUT:
        CutToClipboard(false);
        break;
    case plat::WM_COPY:
        CopyToClipboard();
        break;
    case plat::WM_PASTE:
        PasteFromClipboard(false);
        break;
    default:
        TtsGridControl::WndProc(m);
        break;
    }
}

// --- mouse ----------------------------------------------------------------------------

plat::TCursor TtsGridEditBox::ControlCursor() const
{
    return Editable() || Selectable() ? plat::crIBeam : Cursor();
}

bool TtsGridEditBox::ClickOnRelease() const { return mouseDownHere_ || Focused(); }

void TtsGridEditBox::MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    caretShowPending_ = false;
    const bool secondOfDouble = (shift & plat::ssDouble) != 0;
    if (!secondOfDouble) {
        // Taking the focus shows the caret only once it stands at the press.
        caretAllowed_ = false;
        if (CanFocus())
            SetFocus();
        if (!Focused())
            plat::SetFocusTo(this);
        caretAllowed_ = true;
    }
    if (button == plat::mbLeft && (Editable() || Selectable()) && !secondOfDouble) {
        const Hit hit = PositionAt(x, y);
        SetCaret(hit.position, hit.preferNextLine);
        SetSelStart(caret_);
        ScrollCaret(true, 0);
        ShowSystemCaret();
        firstMovePending_ = true;
        downX_ = x;
        downY_ = y;
        selAnchor_ = caret_;
        mouseSelecting_ = plat::GetCapture() == this;
    }
    if (caretShowPending_) {
        caretShowPending_ = false;
        ShowSystemCaret();
    }
    keyRepeat_ = false;
    TtsGridControl::MouseDown(button, shift, x, y);
}

bool TtsGridEditBox::StepCaretSideways(bool right)
{
    const int before = caret_;
    if (right && caret_ < Length())
        SetCaret(caret_ + tsCharLen(text_, static_cast<std::size_t>(caret_)), true);
    else if (!right && caret_ > 0)
        SetCaret(caret_ - tsPrevCharLen(text_, static_cast<std::size_t>(caret_)), true);
    ScrollCaret(false, 0);
    return caret_ != before;
}

void TtsGridEditBox::MouseMove(plat::TShiftState shift, int x, int y)
{
    mouseSelecting_ = mouseSelecting_ && plat::GetCapture() == this;
    if (mouseSelecting_ && (Editable() || Selectable()) && (x != downX_ || y != downY_ || !firstMovePending_)) {
        firstMovePending_ = false;
        downX_ = 0;
        downY_ = 0;
        const Metrics m = GetMetrics();
        y = std::min(y, (lines_.Count() - firstLine_ - 1) * m.lineHeight + FirstTop(m));
        const bool wrap = WrapMode();
        bool scrolled = false;
        if (!wrap && x < 0) {
            scrolled = StepCaretSideways(false);
        } else if (wrap || x < ClientWidth()) {
            const Hit hit = PositionAt(x, y);
            SetCaret(hit.position, hit.preferNextLine);
            scrolled = ScrollCaret(false, 0);
            ShowSystemCaret();
        } else {
            scrolled = StepCaretSideways(true);
        }
        SetSelection(std::min(selAnchor_, caret_), std::abs(selAnchor_ - caret_));
        if (scrolled)
            Invalidate();
        // Outside the box the selection keeps growing while the mouse stands still.
        plat::TMsg waiting;
        if (scrolled && plat::GetCapture() == this &&
            !plat::PeekMessage(waiting, this, plat::WM_MOUSEMOVE, plat::WM_MOUSEWHEEL, plat::PM_NOREMOVE))
            plat::PostMessage(this, plat::WM_MOUSEMOVE, plat::MK_LBUTTON, plat::MakeLParam(x, y));
    }
    TtsGridControl::MouseMove(shift, x, y);
}

void TtsGridEditBox::MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y)
{
    if (button == plat::mbLeft) {
        if (plat::GetCapture() == this)
            plat::ReleaseCapture();
        mouseSelecting_ = false;
    }
    TtsGridControl::MouseUp(button, shift, x, y);
}

void TtsGridEditBox::DblClick()
{
    SelectAll();
    TtsGridControl::DblClick();
}

}  // namespace grid
