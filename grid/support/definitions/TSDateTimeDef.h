#pragma once
// Date-time definitions: the shared component whose pop-up picks a date or time
// in a cell. A grid copies the component into an instance of its own, shows that
// instance's pop-up and takes the value through its callbacks. Grids register
// through a date-time link, counted once per place (grid, column, row, cell)
// that names the component; a component that is freed tells every link.
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {
class TWinControl;
}  // namespace plat

namespace grid {

class TtsDateTimeLink;

enum TtsDateTimeKind { dtkDate = 0, dtkTime = 1, dtkDateTime = 2 };

// The value a date-time pop-up edits.
class TtsDateTimeValue : public plat::TObject {
public:
    virtual TtsDateTimeKind Kind() const = 0;
    virtual std::string Caption() const = 0;
    virtual plat::Variant Value() const = 0;
    virtual void SetValue(const plat::Variant& value) = 0;
    // Set when the pop-up is a window of its own rather than a drop-down.
    virtual void SetStandAlonePopup(bool on) = 0;
};

class TtsDateTimeDefComponent : public plat::TComponent {
public:
    explicit TtsDateTimeDefComponent(plat::TComponent* owner) : plat::TComponent(owner) {}
    ~TtsDateTimeDefComponent() override;

    // A new component of this one's class; the grid sets it up by Assign.
    virtual TtsDateTimeDefComponent* CreateInstance(plat::TComponent* owner) const = 0;
    // The windowed control the pop-up shows, or nullptr.
    virtual plat::TWinControl* GetPopupControl() = 0;
    virtual void SetOnAccept(plat::TNotifyEvent handler) = 0;
    virtual void SetOnClose(plat::TNotifyEvent handler) = 0;
    virtual TtsDateTimeValue* GetValueObject() = 0;
    virtual void Popup() = 0;
    virtual bool IsDroppedDown() const = 0;

    int LinkCount() const { return static_cast<int>(links_.size()); }
    // How often link is attached; 0 when it is not registered.
    int LinkUses(const TtsDateTimeLink* link) const;

private:
    friend class TtsDateTimeLink;
    int IndexOf(const TtsDateTimeLink* link) const;

    // Parallel: the registered links and how often each is attached.
    std::vector<TtsDateTimeLink*> links_;
    std::vector<int> uses_;
};

class TtsDateTimeLink : public plat::TPersistent {
public:
    TtsDateTimeLink() = default;
    // Leaves every component it is still attached to, so none calls it afterwards.
    ~TtsDateTimeLink() override;

    // One use more or less of the link in component; nothing without one.
    void Attach(TtsDateTimeDefComponent* component);
    void Detach(TtsDateTimeDefComponent* component);

    // The component is being freed.
    virtual void ComponentRemoved(TtsDateTimeDefComponent* component);

private:
    friend class TtsDateTimeDefComponent;
    std::vector<TtsDateTimeDefComponent*> attached_;
};

}  // namespace grid
