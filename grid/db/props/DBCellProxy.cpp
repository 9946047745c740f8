#include "grid/db/props/DBCellProxy.h"

#include "grid/control/dropdown/Combo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/support/definitions/TSDateTimeDef.h"

namespace grid {

TtsDBCell::TtsDBCell(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol) : TtsDBProxy(grid, dataCol, key)
{
}

TtsDBCell::~TtsDBCell() = default;

std::unique_ptr<TtsDBCellElement> TtsDBCell::MakeOwnElement() const
{
    return std::make_unique<TtsDBCellElement>(&DBGrid(), DataRow(), DataCol());
}

plat::Variant TtsDBCell::ReadByKey(TtsPropId id, int kind) const
{
    TtsCustomDBGrid& grid = DBGrid();
    const int col = DataCol();
    const plat::Variant& key = DataRow();
    switch (id) {
    case prColor: return ColorValue(grid.GetCellColorByKey(col, key));
    case prControlType: return ByteValue(grid.GetCellControlTypeByKey(col, key));
    case prSpinOptions: return ByteValue(grid.GetCellSpinOptionsByKey(col, key).ToBits());
    case prSpinIncrement: return plat::Variant(grid.GetCellSpinIncrementByKey(col, key));
    case prFont: return ObjectValue(grid.GetCellFontByKey(col, key));
    case prParentFont: return plat::Variant(grid.GetCellParentFontByKey(col, key));
    case prAlignment: return ByteValue(grid.GetCellAlignmentByKey(col, key));
    case prAlignSet: return plat::Variant(grid.GetCellAlignSetByKey(col, key));
    case prHorzAlignment: return ByteValue(grid.GetCellHorzAlignmentByKey(col, key));
    case prVertAlignment: return ByteValue(grid.GetCellVertAlignmentByKey(col, key));
    case prIs3D: return plat::Variant(grid.GetCellIs3DByKey(col, key));
    case prWordWrap: return ByteValue(grid.GetCellWordWrapByKey(col, key));
    case prButtonType: return ByteValue(grid.GetCellButtonTypeByKey(col, key));
    case prDropDownStyle: return ByteValue(grid.GetCellDropDownStyleByKey(col, key));
    case prCellReadOnly: return ByteValue(grid.GetCellReadOnlyByKey(col, key));
    case prMaskName: return plat::Variant(grid.GetCellMaskNameByKey(col, key));
    case prCombo: return ObjectValue(grid.GetCellComboByKey(col, key));
    case prParentCombo: return plat::Variant(grid.GetCellParentComboByKey(col, key));
    case prDateTimeDef: return ObjectValue(grid.GetCellDateTimeDefByKey(col, key));
    case prPicture:
        switch (kind) {
        case pkStretchPicture: return ByteValue(grid.GetCellStretchPictureByKey(col, key));
        case pkShrinkPicture: return ByteValue(grid.GetCellShrinkPictureByKey(col, key));
        case pkCenterPicture: return ByteValue(grid.GetCellCenterPictureByKey(col, key));
        default: return ByteValue(grid.GetCellKeepAspectRatioByKey(col, key));
        }
    default: return plat::Variant();
    }
}

void TtsDBCell::WriteByKey(const plat::Variant& value, TtsPropId id, int kind)
{
    TtsCustomDBGrid& grid = DBGrid();
    const int col = DataCol();
    const plat::Variant& key = DataRow();
    switch (id) {
    case prColor: grid.SetCellColorByKey(col, key, ColorOf(value)); break;
    case prControlType: grid.SetCellControlTypeByKey(col, key, EnumOf<TtsControlType>(value)); break;
    case prSpinOptions: grid.SetCellSpinOptionsByKey(col, key, SpinOptionsOf(value)); break;
    case prSpinIncrement: grid.SetCellSpinIncrementByKey(col, key, value.AsDouble()); break;
    case prFont: grid.SetCellFontByKey(col, key, ObjectOf<plat::TFont>(value)); break;
    case prParentFont: grid.SetCellParentFontByKey(col, key, value.AsBoolean()); break;
    case prAlignment: grid.SetCellAlignmentByKey(col, key, value.AsInteger()); break;
    case prAlignSet: grid.SetCellAlignSetByKey(col, key, value.AsBoolean()); break;
    case prHorzAlignment: grid.SetCellHorzAlignmentByKey(col, key, EnumOf<TtsHorzAlignment>(value)); break;
    case prVertAlignment: grid.SetCellVertAlignmentByKey(col, key, EnumOf<TtsVertAlignment>(value)); break;
    case prIs3D: grid.SetCellIs3DByKey(col, key, value.AsBoolean()); break;
    case prWordWrap: grid.SetCellWordWrapByKey(col, key, EnumOf<TtsWordWrap>(value)); break;
    case prButtonType: grid.SetCellButtonTypeByKey(col, key, EnumOf<TtsButtonType>(value)); break;
    case prDropDownStyle: grid.SetCellDropDownStyleByKey(col, key, EnumOf<TtsDropDownStyle>(value)); break;
    case prCellReadOnly: grid.SetCellReadOnlyByKey(col, key, EnumOf<TtsReadOnly>(value)); break;
    case prMaskName: grid.SetCellMaskNameByKey(col, key, value.AsString()); break;
    case prCombo: grid.SetCellComboByKey(col, key, ObjectOf<TtsCombo>(value)); break;
    case prParentCombo: grid.SetCellParentComboByKey(col, key, value.AsBoolean()); break;
    case prDateTimeDef: grid.SetCellDateTimeDefByKey(col, key, ObjectOf<TtsDateTimeDefComponent>(value)); break;
    case prPicture:
        switch (kind) {
        case pkStretchPicture: grid.SetCellStretchPictureByKey(col, key, EnumOf<TtsDrawOption>(value)); break;
        case pkShrinkPicture: grid.SetCellShrinkPictureByKey(col, key, EnumOf<TtsDrawOption>(value)); break;
        case pkCenterPicture: grid.SetCellCenterPictureByKey(col, key, EnumOf<TtsDrawOption>(value)); break;
        default: grid.SetCellKeepAspectRatioByKey(col, key, EnumOf<TtsDrawOption>(value)); break;
        }
        break;
    default: break;
    }
}

bool TtsDBCell::GetSelected() const
{
    if (!DBGrid().DataBound())
        return TtsCell::GetSelected();
    TtsDBCellPropSet& set = DBGrid().RecordCellProps();
    if (set.Count() == 0)
        return false;
    const plat::Variant searchKey[] = {plat::Variant(DataCol()), DataRow()};
    const auto* element = static_cast<const TtsCustomPropElement*>(set.Find(searchKey));
    return element != nullptr && element->Selected();
}

void TtsDBCell::SetSelected(bool value)
{
    if (!DBGrid().DataBound()) {
        TtsCell::SetSelected(value);
        return;
    }
    TtsDBCellPropSet& set = DBGrid().RecordCellProps();
    const plat::Variant searchKey[] = {plat::Variant(DataCol()), DataRow()};
    auto* element = static_cast<TtsCustomPropElement*>(set.Find(searchKey));
    set.SetSelected(searchKey, element, value);
}

void TtsDBCell::CreateCombo()
{
    if (Loading()) {
        Own().CreateCombo();
        MarkAssigned(prCombo);
        return;
    }
    DBGrid().CreateCellCombo(DataCol(), DataRow());
}

}  // namespace grid
