#pragma once
// The data-aware grid's link to its data source: it hands every notification of
// the dataset to the grid, and maps the grid's columns to dataset fields.
#include <string>
#include <vector>

#include "platform/data/controls/DataSource.h"

namespace grid {

class TtsCustomDBGrid;

class TtsGridDataLink : public plat::TDataLink {
public:
    explicit TtsGridDataLink(TtsCustomDBGrid& grid);
    ~TtsGridDataLink() override;
    TtsGridDataLink(const TtsGridDataLink&) = delete;
    TtsGridDataLink& operator=(const TtsGridDataLink&) = delete;

    TtsCustomDBGrid& Grid() const { return grid_; }

    // The field map: entry i is the index of a field in the dataset's Fields, or
    // -1 for a name that has no field.
    static constexpr int MaxMappings = (1 << 28) - 1;
    // Maps the next entry to field, or, without one, to the field of that name:
    // looked up with FindField in a sparse map (a missing name maps to -1), else
    // with FieldByName (a missing name is the dataset's error). Once the map is
    // full nothing is added.
    bool AddMapping(const std::string& fieldName, plat::TField* field);
    void ClearMapping();
    // Nil outside the map and for a name without field.
    plat::TField* GetMappedField(int index) const;
    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(items_.size()); }
    // True when the map holds only the fields the customised columns name.
    bool SparseMap() const { return sparseMap_; }
    void SetSparseMap(bool sparse) { sparseMap_ = sparse; }
    bool InUpdateData() const { return inUpdateData_; }

protected:
    void ActiveChanged() override;
    void CheckBrowseMode() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(plat::TField* field) override;
    void UpdateData() override;

private:
    TtsCustomDBGrid& grid_;
    std::vector<int> items_;
    int count_ = 0;
    bool inUpdateData_ = false;
    bool sparseMap_ = false;
};

}  // namespace grid
