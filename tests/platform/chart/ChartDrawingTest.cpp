// Charts drawn into bitmap files and read back: the series' colours must stand
// where their values put them.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ChartTestSupport.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Bitmap.h"

namespace charttest {
namespace {

using namespace plat;

QImage SavedAndReadBack(const TCustomChart& chart, const std::string& file)
{
    chart.SaveToBitmapFile(file);
    TBitmap bitmap;
    bitmap.LoadFromFile(file);
    return bitmap.Image();
}

TEST_F(ChartTest, BarsSavedAsBitmapStandInTheirColourAsHighAsTheirValues)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 480, 300);
    chart.Legend().SetVisible(false);
    chart.Title().SetText("Hietograma das Médias Mensais");
    auto* bars = new TBarSeries(&chart);
    bars->SetParentChart(&chart);
    bars->SetSeriesColor(clBlue);
    bars->Marks().SetVisible(true);
    bars->Marks().SetBold(true);
    bars->Marks().SetStyle(smsValue);
    bars->Add(50, "jan", clBlue);
    bars->Add(100, "fev", clBlue);
    bars->Add(150, "mar", clBlue);

    const QImage image = SavedAndReadBack(chart, folder.File("graf1.bmp"));
    ASSERT_EQ(image.width(), 480);
    ASSERT_EQ(image.height(), 300);
    image.save(QString::fromStdString((std::filesystem::current_path() / "chart-bars.png").string()));

    const ColourBox all = FindColour(image, clBlue);
    ASSERT_GT(all.Count, 300);
    // Three bars side by side on one base line, the heights 1 : 2 : 3.
    const int third = (all.Right - all.Left + 1) / 3;
    const ColourBox jan = FindColour(image, clBlue, all.Left, all.Left + third);
    const ColourBox fev = FindColour(image, clBlue, all.Left + third, all.Left + 2 * third);
    const ColourBox mar = FindColour(image, clBlue, all.Left + 2 * third, all.Right + 1);
    EXPECT_EQ(jan.Bottom, mar.Bottom);
    EXPECT_NEAR(static_cast<double>(fev.Height()) / jan.Height(), 2.0, 0.1);
    EXPECT_NEAR(static_cast<double>(mar.Height()) / jan.Height(), 3.0, 0.1);
    EXPECT_EQ(mar.Top, all.Top);
}

// The dark ink of the marks above the blue bars: the longest run of it along a
// row (pixels less than four apart joined), and its pixel count.
struct TintaDasMarcas {
    int MaiorTrecho = 0;
    int Pixels = 0;
};

TintaDasMarcas MarcasSobreAsBarras(const QImage& image)
{
    const ColourBox barras = FindColour(image, clBlue);
    TintaDasMarcas tinta;
    for (int y = 0; y < barras.Top; ++y) {
        int inicio = -1;
        int ultimo = -100;
        for (int x = std::max(0, barras.Left - 40); x < std::min(image.width(), barras.Right + 40); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) >= 110 || qGreen(p) >= 110 || qBlue(p) >= 110)
                continue;
            ++tinta.Pixels;
            if (x - ultimo > 3)
                inicio = x;
            ultimo = x;
            tinta.MaiorTrecho = std::max(tinta.MaiorTrecho, x - inicio + 1);
        }
    }
    return tinta;
}

// Twelve years of wide totals on a hietogram page: each value printed over its bar
// stands clear of its neighbours' (a line higher where they would meet), none lost.
TEST_F(ChartTest, WideValuesOverNarrowBarsStandClearOfEachOther)
{
    const auto grafico = [](int barras) {
        auto chart = std::make_unique<TChart>(nullptr);
        chart->SetBounds(0, 0, 630, 216);
        chart->Legend().SetVisible(false);
        // The value axis's labels stand beside the marks' rows: only the marks are ink here.
        chart->LeftAxis().SetLabels(false);
        auto* serie = new TBarSeries(chart.get());
        serie->SetParentChart(chart.get());
        serie->SetSeriesColor(clBlue);
        serie->Marks().SetVisible(true);
        serie->Marks().SetBold(true);
        serie->Marks().SetStyle(smsValue);
        serie->SetValueFormat("#,##0.0");
        for (int i = 0; i < 12; ++i)
            serie->Add(i < barras ? 12345.6 : 0.0, std::to_string(1990 + i), clBlue);
        return chart->RenderImage(630, 216);
    };
    const TintaDasMarcas uma = MarcasSobreAsBarras(grafico(1));
    ASSERT_GT(uma.MaiorTrecho, 20);
    const TintaDasMarcas doze = MarcasSobreAsBarras(grafico(12));
    EXPECT_LE(doze.MaiorTrecho, uma.MaiorTrecho + 2) << "one value's text runs into another";
    EXPECT_NEAR(doze.Pixels, 12 * uma.Pixels, 12 * uma.Pixels / 10) << "every value printed whole";
}

