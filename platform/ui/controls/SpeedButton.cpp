#include "platform/ui/controls/SpeedButton.h"

#include <QToolButton>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::SetHint(const std::string& hint)
{
    hint_ = hint;
    SyncWidget();
}

void TSpeedButton::SetShowHint(bool on)
{
    showHint_ = on;
    SyncWidget();
}

void TSpeedButton::SetFlat(bool on)
{
    flat_ = on;
    SyncWidget();
}

QWidget* TSpeedButton::CreateWidget(QWidget* parentWidget)
{
    auto* button = new QToolButton(parentWidget);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, [button] {
        if (auto* self = dynamic_cast<TSpeedButton*>(ControlOfWidget(button)))
            GuardedCall([self] { self->Click(); });
    });
    return button;
}

void TSpeedButton::InitWidget(QWidget* widget)
{
    TControl::InitWidget(widget);
    SyncWidget();
}

void TSpeedButton::CaptionChanged() { SyncWidget(); }

void TSpeedButton::SyncWidget()
{
    auto* button = qobject_cast<QToolButton*>(WidgetIfAny());
    if (button == nullptr)
        return;
    button->setText(ToQ(Caption()));
    button->setToolTip(showHint_ ? ToQ(hint_) : QString());
    button->setAutoRaise(flat_);
}

}  // namespace plat
