#include "platform/report/QRImage.h"

namespace plat {

TQRImage::TQRImage(TComponent* owner) : TQRPrintable(owner)
{
    SetWidth(105);
    SetHeight(105);
}

double TQRImage::PrintHeight(double /*bandWidth*/) const
{
    return autoSize_ && !picture_.Empty() ? picture_.Height() : Height();
}

void TQRImage::Print(const TQRPrintContext&, double bandWidth, std::vector<TQRPageItem>& items)
{
    if (picture_.Empty())
        return;
    const QImage& image = picture_.Image();
    TQRPageItem item;
    item.kind = TQRPageItem::Kind::Image;
    if (autoSize_) {
        const double left = center_ && !AlignToBand() ? Left() + (Width() - image.width()) / 2.0
                                                      : AlignedLeft(image.width(), bandWidth);
        item.rect = QRectF(left, Top(), image.width(), image.height());
        item.image = image;
    } else if (stretch_) {
        item.rect = QRectF(AlignedLeft(Width(), bandWidth), Top(), Width(), Height());
        item.image = image;
    } else {
        // At its own size inside the box, centred or from the top-left corner, and cut to the box.
        const double boxLeft = AlignedLeft(Width(), bandWidth);
        const QRectF box(boxLeft, Top(), Width(), Height());
        QRectF placed(boxLeft, Top(), image.width(), image.height());
        if (center_)
            placed.moveCenter(box.center());
        const QRectF shown = placed.intersected(box);
        if (shown.isEmpty())
            return;
        item.rect = shown;
        item.image = image.copy(shown.translated(-placed.topLeft()).toAlignedRect());
    }
    items.push_back(item);
}

}  // namespace plat
