#pragma once
// The check box. Its state changes by a click of the user or by the program, and
// either change fires OnClick, as on the platform.
#include "platform/ui/core/Controls.h"

namespace plat {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;

private:
    void SyncWidget();

    bool checked_ = false;
};

}  // namespace plat
