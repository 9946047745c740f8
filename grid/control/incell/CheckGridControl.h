#pragma once
// The adapter of check-box cells: it wraps the in-cell check box, whose value
// is kept exactly as loaded or toggled beside its state, and hands the grid the
// pictures it paints check cells with while the box stands elsewhere.
#include "grid/control/incell/GridCheckBox.h"
#include "grid/control/incell/GridControlAdapter.h"

namespace grid {

class TtsCheckGridControl : public TtsCustomGridControl {
public:
    // The box is owned by grid as a component: hidden, flat, no caption, no
    // tab stop, one pixel square.
    explicit TtsCheckGridControl(plat::TWinControl* grid);

    TtsGridCheckBox& Box() const { return box_; }

    // Letting the mouse go ends the pressed look of a press.
    void SetMouseCapture(bool on) override;
    void SetValue(const plat::Variant& value) override;
    void EditValue(const plat::Variant& value, bool byUser) override;
    void KeepValueForUndo() override { box_.KeepValueForUndo(); }
    plat::Variant GetValue() const override { return box_.Value(); }
    void PaintInCell(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y,
                     bool focused) override;
    bool HasText() const override { return false; }

    void SetCheckBoxStyle(TtsCheckBoxStyle style) { box_.SetCheckBoxStyle(style); }
    // The strip holding the picture of state (pressed: its pressed look), the
    // picture's rectangle in it and the raster operation to copy it with.
    plat::TBitmap& CheckBitmap(int state, plat::TCopyMode& copyMode, bool pressed, plat::TRect& sourceRect) const;
    void SetAllowGrayed(bool on) { box_.SetAllowGrayed(on); }
    const std::string& GetCheckBoxValues() const { return box_.CheckBoxValues(); }
    void SetCheckBoxValues(const std::string& values) { box_.SetCheckBoxValues(values); }

private:
    TtsGridCheckBox& box_;
};

}  // namespace grid
