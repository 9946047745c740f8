#include "grid/control/props/Cell.h"

#include <cstdint>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/common/GridTypeNames.h"
#include "grid/control/props/PropSet.h"
#include "grid/control/props/ProxyAssign.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/PropInfo.h"

namespace grid {

TtsCell::TtsCell(TtsBaseGrid* grid, int dataCol, const plat::Variant& dataRow)
    : grid_(grid), dataCol_(dataCol), dataRow_(dataRow)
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

plat::TColor TtsCell::GetColor() const { return grid_->GetCellColor(dataCol_, Row()); }
void TtsCell::SetColor(plat::TColor value) { grid_->SetCellColor(dataCol_, Row(), value); }
TtsControlType TtsCell::GetControlType() const { return grid_->GetCellControlType(dataCol_, Row()); }
void TtsCell::SetControlType(TtsControlType value) { grid_->SetCellControlType(dataCol_, Row(), value); }
TtsSpinOptions TtsCell::GetSpinOptions() const { return grid_->GetCellSpinOptions(dataCol_, Row()); }
void TtsCell::SetSpinOptions(TtsSpinOptions value) { grid_->SetCellSpinOptions(dataCol_, Row(), value); }
double TtsCell::GetSpinIncrement() const { return grid_->GetCellSpinIncrement(dataCol_, Row()); }
void TtsCell::SetSpinIncrement(double value) { grid_->SetCellSpinIncrement(dataCol_, Row(), value); }
plat::TFont* TtsCell::GetFont() const { return grid_->GetCellFont(dataCol_, Row()); }
void TtsCell::SetFont(const plat::TFont* value) { grid_->SetCellFont(dataCol_, Row(), value); }
bool TtsCell::GetParentFont() const { return grid_->GetCellParentFont(dataCol_, Row()); }
void TtsCell::SetParentFont(bool value) { grid_->SetCellParentFont(dataCol_, Row(), value); }
int TtsCell::GetAlignment() const { return grid_->GetCellAlignment(dataCol_, Row()); }
void TtsCell::SetAlignment(int value) { grid_->SetCellAlignment(dataCol_, Row(), value); }
bool TtsCell::GetAlignSet() const { return grid_->GetCellAlignSet(dataCol_, Row()); }
void TtsCell::SetAlignSet(bool value) { grid_->SetCellAlignSet(dataCol_, Row(), value); }
TtsHorzAlignment TtsCell::GetHorzAlignment() const { return grid_->GetCellHorzAlignment(dataCol_, Row()); }
void TtsCell::SetHorzAlignment(TtsHorzAlignment value) { grid_->SetCellHorzAlignment(dataCol_, Row(), value); }
TtsVertAlignment TtsCell::GetVertAlignment() const { return grid_->GetCellVertAlignment(dataCol_, Row()); }
void TtsCell::SetVertAlignment(TtsVertAlignment value) { grid_->SetCellVertAlignment(dataCol_, Row(), value); }
bool TtsCell::GetIs3D() const { return grid_->GetCellIs3D(dataCol_, Row()); }
void TtsCell::SetIs3D(bool value) { grid_->SetCellIs3D(dataCol_, Row(), value); }
TtsWordWrap TtsCell::GetWordWrap() const { return grid_->GetCellWordWrap(dataCol_, Row()); }
void TtsCell::SetWordWrap(TtsWordWrap value) { grid_->SetCellWordWrap(dataCol_, Row(), value); }
TtsButtonType TtsCell::GetButtonType() const { return grid_->GetCellButtonType(dataCol_, Row()); }
void TtsCell::SetButtonType(TtsButtonType value) { grid_->SetCellButtonType(dataCol_, Row(), value); }
TtsDropDownStyle TtsCell::GetDropDownStyle() const { return grid_->GetCellDropDownStyle(dataCol_, Row()); }
void TtsCell::SetDropDownStyle(TtsDropDownStyle value) { grid_->SetCellDropDownStyle(dataCol_, Row(), value); }
TtsReadOnly TtsCell::GetReadOnly() const { return grid_->GetCellReadOnly(dataCol_, Row()); }
void TtsCell::SetReadOnly(TtsReadOnly value) { grid_->SetCellReadOnly(dataCol_, Row(), value); }
std::string TtsCell::GetMaskName() const { return grid_->GetCellMaskName(dataCol_, Row()); }
void TtsCell::SetMaskName(const std::string& value) { grid_->SetCellMaskName(dataCol_, Row(), value); }
TtsCombo* TtsCell::GetCombo() const { return grid_->GetCellComboObject(dataCol_, Row()); }
void TtsCell::SetCombo(TtsCombo* value) { grid_->SetCellComboObject(dataCol_, Row(), value); }
bool TtsCell::GetParentCombo() const { return grid_->GetCellParentCombo(dataCol_, Row()); }
void TtsCell::SetParentCombo(bool value) { grid_->SetCellParentCombo(dataCol_, Row(), value); }
TtsDrawOption TtsCell::GetStretchPicture() const { return grid_->GetCellStretchPicture(dataCol_, Row()); }
void TtsCell::SetStretchPicture(TtsDrawOption value) { grid_->SetCellStretchPicture(dataCol_, Row(), value); }
TtsDrawOption TtsCell::GetShrinkPicture() const { return grid_->GetCellShrinkPicture(dataCol_, Row()); }
void TtsCell::SetShrinkPicture(TtsDrawOption value) { grid_->SetCellShrinkPicture(dataCol_, Row(), value); }
TtsDrawOption TtsCell::GetCenterPicture() const { return grid_->GetCellCenterPicture(dataCol_, Row()); }
void TtsCell::SetCenterPicture(TtsDrawOption value) { grid_->SetCellCenterPicture(dataCol_, Row(), value); }
TtsDrawOption TtsCell::GetKeepAspectRatio() const { return grid_->GetCellKeepAspectRatio(dataCol_, Row()); }
void TtsCell::SetKeepAspectRatio(TtsDrawOption value) { grid_->SetCellKeepAspectRatio(dataCol_, Row(), value); }
TtsDateTimeDefComponent* TtsCell::GetDateTimeDef() const { return grid_->GetCellDateTimeDef(dataCol_, Row()); }
void TtsCell::SetDateTimeDef(TtsDateTimeDefComponent* value) { grid_->SetCellDateTimeDef(dataCol_, Row(), value); }

bool TtsCell::GetSelected() const
{
    TtsCellPropSet& set = grid_->CellProps();
    if (set.Count() == 0)
        return false;
    const auto* cell = static_cast<const TtsCellElement*>(set.Find({plat::Variant(dataCol_), plat::Variant(Row())}));
    return cell != nullptr && cell->Selected();
}

void TtsCell::SetSelected(bool value)
{
    // Checked, so that selecting a cell outside the grid is an error rather than a stray record.
    TtsCustomPropElement* element = grid_->FindCellElement(dataCol_, Row(), true);
    const plat::Variant key[2] = {plat::Variant(dataCol_), plat::Variant(Row())};
    grid_->CellProps().SetSelected(key, element, value);
}

}  // namespace grid
