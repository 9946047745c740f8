#pragma once
// The tool bar: a strip along the top of its form holding tool buttons, placed from
// left to right in the order they were put on it.
#include "platform/ui/core/Controls.h"

namespace plat {

class TToolButton;

class TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* owner);

    bool Flat() const { return flat_; }
    void SetFlat(bool on) { flat_ = on; }
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int h);

    // Places the buttons again (a button calls it when it appears, goes or changes).
    void ArrangeButtons();

private:
    bool flat_ = false;
    int buttonHeight_ = 22;
};

}  // namespace plat
