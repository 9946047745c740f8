#include "platform/report/QuickRep.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/data/dataset/DataSet.h"
#include "platform/report/QRPrinterSetupDialog.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportLayout.h"

namespace plat {

TQuickRep::TQuickRep(TComponent* owner) : TComponent(owner), output_(std::make_unique<TQRPrinter>())
{
    TFont& font = Font();
    font.SetName("Arial");
    font.SetSize(10);
    font.SetColor(clBlack);
}

TQuickRep::~TQuickRep()
{
    for (TQRBand* band : bands_)
        band->parent_ = nullptr;
}

void TQuickRep::SetDataSet(TDataSet* dataSet)
{
    if (dataSet_ != nullptr && dataSet_ != dataSet)
        dataSet_->RemoveFreeNotification(this);
    dataSet_ = dataSet;
    if (dataSet_ != nullptr)
        dataSet_->FreeNotification(this);
}

void TQuickRep::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSet_)
        dataSet_ = nullptr;
}

void TQuickRep::AddBand(TQRBand* band) { bands_.push_back(band); }

void TQuickRep::RemoveBand(TQRBand* band) { std::erase(bands_, band); }

void TQuickRep::Prepare()
{
    if (generating_)
        throw EReportError("O relatório já está sendo gerado.");
    generating_ = true;
    try {
        TQRLayout(*this, *output_).Run();
    } catch (...) {
        generating_ = false;
        pageNumber_ = 0;
        output_->Clear();
        throw;
    }
    generating_ = false;
    pageNumber_ = 0;
}

void TQuickRep::Preview()
{
    // The handler attaches the output to a preview control and fills the labels
    // that the pages about to be generated show.
    if (OnPreview)
        OnPreview(this);
    Prepare();
    output_->PagesReady();
    if (!output_->PreviewAttached() || QCoreApplication::instance() == nullptr)
        return;
    QEventLoop loop;
    output_->OnPreviewDetached = [&loop](TObject*) { loop.quit(); };
    const QMetaObject::Connection quitting =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(quitting);
    output_->OnPreviewDetached = nullptr;
}

std::string TQuickRep::Print()
{
    // Qt's printing ends the process without an application object: refuse instead.
    if (QCoreApplication::instance() == nullptr)
        throw EReportError("Não é possível imprimir um relatório antes de o programa iniciar.");
    Prepare();
    if (output_->PageCount() == 0)
        return "";
    std::string pdf = printerSettings_.OutputFileName;
    QPrinterInfo target;
    if (pdf.empty()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        const int index = printerSettings_.PrinterIndex;
        if (index >= static_cast<int>(printers.size()) || index < -1)
            throw EReportError("Índice de impressora fora dos limites (" + std::to_string(index) + ")");
        target = index >= 0 ? printers[index] : QPrinterInfo::defaultPrinter();
        if (target.isNull() && !printers.isEmpty())
            target = printers.front();
        if (target.isNull())
            pdf = (reportTitle_.empty() ? (Name().empty() ? std::string("report") : Name()) : reportTitle_) + ".pdf";
    }
    QPrinter printer(QPrinter::HighResolution);
    if (pdf.empty()) {
        printer.setPrinterName(target.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
    }
    printer.setDocName(QString::fromStdString(reportTitle_));
    printer.setPageLayout(QPageLayout(QPageSize(page_.PaperSize == Letter ? QPageSize::Letter : QPageSize::A4),
                                      page_.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    output_->PrintPages(printer, printerSettings_.FirstPage, printerSettings_.LastPage, printerSettings_.Copies);
    return pdf;
}

bool TQuickRep::PrinterSetup()
{
    const TQRPrinterChoice current{printerSettings_.PrinterIndex, printerSettings_.Copies, page_.Orientation,
                                   printerSettings_.FirstPage, printerSettings_.LastPage};
    const auto dialog = std::make_unique<TQRPrinterSetupDialog>(nullptr, current);
    if (dialog->ShowModal() != mrOk)
        return false;
    const TQRPrinterChoice& choice = dialog->Choice();
    plat::Printer().SetPrinterIndex(choice.PrinterIndex);
    plat::Printer().SetOrientation(choice.Orientation);
    printerSettings_.PrinterIndex = choice.PrinterIndex;
    printerSettings_.Copies = choice.Copies;
    printerSettings_.FirstPage = choice.FirstPage;
    printerSettings_.LastPage = choice.LastPage;
    page_.Orientation = choice.Orientation;
    return true;
}

}  // namespace plat
