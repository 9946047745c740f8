#include "platform/ui/controls/GroupBox.h"

#include <QGroupBox>

#include "platform/ui/core/QtConvert.h"

namespace plat {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 105);
    SetTabStop(false);
}

QWidget* TGroupBox::CreateWidget(QWidget* parentWidget) { return new QGroupBox(parentWidget); }

void TGroupBox::CaptionChanged()
{
    if (auto* box = qobject_cast<QGroupBox*>(WidgetIfAny()))
        box->setTitle(ToQ(Caption()));
}

}  // namespace plat
