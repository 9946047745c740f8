#pragma once
// Lines and rectangles of a band. A horizontal line runs through the middle of the
// control's box, a vertical line down its middle.
#include "platform/report/QRPrintable.h"
#include "platform/ui/graphics/PenBrush.h"

namespace plat {

enum TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };

class TQRShape : public TQRPrintable {
public:
    explicit TQRShape(TComponent* owner);

    TQRShapeType Shape() const { return shape_; }
    void SetShape(TQRShapeType shape) { shape_ = shape; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

    bool IsBackground() const override { return true; }
    void Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items) override;

private:
    TQRShapeType shape_ = qrsRectangle;
    TPen pen_;
    TBrush brush_;
};

}  // namespace plat
