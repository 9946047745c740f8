#include "platform/ui/Controls.h"

#include <QPalette>
#include <QVariant>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/QtConvert.h"

namespace plat {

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
        ParentFontChanged();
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
    if (resized && OnResize)
        OnResize(this);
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
        if (OnResize)
            OnResize(this);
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

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // A windowed control takes its children with it, whoever owns them.
    while (!controls_.empty())
        delete controls_.back();
}

void TWinControl::InsertControl(TControl* control) { controls_.push_back(control); }

void TWinControl::RemoveControl(TControl* control) { std::erase(controls_, control); }

bool TWinControl::Focused() const
{
    const QWidget* w = WidgetIfAny();
    return w != nullptr && w->hasFocus();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::InitWidget(QWidget* widget)
{
    TControl::InitWidget(widget);
    const auto children = controls_;
    for (TControl* c : children)
        c->AttachWidget();
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    const auto children = controls_;
    for (TControl* c : children)
        c->ParentFontChanged();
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
    aligning_ = false;
}

}  // namespace plat
