#pragma once
// The drop-down list settings a cell, row or column may own.
#include "grid/control/common/GridTypes.h"
#include "platform/rtl/Component.h"

namespace grid {

class TtsBaseGrid;

class TtsCombo : public plat::TPersistent {
public:
    explicit TtsCombo(TtsBaseGrid* grid) : grid_(grid) {}

    TtsBaseGrid* Grid() const { return grid_; }
    TtsDropDownStyle DropDownStyle() const { return dropDownStyle_; }
    void SetDropDownStyle(TtsDropDownStyle style) { dropDownStyle_ = style; }

    // Takes the settings of another combo.
    void Assign(const plat::TPersistent* source) override;

private:
    TtsBaseGrid* grid_;
    TtsDropDownStyle dropDownStyle_ = ddDropDown;
};

}  // namespace grid
