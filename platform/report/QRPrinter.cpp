#include "platform/report/QRPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/report/ReportErrors.h"
#include "platform/ui/graphics/PrintJob.h"

namespace plat {

namespace {
constexpr double kReportDpi = 96.0;
}

const TQRPageContent& TQRPrinter::Page(int pageNumber) const
{
    if (pageNumber < 1 || pageNumber > PageCount())
        throw EReportError("O relatório não tem a página " + std::to_string(pageNumber) + ".");
    return pages_[static_cast<std::size_t>(pageNumber - 1)];
}

QSizeF TQRPrinter::PageSize(int pageNumber) const { return Page(pageNumber).size; }

void TQRPrinter::PaintPage(QPainter& painter, int pageNumber, double scale) const
{
    const TQRPageContent& page = Page(pageNumber);
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TQRPageItem& item : page.items)
        item.Paint(painter);
    painter.restore();
}

QImage TQRPrinter::PageImage(int pageNumber, double zoom) const
{
    const QSizeF size = Page(pageNumber).size * zoom;
    QImage image(std::max(1, static_cast<int>(std::ceil(size.width()))),
                 std::max(1, static_cast<int>(std::ceil(size.height()))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, pageNumber, zoom);
    return image;
}

void TQRPrinter::PrintPages(QPrinter& printer, int firstPage, int lastPage, int copies) const
{
    const int first = std::max(1, firstPage);
    const int last = lastPage <= 0 ? PageCount() : std::min(lastPage, PageCount());
    if (first > last)
        return;
    printer.setFullPage(true);
    TPrintJob job(printer);
    if (!job.Begin())
        throw EReportError("Não foi possível iniciar a impressão do relatório.");
    const double scale = job.Resolution() / kReportDpi;
    bool firstSheet = true;
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstSheet && !job.NewPage())
                throw EReportError("Não foi possível iniciar uma nova página do relatório.");
            firstSheet = false;
            PaintPage(job.Painter(), page, scale);
        }
    }
    if (!job.End())
        throw EReportError("A impressora não concluiu o relatório.");
}

void TQRPrinter::DetachPreview()
{
    if (previews_ == 0)
        return;
    if (--previews_ == 0 && OnPreviewDetached)
        OnPreviewDetached(this);
}

TQRPageContent& TQRPrinter::NewPage(const QSizeF& size)
{
    pages_.push_back(TQRPageContent{size, {}});
    return pages_.back();
}

void TQRPrinter::PagesReady()
{
    if (OnPagesReady)
        OnPagesReady(this);
}

}  // namespace plat
