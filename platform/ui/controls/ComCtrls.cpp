#include "platform/ui/controls/ComCtrls.h"

#include <QProgressBar>
#include <algorithm>

namespace plat {

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 150, 16); }

void TProgressBar::SetRange(int min, int max)
{
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    SyncWidget();
}

void TProgressBar::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
    SyncWidget();
}

void TProgressBar::StepIt()
{
    int p = position_ + step_;
    if (p > max_)
        p = min_;
    else if (p < min_)
        p = max_;
    position_ = p;
    SyncWidget();
}

QWidget* TProgressBar::CreateWidget(QWidget* parentWidget)
{
    auto* bar = new QProgressBar(parentWidget);
    bar->setTextVisible(false);
    return bar;
}

void TProgressBar::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TProgressBar::SyncWidget()
{
    if (auto* bar = qobject_cast<QProgressBar*>(WidgetIfAny())) {
        bar->setRange(min_, max_);
        bar->setValue(position_);
    }
}

}  // namespace plat
