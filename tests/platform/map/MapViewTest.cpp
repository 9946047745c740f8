// Drawing the layers into the view image: renderer colours, layer order, the
// after-layer-draw event, shapes drawn until the next refresh, pixel conversions,
// bitmap export and printing to PDF.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "MapTestData.h"
#include "platform/map/MapErrors.h"
#include "platform/map/MapPainter.h"
#include "platform/map/MapPrinting.h"
#include "platform/map/MapView.h"
#include "platform/rtl/Exceptions.h"
#include "tests/platform/rtl/LimitedChild.h"

using namespace plat;

namespace {

const MapColor kRed = MapRgb(255, 0, 0);
const MapColor kBlue = MapRgb(0, 0, 255);
const MapColor kWhite = MapRgb(255, 255, 255);
const MapColor kStation = MapRgb(0, 128, 0);

// The build tree's bin folder, beside the test program, for pictures a person can look at.
std::filesystem::path PictureFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        maptest::EnsureApplication();
        // Added first, drawn first: the basins, coloured by basin number (1 red, 2 blue, others not drawn).
        bacias = folder.Layer("bacias");
        auto renderer = std::make_shared<ValueRenderer>();
        renderer->SetSymbolType(moFillSymbol);
        renderer->SetUseDefault(false);
        renderer->SetField("BACIA");
        renderer->SetValueCount(2);
        renderer->SetValue(0, "1");
        renderer->Symbol(0).Color = kRed;
        renderer->Symbol(0).Outline = false;
        renderer->SetValue(1, "2");
        renderer->Symbol(1).Color = kBlue;
        renderer->Symbol(1).Outline = false;
        bacias->SetRenderer(renderer);
        view.Layers().Add(bacias);
        // Added last, so index 0 and drawn on top.
        estacoes = folder.Layer("estacoes");
        estacoes->Symbol().Color = kStation;
        estacoes->Symbol().Size = 6;
        estacoes->Symbol().Style = moSquareMarker;
        estacoes->Symbol().Outline = false;
        view.Layers().Add(estacoes);
        // 10 pixels per map unit over the basins' extent (0,0)-(20,10).
        view.SetViewSize(200, 100);
    }

    MapColor PixelAt(const MapPoint& p) const {
        double x = 0;
        double y = 0;
        view.FromMapPoint(p, x, y);
        const QColor c = view.Image().pixelColor(static_cast<int>(x), static_cast<int>(y));
        return MapRgb(c.red(), c.green(), c.blue());
    }

    maptest::ShapeFolder folder;
    std::shared_ptr<MapLayer> bacias;
    std::shared_ptr<MapLayer> estacoes;
    MapView view;
};

TEST_F(MapViewTest, LayersAreAddedOnTopAndFoundByName) {
    EXPECT_EQ(view.Layers().Count(), 2);
    EXPECT_EQ(view.Layers().Item(0), estacoes);
    EXPECT_EQ(view.Layers().Item(1), bacias);
    EXPECT_EQ(view.Layers().Find("BACIAS"), bacias);
    EXPECT_EQ(view.Layers().Item("estacoes"), estacoes);
    EXPECT_EQ(view.Layers().Find("hidrografia"), nullptr);
    EXPECT_THROW(view.Layers().Item("hidrografia"), EMapError);
    view.Layers().Clear();
    EXPECT_EQ(view.Layers().Count(), 0);
    EXPECT_EQ(view.Layers().Find("bacias"), nullptr);
}

TEST_F(MapViewTest, ValueRendererDrawsEachClassInItsColour) {
    view.Refresh();
    const std::filesystem::path picture = PictureFolder() / "map_value_renderer.png";
    EXPECT_TRUE(view.Image().save(QString::fromStdString(picture.string())));
    EXPECT_EQ(PixelAt({1, 8}), kRed);     // basin 1
    EXPECT_EQ(PixelAt({15, 5}), kBlue);   // basin 2
    EXPECT_EQ(PixelAt({4.2, 5}), kWhite);  // the hole of basin 1
    EXPECT_EQ(PixelAt({5, 5}), kWhite);   // basin 3 has no class and no default symbol
    EXPECT_EQ(PixelAt({2, 2}), kStation);  // the station layer lies on top
    EXPECT_EQ(PixelAt({12, 8}), kStation);

    // With the default symbol on, the island takes it.
    bacias->Renderer()->SetUseDefault(true);
    bacias->Renderer()->DefaultSymbol().Color = MapRgb(255, 255, 0);
    bacias->Renderer()->DefaultSymbol().Outline = false;
    view.Refresh();
    EXPECT_EQ(PixelAt({5, 5}), MapRgb(255, 255, 0));
}

