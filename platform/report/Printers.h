#pragma once
// The platform's current printer: which of the installed printers is chosen and its
// orientation. Reports copy them when they run.
#include <string>
#include <vector>

namespace plat {

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    // Names of the installed printers (may be none).
    std::vector<std::string> Printers() const;
    // -1: the default printer.
    int PrinterIndex() const { return printerIndex_; }
    // EReportError for an index that names no installed printer.
    void SetPrinterIndex(int index);
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation o) { orientation_ = o; }

private:
    int printerIndex_ = -1;
    TPrinterOrientation orientation_ = poPortrait;
};

TPrinter& Printer();

}  // namespace plat
