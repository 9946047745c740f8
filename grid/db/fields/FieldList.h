#pragma once
// The grid's wrappers, one per field of its dataset in the dataset's field order.
// The list owns them; a rebuild frees the old ones first.
#include <memory>
#include <string>
#include <vector>

#include "grid/db/fields/DBField.h"

namespace grid {

class TtsFieldList {
public:
    explicit TtsFieldList(TtsCustomDBGrid& grid) : grid_(grid) {}

    // Wraps every field of the grid's dataset: none without a dataset, and none while it
    // is closed (its fields exist only while it is open).
    void Build();
    // A column still bound to a wrapper lets go of it first.
    void Clear();
    // The wrapper of the field's kind.
    std::unique_ptr<TtsDBField> CreateField(plat::TField& field) const;
    // The first wrapper whose field name equals name ignoring case; nullptr when none.
    TtsDBField* FindByName(const std::string& name) const;
    int IndexOfField(const plat::TField* field) const;

    int Count() const { return static_cast<int>(fields_.size()); }
    TtsDBField* Items(int index) const { return fields_.at(static_cast<std::size_t>(index)).get(); }

private:
    TtsCustomDBGrid& grid_;
    std::vector<std::unique_ptr<TtsDBField>> fields_;
};

}  // namespace grid
