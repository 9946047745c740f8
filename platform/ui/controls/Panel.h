#pragma once
// The panel: a container with a raised or lowered bevel and an optional caption
// drawn in its middle (or at its left or right edge by Alignment).
#include "platform/ui/core/Controls.h"

namespace plat {

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel bevel);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;
    void FontChanged() override;
    void BoundsChanged() override;

private:
    void SyncWidget();

    TPanelBevel bevelOuter_ = bvRaised;
    TAlignment alignment_ = taCenter;
};

}  // namespace plat
