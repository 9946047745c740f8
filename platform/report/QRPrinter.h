#pragma once
// The generated pages of a report (the engine's printer output). A preview control
// attaches to it to show the pages; a report's preview waits until every control
// has let its pages go.
#include <QImage>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/report/QRPageItem.h"

class QPainter;
class QPrinter;

namespace plat {

class TQRPrinter : public TObject {
public:
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Size of page pageNumber (from 1) in report pixels; EReportError when there is no such page.
    QSizeF PageSize(int pageNumber) const;
    const TQRPageContent& Page(int pageNumber) const;
    // Draws page pageNumber with its top-left corner at the painter's origin; scale
    // is device pixels per report pixel.
    void PaintPage(QPainter& painter, int pageNumber, double scale) const;
    // The page on white paper at zoom (1 = 96 pixels per inch).
    QImage PageImage(int pageNumber, double zoom) const;
    // Sends pages firstPage to lastPage (clamped to the pages there are), copies
    // times, to printer, which the caller has set up. A PDF file is written whole or
    // not at all: EWriteError naming it when it cannot be.
    void PrintPages(QPrinter& printer, int firstPage, int lastPage, int copies) const;

    // A preview control shows these pages from AttachPreview until DetachPreview.
    void AttachPreview() { ++previews_; }
    void DetachPreview();
    bool PreviewAttached() const { return previews_ > 0; }
    // Told when new pages have been generated, so an attached preview shows them.
    TNotifyEvent OnPagesReady;
    // Told when the last preview let the pages go.
    TNotifyEvent OnPreviewDetached;

    // --- For the report engine ---
    void Clear() { pages_.clear(); }
    TQRPageContent& NewPage(const QSizeF& size);
    TQRPageContent& LastPage() { return pages_.back(); }
    void PagesReady();

private:

    std::vector<TQRPageContent> pages_;
    int previews_ = 0;
};

}  // namespace plat
