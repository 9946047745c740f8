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

}  // namespace
}  // namespace demo::testing
