#pragma once
// A date-time definition component with nothing behind it (no popup, no value),
// for the tests that only link one to a grid, a column or a cell and watch the link.
#include "grid/support/definitions/TSDateTimeDef.h"

namespace grid::testing {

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
