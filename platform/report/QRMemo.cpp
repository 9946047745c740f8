#include "platform/report/QRMemo.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

#include "platform/ui/core/QtConvert.h"

namespace plat {

std::vector<TQRPageItem> TQRMemo::Layout(double& height) const
{
    const TFont& font = PrintFont();
    const QFont qfont = ToQFont(font);
    const QColor color = ToQColor(font.Color());
    const double lineHeight = QFontMetricsF(qfont).height();
    const double width = std::max(1, Width());
    std::vector<TQRPageItem> lines;
    double y = 0;
    for (int i = 0; i < lines_.Count(); ++i) {
        const QString paragraph = ToQ(lines_.Strings(i));
        QTextLayout layout(paragraph, qfont);
        QTextOption option;
        option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            TQRPageItem item;
            item.kind = TQRPageItem::Kind::Text;
            item.text = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            item.font = qfont;
            item.penColor = color;
            item.rect = QRectF(0, y, width, lineHeight);
            item.alignment = Qt::AlignTop | (Alignment() == taRightJustify ? Qt::AlignRight
                                             : Alignment() == taCenter     ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft);
            lines.push_back(item);
            y += lineHeight;
            any = true;
        }
        layout.endLayout();
        if (!any)
            y += lineHeight;  // an empty paragraph still takes its line
    }
    height = y;
    return lines;
}

double TQRMemo::PrintHeight(double /*bandWidth*/) const
{
    if (!autoStretch_)
        return Height();
    double used = 0;
    Layout(used);
    return std::max<double>(Height(), used);
}

void TQRMemo::Print(const TQRPrintContext&, double /*bandWidth*/, std::vector<TQRPageItem>& items)
{
    double height = 0;
    for (TQRPageItem& line : Layout(height)) {
        if (!autoStretch_ && line.rect.bottom() > Height())
            break;  // a fixed memo shows what fits
        if (line.text.isEmpty())
            continue;
        line.rect.translate(Left(), Top());
        items.push_back(std::move(line));
    }
}

}  // namespace plat
