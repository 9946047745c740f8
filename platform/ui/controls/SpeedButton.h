#pragma once
// The speed button: a flat button that takes no focus. A click fires OnClick; its
// hint shows when the mouse rests on it and ShowHint is on.
#include <string>

#include "platform/ui/core/Controls.h"

namespace plat {

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* owner);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool on);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;

private:
    void SyncWidget();

    std::string hint_;
    bool showHint_ = false;
    bool flat_ = false;
};

}  // namespace plat
