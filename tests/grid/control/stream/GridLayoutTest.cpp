#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/Rows.h"
#include "grid/control/stream/GridStreamComponent.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Registry.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/core/application/Application.h"
#include "tests/grid/control/PaintGrid.h"

// Saved layouts: a grid written to a stream, a file or the registry and read
// back into another grid looks the same; a partial layout touches only what it
// names; a damaged one changes nothing.
namespace grid {
namespace {

using testing::PaintGrid;
using testing::WindowImage;

std::string Bytes(plat::TMemoryStream& stream)
{
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

std::string Layout(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, true);
    return Bytes(stream);
}

void Fill(plat::TMemoryStream& stream, const std::string& bytes)
{
    stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
}

// Columns with their own looks, a moved row, a hidden column and row, cell
// colours and fonts, stored values.
void Decorate(TtsGrid& grid)
{
    grid.GridCols().Item(1)->SetHeading("Station");
    grid.GridCols().Item(2)->SetWidth(40);
    grid.GridCols().Item(2)->SetColor(plat::clYellow);
    grid.GridCols().Item(3)->SetDisplayCol(1);
    grid.SetRowDisplayRow(3, 1);
    grid.SetRowColor(2, plat::clAqua);
    grid.SetCellColor(2, 2, plat::clRed);
    plat::TFont bold;
    bold.SetStyle({plat::fsBold});
    grid.SetCellFont(1, 3, &bold);
    grid.SetCell(1, 1, plat::Variant(std::string("Rio")));
    grid.SetCell(2, 3, plat::Variant(std::string("12,5")));
    grid.SetCols(4);
    grid.GridCols().Item(4)->SetVisible(false);
}

class GridLayoutTest : public ::testing::Test {
protected:
    GridLayoutTest()
    {
        plat::Application();
        EXPECT_TRUE(folder.isValid());
        plat::SetRegistryFolder(folder.path().toStdString() + "/registry");
        Decorate(source);
    }

    std::string Path(const char* name) const { return folder.path().toStdString() + "/" + name; }

