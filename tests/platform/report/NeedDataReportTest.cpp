// A report driven by need-data events instead of a data set: months, each on its
// own page, with 31 day lines and a totals line, as a daily rainfall listing is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ReportTestSupport.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QuickRep.h"
#include "platform/ui/core/application/Application.h"

using namespace plat;

namespace {

TEST(NeedDataReport, NestedSubDetailsRunTheirEventsAndStartEachMonthOnANewPage)
{
    Application();
    TQuickRep report(nullptr);
    int month = 0;
    int day = 1;
    int beforePrints = 0;
    const int months = 3;
    report.BeforePrint = [&](TQuickRep*, bool& print) {
        print = true;
        ++beforePrints;
        month = 0;
        day = 1;
    };
    report.OnNeedData = [&](TObject*, bool& more) { more = month < months; };

    auto* pageHeader = new TQRBand(&report);
    pageHeader->SetParent(&report);
    pageHeader->SetBandType(rbPageHeader);
    auto* monthBand = new TQRSubDetail(&report);
    monthBand->SetParent(&report);
    monthBand->SetMaster(&report);
    monthBand->SetForceNewPage(true);
    monthBand->OnNeedData = [&](TObject*, bool& more) { more = month < months; };
    auto* monthLabel = new TQRLabel(&report);
    monthLabel->SetParent(monthBand);
    monthBand->BeforePrint = [&](TQRBand*, bool&) { monthLabel->SetCaption("Mês " + std::to_string(month + 1)); };

    auto* dayBand = new TQRSubDetail(&report);
    dayBand->SetParent(&report);
    dayBand->SetMaster(monthBand);
    dayBand->SetHeight(18);
    dayBand->OnNeedData = [&](TObject*, bool& more) {
        more = day < 32;
        if (!more) {
            ++month;
            day = 1;
        }
    };
    auto* dayLabel = new TQRLabel(&report);
    dayLabel->SetParent(dayBand);
    dayBand->BeforePrint = [&](TQRBand*, bool&) { dayLabel->SetCaption("Dia " + std::to_string(day++)); };
    auto* totals = new TQRBand(&report);
    totals->SetParent(&report);
    totals->SetHeight(20);
    dayBand->SetFooterBand(totals);
    auto* totalLabel = new TQRLabel(&report);
    totalLabel->SetParent(totals);
    totalLabel->SetCaption("Total");

    for (int run = 1; run <= 2; ++run) {  // a second run starts over, as a print after a preview does
        report.Prepare();
        EXPECT_EQ(beforePrints, run);
        const auto pages = reporttest::PageTexts(report.QRPrinter());
        ASSERT_EQ(pages.size(), 3u) << "run " << run;
        for (int m = 0; m < months; ++m) {
            const auto& texts = pages[static_cast<std::size_t>(m)];
            ASSERT_EQ(texts.size(), 33u) << "month " << m + 1;
            EXPECT_EQ(texts.front(), "Mês " + std::to_string(m + 1));
            EXPECT_EQ(texts[1], "Dia 1");
            EXPECT_EQ(texts[31], "Dia 31");
            EXPECT_EQ(texts.back(), "Total");
        }
    }
    EXPECT_EQ(totals->BandType(), rbGroupFooter);
}

TEST(NeedDataReport, ABandHiddenByItsEventOrShrunkToNothingTakesNoRoom)
{
    Application();
    TQuickRep report(nullptr);
    int row = 0;
    report.OnNeedData = [&](TObject*, bool& more) { more = ++row <= 6; };
    auto* detail = new TQRBand(&report);
    detail->SetParent(&report);
    detail->SetHeight(20);
    auto* text = new TQRLabel(&report);
    text->SetParent(detail);
    std::vector<bool> printed;
    detail->BeforePrint = [&](TQRBand* band, bool& print) {
        text->SetCaption("Linha " + std::to_string(row));
        print = row != 2;              // row 2 is not printed at all
        band->SetHeight(row == 4 ? 0 : 20);  // row 4 is printed with no height
    };
    detail->AfterPrint = [&](TQRBand*, bool bandPrinted) { printed.push_back(bandPrinted); };

    report.Prepare();
    EXPECT_EQ(printed, (std::vector<bool>{true, false, true, true, true, true}));
    const TQRPageContent& page = report.QRPrinter().Page(1);
    std::vector<std::pair<std::string, double>> lines;
    for (const TQRPageItem& item : page.items)
        lines.emplace_back(item.text.toStdString(), item.rect.top());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].first, "Linha 1");
    EXPECT_EQ(lines[1].first, "Linha 3");
    EXPECT_EQ(lines[2].first, "Linha 5");
    EXPECT_DOUBLE_EQ(lines[1].second - lines[0].second, 20);
    EXPECT_DOUBLE_EQ(lines[2].second - lines[1].second, 20);  // row 4 took no room
}

}  // namespace
