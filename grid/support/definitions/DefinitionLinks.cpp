#include "grid/support/definitions/DefinitionLinks.h"

#include <algorithm>
#include <utility>

namespace grid {

TtsDefinitionLink::~TtsDefinitionLink() { Bind(nullptr); }

void TtsDefinitionLink::Bind(TtsDefinitionComponent* component)
{
    if (component == component_)
        return;
    if (component_ != nullptr)
        component_->RemoveLink(this);
    if (component != nullptr)
        component->AddLink(this);
}

TtsDefinitionComponent::~TtsDefinitionComponent()
{
    // The links hear it while the list is taken apart, so one that asks again finds nothing.
    const auto links = std::exchange(links_, {});
    for (TtsDefinitionLink* link : links)
        link->component_ = nullptr;
    for (TtsDefinitionLink* link : links)
        link->ListChanged();
}

void TtsDefinitionComponent::AddLink(TtsDefinitionLink* link)
{
    if (link == nullptr)
        return;
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
    link->component_ = this;
}

void TtsDefinitionComponent::RemoveLink(TtsDefinitionLink* link)
{
    if (link == nullptr)
        return;
    std::erase(links_, link);
    if (link->component_ == this)
        link->component_ = nullptr;
}

void TtsDefinitionComponent::NotifyItemChanged()
{
    const auto links = links_;
    for (TtsDefinitionLink* link : links)
        link->ItemChanged();
}

void TtsDefinitionComponent::NotifyListChanged()
{
    const auto links = links_;
    for (TtsDefinitionLink* link : links)
        link->ListChanged();
}

}  // namespace grid
