#include "grid/control/props/Cell.h"

#include <cstdint>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/ComboStream.h"
#include "grid/control/common/GridTypeNames.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/ProxyAssign.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

TtsCell::TtsCell(TtsBaseGrid* grid, int dataCol, const plat::Variant& dataRow)
    : TtsPropProxy(grid), dataCol_(dataCol), dataRow_(dataRow)
{
}

const plat::TPropTable& TtsCell::ClassProps()
{
    using C = TtsCell;
    static const plat::TPropTable table(
        "TtsCell", nullptr,
        {plat::EnumProp<C>("ButtonType", tsButtonTypeNames(), &C::GetButtonType, &C::SetButtonType, btDefault),
         plat::ClassProp<C>("DateTimeDef", &C::GetDateTimeDef, &C::SetDateTimeDef),
         plat::EnumProp<C>("CenterPicture", tsDrawOptionNames(), &C::GetCenterPicture, &C::SetCenterPicture,
                           dopDefault),
         plat::EnumProp<C>("ShrinkPicture", tsDrawOptionNames(), &C::GetShrinkPicture, &C::SetShrinkPicture,
                           dopDefault),
         plat::EnumProp<C>("StretchPicture", tsDrawOptionNames(), &C::GetStretchPicture, &C::SetStretchPicture,
                           dopDefault),
         plat::EnumProp<C>("KeepAspectRatio", tsDrawOptionNames(), &C::GetKeepAspectRatio, &C::SetKeepAspectRatio,
                           dopDefault),
         plat::IntegerProp<C>("Color", &C::GetColor, &C::SetColor, plat::clNone),
         plat::EnumProp<C>("ControlType", tsControlTypeNames(), &C::GetControlType, &C::SetControlType, ctDefault),
         plat::EnumProp<C>("DropDownStyle", tsDropDownStyleNames(), &C::GetDropDownStyle, &C::SetDropDownStyle,
                           ddDropDown),
         plat::ClassProp<C>("Font", &C::GetFont, &C::SetFont),
         plat::EnumProp<C>("HorzAlignment", tsHorzAlignmentNames(), &C::GetHorzAlignment, &C::SetHorzAlignment,
                           htaDefault),
         plat::BoolProp<C>("Is3D", &C::GetIs3D, &C::SetIs3D, false),
         plat::StringProp<C>("MaskName", &C::GetMaskName, &C::SetMaskName),
         plat::BoolProp<C>("ParentCombo", &C::GetParentCombo, &C::SetParentCombo, true),
         plat::BoolProp<C>("ParentFont", &C::GetParentFont, &C::SetParentFont, true),
         plat::EnumProp<C>("ReadOnly", tsReadOnlyNames(), &C::GetReadOnly, &C::SetReadOnly, roDefault),
         plat::FloatProp<C>("SpinIncrement", &C::GetSpinIncrement, &C::SetSpinIncrement, 1.0),
         plat::SetOfProp<C>(
             "SpinOptions", tsSpinOptionNames(), [](const C& cell) { return cell.GetSpinOptions().ToBits(); },
             [](C& cell, std::int64_t bits) {
                 cell.SetSpinOptions(TtsSpinOptions::FromBits(static_cast<std::uint8_t>(bits)));
             },
             AllSpinOptions.ToBits()),
         plat::EnumProp<C>("VertAlignment", tsVertAlignmentNames(), &C::GetVertAlignment, &C::SetVertAlignment,
                           vtaDefault),
         plat::EnumProp<C>("WordWrap", tsWordWrapNames(), &C::GetWordWrap, &C::SetWordWrap, wwDefault)});
    return table;
}

