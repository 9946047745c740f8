#pragma once
// The link protocol between a grid (or an in-cell edit box) and a shared mask or
// image-list definition component: the link never sets its component itself, the
// component does that in AddLink and RemoveLink, and tells its links when one
// definition or the whole list changed. A component that is freed first clears
// every link and tells it the list changed, so no link is left pointing at it.
#include <vector>

#include "platform/rtl/objects/Component.h"

namespace grid {

class TtsDefinitionComponent;

class TtsDefinitionLink : public plat::TPersistent {
public:
    TtsDefinitionLink() = default;
    ~TtsDefinitionLink() override;

    // One definition changed.
    virtual void ItemChanged() {}
    // The definitions changed, or the component went away.
    virtual void ListChanged() {}

protected:
    TtsDefinitionComponent* Component() const { return component_; }
    // Leaves the current component and joins the new one (nullptr: none).
    void Bind(TtsDefinitionComponent* component);

private:
    friend class TtsDefinitionComponent;
    TtsDefinitionComponent* component_ = nullptr;
};

class TtsDefinitionComponent : public plat::TComponent {
public:
    explicit TtsDefinitionComponent(plat::TComponent* owner) : plat::TComponent(owner) {}
    ~TtsDefinitionComponent() override;

    // Register and unregister a link, setting and clearing its component. A
    // component that overrides them calls these.
    virtual void AddLink(TtsDefinitionLink* link);
    virtual void RemoveLink(TtsDefinitionLink* link);
    int LinkCount() const { return static_cast<int>(links_.size()); }

protected:
    // For concrete components: tell every registered link.
    void NotifyItemChanged();
    void NotifyListChanged();

private:
    std::vector<TtsDefinitionLink*> links_;
};

}  // namespace grid
