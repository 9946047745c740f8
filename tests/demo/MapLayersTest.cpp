// The map folder "bd" as the map control reads it: every layer opens with
// shapelib, carries the fields the windows read, every basin and sub-basin the
// menus offer has a polygon, and the gauges stand where the register says.
#include <gtest/gtest.h>

#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "DemoFolderFixture.h"
#include "demo/ProgramFolder.h"
#include "platform/map/DataConnection.h"
#include "platform/map/DbfTable.h"
#include "platform/map/MapLayer.h"
#include "platform/map/MapView.h"

namespace demo::testing {
namespace {

struct Shape {
    std::vector<double> x;
    std::vector<double> y;
};

struct LayerContent {
    int shapeType = 0;
    std::vector<Shape> shapes;
    std::vector<std::string> fields;
    std::vector<std::map<std::string, std::string>> records;
};

LayerContent ReadLayer(const std::string& name)
{
    const std::string base = (SmallFolder() / MapFolder / name).string();
    LayerContent layer;
    const std::unique_ptr<SHPInfo, void (*)(SHPInfo*)> shp(SHPOpen(base.c_str(), "rb"), SHPClose);
    const std::unique_ptr<DBFInfo, void (*)(DBFInfo*)> dbf(DBFOpen((base + ".dbf").c_str(), "rb"), DBFClose);
    if (!shp || !dbf) {
        ADD_FAILURE() << "shapelib cannot open " << base;
        return layer;
    }
    int count = 0;
    SHPGetInfo(shp.get(), &count, &layer.shapeType, nullptr, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf.get()), count) << name;
    for (int f = 0; f < DBFGetFieldCount(dbf.get()); ++f) {
        char fieldName[XBASE_FLDNAME_LEN_READ + 1];
        DBFGetFieldInfo(dbf.get(), f, fieldName, nullptr, nullptr);
        layer.fields.push_back(fieldName);
    }
    for (int i = 0; i < count; ++i) {
        const std::unique_ptr<SHPObject, void (*)(SHPObject*)> object(SHPReadObject(shp.get(), i), SHPDestroyObject);
        layer.shapes.push_back({{object->padfX, object->padfX + object->nVertices},
                                {object->padfY, object->padfY + object->nVertices}});
        std::map<std::string, std::string> record;
        for (int f = 0; f < static_cast<int>(layer.fields.size()); ++f)
            record[layer.fields[f]] = DBFReadStringAttribute(dbf.get(), i, f);
        layer.records.push_back(record);
    }
    return layer;
}

double Area(const Shape& s)
{
    double twice = 0.0;
    for (std::size_t a = 0, b = s.x.size() - 1; a < s.x.size(); b = a++)
        twice += (s.x[a] - s.x[b]) * (s.y[a] + s.y[b]);
    return twice / 2;  // positive for a clockwise ring
}

bool Contains(const Shape& s, double x, double y)
{
    bool inside = false;
    for (std::size_t a = 0, b = s.x.size() - 1; a < s.x.size(); b = a++)
        if ((s.y[a] > y) != (s.y[b] > y) && x < (s.x[b] - s.x[a]) * (y - s.y[a]) / (s.y[b] - s.y[a]) + s.x[a])
            inside = !inside;
    return inside;
}

bool Has(const LayerContent& layer, const std::string& field)
{
    return std::find(layer.fields.begin(), layer.fields.end(), field) != layer.fields.end();
}

TEST(DemoMapLayers, EveryBasinAndSubBasinOfTheMenusHasAClockwisePolygon)
{
    const LayerContent basins = ReadLayer("bacias");
    const LayerContent subs = ReadLayer("subbacias");
    ASSERT_EQ(basins.shapeType, SHPT_POLYGON);
    ASSERT_EQ(subs.shapeType, SHPT_POLYGON);
    ASSERT_TRUE(Has(basins, "BACIA"));
    ASSERT_TRUE(Has(subs, "SUB_BACIA") && Has(subs, "BACIA"));

    std::map<int, double> basinArea;
    for (std::size_t i = 0; i < basins.shapes.size(); ++i) {
        EXPECT_GT(Area(basins.shapes[i]), 0.0);
        basinArea[std::stoi(basins.records[i].at("BACIA"))] = Area(basins.shapes[i]);
    }
    std::map<int, double> coveredBySubs;
    std::set<int> subNumbers;
    for (std::size_t i = 0; i < subs.shapes.size(); ++i) {
        const int number = std::stoi(subs.records[i].at("SUB_BACIA"));
        const int basin = std::stoi(subs.records[i].at("BACIA"));
        EXPECT_EQ(basin, number / 10) << number;
        EXPECT_GT(Area(subs.shapes[i]), 0.0) << number;
        subNumbers.insert(number);
        coveredBySubs[basin] += Area(subs.shapes[i]);
    }
    for (int b = 1; b <= 8; ++b) {
        ASSERT_TRUE(basinArea.count(b)) << "basin " << b;
        // The sub-basins tile their basin: same area, nothing left over.
        EXPECT_NEAR(coveredBySubs[b], basinArea[b], 1e-9 * basinArea[b]) << "basin " << b;
        for (int s = 10 * b; s <= 10 * b + (b == 8 ? 8 : 9); ++s)
            EXPECT_TRUE(subNumbers.count(s)) << "sub-basin " << s;
    }
    EXPECT_EQ(subNumbers.size(), 79u);
}

TEST(DemoMapLayers, HydrographyHoldsRiverLines)
{
    const LayerContent rivers = ReadLayer("hidrografia");
    EXPECT_EQ(rivers.shapeType, SHPT_ARC);
    EXPECT_GE(rivers.shapes.size(), 3u);
    for (const auto& s : rivers.shapes)
        EXPECT_GE(s.x.size(), 10u);
}

TEST(DemoMapLayers, GaugeLayerMatchesTheRegisterAndItsSubBasins)
{
    const LayerContent gauges = ReadLayer("pluviometricas");
    const LayerContent subs = ReadLayer("subbacias");
    ASSERT_EQ(gauges.shapeType, SHPT_POINT);
    for (const char* field : {"CODIGO", "NOME", "RESPONSAVE", "ALTITUDE", "ID", "STATUS", "SUBBACIA_", "LATITUDE",
                              "LONGITUDE", "MUNICIPIO_", "OPERADORA_", "AREA_DRENA"})
        EXPECT_TRUE(Has(gauges, field)) << field;

    std::ifstream cpg(SmallFolder() / MapFolder / "pluviometricas.cpg");
    std::string codePage;
    std::getline(cpg, codePage);
    EXPECT_EQ(codePage, "UTF-8");

    const Db db(SmallFolder() / DatabaseFile);
    const auto stations = db.Rows(
        "select Codigo, Nome, ResponsavelCodigo, Altitude, Latitude, Longitude, SubBaciaCodigo from Estacao "
        "where TipoEstacao = 2 and Latitude is not null and Codigo in (select EstacaoCodigo from Chuvas) order by Codigo");
    ASSERT_EQ(gauges.shapes.size(), stations.size()) << "a gauge without coordinates stays off the map";
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const auto& rec = gauges.records[i];
        const auto& st = stations[i];
        EXPECT_EQ(rec.at("CODIGO"), st[0]);
        EXPECT_EQ(rec.at("NOME"), st[1]) << "UTF-8 names read back as written";
        EXPECT_EQ(rec.at("RESPONSAVE"), st[2]);
        EXPECT_DOUBLE_EQ(std::stod(rec.at("ALTITUDE")), std::stod(st[3]));
        const double lat = std::stod(st[4]);
        const double lon = std::stod(st[5]);
        EXPECT_DOUBLE_EQ(gauges.shapes[i].x[0], lon);
        EXPECT_DOUBLE_EQ(gauges.shapes[i].y[0], lat);
        int inside = 0;
        for (std::size_t s = 0; s < subs.shapes.size(); ++s)
            if (Contains(subs.shapes[s], lon, lat))
                inside = std::stoi(subs.records[s].at("SUB_BACIA"));
        EXPECT_EQ(std::to_string(inside), st[6]) << "gauge " << st[0] << " lies in its sub-basin's polygon";
    }
}

