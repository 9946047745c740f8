#include "demo/ShapefileLayers.h"

#include <shapefil.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace demo {

namespace {

// A fixed date in the attribute table's header, so the bytes do not change with
// the day of generation.
constexpr int HeaderYearSince1900 = 104;
constexpr int HeaderMonth = 3;
constexpr int HeaderDay = 15;

struct ShpCloser {
    void operator()(SHPInfo* h) const { SHPClose(h); }
};
struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};
struct ObjectFree {
    void operator()(SHPObject* o) const { SHPDestroyObject(o); }
};

using ShpFile = std::unique_ptr<SHPInfo, ShpCloser>;
using DbfFile = std::unique_ptr<DBFInfo, DbfCloser>;

class Layer {
public:
    Layer(const std::filesystem::path& folder, const std::string& name, int shapeType)
    {
        const std::string base = (folder / name).string();
        shp_.reset(SHPCreate(base.c_str(), shapeType));
        dbf_.reset(DBFCreateEx((base + ".dbf").c_str(), "UTF-8"));
        if (!shp_ || !dbf_)
            throw plat::EFCreateError("Cannot create the map layer " + base);
        DBFSetLastModifiedDate(dbf_.get(), HeaderYearSince1900, HeaderMonth, HeaderDay);
    }

    int AddField(const char* name, DBFFieldType type, int width, int decimals)
    {
        const int field = DBFAddField(dbf_.get(), name, type, width, decimals);
        if (field < 0)
            throw plat::EWriteError(std::string("Cannot add the attribute field ") + name);
        return field;
    }

    // Writes one shape of one or more parts and returns its number.
    int Write(int shapeType, const std::vector<std::vector<GeoPoint>>& parts)
    {
        std::vector<int> starts;
        std::vector<double> x;
        std::vector<double> y;
        for (const auto& part : parts) {
            starts.push_back(static_cast<int>(x.size()));
            for (const auto& p : part) {
                x.push_back(p.lon);
                y.push_back(p.lat);
            }
        }
        const std::unique_ptr<SHPObject, ObjectFree> object(SHPCreateObject(
            shapeType, -1, static_cast<int>(parts.size()), starts.data(), nullptr, static_cast<int>(x.size()), x.data(),
            y.data(), nullptr, nullptr));
        const int shape = SHPWriteObject(shp_.get(), -1, object.get());
        if (shape < 0)
            throw plat::EWriteError("Cannot write a shape");
        return shape;
    }

    void Integer(int shape, int field, int value) { Check(DBFWriteIntegerAttribute(dbf_.get(), shape, field, value)); }
    void Double(int shape, int field, double value) { Check(DBFWriteDoubleAttribute(dbf_.get(), shape, field, value)); }
    void Text(int shape, int field, const std::string& value)
    {
        Check(DBFWriteStringAttribute(dbf_.get(), shape, field, value.c_str()));
    }

private:
    static void Check(int ok)
    {
        if (!ok)
            throw plat::EWriteError("Cannot write an attribute value");
    }

    ShpFile shp_;
    DbfFile dbf_;
};

constexpr StationField Fields[] = {
    {"RegistroID", "ID", FTInteger, 8, 0},
    {"Importado", "STATUS", FTInteger, 4, 0},
    {"BaciaCodigo", "BACIA_CODIGO", FTInteger, 4, 0},
    {"SubBaciaCodigo", "SUBBACIA_", FTInteger, 4, 0},
    {"RioCodigo", "RIO_CODIGO", FTInteger, 8, 0},
    {"EstadoCodigo", "ESTADO_COD", FTInteger, 4, 0},
    {"MunicipioCodigo", "MUNICIPIO_", FTInteger, 8, 0},
    {"ResponsavelCodigo", "RESPONSAVE", FTInteger, 8, 0},
    {"OperadoraCodigo", "OPERADORA_", FTInteger, 8, 0},
    {"Codigo", "CODIGO", FTInteger, 8, 0},
    {"Nome", "NOME", FTString, 100, 0},
    {"CodigoAdicional", "CODIGO_ADI", FTString, 40, 0},
    {"ResponsavelUnidade", "RESP_UNIDA", FTString, 20, 0},
    {"ResponsavelJurisdicao", "RESP_JURIS", FTString, 20, 0},
    {"OperadoraUnidade", "OPER_UNIDA", FTString, 20, 0},
    {"OperadoraSubUnidade", "OPER_SUBUN", FTString, 20, 0},
    {"TipoEstacao", "TIPO_ESTACAO", FTInteger, 4, 0},
    {"Latitude", "LATITUDE", FTDouble, 16, 8},
    {"Longitude", "LONGITUDE", FTDouble, 16, 8},
    {"Altitude", "ALTITUDE", FTDouble, 16, 8},
    {"AreaDrenagem", "AREA_DRENA", FTDouble, 16, 8},
};

