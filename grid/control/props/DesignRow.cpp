#include "grid/control/props/DesignRow.h"

#include <cstdint>

#include "grid/control/common/GridTypeNames.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/ProxyAssign.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/PropInfo.h"

namespace grid {

TtsDesignRow::TtsDesignRow(TtsBaseGrid* grid, const plat::Variant& dataRow) : grid_(grid), dataRow_(dataRow) {}

const plat::TPropTable& TtsDesignRow::ClassProps()
{
    using R = TtsDesignRow;
    static const plat::TPropTable table(
        "TtsDesignRow", nullptr,
        {plat::EnumProp<R>("ButtonType", tsButtonTypeNames(), &R::GetButtonType, &R::SetButtonType, btDefault),
         plat::ClassProp<R>("DateTimeDef", &R::GetDateTimeDef, &R::SetDateTimeDef),
         plat::EnumProp<R>("CenterPicture", tsDrawOptionNames(), &R::GetCenterPicture, &R::SetCenterPicture,
                           dopDefault),
         plat::EnumProp<R>("ShrinkPicture", tsDrawOptionNames(), &R::GetShrinkPicture, &R::SetShrinkPicture,
                           dopDefault),
         plat::EnumProp<R>("StretchPicture", tsDrawOptionNames(), &R::GetStretchPicture, &R::SetStretchPicture,
                           dopDefault),
         plat::EnumProp<R>("KeepAspectRatio", tsDrawOptionNames(), &R::GetKeepAspectRatio, &R::SetKeepAspectRatio,
                           dopDefault),
         plat::IntegerProp<R>("Color", &R::GetColor, &R::SetColor, plat::clNone),
         plat::EnumProp<R>("ControlType", tsControlTypeNames(), &R::GetControlType, &R::SetControlType, ctDefault),
         plat::IntegerProp<R>("DisplayRow", &R::GetDisplayRow, &R::SetDisplayRow)
             .Stored([](const plat::TObject& o) { return static_cast<const R&>(o).DisplayRowStored(); }),
         plat::EnumProp<R>("DropDownStyle", tsDropDownStyleNames(), &R::GetDropDownStyle, &R::SetDropDownStyle,
                           ddDropDown),
         plat::ClassProp<R>("Font", &R::GetFont, &R::SetFont),
         plat::IntegerProp<R>("Height", &R::GetHeight, &R::SetHeight)
             .Stored([](const plat::TObject& o) { return static_cast<const R&>(o).HeightStored(); }),
         plat::EnumProp<R>("HorzAlignment", tsHorzAlignmentNames(), &R::GetHorzAlignment, &R::SetHorzAlignment,
                           htaDefault),
         plat::BoolProp<R>("Is3D", &R::GetIs3D, &R::SetIs3D, false),
         plat::StringProp<R>("MaskName", &R::GetMaskName, &R::SetMaskName),
         plat::BoolProp<R>("ParentCombo", &R::GetParentCombo, &R::SetParentCombo, true),
         plat::BoolProp<R>("ParentFont", &R::GetParentFont, &R::SetParentFont, true),
         plat::BoolProp<R>("ReadOnly", &R::GetReadOnly, &R::SetReadOnly, false),
         plat::FloatProp<R>("SpinIncrement", &R::GetSpinIncrement, &R::SetSpinIncrement, 1.0),
         plat::SetOfProp<R>(
             "SpinOptions", tsSpinOptionNames(), [](const R& row) { return row.GetSpinOptions().ToBits(); },
             [](R& row, std::int64_t bits) {
                 row.SetSpinOptions(TtsSpinOptions::FromBits(static_cast<std::uint8_t>(bits)));
             },
             AllSpinOptions.ToBits()),
         plat::EnumProp<R>("VertAlignment", tsVertAlignmentNames(), &R::GetVertAlignment, &R::SetVertAlignment,
                           vtaDefault),
         plat::BoolProp<R>("Visible", &R::GetVisible, &R::SetVisible, true),
         plat::EnumProp<R>("WordWrap", tsWordWrapNames(), &R::GetWordWrap, &R::SetWordWrap, wwDefault)});
    return table;
}

void TtsDesignRow::Assign(const plat::TPersistent* source)
{
    const auto* row = dynamic_cast<const TtsDesignRow*>(source);
    if (row == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    tsAssignProxy(*this, *row);
}

bool TtsDesignRow::DisplayRowStored() const { return GetDisplayRow() != Row(); }

bool TtsDesignRow::HeightStored() const { return GetHeight() != grid_->DefaultRowHeight(); }

int TtsDesignRow::GetDisplayIndex() const { return grid_->GetDisplayRowOfData(Row()); }

void TtsDesignRow::CreateCombo() { grid_->CreateRowCombo(Row()); }

plat::TColor TtsDesignRow::GetColor() const { return grid_->GetRowColor(Row()); }
void TtsDesignRow::SetColor(plat::TColor value) { grid_->SetRowColor(Row(), value); }
TtsControlType TtsDesignRow::GetControlType() const { return grid_->GetRowControlType(Row()); }
void TtsDesignRow::SetControlType(TtsControlType value) { grid_->SetRowControlType(Row(), value); }
TtsSpinOptions TtsDesignRow::GetSpinOptions() const { return grid_->GetRowSpinOptions(Row()); }
void TtsDesignRow::SetSpinOptions(TtsSpinOptions value) { grid_->SetRowSpinOptions(Row(), value); }
double TtsDesignRow::GetSpinIncrement() const { return grid_->GetRowSpinIncrement(Row()); }
void TtsDesignRow::SetSpinIncrement(double value) { grid_->SetRowSpinIncrement(Row(), value); }
plat::TFont* TtsDesignRow::GetFont() const { return grid_->GetRowFont(Row()); }
void TtsDesignRow::SetFont(const plat::TFont* value) { grid_->SetRowFont(Row(), value); }
bool TtsDesignRow::GetParentFont() const { return grid_->GetRowParentFont(Row()); }
void TtsDesignRow::SetParentFont(bool value) { grid_->SetRowParentFont(Row(), value); }
int TtsDesignRow::GetAlignment() const { return grid_->GetRowAlignment(Row()); }
void TtsDesignRow::SetAlignment(int value) { grid_->SetRowAlignment(Row(), value); }
bool TtsDesignRow::GetAlignSet() const { return grid_->GetRowAlignSet(Row()); }
void TtsDesignRow::SetAlignSet(bool value) { grid_->SetRowAlignSet(Row(), value); }
TtsHorzAlignment TtsDesignRow::GetHorzAlignment() const { return grid_->GetRowHorzAlignment(Row()); }
void TtsDesignRow::SetHorzAlignment(TtsHorzAlignment value) { grid_->SetRowHorzAlignment(Row(), value); }
TtsVertAlignment TtsDesignRow::GetVertAlignment() const { return grid_->GetRowVertAlignment(Row()); }
void TtsDesignRow::SetVertAlignment(TtsVertAlignment value) { grid_->SetRowVertAlignment(Row(), value); }
bool TtsDesignRow::GetIs3D() const { return grid_->GetRowIs3D(Row()); }
void TtsDesignRow::SetIs3D(bool value) { grid_->SetRowIs3D(Row(), value); }
TtsWordWrap TtsDesignRow::GetWordWrap() const { return grid_->GetRowWordWrap(Row()); }
void TtsDesignRow::SetWordWrap(TtsWordWrap value) { grid_->SetRowWordWrap(Row(), value); }
TtsButtonType TtsDesignRow::GetButtonType() const { return grid_->GetRowButtonType(Row()); }
void TtsDesignRow::SetButtonType(TtsButtonType value) { grid_->SetRowButtonType(Row(), value); }
TtsDropDownStyle TtsDesignRow::GetDropDownStyle() const { return grid_->GetRowDropDownStyle(Row()); }
void TtsDesignRow::SetDropDownStyle(TtsDropDownStyle value) { grid_->SetRowDropDownStyle(Row(), value); }
bool TtsDesignRow::GetReadOnly() const { return grid_->GetRowReadOnlyChecked(Row()); }
void TtsDesignRow::SetReadOnly(bool value) { grid_->SetRowReadOnly(Row(), value); }
std::string TtsDesignRow::GetMaskName() const { return grid_->GetRowMaskName(Row()); }
void TtsDesignRow::SetMaskName(const std::string& value) { grid_->SetRowMaskName(Row(), value); }
TtsCombo* TtsDesignRow::GetCombo() const { return grid_->GetRowCombo(Row()); }
void TtsDesignRow::SetCombo(const TtsCombo* value) { grid_->SetRowCombo(Row(), value); }
bool TtsDesignRow::GetParentCombo() const { return grid_->GetRowParentCombo(Row()); }
void TtsDesignRow::SetParentCombo(bool value) { grid_->SetRowParentCombo(Row(), value); }
TtsDrawOption TtsDesignRow::GetStretchPicture() const { return grid_->GetRowStretchPicture(Row()); }
void TtsDesignRow::SetStretchPicture(TtsDrawOption value) { grid_->SetRowStretchPicture(Row(), value); }
TtsDrawOption TtsDesignRow::GetShrinkPicture() const { return grid_->GetRowShrinkPicture(Row()); }
void TtsDesignRow::SetShrinkPicture(TtsDrawOption value) { grid_->SetRowShrinkPicture(Row(), value); }
TtsDrawOption TtsDesignRow::GetCenterPicture() const { return grid_->GetRowCenterPicture(Row()); }
void TtsDesignRow::SetCenterPicture(TtsDrawOption value) { grid_->SetRowCenterPicture(Row(), value); }
TtsDrawOption TtsDesignRow::GetKeepAspectRatio() const { return grid_->GetRowKeepAspectRatio(Row()); }
void TtsDesignRow::SetKeepAspectRatio(TtsDrawOption value) { grid_->SetRowKeepAspectRatio(Row(), value); }
TtsDateTimeDefComponent* TtsDesignRow::GetDateTimeDef() const { return grid_->GetRowDateTimeDef(Row()); }
void TtsDesignRow::SetDateTimeDef(TtsDateTimeDefComponent* value) { grid_->SetRowDateTimeDef(Row(), value); }
int TtsDesignRow::GetHeight() const { return grid_->GetRowHeightProp(Row()); }
void TtsDesignRow::SetHeight(int value) { grid_->SetRowHeightProp(Row(), value); }
int TtsDesignRow::GetDisplayRow() const { return grid_->GetRowDisplayRow(Row()); }
void TtsDesignRow::SetDisplayRow(int value) { grid_->SetRowDisplayRow(Row(), value); }
bool TtsDesignRow::GetVisible() const { return grid_->GetRowVisibleChecked(Row()); }
void TtsDesignRow::SetVisible(bool value) { grid_->SetRowVisible(Row(), value); }
bool TtsDesignRow::GetRowChanged() const { return grid_->GetRowChanged(Row()); }
void TtsDesignRow::SetRowChanged(bool value) { grid_->SetRowChanged(Row(), value); }
bool TtsDesignRow::GetRowSelected() const { return grid_->GetRowSelectedChecked(Row()); }
void TtsDesignRow::SetRowSelected(bool value) { grid_->SetRowSelected(Row(), value); }
bool TtsDesignRow::GetSelected() const { return grid_->GetRowSelectedFlag(Row()); }
void TtsDesignRow::SetSelected(bool value) { grid_->SetRowSelectedFlag(Row(), value); }

}  // namespace grid
