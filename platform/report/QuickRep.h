#pragma once
// The banded report: its page, printer settings, bands and events. Prepare lays the
// bands out into pages (QRPrinter); Preview hands those pages to a preview control
// through OnPreview and waits until the control lets them go; Print sends them to
// the printer chosen in PrinterSettings, or to a PDF file when there is none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Printers.h"
#include "platform/report/QRBand.h"
#include "platform/report/QRFontSlot.h"
#include "platform/report/QRPrinter.h"
#include "platform/rtl/objects/Component.h"

namespace plat {

class TDataSet;

enum TQRPaperSize { A4, Letter };

// The sheet; margins in millimetres.
struct TQRPage {
    TQRPaperSize PaperSize = A4;
    TPrinterOrientation Orientation = poPortrait;
    double TopMargin = 10;
    double BottomMargin = 10;
    double LeftMargin = 10;
    double RightMargin = 10;
};

struct TQRPrinterSettings {
    int PrinterIndex = -1;        // into Printer().Printers(); -1 the default printer
    int Copies = 1;
    int FirstPage = 0;            // 0: from the first page
    int LastPage = 0;             // 0: to the last page
    // A PDF file to print into instead of a printer; when empty and no printer is
    // installed, the report goes to ReportTitle + ".pdf" in the current folder.
    std::string OutputFileName;
};

enum TQuickRepOption : unsigned { FirstPageHeader = 1, LastPageFooter = 2 };
using TQuickRepOptions = unsigned;

class TQuickRep;
using TQRReportBeforePrintEvent = std::function<void(TQuickRep* sender, bool& printReport)>;

class TQuickRep : public TComponent {
public:
    explicit TQuickRep(TComponent* owner);
    ~TQuickRep() override;

    TQRPage& Page() { return page_; }
    const TQRPage& Page() const { return page_; }
    TQRPrinterSettings& PrinterSettings() { return printerSettings_; }
    TQuickRepOptions Options() const { return options_; }
    void SetOptions(TQuickRepOptions options) { options_ = options; }
    // With no record at all the report still prints one page (headings, footer, summary).
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }
    const std::string& ReportTitle() const { return reportTitle_; }
    void SetReportTitle(const std::string& title) { reportTitle_ = title; }
    TFont& Font() { return font_.Font(nullptr); }
    const TFont& PrintFont() const { return font_.Effective(nullptr); }

    // The detail band prints once per record of DataSet when it is assigned, else
    // once per OnNeedData answering true, else once.
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);

    int BandCount() const { return static_cast<int>(bands_.size()); }
    TQRBand* Bands(int index) const { return bands_.at(static_cast<std::size_t>(index)); }

    TQRReportBeforePrintEvent BeforePrint;
    TQRNeedDataEvent OnNeedData;
    TNotifyEvent OnPreview;
    TNotifyEvent OnStartPage;
    TNotifyEvent OnEndPage;

    TQRPrinter& QRPrinter() { return *output_; }
    // Number of the page being generated (0 outside generation).
    int PageNumber() const { return pageNumber_; }

    // Generates the pages into QRPrinter.
    void Prepare();
    // OnPreview (which attaches a preview control), the pages, then waiting while a
    // preview control shows them. Without an attached control it returns at once.
    void Preview();
    // Generates the pages and prints them; answers the PDF file written, or an empty
    // text when a printer got them.
    std::string Print();
    // The printer set-up dialog (through the prompter). OK gives the report the chosen
    // printer, copies, orientation and page range, and makes the printer and the
    // orientation the platform's current ones; answers whether OK was pressed.
    bool PrinterSetup();

    // --- For the engine ---
    void SetPageNumber(int page) { pageNumber_ = page; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TQRBand;
    void AddBand(TQRBand* band);
    void RemoveBand(TQRBand* band);

    TQRPage page_;
    TQRPrinterSettings printerSettings_;
    TQuickRepOptions options_ = FirstPageHeader | LastPageFooter;
    bool printIfEmpty_ = true;
    std::string reportTitle_;
    TQRFontSlot font_{false};
    TDataSet* dataSet_ = nullptr;
    std::vector<TQRBand*> bands_;
    std::unique_ptr<TQRPrinter> output_;
    int pageNumber_ = 0;
    bool generating_ = false;
};

}  // namespace plat
