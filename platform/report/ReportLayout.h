#pragma once
// Lays a report's bands out into pages: page header (and title on the first page,
// column header on every page) at the top, page footer at the bottom, the detail and
// sub-detail bands flowing in between, a new page when the next band does not fit.
// A band taller than a whole page is split between its lines of text.
#include <functional>
#include <vector>

#include "platform/report/QRPageItem.h"
#include "platform/report/QRPrintable.h"

class QSizeF;

namespace plat {

class TQuickRep;
class TQRBand;
class TQRPrinter;
class TDataSet;
class TObject;
class TComponent;

class TQRLayout {
public:
    TQRLayout(TQuickRep& report, TQRPrinter& output);
    void Run();

private:
    using Items = std::vector<TQRPageItem>;
    TQRBand* BandOfType(int type) const;
    double Remaining() const { return bottomLimit_ - y_; }
    void EnsurePage();
    void StartPage();
    void EndPage(bool last);
    void NewPage();
    // A band at a fixed place of the page (headings and footer): never breaks the page.
    double PrintFixed(TQRBand* band, double top, bool alignBottom = false);
    // A band in the flow of the page, with its events.
    void PrintBand(TQRBand* band);
    void Place(Items items, double height);
    void Emit(const Items& items, double dx, double dy, double cutTop, double cutBottom);
    int ForEachRecord(TDataSet* dataSet, const std::function<void(TObject*, bool&)>& needData, TObject* sender,
                      const std::function<void()>& body);
    void RunSubDetails(TComponent* master);

    TQuickRep& report_;
    TQRPrinter& output_;
    TQRPrintContext context_;
    double sheetWidth_ = 0;
    double sheetHeight_ = 0;
    double left_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    double bodyWidth_ = 0;
    double bottomLimit_ = 0;
    double y_ = 0;
    bool pageOpen_ = false;
    bool bodyPrinted_ = false;
};

}  // namespace plat
