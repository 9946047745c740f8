#pragma once
// The features a layer search found, in the search's order, positioned on the
// first one. Field names are matched without regard to case; the field "Shape"
// gives the feature's geometry.
#include <memory>
#include <string>
#include <vector>

#include "platform/map/GeoDataset.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class RecordField {
public:
    RecordField(std::string name, Variant value, std::string text, const MapShape* shape)
        : name_(std::move(name)), value_(std::move(value)), text_(std::move(text)), shape_(shape) {}

    const std::string& Name() const { return name_; }
    const Variant& Value() const { return value_; }
    const std::string& ValueAsString() const { return text_; }
    bool IsShape() const { return shape_ != nullptr; }
    // The geometry of the "Shape" field; EMapError for an attribute field.
    const MapShape& Shape() const;

private:
    std::string name_;
    Variant value_;
    std::string text_;
    const MapShape* shape_;
};

class Recordset {
public:
    Recordset(std::shared_ptr<const GeoDataset> dataset, std::vector<int> features);

    // True past the last record (and at once when nothing was found).
    bool Eof() const { return position_ >= features_.size(); }
    void MoveFirst() { position_ = 0; }
    void MoveNext();
    int RecordCount() const { return static_cast<int>(features_.size()); }

    // The layer's attribute fields and the "Shape" field after them.
    int FieldCount() const;
    std::string FieldName(int index) const;

    // A field of the current record; EMapError past the end or for an unknown name.
    RecordField Fields(const std::string& name) const;
    const MapShape& Shape() const;
    // The current feature's index in its layer.
    int FeatureIndex() const;

private:
    std::shared_ptr<const GeoDataset> dataset_;
    std::vector<int> features_;
    std::size_t position_ = 0;
};

}  // namespace plat
