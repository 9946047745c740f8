// The automatic lookup source of a drop-down grid. The grid makes a data source
// of its own on the lookup dataset of the column it serves and binds to it; the
// source belongs to that grid alone, so a copy of the grid never takes it over
// (DBGridAssign.cpp), and it goes as soon as the grid is bound elsewhere or
// unbound. The new source is bound before the old one is freed, so the grid never
// holds a freed source, and is named only then, so two never share the name.
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DataSource.h"

namespace grid {

void TtsCustomDBGrid::SetAutoLookupDataSet(plat::TDataSet* dataSet)
{
    // Without a source the present lookup dataset is none: asked for none, the grid stays as it is.
    if (dataSet == GetAutoLookupDataSet())
        return;
    auto* source = new plat::TDataSource(this);  // owned by the grid
    source->SetDataSet(dataSet);
    try {
        SetAutoLookupSource(source);
    } catch (...) {
        if (autoLookupSource_ != source)
            delete source;  // owned by the grid, which forgets it as it goes
        throw;
    }
    source->SetName("AutoLookup");
}

void TtsCustomDBGrid::SetAutoLookupSource(plat::TDataSource* source)
{
    if (source == autoLookupSource_)
        return;
    plat::TDataSource* const previous = autoLookupSource_;
    autoLookupSource_ = source;
    try {
        SetDataSource(source);
    } catch (...) {
        // A binding that failed leaves the grid on no source: the old one stays only if still bound.
        autoLookupSource_ = GetDataSource() == previous ? previous : nullptr;
        throw;
    }
    if (previous != nullptr && previous != source && previous->Owner() == this)
        delete previous;  // owned by the grid, which forgets it as it goes
}

plat::TDataSet* TtsCustomDBGrid::GetAutoLookupDataSet() const
{
    return autoLookupSource_ != nullptr ? autoLookupSource_->DataSet() : nullptr;
}

void TtsCustomDBGrid::FreeAutoLookupSource()
{
    plat::TDataSource* const source = autoLookupSource_;
    autoLookupSource_ = nullptr;
    if (source != nullptr && source->Owner() == this)
        delete source;  // owned by the grid, which forgets it as it goes
}

}  // namespace grid
