// The data-aware list and its combo. The list is a data-aware grid marked as a
// combo's list, so its errors name its parent grid and it takes the parent's
// design mode; its settings are its own published properties, shared in name
// and default with the plain list's but for AutoLookup (on here) and
// ComboDisplayCol (none here). The combo copies a list whole, its data source
// too, but never another list's own automatic lookup source: that one belongs
// to the list that made it.
#include "grid/db/combo/DBCombo.h"

#include "grid/control/plain/Grid.h"
#include "platform/data/controls/DataSource.h"

namespace grid {

// --- the list --------------------------------------------------------------------------

TtsDBComboGrid::TtsDBComboGrid(plat::TComponent* owner, TtsGridUse use) : TtsDropDownList(owner, use)
{
    if (auto* form = dynamic_cast<plat::TWinControl*>(owner))
        SetParent(form);
    if (NotLoading()) {
        KeptSettings().Ctl3D = false;
        KeptSettings().ParentCtl3D = false;
    }
}

std::unique_ptr<TtsBaseGrid> TtsDBComboGrid::CreateGridOfClass(plat::TComponent* owner, TtsGridUse use) const
{
    return std::make_unique<TtsDBComboGrid>(owner, use);
}

const plat::TPropTable& TtsDBComboGrid::ClassProps()
{
    static const plat::TPropTable table("TtsDBComboGrid", &TtsCustomDBGrid::ClassProps(),
                                        tsComboListPropInfos(false, true));
    return table;
}

void TtsDBComboGrid::DropDownSizeChanged(bool rows)
{
    if (!rows) {
        SizeDropDown(false);
        return;
    }
    TtsBaseGrid* parent = ParentGrid();
    if (InDesignMode() && Visible() && parent != nullptr && parent->Visible())
        parent->SetDropDownSize(*this, DropDownCols(), DropDownRows());
}

void TtsDBComboGrid::SetAutoLookup(bool on)
{
    if (on == autoLookup_)
        return;
    if (!on) {
        autoLookup_ = false;
        if (AutoLookupSourceRef() != nullptr)
            SetDataSource(nullptr);
        return;
    }
    SetStoreData(false);
    SetDataSource(nullptr);
    autoLookup_ = true;
    if (InDesignMode() && Visible()) {
        if (TtsBaseGrid* parent = ParentGrid()) {
            parent->ComboLoaded(false);
            parent->SetDropDownSize(*this, DropDownCols(), DropDownRows());
        }
        SetupAutoLookup();
    }
}

void TtsDBComboGrid::SetStoreData(bool on)
{
    if (on && DataBound() && AutoLookupSourceRef() != nullptr && GetDataSource() == AutoLookupSourceRef())
        SetAutoLookup(false);
    TtsCustomDBGrid::SetStoreData(on);
}

// --- the combo -------------------------------------------------------------------------

TtsDBCombo::TtsDBCombo(TtsCustomDBGrid* grid) : TtsCombo(grid) {}

TtsDBComboGrid* TtsDBCombo::DBComboGrid() const { return dynamic_cast<TtsDBComboGrid*>(ComboGrid()); }

void TtsDBCombo::AssignList(const TtsBaseGrid& source)
{
    if (&source == ComboGrid())
        return;
    // The other list's settings and cells over an unbound list: a bound one
    // refuses to keep cells.
    auto* list = dynamic_cast<TtsCustomDBGrid*>(ComboGrid());
    const auto* from = dynamic_cast<const TtsCustomDBGrid*>(&source);
    if (list != nullptr)
        list->SetDataSource(nullptr);
    TtsCombo::AssignList(source);
    if (list == nullptr || from == nullptr)
        return;
    list->SetAutoLookup(from->AutoLookup());
    plat::TDataSource* dataSource = from->GetDataSource();
    if (dataSource != nullptr && dataSource != from->AutoLookupSourceRef())
        list->SetDataSource(dataSource);
}

}  // namespace grid
