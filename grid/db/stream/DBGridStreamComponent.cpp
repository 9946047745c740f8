// The layout component of a bound grid. Its DataBound flag is published, so it
// comes before the properties the grid control's component declares: the row
// and cell items that follow are read as record-keyed items. A part of the
// properties is written from a clone bound to the grid's data, which holds the
// records' rows and cells as the grid does.
#include "grid/db/stream/DBGridStreamComponent.h"

#include "grid/db/core/CustomDBGrid.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

TtsDBGridStreamComponent::TtsDBGridStreamComponent(TtsCustomDBGrid* grid) : TtsGridStreamComponent(grid), dbGrid_(grid)
{
}

const plat::TPropTable& TtsDBGridStreamComponent::ClassProps()
{
    using C = TtsDBGridStreamComponent;
    static const plat::TPropTable table("TtsDBGridStreamComponent", &TtsGridStreamComponent::ClassProps(),
                                        {plat::BoolProp<C>("DataBound", &C::GetDataBound, &C::SetDataBound)});
    return table;
}

bool TtsDBGridStreamComponent::GetDataBound() const { return dbGrid_->DataBound(); }

void TtsDBGridStreamComponent::SetDataBound(bool on) { dbGrid_->SetStreamedDataBound(on); }

void TtsDBGridStreamComponent::PrepareClone(TtsBaseGrid& clone)
{
    auto* copy = dynamic_cast<TtsCustomDBGrid*>(&clone);
    if (copy == nullptr || !dbGrid_->DataBound())
        return;
    copy->SetDatasetType(dbGrid_->DatasetType());
    copy->SetDataSource(dbGrid_->GetDataSource());
}

void TtsDBGridStreamComponent::AfterStreamLoad()
{
    TtsGridStreamComponent::AfterStreamLoad();
    dbGrid_->SetStreamedDataBound(false);
    dbGrid_->ApplyStreamedProps(!dbGrid_->DataBound());
}

}  // namespace grid