TEST_F(ChartTest, LineRisesWithItsValuesAndBreaksAtANullPoint)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 400, 250);
    chart.Legend().SetVisible(false);
    chart.LeftAxis().SetMinMax(0, 10);
    auto* rising = new TLineSeries(&chart);
    rising->SetParentChart(&chart);
    rising->SetSeriesColor(clRed);
    rising->LinePen().SetWidth(2);
    rising->AddXY(0, 0);
    rising->AddXY(4, 8);
    auto* broken = new TFastLineSeries(&chart);
    broken->SetParentChart(&chart);
    broken->SetSeriesColor(clGreen);
    broken->LinePen().SetWidth(3);
    broken->AddXY(0, 9);
    broken->AddXY(1, 9);
    broken->AddNullXY(2, 0);
    broken->AddXY(3, 9);
    broken->AddXY(4, 9);

    const QImage image = SavedAndReadBack(chart, folder.File("graf1.bmp"));
    const ColourBox red = FindColour(image, clRed);
    ASSERT_GT(red.Count, 100);
    // The highest red pixel is at the right end, the lowest at the left end.
    const int quarter = (red.Right - red.Left) / 4;
    EXPECT_EQ(FindColour(image, clRed, red.Right - quarter, red.Right + 1).Top, red.Top);
    EXPECT_EQ(FindColour(image, clRed, red.Left, red.Left + quarter).Bottom, red.Bottom);

    const ColourBox green = FindColour(image, clGreen);
    ASSERT_GT(green.Count, 100);
    const int unit = (green.Right - green.Left) / 4;  // x from 0 to 4
    EXPECT_GT(FindColour(image, clGreen, green.Left, green.Left + unit).Count, 0);
    EXPECT_EQ(FindColour(image, clGreen, green.Left + unit + 3, green.Left + 3 * unit - 3).Count, 0);
    EXPECT_GT(FindColour(image, clGreen, green.Left + 3 * unit, green.Right + 1).Count, 0);
}

// Where the red points of a series from 100 to 200 land, as parts of the image height.
struct AxisCase {
    const char* name;
    bool automatic;
    bool inverted;
    double minTop, maxTop, minBottom, maxBottom;
};

TEST_F(ChartTest, LeftAxisSpansThePointsWhenAutomaticAndTheSetRangeWhenNot)
{
    const AxisCase cases[] = {
        {"automatic", true, false, 0.0, 0.2, 0.75, 1.0},
        {"fixed 0 to 1000", false, false, 0.6, 0.85, 0.7, 0.95},
        {"fixed and inverted", false, true, 0.05, 0.3, 0.1, 0.35},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChart chart(nullptr);
        chart.SetBounds(0, 0, 400, 400);
        chart.Legend().SetVisible(false);
        chart.LeftAxis().SetMinMax(0, 1000);
        chart.LeftAxis().SetAutomatic(c.automatic);
        chart.LeftAxis().SetInverted(c.inverted);
        auto* series = new TLineSeries(&chart);
        series->SetParentChart(&chart);
        series->SetSeriesColor(clRed);
        series->AddXY(0, 100);
        series->AddXY(1, 200);
        series->AddXY(2, 150);
        const QImage image = chart.RenderImage(400, 400);
        const ColourBox red = FindColour(image, clRed);
        ASSERT_GT(red.Count, 50);
        EXPECT_GE(red.Top, c.minTop * 400);
        EXPECT_LE(red.Top, c.maxTop * 400);
        EXPECT_GE(red.Bottom, c.minBottom * 400);
        EXPECT_LE(red.Bottom, c.maxBottom * 400);
    }
}

TEST_F(ChartTest, PagesShowTheirShareOfPointsAndTheLastPageKeepsTheBarWidth)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 600, 300);
    chart.Legend().SetVisible(false);
    chart.LeftAxis().SetMinMax(0, 100);
    auto* bars = new TBarSeries(&chart);
    bars->SetParentChart(&chart);
    bars->SetSeriesColor(clBlue);
    for (int year = 1971; year <= 2000; ++year)
        bars->Add(80, std::to_string(year));
    chart.SetMaxPointsPerPage(12);
    chart.SetScaleLastPage(false);
    EXPECT_EQ(chart.NumPages(), 3);
    chart.SetPage(1);
    const ColourBox full = FindColour(chart.RenderImage(600, 300), clBlue);
    chart.NextPage();
    chart.NextPage();
    chart.NextPage();  // stays on the last page
    EXPECT_EQ(chart.Page(), 3);
    const ColourBox last = FindColour(chart.RenderImage(600, 300), clBlue);
    ASSERT_GT(full.Count, 0);
    EXPECT_NEAR(static_cast<double>(last.Count) / full.Count, 0.5, 0.05);
    EXPECT_EQ(last.Left, full.Left);
    EXPECT_LT(last.Right, full.Left + (full.Right - full.Left) * 0.55);
}

TEST_F(ChartTest, AChartWithoutSizeRefusesToBeSavedAndLeavesNoFile)
{
    TChart chart(nullptr);
    chart.SetBounds(0, 0, 0, 200);
    const std::string file = folder.File("graf1.bmp");
    EXPECT_THROW(chart.SaveToBitmapFile(file), EInvalidOperation);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ChartTest, SeriesLeaveTheirChartWhenFreedAndOutliveIt)
{
    auto chart = std::make_unique<TChart>(nullptr);
    TLineSeries first(nullptr);
    TLineSeries second(nullptr);
    {
        TLineSeries gone(nullptr);
        gone.SetParentChart(chart.get());
        first.SetParentChart(chart.get());
        EXPECT_EQ(chart->SeriesCount(), 2);
    }
    EXPECT_EQ(chart->SeriesCount(), 1);
    EXPECT_EQ(chart->Series(0), &first);
    second.SetParentChart(chart.get());
    chart->RemoveAllSeries();
    EXPECT_EQ(chart->SeriesCount(), 0);
    EXPECT_EQ(first.ParentChart(), nullptr);
    second.SetParentChart(chart.get());
    chart.reset();
    EXPECT_EQ(second.ParentChart(), nullptr);
}

}  // namespace
}  // namespace charttest
