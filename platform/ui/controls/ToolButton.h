#pragma once
// A button of a tool bar. It shows its action (caption, hint, state) when one is
// set; a check button stays down when pressed, and of a group of neighbouring
// check buttons marked Grouped only one is down at a time. A separator is a gap.
#include <string>

#include "platform/ui/controls/ActnList.h"
#include "platform/ui/core/Controls.h"

namespace plat {

enum TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator };

class TToolButton : public TWinControl {
public:
    explicit TToolButton(TComponent* owner);
    ~TToolButton() override;

    void SetParent(TWinControl* parent) override;
    void SetVisible(bool visible) override;

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle style);
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool on) { grouped_ = on; }
    bool Down() const { return down_; }
    // Pressing a grouped button lets the other buttons of its group up.
    void SetDown(bool down);

    TAction* Action() const { return action_; }
    void SetAction(TAction* action);
    // The action's hint while an action is set.
    std::string Hint() const;
    void SetHint(const std::string& hint) { hint_ = hint; }

    // What pressing it does: a check button goes down (a lone one toggles), then the
    // action executes, or else OnClick fires.
    void Click() override;

    // Width for its caption (a separator is a narrow gap).
    int PreferredWidth() const;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ActionChanged();
    void SyncWidget();
    void Rearrange();

    TToolButtonStyle style_ = tbsButton;
    bool grouped_ = false;
    bool down_ = false;
    std::string hint_;
    TAction* action_ = nullptr;
};

}  // namespace plat
