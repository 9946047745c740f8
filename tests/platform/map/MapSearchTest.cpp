// Connecting to a folder of shapefiles, reading their tables in their code pages,
// and the three searches the windows use.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MapTestData.h"
#include "platform/map/DataConnection.h"
#include "platform/map/GeoDataset.h"
#include "platform/map/MapErrors.h"
#include "platform/map/MapLayer.h"
#include "platform/rtl/Exceptions.h"

using namespace plat;

namespace {

class MapSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        connection.SetDatabase(folder.Path());
        ASSERT_TRUE(connection.Connect());
    }
    MapLayer Layer(const std::string& name) {
        auto dataset = connection.FindGeoDataset(name);
        EXPECT_NE(dataset, nullptr) << name;
        return MapLayer(dataset);
    }
    static std::vector<std::string> Column(Recordset records, const std::string& field) {
        std::vector<std::string> values;
        for (records.MoveFirst(); !records.Eof(); records.MoveNext()) values.push_back(records.Fields(field).ValueAsString());
        return values;
    }

    maptest::ShapeFolder folder;
    DataConnection connection;
};

TEST_F(MapSearchTest, ConnectsOnlyToAFolderWithShapefilesAndFindsLayersWhateverTheCase) {
    DataConnection missing;
    missing.SetDatabase(folder.Path() + "/nao-existe");
    EXPECT_FALSE(missing.Connect());
    EXPECT_EQ(missing.FindGeoDataset("bacias"), nullptr);

    // Files on disk are BACIAS.SHP, Bacias.shx and bacias.DBF.
    auto bacias = connection.FindGeoDataset("bacias");
    ASSERT_NE(bacias, nullptr);
    EXPECT_EQ(bacias->FeatureCount(), 3);
    EXPECT_EQ(bacias->Table().RecordCount(), 3);
    EXPECT_NE(connection.FindGeoDataset("BACIAS"), nullptr);
    EXPECT_EQ(connection.FindGeoDataset("hidrografia"), nullptr);

    const MapRectangle extent = bacias->Extent();
    EXPECT_DOUBLE_EQ(extent.Left(), 0.0);
    EXPECT_DOUBLE_EQ(extent.Right(), 20.0);
    EXPECT_DOUBLE_EQ(extent.Top(), 10.0);
    EXPECT_DOUBLE_EQ(extent.Bottom(), 0.0);
}

TEST_F(MapSearchTest, UnreadableLayersAreNotFound) {
    namespace fs = std::filesystem;
    const fs::path dir(folder.Path());
    for (const char* ext : {".shp", ".shx", ".dbf"}) std::ofstream(dir / (std::string("quebrado") + ext)) << "not a shapefile";
    EXPECT_EQ(connection.FindGeoDataset("quebrado"), nullptr);
    fs::copy_file(dir / "estacoes.shp", dir / "semtabela.shp");
    fs::copy_file(dir / "estacoes.shx", dir / "semtabela.shx");
    EXPECT_EQ(connection.FindGeoDataset("semtabela"), nullptr);
}

// The length a .shx or .shp header states (16-bit words, big-endian, at byte 24).
void StateLength(const std::filesystem::path& file, std::uint32_t words) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const char bytes[4] = {static_cast<char>(words >> 24), static_cast<char>(words >> 16), static_cast<char>(words >> 8),
                           static_cast<char>(words)};
    f.seekp(24);
    f.write(bytes, 4);
}

