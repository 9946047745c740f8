#include "platform/report/ReportLayout.h"

#include <QPageSize>
#include <algorithm>
#include <limits>

#include "platform/data/dataset/DataSet.h"
#include "platform/report/QuickRep.h"

namespace plat {

namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;

double ItemTop(const TQRPageItem& item) { return std::min(item.rect.top(), item.rect.bottom()); }
double ItemBottom(const TQRPageItem& item) { return std::max(item.rect.top(), item.rect.bottom()); }

}  // namespace

TQRLayout::TQRLayout(TQuickRep& report, TQRPrinter& output) : report_(report), output_(output)
{
    const TQRPage& page = report.Page();
    const QSizeF mm = QPageSize(page.PaperSize == Letter ? QPageSize::Letter : QPageSize::A4).size(QPageSize::Millimeter);
    const bool landscape = page.Orientation == poLandscape;
    sheetWidth_ = (landscape ? mm.height() : mm.width()) * kPixelsPerMm;
    sheetHeight_ = (landscape ? mm.width() : mm.height()) * kPixelsPerMm;
    left_ = page.LeftMargin * kPixelsPerMm;
    top_ = page.TopMargin * kPixelsPerMm;
    bottom_ = sheetHeight_ - page.BottomMargin * kPixelsPerMm;
    bodyWidth_ = std::max(1.0, sheetWidth_ - left_ - page.RightMargin * kPixelsPerMm);
}

TQRBand* TQRLayout::BandOfType(int type) const
{
    for (int i = 0; i < report_.BandCount(); ++i) {
        TQRBand* band = report_.Bands(i);
        if (band->BandType() == type && dynamic_cast<TQRSubDetail*>(band) == nullptr)
            return band;
    }
    return nullptr;
}

void TQRLayout::Run()
{
    output_.Clear();
    context_.PrintTime = Now();
    bool print = true;
    if (report_.BeforePrint)
        report_.BeforePrint(&report_, print);
    if (!print)
        return;
    TQRBand* detail = BandOfType(rbDetail);
    const int records = ForEachRecord(report_.DataSet(), report_.OnNeedData, &report_, [&] {
        EnsurePage();
        PrintBand(detail);
        RunSubDetails(&report_);
    });
    if (records == 0 && !report_.PrintIfEmpty())
        return;
    EnsurePage();
    PrintBand(BandOfType(rbSummary));
    EndPage(true);
}

int TQRLayout::ForEachRecord(TDataSet* dataSet, const std::function<void(TObject*, bool&)>& needData,
                             TObject* sender, const std::function<void()>& body)
{
    int count = 0;
    if (dataSet != nullptr) {
        if (!dataSet->Active())
            dataSet->Open();
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            body();
            ++count;
        }
    } else if (needData) {
        for (;;) {
            bool more = false;
            needData(sender, more);
            if (!more)
                break;
            body();
            ++count;
        }
    } else {
        body();
        count = 1;
    }
    return count;
}

void TQRLayout::RunSubDetails(TComponent* master)
{
    for (int i = 0; i < report_.BandCount(); ++i) {
        auto* sub = dynamic_cast<TQRSubDetail*>(report_.Bands(i));
        if (sub == nullptr || sub->Master() != master || !sub->Enabled())
            continue;
        bool headerDone = false;
        auto header = [&] {
            if (!headerDone) {
                headerDone = true;
                PrintBand(sub->HeaderBand());
            }
        };
        const int records = ForEachRecord(sub->DataSet(), sub->OnNeedData, sub, [&] {
            header();
            PrintBand(sub);
            RunSubDetails(sub);
        });
        if (records == 0 && !sub->PrintIfEmpty())
            continue;
        header();
        PrintBand(sub->FooterBand());
    }
}

void TQRLayout::EnsurePage()
{
    if (!pageOpen_)
        StartPage();
}

