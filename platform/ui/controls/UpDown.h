#pragma once
// The up-down: a pair of arrow buttons that step an integer Position between Min
// and Max by Increment (stopping at the ends, or going round with Wrap). With an
// associated control, the control's text shows the position. A step of the user
// fires OnClick with the arrow pressed; the program's changes fire nothing.
#include <functional>

#include "platform/ui/core/Controls.h"

namespace plat {

enum TUDBtnType { btNext, btPrev };

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    TWinControl* Associate() const { return associate_; }
    // The control whose text follows the position; the up-down moves to its right edge.
    void SetAssociate(TWinControl* control);

    // What the user does: presses the up (btNext) or down (btPrev) arrow.
    void UserClick(TUDBtnType button);
    std::function<void(TObject* sender, TUDBtnType button)> OnClick;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void BoundsChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ShowPosition();
    void PlaceButtons();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    TWinControl* associate_ = nullptr;
};

}  // namespace plat
