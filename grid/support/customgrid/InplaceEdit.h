#pragma once
// The in-place editor of a grid base used on its own: a borderless masked edit
// over the current cell. Keys that move between cells go to the grid; what the
// cell may not take is refused here.
#include <cstdint>

#include "platform/ui/controls/MaskEdit.h"

namespace grid {

class TCustomGrid_ts;

class TInplaceEdit : public plat::TCustomMaskEdit {
public:
    explicit TInplaceEdit(TCustomGrid_ts* grid);

    TCustomGrid_ts* Grid() const { return grid_; }
    // Shows the editor over a client rectangle of the grid; an empty one hides it.
    void PlaceOver(const plat::TRect& r);
    // Hides the editor, repainting the cell it covered.
    void Conceal();
    // Told by the grid of each left click on the grid itself.
    void GridClicked();

    virtual void AfterEditorBoundsChange();
    // Loads mask, text and length limit of the grid's current cell.
    virtual void LoadEditorText();

    void WndProc(plat::TMessage& message) override;

protected:
    void KeyDown(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyUp(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyPress(char& key) override;
    void DblClick() override;
    bool DoMouseWheel(plat::TShiftState shift, int wheelDelta, plat::TPoint mousePos) override;

private:
    void GridKeyEvent(std::uint16_t& key, plat::TShiftState shift);

    TCustomGrid_ts* grid_;
    // The tick of the grid's last left click, while it may start a double click.
    bool clicked_ = false;
    std::uint32_t clickTime_ = 0;
};

}  // namespace grid
