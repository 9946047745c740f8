#include "platform/ui/core/Controls.h"

#include <QPalette>
#include <QSize>
#include <QVariant>
#include <algorithm>

#include "platform/rtl/text/Utf8.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/DragDrop.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputRouter.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

// The client size a window's anchored children were last placed for.
constexpr const char* kAnchoredSize = "plat.anchoredSize";

// The anchors as the class library streams them: akLeft, akTop, akRight, akBottom.
constexpr unsigned kAnchorLeft = 1, kAnchorTop = 2, kAnchorRight = 4, kAnchorBottom = 8;

void FollowAnchors(TControl& c, int dw, int dh)
{
    const unsigned a = c.KeptSettings().Anchors;
    if ((a & (kAnchorRight | kAnchorBottom)) == 0)
        return;
    int left = c.Left(), top = c.Top(), w = c.Width(), h = c.Height();
    if (a & kAnchorRight) {
        if (a & kAnchorLeft)
            w = std::max(0, w + dw);
        else
            left += dw;
    }
    if (a & kAnchorBottom) {
        if (a & kAnchorTop)
            h = std::max(0, h + dh);
        else
            top += dh;
    }
    c.SetBounds(left, top, w, h);
}

}  // namespace

namespace {
constexpr const char* kControlProperty = "plat.control";
}  // namespace

TControl* ControlOfWidget(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Fonts and widgets need the Qt application.
    Application();
    font_.OnChange = [this](TObject*) {
        if (!applyingParentFont_)
            parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl()
{
    font_.OnChange = nullptr;
    ForgetDragControl(this);
    if (parent_ != nullptr)
        parent_->RemoveControl(this);
    if (QWidget* w = widget_.data()) {
        w->setProperty(kControlProperty, QVariant());
        delete w;
    }
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_ != nullptr)
        parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        Perform(CM_PARENTFONTCHANGED);
    }
    AttachWidget();
    if (parent_ != nullptr && align_ != alNone)
        parent_->AlignControls();
}

void TControl::AttachWidget()
{
    if (parent_ != nullptr && parent_->HasWidget()) {
        if (QWidget* w = widget_.data()) {
            w->setParent(parent_->Widget());
            ApplyGeometry();
            ApplyVisible();
        } else {
            Widget();
        }
    } else if (QWidget* w = widget_.data()) {
        if (w->parentWidget() != nullptr) {
            w->hide();
            w->setParent(nullptr);
        }
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (HasWidget())
        ApplyGeometry();
    BoundsChanged();
    if (parent_ != nullptr && align_ != alNone)
        parent_->AlignControls();
    if (resized)
        SizeChanged();
}

void TControl::UpdateBoundsFromWidget(int left, int top, int width, int height)
{
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) {
        BoundsChanged();
        SizeChanged();
    }
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (HasWidget())
        ApplyVisible();
    if (parent_ != nullptr && align_ != alNone)
        parent_->AlignControls();
}

bool TControl::Showing() const { return visible_ && (parent_ == nullptr || parent_->Showing()); }

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (QWidget* w = widget_.data())
        w->setEnabled(enabled_);
}

void TControl::SetCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::SetParentFont(bool on)
{
    parentFont_ = on;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!parentFont_ || parent_ == nullptr)
        return;
    applyingParentFont_ = true;
    font_.Assign(&parent_->Font());
    applyingParentFont_ = false;
}

void TControl::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    ColorChanged();
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    if (parent_ != nullptr)
        parent_->AlignControls();
}

