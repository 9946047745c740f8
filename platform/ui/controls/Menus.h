#pragma once
// Menus: items with a caption (a lone "-" is a separator line), a short-cut and an
// optional action whose caption, short-cut and state they show. The main menu is the
// bar at the top of its form; it aligns itself to the top.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/controls/ActnList.h"
#include "platform/ui/core/Controls.h"

namespace plat {

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    // The action's caption while an action is set.
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool IsLine() const { return Caption() == "-"; }
    TShortCut ShortCut() const;
    void SetShortCut(TShortCut shortCut);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);
    bool Checked() const;

    TAction* Action() const { return action_; }
    void SetAction(TAction* action);

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }
    // Appends item (owned by its owner, not by this item).
    void Add(TMenuItem* item);
    // Takes item out of this item's list; it stays with its owner.
    void Remove(TMenuItem* item);
    // The item at any depth whose caption, without '&', is caption; none when absent.
    TMenuItem* Find(const std::string& caption) const;

    // The action's Execute when an action is set, else OnClick.
    void Click();
    TNotifyEvent OnClick;

    // The enabled, visible item at any depth below this one whose short-cut the key
    // with its shift keys is; none when absent.
    TMenuItem* FindShortCut(std::uint16_t key, TShiftState shift) const;

    // Told when this item or one below it changed (the menu bar rebuilds).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Changed();

    std::string caption_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    TAction* action_ = nullptr;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::function<void()> onChange_;
};

class TMainMenu : public TWinControl {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    // The top-level items are the bar's entries.
    TMenuItem& Items() { return *items_; }
    // Clicks the item whose short-cut the key is; true when one did.
    bool IsShortCut(std::uint16_t key, TShiftState shift);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    void Rebuild();

    TMenuItem* items_;
};

// A menu that pops up at a point, usually over the control it belongs to. Its
// items' short-cuts work while the menu is closed: the owner of the keys asks
// IsShortCut, which clicks the item.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    TMenuItem& Items() { return *items_; }
    // The control the menu last popped up over (set by the caller of Popup).
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

    // Fires OnPopup (which may change the items), then shows the menu at the screen
    // point; returns at once, the chosen item's click comes later.
    void Popup(int x, int y);
    bool IsShortCut(std::uint16_t key, TShiftState shift);
    TNotifyEvent OnPopup;

private:
    TMenuItem* items_;
    TComponent* popupComponent_ = nullptr;
};

// Where popup menus go: a test installs a recorder, which then receives each
// menu and its screen point instead of the menu showing; empty: menus show.
using TPopupRecorder = std::function<void(TPopupMenu& menu, int x, int y)>;
void SetPopupRecorder(TPopupRecorder recorder);

}  // namespace plat