TEST(DemoMapLayers, MapControlDecodesTheAccentedNamesOfTheGaugeLayer)
{
    const plat::DbfTable table = plat::DbfTable::Load((SmallFolder() / MapFolder / "pluviometricas.dbf").string());
    EXPECT_EQ(table.Encoding(), "UTF-8");
    const int nome = table.FieldIndex("NOME");
    ASSERT_GE(nome, 0);
    const Db db(SmallFolder() / DatabaseFile);
    const auto names = db.Rows("select Nome from Estacao where TipoEstacao = 2 and Latitude is not null order by Codigo");
    ASSERT_EQ(static_cast<std::size_t>(table.RecordCount()), names.size());
    for (int r = 0; r < table.RecordCount(); ++r)
        EXPECT_EQ(table.Text(r, nome), names[r][0]);
}

// The main window's ways into the map, run by the map control on the demo folder:
// the menus' expression searches and the click's point-in-polygon search.
TEST(DemoMapLayers, MapControlFindsEveryMenuEntryAndEachGaugesSubBasin)
{
    plat::DataConnection connection;
    connection.SetDatabase((SmallFolder() / MapFolder).string());
    ASSERT_TRUE(connection.Connect());
    std::map<std::string, plat::MapLayer> layers;
    for (const char* name : {"bacias", "subbacias", "hidrografia", "pluviometricas"}) {
        const auto dataset = connection.FindGeoDataset(name);
        ASSERT_NE(dataset, nullptr) << name;
        layers.emplace(name, plat::MapLayer(dataset));
    }
    for (int b = 1; b <= 8; ++b) {
        EXPECT_EQ(layers.at("bacias").SearchExpression("Bacia = " + std::to_string(b)).RecordCount(), 1) << b;
        for (int s = 10 * b; s <= 10 * b + (b == 8 ? 8 : 9); ++s)
            EXPECT_EQ(layers.at("subbacias").SearchExpression("sub_bacia = " + std::to_string(s)).RecordCount(), 1) << s;
    }
    plat::Recordset gauges = layers.at("pluviometricas").SearchExpression("");
    ASSERT_GT(gauges.RecordCount(), 0);
    for (; !gauges.Eof(); gauges.MoveNext()) {
        const plat::MapShape& point = gauges.Shape();
        plat::Recordset sub = layers.at("subbacias").SearchShape(point, plat::moPointInPolygon, "");
        ASSERT_EQ(sub.RecordCount(), 1) << gauges.Fields("CODIGO").ValueAsString();
        EXPECT_EQ(sub.Fields("SUB_BACIA").ValueAsString(), gauges.Fields("SUBBACIA_").ValueAsString());
        plat::Recordset basin = layers.at("bacias").SearchShape(point, plat::moPointInPolygon, "");
        ASSERT_EQ(basin.RecordCount(), 1);
        EXPECT_EQ(basin.Fields("BACIA").ValueAsString(), "4");
    }
}