// A header that claims more than its file holds would have the shapefile library size its
// tables by the claim: such a layer is refused by name, saying which file lies and by how much.
TEST_F(MapSearchTest, ShapefileWhoseHeaderClaimsMoreThanItsFileHoldsIsRefusedByName) {
    namespace fs = std::filesystem;
    const fs::path dir(folder.Path());
    const auto copyStations = [&] {
        for (const char* ext : {".shp", ".shx", ".dbf"})
            fs::copy_file(dir / (std::string("estacoes") + ext), dir / (std::string("mentirosa") + ext),
                          fs::copy_options::overwrite_existing);
    };
    const auto refusal = [&]() -> std::string {
        try {
            GeoDataset::Load(folder.Path(), "mentirosa");
        } catch (const EInOutError& e) {
            return e.what();
        }
        return "loaded";
    };
    copyStations();
    ASSERT_NE(connection.FindGeoDataset("mentirosa"), nullptr);

    // A 100-byte index claiming 987,234,048 words: some 247 million records.
    fs::resize_file(dir / "mentirosa.shx", 100);
    StateLength(dir / "mentirosa.shx", 987234048);
    EXPECT_EQ(refusal(), "A camada mentirosa está danificada: mentirosa.shx declara 1974468096 bytes e o arquivo tem 100.");
    EXPECT_EQ(connection.FindGeoDataset("mentirosa"), nullptr);

    // A .shp one word longer than its file, its index true.
    copyStations();
    const auto size = static_cast<std::uint32_t>(fs::file_size(dir / "mentirosa.shp"));
    StateLength(dir / "mentirosa.shp", size / 2 + 1);
    EXPECT_EQ(refusal(), "A camada mentirosa está danificada: mentirosa.shp declara " + std::to_string(size + 2) +
                             " bytes e o arquivo tem " + std::to_string(size) + ".");
    EXPECT_EQ(connection.FindGeoDataset("mentirosa"), nullptr);

    // Telling the truth it opens again.
    StateLength(dir / "mentirosa.shp", size / 2);
    EXPECT_EQ(refusal(), "loaded");
}

TEST_F(MapSearchTest, TextsAreDecodedFromTheFilesCodePage) {
    // .cpg ISO-8859-1, language byte of code page 1252, and .cpg UTF-8.
    EXPECT_EQ(Column(Layer("estacoes").SearchExpression("CODIGO <= 102"), "NOME"),
              (std::vector<std::string>{"São João", "Itajubá"}));
    EXPECT_EQ(Column(Layer("bacias").SearchExpression("BACIA = 1"), "NOME"), std::vector<std::string>{"Bacia – Norte"});
    EXPECT_EQ(Column(Layer("rios").SearchExpression(""), "NOME"), std::vector<std::string>{"Rio Grande"});
}

TEST_F(MapSearchTest, UnknownCodePagesReadAsLatin1) {
    // A .cpg naming nothing known replaces the one written.
    std::ofstream(folder.Path() + "/estacoes.cpg", std::ios::trunc) << "NO-SUCH-CODEPAGE";
    EXPECT_EQ(Column(Layer("estacoes").SearchExpression("CODIGO = 101"), "NOME"), std::vector<std::string>{"São João"});
}

TEST_F(MapSearchTest, RecordsGiveValuesTextsAndShapes) {
    Recordset records = Layer("estacoes").SearchExpression("codigo = 101 or Codigo = 104");
    ASSERT_FALSE(records.Eof());
    EXPECT_EQ(records.RecordCount(), 2);
    EXPECT_EQ(records.FieldCount(), 5);  // four attributes and Shape
    EXPECT_EQ(records.FieldName(4), "Shape");
    EXPECT_EQ(records.Fields("CODIGO").Value().AsInteger(), 101);
    EXPECT_DOUBLE_EQ(records.Fields("altitude").Value().AsDouble(), 850.25);
    EXPECT_EQ(records.Fields("ALTITUDE").ValueAsString(), "850,25");
    const MapShape& point = records.Fields("Shape").Shape();
    EXPECT_EQ(point.Kind(), MapShapeKind::Point);
    EXPECT_EQ(point.AsPoint(), (MapPoint{2, 2}));
    records.MoveNext();
    EXPECT_EQ(records.Fields("CODIGO").ValueAsString(), "104");
    EXPECT_TRUE(records.Fields("ALTITUDE").Value().IsNull());
    EXPECT_EQ(records.Fields("ALTITUDE").ValueAsString(), "");
    records.MoveNext();
    EXPECT_TRUE(records.Eof());
    EXPECT_THROW(records.Fields("CODIGO"), EMapError);
    records.MoveFirst();
    EXPECT_THROW(records.Fields("NO_FIELD"), EMapError);

    const Recordset none = Layer("estacoes").SearchExpression("CODIGO = 999");
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(none.RecordCount(), 0);
}

