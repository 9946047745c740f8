#include "platform/rtl/objects/Component.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

void TPersistent::Assign(const TPersistent* source)
{
    if (source == nullptr)
        throw EConvertError("Não é possível copiar um objeto inexistente.");
    throw EConvertError("Não é possível copiar este objeto.");
}

void TPersistent::DeclareStreamProperties(TFiler&) {}

const TPropTable& TComponent::ClassProps()
{
    static const TPropTable table("TComponent", nullptr,
                                  {StringProp<TComponent>("Name", &TComponent::Name, &TComponent::SetName)
                                       // The stream header carries the name.
                                       .Stored([](const TObject&) { return false; }),
                                   IntegerProp<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, 0)});
    return table;
}

TComponent::TComponent(TComponent* owner)
{
    if (owner != nullptr)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    SetState(TComponentStateFlag::Destroying, true);
    // Tell the watchers first, while this object is still whole. A watcher may
    // free another one as it hears of it (a series dropping its link frees the
    // link's data source), and a freed watcher leaves this list itself: so each
    // round takes whoever is still on the list, never a copy made beforehand.
    while (!freeNotifies_.empty()) {
        TComponent* w = freeNotifies_.front();
        w->RemoveFreeNotification(this);
        w->Notification(this, TOperation::opRemove);
    }
    // Owned components are freed last-created first, as the class library does.
    while (!components_.empty()) {
        TComponent* child = components_.back();
        components_.pop_back();
        child->owner_ = nullptr;
        delete child;
    }
    if (owner_ != nullptr)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) { name_ = name; }

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->Name(), name))
            return c;
    return nullptr;
}

void TComponent::SetState(TComponentStateFlag flag, bool on)
{
    if (on)
        state_ |= static_cast<unsigned>(flag);
    else
        state_ &= ~static_cast<unsigned>(flag);
}

void TComponent::InsertComponent(TComponent* component)
{
    if (component->owner_ != nullptr)
        component->owner_->RemoveComponent(component);
    // A form or a grid owns a handful of components made one after the other: room
    // for them at once rather than a list made again at each power of two.
    if (components_.empty())
        components_.reserve(8);
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end())
        return;
    Notification(component, TOperation::opRemove);
    components_.erase(std::find(components_.begin(), components_.end(), component));
    component->owner_ = nullptr;
}

void TComponent::FreeNotification(TComponent* component)
{
    if (component == nullptr || component == this)
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    std::erase(freeNotifies_, component);
    std::erase(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

}  // namespace plat