// The gauges coloured by responsible entity as the main window sets the station
// layer up; the picture is left beside the test program for a person to look at.
TEST(DemoMapLayers, GaugesShowInTheirEntitiesColours)
{
    plat::DataConnection connection;
    connection.SetDatabase((SmallFolder() / MapFolder).string());
    ASSERT_TRUE(connection.Connect());
    plat::MapView view;
    const auto add = [&](const char* name, plat::MapColor colour) {
        auto layer = std::make_shared<plat::MapLayer>(connection.FindGeoDataset(name));
        layer->Symbol().Color = colour;
        view.Layers().Add(layer);
        return layer;
    };
    add("bacias", plat::MapRgb(192, 220, 192));
    add("subbacias", plat::MapRgb(255, 255, 128))->SetFilterExpression("BACIA = 4");
    add("hidrografia", plat::MapRgb(0, 64, 128));
    const std::map<int, plat::MapColor> entityColours = {
        {1, plat::MapRgb(0, 0, 128)},   {2, plat::MapRgb(0, 128, 0)},   {4, plat::MapRgb(255, 255, 0)},
        {5, plat::MapRgb(255, 0, 0)},   {10, plat::MapRgb(128, 128, 0)}, {11, plat::MapRgb(128, 0, 0)},
        {52, plat::MapRgb(0, 0, 255)},  {58, plat::MapRgb(0, 128, 128)}};
    auto renderer = std::make_shared<plat::ValueRenderer>();
    renderer->SetSymbolType(plat::moPointSymbol);
    renderer->SetField("RESPONSAVE");
    renderer->SetValueCount(static_cast<int>(entityColours.size()));
    int k = 0;
    for (const auto& [code, colour] : entityColours) {
        renderer->SetValue(k, std::to_string(code));
        renderer->Symbol(k).Color = colour;
        renderer->Symbol(k).Size = 8;
        renderer->Symbol(k++).Outline = false;
    }
    const plat::MapColor others = plat::MapRgb(0, 255, 255);
    renderer->DefaultSymbol().Color = others;
    renderer->DefaultSymbol().Size = 8;
    renderer->DefaultSymbol().Outline = false;
    auto gauges = add("pluviometricas", others);
    gauges->SetRenderer(renderer);

    view.SetViewSize(400, 400);
    const plat::Recordset cluster = view.Layers().Item("subbacias")->SearchExpression("SUB_BACIA = 42 or SUB_BACIA = 43");
    plat::MapRectangle around;
    for (plat::Recordset r = cluster; !r.Eof(); r.MoveNext())
        around.Unite(r.Shape().Extent());
    view.SetExtent(around);
    view.Refresh();
    EXPECT_TRUE(view.Image().save(QString::fromStdString(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "demo_map_gauges.png").string())));

    // Every entity of the register shows in its colour somewhere on the map.
    std::set<plat::MapColor> shown;
    for (int y = 0; y < view.Image().height(); ++y)
        for (int x = 0; x < view.Image().width(); ++x) {
            const QColor c = view.Image().pixelColor(x, y);
            shown.insert(plat::MapRgb(c.red(), c.green(), c.blue()));
        }
    const Db db(SmallFolder() / DatabaseFile);
    for (const auto& row : db.Rows("select distinct ResponsavelCodigo from Estacao where TipoEstacao = 2 and Latitude is not null")) {
        const auto colour = entityColours.find(std::stoi(row[0]));
        EXPECT_TRUE(shown.count(colour == entityColours.end() ? others : colour->second)) << "entity " << row[0];
    }
}

}  // namespace
}  // namespace demo::testing
