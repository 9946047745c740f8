#pragma once
// The image control and the component timer.
#include "platform/ui/core/Controls.h"
#include "platform/ui/graphics/Picture.h"

namespace plat {

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void ColorChanged() override {}

private:
    void PictureChanged();

    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};

// Fires OnTimer every Interval milliseconds while Enabled, on the current clock.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    TNotifyEvent OnTimer;

private:
    void Update();
    void Stop();

    unsigned interval_ = 1000;
    bool enabled_ = true;
    int timerId_ = 0;
};

}  // namespace plat
