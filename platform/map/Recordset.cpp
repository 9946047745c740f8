#include "platform/map/Recordset.h"

#include "platform/map/MapErrors.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {
const char* const kShapeField = "Shape";
}

const MapShape& RecordField::Shape() const {
    if (!shape_) throw EMapError("O campo " + name_ + " não guarda uma forma.");
    return *shape_;
}

Recordset::Recordset(std::shared_ptr<const GeoDataset> dataset, std::vector<int> features)
    : dataset_(std::move(dataset)), features_(std::move(features)) {}

void Recordset::MoveNext() {
    if (!Eof()) ++position_;
}

int Recordset::FieldCount() const { return dataset_ ? dataset_->Table().FieldCount() + 1 : 0; }

std::string Recordset::FieldName(int index) const {
    const int attributes = FieldCount() - 1;
    if (index >= 0 && index < attributes) return dataset_->Table().Field(index).Name;
    if (index == attributes && dataset_) return kShapeField;
    throw EMapError("Índice de campo fora dos limites: " + IntToStr(index));
}

int Recordset::FeatureIndex() const {
    if (Eof()) throw EMapError("Não há registro atual: a consulta chegou ao fim.");
    return features_[position_];
}

const MapShape& Recordset::Shape() const { return dataset_->Shape(FeatureIndex()); }

RecordField Recordset::Fields(const std::string& name) const {
    const int feature = FeatureIndex();
    if (SameText(name, kShapeField)) return RecordField(kShapeField, Variant(), "", &dataset_->Shape(feature));
    const DbfTable& table = dataset_->Table();
    const int field = table.FieldIndex(name);
    if (field < 0) throw EMapError("A camada " + dataset_->Name() + " não tem o campo " + name + ".");
    return RecordField(table.Field(field).Name, table.Value(feature, field), table.Text(feature, field), nullptr);
}

}  // namespace plat