TForm* TControl::ParentForm()
{
    TControl* c = this;
    while (c->parent_ != nullptr)
        c = c->parent_;
    return dynamic_cast<TForm*>(c);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::SetCursor(TCursor cursor)
{
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    Perform(CM_CURSORCHANGED);
}

TPoint TControl::ClientOrigin() const
{
    const TPoint base = parent_ != nullptr ? parent_->ClientOrigin() : TPoint{};
    const TPoint offset = ClientOffset();
    return Point(base.X + left_ + offset.X, base.Y + top_ + offset.Y);
}

TPoint TControl::ClientToScreen(const TPoint& p) const
{
    const TPoint o = ClientOrigin();
    return Point(p.X + o.X, p.Y + o.Y);
}

TPoint TControl::ScreenToClient(const TPoint& p) const
{
    const TPoint o = ClientOrigin();
    return Point(p.X - o.X, p.Y - o.Y);
}

LRESULT TControl::Perform(unsigned msg, WPARAM wParam, LPARAM lParam)
{
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::Invalidate()
{
    if (QWidget* w = widget_.data())
        w->update();
}

namespace {

TMouseButton ButtonOf(unsigned msg)
{
    switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return mbMiddle;
    default: return mbLeft;
    }
}

TShiftState ShiftOfKeys(WPARAM keys)
{
    TShiftState s = 0;
    if (keys & MK_SHIFT)
        s |= ssShift;
    if (keys & MK_CONTROL)
        s |= ssCtrl;
    if (keys & MK_LBUTTON)
        s |= ssLeft;
    if (keys & MK_RBUTTON)
        s |= ssRight;
    if (keys & MK_MBUTTON)
        s |= ssMiddle;
    if (GetKeyState(VK_MENU) < 0)
        s |= ssAlt;
    return s;
}

}  // namespace

void TControl::WndProc(TMessage& m)
{
    const int x = XOfLParam(m.LParam);
    const int y = YOfLParam(m.LParam);
    switch (m.Msg) {
    case CM_PARENTFONTCHANGED:
        // The parent's font changed or the control got a parent: a control
        // that follows the parent's font takes it.
        ParentFontChanged();
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (controlStyle_ & csCaptureMouse)
            if (auto* self = dynamic_cast<TWinControl*>(this))
                SetCapture(self);
        if (m.Msg == WM_LBUTTONDOWN && (controlStyle_ & csClickEvents))
            clicked_ = true;
        MouseDown(ButtonOf(m.Msg), ShiftOfKeys(m.WParam), x, y);
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (controlStyle_ & csCaptureMouse)
            if (auto* self = dynamic_cast<TWinControl*>(this))
                SetCapture(self);
        if (m.Msg == WM_LBUTTONDBLCLK && (controlStyle_ & csClickEvents))
            DblClick();
        MouseDown(ButtonOf(m.Msg), ShiftOfKeys(m.WParam) | ssDouble, x, y);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (GetCapture() == this)
            ReleaseCapture();
        if (m.Msg == WM_LBUTTONUP && clicked_) {
            clicked_ = false;
            if (ClientRect().Contains(Point(x, y)))
                Click();
        }
        MouseUp(ButtonOf(m.Msg), ShiftOfKeys(m.WParam), x, y);
        if (m.Msg == WM_RBUTTONUP)
            RequestContextMenu(ClientToScreen(Point(x, y)));
        break;
    case WM_CONTEXTMENU: {
        bool handled = false;
        const TPoint screen = Point(XOfLParam(m.LParam), YOfLParam(m.LParam));
        DoContextPopup(ScreenToClient(screen), handled);
        if (!handled)
            handled = ShowPopupMenu(screen);
        m.Result = handled ? 1 : 0;
        break;
    }
    case WM_MOUSEMOVE:
        MouseMove(ShiftOfKeys(m.WParam), x, y);
        break;
    case WM_MOUSEWHEEL:
        m.Result = DoMouseWheel(ShiftOfKeys(LoWord(m.WParam)), WheelDeltaOf(m.WParam), Point(x, y)) ? 1 : 0;
        break;
    case WM_SIZE:
        Resize();
        break;
    case WM_SETCURSOR: {
        const TCursor shown = Screen().Cursor() != crDefault ? Screen().Cursor()
                              : cursor_ != crDefault       ? cursor_
                                                           : crArrow;
        ShowCursor(this, shown);
        m.Result = 1;
        break;
    }
    case WM_CANCELMODE:
        clicked_ = false;
        if (GetCapture() == this)
            ReleaseCapture();
        break;
    default:
        break;
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

bool TControl::RequestContextMenu(TPoint screenPoint)
{
    // A control inside another (the grid's in-cell editor over its cell) leaves
    // the menu to the one around it unless it has one of its own.
    for (TControl* asked = this; asked != nullptr; asked = asked->Parent())
        if (asked->Perform(WM_CONTEXTMENU, 0, MakeLParam(screenPoint.X, screenPoint.Y)) != 0)
            return true;
    return false;
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    if (OnContextPopup)
        OnContextPopup(this, mousePos, handled);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    if (!handled)
        handled = wheelDelta < 0 ? DoMouseWheelDown(shift, mousePos) : DoMouseWheelUp(shift, mousePos);
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

void TControl::SizeChanged() { Resize(); }

QWidget* TControl::Widget()
{
    if (widget_)
        return widget_.data();
    QWidget* parentWidget = parent_ != nullptr ? parent_->Widget() : nullptr;
    // Making the parent's widget may already have made this one.
    if (widget_)
        return widget_.data();
    QWidget* w = CreateWidget(parentWidget);
    w->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget_ = w;
    InitWidget(w);
    WindowCreated();
    return w;
}

QWidget* TControl::CreateWidget(QWidget* parentWidget) { return new QWidget(parentWidget); }

void TControl::InitWidget(QWidget* widget)
{
    ApplyGeometry();
    widget->setFont(ToQFont(font_));
    ColorChanged();
    widget->setEnabled(enabled_);
    CaptionChanged();
    ApplyVisible();
}

void TControl::FontChanged()
{
    if (QWidget* w = widget_.data())
        w->setFont(ToQFont(font_));
}

void TControl::ColorChanged()
{
    if (QWidget* w = widget_.data()) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, ToQColor(color_));
        w->setPalette(pal);
    }
}

void TControl::ApplyGeometry()
{
    if (QWidget* w = widget_.data())
        w->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

void TControl::ApplyVisible()
{
    // A control without a parent is never shown on its own (only forms are windows).
    if (QWidget* w = widget_.data())
        w->setVisible(visible_ && parent_ != nullptr);
}

// ---------------------------------------------------------------------------

// A window made where a freed one stood takes none of what the window system kept
// of that one (queued messages, the focus, timers, the caret). Forgetting it also
// makes the window system's tables before the window is whole, so they are freed
// after it: a window that lives until the program ends still finds them.
TWinControl::TWinControl(TComponent* owner) : TControl(owner) { ForgetWindow(this); }

TWinControl::~TWinControl()
{
    // A windowed control takes its children with it, whoever owns them.
    while (!controls_.empty())
        delete controls_.back();
    ForgetWindow(this);
}

void TWinControl::SizeChanged()
{
    Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
}

void TWinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        auto key = static_cast<std::uint16_t>(m.WParam);
        const TShiftState shift = KeyboardShiftState();
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN)
            KeyDown(key, shift);
        else
            KeyUp(key, shift);
        m.WParam = key;
        break;
    }
    case WM_CHAR: {
        const auto byte = static_cast<unsigned char>(m.WParam & 0xFF);
        // A byte that cannot go on the character begun drops that broken start.
        if (!typedBytes_.empty() && !Utf8IsContinuation(byte))
            typedBytes_.clear();
        typedBytes_.push_back(static_cast<char>(byte));
        if (static_cast<int>(typedBytes_.size()) < Utf8CharLength(static_cast<unsigned char>(typedBytes_[0]))) {
            m.WParam = byte;
            break;
        }
        std::string text;
        text.swap(typedBytes_);
        // A lone continuation byte is no character.
        if (text.size() == 1 && Utf8IsContinuation(byte))
            break;
        KeyPressText(text);
        m.WParam = text.empty() ? 0 : static_cast<unsigned char>(text.back());
        break;
    }
    case CM_ENTER:
        DoEnter();
        break;
    case CM_EXIT:
        DoExit();
        break;
    case WM_SETFOCUS:
        // A form that refuses its focused control drops the message.
        if (!input::NoteFocusOnForm(this))
            break;
        TControl::WndProc(m);
        break;
    default:
        TControl::WndProc(m);
        break;
    }
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::KeyPressText(std::string& text)
{
    std::string kept;
    for (char c : text) {
        KeyPress(c);
        if (c == 0) {
            text.clear();
            return;
        }
        kept.push_back(c);
    }
    text = kept;
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward)
{
    std::vector<TWinControl*> order;
    std::function<void(TWinControl*)> collect = [&](TWinControl* w) {
        for (TControl* c : w->controls_)
            if (auto* child = dynamic_cast<TWinControl*>(c)) {
                if (child->TabStop() && child->CanFocus())
                    order.push_back(child);
                collect(child);
            }
    };
    collect(this);
    if (order.empty())
        return nullptr;
    const auto it = std::find(order.begin(), order.end(), current);
    if (it == order.end())
        return forward ? order.front() : order.back();
    const auto index = static_cast<std::size_t>(it - order.begin());
    const std::size_t n = order.size();
    return order[forward ? (index + 1) % n : (index + n - 1) % n];
}

