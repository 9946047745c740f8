#pragma once
// A picture of a band, for example a chart saved as a bitmap file and loaded with
// Picture().LoadFromFile. AutoSize prints it at its own size (96 pixels per inch),
// keeping the control's centre when Center is set; Stretch fills the control's box;
// otherwise it is cut to the box. A picture taller than its band stretches the band.
#include "platform/report/QRPrintable.h"
#include "platform/ui/graphics/Picture.h"

namespace plat {

class TQRImage : public TQRPrintable {
public:
    explicit TQRImage(TComponent* owner);

    TPicture& Picture() { return picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }
    bool Center() const { return center_; }
    void SetCenter(bool v) { center_ = v; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; }

    double PrintHeight(double bandWidth) const override;
    bool Stretches() const override { return autoSize_; }
    bool IsBackground() const override { return true; }
    void Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items) override;

private:
    TPicture picture_;
    bool autoSize_ = false;
    bool center_ = false;
    bool stretch_ = false;
};

}  // namespace plat
