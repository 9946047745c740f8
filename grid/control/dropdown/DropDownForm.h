#pragma once
// The window a drop-down shows in. As a pop-up (the combo list, the date-time
// drop-down) it is a borderless top-level window that takes neither the
// activation nor the focus, so the grid keeps both while it is open; with the
// pop-up style off it is a plain form (the date-time tool window).
#include "platform/ui/core/Forms.h"

namespace grid {

class TtsDropDownForm : public plat::TForm {
public:
    explicit TtsDropDownForm(plat::TComponent* owner);

    bool PopupStyle() const { return popupStyle_; }
    void SetPopupStyle(bool on);

private:
    bool popupStyle_ = false;
};

}  // namespace grid
