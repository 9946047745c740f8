// Pictures from a bitmap file, the preview's pages and the wait for a preview control.
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <map>
#include <memory>

#include "ReportTestSupport.h"
#include "platform/report/QRImage.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRShape.h"
#include "platform/report/QuickRep.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/Bitmap.h"

using namespace plat;

namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;

// PDF rendering may be off by a unit or two in a channel.
::testing::AssertionResult Near(const QColor& actual, const QColor& expected)
{
    if (std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3 &&
        std::abs(actual.blue() - expected.blue()) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " instead of " << expected.name().toStdString();
}

TEST(ReportPicture, ABitmapFileIsPrintedCentredAndTheSameOnThePreviewAndOnPaper)
{
    Application();
    reporttest::TTempFolder folder;
    TBitmap chart(200, 100);
    chart.Canvas().Brush().SetColor(clRed);
    chart.Canvas().FillRect(Rect(0, 0, 200, 100));
    chart.Canvas().Brush().SetColor(clBlue);
    chart.Canvas().FillRect(Rect(0, 0, 20, 100));  // a blue strip at the left tells the sides apart
    const std::string bitmap = folder.File("graf1.bmp");
    chart.SaveToFile(bitmap);

    TQuickRep report(nullptr);
    report.PrinterSettings().OutputFileName = folder.File("grafico.pdf");
    auto* title = new TQRBand(&report);
    title->SetParent(&report);
    title->SetBandType(rbTitle);
    title->SetHeight(50);  // less than the picture: the band grows with it
    auto* image = new TQRImage(&report);
    image->SetParent(title);
    image->SetAutoSize(true);
    image->SetAlignToBand(true);
    image->SetAlignment(taCenter);
    image->SetTop(10);
    image->Picture().LoadFromFile(bitmap);
    auto* below = new TQRBand(&report);
    below->SetParent(&report);
    auto* after = new TQRLabel(&report);
    after->SetParent(below);
    after->SetCaption("Depois do gráfico");

    const std::string pdf = report.Print();
    const double left = 10 * kPixelsPerMm;
    const double bodyWidth = (210 - 20) * kPixelsPerMm;
    const int imageLeft = static_cast<int>(left + (bodyWidth - 200) / 2);
    const int imageTop = static_cast<int>(10 * kPixelsPerMm + 10);

    const QImage preview = report.QRPrinter().PageImage(1, 1.0);
    const QImage paper = reporttest::PdfPageImage(pdf, 1, folder);
    ASSERT_FALSE(paper.isNull());
    for (const QImage* page : {&preview, &paper}) {
        EXPECT_TRUE(Near(page->pixelColor(imageLeft + 100, imageTop + 50), QColor(Qt::red)));
        EXPECT_TRUE(Near(page->pixelColor(imageLeft + 10, imageTop + 50), QColor(Qt::blue)));
        EXPECT_TRUE(Near(page->pixelColor(imageLeft - 5, imageTop + 50), QColor(Qt::white)));
        EXPECT_TRUE(Near(page->pixelColor(imageLeft + 205, imageTop + 50), QColor(Qt::white)));
    }
    // The next band starts below the picture, not below the band's design height.
    double afterTop = -1;
    for (const TQRPageItem& item : report.QRPrinter().Page(1).items)
        if (item.text == "Depois do gráfico")
            afterTop = item.rect.top();
    EXPECT_GE(afterTop, imageTop + 100);
}

TEST(ReportPreview, FillsLabelsBeforeThePagesAndWaitsUntilThePreviewLetsThemGo)
{
    Application();
    TQuickRep report(nullptr);
    report.Page().Orientation = poLandscape;
    auto* detail = new TQRBand(&report);
    detail->SetParent(&report);
    auto* title = new TQRLabel(&report);
    title->SetParent(detail);
    title->SetCaption("<Título>");
    auto* own = new TQRLabel(&report);
    own->SetParent(detail);
    own->SetLeft(300);
    own->SetCaption("Preto");
    own->Font().SetStyle(fsBold);  // a font of its own
    detail->Font().SetColor(clBlue);  // texts in the band's font follow it, the others keep theirs
    auto* frame = new TQRShape(&report);
    frame->SetParent(detail);
    frame->SetBounds(0, 0, 100, 30);
    frame->Brush().SetColor(clYellow);

    std::vector<std::string> events;
    bool detached = false;
    report.OnPreview = [&](TObject*) {
        events.push_back("preview");
        title->SetCaption("Estações Selecionadas");
        report.QRPrinter().AttachPreview();
        QTimer::singleShot(10, [&] {
            detached = true;
            report.QRPrinter().DetachPreview();
        });
    };
    report.QRPrinter().OnPagesReady = [&](TObject*) { events.push_back("pages " + std::to_string(report.QRPrinter().PageCount())); };
    report.Preview();

    EXPECT_TRUE(detached);
    EXPECT_EQ(events, (std::vector<std::string>{"preview", "pages 1"}));
    const QSizeF size = report.QRPrinter().PageSize(1);
    EXPECT_GT(size.width(), size.height());
    const QImage page = report.QRPrinter().PageImage(1, 1.0);
    const int x = static_cast<int>(10 * kPixelsPerMm);
    const int y = static_cast<int>(10 * kPixelsPerMm);
    EXPECT_EQ(page.pixelColor(x + 95, y + 25), QColor(Qt::yellow));  // the frame's inside, clear of the text
    std::map<std::string, QColor> colours;
    for (const TQRPageItem& item : report.QRPrinter().Page(1).items)
        if (item.kind == TQRPageItem::Kind::Text)
            colours[item.text.toStdString()] = item.penColor;
    EXPECT_EQ(colours["Estações Selecionadas"], QColor(Qt::blue));
    EXPECT_EQ(colours["Preto"], QColor(Qt::black));
    EXPECT_EQ(colours.count("<Título>"), 0u);
}

}  // namespace
