#pragma once
// Helpers of the grid library over the platform's windows and canvases.
namespace plat {
class TCanvas;
class TWinControl;
}  // namespace plat

namespace grid {

// window is control itself or one of its windowed descendants, searched depth
// first; only windows that exist count, so a control without one holds none.
bool tsIsWindowInTree(const plat::TWinControl* window, const plat::TWinControl* control);

// Draws a blank one-pixel 32-bit bitmap at the canvas's origin: a canvas just
// attached to another device context then has its drawing objects in place
// there before the first real drawing.
void tsInitCanvas(plat::TCanvas& canvas);

}  // namespace grid
