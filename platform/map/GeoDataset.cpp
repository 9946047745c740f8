#include "platform/map/GeoDataset.h"

#include "platform/map/ShapeFileAccess.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

std::shared_ptr<const GeoDataset> GeoDataset::Load(const std::string& folder, const std::string& name) {
    const std::string shp = FindFileNoCase(folder, name + ".shp");
    if (shp.empty()) throw EInOutError("A camada " + name + " não está na pasta " + folder + ".");
    auto dataset = std::make_shared<GeoDataset>();
    dataset->name_ = name;
    dataset->shapes_ = ReadShapes(shp);
    const std::string dbf = shp.substr(0, shp.size() - 4) + ".dbf";
    dataset->table_ = DbfTable::Load(dbf);
    if (dataset->table_.RecordCount() < dataset->FeatureCount())
        throw EInOutError("A tabela de atributos de " + name + " tem menos registros do que formas.");
    for (const auto& shape : dataset->shapes_) dataset->extent_.Unite(shape.Extent());
    return dataset;
}

}  // namespace plat
