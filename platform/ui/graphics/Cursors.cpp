#include "platform/ui/graphics/Cursors.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <map>

#include "platform/ui/graphics/CursorsQt.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

std::map<int, QCursor>& CustomCursors()
{
    static std::map<int, QCursor> cursors;
    return cursors;
}

}  // namespace

bool RegisterCursor(TCursor id, const std::string& pictureFile, int hotX, int hotY)
{
    const QPixmap pixmap(ToQ(pictureFile));
    if (pixmap.isNull())
        return false;
    CustomCursors()[id] = QCursor(pixmap, hotX, hotY);
    return true;
}

void RegisterCursorShape(TCursor id, const char* const rows[32], int hotX, int hotY)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32 && rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == '#')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (rows[y][x] == '.')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    CustomCursors()[id] = QCursor(QPixmap::fromImage(image), hotX, hotY);
}

QCursor ToQCursor(TCursor cursor)
{
    switch (cursor) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crUpArrow: return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait: return QCursor(Qt::WaitCursor);
    case crDrag:
    case crMultiDrag: return QCursor(Qt::DragMoveCursor);
    case crNoDrop:
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crAppStart: return QCursor(Qt::BusyCursor);
    case crHelp: return QCursor(Qt::WhatsThisCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSize:
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    case crDefault:
    case crArrow: return QCursor(Qt::ArrowCursor);
    }
    const auto it = CustomCursors().find(cursor);
    return it != CustomCursors().end() ? it->second : QCursor(Qt::ArrowCursor);
}

}  // namespace plat
