#include "platform/ui/controls/ExtCtrls.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/application/Clock.h"

namespace plat {

// --- TImage ----------------------------------------------------------------

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::SetStretch(bool on)
{
    stretch_ = on;
    PictureChanged();
}

void TImage::SetCenter(bool on)
{
    center_ = on;
    PictureChanged();
}

void TImage::SetAutoSize(bool on)
{
    autoSize_ = on;
    PictureChanged();
}

QWidget* TImage::CreateWidget(QWidget* parentWidget) { return new QLabel(parentWidget); }

void TImage::InitWidget(QWidget* widget)
{
    TControl::InitWidget(widget);
    PictureChanged();
}

void TImage::PictureChanged()
{
    if (autoSize_ && !picture_.Empty())
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    auto* label = qobject_cast<QLabel*>(WidgetIfAny());
    if (label == nullptr)
        return;
    label->setScaledContents(stretch_);
    label->setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(picture_.Empty() ? QPixmap() : QPixmap::fromImage(picture_.Image()));
}

// --- TTimer ----------------------------------------------------------------

TTimer::TTimer(TComponent* owner) : TComponent(owner) { Update(); }

TTimer::~TTimer() { Stop(); }

void TTimer::SetInterval(unsigned ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    Update();
}

void TTimer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    Update();
}

void TTimer::Stop()
{
    if (timerId_ != 0)
        CurrentClock().StopTimer(timerId_);
    timerId_ = 0;
}

void TTimer::Update()
{
    Stop();
    if (enabled_ && interval_ > 0)
        timerId_ = CurrentClock().StartTimer(interval_, [this] {
            if (OnTimer)
                GuardedCall([this] { OnTimer(this); });
        });
}

}  // namespace plat
