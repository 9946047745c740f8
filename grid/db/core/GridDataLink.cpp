#include "grid/db/core/GridDataLink.h"

#include <algorithm>

#include "grid/control/common/Guards.h"
#include "grid/db/core/CustomDBGrid.h"

namespace grid {

TtsGridDataLink::TtsGridDataLink(TtsCustomDBGrid& grid) : grid_(grid) {}

TtsGridDataLink::~TtsGridDataLink()
{
    ClearMapping();
}

bool TtsGridDataLink::AddMapping(const std::string& fieldName, plat::TField* field)
{
    if (count_ >= MaxMappings)
        return true;
    const plat::TDataSet* dataSet = DataSet();
    if (field == nullptr && dataSet != nullptr)
        field = sparseMap_ ? dataSet->FindField(fieldName) : dataSet->FieldByName(fieldName);
    if (count_ == Capacity())
        items_.resize(static_cast<std::size_t>(items_.empty() ? 8 : std::min(2 * Capacity(), MaxMappings)));
    items_[static_cast<std::size_t>(count_)] = field != nullptr ? field->Index() : -1;
    ++count_;
    return true;
}

void TtsGridDataLink::ClearMapping()
{
    items_.clear();
    items_.shrink_to_fit();
    count_ = 0;
}

plat::TField* TtsGridDataLink::GetMappedField(int index) const
{
    const plat::TDataSet* dataSet = DataSet();
    if (index < 0 || index >= count_ || dataSet == nullptr)
        return nullptr;
    const int fieldIndex = items_[static_cast<std::size_t>(index)];
    return fieldIndex >= 0 && fieldIndex < dataSet->FieldCount() ? dataSet->Fields(fieldIndex) : nullptr;
}

void TtsGridDataLink::ActiveChanged()
{
    grid_.LinkActive(Active());
}

void TtsGridDataLink::CheckBrowseMode()
{
    grid_.CheckBrowseMode();
}

void TtsGridDataLink::DataSetChanged()
{
    grid_.DataSetChanged();
}

void TtsGridDataLink::DataSetScrolled(int distance)
{
    grid_.DataSetScrolled(distance);
}

void TtsGridDataLink::EditingChanged()
{
    grid_.EditingChanged();
}

void TtsGridDataLink::LayoutChanged()
{
    const FlagGuard changing(grid_.inLayoutChange_);
    grid_.LayoutChanged();
}

void TtsGridDataLink::RecordChanged(plat::TField* field)
{
    grid_.RecordChanged(field);
}

void TtsGridDataLink::UpdateData()
{
    inUpdateData_ = true;
    try {
        grid_.UpdateData();
    } catch (...) {
        inUpdateData_ = false;
        throw;
    }
    inUpdateData_ = false;
}

}  // namespace grid
