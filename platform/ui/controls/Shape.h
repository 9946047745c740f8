#pragma once
// The shape control: a rectangle, square, rounded one, ellipse or circle drawn with
// its pen and filled with its brush, as a legend's swatch. Square and circle use the
// shorter side of the control and stand in its middle.
#include <memory>

#include "platform/ui/core/Controls.h"
#include "platform/ui/graphics/PenBrush.h"

namespace plat {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl {
public:
    explicit TShape(TComponent* owner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    // Changing either repaints the shape.
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void ColorChanged() override {}

private:
    void Repaint();

    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

}  // namespace plat
