#include "grid/support/definitions/TSDateTimeDef.h"

#include <algorithm>
#include <utility>

namespace grid {

int TtsDateTimeDefComponent::IndexOf(const TtsDateTimeLink* link) const
{
    const auto found = std::find(links_.begin(), links_.end(), link);
    return found == links_.end() ? -1 : static_cast<int>(found - links_.begin());
}

int TtsDateTimeDefComponent::LinkUses(const TtsDateTimeLink* link) const
{
    const int i = IndexOf(link);
    return i < 0 ? 0 : uses_[static_cast<std::size_t>(i)];
}

TtsDateTimeDefComponent::~TtsDateTimeDefComponent()
{
    // A link's handler usually detaches from here, so the list changes under us:
    // walk a copy and skip links that left meanwhile.
    const auto links = links_;
    for (TtsDateTimeLink* link : links)
        if (IndexOf(link) >= 0)
            link->ComponentRemoved(this);
    for (TtsDateTimeLink* link : links_)
        std::erase(link->attached_, this);
    links_.clear();
    uses_.clear();
}

TtsDateTimeLink::~TtsDateTimeLink()
{
    for (TtsDateTimeDefComponent* component : std::exchange(attached_, {})) {
        const int i = component->IndexOf(this);
        if (i >= 0) {
            component->links_.erase(component->links_.begin() + i);
            component->uses_.erase(component->uses_.begin() + i);
        }
    }
}

void TtsDateTimeLink::Attach(TtsDateTimeDefComponent* component)
{
    if (component == nullptr)
        return;
    const int i = component->IndexOf(this);
    if (i >= 0) {
        ++component->uses_[static_cast<std::size_t>(i)];
        return;
    }
    component->links_.push_back(this);
    component->uses_.push_back(1);
    attached_.push_back(component);
}

void TtsDateTimeLink::Detach(TtsDateTimeDefComponent* component)
{
    if (component == nullptr)
        return;
    const int i = component->IndexOf(this);
    if (i < 0)
        return;
    const auto at = static_cast<std::size_t>(i);
    if (--component->uses_[at] > 0)
        return;
    component->links_.erase(component->links_.begin() + i);
    component->uses_.erase(component->uses_.begin() + i);
    std::erase(attached_, component);
}

void TtsDateTimeLink::ComponentRemoved(TtsDateTimeDefComponent*) {}

}  // namespace grid