    QTemporaryDir folder;
    PaintGrid source;
    PaintGrid target;
};

TEST_F(GridLayoutTest, ALayoutSavedAndLoadedPaintsTheSameGrid)
{
    struct Case {
        const char* name;
        std::function<void(PaintGrid& from, PaintGrid& to)> travel;
    };
    const std::string file = Path("layout.grd");
    const Case cases[] = {
        {"stream",
         [](PaintGrid& from, PaintGrid& to) {
             plat::TMemoryStream stream;
             from.SaveToStream(stream, true);
             stream.SetPosition(0);
             to.LoadFromStream(stream, true);
         }},
        {"file",
         [&](PaintGrid& from, PaintGrid& to) {
             from.SaveToFileEx(file, TtsPropKinds::FromBits(15), TtsPropIdSet::All(), true);
             to.LoadFromFile(file, true);
         }},
        {"registry binary",
         [](PaintGrid& from, PaintGrid& to) {
             from.SaveToRegistry("Software\\Torvane\\Grids", "Layout", "", true);
             EXPECT_TRUE(to.LoadFromRegistry("Software\\Torvane\\Grids", "Layout", true));
         }},
        {"registry file name",
         [&](PaintGrid& from, PaintGrid& to) {
             from.SaveToRegistry("Software\\Torvane\\Grids", "LayoutFile", file, true);
             EXPECT_TRUE(to.LoadFromRegistry("Software\\Torvane\\Grids", "LayoutFile", true));
         }},
    };
    const std::vector<plat::TColor> expected = WindowImage(source);
    for (const Case& c : cases) {
        PaintGrid to;
        c.travel(source, to);
        EXPECT_EQ(to.Cols(), 4) << c.name;
        EXPECT_EQ(to.GridCols().Item(3)->DisplayCol(), 1) << c.name;
        EXPECT_FALSE(to.GridCols().Item(4)->Visible()) << c.name;
        EXPECT_EQ(to.GetRowDisplayRow(3), 1) << c.name;
        EXPECT_EQ(to.GetCellColor(2, 2), plat::clRed) << c.name;
        EXPECT_EQ(to.Cell(1, 1).AsString(), "Rio") << c.name;
        EXPECT_EQ(WindowImage(to), expected) << c.name;
        EXPECT_EQ(Layout(to), Layout(source)) << c.name;
    }
}

// The order the user arranged comes back whole, also where a moved column
// (row) lands on its own number: with 5 moved to the second place and 1 to the
// end, 4 stands at 4 again and only its written place keeps 6 behind it.
TEST_F(GridLayoutTest, AnArrangedOrderComesBackAsItWasSaved)
{
    struct Travel {
        const char* name;
        std::function<void(TtsGrid& from, TtsGrid& to)> go;
    };
    const Travel travels[] = {
        {"layout",
         [](TtsGrid& from, TtsGrid& to) {
             plat::TMemoryStream stream;
             from.SaveToStream(stream, true);
             stream.SetPosition(0);
             to.LoadFromStream(stream, true);
         }},
        {"form stream",
         [](TtsGrid& from, TtsGrid& to) {
             plat::TMemoryStream stream;
             plat::TWriter writer(stream);
             writer.WriteRootComponent(from);
             stream.SetPosition(0);
             plat::TReader reader(stream);
             reader.ReadRootComponent(&to);
         }},
    };
    const std::vector<int> arranged{5, 2, 3, 4, 6, 1};
    for (const Travel& t : travels) {
        for (const bool rows : {false, true}) {
            PaintGrid from;
            from.SetBounds(0, 0, 400, 150);
            from.SetCols(6);
            from.SetRows(6);
            for (int n = 1; n <= 6; ++n)
                from.SetCell(n, n, plat::Variant("item " + std::to_string(n)));
            if (rows) {
                from.SetRowDisplayRow(5, 2);
                from.SetRowDisplayRow(1, 6);
            } else {
                from.GridCols().Item(5)->SetDisplayCol(2);
                from.GridCols().Item(1)->SetDisplayCol(6);
            }
            PaintGrid to;
            to.SetBounds(0, 0, 400, 150);
            t.go(from, to);
            std::vector<int> order;
            for (int d = 1; d <= 6; ++d)
                order.push_back(rows ? to.DataRowOf(d) : to.DataColOf(d));
            EXPECT_EQ(order, arranged) << t.name << (rows ? " rows" : " columns");
            EXPECT_EQ(WindowImage(to), WindowImage(from)) << t.name << (rows ? " rows" : " columns");
        }
    }
}

// A grid whose columns never moved keeps the places out of its stream; once
// one moved, every column says where it stands.
TEST_F(GridLayoutTest, PlacesAreWrittenForEveryColumnOnceOneMoved)
{
    const auto places = [](const std::string& bytes) {
        int count = 0;
        for (std::size_t at = bytes.find("DisplayCol"); at != std::string::npos; at = bytes.find("DisplayCol", at + 1))
            ++count;
        return count;
    };
    PaintGrid grid;
    grid.SetCols(5);
    grid.GridCols().Item(2)->SetColor(plat::clYellow);
    EXPECT_EQ(places(Layout(grid)), 0);
    grid.GridCols().Item(4)->SetDisplayCol(1);
    EXPECT_EQ(places(Layout(grid)), 5);
    grid.GridCols().Item(4)->SetDisplayCol(4);
    EXPECT_EQ(places(Layout(grid)), 0);
}

// The same cells with their own properties write the same layout and form
// stream whatever order their properties were set in, and a grid read back
// writes its stream again byte for byte: reading lays the cells down in the
// order they were written, which is not the order the first grid had them.
TEST_F(GridLayoutTest, CellPropertiesAreWrittenInOneOrderHoweverTheyWereSet)
{
    const auto formStream = [](TtsBaseGrid& grid) {
        plat::TMemoryStream stream;
        plat::TWriter writer(stream);
        writer.WriteRootComponent(grid);
        return Bytes(stream);
    };
    const auto readForm = [](TtsBaseGrid& grid, const std::string& bytes) {
        plat::TMemoryStream stream;
        Fill(stream, bytes);
        plat::TReader reader(stream);
        reader.ReadRootComponent(&grid);
    };
    const std::vector<std::vector<int>> orders{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {3, 6, 1, 5, 2, 4}};
    std::vector<std::string> layouts, forms;
    for (const std::vector<int>& order : orders) {
        PaintGrid grid;
        grid.SetCols(6);
        grid.SetRows(6);
        for (const int n : order) {
            grid.SetCellColor(n, 7 - n, plat::clAqua);
            grid.SetCellReadOnly(n, n, roOn);
        }
        layouts.push_back(Layout(grid));
        forms.push_back(formStream(grid));
        PaintGrid fromLayout;
        plat::TMemoryStream stream;
        Fill(stream, layouts.back());
        fromLayout.LoadFromStream(stream, true);
        EXPECT_TRUE(Layout(fromLayout) == layouts.back()) << "layout read back, order " << order.front();
        PaintGrid fromForm;
        readForm(fromForm, forms.back());
        EXPECT_TRUE(formStream(fromForm) == forms.back()) << "form stream read back, order " << order.front();
    }
    for (std::size_t i = 1; i < orders.size(); ++i) {
        EXPECT_TRUE(layouts[i] == layouts.front()) << "layout, order " << orders[i].front();
        EXPECT_TRUE(forms[i] == forms.front()) << "form stream, order " << orders[i].front();
    }
}

TEST_F(GridLayoutTest, ARegistryKeyOrValueThatIsMissingLoadsNothing)
{
    EXPECT_FALSE(target.LoadFromRegistry("Software\\Torvane\\Nothing", "Layout", true));
    target.SaveToRegistry("Software\\Torvane\\Grids", "Layout", "", false);
    EXPECT_FALSE(target.LoadFromRegistry("Software\\Torvane\\Grids", "Other", true));
    // A string value naming a file that is gone raises the file error with its name.
    plat::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Torvane\\Grids", true));
    registry.WriteString("Gone", Path("gone.grd"));
    try {
        target.LoadFromRegistry("Software\\Torvane\\Grids", "Gone", true);
        ADD_FAILURE() << "no error";
    } catch (const plat::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("gone.grd"), std::string::npos) << e.what();
    }
}

TEST_F(GridLayoutTest, AKeyThatCannotBeMadeRaisesAndWritesNothing)
{
    // The registry's folder would lie inside a file.
    {
        plat::TFileStream blocker(Path("blocker"), plat::fmCreate);
    }
    plat::SetRegistryFolder(Path("blocker") + "/registry");
    const std::string file = Path("never.grd");
    for (const std::string& name : {std::string(), file}) {
        try {
            source.SaveToRegistry("Software\\Torvane\\Grids", "Layout", name, true);
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const plat::ERegistryException& e) {
            EXPECT_STREQ(e.what(), "Registry Create Failed");
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
    EXPECT_FALSE(target.LoadFromRegistry("Software\\Torvane\\Grids", "Layout", true));
}

TEST_F(GridLayoutTest, ALayoutOfWidthsAloneResetsAndAppliesOnlyTheWidths)
{
    plat::TMemoryStream stream;
    source.SaveToStreamEx(stream, TtsPropKinds{pkCols}, {prWidth}, false);
    target.GridCols().Item(1)->SetWidth(90);
    target.GridCols().Item(2)->SetColor(plat::clLime);
    stream.SetPosition(0);
    target.LoadFromStream(stream, true);
    EXPECT_EQ(target.GridCols().Item(1)->Width(), 60) << "reset to the default width";
    EXPECT_EQ(target.GridCols().Item(2)->Width(), 40) << "the saved width";
    EXPECT_EQ(target.GridCols().Item(2)->Color(), plat::clLime) << "colours are not in the layout";
    EXPECT_EQ(target.GridCols().Item(3)->DisplayCol(), 3) << "positions are not in the layout";
    const std::string bytes = Bytes(stream);
    EXPECT_EQ(bytes.find("Color"), std::string::npos);
    EXPECT_NE(bytes.find("DefaultColWidth"), std::string::npos);
    EXPECT_EQ(bytes.find("RowProperties"), std::string::npos);
}

TEST_F(GridLayoutTest, ALoadByFieldNameLandsOnTheColumnsOfThatName)
{
    PaintGrid from;
    from.GridCols().Item(1)->SetFieldName("Codigo");
    from.GridCols().Item(2)->SetFieldName("Chuva");
    from.GridCols().Item(2)->SetColor(plat::clRed);
    from.GridCols().Item(3)->SetFieldName("Sumida");
    from.SetCell(2, 1, plat::Variant(std::string("7,5")));
    plat::TMemoryStream stream;
    from.SaveToStream(stream, true);

    target.SetCols(5);
    target.GridCols().Item(4)->SetFieldName("chuva");
    target.GridCols().Item(1)->SetFieldName("Codigo");
    stream.SetPosition(0);
    target.LoadFromStream(stream, false);
    EXPECT_EQ(target.Cols(), 5) << "the count stays";
    EXPECT_EQ(target.GridCols().Item(4)->Color(), plat::clRed);
    EXPECT_EQ(target.GridCols().Item(2)->Color(), plat::TColor(0x1FFFFFFF));
    EXPECT_EQ(target.Cell(4, 1).AsString(), "7,5");
    EXPECT_TRUE(target.Cell(2, 1).IsEmpty());
    EXPECT_TRUE(target.LoadByDataCol()) << "the mode is back after the load";
}

// A whole layout read by field name into grids of fewer and more columns and
// rows than a new grid has: the counts stay the grid's own, as the reset that
// comes before the reading copies a new grid's and the layout's own counts
// would otherwise set them, and the named column takes its namesake's width
// and value.
TEST_F(GridLayoutTest, ALoadByFieldNameKeepsTheGridsCountsAboveAndBelowANewGrids)
{
    PaintGrid from;
    from.SetCols(3);
    from.SetRows(5);
    from.GridCols().Item(1)->SetFieldName("Codigo");
    from.GridCols().Item(2)->SetFieldName("Chuva");
    from.GridCols().Item(2)->SetWidth(33);
    from.GridCols().Item(3)->SetFieldName("Sumida");
    from.SetCell(2, 1, plat::Variant(std::string("7,5")));
    const std::string layout = Layout(from);
    struct Case {
        int cols, rows;
    };
    for (const Case c : {Case{2, 2}, Case{1, 7}, Case{3, 3}, Case{6, 1}}) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        PaintGrid to;
        to.SetCols(c.cols);
        to.SetRows(c.rows);
        to.GridCols().Item(1)->SetFieldName("Chuva");
        plat::TMemoryStream stream;
        Fill(stream, layout);
        to.LoadFromStream(stream, false);
        EXPECT_EQ(to.Cols(), c.cols);
        EXPECT_EQ(to.Rows(), c.rows);
        EXPECT_EQ(to.GridCols().Item(1)->Width(), 33);
        EXPECT_EQ(to.Cell(1, 1).AsString(), "7,5");
    }
}

TEST_F(GridLayoutTest, ADamagedLayoutRaisesAndLeavesTheGridAsItWas)
{
    const std::string whole = Layout(source);
    target.SetCols(2);
    target.GridCols().Item(1)->SetColor(plat::clGreen);
    target.SetCell(1, 1, plat::Variant(std::string("mine")));
    const std::string before = Layout(target);
    for (std::size_t cut = 0; cut < whole.size(); cut += std::max<std::size_t>(1, whole.size() / 97)) {
        plat::TMemoryStream stream;
        Fill(stream, whole.substr(0, cut));
        EXPECT_THROW(target.LoadFromStream(stream, cut % 2 == 0), plat::EReadError) << cut;
        EXPECT_EQ(Layout(target), before) << cut;
        EXPECT_FALSE(target.IsLoadingGrid());
        EXPECT_TRUE(target.LoadByDataCol());
        EXPECT_FALSE(target.Updating());
    }
    plat::TMemoryStream foreign;
        Fill(foreign, "not a grid layout at all");
    EXPECT_THROW(target.LoadFromStream(foreign, true), plat::EReadError);
    EXPECT_EQ(Layout(target), before);
}

// A layout of the widths and heights of a grid whose column 2 is 40 wide and
// row 2 30 high, with property set to value by hand: a grid never writes such values.
std::string LayoutWith(const char* property, int value)
{
    PaintGrid from;
    from.GridCols().Item(2)->SetWidth(40);
    from.SetRowHeightProp(2, 30);
    TtsGridStreamComponent component(&from);
    component.SetSavePropKinds(TtsPropKinds{pkCols} + TtsPropKinds{pkRows});
    component.SetProps({prWidth, prHeight});
    plat::TMemoryStream stream;
    plat::TWriter writer(stream);
    writer.WriteRootComponent(component);
    std::string bytes = Bytes(stream);
    const std::string name = std::string(property);
    // The property's name with its length in front: "pkCols" is a kind's name too.
    const std::string key = std::string(1, static_cast<char>(name.size())) + std::string(1, '\0') + name;
    const std::size_t at = bytes.find(key) == std::string::npos ? std::string::npos : bytes.find(key) + 2;
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos)
        return bytes;
    std::string written;
    written.push_back(static_cast<char>(plat::TValueType::vaInt32));
    for (int i = 0; i < 4; ++i)
        written.push_back(static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF));
    const std::size_t valueAt = at + name.size();
    const std::size_t oldLength = bytes[valueAt] == static_cast<char>(plat::TValueType::vaInt8)    ? 2
                                  : bytes[valueAt] == static_cast<char>(plat::TValueType::vaInt16) ? 3
                                                                                                  : 5;
    bytes.replace(valueAt, oldLength, written);
    return bytes;
}