TEST_F(MapViewTest, FiltersAndVisibilityDecideWhatIsDrawn) {
    bacias->SetFilterExpression("BACIA = 2");
    estacoes->SetFilterExpression("CODIGO = 104");
    view.Refresh();
    EXPECT_EQ(PixelAt({1, 8}), kWhite);
    EXPECT_EQ(PixelAt({15, 5}), kBlue);
    EXPECT_EQ(PixelAt({2, 2}), kWhite);
    EXPECT_EQ(PixelAt({12, 8}), kStation);
    estacoes->SetVisible(false);
    view.Refresh();
    EXPECT_EQ(PixelAt({12, 8}), kBlue);
}

TEST_F(MapViewTest, LinesAndMarkersTakeTheirSymbols) {
    auto rios = folder.Layer("rios");
    EXPECT_EQ(rios->Symbol().SymbolType, moLineSymbol);
    EXPECT_EQ(estacoes->Symbol().SymbolType, moPointSymbol);
    rios->Symbol().Color = MapRgb(0, 64, 128);
    rios->Symbol().Size = 3;
    view.Layers().Add(rios);
    estacoes->Symbol().Size = 12;
    estacoes->Symbol().Style = moTriangleMarker;
    view.Refresh();
    EXPECT_EQ(PixelAt({7, 5}), MapRgb(0, 64, 128));
    EXPECT_EQ(PixelAt({7, 5.5}), kRed);
    // A triangle pointing up: its base is wide, its tip narrow.
    EXPECT_EQ(PixelAt({12.3, 7.55}), kStation);
    EXPECT_EQ(PixelAt({12.3, 8.4}), kBlue);
}

TEST_F(MapViewTest, RefreshRaisesAfterLayerDrawForEachLayerInDrawingOrder) {
    auto rios = folder.Layer("rios");
    rios->SetVisible(false);
    view.Layers().Add(rios);
    std::vector<int> drawn;
    view.OnAfterLayerDraw = [&](int index) {
        drawn.push_back(index);
        // Drawn right after the basins: the stations still come over it.
        if (index == 2) view.DrawShape(MapShape::Ellipse(1, 3, 3, 1), MapSymbol{moFillSymbol, kWhite, moSolidFill, 1, false, 0});
    };
    view.Refresh();
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(PixelAt({1.5, 2}), kWhite);
    EXPECT_EQ(PixelAt({2, 2}), kStation);
}

TEST_F(MapViewTest, ADrawnShapeStaysUntilTheNextRefresh) {
    view.Refresh();
    const MapSymbol circle{moFillSymbol, MapRgb(0, 64, 128), moSolidFill, 1, false, 0};
    view.DrawShape(MapShape::Ellipse(14, 7, 16, 3), circle);
    EXPECT_EQ(PixelAt({15, 5}), MapRgb(0, 64, 128));
    EXPECT_EQ(PixelAt({11, 5}), kBlue);
    view.Refresh();
    EXPECT_EQ(PixelAt({15, 5}), kBlue);
}

