// The pop-up style is the platform's non-activating form style; switching it
// off gives the form back its normal style for the date-time tool window.
#include "grid/control/dropdown/DropDownForm.h"

namespace grid {

TtsDropDownForm::TtsDropDownForm(plat::TComponent* owner) : plat::TForm(owner)
{
    SetBorderStyle(plat::bsNone);
    SetPopupStyle(true);
}

void TtsDropDownForm::SetPopupStyle(bool on)
{
    if (on == popupStyle_)
        return;
    popupStyle_ = on;
    SetFormStyle(on ? plat::fsPopup : plat::fsNormal);
}

}  // namespace grid
