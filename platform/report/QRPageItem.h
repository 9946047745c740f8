#pragma once
// One drawing of a generated report page, kept so that the preview and the printer
// draw exactly the same page. Geometry is in report pixels (96 per inch) from the
// page's top-left corner.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace plat {

struct TQRPageItem {
    enum class Kind { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    QRectF rect;             // text box, rectangle, image box; a line runs from topLeft to bottomRight
    QString text;
    QFont font;
    int alignment = 0;       // Qt::Alignment flags of a text
    bool clip = false;       // a text kept to its box
    bool elided = false;     // a text too wide for its box, printed cut with an ellipsis
    QColor penColor;
    double penWidth = 0;     // 0: no outline
    QColor brushColor;       // invalid: not filled
    QImage image;

    void Paint(QPainter& painter) const;
};

struct TQRPageContent {
    QSizeF size;             // the whole sheet, in report pixels
    std::vector<TQRPageItem> items;
};

}  // namespace plat
