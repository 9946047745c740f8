#pragma once
// Pens and brushes of a canvas. A pen of width 1 draws exact one-pixel lines that
// stop before their end point, in any of the raster modes; a brush fills with a
// colour, a hatch or an 8 by 8 pattern bitmap.
#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {

class TBitmap;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How the pen's colour meets the pixels under it.
enum TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
    pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; Changed(); }
    int Width() const { return width_; }
    void SetWidth(int w) { width_ = w < 1 ? 1 : w; Changed(); }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle s) { style_ = s; Changed(); }
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode m) { mode_ = m; Changed(); }
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Changed() { if (OnChange) OnChange(this); }

    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle s) { style_ = s; Changed(); }
    // A pattern bitmap (not owned; the caller keeps it alive while set); its
    // pixels, tiled from the surface's origin, are the brush.
    TBitmap* Bitmap() const { return bitmap_; }
    void SetBitmap(TBitmap* bitmap) { bitmap_ = bitmap; Changed(); }
    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Changed() { if (OnChange) OnChange(this); }

    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    TBitmap* bitmap_ = nullptr;
};

}  // namespace plat
