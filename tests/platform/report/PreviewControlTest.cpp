// The preview control over a report's generated pages.
#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "platform/report/QRBand.h"
#include "platform/report/QRLabels.h"
#include "platform/report/QRPreview.h"
#include "platform/report/QuickRep.h"
#include "platform/ui/core/application/Application.h"

using namespace plat;

TEST(PreviewControl, ShowsThePagesFittingItselfAndEndsThePreviewWhenFreed)
{
    Application();
    TQuickRep report(nullptr);
    int row = 0;
    report.OnNeedData = [&](TObject*, bool& more) { more = ++row <= 3; };
    auto* detail = new TQRBand(&report);
    detail->SetParent(&report);
    detail->SetForceNewPage(true);
    auto* text = new TQRLabel(&report);
    text->SetParent(detail);
    detail->BeforePrint = [&](TQRBand*, bool&) { text->SetCaption("Página do posto " + std::to_string(row)); };

    auto preview = std::make_unique<TQRPreview>(nullptr);
    preview->SetBounds(0, 0, 400, 300);
    bool checked = false;
    report.OnPreview = [&](TObject*) {
        preview->SetQRPrinter(&report.QRPrinter());
        // Inside the wait, once the pages are there.
        QTimer::singleShot(0, [&] {
            const TQRPrinter& output = report.QRPrinter();
            EXPECT_EQ(preview->PageCount(), 3);
            EXPECT_EQ(preview->PageImage(), output.PageImage(1, 1.0));
            preview->ZoomToFit();
            const QSize whole = preview->PageImage().size();
            EXPECT_LE(whole.height(), 300 - 20);
            EXPECT_GE(whole.height(), 300 - 20 - 12);  // the zoom is whole percents: 11 pixels of an A4 page
            preview->ZoomToWidth();
            EXPECT_GT(preview->PageImage().width(), whole.width());
            EXPECT_LT(preview->PageImage().width(), 400 - 20);
            preview->SetPageNumber(9);
            EXPECT_EQ(preview->PageNumber(), 3);
            EXPECT_EQ(preview->PageImage(), output.PageImage(3, preview->Zoom() / 100.0));
            preview->SetPageNumber(0);
            EXPECT_EQ(preview->PageNumber(), 1);
            checked = true;
            // Freeing the control is what ends the wait.
            preview.reset();
        });
    };
    report.Preview();
    EXPECT_FALSE(preview);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(report.QRPrinter().PreviewAttached());
}
