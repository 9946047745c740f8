#include "platform/ui/controls/SpinEdit.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/KeyForwarding.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 22);
    SetColor(clWindow);
}

int TSpinEdit::Bounded(int value) const
{
    if (minValue_ == maxValue_)
        return value;
    return std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
}

void TSpinEdit::SetValue(int value)
{
    value = Bounded(value);
    if (value == value_)
        return;
    value_ = value;
    SyncWidget();
    if (OnChange)
        OnChange(this);
}

void TSpinEdit::SetMinValue(int value)
{
    minValue_ = value;
    SyncWidget();
}

void TSpinEdit::SetMaxValue(int value)
{
    maxValue_ = value;
    SyncWidget();
}

void TSpinEdit::SetIncrement(int value)
{
    increment_ = value;
    SyncWidget();
}

QWidget* TSpinEdit::CreateWidget(QWidget* parentWidget)
{
    auto* spin = new KeyForwarding<QSpinBox>(parentWidget);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin](int value) {
        if (auto* self = dynamic_cast<TSpinEdit*>(ControlOfWidget(spin)))
            GuardedCall([self, value] { self->UserType(value); });
    });
    return spin;
}

void TSpinEdit::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TSpinEdit::SyncWidget()
{
    auto* spin = qobject_cast<QSpinBox*>(WidgetIfAny());
    if (spin == nullptr)
        return;
    const QSignalBlocker block(spin);
    if (minValue_ == maxValue_)
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        spin->setRange(std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    spin->setSingleStep(increment_);
    spin->setValue(value_);
}

}  // namespace plat
