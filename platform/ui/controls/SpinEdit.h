#pragma once
// The spin edit: an integer with up and down arrows. MinValue and MaxValue bound
// it only when they differ (both 0, the default, means no bounds), as on the
// platform; a value set outside the bounds is brought inside them (setting the
// bounds leaves the value as it is). Every change of
// the value, by the user or by the program, fires OnChange.
#include "platform/ui/core/Controls.h"

namespace plat {

class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* owner);

    int Value() const { return value_; }
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Increment() const { return increment_; }
    void SetIncrement(int value);

    // What the user does: turns the value up or down by Increment, or types one.
    void UserStep(int steps) { SetValue(value_ + steps * increment_); }
    void UserType(int value) { SetValue(value); }

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    // Leaving by the program's own moves (Tab, Enter on the form) refuses a text
    // that is no value as leaving by a click does, and keeps the focus.
    void DoExit() override;

private:
    int Bounded(int value) const;
    void SyncWidget();

    int value_ = 0;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
};

}  // namespace plat
