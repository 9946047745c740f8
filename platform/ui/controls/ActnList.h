#pragma once
// Actions: one command with its caption, hint, short-cut and state, shared by the
// menu items and tool buttons that show it. An action list hands a key to the
// action whose short-cut it is.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/ui/input/VirtualKeys.h"

namespace plat {

// A key with its shift keys, as the platform codes short-cuts.
using TShortCut = std::uint16_t;
enum : TShortCut { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
TShortCut ShortCut(std::uint16_t key, TShiftState shift);

class TActionList;

class TAction : public TComponent {
public:
    explicit TAction(TComponent* owner);
    ~TAction() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // "Short|Long": the part before '|' is the tool tip.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);

    TActionList* ActionList() const { return list_; }
    void SetActionList(TActionList* list);

    // Fires OnExecute; false when the action is disabled or has no handler.
    bool Execute();
    TNotifyEvent OnExecute;

    // Menu items and tool buttons showing the action follow its changes while
    // registered, and hear (Notification) when it is freed.
    void AddClient(TComponent* client, std::function<void()> changed);
    void RemoveClient(TComponent* client);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TActionList;
    void Changed();

    std::string caption_;
    std::string hint_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TActionList* list_ = nullptr;
    std::vector<std::pair<TComponent*, std::function<void()>>> clients_;
};

class TActionList : public TComponent {
public:
    explicit TActionList(TComponent* owner) : TComponent(owner) {}
    ~TActionList() override;

    int ActionCount() const { return static_cast<int>(actions_.size()); }
    TAction* Actions(int index) const { return actions_.at(static_cast<std::size_t>(index)); }
    // Executes the enabled action whose short-cut the key is; true when one did.
    bool IsShortCut(std::uint16_t key, TShiftState shift);

private:
    friend class TAction;
    std::vector<TAction*> actions_;
};

}  // namespace plat
