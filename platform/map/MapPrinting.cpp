#include "platform/map/MapPrinting.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/map/MapErrors.h"
#include "platform/map/MapView.h"

namespace plat {

void PrintMapOn(const MapView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw EMapError("Cannot start printing the map");
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Symbol sizes are screen pixels of a 96 dpi screen.
    constexpr double kScreenDpi = 96.0;
    view.RenderLayers(painter, QRectF(0, 0, page.width(), page.height()), printer.resolution() / kScreenDpi);
    painter.end();
}

std::string PrintMap(const MapView& view, const std::string& docName, const std::string& outputFile, bool landscape) {
    // Qt's printing ends the process without an application object: refuse instead.
    if (QCoreApplication::instance() == nullptr) throw EMapError("Cannot print the map before the application starts");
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
