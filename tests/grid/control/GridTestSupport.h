#pragma once
// Definition components with nothing behind them, for grids that only link them.
#include <string>

#include "grid/support/TSDateTimeDef.h"
#include "grid/support/TSImageList.h"

namespace grid::testing {

class EmptyImages : public TtsImageListComponent {
public:
    using TtsImageListComponent::TtsImageListComponent;
    TtsImageItem* GetImage(const plat::Variant&) const override { return nullptr; }
    std::string GetListName() const override { return Name(); }
    int IndexOfId(int) const override { return -1; }
    bool HasImage(const plat::Variant&) const override { return false; }
    int IndexOfName(const std::string&) const override { return -1; }
    plat::Variant NextImageKey(const plat::Variant& key) const override { return key; }
    plat::Variant PriorImageKey(const plat::Variant& key) const override { return key; }
};

class EmptyDateTimeDef : public TtsDateTimeDefComponent {
public:
    using TtsDateTimeDefComponent::TtsDateTimeDefComponent;
    TtsDateTimeDefComponent* CreateInstance(plat::TComponent* owner) const override
    {
        return new EmptyDateTimeDef(owner);
    }
    plat::TWinControl* GetPopupControl() override { return nullptr; }
    void SetOnAccept(plat::TNotifyEvent) override {}
    void SetOnClose(plat::TNotifyEvent) override {}
    TtsDateTimeValue* GetValueObject() override { return nullptr; }
    void Popup() override {}
    bool IsDroppedDown() const override { return false; }
};

}  // namespace grid::testing
