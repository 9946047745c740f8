#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/rtl/objects/Component.h"

namespace plat {
namespace {

// A component that records what it hears, and may free another watcher when it does.
class Watcher : public TComponent {
public:
    Watcher(std::vector<std::string>& heard, std::string name) : TComponent(nullptr), heard_(heard)
    {
        SetName(std::move(name));
    }
    std::unique_ptr<Watcher> dependent;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove) {
            heard_.push_back(Name() + " heard " + component->Name());
            dependent.reset();
        }
    }

private:
    std::vector<std::string>& heard_;
};

TEST(Component, OwnedComponentsGoLastCreatedFirstAndWatchersHearOfThem)
{
    std::vector<std::string> heard;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* first = new TComponent(owner.get());
    first->SetName("first");
    auto* second = new TComponent(owner.get());
    second->SetName("second");
    Watcher watcher(heard, "watcher");
    first->FreeNotification(&watcher);
    second->FreeNotification(&watcher);
    owner.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"watcher heard second", "watcher heard first"}));
}

TEST(Component, AWatcherThatFreesAnotherWatcherOnNoticeLeavesNoneToATellingLoop)
{
    std::vector<std::string> heard;
    auto watched = std::make_unique<TComponent>(nullptr);
    watched->SetName("data");
    Watcher series(heard, "series");
    series.dependent = std::make_unique<Watcher>(heard, "link");
    watched->FreeNotification(&series);
    watched->FreeNotification(series.dependent.get());
    watched.reset();  // the series frees the link before the link is told
    EXPECT_EQ(heard, (std::vector<std::string>{"series heard data"}));
}

}  // namespace
}  // namespace plat
