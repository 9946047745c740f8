// The menu a control shows on a context request (a right release or the menu
// key) that neither its OnContextPopup handler nor the control itself took.
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/Controls.h"

namespace plat {

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    if (menu == popupMenu_)
        return;
    if (popupMenu_ != nullptr)
        popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (popupMenu_ != nullptr)
        popupMenu_->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == popupMenu_)
        popupMenu_ = nullptr;
}

bool TControl::ShowPopupMenu(TPoint screenPoint)
{
    if (popupMenu_ == nullptr)
        return false;
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(screenPoint.X, screenPoint.Y);
    return true;
}

}  // namespace plat
