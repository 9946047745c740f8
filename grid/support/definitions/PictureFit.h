#pragma once
// A picture drawn into a cell: stretched up, shrunk down, cropped or centred, with
// or without keeping its aspect ratio.
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/core/Types.h"

namespace plat {
class TBitmap;
class TCanvas;
}  // namespace plat

namespace grid {

struct TtsPictureFit {
    plat::TRect Source;  // the part of the picture drawn
    plat::TRect Dest;    // where it lands
};

// The part of a sourceWidth by sourceHeight picture and where in cell it goes.
TtsPictureFit tsPictureFit(const plat::TRect& cell, int sourceWidth, int sourceHeight, bool stretch, bool shrink,
                           bool center, bool keepAspectRatio);

// Fills rect with the canvas brush and draws the fitted picture over it; pixels of
// transparentColor show the brush (clNone: none do). An empty or missing picture
// leaves only the fill.
void tsDrawPicture(plat::TCanvas& canvas, const plat::TRect& rect, plat::TBitmap* picture, bool stretch, bool shrink,
                   bool center, bool keepAspectRatio, plat::TColor transparentColor);

}  // namespace grid