TEST_F(GridLayoutTest, CountsAndSizesOutsideTheLimitsAreRefusedByName)
{
    struct Case {
        const char* property;
        int value;
    };
    const Case cases[] = {{"Cols", -1}, {"Cols", TtsBaseGrid::MaxStreamCols + 1}, {"Rows", TtsBaseGrid::MaxStreamRows + 1},
                          {"DefaultColWidth", 40000}, {"DefaultRowHeight", -3},
                          // A column's width and a row's height, in their collections.
                          {"Width", 40000}, {"Width", -1}, {"Height", 70000}};
    const std::string before = Layout(target);
    for (const Case& c : cases) {
        const std::string name = std::string(c.property);
        plat::TMemoryStream damaged;
        Fill(damaged, LayoutWith(c.property, c.value));
        try {
            target.LoadFromStream(damaged, true);
            ADD_FAILURE() << name << " accepted";
        } catch (const plat::EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_EQ(Layout(target), before) << name;
    }
}

// The limits themselves are sizes a layout may hold.
TEST_F(GridLayoutTest, SizesAtTheLimitsAreTaken)
{
    struct Case {
        const char* property;
        int value;
        std::function<int(PaintGrid&)> read;
    };
    const Case cases[] = {
        {"DefaultColWidth", TtsBaseGrid::MaxStreamSize, [](PaintGrid& g) { return g.DefaultColWidth(); }},
        {"DefaultRowHeight", TtsBaseGrid::MaxStreamSize, [](PaintGrid& g) { return g.DefaultRowHeight(); }},
        {"Width", TtsBaseGrid::MaxStreamSize, [](PaintGrid& g) { return g.GridCols().Item(2)->Width(); }},
        {"Height", TtsBaseGrid::MaxStreamSize, [](PaintGrid& g) { return g.GetRowHeightProp(2); }},
        {"Width", 0, [](PaintGrid& g) { return g.GridCols().Item(2)->Width(); }},
    };
    for (const Case& c : cases) {
        PaintGrid to;
        plat::TMemoryStream stream;
        Fill(stream, LayoutWith(c.property, c.value));
        EXPECT_NO_THROW(to.LoadFromStream(stream, true)) << c.property << " " << c.value;
        EXPECT_EQ(c.read(to), c.value) << c.property;
    }
}

TEST_F(GridLayoutTest, AssigningCopiesTheChosenKindsWithOrWithoutData)
{
    struct Case {
        const char* name;
        TtsPropKinds kinds;
        bool withData;
        int cols;
        bool colColour;
        bool rowMoved;
        bool cellColour;
        bool data;
    };
    const Case cases[] = {
        {"columns", TtsPropKinds{pkCols}, false, 4, true, false, false, false},
        {"rows", TtsPropKinds{pkRows}, false, 3, false, true, false, false},
        {"cells", TtsPropKinds{pkCells}, false, 4, false, false, true, false},
        {"everything with data", TtsPropKinds::FromBits(15), true, 4, true, true, true, true},
        {"nothing but data", TtsPropKinds{}, true, 3, false, false, false, true},
    };
    for (const Case& c : cases) {
        PaintGrid to;
        to.AssignGrid(source, c.kinds, c.withData);
        EXPECT_EQ(to.Cols(), c.cols) << c.name;
        EXPECT_EQ(to.GridCols().Item(2)->Color() == plat::clYellow, c.colColour) << c.name;
        EXPECT_EQ(to.GetRowDisplayRow(3) == 1, c.rowMoved) << c.name;
        EXPECT_EQ(to.GetCellColor(2, 2) == plat::clRed, c.cellColour) << c.name;
        EXPECT_EQ(to.Cell(1, 1).AsString() == "Rio", c.data) << c.name;
    }
}

TEST_F(GridLayoutTest, ResetToDefaultsLeavesANewGridsStateAndNoStore)
{
    source.ResetToDefaults();
    EXPECT_FALSE(source.StoreData());
    EXPECT_EQ(source.Storage(), nullptr);
    EXPECT_EQ(source.Cols(), 4);
    EXPECT_EQ(source.Rows(), 4);
    EXPECT_EQ(source.GridCols().Item(2)->Color(), plat::TColor(0x1FFFFFFF));
    EXPECT_EQ(source.GetRowDisplayRow(3), 3);
    EXPECT_EQ(source.GetCellColor(2, 2), plat::TColor(0x1FFFFFFF));
}

TEST_F(GridLayoutTest, AFormStreamCarriesTheCollectionsAndTheDataAndOlderStreamsAreRead)
{
    plat::TMemoryStream stream;
    {
        plat::TWriter writer(stream);
        writer.WriteRootComponent(source);
    }
    const std::string bytes = Bytes(stream);
    for (const char* name : {"ColProperties", "RowProperties", "CellProperties", "Data", "Version"})
        EXPECT_NE(bytes.find(name), std::string::npos) << name;
    EXPECT_EQ(bytes.find("ColWidths"), std::string::npos);
    EXPECT_EQ(bytes.find("RowHeights"), std::string::npos);
    stream.SetPosition(0);
    {
        plat::TReader reader(stream);
        reader.ReadRootComponent(&target);
    }
    EXPECT_EQ(WindowImage(target), WindowImage(source));

    // An older stream: lists of sizes, the old edit mode and heading alignment.
    plat::TMemoryStream older;
    {
        plat::TWriter writer(older);
        writer.WritePropName("ColWidths");
        writer.WriteListBegin();
        for (int width : {14, 50, 70, 30, 20, 99})
            writer.WriteInteger(width);
        writer.WriteListEnd();
        writer.WritePropName("EditMode");
        writer.WriteIdent("emBrowse");
        writer.WritePropName("HeadingAlignment");
        writer.WriteIdent("taCenter");
    }
    older.Write("\0\0", 2);  // the end of the properties
    older.SetPosition(0);
    PaintGrid old;
    {
        plat::TReader reader(older);
        reader.ReadProperties(old);
    }
    EXPECT_EQ(old.GridCols().Item(1)->Width(), 50);
    EXPECT_EQ(old.GridCols().Item(3)->Width(), 30);
    EXPECT_EQ(old.GridMode(), gmBrowse);
    EXPECT_EQ(old.HeadingHorzAlignment(), htaCenter);

    // A list written as a block of bytes, as the grid base once wrote it, is refused by name.
    plat::TMemoryStream binary;
    {
        plat::TWriter writer(binary);
        writer.WritePropName("ColWidths");
        const std::int32_t widths[] = {14, 50};
        writer.WriteBinary(widths, sizeof widths);
    }
    binary.Write("\0\0", 2);
    binary.SetPosition(0);
    plat::TReader reader(binary);
    EXPECT_THROW(reader.ReadProperties(old), plat::EReadError);
}

}  // namespace
}  // namespace grid