void TWinControl::InsertControl(TControl* control)
{
    // As a component's owned list: a handful of children made one after the other.
    if (controls_.empty())
        controls_.reserve(8);
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) { std::erase(controls_, control); }

bool TWinControl::Focused() const { return GetFocus() == this; }

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus() { SetFocusTo(this); }

void TWinControl::InitWidget(QWidget* widget)
{
    TControl::InitWidget(widget);
    // The children stand where they were placed for the size the control has now.
    widget->setProperty(kAnchoredSize, QSize(ClientWidth(), ClientHeight()));
    const auto children = controls_;
    for (TControl* c : children)
        c->AttachWidget();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    const auto children = controls_;
    for (TControl* c : children)
        c->Perform(CM_PARENTFONTCHANGED);
}

void TWinControl::BoundsChanged() { AlignControls(); }


void TWinControl::AlignControls()
{
    TRect r = ClientRect();
    auto place = [&](TAlign which) {
        for (TControl* c : controls_) {
            if (c->Align() != which || !c->Visible())
                continue;
            switch (which) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
                r.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
                r.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
                r.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
                r.Right -= c->Width();
                break;
            case alClient:
                c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                break;
            case alNone:
                break;
            }
        }
    };
    // A child placed here calls back into this routine; the guard keeps it to one pass.
    if (aligning_)
        return;
    aligning_ = true;
    for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient})
        place(a);
    // The anchored children follow the change of the client size since they were
    // last placed (kept on the window, so it starts with the window): both sides
    // anchored stretch, the far side alone moves.
    if (QWidget* w = WidgetIfAny()) {
        const QSize now(ClientWidth(), ClientHeight());
        const QVariant placed = w->property(kAnchoredSize);
        if (placed.isValid() && placed.toSize() != now) {
            const int dw = now.width() - placed.toSize().width();
            const int dh = now.height() - placed.toSize().height();
            for (TControl* c : controls_)
                if (c->Align() == alNone)
                    FollowAnchors(*c, dw, dh);
        }
        w->setProperty(kAnchoredSize, now);
    }
    aligning_ = false;
}

}  // namespace plat
