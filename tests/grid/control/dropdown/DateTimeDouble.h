#pragma once
// A date-time definition for the tests, on the real definition base class: its
// pop-up control is a small picker that moves its value a day on Down and Up,
// accepts on Enter and closes on Esc, through the callbacks the grid gave it,
// also in a tool window of its own. Below a caption strip it shows the week around its value, seven days side by
// side: a click on one (pressed and let go on that day) picks it and accepts.
// The system has no concrete date-time component of its own.
#include <string>

#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/VirtualKeys.h"

namespace grid::testing {

class PickerValue : public TtsDateTimeValue {
public:
    TtsDateTimeKind Kind() const override { return kind; }
    std::string Caption() const override { return caption; }
    plat::Variant Value() const override { return value; }
    void SetValue(const plat::Variant& v) override { value = v; }
    void SetStandAlonePopup(bool on) override { standAlone = on; }

    TtsDateTimeKind kind = dtkDate;
    std::string caption = "Data";
    plat::Variant value;
    bool standAlone = false;
};

class TestDateTimeDef : public TtsDateTimeDefComponent {
public:
    explicit TestDateTimeDef(plat::TComponent* owner) : TtsDateTimeDefComponent(owner), picker_(new Picker(this))
    {
        picker_->SetBounds(0, 0, 160, 100);
    }

    TtsDateTimeDefComponent* CreateInstance(plat::TComponent* owner) const override
    {
        return new TestDateTimeDef(owner);  // owned by owner
    }
    plat::TWinControl* GetPopupControl() override { return picker_; }
    void SetOnAccept(plat::TNotifyEvent handler) override { onAccept_ = std::move(handler); }
    void SetOnClose(plat::TNotifyEvent handler) override { onClose_ = std::move(handler); }
    TtsDateTimeValue* GetValueObject() override { return &value_; }
    void Popup() override { ++popups; }
    bool IsDroppedDown() const override { return picker_->Visible(); }
    void Assign(const plat::TPersistent* source) override
    {
        if (const auto* other = dynamic_cast<const TestDateTimeDef*>(source)) {
            value_.kind = other->value_.kind;
            value_.caption = other->value_.caption;
            return;
        }
        TtsDateTimeDefComponent::Assign(source);
    }

    // The height of the caption strip above the days.
    static constexpr int CaptionHeight = 20;

    PickerValue& Value() { return value_; }
    plat::TWinControl& Picker_() { return *picker_; }
    int popups = 0;

private:
    class Picker : public plat::TCustomControl {
    public:
        explicit Picker(TestDateTimeDef* def) : TCustomControl(def), def_(def) {}
        void WndProc(plat::TMessage& m) override
        {
            if (m.Msg == plat::WM_KEYDOWN) {
                def_->Key(static_cast<std::uint16_t>(m.WParam));
                return;
            }
            // As a picker does, it takes the arrows, Enter and Esc itself in a
            // window of its own too, before the window's dialog keys.
            if (m.Msg == plat::WM_GETDLGCODE) {
                m.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTALLKEYS;
                return;
            }
            if (m.Msg == plat::WM_LBUTTONDOWN || m.Msg == plat::WM_LBUTTONUP) {
                const int day = DayAt(plat::XOfLParam(m.LParam), plat::YOfLParam(m.LParam));
                if (m.Msg == plat::WM_LBUTTONDOWN)
                    pressed_ = day;
                else if (day >= 0 && day == pressed_)
                    def_->PickDay(day - 3);
                if (m.Msg == plat::WM_LBUTTONUP)
                    pressed_ = -1;
            }
            TCustomControl::WndProc(m);
        }

        // The day of the week strip under (x, y), 0 to 6, or -1 on the caption.
        int DayAt(int x, int y) const
        {
            if (y < CaptionHeight || y >= Height() || x < 0 || x >= Width())
                return -1;
            return x * 7 / Width();
        }

    private:
        TestDateTimeDef* def_;
        int pressed_ = -1;
    };

    void PickDay(int offset)
    {
        if (value_.value.IsEmptyOrNull())
            return;
        value_.value = plat::Variant(plat::TDateTime{value_.value.AsDateTime().Value + offset});
        if (onAccept_)
            onAccept_(this);
    }

    void Key(std::uint16_t key)
    {
        PickerValue& v = value_;
        if ((key == plat::VK_DOWN || key == plat::VK_UP) && !v.value.IsEmptyOrNull())
            v.value = plat::Variant(plat::TDateTime{v.value.AsDateTime().Value + (key == plat::VK_DOWN ? 1 : -1)});
        else if (key == plat::VK_RETURN && onAccept_)
            onAccept_(this);
        else if (key == plat::VK_ESCAPE && onClose_)
            onClose_(this);
    }

    Picker* picker_;
    PickerValue value_;
    plat::TNotifyEvent onAccept_;
    plat::TNotifyEvent onClose_;
};

}  // namespace grid::testing
