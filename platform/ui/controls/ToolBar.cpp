#include "platform/ui/controls/ToolBar.h"

#include "platform/ui/controls/ToolButton.h"

namespace plat {

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner)
{
    SetAlign(alTop);
    SetBounds(0, 0, 200, 29);
    SetTabStop(false);
}

void TToolBar::SetButtonHeight(int h)
{
    buttonHeight_ = h;
    ArrangeButtons();
}

void TToolBar::ArrangeButtons()
{
    int left = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<TToolButton*>(Controls(i));
        if (button == nullptr || !button->Visible())
            continue;
        const int width = button->PreferredWidth();
        button->SetBounds(left, 2, width, buttonHeight_);
        left += width;
    }
}

}  // namespace plat
