#include "grid/db/props/DBRowProxy.h"

#include "grid/control/dropdown/Combo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

TtsDBRow::TtsDBRow(TtsCustomDBGrid* grid, const plat::Variant& key) : TtsDBProxy(grid, key) {}

TtsDBRow::~TtsDBRow() = default;

const plat::TPropTable& TtsDBRow::ClassProps()
{
    using R = TtsDBRow;
    static const plat::TPropTable table(
        "TtsDBRow", &TtsDesignRow::ClassProps(),
        {plat::BoolProp<R>("RowSelected", &R::GetRowSelected, &R::SetRowSelected, false)});
    return table;
}

std::unique_ptr<TtsDBRowElement> TtsDBRow::MakeOwnElement() const
{
    return std::make_unique<TtsDBRowElement>(&DBGrid(), DataRow());
}

plat::Variant TtsDBRow::ReadByKey(TtsPropId id, int kind) const
{
    TtsCustomDBGrid& grid = DBGrid();
    const plat::Variant& key = DataRow();
    switch (id) {
    case prColor: return ColorValue(grid.GetRowColorByKey(key));
    case prControlType: return ByteValue(grid.GetRowControlTypeByKey(key));
    case prSpinOptions: return ByteValue(grid.GetRowSpinOptionsByKey(key).ToBits());
    case prSpinIncrement: return plat::Variant(grid.GetRowSpinIncrementByKey(key));
    case prFont: return ObjectValue(grid.GetRowFontByKey(key));
    case prParentFont: return plat::Variant(grid.GetRowParentFontByKey(key));
    case prAlignment: return ByteValue(grid.GetRowAlignmentByKey(key));
    case prAlignSet: return plat::Variant(grid.GetRowAlignSetByKey(key));
    case prHorzAlignment: return ByteValue(grid.GetRowHorzAlignmentByKey(key));
    case prVertAlignment: return ByteValue(grid.GetRowVertAlignmentByKey(key));
    case prIs3D: return plat::Variant(grid.GetRowIs3DByKey(key));
    case prWordWrap: return ByteValue(grid.GetRowWordWrapByKey(key));
    case prButtonType: return ByteValue(grid.GetRowButtonTypeByKey(key));
    case prDropDownStyle: return ByteValue(grid.GetRowDropDownStyleByKey(key));
    case prReadOnly: return plat::Variant(grid.GetRowReadOnlyByKey(key));
    case prMaskName: return plat::Variant(grid.GetRowMaskNameByKey(key));
    case prCombo: return ObjectValue(grid.GetRowComboByKey(key));
    case prParentCombo: return plat::Variant(grid.GetRowParentComboByKey(key));
    case prDateTimeDef: return ObjectValue(grid.GetRowDateTimeDefByKey(key));
    case prPicture:
        switch (kind) {
        case pkStretchPicture: return ByteValue(grid.GetRowStretchPictureByKey(key));
        case pkShrinkPicture: return ByteValue(grid.GetRowShrinkPictureByKey(key));
        case pkCenterPicture: return ByteValue(grid.GetRowCenterPictureByKey(key));
        default: return ByteValue(grid.GetRowKeepAspectRatioByKey(key));
        }
    default: return plat::Variant();
    }
}

