#include "platform/ui/controls/ToolButton.h"

#include <QFontMetrics>
#include <QToolButton>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolBar.h"

namespace plat {

TToolButton::TToolButton(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 23, 22);
    SetTabStop(false);
}

TToolButton::~TToolButton() { SetAction(nullptr); }

void TToolButton::SetParent(TWinControl* parent)
{
    TWinControl* old = Parent();
    TWinControl::SetParent(parent);
    if (auto* bar = dynamic_cast<TToolBar*>(old); bar != nullptr && old != parent)
        bar->ArrangeButtons();
    Rearrange();
}

void TToolButton::SetVisible(bool visible)
{
    TWinControl::SetVisible(visible);
    Rearrange();
}

void TToolButton::SetStyle(TToolButtonStyle style)
{
    style_ = style;
    Rearrange();
    SyncWidget();
}

void TToolButton::SetDown(bool down)
{
    down_ = down;
    if (down && grouped_ && style_ == tbsCheck && Parent() != nullptr) {
        // The group is the run of grouped check buttons around this one.
        TWinControl* bar = Parent();
        int self = 0;
        while (self < bar->ControlCount() && bar->Controls(self) != this)
            ++self;
        auto inGroup = [bar](int i) {
            auto* b = dynamic_cast<TToolButton*>(bar->Controls(i));
            return b != nullptr && b->grouped_ && b->style_ == tbsCheck ? b : nullptr;
        };
        for (int i = self - 1; i >= 0 && inGroup(i) != nullptr; --i)
            inGroup(i)->SetDown(false);
        for (int i = self + 1; i < bar->ControlCount() && inGroup(i) != nullptr; ++i)
            inGroup(i)->SetDown(false);
    }
    SyncWidget();
}

void TToolButton::SetAction(TAction* action)
{
    if (action_ != nullptr)
        action_->RemoveClient(this);
    action_ = action;
    if (action_ != nullptr) {
        action_->AddClient(this, [this] { ActionChanged(); });
        ActionChanged();
    }
}

std::string TToolButton::Hint() const { return action_ != nullptr ? action_->Hint() : hint_; }

void TToolButton::Click()
{
    if (style_ == tbsSeparator || !Enabled())
        return;
    if (style_ == tbsCheck)
        SetDown(grouped_ ? true : !down_);
    if (action_ != nullptr)
        action_->Execute();
    else
        TWinControl::Click();
}

int TToolButton::PreferredWidth() const
{
    if (style_ == tbsSeparator)
        return 8;
    const QFontMetrics metrics(ToQFont(Font()));
    return std::max(23, metrics.horizontalAdvance(ToQ(StripAccelChars(Caption()))) + 12);
}

QWidget* TToolButton::CreateWidget(QWidget* parentWidget)
{
    auto* b = new QToolButton(parentWidget);
    b->setAutoRaise(true);
    QObject::connect(b, &QToolButton::clicked, b, [b] {
        if (auto* self = dynamic_cast<TToolButton*>(ControlOfWidget(b)))
            GuardedCall([self] { self->Click(); });
    });
    return b;
}

void TToolButton::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TToolButton::CaptionChanged()
{
    SyncWidget();
    Rearrange();
}

void TToolButton::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == action_)
        action_ = nullptr;
}

void TToolButton::ActionChanged()
{
    if (Caption() != action_->Caption())
        SetCaption(action_->Caption());
    if (Enabled() != action_->Enabled())
        SetEnabled(action_->Enabled());
    SyncWidget();
}

void TToolButton::SyncWidget()
{
    auto* b = qobject_cast<QToolButton*>(WidgetIfAny());
    if (b == nullptr)
        return;
    b->setText(style_ == tbsSeparator ? QString() : ToQ(Caption()));
    b->setEnabled(Enabled() && style_ != tbsSeparator);
    b->setCheckable(style_ == tbsCheck);
    b->setChecked(down_);
    const std::string hint = Hint();
    b->setToolTip(ToQ(hint.substr(0, hint.find('|'))));
}

void TToolButton::Rearrange()
{
    if (auto* bar = dynamic_cast<TToolBar*>(Parent()))
        bar->ArrangeButtons();
}

}  // namespace plat