void TtsCell::Assign(const plat::TPersistent* source)
{
    const auto* cell = dynamic_cast<const TtsCell*>(source);
    if (cell == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    tsAssignProxy(*this, *cell);
}

TtsReadOnly TtsCell::GetReadOnly() const { return EnumOf<TtsReadOnly>(ReadProp(prCellReadOnly, 0)); }
void TtsCell::SetReadOnly(TtsReadOnly value) { WriteProp(ByteValue(value), prCellReadOnly, 0); }

void TtsCell::CreateCombo() { Grid()->CreateCellCombo(dataCol_, Row()); }

plat::Variant TtsCell::ReadProp(TtsPropId id, int kind) const
{
    TtsBaseGrid& grid = *Grid();
    const int col = dataCol_;
    const int row = Row();
    switch (id) {
    case prColor: return ColorValue(grid.GetCellColor(col, row));
    case prControlType: return ByteValue(grid.GetCellControlType(col, row));
    case prSpinOptions: return ByteValue(grid.GetCellSpinOptions(col, row).ToBits());
    case prSpinIncrement: return plat::Variant(grid.GetCellSpinIncrement(col, row));
    case prFont: return ObjectValue(grid.GetCellFont(col, row));
    case prParentFont: return plat::Variant(grid.GetCellParentFont(col, row));
    case prAlignment: return ByteValue(grid.GetCellAlignment(col, row));
    case prAlignSet: return plat::Variant(grid.GetCellAlignSet(col, row));
    case prHorzAlignment: return ByteValue(grid.GetCellHorzAlignment(col, row));
    case prVertAlignment: return ByteValue(grid.GetCellVertAlignment(col, row));
    case prIs3D: return plat::Variant(grid.GetCellIs3D(col, row));
    case prWordWrap: return ByteValue(grid.GetCellWordWrap(col, row));
    case prButtonType: return ByteValue(grid.GetCellButtonType(col, row));
    case prDropDownStyle: return ByteValue(grid.GetCellDropDownStyle(col, row));
    case prCellReadOnly: return ByteValue(grid.GetCellReadOnly(col, row));
    case prMaskName: return plat::Variant(grid.GetCellMaskName(col, row));
    case prCombo: return ObjectValue(grid.GetCellComboObject(col, row));
    case prParentCombo: return plat::Variant(grid.GetCellParentCombo(col, row));
    case prDateTimeDef: return ObjectValue(grid.GetCellDateTimeDef(col, row));
    case prPicture:
        switch (kind) {
        case pkStretchPicture: return ByteValue(grid.GetCellStretchPicture(col, row));
        case pkShrinkPicture: return ByteValue(grid.GetCellShrinkPicture(col, row));
        case pkCenterPicture: return ByteValue(grid.GetCellCenterPicture(col, row));
        default: return ByteValue(grid.GetCellKeepAspectRatio(col, row));
        }
    default: return plat::Variant();
    }
}

void TtsCell::WriteProp(const plat::Variant& value, TtsPropId id, int kind)
{
    TtsBaseGrid& grid = *Grid();
    const int col = dataCol_;
    const int row = Row();
    switch (id) {
    case prColor: grid.SetCellColor(col, row, ColorOf(value)); break;
    case prControlType: grid.SetCellControlType(col, row, EnumOf<TtsControlType>(value)); break;
    case prSpinOptions: grid.SetCellSpinOptions(col, row, SpinOptionsOf(value)); break;
    case prSpinIncrement: grid.SetCellSpinIncrement(col, row, value.AsDouble()); break;
    case prFont: grid.SetCellFont(col, row, ObjectOf<plat::TFont>(value)); break;
    case prParentFont: grid.SetCellParentFont(col, row, value.AsBoolean()); break;
    case prAlignment: grid.SetCellAlignment(col, row, value.AsInteger()); break;
    case prAlignSet: grid.SetCellAlignSet(col, row, value.AsBoolean()); break;
    case prHorzAlignment: grid.SetCellHorzAlignment(col, row, EnumOf<TtsHorzAlignment>(value)); break;
    case prVertAlignment: grid.SetCellVertAlignment(col, row, EnumOf<TtsVertAlignment>(value)); break;
    case prIs3D: grid.SetCellIs3D(col, row, value.AsBoolean()); break;
    case prWordWrap: grid.SetCellWordWrap(col, row, EnumOf<TtsWordWrap>(value)); break;
    case prButtonType: grid.SetCellButtonType(col, row, EnumOf<TtsButtonType>(value)); break;
    case prDropDownStyle: grid.SetCellDropDownStyle(col, row, EnumOf<TtsDropDownStyle>(value)); break;
    case prCellReadOnly: grid.SetCellReadOnly(col, row, EnumOf<TtsReadOnly>(value)); break;
    case prMaskName: grid.SetCellMaskName(col, row, value.AsString()); break;
    case prCombo: grid.SetCellComboObject(col, row, ObjectOf<TtsCombo>(value)); break;
    case prParentCombo: grid.SetCellParentCombo(col, row, value.AsBoolean()); break;
    case prDateTimeDef: grid.SetCellDateTimeDef(col, row, ObjectOf<TtsDateTimeDefComponent>(value)); break;
    case prPicture:
        switch (kind) {
        case pkStretchPicture: grid.SetCellStretchPicture(col, row, EnumOf<TtsDrawOption>(value)); break;
        case pkShrinkPicture: grid.SetCellShrinkPicture(col, row, EnumOf<TtsDrawOption>(value)); break;
        case pkCenterPicture: grid.SetCellCenterPicture(col, row, EnumOf<TtsDrawOption>(value)); break;
        default: grid.SetCellKeepAspectRatio(col, row, EnumOf<TtsDrawOption>(value)); break;
        }
        break;
    default: break;
    }
}

bool TtsCell::GetSelected() const
{
    TtsCellPropSet& set = Grid()->CellProps();
    if (set.Count() == 0)
        return false;
    const auto* cell = static_cast<const TtsCellElement*>(set.Find({plat::Variant(dataCol_), plat::Variant(Row())}));
    return cell != nullptr && cell->Selected();
}

void TtsCell::SetSelected(bool value)
{
    // Checked, so that selecting a cell outside the grid is an error rather than a stray record.
    TtsCustomPropElement* element = Grid()->FindCellElement(dataCol_, Row(), true);
    const plat::Variant key[2] = {plat::Variant(dataCol_), plat::Variant(Row())};
    Grid()->CellProps().SetSelected(key, element, value);
}

void TtsCell::DeclareStreamProperties(plat::TFiler& filer)
{
    TtsPropProxy::DeclareStreamProperties(filer);
    tsDeclareComboEntry(filer, *Grid(), GetCombo(), GetButtonType() == btCombo, [this]() -> TtsCombo& {
        if (GetCombo() == nullptr)
            CreateCombo();
        return *GetCombo();
    });
}

}  // namespace grid