struct FieldDef {
    const char* name;
    DBFFieldType type;
    int width;
};

// One shape per item with its attribute row; fields are numbered as listed.
template <typename Item, typename Attributes>
void WriteLayer(const std::filesystem::path& folder, const char* name, int shapeType, std::initializer_list<FieldDef> fields,
                const std::vector<Item>& items, std::vector<GeoPoint> Item::*points, Attributes attributes)
{
    Layer layer(folder, name, shapeType);
    for (const auto& f : fields)
        layer.AddField(f.name, f.type, f.width, 0);
    for (const auto& item : items)
        attributes(layer, layer.Write(shapeType, {item.*points}), item);
}

void WriteRegionsAndRivers(const std::filesystem::path& folder, const Geography& geo)
{
    WriteLayer(folder, "bacias", SHPT_POLYGON, {{"BACIA", FTInteger, 4}, {"NOME", FTString, 40}}, geo.basins, &Basin::ring,
               [](Layer& layer, int shape, const Basin& basin) {
                   layer.Integer(shape, 0, basin.number);
                   layer.Text(shape, 1, basin.name);
               });
    WriteLayer(folder, "subbacias", SHPT_POLYGON, {{"SUB_BACIA", FTInteger, 4}, {"BACIA", FTInteger, 4}}, geo.subBasins,
               &SubBasin::ring, [](Layer& layer, int shape, const SubBasin& sub) {
                   layer.Integer(shape, 0, sub.number);
                   layer.Integer(shape, 1, sub.basin);
               });
    WriteLayer(folder, "hidrografia", SHPT_ARC, {{"NOME", FTString, 40}}, geo.rivers, &River::points,
               [](Layer& layer, int shape, const River& river) { layer.Text(shape, 0, river.name); });
}

void WriteGauges(const std::filesystem::path& folder, const StationRegister& reg)
{
    Layer layer(folder, "pluviometricas", SHPT_POINT);
    std::vector<int> field;
    for (const auto& f : Fields)
        field.push_back(layer.AddField(f.field, static_cast<DBFFieldType>(f.type), f.width, f.decimals));
    // A station without coordinates has no place on the map; an empty value is
    // written as 0 or empty text, as the program's own writer does.
    for (const Station* s : reg.Gauges()) {
        if (!s->position)
            continue;
        const int shape = layer.Write(SHPT_POINT, {{*s->position}});
        int k = 0;
        for (const int v : {s->registroId, 0, s->bacia, s->subBacia, s->rio.value_or(0), s->estado, s->municipio,
                            s->responsavel, s->operadora, s->codigo})
            layer.Integer(shape, field[k++], v);
        for (const std::string* v : {&s->nome, &s->codigoAdicional, &s->responsavelUnidade, &s->responsavelJurisdicao,
                                     &s->operadoraUnidade, &s->operadoraSubUnidade})
            layer.Text(shape, field[k++], *v);
        layer.Integer(shape, field[k++], s->tipoEstacao);
        for (const double v : {s->position->lat, s->position->lon, s->altitude, s->areaDrenagem.value_or(0.0)})
            layer.Double(shape, field[k++], v);
    }
}

}  // namespace

std::span<const StationField> StationFields()
{
    return Fields;
}

void WriteMapLayers(const std::filesystem::path& folder, const Geography& geo, const StationRegister& reg)
{
    std::filesystem::create_directories(folder);
    WriteRegionsAndRivers(folder, geo);
    WriteGauges(folder, reg);
}

}  // namespace demo
