#pragma once
// The group box: a framed container with an optional caption. Its children are
// placed from its top-left corner, the frame and caption included.
#include "platform/ui/core/Controls.h"

namespace plat {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void CaptionChanged() override;
};

}  // namespace plat
