#include "MapTestData.h"

#include <filesystem>
#include <shapefil.h>
#include <stdexcept>
#include <vector>

#include "platform/map/DataConnection.h"
#include "platform/map/MapLayer.h"
#include "platform/rtl/text/Utf8.h"
#include "platform/ui/core/application/Application.h"

namespace maptest {

namespace {

struct Ring {
    std::vector<double> X;
    std::vector<double> Y;
};

// Outer rings clockwise, holes counter-clockwise, as shapefiles keep them.
Ring Square(double x1, double y1, double x2, double y2, bool clockwise) {
    if (clockwise) return {{x1, x1, x2, x2, x1}, {y1, y2, y2, y1, y1}};
    return {{x1, x2, x2, x1, x1}, {y1, y1, y2, y2, y1}};
}

void WriteShape(SHPHandle shp, int type, const std::vector<Ring>& rings) {
    std::vector<int> starts;
    std::vector<double> xs;
    std::vector<double> ys;
    for (const auto& r : rings) {
        starts.push_back(static_cast<int>(xs.size()));
        xs.insert(xs.end(), r.X.begin(), r.X.end());
        ys.insert(ys.end(), r.Y.begin(), r.Y.end());
    }
    SHPObject* o = SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                   static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
    SHPWriteObject(shp, -1, o);
    SHPDestroyObject(o);
}

// A new layer's two files; the code page goes into the language byte ("LDID/n") or a .cpg file.
struct LayerFiles {
    LayerFiles(const std::string& base, int type, const char* codePage)
        : shp(SHPCreate(base.c_str(), type)), dbf(DBFCreateEx(base.c_str(), codePage)) {
        if (!shp || !dbf) throw std::runtime_error("cannot create " + base);
    }
    ~LayerFiles() {
        SHPClose(shp);
        DBFClose(dbf);
    }
    LayerFiles(const LayerFiles&) = delete;
    LayerFiles& operator=(const LayerFiles&) = delete;
    SHPHandle shp;
    DBFHandle dbf;
};

void WriteBaciasFiles(const std::string& base) {
    LayerFiles files(base, SHPT_POLYGON, "LDID/87");
    DBFAddField(files.dbf, "BACIA", FTInteger, 4, 0);
    DBFAddField(files.dbf, "NOME", FTString, 30, 0);
    WriteShape(files.shp, SHPT_POLYGON, {Square(0, 0, 10, 10, true), Square(4, 4, 6, 6, false)});
    WriteShape(files.shp, SHPT_POLYGON, {Square(10, 0, 20, 10, true)});
    WriteShape(files.shp, SHPT_POLYGON, {Square(4.5, 4.5, 5.5, 5.5, true)});
    const char* names[] = {"Bacia \x96 Norte", "Leste", "Ilha"};  // 0x96: en dash in code page 1252
    for (int i = 0; i < 3; ++i) {
        DBFWriteIntegerAttribute(files.dbf, i, 0, i + 1);
        DBFWriteStringAttribute(files.dbf, i, 1, names[i]);
    }
}

void WriteBacias(const std::string& folder) {
    const std::string base = folder + "/bacias";
    WriteBaciasFiles(base);
    // Names as another system may have left them: the layer is still "bacias".
    namespace fs = std::filesystem;
    fs::rename(base + ".shp", folder + "/BACIAS.SHP");
    fs::rename(base + ".shx", folder + "/Bacias.shx");
    fs::rename(base + ".dbf", folder + "/bacias.DBF");
}

void WriteRios(const std::string& folder) {
    LayerFiles files(folder + "/rios", SHPT_ARC, "UTF-8");
    SHPHandle shp = files.shp;
    DBFHandle dbf = files.dbf;
    DBFAddField(dbf, "NOME", FTString, 30, 0);  // text only, in UTF-8
    WriteShape(shp, SHPT_ARC, {Ring{{0, 20}, {5, 5}}});
    DBFWriteStringAttribute(dbf, 0, 0, "Rio Grande");
}

void WriteEstacoes(const std::string& folder) {
    LayerFiles files(folder + "/estacoes", SHPT_POINT, "ISO-8859-1");
    SHPHandle shp = files.shp;
    DBFHandle dbf = files.dbf;
    DBFAddField(dbf, "CODIGO", FTInteger, 9, 0);
    DBFAddField(dbf, "NOME", FTString, 40, 0);
    DBFAddField(dbf, "ALTITUDE", FTDouble, 10, 2);
    DBFAddField(dbf, "RESPONSAVE", FTInteger, 4, 0);
    struct Station {
        int Code;
        double X, Y;
        const char* Name;
        double Altitude;
        int Responsible;
    };
    const Station stations[] = {{101, 2, 2, "São João", 850.25, 1},  {102, 3, 2, "Itajubá", 12.5, 2},
                                {103, 2, 5, "Pouso Alto", 900, 1},   {104, 12, 8, "Leste-1", -1, 5},
                                {105, 2, 1.5, "Perto", 10, 58}};
    int i = 0;
    for (const auto& s : stations) {
        WriteShape(shp, SHPT_POINT, {Ring{{s.X}, {s.Y}}});
        DBFWriteIntegerAttribute(dbf, i, 0, s.Code);
        DBFWriteStringAttribute(dbf, i, 1, plat::Utf8ToLatin1(s.Name).c_str());
        if (s.Altitude < 0) DBFWriteNULLAttribute(dbf, i, 2);
        else DBFWriteDoubleAttribute(dbf, i, 2, s.Altitude);
        DBFWriteIntegerAttribute(dbf, i, 3, s.Responsible);
        ++i;
    }
}

}  // namespace

void EnsureApplication() { plat::Application(); }

ShapeFolder::ShapeFolder() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    WriteBacias(Path());
    WriteRios(Path());
    WriteEstacoes(Path());
}

std::string ShapeFolder::Path() const { return dir_.path().toStdString(); }

std::shared_ptr<plat::MapLayer> ShapeFolder::Layer(const std::string& name) const {
    plat::DataConnection connection;
    connection.SetDatabase(Path());
    auto dataset = connection.Connect() ? connection.FindGeoDataset(name) : nullptr;
    if (!dataset) throw std::runtime_error("cannot read the layer " + name);
    return std::make_shared<plat::MapLayer>(dataset);
}

}  // namespace maptest
