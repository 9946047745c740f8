#include "platform/map/MapMousePointer.h"

#include <QPainter>
#include <QPixmap>

namespace plat {

namespace {

// A magnifying glass with its hot spot at the lens centre.
QCursor MagnifierCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QPointF(12, 12), 8, 8);
    painter.drawLine(QPointF(18, 18), QPointF(28, 28));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QPointF(12, 12), 8, 8);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(QPointF(18, 18), QPointF(28, 28));
    painter.end();
    return QCursor(pixmap, 12, 12);
}

}  // namespace

QCursor CursorForMousePointer(int mousePointer) {
    switch (mousePointer) {
    case moZoom:
        return MagnifierCursor();
    case moPan:
        return QCursor(Qt::OpenHandCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

}  // namespace plat
