#include "platform/ui/controls/Shape.h"

// A widget of its own paints the shape with Qt's painter in whole pixels, without
// smoothing: the pen's line inside the control's bounds (a wide pen grows inwards,
// as the class library draws it), the brush inside the line. The widget lets the mouse through to what lies under it.

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/ui/core/QtConvert.h"

namespace plat {

namespace {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, const TShape& shape) : QWidget(parent), shape_(shape)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const TPen& pen = shape_.Pen();
        const TBrush& brush = shape_.Brush();
        const int penWidth = pen.Style() == psClear ? 0 : pen.Width();
        if (penWidth > 0)
            painter.setPen(QPen(ToQColor(pen.Color()), penWidth, PenStyleOf(pen.Style()), Qt::SquareCap, Qt::MiterJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(brush.Style() == bsClear ? QBrush() : QBrush(ToQColor(brush.Color()), BrushStyleOf(brush.Style())));
        // Whole pixels, as the class library draws: the line runs inside the bounds.
        const int before = penWidth / 2;
        const int after = (penWidth + 1) / 2;
        const QRect area = Area().adjusted(before, before, -after, -after);
        switch (shape_.Shape()) {
        case stRectangle:
        case stSquare:
            painter.drawRect(area);
            break;
        case stRoundRect:
        case stRoundSquare: {
            const int radius = std::min(area.width(), area.height()) / 4;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
        case stEllipse:
        case stCircle:
            painter.drawEllipse(area);
            break;
        }
    }

private:
    QRect Area() const
    {
        const TShapeType s = shape_.Shape();
        if (s != stSquare && s != stRoundSquare && s != stCircle)
            return rect();
        const int side = std::min(width(), height());
        return {(width() - side) / 2, (height() - side) / 2, side, side};
    }

    static Qt::PenStyle PenStyleOf(TPenStyle style)
    {
        switch (style) {
        case psDash: return Qt::DashLine;
        case psDot: return Qt::DotLine;
        case psDashDot: return Qt::DashDotLine;
        case psDashDotDot: return Qt::DashDotDotLine;
        case psClear: return Qt::NoPen;
        case psSolid:
        case psInsideFrame: break;
        }
        return Qt::SolidLine;
    }

    static Qt::BrushStyle BrushStyleOf(TBrushStyle style)
    {
        switch (style) {
        case bsClear: return Qt::NoBrush;
        case bsHorizontal: return Qt::HorPattern;
        case bsVertical: return Qt::VerPattern;
        case bsFDiagonal: return Qt::BDiagPattern;
        case bsBDiagonal: return Qt::FDiagPattern;
        case bsCross: return Qt::CrossPattern;
        case bsDiagCross: return Qt::DiagCrossPattern;
        case bsSolid: break;
        }
        return Qt::SolidPattern;
    }

    const TShape& shape_;
};

}  // namespace

TShape::TShape(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 65);
    pen_.OnChange = [this](TObject*) { Repaint(); };
    brush_.OnChange = [this](TObject*) { Repaint(); };
}

void TShape::SetShape(TShapeType shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    Repaint();
}

QWidget* TShape::CreateWidget(QWidget* parentWidget) { return new ShapeWidget(parentWidget, *this); }

void TShape::Repaint()
{
    if (QWidget* w = WidgetIfAny())
        w->update();
}

}  // namespace plat
