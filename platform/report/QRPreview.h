#pragma once
// The preview control: shows one page of a report's generated pages (its printer
// output) at a zoom, on a grey ground, scrolling when the page is larger than the
// control. While it shows an output the report's preview waits; it lets the pages
// go when it shows another output, none, or is freed.
#include <QImage>

#include "platform/report/QRPrinter.h"
#include "platform/ui/core/Controls.h"

namespace plat {

class TQRPreview : public TWinControl {
public:
    explicit TQRPreview(TComponent* owner);
    ~TQRPreview() override;

    TQRPrinter* QRPrinter() const { return output_; }
    // Attaches to output (none: lets the pages go) and shows its page PageNumber.
    void SetQRPrinter(TQRPrinter* output);

    int PageCount() const { return output_ != nullptr ? output_->PageCount() : 0; }
    int PageNumber() const { return pageNumber_; }
    // Kept within 1 and the page count.
    void SetPageNumber(int page);

    // Percent; 100 shows a report pixel as a screen pixel.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // The whole page, or its width, fits the control, and keeps fitting when it is resized.
    void ZoomToFit();
    void ZoomToWidth();

    // Told after the output's new pages are shown.
    TNotifyEvent OnPagesReady;

    // The page as it is shown now (null while there is none).
    const QImage& PageImage() const { return shown_; }

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void SizeChanged() override;

private:
    enum class Fit { None, Page, Width };
    void ApplyFit();
    void ShowPage();

    TQRPrinter* output_ = nullptr;
    int pageNumber_ = 1;
    int zoom_ = 100;
    Fit fit_ = Fit::None;
    QImage shown_;
};

}  // namespace plat
