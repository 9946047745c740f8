#include "platform/map/MapPrinting.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/map/MapErrors.h"
#include "platform/map/MapView.h"
#include "platform/ui/graphics/PrintJob.h"

namespace plat {

void PrintMapOn(const MapView& view, QPrinter& printer) {
    TPrintJob job(printer);
    if (!job.Begin()) throw EMapError("Não foi possível iniciar a impressão do mapa.");
    const QRectF page = job.PageRect();
    // Symbol sizes are screen pixels of a 96 dpi screen.
    constexpr double kScreenDpi = 96.0;
    view.RenderLayers(job.Painter(), QRectF(0, 0, page.width(), page.height()), job.Resolution() / kScreenDpi);
    if (!job.End()) throw EMapError("A impressora não concluiu o mapa.");
}

std::string PrintMap(const MapView& view, const std::string& docName, const std::string& outputFile, bool landscape) {
    // Qt's printing ends the process without an application object: refuse instead.
    if (QCoreApplication::instance() == nullptr) throw EMapError("Não é possível imprimir o mapa antes de o programa iniciar.");
    std::string pdf = outputFile;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (pdf.empty() && defaultPrinter.isNull()) pdf = docName + ".pdf";
    QPrinter printer(QPrinter::HighResolution);
    if (pdf.empty()) {
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
    }
    printer.setDocName(QString::fromStdString(docName));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    PrintMapOn(view, printer);
    return pdf;
}

}  // namespace plat
