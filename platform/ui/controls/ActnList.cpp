#include "platform/ui/controls/ActnList.h"

#include <algorithm>

namespace plat {

TShortCut ShortCut(std::uint16_t key, TShiftState shift)
{
    TShortCut code = key & 0xFF;
    if (shift & ssShift)
        code |= scShift;
    if (shift & ssCtrl)
        code |= scCtrl;
    if (shift & ssAlt)
        code |= scAlt;
    return code;
}

TAction::TAction(TComponent* owner) : TComponent(owner) {}

TAction::~TAction() { SetActionList(nullptr); }

void TAction::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Changed();
}

void TAction::SetHint(const std::string& hint)
{
    hint_ = hint;
    Changed();
}

void TAction::SetShortCut(TShortCut shortCut)
{
    shortCut_ = shortCut;
    Changed();
}

void TAction::SetEnabled(bool on)
{
    enabled_ = on;
    Changed();
}

void TAction::SetVisible(bool on)
{
    visible_ = on;
    Changed();
}

void TAction::SetChecked(bool on)
{
    checked_ = on;
    Changed();
}

void TAction::SetActionList(TActionList* list)
{
    if (list_ != nullptr)
        std::erase(list_->actions_, this);
    list_ = list;
    if (list_ != nullptr)
        list_->actions_.push_back(this);
}

bool TAction::Execute()
{
    if (!enabled_ || !OnExecute)
        return false;
    OnExecute(this);
    return true;
}

void TAction::AddClient(TComponent* client, std::function<void()> changed)
{
    RemoveClient(client);
    FreeNotification(client);
    clients_.emplace_back(client, std::move(changed));
}

void TAction::RemoveClient(TComponent* client)
{
    if (std::erase_if(clients_, [client](const auto& c) { return c.first == client; }) > 0)
        RemoveFreeNotification(client);
}

void TAction::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove)
        std::erase_if(clients_, [component](const auto& c) { return c.first == component; });
}

void TAction::Changed()
{
    // A client may unregister while it hears the change.
    const auto clients = clients_;
    for (const auto& [client, changed] : clients)
        if (changed)
            changed();
}

TActionList::~TActionList()
{
    for (TAction* action : actions_)
        action->list_ = nullptr;
}

bool TActionList::IsShortCut(std::uint16_t key, TShiftState shift)
{
    const TShortCut code = ShortCut(key, shift);
    const auto actions = actions_;
    for (TAction* action : actions)
        if (action->ShortCut() == code && action->Enabled()) {
            action->Execute();
            return true;
        }
    return false;
}

}  // namespace plat
