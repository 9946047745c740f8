#include "grid/support/definitions/PictureFit.h"

#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

namespace {

// One axis of a fit: where it starts and how long it is.
struct Span {
    int Start;
    int Size;
};

int RoundHalf(int difference) { return static_cast<int>(plat::Round(difference / 2.0)); }

// Keeping the aspect ratio: crop a source larger than the cell, shrink a
// destination larger than the source; the ratio is fixed afterwards.
void CropAndPlace(Span& source, Span& dest, int cellSize, bool stretch, bool shrink, bool center)
{
    if (!shrink && source.Size > cellSize) {
        source.Start = center ? (source.Size - cellSize) / 2 : 0;
        source.Size = cellSize;
    }
    if (!stretch && dest.Size > source.Size) {
        if (center)
            dest.Start += (cellSize - source.Size) / 2;
        dest.Size = source.Size;
    }
}

// Each axis on its own.
void FitAxis(Span& source, Span& dest, int cellSize, bool stretch, bool shrink, bool center)
{
    if (source.Size < cellSize) {
        if (!stretch) {
            if (center)
                dest.Start += RoundHalf(cellSize - source.Size);
            dest.Size = source.Size;
        }
    } else if (!shrink) {
        source.Start = center ? RoundHalf(source.Size - cellSize) : 0;
        source.Size = cellSize;
    }
}

void KeepRatio(const Span& sourceX, const Span& sourceY, Span& destX, Span& destY, bool center)
{
    const double sourceRatio = static_cast<double>(sourceX.Size) / sourceY.Size;
    const double destRatio = static_cast<double>(destX.Size) / destY.Size;
    Span& shorter = sourceRatio > destRatio ? destY : destX;
    const int size = sourceRatio > destRatio ? static_cast<int>(plat::Round(destX.Size / sourceRatio))
                                             : static_cast<int>(plat::Round(sourceRatio * destY.Size));
    if (center)
        shorter.Start += (shorter.Size - size) / 2;
    shorter.Size = size;
}

plat::TRect ToRect(const Span& x, const Span& y) { return plat::Bounds(x.Start, y.Start, x.Size, y.Size); }

}  // namespace

TtsPictureFit tsPictureFit(const plat::TRect& cell, int sourceWidth, int sourceHeight, bool stretch, bool shrink,
                           bool center, bool keepAspectRatio)
{
    Span sourceX{0, sourceWidth};
    Span sourceY{0, sourceHeight};
    Span destX{cell.Left, cell.Width()};
    Span destY{cell.Top, cell.Height()};
    if (keepAspectRatio) {
        CropAndPlace(sourceX, destX, cell.Width(), stretch, shrink, center);
        CropAndPlace(sourceY, destY, cell.Height(), stretch, shrink, center);
        if (sourceY.Size > 0)
            KeepRatio(sourceX, sourceY, destX, destY, center);
    } else {
        FitAxis(sourceX, destX, cell.Width(), stretch, shrink, center);
        FitAxis(sourceY, destY, cell.Height(), stretch, shrink, center);
    }
    return {ToRect(sourceX, sourceY), ToRect(destX, destY)};
}

void tsDrawPicture(plat::TCanvas& canvas, const plat::TRect& rect, plat::TBitmap* picture, bool stretch, bool shrink,
                   bool center, bool keepAspectRatio, plat::TColor transparentColor)
{
    canvas.FillRect(rect);
    if (picture == nullptr || picture->Empty() || rect.IsEmpty())
        return;
    const TtsPictureFit fit =
        tsPictureFit(rect, picture->Width(), picture->Height(), stretch, shrink, center, keepAspectRatio);
    if (fit.Dest.IsEmpty())
        return;
    if (transparentColor != plat::clNone) {
        canvas.BrushCopy(fit.Dest, *picture, fit.Source, transparentColor);
        return;
    }
    const plat::TCopyMode mode = canvas.CopyMode();
    canvas.SetCopyMode(plat::cmSrcCopy);
    canvas.CopyRect(fit.Dest, picture->Canvas(), fit.Source);
    canvas.SetCopyMode(mode);
}

}  // namespace grid
