#pragma once
// The progress bar.
#include "platform/ui/core/Controls.h"

namespace plat {

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return min_; }
    void SetMin(int v) { SetRange(v, max_); }
    int Max() const { return max_; }
    void SetMax(int v) { SetRange(min_, v); }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Kept within Min..Max.
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Advances by Step; past Max it starts again at Min (and below Min at Max),
    // as the platform's bar does.
    void StepIt();
    // Advances by delta, stopping at the ends.
    void StepBy(int delta) { SetPosition(position_ + delta); }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    void SyncWidget();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

}  // namespace plat
