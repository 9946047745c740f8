#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/support/definitions/TSDateTimeDef.h"
#include "grid/support/definitions/TSImageList.h"
#include "grid/support/definitions/TSMask.h"
#include "tests/grid/support/EmptyDateTimeDef.h"

namespace grid {
namespace {

class FakeMask : public TtsMaskDef {
public:
    unsigned Options() const override { return moCheckInput; }
    unsigned Flags() const override { return 0; }
    bool CheckInput(const std::string&, std::string&, bool, int, int) const override { return true; }
    bool CheckText(const std::string&, bool, std::string&) const override { return true; }
};

class FakeMasks : public TtsMaskDefsComponent {
public:
    using TtsMaskDefsComponent::TtsMaskDefsComponent;
    TtsMaskDef* FindMask(const plat::Variant& name) const override
    {
        asked.push_back(name.AsString());
        return name.AsString() == "cep" ? &mask : nullptr;
    }
    void ChangeOne() { NotifyItemChanged(); }
    mutable FakeMask mask;
    mutable std::vector<std::string> asked;
};

// Counts what it hears and, like the edit box, asks again once told.
class CountingMaskLink : public TtsMaskLink {
public:
    void ItemChanged() override { ++items; }
    void ListChanged() override
    {
        ++lists;
        foundAfterChange = FindMask("cep");
    }
    int items = 0;
    int lists = 0;
    TtsMaskDef* foundAfterChange = nullptr;
};

TEST(MaskLink, TheComponentSetsAndClearsTheLinksReference)
{
    FakeMasks first(nullptr);
    FakeMasks second(nullptr);
    CountingMaskLink link;
    EXPECT_EQ(link.FindMask("cep"), nullptr);
    link.SetMaskDefs(&first);
    EXPECT_EQ(link.MaskDefs(), &first);
    EXPECT_EQ(first.LinkCount(), 1);
    EXPECT_EQ(link.FindMask("cep"), &first.mask);
    EXPECT_EQ(link.FindMask("other"), nullptr);
    EXPECT_EQ(link.FindMask(""), nullptr);
    EXPECT_EQ(first.asked, (std::vector<std::string>{"cep", "other"}));
    first.ChangeOne();
    EXPECT_EQ(link.items, 1);
    link.SetMaskDefs(&second);
    EXPECT_EQ(first.LinkCount(), 0);
    EXPECT_EQ(second.LinkCount(), 1);
    {
        CountingMaskLink shortLived;
        shortLived.SetMaskDefs(&second);
        EXPECT_EQ(second.LinkCount(), 2);
    }
    EXPECT_EQ(second.LinkCount(), 1);
}

TEST(MaskLink, AFreedComponentLeavesNoLinkPointingAtIt)
{
    plat::TComponent form(nullptr);
    auto* masks = new FakeMasks(&form);  // owned by the form
    CountingMaskLink a;
    CountingMaskLink b;
    a.SetMaskDefs(masks);
    b.SetMaskDefs(masks);
    delete masks;
    for (const CountingMaskLink* link : {&a, &b}) {
        EXPECT_EQ(link->MaskDefs(), nullptr);
        EXPECT_EQ(link->lists, 1);
        EXPECT_EQ(link->foundAfterChange, nullptr);
    }
    EXPECT_EQ(form.ComponentCount(), 0);
    a.SetMaskDefs(nullptr);  // nothing left to leave
}

class FakeImages : public TtsImageListComponent {
public:
    using TtsImageListComponent::TtsImageListComponent;
    TtsImageItem* GetImage(const plat::Variant&) const override { return nullptr; }
    std::string GetListName() const override { return "Icons"; }
    int IndexOfId(int) const override { return -1; }
    bool HasImage(const plat::Variant&) const override { return false; }
    int IndexOfName(const std::string&) const override { return -1; }
    plat::Variant NextImageKey(const plat::Variant& key) const override { return key; }
    plat::Variant PriorImageKey(const plat::Variant& key) const override { return key; }
    void Reload() { NotifyListChanged(); }
};

class RepaintingImageLink : public TtsImageLink {
public:
    void ItemChanged() override { ++repaints; }
    void ListChanged() override { ++repaints; }
    int repaints = 0;
};

TEST(ImageLink, IsToldOfChangesAndOfTheListGoingWithItsOwner)
{
    RepaintingImageLink link;
    {
        plat::TComponent form(nullptr);
        auto* images = new FakeImages(&form);
        link.SetImageList(images);
        EXPECT_EQ(link.ImageList()->GetListName(), "Icons");
        images->Reload();
        EXPECT_EQ(link.repaints, 1);
    }
    EXPECT_EQ(link.ImageList(), nullptr);
    EXPECT_EQ(link.repaints, 2);
}

using FakeDateTimeDef = testing::EmptyDateTimeDef;

// Like the grid's link: forgets the component everywhere it was given, which
// detaches once per place.
class GridLikeDateTimeLink : public TtsDateTimeLink {
public:
    explicit GridLikeDateTimeLink(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void ComponentRemoved(TtsDateTimeDefComponent* component) override
    {
        TtsDateTimeLink::ComponentRemoved(component);
        log_.push_back(name_);
        for (; places > 0; --places)
            Detach(component);
    }
    int places = 0;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(DateTimeLink, CountsOneUsePerPlace)
{
    FakeDateTimeDef def(nullptr);
    std::vector<std::string> log;
    GridLikeDateTimeLink link(log, "grid");
    link.Attach(&def);
    link.Attach(&def);
    EXPECT_EQ(def.LinkCount(), 1);
    EXPECT_EQ(def.LinkUses(&link), 2);
    link.Detach(&def);
    EXPECT_EQ(def.LinkCount(), 1);
    link.Detach(&def);
    EXPECT_EQ(def.LinkCount(), 0);
    link.Detach(&def);  // not attached: nothing
    link.Attach(nullptr);
    link.Detach(nullptr);
    EXPECT_EQ(def.LinkUses(&link), 0);
}

TEST(DateTimeLink, EveryLinkHearsOfAFreedComponentInOrder)
{
    std::vector<std::string> log;
    GridLikeDateTimeLink first(log, "first");
    GridLikeDateTimeLink second(log, "second");
    GridLikeDateTimeLink unattached(log, "unattached");
    auto def = std::make_unique<FakeDateTimeDef>(nullptr);
    first.Attach(def.get());
    first.Attach(def.get());
    first.places = 2;
    second.Attach(def.get());
    second.places = 0;  // keeps its use until the component is gone
    def.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // A later attach to another component works as before.
    FakeDateTimeDef other(nullptr);
    second.Attach(&other);
    EXPECT_EQ(other.LinkUses(&second), 1);
}

TEST(DateTimeLink, ALinkFreedFirstIsNotCalledByTheComponent)
{
    std::vector<std::string> log;
    FakeDateTimeDef def(nullptr);
    {
        GridLikeDateTimeLink gone(log, "gone");
        gone.Attach(&def);
        gone.Attach(&def);
    }
    EXPECT_EQ(def.LinkCount(), 0);
    std::unique_ptr<TtsDateTimeDefComponent> copy(def.CreateInstance(nullptr));
    EXPECT_NE(dynamic_cast<FakeDateTimeDef*>(copy.get()), nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace grid