TEST_F(MapSearchTest, PolygonsKeepTheirPartsAndHoles) {
    Recordset records = Layer("bacias").SearchExpression("BACIA = 1");
    const MapShape& basin = records.Shape();
    EXPECT_EQ(basin.Kind(), MapShapeKind::Polygon);
    EXPECT_EQ(basin.PartCount(), 2);
    Recordset rivers = Layer("rios").SearchExpression("");
    EXPECT_EQ(rivers.Shape().Kind(), MapShapeKind::Line);
}

TEST_F(MapSearchTest, PointInPolygonFindsThePolygonThatHoldsThePoint) {
    const MapLayer bacias = Layer("bacias");
    struct Case {
        MapPoint At;
        std::vector<std::string> Basins;
    };
    const Case cases[] = {
        {{1, 1}, {"1"}},     // inside basin 1
        {{15, 5}, {"2"}},    // inside basin 2
        {{4.2, 5}, {}},      // in the hole of basin 1, outside the island
        {{5, 5}, {"3"}},     // on the island inside the hole: not basin 1
        {{25, 5}, {}},       // outside every basin
        {{10, 5}, {"1", "2"}},  // on the common border: both
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Column(bacias.SearchShape(MapShape::Point(c.At), moPointInPolygon, ""), "BACIA"), c.Basins)
            << c.At.X << "," << c.At.Y;
    }
    EXPECT_EQ(Column(bacias.SearchShape(MapShape::Point({10, 5}), moPointInPolygon, "BACIA = 2"), "BACIA"),
              std::vector<std::string>{"2"});
    EXPECT_THROW(bacias.SearchShape(MapShape::Point({1, 1}), 3, ""), EMapError);
}

TEST_F(MapSearchTest, DistanceSearchReturnsTheNearestFirst) {
    const MapLayer estacoes = Layer("estacoes");
    // From (2.1, 2): 101 at 0.1, 105 at ~0.51, 102 at 0.9, 103 at ~3.0, 104 far away.
    const MapShape from = MapShape::Point({2.1, 2});
    EXPECT_EQ(Column(estacoes.SearchByDistance(from, 1.0, ""), "CODIGO"), (std::vector<std::string>{"101", "105", "102"}));
    EXPECT_EQ(Column(estacoes.SearchByDistance(from, 3.1, ""), "CODIGO"),
              (std::vector<std::string>{"101", "105", "102", "103"}));
    EXPECT_EQ(Column(estacoes.SearchByDistance(from, 0.05, ""), "CODIGO"), std::vector<std::string>{});
    EXPECT_EQ(Column(estacoes.SearchByDistance(from, 1.0, "RESPONSAVE = 1"), "CODIGO"), std::vector<std::string>{"101"});
    // A line is near where it passes: the river runs along y = 5.
    EXPECT_EQ(Column(Layer("rios").SearchByDistance(MapShape::Point({7, 5.4}), 0.5, ""), "NOME"),
              std::vector<std::string>{"Rio Grande"});
}

TEST_F(MapSearchTest, SearchesLookPastTheLayersFilterAndVisibility) {
    MapLayer subbacias = Layer("bacias");
    subbacias.SetFilterExpression("BACIA = 1");
    subbacias.SetVisible(false);
    EXPECT_EQ(Column(subbacias.SearchExpression("bacia = 2"), "BACIA"), std::vector<std::string>{"2"});
    EXPECT_TRUE(subbacias.PassesFilter(0));
    EXPECT_FALSE(subbacias.PassesFilter(1));
}

TEST_F(MapSearchTest, ABadFilterIsRefusedAndTheFormerOneStays) {
    MapLayer estacoes = Layer("estacoes");
    estacoes.SetFilterExpression("RESPONSAVE = 1");
    EXPECT_THROW(estacoes.SetFilterExpression("RESPONSAVE = "), EMapExpressionError);
    EXPECT_THROW(estacoes.SetFilterExpression("ENTIDADE = 1"), EMapExpressionError);
    EXPECT_EQ(estacoes.FilterExpression(), "RESPONSAVE = 1");
    EXPECT_THROW(estacoes.SearchExpression("CODIGO = = 1"), EMapExpressionError);
}

}  // namespace
