#pragma once
// The adapter of cells that have no editor of their own: picture cells and
// cells whose control type is none. Its control stays hidden, holds no value
// and paints nothing, so the grid can treat such a cell like any other.
#include "grid/control/incell/GridControlAdapter.h"

namespace grid {

class TtsDefaultGridControl : public TtsCustomGridControl {
public:
    // The control is owned by grid as a component, and hidden.
    explicit TtsDefaultGridControl(plat::TWinControl* grid);

    plat::TColor GetColor() const override { return plat::clNone; }
    void SetColor(plat::TColor) override {}
    void SetFont(const plat::TFont&) override {}
    void SetValue(const plat::Variant&) override {}
    void EditValue(const plat::Variant&, bool) override {}
    plat::Variant GetValue() const override { return {}; }
    void PaintInCell(plat::TCanvas&, int, const plat::TRect&, int, int, bool) override {}
    bool HasText() const override { return false; }
};

}  // namespace grid
