#include "platform/report/QRShape.h"

#include "platform/ui/core/QtConvert.h"

namespace plat {

TQRShape::TQRShape(TComponent* owner) : TQRPrintable(owner) { SetHeight(65); }

void TQRShape::Print(const TQRPrintContext&, double bandWidth, std::vector<TQRPageItem>& items)
{
    TQRPageItem item;
    item.penColor = ToQColor(pen_.Color());
    item.penWidth = pen_.Style() == psClear ? 0 : pen_.Width();
    const double left = AlignedLeft(Width(), bandWidth);
    const double top = Top();
    switch (shape_) {
    case qrsHorLine: {
        // A rule aligned to its band runs across the band, whatever the page's orientation.
        const double width = AlignToBand() ? bandWidth : Width();
        item.kind = TQRPageItem::Kind::Line;
        item.rect = QRectF(QPointF(left, top + Height() / 2.0), QPointF(left + width, top + Height() / 2.0));
        break;
    }
    case qrsVertLine:
        item.kind = TQRPageItem::Kind::Line;
        item.rect = QRectF(QPointF(left + Width() / 2.0, top), QPointF(left + Width() / 2.0, top + Height()));
        break;
    case qrsRectangle:
        item.kind = TQRPageItem::Kind::Rect;
        item.rect = QRectF(left, top, Width(), Height());
        if (brush_.Style() != bsClear)
            item.brushColor = ToQColor(brush_.Color());
        break;
    }
    if (item.kind == TQRPageItem::Kind::Line && item.penWidth == 0)
        return;
    items.push_back(item);
}

}  // namespace plat
