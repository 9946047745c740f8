#include "platform/ui/controls/CheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 97, 17); }

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    SyncWidget();
    Click();
}

QWidget* TCheckBox::CreateWidget(QWidget* parentWidget)
{
    auto* box = new QCheckBox(parentWidget);
    QObject::connect(box, &QCheckBox::clicked, box, [box](bool checked) {
        if (auto* self = dynamic_cast<TCheckBox*>(ControlOfWidget(box)))
            GuardedCall([self, checked] { self->SetChecked(checked); });
    });
    return box;
}

void TCheckBox::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TCheckBox::CaptionChanged()
{
    if (auto* box = qobject_cast<QCheckBox*>(WidgetIfAny()))
        box->setText(ToQ(Caption()));
}

void TCheckBox::SyncWidget()
{
    if (auto* box = qobject_cast<QCheckBox*>(WidgetIfAny())) {
        const QSignalBlocker block(box);
        box->setChecked(checked_);
    }
}

}  // namespace plat
