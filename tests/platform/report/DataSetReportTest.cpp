// A report over a real SQLite table, printed to a real PDF and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "ReportTestSupport.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRMemo.h"
#include "platform/report/QRShape.h"
#include "platform/report/QuickRep.h"
#include "platform/ui/core/application/Application.h"

using namespace plat;

namespace {

std::string Code(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "EST%03d", i);
    return text;
}

class DataSetReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application();
        const std::string db = folder.File("Vazel.mdb");
        std::ofstream(db).close();
        connection = std::make_unique<TADOConnection>(nullptr);
        connection->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + db + ";");
        connection->Open();
        connection->Execute("create table Estacao (Codigo String(10), Nome String(40), Altitude Double)");
        for (int i = 1; i <= 100; ++i) {
            const std::string nome = i == 7 ? "Null" : "'Posto " + std::to_string(i) + "'";
            connection->Execute("insert into Estacao values ('" + Code(i) + "', " + nome + ", " + std::to_string(i * 10) + ")");
        }
        query = std::make_unique<TADOQuery>(nullptr);
        query->SetConnection(connection.get());
        query->SetSQL("select * from Estacao order by Codigo");

        report = std::make_unique<TQuickRep>(nullptr);
        report->SetReportTitle("Estações");
        report->Page().BottomMargin = 20;
        report->PrinterSettings().OutputFileName = folder.File("estacoes.pdf");
        report->SetDataSet(query.get());

        auto* header = Band(rbPageHeader, 40);
        header->Frame().DrawBottom = true;
        Label(header, "TORVANE", 0);
        auto* title = Label(header, "Relação de Estações", 0);
        title->SetAlignToBand(true);
        title->SetAlignment(taCenter);

        auto* detail = Band(rbDetail, 20);
        auto* code = new TQRDBText(report.get());
        code->SetParent(detail);
        code->SetDataSet(query.get());
        code->SetDataField("Codigo");
        auto* name = new TQRDBText(report.get());
        name->SetParent(detail);
        name->SetLeft(200);
        name->SetDataSet(query.get());
        name->SetDataField("Nome");
        name->OnPrint = [this](TObject*, std::string& value) {
            ++namesPrinted;
            value = "<" + value + ">";
        };

        auto* footer = Band(rbPageFooter, 30);
        auto* page = new TQRSysData(report.get());
        page->SetParent(footer);
        page->SetData(qrsPageNumber);
        page->SetText("Página ");
        page->SetAlignToBand(true);
        page->SetAlignment(taRightJustify);

        Label(Band(rbSummary, 30), "Fim da relação", 0);
    }

    TQRBand* Band(TQRBandType type, int height)
    {
        auto* band = new TQRBand(report.get());
        band->SetParent(report.get());
        band->SetBandType(type);
        band->SetHeight(height);
        return band;
    }
    TQRLabel* Label(TQRBand* band, const std::string& caption, int left)
    {
        auto* label = new TQRLabel(report.get());
        label->SetParent(band);
        label->SetLeft(left);
        label->SetCaption(caption);
        return label;
    }

    reporttest::TTempFolder folder;
    std::unique_ptr<TADOConnection> connection;
    std::unique_ptr<TADOQuery> query;
    std::unique_ptr<TQuickRep> report;
    int namesPrinted = 0;
};

TEST_F(DataSetReport, PrintsEveryRecordOnceInOrderWithHeadingsFootersAndPageNumbers)
{
    const std::string pdf = report->Print();
    ASSERT_EQ(pdf, folder.File("estacoes.pdf"));
    const std::vector<std::string> pages = reporttest::PdfPages(pdf);
    ASSERT_EQ(static_cast<int>(pages.size()), report->QRPrinter().PageCount());
    ASSERT_GE(pages.size(), 3u);  // 100 rows of 20 pixels do not fit on two A4 pages

    std::size_t next = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string& text = pages[p];
        EXPECT_NE(text.find("TORVANE"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(text.find("Relação de Estações"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(text.find("Página " + std::to_string(p + 1)), std::string::npos) << "page " << p + 1;
        EXPECT_EQ(text.find("Fim da relação") != std::string::npos, p + 1 == pages.size()) << "page " << p + 1;
        // The codes on this page continue exactly where the previous page stopped.
        std::size_t at = 0;
        while ((at = text.find("EST", at)) != std::string::npos) {
            EXPECT_EQ(text.substr(at, 6), Code(static_cast<int>(next))) << "page " << p + 1;
            ++next;
            at += 6;
        }
    }
    EXPECT_EQ(next, 101u);
    EXPECT_NE(pages[0].find("<Posto 1>"), std::string::npos);
    // The empty name of record 7 prints nothing and is not handed to OnPrint.
    EXPECT_EQ(namesPrinted, 99);
    EXPECT_EQ(pages[0].find("<>"), std::string::npos);
}

TEST_F(DataSetReport, WithoutRecordsPrintsOnePageOnlyWhenAskedTo)
{
    query->SetSQL("select * from Estacao where Codigo = 'nenhum'");
    const struct {
        bool printIfEmpty;
        int pages;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        report->SetPrintIfEmpty(c.printIfEmpty);
        query->Close();
        report->Print();
        ASSERT_EQ(report->QRPrinter().PageCount(), c.pages);
        if (c.pages == 0)
            continue;
        const std::vector<std::string> pages = reporttest::PdfPages(folder.File("estacoes.pdf"));
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NE(pages[0].find("TORVANE"), std::string::npos);
        EXPECT_NE(pages[0].find("Página 1"), std::string::npos);
        EXPECT_NE(pages[0].find("Fim da relação"), std::string::npos);
    }
}

TEST_F(DataSetReport, AMemoLongerThanAPageContinuesOnTheNextPagesWithoutLosingALine)
{
    report->SetDataSet(nullptr);  // the detail band prints once
    auto* memoBand = report->Bands(1);
    for (int i = memoBand->ControlCount() - 1; i >= 0; --i)
        memoBand->Controls(i)->SetParent(nullptr);
    auto* memo = new TQRMemo(report.get());
    memo->SetParent(memoBand);
    memo->SetWidth(300);
    memo->SetAutoStretch(true);
    for (int i = 1; i <= 150; ++i)
        memo->Lines().Add("Linha " + std::to_string(1000 + i) + " de um memo comprido");

    const std::vector<std::string> pages = reporttest::PdfPages(report->Print());
    ASSERT_GE(pages.size(), 3u);
    int next = 1001;
    for (const std::string& text : pages) {
        std::size_t at = 0;
        while ((at = text.find("Linha ", at)) != std::string::npos) {
            EXPECT_EQ(text.substr(at + 6, 4), std::to_string(next));
            ++next;
            at += 6;
        }
    }
    EXPECT_EQ(next, 1151);
    EXPECT_NE(pages.back().find("Fim da relação"), std::string::npos);
}

}  // namespace