TEST_F(MapViewTest, ExtentFitsTheViewAndPixelsConvertBothWays) {
    EXPECT_EQ(view.Extent(), MapRectangle(0, 0, 20, 10));  // all layers until set
    // A square wanted in a 2:1 view is widened about its centre.
    view.SetExtent(MapRectangle(0, 0, 10, 10));
    EXPECT_EQ(view.Extent(), MapRectangle(-5, 0, 15, 10));
    EXPECT_DOUBLE_EQ(view.ToMapDistance(4.0), 0.4);
    EXPECT_DOUBLE_EQ(view.FromMapDistance(0.4), 4.0);
    const MapPoint corner = view.ToMapPoint(0, 0);
    EXPECT_DOUBLE_EQ(corner.X, -5.0);
    EXPECT_DOUBLE_EQ(corner.Y, 10.0);
    for (const MapPoint p : {MapPoint{0, 0}, MapPoint{3.25, 7.5}, MapPoint{-4.9, 0.1}}) {
        double x = 0;
        double y = 0;
        view.FromMapPoint(p, x, y);
        const MapPoint back = view.ToMapPoint(x, y);
        EXPECT_NEAR(back.X, p.X, 1e-12);
        EXPECT_NEAR(back.Y, p.Y, 1e-12);
    }
    double x = 0;
    double y = 0;
    view.FromMapPoint({0, 0}, x, y);
    EXPECT_DOUBLE_EQ(x, 50.0);
    EXPECT_DOUBLE_EQ(y, 100.0);

    // A shape's extent scaled by 2, as the station map sets its view.
    MapShape points;
    points.AddPart({{2, 2}, {3, 2}, {2, 5}});
    MapRectangle wanted = points.Extent();
    wanted.ScaleRectangle(2.0);
    EXPECT_EQ(wanted, MapRectangle(1.5, 0.5, 3.5, 6.5));
    view.SetExtent(wanted);
    EXPECT_DOUBLE_EQ(view.Extent().Height(), 6.0);
    EXPECT_DOUBLE_EQ(view.Extent().Center().X, 2.5);

    // A point keeps the scale and is centred; an empty rectangle changes nothing.
    const double scale = view.FromMapDistance(1.0);
    view.SetExtent(MapShape::Point({7, 7}).Extent());
    EXPECT_DOUBLE_EQ(view.FromMapDistance(1.0), scale);
    EXPECT_EQ(view.Extent().Center(), (MapPoint{7, 7}));
    view.SetExtent(MapShape().Extent());
    EXPECT_EQ(view.Extent().Center(), (MapPoint{7, 7}));
}

TEST_F(MapViewTest, TrackedRectangleAndPanFollowThePixels) {
    EXPECT_EQ(view.ToMapRectangle(150, 80, 50, 20), MapRectangle(5, 2, 15, 8));
    view.PanByPixels(100, 50, 110, 40);  // dragged 1 unit right and 1 up
    EXPECT_EQ(view.Extent(), MapRectangle(-1, -1, 19, 9));
}

TEST_F(MapViewTest, ExportWritesTheViewAsABitmap) {
    view.Refresh();
    QTemporaryDir out;
    const std::string bmp = out.filePath("mapa.bmp").toStdString();
    view.ExportMap(moExportBMP, bmp, 1.0);
    std::ifstream file(bmp, std::ios::binary);
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    const QImage back(QString::fromStdString(bmp));
    ASSERT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(150, 50), QColor(0, 0, 255));

    const std::string twice = out.filePath("dobro.bmp").toStdString();
    view.ExportMap(moExportBMP, twice, 2.0);
    const QImage big(QString::fromStdString(twice));
    ASSERT_EQ(big.size(), QSize(400, 200));
    EXPECT_EQ(big.pixelColor(300, 100), QColor(0, 0, 255));

    EXPECT_THROW(view.ExportMap(0, bmp, 1.0), EMapError);
    EXPECT_THROW(view.ExportMap(moExportBMP, bmp, 0.0), EMapError);
    EXPECT_THROW(view.ExportMap(moExportBMP, out.filePath("no/such/folder.bmp").toStdString(), 1.0), EFCreateError);
}

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// True when exporting the view into file raised the write error saying exactly message.
bool ExportFailsSaying(const MapView& view, const std::string& file, const std::string& message) {
    try {
        view.ExportMap(moExportBMP, file, 1.0);
    } catch (const EWriteError& e) {
        std::cerr << e.what() << '\n';
        return e.what() == message;
    }
    std::cerr << "the export raised nothing\n";
    return false;
}