void TQRLayout::StartPage()
{
    context_.PageNumber = output_.PageCount() + 1;
    report_.SetPageNumber(context_.PageNumber);
    output_.NewPage(QSizeF(sheetWidth_, sheetHeight_));
    pageOpen_ = true;
    bodyPrinted_ = false;
    y_ = top_;
    TQRBand* footer = BandOfType(rbPageFooter);
    bottomLimit_ = bottom_ - (footer != nullptr && footer->Enabled() ? footer->Height() : 0);
    if (report_.OnStartPage)
        report_.OnStartPage(&report_);
    if (context_.PageNumber > 1 || (report_.Options() & FirstPageHeader) != 0)
        y_ += PrintFixed(BandOfType(rbPageHeader), y_);
    if (context_.PageNumber == 1)
        y_ += PrintFixed(BandOfType(rbTitle), y_);
    y_ += PrintFixed(BandOfType(rbColumnHeader), y_);
}

void TQRLayout::EndPage(bool last)
{
    if (!last || (report_.Options() & LastPageFooter) != 0)
        PrintFixed(BandOfType(rbPageFooter), bottom_, true);
    if (report_.OnEndPage)
        report_.OnEndPage(&report_);
    pageOpen_ = false;
}

void TQRLayout::NewPage()
{
    EndPage(false);
    StartPage();
}

double TQRLayout::PrintFixed(TQRBand* band, double top, bool alignBottom)
{
    if (band == nullptr || !band->Enabled())
        return 0;
    bool print = true;
    if (band->BeforePrint)
        band->BeforePrint(band, print);
    double height = 0;
    if (print) {
        Items items;
        height = band->PrintControls(context_, bodyWidth_, items);
        const double y = alignBottom ? top - height : top;
        Emit(items, left_, y, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    }
    if (band->AfterPrint)
        band->AfterPrint(band, print);
    return height;
}

void TQRLayout::PrintBand(TQRBand* band)
{
    if (band == nullptr || !band->Enabled())
        return;
    bool print = true;
    if (band->BeforePrint)
        band->BeforePrint(band, print);
    if (print) {
        EnsurePage();
        if (band->ForceNewPage() && bodyPrinted_)
            NewPage();
        Items items;
        const double height = band->PrintControls(context_, bodyWidth_, items);
        Place(std::move(items), height);
    }
    if (band->AfterPrint)
        band->AfterPrint(band, print);
}

void TQRLayout::Place(Items items, double height)
{
    if (height > Remaining() && bodyPrinted_)
        NewPage();
    double offset = 0;  // band coordinate at the top of the current slice
    while (height - offset > Remaining() && Remaining() >= 1) {
        // Cut at the top of a text line that would straddle the page's end.
        double cut = offset + Remaining();
        for (const TQRPageItem& item : items) {
            if (item.kind == TQRPageItem::Kind::Text && ItemTop(item) > offset && ItemTop(item) < cut &&
                ItemBottom(item) > cut)
                cut = ItemTop(item);
        }
        Emit(items, left_, y_ - offset, offset == 0 ? -std::numeric_limits<double>::infinity() : offset, cut);
        offset = cut;
        bodyPrinted_ = true;
        NewPage();
    }
    Emit(items, left_, y_ - offset, offset == 0 ? -std::numeric_limits<double>::infinity() : offset,
         std::numeric_limits<double>::infinity());
    y_ += height - offset;
    if (height > 0)
        bodyPrinted_ = true;
}

void TQRLayout::Emit(const Items& items, double dx, double dy, double cutTop, double cutBottom)
{
    TQRPageContent& page = output_.LastPage();
    for (const TQRPageItem& item : items) {
        const double top = ItemTop(item);
        if (top < cutTop || top >= cutBottom)
            continue;
        TQRPageItem placed = item;
        placed.rect.translate(dx, dy);
        page.items.push_back(std::move(placed));
    }
}

}  // namespace plat
