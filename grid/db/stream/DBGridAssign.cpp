// Copying one data-aware grid into another. The grid control's copy runs its
// steps (published settings, columns, rows, cells, selection); a bound grid
// answers the row, cell and selection steps from its record-keyed sets and its
// record selection, which follow records and not window rows. The data
// settings are copied with the grid's own, the data source last, so that the
// copy binds with them (only a copy through Assign: the grid control's resets
// and trial copies run the same steps and must not bind); a source bound to its own automatic lookup leaves the
// copy unbound, as that source belongs to the grid that made it. A refused form
// stream never reaches the record-keyed sets (its items wait in collections of
// their own and the refusal drops them), and the grid's copy, unbound, holds
// none: putting the copy back leaves the sets and the record selection as they are.
#include <memory>
#include <string>

#include "grid/control/selection/Selection.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/props/DBPropElements.h"
#include "grid/db/selection/DBSelection.h"
#include "grid/support/common/PropCopy.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

// The class a grid or another object is published as: the application's bound
// grids are TtsDBGrid, whatever class of this library stands behind them.
std::string ClassNameOf(const plat::TPersistent* object)
{
    if (object == nullptr)
        return "nil";
    const plat::TPropTable* props = object->PublishedProps();
    return props != nullptr ? props->ClassName() : "TObject";
}

// Whether the record-keyed sets stay as they are through this copy.
bool RecordSetsStay(const TtsCustomDBGrid& grid) { return grid.DataBound() && grid.RestoringFormStream(); }

}  // namespace

void TtsCustomDBGrid::Assign(const plat::TPersistent* source)
{
    const auto* grid = dynamic_cast<const TtsCustomDBGrid*>(source);
    if (grid == nullptr)
        RaiseGridError("Cannot assign " + ClassNameOf(source) + " to " + ClassNameOf(this));
    if (grid == this)
        return;
    const bool outer = !assigningWhole_;
    assigningWhole_ = true;
    try {
        TtsBaseGrid::Assign(source);
    } catch (...) {
        if (outer)
            assigningWhole_ = false;
        throw;
    }
    if (outer)
        assigningWhole_ = false;
}

std::unique_ptr<TtsBaseGrid> TtsCustomDBGrid::CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const
{
    if (IsComboGrid())
        return TtsBaseGrid::CreateGridOfClass(owner, use);
    return std::make_unique<TtsCustomDBGrid>(owner, use);
}

void TtsCustomDBGrid::AssignProperties(const TtsBaseGrid& source, const std::string& excluded)
{
    // Every published property goes by the table, the data settings with the
    // grid's own; the dataset type waits for the binding, as whether a type is
    // allowed depends on the dataset.
    TtsBaseGrid::AssignProperties(source, "DatasetType;" + excluded);
    const auto* grid = dynamic_cast<const TtsCustomDBGrid*>(&source);
    if (grid == nullptr)
        return;
    const std::string lowered = plat::LowerCase(excluded);
    // Only a copy of a whole grid binds: a reset to defaults or a trial copy
    // made while a layout is saved or loaded keeps its own binding.
    if (assigningWhole_ && lowered.find("datasource") == std::string::npos) {
        plat::TDataSource* dataSource = grid->GetDataSource();
        SetDataSource(dataSource != nullptr && dataSource == grid->AutoLookupSourceRef() ? nullptr : dataSource);
    }
    if (!tsNameInList("datasettype", excluded))
        tsCopyNamedProp("DatasetType", *this, source);
}

void TtsCustomDBGrid::AssignRowProps(const TtsBaseGrid& source)
{
    if (RecordSetsStay(*this))
        return;
    const auto* grid = dynamic_cast<const TtsCustomDBGrid*>(&source);
    if (!dataBound_ || grid == nullptr) {
        TtsBaseGrid::AssignRowProps(source);
        return;
    }
    AssignRowProps(*grid);
}

void TtsCustomDBGrid::AssignCellProps(const TtsBaseGrid& source)
{
    if (RecordSetsStay(*this))
        return;
    const auto* grid = dynamic_cast<const TtsCustomDBGrid*>(&source);
    if (!dataBound_ || grid == nullptr) {
        TtsBaseGrid::AssignCellProps(source);
        return;
    }
    if (grid == this)
        return;
    auto cells = std::make_unique<TtsDBCellPropSet>(this);
    cells->Assign(*grid->cellProps_);
    cellProps_ = std::move(cells);
    InvalidateCellCache();
    Invalidate();
}

void TtsCustomDBGrid::AssignRowSelection(const TtsBaseGrid& source)
{
    if (RecordSetsStay(*this))
        return;
    const auto* grid = dynamic_cast<const TtsCustomDBGrid*>(&source);
    if (!dataBound_ || grid == nullptr) {
        TtsBaseGrid::AssignRowSelection(source);
        return;
    }
    recordSelection_->Assign(*grid->recordSelection_);
    if (recordSelection_->HasSelection())
        MarkRowSelectChanged();
    ClearRowStates();
    Invalidate();
}

void TtsCustomDBGrid::AssignSelectedRect(const TtsBaseGrid& source)
{
    if (!dataBound_)
        TtsBaseGrid::AssignSelectedRect(source);
}

void TtsCustomDBGrid::UpdateSelectionKind()
{
    if (!dataBound_ || ColSelection().Count() > 0) {
        TtsBaseGrid::UpdateSelectionKind();
        return;
    }
    RecordSelectionChanged(recordSelection_->HasSelection());
}

}  // namespace grid