TEST_F(MapViewTest, MapExportPastAFileSizeLimitKeepsTheEarlierBitmapAndSaysWhyInPortuguese) {
    view.Refresh();
    QTemporaryDir out;
    const std::string bmp = out.filePath("mapa.bmp").toStdString();
    view.ExportMap(moExportBMP, bmp, 1.0);
    const std::string earlier = Bytes(bmp);
    ASSERT_GT(earlier.size(), 1024u);

    view.Layers().Remove(0);  // what the failed export would have written differs from the earlier map
    view.Refresh();
    const std::string message = "Não foi possível gravar o mapa no arquivo \"" + bmp + "\": O arquivo passa do tamanho permitido.";
    EXPECT_EQ(test::RunUnderFileSizeLimit(1024, [&] { return ExportFailsSaying(view, bmp, message); }), 0);
    EXPECT_EQ(Bytes(bmp), earlier);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mapa.bmp"});

    // With room again the new map replaces it.
    view.ExportMap(moExportBMP, bmp, 1.0);
    const QImage back(QString::fromStdString(bmp));
    ASSERT_EQ(back.size(), QSize(200, 100));
    EXPECT_EQ(back.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_NE(Bytes(bmp), earlier);
}

TEST_F(MapViewTest, MapExportOntoAFullDeviceSaysWhyInPortugueseAndLeavesNoTemporaryFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    view.Refresh();
    EXPECT_TRUE(ExportFailsSaying(view, "/dev/full",
                                  "Não foi possível gravar o mapa no arquivo \"/dev/full\": Não há espaço livre no disco."));
    for (const auto& entry : std::filesystem::directory_iterator("/dev"))
        EXPECT_EQ(entry.path().filename().string().rfind("full.tmp", 0), std::string::npos) << entry.path();
}

// Counts the reddish and bluish pixels of the first page of a PDF, rendered by
// pdftoppm into a picture beside the test program.
void CountColours(const std::string& pdf, int& red, int& blue) {
    const std::string prefix = (PictureFolder() / "map_printed_page").string();
    const std::string command = "pdftoppm -r 30 -png -f 1 -l 1 -singlefile '" + pdf + "' '" + prefix + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const QImage page(QString::fromStdString(prefix + ".png"));
    ASSERT_FALSE(page.isNull());
    red = blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
        }
}

TEST_F(MapViewTest, PrintingWritesAPdfOfTheMap) {
    QTemporaryDir out;
    const std::string pdf = out.filePath("MyMap.pdf").toStdString();
    EXPECT_EQ(PrintMap(view, "MyMap", pdf), pdf);
    std::ifstream file(pdf, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "%PDF");
    int red = 0;
    int blue = 0;
    CountColours(pdf, red, blue);
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
}

// True when printing raised the platform's stream error naming the file.
bool PrintFailsNamingTheFile(const MapView& view, const std::string& pdf) {
    try {
        PrintMap(view, "MyMap", pdf);
    } catch (const EStreamError& e) {
        std::cerr << e.what() << '\n';
        return std::string(e.what()).find("\"" + pdf + "\"") != std::string::npos;
    }
    std::cerr << "printing raised nothing\n";
    return false;
}

TEST_F(MapViewTest, APdfThatCannotBeWrittenRaisesTheErrorNamingIt) {
    QTemporaryDir out;
    const std::string missing = out.filePath("nao-existe/MyMap.pdf").toStdString();
    EXPECT_THROW(PrintMap(view, "MyMap", missing), EFCreateError);
    EXPECT_TRUE(PrintFailsNamingTheFile(view, missing));
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_THROW(PrintMap(view, "MyMap", "/dev/full"), EWriteError);
    EXPECT_TRUE(PrintFailsNamingTheFile(view, "/dev/full"));
}

TEST_F(MapViewTest, PastAFileSizeLimitTheEarlierPdfStaysWholeAndNoTemporaryFileIsLeft) {
    QTemporaryDir out;
    const std::string pdf = out.filePath("MyMap.pdf").toStdString();
    PrintMap(view, "MyMap", pdf);
    const std::string earlier = Bytes(pdf);
    ASSERT_GT(earlier.size(), 1024u);
    ASSERT_NE(earlier.find("%%EOF"), std::string::npos);

    view.Layers().Remove(0);  // what the failed print would have drawn differs from the earlier map
    EXPECT_EQ(test::RunUnderFileSizeLimit(1024, [&] { return PrintFailsNamingTheFile(view, pdf); }), 0);
    EXPECT_EQ(Bytes(pdf), earlier);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MyMap.pdf"});

    // The limit is real: a process that did not start as the programs do is ended by it.
    EXPECT_EQ(test::RunUnderFileSizeLimit(
                  1024, [&] { return PrintFailsNamingTheFile(view, pdf); }, test::ChildStart::WithTheSignalsDefault),
              -SIGXFSZ);
    EXPECT_EQ(Bytes(pdf), earlier);
}

TEST_F(MapViewTest, PrintingWithoutAPrinterOrFileWritesTheDocumentName) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up: the map would go to it";
    QTemporaryDir out;
    const QString former = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(out.path()));
    std::string written;
    EXPECT_NO_THROW(written = PrintMap(view, "MyMap"));
    QDir::setCurrent(former);
    EXPECT_EQ(written, "MyMap.pdf");
    EXPECT_TRUE(std::filesystem::exists(out.filePath("MyMap.pdf").toStdString()));
}

}  // namespace
