#pragma once
// The immediate repaints draw with the grid's canvas on a device context of
// their own, outside the paint message; the canvas goes back to the one it
// had, also when the drawing fails.
#include "platform/ui/graphics/Canvas.h"

namespace grid {

class CanvasOnDC {
public:
    CanvasOnDC(plat::TCanvas& canvas, plat::HDC dc) : canvas_(canvas), previous_(canvas.Handle())
    {
        canvas_.SetHandle(dc);
    }
    ~CanvasOnDC() { canvas_.SetHandle(previous_); }
    CanvasOnDC(const CanvasOnDC&) = delete;
    CanvasOnDC& operator=(const CanvasOnDC&) = delete;

private:
    plat::TCanvas& canvas_;
    plat::HDC previous_;
};

}  // namespace grid