void TtsDBRow::WriteByKey(const plat::Variant& value, TtsPropId id, int kind)
{
    TtsCustomDBGrid& grid = DBGrid();
    const plat::Variant& key = DataRow();
    switch (id) {
    case prColor: grid.SetRowColorByKey(key, ColorOf(value)); break;
    case prControlType: grid.SetRowControlTypeByKey(key, EnumOf<TtsControlType>(value)); break;
    case prSpinOptions: grid.SetRowSpinOptionsByKey(key, SpinOptionsOf(value)); break;
    case prSpinIncrement: grid.SetRowSpinIncrementByKey(key, value.AsDouble()); break;
    case prFont: grid.SetRowFontByKey(key, ObjectOf<plat::TFont>(value)); break;
    case prParentFont: grid.SetRowParentFontByKey(key, value.AsBoolean()); break;
    case prAlignment: grid.SetRowAlignmentByKey(key, value.AsInteger()); break;
    case prAlignSet: grid.SetRowAlignSetByKey(key, value.AsBoolean()); break;
    case prHorzAlignment: grid.SetRowHorzAlignmentByKey(key, EnumOf<TtsHorzAlignment>(value)); break;
    case prVertAlignment: grid.SetRowVertAlignmentByKey(key, EnumOf<TtsVertAlignment>(value)); break;
    case prIs3D: grid.SetRowIs3DByKey(key, value.AsBoolean()); break;
    case prWordWrap: grid.SetRowWordWrapByKey(key, EnumOf<TtsWordWrap>(value)); break;
    case prButtonType: grid.SetRowButtonTypeByKey(key, EnumOf<TtsButtonType>(value)); break;
    case prDropDownStyle: grid.SetRowDropDownStyleByKey(key, EnumOf<TtsDropDownStyle>(value)); break;
    case prReadOnly: grid.SetRowReadOnlyByKey(key, value.AsBoolean()); break;
    case prMaskName: grid.SetRowMaskNameByKey(key, value.AsString()); break;
    case prCombo: grid.SetRowComboByKey(key, ObjectOf<TtsCombo>(value)); break;
    case prParentCombo: grid.SetRowParentComboByKey(key, value.AsBoolean()); break;
    case prDateTimeDef: grid.SetRowDateTimeDefByKey(key, ObjectOf<TtsDateTimeDefComponent>(value)); break;
    case prPicture:
        switch (kind) {
        case pkStretchPicture: grid.SetRowStretchPictureByKey(key, EnumOf<TtsDrawOption>(value)); break;
        case pkShrinkPicture: grid.SetRowShrinkPictureByKey(key, EnumOf<TtsDrawOption>(value)); break;
        case pkCenterPicture: grid.SetRowCenterPictureByKey(key, EnumOf<TtsDrawOption>(value)); break;
        default: grid.SetRowKeepAspectRatioByKey(key, EnumOf<TtsDrawOption>(value)); break;
        }
        break;
    default: break;
    }
}

// ---- Properties with their own routes ------------------------------------------------

int TtsDBRow::GetHeight() const
{
    return Live() ? DBGrid().GetRowHeightByKey(DataRow()) : DBGrid().DefaultRowHeight();
}

void TtsDBRow::SetHeight(int value)
{
    if (Live())
        DBGrid().SetRowHeightByKey(DataRow(), value);
}

int TtsDBRow::GetDisplayRow() const { return DBGrid().GetRowDisplayRowByKey(DataRow()); }

void TtsDBRow::SetDisplayRow(int value)
{
    if (Live())
        DBGrid().SetRowDisplayRowByKey(DataRow(), value);
}

bool TtsDBRow::GetVisible() const { return DBGrid().GetRowVisibleByKey(DataRow()); }

void TtsDBRow::SetVisible(bool value) { DBGrid().SetRowVisibleByKey(DataRow(), value); }

bool TtsDBRow::GetRowChanged() const { return Live() && DBGrid().GetRowChangedByKey(DataRow()); }

void TtsDBRow::SetRowChanged(bool value)
{
    if (Live())
        DBGrid().SetRowChangedByKey(DataRow(), value);
}

bool TtsDBRow::GetRowSelected() const
{
    return Live() ? DBGrid().GetRowSelectedByKey(DataRow()) : loadedSelected_;
}

void TtsDBRow::SetRowSelected(bool value)
{
    if (Loading()) {
        loadedSelected_ = value;
        MarkAssigned(prSelected);
        return;
    }
    if (Live() || Assigned(prSelected))
        DBGrid().SetRowSelectedByKey(DataRow(), value);
}

// The Selected flag lives in the record's element whatever the state.
bool TtsDBRow::GetSelected() const
{
    if (!DBGrid().DataBound())
        return TtsDesignRow::GetSelected();
    const plat::Variant searchKey[] = {DataRow()};
    const auto* element = static_cast<const TtsDBRowElement*>(DBGrid().RecordRowProps().Find(searchKey));
    return element != nullptr && element->Selected();
}

void TtsDBRow::SetSelected(bool value)
{
    if (!DBGrid().DataBound()) {
        TtsDesignRow::SetSelected(value);
        return;
    }
    const plat::Variant searchKey[] = {DataRow()};
    auto* element = static_cast<TtsCustomPropElement*>(DBGrid().RecordRowProps().Find(searchKey));
    DBGrid().RecordRowProps().SetSelected(searchKey, element, value);
}

int TtsDBRow::GetDisplayIndex() const { return DBGrid().GetRowDisplayIndexByKey(DataRow()); }

void TtsDBRow::CreateCombo()
{
    if (Loading()) {
        Own().CreateCombo();
        MarkAssigned(prCombo);
        return;
    }
    DBGrid().CreateRowCombo(DataRow());
}

bool TtsDBRow::DisplayRowStored() const { return !DBGrid().DataBound() && TtsDesignRow::DisplayRowStored(); }

bool TtsDBRow::HeightStored() const { return !DBGrid().DataBound() && TtsDesignRow::HeightStored(); }

}  // namespace grid
