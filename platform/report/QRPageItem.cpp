#include "platform/report/QRPageItem.h"

#include <QPainter>

namespace plat {

void TQRPageItem::Paint(QPainter& painter) const
{
    painter.save();
    switch (kind) {
    case Kind::Text:
        painter.setFont(font);
        painter.setPen(penColor);
        if (clip)
            painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(rect, alignment, text);
        break;
    case Kind::Line:
        painter.setPen(QPen(penColor, penWidth, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        break;
    case Kind::Rect:
        painter.setPen(penWidth > 0 ? QPen(penColor, penWidth) : QPen(Qt::NoPen));
        painter.setBrush(brushColor.isValid() ? QBrush(brushColor) : QBrush(Qt::NoBrush));
        painter.drawRect(rect);
        break;
    case Kind::Image:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, image);
        break;
    }
    painter.restore();
}

}  // namespace plat
